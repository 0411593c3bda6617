// Lines of each controller family decoded into the block record: the code function and
// value of each word, worked out by hand from the family's syntax.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/InterfaceDecodeur.h"
#include "legacy/decoder/LectureMots.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

struct Mot {
    int fonction;
    float valeur;
};

struct Blocs : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    void Configure(const std::string& echantillon)
    {
        ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/" + echantillon), 0);
    }
    // The words of a line: sequence numbers as -2, words without a code left out.
    std::vector<Mot> Decode(const std::string& ligne)
    {
        std::string t = ligne;
        DecodeBloc(k, t, 0);
        const BlocDecode& b = Dec(k).bloc;
        std::vector<Mot> mots;
        for (int i = 0; i < b.nbMots; ++i) {
            const int c = b.mots[i].code;
            if (c == -2)
                mots.push_back({-2, b.mots[i].valeur});
            else if (c >= 0 && c < k.decodeur.nbCodes)
                mots.push_back({k.decodeur.codes[c].fonction, b.mots[i].valeur});
        }
        nonLu = b.nonLu;
        ResetBloc(k, 0);
        return mots;
    }
    std::string nonLu;
};

std::string Texte(const std::vector<Mot>& mots)
{
    std::string t;
    for (const Mot& m : mots)
        t += std::string(NomParCodeFonction(m.fonction) ? NomParCodeFonction(m.fonction) : "?") + "=" +
             std::to_string(m.valeur) + " ";
    return t;
}

} // namespace

TEST_F(Blocs, AdressesEtValeursDeChaqueFamille)
{
    const struct {
        const char* configuration;
        const char* ligne;
        std::vector<Mot> mots;
    } cas[] = {
        {"fanuc.cfg", "N10 G1 X10.5 Y-3. F100.", {{-2, 10}, {FN_GG, 1}, {FN_XX, 10.5f}, {FN_YY, -3}, {FN_FF, 100}}},
        {"fanuc.cfg", "G1 X[2*3+1]", {{FN_GG, 1}, {FN_XX, 7}}},
        {"heiden.cfg",
         "N20 G01 X+30 Y-2.5 F150 *",
         {{-2, 20}, {FN_GG, 1}, {FN_XX, 30}, {FN_YY, -2.5f}, {FN_FF, 150}, {FN_NOACT, 0}}},
        {"num760.cfg", "N30 G2 X10 Y5 I2 J0", {{-2, 30}, {FN_GG, 2}, {FN_XX, 10}, {FN_YY, 5}, {FN_II, 2}, {FN_JJ, 0}}},
    };
    for (const auto& c : cas) {
        Configure(c.configuration);
        const std::vector<Mot> mots = Decode(c.ligne);
        ASSERT_EQ(mots.size(), c.mots.size()) << c.ligne << ": " << Texte(mots) << " unread '" << nonLu << "'";
        for (size_t i = 0; i < mots.size(); ++i) {
            EXPECT_EQ(mots[i].fonction, c.mots[i].fonction) << c.ligne << " word " << i << ": " << Texte(mots);
            EXPECT_NEAR(mots[i].valeur, c.mots[i].valeur, 1e-4) << c.ligne << " word " << i << ": " << Texte(mots);
        }
        EXPECT_EQ(nonLu, "") << c.ligne;
    }
}

TEST_F(Blocs, InstructionsStructureesNumReecrites)
{
    Configure("num760.cfg");
    LitLignesConfiguration(k, "crochets=[,],\n");
    const struct {
        const char* texte;
        int longueur;
        const char* recrit;
        const char* attente;
        int etatDo;
    } cas[] = {
        // Blanks stay in the condition; the word reader passes over them.
        {"WHILE E1<10 DO X5", 5, "WHILE[ E1<10 ]DO", "X5", 0},
        {"WHILE E1<10", 5, "WHILE[ E1<10]DO", "", 1},
        {"IF E1>2", 2, "IF[ E1>2]THEN", "", 0},
    };
    for (const auto& c : cas) {
        Dec(k).lec.etatDo = 0;
        std::string t = c.texte;
        int p = 0;
        EXPECT_EQ(RecritInstruction(k, t, p, c.longueur), 1) << c.texte;
        EXPECT_EQ(t, c.recrit) << c.texte;
        EXPECT_EQ(Dec(k).lec.texteAttente, c.attente) << c.texte;
        EXPECT_EQ(Dec(k).lec.etatDo, c.etatDo) << c.texte;
    }
    // Two IFs without their ends: the IF stack holds both.
    RazPileSi(k);
    for (int i = 0; i < 2; ++i) {
        std::string t = "IF E1>2";
        int p = 0;
        RecritInstruction(k, t, p, 2);
    }
    EXPECT_EQ(Dec(k).lec.si.sommet, 1);
}

