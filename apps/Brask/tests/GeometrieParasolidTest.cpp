#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Brask/CongesBrask.h"
#include "apps/Brask/CyclesRevolution.h"
#include "apps/Brask/GeometrieParasolid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

EntConique Arc(double r, double a0, double a1)
{
    EntConique c;
    c.u[0] = r;
    c.v[1] = r;
    c.a0 = a0;
    c.a1 = a1;
    return c;
}

// A blend between the plane z = 20 and the plane x = 40 along a spine at (35, y, 15).
EntBouleRoulante Conge()
{
    EntBouleRoulante b;
    b.rayon1 = b.rayon2 = 5;
    b.epine = Polyligne({35, 0, 15, 35, 10, 15, 35, 30, 15});
    b.contact1 = Polyligne({35, 0, 20, 35, 10, 20, 35, 30, 20});
    b.contact2 = Polyligne({40, 0, 15, 40, 10, 15, 40, 30, 15});
    return b;
}

} // namespace

TEST(GeometrieParasolid, ConicsAreCutIntoChordsWithinTheTolerance)
{
    std::vector<double> p = DiscretiseConic(Arc(100, 0, kPi / 2), 0.001);
    ASSERT_EQ(p.size(), 3u * 176);
    EXPECT_EQ(p[p.size() - 3], 100 * std::cos(kPi / 2)) << "the last point is the arc's end";
    EXPECT_EQ(p[p.size() - 2], 100.0);
    p = DiscretiseConic(Arc(0.0005, 0, kPi), 0.001);
    ASSERT_EQ(p.size(), 9u);
    EXPECT_NEAR(p[4], 0.0005, 1e-12) << "the middle point";

    // Values read that no number holds give no points, never a count out of them.
    const double nan = std::nan(""), inf = HUGE_VAL;
    for (const EntConique& c : {Arc(100, 0, nan), Arc(100, -inf, inf), Arc(inf, 0, 1), Arc(nan, 0, 1)})
        EXPECT_TRUE(DiscretiseConic(c, 0.0001).empty());
}

TEST(GeometrieParasolid, PointsAgainstSegments)
{
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0};
    double d = -1;
    const double avant[3] = {-0.0005, 1, 0};
    EXPECT_EQ(SegmentFoot(avant, a, b, d), 1);
    EXPECT_DOUBLE_EQ(d, 1.0);
    const double loin[3] = {-0.002, 1, 0};
    d = -1;
    EXPECT_EQ(SegmentFoot(loin, a, b, d), 0);
    EXPECT_EQ(d, -1.0);
    double pied[3];
    const double p21[3] = {2.1, 3, 0}, p22[3] = {2.11, 3, 0};
    EXPECT_TRUE(PointOnSegment(p21, a, b, pied, false));
    EXPECT_FALSE(PointOnSegment(p22, a, b, pied, false));
    EXPECT_FALSE(PointOnSegment(p21, a, b, pied, true));
    const double c[3] = {0.5, 0, 0}, q[3] = {0.525, 1, 0}, r[3] = {0.53, 1, 0};
    EXPECT_TRUE(PointOnSegment(q, a, c, pied, false)) << "5 % of a short segment";
    EXPECT_FALSE(PointOnSegment(r, a, c, pied, false));
    EXPECT_FALSE(PointOnSegment(q, a, a, pied, true));
    double z[3] = {0, 0, 0};
    EXPECT_EQ(NormaliseDefaut(z), 1);
    EXPECT_EQ(z[0], 1.0);
    double petit[3] = {0.0001, 0, 0};
    EXPECT_EQ(Normalise(petit), 1);
    EXPECT_EQ(NormaliseExact(petit), 0);
    EXPECT_EQ(petit[0], 1.0);
}

