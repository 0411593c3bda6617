/*
 * Checks the simple curve classes against results that can be worked out by hand. Small helpers
 * fill lines, arcs, Bezier poles and NURBS data directly through public members, and the cases
 * then evaluate, count, discretise, project or reverse them. Cases with too few points or
 * inconsistent data start from a marked output point to show that nothing was written. The last
 * case evaluates one shared curve from two threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "geometry/models/curves/NCChaine.h"
#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCCourbe3D.h"
#include "geometry/models/curves/NCCourbeOffset.h"
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNcpole.h"
#include "geometry/models/curves/NCNspline.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

void ExpectPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// Gathers the marks of an earlier discretisation, so that piece starts and ends can be compared as
// one list.
std::vector<int> Marques(NCCourbe& c)
{
    std::vector<int> m;
    for (UINT i = 0; i < c.GetNombrePointsDiscretises(); ++i) m.push_back(c.GetPointDiscretise(i)->m_nMarque);
    return m;
}

void Ligne(NCLine& l, NCVecteur3D a, NCVecteur3D b)
{
    l.m_nDimension = 3;
    l.m_P1 = a;
    l.m_P2 = b;
}

// Full circle or arc of radius r about the origin in XY.
void Cercle(NCConic& c, float r, float t0, float t1)
{
    c.m_nDimension = 3;
    c.m_A = NCVecteur3D(r, 0, 0);
    c.m_B = NCVecteur3D(0, r, 0);
    c.m_fTheta[0] = t0;
    c.m_fTheta[1] = t1;
}

// Fills a NURBS curve of degree p from stored knots and (x, y, z, w) points.
void Nurbs(NCNspline& c, int p, const std::vector<float>& noeuds, const std::vector<float>& points)
{
    c.m_nDimension = 3;
    c.m_nDegre = p;
    // Allocation sets both counts and must precede the copies. Points come in groups of four, so
    // 12 values make 3 control points.
    c.Alloue(int(noeuds.size()), int(points.size() / 4));
    for (size_t i = 0; i < noeuds.size(); ++i) c.m_pNoeuds[i] = noeuds[i];
    for (size_t i = 0; i < points.size(); ++i) c.m_pPoints[i] = points[i];
    // These are the same two knots to which the basis computation clamps t: for degree 2 and four
    // knots, entries 1 and 2.
    c.m_fT0 = noeuds[size_t(p - 1)];
    c.m_fT1 = noeuds[noeuds.size() - size_t(p)];
}

void Poles(NCCpole& c, const std::vector<float>& xyz)
{
    c.m_nDimension = 3;
    c.m_nPoles = int(xyz.size() / 3);
    // The pole count is set by hand because reserving room changes just the capacity.
    c.AssureCapacite(c.m_nPoles);
    for (size_t i = 0; i < xyz.size(); ++i) c.m_pPoles[i] = xyz[i];
    c.m_fT0 = 0.0f;
    c.m_fT1 = 1.0f;
}

} // namespace

TEST(NCLine, EvaluatesCountsAndDiscretisesToItsTwoEnds)
{
    NCLine l;
    Ligne(l, NCVecteur3D(1, 2, 3), NCVecteur3D(5, 2, 3));
    NCVecteur3D p, t;
    // x is 1 + 4 * 0.25 = 2, and the direction (4, 0, 0) is scaled to length 1.
    l.CalculePoint(0.25f, p, &t);
    ExpectPoint(p, 2, 2, 3);
    ExpectPoint(t, 1, 0, 0);
    for (float tol : {0.001f, 0.1f, 10.0f}) {
        // Starting from -1 shows that the method itself writes the 0.
        float e = -1.0f;
        EXPECT_EQ(l.GetNombrePoints(tol, &e), 2u);
        EXPECT_EQ(e, 0.0f);
        l.Discretise(tol, nullptr);
        EXPECT_EQ(Marques(l), (std::vector<int>{1, 2}));
    }
}

TEST(NCLine, ReversedTwiceIsTheSameLine)
{
    NCLine l;
    Ligne(l, NCVecteur3D(1, 2, 3), NCVecteur3D(4, 5, 6));
    l.Inverse();
    ExpectPoint(l.m_P1, 4, 5, 6);
    l.Inverse();
    ExpectPoint(l.m_P1, 1, 2, 3);
    ExpectPoint(l.m_P2, 4, 5, 6);
}

TEST(NCCourbe, EmptyOrInvertedRangeGivesNoPointsAndAnEmptyBox)
{
    NCLine l;
    Ligne(l, NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    // A range of no width and one running backwards must both leave the list empty.
    const float intervalle[2] = {0.5f, 0.5f};
    l.Discretise(0.01f, intervalle);
    EXPECT_EQ(l.GetNombrePointsDiscretises(), 0u);
    const float inverse[2] = {0.8f, 0.2f};
    l.Discretise(0.01f, inverse);
    EXPECT_EQ(l.GetNombrePointsDiscretises(), 0u);
}

TEST(NCCourbe, BoxHasTenPercentMarginAndProjectionOutsideItFails)
{
    NCLine l;
    Ligne(l, NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0));
    l.CalculeBoite();
    // A tenth of the length 10 is added at both ends, giving -1 and 11.
    EXPECT_NEAR(l.m_Boite.m_Min.x, -1.0f, 1e-5f);
    EXPECT_NEAR(l.m_Boite.m_Max.x, 11.0f, 1e-5f);
    float t = -1.0f, uv[2] = {0, 0};
    // This point is 3 away from the line. The next one is 0.005 away, within the tolerance, and
    // lies at 2.5 / 10 = 0.25.
    EXPECT_FALSE(l.Projette(NCVecteur3D(5, 3, 0), &t, uv, 0.01f));
    EXPECT_TRUE(l.Projette(NCVecteur3D(2.5f, 0.005f, 0), &t, uv, 0.01f));
    EXPECT_NEAR(t, 0.25f, 1e-4f);
}

TEST(NCCourbe, ProjectionOnACircleConvergesOnTheCurve)
{
    NCConic c;
    Cercle(c, 10.0f, 0.0f, 3.1415927f);
    c.CalculeBoite();
    float t = -1.0f, uv[2] = {0, 0};
    const float angle = 1.0f;
    // The parameter of this arc is its angle, so a point built from angle 1 must come back as t =
    // 1.
    ASSERT_TRUE(c.Projette(NCVecteur3D(10.0f * std::cos(angle), 10.0f * std::sin(angle), 0.0f), &t, uv, 0.01f));
    EXPECT_NEAR(t, angle, 0.002f);
    // The centre is 10 away from the whole arc, far beyond the tolerance.
    EXPECT_FALSE(c.Projette(NCVecteur3D(0, 0, 0), &t, uv, 0.01f));
}

TEST(NCCourbe, PolylineProjectionInterpolatesTheSegment)
{
    NCLine l;
    Ligne(l, NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0));
    float t = -1.0f, uv[2] = {0, 0};
    // The point lies a quarter of the way along the chord of length 4 and 0.01 beside it; the
    // second call moves it 1 away, past the tolerance of 0.1.
    ASSERT_TRUE(l.ProjettePolyligne(0, 1, NCVecteur3D(1, 0.01f, 0), &t, uv, 0.1f));
    EXPECT_NEAR(t, 0.25f, 1e-5f);
    EXPECT_FALSE(l.ProjettePolyligne(0, 1, NCVecteur3D(1, 1, 0), &t, uv, 0.1f));
}

TEST(NCCourbe, ChordsOfTheDiscretisationStayWithinTheTolerance)
{
    NCConic c;
    Cercle(c, 10.0f, 0.0f, 3.0f);
    const float tol = 0.01f;
    c.Discretise(tol, nullptr);
    const UINT n = c.GetNombrePointsDiscretises();
    // With radius 10 and tolerance 0.01 a chord may span about 0.089 radian, so 3 radians need
    // some 34 chords, well above this bound.
    ASSERT_GT(n, 10u);
    EXPECT_EQ(c.GetPointDiscretise(0)->m_nMarque, 1);
    EXPECT_EQ(c.GetPointDiscretise(n - 1)->m_nMarque, 2);
    EXPECT_NEAR(c.GetPointDiscretise(n - 1)->t, 3.0f, 1e-6f);
    for (UINT i = 1; i < n; ++i) {
        const NCCourbePoint* a = c.GetPointDiscretise(i - 1);
        const NCCourbePoint* b = c.GetPointDiscretise(i);
        EXPECT_LT(a->t, b->t);
        // The sagitta of the chord.
        const float demi = (b->t - a->t) * 0.5f;
        EXPECT_LE(10.0f * (1.0f - std::cos(demi)), tol * 1.01f);
        if (i + 1 < n) {
            EXPECT_EQ(b->m_nMarque, 0);
        }
    }
}

TEST(NCCourbe, SpacingLimitInsertsInterpolatedPoints)
{
    NCLine l;
    Ligne(l, NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0));
    l.m_bLimiteEspacement = 1;
    l.m_fEspacementMax = 2.5f;
    l.Discretise(0.1f, nullptr);
    // A line needs 2 points by itself; a spacing of at most 2.5 over length 10 cuts it into 4
    // steps and so 5 points.
    ASSERT_EQ(l.GetNombrePointsDiscretises(), 5u);
    EXPECT_NEAR(l.GetPointDiscretise(1)->p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(l.GetPointDiscretise(1)->t, 0.25f, 1e-6f);
    EXPECT_EQ(Marques(l), (std::vector<int>{1, 0, 0, 0, 2}));
}

TEST(NCCourbe, WireFrameIsOnePolylineOfTheCountPoints)
{
    NCMaillageCol objet;
    NCConic c;
    Cercle(c, 10.0f, 0.0f, 6.2831855f);
    const unsigned int n = c.GetNombrePoints(0.01f, nullptr);
    c.ConstruitFilaire(&objet, 0.01f);
    NCListeFilPoint* fil = objet.GetContour();
    // The wire holds as many points as the count method reports for the same tolerance. The first
    // has type 3 and the last 4, without the closing type 5 of the span-by-span NURBS wire.
    ASSERT_EQ(fil->GetNombre(), n);
    EXPECT_EQ(fil->Element(0)->GetType(), 3);
    EXPECT_EQ(fil->Element(n - 1)->GetType(), 4);
    ExpectPoint(fil->Element(0)->GetPoint(), 10, 0, 0, 1e-4f);
}

TEST(NCCourbe, DimensionTwoCurveOnAPlaneMapsThroughTheSurface)
{
    NCPlan plan;
    plan.m_Origine = NCVecteur3D(0, 0, 5);
    plan.m_U = NCVecteur3D(10, 0, 0);
    plan.m_V = NCVecteur3D(0, 10, 0);
    NCLine l;
    l.m_P1 = NCVecteur3D(0, 0.5f, 0);
    l.m_P2 = NCVecteur3D(1, 0.5f, 0);
    // The line runs in (u, v), so it needs its surface before a point in space can be asked for.
    // At t = 0.5, (0.5, 0.5) maps to (5, 5, 5).
    l.SetSurface(&plan);
    NCVecteur3D p;
    l.CalculePoint3D(0.5f, p);
    ExpectPoint(p, 5, 5, 5);
    // A plane samples 2 x 2: no parameter-step limit, so the line stays two points.
    l.Discretise(0.01f, nullptr);
    ASSERT_EQ(l.GetNombrePointsDiscretises(), 2u);
    ExpectPoint(l.GetPointDiscretise(1)->uv, 1, 0.5f, 0);
    ExpectPoint(l.GetPointDiscretise(1)->p, 10, 5, 5);
    // Constant v: the surface's nu; plane gives 2.
    EXPECT_EQ(l.GetNombrePointsEspace(0.01f, nullptr), 2u);
}

// 72 points make 71 chords with a sagitta of about 0.0098; 70 chords would give 0.0101, over the
// tolerance. A radius below the tolerance and an arc of 0.1 radian both give 5 points.
TEST(NCConic, ArcRuleCounts)
{
    struct Cas {
        float r, t0, t1, tol;
        unsigned int attendu;
    } cas[] = {
        {10.0f, 0.0f, 6.2831855f, 0.01f, 72u},
        {0.005f, 0.0f, 6.2831855f, 0.01f, 5u},
        {10.0f, 0.0f, 0.1f, 0.01f, 5u},
    };
    for (const Cas& k : cas) {
        NCConic c;
        Cercle(c, k.r, k.t0, k.t1);
        float e = 0.0f;
        EXPECT_EQ(c.GetNombrePoints(k.tol, &e), k.attendu) << k.r << " " << k.t1;
        EXPECT_EQ(e, float(k.attendu));
    }
}

// Radii of kilometres in millimetres: the count is the smallest that keeps the chord error
// within the tolerance (or within the points' own resolution, r·2^-23, where that is
// coarser), and a zero span keeps its 5 points whatever the radius.
TEST(NCConic, LargeRadiiGiveTheCountTheToleranceAsksFor)
{
    const double deuxPi = 6.283185307179586;
    for (const float r : {1.0e6f, 1.7e6f, 5.0e6f, 1.0e9f}) {
        NCConic c;
        Cercle(c, r, 0.0f, 6.2831855f);
        const unsigned int n = c.GetNombrePoints(0.2f, nullptr);
        // The resolution term takes over just above radius 1.67e6: at 1.7e6 it is about 0.203,
        // while at 1.0e6 it is 0.119 and the 0.2 stays in force.
        const double tol = std::max(0.2, double(r) * std::ldexp(1.0, -23));
        auto fleche = [r, deuxPi](double cordes) { return double(r) * (1.0 - std::cos(deuxPi / (2.0 * cordes))); };
        // n points make n - 1 chords, which must meet the tolerance, while n - 3 chords must miss
        // it. The count may thus exceed the minimum by one chord at most.
        EXPECT_LE(fleche(n - 1), tol * (1 + 1e-9)) << r;
        EXPECT_GT(fleche(n - 3), tol) << r;
        Cercle(c, r, 1.0f, 1.0f);
        EXPECT_EQ(c.GetNombrePoints(0.2f, nullptr), 5u) << r;
    }
}

TEST(NCConic, ReversedEllipseArcRunsTheSameArcBackwards)
{
    NCConic c;
    c.m_nDimension = 3;
    c.m_Centre = NCVecteur3D(1, 1, 0);
    c.m_A = NCVecteur3D(4, 0, 0);
    c.m_B = NCVecteur3D(0, 2, 0);
    c.m_fTheta[0] = 0.2f;
    c.m_fTheta[1] = 1.9f;
    NCVecteur3D debut, fin, milieu;
    // The reference points are taken before the reversal, which changes the curve in place.
    c.CalculePoint(0.2f, debut, nullptr);
    c.CalculePoint(1.9f, fin, nullptr);
    c.CalculePoint(1.05f, milieu, nullptr);
    c.Inverse();
    float b[2];
    // The bounds are read again after the reversal rather than assumed unchanged. The middle of
    // the arc, (0.2 + 1.9) / 2 = 1.05, must stay the middle.
    c.GetBornes(b);
    NCVecteur3D p;
    c.CalculePoint(b[0], p, nullptr);
    ExpectPoint(p, fin.x, fin.y, fin.z, 1e-4f);
    c.CalculePoint(b[1], p, nullptr);
    ExpectPoint(p, debut.x, debut.y, debut.z, 1e-4f);
    c.CalculePoint((b[0] + b[1]) * 0.5f, p, nullptr);
    ExpectPoint(p, milieu.x, milieu.y, milieu.z, 1e-4f);
}

TEST(NCConic, ParameterOfAPointSnapsToTheEnds)
{
    NCConic c;
    Cercle(c, 2.0f, 0.5f, 2.5f);
    auto parametre = [&](float angle) {
        // The two arguments are the components of the point along the two axes of the conic, not
        // one position.
        return c.GetParametre(NCVecteur3D(2.0f * std::cos(angle), 0, 0), NCVecteur3D(0, 2.0f * std::sin(angle), 0));
    };
    // An angle 0.005 from an end must return that end exactly, hence the comparison without
    // tolerance; 1.5 is far from both ends and comes back as itself.
    EXPECT_EQ(parametre(0.505f), 0.5f);
    EXPECT_EQ(parametre(2.495f), 2.5f);
    EXPECT_NEAR(parametre(1.5f), 1.5f, 1e-5f);
    // Past the end the angle wraps a turn back and is clamped to the start.
    EXPECT_EQ(parametre(3.0f), 0.5f);
}

TEST(NCCpole, DeCasteljauPointAndDerivative)
{
    NCCpole c;
    Poles(c, {0, 0, 0, 1, 2, 0, 2, 0, 0});
    NCVecteur3D p, t;
    c.CalculePoint(0.5f, p, &t);
    // The y values 0, 2, 0 reduce to 1, 1 and then 1, so the point is (1, 1) and the y derivative
    // is 2 * (1 - 1) = 0.
    ExpectPoint(p, 1, 1, 0);
    ExpectPoint(t, 2, 0, 0);
    c.CalculePoint(0.0f, p, &t);
    // At the start the derivative is the degree times the first pole step: 2 * (1, 2, 0) = (2, 4,
    // 0).
    ExpectPoint(t, 2, 4, 0);
    const unsigned int n = c.GetNombrePoints(0.001f, nullptr);
    EXPECT_GT(n, 2u);
    EXPECT_LT(n, 250u);
    NCCpole droite;
    Poles(droite, {0, 0, 0, 1, 0, 0, 2, 0, 0});
    // The poles lie on one line, so the distances from the chord are zero and the first trial,
    // with 2 samples, passes.
    EXPECT_EQ(droite.GetNombrePoints(0.001f, nullptr), 2u);
}

TEST(NCCpole, SinglePoleWritesNothing)
{
    NCCpole c;
    Poles(c, {3, 4, 5});
    // The value 7 marks the output; one pole is below the minimum of two, so evaluation returns
    // before writing.
    NCVecteur3D p(7, 7, 7);
    c.CalculePoint(0.5f, p, nullptr);
    ExpectPoint(p, 7, 7, 7);
}

TEST(NCNcpole, SegmentLookupByParameterLength)
{
    NCCspline s;
    s.m_nDimension = 3;
    s.AlloueSegments(2);
    Poles(s.m_pSegments[0], {0, 0, 0, 2, 0, 0});
    // The helper sets the end parameter to 1, so the segment length must be set after calling it.
    s.m_pSegments[0].m_fT1 = 2.0f;
    Poles(s.m_pSegments[1], {2, 0, 0, 2, 3, 0});
    s.m_pSegments[1].m_fT1 = 3.0f;
    float b[2];
    s.GetBornes(b);
    EXPECT_EQ(b[1], 5.0f);
    NCVecteur3D p;
    s.CalculePoint(0.0f, p, nullptr);
    ExpectPoint(p, 0, 0, 0);
    s.CalculePoint(1.0f, p, nullptr);
    ExpectPoint(p, 1, 0, 0);
    // 3.5 is past the first length 2, leaving 1.5 of 3 in the second segment: u = 0.5, halfway
    // from y = 0 to y = 3.
    s.CalculePoint(3.5f, p, nullptr);
    ExpectPoint(p, 2, 1.5f, 0);
    // The total length leaves 3 of 3, so u = 1 on the last segment rather than a step past the
    // array.
    s.CalculePoint(5.0f, p, nullptr);
    ExpectPoint(p, 2, 3, 0);
}

TEST(NCPolynome, PowerSeriesOfEachSegment)
{
    NCPolynome s;
    s.m_nDimension = 3;
    s.AlloueSegments(1);
    // x = 1 + 2u, y = u^2, z = 3.
    Poles(s.m_pSegments[0], {1, 0, 3, 2, 0, 0, 0, 1, 0});
    s.m_pSegments[0].m_fT1 = 1.0f;
    NCVecteur3D p;
    // The three triples are the constant, linear and square coefficients. At u = 0.5 they give x =
    // 1 + 2 * 0.5 = 2, y = 0.25 and z = 3.
    s.CalculePoint(0.5f, p, nullptr);
    ExpectPoint(p, 2, 0.25f, 3);
}

TEST(NCNspline, BezierStoredAsNurbs)
{
    NCNspline c;
    Nurbs(c, 2, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 2, 0, 1, 2, 0, 0, 1});
    NCVecteur3D p, d;
    c.CalculePoint(0.0f, p, nullptr);
    ExpectPoint(p, 0, 0, 0);
    c.CalculePoint(1.0f, p, nullptr);
    ExpectPoint(p, 2, 0, 0);
    c.CalculePoint(0.5f, p, &d);
    // The basis values 0.25, 0.5, 0.25 give x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    ExpectPoint(p, 1, 1, 0);
    ExpectPoint(d, 2, 0, 0);
    c.CalculePoint(0.25f, p, &d);
    // Polynomial Bezier derivative 2(1-t)(P1-P0) + 2t(P2-P1).
    ExpectPoint(d, 2, 2, 0);
}

TEST(NCNspline, RationalQuarterCircleStaysOnTheCircle)
{
    // The middle weight is the cosine of 45 degrees, which turns this quadratic into an exact
    // quarter circle. At t = 0.5 the weight sum is about 0.854 and x is 0.604 / 0.854 = 0.707.
    const float w = 0.70710677f;
    NCNspline c;
    Nurbs(c, 2, {0, 0, 1, 1}, {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1});
    for (float t : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) {
        NCVecteur3D p, d;
        c.CalculePoint(t, p, &d);
        EXPECT_NEAR(p.Norme(), 1.0f, 1e-5f) << t;
        // On a circle about the origin the derivative is perpendicular to the position, so this
        // also checks the quotient rule.
        EXPECT_NEAR(p.ProduitScalaire(d), 0.0f, 1e-4f) << t;
    }
    NCVecteur3D p;
    c.CalculePoint(0.5f, p, nullptr);
    ExpectPoint(p, w, w, 0);
}

TEST(NCNspline, StraightLineCountsTwo)
{
    NCNspline c;
    Nurbs(c, 3, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1});
    float e = 0.0f;
    EXPECT_EQ(c.GetNombrePoints(0.01f, &e), 2u);
    // The estimation is the count over the knot range: 2 / 1.
    EXPECT_NEAR(e, 2.0f, 1e-6f);
}

TEST(NCNspline, JunctionsOnKnots)
{
    // Degree 2, knot 0.5 of multiplicity 2: the curve turns through the point (2, 0).
    NCNspline coin;
    Nurbs(coin, 2, {0, 0, 0.5f, 0.5f, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 2, 1, 0, 1, 2, 2, 0, 1});
    float t = 0.0f;
    // Just before the knot the curve runs along x and just after it along y; the dot product is
    // near 0, hence a corner.
    EXPECT_EQ(coin.GetRaccord(0.0f, 1.0f, &t), 2);
    EXPECT_EQ(t, 0.5f);
    NCVecteur3D p;
    coin.CalculePoint(0.5f, p, nullptr);
    ExpectPoint(p, 2, 0, 0);
    coin.m_bSansRaccord = 1;
    EXPECT_EQ(coin.GetRaccord(0.0f, 1.0f, &t), 0);

    // Multiplicity p - 1 followed by another knot: 1 without a tangent test.
    NCNspline simple;
    Nurbs(simple, 2, {0, 0, 0.5f, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 2, 1, 0, 1});
    // The upper limit 1.5 brings the knot at 1 into the range, which ends the run of one knot at
    // 0.5 and so has it reported.
    EXPECT_EQ(simple.GetRaccord(0.0f, 1.5f, &t), 1);
    EXPECT_EQ(t, 0.5f);
    // With no knot after it inside the range, nothing is reported.
    EXPECT_EQ(simple.GetRaccord(0.0f, 1.0f, &t), 0);

    // Degree 1: every interior knot is a corner.
    NCNspline polyligne;
    Nurbs(polyligne, 1, {0, 1, 2}, {0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1});
    EXPECT_EQ(polyligne.GetRaccord(0.0f, 2.0f, &t), 2);
    EXPECT_EQ(t, 1.0f);
    // Both limits are excluded, so neither the knot at 1 nor the one at 2 counts.
    EXPECT_EQ(polyligne.GetRaccord(1.0f, 2.0f, &t), 0);
}

TEST(NCNspline, CornerKnotGivesTwoPointsAtTheSameParameter)
{
    NCNspline c;
    Nurbs(c, 2, {0, 0, 0.5f, 0.5f, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 2, 1, 0, 1, 2, 2, 0, 1});
    c.Discretise(0.001f, nullptr);
    const UINT n = c.GetNombrePointsDiscretises();
    int coins = 0;
    for (UINT i = 1; i < n; ++i) {
        const NCCourbePoint* a = c.GetPointDiscretise(i - 1);
        const NCCourbePoint* b = c.GetPointDiscretise(i);
        // A piece ends with mark 2 and the next begins with mark 1. Both points carry the corner's
        // parameter, so the piece ends are not merged into one.
        if (a->m_nMarque == 2 && b->m_nMarque == 1) {
            ++coins;
            EXPECT_EQ(a->t, 0.5f);
            EXPECT_EQ(b->t, 0.5f);
        }
    }
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(c.GetPointDiscretise(0)->m_nMarque, 1);
    EXPECT_EQ(c.GetPointDiscretise(n - 1)->m_nMarque, 2);
}

TEST(NCNspline, ProjectionsFindTheParameter)
{
    NCNspline c;
    Nurbs(c, 2, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 2, 0, 1, 2, 0, 0, 1});
    float t = -1.0f;
    NCVecteur3D q;
    c.CalculePoint(0.3f, q, nullptr);
    // 0.3 is also one of the eleven starting samples, so the search begins next to the answer.
    ASSERT_TRUE(c.ProjettePoint(q, &t));
    EXPECT_NEAR(t, 0.3f, 0.01f);
    NCVecteur3D point;
    // The vertical line x = 1 meets the curve at its top (1, 1).
    ASSERT_TRUE(c.ProjetteDirection(NCVecteur3D(1, 5, 0), &t, NCVecteur3D(0, -1, 0), point));
    EXPECT_NEAR(t, 0.5f, 0.01f);
    EXPECT_NEAR(point.y, 1.0f, 0.01f);
}

TEST(NCNspline, InconsistentDataWritesNothing)
{
    NCNspline c;
    Nurbs(c, 2, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 2, 0, 1, 2, 0, 0, 1});
    // Degree 3 would need at least 4 points and, for these 3 points, 5 knots instead of 4. The
    // data is thus rejected and the mark 9 stays.
    c.m_nDegre = 3;
    NCVecteur3D p(9, 9, 9);
    c.CalculePoint(0.5f, p, nullptr);
    ExpectPoint(p, 9, 9, 9);
}

TEST(NCChaine, EvaluationAndEnds)
{
    NCChaine c;
    c.m_nDimension = 3;
    c.m_nPoints = 2;
    c.AllouePoints(2);
    c.m_pPoints[0] = NCVecteur3D(0, 0, 0);
    c.m_pPoints[1] = NCVecteur3D(0, 4, 0);
    NCVecteur3D p, t;
    // The parameter counts vertices: 1 is the second point, 0.25 a quarter of the first segment,
    // and 7 is held at the last point.
    c.CalculePoint(1.0f, p, &t);
    ExpectPoint(p, 0, 4, 0);
    ExpectPoint(t, 0, 1, 0);
    c.CalculePoint(7.0f, p, nullptr);
    ExpectPoint(p, 0, 4, 0);
    c.CalculePoint(0.25f, p, nullptr);
    ExpectPoint(p, 0, 1, 0);
    EXPECT_EQ(c.GetNombrePoints(0.01f, nullptr), 2u);
}

TEST(NCChaine, CornerAtARightAngleVertex)
{
    NCChaine c;
    c.m_nDimension = 3;
    c.m_nPoints = 6;
    c.AllouePoints(6);
    const float xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (int i = 0; i < 6; ++i) c.m_pPoints[i] = NCVecteur3D(xy[i][0], xy[i][1], 0);
    float t = 0.0f;
    // The path turns from x to y at vertex 3, so a corner is reported at t = 3. With the points
    // then put on one line, none is found.
    EXPECT_EQ(c.GetRaccord(0.0f, 5.0f, &t), 2);
    EXPECT_EQ(t, 3.0f);
    for (int i = 0; i < 6; ++i) c.m_pPoints[i] = NCVecteur3D(float(i), 0, 0);
    EXPECT_EQ(c.GetRaccord(0.0f, 5.0f, &t), 0);
}

TEST(NCChaine, FewerThanTwoPointsReadNothingOutside)
{
    NCChaine c;
    c.m_nDimension = 3;
    NCVecteur3D p(5, 5, 5), t;
    // With no points the output keeps its mark. With one, that point is returned, yet the
    // discretisation stays empty.
    c.CalculePoint(0.0f, p, &t);
    ExpectPoint(p, 5, 5, 5);
    c.m_nPoints = 1;
    c.AllouePoints(1);
    c.m_pPoints[0] = NCVecteur3D(1, 2, 3);
    c.CalculePoint(0.0f, p, &t);
    ExpectPoint(p, 1, 2, 3);
    c.Discretise(0.01f, nullptr);
    EXPECT_EQ(c.GetNombrePointsDiscretises(), 0u);
}

TEST(NCCourbeOffset, MovesTheBaseSideways)
{
    for (float d : {0.0f, 2.0f}) {
        NCCourbeOffset o;
        o.m_nDimension = 3;
        // The offset curve deletes its base, so the line is allocated with new and not deleted
        // here.
        NCLine* base = new NCLine;
        Ligne(*base, NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0));
        o.SetBase(base);
        o.m_fDistance = d;
        o.m_Reference = NCVecteur3D(0, 0, 1);
        NCVecteur3D p, t;
        o.CalculePoint(0.5f, p, &t);
        // The reference z crossed with the direction x gives y, so the distance shows up as the y
        // coordinate; distance 0 must give the base point itself.
        ExpectPoint(p, 5, d, 0);
        ExpectPoint(t, 1, 0, 0);
        EXPECT_EQ(o.GetNombrePoints(0.1f, nullptr), 2u);
    }
}

TEST(NCCourbe3D, ForwardsToTheWrappedCurveAndOwnsItOnlyWhenAsked)
{
    NCCourbe3D c;
    EXPECT_EQ(c.GetDimension(), 3);
    NCConic* cercle = new NCConic;
    Cercle(*cercle, 1.0f, 0.0f, 3.1415927f);
    // Ownership passes to the wrapper; the second SetCourbe then deletes the circle, so the
    // pointer must not be used after that.
    c.SetCourbe(cercle, true);
    float b[2];
    c.GetBornes(b);
    EXPECT_EQ(b[1], 3.1415927f);
    c.CalculeBoite3D();
    EXPECT_NEAR(c.m_Boite.m_Max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(c.m_Boite.m_Min.x, -1.0f, 1e-5f);
    // The tolerance is wider here because equally spaced samples need not hit the top of the half
    // circle exactly.
    EXPECT_NEAR(c.m_Boite.m_Max.y, 1.0f, 1e-3f);
    NCLine pasAMoi;
    Ligne(pasAMoi, NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    // This line lives on the stack and must be passed as not owned. It is destroyed before the
    // wrapper, whose destructor then leaves the pointer alone.
    c.SetCourbe(&pasAMoi, false);
    NCVecteur3D p;
    c.CalculePoint(1.0f, p, nullptr);
    ExpectPoint(p, 1, 0, 0);
}

TEST(NCNspline, TwoThreadsEvaluateTheSameCurveAlike)
{
    const float w = 0.70710677f;
    NCNspline c;
    Nurbs(c, 2, {0, 0, 1, 1}, {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1});
    auto calcule = [&](std::vector<float>& sortie) {
        for (int i = 0; i <= 2000; ++i) {
            NCVecteur3D p, d;
            // The parameter runs repeatedly through 0 to 1 in steps of 0.01, so both threads
            // evaluate the same curve many times over.
            c.CalculePoint(float(i % 101) / 100.0f, p, &d);
            sortie.push_back(p.Norme());
        }
    };
    std::vector<float> a, b;
    // Each thread writes to its own vector; the curve is the one object they share, and evaluation
    // does not modify it.
    std::thread t1(calcule, std::ref(a));
    std::thread t2(calcule, std::ref(b));
    t1.join();
    t2.join();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], 1.0f, 1e-5f) << i;
    // Both threads do the same arithmetic in the same order, so the results must match exactly;
    // shared work tables could make them differ.
    EXPECT_EQ(a, b);
}
