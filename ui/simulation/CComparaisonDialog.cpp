/*
 * Runs the comparison of the plan's simulation engine on a chosen stock and part, and shows its
 * progress. Apply, Alerts and the embedded page's callback all end in Calcule, which passes the
 * dialog itself to the engine as the run's follower. The engine calls back for the phases and
 * polls Interruption, which handles pending events, so buttons can be pressed in the middle of a
 * run. Two flags govern this: m_bOccupe tells that a run is on the stack, and m_bInterruption
 * carries the request to stop. The scene compared is switched into comparison mode before a run
 * and out of it when the target changes or the dialog is hidden.
 */
#include "ui/simulation/CComparaisonDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <vector>

#include "core/files/UtilitairesTexte.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CControlBar.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "scene/objects/NCObjet.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/simulation/CComparaisonDlg.h"
#include "ui/simulation/CComparaisonDlgGenerale.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CComparaisonDialog, CDialog)
ON_BN_CLICKED(IDC_APPLIQUER, OnAppliquer)
ON_BN_CLICKED(IDC_ARRETER, OnArreter)
ON_BN_CLICKED(IDC_ALERTES, OnAlertes)
ON_BN_CLICKED(IDC_CLIC_EXPORTE, OnClicExporte)
ON_BN_CLICKED(IDC_CLIC_MESURE, OnClicMesure)
ON_CBN_SELCHANGE(IDC_BRUTS, OnSelectionBrut)
ON_CBN_SELCHANGE(IDC_PIECES, OnSelectionPiece)
END_MESSAGE_MAP()

namespace {

// The comparison of the plan's running simulation, or none.
NCSimuComparaison* ComparaisonGamme(NCGamme* gamme)
{
    NCSimuThread* thread = GetThreadSimulation(dynamic_cast<NCGammeSelection*>(gamme));
    return thread ? &thread->GetComparaison() : nullptr;
}

} // namespace

CComparaisonDialog::CComparaisonDialog(CWnd* parent, CScene* scene)
    : CDialog(IDD, parent), m_pParent(parent), m_pScene(scene)
{
}

CComparaisonDialog::~CComparaisonDialog()
{
    // The window goes while the sheet, the bars and the images attached to it still exist; the
    // base destructor runs only after these members are gone.
    if (m_hWnd) DestroyWindow();
}

BOOL CComparaisonDialog::Cree() { return Create(IDD, m_pParent); }

