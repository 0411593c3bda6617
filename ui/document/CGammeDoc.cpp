/*
 * Holds the process plan of an open document and ties its file, its views and its simulation run
 * together. Opening reads the file into the plan, then ChargeGamme loads the elements, computes
 * the motion records, rebuilds the scene objects and refreshes the views. The run commands lead to
 * LanceSimulation, which resumes a waiting thread or starts one in the active scene;
 * ArreteSimulation removes it. Two flags hold these commands back, m_bChargement during a load and
 * m_bBatch during a batch. The zoom methods open another scene for the run and keep the scenes'
 * view indexes in step with the kit's sessions.
 */
#include "ui/document/CGammeDoc.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/files/TexteEchange.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/batch/NCLanceurBatch.h"
#include "engines/batch/SimulationSansFenetre.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCBrutEvolueIterateur.h"
#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCIterateurSimuRapidCut.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCParamPas.h"
#include "machine/records/ListeRecords.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "tools/library/NCOutilLib.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/registry/Avertissements.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/tools/ProfilsOutils.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/programs/NCVueProgrammeDocument.h"
#include "ui/plan/CGammeView.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/CSceneView.h"
#include "ui/frames/NCDockableFrameMultiTape.h"
#include "ui/frames/NCDockableFrameTape.h"
#include "platform/ui/SECFrameBar.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "ui/simulation/CComparaisonDialog.h"
#include "ui/simulation/CMesureDlg.h"
#include "ui/simulation/CPlansCoupeDlg.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/ressources/NumerosFenetres.h"

// The document template creates the document through its runtime class, which needs this macro
// together with a constructor that takes no argument.
IMPLEMENT_DYNCREATE(CGammeDoc, CDocument)

BEGIN_MESSAGE_MAP(CGammeDoc, CDocument)
ON_COMMAND(ID_SIMULATION_DEBUT, OnDebutUsinage)
ON_COMMAND(ID_SIMULATION_USINER, OnUsinerBrut)
ON_COMMAND(ID_SIMULATION_PAS_A_PAS, OnUsinerPasAPas)
ON_COMMAND(ID_SIMULATION_ARRETER, OnArreterUsinage)
ON_COMMAND(ID_SIMULATION_PARAMETRES, OnParametresUsinage)
ON_UPDATE_COMMAND_UI(ID_SIMULATION_PARAMETRES, OnUpdateParametresUsinage)
ON_COMMAND(ID_SIMULATION_ZOOM_FENETRE, OnZoomFenetre)
ON_COMMAND(ID_SIMULATION_COMPARAISON, OnComparaison)
ON_COMMAND(ID_SIMULATION_PLANS_COUPE, OnPlansCoupe)
ON_COMMAND(ID_SIMULATION_MESURE, OnMesure)
ON_UPDATE_COMMAND_UI(ID_SIMULATION_MESURE, OnUpdateMesure)
ON_UPDATE_COMMAND_UI(ID_SIMULATION_ZOOM_FENETRE, OnUpdateZoomFenetre)
ON_COMMAND(ID_NOUVELLE_SCENE, OnNouvelleFenetreScene)
ON_COMMAND(ID_NOUVEAU_PROGRAMME, OnNouvelleFenetreProgramme)
ON_COMMAND(ID_NOUVEAU_MULTI_PROGRAMME, OnNouvelleFenetreMultiProgramme)
ON_COMMAND(ID_FILE_CLOSE, OnFermerGamme)
ON_COMMAND(ID_FILE_SAVE_AS, OnEnregistrerSous)
ON_COMMAND(ID_PROGRAMMES_ECLATER, OnEclaterProgrammes)
ON_COMMAND(ID_PROGRAMMES_FERMER, OnFermerProgrammes)
ON_UPDATE_COMMAND_UI(ID_PROGRAMMES_ECLATER, OnUpdateProgrammes)
ON_UPDATE_COMMAND_UI(ID_PROGRAMMES_FERMER, OnUpdateProgrammes)
END_MESSAGE_MAP()

namespace {

using E = NCGammeElement;

CControlBar* BarreMesure(CFrameWnd*& cadre)
{
    // The frame is handed back through the parameter even when the bar is missing, so callers test
    // the returned bar and not the frame. A bar that has no window yet counts as missing.
    cadre = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CControlBar* barre = cadre ? cadre->GetControlBar(IDW_BARRE_MESURE) : nullptr;
    return barre && barre->m_hWnd ? barre : nullptr;
}

// The program views of the document, in its order.
template <class F>
void PourVuesProgramme(const CDocument& document, F f)
{
    // GetNextView moves the position on before f is called, so f works on a view the walk has
    // already passed. Views of other kinds fail the cast and are skipped. The walk cannot be
    // stopped early, which is why searches built on it keep the first match themselves.
    POSITION p = document.GetFirstViewPosition();
    while (p)
        if (auto* v = dynamic_cast<NCVueProgrammeDocument*>(document.GetNextView(p))) f(*v);
}

template <class F>
void PourScenes(const CDocument& document, F f)
{
    POSITION p = document.GetFirstViewPosition();
    while (p)
        if (auto* v = dynamic_cast<CSceneView*>(document.GetNextView(p))) f(*v);
}

template <class F>
void PourVuesGamme(const CDocument& document, F f)
{
    POSITION p = document.GetFirstViewPosition();
    while (p)
        if (auto* v = dynamic_cast<CGammeView*>(document.GetNextView(p))) f(*v);
}

bool IsProgramme(int type) { return type == E::TYPE_PROGRAMME_ISO || type == E::TYPE_PROGRAMME_APT; }

// The templates in their registration order: plan, scene, program, every channel.
enum { RANG_SCENE = 1, RANG_PROGRAMME = 2, RANG_MULTI_PROGRAMME = 3 };

// The rank counts from 0 in the application's template list, so the constants above must follow
// the registration order. Rank 3 steps over three templates and takes the fourth. Null when the
// list is shorter or when the template at that rank is of another class.
SECMultiDocTemplate* ModeleDeRang(int rang)
{
    CWinApp* application = AfxGetApp();
    POSITION p = application ? application->GetFirstDocTemplatePosition() : nullptr;
    for (int i = 0; p; ++i) {
        CDocTemplate* modele = application->GetNextDocTemplate(p);
        if (i == rang) return dynamic_cast<SECMultiDocTemplate*>(modele);
    }
    return nullptr;
}

// The line of an element in the progress window: kind, name and description.
CString LigneElement(NCGammeElement& e)
{
    // Gives, for a part named A with the description B, the kind's label, then " : A", four spaces
    // and B.
    return LibelleTypeElement(e.GetType()) + " : " + e.GetNom() + "    " + e.GetInfo();
}

// Display modes in which the scene shows a computed image.
bool IsImageCalculee(int mode) { return (mode >= 2 && mode <= 4) || (mode >= 18 && mode <= 21); }

// The Z-buffer's screens show the stocks and fixtures alone, at the extent the view has when
// the run starts: a view that frames much more (the whole machine) is brought onto them, its
// direction kept, for as long as the run's screens show.
void CadreSurObjets(CScene& scene)
{
    NCVecteur3D min, max;
    if (!scene.GetBoite(min, max, 5)) return;
    // The radius is half the diagonal of the box. A box of 30 by 40 by 0 has a diagonal of 50 and
    // a radius of 25: a view whose zoom is 50 or less is left as it is, and one at 60 is brought
    // onto the objects. An empty or flat-to-a-point box changes nothing.
    const float rayon = (max - min).Norme() * 0.5f;
    if (rayon <= 0.0f || scene.GetVue().m_fZoom <= 2.0f * rayon) return;
    // The view the user had comes back when the run's screens go (ArreteSimulation).
    scene.CadreTemporairement((min + max) * 0.5f, rayon);
}

bool IsSceneActiveImage()
{
    // Looks at the active scene view alone: a computed image shown in another window does not
    // count, and without an active scene view the answer is false.
    CSceneView* vue = GetSceneViewActive();
    return vue && IsImageCalculee(vue->GetScene().GetModeAffichage());
}

// Whether the program text follows a run of that simulation type.
bool SuitProgrammes(int type)
{
    // Type 0 is followed without asking the preferences. The other four types each have their own
    // switch and are not followed while the preferences are missing.
    const NCPreferenceLib* p = PreferencesCourantes;
    switch (type) {
    case 0: return true;
    case 1: return p && p->m_bParcoursTexteArbel;
    case 2: return p && p->m_bParcoursTexteDellow;
    case 3: return p && p->m_bParcoursTexteFennic;
    case 4: return p && p->m_bParcoursTexteCorvin;
    default: return false;
    }
}

// The simulation element asks for a window layout of its own while it runs.
bool IsEspaceSimulation(NCGammeSelection* gamme)
{
    NCAffichageParam* affichage = gamme->GetAffichageParam();
    return affichage && affichage->IsWorkspace();
}

} // namespace

