#include "ui/app/COrvanix8App.h"
#include "ui/app/COvnDdeSrv.h"
#include "ui/app/CShortcutDlg.h"
#include "ui/app/NCBarresCadre.h"

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFileDialog.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/vfw/WinVfw.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"
#include "platform/ui/IconesProgramme.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/SECSplashWnd.h"
#include "engines/kit/MWFuncsLib.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/registry/VersionLogiciel.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/ListeUsers.h"
#include "ui/app/CAboutDlg.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/NCWorkspaceManagerEx.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameTape.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCMultiDocTemplateScene.h"
#include "ui/frames/NCMultiDocTemplateTape.h"
#include "ui/frames/NCMultiDocTemplateMultiTape.h"
#include "ui/frames/NCMultiDocTemplateImage.h"
#include "ui/frames/CChildFrameMultiTape.h"
#include "ui/frames/CChildFrameImage.h"
#include "ui/programs/NCMultiConsultView.h"
#include "ui/films/CImageView.h"
#include "ui/films/CImageView6.h"
#include "engines/simulation/NCPlayImage.h"
#include "plan/elements/NCGammeSimulation.h"
#include "ui/frames/NCMultiDocTemplateView.h"
#include "ui/plan/CGammeView.h"
#include "ui/programs/CFrameDebug.h"
#include "ui/programs/NCConsultView.h"
#include "ui/scene/CSceneView.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/users/CUserDlgLogin.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/setup/DialoguesSetup.h"
#include "ui/simulation/DialoguesSimulation.h"
#include "ui/tools/DialoguesOutils.h"
#include "ui/panels/DialoguesPanneaux.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(COrvanix8App, CWinApp)

BEGIN_MESSAGE_MAP(COrvanix8App, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNouveau)
ON_COMMAND(ID_FILE_OPEN, OnFileOuvrir)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

bool SansAffichage()
{
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == "offscreen" || plateforme == "minimal";
}

// The engine's boxes are the window layer's once Qt runs; before it (a catalogue missing at
// construction) they go to the log.
int BoiteFenetres(const char* texte, const char* titre, UINT type)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s: %s\n", titre ? titre : "", texte ? texte : "");
        return ReponseParDefaut(type);
    }
    return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
}

bool CommencePar(const CString& texte, const char* debut)
{
    return std::strncmp(texte, debut, std::strlen(debut)) == 0;
}

// The plan the command line names; empty without one, as after a -j with nothing behind it.
CString PlanDemande(const NCListeParamApp& parametres)
{
    CString plan = parametres.IsFichier() ? parametres.GetFichier() : CString();
    plan.Trim();
    return plan;
}

} // namespace

COrvanix8App* GetApplication() { return dynamic_cast<COrvanix8App*>(AfxGetApp()); }

namespace {

// The batch test of the windows: the plan document runs the user's batch, so a warning of a
// batch plan's loading or run goes to that plan's files, as in a batch without a window.
bool DocumentEnBatch()
{
    COrvanix8App* app = GetApplication();
    auto* document = app ? dynamic_cast<CGammeDoc*>(app->GetPremiereGamme()) : nullptr;
    return document && document->IsBatch();
}

// The status line of the main frame.
void MessageEtatFenetres(const char* texte)
{
    if (auto* cadre = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); cadre && cadre->m_hWnd) cadre->SetMessageText(texte);
}

// An output that could not be written, with the system's reason.
struct EchecEcriture {
    CString chemin, raison;
};

// The failed writes not said yet: a run's threads add to them, the interface's thread says
// them (a file failing again before then is listed once).
std::mutex VerrouEchecsEcriture;
std::vector<EchecEcriture> EchecsEcriture;

CString LigneEchecEcriture(const EchecEcriture& echec) { return TexteEchecEcriture(echec.chemin, echec.raison); }

