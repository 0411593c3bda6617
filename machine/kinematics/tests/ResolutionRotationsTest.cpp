/*
 * Checks the solver that finds two successive rotations carrying a direction u onto a target t,
 * and the function that brings an angle to the turn nearest a reference. Solutions are mostly
 * checked by replaying the returned angles on u and comparing directions, because different angle
 * pairs can reach the same target. The remaining cases fix the number of solutions, the handling
 * of NaN and the behaviour on ties and very large angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/kinematics/ResolutionRotations.h"

namespace {

// Radians in one degree: the cases are written in degrees, the functions under test take radians.
constexpr float Deg = 0.017453292f;

NCVecteur3D Tourne(const NCVecteur3D& axe, float angle, const NCVecteur3D& v)
{
    NCRepere3D r;
    r.SetRotationAutour(axe, angle);
    return r.TourneVecteur(v);
}

// u turned by a about d1, then by b about d2.
NCVecteur3D Applique(const NCVecteur3D& d1, const NCVecteur3D& d2, float a, float b, const NCVecteur3D& u)
{
    // The inner call runs first. Both axes stay as given: d2 is not carried along by the turn
    // about d1.
    return Tourne(d2, b, Tourne(d1, a, u));
}

TEST(ResoutDeuxRotations, TargetAlreadyReachedNeedsNoRotation)
{
    // Starting at 9 shows that all four angles are written, even the second pair when only one
    // solution is counted.
    float a1 = 9, b1 = 9, a2 = 9, b2 = 9;
    int n = 0;
    ResoutDeuxRotations({0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1.000001f}, a1, b1, a2, b2, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(a1, 0.0f);
    EXPECT_EQ(b1, 0.0f);
    EXPECT_EQ(a2, 0.0f);
    EXPECT_EQ(b2, 0.0f);
}

TEST(ResoutDeuxRotations, RandomReachableDirectionsAreSolvedBothWays)
{
    struct {
        NCVecteur3D d1, d2, u;
    } axes[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 1}},                   // table C, then head A: the tool axis on C
        {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}},                   // A first, then C
        {{0, 1, 0}, {0, 0, 1}, {0, 0, 1}},                   // B then C
        {{0, 0.7071068f, 0.7071068f}, {0, 0, 1}, {0, 0, 1}}, // nutating head
    };
    // A fixed seed repeats the same draws on each run, so a reported failure can be reproduced.
    std::mt19937 alea(23);
    std::uniform_real_distribution<float> angle(-3.1f, 3.1f);
    for (const auto& a : axes) {
        for (int essai = 0; essai < 200; ++essai) {
            const float ra = angle(alea), rb = angle(alea);
            // The target is made from known angles, so at least one solution must exist.
            const NCVecteur3D t = Applique(a.d1, a.d2, ra, rb, a.u);
            float a1, b1, a2, b2;
            int n = 0;
            ResoutDeuxRotations(a.d1, a.d2, a.u, t, a1, b1, a2, b2, n);
            ASSERT_GE(n, 1);
            for (int k = 0; k < n; ++k) {
                const NCVecteur3D obtenu = Applique(a.d1, a.d2, k ? a2 : a1, k ? b2 : b1, a.u);
                EXPECT_TRUE(obtenu.EgalAvecTolerance(t, 2e-3f))
                    << (&a - axes) << " " << essai << " solution " << k << " n " << n << " t " << t.x << "," << t.y
                    << "," << t.z << " got " << obtenu.x << "," << obtenu.y << "," << obtenu.z;
            }
        }
    }
}

TEST(ResoutDeuxRotations, UnreachableOrDegenerateDirectionsGiveNoSolution)
{
    // Turning X about Z keeps its z at 0, so it cannot reach Z. Turning Z about the 45 degree axis
    // takes it no lower than horizontal, (0, 1, 0), and the turn about Z keeps that height, so z =
    // -1 is out of reach.
    struct {
        const char* nom;
        NCVecteur3D d1, d2, u, t;
    } cas[] = {
        {"both axes along Z cannot tilt X onto Z", {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}},
        {"a 45 degree head cannot point down", {0, 0.7071068f, 0.7071068f}, {0, 0, 1}, {0, 0, 1}, {0, 0, -1}},
        {"not a number", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {NAN, 0, 0}},
    };
    for (const auto& c : cas) {
        float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        // Starts at 7 so that the expected 0 must come from the solver.
        int n = 7;
        ResoutDeuxRotations(c.d1, c.d2, c.u, c.t, a1, b1, a2, b2, n);
        EXPECT_EQ(n, 0) << c.nom;
        EXPECT_FALSE(std::isnan(a1) || std::isnan(b1) || std::isnan(a2) || std::isnan(b2)) << c.nom;
    }
}

TEST(ResoutDeuxRotations, CoincidentSolutionsCountOnce)
{
    // The tool axis on the first rotation axis: every turn of it is the same solution.
    float a1, b1, a2, b2;
    int n = 0;
    const NCVecteur3D t = Tourne({1, 0, 0}, 30 * Deg, {0, 0, 1});
    ResoutDeuxRotations({0, 0, 1}, {1, 0, 0}, {0, 0, 1}, t, a1, b1, a2, b2, n);
    EXPECT_EQ(n, 1);
    // Only b is checked: with the tool axis on the first axis, a1 may hold any value.
    EXPECT_NEAR(b1, 30 * Deg, 1e-4f);
}

TEST(RapprocheAngle, TakesTheTurnNearestTheReference)
{
    // Whole turns are added or removed: -5 near 350 becomes 355, 5 away instead of 355, and -725
    // near 0 gains two turns to give -5. For 180 near 0, -180 is just as close, so the angle is
    // kept.
    struct {
        float reference, angle, attendu;
    } cas[] = {
        {350, -5, 355}, {0, 370, 10}, {0, -725, -5}, {720, 10, 730}, {0, 180, 180}, // a tie stays where it is
    };
    for (const auto& c : cas) {
        float a = c.angle * Deg;
        RapprocheAngle(c.reference * Deg, a);
        EXPECT_NEAR(a / Deg, c.attendu, 0.01f) << c.reference << " " << c.angle;
    }
    // Many turns away: settled within half a turn, without turning step by step.
    float loin = 1e7f * Deg;
    RapprocheAngle(10 * Deg, loin);
    // Near 174533 radians, neighbouring floats are 1/64 radian apart, almost one degree, so only
    // the half-turn bound is checked, with a small margin.
    EXPECT_LE(std::fabs(loin / Deg - 10), 180.5f);
    float a = NAN;
    RapprocheAngle(0, a);
    EXPECT_TRUE(std::isnan(a));
}

} // namespace
