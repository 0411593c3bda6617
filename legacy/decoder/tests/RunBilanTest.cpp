// A decoding run's journal and report: a tape of our own whose axis travel, tools and
// machining time are worked out by hand, every sample tape of the installation, and the
// report's edge cases on records made for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <vector>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/BilanRun.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

namespace fs = std::filesystem;

const std::string kBandes = ORVANIX_SOURCE_DIR "/data/legacy/decodeur/";
const std::string kDonnees = ORVANIX_SOURCE_DIR "/legacy/decoder/tests/data/";

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> l;
    std::istringstream s(texte);
    for (std::string x; std::getline(s, x);) l.push_back(x);
    return l;
}

struct Run : EssaiNoyauRun {
    ResultatDecodage Decode(const std::string& configuration, const std::string& bande)
    {
        EXPECT_EQ(ChargeConfigurationDecodeur(k, kBandes + configuration), 0);
        return DecodeBandeComplete(k, bande, 1000);
    }
    // The files of the run's folder (a working file left behind would show here).
    std::vector<std::string> Fichiers() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dossier.Hote())) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
};

void CompareLignes(const std::vector<std::string>& attendu, const std::string& texte)
{
    const std::vector<std::string> lu = Lignes(texte);
    for (size_t i = 0; i < std::max(attendu.size(), lu.size()); ++i)
        EXPECT_EQ(i < lu.size() ? lu[i] : "<none>", i < attendu.size() ? attendu[i] : "<none>") << "line " << i + 1;
}

} // namespace

// Tool 1 (in the table): Z10 rapid 10 mm (0.06 s), Z-1 11 mm at F100 (6.6 s), X60 60 mm at
// F100 (36 s), Y30 30 mm at F200 (9 s), Z10 rapid 11 mm (0.066 s): 51.726 s, 0.9 min, 101 mm
// cut in 51.6 s (117.4 mm/min). Tool 2: X0 Y0 rapid 60 mm on X (0.36 s), Z-2 12 mm and X90 90 mm
// at F300 (2.4 + 18 s), Z10 rapid 12 mm (0.072 s): 20.832 s, 0.3 min, 300 mm/min. The run:
// 72.558 s, 1 min. T7, changed in but never moved, is not in the table; rapids at 10000 mm/min
// on each axis.
TEST_F(Run, BandeAChiffresConnusJournalEtBilan)
{
    ASSERT_TRUE(LitTableOutils(k, (ORVANIX_SOURCE_DIR "/data/legacy/outil/"), "defaut.lib"));
    const std::string bande = kDonnees + "bilan-fanuc.nc";
    const ResultatDecodage r = Decode("fanuc.cfg", bande);
    ASSERT_EQ(r.ouvert, 1);
    EXPECT_EQ(r.erreurs, 0);
    EXPECT_EQ(k.run.journalEcrit, dossier.Hote() + "/bilan-fanuc.jnl");
    EXPECT_EQ(k.run.bilanEcrit, dossier.Hote() + "/bilan-fanuc.rpt");
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"bilan-fanuc.jnl", "bilan-fanuc.rpt"}));
    CompareLignes({"Decoding of " + bande + " started", "[1] N4 Length word without a decimal point",
                   "[1] N4 Length word without a decimal point"},
                  Lit(k.run.journalEcrit));
    CompareLignes(
        {
            "",
            "",
            "Blocks: 19",
            "",
            "Axis X min      0.000  X max     90.000",
            "Axis Y min      0.000  Y max     30.000",
            "Axis Z min     -2.000  Z max     10.000",
            "",
            "Tools used: 3",
            "",
            "Machining time: 0 h 1 min",
            "",
            "  Time of each tool",
            "  Tool    Time",
            "          (min)",
            "     1     0.9",
            "     2     0.3",
            "",
            "",
            "Tool changes",
            "Tool      Cutting       Rapid    Feed min    Feed max    Av. feed  Speed min  Speed max",
            "            (min)       (min)    (mm/min)    (mm/min)    (mm/min)      (rpm)      (rpm)",
            "    1 :      0.9         0.0       100.0       200.0       117.4     1000.0    1000.0",
            "    2 :      0.3         0.0       300.0       300.0       300.0     2000.0    2000.0",
            "",
            "",
            "    ->Tool 1 used ",
            "    ->Tool 2 used ",
            "    ->Tool 7 used ",
            "",
            "Tools missing from the tool table: 1",
            "",
            "    ->Tool 7 ",
            "",
        },
        Lit(k.run.bilanEcrit));
    struct stat s {};
    ASSERT_EQ(stat(k.run.bilanEcrit.c_str(), &s), 0);
    EXPECT_TRUE(s.st_mode & S_IRUSR && s.st_mode & S_IWUSR);
}