// A file a run or a command could not write: kept in the log as without windows, and for the
// next box of the failed writes (a box for each file of a run would stop it at every one).
void EchecEcritureFenetres(const char* chemin, const char* raison)
{
    const EchecEcriture echec{chemin ? chemin : "", raison ? raison : ""};
    std::fprintf(stderr, "%s\n", LigneEchecEcriture(echec).c_str());
    std::lock_guard<std::mutex> verrou(VerrouEchecsEcriture);
    for (const EchecEcriture& e : EchecsEcriture)
        if (e.chemin == echec.chemin) return;
    EchecsEcriture.push_back(echec);
}

} // namespace

NCCadreFichiers* COrvanix8App::GetCadreFichiers() const { return m_pMainFrame; }

CWnd* COrvanix8App::GetFenetreCadre() const { return m_pMainFrame; }

NCCadreDocument* COrvanix8App::GetCadreConnexion() const { return m_pMainFrame; }

void COrvanix8App::SetCleEspaces(const CString& cle)
{
    if (m_pMainFrame) m_pMainFrame->GetGestionnaireEspace().SetCleRegistre(cle);
}

COrvanix8App::COrvanix8App() : CWinApp("Orvanix8")
{
    SetTitreApplication("Orvanix8");
    InscritDialoguesSetup(GetRegistreDialogues());
    InscritDialoguesSimulation(GetRegistreDialogues());
    InscritDialoguesOutils(GetRegistreDialogues());
    InscritDialoguesPanneaux(GetRegistreDialogues());
    m_pCrochetBoites = CrochetBoiteMessage;
    CrochetBoiteMessage = BoiteFenetres;
    m_pCrochetBatch = CrochetModeBatch;
    CrochetModeBatch = DocumentEnBatch;
    m_pCrochetEtat = CrochetMessageEtat;
    CrochetMessageEtat = MessageEtatFenetres;
    m_pCrochetEcriture = CrochetEchecEcriture;
    CrochetEchecEcriture = EchecEcritureFenetres;
    if (!InitialiseCatalogues()) return;
    ::ChargeUtilisateurs();
    InstalleFonctionsVues();
}

COrvanix8App::~COrvanix8App()
{
    if (PreferencesCourantes == &m_preferences) PreferencesCourantes = m_pPreferencesAvant;
    CrochetBoiteMessage = m_pCrochetBoites;
    CrochetModeBatch = m_pCrochetBatch;
    CrochetMessageEtat = m_pCrochetEtat;
    CrochetEchecEcriture = m_pCrochetEcriture;
    {
        std::lock_guard<std::mutex> verrou(VerrouEchecsEcriture);
        EchecsEcriture.clear();
    }
    UtilisateurCourant = nullptr;
    RegistreProgramme.FermeCle();
}

void COrvanix8App::ChargeUtilisateurs() { ::ChargeUtilisateurs(); }

void COrvanix8App::EnregistreModeles()
{
    // The plan view's template is the main one; the others open further windows of a plan.
    auto* vue = new NCMultiDocTemplateView(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameView),
                                           RUNTIME_CLASS(CGammeView));
    auto* scene = new NCMultiDocTemplateScene(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameScene),
                                              RUNTIME_CLASS(CSceneView));
    auto* tape = new NCMultiDocTemplateTape(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameTape),
                                            RUNTIME_CLASS(NCConsultView));
    auto* multiTape = new NCMultiDocTemplateMultiTape(
        131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameMultiTape), RUNTIME_CLASS(NCMultiConsultView));
    auto* image = new NCMultiDocTemplateImage(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameImage),
                                              RUNTIME_CLASS(CImageView));
    auto* image6 = new NCMultiDocTemplateImage(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameImage),
                                               RUNTIME_CLASS(CImageView6));
    // Registered in this order: stored layouts name their windows' template by its rank.
    for (SECMultiDocTemplate* modele :
         std::initializer_list<SECMultiDocTemplate*>{vue, scene, tape, multiTape, image, image6}) {
        AddDocTemplate(modele);
        modele->SetDockingOptions(0, SEC_DOCK_NODOCK);
    }
    m_pModeleVue = vue;
    m_pModeleScene = scene;
    m_pModeleTape = tape;
    m_pModeleMultiTape = multiTape;
    m_pModeleImage = image;
    m_pModeleImage6 = image6;
}

