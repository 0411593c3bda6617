// The simulator's application object on a copy of the default installation: the login at
// start-up (every password checked), the batch start, plan names of the command line and
// DDE, and the DDE commands sent by a second process and carried out at idle time. A small
// text document stands in the plan-view template, so that open, save and close are seen on
// files.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/dde/tests/ClientDdeEssai.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"
#include "ui/app/COvnDdeSrv.h"
#include "ui/app/NCWorkspaceManagerEx.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/users/CUserDlgLogin.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace fs = std::filesystem;

// A plan document of the tests: its text, read from and written to its file.
class CGammeTexte : public CDocument {
    DECLARE_DYNCREATE(CGammeTexte)
public:
    std::string texte;
    BOOL OnOpenDocument(LPCTSTR chemin) override
    {
        std::ifstream f(CheminHote(chemin).c_str());
        if (!f) return FALSE;
        std::stringstream s;
        s << f.rdbuf();
        texte = s.str();
        return TRUE;
    }
    BOOL OnSaveDocument(LPCTSTR chemin) override
    {
        std::ofstream f(CheminHote(chemin).c_str());
        f << texte;
        SetModifiedFlag(FALSE);
        return bool(f);
    }
};
IMPLEMENT_DYNCREATE(CGammeTexte, CDocument)

class CVueTexte : public CView {
    DECLARE_DYNCREATE(CVueTexte)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CVueTexte, CView)

class CCadreTexte : public CMDIChildWnd {
    DECLARE_DYNCREATE(CCadreTexte)
};
IMPLEMENT_DYNCREATE(CCadreTexte, CMDIChildWnd)

namespace {

class CApplicationEssai : public COrvanix8App {
public:
    void EnregistreModeles() override
    {
        m_pModeleVue = new CMultiDocTemplate(131, RUNTIME_CLASS(CGammeTexte), RUNTIME_CLASS(CCadreTexte),
                                             RUNTIME_CLASS(CVueTexte));
        AddDocTemplate(m_pModeleVue);
    }
    CGammeTexte* Gamme() const { return dynamic_cast<CGammeTexte*>(GetPremiereGamme()); }
};

class Application : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        Ecrit("data/users/demo/Gammes/essai.ovn", "plan one");
    }
    void TearDown() override
    {
        if (m_app && m_app->GetMainFrame()) m_app->GetMainFrame()->DestroyWindow();
        m_app.reset();
        InstallationApplication::TearDown();
    }
    void Ecrit(const std::string& nom, const std::string& texte)
    {
        fs::create_directories(fs::path(m_dossier.Hote(nom)).parent_path());
        std::ofstream(m_dossier.Hote(nom)) << texte;
    }
    std::string Lit(const std::string& nom)
    {
        std::ifstream f(m_dossier.Hote(nom));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    CString Win(const std::string& nom) const { return CheminWindows(m_dossier.Hote(nom).c_str()); }
    void DonneMotDePasse(const char* motDePasse)
    {
        COrvanix8App avant; // loads the directory as the program does
        ListeUsersGlobal->ChercheUtilisateur("demo")->SetMotDePasse(motDePasse);
        ASSERT_EQ(ListeUsersGlobal->SauveSous(ListeUsersGlobal->GetNomFichier()), 0);
    }
    // The texts of the boxes shown, for a failure's message.
    std::string Boites() const
    {
        std::string t;
        for (const auto& b : m_boites.GetBoites()) t += std::string(b.texte.c_str()) + "\n";
        return t;
    }
    // A started application with that command line.
    bool Demarre(const char* ligne)
    {
        m_app = std::make_unique<CApplicationEssai>();
        m_app->m_lpCmdLine = ligne;
        return m_app->InitInstance();
    }

    std::unique_ptr<CApplicationEssai> m_app;
};

TEST_F(Application, StartsWithTheDemoUserThroughTheLoginAndOpensThePlanOfTheCommandLine)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(std::string(UtilisateurCourant->GetNom().c_str()), "demo");
    CMainFrame* cadre = m_app->GetMainFrame();
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), cadre);
    CString titre;
    cadre->GetWindowText(titre);
    EXPECT_EQ(std::string(titre.c_str()).rfind("ORVANIX 8.1", 0), 0u) << titre.c_str();
    EXPECT_NE(cadre->GetBarreOutils(IDW_BARRE_SIMULATION), nullptr);
    EXPECT_EQ(cadre->GetBarreOutils(IDW_BARRE_PROGRAMME), nullptr);
    EXPECT_EQ(PreferencesCourantes, &m_app->GetPreferences());
    ASSERT_NE(m_app->Gamme(), nullptr);
    EXPECT_EQ(m_app->Gamme()->texte, "plan one");
    EXPECT_EQ(std::string(RegistreProgramme.LitValeur("LASTUSER", GetCleRegistre(), HKEY_CURRENT_USER).c_str()),
              "demo");
    // Logging in saved the user's preferences.
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/demo.prf")));
}

