/*
 * Edits the colour scale of the comparison: ten coloured bands between an upper and a lower limit,
 * separated by bounds the user can drag. The control handlers write straight into the plan's
 * NCComparParam, which the dialog's runs read. MiseEnPage turns the stored bounds into pixel
 * rectangles, and Glisse turns a dragged pixel back into a bound, so the two must use the same
 * scale. Most changes end in Reaffiche, which asks the owner for a new comparison through a
 * callback. While m_bGarde is set, notifications caused by the page's own writing into its edits
 * are ignored.
 */
#include "ui/simulation/CComparaisonDlgGenerale.h"

#include "platform/ui/NCChoixCouleur.h"
#include <algorithm>
#include <cstdio>

#include "core/colours/NCCouleur.h"
#include "core/containers/NCTab.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CDC.h"
#include "scene/settings/NCComparParam.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/controls/ControlesSimulation.h"

// Controls showing the bounds, from the upper limit at index 0 to the lower one at index BANDES;
// their numbers do not follow each other, hence the table.
const int CComparaisonDlgGenerale::LIBELLES[BANDES + 1] = {2133, 2112, 2114, 2116, 2118, 2120,
                                                           2122, 2124, 2129, 2130, 2132};

// The step is applied at each change of its text, but the limits only when their edit loses the
// focus: OnBornes rewrites both edits, which would disturb typing.
BEGIN_MESSAGE_MAP(CComparaisonDlgGenerale, CPropertyPage)
ON_EN_CHANGE(IDC_PAS, OnPas)
ON_EN_KILLFOCUS(IDC_MINI, OnBornes)
ON_EN_KILLFOCUS(IDC_MAXI, OnBornes)
ON_BN_CLICKED(IDC_STOCK_PIECE, OnStockPiece)
ON_BN_CLICKED(IDC_PIECE_STOCK, OnPieceStock)
ON_BN_CLICKED(IDC_PLUS, OnPlus)
ON_BN_CLICKED(IDC_MOINS, OnMoins)
ON_BN_CLICKED(IDC_TYPE_0, OnType0)
ON_BN_CLICKED(IDC_TYPE_1, OnType1)
ON_BN_CLICKED(IDC_TYPE_2, OnType2)
ON_BN_CLICKED(IDC_EXECUTION, OnExecution)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
ON_WM_PAINT()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

void EcritReel(CWnd& edit, float valeur)
{
    CString texte;
    FormateReel(texte, valeur);
    edit.SetWindowText(texte);
}

// Keeps the three colour bytes and clears the top one, as a plain COLORREF needs: 0xFF102030
// becomes 0x102030.
COLORREF Rgb(unsigned int packed) { return COLORREF(packed & 0xFFFFFFu); }

} // namespace

CComparaisonDlgGenerale::CComparaisonDlgGenerale() : CPropertyPage(IDD) {}

// The guard is set from the start, because filling the edits in OnInitDialog sends change
// notifications. Without parameters it is never released.
CComparaisonDlgGenerale::CComparaisonDlgGenerale(NCComparParam* parametres, CScene* scene)
    : CPropertyPage(IDD), m_pParametres(parametres), m_bGarde(true), m_pScene(scene)
{
    for (int i = 0; parametres && i < BANDES; ++i)
        m_couleurs[i] = Rgb(parametres->GetCouleur(i).GetCouleurBase().GetPacked());
}

// Gives -1 without a scene, which matches none of the display modes tested in this class.
int CComparaisonDlgGenerale::DisplayClass() const { return m_pScene ? m_pScene->GetTypeModeCourant() : -1; }