BOOL COrvanix8App::InitInstance()
{
    AVIFileInit(); // closed by ExitInstance, which follows a refused start too
    InstalleThemeIcones();
    // The program's icon, which its windows and the plan's child frames carry.
    QApplication::setWindowIcon(IconeNommee("orvanix-simulation"));
    if (!ListeUsersGlobal) return FALSE; // the catalogues did not load
    // The scene windows draw in their own window's context (none without a display).
    InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique);
    AnalyseLigneCommande(m_lpCmdLine, m_parametres);
    // One simulator a user and installation: another one already running takes this start's plan.
    if (!m_parametres.IsBatch() && TransmetAuSimulateurOuvert()) return FALSE;
    // Switching a channel's debugging on opens its debugger window; a batch run never pauses.
    if (!m_parametres.IsBatch()) SetFabriqueDebogueur(&CFrameDebug::Fabrique);
    SetRessources(&RessourcesOrvanix8());
    if (m_bEcranAccueil && !m_parametres.IsBatch()) SECSplashWnd::Affiche(819, 3000, "Orvanix8");
    SetRegistryKey(GetCleRegistre());
    m_pszProfileName = "ORVANIX.INI";
    LoadStdProfileSettings(4);
    EnregistreModeles();

    m_pMainFrame = new CMainFrame;
    if (!m_pMainFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete m_pMainFrame;
        m_pMainFrame = nullptr;
        return FALSE;
    }
    m_pMainFrame->MetAJourMenus();
    m_pMainFrame->SetTitle("ORVANIX " + GetVersionCourte());
    m_pMainFrame->OnUpdateFrameTitle(TRUE);
    if (PreferencesCourantes != &m_preferences) m_pPreferencesAvant = PreferencesCourantes;
    PreferencesCourantes = &m_preferences;

    const bool batch = m_parametres.IsBatch();
    // The solid kit starts once; a kit that does not start fails the kit runs only.
    GetMWFuncsLib().Initialise();
    const bool connecte = batch ? ChoisitUtilisateurBatch() : Connecte(m_parametres.GetUtilisateur());
    if (!connecte) {
        // A batch run that could not log in ends with an error for its caller.
        if (batch) m_nCodeSortie = 1;
        // Not the main window any more before it goes: destroying the main window posts a
        // quit, which would end the next start's login dialog.
        m_pMainWnd = nullptr;
        m_pMainFrame->DestroyWindow();
        m_pMainFrame = nullptr;
        return FALSE;
    }
    m_pMainWnd = m_pMainFrame;
    // The logged-in user's rights choose the user menu's items.
    m_pMainFrame->MetAJourMenus();

    if (batch) {
        NouvelleGamme();
    } else if (m_parametres.IsUtilisateur() && !PlanDemande(m_parametres).IsEmpty()) {
        CString chemin;
        if (ResoudCheminGamme(PlanDemande(m_parametres), chemin))
            OpenDocumentFile(chemin);
        else
            RefuseHorsRepertoires(PlanDemande(m_parametres));
    }
    ChargeEtatEspace();
    m_pMainFrame->ShowWindow(m_nCmdShow);
    m_pMainFrame->UpdateWindow();
    if (batch) {
        // The user's batch runs on the new plan, then the program ends without a question.
        if (auto* document = dynamic_cast<CGammeDoc*>(GetPremiereGamme())) document->LanceBatch();
        if (CDocument* gamme = GetPremiereGamme()) gamme->SetModifiedFlag(FALSE);
        m_pMainFrame->FermeSansQuestion();
        return TRUE;
    }
    // The plans open in this program from the desktop; shell open itself is the DDE
    // server's "OPEN". A desktop that cannot take the registration leaves the start as it is.
    CString erreur;
    if (!RegisterShellFileTypes("-j", erreur))
        std::fprintf(stderr, "Orvanix8: the plan type is not registered with the desktop: %s\n", erreur.c_str());
    return TRUE;
}

