// Planar geometry and number routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "legacy/kernel/Geometrie2D.h"

namespace {
// Checks signed angles, line and arc crossings, point positions, frame transforms and byte
// swapping on inputs small enough to work out by hand. Return codes and snapped values are
// compared exactly, results that pass through rounding with a tolerance. The intersection test
// reuses one output point, so each coordinate check must directly follow the call it belongs to.
constexpr double PI = 3.14159265358979323846;
}

TEST(Geometrie2D, AnglesSignesEtDe0A2Pi)
{
    // The row (-1, -0.0001) lies just past the half turn, at about -3.1415, yet must give +PI:
    // nearly opposite vectors snap to the positive side. A null vector gives 0.
    const struct {
        double u[2], w[2], attendu;
    } cas[] = {
        {{1, 0}, {0, 1}, PI / 2},    {{1, 0}, {0, -1}, -PI / 2}, {{1, 0}, {-1, 0}, PI},
        {{1, 0}, {-1, -0.0001}, PI}, {{1, 0}, {1, 1}, PI / 4},   {{0, 0}, {1, 0}, 0.0},
    };
    for (const auto& c : cas) EXPECT_NEAR(AngleSigne(c.u, c.w), c.attendu, 1e-9) << c.u[0] << "," << c.u[1];
    const double u[2] = {1, 0};
    EXPECT_EQ(Angle0a2Pi(u, u), 0.0);
    // Unsnapped, this direction would be about 2 PI - 0.0005; a sliver short of a full turn must
    // come back as exactly 0.
    const double presque[2] = {std::cos(-0.0005), std::sin(-0.0005)};
    EXPECT_EQ(Angle0a2Pi(u, presque), 0.0);
    const double bas[2] = {0, -1};
    EXPECT_NEAR(Angle0a2Pi(u, bas), 1.5 * PI, 1e-9);
}

TEST(Geometrie2D, IntersectionsDeDroitesEtDArc)
{
    double p[2];
    // h2 lies 0.0005 from h1 and counts as the same line (-1); h3 lies 2 away and is merely
    // parallel (0).
    const double h1[4] = {0, 1, 5, 1}, h2[4] = {0, 1.0005, 3, 1.0005}, h3[4] = {0, 3, 3, 3};
    EXPECT_EQ(IntersecteDroites2D(h1, h2, p), -1);
    EXPECT_EQ(IntersecteDroites2D(h1, h3, p), 0);
    const double d1[4] = {0, 0, 2, 2}, d2[4] = {0, 2, 2, 0};
    EXPECT_EQ(IntersecteDroites2D(d1, d2, p), 1);
    EXPECT_NEAR(p[0], 1.0, 1e-12);
    EXPECT_NEAR(p[1], 1.0, 1e-12);
    const double v[4] = {1, -5, 1, 5};
    EXPECT_EQ(IntersecteDroites2D(h1, v, p), 1);
    EXPECT_NEAR(p[0], 1.0, 1e-12);
    EXPECT_NEAR(p[1], 1.0, 1e-12);
    const double parallele[4] = {0, 0, 1, 1}, meme[4] = {2, 2, 3, 3};
    EXPECT_EQ(IntersecteDroites2D(parallele, meme, p), -1);

    // The arc from A clockwise to B is the lower half circle. A line through the centre from
    // above: the crossing on the arc wins even though the other one is nearer to its start.
    const double A[2] = {1, 0}, B[2] = {-1, 0}, C[2] = {0, 0};
    const double ligne[4] = {0, 5, 0, -5};
    ASSERT_EQ(IntersecteDroiteArc(ligne, A, B, C, 0.001, p), 1);
    EXPECT_NEAR(p[1], -1.0, 1e-9);
    const double loin[4] = {5, -5, 5, 5};
    EXPECT_EQ(IntersecteDroiteArc(loin, A, B, C, 0.001, p), 0);
    // The line touches the circle at (0, 1), which is not on the lower arc, and 1 is still
    // returned: the result does not prove the point is on the arc.
    const double tangente[4] = {-3, 1, 3, 1};
    ASSERT_EQ(IntersecteDroiteArc(tangente, A, B, C, 0.001, p), 1);
    EXPECT_NEAR(p[0], 0.0, 1e-9);
}

TEST(Geometrie2D, PositionsEntreDesPointsEtSurUnArc)
{
    const double a[2] = {0, 0}, b[2] = {10, 0};
    const double milieu[2] = {5, 0}, dehors[2] = {12, 0};
    EXPECT_EQ(EntreDeuxPoints(milieu, a, b, 0.001), 1);
    EXPECT_EQ(EntreDeuxPoints(dehors, a, b, 0.001), 0);
    EXPECT_EQ(StrictementEntre(a, a, b, 0.001), 0);
    const double A[2] = {1, 0}, B[2] = {0, -1}, C[2] = {0, 0};
    const double sur[2] = {std::cos(-0.5), std::sin(-0.5)}, horsArc[2] = {0, 1};
    EXPECT_EQ(SurArc(sur, A, B, C, 0.001), 1);
    EXPECT_EQ(SurArc(horsArc, A, B, C, 0.001), 0);
}

TEST(Geometrie2D, ReperesEtOctets)
{
    // Three axis rows, then the origin: 1*(0,1,0) + 2*(-1,0,0) + 3*(0,0,1) + (10,20,30) = (8, 21,
    // 33).
    const float repere[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};
    const float p[3] = {1, 2, 3};
    float q[3];
    TransformePoint(p, repere, q);
    EXPECT_EQ(q[0], 10 - 2);
    EXPECT_EQ(q[1], 20 + 1);
    EXPECT_EQ(q[2], 33);
    TourneVecteur(p, repere, q);
    EXPECT_EQ(q[0], -2);
    TransformePointXY(p, repere, q);
    EXPECT_EQ(q[2], 30);
    double v[2] = {1.5, -2.25};
    double copie[2];
    std::memcpy(copie, v, sizeof v);
    InverseOctets8(v, 2);
    EXPECT_NE(std::memcmp(v, copie, sizeof v), 0);
    InverseOctets8(v, 2);
    EXPECT_EQ(std::memcmp(v, copie, sizeof v), 0);
    const float x[2] = {3.0f, 1.0f};
    EXPECT_EQ(CompareReels(&x[0], &x[1]), 1);
    EXPECT_EQ(CompareReels(&x[1], &x[0]), -1);
}