// File > Exit answered Yes: the frame deletes itself from its window's end, and the idle
// processing that follows (the speed bar's watch) reaches no frame any more.
TEST_F(Application, ClosingTheMainFrameLeavesTheIdleProcessingNoFrameToReach)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    ASSERT_NE(m_app->GetMainFrame(), nullptr);
    m_boites.AjouteReponse(IDYES);
    m_app->GetMainFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_app->GetMainFrame(), nullptr) << "the application keeps the deleted frame";
    m_app->OnIdle(0);
    m_app->OnIdle(1);
}

TEST_F(Application, TheLoginRefusesAWrongPasswordAndCancellingItEndsTheStart)
{
    DonneMotDePasse("secret");
    int essais = 0;
    bool ouvert = false;
    CString reste;
    // The user chosen in the dialog is not the current user before his password is right.
    CUser* choisiAvant = nullptr;
    CUser* courantAvant = reinterpret_cast<CUser*>(1);
    CUser* courantApres = reinterpret_cast<CUser*>(1);
    // Wrong password: a warning, the box emptied, the dialog open; then cancelled.
    const auto avant = [&](CUserDlgLogin& d) {
        choisiAvant = d.GetUtilisateurChoisi();
        courantAvant = UtilisateurCourant;
    };
    RepondConnexion("faux", IDOK, avant, [&](CUserDlgLogin& d) {
        ++essais;
        courantApres = UtilisateurCourant;
        ouvert = d.IsWindowVisible();
        d.GetDlgItem(CUserDlgLogin::IDC_PASSWORD)->GetWindowText(reste);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(Demarre("-u demo"));
    EXPECT_EQ(essais, 1);
    ASSERT_NE(choisiAvant, nullptr);
    EXPECT_EQ(std::string(choisiAvant->GetNom().c_str()), "demo");
    EXPECT_EQ(courantAvant, nullptr);
    EXPECT_EQ(courantApres, nullptr);
    EXPECT_TRUE(ouvert);
    EXPECT_TRUE(reste.IsEmpty());
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(std::string(m_boites.GetBoites()[0].texte.c_str()),
              std::string(CatalogueMessages
                              .GetMessage(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::MOT_PASSE_INCORRECT, 0)
                              .c_str()));
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
}

TEST_F(Application, AWrongPasswordFollowedByTheRightOneLogsIn)
{
    DonneMotDePasse("secret");
    RepondConnexion("faux", IDOK, {}, [](CUserDlgLogin& d) {
        d.GetDlgItem(CUserDlgLogin::IDC_PASSWORD)->SetWindowText("secret");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(Demarre("-u demo")) << Boites();
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(std::string(UtilisateurCourant->GetNom().c_str()), "demo");
    EXPECT_EQ(m_boites.GetBoites().size(), 1u);
}

TEST_F(Application, ABatchStartTakesTheDefaultUserOnlyWhenHeHasNoPassword)
{
    ASSERT_TRUE(Demarre("-b -u autre"));
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(std::string(UtilisateurCourant->GetNom().c_str()), "demo");
    EXPECT_TRUE(m_boites.GetBoites().empty());
    m_app.reset();

    // With a password and no display to ask it, the start fails with a clear message.
    DonneMotDePasse("secret");
    EXPECT_FALSE(Demarre("-b"));
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_NE(std::string(m_boites.GetBoites()[0].texte.c_str()).find("password"), std::string::npos);
}

TEST_F(Application, PlanNamesResolveInThePlansFolderAndMayNotLeaveTheUsersFolders)
{
    COrvanix8App app;
    UtilisateurCourant = ListeUsersGlobal->ChercheUtilisateur("demo");
    ASSERT_NE(UtilisateurCourant, nullptr);
    const std::string gammes = Win("data/users/demo/Gammes").c_str();
    fs::create_directories(m_dossier.Hote("ailleurs"));
    fs::create_directory_symlink(m_dossier.Hote("ailleurs"), m_dossier.Hote("data/users/demo/Gammes/lien"));
    fs::create_symlink(m_dossier.Hote("ailleurs/d.ovn"), m_dossier.Hote("data/users/demo/Gammes/raccourci.ovn"));
    struct Cas {
        std::string nom;
        bool accepte;
        std::string chemin;
    } cas[] = {
        {"essai.ovn", true, gammes + "\\essai.ovn"},
        {"sous\\b.ovn", true, gammes + "\\sous\\b.ovn"},
        {gammes + "\\essai.ovn", true, gammes + "\\essai.ovn"},
        {m_dossier.Hote("data/users/demo/ISO/c.ovn"), true,
         std::string(Win("data/users/demo/ISO").c_str()) + "\\c.ovn"},
        // A ".." part is refused even when it stays inside; links are followed.
        {"..\\ISO\\c.ovn", false, ""},
        {"..\\..\\..\\..\\etc\\passwd", false, ""},
        {"..\\..\\demo2\\x.ovn", false, ""},
        {"", false, ""},
        {std::string(Win("ailleurs/d.ovn").c_str()), false, ""},
        {m_dossier.Hote("ailleurs/d.ovn"), false, ""},
        {"lien\\d.ovn", false, ""},
        {"raccourci.ovn", false, ""},
    };
    for (const Cas& c : cas) {
        CString chemin;
        EXPECT_EQ(app.ResoudCheminGamme(c.nom.c_str(), chemin), c.accepte) << c.nom;
        EXPECT_EQ(std::string(chemin.c_str()), c.chemin) << c.nom;
    }
}

TEST_F(Application, DdeCommandsAreParsedStrictlyAndTheLastOneWaits)
{
    COrvanix8App app;
    struct Cas {
        const char* texte;
        int genre;
        const char* argument;
    } cas[] = {
        {"OPEN a.ovn", COrvanix8App::DDE_OPEN, "a.ovn"},     {"SAVE", COrvanix8App::DDE_SAVE, ""},
        {"SAVEAS b.ovn", COrvanix8App::DDE_SAVEAS, "b.ovn"}, {"USER demo", COrvanix8App::DDE_USER, "demo"},
        {"SAVE now", COrvanix8App::DDE_AUCUNE, ""},          {"open a.ovn", COrvanix8App::DDE_AUCUNE, ""},
        {"OPENa.ovn", COrvanix8App::DDE_AUCUNE, ""},         {"", COrvanix8App::DDE_AUCUNE, ""},
    };
    int refus = 0;
    for (const Cas& c : cas) {
        CString texte = c.texte;
        const BOOL accepte = app.OnDDECommand(texte.GetBuffer(0));
        EXPECT_EQ(accepte != FALSE, c.genre != COrvanix8App::DDE_AUCUNE) << c.texte;
        if (!accepte) {
            ++refus;
            continue;
        }
        EXPECT_EQ(app.GetTypeCommandeDDE(), c.genre) << c.texte;
        EXPECT_EQ(std::string(app.GetTexteCommandeDDE().c_str()), c.argument) << c.texte;
    }
    // Each refusal told the user; the command accepted last is the one that waits.
    ASSERT_EQ(int(m_boites.GetBoites().size()), refus);
    EXPECT_EQ(std::string(m_boites.GetBoites()[0].texte.c_str()), "DDE EXECUTE: CMDE SAVE now inconnue!");
    EXPECT_EQ(app.GetTypeCommandeDDE(), COrvanix8App::DDE_USER);
}

TEST_F(Application, ASecondProcessOpensSavesAndChangesTheUserOverDde)
{
    DonneMotDePasse("secret");
    RepondConnexion("secret");
    ASSERT_TRUE(Demarre("-u demo"));
    Ecrit("data/users/demo/Gammes/deux.ovn", "plan two");
    const auto pompe = [] { Attend(5); };

    SortieClientDde s = LanceClientDde({"ORVANIX8", "GAMME", "exec=OPEN essai.ovn"}, pompe);
    EXPECT_EQ(s.texte, "ack\n");
    ASSERT_TRUE(AttendQue([&] { return m_app->Gamme() != nullptr; }));
    EXPECT_EQ(m_app->Gamme()->texte, "plan one");

    m_app->Gamme()->texte = "changed";
    m_app->Gamme()->SetModifiedFlag();
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=OPEN ..\\..\\..\\..\\x.ovn"}, pompe);
    EXPECT_EQ(s.texte, "ack\n");
    // A name that leaves the user's folders is refused: the open plan stays as it is.
    ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == 1u; }));
    ASSERT_NE(m_app->Gamme(), nullptr);
    EXPECT_EQ(m_app->Gamme()->texte, "changed");
    // A missing plan is refused the same way.
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=OPEN absent.ovn"}, pompe);
    ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == 2u; }));
    EXPECT_EQ(m_app->Gamme()->texte, "changed");

    // OPEN of a modified plan asks the save question first; answered No, the changes go.
    m_boites.AjouteReponse(IDNO);
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=OPEN deux.ovn"}, pompe);
    ASSERT_TRUE(AttendQue([&] { return m_app->Gamme() != nullptr && m_app->Gamme()->texte == "plan two"; }));
    ASSERT_EQ(m_boites.GetBoites().size(), 3u);
    EXPECT_EQ(m_boites.GetBoites()[2].texte,
              CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                           MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0));
    EXPECT_EQ(Lit("data/users/demo/Gammes/essai.ovn"), "plan one");
    m_app->Gamme()->texte = "plan two saved";
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=SAVE"}, pompe);
    EXPECT_TRUE(AttendQue([&] { return Lit("data/users/demo/Gammes/deux.ovn") == "plan two saved"; }));
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=SAVEAS trois.ovn", "exec=save"}, pompe);
    EXPECT_EQ(s.texte, "ack\nrefused\n");
    EXPECT_TRUE(AttendQue([&] { return Lit("data/users/demo/Gammes/trois.ovn") == "plan two saved"; }));
    EXPECT_EQ(std::string(m_app->Gamme()->GetPathName().c_str()), std::string(Win("data/users/demo/Gammes/trois.ovn")));
    // SAVEAS writes nothing outside the user's folders: neither by an absolute path nor
    // through a link in the plans folder.
    fs::create_directories(m_dossier.Hote("dehors"));
    fs::create_directory_symlink(m_dossier.Hote("dehors"), m_dossier.Hote("data/users/demo/Gammes/lien"));
    const size_t boites = m_boites.GetBoites().size();
    for (const std::string& nom : {std::string(Win("dehors/quatre.ovn")), std::string("lien\\cinq.ovn")}) {
        s = LanceClientDde({"ORVANIX8", "GAMME", "exec=SAVEAS " + nom}, pompe);
        EXPECT_EQ(s.texte, "ack\n") << nom;
    }
    EXPECT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == boites + 2; }));
    EXPECT_TRUE(fs::is_empty(m_dossier.Hote("dehors")));
    EXPECT_EQ(std::string(m_app->Gamme()->GetPathName().c_str()), std::string(Win("data/users/demo/Gammes/trois.ovn")));

    // USER closes the plan and asks the named user's password in the login.
    std::string preselection;
    RepondConnexion("secret", IDOK, [&](CUserDlgLogin& d) { preselection = d.m_utilisateur.c_str(); });
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=USER demo"}, pompe);
    EXPECT_EQ(s.texte, "ack\n");
    EXPECT_TRUE(AttendQue([&] { return preselection == "demo" && m_app->Gamme() == nullptr; }));
    EXPECT_NE(UtilisateurCourant, nullptr);
}

