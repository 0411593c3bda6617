/*
 * Checks how blocks link themselves into a list and unlink on destruction, how they match a text
 * at either end, and how macro lines normalise their source and read a label.
 */
#include "controller/ulvo/CBloc.h"

#include <gtest/gtest.h>
#include <string>

#include "controller/values/CValeur.h"

namespace {

TEST(CBloc, CopiesUpToTheLineEndAndLinksAfterThePrevious)
{
    CBloc a(1, "G1 X10\r\n", nullptr);
    CBloc c(3, "G3", &a);
    // Same predecessor as c, which is already linked, so b must push c back.
    CBloc b(2, "G2\nrest", &a);
    EXPECT_STREQ(a.m_texte, "G1 X10");
    // A zero byte stands just before the text.
    EXPECT_EQ(a.m_texte[-1], 0);
    EXPECT_EQ(a.m_suivant, &b);
    EXPECT_EQ(b.m_suivant, &c);
    EXPECT_EQ(b.m_precedent, &a);
    EXPECT_EQ(c.m_precedent, &b); // inserted between a and c: both links right
    EXPECT_STREQ(b.m_texte, "G2");
    // Unlike the constructor, SetTexte keeps the line end.
    b.SetTexte("X\r\n");
    EXPECT_STREQ(b.m_texte, "X\r\n");
    EXPECT_EQ(b.m_courant, b.m_texte);
}

TEST(CBloc, DestructionUnlinks)
{
    CBloc a(1, "A", nullptr);
    CBloc* b = new CBloc(2, "B", &a);
    CBloc c(3, "C", b);
    delete b;
    EXPECT_EQ(a.m_suivant, &c);
    EXPECT_EQ(c.m_precedent, &a);
}

TEST(CBloc, BeginsAndEndsWith)
{
    CBloc b(1, "  /N10 X5 ;  ", nullptr);
    CValeur barre, pv, absent;
    barre.SetValeur("/N");
    pv.SetValeur(';');
    absent.SetValeur("X6");
    char* p = nullptr;
    // Leading blanks are skipped, and p is left just after the match.
    EXPECT_TRUE(b.CommencePar(barre, &p));
    EXPECT_STREQ(p, "10 X5 ;  ");
    EXPECT_FALSE(b.CommencePar(absent, &p));
    EXPECT_EQ(p, nullptr);
    // Trailing blanks are skipped too, but here p is left on the match itself, the semicolon at
    // index 10.
    EXPECT_TRUE(b.TermineePar(pv, &p));
    EXPECT_EQ(p - b.m_texte, 10);
    EXPECT_FALSE(b.TermineePar(absent, &p));
    CValeur long_;
    long_.SetValeur("a very long text that does not fit");
    EXPECT_FALSE(b.TermineePar(long_, &p));
}

TEST(CMacroLine, NormalisesOutsideQuotes)
{
    struct Cas {
        const char* source;
        const char* texte;
    };
    // Leading blanks are kept, a tab counting as one; later runs shrink to one and trailing blanks
    // go. In the fourth row the apostrophe of "it's" opens a quote, so "a  b" falls outside and is
    // changed.
    const Cas cas[] = {
        {"  a =  b\t+ 'x'   ", "  A = B + 'x'"},
        {"print(\"a  b\")  # c", "PRINT(\"a  b\") # C"},
        {"\t\tx", "  X"},
        {"it's 'a  b' c\r\n", "IT's 'A B' c"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        CMacroLine l(1, c.source, nullptr);
        EXPECT_STREQ(l.m_texte, c.texte) << c.source;
    }
    // A source that can be written is upper-cased in place, its quotes and blanks kept.
    char source[] = "  a =  b\t+ 'x'   ";
    CMacroLine l(1, source, nullptr);
    EXPECT_STREQ(source, "  A =  B\t+ 'x'   ");
    EXPECT_STREQ(l.m_texte, "  A = B + 'x'");
}

TEST(CMacroLine, ReadsALabel)
{
    CMacroLine l(4, "boucle_1:  i=i+1", nullptr);
    ASSERT_TRUE(l.LitEtiquette());
    EXPECT_TRUE(*l.m_etiquette == "BOUCLE_1");
    EXPECT_STREQ(l.m_courant, "I=I+1");
    // A blank before the colon means no label, and the reading position stays put.
    CMacroLine sans(5, "A :B", nullptr);
    EXPECT_FALSE(sans.LitEtiquette());
    EXPECT_EQ(sans.m_etiquette, nullptr);
    EXPECT_EQ(sans.m_courant, sans.m_texte);
    CMacroLine vide(6, ":X", nullptr);
    EXPECT_FALSE(vide.LitEtiquette());
}

} // namespace
