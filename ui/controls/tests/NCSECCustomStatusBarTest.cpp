// The main window's status bar with a clock pane: the time ticks in each second while no
// simulation runs, stays at its last value during a run and resumes after it; a format
// without time fields is shown as it stands; a bar without the pane shows no clock.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/NCSECCustomStatusBar.h"

namespace {

// 2026-01-02 03:04:05 local time, and one hour later.
std::time_t Instant(int heure)
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = heure;
    t.tm_min = 4;
    t.tm_sec = 5;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class BarreHorloge : public testing::Test {
protected:
    void Cree(const std::vector<UINT>& panneaux)
    {
        // A frame deletes itself when its window goes.
        m_cadre = new CFrameWnd;
        ASSERT_TRUE(m_cadre->Create(nullptr, "horloge", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, nullptr));
        m_barre.SetHorloge([this] { return m_instant.load(); });
        m_barre.SetSimulationEnCours([this] { return m_enCours.load(); });
        ASSERT_TRUE(m_barre.Create(m_cadre, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR));
        ASSERT_TRUE(m_barre.SetIndicators(panneaux.data(), int(panneaux.size())));
        m_cadre->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (m_cadre) m_cadre->DestroyWindow();
    }
    CString Horloge() const { return m_barre.GetPaneText(m_barre.CommandToIndex(ID_INDICATEUR_HORLOGE)); }

    CFrameWnd* m_cadre = nullptr;
    NCSECCustomStatusBar m_barre;
    std::atomic<std::time_t> m_instant{Instant(3)};
    std::atomic<bool> m_enCours{false};
};

TEST_F(BarreHorloge, TheClockTicksOnlyWhileNoSimulationRuns)
{
    ASSERT_NO_FATAL_FAILURE(Cree({ID_SEPARATOR, ID_INDICATEUR_HORLOGE, ID_INDICATOR_CAPS}));
    // The window's own timer brings the time, without being asked.
    ASSERT_TRUE(AttendQue([this] { return Horloge() == "03:04:05"; })) << Horloge().c_str();

    m_enCours = true;
    m_instant = Instant(4);
    Attend(1500);
    EXPECT_EQ(Horloge(), CString("03:04:05"));
    EXPECT_FALSE(m_barre.MetAJourHorloge());

    m_enCours = false;
    EXPECT_TRUE(AttendQue([this] { return Horloge() == "04:04:05"; })) << Horloge().c_str();
}

TEST_F(BarreHorloge, AFormatWithoutTimeFieldsShowsItsText)
{
    ASSERT_NO_FATAL_FAILURE(Cree({ID_SEPARATOR, ID_INDICATEUR_HORLOGE}));
    m_barre.SetFormatHeure("heure %%");
    ASSERT_TRUE(m_barre.MetAJourHorloge());
    EXPECT_EQ(Horloge(), CString("heure %"));
    m_barre.SetFormatHeure("%d/%m/%Y");
    ASSERT_TRUE(m_barre.MetAJourHorloge());
    EXPECT_EQ(Horloge(), CString("02/01/2026"));
}

TEST_F(BarreHorloge, ABarWithoutTheClockPaneShowsNoTime)
{
    ASSERT_NO_FATAL_FAILURE(Cree({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
    EXPECT_FALSE(m_barre.MetAJourHorloge());
    for (int i = 0; i < m_barre.GetCount(); ++i) EXPECT_NE(m_barre.GetPaneText(i), CString("03:04:05"));
}

} // namespace
