/*
 * Checks the number, position and order of the points where two circles meet.
 */
#include "core/geometry/NCCercle2D.h"

#include <gtest/gtest.h>

TEST(NCCercle2D, TwoCirclesMeetInAFixedOrder)
{
    struct Cas {
        NCCercle2D a, b;
        int nombre;
        NCVecteur2D p1, p2;
    };
    // Radii of 5 with centres 8 apart meet halfway, at x = 4, and sqrt(25 - 16) = 3 to either
    // side. Swapping the circles reverses the line and so the order; tangent circles count 1 but
    // fill both points.
    const Cas cas[] = {
        // Right of the line from (0,0) to (10,0) first, then left.
        {{{0, 0}, 5}, {{10, 0}, 5}, 1, {5, 0}, {5, 0}}, {{{0, 0}, 5}, {{8, 0}, 5}, 2, {4, -3}, {4, 3}},
        {{{8, 0}, 5}, {{0, 0}, 5}, 2, {4, 3}, {4, -3}}, {{{0, 0}, 5}, {{20, 0}, 5}, 0, {}, {}},
        {{{0, 0}, 5}, {{1, 0}, 1}, 0, {}, {}}, // one inside the other
        {{{0, 0}, 5}, {{0, 0}, 5}, 0, {}, {}}, // the same circle
    };
    for (const Cas& c : cas) {
        NCVecteur2D p1, p2;
        ASSERT_EQ(c.a.Intersecte(c.b, p1, p2), c.nombre);
        if (c.nombre == 0) continue;
        EXPECT_NEAR(p1.x, c.p1.x, 1e-5f);
        EXPECT_NEAR(p1.y, c.p1.y, 1e-5f);
        EXPECT_NEAR(p2.x, c.p2.x, 1e-5f);
        EXPECT_NEAR(p2.y, c.p2.y, 1e-5f);
    }
}
