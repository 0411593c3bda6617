/*
 * Starts and ends the Travex program and keeps each user's list of recent machines. InitInstance
 * reads the command line, loads the message catalogues and the users, settles who is working,
 * opens an empty document and only then the machine asked for; a step that fails returns FALSE.
 * The recent list is stored under the name of UtilisateurCourant, so it is read after the user is
 * known and written back in ExitInstance. The box and write-failure hooks are global: the
 * constructor replaces them and the destructor puts the earlier ones back.
 */
#include "apps/Travex/app/TravexApp.h"

#include <QApplication>
#include <cstdio>

#include "apps/Travex/app/CAboutDlg.h"
#include "apps/Travex/document/CUserLoginTravexDlg.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/RegistreTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/views/TravexView.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CSingleDocTemplate.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/FonctionsChemin.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

// Declared before the namespace opens: inside it, the declaration would name another function,
// travex::RessourcesTravex.
const NCModuleRessources& RessourcesTravex();

namespace travex {

IMPLEMENT_DYNAMIC(TravexApp, CWinApp)

BEGIN_MESSAGE_MAP(TravexApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + TravexApp::NB_MACHINES_RECENTES - 1, OnMachineRecente)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + TravexApp::NB_MACHINES_RECENTES - 1,
                           OnUpdateMachinesRecentes)
END_MESSAGE_MAP()

namespace {

// The engine's boxes are the window layer's once Qt runs; before it they go to the log.
int BoiteFenetres(const char* texte, const char* titre, UINT type)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s: %s\n", titre ? titre : "", texte ? texte : "");
        // Nobody can answer at this point, so the caller gets a default answer that depends on the
        // type of box.
        return ReponseParDefaut(type);
    }
    return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
}

// A file the builder could not write (a machine saved, a file of it) is said in a box.
void EchecEcritureFenetres(const char* chemin, const char* raison)
{
    CString texte =
        CatalogueMessages.GetMessage(3, MsgErreursMachine::GROUPE, MsgErreursMachine::FICHIER_NON_ECRIT, 0) + " " +
        chemin;
    // A null or empty reason adds nothing; otherwise it follows the path in parentheses.
    if (raison && *raison) texte += CString(" (") + raison + ")";
    BoiteMessageApplication(texte, MB_OK | MB_ICONEXCLAMATION);
}

CString LitMachine(const char* nom) { return RegistreProgramme.LitValeur(nom, GetCleRegistre(), HKEY_LOCAL_MACHINE); }

} // namespace

// Null when there is no application or it is of another class.
TravexApp* GetTravexApp() { return dynamic_cast<TravexApp*>(AfxGetApp()); }

TravexApp::TravexApp() : CWinApp("Travex")
{
    SetTitreApplication("Travex");
    // Each earlier hook is saved before it is overwritten, since the destructor needs it.
    m_pCrochetBoites = CrochetBoiteMessage;
    CrochetBoiteMessage = BoiteFenetres;
    m_pCrochetEcriture = CrochetEchecEcriture;
    CrochetEchecEcriture = EchecEcritureFenetres;
}

TravexApp::~TravexApp()
{
    CrochetBoiteMessage = m_pCrochetBoites;
    CrochetEchecEcriture = m_pCrochetEcriture;
    // m_preferences dies with this object, so the global pointer must not stay on it. If another
    // object has been set since, that one is left in place.
    if (PreferencesCourantes == &m_preferences) PreferencesCourantes = m_pPreferencesAvant;
    UtilisateurCourant = nullptr;
    RegistreProgramme.FermeCle();
}

// The first argument is the machine and the second the user. Both members are emptied first, so a
// missing argument leaves an empty text, and m_bTransmis is true only for a name that is given and
// accepted.
bool TravexApp::LitLigneCommande(int argc, char** argv)
{
    m_machine.Empty();
    m_utilisateur.Empty();
    // The machine's path as typed in a shell (host form, UTF-8) or as the simulator hands it on
    // (stored form) is kept in the stored form, as a file dialog gives it: its folder and name
    // are read from it.
    if (argc > 1 && argv[1]) m_machine = CheminArgument(argv[1]);
    if (argc > 2 && argv[2]) m_utilisateur = TexteArgument(argv[2]).c_str();
    m_bTransmis = !m_utilisateur.IsEmpty() && VerifieTransmissionUtilisateur(m_utilisateur);
    return true;
}