BOOL CComparaisonDlgGenerale::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The bar and its eleven labels fit the page's height, whatever the font makes of it.
    CRect page;
    GetClientRect(&page);
    // Pixel height of one band, at least 12 and at most PAS. A page HAUT + 62 pixels high leaves
    // 50 for ten bands, so 5 each, raised to 12.
    if (page.Height() > 0) m_nPas = std::clamp((page.Height() - HAUT - 12) / BANDES, 12, int(PAS));
    for (int k = 0; k <= BANDES; ++k)
        if (CWnd* libelle = GetDlgItem(LIBELLES[k])) libelle->MoveWindow(80, HAUT - 5 + m_nPas * k, 40, 15);
    EcritTextes(
        *this,
        {{IDC_EXECUTION, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::EXECUTION_APRES_MODIFICATION, 0},
         {IDC_GROUPE_ECHELLE, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::ECHELLE},
         {IDC_LIBELLE_PAS, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE, MsgEchelleCouleurs::PAS},
         {IDC_LIBELLE_MINI, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::BORNE_BASSE},
         {IDC_LIBELLE_MAXI, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::BORNE_HAUTE},
         {IDC_GROUPE_MATIERE, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::MATIERE_AFFICHEE},
         {IDC_PLUS, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE, MsgEchelleCouleurs::SURPLUS_MATIERE},
         {IDC_MOINS, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE, MsgEchelleCouleurs::MANQUE_MATIERE},
         {IDC_GROUPE_REFERENCE, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::REFERENCE},
         {IDC_STOCK_PIECE, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE, 0},
         {IDC_PIECE_STOCK, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::BRUT_PIECE,
          MsgEchelleCouleurs::PIECE_BRUT},
         {IDC_GROUPE_TYPE, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::COMPARAISON, 0},
         {IDC_TYPE_0, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::COMPARAISON,
          MsgEchelleCouleurs::DEUX_COULEURS},
         {IDC_TYPE_1, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::COMPARAISON, MsgEchelleCouleurs::ZONES},
         {IDC_TYPE_2, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::COMPARAISON, MsgEchelleCouleurs::DISTANCES}});
    m_pas.SubclassDlgItem(IDC_PAS, this);
    m_mini.SubclassDlgItem(IDC_MINI, this);
    m_maxi.SubclassDlgItem(IDC_MAXI, this);
    m_spin.SubclassDlgItem(IDC_SPIN_PAS, this);
    m_spin.SetEdit(&m_pas);
    m_spin.SetRangeValeurs(0.001f, 5.0f);
    m_spin.SetPasValeur(0.1f);
    // The texts and edits are set up even without parameters; the handlers then test the pointer
    // and do nothing.
    if (!m_pParametres) return TRUE;
    NCComparParam& p = *m_pParametres;
    CocheControle(*this, IDC_EXECUTION, p.IsExecutionApresModification());
    CocheControle(*this, IDC_STOCK_PIECE, p.GetSens());
    CocheControle(*this, IDC_PIECE_STOCK, !p.GetSens());
    CocheControle(*this, IDC_PLUS, p.IsAffichagePlus());
    CocheControle(*this, IDC_MOINS, p.IsAffichageMoins());
    CocheControle(*this, IDC_TYPE_0, p.GetMode() == 0);
    CocheControle(*this, IDC_TYPE_1, p.GetMode() == 1);
    CocheControle(*this, IDC_TYPE_2, p.GetMode() == 2);
    const int classe = DisplayClass();
    if (m_pScene) {
        // The reference of a comparison shown in a scene is fixed.
        ActiveControles(*this, {IDC_STOCK_PIECE, IDC_PIECE_STOCK}, false);
        // In these two display modes the second type compares solids and the third is not offered,
        // so its button is emptied, disabled and hidden.
        if (classe == 0 || classe == 1) {
            EcritTextes(*this, {{IDC_TYPE_1, 2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::COMPARAISON,
                                 MsgEchelleCouleurs::COMPARAISON_SOLIDES}});
            SetDlgItemText(IDC_TYPE_2, "");
            ActiveControle(*this, IDC_TYPE_2, false);
            if (CWnd* type2 = GetDlgItem(IDC_TYPE_2)) type2->ShowWindow(SW_HIDE);
        }
    }
    EcritReel(m_mini, p.GetMini());
    EcritReel(m_maxi, p.GetMaxi());
    // This changes the step edit, so OnPas may be called. The guard stops it there; otherwise
    // stored limits of -2 and 8 with a step of 1 would become -5 and 5.
    m_spin.SetValeur(p.GetPas());
    p.SetDegrade(true);
    MiseEnPage();
    m_bGarde = false;
    return TRUE;
}

