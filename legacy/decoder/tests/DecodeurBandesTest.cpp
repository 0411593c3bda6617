// Tapes of each controller family decoded into path records: the end point of every block's
// move, worked out by hand from the tape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "legacy/decoder/tests/BandesEssai.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

using Bandes = BandesEssai;

} // namespace

TEST_F(Bandes, FanucMouvementsEtArcs)
{
    Configure("fanuc.cfg");
    const auto fins = Decode("%\nO1\nN1 G21 G17 G90\nN2 G0 X0. Y0. Z5.\nN3 G1 Z-1. F200.\nN4 X20.\n"
                             "N5 G3 X10. Y10. I-10. J0.\nN6 G2 X0. Y20. R10.\nN7 G91 G1 X-5. Y-5.\n"
                             "N8 G2 X10. Y0. R-5.\nN9 G90 G18 G2 X5. Z-11. I0. K-5.\nN10 M30\nN11 G0 X99.\n");
    // The quarter of N5 turns about (10, 0); N6 about (0, 10), R10 the short way; N8 a half turn
    // (a negative radius takes the long side, here both are half turns); N9 in the ZX plane.
    Verifie(fins,
            {{0, 0, 5}, {0, 0, -1}, {20, 0, -1}, {10, 10, -1}, {0, 20, -1}, {-5, 15, -1}, {5, 15, -1}, {5, 15, -11}});
    EXPECT_EQ(r.erreurs, 0) << Rapport();
}

TEST_F(Bandes, FanucVariablesExpressionsEtSauts)
{
    Configure("fanuc.cfg");
    LitFichierVariables(k, Ecrit("machine.var", "variable3=500,12.5\n").c_str());
    const auto fins = Decode("%\nO2\n#1=10.\n#2=[#1+5.]*2\nG90 G0 X#1 Y[#2/3.] Z#500\n#3=0\nN30 #3=#3+1\n"
                             "G1 X[#1+#3] F100.\nIF [#3 LT 3] GOTO 30\nGOTO 50\nG0 X99.\nN50 M30\n");
    Verifie(fins, {{10, 10, 12.5f}, {11, 10, 12.5f}, {12, 10, 12.5f}, {13, 10, 12.5f}});
}

TEST_F(Bandes, UnFichierDeVariablesAuxNombresQuAucunEntierNeTientLesDitEtLesLaisse)
{
    // A variable number, an origin number and an origin's flag past what an int holds: each
    // line said, nothing defined from it; the sound lines around them are read.
    Configure("fanuc.cfg");
    const std::string immense(30, '9');
    Dec(k).rapport.clear();
    LitFichierVariables(k, Ecrit("machine.var", "variable3=500,12.5\nvariable3=" + immense +
                                                    ",7\nvariable3=501,2\n"
                                                    "origines=" +
                                                    immense + ",1,2,3\norigine=1,2,3," + immense + "\n")
                               .c_str());
    std::string dit;
    for (const std::string& l : Dec(k).rapport)
        if (l.find("Index out of range") != std::string::npos) dit += l + "\n";
    EXPECT_EQ(std::count(dit.begin(), dit.end(), '\n'), 3) << dit;
    const auto fins = Decode("%\nO2\nG90 G0 X#500 Y#501 Z0\nM30\n");
    Verifie(fins, {{12.5f, 2, 0}});
}

