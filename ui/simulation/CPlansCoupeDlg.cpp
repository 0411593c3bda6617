/*
 * Edits the section planes held by one element of the plan and shows them on the stocks of its
 * state 0. MontrePlan carries a plane from the element's list to the controls and LitPlan carries
 * it back; the line selected in the list box is the plane's index in that list, so the two must
 * stay in step. Edits then feed the slider, a preview object placed in the state's table, and a
 * live cut that lends a stock a plane owned by this dialog. That loan must be taken back by
 * RetireCoupeDynamique before the element applies, restores or removes its planes. Work on the
 * stocks' planes runs between Verrouille and Deverrouille.
 */
#include "ui/simulation/CPlansCoupeDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files/TexteValeurs.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/geometry/NCBoite3D.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/NCPointMesure.h"
#include "machine/state/RequetesEtat.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCChoixCouleur.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "plan/process/NCGamme.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetSet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// ON_CONTROL_RANGE sends every identifier between its two bounds, so OnOrientation, OnPosition and
// OnAspect each filter the ones they handle. A control numbered inside a range reaches these
// handlers too.
BEGIN_MESSAGE_MAP(CPlansCoupeDlg, CDialog)
ON_LBN_SELCHANGE(CPlansCoupeDlg::IDC_LISTE, OnSelectionListe)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_SUPPRIMER, OnSupprimer)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_INVERSER, OnInverser)
ON_CONTROL_RANGE(BN_CLICKED, CPlansCoupeDlg::IDC_AXE_X, CPlansCoupeDlg::IDC_NORMALE_SURFACE, OnOrientation)
ON_CONTROL_RANGE(BN_CLICKED, CPlansCoupeDlg::IDC_POINT_CLIQUE, CPlansCoupeDlg::IDC_COORDONNEES, OnPosition)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_I, OnSaisieNormale)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_J, OnSaisieNormaleJK)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_K, OnSaisieNormaleJK)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_X, OnSaisiePoint)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_Y, OnSaisiePoint)
ON_EN_KILLFOCUS(CPlansCoupeDlg::IDC_Z, OnSaisiePoint)
ON_CBN_SELCHANGE(CPlansCoupeDlg::IDC_BRUT, OnChangeBrut)
ON_CONTROL_RANGE(BN_CLICKED, CPlansCoupeDlg::IDC_CONTOUR, CPlansCoupeDlg::IDC_COULEUR, OnAspect)
ON_CBN_SELCHANGE(CPlansCoupeDlg::IDC_TYPE_AFFICHAGE, OnChangeTypeAffichage)
ON_MESSAGE(CPlansCoupeDlg::WM_COULEUR_PUIT, OnCouleurPuit)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_PUIT, OnPuit)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_OPENGL, OnOpenGL)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_TOUS_BRUTS, OnTousBruts)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_APPLIQUER, OnAppliquer)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_RESTAURER, OnRestaurer)
ON_BN_CLICKED(CPlansCoupeDlg::IDC_DEVALIDER, OnDevalider)
ON_WM_HSCROLL()
ON_NOTIFY(UDN_DELTAPOS, CPlansCoupeDlg::IDC_SPIN, OnDeltaPas)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// SetModeNormale walks this table to check one radio and uncheck the others. The bore centre is
// listed so that it gets unchecked: RadioOrientation has no mode that returns it.
constexpr int ORIENTATIONS[] = {CPlansCoupeDlg::IDC_AXE_X,           CPlansCoupeDlg::IDC_AXE_Y,
                                CPlansCoupeDlg::IDC_AXE_Z,           CPlansCoupeDlg::IDC_COMPOSANTES,
                                CPlansCoupeDlg::IDC_NORMALE_SURFACE, CPlansCoupeDlg::IDC_CENTRE_ALESAGE};

// The radio of an orientation kind (0 X, 1 Y, 2 Z, 3 surface normal, 4 components).
int RadioOrientation(int mode)
{
    // A mode outside 0 to 3 falls back to the components radio, the one that leaves the typed
    // normal as it is.
    switch (mode) {
    case 0: return CPlansCoupeDlg::IDC_AXE_X;
    case 1: return CPlansCoupeDlg::IDC_AXE_Y;
    case 2: return CPlansCoupeDlg::IDC_AXE_Z;
    case 3: return CPlansCoupeDlg::IDC_NORMALE_SURFACE;
    default: return CPlansCoupeDlg::IDC_COMPOSANTES;
    }
}

// Null while there are no current preferences; both callers test for it.
NCPaletteCouleur* Palette() { return PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr; }

// The colour given to a new plane. OnCouleurPuit writes the same palette entry 48, so the last
// colour picked becomes the next plane's starting colour.
DWORD CouleurPreference()
{
    NCPaletteCouleur* palette = Palette();
    return palette ? palette->GetCouleur(48).GetPacked() : 0x0000FFu;
}

// Wraps a packed colour with the same fixed surface values for each plane, so the packed part is
// what tells planes apart. MontrePlan gets it back through GetCouleurBase.
NCCouleur CouleurPropre(DWORD packed)
{
    NCCouleur couleur;
    couleur.Set(1, packed, 0.7f, 0.5f, 0.3f, 50.0f);
    return couleur;
}

// "00" for 0, "0n" below 10, the number after.
CString FormateNumero(int n)
{
    CString texte;
    if (n == 0)
        texte = "00";
    else if (n > 0 && n < 10)
        texte.Format("0%d", n);
    else
        texte.Format("%d", n);
    return texte;
}

// The label uses the plane's own number, not its place in the list: plane 3 still ends in "03"
// after plane 1 is deleted.
CString LibellePlan(const NCPlansCoupe& plan)
{
    return GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::PLAN, 0) + "   " + FormateNumero(plan.GetNumero());
}

// The half-extent of the box along the unit normal.
float DemiEpaisseur(const NCVecteur3D& min, const NCVecteur3D& max, const NCVecteur3D& n)
{
    // The normal must have length 1, or the result is scaled with it. For a box of 200 x 100 x 40,
    // the normal (0, 0, 1) gives 20 and (0.6, 0.8, 0) gives 0.5 * (120 + 80) = 100.
    const NCVecteur3D taille = max - min;
    return 0.5f * (std::fabs(taille.x * n.x) + std::fabs(taille.y * n.y) + std::fabs(taille.z * n.z));
}

} // namespace

// The element index is checked against the plan's list and the cast refuses an element of another
// kind. In those cases no element is set, which is why the methods test m_pElement before using
// it.
CPlansCoupeDlg::CPlansCoupeDlg(NCGamme* gamme, int element, CWnd* parent) : CDialog(IDD, parent), m_pGamme(gamme)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    // Switches off section plane objects still active in the state's table before this dialog
    // builds its own preview.
    if (etat) ActiveObjetsType(etat->GetEtatObjet(), NCAttributObjet::PLANS_COUPE, false);
    if (gamme && element >= 0 && UINT(element) < gamme->GetListe().GetNombre())
        m_pElement = dynamic_cast<NCGammePlansCoupe*>(*gamme->GetListe().Element(UINT(element)));
    // The reference stock can be null, so its users go through a dynamic_cast or a test.
    // MontrePlan and PointClique change it later.
    m_pBrut = ChercheAttributType(etat, 0, NCAttribut::BRUT);
    ModeClic(true);
    m_nCouleur = CouleurPreference();
    m_pApercu = std::make_unique<NCObjetPlansCoupe>(true);
    // OnOpenGL writes the option to the plan at once; the saved copy is what lets Cancel put back
    // the value found at opening.
    m_bOpenGLSauve = m_bOpenGL = gamme ? gamme->IsPlansCoupeOpenGL() : true;
}

