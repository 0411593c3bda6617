/*
 * Checks the number readers by two routes. NCLecteurNombres is first compared with sscanf, text by
 * text, on success and on the value left behind; tables of expected values then cover integer
 * overflow, where sscanf is no reference, and chained reads that mimic a scanf format. The free
 * functions LitReelTexte and LitEntierTexte are checked on both value and end pointer. One test
 * switches the process-wide numeric locale and has to put it back for the tests that follow.
 */
#include "core/files/NombresTexte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reals compare equal when both are NaN with the same sign, else bit for bit.
bool Memes(float a, float b)
{
    // NaN differs from itself under ==, so it is tested apart, and its payload bits are ignored.
    // The memcmp below tells -0 from 0, which == would not.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// What sscanf reads in the "C" locale, taken as the reference.
TEST(NombresTexte, ReadsWhatScanfReadsInTheCLocale)
{
    const char* textes[] = {"1.5",    "  -2.25e3 x",  "+7",    "+-7",   "- 7",      ".5",    "5.",    ".",
                            "1e",     "1e+",          "1e39",  "-1e39", "1e-40",    "1e-50", "inf",   "-Infinity",
                            "nan",    "-nan(12)",     "0x1p3", "0x.8",  "0xg",      "0x",    "12abc", "",
                            "\t\n 3", "3.4028236e38", "1,5",   "e5",    "00012.50", "+.5",   "-0",    "1e400"};
    for (const char* t : textes) {
        // Both variables start from the same odd value, so a text without a number also proves
        // that a failed Lit leaves its argument alone: writing 0 there would differ from the -7
        // that sscanf keeps.
        float attendu = -7.0f, lu = -7.0f;
        const int n = std::sscanf(t, "%f", &attendu);
        NCLecteurNombres l(t);
        EXPECT_EQ(l.Lit(lu), n == 1) << t;
        EXPECT_TRUE(Memes(lu, attendu)) << t << ": " << lu << " " << attendu;
        double ad = -7.0, ld = -7.0;
        const int nd = std::sscanf(t, "%lg", &ad);
        NCLecteurNombres m(t);
        EXPECT_EQ(m.Lit(ld), nd == 1) << t;
        EXPECT_TRUE(std::isnan(ad) ? std::isnan(ld) : ld == ad) << t;
    }
    const char* entiers[] = {"42", " -17x", "+3", "3.9", "x", "", "99999999999", "-2147483648", "4294967295", "-1"};
    for (const char* t : entiers) {
        int attendu = -7, lu = -7;
        const int n = std::sscanf(t, "%d", &attendu);
        NCLecteurNombres l(t);
        EXPECT_EQ(l.Lit(lu), n == 1) << t;
        // Beyond the range scanf's result is undefined (glibc wraps round): see the bounds below.
        if (n == 1 && std::strcmp(t, "99999999999") != 0 && std::strcmp(t, "4294967295") != 0) {
            EXPECT_EQ(lu, attendu) << t;
        }
        unsigned au = 7, lu2 = 7;
        const int nu = std::sscanf(t, "%u", &au);
        NCLecteurNombres u(t);
        EXPECT_EQ(u.Lit(lu2), nu == 1) << t;
        // 4294967295 is compared here, unlike in the signed check, because it fits a 32-bit
        // unsigned. "-1" is compared too: %u negates modulo 2^32 and gives 4294967295.
        if (nu == 1 && std::strcmp(t, "99999999999") != 0) {
            EXPECT_EQ(lu2, au) << t;
        }
    }
}

// Beyond an int's range a value is brought to the bound, as strtol does with 32-bit longs: a
// count of thousands of digits was read as -1, and saved back so.
TEST(NombresTexte, AnIntegerBeyondItsRangeIsReadAsItsBound)
{
    const std::string chiffres(5000, '9');
    // For the unsigned reader a minus sign negates modulo 2^32 while the digits fit: "-2147483649"
    // gives 4294967296 - 2147483649 = 2147483647. Once the digits alone exceed 32 bits the result
    // is UINT_MAX, with or without the sign.
    struct Cas {
        std::string texte;
        int entier;
        unsigned nonSigne;
    } cas[] = {
        {chiffres, INT_MAX, UINT_MAX},
        {"-" + chiffres, INT_MIN, UINT_MAX},
        {"99999999999", INT_MAX, UINT_MAX},
        {"-99999999999", INT_MIN, UINT_MAX},
        {"2147483648", INT_MAX, 2147483648u},
        {"-2147483649", INT_MIN, 2147483647u},
        {"4294967296", INT_MAX, UINT_MAX},
        {"-1", -1, UINT_MAX},
        {"-2", -2, UINT_MAX - 1},
    };
    for (const Cas& c : cas) {
        // Cut to 20 characters so that a failure on the 5000-digit text stays readable.
        SCOPED_TRACE(c.texte.substr(0, 20));
        int lu = 7;
        NCLecteurNombres l(c.texte.c_str());
        ASSERT_TRUE(l.Lit(lu));
        EXPECT_EQ(lu, c.entier);
        unsigned lu2 = 7;
        NCLecteurNombres u(c.texte.c_str());
        ASSERT_TRUE(u.Lit(lu2));
        EXPECT_EQ(lu2, c.nonSigne);
        // The excess digits must be consumed as well; otherwise the next read would take the rest
        // of the same number as a new one.
        EXPECT_EQ(u.GetPosition(), c.texte.c_str() + c.texte.size());
    }
}

TEST(NombresTexte, FormatCharactersAndCountsFollowScanf)
{
    // A comma matches only at the current position, so "1 ,2" stops after one number, whereas "1,
    // 2" gives two because Lit skips the blanks before a number.
    struct Cas {
        const char* texte;
        int lus;
    } cas[] = {{"1,2.5,3", 3}, {"1 ,2", 1}, {"1, 2", 2}, {"1;2", 1}, {"", 0}};
    for (const Cas& c : cas) {
        // The && chain stops at the first failure, as a scanf format does. GetLus counts the
        // numbers read and not the commas passed: "1,2.5,3" gives 3.
        NCLecteurNombres l(c.texte);
        int a = 0;
        float b = 0, d = 0;
        (void)(l.Lit(a) && l.Passe(',') && l.Lit(b) && l.Passe(',') && l.Lit(d));
        EXPECT_EQ(l.GetLus(), c.lus) << c.texte;
    }
    // One blank given to Passe stands for a run of blanks, here three, as in a scanf format.
    NCLecteurNombres l("4   5");
    int a = 0, b = 0;
    EXPECT_TRUE(l.Lit(a) && l.Passe(' ') && l.Lit(b));
    EXPECT_EQ(b, 5);
    EXPECT_TRUE(l.IsFin());
}

TEST(NombresTexte, TheDecimalPointIsAFullStopWhateverTheLocale)
{
    // A null locale only queries. The returned string may be overwritten by a later setlocale,
    // hence the copy.
    const char* precedente = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sauve = precedente ? precedente : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    float v = 0;
    NCLecteurNombres l("2.5");
    // EXPECT rather than ASSERT: an ASSERT would return on failure and skip the restoration below.
    EXPECT_TRUE(l.Lit(v));
    EXPECT_EQ(v, 2.5f);
    std::setlocale(LC_NUMERIC, sauve.c_str());
}

TEST(NombresTexte, TheStrtodFormLeavesTheEndAfterTheNumberOrAtTheText)
{
    // The end tells a real zero from no number: "abc" gives 0 with no character passed. Leading
    // blanks count, so "  -3" passes 4, and an exponent without digits is left out, so "1e" passes
    // 1.
    struct Cas {
        const char* texte;
        double reel;
        int finReel; // characters passed
        long entier;
        int finEntier;
    } cas[] = {
        {"12.5x", 12.5, 4, 12, 2}, {"  -3", -3.0, 4, -3, 4},    {"abc", 0.0, 0, 0, 0},
        {"1e", 1.0, 1, 1, 1},      {"2.000000Y", 2.0, 8, 2, 1}, {"", 0.0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        const char* fin = nullptr;
        EXPECT_EQ(LitReelTexte(c.texte, &fin), c.reel) << c.texte;
        EXPECT_EQ(fin - c.texte, c.finReel) << c.texte;
        EXPECT_EQ(LitEntierTexte(c.texte, &fin), c.entier) << c.texte;
        EXPECT_EQ(fin - c.texte, c.finEntier) << c.texte;
    }
}
