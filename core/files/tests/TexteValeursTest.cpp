/*
 * Checks the conversions between values and their text: reals, integers, angles, axis names,
 * vectors and frames. The Formate functions write into a CString supplied by the caller, while the
 * readers return a value or fill a reference and fall back on a default when the text does not
 * match. Axis names and directions are tested as round trips, written from an index and read back
 * to it. The exact strings matter, down to separators and blanks.
 */
#include "core/files/TexteValeurs.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct CasReel {
    float valeur;
    const char* texte;
};

TEST(FormateReel, KeepsAtMostFourDecimalsWithoutTrailingZeros)
{
    // Rounding to four decimals comes before the zeros are dropped, so 0.00004 becomes "0". A tiny
    // negative keeps its sign and gives "-0", but an exact -0.0 gives "0". Large values never
    // switch to an exponent here: 1.0E7 is written in full.
    const CasReel cas[] = {
        {12.5f, "12.5"},
        {100, "100"},
        {0.00004f, "0"},
        {-0.00004f, "-0"},
        {3.14159f, "3.1416"},
        {1.0E7f, "10000000"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {0, "0"},
        {-0.0f, "0"},
        {-1234.56789f, "-1234.5679"},
    };
    for (const CasReel& c : cas) {
        // The initial text shows that the result replaces the content and is not appended to it.
        CString texte = "avant";
        FormateReel(texte, c.valeur);
        EXPECT_STREQ(texte, c.texte) << c.valeur;
    }
}

TEST(FormateReel, WidthAppendsAtMostTwentyBlanks)
{
    CString texte;
    FormateReelLargeur(texte, 1.5f, 6);
    EXPECT_STREQ(texte, "1.5   ");
    // Width 40 would need 37 blanks after "1.5"; the limit of 20 gives 3 + 20 = 23 characters.
    FormateReelLargeur(texte, 1.5f, 40);
    EXPECT_EQ(texte.GetLength(), 23);
    // A width smaller than the text cuts nothing.
    FormateReelLargeur(texte, 1234.5f, 2);
    EXPECT_STREQ(texte, "1234.5");
}

TEST(FormateReel, RoundingGoesHalfAwayFromZero)
{
    CString texte;
    FormateReelArrondi(texte, 2.345f, 2);
    EXPECT_STREQ(texte, "2.35");
    // -2.5 is an exact half in binary, so it separates the two rules: rounding half to even would
    // give "-2".
    FormateReelArrondi(texte, -2.5f, 0);
    EXPECT_STREQ(texte, "-3");
    FormateReelArrondi(texte, 1.23456f, 3);
    EXPECT_STREQ(texte, "1.235");
}

TEST(FormateDeuxChiffres, PadsOnlyZeroToNine)
{
    // -3 already fills two characters and gets no zero; 100 is not cut.
    const std::pair<int, const char*> cas[] = {{0, "00"}, {7, "07"}, {12, "12"}, {-3, "-3"}, {100, "100"}};
    for (const auto& [valeur, attendu] : cas) {
        CString texte;
        FormateDeuxChiffres(texte, valeur);
        EXPECT_STREQ(texte, attendu) << valeur;
    }
}

TEST(FormateTexte, IntegerAngleAndAxisValues)
{
    CString texte;
    FormateEntier(texte, 0);
    EXPECT_STREQ(texte, "0");
    FormateEntier(texte, -42);
    EXPECT_STREQ(texte, "-42");
    FormateAngle(texte, float(std::numbers::pi / 2));
    EXPECT_STREQ(texte, "90");
    FormateAxeValeurs(texte, 0, 1, 2.5f, 0, -1);
    EXPECT_STREQ(texte, "( X, 1, 2.5, 0, -1)");
    // An axis number without a name leaves the name empty but keeps the separators, so the numbers
    // stay in their places.
    FormateAxeValeurs(texte, 7, 1, 2, 3, 4);
    EXPECT_STREQ(texte, "( , 1, 2, 3, 4)");
}

TEST(LitTexte, FreeReadersGiveZeroWhenNoNumberStarts)
{
    EXPECT_EQ(LitEntier("abc"), 0);
    EXPECT_EQ(LitEntier(" 12x"), 12);
    EXPECT_EQ(LitReel("-1.5e1 mm"), -15.0f);
    EXPECT_EQ(LitReel(""), 0.0f);
    float radians = 9;
    LitAngle("180", radians);
    EXPECT_NEAR(radians, std::numbers::pi, 1e-6);
    // radians still holds pi from the read above, so the 0 expected next proves that a failed read
    // overwrites its target, unlike NCLecteurNombres::Lit.
    LitAngle("rien", radians);
    EXPECT_EQ(radians, 0.0f);
}

TEST(NomsAxes, NamesAndDirectionsMatchExactlyWithCase)
{
    const char* noms[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        CString texte;
        FormateNomAxe(texte, i);
        EXPECT_STREQ(texte, noms[i]);
        EXPECT_EQ(LitNomAxe(texte), i);
    }
    // An index out of range leaves the text as it was.
    CString inchange = "garde";
    FormateNomAxe(inchange, 3);
    FormateDirectionAxe(inchange, -1);
    EXPECT_STREQ(inchange, "garde");
    // An unknown name reads as 2, the same as "Z", so the result alone cannot reveal a bad name.
    // LitDirectionAxe differs: it returns 6, one past its valid range 0 to 5.
    EXPECT_EQ(LitNomAxe("x"), 2);
    EXPECT_EQ(LitNomAxe("W"), 2);

    for (int i = 0; i < 6; ++i) {
        CString texte;
        FormateDirectionAxe(texte, i);
        EXPECT_EQ(LitDirectionAxe(texte), i) << texte.c_str();
    }
    EXPECT_EQ(LitDirectionAxe("Y-"), 3);
    EXPECT_EQ(LitDirectionAxe("W"), 6);
    EXPECT_EQ(LitDirectionAxe("y-"), 6);
}

TEST(IsTexte, AcceptsOnlyTheCharactersOfEachKind)
{
    // These are character filters and not number parsers: an empty text and " -12+" both pass, so
    // acceptance does not mean that a number can be read.
    EXPECT_TRUE(IsTexteEntier(""));
    EXPECT_TRUE(IsTexteEntier(" -12+"));
    EXPECT_FALSE(IsTexteEntier("1.5"));
    EXPECT_TRUE(IsTexteReel("-1.5E3 e"));
    EXPECT_FALSE(IsTexteReel("1,5"));
    EXPECT_TRUE(IsTexteNom("outil_12 A-b"));
    EXPECT_FALSE(IsTexteNom("outil.1"));
    EXPECT_FALSE(IsTexteNom("\xe9t\xe9"));
}

} // namespace

