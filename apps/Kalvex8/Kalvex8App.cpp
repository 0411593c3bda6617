/*
 * Starts the profile editor and ends it with an exit code. InitInstance installs the hooks,
 * rebuilds the command line as quoted parts, then loads the message catalogues and the user list,
 * in that order because an unknown user is reported with catalogue text. A start without a file or
 * an accepted user goes through the login dialog before the document is opened and the main window
 * shown. The free functions at the end give the rest of the program the application, its frame and
 * its current document, or null when there is none.
 */
#include "apps/Kalvex8/Kalvex8App.h"

#include <QApplication>
#include <cstdio>

#include "apps/Kalvex8/CMainFrame.h"
#include "apps/Kalvex8/CUserLoginKalvexDlg.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "apps/Kalvex8/NCPRichEditView.h"
#include "apps/Kalvex8/RessourcesKalvex8.h"
#include "apps/Kalvex8/ScriptKalvex8.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/gl/NCContexteGL.h"
#include "platform/ui/CSingleDocTemplate.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CPassationUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

// File open is not mapped here: the document takes that command itself, so that it can read the
// chosen file before it gives up the profile shown.
BEGIN_MESSAGE_MAP(Kalvex8App, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

namespace {

CString Machine(const char* nom) { return RegistreProgramme.LitValeur(nom, GetCleRegistre(), HKEY_LOCAL_MACHINE); }

// Opening the file is the test, so one that exists but cannot be opened counts as unreadable too.
bool Lisible(const CString& chemin)
{
    if (chemin.IsEmpty()) return false;
    FILE* f = WinFopen(chemin, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The engine's boxes are the window layer's once Qt runs.
int BoiteFenetres(const char* texte, const char* titre, UINT type)
{
    // A start-up message can come before Qt exists, when no box can be drawn: the text goes to
    // stderr and the caller gets the default answer for this type of box, so nothing waits for a
    // click.
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s: %s\n", titre ? titre : "", texte ? texte : "");
        return ReponseParDefaut(type);
    }
    return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
}

// The users directory the application owns for its run.
std::unique_ptr<ListeUsers>& Annuaire()
{
    // Created at the first call and emptied by hand, in the destructor or after a cancelled login,
    // so the list does not live on until the statics are destroyed.
    static std::unique_ptr<ListeUsers> annuaire;
    return annuaire;
}

} // namespace

Kalvex8App::Kalvex8App() : CWinApp("Kalvex8")
{
    SetTitreApplication("Kalvex8");
    CrochetBoiteMessage = BoiteFenetres;
}

Kalvex8App::~Kalvex8App()
{
    // The two globals point into the list that Annuaire owns, so they are cleared before it is
    // freed.
    UtilisateurCourant = nullptr;
    ListeUsersGlobal = nullptr;
    Annuaire().reset();
    // Another hook installed in the meantime is left in place.
    if (CrochetBoiteMessage == BoiteFenetres) CrochetBoiteMessage = nullptr;
}

// Cuts the text into file, user and mode. For "a.ncp" "bob" "EXT", each part in quotes, the three
// members become a.ncp, bob and EXT. Text that is empty or all blanks leaves file and user empty,
// which leads to the login.
bool Kalvex8App::LitLigneCommande(const char* texte)
{
    m_strFichier.Empty();
    m_strUtilisateur.Empty();
    const std::string t = texte ? texte : "";
    size_t i = 0;
    const auto blancs = [&] {
        while (i < t.size() && t[i] == ' ') ++i;
    };
    blancs();
    if (i >= t.size()) return true;
    std::string premier, second, troisieme;
    bool avecSecond = true, avecTroisieme = false;
    if (t[i] == '"') {
        const size_t fin = t.find('"', i + 1);
        // Without a closing quote the whole rest is the file name, blanks included, and no further
        // part is looked for.
        if (fin == std::string::npos) {
            premier = t.substr(i + 1);
            i = t.size();
            avecSecond = false;
        } else {
            premier = t.substr(i + 1, fin - i - 1);
            i = fin + 1;
        }
    } else {
        const size_t fin = t.find(' ', i);
        premier = t.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        i = fin == std::string::npos ? t.size() : fin;
    }
    if (avecSecond) {
        blancs();
        if (i < t.size()) {
            if (t[i] == '"') {
                size_t fin = t.find('"', i + 1);
                if (fin == std::string::npos) fin = t.size();
                second = t.substr(i + 1, fin - i - 1);
                // The position stays on the closing quote, not after it. The third part is then
                // taken from just behind that quote and keeps its leading blank and its own
                // quotes.
                i = fin;
            } else {
                const size_t fin = t.find(' ', i);
                second = t.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
                i = fin == std::string::npos ? t.size() : fin;
            }
            blancs();
            if (i < t.size()) {
                avecTroisieme = true;
                troisieme = t[i] == '"' ? t.substr(i + 1) : t.substr(i);
            }
        }
    }
    // Typed in a shell (UTF-8) or handed on by the simulator (stored form): kept stored.
    m_strFichier = CheminArgument(premier.c_str());
    m_strUtilisateur = TexteArgument(second).c_str();
    // The comparison includes the blank and the quotes left in by the cut above. Any other third
    // part gives REV, and so does a quoted user with nothing after it, because its closing quote
    // already counts as the start of a third part.
    if (avecTroisieme) m_strMode = troisieme == " \"EXT\"" ? "EXT" : "REV";
    return true;
}

// The constant FALSE lets a caller show the message, set exit code 1 and leave the start in one
// statement.
BOOL Kalvex8App::Abandonne(const CString& texte)
{
    AfxMessageBox(texte, MB_OK | MB_ICONWARNING);
    m_nCodeSortie = SORTIE_ERREUR;
    return FALSE;
}

bool Kalvex8App::ChargeCatalogues()
{
    const CString langues = Machine("FILEMSGU_KALVEX");
    // Abandonne returns a BOOL; the comma drops it and makes the value of the expression a plain
    // bool false.
    if (langues.IsEmpty()) return Abandonne("Invalid Kalvex registry key. The program will terminate."), false;
    if (!Lisible(langues) || !InitialiseLangues(CatalogueMessages, langues))
        return Abandonne("The Kalvex messages file : \"" + langues + "\" does not exist. The program will terminate."),
               false;
    // The messages up to here are fixed English texts, since no catalogue can be used before its
    // language is chosen. The failure below can already be worded from the catalogue.
    const CString langue = LitLangue();
    if (!CatalogueMessages.ChoisitLangue(langue)) {
        CString texte;
        texte.Format("%s not installed !", langue.c_str());
        return Abandonne(texte), false;
    }
    const CString systeme = Machine("FILEMSGSYS");
    if (!Lisible(systeme) || !CatalogueSysteme.InitFichierUnique(systeme))
        return Abandonne(CatalogueMessages.GetMessage(3, MsgKalvexErreurs::GROUPE,
                                                      MsgKalvexErreurs::RUBRIQUE_CATALOGUES,
                                                      MsgKalvexErreurs::CATALOGUE_SYSTEME) +
                         " : " + systeme),
               false;
    return true;
}

// Ends in one of three ways: with UtilisateurCourant set for a user handed over, with no current
// user so that InitInstance opens the login, or with false after a fatal message for a name the
// list does not hold.
bool Kalvex8App::ChargeUtilisateur()
{
    const CString fichier = Machine("FILEUSERS");
    Annuaire() = std::make_unique<ListeUsers>("Liste utilisateurs", "0.2");
    ListeUsersGlobal = Annuaire().get();
    UtilisateurCourant = nullptr;
    ListeUsersGlobal->GetListe().Vide();
    ListeUsersGlobal->Charge(fichier);
    // The hand-off is read (and consumed) whatever comes next, so that it never lingers.
    const bool transmis = AccepteUtilisateurTransmis(m_strUtilisateur);
    if (m_strUtilisateur.IsEmpty()) return true;
    CUser* utilisateur = ListeUsersGlobal->ChercheUtilisateur(m_strUtilisateur);
    if (!utilisateur) {
        Abandonne(CatalogueMessages.GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                                               MsgKalvexErreurs::UTILISATEUR_INCONNU));
        return false;
    }
    if (!transmis) {
        // Not handed over: the login asks for this user's password.
        m_preselection = m_strUtilisateur;
        // Emptied so that the name does not pass for an accepted user; InitInstance fills it again
        // from the user the login settles on.
        m_strUtilisateur.Empty();
        return true;
    }
    UtilisateurCourant = utilisateur;
    if (PreferencesCourantes) PreferencesCourantes->Charge(utilisateur->GetCheminPreferences());
    return true;
}

BOOL Kalvex8App::InitInstance()
{
    // A script of user actions (tests, pictures) plays from the first event on.
    ScriptKalvex8::Demarre();
    // The views draw in their own window's context (an off-screen buffer without a display).
    InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique);
    SetRegistryKey("SOFTWARE\\Halvorn\\Orvanix8\\");
    LoadStdProfileSettings(4);
    SetRessources(&RessourcesKalvex8());
    AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(Kalvex8Doc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(Kalvex8View)));
    // The parts as the simulator writes them: each in double quotes, one blank between.
    CString ligne;
    // Arguments a.ncp, bob and REV become "a.ncp" "bob" "REV". Quoting each one keeps a path with
    // blanks in one piece and gives LitLigneCommande the form its test for the third part expects.
    for (int i = 1; i < m_argc; ++i) ligne += CString(i > 1 ? " \"" : "\"") + m_argv[i] + "\"";
    LitLigneCommande(ligne);
    if (!ChargeCatalogues()) return FALSE;
    if (!ChargeUtilisateur()) return FALSE;

    // A file named without an accepted user still needs the login, and so does an accepted user
    // without a file.
    if (m_strFichier.IsEmpty() || !UtilisateurCourant) {
        CUserLoginKalvexDlg login;
        login.SetPreselection(m_preselection);
        if (login.DoModal() != IDOK) {
            UtilisateurCourant = nullptr;
            ListeUsersGlobal = nullptr;
            Annuaire().reset();
            m_nCodeSortie = SORTIE_REFUSEE;
            return FALSE;
        }
        if (UtilisateurCourant) m_strUtilisateur = UtilisateurCourant->GetNom();
        // A file named on the command line wins over the profile chosen in the login.
        if (m_strFichier.IsEmpty()) m_strFichier = login.GetProfil();
    }

    POSITION pos = GetFirstDocTemplatePosition();
    CDocTemplate* modele = GetNextDocTemplate(pos);
    const bool lisible = Lisible(m_strFichier);
    // A null path makes the template start a new document, so a missing file opens an empty
    // profile instead of failing.
    CDocument* document = modele->OpenDocumentFile(lisible ? m_strFichier.c_str() : nullptr);
    if (!document) {
        m_nCodeSortie = SORTIE_REFUSEE;
        return FALSE;
    }
    // A profile that does not exist yet is written where the command line named it.
    if (!lisible && !m_strFichier.IsEmpty()) document->SetPathName(m_strFichier, FALSE);
    // The document's frame is the main window (the framework's single-document start).
    if (!m_pMainWnd) {
        POSITION vues = document->GetFirstViewPosition();
        if (CView* vue = vues ? document->GetNextView(vues) : nullptr) m_pMainWnd = vue->GetParentFrame();
    }
    if (UtilisateurCourant) {
        // Done for a user from either source. For one handed over, the preferences were already
        // loaded in ChargeUtilisateur and are loaded a second time here.
        VerifieRepertoiresUtilisateur();
        if (PreferencesCourantes) PreferencesCourantes->Charge(UtilisateurCourant->GetCheminPreferences());
    }
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
        m_pMainWnd->UpdateWindow();
    }
    return TRUE;
}