bool COrvanix8App::TransmetAuSimulateurOuvert()
{
    const CString plan = PlanDemande(m_parametres);
    const CString commande = plan.IsEmpty() ? CString() : "OPEN " + plan;
    if (!TransmetCommandeDDE(commande.IsEmpty() ? nullptr : commande.c_str())) return false;
    if (commande.IsEmpty())
        BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                             MsgErreursFenetres::ORVANIX8_DEJA_LANCE_FENETRE, 0),
                                MB_OK | MB_ICONINFORMATION);
    return true;
}

int COrvanix8App::ExitInstance()
{
    if (m_pPlayImage) ArretePlayImage();
    AVIFileExit();
    InstalleFabriqueContexteGL(nullptr);
    SetFabriqueDebogueur(nullptr);
    return CWinApp::ExitInstance();
}

bool COrvanix8App::ChoisitUtilisateurBatch()
{
    CUser* public_ = ListeUsersGlobal ? ListeUsersGlobal->GetUtilisateurPublic() : nullptr;
    if (public_ && !public_->HasMotDePasse()) {
        UtilisateurCourant = public_;
        m_preferences.Charge(public_->GetCheminPreferences());
        return true;
    }
    if (SansAffichage()) {
        BoiteMessageApplication(public_ ? "The default user has a password: a batch run without a display cannot "
                                          "log in."
                                        : "There is no default user for a batch run.",
                                MB_OK | MB_ICONERROR);
        return false;
    }
    return Connecte(public_ ? public_->GetNom().c_str() : "");
}

bool COrvanix8App::Connecte(const char* preselection)
{
    CUserDlgLogin dialogue;
    dialogue.SetPreselection(preselection);
    m_pMainWnd = &dialogue;
    const INT_PTR r = dialogue.DoModal();
    m_pMainWnd = m_pMainFrame;
    // The user's own shortcuts from the login on.
    if (r == IDOK) {
        CShortcutDlg().ChargeEtAppliqueRaccourcis();
        if (CMainFrame* cadre = GetMainFrame()) cadre->GetBarresPersonnalisees().Charge();
    }
    return r == IDOK;
}

bool COrvanix8App::IsSimulationEnCours() const { return ::IsSimulationEnCours(); }

NCPlayImage* COrvanix8App::LancePlayImage(NCVueFilm* vue, NCImageParam* images)
{
    if (!images)
        if (NCGammeSimulation* simulation = GetSimulationPreferences()) images = simulation->GetImageParam();
    return ::LancePlayImage(m_pMainFrame, vue, images);
}

NCPlayImage* COrvanix8App::LancePlayImage(CImageView* vue, NCImageParam* images)
{
    return LancePlayImage(static_cast<NCVueFilm*>(vue), images);
}

NCPlayImage* COrvanix8App::LancePlayImage(CImageView6* vue, NCImageParam* images)
{
    return LancePlayImage(static_cast<NCVueFilm*>(vue), images);
}

void COrvanix8App::ArretePlayImage()
{
    NCPlayImage* thread = m_pPlayImage;
    m_pPlayImage = nullptr;
    if (!thread) return;
    thread->Arrete();
    delete thread;
}

bool COrvanix8App::IsFilmEnCours() const { return m_pPlayImage && m_pPlayImage->IsLecture(); }

void COrvanix8App::OublieVuesImage()
{
    if (m_pMainFrame) m_pMainFrame->OublieVuesFilm();
}

