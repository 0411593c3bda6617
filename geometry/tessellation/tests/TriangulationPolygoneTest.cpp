#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

struct Pt {
    float u, v;
    int id;
};

void Remplit(NCListeTabFixe<NCSommet>& p, const std::vector<Pt>& pts)
{
    for (const Pt& x : pts) {
        NCSommet s;
        s.m_ID = NCSommetID(x.id, -1);
        s.m_UV.Set(x.u, x.v);
        s.m_PN.m_Point = NCVecteur3D(x.u, x.v, 0);
        s.m_PN.m_Normale = NCVecteur3D(0, 0, 1);
        AjouteCopie(p, s);
    }
}

// Total (u, v) area of a triangle list, signed counter-clockwise.
double Aire(NCListeTabFixe<NCFacetTri>& l)
{
    double a = 0.0;
    for (UINT i = 0; i < l.GetNombre(); ++i) {
        const NCFacetTri& t = *l.Element(i);
        const NCVecteur3D& p = t.m_Sommets[0].m_PN.m_Point;
        const NCVecteur3D& q = t.m_Sommets[1].m_PN.m_Point;
        const NCVecteur3D& r = t.m_Sommets[2].m_PN.m_Point;
        a += 0.5 * ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    }
    return a;
}

} // namespace

TEST(TriangulationPolygone, CountsOrientationAndAreaOfSimplePolygons)
{
    struct Cas {
        const char* nom;
        std::vector<Pt> pts;
        UINT triangles, inverses;
        double aire;
        bool resultat;
    };
    const Cas cas[] = {
        {"triangle", {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}, 1, 0, 0.5, true},
        {"clockwise triangle", {{0, 0, 0}, {0, 1, 2}, {1, 0, 1}}, 0, 1, 0.0, true},
        {"two vertices", {{0, 0, 0}, {1, 0, 1}}, 0, 0, 0.0, true},
        {"square", {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 3}}, 2, 0, 1.0, true},
        {"repeated vertex", {{0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {1, 1, 2}, {0, 1, 3}}, 2, 0, 1.0, true},
        {"L hexagon", {{0, 0, 0}, {2, 0, 1}, {2, 1, 2}, {1, 1, 3}, {1, 2, 4}, {0, 2, 5}}, 4, 0, 3.0, true},
        {"U octagon",
         {{0, 0, 0}, {3, 0, 1}, {3, 3, 2}, {2, 3, 3}, {2, 1, 4}, {1, 1, 5}, {1, 3, 6}, {0, 3, 7}},
         6,
         0,
         7.0,
         true},
    };
    for (const Cas& c : cas) {
        NCTriangulation t(nullptr);
        NCListeTabFixe<NCSommet> p(10);
        Remplit(p, c.pts);
        EXPECT_EQ(t.TriangulePolygone(p, 3), c.resultat) << c.nom;
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), c.triangles) << c.nom;
        EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), c.inverses) << c.nom;
        EXPECT_NEAR(Aire(t.m_pTriangles->m_Triangles), c.aire, 1e-5) << c.nom;
        EXPECT_EQ(t.m_nCompteurSommets, -1) << c.nom; // no refinement: no vertex created
    }
}

TEST(TriangulationPolygone, ReflexCornerIsJoinedAcrossTheShape)
{
    NCTriangulation t(nullptr);
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 0, 0}, {2, 0, 1}, {2, 1, 2}, {1, 1, 3}, {1, 2, 4}, {0, 2, 5}});
    // The reflex corner (1, 1) looks around its opposite place (0, 0) first.
    p.Element(3)->m_fAngle = 270.0f;
    EXPECT_EQ(t.ChercheDiagonale(p, 3, 3), 0);
    ASSERT_TRUE(t.TriangulePolygone(p, 3));
    bool diagonale = false;
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    for (UINT i = 0; i < l.GetNombre(); ++i) {
        int vus = 0;
        for (const NCFacetTriSommet& s : l.Element(i)->m_Sommets) vus += (s.m_ID.m_nId1 == 0 || s.m_ID.m_nId1 == 3);
        if (vus == 2) diagonale = true;
    }
    EXPECT_TRUE(diagonale);
    EXPECT_EQ(p.GetNombre(), 6u); // the list given keeps its vertices after a split
}

TEST(TriangulationPolygone, RetireSommetTakesTheSameNeighboursAlong)
{
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 0, 7}, {1, 0, 1}, {1, 0, 1}, {1, 1, 2}, {0, 0, 7}});
    EXPECT_EQ(NCTriangulation::RetireSommet(p, 1), 3);
    EXPECT_EQ(p.Element(0)->m_ID.m_nId1, 7);
    EXPECT_EQ(p.Element(1)->m_ID.m_nId1, 2);
    // Removing the first also removes the same vertex at the end (cyclic neighbour).
    EXPECT_EQ(NCTriangulation::RetireSommet(p, 0), 1);
    EXPECT_EQ(p.Element(0)->m_ID.m_nId1, 2);
    EXPECT_EQ(NCTriangulation::RetireSommet(p, 5), 1);
}

