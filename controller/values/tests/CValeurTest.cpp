/*
 * Pins down the behaviour of a dynamically typed value: operators, comparisons, declared-type
 * conversion, text forms, input matching, write hooks and rings of linked values. Table-driven
 * tests describe operands with the small struct V, load them into real values through Dans, and
 * compare the resulting type, text or raised code. Hook tests pass a Compteur as the opaque
 * context and count calls, which shows when a write notifies and when it does not. Refusals
 * surface as a thrown CArret whose code tells an undefined value, a type error and a division
 * error apart.
 */
#include "controller/values/CValeur.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A value to build a case from: undefined, character, string, integer or real.
struct V {
    int type = CValeur::INDEFINI;
    int entier = 0;
    double reel = 0;
    std::string texte;
    int declare = VALEUR::TYPE_QUELCONQUE;

    static V Indef(int declare = 0) { return V{CValeur::INDEFINI, 0, 0, "", declare}; }
    static V I(int n, int declare = 0) { return V{CValeur::ENTIER, n, 0, "", declare}; }
    static V R(double x, int declare = 0) { return V{CValeur::REEL, 0, x, "", declare}; }
    static V S(const char* s, int declare = 0) { return V{CValeur::CHAINE, 0, 0, s, declare}; }
    static V C(char c, int declare = 0) { return V{CValeur::CARACTERE, 0, 0, std::string(1, c), declare}; }

    void Dans(CValeur& v) const
    {
        // The declaration has to come before the write so that the value is converted by it:
        // V::R(1.7, VALEUR::TYPE_INT) ends up as the integer 1. The other order would store a real
        // first.
        v.SetTypeDeclare(declare);
        switch (type) {
        case CValeur::ENTIER: v.SetValeur(entier); break;
        case CValeur::REEL: v.SetValeur(reel); break;
        case CValeur::CHAINE: v.SetValeur(texte.c_str()); break;
        case CValeur::CARACTERE: v.SetValeur(texte[0]); break;
        default: v.Libere();
        }
    }
};

// Result of an operation: a value type and its text, or a thrown code.
struct Resultat {
    int type = 0;
    std::string texte;
    int erreur = 0;
};

// Works on fresh values for each call because the compound operators modify their left operand.
// The result is read back from x, so x's declared type shapes it.
Resultat Applique(const V& a, char op, const V& b)
{
    CValeur x("x"), y("y");
    a.Dans(x);
    b.Dans(y);
    try {
        switch (op) {
        case '+': x += y; break;
        case '-': x -= y; break;
        case '*': x *= y; break;
        case '/': x /= y; break;
        case '%': x %= y; break;
        case '&': x &= y; break;
        case '|': x |= y; break;
        case '^': x ^= y; break;
        }
    } catch (const CArret& arret) {
        const int e = arret.code;
        // A raised code comes with type 0 and no text, which is the form the refusal rows of the
        // table use, so all three fields can be compared for both outcomes.
        return {0, "", e};
    }
    // Reals are compared through their formatted text, so the rows write six significant digits:
    // 3.50000, but 14 when the result has become an integer.
    return {x.GetType(), x.Formate().c_str(), 0};
}

struct CasOperateur {
    V a;
    char op;
    V b;
    Resultat attendu;
};

constexpr int T = CValeur::ERREUR_TYPE;
constexpr int D = CValeur::ERREUR_DIVISION;
constexpr int E = CValeur::ENTIER, R = CValeur::REEL, S = CValeur::CHAINE;

