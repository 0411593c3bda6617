// The machine dialog on a copy of the default installation, logged in as the demo user: an
// installation chosen, changed and saved; a tolerance typed on its page and written at OK; a
// controller that does not load and its error list; the name dialog's refusals; the pages'
// handling of an installation's settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/preferences/NCPreferenceLib.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/TexteQt.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/setup/CDialogLogerr.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/setup/CMachineDlgAssociations.h"
#include "ui/setup/CMachineDlgGeneral.h"
#include "ui/setup/CMachineDlgMULVO.h"
#include "ui/setup/CMachineDlgNouvelle.h"
#include "ui/setup/CMachineDlgParamUlvo.h"
#include "ui/setup/CMachineDlgSelection.h"
#include "ui/setup/CMachineDlgTolerance.h"
#include "ui/controls/NCSECBitmapButton.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

namespace fs = std::filesystem;

// The fixture puts the demo user, a private preferences object, the program's window resources and
// a message-box hook in place before a test, then puts them back or clears them. Tests build a
// CMachineDlg, hand their steps to Execute and act on the running window through Choisit and
// Saisit. Boxes raised on the way are answered and recorded by the inherited m_boites, whose list
// grows through a test. What was saved is checked by reading the file into a new NCMachineMove.
class MachineDlgTest : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        InstalleMoteur();
        ASSERT_TRUE(InitialiseCatalogues());
        ChargeUtilisateurs();
        // A fatal assertion in SetUp makes gtest skip the test body, so the tests can use m_demo
        // without checking it again.
        ASSERT_NE(ListeUsersGlobal, nullptr);
        m_demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(m_demo, nullptr);
        UtilisateurCourant = m_demo;
        // The old pointer is kept before it is replaced. m_preferences is a member and dies with
        // the fixture, so the global must not still point to it after TearDown.
        m_preferencesAvant = PreferencesCourantes;
        PreferencesCourantes = &m_preferences;
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        m_crochetAvant = CrochetBoiteMessage;
        // Messages raised through the hook end in NCBoitesMessage::Affiche, and its result goes
        // back to the caller as the answer to the box. Without this, the tests could not script a
        // Yes or read a refusal's text.
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
    }
    void TearDown() override
    {
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        CrochetBoiteMessage = m_crochetAvant;
        // The user is set to null, while the hook and the preferences get their former values
        // back. All of it is done before the base class takes down the installation the test ran
        // on.
        UtilisateurCourant = nullptr;
        PreferencesCourantes = m_preferencesAvant;
        InstallationApplication::TearDown();
    }
    // Gives the host path of a file in the demo user's installation folder, so that a test can
    // look at the disk without going through the dialog.
    std::string Machines(const std::string& nom) const { return m_dossier.Hote("data/users/demo/Machines/" + nom); }
    // Runs the dialog modally; the steps run once it shows, then it is cancelled unless the
    // steps close it themselves.
    static INT_PTR Execute(CMachineDlg& dialogue, const std::function<void(CMachineDlg&)>& etapes,
                           bool fermeture = true)
    {
        // The timer must be armed before DoModal, which blocks until the dialog ends; the callback
        // runs from the dialog's own event loop. The dialog can be captured by reference because
        // this function does not return before that loop does.
        QTimer::singleShot(0, [&dialogue, etapes, fermeture] {
            ASSERT_TRUE(AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
            etapes(dialogue);
            // A failed ASSERT in the steps leaves the steps' own lambda and nothing more, so this
            // line still runs and lets DoModal return. With fermeture false, the steps must close
            // the dialog themselves, and their result is the one returned.
            if (fermeture) dialogue.EndDialog(IDCANCEL);
        });
        return dialogue.DoModal();
    }
    static void Choisit(CMachineDlg& dialogue, int id, const char* texte)
    {
        // Chooses an entry as a user would. SetCurSel by itself notifies no parent, as in Win32,
        // so the CBN_SELCHANGE the dialog reacts to is sent by hand afterwards.
        auto* combo = dynamic_cast<CComboBox*>(dialogue.GetDlgItem(id));
        ASSERT_NE(combo, nullptr);
        // Starting at -1 searches the list from its first entry, and the whole text must match:
        // "fraiseuse3.mch" cannot land on "fraiseuse3_chargeur.mch". A text that is not found
        // gives a negative index, which the next check reports.
        const int i = combo->FindStringExact(-1, texte);
        ASSERT_GE(i, 0) << texte;
        combo->SetCurSel(i);
        dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
    }
    static void Saisit(CWnd& page, int id, const char* texte)
    {
        // Types into a page's field and leaves it. The pages take a value when EN_KILLFOCUS
        // arrives, so setting the text without that message would test nothing.
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        page.SetDlgItemText(id, texte);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(c->m_hWnd));
    }
    static CString Texte(CWnd& fenetre, int id)
    {
        CString t;
        fenetre.GetDlgItemText(id, t);
        return t;
    }

    // Found in ListeUsersGlobal, not created here, so the fixture does not delete it.
    CUser* m_demo = nullptr;
    NCPreferenceLib m_preferences;
    NCPreferenceLib* m_preferencesAvant = nullptr;
    NCCrochetBoiteMessage m_crochetAvant = nullptr;
};