// The plan becomes the application's current plan as soon as the document exists, so the accessors
// used during loading already find it. The document owns the plan until its destructor.
CGammeDoc::CGammeDoc() : m_pGamme(new NCGammeSelection) { SetGammeCourante(m_pGamme); }

// Ownership moves to the document, and a summary kept before is destroyed. ChargeGamme drops it
// when new records are about to replace those it describes.
void CGammeDoc::SetResumeSimulation(std::unique_ptr<NCResumeSimulation> resume) { m_pResume = std::move(resume); }

CGammeDoc::~CGammeDoc()
{
    // The current plan is cleared only if it is still this document's, since another document may
    // have installed its own. It is done before the delete so that the global accessor does not
    // keep a pointer to a destroyed plan.
    if (GetGammeCourante() == m_pGamme) SetGammeCourante(nullptr);
    delete m_pGamme;
    GetMWFuncsLib().LibereCorps();
}

// The framework calls this to reuse the document: the plan is emptied but not destroyed, so
// m_pGamme and the current-plan pointer stay valid.
void CGammeDoc::DeleteContents() { m_pGamme->Vide(); }

BOOL CGammeDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    // A new plan counts as modified at once, so closing it asks whether to save; m_bSansFichier
    // below makes its first save ask for a name.
    SetModifiedFlag(TRUE);
    m_pGamme->NouvelleGamme();
    m_bSansFichier = true;
    return TRUE;
}

BOOL CGammeDoc::DoFileSave()
{
    if (!m_bSansFichier) return CDocument::DoFileSave();
    // A null path makes DoSave ask for the file name. A cancelled box returns FALSE with the plan
    // still without a file, so the next save asks again.
    if (!DoSave(nullptr)) return FALSE;
    RafraichitArbreUtilisateur(false);
    return TRUE;
}

BOOL CGammeDoc::SaveModified()
{
    // The plan keeps a modified mark of its own. It is carried over to the document just before
    // the base class decides whether to ask; it can raise the document's flag but does not lower
    // it.
    if (m_pGamme->IsModifie()) SetModifiedFlag(TRUE);
    return CDocument::SaveModified();
}

