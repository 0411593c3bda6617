// Orvanix8 -b --slurm on the one-node cluster of scripts/slurm-local (SLURM_CONF names it):
// a batch of 40 copies of the sample plans runs as one job array and files every plan's
// result and report lines as the local run of the same batch does; a task killed half-way is
// that plan's failure while the others complete. Skipped, saying so, where Slurm is absent.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "apps/dev-gamme/tests/FilmsBatch.h"
#include "apps/dev-gamme/tests/LanceRecalcul.h"
#include "engines/batch/NCBatchCluster.h"

namespace fs = std::filesystem;

namespace {

const char* const kSamples[] = {"fraiseuse3", "fraiseuse3_chargeur",  "fraiseuse5",
                                "tour2",      "fraiseuse3_parasolid", "fraiseuse3_cadds"};

bool SlurmInstalle()
{
    for (const char* dossier : {"/usr/bin/", "/usr/local/bin/"})
        if (fs::exists(std::string(dossier) + "sbatch")) return true;
    return false;
}

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A batch of copies of the sample plans, each under a name of its own ("c07_tour2.ovn").
std::vector<std::string> PrepareBatch(const InstallationRecalcul& installation, int nombre)
{
    std::vector<std::string> plans;
    std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
    for (int i = 0; i < nombre; ++i) {
        char nom[64];
        std::snprintf(nom, sizeof nom, "c%02d_%s", i, kSamples[i % 6]);
        fs::copy_file(installation.Demo(std::string("Gammes/") + kSamples[i % 6] + ".ovn"),
                      installation.Demo(std::string("Gammes/") + nom + ".ovn"), fs::copy_options::overwrite_existing);
        batch += std::string("\n[element gamme gamme de gamme]\n\nnom = ") + nom + ".ovn\nm_use = 1\n";
        plans.push_back(nom);
    }
    installation.Ecrit("Batch/demo-BATCH.ovn", batch);
    return plans;
}

// A five-axis program of many short passes over the sample block, for a plan whose run lasts
// seconds where the samples' last less than one: a task can be caught while it simulates.
std::string ProgrammeLong(int passes)
{
    std::string texte = "(PASSES EN ZIGZAG - FRAISE 10)\nN10 G21 G90 G17 G94\nN20 T1 M6\nN30 S4000 M3\n"
                        "N40 G0 X20 Y-20 Z150 B0 C0\nG0 Z10\nG1 Z0 F3000\n";
    char ligne[64];
    for (int i = 0; i < passes; ++i) {
        const double y = -20.0 + 0.02 * (i % 2000);
        std::snprintf(ligne, sizeof ligne, "G1 X%d Y%.3f\n", i % 2 == 0 ? 80 : 20, y);
        texte += ligne;
    }
    return texte + "G0 Z200\nM5\nM30\n";
}

// The report with its clock readings and its date made alike: what two runs must share.
std::string SansHeures(const std::string& rapport)
{
    std::string r = std::regex_replace(rapport, std::regex("  [0-9]+:[0-9]+  [0-9]+ s\n"), "  T\n");
    const size_t ligne = r.find('\n');
    return ligne == std::string::npos ? r : "DATE" + r.substr(ligne);
}

// Waits for the program's end, however long the batch (an hour at most).
ResultatRecalcul AttendLongtemps(const InstallationRecalcul::Processus& p)
{
    return InstallationRecalcul::Attend(p, std::chrono::hours(1));
}

class ClusterOrvanix8 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!SlurmInstalle()) GTEST_SKIP() << "Slurm is not installed here (slurm-wlm, slurm-client, munge): skipped";
        ASSERT_NE(std::getenv("SLURM_CONF"), nullptr) << "SLURM_CONF must name the cluster of scripts/slurm-local";
    }
};

