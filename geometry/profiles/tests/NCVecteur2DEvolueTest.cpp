/*
 * Checks a single profile element, a point or an arc, and the iterator that steps along an arc.
 * Direction 0 runs counter-clockwise and 1 clockwise, and most expectations follow from which part
 * of the circle that choice selects. Two helpers build arcs from coordinates or from angles in
 * degrees and mark them as arcs through m_type. The iterator tests fix how many chords an arc
 * receives, and Segmente is checked against the same count.
 */
#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
constexpr float kPi = 3.14159265f;

NCVecteur2DEvolue Arc(float cx, float cy, float sx, float sy, float ex, float ey, int dir)
{
    NCVecteur2DEvolue e;
    e.SetArc(NCVecteur2D(cx, cy), NCVecteur2D(sx, sy), NCVecteur2D(ex, ey), dir);
    // A default element is a point with m_type 0, and the extremes depend on this field.
    e.m_type = 1;
    return e;
}

NCVecteur2DEvolue ArcDegres(float cx, float cy, float r, float a0, float a1, int dir)
{
    NCVecteur2DEvolue e;
    e.SetArcPolaire(cx, cy, r, a0 * kPi / 180.0f, a1 * kPi / 180.0f);
    // Written after SetArcPolaire so that the direction asked for by the caller is the one that
    // stands.
    e.m_arc.direction = dir;
    e.m_type = 1;
    return e;
}
} // namespace

TEST(NCVecteur2DEvolue, DefaultElementIsACuttingPointAtOrigin)
{
    NCVecteur2DEvolue e;
    EXPECT_EQ(0, e.m_type);
    EXPECT_EQ(1, e.coupant);
    EXPECT_EQ(0.0f, e.m_point.x);
    EXPECT_EQ(0, e.m_arc.direction);
}

TEST(NCVecteur2DEvolue, QuarterArcSweepAndExtremes)
{
    // From (0, 0), at -90 degrees seen from the centre, to (10, 10) at 0 degrees: a quarter turn
    // counter-clockwise.
    const NCVecteur2DEvolue a = Arc(0, 10, 0, 0, 10, 10, 0);
    EXPECT_NEAR(kPi / 2, float(a.GetBalayage()), 1e-5);
    EXPECT_NEAR(10.0f, a.GetXMax(), 1e-5);
    EXPECT_NEAR(0.0f, a.GetYMin(), 1e-5);
    EXPECT_NEAR(0.0f, a.GetXMin(), 1e-5);
    EXPECT_NEAR(10.0f, a.GetYMax(), 1e-5);
}

TEST(NCVecteur2DEvolue, ArcAcrossAngleZeroReachesCircleExtreme)
{
    const NCVecteur2DEvolue a = ArcDegres(5, 5, 2, 330, 30, 0);
    // The ends reach only x = 5 + 2 cos 30°, about 6.73. The 7 is found because the arc passes
    // angle 0 between them.
    EXPECT_NEAR(7.0f, a.GetXMax(), 1e-5);
    EXPECT_TRUE(a.IsSurArc(NCVecteur2D(7, 5)));
    EXPECT_FALSE(a.IsSurArc(NCVecteur2D(3, 5)));
    NCVecteur2DEvolue cw = a;
    cw.m_arc.direction = 1; // now the long way round, through 180 degrees
    EXPECT_TRUE(cw.IsSurArc(NCVecteur2D(3, 5)));
    EXPECT_FALSE(cw.IsSurArc(NCVecteur2D(7, 5)));
}

TEST(NCVecteur2DEvolue, ArcWithEqualEndsHasNoSweepAndIsNeverOnAPoint)
{
    const NCVecteur2DEvolue a = Arc(0, 0, 5, 0, 5, 0, 0);
    // Equal ends mean no sweep, not a full circle. Even the shared end is not on the arc, and the
    // extremes are those of that one point.
    EXPECT_EQ(0.0f, float(a.GetBalayage()));
    EXPECT_FALSE(a.IsSurArc(NCVecteur2D(5, 0)));
    EXPECT_FALSE(a.IsSurArc(NCVecteur2D(-5, 0)));
    EXPECT_EQ(5.0f, a.GetXMax());
    EXPECT_EQ(5.0f, a.GetXMin());
    EXPECT_EQ(0.0f, a.GetYMax());
}

TEST(NCVecteur2DEvolue, ClockwiseSweepIsNegative)
{
    const NCVecteur2DEvolue a = Arc(0, 0, 10, 0, 0, 10, 1);
    // Counter-clockwise this would be 90 degrees; the clockwise way from (10, 0) to (0, 10) is the
    // other 270, with a minus sign.
    EXPECT_NEAR(-3 * kPi / 2, float(a.GetBalayage()), 1e-5);
}

