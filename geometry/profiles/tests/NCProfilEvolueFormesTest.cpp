/*
 * Checks the operations that turn a profile, or a set of segments, into a different outline:
 * thinning, chaining, shifting in x, closing on the axis x = 0, removing undercuts and
 * subtracting. Each test builds a short outline by hand, calls one operation and compares the
 * resulting elements in order, so starting point and direction matter as much as shape. Several
 * results go into a profile that already holds points, which shows whether old content is replaced
 * or kept. Where an operation can refuse its input, the boolean result is checked, in some cases
 * with the profile's state after the refusal.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

TEST(NCProfilEvolueFormes, SimplifieDropsAlignedPointsKeepsArcNeighbours)
{
    // The point (2, 0.001) strays from the line y = 0 by less than the tolerance 0.01, so both
    // middle points go. The (9, 9) already in s must vanish too, as the output is replaced and not
    // extended.
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {1, 0}, {2, 0.001f}, {3, 0}});
    NCProfilEvolue s = ProfilDePoints({{9, 9}});
    p.Simplifie(s, 0.01f);
    ExpectPoints({{0, 0}, {3, 0}}, s, 0.0f);
    NCProfilEvolue q = ProfilDePoints({{0, 0}, {1, 0}});
    q.AjouteArc(NCVecteur2D(1, 1), NCVecteur2D(1, 0), NCVecteur2D(2, 1), 0, 1);
    q.AjoutePoint(2, 2, 1);
    q.AjoutePoint(2, 3, 1);
    q.Simplifie(s, 0.01f);
    // (1, 0) leads into the arc, and (2, 2) lies in line between the arc's end (2, 1) and (2, 3).
    // Both stay because they touch an arc, so all five elements survive.
    EXPECT_EQ(5u, s.GetNombre());
}

namespace {
NCListeTabFixe<NCSegment2D> Segments(std::vector<NCSegment2D> v)
{
    NCListeTabFixe<NCSegment2D> l(100);
    for (const NCSegment2D& s : v) *l.AjouteElement() = s;
    return l;
}
NCSegment2D S(float ax, float ay, float bx, float by) { return NCSegment2D(NCVecteur2D(ax, ay), NCVecteur2D(bx, by)); }
} // namespace

TEST(NCProfilEvolueFormes, ChaineSegmentsRebuildsRectangle)
{
    NCProfilEvolue p;
    // The segments come unordered and with mixed directions. The chain starts at the second end of
    // the first segment, (4, 10), and takes the third, second and fourth by matching ends. The
    // first segment then closes it, which is why (4, 10) appears at both ends of the result.
    ASSERT_TRUE(p.ChaineSegments(Segments({S(0, 10, 4, 10), S(4, 0, 0, 0), S(4, 10, 4, 0), S(0, 0, 0, 10)})));
    ExpectPoints({{4, 10}, {4, 0}, {0, 0}, {0, 10}, {4, 10}}, p, 0.0f);
    NCListeTabFixe<NCSegment2D> vide(100);
    EXPECT_FALSE(p.ChaineSegments(vide));
    // A refused empty list leaves the five points of the previous call in place.
    EXPECT_EQ(5u, p.GetNombre());
}

TEST(NCProfilEvolueFormes, ChaineSegmentsFailsWithMoreThanFiveStraySegments)
{
    std::vector<NCSegment2D> base = {S(0, 10, 4, 10), S(4, 0, 0, 0), S(4, 10, 4, 0), S(0, 0, 0, 10)};
    for (int extra : {5, 6}) {
        std::vector<NCSegment2D> v = base;
        // The stray segments are 1 long and 9 apart, so they can join neither the rectangle nor
        // each other. Five leftovers are still accepted, the sixth makes the call fail.
        for (int i = 0; i < extra; ++i) v.push_back(S(100 + 10 * i, 100, 101 + 10 * i, 100));
        NCProfilEvolue p;
        EXPECT_EQ(extra == 5, p.ChaineSegments(Segments(v))) << extra;
    }
}

TEST(NCProfilEvolueFormes, DecaleRayonClampsAndEmitsAxisPoint)
{
    const NCProfilEvolue src = ProfilDePoints({{0.5f, 0}, {3, 5}});
    NCProfilEvolue p;
    // x = 0.5 - 1 would be negative and is clamped to 0, while 3 becomes 2. The added (0, 5) keeps
    // the outline on the axis up to the height of the next point instead of slanting from (0, 0)
    // to (2, 5).
    p.DecaleRayon(src, -1.0f, 0.1f);
    ExpectPoints({{0, 0}, {0, 5}, {2, 5}}, p, 0.0f);
    NCProfilEvolue q = ProfilDePoints({{7, 7}});
    // A shift as small as 0.005 is not applied: the source points come back exactly, replacing the
    // (7, 7) held before.
    q.DecaleRayon(src, 0.005f, 0.1f);
    ExpectPoints({{0.5f, 0}, {3, 5}}, q, 0.0f);
}

TEST(NCProfilEvolueFormes, DecaleRayonTranslatesOrStepsArcs)
{
    NCProfilEvolue src;
    src.AjouteArc(NCVecteur2D(0, 5), NCVecteur2D(0, 0), NCVecteur2D(0, 10), 0, 1);
    NCProfilEvolue p;
    // Moving outwards keeps a true arc with its centre shifted from x = 0 to 1; a point element is
    // put before it.
    p.DecaleRayon(src, 1.0f, 0.1f);
    ASSERT_EQ(2u, p.GetNombre());
    EXPECT_EQ(1, p.At(1).m_type);
    EXPECT_EQ(1.0f, p.At(1).m_arc.center.x);
    NCProfilEvolue q;
    // Moving inwards takes the arc's ends to x = -1, so the arc cannot stay whole. It becomes
    // plain points, the first on the axis and all later ones strictly outside it.
    q.DecaleRayon(src, -1.0f, 0.1f);
    ASSERT_GT(q.GetNombre(), 3u);
    EXPECT_EQ(0.0f, q.At(0).m_point.x);
    for (UINT i = 1; i < q.GetNombre(); ++i) {
        EXPECT_EQ(0, q.At(i).m_type);
        EXPECT_GT(q.At(i).m_point.x, 0.0f);
    }
}

TEST(NCProfilEvolueFormes, RemplitAxeOfRing)
{
    NCProfilEvolue p = ProfilDePoints({{2, 0}, {5, 0}, {5, 10}, {2, 10}, {2, 0}});
    EXPECT_TRUE(p.RemplitAxe(1));
    // The inner wall at x = 2 is moved onto the axis, and the repeated closing point disappears,
    // leaving an open outline that starts and ends at x = 0.
    ExpectPoints({{0, 0}, {5, 0}, {5, 10}, {0, 10}}, p, 0.0f);
    NCProfilEvolue plat = ProfilDePoints({{2, 0}, {5, 0}});
    EXPECT_FALSE(plat.RemplitAxe(1));
    EXPECT_EQ(2u, plat.GetNombre());
}

TEST(NCProfilEvolueFormes, SupprimeContreDepouillesRaisesToReachedMaximum)
{
    NCProfilEvolue p = ProfilDePoints({{1, 0}, {3, 1}, {2, 2}, {4, 3}});
    ASSERT_TRUE(p.IsSensTrigo(0.01f));
    p.m_point_accroche1 = 6;
    p.SupprimeContreDepouilles();
    // Read in list order, x may not fall below the largest value already met: 1, 3, 2, 4 becomes
    // 1, 3, 3, 4, with y unchanged.
    ExpectPoints({{1, 0}, {3, 1}, {3, 2}, {4, 3}}, p, 0.0f);
    EXPECT_EQ(6.0f, p.m_point_accroche1);
}

TEST(NCProfilEvolueFormes, AjoutePointsFinArcOnlyOnce)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}});
    p.AjouteArc(NCVecteur2D(0, 5), NCVecteur2D(0, 0), NCVecteur2D(5, 5), 0, 0);
    // The added point repeats the arc's end (5, 5) and takes over its flag 0. Since a point then
    // follows the arc, the second call finds nothing to add and returns false.
    EXPECT_TRUE(p.AjoutePointsFinArc());
    ASSERT_EQ(3u, p.GetNombre());
    EXPECT_EQ(5.0f, p.At(2).m_point.x);
    EXPECT_EQ(0, p.At(2).coupant);
    EXPECT_FALSE(p.AjoutePointsFinArc());
    EXPECT_EQ(3u, p.GetNombre());
}

TEST(NCProfilEvolueFormes, SoustraitCutsANotch)
{
    // Rising outlines, whose sections follow them (flat runs would fold the section back).
    const NCProfilEvolue a = ProfilDePoints({{0, 0}, {10, 1}, {10, 9}, {0, 10}});
    const NCProfilEvolue b = ProfilDePoints({{8, 3}, {12, 4}, {12, 6}, {8, 7}});
    NCProfilEvolue p;
    p.m_point_accroche0 = 2;
    ASSERT_TRUE(p.Soustrait(&a, &b));
    // The edges of b cross x = 10 halfway along, at y = 3.5 and y = 6.5. Between these the result
    // follows b backwards through (8, 3) and (8, 7), which forms the notch.
    ExpectPoints({{0, 0}, {10, 1}, {10, 3.5f}, {8, 3}, {8, 7}, {10, 6.5f}, {10, 9}, {0, 10}}, p);
    EXPECT_EQ(0, p.At(0).coupant);
    EXPECT_EQ(2.0f, p.m_point_accroche0);
    EXPECT_FALSE(p.Soustrait(nullptr, &b));
}

TEST(NCProfilEvolueFormes, SoustraitOfEmptyProfilesGivesEmptyProfile)
{
    const NCProfilEvolue vide;
    const NCProfilEvolue b = ProfilDePoints({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    NCProfilEvolue p = ProfilDePoints({{3, 3}});
    // An empty first profile counts as success, so true does not promise any elements; the old (3,
    // 3) is cleared.
    EXPECT_TRUE(p.Soustrait(&vide, &b));
    EXPECT_EQ(0u, p.GetNombre());
}

TEST(NCProfilEvolueFormes, ChercheZoneFindsSecondRun)
{
    NCProfilEvolue p;
    for (int f : {0, 1, 1, 0, 1, 1}) p.AjoutePoint(0, 0, f);
    UINT premier = 9, dernier = 9;
    // The first argument is the rank of the run, counted from 0, and the second the flag looked
    // for. The second run of ones covers elements 4 and 5, yet premier is 3: it names the element
    // just before the run.
    EXPECT_TRUE(p.ChercheZone(1, 1, premier, dernier));
    EXPECT_EQ(3u, premier);
    EXPECT_EQ(5u, dernier);
    EXPECT_TRUE(p.ChercheZone(0, 1, premier, dernier));
    EXPECT_EQ(0u, premier);
    EXPECT_EQ(2u, dernier);
    EXPECT_FALSE(p.ChercheZone(2, 1, premier, dernier));
}