// Integer results wrap to 32 bits: 65536 * 65536 is 2^32 and leaves 0, and INT_MIN - 1 gives
// 2147483647. INT_MIN % -1 has its own row because the bare C++ expression is undefined behaviour.
// Bitwise operators truncate reals first, so 5.9 | 2 is 5 | 2 = 7.
TEST(CValeur, OperatorsFollowTypesAndDeclarations)
{
    // An undeclared integer divided exactly stays an integer (8 / 2 is 4, 7 / 0.5 is 14) and
    // otherwise turns real (7 / 2 is 3.5); declared integer, it truncates to 3. Modulo can also
    // change type: 8.0 % 2 gives the integer 0 unless the left side is declared real. An undefined
    // left side takes the right operand for +, takes it negated for - if it is a number, and is
    // refused for *. An undefined right side is refused in the rows for + and -.
    const std::vector<CasOperateur> cas = {
        {V::I(7), '/', V::I(2), {R, "3.50000"}},
        {V::I(7, VALEUR::TYPE_INT), '/', V::I(2), {E, "3"}},
        {V::I(8), '/', V::I(2), {E, "4"}},
        {V::I(7), '/', V::R(0.5), {E, "14"}},
        {V::R(7.0), '/', V::I(2), {R, "3.50000"}},
        {V::R(7.5), '%', V::I(2), {R, "1.50000"}},
        {V::R(8.0), '%', V::I(2), {E, "0"}},
        {V::R(8.0, VALEUR::TYPE_REAL), '%', V::I(2), {R, "0.00000"}},
        {V::I(-7), '%', V::I(2), {E, "-1"}},
        {V::I(7), '%', V::R(2.5), {E, "2"}},
        {V::I(5), '%', V::R(1.5), {R, "0.500000"}},
        {V::I(5, VALEUR::TYPE_INT), '%', V::R(1.5), {0, "", T}},
        {V::I(INT_MIN), '%', V::I(-1), {E, "0"}},
        {V::C('A'), '+', V::C('B'), {S, "AB"}},
        {V::C('A'), '+', V::S("BC"), {S, "ABC"}},
        {V::S("AB"), '+', V::C('C'), {S, "ABC"}},
        {V::S("AB"), '+', V::I(1), {0, "", T}},
        {V::C('A'), '+', V::Indef(), {0, "", T}},
        {V::Indef(), '+', V::I(3), {E, "3"}},
        {V::Indef(), '+', V::S("Z"), {S, "Z"}},
        {V::Indef(VALEUR::TYPE_INT), '+', V::R(2.9), {E, "2"}},
        {V::I(2), '+', V::R(0.5), {R, "2.50000"}},
        {V::I(2), '+', V::Indef(), {0, "", T}},
        {V::I(INT_MAX), '+', V::I(1), {E, "-2147483648"}},
        {V::I(INT_MIN), '-', V::I(1), {E, "2147483647"}},
        {V::Indef(), '-', V::I(3), {E, "-3"}},
        {V::Indef(), '-', V::S("x"), {S, "x"}},
        {V::I(5), '-', V::Indef(), {0, "", T}},
        {V::S("a"), '-', V::I(1), {0, "", T}},
        {V::I(65536), '*', V::I(65536), {E, "0"}},
        {V::I(INT_MIN), '*', V::I(-1), {E, "-2147483648"}},
        {V::R(2.5), '*', V::I(2), {R, "5.00000"}},
        {V::C('a'), '*', V::I(2), {0, "", T}},
        {V::Indef(), '*', V::I(2), {0, "", T}},
        {V::I(6), '&', V::I(3), {E, "2"}},
        {V::R(5.9), '|', V::I(2), {E, "7"}},
        {V::I(6), '^', V::R(3.2), {E, "5"}},
        {V::S("a"), '&', V::I(1), {0, "", T}},
        // Division by zero is a value error, never a crash.
        {V::I(7), '/', V::I(0), {0, "", D}},
        {V::I(7), '/', V::R(0.0), {0, "", D}},
        {V::I(7), '%', V::I(0), {0, "", D}},
        {V::R(7.5), '%', V::R(0.0), {0, "", D}},
    };
    for (const CasOperateur& c : cas) {
        const Resultat r = Applique(c.a, c.op, c.b);
        // The trace must be set before the expectations and stay in scope with them, since a
        // failure message otherwise would not say which row broke.
        SCOPED_TRACE(std::string(1, c.op) + " expected " + c.attendu.texte);
        EXPECT_EQ(r.erreur, c.attendu.erreur);
        EXPECT_EQ(r.type, c.attendu.type);
        EXPECT_EQ(r.texte, c.attendu.texte);
    }
}

struct CasComparaison {
    V a, b;
    int egal; // 1 true, 0 false, -1 raises
    int different;
};

