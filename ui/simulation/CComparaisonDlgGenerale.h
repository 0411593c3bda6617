#pragma once
// The colour scale of the stock-part comparison: the step and bounds, eleven boundaries drawn
// as a bar of ten coloured bands that the mouse can drag, the colour of each band, the
// reference, the comparison kind and the material sides shown. It edits the parameters in
// place; built by the preferences it has no scene and never redisplays anything.
#include <functional>

#include "platform/ui/CPropertyPage.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"

class CScene;
class NCComparParam;

class CComparaisonDlgGenerale : public CPropertyPage {
public:
    enum {
        IDD = 20536,
        IDC_LIBELLE_PAS = 2117,
        IDC_PAS = 2110,
        IDC_SPIN_PAS = 2111,
        IDC_STOCK_PIECE = 2332,
        IDC_PIECE_STOCK = 2333,
        IDC_LIBELLE_MINI = 2393,
        IDC_LIBELLE_MAXI = 2119,
        IDC_MINI = 2113,
        IDC_MAXI = 2115,
        IDC_PLUS = 2394,
        IDC_MOINS = 2395,
        IDC_GROUPE_ECHELLE = 2397,
        IDC_GROUPE_MATIERE = 2396,
        IDC_GROUPE_REFERENCE = 2398,
        IDC_GROUPE_TYPE = 2418,
        IDC_TYPE_0 = 2419,
        IDC_TYPE_1 = 2420,
        IDC_TYPE_2 = 2421,
        IDC_EXECUTION = 2399
    };
    // The bar's bands are PAS pixels tall where the page has room, less on a shorter page.
    enum { BANDES = 10, HAUT = 15, PAS = 36, GAUCHE = 10, DROITE = 60 };
    static const int LIBELLES[BANDES + 1];

    CComparaisonDlgGenerale();
    CComparaisonDlgGenerale(NCComparParam* parametres, CScene* scene);

    BOOL OnInitDialog() override;

    // What a redisplay runs (the comparison sheet's comparison); none from the preferences.
    void SetReaffichage(std::function<void()> reaffichage) { m_reaffichage = std::move(reaffichage); }
    // The colour chooser of a double click: given the band's colour, true with the chosen one.
    void SetChoixCouleur(std::function<bool(COLORREF&)> choix) { m_choixCouleur = std::move(choix); }

    // Band i (0 to 9) painted with that colour, and colour i of the parameters made an own
    // colour of it, keeping the first two material coefficients.
    void DefinitCouleurBande(int i, COLORREF couleur);
    COLORREF GetCouleurBande(int i) const { return i >= 0 && i < BANDES ? m_couleurs[i] : 0; }
    // Band rectangle i in client pixels (left, top, right, bottom).
    const int* GetBande(int i) const { return m_bandes[i]; }
    // The height of an even band and of the whole bar, in pixels.
    int GetPasBandes() const { return m_nPas; }
    int GetHauteur() const { return m_nPas * BANDES; }
    int GetBorneSouris() const { return m_nBorneSouris; }
    bool IsGlissement() const { return m_bGlisse; }
    CScene* GetScene() const { return m_pScene; }

    // Lays the scale out from the parameters' boundaries (even or proportional).
    void MiseEnPage();

    void OnPas();
    void OnBornes();
    void OnStockPiece();
    void OnPieceStock();
    void OnPlus() { Matiere(IDC_PLUS); }
    void OnMoins() { Matiere(IDC_MOINS); }
    void OnType0() { Type(0); }
    void OnType1() { Type(1); }
    void OnType2() { Type(2); }
    void OnExecution();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnPaint();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Matiere(int id);
    void Type(int type);
    // The page's scene follows the current scene view; with none it is cleared only when
    // asked (before a change is applied).
    void SuitScene(bool efface);
    void Reaffiche();
    // Boundary i dragged to y: the bands move, the clamp ends the drag. False when clamped.
    bool Glisse(int i, int y);
    void EcritLibelle(int k, float valeur);
    void Invalide();
    int DisplayClass() const;

    NCComparParam* m_pParametres = nullptr;
    int m_bandes[BANDES][4] = {};
    int m_nPas = PAS;
    int m_nBorneSouris = -1;
    bool m_bGlisse = false;
    bool m_bGarde = false;
    COLORREF m_couleurs[BANDES] = {};
    CScene* m_pScene = nullptr;
    CNumEdit m_pas, m_mini, m_maxi;
    CNumSpinCtrl m_spin;
    std::function<void()> m_reaffichage;
    std::function<bool(COLORREF&)> m_choixCouleur;
};