// Returns false after the box, so that a failing step can be written as a single return statement.
bool TravexApp::Refuse(const CString& texte)
{
    BoiteMessageApplication(texte, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The order matters: the language file comes first because the message about an unreadable system
// file is taken from it. Failures before a language is chosen can only use fixed English texts.
bool TravexApp::ChargeCatalogues()
{
    const CString langues = LitMachine("FILEMSGU_TRAVEX");
    if (langues.IsEmpty()) return Refuse("Invalid Travex registry key. The program will terminate.");
    if (!FichierLisible(langues) || !InitialiseLangues(CatalogueMessages, langues))
        return Refuse("The Travex messages file : \"" + langues + "\" does not exist. The program will terminate.");
    const CString langue = LitLangue();
    if (!CatalogueMessages.ChoisitLangue(langue)) {
        CString texte;
        texte.Format("%s not installed !", langue.c_str());
        return Refuse(texte);
    }
    const CString systeme = LitMachine("FILEMSGSYS");
    if (!FichierLisible(systeme) || !CatalogueSysteme.InitFichierUnique(systeme))
        return Refuse(CatalogueMessages.GetMessage(3, MsgErreursFichiers::GROUPE,
                                                   MsgErreursFichiers::IMPOSSIBLE_CHARGER_FICHIER_MESSAGES, 0) +
                      " : " + systeme);
    return true;
}

// The leading :: reaches the global function; without it the method would call itself without end.
void TravexApp::ChargeUtilisateurs() { ::ChargeUtilisateurs(); }

BOOL TravexApp::InitInstance()
{
    InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique);
    SetRessources(&RessourcesTravex());
    SetRegistryKey(GetCleRegistre());
    LoadStdProfileSettings(NB_MACHINES_RECENTES);
    m_pModele =
        new CSingleDocTemplate(128, RUNTIME_CLASS(TravexDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(TravexView));
    AddDocTemplate(m_pModele);
    LitLigneCommande(m_argc, m_argv);
    if (!ChargeCatalogues()) return FALSE;
    ChargeUtilisateurs();
    // The test keeps the object's own address from being saved as the earlier one, which the
    // destructor would then restore just as m_preferences goes away.
    if (PreferencesCourantes != &m_preferences) m_pPreferencesAvant = PreferencesCourantes;
    PreferencesCourantes = &m_preferences;

    // The login is skipped only if the handed-over name was accepted and is also found in the user
    // list. An accepted name that the list lacks goes through the login like any other.
    CUser* transmis = nullptr;
    if (m_bTransmis && ListeUsersGlobal) transmis = ListeUsersGlobal->ChercheUtilisateur(m_utilisateur);
    if (transmis) {
        UtilisateurCourant = transmis;
        m_preferences.Charge(transmis->GetCheminPreferences());
    } else {
        // Nobody is taken at his word: the login asks for the password of the user named.
        if (!m_utilisateur.IsEmpty() && ListeUsersGlobal)
            UtilisateurCourant = ListeUsersGlobal->ChercheUtilisateur(m_utilisateur);
        CUserLoginTravexDlg login;
        if (login.DoModal() != IDOK || !UtilisateurCourant) {
            // The user may have been set just above from the name alone, so a cancelled login has
            // to clear it again.
            UtilisateurCourant = nullptr;
            return FALSE;
        }
        // A machine chosen in the login replaces the one of the command line; an empty choice
        // keeps it.
        if (!login.GetCheminMachine().IsEmpty()) m_machine = login.GetCheminMachine();
    }

    // A new empty document in the main frame, then the machine of the command line.
    m_pModele->OpenDocumentFile(nullptr);
    if (!m_pMainWnd) m_pMainWnd = CMainFrame::GetInstance();
    if (!m_pMainWnd) return FALSE;
    // The user's recent machines first: the machine opened now heads them.
    ChargeMachinesRecentes();
    // With no machine named, the empty document stays open. A machine that cannot be opened ends
    // the program, and as the main window already exists, a quit message is posted to it as well.
    if (!m_machine.IsEmpty() && UtilisateurCourant) {
        TravexDoc* document = GetTravexDocCourant();
        if (!document || !document->OuvreMachine(m_machine, true) || !document->GetMachine()) {
            m_pMainWnd->PostMessage(WM_QUIT);
            return FALSE;
        }
    }
    MetAJourInterface();
    ActiveVueMachine();
    return TRUE;
}

int TravexApp::ExitInstance()
{
    // Needs UtilisateurCourant, which the destructor clears later; without a user nothing is
    // saved.
    SauveMachinesRecentes();
    InstalleFabriqueContexteGL(nullptr);
    return CWinApp::ExitInstance();
}

CString TravexApp::CleMachinesRecentes() const
{
    return UtilisateurCourant ? GetCleRegistre() + UtilisateurCourant->GetNom() + "_travex\\__MRUFileList" : CString();
}

// Values are read in order and empty ones skipped, so file1 = A, file2 empty, file3 = B gives the
// list A, B. A value that is missing is created empty.
void TravexApp::ChargeMachinesRecentes()
{
    if (!UtilisateurCourant) return;
    m_recentes.clear();
    NCCleTravex cle(CleMachinesRecentes(), true);
    for (int n = 1; n <= NB_MACHINES_RECENTES; ++n) {
        CString nom;
        nom.Format("file%d", n);
        CString valeur;
        if (!cle.Lit(nom, valeur)) {
            cle.Ecrit(nom, "");
            continue;
        }
        if (!valeur.IsEmpty()) m_recentes.push_back(valeur);
    }
}

void TravexApp::SauveMachinesRecentes()
{
    if (!UtilisateurCourant) return;
    NCCleTravex cle(CleMachinesRecentes(), true);
    // All the slots are written, the unused ones as empty, so that names left from a longer list
    // do not come back at the next start.
    for (int i = 0; i < NB_MACHINES_RECENTES; ++i) {
        CString nom;
        nom.Format("file%d", i + 1);
        CString valeur = i < int(m_recentes.size()) ? m_recentes[size_t(i)] : CString();
        GardeNomFichier(valeur);
        cle.Ecrit(nom, valeur);
    }
}

// Moves a known machine to the front instead of listing it twice: with A, B, C, adding B gives B,
// A, C. Both sides go through GardeNomFichier before they are compared. The last entry drops out
// when the list grows past NB_MACHINES_RECENTES.
void TravexApp::AjouteMachineRecente(const CString& nom)
{
    CString feuille = nom;
    GardeNomFichier(feuille);
    for (auto i = m_recentes.begin(); i != m_recentes.end(); ++i) {
        CString autre = *i;
        GardeNomFichier(autre);
        if (autre == feuille) {
            m_recentes.erase(i);
            // The loop has to stop here, as erase makes the iterator invalid.
            break;
        }
    }
    m_recentes.insert(m_recentes.begin(), feuille);
    if (m_recentes.size() > size_t(NB_MACHINES_RECENTES)) m_recentes.resize(NB_MACHINES_RECENTES);
}

// n counts from 0; when it is out of range, nom is left as it was.
bool TravexApp::GetMachineRecente(int n, CString& nom) const
{
    if (n < 0 || n >= int(m_recentes.size())) return false;
    nom = m_recentes[size_t(n)];
    GardeNomFichier(nom);
    return true;
}

void TravexApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void TravexApp::OnMachineRecente(UINT nID)
{
    // The command ids follow one another, so ID_FILE_MRU_FILE1 is entry 0, the head of the list.
    if (TravexDoc* document = GetTravexDocCourant()) document->OuvreMachineRecente(int(nID - ID_FILE_MRU_FILE1));
}

void TravexApp::OnUpdateMachinesRecentes(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_pSubMenu) return;
    CMenu* menu = pCmdUI->m_pMenu;
    // With an empty list the item stays in the menu, greyed. Without a menu there is nowhere to
    // insert, so only the enabled state is set.
    if (m_recentes.empty() || !menu) {
        pCmdUI->Enable(!m_recentes.empty());
        return;
    }
    // The recent machines take the place of the first recent item, one item each, in order.
    for (int i = 0; i < NB_MACHINES_RECENTES; ++i) menu->DeleteMenu(ID_FILE_MRU_FILE1 + UINT(i), MF_BYCOMMAND);
    for (int i = 0; i < int(m_recentes.size()); ++i) {
        CString nom;
        GetMachineRecente(i, nom);
        // A single & would be taken as the mark of a shortcut key and not shown.
        nom.Replace("&", "&&");
        CString texte;
        texte.Format("&%d %s", i + 1, nom.c_str());
        menu->InsertMenu(pCmdUI->m_nIndex + UINT(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + UINT(i), texte);
    }
    // The index is left on the last item inserted, because the update loop then steps to the next
    // one: three machines inserted from index 4 leave it at 6. The list is not empty here, so the
    // subtraction cannot wrap. The item count is read again since items were removed and added.
    pCmdUI->m_nIndex += UINT(m_recentes.size()) - 1;
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    // Tells the framework that the enabled state is settled, so that it does not set it by its own
    // rule.
    pCmdUI->m_bEnableChanged = TRUE;
}

} // namespace travex
