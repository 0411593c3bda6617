// The export definition dialog, opened by the property page's "Les Outils": the CAM names,
// the simulator's machine and controller, the tools and their values, stored at closing.
#include "apps/Wendrel/CExportDefinitionDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CSimulationAttributes.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "apps/Wendrel/SC_SimulationTools.h"
#include "apps/Wendrel/tests/InstallationAddin.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"

namespace {

// Both functions are called without any dialog or host. A value takes a sign and a comma or a
// point, even a final one, but no exponent, inner blank, hexadecimal or empty text.
TEST(CExportDefinitionDlg, ValueTextsAndTheControllerOfAMachineFile)
{
    for (const char* t : {"12,5", "-3.25", "+0", "10."}) EXPECT_TRUE(CExportDefinitionDlg::IsValueText(t)) << t;
    for (const char* t : {"", "1e3", "12 5", "abc", "0x10"}) EXPECT_FALSE(CExportDefinitionDlg::IsValueText(t)) << t;
    DossierTemporaire d;
    // The key is found behind other lines and the blanks after its value are cut: "Fanuc 18i  "
    // gives "Fanuc 18i".
    d.Ecrit("m.mac", "[element machine]\nnom = m\nControleur = Fanuc 18i  \nautre = 1\n");
    d.Ecrit("sans.mac", "nom = m\n");
    EXPECT_EQ(CExportDefinitionDlg::ControllerOfMachine(d.Win("m.mac")), CString("Fanuc 18i"));
    EXPECT_EQ(CExportDefinitionDlg::ControllerOfMachine(d.Win("sans.mac")), CString());
    // A file that does not exist gives the same empty text as a file without the key.
    EXPECT_EQ(CExportDefinitionDlg::ControllerOfMachine(d.Win("absent.mac")), CString());
}

TEST(CExportDefinitionDlg, TheUserEditsAToolValueAndClosingStoresTheChoices)
{
    InstallationAddin installation;
    DossierTemporaire& d = installation.d;
    // The setup sheet lies beside the program under the same base name. Giving the program's path
    // is enough to load its two tools, as the count below checks.
    d.Ecrit("cam/Op1.txt", "G21\nT1 M6\nM30\n");
    d.Ecrit("cam/Op1.set", "(SETUP SHEET)\n(PART = PIECE)\n(MACHINE = Mill-mm)\n(POST = M3AXIS)\n(TOOLS)\n( - 1      "
                           "ENDMILL      10.000 )\n"
                           "( - 2      DRILL        6.000  )\n");
    HoteCaoScripte hote;
    DocumentScripte& assemblage = hote.AjouteDocument(2, "Bati.SLDASM", "C:\\CAO\\Bati.SLDASM");
    hote.actif = &assemblage;
    CAddinSettings reglages;
    const CString addin = d.Win("addin/");
    reglages.LoadMachineList(addin);
    reglages.LoadControllerList(addin);
    CSimulationAttributes attributs(&hote);
    attributs.DefineAttributes();
    SC_DocumentSimulation liste(attributs, reglages);
    liste.Load();
    SC_Simulation& s = *liste.NewSimulation();
    s.SetProgramPath(d.Win("cam/Op1.txt"), true);
    ASSERT_EQ(s.m_tools.size(), 2u);
    // Both names are only beginnings, and the machine's is in another case. Closing the dialog
    // must replace them with full entries of the lists: "FRAISE" becomes "fraiseuse3" and
    // "fraisage" becomes "fraisage_iso".
    s.m_sRMachine = "FRAISE";
    s.m_sRCode = "fraisage";

    CExportDefinitionDlg dialogue(reglages, addin);
    // The dialog gets the simulation by pointer and writes its choices into it, so s is checked
    // directly after DoModal.
    dialogue.Setup(&s);
    NCSystemeFenetres::Instance().SetRessources(&RessourcesWendrel());
    std::vector<CString> vus;
    // DoModal blocks until the dialog closes, so the user's actions are queued first and run
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
        CString cao, post;
        dialogue.GetDlgItemText(CExportDefinitionDlg::IDC_MACHINE_CAO, cao);
        dialogue.GetDlgItemText(CExportDefinitionDlg::IDC_POST, post);
        vus = {cao, post};
        auto* outils = qobject_cast<QTreeWidget*>(dialogue.GetDlgItem(CExportDefinitionDlg::IDC_OUTILS)->GetWidget());
        auto* champs = qobject_cast<QTreeWidget*>(dialogue.GetDlgItem(CExportDefinitionDlg::IDC_CHAMPS)->GetWidget());
        ASSERT_NE(outils, nullptr);
        ASSERT_EQ(outils->topLevelItemCount(), 2);
        // The second tool's third column holds its type from the sheet.
        vus.push_back(TexteDeQt(outils->topLevelItem(1)->text(2)));
        // The first tool's values, its first one typed again with a comma.
        QTest::mouseClick(outils->viewport(), Qt::LeftButton, Qt::NoModifier,
                          outils->visualItemRect(outils->topLevelItem(0)).center());
        // The value list is filled by the click on the tool, so the test waits for rows before it
        // reads one.
        ASSERT_TRUE(AttendQue([&] { return champs->topLevelItemCount() > 0; }));
        vus.push_back(TexteDeQt(champs->topLevelItem(0)->text(1)));
        // An accepted edit of the first value (the texts an edit takes are checked above).
        auto* liste = static_cast<CListCtrl*>(dialogue.GetDlgItem(CExportDefinitionDlg::IDC_CHAMPS));
        liste->SetItemText(0, 0, "12,5");
        // The focus moves to the other tool: the first one's values are stored.
        QTest::mouseClick(outils->viewport(), Qt::LeftButton, Qt::NoModifier,
                          outils->visualItemRect(outils->topLevelItem(1)).center());
        // Escape stores like the visible button.
        QTest::keyClick(dialogue.GetWidget(), Qt::Key_Escape);
    });
    // The dialog ends with IDCANCEL, yet the values checked below are stored: here this result
    // does not mean that the edits were dropped.
    EXPECT_EQ(dialogue.DoModal(), IDCANCEL);
    // The queued steps push four texts. This check keeps the indexes below in range if they
    // stopped early.
    ASSERT_GE(vus.size(), 4u);
    EXPECT_NE(vus[0].Find("Mill-mm"), -1) << vus[0];
    EXPECT_NE(vus[1].Find("M3AXIS"), -1) << vus[1];
    EXPECT_EQ(vus[2], CString("DRILL"));
    EXPECT_EQ(s.m_sRMachine, CString("fraiseuse3")) << "the first machine that begins with the simulation's";
    EXPECT_EQ(s.m_sRCode, CString("fraisage_iso"));
    // The text "12,5" must arrive as the number 12.5. On failure the value shown before the edit
    // is printed.
    EXPECT_DOUBLE_EQ(s.m_tools[0]->m_dValeurs[0], 12.5) << vus[3];
}

} // namespace
