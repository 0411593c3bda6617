// The fillet of a polygon corner as a whole profile element.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/profiles/NCVecteur2DEvolue.h"

TEST(NCVecteur2DEvolueConge, RoundsACornerCounterClockwiseFromTheIncomingSide)
{
    // Corner (10, 0) of a square run counter-clockwise: in from (0, 0), out to (10, 10).
    NCVecteur2DEvolue e;
    ASSERT_TRUE(NCVecteur2DEvolue::SetConge(e, NCVecteur2D(10, 0), NCVecteur2D(10, 10), NCVecteur2D(0, 0), 3));
    EXPECT_EQ(1, e.m_type);
    EXPECT_EQ(0, e.m_arc.direction);
    EXPECT_NEAR(7, e.m_arc.center.x, 1e-4);
    EXPECT_NEAR(3, e.m_arc.center.y, 1e-4);
    EXPECT_NEAR(7, e.m_arc.start.x, 1e-4);
    EXPECT_NEAR(0, e.m_arc.start.y, 1e-4);
    EXPECT_NEAR(10, e.m_arc.end.x, 1e-4);
    EXPECT_NEAR(3, e.m_arc.end.y, 1e-4);
    EXPECT_NEAR(10, e.m_point.x, 1e-4);
    EXPECT_NEAR(3, e.m_point.y, 1e-4);
}

TEST(NCVecteur2DEvolueConge, SixtyDegreeCornerPutsTheCentreOnTheBisector)
{
    // First corner of an equilateral triangle: tangent points at r / tan 30 from the corner,
    // centre at r / sin 30 along the bisector.
    NCVecteur2DEvolue e;
    ASSERT_TRUE(NCVecteur2DEvolue::SetConge(e, NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(5, 8.660254f), 1));
    const float t = 1 / std::tan(0.5235988f);
    EXPECT_NEAR(t * 0.5f, e.m_arc.start.x, 1e-4);
    EXPECT_NEAR(t * 0.8660254f, e.m_arc.start.y, 1e-4);
    EXPECT_NEAR(t, e.m_arc.end.x, 1e-4);
    EXPECT_NEAR(0, e.m_arc.end.y, 1e-4);
    EXPECT_NEAR(t, e.m_arc.center.x, 1e-4);
    EXPECT_NEAR(1, e.m_arc.center.y, 1e-4);
}

TEST(NCVecteur2DEvolueConge, StraightOrFoldedCornerLeavesTheElementUnchanged)
{
    NCVecteur2DEvolue e(NCVecteur2D(4, 5), 0);
    EXPECT_FALSE(NCVecteur2DEvolue::SetConge(e, NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(-10, 0), 1));
    EXPECT_FALSE(NCVecteur2DEvolue::SetConge(e, NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(10, 0), 1));
    EXPECT_EQ(0, e.m_type);
    EXPECT_EQ(4, e.m_point.x);
    EXPECT_EQ(5, e.m_point.y);
    EXPECT_EQ(0, e.m_arc.center.x);
}
