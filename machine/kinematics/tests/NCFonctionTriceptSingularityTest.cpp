/*
 * Tests the bracketed root search and the function that uses an angle between two moving
 * directions to find where they become parallel. RacineNewton needs values of opposite sign at the
 * two bounds and writes the root to its last argument. The singularity object is built from the
 * end directions, then Cherche must run before the result is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "machine/kinematics/NCFonction.h"
#include "machine/kinematics/NCFonctionTriceptSingularity.h"

namespace {

TEST(RacineNewton, FindsABracketedRootAndRefusesAnUnbracketedOne)
{
    float x = -1;
    auto f = [](float v) { return v * v - 0.09f; };
    auto df = [](float v) { return 2 * v; };
    ASSERT_TRUE(RacineNewton(f, df, 0.0f, 1.0f, 1e-5f, x));
    EXPECT_NEAR(x, 0.3f, 1e-4f);
    // Same sign at both ends: no search.
    int appels = 0;
    // g is 2 at both bounds, so the search must give up after those two evaluations.
    auto g = [&appels](float v) {
        ++appels;
        return v * v + 1;
    };
    EXPECT_FALSE(RacineNewton(g, df, -1.0f, 1.0f, 1e-5f, x));
    EXPECT_EQ(appels, 2);
    // A flat derivative falls back on bisection.
    ASSERT_TRUE(RacineNewton([](float v) { return v - 0.75f; }, [](float) { return 0.0f; }, 0.0f, 1.0f, 1e-4f, x));
    EXPECT_NEAR(x, 0.75f, 1e-3f);
}

TEST(NCFonctionTriceptSingularity, FindsWhereTheDirectionsMeet)
{
    // One direction goes from a to b, the other from c to d, and x is the fraction of the move
    // where they meet. In the first row both are (0.5, 0.5, 0) at 0.5.
    struct {
        const char* nom;
        NCVecteur3D a, b, c, d;
        bool trouve;
        float x;
    } cas[] = {
        {"crossing in the middle", {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, true, 0.5f},
        {"singular at the start", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, true, 0.0f},
        {"singular at the end", {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, true, 1.0f},
        {"parallel moves stay apart", {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, false, 0.0f},
        {"getting closer but never meeting", {1, 0, 0}, {1, 0, 0.2f}, {0, 1, 0}, {0.5f, 1, 0}, false, 0.0f},
    };
    for (const auto& c : cas) {
        NCFonctionTriceptSingularity f(c.a, c.b, c.c, c.d, 1.0f);
        f.Cherche();
        EXPECT_EQ(f.IsTrouve(), c.trouve) << c.nom;
        if (c.trouve) {
            EXPECT_NEAR(f.GetResultat(), c.x, 0.01f) << c.nom;
        }
        // With a non-null argument the result is 0, even for the rows where a meeting was found at
        // another x.
        int reserve = 0;
        EXPECT_EQ(f.GetResultat(&reserve), 0.0f);
    }
}

TEST(NCFonctionTriceptSingularity, AngleIsInDegrees)
{
    NCFonctionTriceptSingularity f({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, 1.0f);
    EXPECT_NEAR(f.Valeur(0.3f), 90.0f, 1e-3f);
    EXPECT_NEAR(f.Derivee(0.3f), 0.0f, 1e-3f);
}

} // namespace
