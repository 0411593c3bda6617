/*
 * Checks formats from definition to use: Lit parses a definition text, the property calls read and
 * change it by number, and a CUlvo then reads block text or writes values through its numbered
 * formats. The controller tests share a fixture whose journal callback collects messages in
 * lignes, so a test can tell a silent refusal from a reported one.
 */
#include "controller/ulvo/CFormat.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controller/ulvo/CUlvo.h"

namespace {

TEST(CFormat, DefinitionTexts)
{
    struct Cas {
        char genre;
        const char* texte;
        bool valide;
    };
    // D needs five leading numbers, N two and A one; keyword and value pairs may follow, and a
    // keyword without its value is refused. An empty text is accepted but defines nothing, which
    // is why m_defini is checked separately.
    const std::vector<Cas> cas = {
        {'D', "1,0,4,3,2", true},
        {'D', "1,0,4,3,2,MIN,-10.5,MAX,99,OPTS,0x40", true},
        {'D', "1,0,4,3", false},
        {'D', "2,0,4,3,2", false}, // a flag is 0 or 1
        {'D', "1,0,4,3,2,MIN", false},
        {'D', "1,0,400,3,2", false},
        {'N', "0,3", true},
        {'N', "1,3,##0,MIN,0,MAX,99", true},
        {'N', "1,3,#,MAX,x", false},
        {'A', "10,START,<,END,>", true},
        {'A', "10,INCL,ABC,EXCL,;,MIN,1,OPTS,0x18", true},
        {'A', "10,SIZE,3", false},
        {'A', "x", false},
        {'X', "1", false},
        {'N', "", true},
    };
    for (const Cas& c : cas) {
        CFormat f;
        EXPECT_EQ(f.Lit(c.genre, c.texte), c.valide) << c.genre << c.texte;
        EXPECT_EQ(f.m_defini, c.valide && *c.texte != 0) << c.texte;
    }
    CFormat a;
    ASSERT_TRUE(a.Lit('A', "10,START,<,END,>"));
    EXPECT_EQ(a.m_longueurMax, 10);
    EXPECT_EQ(a.m_debut, "<");
    EXPECT_EQ(a.m_fin, ">");
    CFormat n;
    ASSERT_TRUE(n.Lit('N', "1,3,##0,MIN,0,MAX,99"));
    EXPECT_TRUE(n.m_fixe);
    EXPECT_EQ(n.m_masque, "##0");
    EXPECT_EQ(n.m_max.GetEntier(), 99);
}

TEST(CFormat, Properties)
{
    CFormat f;
    ASSERT_TRUE(f.Lit('D', "1,0,4,3,2"));
    CValeur v;
    f.GetPropriete(1, v);
    EXPECT_TRUE(v == 'D');
    f.GetPropriete(2, v);
    EXPECT_EQ(v.GetEntier(), 1);
    // Here property 4 is the third number of the definition: property 1 is the kind, so the
    // numbers start at property 2.
    f.GetPropriete(4, v);
    EXPECT_EQ(v.GetEntier(), 4);
    CValeur n;
    n.SetValeur('N');
    f.SetPropriete(1, n);
    EXPECT_EQ(f.Genre(), 'N');
    // An unknown kind is ignored and the former one stays.
    n.SetValeur('Q');
    f.SetPropriete(1, n);
    EXPECT_EQ(f.Genre(), 'N');
    CValeur borne;
    borne.SetValeur(12.5);
    f.SetPropriete(16, borne);
    f.GetPropriete(16, v);
    EXPECT_EQ(v.GetReel(), 12.5);
    CValeur zero;
    zero.SetValeur(0);
    f.SetPropriete(2, zero);
    EXPECT_FALSE(f.m_fixe);
}

// Format reading and writing through a controller without machine.
class FormatsUlvo : public ::testing::Test {
protected:
    // The ASSERT macros leave only this helper when they fail; the calling test goes on.
    void Definit(int n, char genre, const char* texte)
    {
        CFormat* f = u.ChangeFormat(n);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->Lit(genre, texte)) << texte;
        f->m_numero = n;
        f->m_defini = true;
    }
    // d is the pointer given to SetJournal, here the fixture's lignes.
    static void Journal(void* d, int, const char* t) { static_cast<std::vector<std::string>*>(d)->push_back(t); }
    void SetUp() override { u.SetJournal(Journal, &lignes); }