TEST_F(Run, ChaqueBandeDeLInstallationEcritSonJournalEtSonBilan)
{
    const struct {
        const char* configuration;
        const char* bande;
    } cas[] = {{"fanuc.cfg", "fanuc-poche.nc"}, {"heiden.cfg", "heiden-poche.nc"}};
    for (const auto& c : cas) {
        for (const auto& e : fs::directory_iterator(dossier.Hote())) fs::remove(e.path());
        const ResultatDecodage r = Decode(c.configuration, kBandes + "bandes/" + c.bande);
        ASSERT_EQ(r.ouvert, 1) << c.bande;
        const std::string nom = fs::path(c.bande).stem().string();
        EXPECT_EQ(Fichiers(), (std::vector<std::string>{nom + ".jnl", nom + ".rpt"})) << c.bande;
        const std::vector<std::string> journal = Lignes(Lit(k.run.journalEcrit));
        ASSERT_FALSE(journal.empty()) << c.bande;
        EXPECT_EQ(journal[0], "Decoding of " + kBandes + "bandes/" + c.bande + " started");
        // Every message of the run, in order, after the title.
        for (size_t i = 0; i < r.rapport.size(); ++i)
            EXPECT_NE(std::find(journal.begin() + 1, journal.end(), r.rapport[i]), journal.end()) << r.rapport[i];
        const std::string bilan = Lit(k.run.bilanEcrit);
        EXPECT_NE(bilan.find("Blocks: " + std::to_string(r.blocs) + "\n"), std::string::npos) << bilan;
        EXPECT_NE(bilan.find("Axis X min"), std::string::npos) << bilan;
        EXPECT_NE(bilan.find("Tool changes"), std::string::npos) << bilan;
    }
}

TEST_F(Run, LeJournalEtLeBilanNEcriventDansAucunFichierDejaLa)
{
    // The run files are written beside their names in files of their own: a file already
    // standing at a name the run might have taken as its working file (an editor's backup "~")
    // keeps what it holds, and nothing else is left in the folder.
    for (const char* nom : {"fanuc-poche.jnl~", "fanuc-poche.rpt~"}) std::ofstream(dossier.Hote(nom)) << "copie";
    const ResultatDecodage r = Decode("fanuc.cfg", kBandes + "bandes/fanuc-poche.nc");
    ASSERT_EQ(r.ouvert, 1);
    EXPECT_EQ(Fichiers(),
              (std::vector<std::string>{"fanuc-poche.jnl", "fanuc-poche.jnl~", "fanuc-poche.rpt", "fanuc-poche.rpt~"}));
    for (const char* nom : {"fanuc-poche.jnl~", "fanuc-poche.rpt~"}) EXPECT_EQ(Lit(dossier.Hote(nom)), "copie");
    EXPECT_NE(Lit(k.run.bilanEcrit).find("Blocks: "), std::string::npos);
}

TEST_F(Run, ErreursDuRunEnFinDeJournal)
{
    // A tape that jumps back on itself, stopped by the statement limit: an error of the run.
    std::ofstream(dossier.Hote("boucle.nc")) << "N10 G90\nN20 GOTO 10\n";
    fs::create_directory(dossier.Hote("sortie"));
    k.run.dossier = dossier.Hote("sortie") + "/";
    ASSERT_EQ(ChargeConfigurationDecodeur(k, kBandes + "fanuc.cfg"), 0);
    const ResultatDecodage r = DecodeBandeComplete(k, dossier.Hote("boucle.nc"), 50);
    ASSERT_GT(r.erreurs, 0);
    const std::vector<std::string> journal = Lignes(Lit(k.run.journalEcrit));
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), " Errors: " + std::to_string(r.erreurs) + " " + Dec(k).derniereErreur);
}

