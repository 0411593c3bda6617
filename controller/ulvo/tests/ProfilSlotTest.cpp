#include "controller/ulvo/ProfilSlot.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ProfilSlot, PointsExtentAndAppends)
{
    ProfilSlot s;
    EXPECT_TRUE(s.IsVide());
    EXPECT_FALSE(s.AjouteLigne(1, 1)); // nothing to append to
    s.Cree(0, 0);
    EXPECT_TRUE(s.AjouteLigne(10, 0));
    // A half circle of radius 5 from (10, 0) to (10, 10) about (10, 5), counter-clockwise.
    EXPECT_TRUE(s.AjouteArcCentre(10, 10, 10, 5, ProfilSlot::TRIGO));
    // A chord of 10 is longer than twice a radius of 4.
    EXPECT_FALSE(s.AjouteArcRayon(0, 10, 4, ProfilSlot::TRIGO));
    EXPECT_EQ(s.GetNombreElements(), 2);
    double x = 0, y = 0;
    ASSERT_TRUE(s.GetPoint(3, x, y));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 10);
    EXPECT_FALSE(s.GetPoint(4, x, y));
    // The extent takes the elements' end points only: the arc bulging to x = 15 is not in it.
    double e[4];
    s.Etendue(e);
    EXPECT_DOUBLE_EQ(e[0], 0);
    EXPECT_DOUBLE_EQ(e[1], 0);
    EXPECT_DOUBLE_EQ(e[2], 10);
    EXPECT_DOUBLE_EQ(e[3], 10);
    // An arc by radius puts its centre on the side of its direction.
    ProfilSlot r;
    r.Cree(0, 0);
    ASSERT_TRUE(r.AjouteArcRayon(10, 0, 5, ProfilSlot::HORAIRE));
    EXPECT_NEAR(r.GetElement(0).centre[0], 5, 1e-12);
    EXPECT_NEAR(r.GetElement(0).centre[1], 0, 1e-12);
}

TEST(ProfilSlot, IntersectionsSortedByParameter)
{
    ProfilSlot s;
    s.Cree(0, 0);
    s.AjouteLigne(10, 0);
    s.AjouteArcCentre(10, 10, 10, 5, ProfilSlot::TRIGO);
    std::vector<ProfilSlot::Intersection> items;
    // The line y = 5 from x = 20 back to x = 0 meets the arc at (15, 5) only.
    const double p[2] = {20, 5}, q[2] = {0, 5};
    ASSERT_EQ(s.Intersections(p, q, false, items), 1);
    EXPECT_NEAR(items[0].x, 15, 1e-9);
    EXPECT_NEAR(items[0].parametre, 0.25, 1e-9);
    // A segment ending exactly on a line's start point gives parameter 1.
    const double a[2] = {0, -5}, b[2] = {0, 0};
    ASSERT_EQ(s.Intersections(a, b, false, items), 1);
    EXPECT_DOUBLE_EQ(items[0].parametre, 1.0);
    // The vertical through x = 12: the arc twice, sorted; extended, the line beyond the segment.
    const double c[2] = {12, 0}, d[2] = {12, 10};
    ASSERT_EQ(s.Intersections(c, d, false, items), 2);
    EXPECT_LT(items[0].parametre, items[1].parametre);
    const double f[2] = {5, 2}, g[2] = {5, 3};
    EXPECT_EQ(s.Intersections(f, g, false, items), 0);
    EXPECT_EQ(s.Intersections(f, g, true, items), 1);
}

