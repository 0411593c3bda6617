/*
 * Checks the building blocks used to triangulate a trimmed surface: the context a surface owns,
 * the knot line lookups, the links between an outer contour and its holes, and the mark taken from
 * contour segments. The inputs are small loops in (u, v) whose answers can be read from the
 * coordinates. ExtremesContours must run before PointsProchesExterieur, which starts from the
 * extreme points it found. Vertices are recognised by their identifiers, so the helpers number
 * them with care.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

// The 3-D point is (u, v, 0), so distances in space and in the parameter plane are the same.
NCFacetSommetBord Point(float u, float v, int id)
{
    NCFacetSommetBord p;
    p.m_ID = NCSommetID(id, -1);
    p.m_UV.Set(u, v);
    p.m_PN.m_Point = NCVecteur3D(u, v, 0);
    return p;
}

// Writes a closed loop by repeating the first point under its own identifier: four points starting
// at 10 are named 10, 11, 12, 13, 10. The starting number keeps the names of two loops apart.
void Boucle(NCListeTabFixe<NCFacetSommetBord>& l, const std::vector<NCVecteur2D>& pts, int premier)
{
    int id = premier;
    for (const NCVecteur2D& p : pts) AjouteCopie(l, Point(p.x, p.y, id++));
    AjouteCopie(l, Point(pts[0].x, pts[0].y, premier));
}

NCSommet Sommet(float u, float v, int id)
{
    NCSommet s;
    s.m_ID = NCSommetID(id, -1);
    s.m_UV.Set(u, v);
    return s;
}

} // namespace

TEST(NCTriangulation, NewContextAndItsReplacementByTheSurface)
{
    NCPlan plan;
    plan.CreeTriangulation();
    NCTriangulation* t = plan.m_pTriangulation;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_pTriangles->m_Triangles.GetNombre(), 0u);
    EXPECT_EQ(t->m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    EXPECT_EQ(t->m_pTriangles->m_Triangles.GetTailleBloc(), 100u);
    EXPECT_EQ(t->m_pTriangles->m_TrianglesInverses.GetTailleBloc(), 4u);
    EXPECT_EQ(t->m_bActive, 1);
    // The box starts inverted, with its minimum above its maximum, so that the first point added
    // can set both bounds.
    EXPECT_GT(t->m_Boite.m_Min.x, t->m_Boite.m_Max.x);
    EXPECT_EQ(t->NouveauNumeroSommet(), 0);
    EXPECT_EQ(t->NouveauNumeroSommet(), 1);
    // Adds a triangle so that the empty list found after the replacement proves that the context
    // is new.
    t->m_pTriangles->m_Triangles.AjouteElement();
    // From here the context is read through the plane again, because t still refers to the
    // replaced one. Vertex numbering also restarts at 0.
    plan.CreeTriangulation();
    EXPECT_EQ(plan.m_pTriangulation->m_pTriangles->m_Triangles.GetNombre(), 0u);
    EXPECT_EQ(plan.m_pTriangulation->NouveauNumeroSommet(), 0);
    // A new triangle's corners are unnamed with a valid normal.
    NCFacetTri* f = plan.m_pTriangulation->m_pTriangles->m_Triangles.AjouteElement();
    EXPECT_EQ(f->m_Sommets[2].m_ID.m_nId2, -1);
    EXPECT_EQ(f->m_Sommets[2].m_PN.m_bNormaleValide, 1);
}

TEST(NCTriangulation, KnotLineTestsReadTheirOwnBorrowedList)
{
    NCTriangulation t(nullptr);
    // With no list attached, no value is a knot.
    EXPECT_FALSE(t.IsNoeudU(0.5f));
    NCListeTabFixe<float> vide(200), u(200), presque(200);
    AjouteCopie(u, 0.25f);
    AjouteCopie(u, 0.5f);
    // This rounds to a float two steps above 0.5, about 1.2e-7 away. Its refusal further down
    // shows that the lookup does not accept near values.
    AjouteCopie(presque, 0.5000001f);
    t.m_pNoeudsU = &u;
    EXPECT_TRUE(t.IsNoeudU(0.5f));
    // The list attached for u must not answer for v.
    EXPECT_FALSE(t.IsNoeudV(0.5f));
    t.m_pNoeudsV = &vide;
    EXPECT_FALSE(t.IsNoeudV(0.5f));
    t.m_pNoeudsV = &presque;
    EXPECT_FALSE(t.IsNoeudV(0.5f));
    t.m_pNoeudsV = &u;
    EXPECT_TRUE(t.IsNoeudV(0.25f));
}

TEST(NCTriangulation, ExtremesKeepTheFirstPointOfATie)
{
    NCListeTabFixe<NCFacetSommetBord> c(100), vide(100);
    // The points at index 1 and 2 share the lowest u, 0, and the earlier one must be kept. The
    // loop is left open, since extremes do not need the closing point.
    for (const NCVecteur2D& p : std::vector<NCVecteur2D>{{1, 1}, {0, 1}, {0, 2}, {2, 0}})
        AjouteCopie(c, Point(p.x, p.y, 0));
    NCListeTabFixe<NCFacetSommetBord>* contours[2] = {&c, &vide};
    // Indexed by contour, then 0 for the minimum and 1 for the maximum.
    float pu[2][2], pv[2][2];
    NCBoite3D boites[2];
    NCFacetSommetBord* minU[2] = {nullptr, nullptr};
    NCFacetSommetBord* maxU[2] = {nullptr, nullptr};
    NCFacetSommetBord* minV[2] = {nullptr, nullptr};
    NCFacetSommetBord* maxV[2] = {nullptr, nullptr};
    NCTriangulation::ExtremesContours(2, contours, pu, pv, boites, minU, maxU, minV, maxV);
    EXPECT_EQ(minU[0], c.Element(1));
    EXPECT_EQ(maxU[0], c.Element(3));
    EXPECT_EQ(minV[0], c.Element(3));
    EXPECT_EQ(maxV[0], c.Element(2));
    EXPECT_EQ(pu[0][0], 0.f);
    EXPECT_EQ(pu[0][1], 2.f);
    EXPECT_EQ(pv[0][0], 0.f);
    EXPECT_EQ(pv[0][1], 2.f);
    EXPECT_EQ(boites[0].m_Max.x, 2.f);
    // An empty contour keeps the starting bounds, a minimum of 1000000 and a maximum of -1000000,
    // so its range is inverted and its extreme points stay null.
    EXPECT_EQ(pu[1][0], 1000000.f);
    EXPECT_EQ(pv[1][1], -1000000.f);
    EXPECT_EQ(minU[1], nullptr);
}

// For each extreme point of a hole, the nearest outer point lying further out in the same
// direction is expected. These pairs are candidates for joining the hole to the outer contour.
TEST(NCTriangulation, NearestOuterPointsBeyondEachHoleExtreme)
{
    NCListeTabFixe<NCFacetSommetBord> exterieur(100), trou(100);
    Boucle(exterieur, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}, 0);
    Boucle(trou, {{2, 4}, {2, 6}, {4, 6}, {4, 4}}, 10);
    NCListeTabFixe<NCFacetSommetBord>* contours[2] = {&exterieur, &trou};
    float pu[2][2], pv[2][2];
    NCBoite3D boites[2];
    // The four rows hold the u-minimum, u-maximum, v-minimum and v-maximum points, the order in
    // which both functions take them.
    NCFacetSommetBord* ext[4][2] = {};
    NCTriangulation::ExtremesContours(2, contours, pu, pv, boites, ext[0], ext[1], ext[2], ext[3]);
    NCFacetSommetBord* proche[4][2] = {};
    // A marker whose address shows whether an entry was written.
    NCFacetSommetBord marque;
    proche[0][0] = &marque;
    NCTriangulation::PointsProchesExterieur(2, contours, ext[0], ext[1], ext[2], ext[3], proche[0], proche[1],
                                            proche[2], proche[3]);
    EXPECT_EQ(proche[0][0], &marque); // the outer contour's entries are not written
    ASSERT_NE(proche[0][1], nullptr);
    // Of the outer points with u below 2, (0, 5) is at a squared distance of 5, against 20 for (0,
    // 0) and 40 for (0, 10).
    EXPECT_EQ(proche[0][1]->m_ID.m_nId1, 4); // (0, 5) nearest to (2, 4)
    ASSERT_NE(proche[1][1], nullptr);
    EXPECT_EQ(proche[1][1]->m_ID.m_nId1, 2); // (10, 10) nearest to (4, 6), the first u-maximum
    ASSERT_NE(proche[2][1], nullptr);
    EXPECT_EQ(proche[2][1]->m_ID.m_nId1, 0);
    ASSERT_NE(proche[3][1], nullptr);
    EXPECT_EQ(proche[3][1]->m_ID.m_nId1, 3);

    // A hole reaching left of every outer point has no nearest u-minimum point.
    NCListeTabFixe<NCFacetSommetBord> large(100);
    // The lowest u is -1 while the outer contour stops at 0, so no outer point lies beyond it.
    Boucle(large, {{-1, 4}, {4, 4}, {4, 6}}, 20);
    contours[1] = &large;
    NCTriangulation::ExtremesContours(2, contours, pu, pv, boites, ext[0], ext[1], ext[2], ext[3]);
    NCTriangulation::PointsProchesExterieur(2, contours, ext[0], ext[1], ext[2], ext[3], proche[0], proche[1],
                                            proche[2], proche[3]);
    // The entry held a point from the previous call, so it must be reset to null and not merely
    // left alone.
    EXPECT_EQ(proche[0][1], nullptr);
    EXPECT_NE(proche[1][1], nullptr);
    // A single contour writes nothing.
    proche[0][1] = &marque;
    NCTriangulation::PointsProchesExterieur(1, contours, ext[0], ext[1], ext[2], ext[3], proche[0], proche[1],
                                            proche[2], proche[3]);
    EXPECT_EQ(proche[0][1], &marque);
}

TEST(NCTriangulation, FreeDiagonalsSegmentsAndLinks)
{
    // A U-shaped polygon whose notch wall blocks the diagonals that pass it.
    NCListeTabFixe<NCSommet> poly(10);
    const NCVecteur2D pts[] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    int id = 0;
    // The polygon is stored without repeating its first vertex, unlike the loops made by Boucle.
    for (const NCVecteur2D& p : pts) AjouteCopie(poly, Sommet(p.x, p.y, id++));
    // The diagonal from (3, 3) to (1, 1) meets the wall u = 2 of the notch at (2, 2).
    EXPECT_FALSE(NCTriangulation::DiagonaleLibre(poly, *poly.Element(2), *poly.Element(5)));
    EXPECT_FALSE(NCTriangulation::DiagonaleLibre(poly, *poly.Element(0), *poly.Element(2)));
    // The diagonal ends at (2, 1), where two sides of the notch start. Sides that share an end
    // with the diagonal do not block it.
    EXPECT_TRUE(NCTriangulation::DiagonaleLibre(poly, *poly.Element(0), *poly.Element(4)));
    EXPECT_TRUE(NCTriangulation::DiagonaleLibre(poly, *poly.Element(0), *poly.Element(5)));
    // Only crossings count: the segment over the notch's open side is free.
    EXPECT_TRUE(NCTriangulation::DiagonaleLibre(poly, *poly.Element(3), *poly.Element(6)));

    NCListeTabFixe<NCFacetSommetBord> trou(100);
    Boucle(trou, {{4, 4}, {4, 6}, {6, 6}, {6, 4}}, 10);
    NCListeTabFixe<NCFacetSommetBord>* boucles[1] = {&trou};
    // Bounds of the loop in u and v, given by hand here. SegmentLibre uses them to discard loops
    // before looking at their sides.
    const float pu[1][2] = {{4, 6}}, pv[1][2] = {{4, 6}};
    const NCFacetSommetBord a = Point(0, 5, 1), b = Point(10, 5, 2), c = Point(0, 0, 3);
    EXPECT_FALSE(NCTriangulation::SegmentLibre(a, b, 1, boucles, pu, pv));
    EXPECT_TRUE(NCTriangulation::SegmentLibre(a, c, 1, boucles, pu, pv));
    // Ranges that miss the segment skip the loop.
    const float ailleurs[1][2] = {{20, 30}};
    // The same segment was blocked above. It now passes because the range 20 to 30 does not meet
    // its u from 0 to 10, so wrong bounds would hide real crossings.
    EXPECT_TRUE(NCTriangulation::SegmentLibre(a, b, 1, boucles, ailleurs, pv));
    // A segment ending on a loop vertex ignores the sides at that vertex.
    const NCFacetSommetBord coin = *trou.Element(0);
    EXPECT_TRUE(NCTriangulation::SegmentLibre(c, coin, 1, boucles, pu, pv));
    EXPECT_TRUE(NCTriangulation::LienLibre(NCVecteur2D(0, 0), coin, 1, boucles));
    // Coming from (10, 10), the link crosses the hole through (6, 6) before reaching its corner.
    // The sides that meet at (6, 6) are not those of the end vertex, so they still block it.
    EXPECT_FALSE(NCTriangulation::LienLibre(NCVecteur2D(10, 10), coin, 1, boucles));
}

TEST(NCTriangulation, MarkFollowsTheCountsOfTheContourSegments)
{
    NCPlan s;
    NCTriangulation t(&s);
    t.ChercheSegmentsMarques();
    EXPECT_EQ(t.m_bMarque, 0); // no contour
    for (int c = 0; c < 2; ++c) {
        NCContour* contour = s.m_Contours.AjouteElement();
        for (int i = 0; i < 3; ++i) {
            auto* segment = new NCContourSegment;
            segment->m_pContour = contour;
            segment->m_nIndice = i;
            contour->m_Segments.push_back(segment);
        }
    }
    NCContourSegment* dernier = s.m_Contours.Element(1)->Segment(2);
    // Set beforehand to show that the search clears an old mark when it finds no count.
    t.m_bMarque = 1;
    t.ChercheSegmentsMarques();
    EXPECT_EQ(t.m_bMarque, 0);
    // The last segment of the last contour is chosen so that a search ending early would miss it.
    dernier->m_nReserve2 = 2;
    t.ChercheSegmentsMarques();
    EXPECT_EQ(t.m_bMarque, 1);
    dernier->m_nReserve2 = 0;
    // A negative count also sets the mark: the test is for non-zero, not for positive.
    s.m_Contours.Element(0)->Segment(0)->m_nReserve2 = -1;
    t.ChercheSegmentsMarques();
    EXPECT_EQ(t.m_bMarque, 1);
}
