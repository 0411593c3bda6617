#pragma once
// The simulator of the window tests: the demo user logged in on a sample plan through the
// application's own start-up, its windows opened the way the plan window's commands open
// them, and a run through the main frame to its end.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engines/demarrage/InstallationMoteur.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/scene/CSceneView.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include <QTest>
#include <QToolBar>

class Simulateur : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        InstalleMoteur();
    }
    void TearDown() override
    {
        if (GetSimulation()) ArreteSimulation();
        if (m_app && m_app->GetMainFrame()) m_app->GetMainFrame()->DestroyWindow();
        m_app.reset();
        InstallationApplication::TearDown();
    }

    // The program as installed, older than the layouts the plans save (a layout older than
    // the program is refused).
    void ProgrammeAncien() const
    {
        const std::filesystem::path programme = m_dossier.Hote("bin/Orvanix8");
        std::filesystem::create_directories(programme.parent_path());
        std::ofstream(programme) << "program";
        std::filesystem::last_write_time(programme,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // The demo user logs in and the sample plan opens, the main frame at that size.
    void OuvrePlan(int largeur, int hauteur, const char* plan = "fraiseuse3.ovn")
    {
        RepondConnexion("");
        m_app = std::make_unique<COrvanix8App>();
        m_ligne = CString("-u demo -j ") + plan;
        m_app->m_lpCmdLine = m_ligne.c_str();
        ASSERT_TRUE(m_app->InitInstance());
        m_cadre = m_app->GetMainFrame();
        ASSERT_NE(m_cadre, nullptr);
        m_cadre->MoveWindow(0, 0, largeur, hauteur);
        m_document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
        ASSERT_NE(m_document, nullptr);
        ASSERT_FALSE(m_document->IsEchecChargement());
        // The plan opened in its default windows; each test opens the windows it needs.
        m_document->FermeVuesScene();
        m_document->DetruitFenetresProgramme();
        Attend(10);
    }
    // The demo user logs in and the simulator starts with no plan open.
    void DemarreSansPlan()
    {
        RepondConnexion("");
        m_app = std::make_unique<COrvanix8App>();
        m_ligne = "-u demo";
        m_app->m_lpCmdLine = m_ligne.c_str();
        ASSERT_TRUE(m_app->InitInstance());
        m_cadre = m_app->GetMainFrame();
        ASSERT_NE(m_cadre, nullptr);
        ASSERT_EQ(m_app->GetPremiereGamme(), nullptr);
    }
    // The names in a folder of the installation, sorted.
    std::vector<std::string> NomsDossier(const char* dossier)
    {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(m_dossier.Hote(dossier)))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // A scene window of the plan, through the frame's command or else its template.
    void OuvreScene()
    {
        m_cadre->SendMessage(WM_COMMAND, ID_NOUVELLE_SCENE, 0);
        if (GetSceneViewActive()) return;
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        m_app->GetNextDocTemplate(pos);
        CDocTemplate* scene = m_app->GetNextDocTemplate(pos);
        CFrameWnd* enfant = scene->CreateNewFrame(m_document, nullptr);
        ASSERT_NE(enfant, nullptr);
        scene->InitialUpdateFrame(enfant, m_document, TRUE);
    }
    // A new window of the plan from the template of that rank.
    CView* OuvreFenetre(int rang)
    {
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        CDocTemplate* modele = nullptr;
        for (int i = 0; i <= rang && pos; ++i) modele = m_app->GetNextDocTemplate(pos);
        CFrameWnd* enfant = modele ? modele->CreateNewFrame(m_document, nullptr) : nullptr;
        if (!enfant) return nullptr;
        modele->InitialUpdateFrame(enfant, m_document, TRUE);
        return enfant->GetActiveView();
    }
    // The window a command of a docked plan window opens on the plan.
    CView* OuvreParCommande(UINT commande)
    {
        auto* modele = dynamic_cast<SECMultiDocTemplate*>(m_app->GetModeleGamme());
        CFrameWnd* plan = modele ? modele->CreateDockingFrame(m_document, nullptr, TRUE, 0) : nullptr;
        if (!plan) return nullptr;
        modele->InitialUpdateFrame(plan, m_document);
        std::set<CView*> avant;
        for (POSITION pos = m_document->GetFirstViewPosition(); pos;) avant.insert(m_document->GetNextView(pos));
        plan->SendMessage(WM_COMMAND, commande, 0);
        for (POSITION pos = m_document->GetFirstViewPosition(); pos;)
            if (CView* vue = m_document->GetNextView(pos); !avant.count(vue)) return vue;
        return nullptr;
    }
    // Runs the plan's simulation through the main frame to its end, then stops it: on the
    // engine of that kind, with the settings given to the simulation element first.
    void SimuleJusquAuBout(int type = NCIterateurSimu::DYNAMIQUE,
                           const std::function<void(NCGammeSimulation&)>& reglages = {})
    {
        ASSERT_NO_FATAL_FAILURE(SimuleSansArreter(type, reglages));
        ArreteSimulation();
        ASSERT_EQ(GetSimulation(), nullptr);
    }
    // The same run to its end, the ended run left in place (its thread holding its stocks).
    void SimuleSansArreter(int type = NCIterateurSimu::DYNAMIQUE,
                           const std::function<void(NCGammeSimulation&)>& reglages = {})
    {
        NCGammeSelection* gamme = m_document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(unsigned(type));
        if (reglages) reglages(*simulation);
        gamme->SetGammeSimulation(simulation);
        CSceneView* scene = GetSceneViewActive();
        ASSERT_NE(LanceThreadSimulation(gamme, scene ? &scene->GetScene() : nullptr, m_cadre, false), nullptr);
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 120000))
            << "the run stopped before its end: " << (GetSimulation() ? GetSimulation()->IsEnCours() : false);
        NCSimuThread* thread = GetSimulation();
        ASSERT_TRUE(thread->IsFini());
        ASSERT_NE(thread->GetIterateur(), nullptr);
        EXPECT_TRUE(thread->GetIterateur()->IsFini());
    }

    // A button of a toolbar of the frame clicked with the mouse.
    void CliqueBoutonBarre(UINT barreId, UINT commande)
    {
        CToolBar* barre = m_cadre->GetBarreOutils(barreId);
        ASSERT_NE(barre, nullptr);
        const int i = barre->CommandToIndex(commande);
        ASSERT_GE(i, 0);
        QWidget* bouton = barre->GetBarreQt()->widgetForAction(barre->GetAction(i));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        Attend(100);
    }

    CString m_ligne;
    std::unique_ptr<COrvanix8App> m_app;
    CMainFrame* m_cadre = nullptr;
    CGammeDoc* m_document = nullptr;
};