// Comparison is not symmetric between a character and an integer. With the character on the left
// the integer is narrowed, so 'A' equals 321 (256 + 65); with the integer on the left, 321 is
// compared whole with 65 and differs. A character against a real, or a string against a number,
// raises, while an undefined value compares with the types listed without raising.
TEST(CValeur, EqualityAcrossTypes)
{
    const std::vector<CasComparaison> cas = {
        {V::Indef(), V::Indef(), 1, 0}, {V::Indef(), V::I(5), 0, 1},    {V::S("x"), V::Indef(), 0, 1},
        {V::C('A'), V::C('A'), 1, 0},   {V::C('A'), V::S("A"), 1, 0},   {V::C('A'), V::S("AB"), 0, 1},
        {V::S("A"), V::C('A'), 1, 0},   {V::C('A'), V::I(65), 1, 0},    {V::C('A'), V::I(321), 1, 0},
        {V::I(65), V::C('A'), 1, 0},    {V::I(321), V::C('A'), 0, 1},   {V::C('A'), V::R(65.0), -1, -1},
        {V::S("1"), V::I(1), -1, -1},   {V::R(1.0), V::S("1"), -1, -1}, {V::I(1), V::R(1.0), 1, 0},
        {V::R(2.5), V::I(2), 0, 1},     {V::S("ab"), V::S("ab"), 1, 0}, {V::S("ab"), V::S("abc"), 0, 1},
    };
    for (const CasComparaison& c : cas) {
        CValeur a, b;
        c.a.Dans(a);
        c.b.Dans(b);
        SCOPED_TRACE(std::string(a.FormateLitteral().c_str()) + " vs " + b.FormateLitteral().c_str());
        // Taking the operator as a member pointer lets == and != share one path. The outcome is
        // folded into 1, 0 or -1 to match the table, and a raise must carry the type error code.
        auto essai = [&](bool (CValeur::*op)(const CValeur&) const) {
            try {
                return int((a.*op)(b));
            } catch (const CArret& arret) {
                const int e = arret.code;
                EXPECT_EQ(e, CValeur::ERREUR_TYPE);
                return -1;
            }
        };
        EXPECT_EQ(essai(&CValeur::operator==), c.egal);
        EXPECT_EQ(essai(&CValeur::operator!=), c.different);
        // TypesCompatibles is false exactly where equality raises.
        EXPECT_EQ(CValeur::TypesCompatibles(a, b), c.egal != -1);
    }
}

TEST(CValeur, OrderingAndTolerances)
{
    CValeur a, b;
    a.SetValeur('a');
    b.SetValeur('B');
    // Characters are ordered by code, without folding case: 'a' is 97 and 'B' is 66.
    EXPECT_TRUE(a > b);
    a.SetValeur(3);
    b.SetValeur(2.5);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(b <= a);
    a.SetValeur("a");
    EXPECT_THROW((void)(a > b), CArret);

    CValeur x, y;
    x.SetValeur(2.0);
    y.SetValeur(2.0005);
    // The gap is 0.0005. Within a tolerance of 0.001 the two count as equal, so strictly greater
    // fails and greater-or-equal holds, although x is the smaller one. Without a tolerance, or
    // with 0.0001, the gap matters again.
    EXPECT_FALSE(x.Superieur(y, 0.001));
    EXPECT_TRUE(x.SuperieurOuEgal(y, 0.001));
    EXPECT_FALSE(x >= y);
    EXPECT_TRUE(x.Egal(y, 0.001));
    EXPECT_FALSE(x.Egal(y, 0.0001));
    CValeur i;
    i.SetValeur(2);
    EXPECT_FALSE(i.Egal(y, 0.001)); // an integer left side compares exactly
}

TEST(CValeur, PlainOperandComparisons)
{
    CValeur v;
    // Against a plain operand, an undefined value is unequal to everything tried here and does not
    // raise, even for false and 0.
    EXPECT_FALSE(v == "x");
    EXPECT_FALSE(v == 'x');
    EXPECT_FALSE(v == 0);
    EXPECT_TRUE(v != 0);
    EXPECT_FALSE(v == true);
    EXPECT_TRUE(v != false);
    v.SetValeur("x");
    EXPECT_TRUE(v == "x");
    EXPECT_TRUE(v == 'x');
    EXPECT_THROW((void)(v == 1), CArret);
    v.SetValeur(2.7);
    // Equality with a plain int truncates the real, so 2.7 matches 2, whereas != raises on a real.
    // Do not swap this for the two-value comparison, which finds 2.5 and 2 different.
    EXPECT_TRUE(v == 2);
    EXPECT_THROW((void)(v != 2), CArret);
    EXPECT_THROW((void)(v == "2"), CArret);
    EXPECT_THROW((void)(v == true), CArret);
    v.SetValeur(1);
    EXPECT_TRUE(v == true);
    EXPECT_TRUE(v != false);
}

