#pragma once
// The kernel's display host: the window that owns its message boxes, the palette object of
// the display, the pen and font of its drawings, and an optional picture of its own. One
// instance, ZBHoteAffichage, lives during a kernel run.
#include <cstdint>
#include <vector>

#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CGdiObjets.h"
#include "platform/mfc/CObject.h"
#include "platform/win32/WinTypes.h"

struct ZBEtatNoyau;
struct ZBImage;
struct ZBSegmentEcran;

class CRasView : public CObject {
public:
    CRasView(ZBEtatNoyau& noyau, HWND fenetre);
    ~CRasView() override;
    CRasView(const CRasView&) = delete;
    CRasView& operator=(const CRasView&) = delete;

    HWND GetFenetre() const { return m_hFenetre; }
    CPalette& GetPalette() { return m_palette; }
    const CFont& GetPolice() const { return m_police; }
    ZBImage* GetImage() const { return m_pImage; }
    void SetImage(ZBImage* image) { m_pImage = image; }
    void SetContexteFenetre(HDC dc) { m_hContexteFenetre = dc; }
    void SetDessinImage(bool actif) { m_bDessinImage = actif; }
    void SetDessinFenetre(bool actif) { m_bDessinFenetre = actif; }

    // Selects a one-pixel solid pen of a display entry's colour (a new pen only for another
    // entry).
    void SelectionnePlume(int entree);
    // Draws segments into the host's picture and window, by its two flags.
    void DessineSegments(int nombre, const ZBSegmentEcran* segments, int entree);

    // The older kernel's drawing (CRasViewDessin.cpp): nested brackets that draw into the
    // picture (mode non-zero) or the window (mode 0), the picture sized to the client area,
    // lines, circles, filled rectangles and texts in palette entries, copies between pictures
    // and the colour strip at the left edge used as a pop-up choice.
    void DebutDessin(int mode);
    void FinDessin();
    void Redimensionne(int inutilise, int largeur, int hauteur);
    int CreeImage();
    void Peint(HDC dc);
    void Affiche(HDC dc);
    void Ligne(int x0, int y0, int x1, int y1, int couleur);
    void Cercle(int x, int y, int r, int couleur);
    void Rectangle(int x, int y, int l, int h, int couleur);
    void Texte(const char* texte, int x, int y, int couleur);
    int TailleTexte(const char* texte, int* largeur, int* hauteur) const;
    void CopieZone(const ZBImage* source, int sx, int sy, int l, int h, int dx, int dy);
    static void CopiePixels(const ZBImage* source, int sx, int sy, int l, int h, ZBImage* cible, int dx, int dy);
    void CopieVers(ZBImage* cible, int l, int h);
    void MetPalette();
    // Draws the buffered segments in a palette entry; their count, 0 when none or draw is 0.
    int EnvoieSegments(int dessine, int nombre, const ZBSegmentEcran* segments, int entree);
    void DessineMenu(int nombre, const int* couleurs);
    int ChoixMenu(int nombre, const int* couleurs);
    void FermeMenu();
    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    int GetProfondeurDessin() const { return m_nProfondeur; }
    int GetHauteurEntreeMenu(int i, int nombre) const;
    // The answer word of the colour strip, set by the window's click handling (-2 waiting).
    void SetReponseMenu(int reponse) { m_nReponseMenu = reponse; }
    // The pump of the strip's wait (the window's messages); without one the wait ends at once.
    void (*m_pPompe)(CRasView& vue) = nullptr;

private:
    void AppliqueCouleurs(ZBImage* image);
    void AppliqueTaille(int largeur, int hauteur);
    void PixelPicture(int x, int y, int couleur);

    ZBEtatNoyau& m_noyau;
    HWND m_hFenetre;
    HDC m_hContexteFenetre = nullptr;
    CPen m_plume;
    int m_nEntreePlume = -1;
    CPalette m_palette;
    CFont m_police;
    ZBImage* m_pImage = nullptr;
    bool m_bDessinImage = false;
    bool m_bDessinFenetre = false;
    int m_nLargeur = 0, m_nHauteur = 0;
    int m_nLargeurAttente = 0, m_nHauteurAttente = 0;
    bool m_bAttente = false;
    int m_nModeDessin = 0;
    int m_nProfondeur = 0;
    int m_nCouleurTexte = -1;
    int m_nHauteurEntree = 0, m_nHauteurBande = 0;
    std::vector<uint8_t> m_bande; // the pixels under the colour strip (32 bytes a row)
    int m_nReponseMenu = -1;
};
