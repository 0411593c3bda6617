/*
 * Checks planes, NURBS surfaces and the behaviour they share through the base surface: closure,
 * wire frame, facets and triangulation. Helpers fill the surfaces with shapes whose equations are
 * known, so the tests can compare evaluated points, normals and projections with exact geometry.
 * Meshing tests pass a mesh object to the surface and then count what was added to it. Projection
 * is often checked by evaluating the returned (u, v) again, since the point found matters more
 * than the parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// Uses EXPECT, so a wrong coordinate is reported and the calling test goes on.
void ExpectPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

void Plan(NCPlan& p, NCVecteur3D o, NCVecteur3D u, NCVecteur3D v)
{
    p.m_Origine = o;
    p.m_U = u;
    p.m_V = v;
}

// Each entry of m_nbSommetsFaces holds the vertex count of one facet, so the number of entries is
// the number of facets. The total runs over all the records, and a mesh without a record list
// counts as 0.
unsigned int NombreFacettes(NCMaillageCol& objet)
{
    unsigned int n = 0;
    NCListeTabFixe<NCCollisionConstruct>* l = objet.GetListeConstruct();
    for (UINT i = 0; l && i < l->GetNombre(); ++i) n += l->Element(i)->m_nbSommetsFaces.GetNombre();
    return n;
}

// Points are flat groups of four floats, x, y, z and weight, with the u index varying fastest. The
// knot vectors leave out the outermost knot at both ends, so their size is points + degree - 1:
// for the circle, 9 + 2 - 1 = 10.
void Nurbs(NCNsurf& s, int pu, int pv, const std::vector<float>& nu, const std::vector<float>& nv, int Nu, int Nv,
           const std::vector<float>& points)
{
    s.m_nDegreU = pu;
    s.m_nDegreV = pv;
    s.m_nNoeudsU = int(nu.size());
    s.m_nNoeudsV = int(nv.size());
    s.m_nPointsU = Nu;
    s.m_nPointsV = Nv;
    // The degrees and counts must be in place before this call, and the arrays exist for filling
    // after it.
    s.Alloue();
    for (size_t i = 0; i < nu.size(); ++i) s.m_pNoeudsU[i] = nu[i];
    for (size_t i = 0; i < nv.size(); ++i) s.m_pNoeudsV[i] = nv[i];
    for (size_t i = 0; i < points.size(); ++i) s.m_pPoints[i] = points[i];
    // Comes last because the domain is derived from the knots just written.
    s.CalculeDomaine();
}

// Unit cylinder about Z, height 2: u linear along the axis, v the full circle.
void Cylindre(NCNsurf& s)
{
    // cos 45 degrees, the weight that turns a quadratic arc with a square's corner as its middle
    // point into an exact quarter circle. Coordinates are stored without being multiplied by the
    // weight.
    const float w = 0.70710677f;
    const float cercle[9][3] = {{1, 0, 1},   {1, 1, w},  {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                                {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
    std::vector<float> points;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 2; ++i) {
            // The inner loop is u, so the bottom point (z = 0) and the top point (z = 2) of the
            // same angle lie side by side.
            points.insert(points.end(), {cercle[j][0], cercle[j][1], 2.0f * float(i), cercle[j][2]});
        }
    // The inner knots are doubled, which equals the degree in v: the four quarter arcs meet there,
    // and the junction tests look for these values.
    Nurbs(s, 1, 2, {0, 1}, {0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1}, 2, 9, points);
}

// Bilinear patch on the square [0, 10] x [0, 10] at z = 1.
void Carreau(NCNsurf& s) { Nurbs(s, 1, 1, {0, 1}, {0, 1}, 2, 2, {0, 0, 1, 1, 10, 0, 1, 1, 0, 10, 1, 1, 10, 10, 1, 1}); }

// A surface whose u ends are a given gap apart, to check the closure tests.
class SurfaceFente : public NCSurface {
public:
    explicit SurfaceFente(float ecart) : NCSurface(0), m_fEcart(ecart) {}
    int CalculePoint(float u, float v, NCVecteur3D& p, NCVecteur3D*) override
    {
        // x stays 0 until u reaches 1 and then jumps to the gap, so the two u ends are exactly
        // that far apart. v moves y from 0 to 1, which leaves the v ends open.
        p = NCVecteur3D(u >= 1.0f ? m_fEcart : 0.0f, v, 0.0f);
        return 0;
    }
    void GetBornes(float u[2], float v[2]) override { GetBornesStandard(u, v, 0, 1, 0, 1); }
    float m_fEcart;
};

} // namespace

TEST(NCPlan, DomainDefaultsToTheUnitSquareUnlessBothRangesAreSet)
{
    NCPlan p;
    struct Cas {
        float u0, u1, v0, v1, attendu[4];
    } cas[] = {
        {0, 0, 0, 0, {0, 1, 0, 1}},
        {0, 3, 0, 0, {0, 1, 0, 1}},
        {0, 3, -1, 0, {0, 3, -1, 0}},
    };
    for (const Cas& k : cas) {
        const float u[2] = {k.u0, k.u1}, v[2] = {k.v0, k.v1};
        // The same plane is reused, so each call must replace the ranges of the previous row. In
        // the second row u has a range but v is empty (0 to 0), and the u range is dropped as
        // well.
        p.SetBornesUV(u, v);
        float bu[2], bv[2];
        p.GetBornes(bu, bv);
        EXPECT_EQ(bu[0], k.attendu[0]);
        EXPECT_EQ(bu[1], k.attendu[1]);
        EXPECT_EQ(bv[0], k.attendu[2]);
        EXPECT_EQ(bv[1], k.attendu[3]);
    }
}

TEST(NCPlan, EvaluatesAndProjectsAPointOffThePlane)
{
    NCPlan p;
    Plan(p, NCVecteur3D(1, 2, 3), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1));
    NCVecteur3D s, n;
    EXPECT_EQ(p.CalculePoint(2.0f, 3.0f, s, &n), 0);
    // The origin plus 2 along Y and 3 along Z: (1, 2 + 2, 3 + 3).
    ExpectPoint(s, 1, 4, 6);
    ExpectPoint(n, 1, 0, 0);
    float uv[2];
    // The offset of 5 along the normal must not affect the result. The parameters (2, 3) also lie
    // outside the default unit square and come back unclamped, with 0 returned.
    EXPECT_EQ(p.Projette(s + n * 5.0f, uv, 0.0f), 0);
    EXPECT_EQ(uv[0], 2.0f);
    EXPECT_EQ(uv[1], 3.0f);
    unsigned int nu = 0, nv = 0;
    float eu = 1, ev = 1;
    p.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    EXPECT_EQ(nu, 2u);
    EXPECT_EQ(nv, 2u);
    EXPECT_FALSE(p.IsFermeeU());
}

TEST(NCPlan, ProjectionInvertsEvaluationOnScaledAndSkewAxes)
{
    NCPlan p;
    // U has length 2 and V is not perpendicular to it, so separate dot products are not enough.
    // For the point below, the offset from the origin is (-1, -4.5, 0), and its dot product with U
    // over |U|² gives -0.5 instead of 0.25.
    Plan(p, NCVecteur3D(1, 2, 3), NCVecteur3D(2, 0, 0), NCVecteur3D(1, 3, 0));
    NCVecteur3D s;
    p.CalculePoint(0.25f, -1.5f, s, nullptr);
    float uv[2];
    EXPECT_EQ(p.Projette(s + NCVecteur3D(0, 0, 7), uv, 0.0f), 0);
    EXPECT_NEAR(uv[0], 0.25f, 1e-5f);
    EXPECT_NEAR(uv[1], -1.5f, 1e-5f);
}

TEST(NCSurface, ClosureAllowsTheGeometricTolerance)
{
    SurfaceFente fermee(0.0009f);
    SurfaceFente ouverte(0.0011f);
    // The two gaps bracket the tolerance closely: 0.0009 counts as closed, 0.0011 does not.
    EXPECT_TRUE(fermee.IsFermeeU());
    EXPECT_FALSE(ouverte.IsFermeeU());
    EXPECT_FALSE(fermee.IsFermeeV());
}

TEST(NCSurface, WireFrameOfAPlaneIsItsFourEdges)
{
    NCPlan p;
    Plan(p, NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0));
    NCMaillageCol objet;
    p.ConstruitFilaire(&objet, 0.01f);
    NCListeFilPoint* fil = objet.GetContour();
    // Stops the test on a wrong count, because the elements are then read by index.
    ASSERT_EQ(fil->GetNombre(), 8u);
    // The types alternate in pairs, one pair per edge, so each edge carries its own two end points
    // instead of continuing the previous one.
    const int types[8] = {3, 5, 3, 5, 3, 5, 3, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(fil->Element(UINT(i))->GetType(), types[i]);
    // Element 3 ends the second edge and element 6 starts the fourth, which fixes the order in
    // which the edges are laid down.
    ExpectPoint(fil->Element(3)->GetPoint(), 1, 1, 0);
    ExpectPoint(fil->Element(6)->GetPoint(), 1, 0, 0);
}

TEST(NCSurface, CellFacetsByCornersAndMode)
{
    const float tol = 0.1f;
    const NCVecteur3D A(0, 0, 0), B(0, 1, 0), C(1, 1, 0), D(1, 0, 0);
    // Raised by 0.25, beyond the tolerance of 0.1, so the cell no longer passes as one flat
    // quadrilateral and yields three facets in mode 1.
    const NCVecteur3D Bhaut(0, 1, 0.25f);
    struct Cas {
        const char* nom;
        NCVecteur3D a, b, c;
        const NCVecteur3D* d;
        int mode;
        unsigned int facettes;
        unsigned char sommets;
    } cas[] = {
        {"D sur A", A, B, C, &A, 1, 1, 3}, {"sans D", A, B, C, nullptr, 2, 1, 3},
        {"B sur A", A, A, C, &D, 1, 1, 3}, {"quadrilatere", A, B, C, &D, 0, 1, 4},
        {"plane", A, B, C, &D, 1, 1, 4},   {"B hors du plan", A, Bhaut, C, &D, 1, 3, 4},
        {"mode 2", A, B, C, &D, 2, 0, 0},
    };
    for (const Cas& k : cas) {
        NCCollisionConstruct r;
        // The fourth corner is a pointer because it may be absent. A null D, or a corner equal to
        // A, leaves a triangle, which is emitted even in mode 2 when D is null, while a full
        // quadrilateral gives nothing in that mode.
        NCSurface::FacettiseMaille(&r, k.a, k.b, k.c, k.d, tol, k.mode);
        EXPECT_EQ(r.m_nbSommetsFaces.GetNombre(), k.facettes) << k.nom;
        // With no facet there is no first element to read.
        if (k.facettes > 0) {
            EXPECT_EQ(*r.m_nbSommetsFaces.Element(0), k.sommets) << k.nom;
        }
    }
    // D on A: the triangle (A, B, C) in that order.
    NCCollisionConstruct r;
    NCSurface::FacettiseMaille(&r, A, B, C, &A, tol, 1);
    // The repeated corner must not be stored as a fourth point.
    ASSERT_EQ(r.m_points.GetNombre(), 3u);
    ExpectPoint(*r.m_points.Element(1), 0, 1, 0);
    ExpectPoint(*r.m_points.Element(2), 1, 1, 0);
}

TEST(NCSurface, PlaneFacetsIntoOneRecordOfOneCell)
{
    NCPlan p;
    Plan(p, NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0));
    NCMaillageCol objet;
    // A plane is sampled with 2 x 2 points, which makes a single cell.
    p.Facettise(&objet, 0.01f, 1);
    ASSERT_NE(objet.GetListeConstruct(), nullptr);
    EXPECT_EQ(objet.GetListeConstruct()->GetNombre(), 1u);
    EXPECT_EQ(NombreFacettes(objet), 1u);
    // A fresh mesh, so that the facet already added to the first one is not counted.
    NCMaillageCol vide;
    p.Facettise(&vide, 0.01f, 2);
    EXPECT_EQ(NombreFacettes(vide), 0u);
}

TEST(NCSurface, TriangulationIsReplacedAndReleased)
{
    NCPlan p;
    p.CreeTriangulation();
    ASSERT_NE(p.m_pTriangulation, nullptr);
    EXPECT_EQ(p.m_pTriangulation->GetSurface(), &p);
    // Runs with a triangulation already held. The new address is not compared with the old one, as
    // an allocator may hand out the same one again.
    p.CreeTriangulation();
    EXPECT_NE(p.m_pTriangulation, nullptr);
}

TEST(NCNsurf, CylinderPointsNormalsAndClosure)
{
    NCNsurf s;
    Cylindre(s);
    float bu[2], bv[2];
    s.GetBornes(bu, bv);
    EXPECT_EQ(bu[1], 1.0f);
    EXPECT_EQ(bv[1], 1.0f);
    for (float u : {0.0f, 0.3f, 1.0f})
        for (float v : {0.0f, 0.1f, 0.4f, 0.9f}) {
            NCVecteur3D p, n, q;
            ASSERT_EQ(s.CalculePoint(u, v, p, &n), 0);
            EXPECT_NEAR(std::hypot(p.x, p.y), 1.0f, 1e-5f);
            EXPECT_NEAR(p.z, 2.0f * u, 1e-5f);
            // On a unit cylinder (x, y) is itself the radial unit vector, so a product of 1 in
            // absolute value means a radial unit normal, pointing either way.
            EXPECT_NEAR(std::fabs(n.x * p.x + n.y * p.y), 1.0f, 1e-4f);
            // Evaluating without a normal must give the same point as evaluating with one.
            s.CalculePoint(u, v, q, nullptr);
            ExpectPoint(q, p.x, p.y, p.z, 1e-5f);
        }
    EXPECT_EQ(s.GetFermeture(), 1);
    EXPECT_TRUE(s.IsFermeeV());
    EXPECT_FALSE(s.IsFermeeU());
}

TEST(NCNsurf, JunctionsOnFullMultiplicityKnots)
{
    NCNsurf s;
    Cylindre(s);
    float r = 0.0f;
    // The search returns the first junction inside the interval and skips its ends: 0.25 for (0,
    // 1), and 0.5 for (0.3, 0.7).
    EXPECT_EQ(s.GetRaccordV(0.0f, 1.0f, r), 1);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(s.GetRaccordV(0.3f, 0.7f, r), 1);
    EXPECT_EQ(r, 0.5f);
    // The u knots are just the two ends of the domain, so there is no junction to find.
    EXPECT_EQ(s.GetRaccordU(0.0f, 1.0f, r), 0);
    EXPECT_EQ(s.IsSurRaccord(0.5f, 0.75f), 2);
    EXPECT_EQ(s.IsSurRaccord(0.5f, 0.7f), 0);
}

TEST(NCNsurf, ProjectionFindsThePatchParameters)
{
    NCNsurf s;
    Carreau(s);
    float uv[2] = {-1, -1};
    EXPECT_EQ(s.Projette(NCVecteur3D(3, 7, 1), uv, 0.0f), 0);
    // The patch is 10 wide, so 0.002 in u is 0.02 in length.
    EXPECT_NEAR(uv[0], 0.3f, 0.002f);
    EXPECT_NEAR(uv[1], 0.7f, 0.002f);
    // Expected distance: a point 2 above the patch; the search stops once the distance
    // matches within 0.01.
    const NCVecteur3D haut(5, 2.5f, 3);
    EXPECT_EQ(s.Projette(haut, uv, 2.0f), 0);
    NCVecteur3D pied;
    s.CalculePoint(uv[0], uv[1], pied, nullptr);
    EXPECT_NEAR(Distance(pied, haut), 2.0f, 0.01f);
    // A distance accepted up to 2.01 lets the foot slide by sqrt(2.01² - 2²) = 0.2, which is 0.02
    // in u on a patch 10 wide.
    EXPECT_NEAR(uv[0], 0.5f, 0.02f);
    // Beyond the domain the result is the border, flagged outside.
    EXPECT_EQ(s.Projette(NCVecteur3D(15, 5, 1), uv, 0.0f), 1);
}

TEST(NCNsurf, CylinderProjectionFromAGridSample)
{
    NCNsurf s;
    Cylindre(s);
    NCVecteur3D q;
    s.CalculePoint(0.5f, 0.3f, q, nullptr);
    float uv[2] = {-1, -1};
    EXPECT_EQ(s.Projette(q, uv, 0.0f), 0);
    NCVecteur3D p;
    s.CalculePoint(uv[0], uv[1], p, nullptr);
    // Points are compared and not parameters, because on a closed surface v = 0 and v = 1 name the
    // same point.
    EXPECT_LT(Distance(p, q), 0.011f);
}

TEST(NCNsurf, CountsWireFrameAndFacets)
{
    NCNsurf carreau;
    Carreau(carreau);
    unsigned int nu = 0, nv = 0;
    EXPECT_EQ(carreau.NombresPoints(0.01f, nu, nv), 0);
    EXPECT_EQ(nu, 2u);
    EXPECT_EQ(nv, 2u);
    NCMaillageCol objet;
    carreau.Facettise(&objet, 0.01f, 1);
    EXPECT_EQ(NombreFacettes(objet), 1u);
    // The wire frame goes into the same mesh as the facets, and the contour is counted separately
    // from them.
    carreau.ConstruitFilaire(&objet, 0.01f);
    // Four edges of one knot span, two points each.
    EXPECT_EQ(objet.GetContour()->GetNombre(), 8u);

    NCNsurf cylindre;
    Cylindre(cylindre);
    float eu = 0, ev = 0;
    cylindre.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    EXPECT_EQ(nu, 2u);
    EXPECT_GT(nv, 20u);
    EXPECT_EQ(ev, float(nv));
    NCMaillageCol tube;
    cylindre.Facettise(&tube, 0.01f, 1);
    // One row of cells around the circle, each a single planar strip.
    EXPECT_EQ(NombreFacettes(tube), nv - 1);
}

TEST(NCNsurf, NormalAtAPoleIsTakenInsideTheDomain)
{
    // A cone: the v = 0 row of control points is the apex.
    NCNsurf s;
    Nurbs(s, 1, 1, {0, 1}, {0, 1}, 2, 2, {0, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 1, 1, 1, 1, 1});
    NCVecteur3D p, n;
    // Both control points of that row coincide, so at v = 0 the derivative in u is zero and the
    // cross product has no direction.
    s.CalculePoint(0.5f, 0.0f, p, &n);
    ExpectPoint(p, 0, 0, 0);
    EXPECT_NEAR(n.Norme(), 1.0f, 1e-5f);
    NCVecteur3D q, attendu;
    s.CalculePoint(0.5f, 0.001f, q, &attendu);
    // The expected normal is the one found at v = 0.001, just inside the domain.
    ExpectPoint(n, attendu.x, attendu.y, attendu.z, 1e-4f);
}

TEST(NCNsurf, InconsistentDataEvaluatesNothing)
{
    NCNsurf s;
    Carreau(s);
    // Raising the degree after the arrays are filled breaks the size rule: 2 points of degree 2
    // would need 3 knots, and there are 2. Evaluation and projection must both notice it, return 1
    // and leave their outputs alone.
    s.m_nDegreU = 2;
    NCVecteur3D p(4, 4, 4);
    EXPECT_EQ(s.CalculePoint(0.5f, 0.5f, p, nullptr), 1);
    ExpectPoint(p, 4, 4, 4);
    float uv[2] = {7, 7};
    EXPECT_EQ(s.Projette(NCVecteur3D(), uv, 0.0f), 1);
    EXPECT_EQ(uv[0], 7.0f);
}