TEST_F(ClusterOrvanix8, FortyPlansOnTheClusterFileWhatALocalRunFiles)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const std::vector<std::string> plans = PrepareBatch(installation, 40);
    const std::string batch = installation.Lit("Batch/demo-BATCH.ovn");

    const ResultatRecalcul local = AttendLongtemps(installation.Demarre({"-b"}));
    ASSERT_EQ(local.code, 0) << local.sortie;
    std::map<std::string, std::string> sorties, images;
    for (const std::string& p : plans) {
        sorties[p] = installation.Lit("Batch/" + p + ".out");
        images[p] = installation.Lit("Batch/" + p + ".jpg");
        fs::remove(installation.Demo("Batch/" + p + ".out"));
        fs::remove(installation.Demo("Batch/" + p + ".jpg"));
        fs::remove(installation.Demo("Batch/" + p + ".avi"));
    }
    const std::string rapportLocal = installation.Lit("Travail/BatchReport.txt");

    installation.Ecrit("Batch/demo-BATCH.ovn", batch);
    const ResultatRecalcul cluster = AttendLongtemps(installation.Demarre({"-b", "--slurm", "--partition", "local"}));
    ASSERT_EQ(cluster.code, 0) << cluster.sortie;
    EXPECT_NE(cluster.sortie.find("batch: 40 plans, 40 simulated, 0 failed"), std::string::npos) << cluster.sortie;
    std::smatch job;
    ASSERT_TRUE(std::regex_search(cluster.sortie, job, std::regex("cluster: job ([0-9]+), 40 tasks")))
        << cluster.sortie;
    EXPECT_NE(cluster.sortie.find("cluster: job " + job[1].str() + ": 0 pending, 0 running, 40 ended of 40"),
              std::string::npos)
        << cluster.sortie;
    for (const std::string& p : plans) {
        EXPECT_EQ(installation.Lit("Batch/" + p + ".out"), sorties[p]) << p;
        EXPECT_EQ(installation.Lit("Batch/" + p + ".jpg"), images[p]) << p;
        EXPECT_GT(ImagesFilm(installation.Demo("Batch/" + p + ".avi")), 1) << p;
    }
    const std::string rapport = installation.Lit("Travail/BatchReport.txt");
    EXPECT_EQ(SansHeures(rapport), SansHeures(rapportLocal)) << rapport;
    EXPECT_EQ(Occurrences(rapport, "Start  "), 41) << rapport;
    // The batch is consumed as a local run consumes it, and the tasks' folders are gone.
    EXPECT_FALSE(installation.Existe("Batch/demo-BATCH.ovn"));
    EXPECT_EQ(installation.Lit("Batch/demo-BATCH.tmp"), batch);
    for (const auto& e : fs::directory_iterator(installation.Demo("Travail")))
        EXPECT_NE(e.path().filename().string().rfind("cluster-", 0), 0u) << e.path();
}