TEST(NCVecteur2DEvolue, InverseSensToggles)
{
    NCVecteur2DEvolue e;
    e.m_arc.direction = 7;
    e.InverseSens();
    // Any non-zero direction turns into 0, and 0 into 1, so an odd value such as 7 is normalised
    // by the first call.
    EXPECT_EQ(0, e.m_arc.direction);
    e.InverseSens();
    EXPECT_EQ(1, e.m_arc.direction);
}

TEST(NCVecteur2DEvolue, OtherTypesGiveZeroExtremes)
{
    NCVecteur2DEvolue e;
    e.m_type = 4;
    e.m_point.Set(3, 3);
    // m_type 4 is neither point nor arc, so the extremes are 0 and the stored (3, 3) is ignored.
    EXPECT_EQ(0.0f, e.GetXMax());
    EXPECT_EQ(0.0f, e.GetYMin());
}

TEST(NCVecteur2DEvolue, EchangeXYSwapsAndReversesArc)
{
    NCVecteur2DEvolue a = Arc(1, 2, 3, 4, 5, 6, 0);
    a.EchangeXY();
    EXPECT_EQ(2.0f, a.m_arc.center.x);
    // Swapping x and y mirrors the arc and would reverse its sense. The ends are exchanged as
    // well, so the old end (5, 6) becomes the start (6, 5) and direction can stay 0.
    EXPECT_EQ(6.0f, a.m_arc.start.x);
    EXPECT_EQ(5.0f, a.m_arc.start.y);
    EXPECT_EQ(4.0f, a.m_arc.end.x);
    EXPECT_EQ(0, a.m_arc.direction);
}

TEST(NCVecteur2DEvolue, BoiteArcOfThreeQuarterClockwiseArc)
{
    NCVecteur2D mn, mx;
    EXPECT_TRUE(Arc(0, 0, 10, 0, 0, 10, 1).GetBoiteArc(mn, mx));
    EXPECT_NEAR(-10, mn.x, 1e-4);
    EXPECT_NEAR(-10, mn.y, 1e-4);
    EXPECT_NEAR(10, mx.x, 1e-4);
    EXPECT_NEAR(10, mx.y, 1e-4);
}

TEST(NCVecteur2DEvolue, BoiteArcIncludesDirectionZeroWhenCrossingIt)
{
    NCVecteur2D mn, mx;
    // The sweep from 170 to 370 degrees passes 180, 270 and 360, which gives -10 and 10 in x and
    // -10 in y. It never reaches 90, so the highest point is an end, at 10 sin 10°.
    ArcDegres(0, 0, 10, 170, 370, 0).GetBoiteArc(mn, mx);
    EXPECT_NEAR(10, mx.x, 1e-4);
    EXPECT_NEAR(-10, mn.y, 1e-4);
    EXPECT_NEAR(-10, mn.x, 1e-3);
    EXPECT_NEAR(10 * std::sin(10 * kPi / 180), mx.y, 1e-3);
}

