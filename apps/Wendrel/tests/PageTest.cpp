// The property page of a simulation, opened from the method tree's "Proprietes": its layout
// on the host's page, the preferences its check boxes edit, its buttons, and the links it
// stores when it closes.
#include "apps/Wendrel/CSimulationPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "apps/Wendrel/CMethodTreeView.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/DialoguesAddin.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "apps/Wendrel/EvenementsHote.h"
#include "apps/Wendrel/tests/InstallationAddin.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/com/ModulesWin.h"
#include "platform/registry/RegistreFichier.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"

namespace fs = std::filesystem;

namespace {

TEST(CSimulationPage, TheCheckBoxesEditThePreferencesAndTheirDependants)
{
    struct Cas {
        const char* avant;
        int id;
        bool coche;
        const char* apres;
    };
    for (const Cas& c :
         {Cas{"111111", 118, true, "211111"}, Cas{"211111", 118, false, "101101"}, Cas{"212111", 120, false, "211011"},
          Cas{"101101", 120, true, "102111"}, Cas{"222122", 124, false, "222121"}, Cas{"222122", 123, true, "222122"},
          Cas{"22", 119, false, "210000"}})
        EXPECT_EQ(CSimulationPage::ToggledPreferences(c.avant, c.id, c.coche), CString(c.apres))
            << c.avant << " " << c.id;
}

class Page : public testing::Test {
protected:
    void SetUp() override
    {
        d.Ecrit("cam/Op1.txt", "G21 G90\nT1 M6\nG0 X0 Y0\nM30\n");
        d.Ecrit("cam/Op1.set", "(TOOLS)\n( - 1      ENDMILL      10.000 )\n");
    }
    void TearDown() override
    {
        if (addin) {
            addin->Disconnect();
            delete addin;
        }
        if (bibliotheque) FreeLibrary(bibliotheque);
    }
    // The add-in connected with an assembly open, a method made in its tree and its page shown.
    CSimulationPage& Ouvre()
    {
        assemblage = &hote.AjouteDocument(2, "Bati.SLDASM", "C:\\CAO\\Bati.SLDASM");
        hote.actif = assemblage;
        // The host's load of the library.
        bibliotheque = LoadLibrary(d.Win("addin/Wendrel.so"));
        EXPECT_NE(bibliotheque, nullptr);
        addin = new CWendrelAddin(&hote);
        CWendrelAddin::SetInstance(addin);
        EXPECT_TRUE(addin->Connect());
        CMethodTreeView* vue = nullptr;
        for (CEventSink* s : addin->GetSinks())
            if (auto* e = dynamic_cast<swAssemblyEvents*>(s)) vue = e->GetView();
        EXPECT_NE(vue, nullptr);
        hote.ActiveVue(*assemblage->vues[0]);
        arbre = &vue->GetTree();
        arbre->OnNewMethod();
        arbre->SelectItem(arbre->GetChildItem(arbre->m_racine));
        arbre->OnProperties();
        EXPECT_NE(addin->GetPropertyPage(), nullptr);
        return *addin->GetPropertyPage();
    }

