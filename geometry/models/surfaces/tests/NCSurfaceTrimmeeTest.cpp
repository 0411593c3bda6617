/*
 * Checks trimmed surfaces on planes and on a revolution surface, first with polyline loops and
 * then with contours made of curves. Helpers build rectangular loops and a plane on the x and y
 * axes, so areas in (u, v) and in space are equal and the expected numbers can be read from the
 * input. Meshing is judged by the total facet area and the facet count, not by a particular vertex
 * order. Other tests look at the marks in the wire list, the narrowed bounds and the loops after
 * processing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// A polyline of just two points; joined loops repeat the shared corner in both neighbours.
NCPolyligneUV Segment(float u0, float v0, float u1, float v1)
{
    NCPolyligneUV p;
    p.m_Points = {NCPointUV{u0, v0}, NCPointUV{u1, v1}};
    return p;
}

// A loop around the rectangle, counter-clockwise or clockwise.
NCBoucleUV Rectangle(float u0, float v0, float u1, float v1, bool direct)
{
    NCBoucleUV b;
    if (direct)
        b.m_Polylignes = {Segment(u0, v0, u1, v0), Segment(u1, v0, u1, v1), Segment(u1, v1, u0, v1),
                          Segment(u0, v1, u0, v0)};
    else
        b.m_Polylignes = {Segment(u0, v0, u0, v1), Segment(u0, v1, u1, v1), Segment(u1, v1, u1, v0),
                          Segment(u1, v0, u0, v0)};
    return b;
}

// The plane's axes are the unit x and y vectors, so lengths and areas carry over from (u, v)
// unchanged. The plane is handed to the surface and not deleted by the tests.
void PlanUnite(NCSurfaceTrimmee& s)
{
    NCPlan* p = new NCPlan;
    p->m_U = NCVecteur3D(1, 0, 0);
    p->m_V = NCVecteur3D(0, 1, 0);
    s.SetBase(p);
}

// Total area of the facets of an object's construction records.
float Aire(NCMaillageCol& objet, unsigned int& facettes)
{
    float aire = 0.0f;
    facettes = 0;
    NCListeTabFixe<NCCollisionConstruct>* l = objet.GetListeConstruct();
    for (UINT r = 0; l && r < l->GetNombre(); ++r) {
        NCCollisionConstruct* c = l->Element(r);
        // Restarts for each record, as indices and points belong to the record.
        UINT premier = 0;
        for (UINT f = 0; f < c->m_nbSommetsFaces.GetNombre(); ++f) {
            const unsigned n = *c->m_nbSommetsFaces.Element(f);
            NCVecteur3D somme;
            const NCVecteur3D o = *c->m_points.Element(*c->m_indicesSommets.Element(premier));
            // Fans the facet from its first vertex and adds the cross products as vectors before
            // taking the norm, so a concave flat facet is measured correctly too. For a unit
            // square, two products of length 1 add up to 2, and half of that is 1.
            for (unsigned k = 1; k + 1 < n; ++k) {
                const NCVecteur3D a = *c->m_points.Element(*c->m_indicesSommets.Element(premier + k));
                const NCVecteur3D b = *c->m_points.Element(*c->m_indicesSommets.Element(premier + k + 1));
                somme += (a - o).ProduitVectoriel(b - o);
            }
            aire += 0.5f * somme.Norme();
            premier += n;
            ++facettes;
        }
    }
    return aire;
}

} // namespace

TEST(NCSurfaceTrimmee, PrepareBordsChainsAndOrientsTheLoop)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    NCBoucleUV b;
    // The sides come out of order and two run the wrong way: the chain has to become (0,0), (4,0),
    // (4,2), (0,2), which reverses the second and third segments.
    b.m_Polylignes = {Segment(0, 0, 4, 0), Segment(0, 2, 4, 2), Segment(0, 0, 0, 2), Segment(4, 0, 4, 2)};
    s.m_Boucles = {b};
    EXPECT_EQ(s.PrepareBords(false), 0);
    const std::vector<NCPolyligneUV>& p = s.m_Boucles[0].m_Polylignes;
    ASSERT_EQ(p.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        const NCPointUV fin = p[k].m_Points.back();
        // The modulo also compares the last end with the first start, so the loop must be closed
        // and not just chained.
        const NCPointUV debut = p[(k + 1) % 4].m_Points.front();
        EXPECT_EQ(fin.u, debut.u) << k;
        EXPECT_EQ(fin.v, debut.v) << k;
    }
}

TEST(NCSurfaceTrimmee, PrepareBordsFailsOnAFreeEndWithoutPartner)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    NCBoucleUV b;
    // An open L: (0, 0) and (4, 2) each belong to one segment only. The expected answer is 1, not
    // a loop closed by an added side.
    b.m_Polylignes = {Segment(0, 0, 4, 0), Segment(4, 0, 4, 2)};
    s.m_Boucles = {b};
    EXPECT_EQ(s.PrepareBords(false), 1);
}

TEST(NCSurfaceTrimmee, AjusteBornesNarrowsTheBaseToTheLoop)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    s.m_Boucles = {Rectangle(2, 1, 5, 3, true)};
    // The bounds are compared exactly because they are the loop's own coordinates, copied without
    // arithmetic that could round them.
    s.AjusteBornes(0);
    float u[2], v[2];
    s.GetBornes(u, v);
    EXPECT_EQ(u[0], 2.0f);
    EXPECT_EQ(u[1], 5.0f);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 3.0f);
}

TEST(NCSurfaceTrimmee, ChoisitDirectionFollowsTheAxisParallelEdges)
{
    std::vector<NCPointUV> o, f;
    // Six edges of constant v, two of constant u.
    for (int k = 0; k < 6; ++k) {
        o.push_back(NCPointUV{float(k), 0});
        f.push_back(NCPointUV{float(k) + 1, 0});
    }
    o.push_back(NCPointUV{0, 0});
    f.push_back(NCPointUV{0, 1});
    o.push_back(NCPointUV{6, 0});
    f.push_back(NCPointUV{6, 1});
    // More edges of constant v than of constant u select scan lines of constant u, which is result
    // 0.
    EXPECT_EQ(NCSurfaceTrimmee::ChoisitDirection(o, f), 0);
    // Only sloped edges: the longer extent decides.
    o = {NCPointUV{0, 0}, NCPointUV{1, 5}};
    f = {NCPointUV{1, 5}, NCPointUV{2, 0}};
    // The edges span 2 in u and 5 in v, so the longer v extent selects lines of constant v, result
    // 1.
    EXPECT_EQ(NCSurfaceTrimmee::ChoisitDirection(o, f), 1);
}

TEST(NCSurfaceTrimmee, SimplifieBordKeepsCornersAndEnds)
{
    // Straight run, a corner at index 3, straight run.
    std::vector<NCPointUV> uv = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    std::vector<NCVecteur3D> s;
    // The samples in space repeat the (u, v) values at z = 0, so the tolerance measures the same
    // distances in both.
    for (const NCPointUV& p : uv) s.push_back(NCVecteur3D(p.u, p.v, 0));
    EXPECT_EQ(NCSurfaceTrimmee::SimplifieBord(uv, s, 0.01f), (std::vector<int>{0, 3, 5}));
}

TEST(NCSurfaceTrimmee, RectangleOnAPlaneGivesOneQuad)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    s.m_Boucles = {Rectangle(0.2f, 0.1f, 0.7f, 0.9f, true)};
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 1);
    unsigned int facettes = 0;
    // 0.5 x 0.8 = 0.4, covered by a single facet, so the mesher must not split a plain rectangle.
    EXPECT_NEAR(Aire(objet, facettes), 0.4f, 1e-5f);
    EXPECT_EQ(facettes, 1u);
}

TEST(NCSurfaceTrimmee, PlaneWithAHoleCoversTheRingOnly)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    // The outer loop runs counter-clockwise and the hole clockwise.
    s.m_Boucles = {Rectangle(0, 0, 1, 1, true), Rectangle(0.4f, 0.3f, 0.6f, 0.5f, false)};
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 1);
    unsigned int facettes = 0;
    // The hole measures 0.2 x 0.2 = 0.04. The number of facets is only bounded from below, since
    // the exact split around the hole is not what is tested.
    EXPECT_NEAR(Aire(objet, facettes), 1.0f - 0.04f, 1e-4f);
    EXPECT_GE(facettes, 4u);
}

TEST(NCSurfaceTrimmee, WireFrameDrawsEveryPolyline)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    s.m_Boucles = {Rectangle(0, 0, 1, 1, true)};
    NCMaillageCol objet;
    s.ConstruitFilaire(&objet, 0.01f);
    NCListeFilPoint* fil = objet.GetContour();
    // The plane's densities are 0: each segment is its two ends.
    ASSERT_EQ(fil->GetNombre(), 8u);
    // Each polyline is drawn by itself: mark 3 opens it and 5 ends it, four times over.
    EXPECT_EQ(fil->Element(0)->GetType(), 3);
    EXPECT_EQ(fil->Element(1)->GetType(), 5);
}

TEST(NCSurfaceTrimmee, AllegeBordsDropsAlignedPoints)
{
    NCSurfaceTrimmee s;
    PlanUnite(s);
    NCBoucleUV b;
    NCPolyligneUV p;
    // Eleven points on the line v = 0, except for the one at u = 7, which is lifted to 0.5, five
    // times the tolerance.
    for (int k = 0; k <= 10; ++k) p.m_Points.push_back(NCPointUV{float(k), k == 7 ? 0.5f : 0.0f});
    b.m_Polylignes = {p};
    s.m_Boucles = {b};
    s.AllegeBords(0.1f);
    // One pass: first, middle and last, the point off the line (7), then 8, which lies off
    // the chord from 7 to the end; 6 and 9 go.
    const std::vector<NCPointUV>& q = s.m_Boucles[0].m_Polylignes[0].m_Points;
    ASSERT_EQ(q.size(), 5u);
    const float attendu[5] = {0, 5, 7, 8, 10};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(q[size_t(k)].u, attendu[k]);
}

namespace {

// End points are parameter pairs stored in x and y, with z left at 0. The caller or the contour
// that receives the line takes charge of it.
NCLine* Ligne2D(float u0, float v0, float u1, float v1)
{
    NCLine* l = new NCLine;
    l->m_P1 = NCVecteur3D(u0, v0, 0);
    l->m_P2 = NCVecteur3D(u1, v1, 0);
    return l;
}

// A plane trimmed by one contour of four 2-D lines around [0.2, 0.7] x [0.1, 0.9].
void PlanComplet(NCSurfaceTrimmeeComplet& s)
{
    NCPlan* p = new NCPlan;
    p->m_U = NCVecteur3D(1, 0, 0);
    p->m_V = NCVecteur3D(0, 1, 0);
    s.SetBase(p);
    // The four lines run head to tail, counter-clockwise. Surface and Finalise come after the
    // curves have been added.
    NCContour* c = s.m_Contours.AjouteElement();
    c->m_Courbes.Ajoute(Ligne2D(0.2f, 0.1f, 0.7f, 0.1f));
    c->m_Courbes.Ajoute(Ligne2D(0.7f, 0.1f, 0.7f, 0.9f));
    c->m_Courbes.Ajoute(Ligne2D(0.7f, 0.9f, 0.2f, 0.9f));
    c->m_Courbes.Ajoute(Ligne2D(0.2f, 0.9f, 0.2f, 0.1f));
    c->SetSurface(p);
    c->Finalise();
}

} // namespace

TEST(NCSurfaceTrimmeeComplet, FacetsLikeItsPolylineEquivalent)
{
    NCSurfaceTrimmeeComplet s;
    PlanComplet(s);
    NCSurfaceTrimmee* t = s.VersTrimmee(0.01f);
    ASSERT_EQ(t->m_Boucles.size(), 1u);
    EXPECT_EQ(t->m_Boucles[0].m_Polylignes.size(), 4u);
    // The flag marks the plane as borrowed. Deleting t must leave the plane alive, as s facets
    // with it just below.
    EXPECT_EQ(t->m_bPartage, 1);
    delete t;
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 1);
    unsigned int facettes = 0;
    EXPECT_NEAR(Aire(objet, facettes), 0.4f, 1e-5f);
    EXPECT_EQ(facettes, 1u);
    // Called last because it narrows the plane itself to the contour's box, which GetBornes then
    // reports.
    s.AjusteBornes(0);
    float u[2], v[2];
    s.GetBornes(u, v);
    EXPECT_NEAR(u[0], 0.2f, 1e-6f);
    EXPECT_NEAR(v[1], 0.9f, 1e-6f);
}

TEST(NCSurfaceTrimmeeComplet, ContoursThenTheFieldOfAxes)
{
    NCSurfaceTrimmeeComplet s;
    PlanComplet(s);
    NCMaillageCol objet;
    s.ConstruitContours(&objet, 0.01f);
    NCListeFilPoint* fil = objet.GetContour();
    // Four lines of two points, then the first point again; 100 times three axes.
    ASSERT_EQ(fil->GetNombre(), 9u + 100u * 9u);
    EXPECT_EQ(fil->Element(0)->GetType(), 3);
    for (UINT k = 1; k < 8; ++k) EXPECT_EQ(fil->Element(k)->GetType(), 4);
    // The contour ends in a 2-D line, so its first point is repeated with the end mark.
    EXPECT_EQ(fil->Element(8)->GetType(), 5);
    EXPECT_EQ(fil->Element(9)->GetType(), 1);
    // The first element of an axis is a reference, not a point; 3 announces the normal, which is
    // drawn before the two derivatives.
    EXPECT_EQ(fil->Element(9)->GetValeur(), 3);
}

TEST(NCSurfaceTrimmeeComplet, CatiaWireFrameDropsDegenerateLines)
{
    // The added fifth line starts and ends at (0.2, 0.1). Format 6 deletes it from the contour
    // while drawing, and format 2 keeps it.
    for (int format : {6, 2}) {
        NCSurfaceTrimmeeComplet s;
        PlanComplet(s);
        s.m_nFormat = format;
        s.m_Contours.GetPremier()->valeur.m_Courbes.Ajoute(Ligne2D(0.2f, 0.1f, 0.2f, 0.1f));
        NCMaillageCol objet;
        s.ConstruitFilaire(&objet, 0.01f);
        EXPECT_EQ(s.m_Contours.GetPremier()->valeur.m_Courbes.GetNombre(), format == 6 ? 4u : 5u);
    }
}

TEST(NCSurfaceTrimmee, AjusteAnglesUnwrapsALoopAcrossTheSeam)
{
    NCSurfaceTrimmee s;
    NCSurfRevolution* r = new NCSurfRevolution;
    r->m_X = NCVecteur3D(1, 0, 0);
    r->m_Y = NCVecteur3D(0, 1, 0);
    r->m_fAngles[1] = 6.2831855f;
    r->SetCourbe(Ligne2D(5, 0, 5, 4));
    // The profile has to count as a curve in space, whereas the other lines built by Ligne2D are
    // used as parameter curves.
    r->m_pCourbe->m_nDimension = 3;
    s.SetBase(r);
    // Angles from 5.5 across the seam to 0.5.
    NCBoucleUV b;
    b.m_Polylignes = {Segment(0, 5.5f, 0, 0.5f), Segment(0, 0.5f, 1, 0.5f), Segment(1, 0.5f, 1, 5.5f),
                      Segment(1, 5.5f, 0, 5.5f)};
    s.m_Boucles = {b};
    s.AjusteAngles();
    // From 5.5 to 0.5 the jump of 5 exceeds half a turn, so the second point moves up one turn to
    // about 6.783.
    EXPECT_NEAR(s.m_Boucles[0].m_Polylignes[0].m_Points[1].v, 0.5f + 6.2831855f, 1e-5f);
    EXPECT_NEAR(r->m_fAngles[0], 5.5f, 1e-5f);
    // The interval starts at the loop's lowest angle and covers a full turn less 0.0001, although
    // the loop itself spans only about 1.283.
    EXPECT_NEAR(r->m_fAngles[1], 5.5f + 6.283085f, 1e-5f);
}