// Cancel at the save question keeps the modified plan open with its changes, and with its
// user: before an open of the menu, a DDE OPEN and a DDE USER alike.
TEST_F(Application, CancelAtTheSaveQuestionKeepsTheModifiedPlanOpen)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn")) << Boites();
    ASSERT_NE(m_app->Gamme(), nullptr);
    Ecrit("data/users/demo/Gammes/deux.ovn", "plan two");
    const CUser* demo = UtilisateurCourant;
    const CString essai = m_app->Gamme()->GetPathName();
    m_app->Gamme()->texte = "changed";
    m_app->Gamme()->SetModifiedFlag();
    const auto pompe = [] { Attend(5); };
    // A login shown by mistake is answered Cancel and seen.
    auto login = std::make_shared<bool>(false);
    RepondConnexion("", IDCANCEL, [login](CUserDlgLogin&) { *login = true; });

    const auto gardee = [&](const char* apres) {
        SCOPED_TRACE(apres);
        ASSERT_NE(m_app->Gamme(), nullptr);
        EXPECT_EQ(m_app->Gamme()->texte, "changed");
        EXPECT_EQ(m_app->Gamme()->GetPathName(), essai);
        EXPECT_TRUE(m_app->Gamme()->IsModified());
        EXPECT_EQ(UtilisateurCourant, demo);
        ASSERT_FALSE(m_boites.GetBoites().empty());
        const NCScriptBoites::Boite& question = m_boites.GetBoites().back();
        EXPECT_EQ(question.texte,
                  CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                               MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0));
        EXPECT_EQ(question.type & 0xFu, MB_YESNOCANCEL);
    };
    m_boites.AjouteReponse(IDCANCEL);
    EXPECT_EQ(m_app->OpenDocumentFile(Win("data/users/demo/Gammes/deux.ovn")), nullptr);
    gardee("open");
    for (const char* commande : {"exec=OPEN deux.ovn", "exec=USER demo"}) {
        const size_t boites = m_boites.GetBoites().size();
        m_boites.AjouteReponse(IDCANCEL);
        SortieClientDde s = LanceClientDde({"ORVANIX8", "GAMME", commande}, pompe);
        EXPECT_EQ(s.texte, "ack\n") << commande;
        ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == boites + 1; })) << commande << Boites();
        Attend(50);
        gardee(commande);
    }
    EXPECT_FALSE(*login) << "the login came after Cancel";
    EXPECT_EQ(Lit("data/users/demo/Gammes/essai.ovn"), "plan one");
    m_app->Gamme()->SetModifiedFlag(FALSE);
}