void COrvanix8App::AfficheRecordFilms(UINT record)
{
    if (!m_pMainFrame || !m_pMainFrame->MDIGetActive()) return;
    if (CImageView* vue = m_pMainFrame->GetVueImage()) vue->AllerAuRecord(record);
    if (CImageView6* vue = m_pMainFrame->GetVueImage6()) vue->AllerAuRecord(record);
}

CDocument* COrvanix8App::GetPremiereGamme() const
{
    if (!m_pModeleVue) return nullptr;
    POSITION pos = m_pModeleVue->GetFirstDocPosition();
    return pos ? m_pModeleVue->GetNextDoc(pos) : nullptr;
}

bool COrvanix8App::DemandeEnregistrementGamme()
{
    CDocument* gamme = GetPremiereGamme();
    if (!gamme) return true;
    // The plan's own changes (a placement) count as the document's.
    const auto* document = dynamic_cast<CGammeDoc*>(gamme);
    const bool modifie = gamme->IsModified() || (document && document->GetGamme() && document->GetGamme()->IsModifie());
    if (!modifie) return true;
    const int r = BoiteMessageApplication(
        CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                     MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0),
        MB_YESNOCANCEL | MB_ICONWARNING);
    if (r == IDCANCEL) return false;
    return r != IDYES || gamme->DoFileSave();
}

bool COrvanix8App::FermeGammeApresQuestion()
{
    if (!DemandeEnregistrementGamme()) return false;
    FermeGamme();
    return true;
}

bool COrvanix8App::IsUtilisateurConnu(const char* nom) const
{
    if (ListeUsersGlobal && ListeUsersGlobal->ChercheUtilisateur(nom)) return true;
    BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgGammeSansMouvement::GROUPE,
                                                         MsgGammeSansMouvement::AUCUN_UTILISATEUR_NE_PORTE, 0) +
                                " " + nom,
                            MB_OK | MB_ICONWARNING);
    return false;
}

void COrvanix8App::FermeGamme()
{
    if (CDocument* gamme = GetPremiereGamme()) {
        gamme->SetModifiedFlag(FALSE);
        gamme->OnCloseDocument();
    }
}

bool COrvanix8App::ResoudCheminGamme(const char* nom, CString& chemin) const
{
    chemin.Empty();
    return UtilisateurCourant && ResoudDansRepertoiresUtilisateur(*UtilisateurCourant, REPERTOIRE_GAMMES, nom, chemin);
}

void COrvanix8App::RefuseHorsRepertoires(const char* nom) const
{
    BoiteMessageApplication(
        CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::REFUSE_HORS_REPERTOIRES, 0) + " " + nom,
        MB_OK | MB_ICONWARNING);
}

bool COrvanix8App::IsEcritureUtilisateur(const CString& chemin) const
{
    if (!UtilisateurCourant || chemin.GetLength() < 4) return false;
    // The plan and the files written beside it: its layouts and its display file.
    const CString base = chemin.Left(chemin.GetLength() - 4);
    for (const CString& fichier : {chemin, base + ".wsp", base + ".wsp2", base + ".scn"})
        if (!IsDansRepertoiresUtilisateur(*UtilisateurCourant, fichier)) return false;
    return true;
}

CDocument* COrvanix8App::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return OuvreGamme(lpszFileName, m_preferences.m_bWorkspace);
}

bool COrvanix8App::GetCheminEspaceTravail(const char* gamme, CString& espace)
{
    const CString g(gamme ? gamme : "");
    if (g.GetLength() < 4 || g.Right(4).CompareNoCase(".ovn") != 0) return false;
    espace = g.Left(g.GetLength() - 4) + ".wsp";
    NCFileSystem fs;
    return fs.Existe(espace);
}

