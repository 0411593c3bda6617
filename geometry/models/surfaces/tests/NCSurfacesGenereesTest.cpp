/*
 * Checks surfaces generated from curves or from another surface (ruled, extruded, revolved,
 * rolled, offset, swept) against shapes simple enough to work out by hand. The helpers build heap
 * curves with their dimension set to 3, and a test attaches them before it evaluates anything. It
 * then compares points and normals, projects points back to (u, v), and reads the counts chosen
 * for a tolerance. Output variables are often preloaded with odd values, so that a call expected
 * to write nothing can be told from one that wrote a plausible result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/surfaces/NCChaineExt.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfReglee.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/models/surfaces/NCSurfRollBall.h"

namespace {

// The tolerance is absolute and applies to each coordinate, so it has to be widened for larger
// shapes, as the radius 10 cylinder does with 1e-4.
void ExpectPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// The line is parametrised from a at 0 to b at 1, which the expected u values below rely on.
NCLine* Ligne(NCVecteur3D a, NCVecteur3D b)
{
    NCLine* l = new NCLine;
    l->m_nDimension = 3;
    l->m_P1 = a;
    l->m_P2 = b;
    return l;
}

// The two axes are perpendicular and both of length r, which makes the conic a circle parallel to
// the XY plane. The bounds t0 and t1 are angles in radians.
NCConic* Cercle(NCVecteur3D centre, float r, float t0, float t1)
{
    NCConic* c = new NCConic;
    c->m_nDimension = 3;
    c->m_Centre = centre;
    c->m_A = NCVecteur3D(r, 0, 0);
    c->m_B = NCVecteur3D(0, r, 0);
    c->m_fTheta[0] = t0;
    c->m_fTheta[1] = t1;
    return c;
}

// Cylinder of radius 10 about Z from z = 0 to z = 5: a vertical generatrix line turned.
void Cylindre(NCSurfRevolution& s, float rayon)
{
    s.m_X = NCVecteur3D(1, 0, 0);
    s.m_Y = NCVecteur3D(0, 1, 0);
    s.m_fAngles[0] = 0.0f;
    s.m_fAngles[1] = 6.2831855f;
    s.SetCourbe(Ligne(NCVecteur3D(rayon, 0, 0), NCVecteur3D(rayon, 0, 5)));
}

} // namespace

TEST(NCSurfReglee, PointNormalAndProjectionBetweenParallelSegments)
{
    NCSurfReglee s;
    // u runs along the segments and v goes from the first segment to the second, so (0.5, 0.25)
    // lands on (0.5, 0.25, 0).
    s.SetCourbes(Ligne(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0)), Ligne(NCVecteur3D(0, 1, 0), NCVecteur3D(1, 1, 0)));
    NCVecteur3D p, n;
    s.CalculePoint(0.5f, 0.25f, p, &n);
    ExpectPoint(p, 0.5f, 0.25f, 0);
    // The orientation is pinned too: the u direction X crossed with the v direction Y gives +Z, so
    // swapping the two curves would flip it.
    ExpectPoint(n, 0, 0, 1);
    float uv[2];
    EXPECT_EQ(s.Projette(NCVecteur3D(0.3f, 0, 0), uv, 0.0f), 1);
    EXPECT_NEAR(uv[0], 0.3f, 0.011f);
    EXPECT_EQ(uv[1], 0.0f);
    // x = 1.5 lies past the end of both segments, so u must be clamped to exactly 1. The next call
    // checks the other end.
    s.Projette(NCVecteur3D(1.5f, 0.5f, 0), uv, 0.0f);
    EXPECT_EQ(uv[0], 1.0f);
    s.Projette(NCVecteur3D(-0.5f, 0.5f, 0), uv, 0.0f);
    EXPECT_EQ(uv[0], 0.0f);
    unsigned int nu, nv;
    float eu, ev;
    s.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    // Straight segments need no intermediate points, whatever the tolerance.
    EXPECT_EQ(nu, 2u);
    EXPECT_EQ(nv, 2u);
}

TEST(NCSurfTabulee, LineDirectrixProjection)
{
    NCSurfTabulee s;
    s.SetCourbe(Ligne(NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0)));
    s.m_Direction = NCVecteur3D(0, 0, 1);
    s.m_fV[1] = 3.0f;
    NCVecteur3D p, n;
    s.CalculePoint(0.5f, 2.0f, p, &n);
    // Halfway along a line of length 4 gives x = 2, and v = 2 times the unit direction gives z =
    // 2.
    ExpectPoint(p, 2, 0, 2);
    // X crossed with Z is -Y.
    ExpectPoint(n, 0, -1, 0);
    float uv[2] = {0, 0};
    EXPECT_EQ(s.Projette(NCVecteur3D(1, 0, 2.5f), uv, 0.0f), 0);
    EXPECT_NEAR(uv[0], 0.25f, 1e-5f);
    EXPECT_NEAR(uv[1], 2.5f, 1e-5f);
    // A direction along the line leaves v as passed in.
    s.m_Direction = NCVecteur3D(1, 0, 0);
    // 7 is outside the v range that ends at 3, so either a write or a clamp would show.
    uv[1] = 7.0f;
    s.Projette(NCVecteur3D(1, 0, 0), uv, 0.0f);
    EXPECT_EQ(uv[1], 7.0f);
    float bu[2], bv[2];
    s.GetBornes(bu, bv);
    EXPECT_EQ(bu[1], 1.0f);
    EXPECT_EQ(bv[1], 3.0f);
}

TEST(NCSurfTabulee, ConicDirectrixProjection)
{
    NCSurfTabulee s;
    s.SetCourbe(Cercle(NCVecteur3D(0, 0, 0), 2.0f, 0.0f, 3.1415927f));
    s.m_Direction = NCVecteur3D(0, 0, 1);
    float uv[2] = {0, 0};
    s.Projette(NCVecteur3D(0, 2, 1.5f), uv, 0.0f);
    // With a conic, u is the angle itself and not a fraction of the arc: (0, 2) lies a quarter
    // turn from the start, hence pi / 2.
    EXPECT_NEAR(uv[0], 1.5707964f, 1e-4f);
    EXPECT_NEAR(uv[1], 1.5f, 1e-5f);
}

TEST(NCSurfRevolution, CylinderPointNormalCountsAndProjection)
{
    NCSurfRevolution s;
    Cylindre(s, 10.0f);
    NCVecteur3D p, n;
    s.CalculePoint(0.5f, 1.5707964f, p, &n);
    // u = 0.5 is half the height of 5, and the quarter turn carries (10, 0) to (0, 10).
    ExpectPoint(p, 0, 10, 2.5f, 1e-4f);
    EXPECT_NEAR(n.x, 0.0f, 1e-4f);
    // Neither the sign nor the length of the normal is fixed here, just that it is radial and not
    // close to zero.
    EXPECT_GT(std::fabs(n.y), 0.1f);
    EXPECT_NEAR(n.z, 0.0f, 1e-4f);
    unsigned int nu, nv;
    float eu, ev;
    s.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    EXPECT_EQ(nu, 2u);
    // For scale, a chord that sags 0.01 on radius 10 spans about 0.0894 rad, or about 70 chords
    // for the turn. The count is pinned exactly, so a change in the step rule shows here.
    EXPECT_EQ(nv, 142u);
    float uv[2];
    EXPECT_EQ(s.Projette(NCVecteur3D(0, 10, 4), uv, 0.0f), 0);
    EXPECT_NEAR(uv[0], 0.8f, 1e-5f);
    EXPECT_NEAR(uv[1], 1.5707964f, 1e-5f);
    // An angle just below the start snaps onto it.
    s.m_fAngles[0] = 0.5f;
    const float a = 0.5f - 0.00005f;
    s.Projette(NCVecteur3D(10.0f * std::cos(a), 10.0f * std::sin(a), 1), uv, 0.0f);
    // The comparison is exact on purpose: an unsnapped 0.49995 would fail it.
    EXPECT_EQ(uv[1], 0.5f);
}

TEST(NCSurfRevolution, ThinGeneratrixAndAxisEnd)
{
    NCSurfRevolution fin;
    Cylindre(fin, 0.005f);
    unsigned int nu, nv;
    float eu, ev;
    fin.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    // The tolerance of 0.01 is twice the radius and so sets no useful step. The count is then 5,
    // the same as for a zero opening or a missing generatrix.
    EXPECT_EQ(nv, 5u);
    // A cone whose generatrix starts on the axis: the normal at the apex is taken inside.
    NCSurfRevolution cone;
    cone.m_X = NCVecteur3D(1, 0, 0);
    cone.m_Y = NCVecteur3D(0, 1, 0);
    cone.m_fAngles[1] = 6.2831855f;
    cone.SetCourbe(Ligne(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 1)));
    NCVecteur3D p, n;
    // At u = 0 the radius is 0, so the derivative with respect to the angle vanishes and a cross
    // product taken there would have no direction.
    cone.CalculePoint(0.0f, 0.0f, p, &n);
    ExpectPoint(p, 0, 0, 0);
    EXPECT_GT(n.Norme(), 0.0f);
    // The angle too moves 0.1 % inside: the normal turns by that much.
    EXPECT_NEAR(n.y, 0.0f, 0.01f);
    // The generatrix runs along (1, 0, 1), and a normal perpendicular to it at angle 0 has
    // opposite x and z.
    EXPECT_NEAR(n.x, -n.z, 1e-3f);
    // Without a generatrix nothing is evaluated.
    NCSurfRevolution vide;
    NCVecteur3D q(3, 3, 3);
    vide.CalculePoint(0, 0, q, &n);
    ExpectPoint(q, 3, 3, 3);
    vide.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    EXPECT_EQ(nv, 5u);
}

// Kilometre radii: single precision once made the step angle 0 and the count 10 million.
TEST(NCSurfRevolution, LargeRadiusAndZeroOpeningKeepBoundedCounts)
{
    NCSurfRevolution s;
    Cylindre(s, 5.0e6f);
    unsigned int nu, nv;
    float eu, ev;
    s.GetDiscretisation(nu, eu, nv, ev, 0.2f);
    // A chord sagging 0.2 on this radius spans about 5.7e-4 rad, or some 11,100 chords for the
    // turn, well inside both limits.
    EXPECT_GT(nv, 1000u);
    EXPECT_LT(nv, 20000u);
    s.m_fAngles[1] = 0.0f;
    s.GetDiscretisation(nu, eu, nv, ev, 0.2f);
    EXPECT_EQ(nv, 5u);
    // Just the radius is set, so the count must stay bounded without a spine or contact curves.
    NCSurfRollBall b;
    b.m_fRayon = 5.0e6f;
    b.GetDiscretisation(nu, eu, nv, ev, 0.2f);
    EXPECT_GT(nv, 100u);
    EXPECT_LT(nv, 20000u);
}

TEST(NCSurfRollBall, ArcBetweenContactsAndCounts)
{
    NCSurfRollBall s;
    s.m_fRayon = 5.0f;
    s.m_pEpine = Ligne(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));
    s.m_pContact1 = Ligne(NCVecteur3D(5, 0, 0), NCVecteur3D(5, 0, 1));
    s.m_pContact2 = Ligne(NCVecteur3D(0, 5, 0), NCVecteur3D(0, 5, 1));
    NCVecteur3D p, n;
    s.CalculePoint(0.0f, 0.0f, p, nullptr);
    ExpectPoint(p, 5, 0, 0, 1e-4f);
    s.CalculePoint(0.0f, 1.0f, p, nullptr);
    ExpectPoint(p, 0, 5, 0, 1e-4f);
    // The middle of the quarter arc is at 45 degrees, 5 / sqrt(2) = 3.54 on both axes. Blending
    // the contacts in a straight line would give 2.5.
    const float c = 5.0f * 0.70710677f;
    s.CalculePoint(0.0f, 0.5f, p, &n);
    ExpectPoint(p, c, c, 0, 1e-4f);
    // The normal is a unit vector pointing from the arc towards the spine.
    ExpectPoint(n, -0.70710677f, -0.70710677f, 0, 1e-4f);
    unsigned int nu, nv;
    float eu, ev;
    s.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    // A chord sagging 0.01 on radius 5 spans about 0.1265 rad, and the quarter turn holds 12.4 of
    // them.
    EXPECT_EQ(nv, 13u);
    NCSurfRollBall sansContacts;
    sansContacts.m_fRayon = 5.0f;
    NCVecteur3D q(1, 1, 1);
    sansContacts.CalculePoint(0, 0.5f, q, &n);
    ExpectPoint(q, 1, 1, 1);
}

TEST(NCSurfOffset, PlaneMovedAlongItsNormal)
{
    NCSurfOffset s;
    NCPlan* plan = new NCPlan;
    plan->m_U = NCVecteur3D(1, 0, 0);
    plan->m_V = NCVecteur3D(0, 1, 0);
    s.SetBase(plan);
    s.m_fDistance = 2.0f;
    NCVecteur3D p, n;
    s.CalculePoint(0.3f, 0.6f, p, &n);
    // U crossed with V is +Z, so a distance of 2 raises the point to z = 2 and leaves its
    // parameters those of the base plane.
    ExpectPoint(p, 0.3f, 0.6f, 2.0f);
    ExpectPoint(n, 0, 0, 1);
    float uv[2];
    EXPECT_EQ(s.Projette(NCVecteur3D(0.2f, 0.4f, 2.0f), uv, 0.0f), 0);
    EXPECT_NEAR(uv[0], 0.2f, 1e-6f);
}

TEST(NCChaineExt, SweepsTheChainOverTheUnitInterval)
{
    NCChaineExt s;
    NCChaine* c = s.NouvelleChaine();
    c->m_nDimension = 3;
    c->m_nPoints = 3;
    c->AllouePoints(3);
    c->m_pPoints[1] = NCVecteur3D(1, 0, 0);
    c->m_pPoints[2] = NCVecteur3D(1, 1, 0);
    s.m_Direction = NCVecteur3D(0, 0, 4);
    float bu[2], bv[2];
    s.GetBornes(bu, bv);
    // Three points make two segments, and u advances by 1 per segment.
    EXPECT_EQ(bu[1], 2.0f);
    EXPECT_EQ(bv[0], 0.0f);
    EXPECT_EQ(bv[1], 1.0f);
    NCVecteur3D p, n;
    s.CalculePoint(1.5f, 0.5f, p, &n);
    // u = 1.5 is the middle of the second segment, between points 1 and 2, and v = 0.5 takes half
    // of the direction's length of 4.
    ExpectPoint(p, 1, 0.5f, 2);
    ExpectPoint(n, 1, 0, 0);
    float uv[2] = {9, 9};
    EXPECT_EQ(s.Projette(p, uv, 0.0f), 0);
    // Projection reports 0 here yet leaves u as passed in, so a caller cannot take 0 as proof that
    // uv was written.
    EXPECT_EQ(uv[0], 9.0f);
}