TEST_F(Bandes, UneBandeDeChaqueFamille)
{
    const struct {
        const char* configuration;
        const char* bande;
        std::vector<Fin> fins;
    } cas[] = {
        {"heiden.cfg",
         "%P G71 *\nN10 G00 G90 X+0 Y+0 Z+10 *\nN20 G01 Z-1 F100 *\nN30 X+20 *\nN40 G02 X+30 Y-10 I+30 J+0 *\n"
         "N50 G91 G01 X-10 *\nN60 G90 G00 Z+10 *\nN70 M30 *\n",
         {{0, 0, 10}, {0, 0, -1}, {20, 0, -1}, {30, -10, -1}, {20, -10, -1}, {20, -10, 10}}},
        {"num760.cfg",
         "%10\nN10 G0 X0 Y0 Z5\nN20 G1 Z-1 F100\nN30 X10 Y5\nN40 G3 X0 Y15 I-10 J0\nN50 G91 G1 X5\nN60 M2\n",
         {{0, 0, 5}, {0, 0, -1}, {10, 5, -1}, {0, 15, -1}, {5, 15, -1}}},
        {"sinumerik.cfg",
         "%MPF1\nN10 G0 X0 Y0 Z5\nN20 G1 X10 Y10 F100\nN30 G2 X20 Y0 I0 J-10\nN40 M30\n",
         {{0, 0, 5}, {10, 10, 5}, {20, 0, 5}}},
        // FIDIA lengths are whole micrometres.
        {"fidia.cfg",
         "N10 G0 X0 Y0 Z5000\nN20 G1 X10000 F100\nN30 G91 Y-5000\nN40 M30\n",
         {{0, 0, 5}, {10, 0, 5}, {10, -5, 5}}},
        {"maho.cfg",
         "N10 G0 X0 Y0 Z5\nN20 G1 X10 F100\nN30 G2 X20 Y0 R5\nN40 M30\n",
         {{0, 0, 5}, {10, 0, 5}, {20, 0, 5}}},
        {"plasma.cfg", "%1\nN10 G0 X0 Y0\nN20 G1 X30 Y40 F1000\nN30 M30\n", {{0, 0, 0}, {30, 40, 0}}},
        {"genelec.cfg",
         "%1\nN10 G0 X0 Y0 Z2\nN20 G21 X10 F100\nN30 G1 Y10\nN40 M30\n",
         {{0, 0, 2}, {10, 0, 2}, {10, 10, 2}}},
        {"mazak.cfg", "N10 G0 X1. Y2. Z3.\nN20 G1 X4. F100.\nN30 M30\n", {{1, 2, 3}, {4, 2, 3}}},
        // HEIDEN FN functions: Q1 counts up by 10 (FN1) until FN12 (Q1 < 30) stops going back
        // to label 1.
        {"heiden.cfg",
         "%FN G71 *\nN10 G00 G90 X+0 Y+0 Z+10 *\nN20 D00 Q1 P01 +0 *\nN30 G98 L1 *\nN40 D01 Q1 P01 +Q1 P02 +10 *\n"
         "N50 G91 G01 X+10 F100 *\nN60 D12 P01 +Q1 P02 +30 P03 +1 *\nN70 G90 G00 Z+20 *\nN80 M30 *\n",
         {{0, 0, 10}, {10, 0, 10}, {20, 0, 10}, {30, 0, 10}, {30, 0, 20}}},
        // A HEIDEN label call runs the section from label 5 to label 0 as a sub-program.
        {"heiden.cfg",
         "%LBL G71 *\nN5 G00 G90 Z+20 *\nN10 X+0 Y+0 Z+10 *\nN20 L5,0 *\nN30 G00 X+50 *\nN40 M30 *\nN50 G98 L5 *\n"
         "N60 G01 X+10 F100 *\nN70 Y+10 *\nN80 G98 L0 *\n",
         {{0, 0, 20}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {50, 10, 10}}},
        // SINUMERIK @ functions: R1 = 0 (@201), R1 + 1 (@620), back to N30 while R1 <= 3 (@123).
        {"sinumerik.cfg",
         "%MPF2\nN10 G0 X0 Y0 Z5\nN20 @201 R1 K0\nN30 @620 R1\nN40 G91 G1 X10 F100\nN50 @123 R1 K3 K-30\n"
         "N60 G90 G0 Z20\nN70 M30\n",
         {{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}, {40, 0, 5}, {40, 0, 20}}},
        // MAHO: G22 runs the blocks N1= to N2= of the program again (incremental here).
        {"maho.cfg",
         "N10 G0 X0 Y0 Z5\nN20 G91 G1 X10 F100\nN30 Y10\nN40 G90\nN50 G22 N1=20 N2=30\nN60 M30\n",
         {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {20, 10, 5}, {20, 20, 5}}},
        // PLASMA: G92 places the torch without a move; GOTO skips N50.
        {"plasma.cfg",
         "%1\nN10 G0 X0 Y0\nN20 G92 X100 Y100\nN30 G1 X110 Y100 F1000\nN40 GOTO 60\nN50 G1 X0 Y0\nN60 G1 X110 Y110\n"
         "N70 M30\n",
         {{0, 0, 0}, {110, 100, 0}, {110, 110, 0}}},
        // GENELEC: G23 is the counter-clockwise arc (centre words in micrometres).
        {"genelec.cfg",
         "%1\nN10 G0 X0 Y0 Z2\nN20 G21 X10 F100\nN30 G23 X0 Y10 I-10000 J0\nN40 M30\n",
         {{0, 0, 2}, {10, 0, 2}, {0, 10, 2}}},
        {"sinum8m.cfg",
         "%8\nN10 G0 X0. Y0. Z5.\nN20 G1 Z-1. F100\nN30 X20.\nN40 G3 X10. Y10. I-10. J0.\nN50 G91 G1 Y5.\nN60 M30\n",
         {{0, 0, 5}, {0, 0, -1}, {20, 0, -1}, {10, 10, -1}, {10, 15, -1}}},
        // FANUC: M77, which no function takes, inserts the channel's macro "M77.mac".
        {"fanuc.cfg", "%\nO1\nG90 G0 X0 Y0 Z5\nM77\nG0 Z10\nM30\n", {{0, 0, 5}, {5, 0, 5}, {5, 0, 10}}},
        // SINUMERIK 840D declared variables in axis words (last: the variant stays set for the
        // configurations read after it, which do not name one).
        {"sinumerik840d.cfg",
         "%MPF3\nN10 DEF REAL LONG=12.5\nN15 DEF INT FOIS=2\nN20 G0 X0 Y0 Z5\nN30 G1 X=LONG Y=LONG*FOIS F100\n"
         "N40 M30\n",
         {{0, 0, 5}, {12.5f, 25, 5}}},
    };
    dossier.Ecrit("macros/M77.mac", "G1 X5 F100\n");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.configuration);
        VideTableEnregistrements(k);
        Configure(c.configuration);
        Dec(k).cfg.canaux[0].texte7 = std::string(dossier.Win("macros/").c_str());
        Verifie(Decode(c.bande), c.fins);
        // The section files the calls and the macro were copied into are gone with the run.
        std::vector<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(dossier.Hote()))
            noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, (std::vector<std::string>{"bande.nc", "controleur.cfg", "macros"}));
    }
}

