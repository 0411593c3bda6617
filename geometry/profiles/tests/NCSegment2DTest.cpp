/*
 * Checks plane segments: crossings with and without tolerance, overlaps, signed distance, equality
 * and ordering by height. The crossing functions return whether or how often the segments meet and
 * hand the points back through reference parameters. Some tests preset or reuse those parameters
 * to show what is written when the answer is no.
 */
#include "geometry/profiles/NCSegment2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
NCSegment2D Seg(float ax, float ay, float bx, float by, unsigned char f = 0)
{
    return NCSegment2D(NCVecteur2D(ax, ay), NCVecteur2D(bx, by), f);
}
void ExpectPoint(const NCVecteur2D& p, float x, float y)
{
    EXPECT_NEAR(x, p.x, 1e-5);
    EXPECT_NEAR(y, p.y, 1e-5);
}
} // namespace

TEST(NCSegment2D, IntersectionSegments2DWritesTheLinePointEvenOutside)
{
    NCVecteur2D p(9, 9);
    EXPECT_TRUE(IntersectionSegments2D(Seg(0, 0, 2, 0), Seg(1, -1, 1, 1), p));
    ExpectPoint(p, 1, 0);
    // The lines meet at (3, 0), beyond the end of the first segment. The result is false but p is
    // overwritten all the same; only parallel segments leave it alone. Callers cannot take a
    // changed p as a hit.
    EXPECT_FALSE(IntersectionSegments2D(Seg(0, 0, 2, 0), Seg(3, -1, 3, 1), p));
    ExpectPoint(p, 3, 0);
    p.Set(9, 9);
    EXPECT_FALSE(IntersectionSegments2D(Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), p));
    ExpectPoint(p, 9, 9);
}

TEST(NCSegment2D, IntersectionSegments2DTolAcceptsParametersWithinTolerance)
{
    NCVecteur2D p;
    // The second segment stops 0.005 short of the first: t is within [-0.01, 1.01] of it.
    EXPECT_TRUE(IntersectionSegments2DTol(Seg(0, 0, 1, 0), Seg(0.5f, 0.005f, 0.5f, 1.0f), p, 0.01f));
    ExpectPoint(p, 0.5f, 0);
    EXPECT_FALSE(IntersectionSegments2D(Seg(0, 0, 1, 0), Seg(0.5f, 0.005f, 0.5f, 1.0f), p));
    // The tolerance applies to the position along the segment, not to a distance. Here the
    // crossing lies at -0.1 / 0.9, about -0.11, well below the -0.01 allowed.
    EXPECT_FALSE(IntersectionSegments2DTol(Seg(0, 0, 1, 0), Seg(0.5f, 0.1f, 0.5f, 1.0f), p, 0.01f));
}

TEST(NCSegment2D, IntersecteSegments2DCases)
{
    // n is the expected number of points, and the loop compares just that many, so the unused
    // coordinates in the table are filler. For the overlap from x = 1 to 2 the higher end comes
    // first.
    struct Cas {
        NCSegment2D a, b;
        int n;
        float x1, y1, x2, y2;
    } cas[] = {
        {Seg(0, 0, 2, 0), Seg(1, 0, 3, 0), 2, 2, 0, 1, 0}, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), 1, 1, 0, 0, 0},
        {Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), 0, 0, 0, 0, 0}, {Seg(1, 0, 1, 0), Seg(0, 0, 2, 0), 1, 1, 0, 0, 0},
        {Seg(0, 0, 0, 0), Seg(5, 5, 5, 5), 2, 0, 0, 5, 5}, {Seg(0, 0, 2, 0), Seg(1, -1, 1, 1), 1, 1, 0, 0, 0},
        {Seg(0, 0, 2, 0), Seg(3, 1, 3, 2), 0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        NCVecteur2D p1, p2;
        const int n = IntersecteSegments2D(c.a, c.b, p1, p2);
        ASSERT_EQ(c.n, n);
        if (n >= 1) ExpectPoint(p1, c.x1, c.y1);
        if (n == 2) ExpectPoint(p2, c.x2, c.y2);
    }
}

TEST(NCSegment2D, IntersectionDroitesAndDistancePoint)
{
    NCVecteur2D p;
    EXPECT_TRUE(Seg(0, 0, 2, 0).IntersectionDroites(Seg(1, -1, 1, 1), p));
    ExpectPoint(p, 1, 0);
    // A rise of 0.00001 over a length of 5 is treated as parallel, although such lines would meet
    // far away.
    EXPECT_FALSE(Seg(0, 0, 2, 0).IntersectionDroites(Seg(0, 1, 5, 1.00001f), p));
    const NCSegment2D s = Seg(0, 0, 10, 0);
    EXPECT_NEAR(1.0f, s.DistancePoint(NCVecteur2D(5, 1)), 1e-6);
    // The sign tells the side: positive to the left of the direction from first to second end,
    // negative to the right.
    EXPECT_NEAR(-1.0f, s.DistancePoint(NCVecteur2D(5, -1)), 1e-6);
    // (12, 3) lies past the end (10, 0), so the distance is measured to that end: √(2² + 3²) =
    // √13.
    EXPECT_NEAR(std::sqrt(13.0f), s.DistancePoint(NCVecteur2D(12, 3)), 1e-5);
}

TEST(NCSegment2D, EqualityComparesFlagsAndEndsWithinTolerance)
{
    EXPECT_FALSE(Seg(0, 0, 1, 1, 0) == Seg(0, 0, 1, 1, 1));
    // Each coordinate may differ slightly: 0.000009 passes, while 0.00002 does not. The flags must
    // match exactly.
    EXPECT_TRUE(Seg(0, 0, 1, 1) == Seg(0.000009f, 0, 1, 1.000009f));
    EXPECT_FALSE(Seg(0, 0, 1, 1) == Seg(0.00002f, 0, 1, 1));
}

TEST(NCSegment2D, OrienteSwapsOnlyWhenFirstIsHigher)
{
    NCSegment2D s = Seg(0, 5, 1, 2, 1);
    s.Oriente();
    ExpectPoint(s.m_p0, 1, 2);
    EXPECT_EQ(1, s.m_flag);
    // Equal heights count as ordered, even with the larger x first, so the segment is left as it
    // is.
    s = Seg(3, 2, 1, 2);
    s.Oriente();
    ExpectPoint(s.m_p0, 3, 2);
}