TEST(NCVecteur2DEvolue, IntersecteSegmentWithChordAndTangent)
{
    const NCVecteur2DEvolue a = Arc(0, 0, 5, 0, 0, 5, 0);
    NCVecteur2D q1, q2;
    int n = -1;
    // The line x = 3 cuts the full circle at y = 4 and y = -4. n counts both and both are written,
    // although just (3, 4) lies on this quarter arc.
    EXPECT_EQ(3, a.IntersecteSegment(NCVecteur2D(3, -10), NCVecteur2D(3, 10), q1, q2, n));
    EXPECT_EQ(2, n);
    EXPECT_NEAR(3, q1.x, 1e-5);
    EXPECT_NEAR(4, q1.y, 1e-5);
    EXPECT_NEAR(-4, q2.y, 1e-5);
    // Touching at (5.00005, 0)-ish: only on the arc when the touching point is part of it.
    EXPECT_EQ(1, a.IntersecteSegment(NCVecteur2D(-10, 5.00005f), NCVecteur2D(10, 5.00005f), q1, q2, n));
    EXPECT_EQ(1, n);
    // This line touches the circle near (0, -5), outside the quarter arc, so neither the result
    // nor n counts it.
    EXPECT_EQ(0, a.IntersecteSegment(NCVecteur2D(-10, -5.00005f), NCVecteur2D(10, -5.00005f), q1, q2, n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, a.IntersecteSegment(NCVecteur2D(1, 1), NCVecteur2D(1, 1), q1, q2, n));
}

TEST(NCVecteur2DEvolue, CongeBetweenAxes)
{
    NCVecteur2DEvolue e;
    // With radius 2 in a right angle the centre is (2, 2). The arc starts on the leg towards the
    // third point, at (0, 2), and ends on the leg towards the second, at (2, 0).
    ASSERT_TRUE(e.Conge(NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(0, 10), 2));
    EXPECT_NEAR(2, e.m_arc.center.x, 1e-5);
    EXPECT_NEAR(2, e.m_arc.center.y, 1e-5);
    EXPECT_NEAR(0, e.m_arc.start.x, 1e-5);
    EXPECT_NEAR(2, e.m_arc.start.y, 1e-5);
    EXPECT_NEAR(2, e.m_arc.end.x, 1e-5);
    EXPECT_NEAR(0, e.m_arc.end.y, 1e-5);
    EXPECT_EQ(0, e.m_arc.direction);
    // Conge fills in the arc but leaves m_type at 0, so the element still counts as a point until
    // the caller changes it.
    EXPECT_EQ(0, e.m_type);
    NCVecteur2DEvolue f = e;
    // Both legs point the same way, so there is no corner to round; the centre computed earlier
    // stays in place.
    EXPECT_FALSE(f.Conge(NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(5, 0), 2));
    EXPECT_EQ(e.m_arc.center.x, f.m_arc.center.x);
}

TEST(NCVecteur2DEvolue, OrdonnePointsFollowsArcSense)
{
    const NCVecteur2DEvolue a = Arc(0, 0, 5, 0, -5, 0, 0);
    NCVecteur2D p(0, 5), q(5 * std::cos(0.3f), 5 * std::sin(0.3f));
    // q at 0.3 radians comes before p at 90 degrees along the arc. The two are exchanged through
    // their references and -1 reports it; asked again, the order is right and the result is 1.
    EXPECT_EQ(-1, a.OrdonnePoints(p, q));
    EXPECT_NEAR(0.3f, std::atan2(p.y, p.x), 1e-5);
    EXPECT_EQ(1, a.OrdonnePoints(p, q));
    EXPECT_EQ(0, a.OrdonnePoints(p, p));
}

TEST(NCVecteur2DEvolue, SegmenteQuarterArcPutsLowerEndFirst)
{
    const NCVecteur2DEvolue a = Arc(0, 0, 10, 0, 0, 10, 0);
    std::unique_ptr<NCListeTabFixe<NCSegment2D>> segs(a.Segmente(0.0f, 1));
    // Segmente was given 0 and must yield as many segments as stepping with 0.1.
    NCIterateurArc2D it(a.m_arc, 0.1f);
    ASSERT_EQ(it.GetNombre(), segs->GetNombre());
    for (UINT i = 0; i < segs->GetNombre(); ++i) {
        const NCSegment2D& s = *segs->Element(i);
        EXPECT_LE(s.m_p0.y, s.m_p1.y);
        EXPECT_EQ(1, s.m_flag);
    }
}

TEST(NCIterateurArc2D, StepCounts)
{
    // 100 degrees with a tolerance above the radius: 20 segments a turn, 6 chords.
    const NCVecteur2DEvolue a = ArcDegres(0, 0, 1, 0, 100, 0);
    NCIterateurArc2D it(a.m_arc, 5.0f);
    // At 20 segments a turn each covers 18 degrees; 100 / 18 is about 5.6, rounded up to 6, and
    // the sweep is then divided evenly.
    EXPECT_EQ(6u, it.GetNombre());
    EXPECT_NEAR(100.0f / 6 * kPi / 180, float(it.GetIncrement()), 1e-5);
    // Equal ends: one chord, no increment.
    const NCVecteur2DEvolue z = Arc(0, 0, 5, 0, 5, 0, 0);
    NCIterateurArc2D iz(z.m_arc, 0.1f);
    EXPECT_EQ(1u, iz.GetNombre());
    EXPECT_EQ(0.0f, float(iz.GetIncrement()));
    // Clockwise: negative increment from start to end.
    const NCVecteur2DEvolue cw = Arc(0, 0, 10, 0, 0, -10, 1);
    NCIterateurArc2D ic(cw.m_arc, 0.1f);
    EXPECT_LT(float(ic.GetIncrement()), 0.0f);
    UINT points = 0;
    NCVecteur2D dernier;
    // The point is read before Avance, so the last one kept is the arc's end. The loop visits both
    // ends and therefore one point more than there are chords.
    for (; !ic.EstFin(); ic.Avance(), ++points) dernier = PointSurArc2D(ic);
    EXPECT_EQ(ic.GetNombre() + 1, points);
    EXPECT_NEAR(0, dernier.x, 1e-4);
    EXPECT_NEAR(-10, dernier.y, 1e-4);
    // An arc whose start is no figure (a profile of figures past a float's range): one chord,
    // two points, and the stepping ends.
    const NCVecteur2DEvolue nan = Arc(0, 0, std::nanf(""), 0, 0, 10, 0);
    NCIterateurArc2D in(nan.m_arc, 0.1f);
    EXPECT_EQ(1u, in.GetNombre());
    points = 0;
    // The limit of 10 stops the test itself if the iterator were never to reach its end; the count
    // below would then fail.
    for (; !in.EstFin() && points < 10; in.Avance()) ++points;
    EXPECT_EQ(2u, points);
}