// The live cut is withdrawn here because the stock then points at m_planDynamique, a member that
// dies with the dialog. The preview is switched off and taken out of the table for the same
// reason, while m_pApercu still exists.
CPlansCoupeDlg::~CPlansCoupeDlg()
{
    NCServicesPanneaux* application = GetServicesPanneaux();
    // The registration is dropped only if it still names this dialog, so another one registered
    // since then keeps its place.
    if (application && application->GetPlansCoupe() == this) application->OubliePlansCoupe();
    ModeClic(false);
    RetireCoupeDynamique();
    MasqueApercu();
    // The preview object goes: the table must not keep it.
    if (NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr) RetirePlansCoupe(etat->GetEtatObjet());
}

// The main window serves as parent when the constructor was given none.
BOOL CPlansCoupeDlg::Cree() { return Create(IDD, GetParent() ? GetParent() : AfxGetMainWnd()); }

// The dialog owns itself: it has to be created with new, and it is gone once its window has been
// destroyed.
void CPlansCoupeDlg::PostNcDestroy() { delete this; }

// ---- the simulation, its scene and the stocks ----

bool CPlansCoupeDlg::IsThread() const { return GetSimulation() != nullptr; }

// Null both without a simulation and when the simulation's scene is not a CScene; callers handle
// the two cases alike.
CScene* CPlansCoupeDlg::GetSceneSimulation() const
{
    NCSimuThread* thread = GetSimulation();
    return thread ? dynamic_cast<CScene*>(thread->GetScene()) : nullptr;
}

// Without a plan or a state the count is 0, so loops over the stocks do nothing.
int CPlansCoupeDlg::GetNombreBruts() const
{
    NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    return etat ? int(etat->GetBruts().GetNombre()) : 0;
}

// An index out of range, -1 included, gives null. SetBrutChoisi relies on this to ignore an empty
// list selection.
NCAttribut* CPlansCoupeDlg::GetBrutIndice(int i) const
{
    NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    if (!etat || i < 0 || i >= int(etat->GetBruts().GetNombre())) return nullptr;
    return &etat->GetBruts()[UINT(i)];
}

// The inverse of GetBrutIndice, by address. A null or unlisted stock gives -1, which PointClique
// turns into 0.
int CPlansCoupeDlg::IndiceBrut(const NCAttribut* brut) const
{
    for (int i = 0; i < GetNombreBruts(); ++i)
        if (GetBrutIndice(i) == brut) return i;
    return -1;
}

void CPlansCoupeDlg::SetBrutChoisi(int i)
{
    // A bad index keeps the current stock instead of clearing it.
    if (NCAttribut* brut = GetBrutIndice(i)) m_pBrut = brut;
}

// Gives the box against which the slider, the step moves and the preview are measured. Without a
// placed object or a usable box it is a cube of side 200 around the origin, so these still have
// something to work with.
void CPlansCoupeDlg::BoiteReference(NCVecteur3D& min, NCVecteur3D& max) const
{
    auto* brut = dynamic_cast<NCAttributBrut*>(m_pBrut);
    NCObjetGraphique* objet = brut ? brut->GetObjetPlace() : nullptr;
    // Bounds in the wrong order mean an empty box, so it is refused even if the call succeeded.
    if (objet && objet->GetExtremites(min, max, false) && min.x <= max.x) return;
    min = NCVecteur3D(-100.0f, -100.0f, -100.0f);
    max = NCVecteur3D(100.0f, 100.0f, 100.0f);
}

// Turns a point into a slider position: 50 is the box centre, 0 and 100 its two ends along the
// normal. With z from 0 to 40 and the normal (0, 0, 1), the centre is 20 and h is 20, so z = 30
// gives 50 + 50 * 10 / 20 = 75, and z = 60 gives 150, clamped to 100.
bool CPlansCoupeDlg::PositionCurseur(const NCVecteur3D& point, const NCVecteur3D& normale, float& position) const
{
    NCVecteur3D n = normale;
    // A null normal has no direction and could not be normalised; position is then left untouched.
    if (n.Norme() < 1e-6f) return false;
    n.Normalise();
    NCVecteur3D min, max;
    BoiteReference(min, max);
    const NCVecteur3D c = (min + max) * 0.5f;
    const float h = DemiEpaisseur(min, max, n);
    // A box flat along the normal has no travel, and the division by h below would fail.
    if (h < 1e-4f) return false;
    float d = n.ProduitScalaire(point - c);
    // The distance is counted towards the max corner whichever way the normal points, so inverting
    // a plane does not throw the slider to the other side. In the example above, (0, 0, -1) gives
    // d = -10, turned back to 10, and still 75.
    if (n.ProduitScalaire(max - c) < 0.0f) d = -d;
    position = std::clamp(50.0f + 50.0f * d / h, 0.0f, 100.0f);
    return true;
}

// The inverse of PositionCurseur: 75 in the same box gives z = 20 + 20 * 25 / 50 = 30. The point
// returned lies on the line through the box centre, so the sideways offset of an earlier point is
// not kept; the plane it defines is the same.
bool CPlansCoupeDlg::PointPosition(const NCVecteur3D& normale, float position, NCVecteur3D& point) const
{
    NCVecteur3D n = normale;
    if (n.Norme() < 1e-6f) return false;
    n.Normalise();
    NCVecteur3D min, max;
    BoiteReference(min, max);
    const NCVecteur3D c = (min + max) * 0.5f;
    const float h = DemiEpaisseur(min, max, n);
    if (h < 1e-6f) return false;
    // The same reversal as in PositionCurseur; the two must agree or the slider would jump after a
    // move.
    if (n.ProduitScalaire(max - c) < 0.0f) n = -n;
    point = c + n * (h * (position - 50.0f) / 50.0f);
    return true;
}

// ---- initialisation ----

