// The users dialogs on a copy of the installation, driven by keys and clicks: an administrator
// creates users with their passwords and folders, a new user logs in with his password and is
// refused what only an administrator may do, then the administrator moves his folders and
// deletes users with and without their folders.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"
#include "ui/app/COrvanix8App.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/users/CUserDlgChgLogin.h"
#include "ui/users/CUserDlgDelete.h"
#include "ui/users/CUserDlgInfo.h"
#include "ui/users/CUserDlgLogin.h"
#include "ui/users/CUserDlgModif.h"
#include "ui/users/CUserDlgNew.h"
#include "ui/ressources/NumerosFenetres.h"

namespace fs = std::filesystem;

namespace {

class GestionUtilisateurs : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        m_app = std::make_unique<COrvanix8App>(); // the catalogues and the users directory
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        ASSERT_NE(ListeUsersGlobal, nullptr);
        m_demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(m_demo, nullptr);
        ASSERT_TRUE(m_demo->IsAdministrateur());
        UtilisateurCourant = m_demo;
    }
    void TearDown() override
    {
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        m_app.reset();
        InstallationApplication::TearDown();
    }
    // Runs the dialog modally; actions run once it is shown.
    static INT_PTR Pilote(CDialog& d, const std::function<void()>& actions)
    {
        QTimer::singleShot(0, [&] {
            if (!AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); })) return;
            // Focus moves between the controls of the active window only.
            d.GetWidget()->activateWindow();
            (void)QTest::qWaitForWindowActive(d.GetWidget());
            actions();
        });
        return d.DoModal();
    }
    static QWidget* W(CDialog& d, int id) { return d.GetDlgItem(id)->GetWidget(); }
    // Gives the control the focus and types the text.
    static void Tape(CDialog& d, int id, const char* texte)
    {
        d.GetDlgItem(id)->SetFocus();
        QTest::keyClicks(W(d, id), QString::fromUtf8(texte));
    }
    static void Clique(CDialog& d, int id) { QTest::mouseClick(W(d, id), Qt::LeftButton); }
    // Chooses the entry of a drop-down list with the arrow keys.
    static void Choisit(CDialog& d, int id, const char* entree)
    {
        auto* liste = qobject_cast<QComboBox*>(W(d, id));
        ASSERT_NE(liste, nullptr);
        const int cible = liste->findText(entree);
        ASSERT_GE(cible, 0) << entree;
        d.GetDlgItem(id)->SetFocus();
        while (liste->currentIndex() != cible)
            QTest::keyClick(liste, liste->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
    }
    static void Capture(CDialog& d, const char* nom)
    {
        const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
        QDir().mkpath(dossier);
        Attend(50); // the typed texts painted
        CaptureFenetre(d.GetWidget()).save(dossier + "/" + nom + ".png");
    }
    // Creates a user through the new-user dialog as the current user; the dialog's result.
    INT_PTR Cree(const char* nom, const char* motDePasse, bool capture = false)
    {
        CUserDlgNew d;
        return Pilote(d, [&] {
            Tape(d, CUserDlgDossiers::IDC_NOM, nom);
            Tape(d, CUserDlgDossiers::IDC_MOT_DE_PASSE, motDePasse); // leaving the name fills the main folder
            Tape(d, CUserDlgDossiers::IDC_CONFIRMATION, motDePasse);
            if (capture) Capture(d, "utilisateur-nouveau");
            Clique(d, IDOK);
            if (!d.GetNouvelUtilisateur()) Clique(d, IDCANCEL);
        });
    }
    std::string Racine(const std::string& nom) { return m_dossier.Hote("data/users/" + nom); }

    std::unique_ptr<COrvanix8App> m_app;
    CUser* m_demo = nullptr;
};

