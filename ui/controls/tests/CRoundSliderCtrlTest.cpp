// The circular slider of an instrument dial (zero at 225 degrees, a sweep of 270): dragging
// the knob sets the angle under the mouse, the dead zone beyond the sweep takes the nearer
// end only from that half, and the arrow and page keys step and wrap within the sweep.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <vector>

#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/CRoundSliderCtrl.h"

namespace {

class CParentDefilements : public CWnd {
public:
    std::vector<std::pair<UINT, int>> defilements;
    void OnHScroll(UINT code, UINT pos, CScrollBar*) { defilements.emplace_back(code, int(pos)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CParentDefilements, CWnd)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

class CRoundSliderCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "cadran", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 240), nullptr, 0));
        ASSERT_TRUE(cadran.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 220, 220), &parent, 11));
        cadran.SetZero(225);
        cadran.SetAngleMax(270);
        parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(parent.GetWidget()));
    }
    void TearDown() override { parent.DestroyWindow(); }
    // The point of the dial at that angle from the zero, clockwise, near the rim.
    QPoint Point(double angle) const
    {
        const double t = (angle + 225) * 3.14159265358979 / 180;
        return QPoint(int(std::lround(100 + 80 * std::sin(t))), int(std::lround(100 - 80 * std::cos(t))));
    }
    // Presses at one angle, moves to the others and releases at the last.
    void Glisse(std::initializer_list<double> angles)
    {
        QWidget* w = cadran.GetWidget();
        auto it = angles.begin();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Point(*it));
        for (++it; it != angles.end(); ++it) QTest::mouseMove(w, Point(*it));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, Point(*(angles.end() - 1)));
        Attend(20); // the posted scroll messages
    }
    void Touche(Qt::Key touche)
    {
        QTest::keyClick(cadran.GetWidget(), touche);
        Attend(20);
    }
    CParentDefilements parent;
    CRoundSliderCtrl cadran;
};

TEST_F(CRoundSliderCtrlTest, DraggingTheKnobSetsTheAngleUnderTheMouseAndTellsTheParent)
{
    EXPECT_EQ(cadran.GetRangeMin(), 0);
    EXPECT_EQ(cadran.GetRangeMax(), 359);
    Glisse({10, 60, 100});
    EXPECT_EQ(cadran.GetPos(), 100);
    ASSERT_FALSE(parent.defilements.empty());
    EXPECT_EQ(parent.defilements.front(), (std::pair<UINT, int>{TB_THUMBTRACK, 10}));
    EXPECT_EQ(parent.defilements.back(), (std::pair<UINT, int>{TB_THUMBPOSITION, 100}));
    EXPECT_FALSE(cadran.IsGlissement());
    // The knob stands where the position says, on the dial.
    const CPoint b = cadran.CentreBouton();
    const double t = (100 + 225) * 3.14159265358979 / 180;
    EXPECT_NEAR(b.x, 100 + (100 - 20) * std::sin(t), 1.5);
    EXPECT_NEAR(b.y, 100 - (100 - 20) * std::cos(t), 1.5);

    // The dead zone nearer the sweep's end: the knob on the near half goes there, else stays.
    Glisse({300});
    EXPECT_EQ(cadran.GetPos(), 100);
    cadran.SetPosition(200);
    Glisse({300});
    EXPECT_EQ(cadran.GetPos(), 270);
    Glisse({350}); // nearer the zero, from the far half
    EXPECT_EQ(cadran.GetPos(), 270);
}

TEST_F(CRoundSliderCtrlTest, KeysStepWithinTheSweepAndWrapAtItsEnds)
{
    struct Cas {
        int angleMax, depart;
        Qt::Key touche;
        int attendu;
        UINT code;
    };
    const Cas cas[] = {
        {270, 100, Qt::Key_Right, 101, TB_LINEDOWN},    {270, 100, Qt::Key_Down, 99, TB_LINEUP},
        {270, 270, Qt::Key_Up, 270, TB_LINEDOWN},       {270, 0, Qt::Key_Left, 0, TB_LINEUP},
        {270, 265, Qt::Key_PageDown, 270, TB_PAGEDOWN}, {360, 355, Qt::Key_PageDown, 5, TB_PAGEDOWN},
        {270, 5, Qt::Key_PageUp, 0, TB_PAGEUP},         {360, 5, Qt::Key_PageUp, 355, TB_PAGEUP},
    };
    cadran.SetFocus();
    for (const Cas& c : cas) {
        cadran.SetAngleMax(c.angleMax);
        cadran.SetPosition(c.depart);
        parent.defilements.clear();
        Touche(c.touche);
        EXPECT_EQ(cadran.GetPos(), c.attendu) << c.depart << " " << c.touche;
        ASSERT_EQ(parent.defilements.size(), 2u) << c.depart;
        EXPECT_EQ(parent.defilements[0].first, c.code);
        EXPECT_EQ(parent.defilements[1].first, UINT(TB_ENDTRACK));
    }
    // A new size puts the knob back at the zero.
    cadran.MoveWindow(CRect(20, 20, 180, 180));
    EXPECT_EQ(cadran.GetPos(), 0);
}

} // namespace
