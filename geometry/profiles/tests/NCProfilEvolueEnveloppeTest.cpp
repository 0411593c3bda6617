/*
 * Checks the outer envelope of turned profiles, where x is the distance from the axis and y the
 * height. Profiles are cut into segments, and the envelope keeps the greatest x at each height.
 * EnveloppeProfils takes one or two profiles directly, while the other entry points work on a
 * segment list filled by Segmente or by hand. The cases cover narrowings, nearly equal heights,
 * bores, cutting flags and empty input.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NCProfilEvolueEnveloppe, CylinderThroughEnveloppeProfils)
{
    const NCProfilEvolue cyl = ProfilDePoints({{0, 0}, {4, 0}, {4, 10}, {0, 10}});
    NCProfilEvolue env;
    // A null second profile is simply left out, and the points of a plain cylinder come back
    // exactly.
    env.EnveloppeProfils(&cyl, nullptr);
    ExpectPoints({{0, 0}, {4, 0}, {4, 10}, {0, 10}}, env, 0.0f);
    EXPECT_EQ(1, env.At(0).coupant);
    EXPECT_EQ(1, env.At(3).coupant);
}

TEST(NCProfilEvolueEnveloppe, CylinderThroughCalculeEnveloppeRepeatsFirstPoints)
{
    const NCProfilEvolue cyl = ProfilDePoints({{0, 0}, {4, 0}, {4, 10}, {0, 10}});
    NCListeTabFixe<NCSegment2D> segs(100);
    cyl.Segmente(segs);
    ASSERT_EQ(3u, segs.GetNombre());
    NCProfilEvolue env;
    env.CalculeEnveloppe(segs);
    // Called directly on the segments, CalculeEnveloppe repeats the first two points and closes on
    // the first, seven points in total. EnveloppeProfils gives four for the same shape, so the two
    // results are not interchangeable.
    ExpectPoints({{0, 0}, {4, 0}, {0, 0}, {4, 0}, {4, 10}, {0, 10}, {0, 0}}, env, 0.0f);
}

TEST(NCProfilEvolueEnveloppe, NonCuttingElementsGiveNonCuttingPoints)
{
    const NCProfilEvolue cyl = ProfilDePoints({{0, 0}, {4, 0}, {4, 10}, {0, 10}}, 0);
    NCListeTabFixe<NCSegment2D> segs(100);
    cyl.Segmente(segs);
    // The segment flag is the inverse of the cutting flag: coupant 0 gives m_flag 1, and the
    // envelope points built from it return to 0.
    EXPECT_EQ(1, segs.Element(0)->m_flag);
    NCProfilEvolue env;
    env.EnveloppeProfils(&cyl, nullptr);
    ASSERT_EQ(4u, env.GetNombre());
    EXPECT_EQ(0, env.At(1).coupant);
    EXPECT_EQ(0, env.At(2).coupant);
}

TEST(NCProfilEvolueEnveloppe, FoldedProfileTakesGreatestXAtEachHeight)
{
    // Out to x = 5, a neck at x = 2, then out again to x = 4: the envelope follows the outside,
    // with the level where the return segment crosses.
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {5, 0}, {5, 4}, {2, 6}, {4, 10}, {0, 10}});
    NCProfilEvolue env;
    env.EnveloppeProfils(&p, nullptr);
    ExpectPoints({{0, 0}, {5, 0}, {5, 4}, {2, 6}, {4, 10}, {0, 10}}, env);
    // A second profile wider than the neck fills it.
    const NCProfilEvolue b = ProfilDePoints({{0, 3}, {3, 3}, {3, 8}, {0, 8}});
    env.EnveloppeProfils(&p, &b);
    // The line from (5, 4) to (2, 6) reaches x = 3 at y = 4 + 2 * 2 / 3 = 16 / 3, where the second
    // profile takes over. It hands back at y = 8, where the first is again at x = 3. Heights such
    // as 3 and 6 keep their point even on a straight side.
    ExpectPoints({{0, 0}, {5, 0}, {5, 3}, {5, 4}, {3, 16.0f / 3}, {3, 6}, {3, 8}, {4, 10}, {0, 10}}, env, 1e-3f);
}

TEST(NCProfilEvolueEnveloppe, LevelsCloserThanTolerance)
{
    // The two ends of the second segment differ by 0.005 in y: they share one level.
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {4, 0}, {4, 10}, {6, 10.005f}, {6, 20}, {0, 20}});
    NCProfilEvolue env;
    env.EnveloppeProfils(&p, nullptr);
    // The shared level takes the lower height, so (6, 10.005) comes out as (6, 10).
    ExpectPoints({{0, 0}, {4, 0}, {4, 10}, {6, 10}, {6, 20}, {0, 20}}, env, 1e-3f);
}

TEST(NCProfilEvolueEnveloppe, HollowRingKeepsItsBore)
{
    const NCProfilEvolue ring = ProfilDePoints({{2, 0}, {5, 0}, {5, 10}, {2, 10}, {2, 0}});
    NCListeTabFixe<NCSegment2D> segs(100);
    ring.Segmente(segs);
    NCProfilEvolue env;
    env.CalculeEnveloppe(segs);
    // Needed because the loop below would pass on an empty envelope.
    ASSERT_GT(env.GetNombre(), 0u);
    // No point may fall under the bore radius 2: the ring must not be filled to the axis.
    for (const auto& [x, y] : PointsDe(env)) EXPECT_GE(x, 2.0f - 1e-4f) << y;
    EXPECT_FLOAT_EQ(5.0f, env.GetXMax());
}

TEST(NCProfilEvolueEnveloppe, HollowSetOfSegmentsTouchingTheAxisIsFilled)
{
    // Unordered segments of a solid cylinder (orientation fixed by the caller).
    NCListeTabFixe<NCSegment2D> segs(100);
    const NCSegment2D cotes[] = {
        NCSegment2D(NCVecteur2D(4, 0), NCVecteur2D(4, 10)),
        NCSegment2D(NCVecteur2D(0, 10), NCVecteur2D(4, 10)),
        NCSegment2D(NCVecteur2D(0, 0), NCVecteur2D(4, 0)),
    };
    for (const NCSegment2D& s : cotes) *segs.AjouteElement() = s;
    NCProfilEvolue env;
    // The sides are neither in order nor connected end to start, so only the extents of the result
    // are checked, not its sequence of points.
    env.CalculeEnveloppeCreuse(segs);
    ASSERT_GE(env.GetNombre(), 4u);
    EXPECT_FLOAT_EQ(4.0f, env.GetXMax());
    EXPECT_FLOAT_EQ(0.0f, env.GetXMin());
    EXPECT_FLOAT_EQ(10.0f, env.GetYMax());
    EXPECT_FLOAT_EQ(0.0f, env.GetYMin());
}

TEST(NCProfilEvolueEnveloppe, TwoNullProfilesLeaveTargetUnchanged)
{
    NCProfilEvolue env = ProfilDePoints({{1, 1}, {2, 2}});
    // With nothing to work on, the target is left alone instead of being cleared.
    env.EnveloppeProfils(nullptr, nullptr);
    ExpectPoints({{1, 1}, {2, 2}}, env, 0.0f);
    NCListeTabFixe<NCSegment2D> vide(100);
    // An empty segment list behaves differently from two null profiles: here the target loses its
    // two points.
    env.CalculeEnveloppePleine(vide);
    EXPECT_EQ(0u, env.GetNombre());
}

TEST(NCProfilEvolueEnveloppe, UnsetValuesNeverBecomePoints)
{
    // A single flat segment drawn inwards leaves nothing above its level.
    NCListeTabFixe<NCSegment2D> segs(100);
    *segs.AjouteElement() = NCSegment2D(NCVecteur2D(4, 0), NCVecteur2D(1, 0));
    NCProfilEvolue env;
    env.CalculeEnveloppe(segs);
    // The coordinates given are at most 4, so a value near 1e7 could only be a placeholder for a
    // height where no segment was found.
    for (const auto& [x, y] : PointsDe(env)) EXPECT_LT(std::fabs(x), 1e7f) << y;
    EXPECT_GT(env.GetNombre(), 0u);
}