TEST_F(ClusterOrvanix8, ATaskKilledHalfWayIsThatPlansFailureAndTheOthersComplete)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const std::vector<std::string> plans = PrepareBatch(installation, 6);
    // Task 2's plan runs 20,000 moves: after its first progress line its run still lasts some
    // nine seconds at a load of 22 (the five-axis sample's whole run, under one), so the kill
    // at that line finds it simulating.
    installation.Ecrit("ISO/passes.iso", ProgrammeLong(20000));
    installation.Remplace("Gammes/" + plans[2] + ".ovn", "nom = cinq_axes.iso", "nom = passes.iso");
    auto p = installation.Demarre({"-b", "--slurm"});

    // Task 2 is killed outright once its plan is being simulated.
    bool tue = false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!tue && std::chrono::steady_clock::now() < limite && waitpid(p.pid, nullptr, WNOHANG) == 0) {
        for (const auto& e : fs::directory_iterator(installation.Demo("Travail"))) {
            const std::string journal = Lit((e.path() / "2" / "tache.log").string());
            std::smatch pid;
            if (e.path().filename().string().rfind("cluster-", 0) == 0 &&
                journal.find("simulating: ") != std::string::npos &&
                std::regex_search(journal, pid, std::regex("task 2: pid ([0-9]+)"))) {
                tue = kill(std::stoi(pid[1]), SIGKILL) == 0;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(tue) << Lit(p.capture);
    const ResultatRecalcul r = AttendLongtemps(p);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("batch: 6 plans, 5 simulated, 1 failed"), std::string::npos) << r.sortie;
    // Each task's summary names the files where they were gathered.
    EXPECT_NE(r.sortie.find("  result: " + installation.Demo("Batch/" + plans[0] + ".out") + "\n"), std::string::npos)
        << r.sortie;
    const std::string tuee = installation.Lit("Batch/" + plans[2] + ".out");
    EXPECT_EQ(tuee.rfind("Error: the cluster task ", 0), 0u) << tuee;
    EXPECT_NE(tuee.find("(FAILED)"), std::string::npos) << tuee;
    EXPECT_FALSE(installation.Existe("Batch/" + plans[2] + ".jpg"));
    for (size_t i = 0; i < plans.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(installation.Lit("Batch/" + plans[i] + ".out").find("Error:"), std::string::npos) << plans[i];
        EXPECT_TRUE(IsJpegEntier(installation.Lit("Batch/" + plans[i] + ".jpg"))) << plans[i];
    }
    // Every plan has its lines in the report, the killed one ended when it was found dead.
    const std::string rapport = installation.Lit("Travail/BatchReport.txt");
    EXPECT_EQ(Occurrences(rapport, "Start  "), 7) << rapport;
    EXPECT_EQ(Occurrences(rapport, "End  "), 7) << rapport;
    EXPECT_TRUE(std::regex_search(rapport, std::regex(plans[2] + "\\.ovn\n  Start  [0-9:  ]+ s\n  End  "))) << rapport;
}

TEST_F(ClusterOrvanix8, ARefusedSubmissionChangesNothing)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    PrepareBatch(installation, 2);
    const std::string batch = installation.Lit("Batch/demo-BATCH.ovn");
    const struct {
        std::vector<std::string> arguments;
        const char* raison;
    } cas[] = {{{"-b", "--slurm", "--partition", "nosuchpartition"}, "invalid partition"},
               {{"-b", "--slurm", "--node", "nosuchnode"}, "node"}};
    for (const auto& c : cas) {
        const ResultatRecalcul r = installation.Lance(c.arguments);
        EXPECT_EQ(r.code, 1) << r.sortie;
        EXPECT_NE(r.sortie.find("the cluster refused the batch"), std::string::npos) << r.sortie;
        EXPECT_NE(r.sortie.find(c.raison), std::string::npos) << r.sortie;
        EXPECT_EQ(installation.Lit("Batch/demo-BATCH.ovn"), batch);
        EXPECT_FALSE(installation.Existe("Travail/BatchReport.txt"));
    }
}

// The computer picker's network: the local cluster's one partition and its one node, which
// the scheduling checks before it makes a work item.
TEST_F(ClusterOrvanix8, TheClustersPartitionsAndNodesAreWhatSinfoLists)
{
    std::vector<std::string> partitions, noeuds;
    ASSERT_TRUE(NCBatchCluster::Partitions(partitions));
    EXPECT_EQ(partitions, std::vector<std::string>{"local"});
    ASSERT_TRUE(NCBatchCluster::Noeuds("local", noeuds));
    ASSERT_EQ(noeuds.size(), 1u);
    CString raison;
    EXPECT_TRUE(NCBatchCluster::VerifiePlace("local", noeuds[0], raison)) << raison.c_str();
    EXPECT_FALSE(NCBatchCluster::VerifiePlace("local", "nosuchnode", raison));
    EXPECT_NE(raison.Find("nosuchnode"), -1);
    EXPECT_FALSE(NCBatchCluster::VerifiePlace("nosuchpartition", "", raison));
}

} // namespace