// The dialog opens without an installation name, so the whole path is covered: choose, load,
// change the kinematics and the controller, save, then read the file again.
TEST_F(MachineDlgTest, AChosenInstallationTakesTheChosenKinematicsAndControllerAndSavesThem)
{
    CMachineDlg dialogue(m_demo, CString(), nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        // No name: nothing is loaded.
        EXPECT_EQ(d.GetMachineMove(), nullptr);
        // Choosing the name is what loads the installation: GetMachineMove was null just before
        // and must now give an object.
        Choisit(d, CMachineDlg::IDC_NOM, "fraiseuse3.mch");
        ASSERT_NE(d.GetMachineMove(), nullptr);
        EXPECT_TRUE(d.IsMachineComplete());
        EXPECT_EQ(Texte(d, CMachineDlg::IDC_CINEMATIQUE), CString("fraiseuse3"));
        // The controller shows as the system writes its path; the installation keeps it stored.
        EXPECT_EQ(Texte(d, CMachineDlg::IDC_CONTROLEUR), CString("fraisage_iso/control.lvo"));
        EXPECT_EQ(d.GetMachineMove()->GetControleur(), CString("fraisage_iso\\control.lvo"));
        EXPECT_FALSE(d.GetDlgItem(CMachineDlg::IDC_ERREURS)->IsWindowVisible());
        // The kinematics and the controller of the five-axis mill.
        Choisit(d, CMachineDlg::IDC_CINEMATIQUE, "fraiseuse5");
        // Completeness is checked once both choices are made; the state between the new kinematics
        // and the new controller is not tested. The installation is asked for again from the
        // dialog rather than kept from before the change.
        Choisit(d, CMachineDlg::IDC_CONTROLEUR, "fraisage5_iso/control.lvo");
        ASSERT_NE(d.GetMachineMove(), nullptr);
        EXPECT_TRUE(d.IsMachineComplete());
        EXPECT_TRUE(d.GetMachineMove()->IsModifie());
        // The flag is read on both sides of this command. Had it not been set before, finding it
        // clear afterwards would not show that saving cleared it.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CMachineDlg::IDC_SAUVE, BN_CLICKED), 0);
        EXPECT_FALSE(d.GetMachineMove()->IsModifie());
    });
    // A new object reads the file, so the checks below speak of what was written and not of what
    // the dialog held in memory. Charge gives 0 on success.
    NCMachineMove relue;
    ASSERT_EQ(relue.Charge(CString(Machines("fraiseuse3.mch").c_str())), 0);
    EXPECT_EQ(relue.GetCinematique(), CString("fraiseuse5"));
    EXPECT_EQ(relue.GetControleur(), CString("fraisage5_iso\\control.lvo"));
    // The preview picture lies beside the installation.
    EXPECT_TRUE(fs::is_regular_file(Machines("fraiseuse3.jpg")));
}

// Two sets of tolerances are followed: the page's own copy, which changes when a field is left,
// and the channel's, which must stay as it was until OK. The file is then read to see that both
// the accepted and the rejected entries ended as expected.
TEST_F(MachineDlgTest, ATypedToleranceReachesTheInstallationOnlyAtOk)
{
    const CString chemin(Machines("fraiseuse3.mch").c_str());
    // The answer is queued before the dialog runs, because the question comes up inside the modal
    // loop, where the test could no longer reply in time.
    m_boites.AjouteReponse(IDYES); // save the changes at OK
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    const INT_PTR resultat = Execute(
        dialogue,
        [](CMachineDlg& d) {
            ASSERT_TRUE(d.IsMachineComplete());
            CMachineDlgTolerance& page = d.GetPageTolerance();
            // This refers to the channel's live tolerances, not to a copy, so a value that slipped
            // through before OK would show in it. The value before typing is noted for that
            // comparison.
            NCToleranceMachine& canal = *d.GetMachineMove()->GetCanal(0)->GetTolerances();
            const float avant = canal.m_fDecoupageRotatifRapide;
            // The field is in degrees and the copy in radians: 15 x 3.14159265 / 180 = 0.2617994.
            Saisit(page, 2615, "15");
            EXPECT_NEAR(page.GetCopie().m_fDecoupageRotatifRapide, 0.2617994f, 1e-6f);
            EXPECT_FLOAT_EQ(canal.m_fDecoupageRotatifRapide, avant);
            // Below its range: the stored value comes back, nothing is stored.
            Saisit(page, 2612, "0.05");
            EXPECT_EQ(Texte(page, 2612), CString("0.5"));
            // The count is a whole number and the fraction is cut, not rounded: "123.9" gives 123,
            // where rounding would give 124.
            Saisit(page, 2636, "123.9");
            EXPECT_EQ(page.GetCopie().m_nNombrePointsMax, 123);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        },
        false);
    // IDOK shows that the dialog was ended by its own OK. Execute was told not to close it, since
    // its own closing uses IDCANCEL.
    EXPECT_EQ(resultat, IDOK);
    NCMachineMove relue;
    ASSERT_EQ(relue.Ouvre(chemin), 0);
    const NCToleranceMachine& t = *relue.GetCanal(0)->GetTolerances();
    EXPECT_NEAR(t.m_fDecoupageRotatifRapide, 0.2617994f, 1e-5f);
    // The entry "0.05" was rejected, so the file must still hold the earlier 0.5 degree, which is
    // 0.5 x 0.017453292 = 0.0087266 radian.
    EXPECT_NEAR(t.m_fDecoupageRotatif, 0.5f * 0.017453292f, 1e-6f);
    EXPECT_EQ(t.m_nNombrePointsMax, 123);
}

