#include "machine/values/CValeurCompacte.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every type a language value can hold comes back the same, and compares as the language
// values do; the copy of a text owns its own.
TEST(CValeurCompacte, KeepsTheTypeAndContentsOfALanguageValue)
{
    const std::function<void(CValeur&)> valeurs[] = {
        [](CValeur&) {},
        [](CValeur& v) { v.SetValeur(-7); },
        [](CValeur& v) { v.SetValeur(2.000001); },
        [](CValeur& v) { v.SetValeur('S'); },
        [](CValeur& v) { v.SetValeur("M3 S1200"); },
    };
    for (const auto& remplit : valeurs) {
        CValeur origine;
        remplit(origine);
        CValeurCompacte c;
        c.SetValeur(origine);
        EXPECT_EQ(c.GetType(), origine.GetType());
        CValeur retour;
        c.Copie(retour);
        EXPECT_EQ(retour.GetType(), origine.GetType());
        if (origine.IsDefinie()) {
            EXPECT_TRUE(retour == origine);
        }
        if (origine.IsNumerique()) {
            EXPECT_EQ(c.GetReel(), origine.GetReel());
        }
        if (origine.IsChaine()) {
            EXPECT_STREQ(retour.GetChaine(), origine.GetChaine());
        }

        CValeurCompacte copie(c);
        c.Libere();
        EXPECT_FALSE(c.IsDefinie());
        EXPECT_TRUE(copie.GetType() == origine.GetType());
        copie.Copie(retour);
        if (origine.IsDefinie()) {
            EXPECT_TRUE(retour == origine);
        }
    }
}

TEST(CValeurCompacte, EqualityNeedsTheSameTypeAndValue)
{
    CValeur v;
    CValeurCompacte entier, reel, texte, autreTexte, indefini, indefini2;
    v.SetValeur(3);
    entier.SetValeur(v);
    reel.SetValeur(3.0);
    v.SetValeur("A");
    texte.SetValeur(v);
    v.SetValeur("B");
    autreTexte.SetValeur(v);
    EXPECT_FALSE(entier == reel); // an integer and a real of one value differ
    EXPECT_TRUE(texte == CValeurCompacte(texte));
    EXPECT_FALSE(texte == autreTexte);
    EXPECT_TRUE(indefini == indefini2);
    EXPECT_FALSE(indefini == reel);
}

// Reading a number from an undefined value or a text is the language's error.
TEST(CValeurCompacte, ReadingANumberFromAnUndefinedValueOrATextIsAnError)
{
    CValeurCompacte c;
    EXPECT_THROW(c.GetReel(), CArret);
    CValeur v;
    v.SetValeur("F");
    c.SetValeur(v);
    EXPECT_THROW(c.GetFloat(), CArret);
}

} // namespace