// A DDE USER naming no user of the directory is refused to the peer: the user and his plan
// stay, and the command waiting before it still waits.
TEST_F(Application, ADdeUserNamingNoUserIsRefusedAndKeepsTheUser)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn")) << Boites();
    ASSERT_NE(m_app->Gamme(), nullptr);
    const CUser* demo = UtilisateurCourant;
    m_app->Gamme()->texte = "changed";
    m_app->Gamme()->SetModifiedFlag();
    const auto pompe = [] { Attend(5); };
    const size_t boites = m_boites.GetBoites().size();
    SortieClientDde s = LanceClientDde({"ORVANIX8", "GAMME", "exec=USER nobody"}, pompe);
    EXPECT_EQ(s.texte, "refused\n");
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 1) << Boites();
    EXPECT_NE(std::string(m_boites.GetBoites().back().texte.c_str()).find("nobody"), std::string::npos);
    EXPECT_EQ(m_app->GetTypeCommandeDDE(), COrvanix8App::DDE_AUCUNE);
    Attend(50);
    EXPECT_EQ(UtilisateurCourant, demo);
    ASSERT_NE(m_app->Gamme(), nullptr);
    EXPECT_EQ(m_app->Gamme()->texte, "changed");
    // Recorded and refused in the same turn: the refusal leaves the pending command alone.
    CString ouvre = "OPEN essai.ovn", personne = "USER nobody";
    ASSERT_TRUE(m_app->OnDDECommand(ouvre.GetBuffer(0)));
    EXPECT_FALSE(m_app->OnDDECommand(personne.GetBuffer(0)));
    EXPECT_EQ(m_app->GetTypeCommandeDDE(), COrvanix8App::DDE_OPEN);
    m_app->Gamme()->SetModifiedFlag(FALSE);
}