BOOL CPlansCoupeDlg::OnInitDialog()
{
    // The base class runs first, then texts, place, neutral values, stocks and planes follow. The
    // stock list must be filled before RemplitListe, which selects a plane and with it a line of
    // that list.
    CDialog::OnInitDialog();
    m_images.Attache(this, {{IDC_APPLIQUER, 909},
                            {IDC_RESTAURER, 886},
                            {IDC_DEVALIDER, 910},
                            {IDC_NOUVEAU, 808, NCBitmapButton::CENTRE, true},
                            {IDC_SUPPRIMER, 804, NCBitmapButton::CENTRE, true},
                            {IDC_INVERSER, 802, NCBitmapButton::CENTRE, true}});
    SetWindowText(GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::PLANS_COUPE, 0));
    EcritTextes(
        *this,
        {{IDC_OPENGL, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::COUPE_AFFICHEE_SCENE, 0},
         {IDC_TOUS_BRUTS, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::TOUS_BRUTS, 0},
         {2172, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::PLANS_COUPE, 0},
         {2173, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, 0},
         {IDC_AXE_X, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::AXE_X},
         {IDC_AXE_Y, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::AXE_Y},
         {IDC_AXE_Z, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::AXE_Z},
         {IDC_NORMALE_SURFACE, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION,
          MsgPlansCoupe::NORMALE_SURFACE_CLIQUEE},
         {IDC_COMPOSANTES, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::COMPOSANTES},
         {IDC_CENTRE_ALESAGE, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::CENTRE_ALESAGE},
         {2174, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::I},
         {2175, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::J},
         {2176, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ORIENTATION, MsgPlansCoupe::K},
         {2188, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, 0},
         {2189, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::X},
         {2192, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::Y},
         {2195, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::Z},
         {IDC_COORDONNEES, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::COORDONNEES},
         {IDC_POINT_CLIQUE, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::POINT_CLIQUE},
         {IDC_LIBELLE_BRUT, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::POSITION, MsgPlansCoupe::BRUT},
         {2204, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::DEPLACEMENT_DYNAMIQUE, 0},
         {2200, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::DEPLACEMENT_DYNAMIQUE, MsgPlansCoupe::MIN_TEXTE},
         {2201, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::DEPLACEMENT_DYNAMIQUE, MsgPlansCoupe::MAX_TEXTE},
         {2874, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::PAS, 0},
         {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
         {IDC_RESTAURER, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::RESTAURER, 0},
         {IDC_DEVALIDER, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ENLEVER_COUPES, 0},
         {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
         {IDC_APPLIQUER, 2, MsgFichierModele::GROUPE, MsgFichierModele::APPLIQUER, 0},
         {2191, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ASPECT, 0},
         {IDC_CONTOUR, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ASPECT, MsgPlansCoupe::CONTOUR},
         {IDC_COULEUR, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ASPECT, MsgPlansCoupe::COULEUR},
         {IDC_COUPE, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::ASPECT, MsgPlansCoupe::COUPE},
         {IDC_NOUVEAU, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::NOUVEAU_PLAN, 0},
         {IDC_SUPPRIMER, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::SUPPRIMER_PLAN, 0},
         {IDC_INVERSER, 2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::INVERSER_NORMALE, 0}});
    BulleControle(*this, IDC_INVERSER, GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::INVERSER_NORMALE, 0));
    BulleControle(*this, IDC_NOUVEAU, GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::NOUVEAU_PLAN, 0));
    BulleControle(*this, IDC_SUPPRIMER, GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::SUPPRIMER_PLAN, 0));
    // The bore centre needs a bore measure of the state, which this program has not.
    ActiveControle(*this, IDC_CENTRE_ALESAGE, false);

    // At the main window's left edge, at the dialog's own top and size.
    if (CWnd* principale = AfxGetMainWnd()) {
        CRect fenetre, cadre;
        GetWindowRect(&fenetre);
        principale->GetWindowRect(&cadre);
        // SWP_NOSIZE makes the two zeros ignored and SWP_NOZORDER the null window, so only the
        // position changes.
        SetWindowPos(nullptr, cadre.left, fenetre.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    ShowWindow(SW_SHOW);

    // Neutral starting values, which stay when there is no plane: null vectors, a typed point
    // (position mode 1) and typed components (orientation mode 4). RemplitListe replaces them when
    // it selects a plane.
    MontreVecteur(IDC_I, IDC_J, IDC_K, NCVecteur3D());
    MontreVecteur(IDC_X, IDC_Y, IDC_Z, NCVecteur3D());
    SetModePosition(1);
    SetModeNormale(4);
    // The range has to match the 0 to 100 scale of PositionCurseur and PointPosition.
    if (auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_CURSEUR))) curseur->SetRange(0, 100);

    if (CComboBox* bruts = ListeControle(*this, IDC_BRUT)) {
        // The line number is used as the stock's index everywhere else, so each stock gets a line
        // in state order, with an empty name if its object is not an NCObjetSet. Skipping one
        // would shift the stocks after it.
        bruts->ResetContent();
        for (int i = 0; i < GetNombreBruts(); ++i) {
            NCAttributBrut* brut = static_cast<NCAttributBrut*>(GetBrutIndice(i));
            auto* objet = dynamic_cast<NCObjetSet*>(brut->GetObjetPlace());
            bruts->AddString(objet ? objet->GetNom() : CString());
        }
        bruts->SetCurSel(0);
    }
    RemplitListe();
    ModeClic(true);
    // Comes after the modes, the stock list and the selection, because the preview is read from
    // the controls.
    MetAJourApercu();
    CocheControle(*this, IDC_OPENGL, m_bOpenGL);
    return TRUE;
}

// Rebuilds the list box from the element and selects the last plane. With no element or no plane
// the controls are disabled and nothing is selected.
void CPlansCoupeDlg::RemplitListe()
{
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!liste) return;
    liste->ResetContent();
    NCListeTabFixe<NCPlansCoupe>* plans = m_pElement ? &m_pElement->GetPlans() : nullptr;
    const int n = plans ? int(plans->GetNombre()) : 0;
    for (int i = 0; i < n; ++i) liste->AddString(LibellePlan(*plans->Element(UINT(i))));
    // Enabled before the selection: MontreAspect, reached through Selectionne, then disables what
    // the scene's display mode does not allow. The other way round would enable it again.
    ActiveControles(n > 0);
    if (n > 0) Selectionne(n - 1);
}

void CPlansCoupeDlg::ActiveControles(bool actif)
{
    // The :: on the calls below reaches the free function, which this member of the same name
    // hides.
    CWnd& d = *this;
    ::ActiveControles(d,
                      {2172, IDC_AXE_X, IDC_AXE_Y, IDC_AXE_Z, IDC_COMPOSANTES, IDC_NORMALE_SURFACE, IDC_I, IDC_J, IDC_K,
                       IDC_X, IDC_Y, IDC_Z, IDC_COORDONNEES, IDC_POINT_CLIQUE, IDC_CURSEUR, IDC_TYPE_AFFICHAGE},
                      actif);
    // With a single stock there is nothing to choose.
    ActiveControle(d, IDC_BRUT, actif && GetNombreBruts() > 1);
    // The appearance boxes are enabled only when the scene exists and its display mode is 0.
    CScene* scene = GetSceneSimulation();
    ::ActiveControles(d, {IDC_COUPE, IDC_CONTOUR, IDC_COULEUR}, actif && scene && scene->GetModeAffichage() == 0);
    // The step goes back to 0.1 at each call, so adding a plane resets a typed step too.
    SetDlgItemText(IDC_PAS, "0.1");
    // The list above enabled all six edits; setting the modes again disables those whose value
    // does not come from typing.
    if (actif) {
        // Components and a typed point keep their edits; the other kinds read theirs.
        SetModeNormale(m_nModeNormale);
        SetModePosition(m_nModePosition);
    }
}

// Makes plane i current in the list box and in the element, then shows it. An index outside the
// list changes nothing.
void CPlansCoupeDlg::Selectionne(int i)
{
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!m_pElement || i < 0 || UINT(i) >= m_pElement->GetPlans().GetNombre()) return;
    if (liste) liste->SetCurSel(i);
    m_pElement->Selectionne(i);
    // MontrePlan gets a copy, so what it shows stays the same while it sets the controls.
    const NCPlansCoupe copie = *m_pElement->GetPlans().Element(UINT(i));
    MontrePlan(copie);
}

// The list box line counts only if the element has a plane at that index; otherwise the answer is
// -1, so a non-negative result also means that m_pElement is set.
int CPlansCoupeDlg::GetSelection() const
{
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    const int i = liste ? liste->GetCurSel() : -1;
    if (!m_pElement || i < 0 || UINT(i) >= m_pElement->GetPlans().GetNombre()) return -1;
    return i;
}

// Points into the element's own list: a write through it changes the stored plane at once. Fetch
// it again after adding or deleting a plane.
NCPlansCoupe* CPlansCoupeDlg::GetPlanSelectionne()
{
    const int i = GetSelection();
    return i >= 0 ? m_pElement->GetPlans().Element(UINT(i)) : nullptr;
}