TEST(GeometrieParasolid, PointsOnABlendGetTheirSpinePositionAndArcFraction)
{
    const EntBouleRoulante b = Conge();
    const EntPolyligne& e = *b.epine.As<EntPolyligne>();
    const EntPolyligne& c1 = *b.contact1.As<EntPolyligne>();
    const EntPolyligne& c2 = *b.contact2.As<EntPolyligne>();
    struct Cas {
        double p[3];
        double s, w;
    };
    const double m = 35 + 5 * std::sqrt(0.5), n = 15 + 5 * std::sqrt(0.5);
    const Cas cas[] = {
        {{35, 5, 20}, 0.5, 0.0},  // contact 1, halfway along the first segment
        {{40, 20, 15}, 1.5, 1.0}, // contact 2
        {{m, 10, n}, 1.0, 0.5},   // the middle of the arc, on the vertex where two segments meet
        {{35, 40, 20}, 2.0, 0.0}, // beyond the spine's last point: placed at its end
        {{45, 0, 15}, 0.0, 1.0},  {{40, 0, 10}, 0.0, 1.5}, // beyond contact 2
    };
    for (const Cas& c : cas) {
        double sw[2], Q[3];
        ASSERT_TRUE(ProjectOnBlend(b, e, c1, c2, c.p, sw, Q)) << c.p[1];
        EXPECT_NEAR(sw[0], c.s, 1e-9) << c.p[0] << " " << c.p[1] << " " << c.p[2];
        EXPECT_NEAR(sw[1], c.w, 1e-9) << c.p[0] << " " << c.p[1] << " " << c.p[2];
        const double d = std::hypot(Q[0] - 35, Q[2] - 15);
        EXPECT_NEAR(d, 5.0, 1e-9) << "on the ball";
    }
    const EntPolyligne seul;
    double sw[2], Q[3];
    EXPECT_FALSE(ProjectOnBlend(b, seul, c1, c2, cas[0].p, sw, Q));
}

TEST(GeometrieParasolid, SupportsGiveTheirNearestPoint)
{
    RunBrask run;
    GrilleBSurface grille;
    ContexteFace contexte{run, grille};
    EntPlan plan;
    plan.o[2] = 20;
    plan.u[0] = 1;
    plan.v[1] = 1;
    const double P[3] = {3, 4, 7};
    double Q[3];
    ASSERT_TRUE(ProjectOnSurface(kGenrePlan, &plan, P, Q, contexte));
    EXPECT_DOUBLE_EQ(Q[2], 20.0);
    EXPECT_DOUBLE_EQ(Q[0], 3.0);
    // A cylinder of radius 10 about Z, its line generatrix.
    EntSurfRevolution cyl;
    cyl.x[0] = 1;
    cyl.y[1] = 1;
    auto g = std::make_unique<EntLigne>();
    g->a[0] = 10;
    g->b[0] = 10;
    g->b[2] = 1;
    cyl.generatrice = EntRef(kEntLigne, std::move(g));
    const double R[3] = {0, 20, 5};
    ASSERT_TRUE(ProjectOnSurface(kGenreRevolution, &cyl, R, Q, contexte));
    EXPECT_NEAR(Q[0], 0.0, 1e-9);
    EXPECT_NEAR(Q[1], 10.0, 1e-9);
    EXPECT_NEAR(Q[2], 5.0, 1e-9);
    // A sphere of radius 10: its conic generatrix from the pole on -Z.
    EntSurfRevolution sphere;
    sphere.x[0] = 1;
    sphere.y[1] = 1;
    auto k = std::make_unique<EntConique>();
    k->u[2] = -10;
    k->v[0] = 10;
    k->a1 = kPi;
    sphere.generatrice = EntRef(kEntConique, std::move(k));
    const double S[3] = {0, 30, 40};
    ASSERT_TRUE(ProjectOnSurface(kGenreRevolution, &sphere, S, Q, contexte));
    EXPECT_NEAR(Q[1], 6.0, 1e-9);
    EXPECT_NEAR(Q[2], 8.0, 1e-9);
    EXPECT_FALSE(ProjectOnSurface(12345, &plan, P, Q, contexte));
}