TEST_F(GestionUtilisateurs, CreatedUsersLogInWithTheirPasswordsAndOnlyTheAdministratorManagesThem)
{
    // The administrator creates two users; leaving the name box gave the main folder.
    ASSERT_EQ(Cree("carol", "c4rol", true), IDOK)
        << (m_boites.GetBoites().empty() ? "" : m_boites.GetBoites()[0].texte.c_str());
    ASSERT_EQ(Cree("dave", "d4ve"), IDOK);
    // A name already taken is refused with its reason and the dialog stays open (OK, then Cancel).
    EXPECT_EQ(Cree("dave", "x"), IDCANCEL);
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              CatalogueMessages.GetMessage(3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                                           MsgNomUtilisateurVideRepertoirePrincipal::UTILISATEUR_NOM_EXISTE_DEJA, 0));
    CUser* carol = ListeUsersGlobal->ChercheUtilisateur("carol");
    ASSERT_NE(carol, nullptr);
    EXPECT_FALSE(carol->IsAdministrateur());
    EXPECT_EQ(fs::path(CheminHote(carol->GetRepertoire(REPERTOIRE_PRINCIPAL)).str()), fs::path(Racine("carol") + "/"));
    EXPECT_TRUE(fs::is_directory(Racine("carol") + "/Gammes"));
    EXPECT_TRUE(fs::exists(Racine("carol") + "/carol.prf"));
    // The public rows share the demo user's machines.
    EXPECT_EQ(carol->GetRepertoire(REPERTOIRE_MACHINES), m_demo->GetRepertoire(REPERTOIRE_MACHINES));
    EXPECT_FALSE(fs::exists(Racine("carol") + "/Machines"));
    // The directory on disk holds the new users, and no password in the clear.
    ListeUsers relue;
    ASSERT_EQ(relue.Charge(ListeUsersGlobal->GetNomFichier()), 0);
    ASSERT_NE(relue.ChercheUtilisateur("carol"), nullptr);
    EXPECT_TRUE(relue.ChercheUtilisateur("carol")->VerifieMotDePasse("c4rol"));
    {
        std::ifstream f(CheminHote(ListeUsersGlobal->GetNomFichier()).str());
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(texte.find("c4rol"), std::string::npos);
    }

    // Logged out, carol logs in with her password.
    UtilisateurCourant = nullptr;
    {
        CUserDlgLogin login;
        login.SetPreselection("carol");
        EXPECT_EQ(Pilote(login,
                         [&] {
                             Tape(login, CUserDlgLogin::IDC_PASSWORD, "c4rol");
                             Clique(login, IDOK);
                         }),
                  IDOK);
    }
    ASSERT_EQ(UtilisateurCourant, carol);

    // She may neither create nor delete a user: the dialogs say so and nothing changes.
    const size_t boitesAvant = m_boites.GetBoites().size();
    EXPECT_EQ(Cree("eve", "e"), IDCANCEL);
    EXPECT_EQ(ListeUsersGlobal->ChercheUtilisateur("eve"), nullptr);
    EXPECT_FALSE(fs::exists(Racine("eve")));
    {
        CUserDlgDelete d;
        Pilote(d, [&] {
            Choisit(d, CUserDlgDelete::IDC_UTILISATEURS, "dave");
            Clique(d, IDOK);
        });
    }
    EXPECT_NE(ListeUsersGlobal->ChercheUtilisateur("dave"), nullptr);
    ASSERT_EQ(m_boites.GetBoites().size(), boitesAvant + 2);
    for (size_t i = boitesAvant; i < m_boites.GetBoites().size(); ++i)
        EXPECT_EQ(m_boites.GetBoites()[i].texte,
                  CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                               MsgNomUtilisateurVide::SEUL_ADMINISTRATEUR_PEUT_FAIRE, 0));
    // In the modify dialog she sees only herself, without her rights or her main folder.
    {
        CUserDlgModif d;
        Pilote(d, [&] {
            auto* liste = qobject_cast<QComboBox*>(W(d, CUserDlgModif::IDC_UTILISATEURS));
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->count(), 1);
            // Titled after its command, not after its name field.
            CString titre;
            d.GetWindowText(titre);
            EXPECT_EQ(titre, CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE,
                                                          MsgUtilisateurModifier::TITRE, 0));
            EXPECT_NE(titre,
                      CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE, MsgUtilisateurModifier::NOM, 0));
            EXPECT_FALSE(d.GetDlgItem(CUserDlgDossiers::IDC_ADMINISTRATEUR)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(CUserDlgDossiers::IDC_PRINCIPAL)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(1341)->IsWindowEnabled()); // the plans row's other option
            Clique(d, IDCANCEL);
        });
    }

    // The administrator moves carol's plans to a folder of her own outside her main folder;
    // her local ISO folder, of a name of its own, stays where it is.
    UtilisateurCourant = m_demo;
    ASSERT_EQ(carol->GetTypeRepertoire(REPERTOIRE_ISO), 1);
    carol->ModifieRepertoire(REPERTOIRE_ISO, 1, "MesIso\\");
    const CString iso = carol->GetDefinitionRepertoire(REPERTOIRE_ISO).nom;
    m_dossier.Ecrit("data/users/carol/Gammes/a.ovn", "plan");
    const CString ailleurs = m_dossier.Win("ailleurs/gammes/");
    {
        CUserDlgModif d;
        EXPECT_EQ(Pilote(d,
                         [&] {
                             Choisit(d, CUserDlgModif::IDC_UTILISATEURS, "carol");
                             EXPECT_EQ(d.GetUtilisateurModifie(), carol);
                             Capture(d, "utilisateur-modification");
                             Clique(d, 1341); // other
                             d.GetDlgItem(1342)->SetWindowText("");
                             Tape(d, 1342, ailleurs.c_str());
                             Clique(d, IDOK);
                         }),
                  IDOK);
    }
    EXPECT_EQ(carol->GetRepertoire(REPERTOIRE_GAMMES), ailleurs);
    EXPECT_EQ(carol->GetDefinitionRepertoire(REPERTOIRE_ISO).nom, iso);
    EXPECT_EQ(m_dossier.Lit("ailleurs/gammes/a.ovn"), "plan");
    EXPECT_FALSE(fs::exists(Racine("carol") + "/Gammes"));
    EXPECT_TRUE(carol->VerifieMotDePasse("c4rol")); // empty password boxes keep it

    // Dave goes without his folders, carol with hers; her plans outside her main folder stay.
    {
        CUserDlgDelete d;
        Pilote(d, [&] {
            Choisit(d, CUserDlgDelete::IDC_UTILISATEURS, "dave");
            Capture(d, "utilisateur-suppression");
            Clique(d, IDOK);
        });
    }
    EXPECT_EQ(ListeUsersGlobal->ChercheUtilisateur("dave"), nullptr);
    EXPECT_TRUE(fs::is_directory(Racine("dave")));
    m_boites.AjouteReponse(IDYES);
    {
        CUserDlgDelete d;
        Pilote(d, [&] {
            Choisit(d, CUserDlgDelete::IDC_UTILISATEURS, "carol");
            Choisit(
                d, CUserDlgDelete::IDC_DOSSIERS,
                CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0).c_str());
            Clique(d, IDOK);
        });
    }
    EXPECT_EQ(ListeUsersGlobal->ChercheUtilisateur("carol"), nullptr);
    EXPECT_FALSE(fs::exists(Racine("carol")));
    EXPECT_EQ(m_dossier.Lit("ailleurs/gammes/a.ovn"), "plan");
    EXPECT_TRUE(fs::is_directory(Racine("demo")));
}

