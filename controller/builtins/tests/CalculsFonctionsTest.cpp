// The computations of the kinematics and trihedron built-ins, apart from the channel.
#include <gtest/gtest.h>
#include <cmath>

#include "controller/builtins/FonctionsTricept.h"
#include "controller/builtins/FonctionsTriedres.h"

namespace {

TEST(CalculeMatriceRotation, AngleAndRotationBetweenTwoDirections)
{
    float angle = -1;
    NCRepere3D r;
    const NCVecteur3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);

    ASSERT_TRUE(CalculeMatriceRotation(x, x, z, 1, angle, r));
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(r.IsEgal(NCRepere3D(), 1e-6f));

    // Opposite directions: a half turn about w.
    ASSERT_TRUE(CalculeMatriceRotation(x, NCVecteur3D(-1, 0, 0), z, 1, angle, r));
    EXPECT_FLOAT_EQ(angle, 3.1415927f);
    EXPECT_NEAR(r.TourneVecteur(x).x, -1, 1e-5);
    EXPECT_NEAR(r.TourneVecteur(z).z, 1, 1e-5);

    // A quarter turn about +Z; with u x v against w, the long way round.
    ASSERT_TRUE(CalculeMatriceRotation(x, y, z, 1, angle, r));
    EXPECT_NEAR(angle, M_PI / 2, 1e-5);
    EXPECT_NEAR(r.TourneVecteur(x).y, 1, 1e-5);
    ASSERT_TRUE(CalculeMatriceRotation(x, y, NCVecteur3D(0, 0, -1), 1, angle, r));
    EXPECT_NEAR(angle, 3 * M_PI / 2, 1e-4);

    // n = 2: the full angle, half the rotation.
    ASSERT_TRUE(CalculeMatriceRotation(x, y, z, 2, angle, r));
    EXPECT_NEAR(angle, M_PI / 2, 1e-5);
    const NCVecteur3D moitie = r.TourneVecteur(x);
    EXPECT_NEAR(moitie.x, std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(moitie.y, std::sqrt(0.5), 1e-5);

    EXPECT_FALSE(CalculeMatriceRotation(x, NCVecteur3D(0, 0, 0.0005f), z, 1, angle, r));
}

TEST(CalculePointsCercle, PointsOfAnArcInSpace)
{
    std::vector<NCPointEspace> p;
    const NCPointEspace c{0, 0, 0}, s{10, 0, 0}, n{0, 0, 1};
    // A quarter circle of radius 10, chords within 0.1: step 2 acos(0.99) ~ 0.283 rad.
    const int n1 = CalculePointsCercle(s, c, {0, 10, 0}, n, 0.1, 100, p);
    EXPECT_EQ(n1, int(std::fabs((M_PI / 2) / (2 * std::acos(0.99)))));
    ASSERT_EQ(int(p.size()), n1);
    EXPECT_EQ(p.front(), s);
    EXPECT_EQ(p.back(), (NCPointEspace{0, 10, 0}));
    for (const NCPointEspace& q : p) EXPECT_NEAR(std::hypot(q[0], q[1]), 10, 1e-9);
    EXPECT_NEAR(p[1][0], 10 * std::cos(M_PI / 2 / (n1 - 1)), 1e-9);

    // Start and end at the same point: a full circle; the count stays within its bounds.
    EXPECT_EQ(CalculePointsCercle(s, c, s, n, 0.1, 8, p), 8);
    EXPECT_NEAR(p[2][1], 10 * std::sin(2 * 2 * M_PI / 7), 1e-9);
    EXPECT_EQ(CalculePointsCercle(s, c, {0, 10, 0}, n, 50, 100, p), 2);
    // The lower bound comes first: a maximum of 1 writes the start alone.
    ASSERT_EQ(CalculePointsCercle(s, c, {0, 10, 0}, n, 0.1, 1, p), 1);
    EXPECT_EQ(p[0], s);
    // Not on one circle.
    EXPECT_EQ(CalculePointsCercle(s, c, {0, 10.01, 0}, n, 0.1, 100, p), 0);
    EXPECT_TRUE(p.empty());
}

} // namespace
