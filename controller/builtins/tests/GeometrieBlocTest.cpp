#include "controller/builtins/GeometrieBloc.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

const NCVecteur3D kZ(0, 0, 1);

TEST(GeometrieBloc, TheRadiusSignChoosesTheCentreSide)
{
    const NCVecteur3D s(0, 0, 0), e(10, 0, 0);
    NCVecteur3D c;
    float h = 0;
    // Counter-clockwise about +Z: the centre left of the chord for a positive radius.
    ASSERT_TRUE(CentreArcRayon(s, e, kZ, 10, 0.001f, c, h));
    EXPECT_FLOAT_EQ(h, 5);
    EXPECT_NEAR(c.x, 5, 1e-5);
    EXPECT_NEAR(c.y, std::sqrt(75.0f), 1e-4);
    ASSERT_TRUE(CentreArcRayon(s, e, kZ, -10, 0.001f, c, h));
    EXPECT_NEAR(c.y, -std::sqrt(75.0f), 1e-4);
    // A radius just over half the chord: the centre off the chord all the same (R5.005 on a
    // 10 mm chord: 0.2237 mm), whatever the tolerance.
    ASSERT_TRUE(CentreArcRayon(s, e, kZ, 5.005f, 0.01f, c, h));
    EXPECT_NEAR(c.x, 5, 1e-5);
    EXPECT_NEAR(c.y, std::sqrt(5.005 * 5.005 - 25.0), 1e-5);
    // A component along the normal does not count in the chord (a helix).
    ASSERT_TRUE(CentreArcRayon(s, NCVecteur3D(10, 0, 7), kZ, 5, 0.001f, c, h));
    EXPECT_FLOAT_EQ(h, 5);
    EXPECT_NEAR(c.x, 5, 1e-5);
    EXPECT_NEAR(c.y, 0, 1e-5);
}

TEST(GeometrieBloc, ARadiusTooSmallForTheChordCentresOnItsMiddle)
{
    NCVecteur3D c;
    float h = 0;
    EXPECT_FALSE(CentreArcRayon(NCVecteur3D(0, 0, 0), NCVecteur3D(30, 0, 0), kZ, 10, 0.001f, c, h));
    EXPECT_FLOAT_EQ(h, 15);
    EXPECT_NEAR(c.x, 15, 1e-5);
    EXPECT_NEAR(c.y, 0, 1e-5);
    // Short by less than the tolerance: accepted, still on the middle.
    EXPECT_TRUE(CentreArcRayon(NCVecteur3D(0, 0, 0), NCVecteur3D(20.001f, 0, 0), kZ, 10, 0.001f, c, h));
    EXPECT_NEAR(c.y, 0, 1e-5);
}

TEST(GeometrieBloc, EndCheckAndSweep)
{
    const NCVecteur3D c(0, 0, 0), s(10, 0, 0);
    EXPECT_NEAR(EcartFinArc(NCVecteur3D(0, 10, 3), c, kZ, 10), 0, 1e-5);
    EXPECT_NEAR(EcartFinArc(NCVecteur3D(0, 10.5f, 0), c, kZ, 10), 0.5, 1e-5);

    const float pi = 3.14159265f;
    struct Cas {
        NCVecteur3D e, n;
        int tours;
        float angle;
    } cas[] = {
        {NCVecteur3D(0, 10, 0), kZ, 0, pi / 2},
        {NCVecteur3D(0, 10, 0), NCVecteur3D(0, 0, -1), 0, 3 * pi / 2}, // clockwise the long way
        {NCVecteur3D(0, -10, 0), kZ, 1, 3 * pi / 2 + 2 * pi},
        {s, kZ, 0, 2 * pi}, // end on start: a full circle
        {s, kZ, 2, 6 * pi},
        // Helices: the rise along the normal is no part of the sweep.
        {NCVecteur3D(10, 0, 3), kZ, 0, 2 * pi},
        {NCVecteur3D(-10, 0, -2), kZ, 0, pi},
        {NCVecteur3D(7.0710678f, 7.0710678f, 1), kZ, 0, pi / 4},
        {NCVecteur3D(5, -8.660254f, -4), kZ, 0, 5 * pi / 3},
        {NCVecteur3D(7.0710678f, -7.0710678f, 20), NCVecteur3D(0, 0, -1), 1, pi / 4 + 2 * pi},
    };
    for (const Cas& k : cas) EXPECT_NEAR(AngleArc(s, k.e, c, k.n, k.tours), k.angle, 1e-4) << k.tours;
}

TEST(GeometrieBloc, RotaryTargetsTakeTheShorterWay)
{
    struct Cas {
        float depart, cible, attendue;
        bool change;
    } cas[] = {
        {350, 10, 370, true}, {10, 350, -10, true}, {0, 90, 90, false}, {0, 180, 180, false}, // a tie keeps the target
        {0, 270, -90, true},
    };
    for (const Cas& c : cas) {
        float cible = c.cible;
        EXPECT_EQ(PlusCourtChemin(c.depart, cible), c.change) << c.depart << " " << c.cible;
        EXPECT_FLOAT_EQ(cible, c.attendue);
    }
}

} // namespace