// Rebuilds the bounds if needed, then the rectangles and the labels. It must be called after any
// change of the limits or the step.
void CComparaisonDlgGenerale::MiseEnPage()
{
    if (!m_pParametres) return;
    NCComparParam& p = *m_pParametres;
    const float haut = p.GetMaxi(), bas = p.GetMini();
    // When the end bounds still equal the limits, the inner bounds are kept, dragged ones
    // included, and drawn to scale. Otherwise they are laid out again one step apart in bands of
    // equal height. Equal limits take the second way, which avoids a division by zero below.
    const bool proportionnel = p.GetBorne(BANDES) == bas && p.GetBorne(0) == haut && haut > bas;
    if (!proportionnel) {
        float borne = haut;
        for (int i = 0; i < BANDES; ++i) {
            // With an upper limit of 1 and a step of 0.2 the bounds are 1, 0.8, 0.6 and so on down
            // to -0.8.
            p.SetBorne(i, borne);
            borne -= p.GetPas();
        }
    }
    // Written from the limit itself and not from the repeated subtraction, whose rounding could
    // make the equality test above fail at the next call.
    p.SetBorne(BANDES, bas);
    for (int i = 0; i < BANDES; ++i) {
        m_bandes[i][0] = GAUCHE;
        m_bandes[i][2] = DROITE;
        if (proportionnel) {
            // With limits 1 and -1, a bound of 0.5 lies a quarter of the height below the top;
            // adding 0.5 rounds to the nearest pixel.
            m_bandes[i][1] =
                i == 0 ? HAUT : HAUT + int((haut - p.GetBorne(i)) / (haut - bas) * float(GetHauteur()) + 0.5f);
        } else {
            m_bandes[i][1] = HAUT + m_nPas * i;
        }
        // A band ends exactly where the next one starts. The mouse handlers rely on this and keep
        // it when they move a bound.
        if (i > 0) m_bandes[i - 1][3] = m_bandes[i][1];
    }
    m_bandes[BANDES - 1][3] = HAUT + GetHauteur();
    for (int k = 0; k <= BANDES; ++k) EcritLibelle(k, p.GetBorne(k));
    Invalide();
    // The bounds may have moved under the pointer, so none is selected until the mouse comes near
    // one again.
    m_nBorneSouris = -1;
}

void CComparaisonDlgGenerale::EcritLibelle(int k, float valeur)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.3f", double(valeur));
    if (GetDlgItem(LIBELLES[k])) SetDlgItemText(LIBELLES[k], texte);
}

void CComparaisonDlgGenerale::Invalide()
{
    // Colours can be set before the window exists, and there is then nothing to repaint.
    if (m_hWnd) Invalidate(FALSE);
}

// Moves the page to the active view's scene, taking the old one out of comparison mode and putting
// the new one into it. A page without a scene stays without one. When no view is active, efface
// decides whether the scene is forgotten or kept.
void CComparaisonDlgGenerale::SuitScene(bool efface)
{
    if (!m_pScene) return;
    CSceneView* vue = GetServicesVues().GetSceneViewActive();
    if (!vue) {
        if (efface) m_pScene = nullptr;
        return;
    }
    CScene* courante = &vue->GetScene();
    if (courante == m_pScene) return;
    CScene::QuitteModeComparaison(m_pScene);
    CScene::PasseModeComparaison(courante);
    m_pScene = courante;
}

BOOL CComparaisonDlgGenerale::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Done before the command is dispatched, so a handler that asks for the display mode gets that
    // of the active scene.
    SuitScene(false);
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Asks for a new comparison if the page has a scene, the automatic box is ticked and no simulation
// runs. Otherwise the settings just stay stored for the next run.
void CComparaisonDlgGenerale::Reaffiche()
{
    SuitScene(true);
    if (!m_pScene || !IsCoche(*this, IDC_EXECUTION) || IsSimulationEnCours()) return;
    CScene::PasseModeComparaison(m_pScene);
    if (m_reaffichage) m_reaffichage();
}