// A controller that fails to load must not lose the installation: it stays loaded but incomplete,
// the errors button appears, and the log names what was not found.
TEST_F(MachineDlgTest, AControllerThatDoesNotLoadShowsTheErrorsButtonAndItsLog)
{
    // The include names a file that does not exist, with brackets and braces in its name to be
    // found again in the log. The file is written before the dialog is built so that the
    // controller list can offer it; Choisit fails on a text the list lacks.
    m_dossier.Ecrit("data/users/demo/Controleurs/casse/control.lvo", "#include \"[absent]{1}.lvo\"\nNAXE=3,X,1\n");
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        Choisit(d, CMachineDlg::IDC_CONTROLEUR, "casse/control.lvo");
        ASSERT_NE(d.GetMachineMove(), nullptr);
        EXPECT_FALSE(d.IsMachineComplete());
        EXPECT_TRUE(d.GetDlgItem(CMachineDlg::IDC_ERREURS)->IsWindowVisible());
        // The log the errors button shows: every line whole, brackets and braces included.
        const CString journal = d.GetMachineMove()->GetNomFichierErreurs(0);
        // Find gives -1 when the text is absent, so this checks that the path contains the log's
        // name, wherever its folder is.
        EXPECT_NE(journal.Find("nctape_errors_DLG_0.log"), -1);
        CDialogLogerr erreurs(journal, &d);
        // A second modal loop runs inside the first. Its callback is armed before its DoModal and
        // must end it itself: the closing done by Execute applies to the outer dialog and is
        // reached only after these steps return.
        QTimer::singleShot(0, [&erreurs] {
            ASSERT_TRUE(AttendQue([&erreurs] { return erreurs.m_hWnd && erreurs.IsWindowVisible(); }));
            NCListeProgString& lignes = erreurs.GetEditeur().GetLignes();
            std::string tout;
            // Each line is followed by a line break, so the text searched for below is found only
            // if it lies whole on one line of the editor.
            for (UINT i = 0; i < lignes.GetNombre(); ++i) tout += std::string(lignes.Element(i)->texte.c_str()) + "\n";
            EXPECT_NE(tout.find("[absent]{1}"), std::string::npos) << tout;
            erreurs.EndDialog(IDOK);
        });
        erreurs.DoModal();
    });
}