TEST(CValeur, DeclaredTypeConvertsOrRefuses)
{
    CValeur entier("n", VALEUR::TYPE_INT);
    entier.SetValeur(2.9);
    EXPECT_TRUE(entier.IsEntier());
    EXPECT_EQ(entier.GetEntier(), 2);
    entier.SetValeur(-2.9);
    EXPECT_EQ(entier.GetEntier(), -2);
    // Text is refused even when it spells a number; a declared integer does not parse strings.
    EXPECT_THROW(entier.SetValeur("12"), CArret);
    EXPECT_FALSE(entier.IsDefinie()); // the old value was freed before the refusal
    EXPECT_THROW(entier.SetValeur('c'), CArret);

    CValeur reel("r", VALEUR::TYPE_REAL);
    reel.SetValeur(3);
    EXPECT_TRUE(reel.IsReel());
    EXPECT_EQ(reel.Formate(), "3.00000");
    // A boolean is accepted as a number and then converted to the declared type, giving 1.0.
    reel.SetValeur(true);
    EXPECT_EQ(reel.GetReel(), 1.0);

    CValeur chaine("s", VALEUR::TYPE_STRING);
    // The conversion is one-way strict: a declared string does not format a number into text, it
    // raises.
    EXPECT_THROW(chaine.SetValeur(1), CArret);
    EXPECT_THROW(chaine.SetValeur(1.5), CArret);
    chaine.SetValeur("ok");
    EXPECT_EQ(CString(chaine.GetChaine()), "ok");

    // Huge and non-finite reals truncate to the 32-bit range, never undefined behaviour.
    entier.SetValeur(1e300);
    EXPECT_EQ(entier.GetEntier(), INT_MAX);
    // This value has no declared type, so it keeps the real -1e300 and clamps when read as an
    // integer. The declared integer above clamps at the write instead.
    CValeur infini;
    infini.SetValeur(-1e300);
    EXPECT_EQ(infini.GetEntier(), INT_MIN);
}

TEST(CValeur, ReadingChecksTypes)
{
    CValeur v;
    // EXPECT_THROW checks the exception type alone. The inner catch checks the code, then rethrows
    // so that the outer macro still sees the exception.
    EXPECT_THROW(
        try { v.GetEntier(); } catch (const CArret& arret) {
            EXPECT_EQ(arret.code, CValeur::ERREUR_INDEFINIE);
            throw;
        },
        CArret);
    v.SetValeur("12");
    EXPECT_THROW(
        try { v.GetEntier(); } catch (const CArret& arret) {
            EXPECT_EQ(arret.code, CValeur::ERREUR_TYPE);
            throw;
        },
        CArret);
    // A string reads as a character when its length is 1: "12" is refused here, "Q" is accepted
    // below.
    EXPECT_THROW(v.GetCaractere(), CArret);
    EXPECT_EQ(v.Longueur(), 2);
    EXPECT_TRUE(v.Contient('2'));
    v.SetValeur("Q");
    EXPECT_EQ(v.GetCaractere(), 'Q');
    v.SetValeur(char(-3));
    // The character code keeps its sign, so the result is -3 and not 253.
    EXPECT_EQ(v.GetEntier(), -3);
    EXPECT_THROW(v.GetReel(), CArret);
    v.SetValeur(0.7);
    EXPECT_FALSE(v.GetBooleen()); // truncation of 0.7 is 0
    EXPECT_THROW(v.GetChaine(), CArret);
    EXPECT_THROW(v.Longueur(), CArret);
}

TEST(CValeur, AppendAndConversions)
{
    CValeur v;
    // Appending to an undefined value creates the smallest type that fits, a character, and the
    // next append promotes it to a string.
    v.Concatene('A');
    EXPECT_TRUE(v.IsCaractere());
    v.Concatene("BC");
    EXPECT_TRUE(v.IsChaine());
    EXPECT_EQ(CString(v.GetChaine()), "ABC");
    v.SetValeur(4);
    EXPECT_THROW(v.Concatene("x"), CArret);
    CValeur n("n", VALEUR::TYPE_REAL);
    // The declared type is enough to refuse: n holds nothing yet, but text could not be stored in
    // a real.
    EXPECT_THROW(n.Concatene("x"), CArret);

    v.SetValeur(12);
    v.ConvertitEnChaine();
    EXPECT_TRUE(v.IsChaine());
    EXPECT_EQ(CString(v.GetChaine()), "12");
    v.SetValeur(INT_MIN);
    // The positive counterpart, 2147483648, does not fit in 32 bits, so the negation wraps back to
    // INT_MIN.
    v.Negation();
    EXPECT_EQ(v.GetEntier(), INT_MIN);
    v.SetValeur("x");
    EXPECT_THROW(v.Negation(), CArret);

    v.SetValeur("\"say \\\"hi\\\"\"");
    // Removes the outer quotes and turns each \" into a plain quote. A second call returns false
    // because the text now starts with s, even though it still ends with a quote.
    EXPECT_TRUE(v.EnleveGuillemets());
    EXPECT_EQ(CString(v.GetChaine()), "say \"hi\"");
    EXPECT_FALSE(v.EnleveGuillemets());

    v.SetValeur("g01x");
    // The switch converts the text already held as well as texts written later, as the next writes
    // show.
    v.SetMajuscules(true);
    EXPECT_EQ(CString(v.GetChaine()), "G01X");
    // A text written over a longer or shorter one, or taken from a part of the text held.
    v.SetValeur("ab");
    EXPECT_EQ(CString(v.GetChaine()), "AB");
    v.SetValeur("abcdefgh");
    EXPECT_EQ(CString(v.GetChaine()), "ABCDEFGH");
    // The source points into v's own storage. The write has to keep those characters readable
    // until they are copied; freeing or overwriting the buffer first would lose "FGH".
    v.SetValeur(v.GetChaine() + 5);
    EXPECT_EQ(CString(v.GetChaine()), "FGH");
    v.SetValeur(v.GetChaine());
    EXPECT_EQ(CString(v.GetChaine()), "FGH");
}