BOOL CComparaisonDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this, {{IDC_APPLIQUER, 912}, {IDC_ARRETER, 911}, {IDC_ALERTES, 913}});
    NCGamme* gamme = GetGammeCourante();
    // Without a current plan there is nothing to compare: the sheet is not created and GetFeuille
    // returns null.
    if (!gamme) return TRUE;
    // The active view's scene replaces the one given to the constructor, which stays only when no
    // view is active.
    if (CSceneView* vue = GetServicesVues().GetSceneViewActive()) m_pScene = &vue->GetScene();
    NCComparParam* parametres = gamme->GetComparParam();
    // Each opening starts with the two-colour comparison.
    if (parametres) parametres->SetMode(0);

    m_pFeuille = std::make_unique<CComparaisonDlg>(parametres, this, m_pScene);
    if (!m_pFeuille->Create(this, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT)) {
        m_pFeuille.reset();
    } else {
        m_pFeuille->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The page calls this after a change of its settings. The dialog owns the sheet and the
        // sheet owns the page, so the captured pointer stays valid as long as the page can use it.
        m_pFeuille->GetPage().SetReaffichage([this] { Calcule(false); });
    }

    SetWindowText(
        GetMessage(2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::COMPARAISON_BRUT_PIECE, 0).c_str());
    EcritTextes(*this,
                {{IDC_APPLIQUER, 2, MsgFichierModele::GROUPE, MsgFichierModele::APPLIQUER, 0},
                 {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
                 {IDC_LIBELLE_PHASES, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::ETAPES, 0},
                 {IDC_ALERTES, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::ALERTES, 0},
                 {IDC_ARRETER, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::ARRETER, 0},
                 {IDC_GROUPE_PROGRESSION, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::PROGRESSION, 0},
                 {IDC_GROUPE_CLIC, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::CLIC_DROIT, 0},
                 {IDC_CLIC_MESURE, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::MESURE_COMPARAISON, 0},
                 {IDC_CLIC_EXPORTE, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::EXPORTE, 0},
                 {IDC_GROUPE_OBJETS, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::OBJETS_COMPARES, 0},
                 {IDC_LIBELLE_BRUTS, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::OBJETS_COMPARES,
                  MsgComparaisonBrutPiece::BRUT},
                 {IDC_LIBELLE_PIECES, 2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::OBJETS_COMPARES,
                  MsgComparaisonBrutPiece::PIECE}});
    SetDlgItemText(IDC_LIBELLE_PHASE, "");
    m_phases.SubclassDlgItem(IDC_BARRE_PHASES, this);
    m_phase.SubclassDlgItem(IDC_BARRE_PHASE, this);
    // Matches the first entries selected in both lists below; SetCurSel sends no selection
    // message, so the members are set by hand.
    m_nBrut = m_nPiece = 0;

    // The kit's shaded modes draw their own comparison: no progress to follow nor alerts.
    const int classe = m_pScene ? m_pScene->GetTypeModeCourant() : -1;
    if (classe == 0 || classe == 1)
        ActiveControles(
            *this, {IDC_ALERTES, IDC_ARRETER, IDC_BARRE_PHASES, IDC_BARRE_PHASE, IDC_LIBELLE_PHASES, IDC_LIBELLE_PHASE},
            false);
    // The right click keeps measuring the comparison when the active view already does.
    CSceneView* active = GetServicesVues().GetSceneViewActive();
    const bool mesure = active && active->GetScene().IsMesureComparaisonActive();
    CocheControle(*this, IDC_CLIC_EXPORTE, !mesure);
    CocheControle(*this, IDC_CLIC_MESURE, mesure);
    if (active && mesure)
        active->SetModeClicDroit(CScene::MODE_CLIC_COMPARAISON);
    else if (active)
        active->FinModeClicDroit();
    RazInterruption();
    m_bOccupe = false;

    CComboBox* bruts = ListeControle(*this, IDC_BRUTS);
    CComboBox* pieces = ListeControle(*this, IDC_PIECES);
    // The state the comparison works in: the running engine's, else the plan's.
    NCSimuThread* thread = GetThreadSimulation(dynamic_cast<NCGammeSelection*>(gamme));
    NCIterateurSimu* moteur = thread ? thread->GetIterateur() : nullptr;
    // Each loop stops at the first index without an attribute of its type, so an empty state
    // leaves both lists empty.
    if (NCEtat* etat = moteur ? &moteur->GetEtatAffichage() : gamme->GetEtat(0); etat && bruts && pieces) {
        // A stock is named by its file, else by its rank.
        for (int i = 0; auto* a = dynamic_cast<NCAttributBrut*>(etat->GetAttribut(NCAttribut::BRUT, UINT(i))); ++i) {
            auto* element = dynamic_cast<NCObjetElement*>(a->GetObjet());
            CString chemin = element ? element->GetNomFichier() : CString();
            CString nom = ExtraitNomFichier(chemin);
            // A stock without a file at i = 1 is listed as 2.
            if (nom.IsEmpty()) nom.Format("%d", i + 1);
            bruts->AddString(nom.c_str());
        }
        for (int i = 0; auto* a = dynamic_cast<NCAttributPiece*>(etat->GetAttribut(NCAttribut::PIECE, UINT(i))); ++i) {
            CString chemin = a->GetObjet() ? a->GetObjet()->GetNomFichier() : CString();
            pieces->AddString(ExtraitNomFichier(chemin).c_str());
        }
        bruts->SetCurSel(0);
        pieces->SetCurSel(0);
    }
    ActiveControles(*this, {IDC_BRUTS, IDC_PIECES}, true);
    // A multi-cut or rapid-cut run compares its own stock and part.
    if (thread && (thread->GetTypeMoteur() == NCGammeSimulation::SIMULATION_MULTI_COUPE ||
                   thread->GetTypeMoteur() == NCGammeSimulation::SIMULATION_COUPE_RAPIDE)) {
        if (bruts) bruts->SetCurSel(thread->GetComparaison().GetBrut());
        if (pieces) pieces->SetCurSel(thread->GetComparaison().GetPiece());
        ActiveControles(*this, {IDC_BRUTS, IDC_PIECES}, false);
    }
    return TRUE;
}

