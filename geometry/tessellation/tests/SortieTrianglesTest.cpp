/*
 * Checks how triangles leave NCTriangulation: which orientation is accepted, where a reversed
 * triangle goes, which normals the stored records carry, and how quadrangles are cut or collapsed.
 * The helpers place points in the z = 0 plane with normals along +z, so the turn seen in (x, y)
 * settles each orientation by hand. No surface is needed for these calls, hence the null pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/tessellation/NCTriangulation.h"

namespace {

NCSommet Sommet(float x, float y, int id, bool normale = true)
{
    NCSommet s;
    s.m_ID = NCSommetID(id, -1);
    s.m_UV.Set(x, y);
    s.m_PN.m_Point = NCVecteur3D(x, y, 0);
    s.m_PN.m_Normale = NCVecteur3D(0, 0, 1);
    s.m_PN.m_bNormaleValide = normale ? 1 : 0;
    return s;
}

NCPointNormale Point(float x, float y)
{
    NCPointNormale p;
    p.m_Point = NCVecteur3D(x, y, 0);
    p.m_Normale = NCVecteur3D(0, 0, 1);
    return p;
}

// Reads the second half of each name, since grid corners are all (-1, n) and differ only there.
std::vector<int> Numeros(NCListeTabFixe<NCFacetTri>& l)
{
    std::vector<int> v;
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const NCFacetTriSommet& s : l.Element(i)->m_Sommets) v.push_back(s.m_ID.m_nId2);
    return v;
}

} // namespace

TEST(SortieTriangles, OrientationDecidesAcceptanceAndForceStoresReversed)
{
    NCTriangulation t(nullptr);
    NCSommet a = Sommet(0, 0, 0), b = Sommet(1, 0, 1), c = Sommet(0, 1, 2);
    EXPECT_TRUE(t.TriangleAcceptable(a, b, c, true));
    // a, c, b turns clockwise, so its flat normal is -z against vertex normals of +z. With false
    // the refusal leaves no trace; with true the triangle is also kept, its corners in the order
    // passed.
    EXPECT_FALSE(t.TriangleAcceptable(a, c, b, false));
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    EXPECT_FALSE(t.TriangleAcceptable(a, c, b, true));
    ASSERT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 1u);
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.Element(0)->m_Sommets[1].m_ID.m_nId1, 2);
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 0u);
    // Degenerate: accepted, and dropped on emission.
    NCSommet a2 = Sommet(5, 5, 0);
    // a2 lies at (5, 5) but bears a's number 0: the repeated name, not a zero area, makes this
    // triangle degenerate.
    EXPECT_TRUE(t.TriangleAcceptable(a, b, a2, true));
    t.AjouteTriangle(a, b, a2);
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 0u);
    // Parallel edges give (1, 0, 0): the corner passes when the normal's x is positive.
    NCPointNormale x = Point(0, 0), y = Point(1, 0), z = Point(2, 0);
    EXPECT_FALSE(NCTriangulation::CoinDirect(x, y, z));
    x.m_Normale = NCVecteur3D(0.5f, 0, 0.8f);
    EXPECT_TRUE(NCTriangulation::CoinDirect(x, y, z));
    // Without a valid normal the corner passes, whatever the stored vector says.
    x.m_bNormaleValide = 0;
    x.m_Normale = NCVecteur3D(0, 0, -1);
    EXPECT_TRUE(NCTriangulation::CoinDirect(x, y, z));
}

TEST(SortieTriangles, MissingNormalGivesTheFlatNormalToAllThreeRecords)
{
    NCTriangulation t(nullptr);
    NCSommet a = Sommet(0, 0, 0), b = Sommet(0, 1, 1, false), c = Sommet(1, 0, 2);
    t.AjouteTriangle(a, b, c); // clockwise seen from +z: flat normal -z
    ASSERT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 1u);
    const NCFacetTri& f = *t.m_pTriangles->m_Triangles.Element(0);
    for (const NCFacetTriSommet& s : f.m_Sommets) EXPECT_NEAR(s.m_PN.m_Normale.z, -1.0f, 1e-6f);
    // The flat normal is also written back into the caller's a, while b stays marked as having
    // none.
    EXPECT_NEAR(a.m_PN.m_Normale.z, -1.0f, 1e-6f);
    EXPECT_EQ(a.m_PN.m_bNormaleValide, 1);
    EXPECT_EQ(b.m_PN.m_bNormaleValide, 0);
    EXPECT_EQ(f.m_Sommets[0].m_ID.m_nId1, 0);
    EXPECT_EQ(f.m_Sommets[2].m_ID.m_nId1, 2);
    t.m_pTriangles->Vide();
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 0u);
}

TEST(SortieTriangles, QuadranglesSplitOrCollapse)
{
    struct Cas {
        int a, b, c, d;
        std::vector<int> numeros;
    };
    // The cut runs along a-c, giving (a, b, c) and (a, c, d), less any triangle with a repeated
    // number. When d repeats a, the survivor starts at b: 0, 1, 2, 0 gives 1, 2, 0.
    const Cas cas[] = {
        {0, 1, 2, 3, {0, 1, 2, 0, 2, 3}}, {0, 0, 2, 3, {0, 2, 3}}, {0, 1, 1, 3, {0, 1, 3}}, {0, 1, 2, 2, {0, 1, 2}},
        {0, 1, 2, 0, {1, 2, 0}},          {0, 0, 0, 3, {}},        {4, 4, 4, 4, {}},
    };
    for (const Cas& k : cas) {
        NCTriangulation t(nullptr);
        NCPointNormale pa = Point(0, 0), pb = Point(1, 0), pc = Point(1, 1), pd = Point(0, 1);
        t.AjouteQuadrangle(k.a, k.b, k.c, k.d, pa, pb, pc, pd);
        EXPECT_EQ(Numeros(t.m_pTriangles->m_Triangles), k.numeros) << k.a << k.b << k.c << k.d;
    }
    // Grid corners are named (-1, n) and carry their points.
    NCTriangulation t(nullptr);
    NCPointNormale pa = Point(0, 0), pb = Point(1, 0), pc = Point(1, 1);
    pb.m_bNormaleValide = 0;
    pa.m_Normale = NCVecteur3D(0, 1, 0);
    t.AjouteTriangleGrille(7, 8, 9, pa, pb, pc);
    const NCFacetTri& f = *t.m_pTriangles->m_Triangles.Element(0);
    EXPECT_EQ(f.m_Sommets[0].m_ID.m_nId1, -1);
    EXPECT_EQ(f.m_Sommets[1].m_ID.m_nId2, 8);
    EXPECT_EQ(f.m_Sommets[2].m_PN.m_Point.y, 1.0f);
    EXPECT_NEAR(pa.m_Normale.z, 1.0f, 1e-6f);
}