// ---- controls and planes ----

void CPlansCoupeDlg::MontreVecteur(int idX, int idY, int idZ, const NCVecteur3D& v)
{
    const float valeurs[3] = {v.x, v.y, v.z};
    const int ids[3] = {idX, idY, idZ};
    for (int k = 0; k < 3; ++k) {
        CString texte;
        FormateReel(texte, valeurs[k]);
        SetDlgItemText(ids[k], texte);
    }
}

// The edits hold the working value: each reading of the normal or the point goes through their
// text, so code that computes a vector writes it there before storing it.
NCVecteur3D CPlansCoupeDlg::LitVecteur(int idX, int idY, int idZ) const
{
    return NCVecteur3D(LitReelSaisi(TexteControle(*this, idX).c_str()), LitReelSaisi(TexteControle(*this, idY).c_str()),
                       LitReelSaisi(TexteControle(*this, idZ).c_str()));
}

void CPlansCoupeDlg::MontrePlan(const NCPlansCoupe& plan)
{
    // Both modes are set before either setter runs, because each setter also reads the other's
    // mode, for the radios and for the pick mode. Otherwise the first call would still see the
    // previous plane's value.
    m_nModePosition = plan.GetModePosition();
    m_nModeNormale = plan.GetModeNormale();
    // The plane's own normal goes in first; for modes 0 to 2 SetModeNormale writes the axis over
    // it.
    MontreVecteur(IDC_I, IDC_J, IDC_K, plan.GetNormale());
    MontreVecteur(IDC_X, IDC_Y, IDC_Z, plan.GetPoint());
    SetModePosition(m_nModePosition);
    SetModeNormale(m_nModeNormale);
    m_nCouleur = plan.GetCouleur().GetCouleurBase().GetPacked();
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
    // A stock index that no longer exists shows the first stock; the plane itself is not changed
    // here.
    int indice = plan.GetIndiceBrut();
    if (indice < 0 || indice >= GetNombreBruts()) indice = 0;
    if (CComboBox* bruts = ListeControle(*this, IDC_BRUT)) bruts->SetCurSel(indice);
    // Must come before the display type and the slider: the first is written to m_pBrut and the
    // second is measured in its box.
    SetBrutChoisi(indice);
    // Comes before MontreTypeAffichage because it refills the display type list and selects its
    // second line.
    MontreAspect(plan.GetAspect());
    MontreTypeAffichage(plan.GetTypeAff());
    CocheControle(*this, IDC_TOUS_BRUTS, plan.IsTousBruts());
    MontreCurseur(plan);
}

void CPlansCoupeDlg::LitNormale(NCPlansCoupe& plan)
{
    plan.SetNormale(m_nModeNormale, LitVecteur(IDC_I, IDC_J, IDC_K));
}

void CPlansCoupeDlg::LitPoint(NCPlansCoupe& plan)
{
    plan.SetPosition(m_nModePosition, LitVecteur(IDC_X, IDC_Y, IDC_Z));
}

// Reads each control into the plane but not its number, which no control holds. Callers therefore
// start from a copy of the stored plane when the number matters.
void CPlansCoupeDlg::LitPlan(NCPlansCoupe& plan)
{
    LitNormale(plan);
    LitPoint(plan);
    plan.SetAspect(LitAspect());
    // GetCurSel gives -1 without a selection; the plane then takes stock 0.
    if (CComboBox* bruts = ListeControle(*this, IDC_BRUT)) plan.SetIndiceBrut(std::max(0, bruts->GetCurSel()));
    plan.SetTypeAff(LitTypeAffichage());
    plan.SetCouleur(CouleurPropre(m_nCouleur));
    plan.SetTousBruts(IsCoche(*this, IDC_TOUS_BRUTS));
}

// Stores the normal alone, then brings the slider and preview into line with it. The edits and
// m_nModeNormale must already be up to date.
void CPlansCoupeDlg::EnregistreNormale()
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    if (!plan) return;
    LitNormale(*plan);
    MontreCurseur(*plan);
    MetAJourApercu();
}

void CPlansCoupeDlg::EnregistrePoint()
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    if (!plan) return;
    LitPoint(*plan);
    MontreCurseur(*plan);
    MetAJourApercu();
}

// Stores all the controls at once. The plane is filled as a copy and written back whole, so its
// number is kept.
void CPlansCoupeDlg::EnregistrePlan()
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    if (!plan) return;
    NCPlansCoupe copie = *plan;
    LitPlan(copie);
    MontreCurseur(copie);
    *plan = copie;
    MetAJourApercu();
}

// Sets the slider from a plane. With a null normal or a flat box it stays where it was.
void CPlansCoupeDlg::MontreCurseur(const NCPlansCoupe& plan)
{
    float position = 0.0f;
    auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_CURSEUR));
    if (!curseur || !PositionCurseur(plan.GetPoint(), plan.GetNormale(), position)) return;
    const int arrondi = int(std::lround(position));
    curseur->SetPos(arrondi);
    // Remembered so that OnHScroll does not take this position for a move by the user and rewrite
    // the point.
    m_nDernierePosition = arrondi;
}

// The appearance code: 0 section, 1 contour, 2 colour, 3 no box checked. If several were checked,
// the first in that order would win.
int CPlansCoupeDlg::LitAspect() const
{
    if (IsCoche(*this, IDC_COUPE)) return 0;
    if (IsCoche(*this, IDC_CONTOUR)) return 1;
    if (IsCoche(*this, IDC_COULEUR)) return 2;
    return 3;
}

// The fourth line, contour alone, exists only for the contour and colour appearances. The second
// line is selected each time, so a caller that has another type to show sets it afterwards.
void CPlansCoupeDlg::RemplitTypesAffichage(int aspect)
{
    CComboBox* liste = ListeControle(*this, IDC_TYPE_AFFICHAGE);
    if (!liste) return;
    liste->ResetContent();
    liste->AddString(GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::FILAIRE, 0));
    liste->AddString(GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::OMBRE, 0));
    liste->AddString(GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::MODE_TRANSPARENT, 0));
    if (aspect == 1 || aspect == 2) liste->AddString(GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::CONTOUR_SEUL, 0));
    liste->SetCurSel(1);
}

// Shows the appearance as far as the scene's display mode allows it. Without a scene the controls
// stay as they were.
void CPlansCoupeDlg::MontreAspect(int aspect)
{
    CScene* scene = GetSceneSimulation();
    if (!scene) return;
    RemplitTypesAffichage(0);
    const int mode = scene->GetModeAffichage();
    CWnd& d = *this;
    // In these modes the appearance cannot be chosen: the four controls are disabled whatever the
    // plane holds.
    if (mode == 5 || mode == 9) {
        CocheControles(d, {IDC_CONTOUR, IDC_COULEUR}, false);
        ::ActiveControles(d, {IDC_CONTOUR, IDC_COULEUR, IDC_COUPE, IDC_TYPE_AFFICHAGE}, false);
    } else if (mode == 15 || mode == 16) {
        // These modes know section and contour only, so the appearances 2 and 3 are shown as a
        // section.
        CocheControle(d, IDC_COUPE, aspect != 1);
        CocheControle(d, IDC_CONTOUR, aspect == 1);
        CocheControle(d, IDC_COULEUR, false);
        ::ActiveControles(d, {IDC_CONTOUR, IDC_TYPE_AFFICHAGE}, false);
    } else if (aspect == 0) {
        CocheControle(d, IDC_COUPE, true);
        CocheControles(d, {IDC_CONTOUR, IDC_COULEUR}, false);
        ActiveControle(d, IDC_TYPE_AFFICHAGE, true);
    } else if (aspect == 1 || aspect == 2) {
        CocheControle(d, IDC_COUPE, false);
        CocheControle(d, IDC_CONTOUR, aspect == 1);
        CocheControle(d, IDC_COULEUR, aspect == 2);
        RemplitTypesAffichage(aspect);
        ActiveControle(d, IDC_TYPE_AFFICHAGE, true);
    } else {
        // Appearance 3: no box is checked and there is no display type to choose.
        CocheControles(d, {IDC_COUPE, IDC_CONTOUR, IDC_COULEUR}, false);
        ActiveControle(d, IDC_TYPE_AFFICHAGE, false);
    }
}

