// The windows of the plan exchange on the test display, driven by mouse and keyboard: the
// import confirmation's rows follow the records and give their decisions back, the name
// dialog returns what was typed, and the folder chooser its archive box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "controller/execution/tests/InstallationEssai.h"
#include "plan/exchange/ExportGamme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "ui/controls/NCDialogBox.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/reports/CImportOVN2000ConfirmationDlg.h"
#include "services/users/CUser.h"
#include "ui/reports/FenetresEchangeGamme.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

using D = CImportOVN2000ConfirmationDlg;

INT_PTR Execute(CDialog& d, const std::function<void()>& etapes) { return ExecuteDialogue(d, etapes); }

void Clique(CWnd& d, int id) { CliqueBouton(d, id); }

void Tape(CWnd& d, int id, const char* texte)
{
    auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(id)->GetWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, texte);
}

TEST(FenetresEchangeGamme, TheConfirmationShowsOneRowAKindAndGivesBackItsDecisions)
{
    // The plan (new), a machine that exists (default copy), two programs of which the last
    // exists and is not copied: the program row shows the last one.
    EnregistrementsImport r = {{"s", "d", 32, 1, 1}, {"s", "d", 7, 1, 0}, {"s", "d", 1, 0, 1}, {"s", "d", 1, 0, 0}};
    int sauvegarde = 1;
    D dialogue(&r, false, &sauvegarde);
    EXPECT_EQ(Execute(dialogue,
                      [&] {
                          EXPECT_TRUE(IsActif(dialogue, D::kCases[0]) && IsCoche(dialogue, D::kCases[0]));
                          EXPECT_TRUE(IsActif(dialogue, D::kCases[1]) && IsCoche(dialogue, D::kCases[1]));
                          EXPECT_TRUE(IsActif(dialogue, D::kCases[6]) && !IsCoche(dialogue, D::kCases[6]));
                          for (int k : {2, 3, 4, 5, 7}) EXPECT_FALSE(IsActif(dialogue, D::kCases[k])) << k;
                          EXPECT_TRUE(IsCoche(dialogue, D::IDC_SAUVEGARDE));
                          Clique(dialogue, D::kCases[1]); // the machine: not overwritten
                          Clique(dialogue, D::kCases[6]); // the programs: overwritten
                          Clique(dialogue, D::IDC_SAUVEGARDE);
                          Clique(dialogue, IDOK);
                      }),
              IDOK);
    EXPECT_TRUE(r[0].copie && r[0].absent);
    EXPECT_FALSE(r[1].copie || r[1].absent);
    EXPECT_TRUE(r[2].copie && r[3].copie);
    EXPECT_EQ(sauvegarde, 0);

    // An older plan has no machine row; Cancel changes nothing.
    EnregistrementsImport ancien = {{"s", "d", 32, 0, 1}, {"s", "d", 7, 0, 0}};
    D dialogueAncien(&ancien, true, &sauvegarde);
    EXPECT_EQ(Execute(dialogueAncien,
                      [&] {
                          EXPECT_FALSE(IsActif(dialogueAncien, D::kCases[1]));
                          Clique(dialogueAncien, D::kCases[0]);
                          Clique(dialogueAncien, IDCANCEL);
                      }),
              IDCANCEL);
    EXPECT_TRUE(ancien[0].absent);
}

TEST(FenetresEchangeGamme, TheNameDialogStartsWithTheNameAndGivesBackWhatWasTyped)
{
    // The dialog's template is one of the simulator's resources.
    NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    struct Remet {
        ~Remet() { NCSystemeFenetres::Instance().SetRessources(nullptr); }
    } remet;
    CString nom = "P1.ovn";
    NCDialogBox dialogue("Import", "Name of the plan", &nom);
    EXPECT_EQ(Execute(dialogue,
                      [&] {
                          EXPECT_EQ(TexteControle(dialogue, NCDialogBox::IDC_REPONSE), CString("P1.ovn"));
                          Tape(dialogue, NCDialogBox::IDC_REPONSE, "Job7");
                          Clique(dialogue, IDOK);
                      }),
              IDOK);
    EXPECT_EQ(nom, CString("Job7"));

    NCDialogBox annule("Import", "Name of the plan", &nom);
    Execute(annule, [&] {
        Tape(annule, NCDialogBox::IDC_REPONSE, "Autre");
        Clique(annule, IDCANCEL);
    });
    EXPECT_EQ(nom, CString("Job7"));
}

TEST(FenetresEchangeGamme, TheFolderChooserGivesTheFolderAndItsArchiveBox)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const CString depart = CheminWindows(TexteDeQt(dossier.path()));
    CDirSelectDlg choix("Export", depart, true);
    EXPECT_EQ(Execute(choix,
                      [&] {
                          EXPECT_TRUE(IsCoche(choix, CDirSelectDlg::IDC_CASE));
                          Clique(choix, CDirSelectDlg::IDC_CASE);
                          Clique(choix, IDOK);
                      }),
              IDOK);
    EXPECT_FALSE(choix.IsCoche());
    EXPECT_EQ(choix.GetPath(), depart);

    // Through the windows' caller of the export: OK gives the folder and the box; Cancel
    // leaves the caller's choice as it was.
    FenetresEchangeGamme fenetres;
    for (const bool ok : {true, false}) {
        ChoixExport choixExport{"C:\\Ailleurs", false};
        QTimer::singleShot(0, [ok] {
            CDirSelectDlg* ouvert = nullptr;
            ASSERT_TRUE(AttendQue([&ouvert] {
                QWidget* modale = QApplication::activeModalWidget();
                ouvert = modale ? dynamic_cast<CDirSelectDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return ouvert && ouvert->IsWindowVisible();
            }));
            EXPECT_TRUE(IsCoche(*ouvert, CDirSelectDlg::IDC_CASE));
            Clique(*ouvert, ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(fenetres.ChoisitDossierExport("Export", depart, choixExport), ok);
        EXPECT_EQ(choixExport.dossier, ok ? depart : CString("C:\\Ailleurs")) << ok;
        EXPECT_EQ(choixExport.archive, ok) << ok;
    }
}

} // namespace

namespace {

class FenetresEchangeGammeInstallation : public InstallationEssai {};

} // namespace

// The windows' caller of the export finds the programs a plan's programs call through the
// batch's: fraiseuse3's program calls O1000 (M98 P1000), which the plan does not name.
TEST_F(FenetresEchangeGammeInstallation, TheCalledProgramsAreThoseTheBatchFinds)
{
    CUser& demo = *UtilisateurCourant;
    const CString plan = m_dossier.Win(Demo("Gammes/fraiseuse3.ovn"));
    m_dossier.CreeDossier("fenetres");
    m_dossier.CreeDossier("batch");
    FenetresEchangeGamme fenetres;
    ProgrammesAppelesBatch batch;
    const std::vector<CString> appeles = fenetres.ProgrammesAppeles(demo, plan, m_dossier.Win("fenetres/"));
    EXPECT_EQ(appeles, batch.ProgrammesAppeles(demo, plan, m_dossier.Win("batch/")));
    const bool o1000 =
        std::any_of(appeles.begin(), appeles.end(), [](const CString& c) { return c.Find("O1000") >= 0; });
    EXPECT_TRUE(o1000);
}
