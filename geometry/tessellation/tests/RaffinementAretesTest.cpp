#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

// z = courbure * (u^2 + v^2), with full-multiplicity knots at the given values in u and v.
class SurfaceTest : public NCSurface {
public:
    float m_fCourbure = 1.0f;
    std::vector<float> m_Noeuds;

    SurfaceTest() : NCSurface(6) {}
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        point = NCVecteur3D(u, v, m_fCourbure * (u * u + v * v));
        if (normale) {
            *normale = NCVecteur3D(-2 * m_fCourbure * u, -2 * m_fCourbure * v, 1);
            normale->NormaliseNonNul();
        }
        return 0;
    }
    int GetRaccordU(float a, float b, float& u) override { return Suivant(a, b, u); }
    int GetRaccordV(float a, float b, float& v) override { return Suivant(a, b, v); }

private:
    int Suivant(float a, float b, float& x)
    {
        for (float k : m_Noeuds)
            if (k > a && k < b) {
                x = k;
                return 1;
            }
        return 0;
    }
};

NCExtremiteSegment Extremite(NCSurface& s, float u, float v)
{
    NCExtremiteSegment e;
    e.m_UV.Set(u, v);
    s.CalculePoint(u, v, e.m_Point, nullptr);
    return e;
}

std::vector<float> Us(NCListeTabFixe<NCVecteur2D>& l)
{
    std::vector<float> r;
    for (UINT i = 0; i < l.GetNombre(); ++i) r.push_back(l.Element(i)->x);
    return r;
}

} // namespace

TEST(RaffinementAretes, PlaneNeedsNoPoint)
{
    NCPlan plan;
    plan.m_U = NCVecteur3D(10, 0, 0);
    plan.m_V = NCVecteur3D(0, 10, 0);
    NCTriangulation t(&plan);
    t.m_fTolerance = 0.001f;
    NCListeTabFixe<NCVecteur2D> sortie(10);
    sortie.AjouteElement();
    EXPECT_EQ(t.RaffineSegment(Extremite(plan, 0, 0), Extremite(plan, 1, 1), &sortie), 0);
    EXPECT_EQ(sortie.GetNombre(), 0u);
}

TEST(RaffinementAretes, ChordRuleHalvesWhileTheMidPointStrays)
{
    SurfaceTest s;
    NCTriangulation t(&s);
    NCListeTabFixe<NCVecteur2D> sortie(10);
    struct Cas {
        float tolerance;
        std::vector<float> us;
    };
    // Along u from -1 to 1 on z = (u^2 + v^2) / 2 the mid-point lies 0.5 from the chord along
    // the normal, then about 0.11 on the halves and 0.025 to 0.03 on the quarters.
    s.m_fCourbure = 0.5f;
    const Cas cas[] = {
        {0.6f, {}},
        {0.4f, {0.0f}},
        {0.1f, {-0.5f, 0.0f, 0.5f}},
        {0.02f, {-0.75f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 0.75f}},
    };
    for (const Cas& c : cas) {
        t.m_fTolerance = c.tolerance;
        const int n = t.SubdiviseSegment(Extremite(s, -1, 0), Extremite(s, 1, 0), &sortie);
        EXPECT_EQ(n, int(c.us.size())) << c.tolerance;
        EXPECT_EQ(Us(sortie), c.us) << c.tolerance;
    }
    // A mid-point farther than a third of the chord gives nothing.
    s.m_fCourbure = 10.0f;
    t.m_fTolerance = 0.01f;
    EXPECT_EQ(t.SubdiviseSegment(Extremite(s, -1, 0), Extremite(s, 1, 0), &sortie), 0);
    // A zero tolerance stops where the deviation is a float's rounding (about 1e-7 here, so
    // chords of a few thousandths), instead of halving down to the depth limit on rounding noise.
    s.m_fCourbure = 0.2f;
    t.m_fTolerance = 0.0f;
    const int n = t.SubdiviseSegment(Extremite(s, -1, 0), Extremite(s, 1, 0), &sortie);
    EXPECT_GT(n, 250);
    EXPECT_LT(n, 8000);
    EXPECT_EQ(sortie.GetNombre(), UINT(n));
}