// A tape in a folder that takes no new file (a shared, read-only program folder): its HEIDEN
// label call still runs the section, written under the tape's name in a folder of the run's own
// under the user's temporary folder, and neither folder keeps a file after the run. The run is
// a child process; the super-user, whom rights do not bind, runs it as an ordinary user.
TEST_F(Bandes, UneBandeDUnDossierEnLectureSeuleAppelleSesSections)
{
    namespace fs = std::filesystem;
    Configure("heiden.cfg");
    const std::string lecture = dossier.Hote("programmes"), temporaire = dossier.Hote("tmp");
    fs::create_directories(lecture);
    fs::create_directories(temporaire);
    const std::string bande = lecture + "/appel.nc";
    std::ofstream(bande) << "%LBL G71 *\nN5 G00 G90 Z+20 *\nN10 X+0 Y+0 Z+10 *\nN20 L5,0 *\nN30 G00 X+50 *\n"
                            "N40 M30 *\nN50 G98 L5 *\nN60 G01 X+10 F100 *\nN70 Y+10 *\nN80 G98 L0 *\n";
    const std::vector<Fin> attendues = {{0, 0, 20}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {50, 10, 10}};
    fs::permissions(dossier.Hote(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(temporaire, fs::perms::all);
    fs::permissions(lecture, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ReglageEnvironnement tmpdir("TMPDIR", temporaire.c_str());
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::vector<Fin> fins = DecodeFichier(bande);
        bool memes = fins.size() == attendues.size();
        for (size_t i = 0; memes && i < fins.size(); ++i)
            memes = std::fabs(fins[i].x - attendues[i].x) < 1e-3f && std::fabs(fins[i].y - attendues[i].y) < 1e-3f &&
                    std::fabs(fins[i].z - attendues[i].z) < 1e-3f;
        ::_exit(memes ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    fs::permissions(lecture, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "1: the moves differ from the tape's; 2: no ordinary user";
    std::vector<std::string> noms;
    for (const auto& f : fs::directory_iterator(lecture)) noms.push_back(f.path().filename().string());
    EXPECT_EQ(noms, std::vector<std::string>{"appel.nc"});
    EXPECT_TRUE(fs::is_empty(temporaire));
}

// The sample tapes written back as ISO programs of their controller: read again, they give the
// same moves (a block that moves nowhere writes no block).
TEST_F(Bandes, LesBandesDeLInstallationEcritesEnIsoSeRelisentEnLesMemesMouvements)
{
    struct Point {
        int code;
        float x, y, z;
    };
    auto Mouvements = [&] {
        std::vector<Point> p;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
            if (e.genre != ENR_MOUVEMENT) continue;
            const Point q{e.code, e.valeurs[0], e.valeurs[1], e.valeurs[2]};
            if (!p.empty() && std::fabs(p.back().x - q.x) < 1e-4f && std::fabs(p.back().y - q.y) < 1e-4f &&
                std::fabs(p.back().z - q.z) < 1e-4f)
                continue;
            p.push_back(q);
        }
        return p;
    };
    for (const char* nom : {"fanuc", "heiden"}) {
        SCOPED_TRACE(nom);
        Configure(std::string(nom) + ".cfg");
        const std::string bande = std::string(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/bandes/") + nom + "-poche.nc";
        VideTableEnregistrements(k);
        DecodeFichier(bande);
        const std::vector<Point> attendus = Mouvements();
        const ResultatDecodage iso = DecodeBandeComplete(k, bande, 1000, true);
        ASSERT_FALSE(iso.iso.empty());
        // The ISO run leaves the path as it was.
        EXPECT_EQ(Mouvements().size(), attendus.size());
        std::string programme;
        for (const std::string& l : iso.iso) programme += l + "\n";
        VideTableEnregistrements(k);
        Decode(programme);
        EXPECT_EQ(r.erreurs, 0) << Rapport();
        EXPECT_FALSE(Signale("Impossible arc")) << programme << Rapport();
        const std::vector<Point> relus = Mouvements();
        ASSERT_EQ(relus.size(), attendus.size()) << programme;
        for (size_t i = 0; i < relus.size(); ++i) {
            EXPECT_EQ(relus[i].code, attendus[i].code) << i << "\n" << programme;
            EXPECT_NEAR(relus[i].x, attendus[i].x, 1e-3f) << i;
            EXPECT_NEAR(relus[i].y, attendus[i].y, 1e-3f) << i;
            EXPECT_NEAR(relus[i].z, attendus[i].z, 1e-3f) << i;
        }
    }
}
