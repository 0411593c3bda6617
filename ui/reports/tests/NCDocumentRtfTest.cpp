// The RTF report writer: the header and style words, lines and additions to the last line,
// blank lines after underlining, and tables that drop their empty rows.
#include <gtest/gtest.h>

#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/reports/NCDocumentRtf.h"

namespace {

TEST(NCDocumentRtf, AHeaderAndEndGiveTwoLinesEndingWithTheDefaultStyle)
{
    DossierTemporaire dossier;
    NCDocumentRtf document(dossier.Win("a.rtf"));
    document.EcritEntete();
    document.EcritFin();
    ASSERT_TRUE(document.Ecrit());
    const std::string texte = dossier.Lit("a.rtf");
    EXPECT_EQ(texte.rfind("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}", 0),
              0u);
    EXPECT_NE(texte.find("\\deflang1036\\pard\\f0\\fs20\\cf1\\b0\\i0\\ql \\deftab720\n}\n"), std::string::npos);
    EXPECT_FALSE(NCDocumentRtf().Ecrit());
    EXPECT_FALSE(NCDocumentRtf(dossier.Win("absent/a.rtf")).Ecrit());
}

TEST(NCDocumentRtf, LinesAndAdditionsCarryTheirCharacterWords)
{
    NCDocumentRtf document;
    document.EcritLigne("Total", 2, true, false, false);
    EXPECT_EQ(document.GetLigne(0), " \\cf2\\b\\i0\\ul0 Total\\par");
    document.EcritLigne("", 3, false, true, true);
    EXPECT_EQ(document.GetLigne(1), "\\par");
    EXPECT_TRUE(document.GetStyle().gras); // an empty line changes no state
    document.SupprimeLigne(1);
    document.AjouteALaLigne(" kg", -1, false, false, false);
    EXPECT_EQ(document.GetLigne(0), " \\cf2\\b\\i0\\ul0 Total\\b0\\i0\\ul0  kg\\par");
    // Nothing is added to a line that does not end a paragraph.
    document.EcritFin();
    document.AjouteALaLigne("x", 1, false, false, false);
    EXPECT_EQ(document.GetLigne(1), "}");
    document.DebutParagraphe(1, 12, 4, 3, 0, true, true);
    EXPECT_EQ(document.GetLigne(2), "\\deflang1036\\pard\\f1\\fs24\\cf4\\b\\i\\qc \\deftab720");
    document.AjouteALaLigne("x", 1, false, false, false);
    EXPECT_EQ(document.GetNbLignes(), 3);

    document.EcritLigne("Under", 1, false, false, true);
    document.SauteLignes(3);
    EXPECT_EQ(document.GetLigne(4), "\\ul0\\par\\ul0\\par\\ul0\\par");
    document.SauteLignes(0);
    EXPECT_EQ(document.GetLigne(5), "");
}

TEST(NCDocumentRtf, TablesDropTheirEmptyRowsAndSizeColumnsByTheLongestCell)
{
    NCDocumentRtf document;
    document.EcritTableau({{"Axis", "Min"}, {"", ""}, {"X", "-10.5"}}, 1);
    // Two rows of eight lines (two cells), then the closing paragraph.
    ASSERT_EQ(document.GetNbLignes(), 17);
    // One width for every column: 10 points x 5 bytes x 20 x 0.7.
    EXPECT_NE(document.GetLigne(1).Find("\\cellx700"), -1);
    EXPECT_NE(document.GetLigne(1).Find("\\cellx1400"), -1);
    EXPECT_NE(document.GetLigne(2).Find("\\b\\i0"), -1); // heading row
    EXPECT_EQ(document.GetLigne(4), "Axis\\cell");
    EXPECT_EQ(document.GetLigne(12), "X\\cell");
    EXPECT_EQ(document.GetLigne(13), "-10.5\\cell");
    EXPECT_NE(document.GetLigne(10).Find("\\b0\\i0"), -1);
}

} // namespace