TEST(CValeur, TextFormsRoundTrip)
{
    struct Cas {
        V v;
        const char* ecrit;
        const char* litteral;
    };
    const std::vector<Cas> cas = {
        {V::Indef(), "X=NULL", "NULL"}, {V::C('q'), "X='q'", "'q'"},         {V::S("a b"), "X=\"a b\"", "\"a b\""},
        {V::I(-12), "X=-12", "-12"},    {V::R(2.5), "X=2.50000", "2.50000"},
    };
    for (const Cas& c : cas) {
        CValeur x("X");
        c.v.Dans(x);
        CString texte;
        x.Ecrit(texte);
        EXPECT_EQ(texte, c.ecrit);
        EXPECT_EQ(x.FormateLitteral(), c.litteral);
        CValeur relu;
        // The target starts with a number so that reading X=NULL has to clear it; a fresh value
        // would pass even if the text were ignored.
        relu.SetValeur(99);
        relu.Lit(texte.c_str());
        EXPECT_EQ(CString(relu.GetNom()), "X");
        EXPECT_EQ(relu.GetType(), x.GetType()) << texte.c_str();
        EXPECT_TRUE(relu == x) << texte.c_str();
    }
    // A value without a name is written with NULL in the name's place, so the line keeps its
    // name=value shape.
    CValeur sansNom;
    sansNom.SetValeur(3);
    CString texte;
    sansNom.Ecrit(texte);
    EXPECT_EQ(texte, "NULL=3");
    CValeur grand;
    grand.Lit("G=99999999999");
    EXPECT_TRUE(grand.IsReel()); // past 32 bits: read as a real
}

TEST(CValeur, MatchesInputText)
{
    CValeur mot;
    mot.SetValeur("G01");
    mot.SetMajuscules(true);
    const char* reste = nullptr;
    ASSERT_TRUE(mot.Correspond("g01X", &reste, false));
    EXPECT_STREQ(reste, "X");
    // The last argument decides whether leading blanks may be skipped. With false, the text must
    // start right at the first character.
    EXPECT_FALSE(mot.Correspond("  g01", &reste, false));
    EXPECT_TRUE(mot.Correspond("  g01", &reste, true));
    // The whole held text must be present: "g0" runs out before the final 1.
    EXPECT_FALSE(mot.Correspond("g0", &reste, false));

    CValeur lettre;
    lettre.SetValeur('G');
    lettre.SetMajuscules(true);
    const char* entree = "g";
    ASSERT_TRUE(lettre.Correspond(entree, &reste, false));
    // The remainder is a pointer into the caller's own text, one past the matched character, so
    // that text must outlive its use.
    EXPECT_EQ(reste, entree + 1);
    lettre.SetMajuscules(false);
    EXPECT_FALSE(lettre.Correspond("g", &reste, false));

    CValeur vide;
    vide.SetValeur("");
    EXPECT_TRUE(vide.Correspond("abc", &reste, false));
    EXPECT_FALSE(CValeur().Correspond("abc", &reste, false));
    // An undefined value just fails to match, but a number cannot be matched against text and
    // raises.
    CValeur nombre;
    nombre.SetValeur(1);
    EXPECT_THROW(nombre.Correspond("1", &reste, false), CArret);

    // Blanks on either side are tolerated, but anything else left after the word makes the match
    // fail.
    EXPECT_TRUE(mot.CorrespondExactement(" g01 \t"));
    EXPECT_FALSE(mot.CorrespondExactement("g01 X"));
}