#include "core/geometry/NCRepere3D.h"

namespace {

TEST(FormateVecteur, JoinsComponentsAndPairsAndFrameRows)
{
    CString texte;
    FormateVecteur(texte, NCVecteur3D(1.5f, 0, -2));
    EXPECT_STREQ(texte, "1.5, 0, -2");
    FormatePaireVecteurs(texte, NCVecteur3D(1, 2, 3), NCVecteur3D(4, 5, 6));
    EXPECT_STREQ(texte, "( 1, 2, 3; 4, 5, 6)");
    // The arguments are the origin, then the X, Y and Z axes. Axes are printed as columns: X = (0,
    // 1, 0) reads down the first column and the origin down the last.
    NCRepere3D repere(NCVecteur3D(10, 20, 30), NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 0, 1));
    FormateRepere(texte, repere);
    EXPECT_STREQ(texte, "0, -1, 0, 10\n1, 0, 0, 20\n0, 0, 1, 30\n0, 0, 0, 1\n");
}

TEST(LitVecteur, ReadsThreeCommaSeparatedNumbers)
{
    NCVecteur3D v = LitVecteur("1.5, -2,3");
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 3.0f);
    v = LitVecteur("7");
    EXPECT_EQ(v.x, 7.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    // An unreadable component counts as 0 and the next is still found after its comma, where a
    // scanf-like chain would stop.
    v = LitVecteur("a,2");
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 2.0f);
}

} // namespace