    CUlvo u{nullptr, 0};
    std::vector<std::string> lignes;
};

struct Lecture {
    int format;
    const char* texte;
    bool lu;
    const char* valeur; // Formate() of the value read
    const char* reste;
};

TEST_F(FormatsUlvo, ReadsValuesFromBlockText)
{
    Definit(1, 'D', "0,0,4,3,2");
    Definit(2, 'D', "0,0,4,3,1");
    Definit(3, 'D', "1,0,2,3,1");
    Definit(4, 'N', "0,3,,MIN,0,MAX,99");
    Definit(5, 'A', "10,END,;");
    Definit(6, 'A', "10,START,<,END,>");
    Definit(7, 'N', "1,3,#00");
    Definit(8, 'D', "1,1,2,2,2");
    Definit(9, 'A', "5,OPTS,0x28,END,;");
    Definit(10, 'N', "0,3,,OPTS,0x41");
    Definit(11, 'A', "10,INCL,ABC");
    Definit(12, 'D', "0,0,4,3,4,MIN,-1,MAX,1");
    // Formats 2 and 3 place the decimal point themselves when it is absent: with three decimals,
    // 12345 reads as 12.345 and 5 as 0.005. Format 4 refuses 100 and -5 by its bounds. Format 5
    // consumes its end mark and fails without it, while format 9 accepts a missing one and passes
    // over a semicolon inside parentheses. Format 11 stops at the first character outside its
    // list, format 12 takes a decimal comma, and format 0 succeeds without consuming anything.
    const std::vector<Lecture> cas = {
        {1, "12.5X", true, "12.5000", "X"}, {1, "-0.25", true, "-0.250000", ""},
        {1, "12", true, "12.0000", ""},     {1, "+3.", true, "3.00000", ""},
        {2, "12345", true, "12.3450", ""},  {2, "5", true, "0.00500000", ""},
        {3, "12345", true, "12.3450", ""},  {4, "42Y", true, "42", "Y"},
        {4, "100", false, "NULL", ""},      {4, "-5", false, "NULL", ""},
        {5, "ABC;DEF", true, "ABC", "DEF"}, {5, "ABC", false, "NULL", ""},
        {6, "<AB>C", true, "AB", "C"},      {6, "AB>", false, "NULL", ""},
        {7, "5678", true, "67", "8"},                                      // the digit under "#" is read, not counted
        {7, "56", false, "NULL", ""},       {8, "1.5", false, "NULL", ""}, // fixed: two integer digits
        {8, "01.5", false, "NULL", ""},                                    // fixed decimals: two
        {8, "01.50", true, "1.50000", ""},  {9, "(A;B);", true, "(A;B)", ""},
        {9, "AB", true, "AB", ""},          {10, "X", true, "0", "X"},
        {11, "ABDC", true, "AB", "DC"},     {12, "0,5", true, "0.500000", ""},
        {12, "2", false, "NULL", ""},       {0, "X12", true, "NULL", "X12"},
    };
    for (const Lecture& c : cas) {
        CValeur v;
        const char* fin = nullptr;
        EXPECT_EQ(u.LitValeurFormat(c.texte, &fin, c.format, v), c.lu) << c.format << " " << c.texte;
        // After a refusal neither the value nor the end position is checked; the NULL in those
        // rows is only a filler.
        if (c.lu) {
            EXPECT_EQ(v.Formate(), c.valeur) << c.format << " " << c.texte;
            EXPECT_STREQ(fin, c.reste) << c.format << " " << c.texte;
        }
    }
    // A value that does not fit is refused without a journal message.
    EXPECT_TRUE(lignes.empty());
}

