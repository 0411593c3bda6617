/*
 * Checks how the token reader splits a text, gives back what is left of it and converts tokens to
 * typed values. Tables of cases cover splitting and untyped values, each case with a new reader.
 * The other checks call one reader several times in a row, so their order matters: each call
 * starts where the one before it stopped.
 */
#include "controller/values/CFstrtok.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controller/values/CValeur.h"

namespace {

// Reads until Suivant returns null and copies each token into a string; a text refused by
// SetChaine gives an empty list.
std::vector<std::string> Jetons(const char* texte, const char* separateurs, bool brut = false)
{
    CFstrtok lecteur;
    lecteur.m_brut = brut;
    std::vector<std::string> r;
    if (!lecteur.SetChaine(texte)) return r;
    while (const char* t = lecteur.Suivant(separateurs)) r.push_back(t);
    return r;
}

using L = std::vector<std::string>;

TEST(CFstrtok, SplitsOutsideQuotesAndBrackets)
{
    struct Cas {
        const char* texte;
        const char* separateurs;
        bool brut;
        L attendu;
    };
    // An unmatched ")" does not stop later splitting, while an unclosed "(" keeps the comma after
    // it in the token. With ", " as separators, the blank after a comma adds no empty token but a
    // second comma does.
    const std::vector<Cas> cas = {
        {"a(1,2),b", ",", false, {"a(1,2)", "b"}},
        {"x[1,(2,3)],y", ",", false, {"x[1,(2,3)]", "y"}},
        {"\"p,q\",z", ",", false, {"p,q", "z"}},
        {"\"p,q\",z", ",", true, {"\"p,q\"", "z"}},
        {"\"say \\\"hi\\\"\"", ",", false, {"say \"hi\""}},
        {"a,", ",", false, {"a"}},
        {",a", ",", false, {"", "a"}},
        {"", ",", false, {}},
        {"  x  ,y", ",", false, {"x", "y"}},
        {"a, b", ", ", false, {"a", "b"}},
        {"a,,b", ", ", false, {"a", "", "b"}},
        {"a)b,c", ",", false, {"a)b", "c"}},
        {"a(b,c", ",", false, {"a(b,c"}},
        {"(\"a,\")(,)", ",", false, {"(\"a,\")(,)"}},
        {"q\"a", "\"", false, {"q", "a"}}, // a listed quote ends the token
    };
    for (const Cas& c : cas) EXPECT_EQ(Jetons(c.texte, c.separateurs, c.brut), c.attendu) << c.texte;
}

TEST(CFstrtok, LastSeparatorAndRest)
{
    CFstrtok lecteur;
    ASSERT_TRUE(lecteur.SetChaine("a=b;c"));
    EXPECT_STREQ(lecteur.Suivant("=;"), "a");
    EXPECT_EQ(lecteur.m_dernierSeparateur, '=');
    EXPECT_STREQ(lecteur.Reste(), "b;c");
    // Reste also ends the reading: a second call gives null, and so does Suivant.
    EXPECT_TRUE(lecteur.IsFin());
    EXPECT_EQ(lecteur.Reste(), nullptr);
    EXPECT_EQ(lecteur.Suivant(","), nullptr);
    EXPECT_FALSE(lecteur.SetChaine(nullptr));
    EXPECT_EQ(lecteur.Suivant(","), nullptr);

    ASSERT_TRUE(lecteur.SetChaine("a  b"));
    EXPECT_TRUE(lecteur.SetRepetition(' ', true));
    EXPECT_STREQ(lecteur.Suivant(" "), "a");
    EXPECT_STREQ(lecteur.Suivant(" "), "b"); // repeats of a flagged separator are skipped
}

TEST(CFstrtok, TypedReaders)
{
    struct Cas {
        const char* jeton;
        int type;
        const char* texte;
    };
    // A leading 0 means octal, so 010 is 8, and 0xFFFFFFFF wraps to -1. 99999999999 does not fit a
    // 32-bit integer and becomes a real. An empty token is the integer 0, but an empty quoted one
    // is undefined.
    const std::vector<Cas> cas = {
        {"010", CValeur::ENTIER, "8"},         {"0x1F", CValeur::ENTIER, "31"},
        {"0xFFFFFFFF", CValeur::ENTIER, "-1"}, {"-12", CValeur::ENTIER, "-12"},
        {"1.5", CValeur::REEL, "1.50000"},     {"1e3", CValeur::REEL, "1000.00"},
        {"1.5mm", CValeur::CHAINE, "1.5mm"},   {"", CValeur::ENTIER, "0"},
        {"\"\"", CValeur::INDEFINI, "NULL"},   {"\"a b\"", CValeur::CHAINE, "a b"},
        {"nan", CValeur::CHAINE, "nan"},       {"99999999999", CValeur::REEL, "1.00000e+11"},
    };
    for (const Cas& c : cas) {
        CFstrtok lecteur;
        // The added ",next" makes the separator end the token, even an empty one. The joined
        // string is destroyed after this statement, so the read below relies on the reader's own
        // copy.
        lecteur.SetChaine((std::string(c.jeton) + ",next").c_str());
        CValeur v;
        ASSERT_TRUE(lecteur.LitValeur(",", v)) << c.jeton;
        EXPECT_EQ(v.GetType(), c.type) << c.jeton;
        EXPECT_EQ(v.Formate(), c.texte) << c.jeton;
    }

    CFstrtok lecteur;
    // One token for each typed read below. A refused token is used up too: after -3 fails as
    // unsigned, the next read gets y, and the last one finds nothing.
    lecteur.SetChaine("7,2.5,x,1,0x10,-3,y,2");
    int n = 0;
    double x = 0;
    char ch = 0;
    bool b = false;
    unsigned u = 0;
    EXPECT_TRUE(lecteur.LitEntier(",", n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(lecteur.LitReel(",", x));
    EXPECT_EQ(x, 2.5);
    EXPECT_TRUE(lecteur.LitCaractere(",", ch));
    EXPECT_EQ(ch, 'x');
    EXPECT_TRUE(lecteur.LitBooleen(",", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(lecteur.LitNonSigne(",", u));
    EXPECT_EQ(u, 16u);
    EXPECT_FALSE(lecteur.LitNonSigne(",", u)); // -3
    EXPECT_FALSE(lecteur.LitEntier(",", n));   // y
    EXPECT_FALSE(lecteur.LitBooleen(",", b));  // 2
    CValeur rien;
    EXPECT_FALSE(lecteur.LitValeur(",", rien)); // nothing left
}

} // namespace
