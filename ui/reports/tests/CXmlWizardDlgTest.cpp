// The XML export wizard opened by the main frame's command after a run in the simulator's
// windows: its pages walked with the buttons, the installation's page models chosen, and the
// report it writes read in headless Chromium with the run's own figures; and the choices of
// its document page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CListBox.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/CXmlWizardDocument.h"
#include "ui/reports/CXmlWizardExport.h"
#include "ui/reports/CXmlWizardMasque.h"
#include "ui/reports/tests/RenduChromium.h"
#include "ui/ressources/IdentifiantsCommandes.h"

namespace {

using namespace rendu_chromium;

// The texts of a list box, in order.
std::vector<std::string> Textes(CWnd* fenetre)
{
    auto* liste = static_cast<CListBox*>(fenetre);
    std::vector<std::string> r;
    for (int i = 0; liste && i < liste->GetCount(); ++i) {
        CString t;
        liste->GetText(i, t);
        r.push_back(t.c_str());
    }
    return r;
}

class WizardXml : public Simulateur {
protected:
    void TearDown() override
    {
        CXmlWizardExport::OuvrePage = nullptr;
        Simulateur::TearDown();
    }
    // The wizard the frame's command opens, given the steps once it shows; what it left.
    void Ouvre(std::function<void(CXmlWizardDlg&)> etapes)
    {
        bool vu = false;
        QTimer::singleShot(0, [&] {
            CXmlWizardDlg* wizard = nullptr;
            ASSERT_TRUE(AttendQue([&wizard] {
                QWidget* modale = QApplication::activeModalWidget();
                wizard = modale ? dynamic_cast<CXmlWizardDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return wizard && wizard->IsWindowVisible();
            }));
            vu = true;
            etapes(*wizard);
            if (wizard->IsWindowVisible()) wizard->GetDlgItem(CXmlWizardDlg::IDC_ANNULER)->SendMessage(BM_CLICK);
        });
        m_cadre->SendMessage(WM_COMMAND, ID_EXPORTE_XML, 0);
        EXPECT_TRUE(vu) << "the command opened the wizard";
    }
    static void Clique(CWnd* parent, UINT bouton) { parent->GetDlgItem(bouton)->SendMessage(BM_CLICK); }
    static CString Texte(CWnd* parent, UINT id)
    {
        CString t;
        parent->GetDlgItemText(id, t);
        return t;
    }
};

} // namespace