void CComparaisonDlgGenerale::OnPas()
{
    if (m_bGarde || !m_pParametres) return;
    m_bGarde = true;
    NCComparParam& p = *m_pParametres;
    p.SetPas(LitReelSaisi(TexteControle(*this, IDC_PAS)));
    // The limits always follow the step symmetrically: a step of 0.2 gives 1 and -1. The step's
    // own edit is not rewritten, so the text being typed is left alone.
    p.SetMaxi(5.0f * p.GetPas());
    p.SetMini(-5.0f * p.GetPas());
    EcritReel(m_maxi, p.GetMaxi());
    EcritReel(m_mini, p.GetMini());
    // Two zero end bounds cannot match limits that are apart, so MiseEnPage drops the old bounds
    // and lays them out again.
    p.SetBorne(0, 0.0f);
    p.SetBorne(BANDES, 0.0f);
    MiseEnPage();
    m_bGarde = false;
    Reaffiche();
}

void CComparaisonDlgGenerale::OnBornes()
{
    if (m_bGarde || !m_pParametres) return;
    m_bGarde = true;
    NCComparParam& p = *m_pParametres;
    float bas = LitReelSaisi(TexteControle(*this, IDC_MINI));
    float haut = LitReelSaisi(TexteControle(*this, IDC_MAXI));
    if (bas > haut) std::swap(bas, haut);
    // Both edits rewritten, so a swapped pair shows as stored.
    EcritReel(m_mini, bas);
    EcritReel(m_maxi, haut);
    p.SetMini(bas);
    p.SetMaxi(haut);
    // One tenth of the range for ten bands: limits 0 and 2 give a step of 0.2.
    p.SetPas((haut - bas) * 0.1f);
    // This write can call OnPas, which the guard stops; it would replace limits 0 and 2 by -1 and
    // 1.
    EcritReel(m_pas, p.GetPas());
    p.SetBorne(0, 0.0f);
    p.SetBorne(BANDES, 0.0f);
    MiseEnPage();
    m_bGarde = false;
    Reaffiche();
}

void CComparaisonDlgGenerale::OnStockPiece()
{
    // Only stored: unlike the other choices, the reference does not ask for a new comparison.
    if (m_pParametres) m_pParametres->SetSens(true);
}

void CComparaisonDlgGenerale::OnPieceStock()
{
    if (m_pParametres) m_pParametres->SetSens(false);
}

void CComparaisonDlgGenerale::Matiere(int id)
{
    if (!m_pParametres) return;
    NCComparParam& p = *m_pParametres;
    const bool coche = IsCoche(*this, id);
    const int autre = id == IDC_PLUS ? IDC_MOINS : IDC_PLUS;
    if (id == IDC_PLUS)
        p.SetAffichagePlus(coche);
    else
        p.SetAffichageMoins(coche);
    const int classe = DisplayClass();
    // In display modes 2 to 4 both kinds of material may be hidden together. Elsewhere one must
    // stay shown: unticking the surplus while the lack is already off ticks the lack again, in the
    // box and in the parameters.
    const bool deuxEteints = m_pScene && classe >= 2 && classe <= 4;
    if (!coche && !IsCoche(*this, autre) && !deuxEteints) {
        CocheControle(*this, autre, true);
        if (autre == IDC_PLUS)
            p.SetAffichagePlus(true);
        else
            p.SetAffichageMoins(true);
    }
    Reaffiche();
}

void CComparaisonDlgGenerale::Type(int type)
{
    if (!m_pParametres) return;
    m_pParametres->SetMode(type);
    Reaffiche();
}

void CComparaisonDlgGenerale::OnExecution()
{
    if (m_pParametres) m_pParametres->SetExecutionApresModification(IsCoche(*this, IDC_EXECUTION));
}

