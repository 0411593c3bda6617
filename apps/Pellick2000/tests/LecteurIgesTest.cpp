/*
 * Checks the reader on its own: indexing the lines by section, decoding directory entries, reading
 * parameter values and interpreting the global section. A text must be loaded with ChargeTexte
 * before entries are read, and an entry must be read before Parametres can find its data.
 */
#include "apps/Pellick2000/LecteurIges.h"

#include <gtest/gtest.h>

#include "apps/Pellick2000/tests/IgesTexte.h"

namespace {

// Two entities with pointers 1 and 3. The second has a status padded with blanks and the level 7,
// to test how the directory fields are read.
IgesTexte DeuxEntites()
{
    IgesTexte t;
    t.Ajoute(110, "0.,0.,0.,1.,2.,3.");
    t.Ajoute(116, "1.,2.,3.", "       1", 0, 0, 7);
    return t;
}

// Loads a text and hides what the reader prints. The ASSERT macro needs a void function, and a
// failure leaves this helper but not the calling test.
void Charge(LecteurIges& l, const std::string& texte)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(l.ChargeTexte(texte), 0);
    testing::internal::GetCapturedStdout();
}

} // namespace

TEST(LecteurIges, LineEndsDoNotChangeTheIndex)
{
    const IgesTexte t = DeuxEntites();
    LecteurIges lf, crlf, rien;
    Charge(lf, t.Texte("\n"));
    Charge(crlf, t.Texte("\r\n"));
    Charge(rien, t.Texte(""));
    for (const LecteurIges* l : {&crlf, &rien}) {
        for (char s : {'S', 'G', 'D', 'P', 'T'}) EXPECT_EQ(l->TailleSection(s), lf.TailleSection(s)) << s;
        EntreeIges a, b;
        ASSERT_EQ(l->LitEntreePointeur(a, 3), 0);
        ASSERT_EQ(lf.LitEntreePointeur(b, 3), 0);
        EXPECT_EQ(a.type, 116);
        EXPECT_EQ(a.parametres, b.parametres);
        EXPECT_EQ(a.niveau, 7);
        auto p = l->Parametres(a);
        ASSERT_TRUE(p);
        // The first value is already the x of the point: the entity type that opens the record has
        // been consumed.
        EXPECT_DOUBLE_EQ(p->Reel(), 1.0);
    }
    // Four directory lines give 5, because the table is indexed by the sequence number, which
    // starts at 1, and slot 0 counts too.
    EXPECT_EQ(lf.TailleSection('D'), 5);
}

// The digits are taken in pairs from the left, so 01020304 gives 1, 2, 3 and 4. Blanks count as
// zeros, which leaves 1 for the hierarchy in the padded field.
TEST(LecteurIges, StatusFieldIsReadAsPackedHexadecimal)
{
    LecteurIges l;
    Charge(l, DeuxEntites().Texte());
    EntreeIges e;
    ASSERT_EQ(l.LitEntreePointeur(e, 3), 0);
    EXPECT_EQ(e.Hierarchie(), 1);
    EXPECT_EQ(e.Usage(), 0);
    EXPECT_EQ(e.Subordonne(), 0);
    EXPECT_EQ(e.Blanc(), 0);
    IgesTexte t;
    t.Ajoute(110, "0.,0.,0.,1.,2.,3.", "01020304");
    LecteurIges l2;
    Charge(l2, t.Texte());
    ASSERT_EQ(l2.LitEntreePointeur(e, 1), 0);
    EXPECT_EQ(e.Blanc(), 1);
    EXPECT_EQ(e.Subordonne(), 2);
    EXPECT_EQ(e.Usage(), 3);
    EXPECT_EQ(e.Hierarchie(), 4);
    // An even pointer names the second line of an entry and is refused.
    EXPECT_EQ(l2.LitEntreePointeur(e, 2), -1);
}

TEST(LecteurIges, ParametersRealsWithDExponentsHollerithAndEmptyValues)
{
    // The count in 5H covers the comma, so it does not split the string. D is read as an exponent,
    // 2.5D-3 = 0.0025, and the value left out between two commas reads as 0.
    ParametresIges p("5HAB,CD,2.5D-3,,7;", ',', ';');
    EXPECT_EQ(p.Chaine(), "AB,CD");
    EXPECT_DOUBLE_EQ(p.Reel(), 0.0025);
    EXPECT_FALSE(p.FinEnregistrement());
    EXPECT_EQ(p.Entier(), 0);
    EXPECT_EQ(p.Entier(), 7);
    EXPECT_TRUE(p.FinEnregistrement());
    // Reading past the end of the record gives 0 again and not a failure.
    EXPECT_EQ(p.Entier(), 0);
    EXPECT_EQ(p.Chaine(), "");
    // With other delimiters, the count 3 takes abc and the rest up to the slash is skipped, so the
    // next value is 12.
    ParametresIges q("3Habcdef/12/", '/', '#');
    EXPECT_EQ(q.Chaine(), "abc");
    EXPECT_EQ(q.Entier(), 12);
    EXPECT_EQ(q.Entier(), 0);
}