// Returns FALSE for a file that must not become a document and TRUE once the plan is loaded and
// shown. Reading problems fall in two groups: those that refuse the file, and wrong values, which
// are listed in a warning while the plan opens with the rest.
BOOL CGammeDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    const CString chemin(lpszPathName ? lpszPathName : "");
    if (EstFichierGamme2000(chemin)) {
        AfxMessageBox(
            GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::GAMME_VIENT_GAMME_2000, 0),
            MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    // A file that is not there, or cannot be read, opens nothing.
    NCFileSystem fs;
    const bool absent = !chemin.IsEmpty() && !fs.Existe(chemin);
    // An absent file takes the same status as one that could not be opened and is not handed to
    // the reader. An empty path goes to Charge and skips the box below, since there is no name to
    // show.
    const int statut = absent ? int(NCFile::STATUT_NonOuvert) : m_pGamme->Charge(chemin);
    if (statut == NCFile::STATUT_NonOuvert && !chemin.IsEmpty()) {
        AfxMessageBox(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_CHARGE, 0) + " " + chemin,
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // An older plan the reader cannot take has had its warning already.
    const std::vector<CString>& erreurs = m_pGamme->GetErreursLecture();
    if (statut == NCFile::STATUT_VersionFormat && erreurs.empty()) return FALSE;
    // A file the reader could not take opens no document: an empty plan under its name would
    // replace the file at the next save.
    const bool illisible = statut == NCFile::STATUT_VersionFormat || statut == NCFile::STATUT_EnTete ||
                           statut == NCFile::STATUT_LigneHorsChapitre ||
                           (statut == NCFile::STATUT_SansVersion && m_pGamme->GetListe().GetNombre() == 0);
    // A file without a version is refused only when it gave no element at all; one that gave some
    // still opens. The reader's own error lines are shown when there are any, otherwise a reason
    // is derived from the status.
    if (illisible) {
        CString message = GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_CHARGE, 0) + " " + chemin;
        if (erreurs.empty()) message += "\n" + RaisonChargementGamme(statut, *m_pGamme);
        for (const CString& erreur : erreurs) message += "\n" + erreur;
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Values that cannot be right (a placement that is no finite number ...) are said, each with
    // its file, line and key; the plan opens with what could be read.
    if (!erreurs.empty()) {
        CString message = chemin + ": " + RaisonChargementGamme(NCFile::STATUT_Valeurs, *m_pGamme);
        for (const CString& erreur : erreurs) message += "\n" + erreur;
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }
    m_bSansFichier = false;
    // From here the plan has a file, and the full load recomputes with mode 2, while edits and
    // runs pass 0. The saved display is read after this load, and the simulation display bar is
    // updated last.
    ChargeGamme(true, 2, false);
    AfficheFichierInfo();
    if (!chemin.IsEmpty()) AfficheResultatBatch(chemin);
    m_pGamme->LitAffichage();
    MetAJourBarreAffichageSimulation();
    return TRUE;
}

void CGammeDoc::RejoueTournage()
{
    // The turning stocks' shapes, as the batch computes them; the alerts the replay wrote go
    // to the alerts pane.
    UINT etats = 0;
    double volume = 0.0;
    // The two results are required by the call but not used here: the replay is made for its
    // effect on the plan and for the alert file it writes.
    TourneBruts(*m_pGamme, etats, volume);
    const CString alertes = GetCheminAlerte();
    if (!FichierLisible(alertes)) return;
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheAlertes(alertes);
}

void CGammeDoc::AfficheResultatBatch(const CString& chemin)
{
    // The output path is derived from the plan's own path, so results left by an earlier batch of
    // this plan appear when it is opened. Without a readable file the pane is left as it is.
    const CString sortie = GetCheminSortieBatch(chemin);
    if (!FichierLisible(sortie)) return;
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheAlertes(sortie);
}

BOOL CGammeDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // The plan keeps per-view properties only for the views that exist.
    if (NCApplicationDocument* application = GetApplicationDocument()) {
        NCListeTabFixe<bool>& vues = application->GetTableVues();
        int retirees = 0;
        // Each removal shifts the later views down by one, so the index is corrected by the number
        // already removed. With views 0 and 2 present and 1 and 3 absent, the calls are
        // SupprimeVue(1) and then SupprimeVue(3 - 1 = 2).
        for (UINT i = 0; i < vues.GetNombre(); ++i)
            if (!*vues.Element(i)) m_pGamme->SupprimeVue(int(i) - retirees++);
    }
    const CString chemin(lpszPathName ? lpszPathName : "");
    const CString avant = m_pGamme->GetNomFichier();
    // The new name is set before writing and the old one kept in avant, because a failed write
    // must leave the plan attached to its previous file.
    m_pGamme->SetNomFichier(chemin);
    if (m_pGamme->SauveSous(chemin) != 0) {
        // Nothing is lost: the plan keeps its name and stays modified, and the box says why.
        m_pGamme->SetNomFichier(avant);
        // The larger of the two separator positions ends the folder part. In "C:\plans\a" the last
        // one is at 8, so Left(9) gives "C:\plans\". Without a separator both searches give -1,
        // the folder is empty and the box speaks of the file instead.
        const CString dossier = chemin.Left(std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/')) + 1);
        NCFileSystem fs;
        const bool sansDossier = !dossier.IsEmpty() && !fs.Existe(dossier);
        AfxMessageBox((sansDossier ? GetMessage(3, MsgGammeSansMouvement::GROUPE,
                                                MsgGammeSansMouvement::GAMME_PAS_ENREGISTREE_DOSSIER, 0) +
                                         " " + dossier
                                   : GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) +
                                         " " + chemin),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_pGamme->SauveRevolutions();
    // The flags change only after a successful write, and the workspace and display are saved
    // after that, so a failure above leaves none of them updated for a file that was not written.
    SetModifiedFlag(FALSE);
    SetPathName(chemin);
    m_bSansFichier = false;
    if (NCApplicationDocument* application = GetApplicationDocument()) application->SauveEspaceTravail(chemin);
    m_pGamme->EcritAffichage();
    return TRUE;
}

// Can refuse: while a run is going on it shows a message and returns with the document still open.
// Otherwise the order goes from the users of the plan to the plan itself: program views,
// simulation thread, panels, and then the contents.
void CGammeDoc::OnCloseDocument()
{
    if (IsSimulationEnCours()) {
        AfxMessageBox(GetMessage(3, MsgKit::GROUPE, MsgKit::SIMULATION_COURS_ARRETEZ_AVANT, 0),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    FermeVuesProgramme();
    // A run in progress was refused above, so a thread found here is waiting or finished; it has
    // to go before the plan it works on is emptied.
    if (GetSimulation()) ArreteSimulation();
    NCApplicationDocument* application = GetApplicationDocument();
    if (application) {
        application->FermePanneaux();
        application->SupprimeGestionnaireVues();
    }
    m_pGamme->Vide();
    EffaceInformation();
    if (application) {
        // The panels are closed a second time, after the plan has been emptied and the information
        // cleared, and before the table of views is emptied.
        application->FermePanneaux();
        application->VideTableVues();
    }
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourInformation();
    // Comes last because the base class closes the frames and normally deletes the document with
    // them: no member may be used after this call.
    CDocument::OnCloseDocument();
}

void CGammeDoc::OnFermerGamme()
{
    // The workspace is saved before the question about changes, so it is written even when the
    // user then cancels the closing.
    if (NCApplicationDocument* application = GetApplicationDocument())
        application->SauveEspaceTravail(m_pGamme->GetNomFichier());
    if (!SaveModified()) return;
    // The document may no longer exist after this call, so the lines below use free functions and
    // touch no member.
    OnCloseDocument();
    EcritFichierInfo();
    EcritFichierStatut(nullptr);
    MetAJourBarreAffichageSimulation();
}

void CGammeDoc::OnEnregistrerSous()
{
    DoSave(nullptr);
    // Refreshed whatever DoSave answers; after a cancelled box the list is simply drawn again.
    RafraichitArbreUtilisateur(false);
}

// ---- reload ----

void CGammeDoc::ChargeGamme(bool complet, int mode, bool machinesPremieres)
{
    // AfxPompeMessages lets user commands through in the middle of the load. This flag makes the
    // rewind and the run commands return at once until the last line clears it, so no run starts
    // on a half-loaded plan.
    m_bChargement = true;
    NCApplicationDocument* application = GetApplicationDocument();
    // A load already showing its progress window, or a run in progress, makes this call skip the
    // loading and do just the refreshes at the end. This also stops a nested call that arrives
    // through the pumped messages.
    const bool enCours = (application && application->IsProgressionAffichee()) || IsSimulationEnCours();
    std::vector<bool> brutsCharges;
    CProgressDlg* progression = nullptr;
    bool annule = false;
    m_bEchecChargement = false;
    // New records: the last run's summary speaks of the old ones.
    if (!enCours) m_pResume.reset();
    if (!enCours) {
        for (int i = 0; NCGammeElement* e = m_pGamme->GetElement(i, E::TYPE_BRUT); ++i)
            brutsCharges.push_back(e->IsCharge());
        // The position is memorised and the program views prepared before the thread is stopped
        // and the records replaced, while the old position still has a meaning.
        if (complet) {
            m_pGamme->MemorisePosition();
            PrepareVuesProgramme();
        }
        ArreteSimulation();
        if (PreferencesCourantes && PreferencesCourantes->m_bModeBatch) {
            // In batch mode the plan is put back to its start and its revolution bodies destroyed,
            // but no element is loaded and no record computed in this branch.
            if (NCEtat* etat = m_pGamme->GetEtat(0)) etat->VideObjets();
            m_pGamme->MetAJourEtatGamme();
            m_pGamme->InitialisePosition();
            m_pGamme->DetruitRevolutions();
        } else {
            progression = application ? application->AfficheProgression() : nullptr;
            if (NCEtat* etat = m_pGamme->GetEtat(0)) etat->VideObjets();
            if (progression) {
                progression->AjouteTitre1(GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::OBJETS, 0));
                // The lines are added in two passes, everything but the programs first and then
                // the programs. The loading loop counts its rank in the same order, so a change
                // here must be made there too or the marker would point at the wrong line.
                for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant())
                    if (!IsProgramme(it.GetType())) progression->AjouteElement(LigneElement(*it.GetElement()));
                progression->AjouteTitre2(GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::PROGRAMMES, 0));
                for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant())
                    if (IsProgramme(it.GetType())) progression->AjouteElement(LigneElement(*it.GetElement()));
                progression->AjouteTitre3(GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::FIN, 0));
                for (const CString& ligne :
                     {GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::EXECUTION_PROGRAMMES, 0),
                      GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::CONSTRUCTION_BRUTS, 0),
                      GetMessage(2, MsgChargementGamme::GROUPE, MsgChargementGamme::CONSTRUCTION_BRUTS,
                                 MsgChargementGamme::CONSTRUCTION_OBJETS_SCENE)})
                    progression->AjouteElement(ligne);
            }
            // A tool library edited since its load is loaded again, and the programs run.
            for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
                NCGammeElement* e = it.GetElement();
                // The modified library is marked as not loaded so that the loops below pick it up,
                // and complet is raised because motions computed with the old tools no longer
                // hold.
                if (it.GetType() == E::TYPE_OUTIL_LIB && e->GetOutilLib() && e->GetOutilLib()->IsModifie()) {
                    e->SetCharge(false);
                    complet = true;
                }
                // With machinesPremieres the machines are loaded in this pass, before
                // PrepareExecution; the main loop then finds them loaded and skips them.
                if (machinesPremieres && it.GetType() == E::TYPE_MACHINE) e->Charge();
            }
            m_pGamme->PrepareExecution();
            AfxPompeMessages();
            CString profilsNonLus;
            // Tool libraries are loaded in a pass of their own, before the programs in the main
            // loop. Their profile problems are gathered into one text, so several libraries give a
            // single warning instead of one box each.
            for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
                if (it.GetType() != E::TYPE_OUTIL_LIB || it.GetElement()->IsCharge()) continue;
                if (progression) progression->ProgressionSection1(0);
                AfxPompeMessages();
                NCGammeElement* e = it.GetElement();
                e->Charge();
                if (!e->IsCharge() || !e->GetOutilLib()) continue;
                const CString texte = ProfilsOutilsNonLus(*e->GetOutilLib());
                if (texte.IsEmpty()) continue;
                if (!profilsNonLus.IsEmpty()) profilsNonLus += "\n";
                profilsNonLus += texte;
            }
            // A tool left without its outline by its profile file is said; the plan runs on.
            if (!profilsNonLus.IsEmpty()) AfficheTexteAvertissement(profilsNonLus);
            int rang = 0;
            for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
                NCGammeElement* e = it.GetElement();
                const int type = it.GetType();
                // The rank grows for each element that is not a program, before the test for
                // loaded ones, so that it stays equal to the line number in section 1. For a part,
                // a program and a stock the values are 0, -1 and 1.
                const int indice = IsProgramme(type) ? -1 : rang++;
                if (e->IsCharge()) continue;
                if (progression && indice >= 0) progression->ProgressionSection1(indice);
                // A program's decoding moves the marker to its line of the program section.
                if (indice < 0) SignaleProgressionProgramme(3, it.GetNumero());
                AfxPompeMessages();
                e->Charge();
                // A failed part, fixture or stock does not stop the load, nor does an element that
                // is not in use. Any other failure is reported, ends the loop and prevents the
                // computation below.
                if (!e->IsCharge() && e->IsUtilise() && type != E::TYPE_PIECE && type != E::TYPE_BRIDE &&
                    type != E::TYPE_BRUT) {
                    // The number stands apart from the text before it, whose catalogue line
                    // cannot keep a trailing blank.
                    CString element = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ELEMENT,
                                                 MsgErreursFenetres::ELEMENT);
                    if (!element.IsEmpty() && element.Right(1) != " ") element += " ";
                    CString texte;
                    texte.Format("%s%d %s", element.c_str(), it.GetNumero(),
                                 GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ELEMENT,
                                            MsgErreursFenetres::PAS_PU_ETRE_CHARGE)
                                     .c_str());
                    AfficheTexteAvertissement(texte);
                    m_bEchecChargement = true;
                    break;
                }
                // The stop button is looked at between elements, so the one being loaded is
                // finished first. The mark also keeps the scene objects and revolution bodies from
                // being built further down.
                if (progression && progression->IsArrete()) {
                    annule = true;
                    break;
                }
            }
            if (progression) progression->ProgressionSection2(0);
            // After a failed load the plan goes back to its start instead of computing motions
            // with an element missing. The turning replay follows Recalcule because it works on
            // the plan just computed.
            if (complet) {
                if (m_bEchecChargement)
                    m_pGamme->InitialisePosition();
                else {
                    m_pGamme->Recalcule(mode);
                    RejoueTournage();
                }
            }
            // Each state is brought up to date before the third one builds its record filter and
            // before the scene objects are made; a state that does not exist is skipped.
            for (int i = 0; i < NCGamme::NOMBRE_ETATS; ++i)
                if (NCEtat* etat = m_pGamme->GetEtat(i)) m_pGamme->MetAJourEtat(*etat);
            if (NCEtat* troisieme = m_pGamme->GetEtat(2)) troisieme->CreeFiltreRecords();
            if (!annule) {
                if (progression) progression->ProgressionSection3(2);
                ConstruitObjetsGamme(m_pGamme);
                // The load done: the bodies of revolution of what turns.
                m_pGamme->ReconstruitRevolutions();
            }
            if (application) application->MasqueProgression();
        }
    }
    // From here on the refreshes run for every call, including one that skipped the loading. The
    // views are brought to the plan's position before the trees are refilled, and the scenes are
    // fitted last, once their objects exist.
    RafraichitVuesProgramme();
    SynchroniseVues();
    RafraichitArbresGamme(true);
    EcritFichierInfo();
    // The computation wrote the channels' error logs.
    AfficheErreursGamme();
    MetAJourMultiMachine();
    MetAJourBarreAffichageSimulation();
    AjusteVuesScenes();
    m_bChargement = false;
}