// The names are first checked through VerifieNom with no window open, then one refusal and one
// acceptance are played in the real dialog.
TEST_F(MachineDlgTest, TheNameDialogRefusesTakenAndForeignNames)
{
    // One row gives the mode, the typed name and the name expected back. For a refusal, accepte is
    // null and refus holds the four arguments GetMessage needs to build the expected text. The
    // extension is compared with its case: "neuve.mch" passes, "neuve.MCH" is refused like
    // "neuve.txt".
    struct Cas {
        int mode;
        const char* nom;
        const char* accepte; // null: refused
        int refus[4];
    } cas[] = {
        {CMachineDlgNouvelle::MODE_INSTALLATION, "neuve", "neuve.mch", {}},
        {CMachineDlgNouvelle::MODE_INSTALLATION, "neuve.mch", "neuve.mch", {}},
        {CMachineDlgNouvelle::MODE_INSTALLATION, "neuve.MCH", nullptr, {3, 11, 12, 0}},
        {CMachineDlgNouvelle::MODE_INSTALLATION, "neuve.txt", nullptr, {3, 11, 12, 0}},
        {CMachineDlgNouvelle::MODE_INSTALLATION, "fraiseuse3", nullptr, {3, 13, 1, 0}},
        {CMachineDlgNouvelle::MODE_INSTALLATION, "..\\..\\dehors", nullptr, {3, 11, 12, 0}},
        {CMachineDlgNouvelle::MODE_CINEMATIQUE, "fraiseuse3", nullptr, {3, 13, 1, 1}},
        // A file of that name does not block a kinematics folder.
        {CMachineDlgNouvelle::MODE_CINEMATIQUE, "fraiseuse3.mch", "fraiseuse3.mch", {}},
        {CMachineDlgNouvelle::MODE_CINEMATIQUE, "neuve", "neuve", {}},
    };
    for (const Cas& c : cas) {
        CMachineDlgNouvelle dialogue(c.mode);
        CString nom = c.nom;
        // VerifieNom both answers and edits: an empty result means accepted, and the name passed
        // in may have been completed. In installation mode "neuve" comes back as "neuve.mch"; in
        // kinematics mode it stays "neuve", as a folder has no extension to add.
        const CString refus = dialogue.VerifieNom(nom);
        if (c.accepte) {
            EXPECT_TRUE(refus.IsEmpty()) << c.nom;
            EXPECT_EQ(nom, CString(c.accepte)) << c.nom;
        } else {
            EXPECT_EQ(refus, GetMessage(c.refus[0], c.refus[1], c.refus[2], c.refus[3])) << c.nom;
        }
    }
    // In the window: the refusal's box, the field emptied and the dialog still open.
    CMachineDlgNouvelle dialogue(m_demo, CString());
    // No closing call is made in this callback: the second OK, with a free name, must end the
    // dialog. If that name were refused, DoModal would not return IDOK.
    QTimer::singleShot(0, [&dialogue, this] {
        ASSERT_TRUE(AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
        dialogue.SetDlgItemText(CMachineDlgNouvelle::IDC_NOM, "fraiseuse3");
        dialogue.SendMessage(WM_COMMAND, IDOK, 0);
        // A count of one also shows that the refusals checked in the loop above raised no box:
        // VerifieNom hands its message back, and the window is what displays it.
        ASSERT_EQ(m_boites.GetBoites().size(), 1u);
        EXPECT_EQ(m_boites.GetBoites()[0].texte,
                  GetMessage(3, MsgFichierExisteDeja::GROUPE, MsgFichierExisteDeja::FICHIER_EXISTE_DEJA, 0));
        EXPECT_TRUE(dialogue.IsWindowVisible());
        EXPECT_EQ(Texte(dialogue, CMachineDlgNouvelle::IDC_NOM), CString());
        dialogue.SetDlgItemText(CMachineDlgNouvelle::IDC_NOM, "neuve");
        dialogue.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialogue.DoModal(), IDOK);
    EXPECT_EQ(dialogue.GetNom(), CString("neuve.mch"));
}

// With the builder program absent, the button must report it, and the dialog must still go through
// the same reload as after a successful run.
TEST_F(MachineDlgTest, AMissingMachineBuilderIsSaidAndTheInstallationReloads)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [this](CMachineDlg& d) {
        ASSERT_TRUE(d.IsMachineComplete());
        // Its arguments: the kinematics file of the chosen kinematics and the user's name.
        const std::vector<std::string> arguments = d.GetArgumentsTravex("fraiseuse3");
        ASSERT_EQ(arguments.size(), 2u);
        EXPECT_NE(arguments[0].find("fraiseuse3\\control.kin"), std::string::npos) << arguments[0];
        EXPECT_EQ(arguments[1], "demo");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CMachineDlg::IDC_TRAVEX, BN_CLICKED), 0);
        ASSERT_EQ(m_boites.GetBoites().size(), 1u);
        // A position of 0 means that the box begins with the catalogue's message. The program's
        // name is looked for separately, anywhere in the text.
        EXPECT_EQ(m_boites.GetBoites()[0].texte.Find(GetMessage(
                      3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                      MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME)),
                  0);
        EXPECT_NE(m_boites.GetBoites()[0].texte.Find("Travex"), -1);
        // Reloaded as after a run, and marked changed.
        ASSERT_NE(d.GetMachineMove(), nullptr);
        EXPECT_TRUE(d.IsMachineComplete());
        // The installation counts as changed even though the builder did not start and nothing was
        // typed.
        EXPECT_TRUE(d.GetMachineMove()->IsModifie());
    });
}