struct Compteur {
    int ecritures = 0;
    int destructions = 0;
};

void CompteEcriture(void* d, CValeur*) { ++static_cast<Compteur*>(d)->ecritures; }
void CompteDestruction(void* d, CValeur*) { ++static_cast<Compteur*>(d)->destructions; }

// The write travels round the ring A, B, C and must stop on returning to its origin; a loop that
// missed that would recurse or count a hook twice. One write to B gives one call per member, B
// included, and the links read the same afterwards.
TEST(CValeur, EquivRingPropagatesOnceAndStaysIntact)
{
    CValeur a("A"), b("B"), c("C");
    a.SetEquiv(&b);
    b.SetEquiv(&c);
    c.SetEquiv(&a);
    Compteur ca, cb, cc;
    a.SetHook(1, CompteEcriture, &ca);
    b.SetHook(1, CompteEcriture, &cb);
    c.SetHook(1, CompteEcriture, &cc);

    b.SetValeur(7);
    EXPECT_EQ(a.GetEntier(), 7);
    EXPECT_EQ(c.GetEntier(), 7);
    EXPECT_EQ(ca.ecritures, 1);
    EXPECT_EQ(cb.ecritures, 1);
    EXPECT_EQ(cc.ecritures, 1);
    EXPECT_EQ(a.GetEquiv(), &b);
    EXPECT_EQ(b.GetEquiv(), &c);
    EXPECT_EQ(c.GetEquiv(), &a);

    // A member's refusal reaches the writer and leaves the ring intact.
    c.SetTypeDeclare(VALEUR::TYPE_INT);
    EXPECT_THROW(a.SetValeur("text"), CArret);
    EXPECT_EQ(c.GetEquiv(), &a);
}

TEST(CValeur, DestructionLeavesTheRingAndCallsItsHook)
{
    CValeur a("A"), b("B");
    // The counter lives outside the inner block because C's destruction hook writes to it when
    // that block ends.
    Compteur compte;
    {
        CValeur c("C");
        a.SetEquiv(&b);
        b.SetEquiv(&c);
        c.SetEquiv(&a);
        // Here the hook code is 2, for destruction; the write counters elsewhere register with 1.
        c.SetHook(2, CompteDestruction, &compte);
    }
    EXPECT_EQ(compte.destructions, 1);
    // Two members remain: the predecessor of C now links past it.
    EXPECT_EQ(a.GetEquiv(), &b);
    EXPECT_EQ(b.GetEquiv(), &a);
    {
        CValeur seul("S");
        // Locals are destroyed in reverse order, so this one goes first while seul still links to
        // it.
        CValeur autre("O");
        seul.SetEquiv(&autre);
        autre.SetEquiv(&seul);
    } // destroying a two-member ring clears the survivor's link before it dies
    // The write checks that the shortened ring still works in practice, not just that its pointers
    // look right.
    a.SetValeur(3);
    EXPECT_EQ(b.GetEntier(), 3);
}

TEST(CValeur, CopyTakesNameTypeAndValueOnly)
{
    CValeur source("S", VALEUR::TYPE_REAL);
    source.SetValeur(4);
    Compteur compte;
    source.SetHook(1, CompteEcriture, &compte);
    CValeur autre("O");
    source.SetEquiv(&autre);
    autre.SetEquiv(&source);
    // The copy must not join the ring or inherit the hook, otherwise writing 9 to it would count
    // on the source's counter and reach autre. That autre is still undefined at the end also shows
    // that linking does not push the value already held.
    CValeur copie(source);
    EXPECT_STREQ(copie.GetNom(), "S");
    EXPECT_EQ(copie.GetTypeDeclare(), VALEUR::TYPE_REAL);
    EXPECT_TRUE(copie.IsReel());
    EXPECT_EQ(copie.GetEquiv(), nullptr);
    copie.SetValeur(9);
    EXPECT_EQ(compte.ecritures, 0);
    EXPECT_EQ(autre.IsDefinie(), false);
}