int Kalvex8App::ExitInstance()
{
    // The factory is withdrawn before the base class closes down, so no GL context is made through
    // it after this point.
    InstalleFabriqueContexteGL(nullptr);
    return CWinApp::ExitInstance();
}

void Kalvex8App::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

CAboutDlg::CAboutDlg() : CDialog(100) {}

BOOL CAboutDlg::OnInitDialog()
{
    // The base class goes first, because the texts below are written into controls that must exist
    // by then.
    CDialog::OnInitDialog();
    const CString titre =
        CatalogueMessages.GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_TITRE, MsgKalvexCadre::TITRE);
    SetWindowText(titre);
    CString version;
    version.Format("%s %d.%d.%d     %s", titre.c_str(), 2, 0, 5, "17/11/2004");
    SetDlgItemText(1086, version);
    SetDlgItemText(1087, "\xA9 Halvorn. All rights reserved.");
    return TRUE;
}

Kalvex8App* GetApplication() { return dynamic_cast<Kalvex8App*>(AfxGetApp()); }

CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

Kalvex8Doc* GetDocumentCourant()
{
    CMainFrame* cadre = GetMainFrame();
    // Null without a main frame, and also when the active document is of another class.
    return cadre ? dynamic_cast<Kalvex8Doc*>(cadre->GetActiveDocument()) : nullptr;
}

CString GetModeApplication()
{
    Kalvex8App* application = GetApplication();
    // An empty mode is not REV, so a document opened without an application object is shown as an
    // extrusion.
    return application ? application->GetMode() : CString();
}

void AfficheEtat(const CString& texte)
{
    // Without a frame or a message strip the text is dropped silently, so callers need no test of
    // their own.
    if (CMainFrame* cadre = GetMainFrame())
        if (NCPRichEditView* messages = cadre->GetMessages()) messages->AfficheTexte(texte);
}

void ChoisitCurseur(unsigned int curseur, CWnd* vue)
{
    if (CMainFrame* cadre = GetMainFrame()) cadre->AppliqueCurseur(curseur, vue);
}

} // namespace kalvex
