// The batch run (Orvanix8 -b) and the developer program, run as a user runs them on a fresh
// copy of the default installation: both give a plan the same verdict and exit status, a
// batch takes its turn in the work folder, a write that fails fails its plan with its reason,
// long plan names keep every file, leftovers of a killed run go, and a film holds at most a
// frame a display step of the plan.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "apps/dev-gamme/tests/FilmsBatch.h"
#include "apps/dev-gamme/tests/LanceRecalcul.h"

namespace fs = std::filesystem;

namespace {

// A batch plan naming the plans.
std::string Batch(const std::vector<std::string>& plans)
{
    std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
    for (const std::string& p : plans) batch += "\n[element gamme gamme de gamme]\n\nnom = " + p + "\nm_use = 1\n";
    return batch;
}

std::string Sortie(const InstallationRecalcul::Processus& p)
{
    std::ifstream f(p.capture, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Polls the run's output until it holds the text; false after 40 s.
bool AttendSortie(const InstallationRecalcul::Processus& p, const std::string& texte)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (Sortie(p).find(texte) == std::string::npos) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

ResultatRecalcul DevGamme(const InstallationRecalcul& i, const std::vector<std::string>& arguments)
{
    return InstallationRecalcul::Attend(i.DemarreProgramme(DEV_GAMME_PROGRAMME, arguments));
}

// The sample mill's plan with its programs replaced by one, and a simulation element whose
// display steps every few blocks.
std::string PlanUnProgramme(const InstallationRecalcul& i, const std::string& programme, int blocsPas = 0)
{
    std::string plan = i.Lit("Gammes/fraiseuse3.ovn");
    plan = plan.substr(0, plan.find("[element gamme programme iso]"));
    if (blocsPas > 0)
        plan += "[element gamme simulation]\n\nnom = sim\nm_use = 1\nType de simulation = 4\nType = 1\nBloc = " +
                std::to_string(blocsPas) + "\n\n";
    return plan + "[element gamme programme iso]\n\nnom = " + programme + "\nm_use = 1\n";
}

// A program of that many straight blocks in the sample stock.
std::string ProgrammeLong(int blocs)
{
    std::string p = "N10 G21 G90 G17 G94\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X0 Y0 Z5\nN50 G1 Z-1 F2000\n";
    for (int b = 0; b < blocs; ++b) p += "X" + std::to_string(b % 40) + " Y" + std::to_string((b / 40) % 30) + "\n";
    return p + "G0 Z50\nM5\nM30\n";
}

struct CasVerdict {
    const char* nom;
    std::function<void(const InstallationRecalcul&)> modification;
    bool simule;
    std::vector<std::string> dansSortie; // in the plan's ".out"
    std::vector<std::string> absents;
};

TEST(BatchVerdict, TheBatchAndTheDeveloperProgramGiveAPlanTheSameVerdict)
{
    const std::vector<CasVerdict> cas = {
        {"sample plan", [](const InstallationRecalcul&) {}, true, {}, {"Error"}},
        {"stock file missing",
         [](const InstallationRecalcul& i) { fs::remove(i.Demo("Bruts/bloc60x40.rgh")); },
         false,
         {"Error: ", "bloc60x40.rgh"},
         {"replay"}},
        {"stock file cut in its [General] chapter",
         [](const InstallationRecalcul& i) {
             const std::string stock = i.Lit("Bruts/bloc60x40.rgh");
             i.Ecrit("Bruts/bloc60x40.rgh", stock.substr(0, stock.find("element taille")));
         },
         false,
         {"Error: ", "element count"},
         {}},
        {"tool missing from the library",
         [](const InstallationRecalcul& i) { i.Remplace("ISO/poche.iso", "T1 M6", "T99 M6"); },
         false,
         {"Error: ", "errors in the channels' logs", "poche.iso:3 N20 / Tool 99"},
         {}},
    };
    for (const CasVerdict& c : cas) {
        SCOPED_TRACE(c.nom);
        InstallationRecalcul installation(ORVANIX8_PROGRAMME);
        c.modification(installation);
        installation.Ecrit("Batch/demo-BATCH.ovn", Batch({"fraiseuse3.ovn"}));
        const ResultatRecalcul batch = installation.Lance({"-b"});
        // Read first: a simulation of the plan removes its batch result.
        const std::string sortie = installation.Lit("Batch/fraiseuse3.out");
        const ResultatRecalcul dev =
            DevGamme(installation, {"-s", "-e", "4", installation.Demo("Gammes/fraiseuse3.ovn")});
        EXPECT_EQ(batch.code, c.simule ? 0 : 1) << batch.sortie;
        EXPECT_EQ(dev.code, batch.code) << dev.sortie;
        EXPECT_EQ(Occurrences(batch.sortie, "  simulated\n"), c.simule ? 1 : 0) << batch.sortie;
        EXPECT_EQ(Occurrences(dev.sortie, "  result: simulated\n"), c.simule ? 1 : 0) << dev.sortie;
        for (const std::string& t : c.dansSortie) EXPECT_NE(sortie.find(t), std::string::npos) << t << "\n" << sortie;
        for (const std::string& t : c.absents) EXPECT_EQ(sortie.find(t), std::string::npos) << t << "\n" << sortie;
    }
}

TEST(BatchVerdict, TwoBatchesAtOnceTakeTurnsAndTheDeveloperProgramWaitsForThem)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const int plans = Occurrences(installation.Lit("Batch/demo-BATCH.ovn"), "[element gamme gamme de gamme]");
    ASSERT_GT(plans, 1);
    auto premier = installation.Demarre({"-b"});
    ASSERT_TRUE(AttendSortie(premier, "plan ")) << Sortie(premier);
    auto second = installation.Demarre({"-b"});
    auto dev = installation.DemarreProgramme(DEV_GAMME_PROGRAMME, {installation.Demo("Gammes/fraiseuse3.ovn")});
    const ResultatRecalcul a = InstallationRecalcul::Attend(premier);
    const ResultatRecalcul b = InstallationRecalcul::Attend(second);
    const ResultatRecalcul d = InstallationRecalcul::Attend(dev);
    EXPECT_EQ(a.code, 0) << a.sortie;
    EXPECT_EQ(b.code, 0) << b.sortie;
    EXPECT_EQ(d.code, 0) << d.sortie;
    // Each plan is simulated once: the second batch waits, then finds the batch consumed.
    EXPECT_EQ(Occurrences(a.sortie, "  simulated\n") + Occurrences(b.sortie, "  simulated\n"), plans)
        << a.sortie << b.sortie;
    EXPECT_NE(b.sortie.find("waiting: another run holds the work folder"), std::string::npos) << b.sortie;
    EXPECT_NE(d.sortie.find("waiting: another run holds the work folder"), std::string::npos) << d.sortie;
    const std::string n = std::to_string(plans);
    EXPECT_NE(a.sortie.find("batch: " + n + " plans, " + n + " simulated, 0 failed"), std::string::npos) << a.sortie;
    EXPECT_GT(ImagesFilm(installation.Demo("Batch/fraiseuse3.avi")), 0);
}

TEST(BatchVerdict, AWriteThatFailsFailsItsPlanWithItsReason)
{
    // Writes beyond 150 kB fail as on a full disk: the film is larger.
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    installation.Ecrit("Batch/demo-BATCH.ovn", Batch({"fraiseuse3.ovn"}));
    OptionsLancement options;
    options.limiteTaille = 150000;
    const ResultatRecalcul r = installation.Lance({"-b"}, options);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("  failed: "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("fraiseuse3.avi"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("no picture or film"), std::string::npos) << r.sortie;
    EXPECT_FALSE(installation.Existe("Batch/fraiseuse3.avi"));
    EXPECT_EQ(installation.Lit("Batch/fraiseuse3.out").rfind("Error: ", 0), 0u);
}

TEST(BatchVerdict, LongPlanNamesKeepEveryFileAndTheLeftoversOfAKilledRunGo)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const std::string plan = installation.Lit("Gammes/fraiseuse3.ovn");
    const std::vector<std::string> noms = {std::string(240, 'a'), std::string(247, 'b')};
    for (const std::string& n : noms) installation.Ecrit("Gammes/" + n + ".ovn", plan);
    // What a run killed outright leaves of its film and result.
    installation.Ecrit("Batch/.fraiseuse3.avi.part.Ab12Cd", "half a film");
    installation.Ecrit("Batch/.fraiseuse3.out.Xy98Zw", "half a result");
    installation.Ecrit("Batch/demo-BATCH.ovn", Batch({noms[0] + ".ovn", noms[1] + ".ovn", "fraiseuse3.ovn"}));
    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(Occurrences(r.sortie, "  simulated\n"), 3) << r.sortie;
    for (const std::string& n : noms) {
        EXPECT_TRUE(installation.Existe("Batch/" + n + ".out")) << n.size();
        EXPECT_TRUE(IsJpegEntier(installation.Lit("Batch/" + n + ".jpg"))) << n.size();
        EXPECT_GT(ImagesFilm(installation.Demo("Batch/" + n + ".avi")), 0) << n.size();
    }
    for (const auto& e : fs::directory_iterator(installation.Demo("Batch")))
        EXPECT_TRUE(e.path().filename() == ".gitkeep" || e.path().filename().string()[0] != '.') << e.path();
}

TEST(BatchVerdict, AFilmHoldsAFrameADisplayStepOfThePlanAtMost)
{
    // 300 blocks, the plan's display stepping every 20 blocks: about 15 frames, not 300.
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    installation.Ecrit("ISO/long.iso", ProgrammeLong(300));
    installation.Ecrit("Gammes/long.ovn", PlanUnProgramme(installation, "long.iso", 20));
    installation.Ecrit("Batch/demo-BATCH.ovn", Batch({"long.ovn"}));
    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    const int images = ImagesFilm(installation.Demo("Batch/long.avi"));
    EXPECT_GE(images, 2);
    EXPECT_LE(images, 300 / 20 + 5);
}

} // namespace