TEST_F(GestionUtilisateurs, AChangeOfUserNeedsThePasswordUnlessAnAdministratorAsksAndOnlyHeChangesTheCompany)
{
    DefinitionUtilisateur def;
    def.nom = "carol";
    def.motDePasse = "c4rol";
    def.dossiers = {{0, 0, m_dossier.Win("data/users/carol/")}};
    CUser* carol = ListeUsersGlobal->CreeUtilisateur(m_demo, def);
    ASSERT_NE(carol, nullptr);
    m_demo->SetMotDePasse("d3mo");
    // Carol asks for demo: a wrong password keeps her, the right one changes the user.
    UtilisateurCourant = carol;
    for (const char* motDePasse : {"faux", "d3mo"}) {
        CUserDlgChgLogin d;
        EXPECT_EQ(Pilote(d,
                         [&] {
                             EXPECT_TRUE(d.GetDlgItem(CUserDlgChgLogin::IDC_PASSWORD)->IsWindowVisible());
                             Choisit(d, CUserDlgChgLogin::IDC_USER, "demo");
                             Tape(d, CUserDlgChgLogin::IDC_PASSWORD, motDePasse);
                             Clique(d, IDOK);
                         }),
                  IDOK);
    }
    EXPECT_EQ(UtilisateurCourant, m_demo);
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(
        m_boites.GetBoites()[0].texte,
        CatalogueMessages.GetMessage(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::MOT_PASSE_INCORRECT, 0));
    EXPECT_EQ(std::string(RegistreProgramme.LitValeur("LASTUSER", GetCleRegistre(), HKEY_CURRENT_USER).c_str()),
              "demo");
    // The administrator takes carol's place without her password.
    {
        CUserDlgChgLogin d;
        Pilote(d, [&] {
            EXPECT_FALSE(d.GetDlgItem(CUserDlgChgLogin::IDC_PASSWORD)->IsWindowVisible());
            Choisit(d, CUserDlgChgLogin::IDC_USER, "carol");
            Clique(d, IDOK);
        });
    }
    EXPECT_EQ(UtilisateurCourant, carol);

    // Carol changes her e-mail address; the company's details she cannot change stay.
    const CString societe = ListeUsersGlobal->m_sNomSociete;
    {
        CUserDlgInfo d;
        Pilote(d, [&] {
            EXPECT_FALSE(d.GetDlgItem(2600)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(CUserDlgInfo::IDC_NOM_UTILISATEUR)->IsWindowEnabled());
            d.SetDlgItemText(2600, "Autre");
            Tape(d, CUserDlgInfo::IDC_EMAIL_UTILISATEUR, "carol@atelier");
            Capture(d, "utilisateur-informations");
            Clique(d, IDOK);
        });
    }
    ListeUsers relue;
    ASSERT_EQ(relue.Charge(ListeUsersGlobal->GetNomFichier()), 0);
    EXPECT_EQ(relue.m_sNomSociete, societe);
    ASSERT_NE(relue.ChercheUtilisateur("carol"), nullptr);
    EXPECT_EQ(relue.ChercheUtilisateur("carol")->GetWeb(), "carol@atelier");
}