// A number copied from another value over a held text, into each declared type: converted
// or refused as a written number is; every copy notifies, even of the value held.
TEST(CValeur, CopiedNumberReplacesTextAndNotifies)
{
    struct Cas {
        int declare;
        bool reel;
        double nombre;
        int typeLu; // CValeur::INDEFINI: refused
        double lu;
    };
    const Cas cas[] = {
        {VALEUR::TYPE_QUELCONQUE, true, 2.5, CValeur::REEL, 2.5},
        {VALEUR::TYPE_QUELCONQUE, false, 7, CValeur::ENTIER, 7},
        {VALEUR::TYPE_INT, true, -2.9, CValeur::ENTIER, -2},
        {VALEUR::TYPE_REAL, false, 3, CValeur::REEL, 3},
        {VALEUR::TYPE_STRING, true, 1.5, CValeur::INDEFINI, 0},
        {VALEUR::TYPE_STRING, false, 1, CValeur::INDEFINI, 0},
    };
    for (const Cas& c : cas) {
        CValeur source;
        if (c.reel)
            source.SetValeur(c.nombre);
        else
            source.SetValeur(int(c.nombre));
        CValeur v("v", c.declare);
        // The numeric declarations are left empty because writing text to them would raise during
        // setup.
        if (c.declare != VALEUR::TYPE_INT && c.declare != VALEUR::TYPE_REAL) v.SetValeur("UN TEXTE");
        Compteur compte;
        v.SetHook(1, CompteEcriture, &compte);
        if (c.typeLu == CValeur::INDEFINI) {
            EXPECT_THROW(v.SetValeur(source), CArret) << c.declare;
            // The held text is gone after the refusal, so a caller that catches the error cannot
            // rely on the earlier value.
            EXPECT_FALSE(v.IsDefinie());
            continue;
        }
        v.SetValeur(source);
        // The second copy brings the value already held and must still notify, hence a count of 2.
        // Writing the same plain real twice behaves differently, as the next test shows.
        v.SetValeur(source);
        EXPECT_EQ(v.GetType(), c.typeLu) << c.declare << " " << c.nombre;
        EXPECT_EQ(v.GetReel(), c.lu);
        EXPECT_EQ(compte.ecritures, 2);
    }
}

TEST(CValeur, RealWriteNotifiesOnlyOnChange)
{
    CValeur v;
    Compteur compte;
    v.SetHook(1, CompteEcriture, &compte);
    v.SetValeur(1.5);
    v.SetValeur(1.5);
    EXPECT_EQ(compte.ecritures, 1);
    v.SetValeur(2.0);
    EXPECT_EQ(compte.ecritures, 2);
    // The value already holds 2.0, yet writing the integer 2 counts, and so does repeating it: 2 +
    // 2 = 4.
    v.SetValeur(2);
    v.SetValeur(2);
    EXPECT_EQ(compte.ecritures, 4); // integers always notify
}

// The sum, difference and product made in place give what the operators give: the same
// type, the same real to the bit and the same notifications; the cases it declines (two
// integers, a declared integer, a hooked value, a text) are left to the operators.
TEST(CValeur, InPlaceArithmeticMatchesTheOperators)
{
    // Two entries change on loading: 1.7 declared integer becomes the integer 1, and 4 declared
    // real becomes 4.0. Every ordered pair is tried with each of the three codes, with and without
    // a hook.
    const std::vector<V> valeurs = {V::I(2),
                                    V::I(65536),
                                    V::R(2.5),
                                    V::R(-0.1),
                                    V::I(3, VALEUR::TYPE_INT),
                                    V::R(1.7, VALEUR::TYPE_INT),
                                    V::R(1.5, VALEUR::TYPE_REAL),
                                    V::I(4, VALEUR::TYPE_REAL),
                                    V::S("A"),
                                    V::Indef()};
    for (const bool accroche : {false, true})
        for (const V& a : valeurs)
            for (const V& b : valeurs)
                for (const int code : {1, 2, 3}) {
                    CValeur x, y, attendu;
                    Compteur notesX, notesAttendu;
                    a.Dans(x);
                    a.Dans(attendu);
                    b.Dans(y);
                    // Hooks are attached after the operands are loaded, so the counts cover the
                    // arithmetic and not the setup.
                    if (accroche) {
                        x.SetHook(1, CompteEcriture, &notesX);
                        attendu.SetHook(1, CompteEcriture, &notesAttendu);
                    }
                    // False means the case was declined, and there is nothing to compare. When it
                    // returns true, x already holds the result.
                    if (!x.OperationReelle(code, y)) continue;
                    SCOPED_TRACE(std::to_string(code) + ": " + attendu.Formate().c_str() + ", " + y.Formate().c_str());
                    if (code == 1) attendu += y;
                    if (code == 2) attendu -= y;
                    if (code == 3) attendu *= y;
                    EXPECT_EQ(x.GetType(), attendu.GetType());
                    const double obtenu = x.GetReel(), donne = attendu.GetReel();
                    // Comparing bytes is stricter than ==, which would let 0.0 pass for -0.0.
                    EXPECT_EQ(std::memcmp(&obtenu, &donne, sizeof(double)), 0);
                    EXPECT_EQ(notesX.ecritures, notesAttendu.ecritures);
                }
    CValeur r, i;
    V::R(2.5).Dans(r);
    V::I(2).Dans(i);
    // The loop skips whatever is declined, so it would also pass if nothing were accepted. This
    // pair, 2.5 * 2 = 5.0, proves that a real with an integer is really handled.
    EXPECT_TRUE(r.OperationReelle(3, i));
    EXPECT_EQ(r.GetReel(), 5.0);
}