// The display type is kept by view number, so only the simulation's view is affected.
void CPlansCoupeDlg::SetTypeAffBrut(int type)
{
    CScene* scene = GetSceneSimulation();
    if (scene && m_pBrut) m_pBrut->SetTypeAff(scene->GetNumeroVue(), type);
}

void CPlansCoupeDlg::MontreTypeAffichage(int code)
{
    CScene* scene = GetSceneSimulation();
    if (scene && (scene->GetModeAffichage() == 5 || scene->GetModeAffichage() == 9)) code = 2;
    SetTypeAffBrut(code);
    if (CComboBox* liste = ListeControle(*this, IDC_TYPE_AFFICHAGE))
        liste->SetCurSel(code == 1 ? 0 : code == 5 ? 2 : code == 6 ? 3 : 1);
}

int CPlansCoupeDlg::LitTypeAffichage()
{
    CComboBox* liste = ListeControle(*this, IDC_TYPE_AFFICHAGE);
    const int i = liste ? liste->GetCurSel() : -1;
    // No selection reads as code 2, like the second line.
    return i == 0 ? 1 : i == 2 ? 5 : i == 3 ? 6 : 2;
}

// The orientation modes are 0 to 2 for the axes, 3 for the normal of a clicked surface and 4 for
// typed components. This sets the controls only: EnregistreNormale has to follow for the plane to
// take the normal.
void CPlansCoupeDlg::SetModeNormale(int mode)
{
    m_nModeNormale = mode;
    // In position mode 2 no orientation radio is checked.
    for (int id : ORIENTATIONS) CocheControle(*this, id, id == RadioOrientation(mode) && m_nModePosition != 2);
    const NCVecteur3D axes[3] = {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
    // The axis goes into the edits because LitNormale reads the normal there; for modes 3 and 4
    // they keep their text.
    if (mode >= 0 && mode <= 2) MontreVecteur(IDC_I, IDC_J, IDC_K, axes[mode]);
    ::ActiveControles(*this, {IDC_I, IDC_J, IDC_K}, mode == 4 && GetSelection() >= 0);
    // Picking stays on while either the orientation or the position needs a click: mode 3 with a
    // typed point keeps it, mode 4 with a typed point ends it.
    ModeClic(mode == 3 || m_nModePosition == 0 || m_nModePosition == 2);
}

// The position modes are 0 for a clicked point, 1 for typed coordinates, and 2, which checks
// neither radio. The point's edits are open in mode 1 only, and only with a plane selected.
void CPlansCoupeDlg::SetModePosition(int mode)
{
    m_nModePosition = mode;
    CocheControle(*this, IDC_COORDONNEES, mode == 1);
    CocheControle(*this, IDC_POINT_CLIQUE, mode == 0);
    ::ActiveControles(*this, {IDC_X, IDC_Y, IDC_Z}, mode == 1 && GetSelection() >= 0);
    ModeClic(mode == 0 || mode == 2 || m_nModeNormale == 3);
}

void CPlansCoupeDlg::ModeClic(bool actif)
{
    // Applies to each scene view the service lists, not just the simulation's.
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    for (CSceneView* vue : vues) {
        // When switching off, a view is touched only if its current tool is this dialog's pick, so
        // another tool started there goes on.
        if (actif)
            vue->SetModeClicDroit(MODE_CLIC);
        else if (vue->GetScene().GetOutilMesure() == MODE_CLIC)
            vue->FinModeClicDroit();
    }
}

// ---- handlers ----

void CPlansCoupeDlg::OnSelectionListe()
{
    // Without a selection the controls go back to null vectors, and the two setters close the
    // edits because GetSelection is negative.
    if (GetSelection() < 0) {
        MontreVecteur(IDC_I, IDC_J, IDC_K, NCVecteur3D());
        MontreVecteur(IDC_X, IDC_Y, IDC_Z, NCVecteur3D());
        SetModeNormale(4);
        SetModePosition(1);
        RetireCoupeDynamique();
    } else {
        Selectionne(GetSelection());
    }
    EffacePiques();
}

void CPlansCoupeDlg::OnNouveau()
{
    if (!m_pElement) return;
    NCListeTabFixe<NCPlansCoupe>& plans = m_pElement->GetPlans();
    // Taken before the addition: n is the new plane's index and n - 1 that of the plane before it.
    const UINT n = plans.GetNombre();
    NCPlansCoupe* plan = plans.AjouteElement();
    plan->SetCouleur(CouleurPropre(CouleurPreference()));
    CComboBox* bruts = ListeControle(*this, IDC_BRUT);
    plan->SetIndiceBrut(bruts ? std::max(0, bruts->GetCurSel()) : 0);
    // The first plane is horizontal in Z and passes through the middle of the stock's box.
    // BoiteReference is not used here: without a usable box the plane keeps the position it was
    // created with.
    if (n == 0) {
        plan->SetNormale(plan->GetModeNormale(), NCVecteur3D(0.0f, 0.0f, 1.0f));
        NCVecteur3D min, max;
        auto* brut = dynamic_cast<NCAttributBrut*>(m_pBrut);
        NCObjetGraphique* objet = brut ? brut->GetObjetPlace() : nullptr;
        if (objet && objet->GetExtremites(min, max, false) && min.x <= max.x)
            plan->SetPosition(plan->GetModePosition(), (min + max) * 0.5f);
        plan->SetNumero(1);
    } else {
        // A later plane takes the orientation of the last one but not its position.
        const NCPlansCoupe& avant = *plans.Element(n - 1);
        plan->SetNormale(avant.GetModeNormale(), avant.GetNormale());
        // Counts on from the last plane, not from the list's length: with 1 and 3 left after a
        // deletion, the next is 4.
        plan->SetNumero(avant.GetNumero() + 1);
    }
    // The line has to exist before Selectionne, since GetSelection starts from the list box.
    if (auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE))) liste->AddString(LibellePlan(*plan));
    ActiveControles(true);
    Selectionne(int(n));
    RetireCoupeDynamique();
    MetAJourApercu();
    EffacePiques();
}