// A users file that cannot be written back (a folder stands where it was) is said at each
// change, with its path and the system's reason, instead of the change being lost at the next
// start without a word; the change holds for the session.
TEST_F(GestionUtilisateurs, AUsersFileThatCannotBeWrittenIsSaidAtEachChange)
{
    const std::string fichier = CheminHote(ListeUsersGlobal->GetNomFichier()).str();
    fs::remove(fichier);
    fs::create_directories(fichier);
    const size_t avant = m_boites.GetBoites().size();
    ASSERT_EQ(Cree("erin", "e"), IDOK);
    EXPECT_NE(ListeUsersGlobal->ChercheUtilisateur("erin"), nullptr);
    ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
    const CString attendu =
        CatalogueMessages.GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " +
        ListeUsersGlobal->GetNomFichier() + ": ";
    EXPECT_EQ(m_boites.GetBoites().back().texte.Find(attendu), 0) << m_boites.GetBoites().back().texte.str();
    EXPECT_GT(m_boites.GetBoites().back().texte.GetLength(), attendu.GetLength()) << "with the system's reason";
}

TEST_F(GestionUtilisateurs, NoToTheFoldersQuestionDeletesTheUserAndKeepsHisFolders)
{
    ASSERT_EQ(Cree("frank", "fr"), IDOK);
    ASSERT_TRUE(fs::is_directory(Racine("frank")));
    m_boites.AjouteReponse(IDNO);
    {
        CUserDlgDelete d;
        Pilote(d, [&] {
            Choisit(d, CUserDlgDelete::IDC_UTILISATEURS, "frank");
            Choisit(
                d, CUserDlgDelete::IDC_DOSSIERS,
                CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0).c_str());
            Clique(d, IDOK);
        });
    }
    EXPECT_EQ(ListeUsersGlobal->ChercheUtilisateur("frank"), nullptr);
    EXPECT_TRUE(fs::is_directory(Racine("frank")));
    ListeUsers relue;
    ASSERT_EQ(relue.Charge(ListeUsersGlobal->GetNomFichier()), 0);
    EXPECT_EQ(relue.ChercheUtilisateur("frank"), nullptr);
}

} // namespace
