// Orvanix8 -b run as the README's main job runs it, on a fresh copy of the default
// installation: every plan of the demo user's batch simulated, what each leaves filed whole,
// a failing plan reported in its ".out" without stopping the others, an honest exit status,
// and a run stopped by SIGTERM half-way leaving only whole files and the plans untouched.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "apps/dev-gamme/tests/FilmsBatch.h"
#include "apps/dev-gamme/tests/LanceRecalcul.h"

namespace fs = std::filesystem;

namespace {

const char* const kSamples[] = {"fraiseuse3", "fraiseuse3_chargeur",  "fraiseuse5",
                                "tour2",      "fraiseuse3_parasolid", "fraiseuse3_cadds"};

std::string ElementPlan(const std::string& nom)
{
    return "\n[element gamme gamme de gamme]\n\nnom = " + nom + "\nm_use = 1\n";
}

// Names of a folder that a write in progress would leave: hidden temporary files and films
// not yet renamed.
std::vector<std::string> Temporaires(const std::string& dossier)
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if ((nom[0] == '.' && nom != ".gitkeep" && nom != ".orvanix-travail.lock") || e.path().extension() == ".part")
            r.push_back(nom);
    }
    return r;
}

TEST(BatchOrvanix8, TheSampleBatchFilesEveryPlanAndAFailingPlanDoesNotStopIt)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    installation.Ecrit("Gammes/abime.ovn", "this is not a plan\n");
    const std::string batch = installation.Lit("Batch/demo-BATCH.ovn") + ElementPlan("abime.ovn");
    installation.Ecrit("Batch/demo-BATCH.ovn", batch);

    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 1) << r.sortie; // one plan failed
    EXPECT_NE(r.sortie.find("batch: 7 plans, 6 simulated, 1 failed"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("simulating: "), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("Unknown message"), std::string::npos) << r.sortie;
    for (const char* plan : kSamples) EXPECT_TRUE(installation.Existe(std::string("Batch/") + plan + ".out")) << plan;
    // Every sample's stock is filmed and pictured, the lathe's too.
    for (const char* plan : kSamples) {
        EXPECT_GT(ImagesFilm(installation.Demo(std::string("Batch/") + plan + ".avi")), 1) << plan;
        EXPECT_TRUE(IsJpegEntier(installation.Lit(std::string("Batch/") + plan + ".jpg"))) << plan;
    }
    EXPECT_EQ(Occurrences(r.sortie, "no picture or film: the plan has no stock"), 0) << r.sortie;
    // The lathe's bar is turned: the Z-buffer and the turning stock's profile remove the same
    // volume.
    std::smatch tour;
    ASSERT_TRUE(std::regex_search(r.sortie, tour,
                                  std::regex("tour2\\.ovn\n(?:  simulating: .*\n)*  Z-buffer engine, [0-9]+ records: "
                                             "cycle time [0-9.]+ s, removed volume ([0-9.]+) mm3.*\n"
                                             "  turning stock: [0-9]+ shapes, removed volume ([0-9.]+) mm3")))
        << r.sortie;
    EXPECT_GT(std::stod(tour[1]), 10000.0);
    EXPECT_NEAR(std::stod(tour[1]), std::stod(tour[2]), 0.005 * std::stod(tour[2]));
    // The mill removes material: its summary says how much and on which cells (those of an
    // extent of 1.2 times the 60 mm block on 1,000 pixels, two cells a pixel), and its picture
    // shows the stock.
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(r.sortie, m,
                          std::regex("fraiseuse3\\.ovn\n(?:  simulating: .*\n)*  Z-buffer engine, [0-9]+ records: "
                                     "cycle time ([0-9.]+) s, removed volume ([0-9.]+) mm3, 0 alerts, [0-9]+ "
                                     "collisions, cells of ([0-9.]+) mm\n")))
        << r.sortie;
    EXPECT_GT(std::stod(m[1]), 0.0);
    EXPECT_GT(std::stod(m[2]), 1000.0);
    EXPECT_EQ(m[3], "0.0720");
    EXPECT_TRUE(IsJpegEntier(installation.Lit("Batch/fraiseuse3.jpg")));
    EXPECT_EQ(installation.Lit("Batch/abime.out").rfind("Error: the plan file cannot be loaded", 0), 0u);
    // The lathe's result holds the turning stock's replay alert, then the run's, which names
    // its block.
    const std::string tour2 = installation.Lit("Batch/tour2.out");
    EXPECT_TRUE(std::regex_search(tour2, std::regex("(^|\n)\\[[0-9,]+\\] Stock\n"
                                                    "(.*\n)*\\[[0-9,]+\\] N[0-9]+ Rapid move in the material\n")))
        << tour2;

    // The batch is consumed, and the report lists each simulated plan between the run's start
    // and end.
    EXPECT_FALSE(installation.Existe("Batch/demo-BATCH.ovn"));
    EXPECT_EQ(installation.Lit("Batch/demo-BATCH.tmp"), batch);
    const std::string rapport = installation.Lit("Travail/BatchReport.txt");
    EXPECT_EQ(Occurrences(rapport, "Start  "), 7) << rapport;
    EXPECT_EQ(Occurrences(rapport, "End  "), 7) << rapport;
    for (const char* plan : kSamples) EXPECT_NE(rapport.find(std::string(plan) + ".ovn\n"), std::string::npos) << plan;
    EXPECT_EQ(rapport.find("abime"), std::string::npos) << rapport;
    EXPECT_TRUE(Temporaires(installation.Demo("Batch")).empty());
}