void CPlansCoupeDlg::OnSupprimer()
{
    const int i = GetSelection();
    if (i < 0) return;
    // Withdrawn first, so that the stock has its own plane pointers back when they are tested
    // below.
    RetireCoupeDynamique();
    NCListeTabFixe<NCPlansCoupe>& plans = m_pElement->GetPlans();
    // The planes after the deleted one move down by copy, then the last is dropped: deleting index
    // 1 of 4 copies 2 into 1 and 3 into 2. Addresses therefore hold other planes afterwards.
    for (UINT k = UINT(i); k + 1 < plans.GetNombre(); ++k) *plans.Element(k) = *plans.Element(k + 1);
    plans.SupprimeDernier();
    // The stocks cut by the working planes point into the list: they take it again.
    bool coupes = false;
    // Looks for a stock that has at least one section plane; the static_cast relies on the state's
    // stock list holding NCAttributBrut objects.
    for (int b = 0; b < GetNombreBruts(); ++b)
        if (auto* solide = dynamic_cast<NCBrut*>(static_cast<NCAttributBrut*>(GetBrutIndice(b))->GetObjetPlace()))
            coupes = coupes || solide->GetPlansCoupe().GetPremier();
    if (coupes) m_pElement->DonneAuxBruts(true);
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (liste) liste->DeleteString(UINT(i));
    const int n = int(plans.GetNombre());
    if (n == 0) {
        MasqueApercu();
        ActiveControles(false);
        GetServicesVues().RafraichitScenes();
    } else {
        // The plane that followed takes the selection, or the new last one: deleting index 2 of 3
        // selects 1.
        Selectionne(std::min(i, n - 1));
        RetireCoupeDynamique();
        MetAJourApercu();
    }
    EffacePiques();
}

void CPlansCoupeDlg::OnInverser()
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    if (!plan) return;
    // An inverted axis no longer matches its radio, so the orientation becomes typed components: Z
    // turns into (0, 0, -1) in mode 4. In an axis mode, SetModeNormale would write the positive
    // axis back.
    plan->SetNormale(4, -plan->GetNormale());
    m_nModeNormale = 4;
    SetModeNormale(4);
    MontreVecteur(IDC_I, IDC_J, IDC_K, plan->GetNormale());
    MontreCurseur(*plan);
    RetireCoupeDynamique();
    MetAJourApercu();
}

void CPlansCoupeDlg::OnOrientation(UINT nID)
{
    // SetModeNormale runs first because it puts the axis in the edits, and EnregistreNormale then
    // reads it from there. Other identifiers of the range leave before anything is stored.
    switch (nID) {
    case IDC_AXE_X: SetModeNormale(0); break;
    case IDC_AXE_Y: SetModeNormale(1); break;
    case IDC_AXE_Z: SetModeNormale(2); break;
    case IDC_COMPOSANTES: SetModeNormale(4); break;
    case IDC_NORMALE_SURFACE: SetModeNormale(3); break;
    default: return;
    }
    EnregistreNormale();
    RetireCoupeDynamique();
}

void CPlansCoupeDlg::OnPosition(UINT nID)
{
    // The range may bring identifiers that are not position radios.
    if (nID != IDC_COORDONNEES && nID != IDC_POINT_CLIQUE) return;
    EffacePiques();
    SetModePosition(nID == IDC_COORDONNEES ? 1 : 0);
    EnregistrePoint();
    RetireCoupeDynamique();
}

void CPlansCoupeDlg::OnSaisieNormale() { EnregistreNormale(); }

void CPlansCoupeDlg::OnSaisieNormaleJK()
{
    EnregistreNormale();
    RetireCoupeDynamique();
}

// Leaving one coordinate stores all three, since LitPoint reads the whole vector.
void CPlansCoupeDlg::OnSaisiePoint()
{
    EnregistrePoint();
    RetireCoupeDynamique();
}

// The plane keeps its coordinates and changes its stock; the preview then places them through the
// new stock's frame.
void CPlansCoupeDlg::OnChangeBrut()
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    CComboBox* bruts = ListeControle(*this, IDC_BRUT);
    const int i = bruts ? bruts->GetCurSel() : -1;
    if (plan && i >= 0 && i < GetNombreBruts()) plan->SetIndiceBrut(i);
    // Done even without a selected plane, so the reference box follows the list; -1 is ignored.
    SetBrutChoisi(i);
    MetAJourApercu();
}

void CPlansCoupeDlg::OnAspect(UINT nID)
{
    if (nID != IDC_COUPE && nID != IDC_CONTOUR && nID != IDC_COULEUR) return;
    CScene* scene = GetSceneSimulation();
    // Type 6, contour alone, is not offered for a section, so a stock shown that way goes back to
    // type 2.
    if (nID == IDC_COUPE && scene && m_pBrut && m_pBrut->GetTypeAff(scene->GetNumeroVue()) == 6) {
        SetTypeAffBrut(2);
        GetServicesVues().RafraichitScenes();
    }
    // The boxes behave as radios: the one clicked ends up checked, even if the click had just
    // cleared it.
    CocheControle(*this, IDC_COUPE, nID == IDC_COUPE);
    CocheControle(*this, IDC_CONTOUR, nID == IDC_CONTOUR);
    CocheControle(*this, IDC_COULEUR, nID == IDC_COULEUR);
    const int aspect = LitAspect();
    if (NCPlansCoupe* plan = GetPlanSelectionne()) plan->SetAspect(aspect);
    RemplitTypesAffichage(aspect);
    ActiveControle(*this, IDC_TYPE_AFFICHAGE, scene && scene->GetTypeModeCourant() == 4);
}

// The type goes both to the plane, which keeps it, and to the stock, which shows it now.
void CPlansCoupeDlg::OnChangeTypeAffichage()
{
    const int code = LitTypeAffichage();
    if (NCPlansCoupe* plan = GetPlanSelectionne()) plan->SetTypeAff(code);
    SetTypeAffBrut(code);
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::OnPuit()
{
    DWORD couleur = m_nCouleur;
    // The working colour changes in the message handler, so a cancelled choice leaves the plane
    // and the palette alone.
    if (ChoisitCouleur(this, couleur)) SendMessage(WM_COULEUR_PUIT, IDC_PUIT, LPARAM(couleur));
}

LRESULT CPlansCoupeDlg::OnCouleurPuit(WPARAM, LPARAM lParam)
{
    // Keeps the three colour bytes and drops the upper one.
    m_nCouleur = DWORD(lParam) & 0xFFFFFFu;
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
    if (NCPlansCoupe* plan = GetPlanSelectionne()) plan->SetCouleur(CouleurPropre(m_nCouleur));
    // Also makes this the colour of the planes created later, through CouleurPreference.
    if (NCPaletteCouleur* palette = Palette()) palette->SetCouleurRGB(48, m_nCouleur);
    GetServicesVues().RafraichitScenes();
    return 0;
}

void CPlansCoupeDlg::OnOpenGL()
{
    m_bOpenGL = IsCoche(*this, IDC_OPENGL);
    if (m_pGamme) m_pGamme->SetPlansCoupeOpenGL(m_bOpenGL);
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::OnTousBruts() { EnregistrePlan(); }

// ---- dynamic move ----

void CPlansCoupeDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_CURSEUR));
    // The window's other scroll bars arrive here too. The cast serves only to compare addresses.
    if (!curseur || (pScrollBar && reinterpret_cast<CWnd*>(pScrollBar) != curseur)) return;
    int position = curseur->GetPos();
    // Keys and clicks beside the thumb move by 5 within 0 to 100, so 98 goes to 100; a drag gives
    // its position in nPos. Other codes, such as the end of a track, change nothing.
    switch (nSBCode) {
    case TB_LINEUP:
    case TB_PAGEUP: position = std::max(0, position - 5); break;
    case TB_LINEDOWN:
    case TB_PAGEDOWN: position = std::min(100, position + 5); break;
    case TB_THUMBTRACK:
    case TB_THUMBPOSITION: position = int(nPos); break;
    default: return;
    }
    curseur->SetPos(position);
    // A move already being applied, or a repeat of the last position, is only noted. This avoids
    // nested cuts and a second cut at the same place.
    if (m_bDeplacement || position == m_nDernierePosition) {
        m_nDernierePosition = position;
        return;
    }
    m_nDernierePosition = position;
    AppliqueCurseur(position);
}