// FOR becomes the bracketed assignment and a WHILE over the loop variable: the start value on
// the first pass, the step on the later ones (the reading back at the block of an open loop); the text before FOR is dropped under NUM760 and
// kept by the SINUMERIK 840D variant, which writes no brackets and steps by one.
TEST_F(Blocs, ForReecritEnWhile)
{
    const struct {
        const char* configuration;
        const char* texte;
        const char* premier;
        const char* suivant;
    } cas[] = {
        {"num760.cfg", "FOR L1=1 TO 10 DO", "[L1=1] WHILE L1<=10DO", "[L1=L1+1] WHILE L1<=10DO"},
        {"num760.cfg", "N20 FOR L1=10 DOWNTO 1 DO", "[L1=10] WHILE L1>=1DO", "[L1=L1-1] WHILE L1>=1DO"},
        {"num760.cfg", "FOR L1=0 TO 10 BY 2 DO", "[L1=0] WHILE L1<=10DO", "[L1=L1+2] WHILE L1<=10DO"},
        {"num760.cfg", "FOR L1=6 DOWNTO 2 BY 2 DO", "[L1=6] WHILE L1>=2DO", "[L1=L1-2] WHILE L1>=2DO"},
        {"num760.cfg", "FOR L2 = 1 TO L3", "[L2 = 1] WHILE L2<=L3", "[L2=L2+1] WHILE L2<=L3"},
        {"sinumerik840d.cfg", "MARQUE: FOR I=0 TO 5", "MARQUE: I=0 WHILE I<=5 DO", "MARQUE: I=I+1 WHILE I<=5 DO"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Configure(c.configuration);
        LitLignesConfiguration(k, "crochets=[,],\n");
        const std::string texte = c.texte;
        const int debut = int(texte.find("FOR"));
        Dec(k).lec.boucles.clear();
        Dec(k).lec.niveau = 0;
        Dec(k).lec.niveaux[0].positionBloc = 120;
        for (const char* attendu : {c.premier, c.suivant}) {
            std::string t = texte;
            int p = debut;
            EXPECT_EQ(RecritInstruction(k, t, p, 3), 2);
            EXPECT_EQ(t, attendu);
            EXPECT_EQ(p, -1);
            EXPECT_EQ(Dec(k).lec.forEnAttente, 1);
            Dec(k).lec.forEnAttente = 0;
            Dec(k).lec.boucles.push_back({0, 120, 0, FN_COND_ENDF});
        }
        Dec(k).lec.niveau = -1;
    }
}

// A system table word reads its entry, and an index of more digits than an int holds reads
// nothing (4294967299 must not wrap round to entry 3).
TEST_F(Blocs, IndexDeTableSystemeHorsBornes)
{
    Configure("num760.cfg");
    LitLignesConfiguration(k, "crochets=[,],\n");
    Dec(k).lec.banquesIBX[0][5 * 9 + 3] = 42.0f;
    const struct {
        const char* ligne;
        float x;
    } cas[] = {{"X.IBP(3)", 42}, {"X.IBP(4294967299)", 0}, {"X.IBP(33000000000000000000000000332)", 0}};
    for (const auto& c : cas) {
        const std::vector<Mot> mots = Decode(c.ligne);
        ASSERT_EQ(mots.size(), 1u) << c.ligne << ": " << Texte(mots) << " unread '" << nonLu << "'";
        EXPECT_EQ(mots[0].fonction, FN_XX) << c.ligne;
        EXPECT_EQ(mots[0].valeur, c.x) << c.ligne;
    }
}