// Without an installation the builder button has two outcomes, tried in turn in the same window:
// no kinematics chosen gives advice, a chosen one leads to a launch attempt.
TEST_F(MachineDlgTest, WithNoInstallationTheBuilderButtonOpensTheChosenKinematicsOrSaysWhatToChoose)
{
    CMachineDlg dialogue(m_demo, CString(), nullptr);
    Execute(dialogue, [this](CMachineDlg& d) {
        // The widget itself is clicked instead of sending WM_COMMAND. A disabled button would
        // ignore the click, so this also shows that it can be used before an installation is
        // chosen.
        QWidget* bouton = d.GetDlgItem(CMachineDlg::IDC_TRAVEX)->GetWidget();
        // Nothing chosen and no plan open: what to choose, and nothing started.
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_EQ(m_boites.GetBoites().size(), 1u);
        EXPECT_EQ(m_boites.GetBoites()[0].texte,
                  GetMessage(3, MsgControleurCinematique::GROUPE,
                             MsgControleurCinematique::CHOISISSEZ_ABORD_INSTALLATION, 0));
        // A kinematics chosen: the builder is started on it (here it is missing, and says so
        // with its command line).
        Choisit(d, CMachineDlg::IDC_CINEMATIQUE, "fraiseuse5");
        QTest::mouseClick(bouton, Qt::LeftButton);
        // Boxes add up over the test, so the second click must bring the total to two, and its box
        // is at index 1.
        ASSERT_EQ(m_boites.GetBoites().size(), 2u);
        EXPECT_NE(m_boites.GetBoites()[1].texte.Find("fraiseuse5\\control.kin"), -1)
            << m_boites.GetBoites()[1].texte.c_str();
        // Choosing a kinematics and trying to start the builder on it does not create an
        // installation.
        EXPECT_EQ(d.GetMachineMove(), nullptr);
    });
}

// The picture buttons beside the choices draw their whole caption right of their picture, in
// French and in English.
TEST_F(MachineDlgTest, TheButtonsBesideTheChoicesShowTheirWholeCaptionsInBothLanguages)
{
    for (const char* catalogue : {"francais.txt", "english.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        // The catalogue is replaced before the dialog is built, so that the dialog is opened anew
        // with the texts of the language under test.
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
        Execute(dialogue, [catalogue](CMachineDlg& d) {
            for (const int id : {CMachineDlg::IDC_NOUVELLE, CMachineDlg::IDC_TRAVEX}) {
                auto* bouton = dynamic_cast<stingray::foundation::NCSECBitmapButton*>(d.GetDlgItem(id));
                ASSERT_NE(bouton, nullptr) << id;
                CString texte;
                bouton->GetWindowText(texte);
                // An empty caption has no width and would pass the measurement below, so it is
                // ruled out first.
                ASSERT_FALSE(texte.IsEmpty()) << catalogue << ": " << id;
                CClientDC dc(bouton);
                // The text's width in the button's own device context is compared with the
                // rectangle left for text, not with the whole button, since the picture takes part
                // of it.
                EXPECT_LE(dc.GetTextExtent(texte).cx, bouton->GetRectTexte().Width())
                    << catalogue << ": \"" << texte.c_str() << "\" cut by its button";
            }
        });
    }
}

// The memory folder's browser is the shared chooser in the session's language: its buttons,
// and a typed folder that does not exist refused with its name; a cancel leaves the folder.
TEST_F(MachineDlgTest, TheMemoryFolderBrowserSpeaksTheSessionsLanguageAndRefusesAMissingFolder)
{
    // The name contains a space and "%d" on purpose: the refusal must repeat it exactly as typed,
    // which it would not if the name were taken as a format string.
    const CString absent = CheminWindows(m_dossier.Hote("absent 100%d").c_str());
    // Each row gives a language, its own word for cancel, the other language's word and the full
    // refusal expected. The French language name is written as two literals because the "a" after
    // \xe7 is a hexadecimal digit and would otherwise be read as part of the escape.
    const struct {
        const char* langue;
        const char* annuler;
        const char* autreAnnuler;
        CString message;
    } cas[] = {{"English", "Cancel", "Annuler", "The folder " + absent + " does not exist."},
               {"Fran\xe7"
                "ais",
                "Annuler", "Cancel", "Le dossier " + absent + " n'existe pas."}};
    for (const auto& c : cas) {
        ASSERT_TRUE(CatalogueMessages.ChoisitLangue(c.langue));
        // The boxes of the first language are still in the list during the second, so the check is
        // on one more box than before, not on a total of one.
        const size_t boites = m_boites.GetBoites().size();
        CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
        Execute(dialogue, [&](CMachineDlg& d) {
            CMachineDlgAssociations& page = d.GetPageAssociations();
            const CString avant = Texte(page, CMachineDlgAssociations::IDC_MEMOIRE);
            std::vector<QString> boutons;
            bool tape = false, annule = false;
            QTimer pilote;
            // The chooser runs its own modal loop inside the SendMessage below, so the test can
            // act on it only from a timer. A tick makes at most one click and returns: the first
            // click submits the missing folder, a later one cancels.
            QObject::connect(&pilote, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    // The chooser is recognised among the visible top-level windows by its title.
                    // Other windows, the machine dialog included, are passed over.
                    if (!w->isVisible() || w->windowTitle() != "_Selectionnez un repertoire memoire") continue;
                    auto* nom = w->findChild<QLineEdit*>();
                    if (!nom) continue;
                    const QList<QPushButton*> liste = w->findChildren<QPushButton*>();
                    // Captions are collected until the folder has been typed. A tick that found no
                    // OK button would collect them again, which does no harm, as they are only
                    // searched afterwards.
                    if (!tape)
                        for (QPushButton* b : liste) boutons.push_back(b->text());
                    for (QPushButton* b : liste) {
                        if (!tape && b->text() == "OK") {
                            nom->clear();
                            QTest::keyClicks(nom, QtDeTexte(absent));
                            // Set before the click, so that the next tick moves on to the cancel
                            // button instead of typing the folder again.
                            tape = true;
                            QTest::mouseClick(b, Qt::LeftButton);
                            return;
                        }
                        // Its cancel button, whatever its text.
                        if (tape && !annule && (b->text() == "Annuler" || b->text() == "Cancel")) {
                            // Either language's word is accepted here so that the chooser closes
                            // even when its language is wrong; the wrong word is then reported by
                            // the checks after the loop instead of blocking the test.
                            annule = true;
                            QTest::mouseClick(b, Qt::LeftButton);
                            return;
                        }
                    }
                }
            });
            pilote.start(20);
            // The call returns once the chooser has closed, so the timer can be stopped and the
            // results read straight after it.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(CMachineDlgAssociations::IDC_PARCOURIR_MEMOIRE, BN_CLICKED),
                             LPARAM(page.GetDlgItem(CMachineDlgAssociations::IDC_PARCOURIR_MEMOIRE)->m_hWnd));
            pilote.stop();
            EXPECT_TRUE(annule) << c.langue;
            EXPECT_NE(std::find(boutons.begin(), boutons.end(), QString(c.annuler)), boutons.end()) << c.langue;
            // Finding the right word is not enough: a chooser with buttons of both languages would
            // pass the previous check, so the other word must be absent.
            EXPECT_EQ(std::find(boutons.begin(), boutons.end(), QString(c.autreAnnuler)), boutons.end()) << c.langue;
            ASSERT_EQ(m_boites.GetBoites().size(), boites + 1) << c.langue;
            EXPECT_EQ(m_boites.GetBoites().back().texte, c.message);
            EXPECT_EQ(Texte(page, CMachineDlgAssociations::IDC_MEMOIRE), avant);
        });
    }
    // The loop ends on French, so the session is put back to English before the test finishes.
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
}

