/*
 * Checks CExpression through its public calls: tables of expression texts run through Verifie,
 * which compares type, printed value, unread rest and thrown code. The other tests cover the
 * operand limit, the in-place evaluation of edit-field values and the order of symbols. One
 * evaluator serves a whole table, so a case that throws is followed by cases that must still
 * evaluate correctly on the same object.
 */
#include "controller/expressions/CExpression.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Cas {
    const char* texte;
    int type;           // expected value type
    const char* valeur; // expected text of the result
    const char* reste;  // expected rest
    int erreur = 0;     // expected thrown code
};

// A throw ends the check after the code is compared; a case that expected a result then fails,
// since its erreur is 0. An expected error that is not thrown fails on the first check after the
// try.
void Verifie(CExpression& e, const Cas& c)
{
    CValeur r;
    const char* reste = nullptr;
    try {
        e.Evalue(c.texte, &reste, r);
    } catch (const CArret& arret) {
        const int code = arret.code;
        EXPECT_EQ(code, c.erreur) << c.texte;
        return;
    }
    EXPECT_EQ(c.erreur, 0) << c.texte;
    EXPECT_EQ(r.GetType(), c.type) << c.texte;
    EXPECT_EQ(r.Formate(), c.valeur) << c.texte;
    EXPECT_STREQ(reste, c.reste) << c.texte;
}

constexpr int I = CValeur::ENTIER, R = CValeur::REEL, S = CValeur::CHAINE, U = CValeur::INDEFINI;

TEST(CExpression, EvaluatesByPriority)
{
    CExpression e;
    // The priorities show where two readings differ: 2*3%2 is 2*(3%2) = 2, where left to right
    // would give 0, and 6&3|8 is (6&3)|8 = 10. NOT binds tighter than +, so NOT 0+1 is 2.
    const std::vector<Cas> cas = {
        {"2+3*4", I, "14", ""},
        {"2*3%2", I, "2", ""},
        {"7/2", R, "3.50000", ""},
        {"-2*3", I, "-6", ""},
        {"2*-3", I, "-6", ""},
        {"2--3", I, "5", ""},
        {"1,5+1", R, "2.50000", ""},
        {"(1+2)*3", I, "9", ""},
        {" 2 + 3 ", I, "5", ""},
        {"10-2-3", I, "5", ""},
        {"6&3|8", I, "10", ""},
        {"NOT 0", I, "1", ""},
        {"not 5", I, "0", ""},
        {"NOT 0+1", I, "2", ""},
        {"\"AB\"+\"CD\"", S, "ABCD", ""},
        {"'A'+'B'", S, "AB", ""},
        {"3+", U, "NULL", "+"},
        {"3 +", U, "NULL", "+"},
        {"1+2 x", I, "3", "x"},
        {"12\n+1", I, "12", "\n+1"},
        {"x", U, "NULL", "x"},
        {"1.5e2*2", R, "300.000", ""},
        {"99999999999", R, "1.00000e+11", ""},
        {"\"AB\"+1", U, "", "", CValeur::ERREUR_TYPE},
        {"(1+2", U, "", "", 3},
        {"(1+2]", U, "", "", 3},
        {"(1 2)", U, "", "", 3},
        {"\"abc", U, "", "", 3},
        {"'ab'", U, "", "", 3},
        {"7%0", U, "", "", CValeur::ERREUR_DIVISION},
    };
    for (const Cas& c : cas) Verifie(e, c);
}

