/*
 * Checks the decoders' shared curve and transform helpers on small figures whose answers can be
 * worked out by hand. The expectations cover computed values, return codes and outputs that must
 * stay untouched on refusal. One rational quarter circle feeds both the evaluation test and the
 * point-count test; the other tests build their own data.
 */
#include "apps/cad-decoders/shared/GeometrieDecodeurs.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(GeometrieDecodeurs, IntersectionDroitesInXYPlane)
{
    const double p1[3] = {0, 0, 0}, d1[3] = {1, 0, 0}, p2[3] = {1, -1, 5}, d2[3] = {0, 1, 0};
    double out[3] = {9, 9, 9};
    // The lines cross only as seen in XY: the second runs at z = 5, yet the result takes z = 0
    // from the first.
    ASSERT_EQ(IntersectionDroites(p1, d1, p2, d2, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 1.0);
    EXPECT_DOUBLE_EQ(out[1], 0.0);
    EXPECT_DOUBLE_EQ(out[2], 0.0);
    const double d3[3] = {2, 0, 7};
    double garde[3] = {9, 9, 9};
    // d3 is parallel to d1 once its z is ignored, so the call returns 0 and must leave garde at
    // its 9s.
    EXPECT_EQ(IntersectionDroites(p1, d1, p2, d3, garde), 0);
    EXPECT_DOUBLE_EQ(garde[0], 9.0);
}

TEST(GeometrieDecodeurs, NbPointsConiqueFollowsSagittaAndMinimum)
{
    EntConique c;
    c.u[0] = 10;
    c.v[1] = 10;
    c.a1 = 2 * M_PI;
    // On radius 10, a sagitta of 0.01 allows a step of 2 * acos(1 - 0.01 / 10) = 0.0894 rad, so a
    // full turn needs 71 steps, hence 72 points. The two coarser tolerances need so few steps that
    // the minimum passed last decides.
    EXPECT_EQ(NbPointsConique(c, 0.01, 10), 72);
    EXPECT_EQ(NbPointsConique(c, 10.0, 10), 10);
    EXPECT_EQ(NbPointsConique(c, 20.0, 4), 4);
}

TEST(GeometrieDecodeurs, PointBsplineInsideAndBeyondTheKnots)
{
    const double u[3] = {0, 1, 1};
    const double poles[8] = {0, 0, 0, 1, 2, 0, 0, 1};
    double out[3];
    PointBspline(1, 2, u, 2, poles, 0.5, out);
    EXPECT_DOUBLE_EQ(out[0], 1.0);
    // Outside the knots the parameter is held at the nearer end: 7.0 gives the last pole, x = 2,
    // and -3.0 the first, x = 0.
    PointBspline(1, 2, u, 2, poles, 7.0, out);
    EXPECT_DOUBLE_EQ(out[0], 2.0);
    PointBspline(1, 2, u, 2, poles, -3.0, out);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
}

namespace {

// Quarter circle of radius 1 as a rational quadratic.
EntNurbsCourbe QuartDeCercle()
{
    EntNurbsCourbe n;
    n.degre = 2;
    n.noeuds = {0, 0, 0, 1, 1, 1};
    const double w = std::sqrt(0.5);
    // Each pole is x, y, z, weight, with coordinates not multiplied by the weight. At t = 0.5, x =
    // (0.25 + 0.5w) / (0.5 + 0.5w) = 0.7071, which is on the circle.
    n.poles = {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1};
    n.t0 = 0;
    n.t1 = 1;
    return n;
}

} // namespace

TEST(GeometrieDecodeurs, PointNsplineOnRationalArcLiesOnTheCircle)
{
    const EntNurbsCourbe n = QuartDeCercle();
    for (double t : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        double p[3];
        PointNspline(n, t, p);
        EXPECT_NEAR(std::hypot(p[0], p[1]), 1.0, 1e-9) << t;
    }
    double fin[3];
    PointNspline(n, 1.0, fin);
    EXPECT_NEAR(fin[1], 1.0, 1e-12);
    EntNurbsCourbe faux = n;
    // Three poles of degree 2 need 3 + 2 + 1 = 6 knots; this leaves five.
    faux.noeuds.pop_back();
    PointNspline(faux, 0.5, fin);
    EXPECT_DOUBLE_EQ(fin[0], 0.0);
}

TEST(GeometrieDecodeurs, NbPointsCourbeGrowsWithTighterToleranceAndIsCapped)
{
    const EntNurbsCourbe n = QuartDeCercle();
    int large = 0, serre = 0, cap = 0;
    NbPointsNspline(n, 0.1, &large);
    NbPointsNspline(n, 0.0001, &serre);
    // A zero tolerance can never be met, so only the cap ends the refinement.
    NbPointsNspline(n, 0.0, &cap);
    EXPECT_GT(serre, large);
    EXPECT_GT(cap, 1000);
    EXPECT_LT(cap, 1200);
}

TEST(GeometrieDecodeurs, PointCourbeByRecordKind)
{
    double p[3];
    auto poly = std::make_unique<EntPolyligne>();
    poly->points = {0, 0, 0, 2, 0, 0, 2, 8, 0};
    EntRef polyligne(kEntPolyligne, std::move(poly));
    // The parameter counts segments, not length: 0.5 is halfway along the first side, whereas half
    // the total length of 10 would give (2, 3).
    ASSERT_TRUE(PointCourbe(polyligne, 0.5, p));
    EXPECT_DOUBLE_EQ(p[0], 1.0);
    EXPECT_DOUBLE_EQ(p[1], 0.0);

    auto c = std::make_unique<EntConique>();
    c->u[0] = 2;
    c->v[1] = 2;
    c->a0 = M_PI / 2;
    EntRef conique(kEntConique, std::move(c));
    // The parameter is measured from a0, so 0.0 gives the start of the arc at 90 degrees, not the
    // point (2, 0).
    ASSERT_TRUE(PointCourbe(conique, 0.0, p));
    EXPECT_NEAR(p[0], 0.0, 1e-12);
    EXPECT_NEAR(p[1], 2.0, 1e-12);

    auto s = std::make_unique<EntCourbeSpline>();
    s->segments.resize(2);
    s->segments[0].t1 = 2.0;
    s->segments[0].poles = {0, 0, 0, 1, 0, 0};
    s->segments[1].t1 = 3.0;
    s->segments[1].poles = {1, 0, 0, 1, 6, 0};
    EntRef spline(kEntCourbeSpline, std::move(s));
    ASSERT_TRUE(PointCourbe(spline, 1.0, p));
    EXPECT_DOUBLE_EQ(p[0], 0.5);
    // Each t1 is the segment's own length, so the second covers 2 to 5 and 3.5 falls at (3.5 - 2)
    // / 3 = 0.5, y = 3. Past 5 the end pole is held.
    ASSERT_TRUE(PointCourbe(spline, 3.5, p));
    EXPECT_DOUBLE_EQ(p[1], 3.0);
    ASSERT_TRUE(PointCourbe(spline, 99.0, p));
    EXPECT_DOUBLE_EQ(p[1], 6.0);

    auto o = std::make_unique<EntCourbeOffset>();
    // The move empties polyligne, so its own checks have to come before this.
    o->base = std::move(polyligne);
    EntRef offset(kEntCourbeOffset, std::move(o));
    ASSERT_TRUE(PointCourbe(offset, 1.0, p));
    EXPECT_DOUBLE_EQ(p[0], 2.0);

    EntRef plan(kEntPlan, std::make_unique<EntPlan>());
    EXPECT_FALSE(PointCourbe(plan, 0.0, p));
}

TEST(GeometrieDecodeurs, Mat34TransformeRotatesAndTranslates)
{
    const double m[12] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30};
    double p[3] = {1, 2, 3};
    // Source and destination are the same array, so the result must not be stored before the
    // inputs are read: y = 1 + 20 = 21, but would be 28 if the new x = 8 were used.
    Mat34Transforme(m, p, p);
    EXPECT_DOUBLE_EQ(p[0], 8.0);
    EXPECT_DOUBLE_EQ(p[1], 21.0);
    EXPECT_DOUBLE_EQ(p[2], 33.0);
}