// A system text written word after word: it reads as written whatever it held before (a
// shorter or longer text, one just past a buffer step, a number), a write hook hears every
// write, and a declared number refuses it.
TEST(CValeur, TextWrittenAgainReadsAsWritten)
{
    struct Cas {
        const char* avant; // null: the number 5
        const char* ecrit;
        bool crochet;
        int ecritures;
    };
    // The longer texts straddle 16 bytes: "QUINZE CARACTER" has 15 characters, 16 with its
    // terminator, and "SEIZE CARACTERES" needs 17. The "G1" over "G1" row checks that a hook hears
    // an unchanged text too.
    const Cas cas[] = {
        {"G1", "X", false, 0},
        {"X", "G01", false, 0},
        {"G1", "G1", true, 1},
        {"G1", "M30", true, 1},
        {"AB", "QUINZE CARACTER", false, 0},
        {"AB", "SEIZE CARACTERES", false, 0},
        {"SEIZE CARACTERES", "DIX-SEPT CARACTERES", false, 0},
        {nullptr, "G", false, 0},
    };
    for (const Cas& c : cas) {
        CValeur v;
        if (c.avant)
            v.SetValeur(c.avant);
        else
            v.SetValeur(5);
        Compteur compte;
        if (c.crochet) v.SetHook(1, CompteEcriture, &compte);
        // The length is passed without the terminator, yet the stored text must end properly since
        // it is read back as a C string.
        v.SetTexteSiAutre(c.ecrit, std::strlen(c.ecrit));
        ASSERT_TRUE(v.IsChaine()) << c.ecrit;
        EXPECT_STREQ(v.GetChaine(), c.ecrit);
        EXPECT_EQ(compte.ecritures, c.ecritures) << c.ecrit;
    }
    CValeur entier("n", VALEUR::TYPE_INT);
    EXPECT_THROW(entier.SetTexteSiAutre("G", 1), CArret);
}

// A text cleared with its buffer kept reads as undefined; whatever is written next (the
// same text, a longer or shorter one, a number, an upper-case text) reads as written.
TEST(CValeur, ClearedTextKeepsNoValue)
{
    struct Cas {
        const char* ecrit;
        double nombre;
        bool majuscules;
        const char* lu;
    };
    // The first row writes the very text that was cleared. Comparing it with characters left in
    // the kept buffer and skipping the write as unchanged would leave the value undefined.
    const Cas cas[] = {
        {"G1", 0, false, "G1"},
        {"G", 0, false, "G"},
        {"UN CODE BIEN PLUS LONG QUE SEIZE", 0, false, "UN CODE BIEN PLUS LONG QUE SEIZE"},
        {"g2", 0, true, "G2"},
        {nullptr, 2.5, false, nullptr},
    };
    for (const Cas& c : cas) {
        CValeur v;
        v.SetMajuscules(c.majuscules);
        v.SetValeur("G1");
        v.LibereGardeTampon();
        EXPECT_FALSE(v.IsDefinie());
        // Formatting must match that of a brand new value, so no trace of the old text shows
        // through the kept buffer.
        EXPECT_EQ(v.Formate(), CValeur().Formate());
        if (c.ecrit)
            v.SetTexteSiAutre(c.ecrit, std::string(c.ecrit).size());
        else
            v.SetValeur(c.nombre);
        if (c.lu) {
            ASSERT_TRUE(v.IsChaine()) << c.ecrit;
            EXPECT_STREQ(v.GetChaine(), c.lu);
        } else {
            ASSERT_TRUE(v.IsReel());
            EXPECT_EQ(v.GetReel(), c.nombre);
        }
        // Cleared again, then freed: nothing is left to read.
        v.LibereGardeTampon();
        // Libere is called on a value that is already undefined but may still own a buffer, so it
        // cannot rely on the type alone to decide that there is nothing to do.
        v.Libere();
        EXPECT_FALSE(v.IsDefinie());
    }
}

} // namespace