TEST_F(MachineDlgTest, TheExpandedDialogShowsTheCurrentTabsPageAlone)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        // The order is that of the tabs: index 2 is both the tolerance page here and the third
        // tab. A page out of order would make the comparisons below fail.
        CWnd* pages[] = {&d.GetPageGeneral(), &d.GetPageAssociations(), &d.GetPageTolerance(),
                         &d.GetPageCorrespondance(), &d.GetPageMenu()};
        // Gives the indices of the visible pages. Comparing the whole list with {0} or {2} checks
        // at once that the right page shows and that the four others are hidden.
        const auto visibles = [&] {
            std::vector<int> v;
            for (int i = 0; i < 5; ++i)
                if (pages[i]->IsWindowVisible()) v.push_back(i);
            return v;
        };
        QTest::mouseClick(d.GetDlgItem(CMachineDlg::IDC_DETAILS)->GetWidget(), Qt::LeftButton);
        ASSERT_TRUE(d.GetOnglets().IsWindowVisible());
        EXPECT_EQ(visibles(), std::vector<int>{0});
        QTabBar* barre = d.GetOnglets().GetOngletsQt()->tabBar();
        // The click lands in the middle of the third tab of the Qt bar, so the page change goes
        // through the same path as a user's and not through ActivateTab.
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(2).center());
        EXPECT_EQ(visibles(), std::vector<int>{2});
        // Collapsed and expanded again: the first page alone.
        QTest::mouseClick(d.GetDlgItem(CMachineDlg::IDC_DETAILS)->GetWidget(), Qt::LeftButton);
        // The third tab was current before collapsing, so finding page 0 afterwards shows that
        // expanding starts again at the first tab.
        QTest::mouseClick(d.GetDlgItem(CMachineDlg::IDC_DETAILS)->GetWidget(), Qt::LeftButton);
        EXPECT_EQ(visibles(), std::vector<int>{0});
    });
}

