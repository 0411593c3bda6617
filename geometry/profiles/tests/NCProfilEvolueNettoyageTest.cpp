/*
 * Checks the clean-up passes that work on a profile in place, together with the orientation test
 * and the searches for a neighbouring point. The passes drop close, aligned, folded-back or
 * on-axis elements, or clip whatever lies at negative x, and are compared with the exact outline
 * expected. Several tests first load the three attach fields through one helper and verify them
 * through its twin, because a pass may change the elements but not those fields. The searches are
 * checked for the returned index as well as the point, including what is left in the index when
 * nothing is found.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Three different non-zero values, so that a field that is reset or swapped with another shows up
// in ExpectAccroches.
void Accroches(NCProfilEvolue& p)
{
    p.m_point_accroche0 = 1;
    p.m_point_accroche1 = 2;
    p.m_point_elastique_y = 3;
}
void ExpectAccroches(const NCProfilEvolue& p)
{
    EXPECT_EQ(1.0f, p.m_point_accroche0);
    EXPECT_EQ(2.0f, p.m_point_accroche1);
    EXPECT_EQ(3.0f, p.m_point_elastique_y);
}
} // namespace

TEST(NCProfilEvolueNettoyage, FusionnePointsDropsClosePointsAndPointsInLine)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}, {0.005f, 0}, {5, 0}, {10, 0.001f}, {10, 10}});
    Accroches(p);
    // (0.005, 0) is nearer than 0.01 to the first point. (5, 0) then lies within the tolerance of
    // the line from (0, 0) to (10, 0.001), about 0.0005 off, and goes as well.
    p.FusionnePoints(0.01f, false);
    ExpectPoints({{0, 0}, {10, 0.001f}, {10, 10}}, p, 0.0f);
    ExpectAccroches(p);
}

TEST(NCProfilEvolueNettoyage, FusionnePointsByCuttingFlagAndSmallArcs)
{
    NCProfilEvolue p;
    p.AjoutePoint(0, 5, 1);
    p.AjoutePoint(3, 5, 0); // other flag, same y, further out: dropped
    p.AjoutePoint(1, 5, 1);
    p.AjouteArc(NCVecteur2D(1, 5.001f), NCVecteur2D(1, 5), NCVecteur2D(1.001f, 5.001f), 0, 1);
    p.AjoutePoint(1, 9, 1);
    // The arc's chord is about 0.0014, below the tolerance 0.01, so the whole arc is dropped. (1,
    // 5) stays because the outline turns there.
    p.FusionnePoints(0.01f, true);
    ExpectPoints({{0, 5}, {1, 5}, {1, 9}}, p, 0.0f);
}

TEST(NCProfilEvolueNettoyage, NettoieAxeKeepsOneAxisPointAtEachEnd)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}, {0, 1}, {0, 2}, {5, 2}, {5, 8}, {0, 8}, {0, 9}});
    Accroches(p);
    p.NettoieAxe(0.01f);
    // At the start the last axis point before the outline leaves the axis is kept, (0, 2); at the
    // end the first one after it returns, (0, 8).
    ExpectPoints({{0, 2}, {5, 2}, {5, 8}, {0, 8}}, p, 0.0f);
    ExpectAccroches(p);
}

TEST(NCProfilEvolueNettoyage, CoupeAxeClipsNegativeSide)
{
    NCProfilEvolue p = ProfilDePoints({{5, 0}, {-5, 10}, {5, 20}});
    Accroches(p);
    p.CoupeAxe();
    // The two edges through (-5, 10) cross x = 0 at y = 5 and y = 15. These crossings take the
    // place of the negative point, joined by a run along the axis.
    ExpectPoints({{5, 0}, {0, 5}, {0, 15}, {5, 20}}, p);
    ExpectAccroches(p);
}

TEST(NCProfilEvolueNettoyage, CoupeAxeSplitsArcCrossingTheAxis)
{
    // Arc about (1, 10) of radius 5 from (1, 5) counter-clockwise round to (1, 15) through x = -4.
    NCProfilEvolue p;
    p.AjoutePoint(1, 0, 1);
    // On this circle x = 0 gives (y - 10)² = 25 - 1, so the crossings lie at y = 10 ± √24, about
    // 5.10 and 14.90. The middle part beyond the axis is cut out and a short arc remains on each
    // side.
    p.AjouteArc(NCVecteur2D(1, 10), NCVecteur2D(1, 5), NCVecteur2D(1, 15), 1, 1);
    p.AjoutePoint(1, 20, 1);
    p.CoupeAxe();
    // The point at the first crossing repeats the end of the arc before it and is merged away.
    ASSERT_EQ(5u, p.GetNombre());
    EXPECT_EQ(1, p.At(1).m_type);
    EXPECT_NEAR(0.0f, p.At(1).m_arc.end.x, 1e-4);
    EXPECT_NEAR(10.0f - std::sqrt(24.0f), p.At(1).m_arc.end.y, 1e-3);
    EXPECT_EQ(0, p.At(2).m_type);
    EXPECT_NEAR(10.0f + std::sqrt(24.0f), p.At(2).m_point.y, 1e-3);
    EXPECT_EQ(1, p.At(3).m_type);
    EXPECT_NEAR(0.0f, p.At(3).m_arc.start.x, 1e-4);
    // The crossings are computed in floats, so x may miss 0 by a rounding error; an exact
    // comparison with 0 could fail.
    EXPECT_GE(p.GetXMin(), -1e-4f);
}

TEST(NCProfilEvolueNettoyage, IsSensTrigoOfSquares)
{
    // The same square listed the other way round must give the opposite answer: the result depends
    // on the order of the elements.
    EXPECT_TRUE(ProfilDePoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}).IsSensTrigo(0.01f));
    EXPECT_FALSE(ProfilDePoints({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}).IsSensTrigo(0.01f));
    // An open outline from the axis outwards and up.
    EXPECT_TRUE(ProfilDePoints({{0, 0}, {5, 0}, {5, 10}, {0, 10}}).IsSensTrigo(0.01f));
    // Open outlines are judged without a repeated closing point.
    EXPECT_FALSE(ProfilDePoints({{0, 10}, {5, 10}, {5, 0}, {0, 0}}).IsSensTrigo(0.01f));
    NCProfilEvolue arc;
    arc.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(1, 0), NCVecteur2D(0, 1), 1, 1);
    EXPECT_FALSE(arc.IsSensTrigo(0.01f));
}

TEST(NCProfilEvolueNettoyage, ChercheePointsSkipCloseCandidates)
{
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {0.001f, 0}, {5, 0}, {5, 5}});
    NCVecteur2D q;
    UINT i = 99;
    EXPECT_TRUE(p.CherchePointApres(0, q, i, 0.01f, false));
    // Element 1 is only 0.001 from element 0, below the distance 0.01, so the search passes over
    // it.
    EXPECT_EQ(2u, i);
    EXPECT_FALSE(p.CherchePointAvant(0, q, i, 0.01f, false));
    EXPECT_TRUE(p.CherchePointAvant(0, q, i, 0.01f, true));
    EXPECT_EQ(3u, i);
    // The profile has four elements, so 4 is past the end; looping does not make it valid.
    EXPECT_FALSE(p.CherchePointApres(4, q, i, 0.01f, true));
}

TEST(NCProfilEvolueNettoyage, ChercheePointsWalkRoundOnlyWhenLooping)
{
    // Element 3 lies within d of element 0.
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {5, 0}, {5, 5}, {0.001f, 0}});
    // With looping, a walk back from 0 skips 3, which is too close, and stops at 2; a walk on from
    // 3 skips 0 and stops at 1. Without looping both have no element to try, so the index keeps
    // its 99.
    const struct {
        bool avant;
        UINT a;
        bool boucle;
        bool trouve;
        UINT index; // 99: left as it was
        NCVecteur2D point;
    } cas[] = {
        {false, 0, false, true, 1, {5, 0}}, {true, 0, false, false, 99, {}},   {true, 0, true, true, 2, {5, 5}},
        {false, 3, false, false, 99, {}},   {false, 3, true, true, 1, {5, 0}}, {true, 1, false, true, 0, {0, 0}},
        {true, 4, true, false, 99, {}},
    };
    for (const auto& c : cas) {
        // Reset for each case, so that a result left over from the previous one cannot pass for a
        // new one.
        NCVecteur2D q(-1, -1);
        UINT i = 99;
        const bool r =
            c.avant ? p.CherchePointAvant(c.a, q, i, 0.01f, c.boucle) : p.CherchePointApres(c.a, q, i, 0.01f, c.boucle);
        const std::string nom =
            std::string(c.avant ? "avant " : "apres ") + std::to_string(c.a) + (c.boucle ? " boucle" : "");
        EXPECT_EQ(c.trouve, r) << nom;
        EXPECT_EQ(c.index, i) << nom;
        if (c.trouve) {
            EXPECT_TRUE(q.IsEgal(c.point, 1e-6f)) << nom;
        }
    }
    // Nothing far enough: the index is the last element tried.
    const NCProfilEvolue proches = ProfilDePoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});
    NCVecteur2D q;
    UINT i = 99;
    // The index is written during the search even though it fails: going on tries 1 then 2, going
    // back tries 2 then 1. Callers must look at the return value before using the index.
    EXPECT_FALSE(proches.CherchePointApres(0, q, i, 0.01f, true));
    EXPECT_EQ(2u, i);
    EXPECT_FALSE(proches.CherchePointAvant(0, q, i, 0.01f, true));
    EXPECT_EQ(1u, i);
}

TEST(NCProfilEvolueNettoyage, ChercheePointsTakeArcEndsInWalkingOrder)
{
    NCProfilEvolue p;
    p.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(1, 0), NCVecteur2D(0, 1), 0, 1);
    p.AjoutePoint(3, 3, 1);
    NCVecteur2D q;
    UINT i = 99;
    // Both searches from element 1 land on the arc at element 0, so the direction of the walk
    // alone decides which of its ends is returned.
    ASSERT_TRUE(p.CherchePointAvant(1, q, i, 0.01f, false));
    EXPECT_EQ(0u, i);
    EXPECT_TRUE(q.IsEgal(NCVecteur2D(0, 1), 1e-6f)); // walking back: the end first
    ASSERT_TRUE(p.CherchePointApres(1, q, i, 0.01f, true));
    EXPECT_EQ(0u, i);
    EXPECT_TRUE(q.IsEgal(NCVecteur2D(1, 0), 1e-6f)); // walking on: the start first
}

TEST(NCProfilEvolueNettoyage, SupprimeRetoursDropsFoldBack)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}, {5, 0}, {2, 0}, {2, 5}});
    Accroches(p);
    p.SupprimeRetours();
    // The outline runs out to x = 5 and back over itself to x = 2. Dropping the turning point (5,
    // 0) leaves the direct run to (2, 0).
    ExpectPoints({{0, 0}, {2, 0}, {2, 5}}, p, 0.0f);
    ExpectAccroches(p);
}