TEST_F(FormatsUlvo, ExpressionsInValues)
{
    Definit(1, 'D', "0,0,4,3,2");
    CValeur v;
    const char* fin = nullptr;
    // Without EXPR= pairs a value may be a formula.
    ASSERT_TRUE(u.LitValeurFormat("2*3+1 Y", &fin, 1, v));
    EXPECT_EQ(v.GetEntier(), 7);
    // The blank after the formula is consumed as well.
    EXPECT_STREQ(fin, "Y");

    CFormat* sans = u.ChangeFormat(1);
    // With this option the value ends at the first character that is not part of a number, so the
    // operator is left for the caller.
    sans->m_opts = CFormat::OPT_SANS_EXPRESSION;
    ASSERT_TRUE(u.LitValeurFormat("2*3", &fin, 1, v));
    EXPECT_EQ(v.GetReel(), 2.0);
    EXPECT_STREQ(fin, "*3");
}

TEST_F(FormatsUlvo, UndefinedFormatIsReported)
{
    CValeur v;
    const char* fin = nullptr;
    EXPECT_FALSE(u.LitValeurFormat("12", &fin, 17, v));
    EXPECT_FALSE(u.LitValeurFormat("12", &fin, 4000, v));
    CString texte;
    EXPECT_FALSE(u.FormateValeur(v, 17, texte));
    // Each of the three calls, two reads and one write, adds one message and one error.
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "Format 17 is not defined");
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 3);
}

TEST_F(FormatsUlvo, WritesValues)
{
    Definit(1, 'D', "1,0,4,3,2");
    Definit(2, 'N', "0,3");
    Definit(3, 'N', "1,3");
    Definit(4, 'A', "10,START,<,END,>");
    Definit(5, 'D', "1,0,3,2,2");
    Definit(6, 'D', "0,0,1,2,4");
    Definit(7, 'D', "0,0,1,3,1");
    Definit(8, 'A', "3");
    struct Ecriture {
        int format;
        CValeur valeur;
        bool ecrit;
        const char* texte;
    };
    // These helpers fix the type of the value, real, integer or text, since a format also refuses
    // by type.
    auto r = [](double x) {
        CValeur v;
        v.SetValeur(x);
        return v;
    };
    auto i = [](int n) {
        CValeur v;
        v.SetValeur(n);
        return v;
    };
    auto s = [](const char* t) {
        CValeur v;
        v.SetValeur(t);
        return v;
    };
    // Fixed formats pad with zeros and leave the sign outside the count: -7 becomes -007. Decimals
    // are cut, not rounded: 1.9999 with three decimals and no point gives 1999, not 2000. The cut
    // must still allow for binary error, as 0.29 * 100 is slightly under 29 in a double and yet 29
    // is expected. Texts are shortened to the maximum length before the marks are added.
    const std::vector<Ecriture> cas = {
        {1, r(12.5), true, "0012.500"},  {2, i(7), true, "7"},
        {3, i(7), true, "007"},          {3, i(-7), true, "-007"},
        {5, r(3.14159), true, "003.14"}, {6, r(-0.29), true, "-0,29"},
        {7, r(1.9999), true, "1999"},    {4, s("ABCDEFGHIJKL"), true, "<ABCDEFGHIJ>"},
        {8, s("ABCDE"), true, "ABC"},    {4, i(3), false, ""},
        {1, s("x"), false, ""},          {0, i(1), false, ""},
    };
    for (const Ecriture& c : cas) {
        CString texte;
        // A refused value must leave the text empty.
        EXPECT_EQ(u.FormateValeur(c.valeur, c.format, texte), c.ecrit) << c.format;
        EXPECT_EQ(texte, c.texte) << c.format;
    }
    CValeur resultat;
    u.FormateNumero(i(5), 3, resultat);
    EXPECT_EQ(resultat, "005");
    // Where FormateValeur returns false, FormateNumero throws, with its message already in the
    // journal.
    EXPECT_THROW(u.FormateNumero(s("x"), 3, resultat), CArret);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.back(), "The value cannot be written with format 3");
    // Format 0 is the one that carries no value, which matches its refusal to write above.
    EXPECT_TRUE(u.GetDefinition().FormatSansValeur(0));
    EXPECT_FALSE(u.GetDefinition().FormatSansValeur(3));
}

} // namespace
