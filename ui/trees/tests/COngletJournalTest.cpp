// The info tab: the report's three sections found by their titles, the previous and next
// section by Page Up, Page Down and the two buttons, its own scroll bar clamped to the text.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "controller/execution/tests/InstallationEssai.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"
#include "ui/trees/COngletJournal.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class OngletJournal : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "info", WS_OVERLAPPEDWINDOW, 0, 0, 400, 160, nullptr, nullptr));
        ASSERT_TRUE(m_onglet.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | ES_MULTILINE | ES_READONLY,
                                    CRect(0, 0, 400, 160), &m_parent, 3101));
        m_parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        InstallationEssai::TearDown();
    }
    // A report of n lines with the section titles k (1 to 3) on the lines given.
    void Charge(int n, const std::vector<std::pair<int, int>>& titres)
    {
        std::string texte;
        for (int i = 0; i < n; ++i) {
            std::string ligne = "line " + std::to_string(i);
            for (const auto& t : titres)
                if (t.second == i)
                    ligne = std::string(CatalogueMessages
                                            .GetMessage(15, MsgTableauOutils::GROUPE,
                                                        MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN, t.first)
                                            .c_str());
            texte += ligne + "\n";
        }
        m_dossier.Ecrit("ncnslt.txt", texte);
        ASSERT_TRUE(m_onglet.Charge(m_dossier.Win("ncnslt.txt")));
        QTest::qWait(10);
    }
    int Touche(UINT touche)
    {
        m_onglet.SendMessage(WM_KEYDOWN, touche, 0);
        return m_onglet.GetFirstVisibleLine();
    }

    CWnd m_parent;
    COngletJournal m_onglet;
};

TEST_F(OngletJournal, PageKeysAndButtonsGoFromSectionToSection)
{
    Charge(90, {{1, 2}, {2, 30}, {3, 60}});
    EXPECT_EQ(m_onglet.GetSection(1), 2);
    EXPECT_EQ(m_onglet.GetSection(2), 30);
    EXPECT_EQ(m_onglet.GetSection(3), 60);
    EXPECT_EQ(m_onglet.SectionCourante(), 0);
    EXPECT_EQ(Touche(VK_NEXT), 2);
    EXPECT_EQ(Touche(VK_NEXT), 30);
    EXPECT_EQ(Touche(VK_NEXT), 60);
    EXPECT_EQ(Touche(VK_NEXT), 60) << "past the last section the view stays";
    EXPECT_EQ(Touche(VK_PRIOR), 30);
    EXPECT_EQ(Touche(VK_DOWN), 31);
    EXPECT_EQ(m_onglet.SectionCourante(), 2);
    m_onglet.SendMessage(WM_COMMAND, COngletJournal::ID_PRECEDENT, 0);
    EXPECT_EQ(m_onglet.GetFirstVisibleLine(), 2);
    m_onglet.SendMessage(WM_COMMAND, COngletJournal::ID_SUIVANT, 0);
    EXPECT_EQ(m_onglet.GetFirstVisibleLine(), 30);
    ASSERT_NE(m_onglet.GetBarre(), nullptr);
    EXPECT_EQ(m_onglet.GetBarre()->GetScrollPos(), 30);
}

TEST_F(OngletJournal, MissingTitlesLeaveTheirSectionsAbsent)
{
    // No first title: no section at all, the page keys stay where they are.
    Charge(40, {{2, 10}, {3, 20}});
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m_onglet.GetSection(k), int(COngletJournal::ABSENTE)) << k;
    EXPECT_EQ(Touche(VK_NEXT), 0);
    EXPECT_EQ(m_onglet.SectionCourante(), 0);
    // Two titles only: from the second, Page Down stays on it.
    Charge(40, {{1, 5}, {2, 12}});
    EXPECT_EQ(m_onglet.GetSection(3), int(COngletJournal::ABSENTE));
    EXPECT_EQ(Touche(VK_NEXT), 5);
    EXPECT_EQ(Touche(VK_NEXT), 12);
    EXPECT_EQ(Touche(VK_NEXT), 12);
    // A report without titles after one with them: none kept from the earlier report.
    Charge(40, {});
    EXPECT_EQ(m_onglet.GetSection(1), int(COngletJournal::ABSENTE));
}

TEST_F(OngletJournal, ItsScrollBarScrollsAndIsClampedToTheText)
{
    Charge(50, {{1, 0}});
    CScrollBar* barre = m_onglet.GetBarre();
    ASSERT_NE(barre, nullptr);
    const auto defile = [&](UINT code, UINT position, CWnd* source) {
        m_onglet.SendMessage(WM_VSCROLL, MAKEWPARAM(code, position), LPARAM(source ? source->m_hWnd : nullptr));
        return m_onglet.GetLigne();
    };
    EXPECT_EQ(defile(SB_PAGEDOWN, 0, barre), 10);
    EXPECT_EQ(defile(SB_LINEDOWN, 0, barre), 11);
    EXPECT_EQ(defile(SB_THUMBPOSITION, 25, barre), 25);
    // The text ends with a line end: its last line is the empty one after it.
    const int derniere = m_onglet.GetLineCount() - 1;
    EXPECT_EQ(m_onglet.GetNbLignes(), derniere + 1);
    EXPECT_EQ(defile(SB_BOTTOM, 0, barre), derniere) << "the line count clamped to the last line";
    EXPECT_EQ(barre->GetScrollPos(), derniere);
    EXPECT_EQ(defile(SB_TOP, 0, nullptr), derniere) << "another bar's messages are ignored";
    EXPECT_EQ(defile(SB_TOP, 0, barre), 0);
    int minimum = -1, maximum = -1;
    barre->GetScrollRange(&minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, derniere + 1);
}

} // namespace
