/*
 * Checks how a macro variable recognises a reference to itself at the start of a text: the element
 * chosen, the subscript positions, the text left over and the message reported on an error. The
 * fixture's controller sends its messages to lignes, and the helper turns a thrown stop into -1.
 * The reference is shared and reset by each recognition, so its fields must be checked before the
 * next one.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"

namespace {

using Lignes = std::vector<std::string>;
// The untyped pointer d is the one given to SetJournal, here the fixture's list of lines.
void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

class References : public ::testing::Test {
protected:
    void SetUp() override { u.SetJournal(Journal, &lignes); }

    // Recognition of texte: -1 when it throws, else 1 or 0; the reference as it came out.
    int Reconnait(CMacroVar& v, const char* texte, bool syntaxe = false)
    {
        // Starting from a new reference keeps results of the previous call from satisfying a
        // check.
        ref = CMacroVar::Reference();
        ref.ulvo = &u;
        ref.texte = texte;
        ref.syntaxeSeule = syntaxe;
        try {
            return v.Reconnait(ref) ? 1 : 0;
        } catch (const CArret& arret) {
            const int e = arret.code;
            // 3 is the stop code ErreurMacro uses, so a stop for another reason fails the test.
            EXPECT_EQ(e, 3);
            return -1;
        }
    }
    // A variable with n dimensions of the given sizes whose first subscript is premier; n = 0 with
    // null sizes makes a scalar.
    CMacroVar Variable(const char* nom, int n, const int* tailles, int premier = 1)
    {
        return CMacroVar(nullptr, premier, CValeur(), CValeur(), false, nom, 0, n, tailles, nullptr);
    }

    CUlvo u{nullptr, 0};
    Lignes lignes;
    CMacroVar::Reference ref;
};

TEST_F(References, SubscriptsSelectTheElement)
{
    const int cinq[] = {5};
    CMacroVar x = Variable("X", 1, cinq);
    struct Cas {
        const char* texte;
        int resultat;
        int element; // linear index, -1 none
        const char* reste;
        const char* message;
    };
    // Result 0 means the text names something else and is no error, while -1 means the name
    // matched but its subscripts were refused. Round and square brackets both work, but must close
    // with their own kind.
    const std::vector<Cas> cas = {
        {"X[1]=2", 1, 0, "=2", nullptr},
        {"X[5]", 1, 4, "", nullptr},
        {"X[ 2+1 ]", 1, 2, "", nullptr},
        {"X(3)+1", 1, 2, "+1", nullptr},
        {"Y[1]", 0, -1, nullptr, nullptr},
        {"X[0]", -1, -1, nullptr, "Subscript out of range"},
        {"X[6]", -1, -1, nullptr, "Subscript out of range"},
        {"X[1,2]", -1, -1, nullptr, "Wrong number of subscripts"},
        {"X[1)", -1, -1, nullptr, "Brackets do not match"},
        {"X", -1, -1, nullptr, "An array is named without subscripts"},
        {"X[1+]", -1, -1, nullptr, "The subscript 1+ cannot be evaluated"},
        {"X[\"a\"]", -1, -1, nullptr, "The subscript \"a\" of X is not a number"},
    };
    for (const Cas& c : cas) {
        lignes.clear();
        EXPECT_EQ(Reconnait(x, c.texte), c.resultat) << c.texte;
        if (c.resultat == 1) {
            EXPECT_EQ(ref.element, x.GetElement(c.element)) << c.texte;
            EXPECT_STREQ(ref.reste, c.reste) << c.texte;
            // positions[0] holds the number of subscripts and the following entries their values;
            // as this array starts at 1, X[5] gives position 5 and linear element 4.
            EXPECT_EQ(ref.positions[0], 1) << c.texte;
            EXPECT_EQ(ref.positions[1], c.element + 1) << c.texte;
        }
        if (c.message) {
            // Comparing the whole list also proves that the error was reported once and alone.
            EXPECT_EQ(lignes, (Lignes{c.message})) << c.texte;
        }
    }
    // Syntax only: the form is checked, nothing is evaluated.
    EXPECT_EQ(Reconnait(x, "X[9+undefined]", true), 1);
}

TEST_F(References, ArraysOfSeveralDimensionsAndIndexBase)
{
    const int tailles[] = {2, 3, 4};
    CMacroVar t = Variable("T", 3, tailles);
    // Comma and semicolon both separate subscripts. The highest subscript in each dimension gives
    // the last of 2 * 3 * 4 = 24 elements, linear index 23, whichever subscript varies fastest.
    ASSERT_EQ(Reconnait(t, "T[2,3;4]"), 1);
    EXPECT_EQ(ref.element, t.GetElement(23));
    EXPECT_EQ(ref.positions[0], 3);
    EXPECT_EQ(ref.positions[3], 4);
    const int deux[] = {2, 2};
    CMacroVar m = Variable("M", 2, deux);
    EXPECT_EQ(Reconnait(m, "M+1"), -1);
    EXPECT_EQ(lignes.back(), "An array is named without subscripts");
    const int trois[] = {3};
    // With a first subscript of 0, three elements take subscripts 0 to 2, so 3 is already out of
    // range.
    CMacroVar zero = Variable("Z", 1, trois, 0);
    ASSERT_EQ(Reconnait(zero, "Z[0]"), 1);
    EXPECT_EQ(ref.element, zero.GetElement(0));
    EXPECT_EQ(Reconnait(zero, "Z[3]"), -1);
}

TEST_F(References, NamesPrefixSuffixAndLetterCase)
{
    const int trois[] = {3};
    CMacroVar abc = Variable("ABC", 1, trois);
    abc.SetMajuscules(true);
    ASSERT_EQ(Reconnait(abc, "abc[2]"), 1);
    EXPECT_EQ(ref.element, abc.GetElement(1));

    CValeur prefixe, suffixe;
    prefixe.SetValeur("#");
    suffixe.SetValeur("$");
    // Both the prefix and the suffix are part of the name: when either is absent the variable is
    // not recognised, without an error. The suffix comes after the subscripts, and the rest starts
    // right behind it with its blank kept.
    CMacroVar s(nullptr, 1, prefixe, suffixe, false, "S", 0, 1, trois, nullptr);
    EXPECT_EQ(Reconnait(s, "S[1]$"), 0);
    EXPECT_EQ(Reconnait(s, "#S[1]"), 0);
    ASSERT_EQ(Reconnait(s, "#S[2]$ rest"), 1);
    EXPECT_EQ(ref.element, s.GetElement(1));
    EXPECT_STREQ(ref.reste, " rest");

    CMacroVar scalaire = Variable("V", 0, nullptr);
    ASSERT_EQ(Reconnait(scalaire, "V=1"), 1);
    EXPECT_EQ(ref.element, scalaire.GetElement(0));
    EXPECT_EQ(ref.positions[0], 0);
    ASSERT_EQ(Reconnait(scalaire, "V(1)"), 1);
    EXPECT_STREQ(ref.reste, "(1)"); // the bracket belongs to what follows
}

TEST_F(References, CharacterSubscriptsOfTexts)
{
    CMacroVar s = Variable("S", 0, nullptr);
    s.GetElement(0)->SetValeur("HELLO");
    ASSERT_EQ(Reconnait(s, "S[2]"), 1);
    // A character of a text has no element of its own, so the reference gives another value, named
    // S[2], and setting that value changes the text of S.
    ASSERT_NE(ref.element, s.GetElement(0));
    EXPECT_TRUE(*ref.element == 'E');
    EXPECT_STREQ(ref.element->GetNom(), "S[2]");
    EXPECT_EQ(ref.positions[0], 1);
    EXPECT_EQ(ref.positions[1], 2);
    ref.element->SetValeur('Y');
    EXPECT_EQ(*s.GetElement(0), "HYLLO");
    ASSERT_EQ(Reconnait(s, "S[6]"), 1); // one past the end appends
    ref.element->SetValeur('!');
    EXPECT_EQ(*s.GetElement(0), "HYLLO!");
    // The text now has 6 characters, so 7 would append and 8 is the first subscript refused.
    EXPECT_EQ(Reconnait(s, "S[8]"), -1);
    EXPECT_EQ(lignes.back(), "Character subscript out of the string");

    const int deux[] = {2};
    CMacroVar t = Variable("T", 1, deux);
    t.GetElement(1)->SetValeur("AB");
    t.GetElement(0)->SetValeur('c');
    // The first bracket selects the element and the second the character in it; positions[0]
    // counts both, hence 2.
    ASSERT_EQ(Reconnait(t, "T[2][1]"), 1);
    EXPECT_TRUE(*ref.element == 'A');
    EXPECT_EQ(ref.positions[0], 2);
    // An element holding a single character accepts the subscript 1 and gives the element itself.
    ASSERT_EQ(Reconnait(t, "T[1](1)"), 1);
    EXPECT_EQ(ref.element, t.GetElement(0));
    EXPECT_EQ(Reconnait(t, "T[1][2]"), -1);
    EXPECT_EQ(lignes.back(), "The subscript of a character must be 1");
    // Once the element holds a number, even the subscript 1 is refused.
    t.GetElement(0)->SetValeur(4);
    EXPECT_EQ(Reconnait(t, "T[1][1]"), -1);
    EXPECT_EQ(lignes.back(), "Only texts take a character subscript");
}

} // namespace
