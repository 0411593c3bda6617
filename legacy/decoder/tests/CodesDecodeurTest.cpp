// The decoder's code table as the kernel reads it, and the ISO block output.
#include <gtest/gtest.h>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// Each test gets its own kernel holding only the default codes, then edits the code table, formats
// or output settings in place before calling the functions under test. Queued words, output lines
// and numbering stay in that kernel between calls, so the order of calls within a test matters.
struct Codes : testing::Test {
    NoyauAncien k;
    void SetUp() override { DefautsCodesDecodeur(k); }
};

} // namespace

TEST_F(Codes, DefautsEtRecherches)
{
    EXPECT_EQ(k.decodeur.nbCodes, 31);
    EXPECT_EQ(FonctionDefinie(k, 0), 0);
    // Takes a function number and returns its index in the table: function 12 sits at index 11.
    EXPECT_EQ(FonctionDefinie(k, 12), 11);
    EXPECT_EQ(FonctionDefinie(k, 2), -1); // X is not defined until a configuration says so
    EXPECT_STREQ(NomCodeFonction(k, 13), "K");
    EXPECT_EQ(FonctionCode(k, 250), 250);
    EXPECT_EQ(FonctionLettre('A'), 601);
    // Not a plain offset from A = 601, which would give 604.
    EXPECT_EQ(FonctionLettre('D'), 607);
    EXPECT_EQ(FonctionLettre('Z'), 626);
    EXPECT_EQ(FonctionLettre('%'), -1);
    std::snprintf(k.decodeur.codes[5].lettres, 12, "?B");
    k.decodeur.codes[5].fonction = 6;
    // The entry exists, but its letters begin with '?': -2, distinct from the -1 of an absent
    // function.
    EXPECT_EQ(FonctionDefinie(k, 6), -2);
}

TEST_F(Codes, FormatsDesNombres)
{
    FormatMot& f = k.decodeur.formats[3];
    const struct {
        int point, zerosQueue;
        float valeur;
        // Without a point, the value times 1000 is padded to four characters, sign included: -0.05
        // gives -50, then "-050".
        const char* texte;
    } cas[] = {{0, 0, 1.5f, "1500"},
               {0, 0, 0.05f, "0050"},
               {0, 0, -0.05f, "-050"},
               {1, 1, 1.5f, "1.500"},
               {1, 0, 1.5f, "1.5"},
               {1, 0, 0.0f, "0"},
               {2, 0, -2.25f, "-2,25"},
               // Past what the count holds: the least int, one sign.
               {0, 0, -1.0e30f, "-2147483648"},
               {1, 0, -1.0e30f, "-2147483.648"}};
    for (const auto& c : cas) {
        f = FormatMot{c.point, 0, c.zerosQueue, 4, 3, 0, 0, 1000.0f};
        std::string t;
        FormateNombre(k, 3, c.valeur, t);
        EXPECT_EQ(t, c.texte) << c.valeur << " point " << c.point;
    }
    float r = 1.0f;
    // An exact half drops to 2 here; rounding halves away from zero would give 3.
    EXPECT_EQ(FormateValeur(k, 0, 2.5f, &r), 2);
    EXPECT_EQ(FormateValeur(k, 0, -2.5f, &r), -2);
    EXPECT_EQ(FormateValeur(k, 0, 2.51f, &r), 3);
}

TEST_F(Codes, FileDeMotsEtNumerotation)
{
    k.decodeur.codes[1].fonction = 2;
    EcritMot(k, 0, 1, 0);
    EcritMot(k, 0, 90, 0);
    EcritMot(k, 2, 10, 0);
    // G may repeat within a block, but a second X goes to the next line.
    EcritMot(k, 2, 20, 0);
    FinBlocIso(k);
    FinBlocIso(k);
    ASSERT_EQ(k.decodeur.sortie.lignes.size(), 2u);
    EXPECT_EQ(k.decodeur.sortie.lignes[0], "G1G90X10");
    EXPECT_EQ(k.decodeur.sortie.lignes[1], "X20");
    EcritMot(k, 0, -2, 0); // an unconfigured function is ignored
    FinBlocIso(k);
    EXPECT_EQ(k.decodeur.sortie.lignes.size(), 2u);

    SortieIso& s = k.decodeur.sortie;
    s.lignes.clear();
    // One block in three is numbered, and the number grows only there: N10, then N20 on the
    // fourth.
    s.numerotation = 1, s.increment = 10, s.pas = 3;
    for (int i = 0; i < 4; ++i) {
        EcritMot(k, 0, 0, 0);
        FinBlocIso(k);
    }
    ASSERT_EQ(s.lignes.size(), 4u);
    EXPECT_EQ(s.lignes[0], "N10G0");
    EXPECT_EQ(s.lignes[1], "G0");
    EXPECT_EQ(s.lignes[3], "N20G0");
}