TEST(CExpression, FunctionsAndAngleUnits)
{
    CExpression e;
    e.SetUniteAngle(CExpression::UNITE_DEGRES);
    // ASIN and SQRT forgive a small overshoot: 1.0005 counts as 1 and gives 90 degrees, -0.0005
    // counts as 0, while 1.01 and -1 throw 3.
    const std::vector<Cas> cas = {
        {"sin(90)", R, "1.00000", ""},
        {"COS (0)+1", R, "2.00000", ""},
        {"asin(1.0005)", R, "90.0000", ""},
        {"atan(1)", R, "45.0000", ""},
        {"sqrt(-0.0005)", R, "0.00000", ""},
        {"sqrt(16)*2", R, "8.00000", ""},
        {"abs(-3)", R, "3.00000", ""},
        {"sqrt(4+5)", R, "3.00000", ""},
        {"sqrt(\"9\")", U, "", "", CValeur::ERREUR_TYPE},
        {"asin(1.01)", U, "", "", 3},
        {"sqrt(-1)", U, "", "", 3},
        {"sqrt(1,2)", U, "", "", 3},
        {"sqrt(1+)", U, "", "", 3},
        {"sqrt(2", U, "", "", 3},
    };
    for (const Cas& c : cas) Verifie(e, c);

    // Any unit other than UNITE_DEGRES is expected to mean radians, so the sine of half pi is 1.
    e.SetUniteAngle(0);
    CValeur r;
    const char* reste = nullptr;
    e.Evalue("sin(1.5707963267948966)", &reste, r);
    EXPECT_DOUBLE_EQ(r.GetReel(), 1.0);
}

TEST(CExpression, OperandLimit)
{
    CExpression e;
    std::string vingt = "1", vingtEtUn;
    // The first "1" plus nineteen "+1" makes twenty operands, exactly MAX_OPERANDES; one more must
    // throw.
    for (int i = 1; i < 20; ++i) vingt += "+1";
    vingtEtUn = vingt + "+1";
    CValeur r;
    const char* reste = nullptr;
    ASSERT_TRUE(e.Evalue(vingt.c_str(), &reste, r));
    EXPECT_EQ(r.GetEntier(), 20);
    EXPECT_THROW(e.Evalue(vingtEtUn.c_str(), &reste, r), CArret);
}

TEST(CExpression, EvaluatesValuesOfEditFields)
{
    CExpression e;
    struct CasValeur {
        const char* texte;
        bool accepte;
        const char* resultat;
    };
    // A refused text must come back unchanged, even when its beginning could be evaluated, as in
    // "2*3 x".
    const std::vector<CasValeur> cas = {
        {"\"quoted\"", true, "quoted"}, {"2*3", true, "6"},  {"2*3 x", false, "2*3 x"},
        {"abc", false, "abc"},          {"3+", false, "3+"},
    };
    for (const CasValeur& c : cas) {
        CValeur v;
        v.SetValeur(c.texte);
        EXPECT_EQ(e.EvalueValeur(v), c.accepte) << c.texte;
        EXPECT_EQ(v.Formate(), c.resultat) << c.texte;
    }
    CValeur nombre;
    nombre.SetValeur(2.5);
    EXPECT_TRUE(e.EvalueValeur(nombre));
    CValeur indefini;
    EXPECT_FALSE(e.EvalueValeur(indefini));
    CValeur texte;
    texte.SetValeur("7/2");
    int n = 0;
    double x = 0;
    EXPECT_TRUE(e.EvalueEntier(texte, n));
    // 3.5 is cut to 3, not rounded to 4.
    EXPECT_EQ(n, 3);
    // The text is set again so that the real reading starts from the formula, whatever
    // EvalueEntier left in the value.
    texte.SetValeur("7/2");
    EXPECT_TRUE(e.EvalueReel(texte, x));
    EXPECT_EQ(x, 3.5);
    // Quotes make the 7 a string, which is no integer even though it looks like one.
    texte.SetValeur("\"7\"");
    EXPECT_FALSE(e.EvalueEntier(texte, n));
}

TEST(CExpression, SymbolOrderPutsLongerSymbolsFirst)
{
    EXPECT_LT(CExpression::CompareSymboles(">=", ">"), 0);
    EXPECT_LT(CExpression::CompareSymboles("XY", "X"), 0);
    EXPECT_LT(CExpression::CompareSymboles("A", "B"), 0);
    EXPECT_GT(CExpression::CompareSymboles("\xe9", "a"), -2); // signed: a high byte sorts first
    EXPECT_LT(CExpression::CompareSymboles("\xe9", "a"), 0);
    EXPECT_LT(CExpression::CompareSymboles("a", nullptr), 0);
    EXPECT_EQ(CExpression::CompareSymboles("ab", "ab"), 0);
}

} // namespace
