// The user's batch run from the windows (Batch > Run > Run now): the plan document runs it,
// and while it runs the application says a batch runs, so nothing stops it to ask the user.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/registry/Avertissements.h"
#include "ui/app/tests/Simulateur.h"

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

} // namespace