TEST(BatchOrvanix8, ASignalHalfWayLeavesWholeFilesAndThePlansIntact)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
    for (int i = 0; i < 40; ++i) batch += ElementPlan("fraiseuse3.ovn");
    installation.Ecrit("Batch/demo-BATCH.ovn", batch);
    const std::string plan = installation.Lit("Gammes/fraiseuse3.ovn");

    auto p = installation.Demarre({"-b"});
    // Stopped once the first plan is filed and the next one runs.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (std::chrono::steady_clock::now() < limite) {
        std::ifstream f(p.capture, std::ios::binary);
        const std::string sortie((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (Occurrences(sortie, "  simulated\n") >= 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(p.pid, SIGTERM);
    const ResultatRecalcul r = InstallationRecalcul::Attend(p);
    EXPECT_EQ(r.code, 128 + SIGTERM) << r.sortie;
    EXPECT_NE(r.sortie.find("stopped by a signal"), std::string::npos) << r.sortie;
    EXPECT_LT(Occurrences(r.sortie, "  simulated\n"), 40) << r.sortie;

    EXPECT_TRUE(Temporaires(installation.Demo("Batch")).empty());
    EXPECT_TRUE(Temporaires(installation.Demo("Travail")).empty());
    EXPECT_GT(ImagesFilm(installation.Demo("Batch/fraiseuse3.avi")), 0);
    EXPECT_TRUE(IsJpegEntier(installation.Lit("Batch/fraiseuse3.jpg")));
    const std::string rapport = installation.Lit("Travail/BatchReport.txt");
    EXPECT_EQ(rapport.rfind("\n"), rapport.size() - 1) << rapport;
    EXPECT_GE(Occurrences(rapport, "End  "), 1) << rapport;
    // The plans are untouched and the interrupted batch stays to be run again.
    EXPECT_EQ(installation.Lit("Gammes/fraiseuse3.ovn"), plan);
    EXPECT_EQ(installation.Lit("Batch/demo-BATCH.ovn"), batch);
    EXPECT_FALSE(installation.Existe("Batch/demo-BATCH.tmp"));
}

// A second user, alice, with a copy of the demo user's folders but no batch of her own.
void AjouteAlice(const InstallationRecalcul& installation)
{
    const std::string racine = installation.Racine();
    std::string annuaire = installation.Lit("../users.lst");
    const size_t debut = annuaire.find("[element utilisateur]");
    ASSERT_NE(debut, std::string::npos);
    std::string alice = annuaire.substr(debut);
    for (const auto& [avant, apres] :
         std::vector<std::pair<std::string, std::string>>{{"users\\demo\\", "users\\alice\\"},
                                                          {"Nom = demo", "Nom = alice"},
                                                          {"Public = 1", "Public = 0"},
                                                          {"Administrateur = 1", "Administrateur = 0"}})
        for (size_t p = alice.find(avant); p != std::string::npos; p = alice.find(avant, p + apres.size()))
            alice.replace(p, avant.size(), apres);
    installation.Ecrit("../users.lst", annuaire + "\n\n" + alice);
    fs::copy(installation.Demo(""), racine + "/data/users/alice", fs::copy_options::recursive);
    fs::remove(racine + "/data/users/alice/Batch/demo-BATCH.ovn");
}

// A user's batch runs that user's plans only: a batch plan that names another user's plan, by
// its absolute path or by a name climbing out of the plans folder, gets that plan's failure,
// and nothing of the other user's is simulated nor filed.
TEST(BatchOrvanix8, ABatchRunsNoPlanOutsideItsUsersFolders)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const std::string racine = installation.Racine();
    AjouteAlice(installation);
    std::string absolu = "C:" + racine + "/data/users/alice/Gammes/fraiseuse3.ovn";
    for (char& c : absolu)
        if (c == '/') c = '\\';
    const std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n" + ElementPlan(absolu) +
                              ElementPlan("..\\..\\alice\\Gammes\\fraiseuse5.ovn");
    installation.Ecrit("Batch/demo-BATCH.ovn", batch);
    std::vector<std::string> avant;
    for (const auto& e : fs::recursive_directory_iterator(racine + "/data/users/alice"))
        avant.push_back(e.path().string());

    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("batch: 2 plans, 0 simulated, 2 failed"), std::string::npos) << r.sortie;
    for (const char* plan : {"fraiseuse3", "fraiseuse5"}) {
        EXPECT_NE(
            installation.Lit(std::string("Batch/") + plan + ".out").find("the plan lies outside the user's folders"),
            std::string::npos)
            << plan;
        EXPECT_FALSE(installation.Existe(std::string("Batch/") + plan + ".jpg")) << plan;
        EXPECT_FALSE(installation.Existe(std::string("Batch/") + plan + ".avi")) << plan;
    }
    std::vector<std::string> apres;
    for (const auto& e : fs::recursive_directory_iterator(racine + "/data/users/alice"))
        apres.push_back(e.path().string());
    std::sort(avant.begin(), avant.end());
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(apres, avant);
}

