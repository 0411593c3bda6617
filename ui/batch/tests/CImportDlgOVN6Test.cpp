// The imports of older version-6 setups on the test display, driven by mouse and keyboard: the
// PC dialog lists the configurations of the ini file's XHMCONF folder, the UNIX dialog checks
// its fields and writes the environment file, and the main frame's command opens the PC
// dialog and converts the setup chosen into a plan of the current user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/IconesProgramme.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "plan/exchange/ImportConfigOVN6.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/batch/CImportDlgOVN6.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace {

// The low four bits of a button's style hold its type as a number, not as separate flags. Types
// share bits, so the masked value has to be compared whole.
bool EstDessine(CWnd& d, int id) { return (d.GetDlgItem(id)->GetStyle() & 0x0F) == BS_OWNERDRAW; }

// The field is emptied first, as the typed characters would otherwise join the text already there.
// The text then arrives as key events on the widget, as from a user.
void Tape(CWnd& d, int id, const CString& texte)
{
    d.GetDlgItem(id)->SetWindowText("");
    QTest::keyClicks(d.GetDlgItem(id)->GetWidget(), texte.c_str());
}

// With ORVANIX_IMAGES_BATCH set to a folder, the dialog's picture is written there.
void Capture(CWnd& d, const char* nom)
{
    if (const char* images = std::getenv("ORVANIX_IMAGES_BATCH"))
        CaptureFenetre(d.GetWidget()).save((std::string(images) + "/" + nom).c_str());
}

// Line ends are dropped, and a final line end adds no empty line: "a" and "b" on two ended lines
// give two entries. A file that cannot be opened gives an empty list.
std::vector<std::string> Lignes(const std::string& hote)
{
    std::vector<std::string> lignes;
    std::ifstream f(hote);
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    return lignes;
}

class ImportDlgOVN6 : public InstallationApplication {
protected:
    void SetUp() override
    {
        // The base comes first, since the steps below use the test folder it provides.
        InstallationApplication::SetUp();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        // A fatal failure in SetUp keeps the test body from running without its message texts.
        ASSERT_TRUE(InitialiseCatalogues());
        InstalleThemeIcones();
        // WINDIR points into the test folder, so the dialog finds the orvanix.ini written by the
        // test and not one of the machine. The setting is held by pointer because it can be made
        // only once the folder is known.
        m_windows = std::make_unique<ReglageEnvironnement>("WINDIR", m_dossier.Hote("win").c_str());
        m_dossier.CreeDossier("win/");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the resources go before the base takes down the
        // installation.
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        InstallationApplication::TearDown();
    }
    std::unique_ptr<ReglageEnvironnement> m_windows;
};