// ---- views ----

CGammeView* CGammeDoc::GetVueGamme() const
{
    CGammeView* vue = nullptr;
    PourVuesGamme(*this, [&](CGammeView& v) {
        // The walk visits every plan view, so the test keeps the first one found and ignores those
        // after it.
        if (!vue) vue = &v;
    });
    return vue;
}

CGammeViewTree* CGammeDoc::GetArbreGamme() const
{
    CGammeView* vue = GetVueGamme();
    return vue ? vue->GetArbre() : nullptr;
}

void CGammeDoc::SelectionneObjetArbre(NCAttribut* objet)
{
    CGammeViewTree* arbre = GetArbreGamme();
    if (!arbre) return;
    CTreeGamme& tree = arbre->GetTree();
    // Choosing the object that is already highlighted removes the highlight: a second click on the
    // same object passes null. A null object clears it as well.
    tree.SelectionneObjet(objet && objet == tree.GetObjetSurligne() ? nullptr : objet, true);
}

int CGammeDoc::GetCanalCourant() const
{
    CGammeViewTree* arbre = GetArbreGamme();
    // Channel 0 is answered when no plan tree is open, so callers need no test of their own.
    return arbre ? arbre->GetCanal() : 0;
}

void CGammeDoc::FermeVuesProgramme()
{
    PourVuesProgramme(*this, [](NCVueProgrammeDocument& v) { v.FermeAvantDocument(); });
}

void CGammeDoc::PrepareVuesProgramme()
{
    // The number is taken before the walk, so that each program view prepares for the same count
    // of elements ahead of a full reload.
    const int n = int(m_pGamme->GetNombre());
    PourVuesProgramme(*this, [n](NCVueProgrammeDocument& v) { v.PrepareElements(n); });
}

void CGammeDoc::RafraichitVuesProgramme()
{
    PourVuesProgramme(*this, [](NCVueProgrammeDocument& v) { v.RafraichitPosition(); });
}

void CGammeDoc::TransmetAuxVuesProgramme(const CString& a, const CString& b)
{
    // The texts go to every program view; beyond them, the active scene is redrawn, but only in
    // display mode 9.
    PourVuesProgramme(*this, [&](NCVueProgrammeDocument& v) { v.TransmetTextes(a, b); });
    if (CSceneView* vue = GetSceneViewActive())
        if (vue->GetScene().GetModeAffichage() == 9) vue->GetScene().Redessine();
}

void CGammeDoc::PositionneVuesProgramme(int a, int b)
{
    PourVuesProgramme(*this, [&](NCVueProgrammeDocument& v) { v.Positionne(a, b); });
}

void CGammeDoc::RedessineAutresScenes(CView* vue)
{
    PourScenes(*this, [&](CSceneView& v) {
        // The view that caused the change is left out; a null argument matches none, so every
        // scene is then fitted and redrawn.
        if (&v == vue) return;
        v.GetScene().AjusteEtRedessine();
    });
}

CSceneView* CGammeDoc::GetSceneLibre(CSceneView* sauf) const
{
    CSceneView* libre = nullptr;
    PourScenes(*this, [&](CSceneView& v) {
        // A scene is free when its kit view index is negative, the value LibereVueKit gives back.
        // The first free one other than sauf is kept; null when each scene is taken.
        if (!libre && &v != sauf && v.GetScene().GetIndiceVueKit() < 0) libre = &v;
    });
    return libre;
}

void CGammeDoc::RafraichitAutresArbres(CView* vue)
{
    PourVuesGamme(*this, [&](CGammeView& v) {
        if (&v == vue) return;
        // Each tree is refreshed with its own channel, so a change made in one tree does not
        // switch the channel shown in another.
        if (CGammeViewTree* arbre = v.GetArbre()) arbre->Rafraichit(arbre->GetCanal());
    });
}

void CGammeDoc::RechargeAutresArbres(CView* vue)
{
    PourVuesGamme(*this, [&](CGammeView& v) {
        if (&v == vue) return;
        // This refills the tree from the plan instead of refreshing it on its channel, for changes
        // that alter the list of elements itself.
        if (CGammeViewTree* arbre = v.GetArbre()) arbre->GetTree().RemplitGamme(m_pGamme);
    });
}

void CGammeDoc::VideArbres()
{
    PourVuesGamme(*this, [](CGammeView& v) {
        // A null plan empties the tree and leaves its window open.
        if (CGammeViewTree* arbre = v.GetArbre()) arbre->GetTree().RemplitGamme(nullptr);
    });
}

void CGammeDoc::DetruitFenetresProgramme()
{
    // The frames are collected first and destroyed afterwards, because destroying one takes its
    // views out of the list being walked. The search keeps a frame that holds several views from
    // being entered, and so destroyed, twice. Only the two docking program frames are taken, which
    // is what makes the later cast to SECDockableFrame hold.
    std::vector<CFrameWnd*> cadres;
    for (POSITION p = GetFirstViewPosition(); p;) {
        CView* v = GetNextView(p);
        CFrameWnd* cadre = v ? v->GetParentFrame() : nullptr;
        if ((dynamic_cast<NCDockableFrameTape*>(cadre) || dynamic_cast<NCDockableFrameMultiTape*>(cadre)) &&
            std::find(cadres.begin(), cadres.end(), cadre) == cadres.end())
            cadres.push_back(cadre);
    }
    // A docked frame goes with the bar that holds it.
    for (CFrameWnd* cadre : cadres)
        if (SECFrameBar* barre = static_cast<SECDockableFrame*>(cadre)->GetBarreAncrage())
            barre->DestroyWindow();
        else
            cadre->DestroyWindow();
}

void CGammeDoc::RepeintAutresVuesProgramme(CView* vue)
{
    POSITION p = GetFirstViewPosition();
    while (p) {
        CView* v = GetNextView(p);
        // FALSE leaves the background unerased, and the repaint itself waits for the window's next
        // paint message.
        if (v != vue && dynamic_cast<NCVueProgrammeDocument*>(v)) v->Invalidate(FALSE);
    }
}

void CGammeDoc::OnEclaterProgrammes()
{
    PourVuesProgramme(*this, [](NCVueProgrammeDocument& v) { v.EclateProgrammes(); });
}

void CGammeDoc::OnFermerProgrammes()
{
    PourVuesProgramme(*this, [](NCVueProgrammeDocument& v) { v.FermeProgrammes(); });
}