// The files a plan names are read only inside its user's folders and the installation's shared
// ones: a program elsewhere (as /etc/shadow would be), another user's, reached through a link
// from inside or by a ".." escape fails its plan with a message naming the element and the
// path, and no line of it is written anywhere; a plan of alice's naming the public user's
// machine and tools still runs.
TEST(BatchOrvanix8, APlanReadsNoFileOutsideItsUsersFolders)
{
    InstallationRecalcul installation(ORVANIX8_PROGRAMME);
    const std::string racine = installation.Racine();
    AjouteAlice(installation);
    const std::string marque = "MARQUE-SECRETE-7d1f";
    const std::string secret = marque + ":$6$sel$empreinte:19000:0:99999:7:::\n" + marque + " G0 X0\n";
    installation.Ecrit("../../secret/shadow", secret);
    installation.Ecrit("../alice/ISO/prive.iso", secret);
    fs::create_symlink(racine + "/data/secret/shadow", installation.Demo("ISO/lien.iso"));
    const auto windows = [](std::string chemin) {
        for (char& c : chemin)
            if (c == '/') c = '\\';
        return "C:" + chemin;
    };
    const std::string plan = installation.Lit("Gammes/fraiseuse3.ovn");
    const std::string programme = "[element gamme programme iso]\n\nnom = poche.iso\n";
    ASSERT_NE(plan.find(programme), std::string::npos);
    // A machine inside whose controller lies a ".." out; a program inside whose sub-program
    // O2000 is a link out.
    std::string machine = installation.Lit("Machines/fraiseuse3.mch");
    const std::string controleur = "Controleur = fraisage_iso\\control.lvo\n";
    ASSERT_NE(machine.find(controleur), std::string::npos);
    machine.replace(machine.find(controleur), controleur.size(), "Controleur = ..\\..\\..\\secret\\control.lvo\n");
    installation.Ecrit("Machines/fuite.mch", machine);
    installation.Ecrit("../../secret/control.lvo", secret);
    std::string trous = installation.Lit("ISO/trous.iso");
    ASSERT_NE(trous.find("P1000"), std::string::npos);
    trous.replace(trous.find("P1000"), 5, "P2000");
    installation.Ecrit("ISO/trous2.iso", trous);
    fs::create_symlink(racine + "/data/secret/shadow", installation.Demo("ISO/O2000.iso"));
    const std::string vers = "[element gamme programme iso]\n\nnom = ";
    const struct {
        const char* plan;
        std::string avant;  // the plan's text replaced
        std::string apres;  // by this one
        std::string nom;    // the name the plan's output gives
        std::string chemin; // the path its refusal names
    } cas[] = {
        {"absolu", programme, vers + windows(racine + "/data/secret/shadow") + "\n",
         windows(racine + "/data/secret/shadow"), racine + "/data/secret/shadow"},
        {"autre", programme, vers + windows(racine + "/data/users/alice/ISO/prive.iso") + "\n",
         windows(racine + "/data/users/alice/ISO/prive.iso"), racine + "/data/users/alice/ISO/prive.iso"},
        {"lien", programme, vers + "lien.iso\n", "lien.iso", racine + "/data/secret/shadow"},
        {"remontee", programme, vers + "..\\..\\alice\\ISO\\prive.iso\n", "..\\..\\alice\\ISO\\prive.iso",
         racine + "/data/users/alice/ISO/prive.iso"},
        {"machine", "nom = fraiseuse3.mch\n", "nom = fuite.mch\n", "fuite.mch", racine + "/data/secret/control.lvo"},
        {"sousprogramme", "nom = trous.iso\n", "nom = trous2.iso\n", installation.Demo("ISO/O2000.iso"),
         racine + "/data/secret/shadow"},
    };
    std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
    for (const auto& c : cas) {
        std::string texte = plan;
        ASSERT_NE(texte.find(c.avant), std::string::npos) << c.plan;
        texte.replace(texte.find(c.avant), c.avant.size(), c.apres);
        installation.Ecrit(std::string("Gammes/") + c.plan + ".ovn", texte);
        batch += ElementPlan(std::string(c.plan) + ".ovn");
    }
    installation.Ecrit("Batch/demo-BATCH.ovn", batch);
    // Alice's plan takes the public user's machine and tool library by their paths.
    std::string partage = plan;
    for (const auto& [avant, apres] : std::vector<std::pair<std::string, std::string>>{
             {"nom = fraiseuse3.mch", "nom = " + windows(installation.Demo("Machines/fraiseuse3.mch"))},
             {"nom = fraisage.lib", "nom = " + windows(installation.Demo("Outils/fraisage.lib"))}}) {
        ASSERT_NE(partage.find(avant), std::string::npos) << avant;
        partage.replace(partage.find(avant), avant.size(), apres);
    }
    installation.Ecrit("../alice/Gammes/partage.ovn", partage);
    installation.Ecrit("../alice/Batch/alice-BATCH.ovn",
                       "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n" + ElementPlan("partage.ovn"));
    // Her own copies go: the public user's are the ones read.
    fs::remove(racine + "/data/users/alice/Machines/fraiseuse3.mch");
    fs::remove(racine + "/data/users/alice/Outils/fraisage.lib");

    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("batch: 7 plans, 1 simulated, 6 failed"), std::string::npos) << r.sortie;
    EXPECT_TRUE(installation.Existe("../alice/Batch/partage.jpg")) << installation.Lit("../alice/Batch/partage.out");
    for (const auto& c : cas) {
        const std::string sortie = installation.Lit(std::string("Batch/") + c.plan + ".out");
        EXPECT_NE(sortie.find("Not read, outside the user's folders:"), std::string::npos) << c.plan << ": " << sortie;
        EXPECT_NE(sortie.find(c.nom), std::string::npos) << c.plan << ": " << sortie;
        EXPECT_NE(sortie.find(c.chemin), std::string::npos) << c.plan << ": " << sortie;
        EXPECT_FALSE(installation.Existe(std::string("Batch/") + c.plan + ".jpg")) << c.plan;
    }
    // Not a line of the forbidden files in any file written, nor in what the run said.
    EXPECT_EQ(r.sortie.find(marque), std::string::npos) << r.sortie;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        if (!e.is_regular_file() || e.is_symlink()) continue;
        const std::string chemin = e.path().string();
        if (chemin == racine + "/data/secret/shadow" || chemin == racine + "/data/secret/control.lvo" ||
            chemin == racine + "/data/users/alice/ISO/prive.iso")
            continue;
        std::ifstream f(chemin, std::ios::binary);
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(texte.find(marque), std::string::npos) << chemin;
    }
}

} // namespace