TEST(TriangulationPolygone, DegenerateTriangleTest)
{
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 0.05f, 0}, {-1, 0, 1}, {1, 0, 2}, {0, 1, 3}, {0, 0.0001f, 4}});
    EXPECT_TRUE(NCTriangulation::TriangleDegenere(*p.Element(0), *p.Element(1), *p.Element(2), 0.01f));
    EXPECT_FALSE(NCTriangulation::TriangleDegenere(*p.Element(3), *p.Element(1), *p.Element(2), 0.01f));
    EXPECT_TRUE(NCTriangulation::TriangleDegenere(*p.Element(4), *p.Element(1), *p.Element(2), 0.001f));
    EXPECT_TRUE(NCTriangulation::TriangleDegenere(*p.Element(3), *p.Element(1), *p.Element(1), 0.001f));
}

TEST(TriangulationPolygone, SecondPassStoresTheDisagreeingEarReversed)
{
    // A bow tie listed as one polygon: one half agrees with the normals, the other is cut in
    // the second pass with forcing and lands in the reversed list; no fallback is needed.
    NCTriangulation t(nullptr);
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 0, 0}, {2, 2, 1}, {2, 0, 2}, {0, 2, 3}});
    EXPECT_TRUE(t.TriangulePolygone(p, 3));
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 1u);
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 1u);
}

TEST(TriangulationPolygone, KnotVertexLosesItsNormal)
{
    NCTriangulation t(nullptr);
    NCListeTabFixe<float> noeuds(200);
    AjouteCopie(noeuds, 1.0f);
    t.m_pNoeudsU = &noeuds;
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 3}});
    EXPECT_TRUE(t.TriangulePolygone(p, 3));
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 2u);
    // The emission gives the knot vertices the flat normal of their triangle.
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const NCFacetTriSommet& s : l.Element(i)->m_Sommets)
            if (s.m_ID.m_nId1 == 1 || s.m_ID.m_nId1 == 2) {
                EXPECT_EQ(s.m_PN.m_bNormaleValide, 0);
            }
}

TEST(TriangulationPolygone, SelfCrossingPolygonIsFinishedByTheForcedFan)
{
    // Pass 2 forces one disagreeing ear into the reversed list, pass 1 then cuts a regular
    // one; every ear left holds another vertex, so the rest is stored as a fan from the
    // first remaining vertex in the reversed list, and the result is false.
    NCTriangulation t(nullptr);
    NCListeTabFixe<NCSommet> p(10);
    Remplit(p, {{0, 5, 0}, {5, 6, 1}, {0, 1, 2}, {8, 9, 3}, {2, 0, 4}, {4, 5, 5}, {6, 1, 6}});
    EXPECT_FALSE(t.TriangulePolygone(p, 3));
    auto noms = [](NCListeTabFixe<NCFacetTri>& l) {
        std::vector<std::vector<int>> r;
        for (UINT i = 0; i < l.GetNombre(); ++i)
            r.push_back({l.Element(i)->m_Sommets[0].m_ID.m_nId1, l.Element(i)->m_Sommets[1].m_ID.m_nId1,
                         l.Element(i)->m_Sommets[2].m_ID.m_nId1});
        return r;
    };
    EXPECT_EQ(noms(t.m_pTriangles->m_Triangles), (std::vector<std::vector<int>>{{3, 4, 6}}));
    EXPECT_EQ(noms(t.m_pTriangles->m_TrianglesInverses),
              (std::vector<std::vector<int>>{{4, 5, 6}, {0, 1, 2}, {0, 2, 3}, {0, 3, 6}}));
}

namespace {

// A paraboloid that counts its evaluations.
class SurfaceComptee : public NCSurface {
public:
    long m_nEvaluations = 0;

    SurfaceComptee() : NCSurface(6) {}
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        ++m_nEvaluations;
        point = NCVecteur3D(u, v, 0.05f * (u * u + v * v));
        if (normale) {
            *normale = NCVecteur3D(-0.1f * u, -0.1f * v, 1);
            normale->NormaliseNonNul();
        }
        return 0;
    }
};

} // namespace

TEST(TriangulationPolygone, EarsTheNormalsRefuseCostOneEvaluationADiagonal)
{
    // The vertices' normals point away from the side the (u, v) order faces: every ear is
    // refused by its orientation, so the diagonals' refinements decide nothing but whether a
    // fan would be made, and the polygon ends in the forced fan. Refining each diagonal in
    // full would evaluate it down to the tolerance.
    struct Cas {
        int sommets;
        float tolerance;
    };
    const Cas cas[] = {{16, 1e-3f}, {64, 1e-4f}, {256, 1e-5f}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sommets);
        SurfaceComptee s;
        NCTriangulation t(&s);
        t.m_bRaffinement = 1;
        t.m_fTolerance = c.tolerance;
        NCListeTabFixe<NCSommet> p(100);
        for (int k = 0; k < c.sommets; ++k) {
            const float a = 6.2831853f * float(k) / float(c.sommets);
            NCSommet x;
            x.m_ID = NCSommetID(k, -1);
            x.m_UV.Set(10.0f * std::cos(a), 10.0f * std::sin(a));
            s.CalculePoint(x.m_UV.x, x.m_UV.y, x.m_PN.m_Point, nullptr);
            x.m_PN.m_Normale = NCVecteur3D(0, 0, -1);
            AjouteCopie(p, x);
        }
        s.m_nEvaluations = 0;
        EXPECT_FALSE(t.TriangulePolygone(p, 3));
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 0u);
        EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), UINT(c.sommets - 2));
        EXPECT_EQ(t.m_nCompteurSommets, -1);
        EXPECT_LE(s.m_nEvaluations, c.sommets);
    }
}
