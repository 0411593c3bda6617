// The report pane: a file loaded as rich text only when its extension is exactly "rtf", a
// file it cannot read leaving it as it was, scrolling to a line clamped to the last one, and
// the search for a line.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/programs/NCRichEditView.h"

namespace {

// Each test gets its own temporary folder and a visible 300 by 120 window filled by a read-only,
// multi-line view. The tests write a file into the folder, load it with Charge and read the result
// back through GetLine and the scrolling calls. SetUp creates the parent before the view, which
// needs it as its parent window.
class VueRiche : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "rapport", WS_OVERLAPPEDWINDOW, 0, 0, 300, 120, nullptr, nullptr));
        ASSERT_TRUE(m_vue.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, CRect(0, 0, 300, 120),
                                 &m_parent, 3097));
        m_parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    DossierTemporaire m_dossier;
    CWnd m_parent;
    NCRichEditView m_vue;
};

TEST_F(VueRiche, LoadsRichTextOnlyFromAnRtfFileAndKeepsItsContentWhenAFileCannotBeRead)
{
    // Both files hold the same bytes, so the extension alone decides between two formatted lines
    // and raw markup.
    const std::string rtf = "{\\rtf1\\ansi{\\b Status}\\par second\\par}";
    m_dossier.Ecrit("a.rtf", rtf);
    m_dossier.Ecrit("b.RTF", rtf);
    ASSERT_TRUE(m_vue.Charge(m_dossier.Win("a.rtf")));
    EXPECT_EQ(m_vue.GetLine(0), "Status");
    EXPECT_EQ(m_vue.GetLine(1), "second");
    EXPECT_EQ(m_vue.GetNomDocument(), m_dossier.Win("a.rtf"));
    ASSERT_TRUE(m_vue.Charge(m_dossier.Win("b.RTF")));
    EXPECT_EQ(m_vue.GetLine(0), CString(rtf.c_str()));
    EXPECT_FALSE(m_vue.Charge(m_dossier.Win("absent.rtf")));
    EXPECT_EQ(m_vue.GetLine(0), CString(rtf.c_str()));
    m_vue.Vide();
    EXPECT_EQ(m_vue.GetLine(0), "");
}

TEST_F(VueRiche, ScrollsToALineClampedToTheLastAndFindsLines)
{
    std::string texte;
    for (int i = 0; i < 60; ++i) texte += "line " + std::to_string(i) + "\n";
    m_dossier.Ecrit("c.txt", texte);
    ASSERT_TRUE(m_vue.Charge(m_dossier.Win("c.txt")));
    // Lets the event loop run so that pending window events are handled before the scroll position
    // is tested.
    QTest::qWait(10);
    EXPECT_EQ(m_vue.DefileVersLigne(1000), m_vue.GetLineCount() - 1);
    EXPECT_EQ(m_vue.DefileVersLigne(20), 20);
    EXPECT_EQ(m_vue.GetFirstVisibleLine(), 20);
    m_vue.MemorisePremiereLigne();
    ASSERT_TRUE(m_vue.Charge(m_dossier.Win("c.txt")));
    m_vue.RestaurePremiereLigne();
    EXPECT_EQ(m_vue.GetFirstVisibleLine(), 20);
    EXPECT_EQ(m_vue.ChercheLigne("line 4", 0), 4);
    EXPECT_EQ(m_vue.ChercheLigne("line 4", 5), 40);
    EXPECT_EQ(m_vue.ChercheLigne("LINE", 0), -1);
}

} // namespace