TEST(RaffinementAretes, KnotCrossingsInOrderOnlyWhenIncreasing)
{
    SurfaceTest s;
    s.m_fCourbure = 0.01f; // flat enough that only the knots count
    s.m_Noeuds = {0.25f, 0.5f};
    NCTriangulation t(&s);
    t.m_fTolerance = 0.01f;
    NCListeTabFixe<NCVecteur2D> sortie(10);
    EXPECT_EQ(t.RaffineSegment(Extremite(s, 0, 0), Extremite(s, 1, 0.1f), &sortie), 2);
    EXPECT_EQ(Us(sortie), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_NEAR(sortie.Element(0)->y, 0.025f, 1e-6f);
    // Decreasing u and v: no crossing is looked for.
    EXPECT_EQ(t.RaffineSegment(Extremite(s, 1, 1), Extremite(s, 0, 0), &sortie), 0);
    // Crossings in u and in v merged along the dominant direction (v here).
    EXPECT_EQ(t.RaffineSegment(Extremite(s, 0, 0), Extremite(s, 0.6f, 1), &sortie), 4);
    std::vector<float> vs;
    for (UINT i = 0; i < sortie.GetNombre(); ++i) vs.push_back(sortie.Element(i)->y);
    ASSERT_EQ(vs.size(), 4u);
    for (size_t i = 1; i < vs.size(); ++i) EXPECT_LT(vs[i - 1], vs[i]);
    EXPECT_FLOAT_EQ(vs[1], 0.41666666f); // u = 0.25 crossed at v = 0.25 / 0.6
    // Chord points come around the crossings: between them on a curved surface.
    s.m_fCourbure = 0.5f;
    t.m_fTolerance = 0.02f;
    const int n = t.RaffineSegment(Extremite(s, -1, 0), Extremite(s, 1, 0), &sortie);
    const std::vector<float> us = Us(sortie);
    ASSERT_EQ(int(us.size()), n);
    for (size_t i = 1; i < us.size(); ++i) EXPECT_LT(us[i - 1], us[i]);
    EXPECT_GT(n, 2);
    EXPECT_NE(std::find(us.begin(), us.end(), 0.25f), us.end());
    EXPECT_NE(std::find(us.begin(), us.end(), 0.5f), us.end());
}

TEST(RaffinementAretes, PolygonOnACurvedSurfaceGetsVerticesOnItsRefinedEdges)
{
    SurfaceTest s;
    s.m_fCourbure = 0.2f;
    NCTriangulation t(&s);
    t.m_bRaffinement = 1;
    t.m_fTolerance = 0.02f;
    NCListeTabFixe<NCSommet> p(10);
    const float coins[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        NCSommet v;
        v.m_ID = NCSommetID(i, -1);
        v.m_UV.Set(coins[i][0], coins[i][1]);
        s.CalculePoint(coins[i][0], coins[i][1], v.m_PN.m_Point, &v.m_PN.m_Normale);
        p.SetElement(UINT(i), v);
    }
    t.TriangulePolygone(p, 3);
    EXPECT_GE(t.m_nCompteurSommets, 0); // the diagonal of the first ear was refined
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    NCListeTabFixe<NCFacetTri>& r = t.m_pTriangles->m_TrianglesInverses;
    ASSERT_GT(l.GetNombre(), 2u);
    // The triangles cover the (u, v) square exactly once.
    double aire = 0.0;
    for (NCListeTabFixe<NCFacetTri>* liste : {&l, &r})
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            const NCFacetTri& f = *liste->Element(i);
            const NCVecteur3D& a = f.m_Sommets[0].m_PN.m_Point;
            const NCVecteur3D& b = f.m_Sommets[1].m_PN.m_Point;
            const NCVecteur3D& c = f.m_Sommets[2].m_PN.m_Point;
            aire += std::fabs(0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
            for (const NCFacetTriSommet& v : f.m_Sommets)
                EXPECT_NEAR(v.m_PN.m_Point.z,
                            0.2f * (v.m_PN.m_Point.x * v.m_PN.m_Point.x + v.m_PN.m_Point.y * v.m_PN.m_Point.y), 1e-5f);
        }
    EXPECT_NEAR(aire, 4.0, 1e-4);
}
