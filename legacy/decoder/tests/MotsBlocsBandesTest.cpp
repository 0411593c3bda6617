// Block words of the structured statements, frames, dwells, spindle limits, tool words,
// the stock and sub-program files, each on a tape of its own with the end points worked out
// by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/tests/BandesEssai.h"

namespace {

using MotsBlocs = BandesEssai;

} // namespace

TEST_F(MotsBlocs, BouclesEtBranchesNum)
{
    // The sample configuration gives the statements' words and the expression brackets.
    Configure("num760.cfg");
    const struct {
        const char* nom;
        const char* bande;
        std::vector<Fin> fins;
    } cas[] = {
        // FOR from 1 to 3: three passes, then the block after ENDF; by 2 down from 6: 6, 4, 2.
        {"FOR",
         "%10\nN10 G0 X0 Y0 Z5\nN20 FOR L1=1 TO 3 DO\nN30 G1 XL1 F100\nN40 ENDF\nN50 G0 Z50\nN60 M2\n",
         {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}, {3, 0, 50}}},
        // The loop test reads the value the FOR has just given its variable, not the one before.
        {"FOR sur une variable deja donnee",
         "%10\nN10 G0 X0 Y0 Z5\nN15 L1=20\nN20 FOR L1=1 TO 2 DO\nN30 G1 XL1 F100\nN40 ENDF\nN50 G0 Z50\nN60 M2\n",
         {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {2, 0, 50}}},
        {"FOR DOWNTO BY",
         "%10\nN10 G0 X0 Y0 Z5\nN20 FOR L1=6 DOWNTO 2 BY 2 DO\nN30 G1 YL1 F100\nN40 ENDF\nN50 M2\n",
         {{0, 0, 5}, {0, 6, 5}, {0, 4, 5}, {0, 2, 5}}},
        // A FOR inside a FOR: the inner loop starts from its first value on each outer pass,
        // and the outer one goes on after the inner one ends.
        {"FOR dans un FOR",
         "%10\nN10 G0 X0 Y0 Z5\nN20 FOR L1=1 TO 2 DO\nN30 FOR L2=1 TO 2 DO\nN40 G1 XL1 YL2 F100\nN50 ENDF\n"
         "N60 ENDF\nN70 G0 Z50\nN80 M2\n",
         {{0, 0, 5}, {1, 1, 5}, {1, 2, 5}, {2, 1, 5}, {2, 2, 5}, {2, 2, 50}}},
        // REPEAT ... UNTIL: the body runs until the test is true, at least once.
        {"REPEAT",
         "%10\nN10 G0 X0 Y0 Z5\nN15 L1=0\nN20 REPEAT\nN30 L1=L1+1\nN40 G1 XL1 F100\nN50 UNTIL L1>=3\nN60 G0 Z50\n"
         "N70 M2\n",
         {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}, {3, 0, 50}}},
        {"REPEAT une fois",
         "%10\nN10 G0 X0 Y0 Z5\nN20 REPEAT\nN30 G1 X7 F100\nN40 UNTIL 1>0\nN50 M2\n",
         {{0, 0, 5}, {7, 0, 5}}},
        // IF ... THEN / ELSE / ENDI over several blocks: the true branch only.
        {"IF",
         "%10\nN10 G0 X0 Y0 Z5\nN15 L1=5\nN20 IF L1>2 THEN\nN30 G1 X10 F100\nN40 ELSE\nN50 G1 X20 F100\nN60 ENDI\n"
         "N70 IF L1<2 THEN\nN80 G1 Y10\nN90 ELSE\nN100 G1 Y20\nN110 ENDI\nN115 IF L1<2 THEN\nN116 G1 Z0\n"
         "N117 ENDI\nN120 M2\n",
         {{0, 0, 5}, {10, 0, 5}, {10, 20, 5}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        VideTableEnregistrements(k);
        Verifie(Decode(c.bande), c.fins);
        EXPECT_EQ(r.erreurs, 0) << Rapport();
        EXPECT_EQ(r.lignesNonLues, 0) << Rapport();
        EXPECT_TRUE(Dec(k).lec.boucles.empty());
    }
    // UNTIL without its REPEAT.
    VideTableEnregistrements(k);
    Decode("%10\nN10 G0 X0 Y0 Z5\nN20 UNTIL 1>0\nN30 M2\n");
    EXPECT_TRUE(Signale("N20 END without an open loop: UNTIL")) << Rapport();
}