TEST(ProfilSlot, RoughingPoints)
{
    // A step: (0,0)-(10,0)-(10,5)-(20,5).
    ProfilSlot s;
    s.Cree(0, 0);
    s.AjouteLigne(10, 0);
    s.AjouteLigne(10, 5);
    s.AjouteLigne(20, 5);
    std::vector<std::pair<double, double>> points;
    const double a[2] = {5, 0}, b[2] = {20, 5};
    ASSERT_EQ(s.EbaucheY(a, b, 2, points), 2);
    EXPECT_DOUBLE_EQ(points[0].first, 10);
    EXPECT_DOUBLE_EQ(points[1].second, 5);
    // A and B at the same height, or a zero step: no pass.
    const double haut[2] = {20, 0};
    EXPECT_EQ(s.EbaucheY(a, haut, 2, points), 0);
    EXPECT_EQ(s.EbaucheY(a, b, 0, points), 0);
    // Along x over a quarter circle: the cutting line steps through the arc point by point.
    ProfilSlot arc;
    arc.Cree(0, 10);
    arc.AjouteArcCentre(10, 0, 0, 0, ProfilSlot::HORAIRE);
    const double depart[2] = {0, 0}, fin[2] = {10, 20};
    const int n = arc.EbaucheX(depart, fin, 2.5, points);
    ASSERT_GE(n, 4);
    for (int i = 0; i + 1 < n; ++i) EXPECT_LE(points[size_t(i)].first, points[size_t(i + 1)].first + 1e-9);
    for (const auto& pt : points) EXPECT_NEAR(std::hypot(pt.first, pt.second), 10, 1e-6);
}

TEST(ProfilSlot, AnArcIsMetOnlyOnItsOwnPart)
{
    std::vector<ProfilSlot::Intersection> items;
    const double p[2] = {-20, 5}, q[2] = {20, 5}, p2[2] = {-20, -5}, q2[2] = {20, -5};
    // The upper half circle of radius 10, once counter-clockwise, once clockwise.
    for (int sens : {int(ProfilSlot::TRIGO), int(ProfilSlot::HORAIRE)}) {
        ProfilSlot s;
        const double x = sens == ProfilSlot::TRIGO ? 10 : -10;
        s.Cree(x, 0);
        s.AjouteArcCentre(-x, 0, 0, 0, sens);
        ASSERT_EQ(s.Intersections(p, q, false, items), 2) << sens;
        EXPECT_NEAR(items[0].x, -std::sqrt(75.0), 1e-6);
        EXPECT_NEAR(items[1].x, std::sqrt(75.0), 1e-6);
        EXPECT_EQ(s.Intersections(p2, q2, false, items), 0) << sens;
    }
}

TEST(ProfilSlot, RoughingStepsThroughAnArcAndEndsAtTheTargetHeight)
{
    // A quarter circle from (10, 0) to (20, 10) about (10, 10), roughed upwards by 4: the hits
    // at y = 0, 4 and 8, then the arc's end as the corner.
    ProfilSlot s;
    s.Cree(10, 0);
    s.AjouteArcCentre(20, 10, 10, 10, ProfilSlot::TRIGO);
    std::vector<std::pair<double, double>> points;
    const double a[2] = {0, 0}, b[2] = {30, 10};
    ASSERT_EQ(s.EbaucheY(a, b, 4, points), 4);
    EXPECT_NEAR(points[1].first, 18, 1e-6);
    EXPECT_NEAR(points[2].first, 10 + std::sqrt(96.0), 1e-6);
    EXPECT_NEAR(points[3].first, 20, 1e-6);
    EXPECT_NEAR(points[3].second, 10, 1e-6);
    // A profile ending below the target: the last point is brought up to the target height.
    ProfilSlot q;
    q.Cree(0, 0);
    q.AjouteLigne(10, 0);
    q.AjouteLigne(10, 4);
    q.AjouteLigne(20, 4);
    const double a2[2] = {-5, 0}, b2[2] = {30, 10};
    ASSERT_EQ(q.EbaucheY(a2, b2, 2, points), 3);
    EXPECT_NEAR(points[1].second, 4, 1e-9);
    EXPECT_NEAR(points[2].first, 10, 1e-9);
    EXPECT_NEAR(points[2].second, 10, 1e-9);
}
