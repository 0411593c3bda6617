/*
 * Checks how one line of a file is split into kind, key and value, and how values are turned into
 * text and back. Parsing tests start from a raw line; the reader tests mostly set the value
 * directly, so a failure points to one of the two stages. Many targets start with a recognisable
 * value, which shows whether a failed read left them alone. The text forms expected here are the
 * file format, so changing one affects files already saved.
 */
#include "core/files/NCFileString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/files/NCUIntV.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

namespace {

// Analyse works on the raw text, so SetBrut has to come first.
NCFileString Ligne(const char* brut)
{
    NCFileString ligne;
    ligne.SetBrut(brut);
    ligne.Analyse();
    return ligne;
}

// Skips the parsing and sets the value alone, which leaves the key out of play.
NCFileString Valeur(const char* valeur)
{
    NCFileString ligne;
    ligne.SetTexte(valeur);
    return ligne;
}

// In the cases below, type 1 is a file header, 2 a chapter and 4 a key line.
struct CasAnalyse {
    const char* brut;
    int type;
    const char* cle;
    const char* valeur;
};

TEST(NCFileStringAnalyse, SetsKindKeyAndValueOfEachLineForm)
{
    // Keys are lowered, values keep their case. The first equals sign splits the line, so "a = b"
    // survives as a value, but a second one directly after it is dropped. A header loses trailing
    // blanks and keeps leading ones. A line without an equals sign is all key, and that includes
    // "# text": there is no comment syntax.
    const CasAnalyse cas[] = {
        {"[[Librairie Outil]]", 1, "entete", "Librairie Outil"},
        {"[[ Profil Outil]]", 1, "entete", " Profil Outil"},
        {"[[Profil Outil ]] ]", 1, "entete", "Profil Outil"},
        {"[Version]", 2, "version", ""},
        {"[axe1:General]", 2, "axe1:general", ""},
        {"Version ft = 0.2", 4, "version ft", "0.2"},
        {"Nom = a = b", 4, "nom", "a = b"},
        {"Nom == b", 4, "nom", "b"},
        {"NOM=abc", 4, "nom", "abc"},
        {"Nom\t=\tMixed Case  Value", 4, "nom", "Mixed Case  Value"},
        {"Couleur", 4, "couleur", ""},
        {"# text", 4, "# text", ""},
        {"= x", 4, "", "x"},
    };
    for (const CasAnalyse& c : cas) {
        NCFileString ligne = Ligne(c.brut);
        EXPECT_EQ(ligne.GetType(), c.type) << c.brut;
        EXPECT_STREQ(ligne.GetCle(), c.cle) << c.brut;
        EXPECT_STREQ(ligne.GetTexte(), c.valeur) << c.brut;
        EXPECT_STREQ(ligne, c.brut) << "the raw text stays";
    }
}

TEST(NCFileStringAnalyse, IsCleComparesExactlyWithCase)
{
    NCFileString ligne = Ligne("Nom = x");
    // The stored key is in lower case, so callers must pass the name in lower case too.
    EXPECT_TRUE(ligne.IsCle("nom"));
    EXPECT_FALSE(ligne.IsCle("Nom"));
}

TEST(NCFileStringLecture, NumberReadersLeaveTheTargetUnchangedWhenTheValueDoesNotParse)
{
    int entier = 7;
    EXPECT_FALSE(Valeur("abc").LitEntier(entier));
    EXPECT_EQ(entier, 7);
    // Blanks before the number and text after it are accepted; reading stops at the x.
    EXPECT_TRUE(Valeur(" -12x").LitEntier(entier));
    EXPECT_EQ(entier, -12);

    float reel = 1.5f;
    EXPECT_FALSE(Valeur("").LitReel(reel));
    EXPECT_EQ(reel, 1.5f);
    EXPECT_TRUE(Valeur("2.25").LitReel(reel));
    EXPECT_EQ(reel, 2.25f);

    double d = 3;
    EXPECT_FALSE(Valeur("x1").LitDouble(d));
    EXPECT_EQ(d, 3);

    bool b = false;
    EXPECT_TRUE(Valeur("2").LitBooleen(b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(Valeur("oui").LitBooleen(b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(Valeur("0").LitBooleen(b));
    EXPECT_FALSE(b);
}

TEST(NCFileStringLecture, UnsignedAcceptsTheSignedFormAndWraps)
{
    unsigned int u = 0;
    // -1 wraps to 4294967295, that is 2 to the power 32 less 1. SetNonSigne writes the unsigned
    // form, so the reader has to cope with both.
    EXPECT_TRUE(Valeur("-1").LitNonSigne(u));
    EXPECT_EQ(u, 4294967295u);
    NCFileString ligne;
    ligne.SetNonSigne(4294967295u);
    EXPECT_STREQ(ligne.GetTexte(), "4294967295");
}

TEST(NCFileStringLecture, DoubleIsWrittenWithSixDecimalsOfExponentFormAndReadsBack)
{
    NCFileString ligne;
    // Six decimals round 1.2345678e13 to 1.234568e+13, so digits beyond the seventh are lost in a
    // file.
    ligne.SetDouble(1234.5678e10);
    EXPECT_STREQ(ligne.GetTexte(), "1.234568e+13");
    double d = 0;
    EXPECT_TRUE(ligne.LitDouble(d));
    EXPECT_DOUBLE_EQ(d, 1.234568e13);
    ligne.SetDouble(1.5);
    EXPECT_STREQ(ligne.GetTexte(), "1.500000e+00");
}

TEST(NCFileStringAngles, RightAngleIsWrittenWithTheSinglePrecisionFactorAndReadsBack)
{
    const float demiPi = float(std::numbers::pi / 2);
    NCFileString ligne;
    ligne.SetAngle(demiPi);
    EXPECT_STREQ(ligne.GetTexte(), "89.999998");
    float lu = 0;
    EXPECT_TRUE(ligne.LitAngle(lu));
    EXPECT_NEAR(lu, demiPi, 1e-6);
    float inchange = 4;
    EXPECT_FALSE(Valeur("droit").LitAngle(inchange));
    EXPECT_EQ(inchange, 4);
}

TEST(NCFileStringTableaux, IntegerDoubleAndAngleReadersSkipALastValueWithoutSemicolon)
{
    int entiers[3] = {-1, -1, -1};
    // A value counts once its semicolon is reached, so the 3 is ignored and its element stays at
    // -1. Arrays must therefore be written with a final semicolon.
    Valeur("1;2;3").LitTabEntiers(entiers, 3);
    EXPECT_EQ(entiers[0], 1);
    EXPECT_EQ(entiers[1], 2);
    EXPECT_EQ(entiers[2], -1);

    double doubles[3] = {-1, -1, -1};
    Valeur("1.5;x;3").LitTabDoubles(doubles, 3);
    EXPECT_EQ(doubles[0], 1.5);
    EXPECT_EQ(doubles[1], -1) << "a value that does not parse leaves its element";
    EXPECT_EQ(doubles[2], -1);

    float angles[2] = {-1, -1};
    Valeur("90;180").LitTabAngles(angles, 2);
    EXPECT_NEAR(angles[0], std::numbers::pi / 2, 1e-6);
    EXPECT_EQ(angles[1], -1);
}

TEST(NCFileStringTableaux, FloatReaderAcceptsSemicolonsOrBlanksAndALastValue)
{
    // The float reader is more tolerant than the three above: blanks separate as well, and the
    // last value needs no semicolon.
    for (const char* texte : {"1;2;3", "1 2 3", "1;2;3;"}) {
        float reels[3] = {0, 0, 0};
        Valeur(texte).LitTabReels(reels, 3);
        EXPECT_EQ(reels[0], 1) << texte;
        EXPECT_EQ(reels[1], 2) << texte;
        EXPECT_EQ(reels[2], 3) << texte;
    }
    float reels[4] = {9, 9, 9, 9};
    Valeur("1;2").LitTabReels(reels, 4);
    EXPECT_EQ(reels[1], 2);
    EXPECT_EQ(reels[2], 9) << "elements beyond the values present stay";
    EXPECT_EQ(reels[3], 9);
}

TEST(NCFileStringTableaux, WritersEndEveryElementWithASemicolonAndReadBack)
{
    NCFileString ligne;
    const int entiers[] = {4, 5};
    ligne.SetTabEntiers(entiers, 2);
    EXPECT_STREQ(ligne.GetTexte(), "4;5;");
    int lus[2] = {0, 0};
    ligne.LitTabEntiers(lus, 2);
    EXPECT_EQ(lus[1], 5);

    const float reels[] = {1.5f, -2};
    ligne.SetTabReels(reels, 2);
    EXPECT_STREQ(ligne.GetTexte(), "1.500000;-2.000000;");

    // 1e300 is beyond the range of a float, so a single-precision step in writing or reading would
    // show.
    const double doubles[] = {0.25, 1e300};
    ligne.SetTabDoubles(doubles, 2);
    double dlus[2] = {0, 0};
    ligne.LitTabDoubles(dlus, 2);
    EXPECT_EQ(dlus[0], 0.25);
    EXPECT_DOUBLE_EQ(dlus[1], 1e300);

    const float angles[] = {float(std::numbers::pi), 0};
    ligne.SetTabAngles(angles, 2);
    EXPECT_STREQ(ligne.GetTexte(), "179.999995;0.000000;");
}

struct CasPlages {
    const char* texte;
    std::vector<int> attendu;
};

TEST(NCFileStringPlages, ReadingSetsOnlyTheRangesEndedBySemicolons)
{
    // A range without its semicolon is ignored, as is a reversed one such as "3..1;". Bounds are
    // clipped to the array: "4..99;" sets 4 and 5, and "-3..1;" sets 0 and 1. A single negative
    // index sets nothing.
    const CasPlages cas[] = {
        {"3..1;", {0, 0, 0, 0, 0, 0}},   {"2;", {0, 0, 1, 0, 0, 0}},     {"0..2", {0, 0, 0, 0, 0, 0}},
        {"0..2;5;", {1, 1, 1, 0, 0, 1}}, {"4..99;", {0, 0, 0, 0, 1, 1}}, {"-1;1;", {0, 1, 0, 0, 0, 0}},
        {"-3..1;", {1, 1, 0, 0, 0, 0}},  {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const CasPlages& c : cas) {
        // The 7s must be gone even for an empty text, so the reader clears the array before
        // setting ranges.
        int plages[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_TRUE(Valeur(c.texte).LitPlages(6, plages));
        EXPECT_EQ(std::vector<int>(plages, plages + 6), c.attendu) << c.texte;
    }
}

TEST(NCFileStringPlages, WritingGivesRunsInIncreasingOrder)
{
    NCFileString ligne;
    // Flags 0 to 2, 5 and 7 to 8 are set. A run of two is written as a range, "7..8;", and a lone
    // flag as its index. With no flag set the text is empty, which reads back as all zeros.
    const int plages[] = {1, 1, 1, 0, 0, 1, 0, 1, 1};
    ligne.SetPlages(9, plages);
    EXPECT_STREQ(ligne.GetTexte(), "0..2;5;7..8;");
    const int aucune[] = {0, 0};
    ligne.SetPlages(2, aucune);
    EXPECT_STREQ(ligne.GetTexte(), "");
}

TEST(NCFileStringUIntV, BecomesValidOnlyWithTwoNumbersAndANonZeroFlag)
{
    NCUIntV v;
    EXPECT_TRUE(Valeur("1 42").LitUIntV(v));
    EXPECT_TRUE(v.IsValide());
    EXPECT_EQ(v.GetValeur(), 42u);

    // A zero flag withdraws the validity and leaves the old 42 in place, so the 43 is lost. The
    // reader returns true all the same; IsValide has to be asked.
    EXPECT_TRUE(Valeur("0 43").LitUIntV(v));
    EXPECT_FALSE(v.IsValide());
    EXPECT_EQ(v.GetValeur(), 42u);

    // Made valid again first, so that the incomplete "1" has something to withdraw.
    v.SetValide();
    EXPECT_TRUE(Valeur("1").LitUIntV(v));
    EXPECT_FALSE(v.IsValide());

    NCFileString ligne;
    NCUIntV ecrit(4294967295u);
    ecrit.SetValide();
    ligne.SetUIntV(ecrit);
    EXPECT_STREQ(ligne.GetTexte(), "1 4294967295");
}

TEST(NCFileStringMotCle, ReadsWhatFollowsTheKeywordAndOneSeparator)
{
    NCFileString ligne = Ligne("outil 12 fraise");
    CString texte;
    EXPECT_TRUE(ligne.GetTexteApres("outil", texte));
    EXPECT_STREQ(texte, "12 fraise");
    int n = 0;
    // The number is taken from "12 fraise" and reading stops at the blank.
    EXPECT_TRUE(ligne.GetEntierApres("outil", n));
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(ligne.GetTexteApres("", texte));
    EXPECT_FALSE(ligne.GetEntierApres("porte", n));
    EXPECT_FALSE(ligne.GetEntierApres("fraise", n)) << "nothing follows the keyword";
}

TEST(NCFileStringVecteurs, VectorReaderIsTrueForThreeOrOneNumbers)
{
    // Two numbers are refused rather than completed, while a single one is spread over x, y and z.
    const std::pair<const char*, bool> cas[] = {{"1 2 3", true}, {"1,2,3", true}, {"1.5", true},
                                                {"1,2", false},  {"1 2", false},  {"", false}};
    for (const auto& [texte, attendu] : cas) {
        NCVecteur3D v(9, 9, 9);
        EXPECT_EQ(Valeur(texte).LitVecteur3D(v), attendu) << texte;
    }
    NCVecteur3D v;
    Valeur("1.5").LitVecteur3D(v);
    EXPECT_EQ(v.z, 1.5f);
    NCVecteur2D w(3, 4);
    // The 2D reader does not spread a single number: it needs both, and otherwise leaves the
    // vector as it was.
    EXPECT_FALSE(Valeur("7").LitVecteur2D(w));
    EXPECT_EQ(w.x, 3.0f);
    NCFileString ligne;
    ligne.SetVecteur2D(NCVecteur2D(1, -2));
    EXPECT_STREQ(ligne.GetTexte(), "1.000000 -2.000000");
}

TEST(NCFileStringTexte, LitTexteCopiesTheValue)
{
    CString texte = "avant";
    // An empty value is a valid text and replaces the old one, whereas the float reader refuses
    // it.
    EXPECT_TRUE(Valeur("").LitTexte(texte));
    EXPECT_STREQ(texte, "");
}

} // namespace