bool CComparaisonDialog::SuitScene()
{
    CSceneView* vue = GetServicesVues().GetSceneViewActive();
    CScene* courante = vue ? &vue->GetScene() : nullptr;
    // The scene left behind goes out of comparison mode before the target changes, as nothing here
    // would refer to it afterwards. With no active view the target becomes null and the callers
    // give up.
    if (courante != m_pScene && m_pScene) CScene::QuitteModeComparaison(m_pScene);
    m_pScene = courante;
    return m_pScene != nullptr;
}

// Runs one comparison from start to end before returning, on the pair chosen in the lists. With
// alertes set, the same parameters are used under another mode for the length of the run.
void CComparaisonDialog::Calcule(bool alertes)
{
    NCGamme* gamme = GetGammeCourante();
    NCSimuComparaison* comparaison = ComparaisonGamme(gamme);
    NCComparParam* parametres = gamme ? gamme->GetComparParam() : nullptr;
    // Cleared before the tests below, so a run that could not start also counts as not completed.
    m_bComplet = false;
    if (!comparaison || !parametres || !m_pScene) return;
    // A stop asked for after the previous run ended would otherwise end this one at its first
    // poll.
    RazInterruption();
    CScene::PasseModeComparaison(m_pScene);
    const int type = parametres->GetMode();
    // The parameters belong to the plan and the page edits them too, so the user's mode is saved
    // above and put back once the run is over.
    if (alertes) parametres->SetMode(3);
    comparaison->SetBrutPiece(m_nBrut, m_nPiece);
    // Clicks are handled during the run through Interruption. This flag makes OnAppliquer and
    // OnAlertes refuse a second run, and makes OnCancel stop the run instead of hiding the dialog.
    m_bOccupe = true;
    m_bComplet = comparaison->Calcule(*gamme, *parametres, this);
    m_bOccupe = false;
    if (alertes) parametres->SetMode(type);
    comparaison->TesteInterruption(this);
    // The scene takes the result (or loses the previous one) now.
    m_pScene->Redessine();
}

void CComparaisonDialog::OnAppliquer()
{
    // SuitScene comes last because it can change the target and a scene's mode: a click refused
    // for a running simulation or comparison leaves the scenes as they are.
    if (IsSimulationEnCours() || IsOccupe() || !SuitScene()) return;
    Calcule(false);
}

void CComparaisonDialog::OnAlertes()
{
    if (IsSimulationEnCours() || IsOccupe() || !SuitScene()) return;
    Calcule(true);
}

void CComparaisonDialog::OnClicExporte()
{
    // Both buttons are written, so one is ticked and the other is not, whatever their state was
    // before.
    CocheControle(*this, IDC_CLIC_EXPORTE, true);
    CocheControle(*this, IDC_CLIC_MESURE, false);
    if (CSceneView* vue = GetServicesVues().GetSceneViewActive()) vue->FinModeClicDroit();
}

void CComparaisonDialog::OnClicMesure()
{
    CocheControle(*this, IDC_CLIC_MESURE, true);
    CocheControle(*this, IDC_CLIC_EXPORTE, false);
    // Only the active view gets the measuring click; OnCancel later goes through the views and
    // ends it where it is still on.
    if (CSceneView* vue = GetServicesVues().GetSceneViewActive()) vue->SetModeClicDroit(CScene::MODE_CLIC_COMPARAISON);
}