// Logged in as one user, a DDE client that logged another user in (here the default user,
// who has no password) opens no plan of the first user's: OPEN by an absolute path is refused
// with a message naming it, and SAVE writes back no plan that lies outside the user's folders.
TEST_F(Application, ADdeClientNeitherOpensNorSavesAnotherUsersPlan)
{
    {
        COrvanix8App avant; // loads the directory as the program does
        CUser* alice = ListeUsersGlobal->AjouteUtilisateur();
        alice->SetNom("alice");
        alice->SetMotDePasse("secret");
        alice->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, Win("data/users/alice/"));
        alice->SetRepertoire(REPERTOIRE_GAMMES, 1, "Gammes\\");
        ASSERT_EQ(ListeUsersGlobal->SauveSous(ListeUsersGlobal->GetNomFichier()), 0);
    }
    Ecrit("data/users/alice/Gammes/fraiseuse3.ovn", "alice's plan");
    const std::string plan = std::string(Win("data/users/alice/Gammes/fraiseuse3.ovn").c_str());
    RepondConnexion("secret");
    ASSERT_TRUE(Demarre("-u alice -j fraiseuse3.ovn")) << Boites();
    ASSERT_NE(m_app->Gamme(), nullptr);
    const auto pompe = [] { Attend(5); };

    RepondConnexion("");
    SortieClientDde s = LanceClientDde({"ORVANIX8", "GAMME", "exec=USER demo"}, pompe);
    ASSERT_TRUE(AttendQue([] { return UtilisateurCourant && UtilisateurCourant->GetNom() == "demo"; }));
    ASSERT_TRUE(AttendQue([&] { return m_app->Gamme() == nullptr; }));
    const size_t boites = m_boites.GetBoites().size();
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=OPEN " + plan}, pompe);
    EXPECT_EQ(s.texte, "ack\n");
    ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == boites + 1; })) << Boites();
    EXPECT_EQ(m_app->Gamme(), nullptr) << "another user's plan opened";
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::REFUSE_HORS_REPERTOIRES, 0) + " " +
                  plan.c_str());

    // A plan of elsewhere that is open (File > Open) is not written back by SAVE, nor are its
    // layouts and display file written beside it.
    ASSERT_NE(m_app->OpenDocumentFile(plan.c_str()), nullptr);
    m_app->Gamme()->texte = "changed by demo";
    m_app->Gamme()->SetModifiedFlag();
    s = LanceClientDde({"ORVANIX8", "GAMME", "exec=SAVE"}, pompe);
    EXPECT_EQ(s.texte, "ack\n");
    ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() == boites + 2; })) << Boites();
    EXPECT_EQ(Lit("data/users/alice/Gammes/fraiseuse3.ovn"), "alice's plan");
    for (const char* beside : {"fraiseuse3.scn", "fraiseuse3.wsp", "fraiseuse3.wsp2"})
        EXPECT_FALSE(fs::exists(m_dossier.Hote(std::string("data/users/alice/Gammes/") + beside))) << beside;
    m_app->Gamme()->SetModifiedFlag(FALSE);
}