TEST(LecteurIges, GlobalSectionDelimitersSendingSystemAndUnits)
{
    struct Cas {
        std::string global;
        char delimiteur;
        char fin;
        int systeme;
        double echelle;
    };
    // Omitted delimiters fall back to the comma and the semicolon. The match on the sending system
    // depends on case: the lower-case name gives 0. Among these rows only unit 6 changes the
    // scale.
    const Cas cas[] = {
        {",,4Htest,4Htest,12HIBM CATIA V4,3H1.0,32,38,6,308,15,4Htest,1.0,6,2HMM;", ',', ';', 4, 1000.0},
        {"1H/,1H#,4Htest/4Htest/12HIBM CATIA V4/3H1.0/32/38/6/308/15/4Htest/1.0/1/2HIN#", '/', '#', 4, 1.0},
        {",,4Htest,4Htest,12Hibm catia v4,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM;", ',', ';', 0, 1.0},
        {",,4Htest,4Htest,19HPTC Pro/ENGINEER 20,3H1.0;", ',', ';', 2, 1.0},
        {",,4Htest,4Htest,13HTopSolid 2008,3H1.0;", ',', ';', 3, 1.0},
    };
    for (const Cas& c : cas) {
        IgesTexte t;
        t.globalBrut = c.global;
        LecteurIges l;
        Charge(l, t.Texte());
        l.LitGlobal();
        EXPECT_EQ(l.delimiteur, c.delimiteur) << c.global;
        EXPECT_EQ(l.finEnregistrement, c.fin) << c.global;
        EXPECT_EQ(l.systeme, c.systeme) << c.global;
        EXPECT_DOUBLE_EQ(l.echelle, c.echelle) << c.global;
    }
}

TEST(LecteurIges, SequenceNumberPastTheSectionEndSizesTheTable)
{
    std::string texte = DeuxEntites().Texte();
    const size_t d2 = texte.find("D      2\n");
    ASSERT_NE(d2, std::string::npos);
    // Renumbers the second directory line to 9999. The table grows to 10000 slots, index 10000 is
    // out of range, and entry 1 can still be read.
    texte.replace(d2, 8, "D   9999");
    LecteurIges l;
    Charge(l, texte);
    EXPECT_EQ(l.TailleSection('D'), 10000);
    EXPECT_GE(l.OffsetLigne('D', 9999), 0);
    EXPECT_EQ(l.OffsetLigne('D', 10000), -1);
    EntreeIges e;
    EXPECT_EQ(l.LitEntreePointeur(e, 1), 0);
    EXPECT_EQ(e.type, 110);
}

TEST(LecteurIges, ParameterDataMustMatchItsEntry)
{
    LecteurIges l;
    Charge(l, DeuxEntites().Texte());
    EntreeIges e;
    ASSERT_EQ(l.LitEntreePointeur(e, 1), 0);
    EXPECT_TRUE(l.Parametres(e));
    EntreeIges autreType = e;
    autreType.type = 116;
    EXPECT_FALSE(l.Parametres(autreType));
    EntreeIges absentes = e;
    absentes.parametres = 40;
    EXPECT_FALSE(l.Parametres(absentes));
    EntreeIges deuxLignes = e;
    deuxLignes.nbLignes = 2;
    EXPECT_TRUE(l.Parametres(deuxLignes));
    deuxLignes.nbLignes = 3;
    EXPECT_FALSE(l.Parametres(deuxLignes));
}

TEST(LecteurIges, ShortLineEndsTheIndexWithItsMessage)
{
    std::string texte = DeuxEntites().Texte();
    const size_t p = texte.find("P      1\n");
    // Adds the short line right after the first parameter line, whose marker and line feed take 9
    // characters. Indexing stops there, so the terminate section stays empty, yet the load still
    // returns 0.
    texte.insert(p + 9, "court\n");
    LecteurIges l;
    testing::internal::CaptureStdout();
    ASSERT_EQ(l.ChargeTexte(texte), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\nERROR a line has a wrong length !!!\n"),
              std::string::npos);
    EXPECT_EQ(l.TailleSection('P'), 2);
    EXPECT_EQ(l.TailleSection('T'), 0);
}