TEST_F(ImportDlgOVN6, ThePcDialogListsTheConfigurationsOfTheIniFilesFolderSorted)
{
    // The names are chosen to show both the filter and the order. The text file has to be left
    // out, and b.cnf comes before sub\a.cnf because the sort is on the path relative to the
    // folder; by file name alone, a.cnf would come first.
    m_dossier.Ecrit("v6/conf/b.cnf", "");
    m_dossier.Ecrit("v6/conf/sub/a.cnf", "");
    m_dossier.Ecrit("v6/conf/notes.txt", "");
    m_dossier.Ecrit("win/orvanix.ini", "XHMCONF = " + std::string(m_dossier.Win("v6/conf").c_str()) + "\n");
    CImportDlgOVN6PC d;
    // Declared outside the steps, because the controls can be read only while the dialog is open
    // and the comparisons come after it has closed.
    std::vector<std::string> liste;
    CString ini, titre;
    EXPECT_EQ(ExecuteDialogue(d,
                              [&] {
                                  auto* configs = static_cast<CComboBox*>(d.GetDlgItem(CImportDlgOVN6PC::IDC_CONFIGS));
                                  for (int i = 0; i < configs->GetCount(); ++i) {
                                      CString t;
                                      configs->GetLBText(i, t);
                                      liste.push_back(t.c_str());
                                  }
                                  EXPECT_EQ(configs->GetCurSel(), 0);
                                  d.GetDlgItemText(CImportDlgOVN6PC::IDC_INI, ini);
                                  d.GetWindowText(titre);
                                  // A braced list needs a single type, so the dialog's enumerator
                                  // is converted to int to stand beside IDOK and IDCANCEL.
                                  for (int id : {int(CImportDlgOVN6PC::IDC_PARCOURIR_INI), IDOK, IDCANCEL})
                                      EXPECT_TRUE(EstDessine(d, id)) << id;
                                  Capture(d, "import-pc.png");
                                  CliqueBouton(d, IDOK);
                              }),
              IDOK);
    EXPECT_EQ(liste, (std::vector<std::string>{"b.cnf", "sub\\a.cnf"}));
    EXPECT_EQ(titre, GetMessage(2, 97, 0, 0));
    EXPECT_EQ(ini, m_dossier.Win("win/orvanix.ini"));
    EXPECT_EQ(d.GetFichierIni(), m_dossier.Win("win/orvanix.ini"));
    // Nothing was chosen in the list, so OK takes the first entry, made into a full path. Case is
    // ignored in the comparison, as in Windows paths.
    EXPECT_EQ(d.GetFichierConfig().CompareNoCase(m_dossier.Win("v6/conf/b.cnf")), 0) << d.GetFichierConfig();

    // An ini file without XHMCONF leaves the list empty.
    m_dossier.Ecrit("win/orvanix.ini", "XHMDATA = x\n");
    CImportDlgOVN6PC vide;
    // Starts at -1 so that steps that never ran are not mistaken for an empty list, which gives 0.
    int nombre = -1;
    EXPECT_EQ(ExecuteDialogue(
                  vide,
                  [&] {
                      nombre = static_cast<CComboBox*>(vide.GetDlgItem(CImportDlgOVN6PC::IDC_CONFIGS))->GetCount();
                      CliqueBouton(vide, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(nombre, 0);
}

// One dialog goes through three refusals and then an accepted OK. A refused OK leaves it open with
// its fields, so each step corrects only what the one before got wrong.
TEST_F(ImportDlgOVN6, TheUnixDialogChecksItsFieldsThenWritesTheTenEnvironmentLines)
{
    const std::string environnement = m_dossier.Hote("v6/xhm.env");
    // Tells the dialog which environment file to use. It has to be set before the dialog is built,
    // and the same file is read back at the end.
    NCRegistre::SetValeurForcee("FILEXHM", CheminWindows(environnement.c_str()));
    // The nine entries that name folders. XHMDATA names a file and is written separately, which
    // makes the ten lines expected at the end.
    const char* cles[] = {"XHMAPT", "XHMATT", "XHMCLP", "XHMCONF", "VIDOZ", "XHMODEL", "XHMNCT", "XHMOUTIL", "XHMVAR"};
    std::string lignes = "# older comment\nXHMDATA = " + std::string(m_dossier.Win("v6/data.dat").c_str()) + "\n";
    for (const char* cle : cles) {
        // The folders are really created, because the dialog refuses a field that does not name
        // one.
        m_dossier.CreeDossier(std::string("v6/") + cle + "/");
        lignes += std::string(cle) + " = " + m_dossier.Win(std::string("v6/") + cle).c_str() + "\n";
    }
    m_dossier.Ecrit("v6/xhm.env", lignes);
    m_dossier.Ecrit("v6/data.dat", "");
    m_dossier.Ecrit("v6/atelier.cnf", "");

    CImportDlgOVN6UNIX d;
    CString clp;
    std::vector<std::pair<std::string, std::string>> messages;
    // Text of the latest message box, or an empty string when there has been none. The boxes add
    // up, so it has to be read right after the click that raised it.
    auto dernier = [&] {
        const auto& boites = m_boites.GetBoites();
        return boites.empty() ? std::string() : std::string(boites.back().texte.c_str());
    };
    const CString fichier = m_dossier.Win("v6/data.dat");
    EXPECT_EQ(ExecuteDialogue(d,
                              [&] {
                                  // Read before anything is typed, to see the value loaded from
                                  // the environment file, here that of XHMCLP.
                                  d.GetDlgItemText(2030, clp);
                                  // The fields start with the environment's values; the
                                  // configuration is empty.
                                  CliqueBouton(d, IDOK);
                                  messages.emplace_back("vide", dernier());
                                  Tape(d, CImportDlgOVN6UNIX::IDC_CONFIG, m_dossier.Win("v6/absent.cnf"));
                                  CliqueBouton(d, IDOK);
                                  messages.emplace_back("absent", dernier());
                                  Tape(d, CImportDlgOVN6UNIX::IDC_CONFIG, m_dossier.Win("v6/atelier.cnf"));
                                  // Puts an existing file where a folder is wanted. The
                                  // configuration is valid by now, so the refusal can only concern
                                  // this field.
                                  Tape(d, 2036, fichier);
                                  CliqueBouton(d, IDOK);
                                  messages.emplace_back("fichier", dernier());
                                  // Field 2036 holds VIDOZ. Typing its folder again clears the
                                  // last refusal, and also leaves the value in the case typed
                                  // here.
                                  Tape(d, 2036, m_dossier.Win("v6/VIDOZ"));
                                  for (int id : {int(CImportDlgOVN6UNIX::IDC_PARCOURIR_CONFIG), 2045, IDOK})
                                      EXPECT_TRUE(EstDessine(d, id)) << id;
                                  Capture(d, "import-unix.png");
                                  CliqueBouton(d, IDOK);
                              }),
              IDOK);
    // The folder was written to the file with capitals, but the field shows it in lower case, so
    // the expected path is lowered before comparing.
    CString attendu = m_dossier.Win("v6/XHMCLP");
    attendu.MakeLower();
    EXPECT_EQ(clp, attendu) << "values come back in lower case";
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].second, GetMessage(3, 1, 20, 0).c_str());
    EXPECT_EQ(messages[1].second, (GetMessage(3, 11, 45, 0) + " " + m_dossier.Win("v6/absent.cnf")).c_str());
    EXPECT_EQ(messages[2].second, (GetMessage(3, 11, 2, 0) + " " + fichier).c_str());
    EXPECT_EQ(d.GetFichierConfig(), m_dossier.Win("v6/atelier.cnf"));

    const std::vector<std::string> ecrites = Lignes(environnement);
    // Ten lines exactly: the older comment is gone, so the file is written anew and not added to.
    // The check is fatal because the lines are indexed next.
    ASSERT_EQ(ecrites.size(), 10u);
    // The order written is fixed and does not follow the file read, where XHMDATA came first; here
    // it is fifth.
    const char* ordre[] = {"XHMAPT", "XHMATT",  "XHMCLP", "XHMCONF",  "XHMDATA",
                           "VIDOZ",  "XHMODEL", "XHMNCT", "XHMOUTIL", "XHMVAR"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ecrites[size_t(i)].rfind(std::string(ordre[i]) + " = ", 0), 0u) << i;
    // Only this line is compared whole. Its value was typed during the test and keeps its
    // capitals, while the values left untouched came back in lower case.
    EXPECT_EQ(ecrites[5], "VIDOZ = " + std::string(m_dossier.Win("v6/VIDOZ").c_str()));
}

// Gives these tests their own suite name on the simulator fixture, which provides the main frame
// and an open plan.
class ImportConfigCadre : public Simulateur {};

// Goes through the whole import from the main frame: the command opens the dialog, a setup is
// chosen by keyboard, and the files made for the user are looked for.
TEST_F(ImportConfigCadre, TheMainFramesCommandConvertsTheSetupChosenIntoAPlanOfTheUser)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    // Set before the command is sent, since the dialog looks for the ini file as it opens.
    ReglageEnvironnement windows("WINDIR", m_dossier.Hote("win").c_str());
    const std::string v6 = std::string(m_dossier.Win("v6").c_str());
    m_dossier.Ecrit("v6/data.dat", "");
    m_dossier.Ecrit("v6/model/bloc.igs", "bloc");
    // An empty configuration that sorts before tour.cnf. It takes the initial selection, so the
    // test succeeds only if the keyboard choice really counts.
    m_dossier.Ecrit("v6/conf/a.cnf", "");
    // Three settings lines, each starting with the key word for its number. The first one names
    // bloc.igs, the model that has to end up in the user's folder.
    m_dossier.Ecrit("v6/conf/tour.cnf", std::string(MotCleOVN6(790)) + "1 = 0 bloc.igs 0\n" + MotCleOVN6(794) +
                                            "1 = 3\n" + MotCleOVN6(796) + "1 = 40 0 120\n");
    m_dossier.Ecrit("win/orvanix.ini",
                    "XHMCONF = " + v6 + "\\conf\nXHMDATA = " + v6 + "\\data.dat\nXHMODEL = " + v6 + "\\model\n");
    std::string titre;
    // Queued before the command is sent, because SendMessage does not return while the modal
    // dialog is open.
    QTimer::singleShot(0, [&] {
        CImportDlgOVN6PC* d = nullptr;
        ASSERT_TRUE(AttendQue([&] {
            // The frame creates the dialog itself, so it is found through the active modal window.
            // Until the right one is up the cast gives null and the wait goes on.
            d = dynamic_cast<CImportDlgOVN6PC*>(NCPont::FenetreDeObjet(QApplication::activeModalWidget()));
            return d && d->IsWindowVisible();
        }));
        CString t;
        d->GetWindowText(t);
        titre = t.c_str();
        // The second configuration chosen with the keyboard, then OK.
        QWidget* liste = d->GetDlgItem(CImportDlgOVN6PC::IDC_CONFIGS)->GetWidget();
        // The list needs the focus to take the key. One press of Down goes from the first entry,
        // a.cnf, to tour.cnf.
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        CliqueBouton(*d, IDOK);
    });
    // Returns once the dialog has closed and the command is done, so the files can be checked
    // straight away.
    m_cadre->SendMessage(WM_COMMAND, 33066, 0);
    EXPECT_EQ(titre, GetMessage(2, 97, 0, 0).c_str());
    // The plan takes the configuration's base name: tour.cnf gives tour.ovn, and its stock is
    // tour-stock1.rgh.
    const CString plan = UtilisateurCourant->GetCheminComplet(REPERTOIRE_GAMMES, "tour.ovn");
    ASSERT_TRUE(NCFileSystem().Existe(plan));
    EXPECT_TRUE(NCFileSystem().Existe(UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, "tour-stock1.rgh")));
    EXPECT_TRUE(NCFileSystem().Existe(UtilisateurCourant->GetCheminComplet(REPERTOIRE_MODELES, "bloc.igs")));
    bool dit = false;
    // Looks through all the boxes for the one naming the new plan, so the test does not depend on
    // how many there were or in which order.
    for (const auto& b : m_boites.GetBoites()) dit = dit || b.texte == GetMessage(6, 3, 1, 0) + " " + plan;
    EXPECT_TRUE(dit);
}

} // namespace