bool COrvanix8App::VerifieEspacesTravail(const char* espace)
{
    const CString premier(espace ? espace : "");
    if (premier.IsEmpty()) return false;
    NCFileSystem fs;
    // The program as installed here (without the ".exe" of its stored name).
    const CString programme(
        ProgrammeInstalle(RegistreProgramme.LitValeur("REPSOFTWARE", GetCleRegistre(), HKEY_LOCAL_MACHINE) +
                          "Orvanix8.exe")
            .c_str());
    if (!fs.Existe(programme)) return false;
    bool reponse = false;
    for (const CString& fichier : {premier, premier + "2"}) {
        const bool valide = EspaceTravailValide(programme, fichier);
        if (!valide && fs.Existe(fichier)) fs.SupprimeFichier(fichier);
        if (fichier == premier) reponse = valide;
    }
    return reponse;
}

void COrvanix8App::SauveEspaceTravail(const CString& chemin)
{
    if (chemin.IsEmpty() || !m_pMainFrame) return;
    CString espace;
    GetCheminEspaceTravail(chemin, espace);
    if (espace.IsEmpty()) return;
    NCWorkspaceManagerEx& preparation = m_pMainFrame->GetGestionnaireEspace();
    NCWorkspaceManagerEx& simulation = m_pMainFrame->GetGestionnaireSimulation();
    preparation.m_fichier = espace;
    simulation.m_fichier = espace + "2";
    // The layout on screen is the simulation's while a simulation thread exists.
    (IsThreadSimulation() ? simulation : preparation).Capture();
    preparation.Sauve();
    simulation.Sauve();
}

bool COrvanix8App::IsEspaceTravailActif(const CString& chemin)
{
    CString espace;
    return m_preferences.m_bWorkspace && GetCheminEspaceTravail(chemin, espace) && VerifieEspacesTravail(espace);
}

bool COrvanix8App::RestaureEspacesTravail(const CString& chemin)
{
    CString espace;
    if (!m_pMainFrame || !GetCheminEspaceTravail(chemin, espace) || !VerifieEspacesTravail(espace)) return false;
    NCWorkspaceManagerEx ecran;
    ecran.Capture();
    NCWorkspaceManagerEx& preparation = m_pMainFrame->GetGestionnaireEspace();
    preparation.m_fichier = espace;
    m_pMainFrame->GetGestionnaireSimulation().m_fichier = espace + "2";
    if (!preparation.Lire()) return false;
    preparation.Applique(ecran);
    preparation.RestaureVuesFlottantes();
    return true;
}

CDocument* COrvanix8App::OuvreGamme(const char* chemin, bool espaceTravail)
{
    if (IsSimulationEnCours() || !m_pModeleVue) return nullptr;
    CString fichier(chemin ? chemin : "");
    if (fichier.IsEmpty()) {
        const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES) : CString();
        CFileDialog dialogue(TRUE, "ovn", dossier + "*.ovn", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, ".ovn", m_pMainWnd);
        if (dialogue.DoModal() != IDOK) return nullptr;
        fichier = dialogue.GetPathName();
    }
    // A plan that is not there opens nothing and leaves the open one as it is.
    NCFileSystem fs;
    if (!fs.Existe(fichier)) {
        BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_CHARGE, 0) +
                                    " " + fichier,
                                MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    if (!FermeGammeApresQuestion()) return nullptr;
    if (m_pMainFrame) m_pMainFrame->ReinitialiseAncrages();
    // The plan's own layout opens the plan with its windows where they were.
    CString espace;
    if (espaceTravail && m_pMainFrame && GetCheminEspaceTravail(fichier, espace)) {
        ChargeEtatEspace();
        if (VerifieEspacesTravail(espace) && m_pMainFrame->GetGestionnaireEspace().OuvreEspace(espace)) {
            m_pMainFrame->GetGestionnaireSimulation().m_fichier = espace + "2";
            return GetPremiereGamme();
        }
        BoiteMessage(CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                                  MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE,
                                                  MsgGammeEteImportee::DISPOSITION_FENETRES_GAMME_PERIMEE),
                     CatalogueMessages.GetMessage(2, MsgLegendes::GROUPE, MsgLegendes::AVERTISSEMENT, 0),
                     MB_OK | MB_ICONWARNING);
    }
    CDocument* document = m_pModeleVue->OpenDocumentFile(fichier, TRUE);
    // Without a layout of its own the plan opens with its scene and program windows.
    if (auto* gamme = dynamic_cast<CGammeDoc*>(document)) gamme->OuvreFenetresParDefaut();
    // The view menu lists the plan's saved views.
    if (m_pMainFrame) m_pMainFrame->MetAJourMenus();
    return document;
}

