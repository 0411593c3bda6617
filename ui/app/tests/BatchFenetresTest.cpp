// The user's batch run from the windows (Batch > Run > Run now): the plan document runs it,
// and while it runs the application says a batch runs, so nothing stops it to ask the user.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engines/batch/VerrouTravail.h"
#include "plan/process/NCGammeAffFile.h"
#include "platform/ui/SECDockableFrame.h"
#include "platform/ui/SECFrameBar.h"
#include "services/registry/Avertissements.h"
#include "ui/app/NCBarreVitesse.h"
#include "platform/win32/WinFile.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/plan/CTreeGamme.h"
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

// The CAD decoders are nowhere (the installation's program folder is empty): the Parasolid
// stock's plan fails into its files, unasked, and the batch goes on to the next plan.
TEST_F(Simulateur, TheBatchOfTheWindowsAsksNothingWhenAPlanCannotLoad)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_FALSE(fs::exists(m_dossier.Hote("bin") + "/Brask"));
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3_parasolid.ovn\nm_use = 1\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    EXPECT_FALSE(IsModeBatch());
    m_document->LanceBatch();
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box stopped the batch: " << b.texte.c_str();
    std::stringstream sortie;
    sortie << std::ifstream(m_dossier.Hote("data/users/demo/Batch/fraiseuse3_parasolid.out")).rdbuf();
    EXPECT_EQ(sortie.str().rfind("Error: ", 0), 0u) << sortie.str();
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Batch/fraiseuse3.jpg"))) << "the batch went on";
    EXPECT_FALSE(IsModeBatch()) << "once the batch is over";
}

// Run now after a run has ended (its thread still there, holding its stocks): the ended run
// goes, as before the next run, and the batch runs with no box.
TEST_F(Simulateur, RunNowAfterARunHasEndedRunsTheBatch)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    NCGammeSelection* gamme = m_document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(unsigned(NCIterateurSimu::DYNAMIQUE));
    gamme->SetGammeSimulation(simulation);
    ASSERT_NE(LanceThreadSimulation(gamme, nullptr, m_cadre, false), nullptr);
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 120000));
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box refused the batch: " << b.texte.c_str();
    EXPECT_EQ(GetSimulation(), nullptr) << "the ended run stayed";
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Batch/fraiseuse3.jpg"))) << "the batch did not run";
}

// Run now on a plan open in its windows: the run's end on the status line with the plans
// simulated and failed; the program pane stays in its dock, the scene's display settings and
// the speed field as they were.
TEST_F(Simulateur, RunNowInTheWindowEndsOnTheStatusLineAndLeavesTheWindowsAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_document->OuvreFenetresParDefaut();
    Attend(10);
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n\n"
           "[element gamme gamme de gamme]\n\nnom = absent.ovn\nm_use = 1\n";
    const auto panneaux = [&] {
        std::vector<SECFrameBar*> barres;
        for (CWnd* enfant : m_cadre->GetEnfants())
            if (auto* barre = dynamic_cast<SECFrameBar*>(enfant)) barres.push_back(barre);
        return barres;
    };
    const std::vector<SECFrameBar*> avant = panneaux();
    ASSERT_EQ(avant.size(), 1u);
    ASSERT_FALSE(avant.front()->IsFloating());
    // The display settings as the plan's display file keeps them.
    NCGammeSelection* gamme = m_document->GetGamme();
    const auto affichage = [&] {
        gamme->EcritAffichage();
        std::stringstream texte;
        texte << std::ifstream(CheminHote(NomFichierAffichage(*gamme)).c_str()).rdbuf();
        return texte.str();
    };
    const std::string scene = affichage();
    ASSERT_FALSE(scene.empty());
    const QString vitesse = m_cadre->GetBarreVitesse()->GetEdition()->text();
    ASSERT_FALSE(vitesse.isEmpty());

    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    Attend(10);
    EXPECT_EQ(m_cadre->GetBarreEtat()->GetPaneText(0), CString("Batch run ended: 1 simulated, 1 failed"));
    EXPECT_FALSE(m_cadre->GetBarreEtat()->IsProgressBar());
    EXPECT_EQ(panneaux(), avant) << "the program pane was made again";
    EXPECT_FALSE(avant.front()->IsFloating());
    EXPECT_EQ(affichage(), scene) << "the scene's display settings were lost";
    EXPECT_EQ(m_cadre->GetBarreVitesse()->GetEdition()->text(), vitesse);
    EXPECT_GT(m_document->GetArbreGamme()->GetTree().GetCount(), 0u) << "the plan tree stayed empty";
}