TEST_F(WizardXml, AReportOfAWindowedRunIsWrittenFromItsPagesAndReadsInChromium)
{
    const std::string chromium = Chromium();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    const Figures figures = FiguresDuRun(*m_document->GetGamme());
    EXPECT_NEAR(figures.fin, 107.671f, 5e-4) << "the sample's cycle time";
    const CString destination = UtilisateurCourant->GetCheminComplet(12, "xml_tmp");
    std::filesystem::create_directories(CheminHote(destination).c_str());
    CString ouverte;
    CXmlWizardExport::OuvrePage = [&ouverte](const CString& page) { ouverte = page; };

    Ouvre([&](CXmlWizardDlg& w) {
        // 1: the introduction; Previous is off.
        EXPECT_EQ(w.GetPage(), 1);
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_PRECEDENT)->IsWindowEnabled());
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 2: the installation's model folder, found and chosen; one machine of one channel.
        ASSERT_EQ(w.GetPage(), 2);
        CXmlWizardMasque* masque = w.GetPageMasque();
        EXPECT_TRUE(masque->IsWindowVisible());
        EXPECT_EQ(Textes(masque->GetDlgItem(CXmlWizardMasque::IDC_LISTE)), std::vector<std::string>{"Standard"});
        EXPECT_TRUE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        EXPECT_EQ(Texte(masque, CXmlWizardMasque::IDC_MACHINE), "1");
        EXPECT_EQ(Texte(masque, CXmlWizardMasque::IDC_CANAL), "1");
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 3: the models by their page names; nothing chosen, so no Next.
        ASSERT_EQ(w.GetPage(), 3);
        CXmlWizardDocument* document = w.GetPageDocument();
        EXPECT_EQ(Textes(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES)),
                  (std::vector<std::string>{"1. Plan", "2. Outils", "3. Programmes", "4. Images"}));
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        Clique(document, CXmlWizardDocument::IDC_AJOUTE_TOUT);
        EXPECT_TRUE(Textes(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES)).empty());
        EXPECT_TRUE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 5: the destination, the summary and Finish.
        ASSERT_EQ(w.GetPage(), 5);
        EXPECT_EQ(Texte(&w, CXmlWizardDlg::IDC_SUIVANT), GetMessage(2, 131, 0, 8));
        const CString resume = Texte(w.GetPageExport(), CXmlWizardExport::IDC_RESUME);
        EXPECT_GE(resume.Find(w.GetRepertoireModeles()), 0) << resume.c_str();
        EXPECT_GE(resume.Find("Plan . Outils . Programmes . Images . "), 0) << resume.c_str();
        if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
            w.GetWidget()->grab().save(QString(vers) + "/assistant-rapport.png");
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
    });
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte, GetMessage(2, 30, 0, 3));
    const CString lancement = destination + "\\fraiseuse3\\NCLaunch.htm";
    EXPECT_EQ(ouverte, lancement) << "the launch page is opened when the report is written";
    ASSERT_TRUE(std::filesystem::exists(CheminHote(lancement).c_str()));

    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-packages installs it)";
    const std::string page = CheminHote(lancement).c_str();
    std::vector<std::string> doms;
    for (int p = 0; p < 5; ++p) doms.push_back(Rendu(page, m_dossier.Racine(), chromium, p));
    EXPECT_EQ(Cellules(doms[0], "valeur plan"), std::vector<std::string>{"fraiseuse3.ovn"});
    std::vector<std::string> outils = Cellules(doms[1], "numero");
    ASSERT_FALSE(outils.empty());
    outils.erase(outils.begin()); // the page number
    EXPECT_EQ(outils, figures.outils);
    // The programs over two pages with the run's times, and the axes' travel.
    std::vector<std::string> temps = Cellules(doms[2], "temps");
    const std::vector<std::string> suite = Cellules(doms[3], "temps");
    temps.insert(temps.end(), suite.begin(), suite.end());
    EXPECT_EQ(temps, figures.temps);
    EXPECT_EQ(temps.back(), "1' 47\"");
    EXPECT_EQ(Cellules(doms[2], "axe"), (std::vector<std::string>{"X ( 1 )", "Y ( 2 )", "Z ( 3 )"}));
    EXPECT_EQ(Cellules(doms[2], "course-min"), (std::vector<std::string>{"-500", "-400", "-300"}));
    EXPECT_EQ(Cellules(doms[4], "numero").at(0), "5/5");
}

TEST_F(WizardXml, TheDocumentPageMovesTheSelectedModelsAndCancelWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    Ouvre([&](CXmlWizardDlg& w) {
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 3);
        CXmlWizardDocument* d = w.GetPageDocument();
        auto* disponibles = static_cast<CListBox*>(d->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES));
        auto* choisis = static_cast<CListBox*>(d->GetDlgItem(CXmlWizardDocument::IDC_CHOISIS));
        // ">" takes the selected ones, in model order, numbered in the chosen list.
        disponibles->SetSel(3);
        disponibles->SetSel(1);
        Clique(d, CXmlWizardDocument::IDC_AJOUTE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Outils", "2. Images"}));
        EXPECT_EQ(Textes(disponibles), (std::vector<std::string>{"1. Plan", "3. Programmes"}));
        disponibles->SetSel(1);
        Clique(d, CXmlWizardDocument::IDC_AJOUTE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Outils", "2. Images", "3. Programmes"}));
        // "<" gives back the selected ones; the order of the others stays.
        choisis->SetSel(0);
        Clique(d, CXmlWizardDocument::IDC_RETIRE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Images", "2. Programmes"}));
        EXPECT_EQ(Textes(disponibles), (std::vector<std::string>{"1. Plan", "2. Outils"}));
        // The choice goes with Next, in the chosen order; Previous from 5 comes back to 3.
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        auto& noms = const_cast<NCListeTabFixe<CString>&>(w.GetModelesChoisis());
        ASSERT_EQ(noms.GetNombre(), 2u);
        EXPECT_EQ(*noms.Element(0), "Images");
        EXPECT_EQ(*noms.Element(1), "Programmes");
        EXPECT_TRUE(w.IsImagesVoulues()) << "the pictures page asks for pictures";
        Clique(&w, CXmlWizardDlg::IDC_PRECEDENT);
        EXPECT_EQ(w.GetPage(), 3);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Images", "2. Programmes"}));
        // "<<" empties the choice and Next goes off.
        Clique(d, CXmlWizardDocument::IDC_RETIRE_TOUT);
        EXPECT_TRUE(Textes(choisis).empty());
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
    });
    EXPECT_FALSE(std::filesystem::exists(
        CheminHote(UtilisateurCourant->GetCheminComplet(12, "xml_tmp") + "\\fraiseuse3").c_str()));
}