bool COrvanix8App::NouvelleGamme()
{
    if (CDocument* gamme = GetPremiereGamme()) {
        const int r = BoiteMessageApplication(
            CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                         MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0),
            MB_YESNOCANCEL | MB_ICONWARNING);
        if (r == IDCANCEL) return false;
        // A save that did not happen (its name not given, a write that failed) keeps the plan.
        if (r == IDYES && !gamme->DoFileSave()) return false;
        gamme->SetModifiedFlag(FALSE);
        gamme->OnCloseDocument();
    }
    if (!m_pModeleVue) return false;
    CDocument* nouvelle = m_pModeleVue->OpenDocumentFile(nullptr, TRUE);
    if (!nouvelle) return false;
    if (UtilisateurCourant)
        nouvelle->SetPathName(UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES) + nouvelle->GetTitle(), FALSE);
    if (m_pMainFrame) {
        m_pMainFrame->ReinitialiseAncrages();
        m_pMainFrame->SendMessage(WM_COMMAND, ID_NOUVELLE_SCENE, 0);
    }
    return true;
}

void COrvanix8App::OnFileNouveau() { NouvelleGamme(); }

void COrvanix8App::OnFileOuvrir() { OuvreGamme(nullptr, m_preferences.m_bWorkspace); }

void COrvanix8App::OnAppAbout()
{
    CAboutDlg dialogue;
    dialogue.DoModal();
}

BOOL COrvanix8App::OnDDECommand(LPTSTR lpszCommand)
{
    if (CWinApp::OnDDECommand(lpszCommand)) return TRUE;
    const CString texte(lpszCommand ? lpszCommand : "");
    int genre = DDE_AUCUNE;
    CString argument;
    if (CommencePar(texte, "OPEN ")) {
        genre = DDE_OPEN;
        argument = texte.Mid(5);
    } else if (texte == "SAVE") {
        genre = DDE_SAVE;
    } else if (CommencePar(texte, "SAVEAS ")) {
        genre = DDE_SAVEAS;
        argument = texte.Mid(7);
    } else if (CommencePar(texte, "USER ")) {
        genre = DDE_USER;
        argument = texte.Mid(5);
        // A name that is no user is refused to the peer; the user stays.
        if (!IsUtilisateurConnu(argument)) return FALSE;
    } else {
        char message[1000];
        std::snprintf(message, sizeof message, "DDE EXECUTE: CMDE %s inconnue!", texte.c_str());
        BoiteMessageApplication(message, MB_OK);
        return FALSE;
    }
    // A newer command replaces one that has not run yet.
    m_nCommandeDDE = genre;
    m_texteDDE = argument;
    // The conversation is not a window message: one posted message starts the idle
    // processing again, which carries the command out.
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->PostMessage(WM_NULL);
    return TRUE;
}

void COrvanix8App::ChargeEtatEspace()
{
    if (!m_pMainFrame || !UtilisateurCourant) return;
    NCWorkspaceManagerEx& espace = m_pMainFrame->GetGestionnaireEspace();
    espace.SetCleRegistre(GetCleRegistre() + UtilisateurCourant->GetNom().c_str());
    espace.ChargeEtat();
}