// Moves bound i to pixel y and stores its new value. The index must lie between 1 and BANDES - 1,
// as the bands on both sides are used, and the parameters must exist. Returns false once the bound
// has reached its stop against a neighbour.
bool CComparaisonDlgGenerale::Glisse(int i, int y)
{
    NCComparParam& p = *m_pParametres;
    // Both bands keep at least 2 pixels: between a top at 40 and a bottom at 80, y stays within 42
    // to 78.
    const int minimum = m_bandes[i - 1][1] + 2, maximum = m_bandes[i][3] - 2;
    const bool borne = y <= minimum || y >= maximum;
    y = y < minimum ? minimum : (y > maximum ? maximum : y);
    m_bandes[i - 1][3] = y;
    m_bandes[i][1] = y;
    const float haut = p.GetMaxi(), bas = p.GetMini();
    // The reverse of the scale in MiseEnPage: 50 pixels down a bar of 200, with limits 1 and -1,
    // gives 1 - 0.25 * 2 = 0.5. The end bounds are untouched, so the next layout keeps this value.
    p.SetBorne(i, haut - float(y - m_bandes[0][1]) / float(m_bandes[BANDES - 1][3] - m_bandes[0][1]) * (haut - bas));
    EcritLibelle(i, p.GetBorne(i));
    Invalide();
    return !borne;
}

void CComparaisonDlgGenerale::OnMouseMove(UINT, CPoint point)
{
    if (!m_pParametres) return;
    if (point.x <= GAUCHE || point.x >= DROITE || point.y < HAUT + 1 || point.y > HAUT + GetHauteur() - 1) {
        // Leaving the bar ends the drag, and the bound stays where the last move put it.
        m_bGlisse = false;
        m_nBorneSouris = -1;
        return;
    }
    if (!m_bGlisse) {
        m_nBorneSouris = -1;
        // Without a drag, a bound within 1 pixel of the pointer is selected for the wheel. Between
        // two bounds 2 pixels apart, the lower one on the screen wins.
        for (int i = 1; i < BANDES; ++i)
            if (std::abs(m_bandes[i][1] - int(point.y)) <= 1) m_nBorneSouris = i;
        return;
    }
    // A bound pushed against its neighbour ends the drag; the button must be pressed again to go
    // on.
    if (!Glisse(m_nBorneSouris, int(point.y))) m_bGlisse = false;
    Reaffiche();
}

void CComparaisonDlgGenerale::OnLButtonDown(UINT, CPoint point)
{
    if (!m_pParametres || point.x <= GAUCHE || point.x >= DROITE || point.y < HAUT + 1 ||
        point.y > HAUT + GetHauteur() - 1)
        return;
    // Starts a drag only within 1 pixel of an inner bound. The two ends of the bar are not tried,
    // as they are the limits typed in the edits.
    for (int i = 1; i < BANDES; ++i)
        if (point.y >= m_bandes[i - 1][3] - 1 && point.y <= m_bandes[i][1] + 1) {
            m_nBorneSouris = i;
            m_bGlisse = true;
            return;
        }
}

void CComparaisonDlgGenerale::OnLButtonUp(UINT, CPoint point)
{
    // A drag starts only after OnLButtonDown has checked the parameters, so they are not tested
    // again here.
    if (!m_bGlisse || m_nBorneSouris < 1) return;
    NCComparParam& p = *m_pParametres;
    const int i = m_nBorneSouris;
    const int minimum = m_bandes[i - 1][1] + 2, maximum = m_bandes[i][3] - 2;
    const int y = point.y < minimum ? minimum : (point.y > maximum ? maximum : int(point.y));
    m_bandes[i - 1][3] = y;
    m_bandes[i][1] = y;
    p.SetBorne(i, p.GetMaxi() - (p.GetMaxi() - p.GetMini()) * float(y - m_bandes[0][1]) / float(GetHauteur()));
    EcritLibelle(i, p.GetBorne(i));
    Invalide();
    // The bound stays selected after the drag, so the wheel can still adjust it.
    m_bGlisse = false;
}

