/*
 * Checks how polyline sections are crossed, freed of self-crossings and subtracted. A section is
 * built from a vertex list, closed by repeating its first point, and results are compared as
 * vertex lists. IntersecteSections inserts the crossing points into both sections and fills a list
 * whose entries carry the indexes that SectionEntreDans takes, so it has to run first. It changes
 * its arguments, whereas DifferenceSections gives its inputs back as they were.
 */
#include "geometry/profiles/DifferenceSections.h"
#include "geometry/profiles/IntersectionsSections.h"

#include "geometry/profiles/tests/SectionTestOutils.h"

#include <gtest/gtest.h>

namespace {
Sommets Decale(const Sommets& s, float dx, float dy)
{
    Sommets r;
    for (const auto& [x, y] : s) r.emplace_back(x + dx, y + dy);
    return r;
}

Sommets Rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}; }
} // namespace

TEST(IntersectionsSections, SegmentsWithToleranceCases)
{
    // Overlaps give one or two points: (1, 0)-(3, 0) leaves the first segment at (2, 0) and counts
    // once, at its own start, while a second segment lying wholly within the first gives both its
    // ends. Only p1 is compared, and only when n is positive.
    struct Cas {
        float ax, ay, bx, by, cx, cy, dx, dy;
        int n;
        float px, py;
    } cas[] = {
        {0, 0, 2, 0, 1, -1, 1, 1, 1, 1, 0}, {0, 0, 2, 0, 1, 0, 3, 0, 1, 1, 0}, {0, 0, 2, 0, 2, 0, 2, 2, 1, 2, 0},
        {0, 0, 1, 0, 5, 1, 5, 2, 0, 0, 0},  {0, 0, 4, 0, 1, 0, 3, 0, 2, 1, 0},
    };
    for (const Cas& c : cas) {
        NCVecteur2D p1, p2;
        const int n = IntersecteSegmentsTolerance(NCVecteur2D(c.ax, c.ay), NCVecteur2D(c.bx, c.by),
                                                  NCVecteur2D(c.cx, c.cy), NCVecteur2D(c.dx, c.dy), p1, p2, 0.001f);
        ASSERT_EQ(c.n, n) << c.cx << "," << c.cy;
        if (n > 0) {
            EXPECT_NEAR(c.px, p1.x, 1e-5);
            EXPECT_NEAR(c.py, p1.y, 1e-5);
        }
    }
}

TEST(IntersectionsSections, CrossingsOfShiftedSquaresAreInsertedAndMarked)
{
    NCProfil2D a = Section(kCarre);
    NCProfil2D b = Section(Decale(kCarre, 0.5f, 0.5f));
    NCListeTabFixe<NCProfil2DInter> liste(100);
    ASSERT_EQ(2, IntersecteSections(a, b, liste, 0.001f));
    const NCProfil2DInter& r0 = *liste.Element(0);
    const NCProfil2DInter& r1 = *liste.Element(1);
    EXPECT_FLOAT_EQ(1.0f, r0.x);
    EXPECT_FLOAT_EQ(0.5f, r0.y);
    // A position is the edge's number counted from 1 plus the fraction along it, in the section as
    // it was before insertion. (1, 0.5) is halfway along A's second edge, hence 2.5, and halfway
    // along B's first, hence 1.5. indexA and indexB below count from 0 in the enlarged sections.
    EXPECT_FLOAT_EQ(2.5f, r0.positionA);
    EXPECT_FLOAT_EQ(1.5f, r0.positionB);
    EXPECT_FLOAT_EQ(0.5f, r1.x);
    EXPECT_FLOAT_EQ(1.0f, r1.y);
    EXPECT_FLOAT_EQ(3.5f, r1.positionA);
    EXPECT_FLOAT_EQ(4.5f, r1.positionB);
    ExpectSommets({{0, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0}}, a);
    ExpectSommets({{0.5f, 0.5f}, {1, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}, {0.5f, 1}, {0.5f, 0.5f}}, b);
    for (UINT i = 0; i < a.GetNombre(); ++i) {
        const bool croisement = i == 2 || i == 4;
        EXPECT_EQ(croisement, a.At(i).m_marque != 0) << i;
    }
    // The inserted vertices point at the list's own entries, not at copies.
    EXPECT_EQ(&r0, a.At(2).GetInter());
    EXPECT_EQ(&r1, a.At(4).GetInter());
    EXPECT_EQ(&r0, b.At(1).GetInter());
    EXPECT_EQ(&r1, b.At(5).GetInter());
    EXPECT_EQ(2, r0.indexA);
    EXPECT_EQ(1, r0.indexB);
    EXPECT_EQ(1, r0.insereA);
    EXPECT_EQ(1, r1.insereB);
}