// Run now with no plan open: the plan made for the run goes with it, so the frame is left
// with no plan, and nothing asks later to save an untitled plan nobody made.
TEST_F(Simulateur, RunNowWithNoPlanOpenLeavesNoUntitledPlan)
{
    ASSERT_NO_FATAL_FAILURE(DemarreSansPlan());
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    const auto plans = [&] { return NomsDossier("data/users/demo/Gammes"); };
    const std::vector<std::string> avant = plans();
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    Attend(10);
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Batch/fraiseuse3.jpg"))) << "the batch did not run";
    EXPECT_EQ(m_app->GetPremiereGamme(), nullptr) << "an untitled plan stayed open";
    EXPECT_EQ(plans(), avant);
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box was shown: " << b.texte.c_str();
}

// Run now while another run holds the work folder: the status line says the run waits and
// for which folder, then the batch runs once the folder is free.
TEST_F(Simulateur, RunNowWaitingForAnotherRunSaysSoOnTheStatusLine)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    VerrouTravail autre;
    ASSERT_TRUE(autre.Prend(m_dossier.Hote("data/users/demo/Travail").c_str(), nullptr));
    CString pendant;
    int tours = 0;
    auto* minuterie = new QTimer;
    // The folder is let go once the wait is said, or after ten seconds whatever is said.
    QObject::connect(minuterie, &QTimer::timeout, [&, minuterie] {
        pendant = m_cadre->GetBarreEtat()->GetPaneText(0);
        if (pendant.Find("another run holds the work folder") < 0 && ++tours < 500) return;
        minuterie->stop();
        minuterie->deleteLater();
        autre.Libere();
    });
    minuterie->start(20);
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    EXPECT_EQ(pendant, CString("Waiting: another run holds the work folder ") +
                           m_dossier.Hote("data/users/demo/Travail").c_str());
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Batch/fraiseuse3.jpg"))) << "the batch did not run";
}

// The gesture made once, while the batch runs its first plan (the status line says so).
void PendantLePremierPlan(CMainFrame& cadre, std::function<void()> geste)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [&cadre, geste, minuterie] {
        if (cadre.GetBarreEtat()->GetPaneText(0).Find("Batch run, plan 1:") != 0) return;
        minuterie->stop();
        minuterie->deleteLater();
        geste();
    });
    minuterie->start(10);
}

// A batch of four plans: Run now again while it runs is refused with a box (it waited for
// ever for the work folder the first run holds, the window frozen), and the toolbar's rewind
// stops it, the plans not run left in the batch, which runs whole when
// started again.
TEST_F(Simulateur, TheRewindStopsARunningBatchAndRunNowIsRefusedWhileItRuns)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    const std::vector<std::string> plans{"fraiseuse3", "fraiseuse3_piece", "tour2", "fraiseuse5"};
    std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n";
    for (const std::string& p : plans) batch += "[element gamme gamme de gamme]\n\nnom = " + p + ".ovn\nm_use = 1\n\n";
    const std::string fichier = m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn");
    std::ofstream(fichier) << batch;
    const auto sortie = [&](const std::string& p) {
        return fs::exists(m_dossier.Hote("data/users/demo/Batch/" + p + ".out"));
    };

    bool refuse = true, vu = false;
    PendantLePremierPlan(*m_cadre, [&] {
        vu = true;
        refuse = !m_cadre->LanceBatchMaintenant();
        CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_DEBUT);
    });
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    ASSERT_TRUE(vu) << "the first plan's progress was not seen";
    EXPECT_TRUE(refuse) << "a second batch ran inside the first";
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(m_boites.GetBoites().front().texte.Find("A batch run is under way"), 0)
        << m_boites.GetBoites().front().texte.c_str();
    EXPECT_EQ(m_cadre->GetBarreEtat()->GetPaneText(0).Find("Batch run stopped: "), 0)
        << m_cadre->GetBarreEtat()->GetPaneText(0).c_str();
    EXPECT_FALSE(sortie("fraiseuse5")) << "the batch ran to its end";
    EXPECT_TRUE(fs::exists(fichier)) << "the stopped batch was consumed";
    EXPECT_FALSE(IsModeBatch());

    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    EXPECT_EQ(m_cadre->GetBarreEtat()->GetPaneText(0), CString("Batch run ended: 4 simulated, 0 failed"));
    for (const std::string& p : plans) EXPECT_TRUE(sortie(p)) << p;
    EXPECT_FALSE(fs::exists(fichier)) << "the batch run whole was not consumed";
}

// Pause (F9's button) and Machine during a batch run from a scene window: the batch's plans
// go on unattended to their end (a paused plan stayed so until its ten minutes ran out, and
// failed).
TEST_F(Simulateur, PauseAndMachineDuringABatchLeaveItsPlansRunning)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = tour2_cycles.ovn\nm_use = 1\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    bool vu = false;
    PendantLePremierPlan(*m_cadre, [&] {
        vu = true;
        CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_ARRETER);
        CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_USINER);
    });
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    ASSERT_TRUE(vu) << "the first plan's progress was not seen";
    EXPECT_EQ(m_cadre->GetBarreEtat()->GetPaneText(0), CString("Batch run ended: 2 simulated, 0 failed"));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::minutes(2));
}

} // namespace