// A second simulator started while one runs hands the plan of its command line to the
// first over DDE and ends before any login or window; without a plan it says that one runs.
// With none running, the start goes on and serves the desktop itself.
TEST_F(Application, ASecondStartHandsItsPlanToTheRunningSimulatorAndEnds)
{
    auto premier = std::make_unique<COvnDdeSrv>();
    ASSERT_TRUE(premier->Create(COvnDdeSrv::SERVICE));
    ASSERT_FALSE(Demarre("-u demo -j essai.ovn"));
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    EXPECT_EQ(m_app->GetTypeCommandeDDE(), COrvanix8App::DDE_OPEN);
    EXPECT_EQ(m_app->GetTexteCommandeDDE(), CString("essai.ovn"));
    EXPECT_TRUE(m_boites.GetBoites().empty()) << Boites();
    // A -j with no plan behind it names none: no empty plan is handed on to be refused.
    for (const char* ligne : {"-u demo", "-u demo -j"}) {
        SCOPED_TRACE(ligne);
        m_app.reset();
        const size_t boites = m_boites.GetBoites().size();
        ASSERT_FALSE(Demarre(ligne));
        EXPECT_EQ(m_app->GetTypeCommandeDDE(), COrvanix8App::DDE_AUCUNE);
        ASSERT_EQ(m_boites.GetBoites().size(), boites + 1) << Boites();
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                               MsgErreursFenetres::ORVANIX8_DEJA_LANCE_FENETRE, 0));
    }
    m_app.reset();
    premier.reset();

    RepondConnexion("");
    const size_t boites = m_boites.GetBoites().size();
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    ASSERT_NE(m_app->Gamme(), nullptr);
    EXPECT_EQ(m_boites.GetBoites().size(), boites) << Boites();
    EXPECT_NE(m_app->GetMainFrame()->GetServeurDDE(), nullptr);
    EXPECT_TRUE(TransmetCommandeDDE(nullptr)) << "the new simulator serves the desktop";
}

// A plan handed over while the login is still asked (a second start beside a first one at its
// login) waits for the login and opens as the logged-in user's, instead of being refused as
// outside folders that no user had yet.
TEST_F(Application, APlanHandedOverDuringTheLoginOpensOnceTheUserHasLoggedIn)
{
    Ecrit("data/users/demo/Gammes/essai2.ovn", "plan two");
    RepondConnexion("", IDOK, [&](CUserDlgLogin&) {
        CString texte = "OPEN essai2.ovn";
        EXPECT_TRUE(m_app->OnDDECommand(texte.GetBuffer(0)));
        m_app->OnIdle(0);
    });
    ASSERT_TRUE(Demarre("-u demo"));
    EXPECT_TRUE(m_boites.GetBoites().empty()) << Boites();
    m_app->OnIdle(0);
    EXPECT_EQ(m_app->GetTypeCommandeDDE(), COrvanix8App::DDE_AUCUNE);
    ASSERT_NE(m_app->Gamme(), nullptr);
    EXPECT_EQ(m_app->Gamme()->texte, "plan two");
}

// The frames of the plan on screen with their normal rectangles.
std::vector<CRect> Cadres(CDocument* gamme)
{
    std::vector<CRect> r;
    for (POSITION pos = gamme ? gamme->GetFirstViewPosition() : nullptr; pos;) {
        WINDOWPLACEMENT wp{};
        gamme->GetNextView(pos)->GetParentFrame()->GetWindowPlacement(&wp);
        r.push_back(CRect(wp.rcNormalPosition));
    }
    return r;
}