void COrvanix8App::DitEchecsEcriture()
{
    std::vector<EchecEcriture> echecs;
    {
        std::lock_guard<std::mutex> verrou(VerrouEchecsEcriture);
        echecs.swap(EchecsEcriture);
    }
    if (echecs.empty()) return;
    // Ten lines at most: a folder that cannot be written fails every file of a run alike.
    constexpr size_t kLignesMax = 10;
    CString texte;
    for (size_t i = 0; i < echecs.size() && i < kLignesMax; ++i)
        texte += (i ? "\n" : "") + LigneEchecEcriture(echecs[i]);
    if (echecs.size() > kLignesMax) texte += "\n...";
    BoiteMessageApplication(texte, MB_OK | MB_ICONEXCLAMATION);
}

void COrvanix8App::OublieCadre(const CMainFrame* cadre)
{
    if (m_pMainFrame == cadre) m_pMainFrame = nullptr;
}

BOOL COrvanix8App::OnIdle(LONG lCount)
{
    if (m_pMainFrame) m_pMainFrame->SuitBarreVitesse();
    // The interface is not updated while the simulation runs; the failed writes of a run
    // are said once it has ended or paused.
    if (!IsSimulationEnCours() && lCount <= 0) CWinApp::OnIdle(lCount);
    if (!IsSimulationEnCours() && lCount <= 0) DitEchecsEcriture();
    // A command that came during the login waits for it: the plan it names is the logged-in
    // user's.
    const bool connecte = m_pMainFrame && m_pMainWnd == m_pMainFrame && UtilisateurCourant;
    if (m_nCommandeDDE != DDE_AUCUNE && connecte) ExecuteCommandeDDE();
    return lCount < 0;
}

void COrvanix8App::ExecuteCommandeDDE()
{
    const int genre = m_nCommandeDDE;
    const CString texte = m_texteDDE;
    m_nCommandeDDE = DDE_AUCUNE;
    m_texteDDE.Empty();
    CDocument* gamme = GetPremiereGamme();
    switch (genre) {
    case DDE_OPEN: {
        // The open plan is closed by the opening, after the save question, once the new
        // plan is known to be there.
        CString chemin;
        if (ResoudCheminGamme(texte, chemin))
            OpenDocumentFile(chemin);
        else
            RefuseHorsRepertoires(texte);
        break;
    }
    case DDE_SAVE:
        if (!gamme) break;
        // A plan opened from outside the user's folders is not written back there.
        if (!gamme->GetPathName().IsEmpty() && !IsEcritureUtilisateur(gamme->GetPathName())) {
            BoiteMessageApplication(
                CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_ECRIT_HORS_REPERTOIRES, 0) +
                    " " + gamme->GetPathName(),
                MB_OK | MB_ICONWARNING);
            break;
        }
        // A peer's SAVE writes where the plan's path says, asking nothing.
        gamme->DoSave(gamme->GetPathName());
        break;
    case DDE_SAVEAS: {
        CString chemin;
        if (!gamme) break;
        // Every file the save writes lies, links followed, inside the user's folders.
        if (ResoudCheminGamme(texte, chemin) && IsEcritureUtilisateur(chemin))
            gamme->DoSave(chemin, TRUE);
        else
            BoiteMessageApplication(
                CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_ECRIT_HORS_REPERTOIRES, 0) +
                    " " + texte,
                MB_OK | MB_ICONWARNING);
        break;
    }
    case DDE_USER: {
        // A name that is no user (any more) is refused. The open plan's save question comes
        // first: Cancel keeps the plan and the user. The plan then stays until the user logged
        // in with his password (a cancelled login keeps the user before and his plan).
        if (!IsUtilisateurConnu(texte) || !DemandeEnregistrementGamme()) break;
        CUser* avant = UtilisateurCourant;
        if (!Connecte(texte)) {
            UtilisateurCourant = avant;
            if (avant) m_preferences.Charge(avant->GetCheminPreferences());
            break;
        }
        FermeGamme();
        break;
    }
    default: break;
    }
}