void CGammeDoc::OnUpdateProgrammes(CCmdUI* pCmdUI)
{
    bool avec = false;
    // The callback ignores the view: being called at all means that a program view exists, which
    // is enough to enable both commands.
    PourVuesProgramme(*this, [&](NCVueProgrammeDocument&) { avec = true; });
    pCmdUI->Enable(avec);
}

// ---- simulation ----

void CGammeDoc::OnDebutUsinage()
{
    // During a batch run the rewind stops the batch: its plans run on their own threads.
    if (m_bBatch) {
        DemandeArretBatch();
        return;
    }
    // Nothing is rewound while the active scene shows a computed image, while a run is in progress
    // or while a load is pumping messages.
    if (IsSceneActiveImage() || IsSimulationEnCours() || m_bChargement) return;
    CWaitCursor attente;
    // A paused run is removed (the plan goes back where it started); after a finished run,
    // whose thread is gone, the plan goes back to its first record.
    if (GetSimulation())
        ArreteSimulation();
    else if (m_pGamme->GetListeRecordsCourante()) {
        // Without records there is no position to go back to, and this step is skipped; with them,
        // SynchroniseVues must follow so that the views leave the old position.
        m_pGamme->InitialisePosition();
        SynchroniseVues();
    }
    ReinitialiseMesures();
    RetireObjetMesure();
    RafraichitScenes();
    // Undoes the layout that LanceSimulation applies for a plan asking for a workspace of its own;
    // both places use the same test so that the two calls pair up.
    if (IsEspaceSimulation(m_pGamme))
        if (NCCadreDocument* cadre = GetCadreDocument()) cadre->RestaureEspaceNormal();
}

void CGammeDoc::OnUsinerBrut()
{
    // A batch run simulates its plans itself, unattended: none of the plan's runs starts.
    if (m_bBatch) return;
    // A finished run stays until the next one, which starts from the beginning again.
    if (GetSimulation() && IsSimulationTerminee()) ArreteSimulation();
    // False asks for a continuous run. A paused run was not removed above, so LanceSimulation
    // finds its thread and resumes it where it stopped.
    LanceSimulation(false);
}

void CGammeDoc::OnUsinerPasAPas()
{
    if (m_bBatch) return;
    // A finished run is cleared as for the continuous command, so stepping after the end begins
    // again from the start; a paused run goes on from its place.
    if (GetSimulation() && IsSimulationTerminee()) ArreteSimulation();
    LanceSimulation(true);
}

void CGammeDoc::OnArreterUsinage()
{
    // A batch plan's run paused here would stay paused until its time ran out, and fail.
    if (m_bBatch) return;
    // This only asks for a pause: the thread stays in place, and OnUsinerBrut or OnUsinerPasAPas
    // can take it up again.
    if (GetSceneViewActive() && GetSimulation()) ::DemandePauseSimulation();
}

void CGammeDoc::OnParametresUsinage()
{
    if (!GetSceneViewActive() || !m_pGamme) return;
    NCGammeSimulation* simulation = m_pGamme->GetGammeSimulation();
    // The parameters are saved with the plan: a change on OK is the plan's, to be saved.
    const auto texte = [&] {
        // Writes the simulation settings and the tolerances to text through their own Echange.
        // Comparing the text before and after the sheet finds a change in whatever these write,
        // without a list of fields to keep up to date.
        return TexteEchange([&](NCFile& f) {
            if (simulation) simulation->Echange(f);
            m_pGamme->GetTolerance().Echange(f);
        });
    };
    const std::string avant = texte();
    CSimulationDlg feuille(simulation, &m_pGamme->GetTolerance());
    if (feuille.DoModal() != IDOK) return;
    // An OK that changes nothing leaves the plan unmodified, so closing it asks no needless
    // question. Both flags are raised because the plan and the document each keep one.
    if (texte() != avant) {
        m_pGamme->SetModifie(true);
        SetModifiedFlag(TRUE);
    }
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourCurseurSimulation(true);
}

// The sheet edits the simulation of the scene in front: greyed while no scene view is.
void CGammeDoc::OnUpdateParametresUsinage(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSceneViewActive() && m_pGamme); }

void CGammeDoc::OnZoomFenetre()
{
    bool actif = false;
    // The command treats the scenes as a group: if at least one is in rectangle mode they all
    // leave it, otherwise they all enter it. The first walk must be complete before the second
    // changes anything.
    PourScenes(*this, [&actif](CSceneView& v) { actif = actif || v.IsModeRectangle(); });
    PourScenes(*this, [actif](CSceneView& v) {
        if (actif)
            v.AnnuleModeRectangle();
        else
            v.SetModeRectangle();
    });
}

