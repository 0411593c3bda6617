// Rich text read into a text document: paragraphs, tabs and cells, character formats and
// colours of the colour table, escapes, and the destinations that show nothing.
#include "platform/ui/LecteurRtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The format of the first character of a block that holds the text.
QTextCharFormat FormatDe(QTextDocument& d, const QString& texte)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(texte)) return it.fragment().charFormat();
    ADD_FAILURE() << texte.toStdString();
    return {};
}

TEST(LecteurRtf, ReadsParagraphsFormatsAndColoursAndSkipsTheTables)
{
    const CString rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\\pard\\f1\\fs20\\cf1\n"
                        " \\cf2\\b\\i0\\ul0 Total\\b0\\i0\\ul0  kg\\par\n"
                        "\\qc A\\tab B\\par\n"
                        "{\\*\\generator hidden}{\\i x\\'e9\\{y\\}}\\par\n"
                        "{\\trowd\\cellx700 one\\cell two\\cell\\row}\n}";
    QTextDocument d;
    LitRtf(rtf, d);
    ASSERT_GE(d.blockCount(), 4);
    EXPECT_EQ(d.findBlockByNumber(0).text(), QString(" Total kg"));
    EXPECT_EQ(d.findBlockByNumber(1).text(), QString("A\tB"));
    EXPECT_EQ(d.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(d.findBlockByNumber(2).text(), QString::fromUtf8("x\u00e9{y}"));
    EXPECT_EQ(d.findBlockByNumber(3).text(), QString("one\ttwo\t"));
    const QTextCharFormat total = FormatDe(d, "Total");
    EXPECT_EQ(total.fontWeight(), QFont::Bold);
    EXPECT_EQ(total.foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(total.fontPointSize(), 10.0);
    EXPECT_NE(FormatDe(d, "kg").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatDe(d, "x").fontItalic());
    EXPECT_FALSE(FormatDe(d, "one").fontItalic());
}

} // namespace
