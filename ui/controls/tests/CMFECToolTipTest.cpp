// The multi-line information box over a window and its child controls: shown for the record of
// the control under the point, once; placed under the control's centre, or shrunk and
// bottom-aligned in a window lower than the box; an index past the records or empty lines show
// nothing.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "ui/controls/CMFECToolTip.h"

namespace {

class BulleEssai : public testing::Test {
protected:
    void Cree(int hauteur)
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "bulles", WS_POPUP, 0, 0, 400, hauteur, nullptr, nullptr));
        ASSERT_TRUE(m_controle.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 4, 110, 24), &m_parent, 77));
        m_parent.ShowWindow(SW_SHOW);
        m_bulle.SetFenetre(&m_parent);
    }
    void TearDown() override
    {
        m_bulle.VideInfos();
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CStatic m_controle;
    CMFECToolTip m_bulle;
};

const std::vector<CString> TroisLignes = {"premiere ligne", "deuxieme ligne", "vingt caracteres ..."};

TEST_F(BulleEssai, TheRecordOfTheControlUnderThePointIsShownOnceUnderItsCentre)
{
    ASSERT_NO_FATAL_FAILURE(Cree(300));
    m_bulle.AjouteInfo(77, {"un"}, RGB(255, 255, 220), 0);
    m_bulle.AjouteInfo(77, TroisLignes, RGB(255, 255, 220), 0);
    m_bulle.AfficheInfoIndex(1, CPoint(20, 10), nullptr);
    ASSERT_NE(m_bulle.GetBoite(), nullptr);
    EXPECT_EQ(m_bulle.GetTexteBoite(), CString("premiere ligne\r\ndeuxieme ligne\r\nvingt caracteres ..."));
    EXPECT_EQ(m_bulle.GetControleCourant(), 77u);
    CRect boite;
    m_bulle.CalculeRect(77, boite);
    EXPECT_EQ(boite.left, 60);     // the control's centre
    EXPECT_EQ(boite.top, 24 - 10); // its bottom less half its height
    EXPECT_EQ(boite.Height(), m_bulle.GetHauteurBoite());
    // The same point again keeps the very box.
    const CRectToolTip* premiere = m_bulle.GetBoite();
    m_bulle.AfficheInfoIndex(1, CPoint(20, 10), nullptr);
    EXPECT_EQ(m_bulle.GetBoite(), premiere);

    // Past the records: hidden, nothing shown.
    m_bulle.AfficheInfoIndex(5, CPoint(300, 200), nullptr);
    EXPECT_EQ(m_bulle.GetBoite(), nullptr);
    EXPECT_EQ(m_bulle.GetControleCourant(), 0u);
    // A record of another control than the one under the point, or of empty lines, shows
    // nothing either.
    m_bulle.AfficheInfoIndex(0, CPoint(300, 200), nullptr);
    EXPECT_EQ(m_bulle.GetBoite(), nullptr);
    m_bulle.AjouteInfo(77, {"", ""}, RGB(255, 255, 220), 0);
    m_bulle.AfficheInfoIndex(2, CPoint(20, 10), nullptr);
    EXPECT_EQ(m_bulle.GetBoite(), nullptr);
    // A removed record hides its box.
    m_bulle.AfficheInfoControle(77);
    ASSERT_NE(m_bulle.GetBoite(), nullptr);
    m_bulle.RetireInfo(77);
    EXPECT_EQ(m_bulle.GetBoite(), nullptr);
    EXPECT_EQ(m_bulle.GetNombreInfos(), 2);
}

TEST_F(BulleEssai, InAWindowLowerThanTheBoxItShrinksAndStandsOnTheBottom)
{
    ASSERT_NO_FATAL_FAILURE(Cree(30));
    m_bulle.AjouteInfo(77, TroisLignes, RGB(255, 255, 220), 0);
    m_bulle.AfficheInfoControle(77);
    ASSERT_NE(m_bulle.GetBoite(), nullptr);
    EXPECT_EQ(m_bulle.GetHauteurPolice(), 12);
    EXPECT_EQ(m_bulle.GetHauteurBoite(), 45);
    EXPECT_EQ(m_bulle.GetLargeurBoite(), 150);
    CRect boite;
    m_bulle.CalculeRect(77, boite);
    CRect parent; // the parent's window rectangle in its client coordinates
    m_parent.GetWindowRect(&parent);
    m_parent.ScreenToClient(&parent);
    EXPECT_EQ(boite.bottom, parent.bottom - 1);
    EXPECT_EQ(boite.Height(), 45);
}

} // namespace