void CGammeDoc::OnComparaison()
{
    CSceneView* vue = GetSceneViewActive();
    if (IsSimulationEnCours() || !vue || !m_pGamme) return;
    CWnd* principale = AfxGetMainWnd();
    // The scene leaves the result of a previous comparison.
    CScene& scene = vue->GetScene();
    // The mode is read once, so each test below looks at the mode found on entry and one change
    // cannot lead to another: 2 goes to 0, 3 to 5 and 4 to 9.
    const int mode = scene.GetModeAffichage();
    if (mode == 2) scene.SetModeAffichage(0);
    if (mode == 3) scene.SetModeAffichage(5);
    if (mode == 4) scene.SetModeAffichage(9);
    if (!m_pGamme->GetPremierElement(E::TYPE_PIECE)) {
        AfficheAvertissement(MsgSimulationImpossible::RUBRIQUE_GAMME_CONTIENT_AUCUNE_PIECE,
                             MsgSimulationImpossible::GAMME_CONTIENT_AUCUNE_PIECE);
        return;
    }
    NCApplicationDocument* application = GetApplicationDocument();
    if (!application) return;
    if (CComparaisonDialog* ouvert = application->GetDlgComparaison();
        ouvert && ouvert->m_hWnd && ouvert->IsWindowVisible())
        return;
    // Checked for an already visible dialog just above, so a repeated command does not open
    // another over it. If its window cannot be created the method stops before the detail bar is
    // hidden.
    CComparaisonDialog* dialogue = application->OuvreComparaison(principale, &scene);
    if (!dialogue->Cree()) return;
    dialogue->CenterWindow();
    if (principale) {
        CRect fenetre, cadreRect;
        dialogue->GetWindowRect(&fenetre);
        principale->GetWindowRect(&cadreRect);
        // CenterWindow has set the height, which is kept as fenetre.top; only the left edge is
        // moved to that of the main window. The zero sizes are ignored because of SWP_NOSIZE.
        dialogue->SetWindowPos(nullptr, cadreRect.left, fenetre.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    // Hidden only once the dialog shows: its Cancel is what shows the bar again.
    if (auto* cadre = dynamic_cast<CFrameWnd*>(principale))
        if (CControlBar* barre = cadre->GetControlBar(IDW_BARRE_DETAIL)) cadre->ShowControlBar(barre, FALSE, FALSE);
    dialogue->ShowWindow(SW_SHOW);
}

void CGammeDoc::OnMesure()
{
    if (IsSimulationEnCours()) return;
    CFrameWnd* cadre = nullptr;
    CControlBar* barre = BarreMesure(cadre);
    if (!barre) return;
    const bool montre = !barre->IsWindowVisible();
    cadre->ShowControlBar(barre, montre, FALSE);
    // The new state is recorded at once so that OnUpdateMesure does not take a bar hidden by this
    // command for one closed by its own box and clean up a second time.
    m_bBarreMesureVue = montre;
    if (!montre)
        RetireMesures();
    else if (NCCadreDocument* c = GetCadreDocument())
        c->ActiveMesuresInformation();
}

void CGammeDoc::OnUpdateMesure(CCmdUI* pCmdUI)
{
    CFrameWnd* cadre = nullptr;
    CControlBar* barre = BarreMesure(cadre);
    const bool visible = barre && barre->IsWindowVisible();
    pCmdUI->SetCheck(visible ? 1 : 0);
    // The bar closed by its own box: the same clean-up as the command's.
    if (m_bBarreMesureVue && !visible) {
        RetireMesures();
        RafraichitScenes();
    }
    m_bBarreMesureVue = visible;
}

void CGammeDoc::RetireMesures()
{
    if (m_pGamme) {
        NCListeD<NCGammeElement*>& seconde = m_pGamme->GetSecondeListe();
        // The list is walked from its end because each removal shortens it. An element is taken
        // out before it is deleted, so the list does not hold a pointer to freed memory.
        for (UINT i = seconde.GetNombre(); i-- > 0;)
            if (NCGammeElement* e = seconde.Element(i) ? *seconde.Element(i) : nullptr;
                e && e->GetType() == E::TYPE_MESURE) {
                seconde.Supprime(i);
                delete e;
            }
    }
    PourScenes(*this, [](CSceneView& v) {
        bool affichees = false;
        EffaceMesures(v.GetScene().GetEtat(), affichees);
    });
    // The dialog goes last, after the measure elements and the scenes' measures; it is destroyed
    // only if it has a window.
    if (NCApplicationDocument* application = GetApplicationDocument())
        if (CMesureDlg* dialogue = application->GetDlgMesure(); dialogue && dialogue->GetSafeHwnd())
            dialogue->DestroyWindow();
}

void CGammeDoc::OnPlansCoupe()
{
    if (!GetSimulation()) {
        AfficheAvertissement(MsgSimulationImpossible::AUCUNE_SIMULATION_CHARGEE_LANCEZ, 0);
        return;
    }
    CSceneView* vue = GetSceneViewActive();
    if (IsSimulationEnCours() || !vue || !m_pGamme) return;
    CScene& scene = vue->GetScene();
    // A selection in progress is ended first, and the mode is read again below, because ending the
    // selection can change it and the new mode is the one to be checked.
    if (scene.GetModeAffichage() == 11 || scene.GetModeAffichage() == 13) scene.FinSelection();
    // The scene's own cut display (the stocks capped by their planes) serves every engine
    // that draws the stocks in OpenGL, the dynamic run's too.
    const int mode = scene.GetModeAffichage();
    NCGammeSimulation* simulation = m_pGamme->GetGammeSimulation();
    const int moteur = simulation ? int(simulation->GetTypeSimulation()) : -1;
    // A missing simulation gives engine -1, which the next test refuses together with numbers
    // above 4 and with scenes in another display mode.
    const bool modeAccepte = mode == 0 || mode == 5 || mode == 9 || mode == 15 || mode == 16;
    if (!modeAccepte || moteur < 0 || moteur > 4) {
        AfficheAvertissement(MsgSimulationImpossible::PLANS_COUPE_DEMANDENT_SCENE, 0);
        return;
    }
    NCGammeElement* element = m_pGamme->GetPremierElement(E::TYPE_PLANS_COUPE);
    // The first use adds the section-plane element to the plan, and later ones find it again. It
    // is marked as loaded so that the next ChargeGamme does not try to load it.
    if (!element) {
        element = m_pGamme->CreerElement(E::TYPE_PLANS_COUPE);
        if (!element) return;
        m_pGamme->AjouteElement(element);
        element->SetCharge(true);
    }
    NCApplicationDocument* application = GetApplicationDocument();
    if (!application) return;
    CPlansCoupeDlg* dialogue = application->OuvrePlansCoupe(m_pGamme, m_pGamme->GetNumeroElement(element));
    if (!dialogue->Cree()) application->FermePanneaux();
}

void CGammeDoc::OnUpdateZoomFenetre(CCmdUI* pCmdUI)
{
    NCGammeSimulation* simulation = m_pGamme ? m_pGamme->GetGammeSimulation() : nullptr;
    const unsigned int type = simulation ? simulation->GetTypeSimulation() : 0;
    // Enabled for the two engines that ZoomFenetre accepts. Without a plan or simulation the type
    // falls back to 0, and the check mark follows the active scene alone.
    pCmdUI->Enable(type == NCGammeSimulation::SIMULATION_COUPE_RAPIDE || type == NCGammeSimulation::SIMULATION_ZBUFFER);
    CSceneView* vue = GetSceneViewActive();
    pCmdUI->SetCheck(vue && vue->IsModeRectangle() ? 1 : 0);
}

CSceneView* CGammeDoc::OuvreFenetreScene(int x, int y, int cx, int cy)
{
    CDocTemplate* modele = ModeleDeRang(RANG_SCENE);
    if (!modele) return nullptr;
    if (NCApplicationDocument* app = GetApplicationDocument()) app->SetBarreCourante(130);
    CFrameWnd* cadre = modele->CreateNewFrame(this, nullptr);
    if (!cadre) return nullptr;
    // The frame gets its initial update before it is shown and placed, so its view exists by the
    // time the active view is read at the end. Null when the template, the frame or a scene view
    // is missing.
    modele->InitialUpdateFrame(cadre, this);
    cadre->ShowWindow(SW_SHOWNORMAL);
    cadre->MoveWindow(x, y, cx, cy);
    return dynamic_cast<CSceneView*>(cadre->GetActiveView());
}

void CGammeDoc::OnNouvelleFenetreScene()
{
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    SECMultiDocTemplate* modele = ModeleDeRang(RANG_SCENE);
    if (!principal || !modele) return;
    CSceneView* active = GetSceneViewActive();
    NCSimuThread* thread = GetSimulation();
    // A second window during a Z-buffer run is a special case, and it needs an active scene view
    // as well as the thread; otherwise the new window is opened like any other.
    const bool secondaireZb = active && thread && thread->GetTypeMoteur() == NCIterateurSimu::ZBUFFER;
    if (NCApplicationDocument* application = GetApplicationDocument()) application->SetBarreCourante(ID_BARRE_SCENE);
    CFrameWnd* cadre = modele->CreateNewFrame(this, nullptr);
    if (!cadre) return;
    modele->InitialUpdateFrame(cadre, this);
    auto* vue = dynamic_cast<CSceneView*>(cadre->GetActiveView());
    if (secondaireZb) {
        // Beside the run's own window, of its size: the run does not draw in it.
        CSceneView* principale = GetSceneViewObjet(thread->GetScene());
        CFrameWnd* cadrePrincipal = principale ? principale->GetParentFrame() : nullptr;
        if (cadrePrincipal) {
            CRect place;
            cadrePrincipal->GetWindowRect(&place);
            cadre->ShowWindow(SW_SHOWNORMAL);
            cadre->MoveWindow(10, 10, place.Width(), place.Height());
            if (vue) vue->GetScene().Redessine();
        }
    } else {
        // The first scene opens maximised and later ones at normal size beside it.
        cadre->ShowWindow(active ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
        if (vue) {
            vue->SendMessage(WM_COMMAND, ID_STYLE_OMBRE, 0);
            // Outside the Z-buffer case the thread must be told of the new scene to include it
            // among its views.
            if (thread) thread->AjouteVue(&vue->GetScene());
        }
    }
    MetAJourBarreAffichageSimulation();
    MetAJourMultiMachine();
}

void CGammeDoc::OnNouvelleFenetreProgramme() { OuvreFenetreProgramme(RANG_PROGRAMME); }

void CGammeDoc::OnNouvelleFenetreMultiProgramme()
{
    // The window of every channel only for a machine of several channels.
    NCGamme* gamme = m_pGamme;
    // The machine count is tested first, because channel 0's count is asked of machine 0. A plan
    // with one machine of two channels opens the several-channels window; a plan without a machine
    // opens the single one.
    OuvreFenetreProgramme(gamme->GetNbMachines() > 0 && gamme->GetNbCanaux(0) > 1 ? RANG_MULTI_PROGRAMME
                                                                                  : RANG_PROGRAMME);
}

void CGammeDoc::OuvreFenetreProgramme(int rang)
{
    auto* principal = dynamic_cast<SECMDIFrameWnd*>(AfxGetMainWnd());
    SECMultiDocTemplate* modele = ModeleDeRang(rang);
    if (!principal || !modele) return;
    // The allowed docking side is switched to the right just for this creation and set to the left
    // again at the end. No return stands between the two, so a frame that fails to open does not
    // leave the setting changed.
    principal->GetAncragesVues() = {AFX_IDW_DOCKBAR_RIGHT};
    if (NCApplicationDocument* application = GetApplicationDocument())
        application->SetBarreCourante(ID_BARRE_PROGRAMME);
    if (CFrameWnd* cadre = modele->CreateDockingFrame(this, principal->MDIGetActive(), TRUE, 0))
        modele->InitialUpdateFrame(cadre, this);
    principal->GetAncragesVues() = {AFX_IDW_DOCKBAR_LEFT};
}

void CGammeDoc::MinimiseAutresScenes(CView* vue)
{
    // With a null view no frame is kept and every scene is minimised.
    CFrameWnd* garde = vue ? vue->GetParentFrame() : nullptr;
    PourScenes(*this, [garde](CSceneView& v) {
        if (CFrameWnd* cadre = v.GetParentFrame(); cadre && cadre != garde) cadre->ShowWindow(SW_MINIMIZE);
    });
}

void CGammeDoc::FermeVuesScene()
{
    // Each destroyed frame makes another view active, so the active view is asked for again on
    // every turn. The loop ends when that view is no scene view; the break avoids turning forever
    // on a view without a frame.
    while (CSceneView* vue = GetSceneViewActive()) {
        CFrameWnd* cadre = vue->GetParentFrame();
        if (!cadre) break;
        cadre->DestroyWindow();
    }
}

void CGammeDoc::OuvreFenetresParDefaut()
{
    if (GetNbSceneViews() == 0) OnNouvelleFenetreScene();
    bool programmes = false;
    // The walk stops at the first program found, and a program window is opened only if none is
    // there, so calling this again adds no second window.
    for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini() && !programmes; it.Suivant())
        programmes = IsProgramme(it.GetType());
    if (programmes && !HasVueProgramme()) OnNouvelleFenetreMultiProgramme();
}

void CGammeDoc::ZoomFenetre(CSceneView* vue, const RECT& rectangle)
{
    NCCadreDocument* cadre = GetCadreDocument();
    // Releases the toolbar button. Each way out of the method calls it, so a new early return must
    // do so too or the button would stay pressed.
    const auto relache = [cadre] {
        if (cadre) cadre->EtatBoutonBarre(ID_SIMULATION_ZOOM_FENETRE, false);
    };
    PourScenes(*this, [](CSceneView& v) { v.AnnuleModeRectangle(); });
    NCSimuThread* thread = GetSimulation();
    NCGammeSimulation* simulation = m_pGamme ? m_pGamme->GetGammeSimulation() : nullptr;
    // Zooming needs a run that exists but is waiting: its stock is already cut and its thread can
    // be handed to a new window. Without a thread, or while it is working, the request is dropped.
    if (!vue || !thread || thread->IsEnCours() || !cadre || !simulation) {
        relache();
        return;
    }
    if (simulation->GetTypeSimulation() == NCGammeSimulation::SIMULATION_COUPE_RAPIDE &&
        vue->GetScene().GetTypeModeCourant() == CGL::CLASSE_KIT2) {
        // The rapid cut has its own way, which replaces the thread; the Z-buffer below keeps its
        // thread and moves it to the new window.
        ZoomCoupeRapide(vue, rectangle);
        relache();
        return;
    }
    if (simulation->GetTypeSimulation() != NCGammeSimulation::SIMULATION_ZBUFFER) {
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FENETRE_ZOOM_OFFERTE_SIMULATION, 0),
                      MB_OK | MB_ICONEXCLAMATION);
        relache();
        return;
    }
    CSimulationDlg feuille(simulation, &m_pGamme->GetTolerance());
    if (feuille.DoModal() != IDOK) {
        relache();
        return;
    }
    CWaitCursor attente;
    CRect taille;
    if (CFrameWnd* parent = vue->GetParentFrame()) parent->GetWindowRect(&taille);
    // The new window takes the size of the source's frame, so the pixel rectangle drawn there
    // means the same area here.
    CSceneView* zoom = OuvreFenetreScene(10, 10, taille.Width(), taille.Height());
    if (!zoom) {
        relache();
        return;
    }
    m_pVueZoom = zoom;
    CScene& scene = zoom->GetScene();
    // The view is copied before Loupe because the rectangle was drawn in the source view: applied
    // to the new scene's own default view it would enlarge another area.
    scene.GetVue().Copie(vue->GetScene().GetVue());
    zoom->UpdateWindow();
    scene.Loupe(rectangle.left, rectangle.top, rectangle.right, rectangle.bottom);
    // The run starts again in the new window: its sessions follow the last window opened.
    const int numero = thread->GetNombreFenetres() + 1;
    thread->SetNombreFenetres(numero);
    thread->SetScene(&scene);
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur())) zb->SetVue(&scene);
    scene.SetZoom(numero);
    thread->AjouteVue(&scene);
    LibereAttentesSimulation();
    // The thread still exists, so LanceSimulation takes its resume branch and continues this
    // thread in the scene set above instead of starting a new one.
    LanceSimulation(false);
    relache();
}