BOOL CComparaisonDlgGenerale::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!m_pParametres || m_nBorneSouris < 1) return FALSE;
    // One pixel per wheel message, whatever the size of zDelta. Turning forward moves the bound
    // up, towards the upper limit.
    const int y = m_bandes[m_nBorneSouris][1] + (zDelta > 0 ? -1 : 1);
    Glisse(m_nBorneSouris, y);
    Reaffiche();
    return TRUE;
}

void CComparaisonDlgGenerale::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_pParametres || point.x <= GAUCHE || point.x >= DROITE) return;
    for (int i = 0; i < BANDES; ++i) {
        // The pixels next to a bound are left out, since a press there takes hold of the bound.
        if (point.y <= m_bandes[i][1] + 1 || point.y >= m_bandes[i][3] - 1) continue;
        COLORREF couleur = m_couleurs[i];
        DWORD choix = couleur;
        // A chooser set by the owner replaces the colour dialog and answers through couleur
        // itself; the dialog answers through choix, copied back below. A cancelled choice changes
        // nothing.
        const bool choisie = m_choixCouleur ? m_choixCouleur(couleur) : ChoisitCouleur(this, choix);
        if (!m_choixCouleur) couleur = COLORREF(choix);
        if (!choisie) return;
        DefinitCouleurBande(i, couleur);
        Reaffiche();
        return;
    }
}

// Changes the colour both in the page's copy, used for painting, and in the parameters' table,
// used by the comparison. An index outside the bands is ignored.
void CComparaisonDlgGenerale::DefinitCouleurBande(int i, COLORREF couleur)
{
    if (i < 0 || i >= BANDES) return;
    m_couleurs[i] = couleur & 0xFFFFFFu;
    if (m_pParametres) {
        NCTab<NCCouleur>* table = m_pParametres->GetTableCouleurs();
        m_pParametres->GetCouleur(i); // gives the table its step before it grows
        if (NCCouleur* entree = table ? table->Element(UINT(i)) : nullptr) {
            // Read before Set overwrites the entry, so the diffuse and specular parts are carried
            // over and only the main colour changes.
            const NCCouleurBase avant = entree->GetCouleurBase();
            entree->Set(1, m_couleurs[i], avant.GetDiffus(), avant.GetSpeculaire(), 0.3f, 50.0f);
        }
    }
    Invalide();
}

void CComparaisonDlgGenerale::OnPaint()
{
    // Building this object also validates the window; without it the paint message would keep
    // coming back.
    CPaintDC dc(this);
    for (int i = 0; i < BANDES; ++i) {
        const int* b = m_bandes[i];
        dc.FillSolidRect(b[0], b[1], b[2] - b[0], b[3] - b[1], m_couleurs[i]);
    }
    const int* haut = m_bandes[0];
    const int* bas = m_bandes[BANDES - 1];
    dc.MoveTo(haut[0], haut[1]);
    dc.LineTo(haut[2], haut[1]);
    dc.LineTo(haut[2] + 18, haut[1]);
    dc.MoveTo(haut[2], haut[1]);
    dc.LineTo(bas[2], bas[3]);
    dc.LineTo(bas[0], bas[3]);
    dc.LineTo(haut[0], haut[1]);
    // Joins each bound to its label. The labels stay evenly spaced while the bounds move, so a
    // line slants: with 20 pixels per band, a first bound dragged to 30 is joined to the label at
    // 20.
    for (int i = 0; i < BANDES; ++i) {
        dc.MoveTo(m_bandes[i][2], m_bandes[i][3]);
        dc.LineTo(m_bandes[i][2] + 18, HAUT + m_nPas * (i + 1));
    }
}

void CComparaisonDlgGenerale::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Return stops here and does not reach the base class.
    if (nChar == VK_RETURN) return;
    CPropertyPage::OnKeyDown(nChar, nRepCnt, nFlags);
}