TEST(GeometrieParasolid, BSurfacePointsAreInvertedFromTheNearestSample)
{
    // A bilinear patch: the plane z = 0 over [0, 10] x [0, 20], (u, v) in [0, 1]^2.
    EntNurbsSurface s;
    s.degreU = s.degreV = 1;
    s.nu = s.nv = 2;
    s.u1 = s.v1 = 1;
    s.noeudsU = {0, 0, 1, 1};
    s.noeudsV = {0, 0, 1, 1};
    s.poles = {0, 0, 0, 1, 10, 0, 0, 1, 0, 20, 0, 1, 10, 20, 0, 1};
    GrilleBSurface g;
    g.SampleBSurface(s);
    double u = 0, v = 0, Q[3];
    const double P[3] = {2.5, 15, 3};
    EXPECT_EQ(g.InvertBSurface(s, P, 0.0, u, v, Q), 0);
    EXPECT_NEAR(u, 0.25, 1e-6);
    EXPECT_NEAR(v, 0.75, 1e-6);
    // On the offset 3 above the plane (its normal is +Z), the point lies on the surface.
    EXPECT_EQ(g.InvertBSurface(s, P, 3.0, u, v, Q), 0);
    EXPECT_NEAR(Q[2], 3.0, 1e-6);
    EXPECT_NEAR(u, 0.25, 1e-6);
}

TEST(GeometrieParasolid, CylinderBandCyclesJoinIntoOneCounterClockwiseLoop)
{
    // Two cycles as the face fixing leaves them: (t, a) with t 0 on the bottom circle, its
    // angle rising, and t 1 on the top one, its angle falling.
    EntSurfTrimmee face;
    auto rev = std::make_unique<EntSurfRevolution>();
    rev->x[0] = 1;
    rev->y[1] = 1;
    face.surface = EntRef(kGenreRevolution, std::move(rev));
    const int n = 9;
    for (int c = 0; c < 2; ++c) {
        AppendLoop(face);
        std::vector<double> p;
        for (int i = 0; i < n; ++i)
            p.insert(p.end(), {double(c), c == 0 ? 2 * kPi * i / (n - 1) : 2 * kPi * (n - 1 - i) / (n - 1), 0});
        EntArete& a = AppendEdge(face.boucles.back(), 2);
        a.courbe = Polyligne(p);
    }
    RunBrask run;
    GrilleBSurface grille;
    ContexteFace contexte{run, grille};
    ASSERT_TRUE(CutCycles(face, 0, 1, contexte));
    ASSERT_EQ(face.boucles.size(), 1u);
    const std::vector<double>& j = face.boucles[0].aretes[0].courbe.As<EntPolyligne>()->points;
    ASSERT_EQ(j.size(), size_t(3 * ((n + 1) + (n + 1) + 1)));
    EXPECT_TRUE(PolylineIsCcw(int(j.size() / 3), j.data()));
    EXPECT_DOUBLE_EQ(j[1], 1.0) << "the rising cycle starts at the seam angle 1";
    EXPECT_DOUBLE_EQ(j[3 * n + 1], 1 + 2 * kPi);
    EXPECT_DOUBLE_EQ(j[3 * (n + 1) + 1], 1 + 2 * kPi) << "the falling one starts at 1 + 2 pi";
    EXPECT_EQ(face.boucles[0].aretes[0].flag, 2u + 0x1000000u);
    EXPECT_EQ(face.boucles[0].aretes[0].id1, -1);
    // The reference direction turned by one radian.
    const EntSurfRevolution& r = *face.surface.As<EntSurfRevolution>();
    EXPECT_NEAR(r.x[0], std::cos(1.0), 1e-12);
    EXPECT_NEAR(r.x[1], std::sin(1.0), 1e-12);
    EXPECT_NEAR(r.y[0], -std::sin(1.0), 1e-12);

    // A cycle that never crosses the seam cannot be cut.
    EntSurfTrimmee court;
    court.surface = EntRef(kGenreRevolution, std::make_unique<EntSurfRevolution>());
    for (int c = 0; c < 2; ++c) {
        AppendLoop(court);
        AppendEdge(court.boucles.back(), 2).courbe = Polyligne({0, 2, 0, 0, 3, 0});
    }
    EXPECT_FALSE(CutCycles(court, 0, 1, contexte));
    EXPECT_FALSE(PolylineIsCcw(4, std::vector<double>{0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0}.data()));
}