TEST_F(MotsBlocs, RepereEtRotation)
{
    // NUM760 ED: the rotation about Z of the points after it.
    Configure("num760.cfg");
    Verifie(Decode("%10\nN10 G0 X0 Y0 Z5\nN20 ED30\nN30 G1 X10 Y0 F100\nN40 ED0\nN50 G1 X10 Y0\nN60 M2\n"),
            {{0, 0, 5}, {8.6603f, 5, 5}, {10, 0, 5}});
    // The frame statements as words: TRANS moves the zero, ATRANS adds to it, ROT turns the
    // frame about Z at that zero, MIRROR mirrors an axis, SCALE scales the points.
    VideTableEnregistrements(k);
    Configure("sinumerik.cfg", "code=F_TRANS,TRANS,1,0\ncode=F_ATRANS,ATRANS,1,0\ncode=F_ROT,ROT,1,0\n"
                               "code=F_MIRROR,MIRROR,1,0\ncode=F_SCALE,SCALE,1,0\n");
    Verifie(Decode("%MPF1\nN10 G0 X0 Y0 Z5\nN20 TRANS X10 Y5\nN30 G1 X1 Y0 F100\nN40 ATRANS X10\nN50 G1 X1 Y0\n"
                   "N60 ROT Z90\nN70 G1 X1 Y0\nN80 TRANS\nN85 ROT\nN90 MIRROR X0\nN100 G1 X3 Y4\nN110 SCALE X2 Y3\n"
                   "N120 G1 X3 Y4\nN130 M30\n"),
            {{0, 0, 5}, {11, 5, 5}, {21, 5, 5}, {20, 6, 5}, {-3, 4, 5}, {6, 12, 5}});
}

TEST_F(MotsBlocs, TemporisationsEtBroche)
{
    // FANUC G4 X: the dwell word, seconds of machining time; S under G_SPINDL the speed limit.
    Configure("fanuc.cfg", "fonction_g=4,4,0\n");
    const float avant = Dec(k).tempsUsinage;
    Decode("%\nO1\nG0 X0. Y0. Z5.\nG4 X2.5\nG4 X1.5\nM30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // 5 mm at the rapid of 10000 mm/min (0.03 s), then the two dwells.
    EXPECT_NEAR(Dec(k).tempsUsinage - avant, 0.03f + 4.0f, 1e-3f);
    // The dwell in revolutions: 30 at 600 /min is 3 s.
    VideTableEnregistrements(k);
    Configure("fanuc.cfg", "code=DWS,DR,1,0\ncode=SS,S,1,0\n");
    float temps[2];
    for (int avec = 0; avec < 2; ++avec) {
        const float avant2 = Dec(k).tempsUsinage;
        Decode(std::string("%\nO1\nG0 X0. Y0. Z5.\nS600 M3\n") + (avec ? "DR30.\n" : "") + "M30\n");
        temps[avec] = Dec(k).tempsUsinage - avant2;
    }
    EXPECT_NEAR(temps[1] - temps[0], 3.0f, 1e-3f) << Rapport();
    // SSMAX: the milling spindle's limit.
    Configure("fanuc.cfg", "code=SSMAX,LIMS,1,0\n");
    Decode("%\nO1\nLIMS2000.\nM30\n");
    EXPECT_FLOAT_EQ(Dec(k).in.brocheFraise.maximum, 2000.0f);
}

TEST_F(MotsBlocs, OutilsRtcpEtBrut)
{
    Configure("fanuc.cfg", "code=TT5,TC,1,0\ncode=C_RTCP,RTCP,1,0\ncode=BRUT_MIN,BMIN,1,0\ncode=BRUT_MAX,BMAX,1,0\n");
    // The stock's corners are the three values after the word, no move.
    Decode("%\nO1\nTC7\nG0 X0. Y0. Z5.\nRTCP1\nBMIN X-10. Y-20. Z-30.\nBMAX X10. Y20. Z0.\nG1 X5. F100.\nM30\n");
    // The tool of the moves after TC7 is 7.
    const auto& e = k.trajet.enregistrements;
    int outil = -1;
    for (const EnregistrementTrajet& x : e)
        if (x.genre == ENR_MOUVEMENT) outil = x.outil;
    EXPECT_EQ(outil, 7);
    EXPECT_EQ(Dec(k).lec.modeRtcp, 1);
    const float* mn = Dec(k).lec.brutMin;
    const float* mx = Dec(k).lec.brutMax;
    const float attendus[6] = {-10, -20, -30, 10, 20, 0};
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(mn[j], attendus[j]) << j;
        EXPECT_FLOAT_EQ(mx[j], attendus[3 + j]) << j;
    }
    Verifie(Fins(), {{0, 0, 5}, {5, 0, 5}});
}