TEST_F(Application, APlansWindowLayoutRoundTripsAndAStaleOneIsDeleted)
{
    // The program as it is installed here, without the ".exe" of its stored name.
    Ecrit("bin/Orvanix8", "program");
    fs::last_write_time(m_dossier.Hote("bin/Orvanix8"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    CDocument* gamme = m_app->Gamme();
    ASSERT_NE(gamme, nullptr);
    CFrameWnd* second = m_app->GetModeleGamme()->CreateNewFrame(gamme, nullptr);
    ASSERT_NE(second, nullptr);
    m_app->GetModeleGamme()->InitialUpdateFrame(second, gamme, TRUE);
    POSITION pos = gamme->GetFirstViewPosition();
    gamme->GetNextView(pos)->GetParentFrame()->MoveWindow(10, 20, 300, 200);
    second->MoveWindow(40, 60, 250, 180);
    const std::vector<CRect> avant = Cadres(gamme);
    ASSERT_EQ(avant.size(), 2u);

    const CString chemin = gamme->GetPathName();
    m_app->SauveEspaceTravail(chemin);
    const std::string wsp = Lit("data/users/demo/Gammes/essai.wsp");
    EXPECT_EQ(wsp.rfind("[WorkState_v1_2]\nptn_Child1=Frames\nptn_Child2=DockingPanes\nptn_Child3=SceneViewProperties\n"
                        "ptn_Child4=GammeViewProperties\n[WorkState_v1_2.Frames]\n",
                        0),
              0u)
        << wsp;
    EXPECT_NE(wsp.find("DocPathName=" + std::string(chemin.c_str())), std::string::npos);
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Gammes/essai.wsp2")));

    // Opened again, the plan comes back in its two frames where they were.
    gamme->OnCloseDocument();
    ASSERT_EQ(m_app->Gamme(), nullptr);
    ASSERT_NE(m_app->OuvreGamme(chemin, true), nullptr);
    EXPECT_EQ(Cadres(m_app->Gamme()), avant);
    EXPECT_TRUE(m_boites.GetBoites().empty());

    // A layout older than the program is stale: deleted, said, and the plan opens alone.
    m_app->Gamme()->OnCloseDocument();
    Ecrit("bin/Orvanix8", "newer program");
    fs::last_write_time(m_dossier.Hote("bin/Orvanix8"), fs::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_NE(m_app->OuvreGamme(chemin, true), nullptr);
    EXPECT_EQ(Cadres(m_app->Gamme()).size(), 1u);
    EXPECT_FALSE(fs::exists(m_dossier.Hote("data/users/demo/Gammes/essai.wsp")));
    EXPECT_FALSE(fs::exists(m_dossier.Hote("data/users/demo/Gammes/essai.wsp2")));
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
}

TEST_F(Application, TheSimulationLayoutReplacesThePreparationOneAndGoesBack)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    CDocument* gamme = m_app->Gamme();
    ASSERT_NE(gamme, nullptr);
    CMainFrame* cadre = m_app->GetMainFrame();
    POSITION pos = gamme->GetFirstViewPosition();
    CFrameWnd* premier = gamme->GetNextView(pos)->GetParentFrame();
    premier->MoveWindow(10, 20, 300, 200);
    const std::vector<CRect> preparation = Cadres(gamme);

    // The simulation layout of the plan: two frames elsewhere.
    CFrameWnd* second = m_app->GetModeleGamme()->CreateNewFrame(gamme, nullptr);
    ASSERT_NE(second, nullptr);
    m_app->GetModeleGamme()->InitialUpdateFrame(second, gamme, TRUE);
    premier->MoveWindow(0, 0, 200, 150);
    second->MoveWindow(200, 0, 200, 150);
    const std::vector<CRect> simulation = Cadres(gamme);
    NCWorkspaceManagerEx& espace = cadre->GetGestionnaireSimulation();
    espace.m_fichier = Win("data/users/demo/Gammes/essai.wsp2");
    espace.Capture();
    ASSERT_TRUE(espace.Sauve());
    second->DestroyWindow();
    premier->MoveWindow(10, 20, 300, 200);

    cadre->AppliqueEspaceSimulation();
    EXPECT_EQ(Cadres(gamme), simulation);
    cadre->RestaureEspaceNormal();
    std::vector<CRect> visibles;
    for (POSITION p = gamme->GetFirstViewPosition(); p;)
        if (CFrameWnd* f = gamme->GetNextView(p)->GetParentFrame(); f->IsWindowVisible()) {
            WINDOWPLACEMENT wp{};
            f->GetWindowPlacement(&wp);
            visibles.push_back(CRect(wp.rcNormalPosition));
        }
    EXPECT_EQ(visibles, preparation);
    // Once more: the hidden frame serves again.
    cadre->AppliqueEspaceSimulation();
    EXPECT_EQ(Cadres(gamme), simulation);
}

TEST(EspaceTravail, ALayoutServesOnlyThePlanItsNameStandsFor)
{
    DossierTemporaire d;
    d.Ecrit("prog.exe", "p");
    fs::last_write_time(d.Hote("prog.exe"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto Disposition = [&](const std::string& nom, const std::string& plan) {
        d.Ecrit(nom, "[WorkState_v1_2]\nptn_Child1=Frames\n[WorkState_v1_2.Frames]\nptn_Child1=ChildFrames\n"
                     "[WorkState_v1_2.Frames.ChildFrames]\nptn_Child1=MDIChildren\n"
                     "[WorkState_v1_2.Frames.ChildFrames.MDIChildren]\nptn_Child1=ChildFrame1\n"
                     "[WorkState_v1_2.Frames.ChildFrames.MDIChildren.ChildFrame1]\nDocTemplateIndex=0\n"
                     "DocPathName=" +
                         plan + "\n");
        return EspaceTravailValide(d.Win("prog.exe"), d.Win(nom));
    };
    EXPECT_TRUE(Disposition("part.wsp", std::string(d.Win("PART.OVN").c_str())));
    EXPECT_FALSE(Disposition("part.wsp", std::string(d.Win("other.ovn").c_str())));
    EXPECT_TRUE(Disposition("dir.v2/part.wsp2", std::string(d.Win("dir.v2/part.ovn").c_str())));
    EXPECT_FALSE(EspaceTravailValide(d.Win("prog.exe"), d.Win("absent.wsp")));
    EXPECT_FALSE(EspaceTravailValide(d.Win("prog.exe"), ""));
}

TEST_F(Application, TheLoginListsTheUsersPlansThatOpenAsPlansInByteOrder)
{
    COrvanix8App app;
    const fs::path gammes = m_dossier.Hote("data/users/demo/Gammes");
    const fs::path exemple = m_dossier.Hote("exemple.ovn");
    fs::copy_file(gammes / "fraiseuse5.ovn", exemple);
    fs::remove_all(gammes);
    fs::create_directories(gammes);
    fs::copy_file(exemple, gammes / "a.ovn");
    fs::copy_file(exemple, gammes / "B.ovn");
    fs::create_directories(gammes / "sub");
    fs::copy_file(exemple, gammes / "sub" / "c.ovn");
    Ecrit("data/users/demo/Gammes/pas_une_gamme.ovn", "text");
    std::unique_ptr<CStringList> liste(ListeGammesUtilisateur(*ListeUsersGlobal->ChercheUtilisateur("demo")));
    std::vector<std::string> noms;
    for (POSITION pos = liste->GetHeadPosition(); pos;) noms.push_back(liste->GetNext(pos).c_str());
    EXPECT_EQ(noms, (std::vector<std::string>{"B.ovn", "a.ovn", "sub\\c.ovn"}));
}

} // namespace

namespace {

// The information pane of the main frame: the alerts tab shows a text file and empties on an
// empty path, a measure brings its tab to the front, clearing empties every tab, and the pane
// shown last is the one the frame offers unhandled commands, until it is hidden.
TEST_F(Application, TheInformationPaneShowsAlertsAndMeasuresAndIsTheActivePaneWhileShown)
{
    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo -j essai.ovn"));
    CMainFrame* cadre = m_app->GetMainFrame();
    ASSERT_NE(cadre, nullptr);
    CDockingInformation* information = cadre->GetDockingInformation();
    ASSERT_NE(information, nullptr);
    ASSERT_NE(information->m_hWnd, nullptr);
    EXPECT_EQ(information->GetOnglets().GetTabCount(), 7);
    // The status tab comes first; the alerts tab is brought to the front to show its rows.
    int premier = -1;
    ASSERT_TRUE(information->GetOnglets().GetActiveTab(premier));
    EXPECT_EQ(information->GetOnglets().GetTabWnd(premier), &information->GetStatut());
    information->GetOnglets().ActivateTab(&information->GetAlertes());
    Attend(10);

    Ecrit("alertes.out", "first alert\n[3,0] second alert\n");
    cadre->AfficheAlertes(Win("alertes.out"));
    EXPECT_EQ(information->GetAlertes().GetLignes().GetNombre(), 2u);
    cadre->AfficheAlertes("");
    EXPECT_EQ(information->GetAlertes().GetLignes().GetNombre(), 0u);

    // Measures reach the tab through the frame, as the scene's measures send them.
    NCCadreDocument& parDocument = *cadre;
    parDocument.AfficheMesure("distance 12.5");
    int onglet = -1;
    ASSERT_TRUE(information->GetOnglets().GetActiveTab(onglet));
    EXPECT_EQ(information->GetOnglets().GetTabWnd(onglet), &information->GetMesures());
    EXPECT_EQ(information->GetMesures().GetLignes().size(), 1u);
    parDocument.EffaceMesures();
    EXPECT_TRUE(information->GetMesures().GetLignes().empty());
    parDocument.AfficheMesure("distance 12.5");
    cadre->AfficheAlertes(Win("alertes.out"));
    cadre->EffaceInformation();
    EXPECT_TRUE(information->GetMesures().GetLignes().empty());
    EXPECT_EQ(information->GetAlertes().GetLignes().GetNombre(), 0u);

    cadre->ShowControlBar(information, FALSE, FALSE);
    EXPECT_EQ(GetPanneauActif(), nullptr);
    cadre->ShowControlBar(information, TRUE, FALSE);
    EXPECT_EQ(GetPanneauActif(), information);
    cadre->BasculeInformations(true);
    EXPECT_FALSE(information->IsWindowVisible());
    EXPECT_EQ(GetPanneauActif(), nullptr);
}

} // namespace

TEST_F(Application, AWindowedStartRegistersThePlanTypeWithTheDesktopAndABatchStartDoesNot)
{
    ASSERT_TRUE(Demarre("-b"));
    EXPECT_FALSE(fs::exists(m_dossier.Hote("xdg")));
    m_app.reset();

    RepondConnexion("");
    ASSERT_TRUE(Demarre("-u demo")) << Boites();
    const std::string entree = Lit("xdg/applications/Orvanix2000.Document.desktop");
    EXPECT_NE(entree.find("\nMimeType=application/x-orvanix2000-document;\n"), std::string::npos) << entree;
    EXPECT_NE(entree.find("\nExec=\"" + fs::canonical("/proc/self/exe").string() + "\" \"-j\" %f\n"), std::string::npos)
        << entree;
    EXPECT_NE(entree.find("\nComment=Gamme Document\n"), std::string::npos) << entree;
    const std::string mime = Lit("xdg/mime/packages/Orvanix2000.Document.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-orvanix2000-document\">"), std::string::npos) << mime;
    EXPECT_NE(mime.find("<glob pattern=\"*.ovn\"/>"), std::string::npos) << mime;
}