void CComparaisonDialog::OnSelectionBrut()
{
    // GetCurSel gives -1 when nothing is selected, which counts as the first entry. The choice is
    // only stored: it reaches the engine at the next Calcule.
    if (CComboBox* liste = ListeControle(*this, IDC_BRUTS)) m_nBrut = liste->GetCurSel() < 0 ? 0 : liste->GetCurSel();
}

void CComparaisonDialog::OnSelectionPiece()
{
    if (CComboBox* liste = ListeControle(*this, IDC_PIECES)) m_nPiece = liste->GetCurSel() < 0 ? 0 : liste->GetCurSel();
}

bool CComparaisonDialog::IsOccupe() const
{
    const NCSimuComparaison* comparaison = ComparaisonGamme(GetGammeCourante());
    // The first flag covers a run started by this dialog, the second one a run the plan's engine
    // reports by itself.
    return m_bOccupe || (comparaison && comparaison->IsOccupe());
}

void CComparaisonDialog::OnCancel()
{
    if (IsOccupe()) {
        // The run is still on the stack below this call, so it is only asked to stop; its next
        // poll returns true. The dialog stays visible, and a second Cancel once the run is over
        // hides it.
        m_bInterruption = true;
        return;
    }
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    for (CSceneView* vue : vues) {
        CScene::QuitteModeComparaison(&vue->GetScene());
        // Nothing is left to measure: the right click goes back to its other use.
        if (vue->GetScene().IsMesureComparaisonActive()) vue->FinModeClicDroit();
    }
    if (m_pScene) CScene::QuitteModeComparaison(m_pScene);
    if (NCSimuComparaison* comparaison = ComparaisonGamme(GetGammeCourante())) comparaison->Efface();
    GetServicesVues().RafraichitScenes();
    // The main frame's bar that the comparison command hid comes back.
    if (auto* cadre = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        if (CControlBar* barre = cadre->GetControlBar(IDW_BARRE_DETAIL)) cadre->ShowControlBar(barre, TRUE, FALSE);
    // Hidden rather than destroyed, so the controls and the chosen pair are kept.
    ShowWindow(SW_HIDE);
}

// The follower's methods that touch the bars do nothing without a window. The overall bar advances
// one step per FinPhase: with 3 phases it is full after the third.
void CComparaisonDialog::NombrePhases(int phases)
{
    if (!m_hWnd) return;
    m_phases.SetRange32(0, phases);
    m_phases.SetStep(1);
    m_phases.SetPos(0);
}

void CComparaisonDialog::DebutPhase(int total, int texte)
{
    if (!m_hWnd) return;
    // A phase announced with zero or a negative total gets 1, so the bar's range is never empty.
    m_nTotalPhase = total > 0 ? total : 1;
    // Left at the previous phase's value, it would keep the bar still until the new count passed
    // it.
    m_nDernierePosition = 0;
    m_phase.SetRange32(0, m_nTotalPhase);
    m_phase.SetStep(1);
    m_phase.SetPos(0);
    SetDlgItemText(IDC_LIBELLE_PHASE, GetMessage(2, MsgComparaisonBrutPiece::GROUPE, texte, 0).c_str());
}

// Called with the count done so far in the phase. With a total of 200 and the bar at 0, a count of
// 4 gives 200 and is skipped, while 5 gives 250 and moves the bar. The last counts of a phase may
// thus not be drawn.
void CComparaisonDialog::Progression(int fait)
{
    // The bar moves by more than 2 percent at a time.
    if (!m_hWnd || (fait - m_nDernierePosition) * 50 <= m_nTotalPhase) return;
    m_nDernierePosition = fait;
    m_phase.SetPos(fait);
}

void CComparaisonDialog::FinPhase()
{
    if (!m_hWnd) return;
    // The bar of the phase empties between phases while the overall one gains a step.
    m_phase.SetPos(0);
    m_phases.StepIt();
}

bool CComparaisonDialog::Interruption()
{
    // The run occupies the user-interface thread, so without this call a press on Stop would wait
    // until its end. Once a stop is asked no more events are handled, and the answer stays true
    // until RazInterruption.
    if (!m_bInterruption) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_bInterruption;
}