TEST_F(MotsBlocs, SousProgrammeEcritPuisEfface)
{
    // DEBSP 77 to FINSP: the blocks between go into the program folder's file 77, unrun;
    // CLRSP 77 deletes it.
    Configure("fanuc.cfg", "code=DEBSP,DEBSP,1,0\ncode=FINSP,FINSP,1,0\ncode=CLRSP,CLRSP,1,0\n");
    std::filesystem::create_directories(dossier.Hote("memoire"));
    Dec(k).cfg.canaux[0].texte7 = std::string(dossier.Win("memoire/").c_str());
    Verifie(Decode("%\nO1\nG0 X0. Y0. Z5.\nDEBSP77\nG1 X10. F100.\nG1 Y10.\nFINSP\nG1 Z0.\nM30\n"),
            {{0, 0, 5}, {0, 0, 0}});
    std::ifstream f(dossier.Hote("memoire/77"));
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(texte, "( ------ 77 ------ )\nG1 X10. F100.\nG1 Y10.\n");
    Decode("%\nO2\nCLRSP77\nM30\n");
    EXPECT_FALSE(std::filesystem::exists(dossier.Hote("memoire/77")));
}

TEST_F(MotsBlocs, PolaireEtPlanDeTravailTourne)
{
    // FANUC with polar input (G16 a polar feed, ended by G1: radius RP, angle AP) and the
    // rotary working plane (origin PX PY PZ, first direction IX IY IZ, second JX JY JZ; G126
    // on, G127 off, the motion mode kept).
    Configure("fanuc.cfg", "fonction_g=23,16,1\nfonction_g=26,126,1\nfonction_g=27,127,1\n"
                           "code=POL_R,RP,1,0\ncode=POL_A,AP,1,0\n"
                           "code=AXE_P2,PX,1,0\ncode=AXE_Q2,PY,1,0\ncode=AXE_R2,PZ,1,0\n"
                           "code=AXE_I2,IX,1,0\ncode=AXE_J2,IY,1,0\ncode=AXE_K2,IZ,1,0\n"
                           "code=AXE_U2,JX,1,0\ncode=AXE_V2,JY,1,0\ncode=AXE_W2,JZ,1,0\n");
    const auto fins = Decode("%\nO1\nG90 G0 X0. Y0. Z5.\n"
                             // From the pole (10, 0): 20 at 30 degrees; then 10 at 90 from there.
                             "G16 X10. Y0. RP20. AP30. F100.\nRP10. AP90.\nG1 X0. Y0.\n"
                             // A plane at (10, 0, 0) turned a quarter about Z: its X is the
                             // machine's Y, its Y the machine's -X.
                             "PX10. PY0. PZ0. IX0. IY1. IZ0. JX-1. JY0. JZ0.\nG126\nG1 X5. Y0. Z5.\nX0. Y3.\n"
                             // A plane at (0, 0, 0) standing up: its Y is the machine's Z, its
                             // normal the machine's -Y.
                             "PX0. PY0. PZ0. IX1. IY0. IZ0. JX0. JY0. JZ1.\nX5. Y2. Z1.\nG127\nG1 X0. Y0. Z5.\nM30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    Verifie(fins, {{0, 0, 5},
                   {10 + 17.3205f, 10, 5},
                   {27.3205f, 20, 5},
                   {0, 0, 5},
                   {10, 5, 5},
                   {7, 0, 5},
                   {5, -1, 2},
                   {0, 0, 5}});
}

TEST_F(MotsBlocs, FonctionsGDeTaraudageEtDAppel)
{
    // Function 145 (G331 here): the spindle turns clockwise, then the tapping cycle: over the
    // hole, down to R, fed to the bottom, back up to R; M3 is in force, M4 and M5 are not.
    Configure("fanuc.cfg", "fonction_g=145,331,1\n");
    Verifie(Decode("%\nO1\nG0 X0. Y0. Z20.\nG99 G331 X10. Y10. Z-5. R2. F100.\nG80\n"), {{0, 0, 20}, {10, 10, 2}});
    EXPECT_EQ(Dec(k).etatsM[3], 1.0f);
    EXPECT_EQ(Dec(k).etatsM[4], 0.0f);
    EXPECT_EQ(Dec(k).etatsM[5], 0.0f);
    bool fond = false;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements)
        fond = fond || (e.genre == ENR_MOUVEMENT && std::fabs(e.valeurs[2] + 5.0f) < 1e-3f);
    EXPECT_TRUE(fond);
    // Function 102 on NUM760 (G120 here): the G word is read again as a call of the macro
    // named after the call word.
    VideTableEnregistrements(k);
    Configure("num760.cfg", "fonction_g=102,120,1\ncode=APPEL,APPEL,1,0\n");
    dossier.Ecrit("macros/APPEL.mac", "G1 X5 F100\n");
    Dec(k).cfg.canaux[0].texte7 = std::string(dossier.Win("macros/").c_str());
    // (The macro's block counts within its own level: a first block keeps its number apart
    // from the block before the call.)
    Verifie(Decode("%10\nN5 G0 X0 Y0 Z20\nN10 G0 Z5\nN20 G120\nN30 G0 Z50\nN40 M2\n"),
            {{0, 0, 20}, {0, 0, 5}, {5, 0, 5}, {5, 0, 50}});
}
