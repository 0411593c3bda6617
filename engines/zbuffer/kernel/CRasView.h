#pragma once
// The kernel's display host: the window that owns its message boxes, the palette object of
// the display, the pen and font of its drawings, and an optional picture of its own. One
// instance, ZBHoteAffichage, lives during a kernel run.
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

private:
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
};