TEST(IntersectionsSections, SharedLinesCountCornersAsCrossings)
{
    NCProfil2D a = Section(kCarre);
    NCProfil2D b = Section(Decale(kCarre, 0.5f, 0));
    NCListeTabFixe<NCProfil2DInter> liste(100);
    ASSERT_EQ(4, IntersecteSections(a, b, liste, 0.001f));
    const float attendu[4][2] = {{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}};
    for (UINT i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(attendu[i][0], liste.Element(i)->x) << i;
        EXPECT_FLOAT_EQ(attendu[i][1], liste.Element(i)->y) << i;
    }
    // Each section has five points and gains two: A gets (0.5, 0) and (0.5, 1), B gets (1, 0) and
    // (1, 1). The other two crossings are corners it already has.
    EXPECT_EQ(7u, a.GetNombre());
    EXPECT_EQ(7u, b.GetNombre());
}

TEST(IntersectionsSections, SectionEntreDansFollowsB)
{
    // B's next crossing lies on A's boundary: Contient gives 2 there and the answer is -1.
    NCProfil2D a = Section(Rectangle(0, 0, 10, 10));
    NCProfil2D b = Section(Rectangle(8, 3, 12, 7));
    NCListeTabFixe<NCProfil2DInter> liste(100);
    ASSERT_EQ(2, IntersecteSections(a, b, liste, 0.001f));
    const NCProfil2DInter& r = *liste.Element(0);
    EXPECT_EQ(-1, SectionEntreDans(a, UINT(r.indexA), b, UINT(r.indexB), 0.001f));
}

TEST(IntersectionsSections, SectionEntreDansAlongTheNextEdgeOfA)
{
    // B runs along A's bottom edge from (2, 0) to (10, 0): the side is told by a point just past
    // (2, 0) along B's incoming edge, which points into A.
    for (const bool montant : {true, false}) {
        NCProfil2D a = Section(Rectangle(0, 0, 10, 10));
        NCProfil2D b = montant ? Section({{2, -5}, {2, 0}, {10, 0}, {10, -5}, {2, -5}})
                               : Section({{3, 5}, {2, 0}, {10, 0}, {10, -5}, {3, 5}});
        NCListeTabFixe<NCProfil2DInter> liste(100);
        ASSERT_GE(IntersecteSections(a, b, liste, 0.001f), 1);
        const NCProfil2DInter* r = nullptr;
        // Found by its place, since the number of crossings is only bounded from below here.
        for (UINT i = 0; i < liste.GetNombre(); ++i)
            if (liste.Element(i)->GetPoint().IsEgal(NCVecteur2D(2, 0), 0.001f)) r = liste.Element(i);
        ASSERT_NE(nullptr, r);
        // Carried on past (2, 0), the edge from (2, -5) enters y > 0, inside A, and gives 1; the
        // edge from (3, 5) goes on to y < 0, outside, and gives -1.
        EXPECT_EQ(montant ? 1 : -1, SectionEntreDans(a, UINT(r->indexA), b, UINT(r->indexB), 0.001f));
    }
}

TEST(IntersectionsSections, TouchingSquaresKeepTheirOutline)
{
    const Sommets entree = {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}, {0, 0}};
    NCProfil2D s = Section(entree);
    NCProfil2D t;
    ASSERT_TRUE(SupprimeAutoIntersections(s, t, 0.001f));
    Sommets attendu = entree;
    // The result repeats the closing point once more: ten points for the nine given.
    attendu.emplace_back(0, 0);
    ExpectSommets(attendu, t, 0.0f);
    for (UINT i = 0; i < t.GetNombre(); ++i) EXPECT_EQ(0u, t.At(i).m_marque);
    EXPECT_EQ(entree.size(), s.GetNombre());
}