// Each page of the expanded dialog shows every label and field whole, none over another.
TEST_F(MachineDlgTest, EveryPageOfTheDetailsShowsItsControlsWhole)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        CWnd* pages[] = {&d.GetPageGeneral(), &d.GetPageAssociations(), &d.GetPageTolerance(),
                         &d.GetPageCorrespondance(), &d.GetPageMenu()};
        QTest::mouseClick(d.GetDlgItem(CMachineDlg::IDC_DETAILS)->GetWidget(), Qt::LeftButton);
        QTabBar* barre = d.GetOnglets().GetOngletsQt()->tabBar();
        for (int i = 0; i < 5; ++i) {
            // Each tab is brought up before its page is measured, so that the controls are
            // examined as displayed.
            QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(i).center());
            // The helpers give back one text per fault, and ADD_FAILURE does not stop the test, so
            // a single run lists the faults of all five pages.
            for (const std::string& faute : ControlesMalPlaces(*pages[i]))
                ADD_FAILURE() << "page " << i << ": " << faute;
            for (const std::string& faute : TextesCoupes(*pages[i])) ADD_FAILURE() << "page " << i << ": " << faute;
        }
    });
}

// The viewer is not modal: it is created, questioned directly and destroyed by the test, without
// Execute.
TEST_F(MachineDlgTest, TheViewerListsTheInstallationsAndInsertsTheChosenOneIntoThePlan)
{
    // This file has the right extension but no installation inside. It must be missing from the
    // list below, which shows that the viewer looks at the content and not just at the name.
    m_dossier.Ecrit("data/users/demo/Machines/autre.mch", "[[Pas une machine]]\n");
    CMachineDlgSelection visionneuse(nullptr);
    ASSERT_TRUE(visionneuse.CreeFenetre());
    std::vector<std::string> noms;
    for (int i = 0; i < visionneuse.GetListe().GetItemCount(); ++i)
        noms.push_back(visionneuse.GetListe().GetItemText(i, 0).c_str());
    // The names are sorted before the comparison, so the order in which the viewer lists them is
    // not part of the test.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms,
              (std::vector<std::string>{"fraiseuse3.mch", "fraiseuse3_chargeur.mch", "fraiseuse5.mch", "tour2.mch"}));
    // Without a plan, OK is off and nothing is inserted.
    EXPECT_FALSE(visionneuse.GetDlgItem(CMachineDlgSelection::IDC_OK)->IsWindowEnabled());
    visionneuse.GetListe().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // A row is selected first, so the refusal comes from the absence of a plan and not from an
    // empty selection.
    EXPECT_FALSE(visionneuse.InsereDansGamme());
    visionneuse.DestroyWindow();
}

// The page shows the channel's menu in screens of fourteen rows and keeps the edits itself until
// EcritMachine. The test changes the menu directly, then scrolls and writes back through the page.
TEST_F(MachineDlgTest, TheControllerMenuPageShowsFourteenEntriesAScreenAndKeepsChangesAcrossScreens)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        ASSERT_NE(d.GetMachineMove(), nullptr);
        // A reference to the channel's real menu: remplit fills it under the page, and the last
        // checks read in it what the page wrote.
        NCMachineListeMenuUlvo& menu = *d.GetMachineMove()->GetCanal(0)->GetMenu();
        CMachineDlgParamUlvo& page = d.GetPageMenu();
        // The page shows on its own tab.
        d.GetOnglets().ActivateTab(4);
        // Rebuilds the menu with n entries and has the page read it again. Entry 1 is a list set
        // to "b"; the others are unticked boxes, and the choices given to them are not used by the
        // checks.
        const auto remplit = [&](int n) {
            menu.Vide();
            for (int i = 0; i < n; ++i) {
                NCMachineMenuUlvo& e = *menu.AjouteElement();
                e.m_nGenre = i == 1 ? NCMachineMenuUlvo::LISTE : NCMachineMenuUlvo::CASE_A_COCHER;
                e.m_variable.Format("V%d", i);
                e.m_valeur = i == 1 ? "b" : "0";
                e.m_choix = "a/b/";
            }
            page.AfficheMachine();
        };
        // 13 entries: one screen; 14: a second, empty one; 15: a second with one row.
        for (const auto& [n, ecrans] : {std::pair{13, 1}, std::pair{14, 2}, std::pair{15, 2}}) {
            remplit(n);
            EXPECT_EQ(page.GetNombreEcrans(), ecrans) << n;
            EXPECT_EQ(page.GetBarre().IsWindowVisible() != FALSE, ecrans > 1) << n;
        }
        // A list offers every piece of its choices, the empty last one included.
        auto* liste = dynamic_cast<CComboBox*>(page.GetDlgItem(CMachineDlgParamUlvo::IdControle(1, 1)));
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->GetCount(), 3);
        EXPECT_EQ(liste->GetCurSel(), 1);
        // A box ticked on screen 0 stays ticked after a trip to screen 1.
        page.CheckDlgButton(CMachineDlgParamUlvo::IdControle(0, 0), BST_CHECKED);
        // The box was ticked without a click message, so the page has to read the state of its
        // controls when it leaves a screen. SB_LINERIGHT goes one screen on; SB_LEFT returns to
        // the first.
        page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), LPARAM(page.GetBarre().m_hWnd));
        EXPECT_EQ(page.GetEcran(), 1);
        // The controls are reused from one screen to the next. Screen 1 holds 15 - 14 = 1 entry,
        // so row 0 now shows entry 14 and row 1 is hidden.
        EXPECT_TRUE(page.GetDlgItem(CMachineDlgParamUlvo::IdControle(0, 0))->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(CMachineDlgParamUlvo::IdControle(1, 0))->IsWindowVisible());
        page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), LPARAM(page.GetBarre().m_hWnd));
        EXPECT_EQ(page.GetEcran(), 0);
        EXPECT_TRUE(page.IsDlgButtonChecked(CMachineDlgParamUlvo::IdControle(0, 0)));
        // The channel takes the values only when the page writes back.
        EXPECT_EQ(menu.Element(0)->m_valeur, CString("0"));
        // Writing back covers both screens' entries, the displayed one or not; the ticked box
        // becomes "1" and the untouched list keeps "b".
        ASSERT_TRUE(page.EcritMachine());
        EXPECT_EQ(menu.Element(0)->m_valeur, CString("1"));
        EXPECT_EQ(menu.Element(1)->m_valeur, CString("b"));
    });
}