void CGammeDoc::CalculeDisposition(CRect& premier, CRect& second) const
{
    CRect client;
    if (CWnd* principale = AfxGetMainWnd()) principale->GetClientRect(&client);
    NCCadreDocument* cadre = GetCadreDocument();
    const int espace = cadre ? cadre->GetLargeurEspaceTravail() : 0;
    const int information = cadre ? cadre->GetHauteurInformation() : 0;
    // For a client area of 1420 by 900, a workspace 200 wide and an information pane 100 high: W =
    // (1420 - 200 - 20) * 0.75 = 900 and H = 800. The first window is 300 by 400 at the origin;
    // the second starts at 310 and is 890 by 800. Negative sizes are brought up to 0.
    const int W = std::max(0, int(double(client.Width() - espace - 20) * 0.75));
    const int H = std::max(0, int(client.bottom) - information);
    premier = CRect(0, 0, W / 3, H / 2);
    const int x = W / 3 + 10;
    second = CRect(x, 0, x + (W > 10 ? W - 10 : W), H);
}

bool CGammeDoc::ZoomCoupeRapide(CSceneView* vue, const RECT& rectangle)
{
    PourScenes(*this, [vue](CSceneView& v) {
        if (&v == vue) return;
        if (CFrameWnd* cadre = v.GetParentFrame()) cadre->ShowWindow(SW_MINIMIZE);
    });
    CRect premier, second;
    CalculeDisposition(premier, second);
    CRect zone(rectangle);
    // The rectangle may have been drawn from any corner; left must be below right and top below
    // bottom before the box is computed and the margins are added.
    zone.NormalizeRect();
    NCVecteur3D min, max;
    // The screen area is turned into a box on the stock. When it gives none, the method returns
    // before the settings sheet and before the waiting run is touched.
    if (!vue->GetScene().GetBoiteZoneBrut(zone.left, zone.top, zone.right, zone.bottom, min, max)) return false;
    CSimulationDlg feuille(m_pGamme->GetGammeSimulation(), &m_pGamme->GetTolerance());
    if (feuille.DoModal() != IDOK) return false;
    CWaitCursor attente;
    if (CFrameWnd* cadre = vue->GetParentFrame()) {
        cadre->ShowWindow(SW_SHOWNORMAL);
        cadre->MoveWindow(premier.left, premier.top, premier.Width(), premier.Height());
    }
    // The kit takes the box in the frame the stock has where the run waits.
    MWFuncsLib& kit = GetMWFuncsLib();
    NCSimuThread* ancien = GetSimulation();
    // The box must be handed over while the waiting engine still exists, hence before the stop
    // below. Without such an engine it goes to the kit directly, in the coordinates as they are.
    if (auto* moteur = dynamic_cast<NCIterateurSimuRapidCut*>(ancien ? ancien->GetIterateur() : nullptr))
        moteur->DonneVueLocale(min, max);
    else
        kit.SetVueLocale(min, max);
    // The waiting run ends before the local view's starts, rather than being left behind;
    // the kit keeps its session for the drawn-in view.
    if (!::ArreteSimulation(m_pGamme)) {
        // The local view was already declared to the kit, so each failure before the new scene
        // takes its index has to withdraw it.
        kit.LibereVuesLocales();
        return false;
    }
    CSceneView* zoom = OuvreFenetreScene(second.left, second.top, second.Width(), second.Height());
    if (!zoom) {
        kit.LibereVuesLocales();
        return false;
    }
    m_pVueZoom = zoom;
    CScene& scene = zoom->GetScene();
    scene.GetVue().Copie(vue->GetScene().GetVue());
    // The new scene takes the next free index, which equals the number of sessions: with one
    // session already open, numbered 0, it gets 1. It is set before the thread starts so that the
    // run finds its scene already numbered.
    scene.SetIndiceVueKit(kit.NbSessionsVues());
    kit.SetNouvelleVue(true);
    // The view keeps a margin of 50 pixels round the area: one drawn from 100 to 300 is shown from
    // 50 to 350.
    scene.Loupe(zone.left - 50, zone.top - 50, zone.right + 50, zone.bottom + 50);
    scene.SetBoiteVueKit(min, max);
    auto* cadre = dynamic_cast<NCCadreSimulation*>(AfxGetMainWnd());
    const int type = int(m_pGamme->GetGammeSimulation()->GetTypeSimulation());
    NCSimuThread* thread = LanceThreadSimulation(m_pGamme, &scene, cadre, false);
    if (!thread) {
        // No run machines the view: it is an ordinary scene.
        scene.SetIndiceVueKit(-1);
        kit.SetNouvelleVue(false);
        // Local views are released only when no session is left, since an earlier zoom window may
        // still be using its own.
        if (!kit.ASessionsVues()) kit.LibereVuesLocales();
        return false;
    }
    thread->SetSuiviProgrammes(HasVueProgramme() && SuitProgrammes(type));
    return true;
}