TEST(IntersectionsSections, BowTieWalkThrowsTwo)
{
    NCProfil2D s = Section({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}});
    NCProfil2D t;
    try {
        SupprimeAutoIntersections(s, t, 0.001f);
        FAIL() << "no throw";
    } catch (int e) {
        EXPECT_EQ(2, e);
    }
    // The input is not restored after the throw: the crossing (1, 1) stays inserted on both edges
    // that meet there.
    ExpectSommets({{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}, {0, 0}}, s);
}

TEST(IntersectionsSections, NoSelfCrossingAndShortSections)
{
    NCProfil2D s = Section(kCarre);
    NCProfil2D t = Section({{9, 9}});
    EXPECT_FALSE(SupprimeAutoIntersections(s, t, 0.001f));
    // False leaves t in one of two states: emptied when a full section has no self-crossing, even
    // if t held points before, or a copy of the input when that has only three points.
    EXPECT_EQ(0u, t.GetNombre());
    NCProfil2D trois = Section({{0, 0}, {1, 0}, {0, 0}});
    EXPECT_FALSE(SupprimeAutoIntersections(trois, t, 0.001f));
    ExpectSommets({{0, 0}, {1, 0}, {0, 0}}, t);
}

TEST(DifferenceSections, NotchInSquare)
{
    NCProfil2D a = Section(Rectangle(0, 0, 10, 10));
    NCProfil2D b = Section(Rectangle(8, 3, 12, 7));
    const Sommets entreeA = SommetsDe(a), entreeB = SommetsDe(b);
    NCListeS<NCProfil2D> r;
    ASSERT_TRUE(DifferenceSections(a, b, r, 0.0001f));
    ASSERT_EQ(1u, r.GetNombre());
    // The walk follows A to (10, 3), then B against its own sense through (8, 3) and (8, 7), and
    // rejoins A at (10, 7).
    ExpectSommets({{0, 0}, {10, 0}, {10, 3}, {8, 3}, {8, 7}, {10, 7}, {10, 10}, {0, 10}, {0, 0}}, *r.Element(0));
    ExpectSommets(entreeA, a, 0.0f);
    ExpectSommets(entreeB, b, 0.0f);
    for (UINT i = 0; i < a.GetNombre(); ++i) EXPECT_EQ(0u, a.At(i).m_marque);
}

TEST(DifferenceSections, WithoutCrossings)
{
    NCProfil2D a = Section(Rectangle(2, 2, 4, 4));
    NCProfil2D b = Section(Rectangle(0, 0, 10, 10));
    NCListeS<NCProfil2D> r;
    EXPECT_TRUE(DifferenceSections(a, b, r, 0.0001f));
    ASSERT_EQ(1u, r.GetNombre());
    // An A wholly inside B gives true and one section without points, so the size of the list
    // alone does not show that nothing is left.
    EXPECT_EQ(0u, r.Element(0)->GetNombre());
    NCListeS<NCProfil2D> r2;
    EXPECT_FALSE(DifferenceSections(b, a, r2, 0.0001f)); // B inside A is not represented
    ExpectSommets(Rectangle(0, 0, 10, 10), *r2.Element(0), 0.0f);
    NCProfil2D c = Section(Rectangle(20, 0, 30, 10));
    NCListeS<NCProfil2D> r3;
    EXPECT_FALSE(DifferenceSections(b, c, r3, 0.0001f));
    ExpectSommets(Rectangle(0, 0, 10, 10), *r3.Element(0), 0.0f);
}

TEST(DifferenceSections, CutIntoTwoParts)
{
    NCProfil2D a = Section(Rectangle(0, 0, 10, 10));
    NCProfil2D b = Section(Rectangle(4, -2, 6, 12));
    NCListeS<NCProfil2D> r;
    ASSERT_TRUE(DifferenceSections(a, b, r, 0.0001f));
    ASSERT_EQ(2u, r.GetNombre());
    // The second part starts at (10, 0), the first corner of A that the first part does not
    // contain.
    ExpectSommets({{0, 0}, {4, 0}, {4, 10}, {0, 10}, {0, 0}}, *r.Element(0));
    ExpectSommets({{10, 0}, {10, 10}, {6, 10}, {6, 0}, {10, 0}}, *r.Element(1));
}