void CPlansCoupeDlg::AppliqueCurseur(int position)
{
    NCPlansCoupe* plan = GetPlanSelectionne();
    if (!plan) return;
    // Raised for the whole move, so that a scroll message handled meanwhile stops in OnHScroll.
    m_bDeplacement = true;
    // Stores the typed point and the position mode first; if no point can be computed, the plane
    // keeps those.
    LitPoint(*plan);
    NCVecteur3D point;
    if (PointPosition(plan->GetNormale(), float(position), point)) {
        plan->SetPosition(plan->GetModePosition(), point);
        // Written before the live cut and the preview, which both read the point from the edits.
        MontreVecteur(IDC_X, IDC_Y, IDC_Z, point);
        CoupeDynamique();
        MetAJourApercu();
    }
    m_bDeplacement = false;
}

void CPlansCoupeDlg::OnDeltaPas(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    const auto* demande = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (!demande || GetSelection() < 0) return;
    // Works on a copy, so a refused step leaves the stored plane as it was.
    NCPlansCoupe temporaire = *GetPlanSelectionne();
    LitPlan(temporaire);
    float pas = LitReelSaisi(TexteControle(*this, IDC_PAS).c_str());
    // A positive iDelta moves against the normal. With a step of 0.1, the normal (0, 0, 1) and z =
    // 30, an iDelta of 1 gives 29.9 and -1 gives 30.1.
    if (demande->iDelta > 0) pas = -pas;
    NCVecteur3D n = temporaire.GetNormale();
    if (n.Norme() < 1e-6f) return;
    n.Normalise();
    const NCVecteur3D point = temporaire.GetPoint() + n * pas;
    float position = 0.0f;
    if (!PositionCurseur(point, n, position)) return;
    // A move that leaves the box is ignored (the position is clamped to the box).
    NCVecteur3D min, max;
    BoiteReference(min, max);
    const NCVecteur3D c = (min + max) * 0.5f;
    // The distance is measured without clamping, which PositionCurseur would hide. The small
    // tolerance lets the plane reach the face itself despite rounding: with a half-extent of 20, a
    // distance up to 20.0001 passes.
    const float d = std::fabs(n.ProduitScalaire(point - c));
    if (d > DemiEpaisseur(min, max, n) + 1e-4f) return;
    // EnregistrePoint reads the edits, so the new point must be there first.
    MontreVecteur(IDC_X, IDC_Y, IDC_Z, point);
    EnregistrePoint();
    CoupeDynamique();
    MetAJourApercu();
}

// ---- live cut and preview ----