    InstallationAddin installation;
    DossierTemporaire& d = installation.d;
    NCScriptBoites boites;
    HoteCaoScripte hote;
    DocumentScripte* assemblage = nullptr;
    CWendrelAddin* addin = nullptr;
    CMethodTree* arbre = nullptr;
    HMODULE bibliotheque = nullptr;
};

TEST_F(Page, TheMethodsPageIsLaidOutAndFollowsItsSimulation)
{
    CSimulationPage& page = Ouvre();
    PageScripte* p = hote.GetPage();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->titre, CString("WR D\xe9"
                                "finition"));
    EXPECT_EQ(p->affichages, 1);
    EXPECT_EQ(p->groupes.size(), 6u);
    std::vector<int> ids;
    for (const auto& c : p->controles) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<int>{118, 119, 120, 121, 122, 124, 123, 103, 104, 112, 106, 107, 109, 111, 116, 113}));
    EXPECT_EQ(p->Controle(113)->groupe, 0);
    EXPECT_EQ(p->Controle(109)->reglage, 0);
    EXPECT_EQ(p->Controle(106)->reglage, -1) << "the host's default";
    EXPECT_EQ(p->Controle(111)->filtres, (std::vector<long>{61}));
    EXPECT_EQ(p->Controle(107)->marque, 2);
    EXPECT_EQ(p->Controle(107)->hauteur, 50);

    // The default preferences 222122: five boxes ticked, "....Correction" enabled only.
    EXPECT_EQ(page.GetSimulation()->GetPreferences(), CString("222122"));
    EXPECT_TRUE(p->Controle(118)->coche);
    EXPECT_FALSE(p->Controle(121)->coche);
    EXPECT_TRUE(p->Controle(121)->actif);
    EXPECT_FALSE(p->Controle(112)->actif) << "no ISO program yet";
    EXPECT_EQ(hote.CochePage(118, false), S_OK);
    EXPECT_EQ(page.GetSimulation()->GetPreferences(), CString("102122"));
    EXPECT_FALSE(p->Controle(119)->actif);
    EXPECT_EQ(hote.CochePage(124, false), S_OK);

    // "Lancer Simulation" without "Lancer Orvanix" ticked exports nothing.
    EXPECT_EQ(hote.PressePage(113), S_OK);
    EXPECT_FALSE(fs::exists(d.Hote("users/Jobs")));
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Hote("users")), fs::directory_iterator()), 1)
        << "only the users file";

    // "Charger Iso": the program and its setup sheet's tool, then the export definition,
    // closed by its visible button.
    boites.AjouteFichier(d.Win("cam/Op1.txt"));
    bool definition = false;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().endsWith("finition export"))
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->isVisible() && b->text() == "OK") {
                        definition = true;
                        QTest::mouseClick(b, Qt::LeftButton);
                    }
    });
    pilote.start(20);
    EXPECT_EQ(hote.PressePage(104), S_OK);
    EXPECT_EQ(p->Controle(103)->texte, CString("Op1.txt"));
    EXPECT_TRUE(p->Controle(112)->actif);
    EXPECT_EQ(page.GetSimulation()->m_tools.size(), 1u);
    EXPECT_TRUE(definition);
    pilote.stop();

    // "Par Défaut" makes these preferences the default of new simulations.
    EXPECT_EQ(hote.PressePage(123), S_OK);
    EXPECT_EQ(addin->GetSettings().GetDefaultPreferences(), CString("102121"));
    EXPECT_NE(d.Lit("addin/data/InternalInfo.inf").find("102121"), std::string::npos);

    // Closing with OK links the selection; the links of the previous release go after.
    const double t[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, b[6] = {0, 0, 0, 0.01, 0.01, 0.01};
    ComposantScripte& brut = assemblage->AjouteComposant("C:\\CAO\\Brut.SLDPRT", t, b, 0);
    EXPECT_EQ(hote.SelectionnePage(&brut, 20, 2), S_OK);
    ASSERT_EQ(page.GetSimulation()->m_stock.size(), 1u);
    const int release = page.GetSimulation()->m_nRelease;
    hote.FermePage(1);
    EXPECT_EQ(page.GetSimulation()->m_nRelease, release + 1);
    CString lien;
    lien.Format("KVRDTX_LO_[%d][%d][2][1]", page.GetSimulation()->m_nId, release + 1);
    EXPECT_NE(assemblage->Attribut(lien), nullptr) << lien;

    // The page object goes; the host's later calls answer E_FAIL.
    addin->ClosePropertyPage();
    EXPECT_EQ(addin->GetPropertyPage(), nullptr);
    EXPECT_EQ(hote.PressePage(123), E_FAIL) << "a call after the page went";
}

} // namespace

namespace {

TEST_F(Page, StartingTheSimulationShowsProgressOnlyWhenModelsOrToolsAreExported)
{
    // The simulator the page starts: a stand-in that notes its arguments.
    d.Ecrit("bin/Orvanix8", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.arguments\"\n");
    fs::permissions(d.Hote("bin/Orvanix8"), fs::perms::owner_all);
    ReglageEnvironnement bin{"ORVANIX_BIN", d.Win("bin").c_str()};
    CSimulationPage& page = Ouvre();
    addin->GetSettings().SetStateLine(1, "cao");
    // The default preferences export the models: the window is made, shown the steps, then
    // hidden at the end; the next start reuses it.
    EXPECT_EQ(hote.PressePage(113), S_OK);
    CTransferProgressDlg* fenetre = page.GetProgressWindow();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_FALSE(fenetre->IsWindowVisible());
    CString statut;
    fenetre->GetStatusLabel().GetWindowText(statut);
    EXPECT_FALSE(statut.IsEmpty());
    EXPECT_TRUE(fs::exists(d.Hote("users/cao/Jobs")));
    EXPECT_TRUE(AttendQue([&] { return d.Lit("bin/Orvanix8.arguments").find("-ucao") != std::string::npos; }));
    EXPECT_EQ(hote.PressePage(113), S_OK);
    EXPECT_EQ(page.GetProgressWindow(), fenetre);

    // Neither models nor tools: no window for a page that has none yet.
    addin->ClosePropertyPage();
    arbre->OnProperties();
    CSimulationPage& autre = *addin->GetPropertyPage();
    autre.GetSimulation()->SetPreferences("121112");
    EXPECT_EQ(hote.PressePage(113), S_OK);
    EXPECT_EQ(autre.GetProgressWindow(), nullptr);
}

} // namespace