TEST_F(Run, ProgrammeIlliseOuRapportImpossible)
{
    // A program that cannot be read ends the run at once: its report says nothing was decoded.
    k.run.fichier = dossier.Hote("absent.nc");
    EXPECT_EQ(DebutDecodage(k, 0, 1), 0);
    EXPECT_EQ(k.enCours, 0);
    EXPECT_EQ(Lit(k.run.bilanEcrit), "\n \nNo path was decoded\n");
    EXPECT_NE(Lit(k.run.journalEcrit).find("File " + dossier.Hote("absent.nc")), std::string::npos);
    // A report that cannot be created: message 53, the run goes on without a report.
    k.run.dossier = dossier.Hote("absent") + "/";
    const ResultatDecodage r = Decode("fanuc.cfg", kBandes + "bandes/fanuc-poche.nc");
    EXPECT_EQ(r.ouvert, 1);
    EXPECT_GT(r.blocs, 0);
    EXPECT_TRUE(k.run.bilanEcrit.empty());
    EXPECT_NE(std::find(k.journal.begin(), k.journal.end(), "[3,53] The run report cannot be created"),
              k.journal.end());
}

TEST_F(Run, BilanCasLimites)
{
    auto bilan = [&] {
        char* texte = nullptr;
        size_t taille = 0;
        FILE* f = open_memstream(&texte, &taille);
        EcritBilan(k, f);
        std::fclose(f);
        const std::string s(texte, taille);
        std::free(texte);
        return s;
    };
    ASSERT_EQ(ChargeConfigurationDecodeur(k, kBandes + "fanuc.cfg"), 0);
    for (int i = 1; i <= 9; ++i) k.decodeur.codes[i].fonction = i + 1; // the axes a run defines
    k.modeBatch = 1;
    InitialiseRun(k);
    EXPECT_EQ(bilan(), " \nNo path was decoded\n");
    // A tool used only in rapid moves: its usage line ends with two blanks, its smallest feed
    // stays 100000. X moved, Y and Z never did; the run took 3725 s.
    auto mouvement = [&](int outil, int mode, float x, float temps) {
        EnregistrementTrajet* e = nullptr;
        ASSERT_GT(NouvelEnregistrement(k, &e), 0);
        e->genre = ENR_MOUVEMENT;
        e->code = int16_t(mode);
        e->outil = int16_t(outil);
        e->valeurs[0] = x;
        e->temps = temps;
    };
    mouvement(4, 1, 10.0f, 60.0f);
    mouvement(4, 1, 20.0f, 120.0f);
    EtatDecodeur& d = Dec(k);
    d.axesMin[0] = 10.0f, d.axesMax[0] = 20.0f;
    k.machine.limitesMin[0] = 0.0f, k.machine.limitesMax[0] = 15.0f;
    d.tempsUsinage = 3725.0f;
    const std::string b = bilan();
    EXPECT_NE(b.find("Machining time: 1 h 2 min\n"), std::string::npos) << b;
    // Times no int holds (a huge arc at a slow feed; a float overflowed to infinity).
    for (const auto& [temps, texte] : {std::pair{1099511627776.0f, "Machining time: 305419896 h 36 min\n"},
                                       std::pair{HUGE_VALF, "Machining time: inf h 0 min\n"}}) {
        d.tempsUsinage = temps;
        EXPECT_NE(bilan().find(texte), std::string::npos) << temps;
    }
    d.tempsUsinage = 3725.0f;
    EXPECT_NE(b.find("Axis X min     10.000  X max     20.000  beyond its travel '+' \n"), std::string::npos) << b;
    EXPECT_NE(b.find("Axis Y min 100000.000  Y max -100000.000"), std::string::npos) << b;
    EXPECT_NE(b.find("\n     4     2.0  \n"), std::string::npos) << b;
    EXPECT_NE(b.find("    4 :      0.0         2.0    100000.0         0.0         0.0   100000.0       0.0"),
              std::string::npos)
        << b;
}