// Displaying the page is what restores missing bindings. The test notes the sample's bindings,
// erases them, displays the page and expects the same ones back.
TEST_F(MachineDlgTest, AnUnboundChannelIsBoundByNameAndItsTrihedronFromTheFirstControllerRegisters)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        NCMachineMove* machine = d.GetMachineMove();
        ASSERT_NE(machine, nullptr);
        NCMachineCanal& canal = *machine->GetCanal(0);
        // The bindings are noted in a constant list before being erased; it is the reference the
        // restored ones are compared with.
        const std::vector<int> liees = [&] {
            std::vector<int> r;
            for (int i = 0; i < machine->GetNbRegistres(); ++i) r.push_back(canal.GetAxeRegistre(i));
            return r;
        }();
        for (int r = 0; r < machine->GetNbRegistres(); ++r) canal.SetAxeRegistre(r, 0);
        for (int k = 0; k < 3; ++k) canal.GetAxesPrincipaux().SetAxe(k, -1);
        // Cleared after the erasing above, so that what the flag says later is due to the page
        // alone.
        machine->SetModifie(false);
        CMachineDlgMULVO& page = d.GetPageCorrespondance();
        page.AfficheMachine();
        // The sample's entities are named like its controller's axes: the bindings come back.
        for (int r = 0; r < machine->GetNbRegistres(); ++r) EXPECT_EQ(canal.GetAxeRegistre(r), liees[size_t(r)]) << r;
        ASSERT_EQ(page.GetTriedre().GetItemCount(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(canal.GetAxesPrincipaux().GetAxe(k), canal.GetRegistreAxeControleur(k + 1));
        // Bindings found automatically do not count as a change, so merely looking at the page
        // does not lead to a question about saving.
        EXPECT_FALSE(machine->IsModifie());
        // "<undef>" for a principal axis leaves it undefined, and the installation changed.
        page.ChoisitTriedre(0, 0);
        EXPECT_EQ(canal.GetAxesPrincipaux().GetAxe(0), -1);
        EXPECT_EQ(page.GetTriedre().GetItemText(0, 1), CString("<undef>"));
        EXPECT_TRUE(machine->IsModifie());
        // A single-channel installation cannot change channel.
        EXPECT_FALSE(page.GetDlgItem(CMachineDlgMULVO::IDC_CANAL)->IsWindowEnabled());
    });
}

TEST_F(MachineDlgTest, TheGeneralPageShowsAnUnknownRapidModeAsDirect)
{
    CMachineDlg dialogue(m_demo, "fraiseuse3.mch", nullptr);
    Execute(dialogue, [](CMachineDlg& d) {
        ASSERT_NE(d.GetMachineMove(), nullptr);
        NCMachineCanal& canal = *d.GetMachineMove()->GetCanal(0);
        CMachineDlgGeneral& page = d.GetPageGeneral();
        // 7 is a mode the page has no button for. It must fall back on the direct button instead
        // of leaving the group with none chosen.
        canal.SetModeAvanceRapide(7);
        page.AfficheMachine();
        EXPECT_TRUE(page.IsDlgButtonChecked(CMachineDlgGeneral::IDC_DIRECT));
        // A click, unlike the display, writes at once into the channel: the mode becomes 2 and the
        // installation is marked as changed, without waiting for OK.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CMachineDlgGeneral::IDC_PLONGEE, BN_CLICKED), 0);
        EXPECT_EQ(canal.GetModeAvanceRapide(), 2);
        EXPECT_TRUE(d.GetMachineMove()->IsModifie());
        EXPECT_FALSE(page.GetDlgItem(CMachineDlgGeneral::IDC_MILLIMETRE)->IsWindowEnabled());
    });
}

} // namespace