void CPlansCoupeDlg::CoupeDynamique()
{
    CScene* scene = GetSceneSimulation();
    // No live cut during a run, nor in display modes other than 0 and 15; one already in place is
    // left there.
    if (IsSimulationEnCours() || !scene || (scene->GetModeAffichage() != 0 && scene->GetModeAffichage() != 15)) return;
    auto* brut = dynamic_cast<NCAttributBrut*>(m_pBrut);
    auto* solide = brut ? dynamic_cast<NCBrut*>(brut->GetObjetPlace()) : nullptr;
    // RetireCoupeDynamique takes the lock again inside this one, so Verrouille has to accept
    // nested calls.
    Verrouille();
    // Without this the saved list would hold &m_planDynamique from the previous move, and the
    // stock's own planes would be lost.
    RetireCoupeDynamique();
    if (NCPlansCoupe* plan = GetPlanSelectionne(); plan && solide) {
        m_planDynamique = *plan;
        // The controls go over the stored plane, so the cut shows what is on screen.
        LitPlan(m_planDynamique);
        // The colour appearance is shown as a contour while the plane moves.
        if (m_planDynamique.GetAspect() == 2) m_planDynamique.SetAspect(1);
        m_plansAvantDynamique.clear();
        for (NCNoeudListeS<NCPlansCoupe*>* n = solide->GetPlansCoupe().GetPremier(); n; n = n->Suivant())
            m_plansAvantDynamique.push_back(n->valeur);
        // Until the cut is withdrawn the stock holds only the address of a member of this dialog.
        // The pointers saved above are not owned, so the element's planes must not move meanwhile.
        solide->GetPlansCoupe().Vide();
        *solide->GetPlansCoupe().AjouteElement() = &m_planDynamique;
        m_pSolideDynamique = solide;
        m_bCoupeDynamique = true;
    }
    Deverrouille();
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::RetireCoupeDynamique()
{
    // The flag makes a call without a live cut do nothing, so handlers call this without testing
    // first.
    if (!m_bCoupeDynamique) return;
    Verrouille();
    // The stock takes back the planes it had before the live cut.
    if (NCBrut* solide = m_pSolideDynamique) {
        solide->GetPlansCoupe().Vide();
        for (NCPlansCoupe* plan : m_plansAvantDynamique) *solide->GetPlansCoupe().AjouteElement() = plan;
    }
    m_plansAvantDynamique.clear();
    m_pSolideDynamique = nullptr;
    m_bCoupeDynamique = false;
    Deverrouille();
    GetServicesVues().RafraichitScenes();
}

// Only switches the preview off; the object stays in the table until the destructor takes it out.
void CPlansCoupeDlg::MasqueApercu()
{
    if (NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr)
        ActiveObjetsType(etat->GetEtatObjet(), NCAttributObjet::PLANS_COUPE, false);
}

void CPlansCoupeDlg::MetAJourApercu()
{
    NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    NCPlansCoupe temporaire;
    // The stored plane, overlaid with the controls, in a temporary: drawing the preview does not
    // change the element.
    if (NCPlansCoupe* plan = GetPlanSelectionne()) temporaire = *plan;
    LitPlan(temporaire);
    NCVecteur3D n = temporaire.GetNormale();
    // Without a state, a selection or a direction there is nothing to draw, and an earlier preview
    // must not stay visible.
    if (!etat || GetSelection() < 0 || n.Norme() < 1e-5f) {
        MasqueApercu();
        GetServicesVues().RafraichitScenes();
        return;
    }
    n.Normalise();
    NCRepere3D repere;
    // The preview is built flat at the origin with Z as its normal; this frame then turns and
    // moves it onto the plane.
    repere.SetAxeZ(n);
    repere.SetOrigine(temporaire.GetPoint());
    NCVecteur3D min, max;
    BoiteReference(min, max);
    NCBoite3D boite;
    // The box is centred on the origin to suit that frame: 200 x 100 x 40 gives (-100, -50, -20)
    // to (100, 50, 20), wherever the stock is.
    boite.Ajoute((min - max) * 0.5f);
    boite.Ajoute((max - min) * 0.5f);
    m_pApercu->ConstruitDepuisBoite(NCVecteur3D(), NCVecteur3D(0.0f, 0.0f, 1.0f), boite);
    m_pApercu->SetAffiche(999999, true);
    CScene* scene = GetSceneSimulation();
    if (scene) m_pApercu->SetTypeAff(scene->GetNumeroVue(), scene->GetTypeModeCourant() == 4 ? 5 : 0);
    // The plane's frame is relative to its stock, so the stock's global frame comes first in the
    // product. Without a stock the relative frame is already the global one.
    const NCRepere3D global = m_pBrut ? m_pBrut->GetRepereGlobal() * repere : repere;
    if (NCAttributObjet* a = SetObjetPlansCoupe(etat->GetEtatObjet(), m_pApercu.get(), m_pBrut, repere, global))
        a->SetActif(true);
    GetServicesVues().RafraichitScenes();
}

// ---- picks ----

int CPlansCoupeDlg::GetEtatAlesage() const { return m_nModePosition == 2 && m_nPiques == 2 ? 2 : 0; }

void CPlansCoupeDlg::PointClique(const NCPointMesure& point)
{
    // A click that found nothing, or comes without a simulation, is ignored.
    if (!IsThread() || !point.m_bTrouve) return;
    bool pris = false;
    // The plane lies in its stock's frame: the picked point as the stock sees it.
    NCAttribut* objet = point.m_pObjet;
    const bool brut = objet && objet->GetType() == NCAttribut::BRUT;
    const NCRepere3D repere = brut ? point.m_premierRelatif : point.m_premierGlobal;
    // Not exclusive with the next test: one click can give both the point and the normal.
    if (m_nModePosition == 0) {
        MontreVecteur(IDC_X, IDC_Y, IDC_Z, repere.GetOrigine());
        pris = true;
    }
    if (m_nModeNormale == 3 && m_nModePosition != 2) {
        MontreVecteur(IDC_I, IDC_J, IDC_K, repere.GetAxeZ());
        pris = true;
    }
    // The stock changes only if the click was used and landed on a stock.
    if (pris && brut) m_pBrut = objet;
    // The list must show the stock before EnregistrePlan, which reads the plane's stock index from
    // it.
    const int indice = std::max(0, IndiceBrut(m_pBrut));
    if (CComboBox* bruts = ListeControle(*this, IDC_BRUT)) bruts->SetCurSel(indice);
    EnregistrePlan();
}

// ---- apply, restore, devalidate ----

void CPlansCoupeDlg::AppliquePlans()
{
    // Called by Apply and by the restoring path; OK does not come through here.
    if (!m_pElement) return;
    Verrouille();
    m_pElement->Applique();
    Deverrouille();
    MasqueApercu();
}

void CPlansCoupeDlg::RestaurePlans()
{
    if (!m_pElement) return;
    // The list is restored first so that AppliquePlans works on the restored planes.
    m_pElement->Restaure();
    AppliquePlans();
    // The stocks pointed into the list replaced: they take the new one even when the
    // sectioning was refused (a run going on).
    Verrouille();
    m_pElement->DonneAuxBruts(true);
    Deverrouille();
}

// Keeps type 6, contour alone, in step with what is applied: it is dropped for a section or an
// empty list, and set when the type list asks for it.
void CPlansCoupeDlg::RegleTypeAffichageApplique()
{
    CScene* scene = GetSceneSimulation();
    if (!scene || !m_pBrut) return;
    const int vue = scene->GetNumeroVue();
    if (LitAspect() == 0 || !m_pElement || m_pElement->GetPlans().GetNombre() == 0) {
        if (m_pBrut->GetTypeAff(vue) == 6) m_pBrut->SetTypeAff(vue, 2);
    } else if (LitTypeAffichage() == 6) {
        m_pBrut->SetTypeAff(vue, 6);
    }
}

void CPlansCoupeDlg::RafraichissementFinal()
{
    MasqueApercu();
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::Ferme()
{
    // DestroyWindow leads to PostNcDestroy, which deletes the dialog. The flag stops a second
    // close on the way, and callers must not use a member after this call.
    if (m_bFerme) return;
    m_bFerme = true;
    DestroyWindow();
}

void CPlansCoupeDlg::OnAppliquer()
{
    EffacePiques();
    // Without a simulation there is nothing to cut, so the dialog closes.
    if (!IsThread()) {
        RafraichissementFinal();
        Ferme();
        return;
    }
    // The stock must have its own planes back before the element applies its list; otherwise a
    // later withdrawal would put the old pointers over the result.
    RetireCoupeDynamique();
    if (m_pElement) m_pElement->Selectionne(-1);
    AppliquePlans();
    RegleTypeAffichageApplique();
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::OnRestaurer()
{
    if (!IsThread()) {
        RafraichissementFinal();
        Ferme();
        return;
    }
    RetireCoupeDynamique();
    EffacePiques();
    RestaurePlans();
    RemplitListe();
    // RemplitListe has just selected the last plane in the element, so this has to come after it.
    if (m_pElement) m_pElement->Selectionne(-1);
    // Brings the preview up to date with the restored plane, then hides it, so it stays unseen
    // until the next edit.
    MetAJourApercu();
    MasqueApercu();
    RegleTypeAffichageApplique();
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::OnDevalider()
{
    if (!IsThread()) {
        RafraichissementFinal();
        Ferme();
        return;
    }
    RetireCoupeDynamique();
    EffacePiques();
    Verrouille();
    // The list box is not refilled: the dialog goes on showing the planes after the cuts are taken
    // off.
    if (m_pElement) m_pElement->Retire();
    Deverrouille();
    MasqueApercu();
    CScene* scene = GetSceneSimulation();
    // Only a stock displayed in the simulation's view goes back to type 2; a hidden one stays
    // hidden.
    if (scene && m_pBrut && m_pBrut->IsAffiche(scene->GetNumeroVue())) m_pBrut->SetTypeAff(scene->GetNumeroVue(), 2);
    GetServicesVues().RafraichitScenes();
}

void CPlansCoupeDlg::OnOK()
{
    m_bOpenGL = IsCoche(*this, IDC_OPENGL);
    if (m_pGamme) m_pGamme->SetPlansCoupeOpenGL(m_bOpenGL);
    if (!IsThread()) {
        RafraichissementFinal();
        return;
    }
    ModeClic(false);
    RetireCoupeDynamique();
    if (m_pElement) {
        // The element is left with no current plane before it is saved.
        m_pElement->Selectionne(-1);
        m_pElement->SauveFichier();
    }
    RafraichissementFinal();
    Ferme();
}

void CPlansCoupeDlg::OnCancel()
{
    // Undoes what OnOpenGL may already have written to the plan.
    if (m_pGamme) m_pGamme->SetPlansCoupeOpenGL(m_bOpenGLSauve);
    ModeClic(false);
    // Before RestaurePlans, which gives the stocks their planes again; a later withdrawal would
    // replace those with the pointers saved before.
    RetireCoupeDynamique();
    // Without a thread too: the plan saves its working planes, which Cancel must not keep.
    RestaurePlans();
    RafraichissementFinal();
    Ferme();
}

// The close box counts as Cancel.
void CPlansCoupeDlg::OnClose() { OnCancel(); }

BOOL CPlansCoupeDlg::PreTranslateMessage(MSG* pMsg)
{
    // OnOK and OnCancel may delete the dialog, so after them the code returns without touching a
    // member or the base class.
    if (pMsg && pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_RETURN: {
            CWnd* ok = GetDlgItem(IDOK);
            // Enter confirms only from the OK button. Elsewhere it moves to the next control, and
            // the edit that loses the focus then stores its value.
            if (ok && GetFocus() == ok)
                OnOK();
            else
                NextDlgCtrl();
            return TRUE;
        }
        case VK_ESCAPE: OnCancel(); return TRUE;
        case VK_DELETE:
            // Delete in a text edits the text.
            if (dynamic_cast<CEdit*>(CWnd::FromHandle(pMsg->hwnd))) break;
            OnSupprimer();
            return TRUE;
        default: break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