void CGammeDoc::LibereVueKit(CSceneView* vue)
{
    CScene& scene = vue->GetScene();
    const int indice = scene.GetIndiceVueKit();
    if (indice < 0) return;
    // The run machines this view's bodies: it cannot go on in another view.
    NCSimuThread* thread = GetSimulation();
    // When the run works in this very view, stopping it is all that is done here; the index
    // changes below are for a view that no run is using.
    if (thread && thread->GetScene() == &scene) {
        ::ArreteSimulation();
        return;
    }
    GetMWFuncsLib().LibereVueLocale(indice);
    scene.SetIndiceVueKit(-1);
    // The kit closes the gap left by the freed view, so higher indexes go down by one: after view
    // 1 is freed, 2 becomes 1 and 3 becomes 2. The freed scene already has -1 and is not touched.
    PourScenes(*this, [indice](CSceneView& v) {
        CScene& autre = v.GetScene();
        if (autre.GetIndiceVueKit() > indice) autre.SetIndiceVueKit(autre.GetIndiceVueKit() - 1);
    });
}

void CGammeDoc::DonneSimulationParDefaut()
{
    // A plan written without a simulation element runs as the batch runs it: a watched run of
    // the batch's engine, not the bare defaults (a dynamic run that cuts nothing).
    if (!m_pGamme || m_pGamme->ChercheElement(NCGammeElement::TYPE_SIMULATION, false)) return;
    ChoisitMoteurSimulation(*m_pGamme, NCLanceurBatch::Reglages().typeSimulation);
}

void CGammeDoc::LanceSimulation(bool pasAPas)
{
    if (m_bChargement) return;
    DonneSimulationParDefaut();
    // Programs not computed yet are computed first, with the progress window; a plan that
    // gives no motion says so.
    if (!m_pGamme->GetListeRecordsCourante() && !IsThreadSimulation()) ChargeGamme(true, 0, false);
    if (!m_pGamme->GetListeRecordsCourante()) {
        AfxMessageBox(GetMessage(3, MsgGammeSansMouvement::GROUPE, MsgGammeSansMouvement::GAMME_NE_DONNE_AUCUN, 0),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The run machines the stock in a scene window: one opens when the plan shows none.
    if (GetNbSceneViews() == 0) OnNouvelleFenetreScene();
    // Tested again because opening the window can fail; without a scene there is nothing to run
    // in.
    if (GetNbSceneViews() == 0) return;
    if (IsVueFilmEnregistree()) {
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::ARRETEZ_SIMULATION_AVANT_CHARGER,
                                 MsgErreursFenetres::VUE_FILM_ENREGISTRE_FERMEZ),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CWaitCursor attente;
    CSceneView* vue = GetSceneViewActive();
    if (vue && IsImageCalculee(vue->GetScene().GetModeAffichage())) return;
    const int type = int(m_pGamme->GetGammeSimulation()->GetTypeSimulation());
    // An existing thread is resumed with its own scene, hence the two null arguments, and measures
    // taken on the earlier position are cleared first. One that is already working is left alone.
    if (NCSimuThread* thread = GetSimulation()) {
        if (thread->IsEnCours()) return;
        ReinitialiseMesures();
        RetireObjetMesure();
        thread->SetSuiviProgrammes(HasVueProgramme() && SuitProgrammes(type));
        LanceUsinage(m_pGamme, nullptr, nullptr, pasAPas);
        return;
    }
    // A plan left at its last record by the run before runs again from its start.
    if (NCConsult::ListeRecords* liste = m_pGamme->GetListeRecordsCourante()) {
        // The end lies one past the last record, so it is stepped back to be compared. With ten
        // records it comes back onto the tenth: a plan standing there starts over, one standing on
        // the ninth goes on from its place.
        NCConsult::Indice dernier = liste->GetFin();
        dernier.Precedent();
        if (dernier <= m_pGamme->GetIndiceCourant()) m_pGamme->InitialisePosition();
    }
    if (IsEspaceSimulation(m_pGamme))
        if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AppliqueEspaceSimulation();
    ReinitialiseMesures();
    RetireObjetMesure();
    auto* cadre = dynamic_cast<NCCadreSimulation*>(AfxGetMainWnd());
    CScene* scene = vue ? &vue->GetScene() : nullptr;
    // The kit's cut runs show the table's frame; a frame not shown yet has no view of its own
    // (zoom 0, nothing drawn) until it is fitted.
    if (scene && (type == 2 || type == 3)) vue->ChangeReference(NCGLVue::REFERENCE_TABLE);
    // Done just before the thread starts, because the Z-buffer keeps the extent the view has at
    // that moment.
    if (scene && type == int(NCGammeSimulation::SIMULATION_ZBUFFER)) CadreSurObjets(*scene);
    // The program views follow only if one is open and the preference for this engine allows it. A
    // thread that could not be started gives null, and nothing is set.
    if (NCSimuThread* thread = LanceThreadSimulation(m_pGamme, scene, cadre, pasAPas))
        thread->SetSuiviProgrammes(HasVueProgramme() && SuitProgrammes(type));
}

// Advances by one step: starts a run in step mode or gives the waiting thread another step. The
// answer is true on each path, even when a computed image or a working thread means that nothing
// was launched.
bool CGammeDoc::LanceEtape()
{
    if (IsSceneActiveImage()) return true;
    if (GetSimulation() && IsSimulationTerminee()) ArreteSimulation();
    if (NCSimuThread* thread = GetSimulation()) {
        if (!thread->IsEnCours()) LanceUsinage(m_pGamme, nullptr, nullptr, true);
        return true;
    }
    DonneSimulationParDefaut();
    CSceneView* vue = GetSceneViewActive();
    auto* cadre = dynamic_cast<NCCadreSimulation*>(AfxGetMainWnd());
    // The program text follows here whatever the preferences say, unlike in LanceSimulation. A
    // null scene is passed when no scene view is active.
    if (NCSimuThread* thread = LanceThreadSimulation(m_pGamme, vue ? &vue->GetScene() : nullptr, cadre, true))
        thread->SetSuiviProgrammes(true);
    return true;
}

void CGammeDoc::ContinueSimulation()
{
    // Without records it returns silently: this method computes nothing and shows no message, so
    // the plan must have been loaded before.
    if (!m_pGamme->GetListeRecordsCourante()) return;
    if (GetSimulation()) {
        LanceUsinage(m_pGamme, nullptr, nullptr, false);
        return;
    }
    DonneSimulationParDefaut();
    CSceneView* vue = GetSceneViewActive();
    // With no active scene view the document's first one serves; if there is none either, the
    // thread is started without a scene.
    if (!vue) {
        std::vector<CSceneView*> vues;
        GetListeSceneViews(vues);
        if (!vues.empty()) vue = vues.front();
    }
    auto* cadre = dynamic_cast<NCCadreSimulation*>(AfxGetMainWnd());
    CScene* scene = vue ? &vue->GetScene() : nullptr;
    // This branch starts the dynamic step thread instead of the usual one and sets no following of
    // the program text.
    if (m_pGamme->GetParamPas() && m_pGamme->GetParamPas()->m_bDebugCorrection)
        LanceThreadPasDynamique(m_pGamme, scene, cadre);
    else if (NCSimuThread* thread = LanceThreadSimulation(m_pGamme, scene, cadre, false))
        thread->SetSuiviProgrammes(true);
}

void CGammeDoc::DemandePause()
{
    NCSimuThread* thread = GetSimulation();
    // A thread already waiting is not asked again, and the scenes are then not redrawn either.
    if (!thread || !thread->IsEnCours()) return;
    ::DemandePauseSimulation();
    RafraichitScenes();
}
