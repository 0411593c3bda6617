/*
 * Pins down the numeric contract of the geometry helpers with hand-computed points: normals,
 * projections, distances, segment, line and circle intersections, and box clipping. Each test
 * builds its own small inputs, calls a helper and compares the returned code and the output
 * vectors, mostly through one component-wise check. Output vectors are reused between calls and
 * sometimes preloaded with a marker such as 7 or 9, so the order of calls matters where a test
 * shows that a failed call leaves its output alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/TestsGeometriques.h"

namespace {

// Counts the change notifications an output vector receives, so a test can tell one complete
// update from several partial ones.
class VecteurCompteur : public NCVecteur3D {
public:
    int appels = 0;
    void Modifie() override { ++appels; }
};

// Compares each component with an absolute tolerance. Passing 0 demands exact equality, which is
// how the tests show that an output was not written.
void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(TestsGeometriques, NormalsFallBackOnXAxis)
{
    const NCVecteur3D o(0, 0, 0), a(2, 0, 0), b(2, 3, 0);
    // Orientation follows (a - o) x (b - o): (2,0,0) x (2,3,0) = (0,0,6), which normalises to +z.
    // Swapping the last two points, as done below, gives -z.
    ExpectVecteur(NormalePlan(o, a, b), 0, 0, 1);
    // Aligned points have a zero cross product, so the unit x axis is returned instead of a
    // division by a zero length.
    ExpectVecteur(NormalePlan(o, a, NCVecteur3D(4, 0, 0)), 1, 0, 0);

    VecteurCompteur n;
    CalculeNormale(o, b, a, n);
    ExpectVecteur(n, 0, 0, -1);
    EXPECT_EQ(n.appels, 1);

    // First triple aligned: the fourth point gives the normal.
    CalculeNormale4(o, a, NCVecteur3D(4, 0, 0), NCVecteur3D(2, 0, 5), n);
    // With the fourth point, (2,0,0) x (2,0,5) = (0,-10,0), hence -y.
    ExpectVecteur(n, 0, -1, 0);
    CalculeNormale4(o, a, NCVecteur3D(4, 0, 0), NCVecteur3D(6, 0, 0), n);
    ExpectVecteur(n, 1, 0, 0);
    // One notification per call, three in all: the fourth-point retry and the x axis fallback do
    // not add any.
    EXPECT_EQ(n.appels, 3);
}

TEST(TestsGeometriques, ProjettePointSegmentStrictAndWidened)
{
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0);
    NCVecteur3D out;
    EXPECT_TRUE(ProjettePointSegment(NCVecteur3D(5, 1, 0), a, b, out, true));
    ExpectVecteur(out, 5, 0, 0);

    // Strict mode refuses a foot past the end but still writes it, so a false result does not
    // imply an unchanged output.
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(10.05f, 0, 0), a, b, out, true));
    ExpectVecteur(out, 10.05f, 0, 0);
    EXPECT_TRUE(ProjettePointSegment(NCVecteur3D(10.05f, 0, 0), a, b, out, false));

    // On this segment of length 10 the widened mode accepts an overshoot of 0.05 but not one of
    // 0.5.
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(10.5f, 1, 0), a, b, out, true));
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(10.5f, 1, 0), a, b, out, false));

    // Short segment: margin of 5 % of the length.
    const NCVecteur3D c(1, 0, 0);
    // The length is 1, so the margin is 0.05: 1.04 is inside and 1.06 is outside.
    EXPECT_TRUE(ProjettePointSegment(NCVecteur3D(1.04f, 3, 0), a, c, out, false));
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(1.06f, 3, 0), a, c, out, false));

    // The marker shows that a segment of zero length is refused in both modes before anything is
    // written.
    out.Set(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(1, 1, 0), a, a, out, true));
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(1, 1, 0), a, a, out, false));
    ExpectVecteur(out, 7, 7, 7, 0);

    // A segment of 0.0005 is usable in strict mode only.
    const NCVecteur3D tiny(0.0005f, 0, 0);
    EXPECT_FALSE(ProjettePointSegment(NCVecteur3D(0.0002f, 1, 0), a, tiny, out, false));
    ExpectVecteur(out, 7, 7, 7, 0);
    EXPECT_TRUE(ProjettePointSegment(NCVecteur3D(0.0002f, 1, 0), a, tiny, out, true));
    ExpectVecteur(out, 0.0002f, 0, 0);
}

// One row of the distance table. Mode 0 measures to the infinite line, mode 1 to the bounded
// segment and mode 2 to the nearer end point.
struct CasDistance {
    NCVecteur3D p;
    int mode;
    float distance;
};

TEST(TestsGeometriques, DistancePointSegmentByMode)
{
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0);
    // From (15,3,0) the line is 3 away, but the end b is sqrt(5² + 3²) = sqrt(34) away. From
    // (5,3,0) the segment is 3 away, while both ends are at sqrt(34), which separates mode 2 from
    // mode 1.
    const CasDistance cas[] = {
        {NCVecteur3D(15, 3, 0), 0, 3},
        {NCVecteur3D(15, 3, 0), 1, std::sqrt(34.0f)},
        {NCVecteur3D(15, 3, 0), 2, std::sqrt(34.0f)},
        {NCVecteur3D(5, 3, 0), 1, 3},
        {NCVecteur3D(5, 3, 0), 2, std::sqrt(34.0f)},
        {NCVecteur3D(-2, 0, 0), 1, 2},
        {NCVecteur3D(-2, 0, 0), 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_NEAR(DistancePointSegment(c.p, a, b, c.mode), c.distance, 1e-5f) << c.p.x << " mode " << c.mode;
    }
    // A degenerate segment answers the end-point distance in every mode.
    EXPECT_FLOAT_EQ(DistancePointSegment(NCVecteur3D(3, 4, 0), a, a, 0), 5.0f);
}

TEST(TestsGeometriques, PointPlusProchePolygone)
{
    const NCVecteur3D s0(0, 0, 0), s1(4, 0, 0), s2(4, 4, 0), s3(0, 4, 0);
    const NCVecteur3D* carre[4] = {&s0, &s1, &s2, &s3};
    NCVecteur3D out;

    // The three calls cover the three regions: above the interior the point drops onto the plane,
    // beyond one side it lands on that edge, and beyond two sides it lands on the shared corner.
    PointPlusProchePolygone(NCVecteur3D(1, 2, 5), 4, carre, out);
    ExpectVecteur(out, 1, 2, 0);

    PointPlusProchePolygone(NCVecteur3D(2, -3, 1), 4, carre, out);
    ExpectVecteur(out, 2, 0, 0);

    PointPlusProchePolygone(NCVecteur3D(6, 7, 0), 4, carre, out);
    ExpectVecteur(out, 4, 4, 0);

    // Too few vertices: out keeps its value.
    out.Set(9.0f, 9.0f, 9.0f);
    PointPlusProchePolygone(NCVecteur3D(1, 1, 1), 2, carre, out);
    ExpectVecteur(out, 9, 9, 9, 0);
}

// The expected codes are 0 for no result, 2 for a common point, 3 for a single pair of closest
// points or a single touching end, and 4 for two marked ends of parallel segments. The two flags
// bound AB and CD in that order, with 1 for bounded and 0 for infinite.
TEST(TestsGeometriques, IntersecteSegmentsCrossingSkewParallel)
{
    const NCVecteur3D a(0, 0, 0), b(2, 0, 0);
    NCVecteur3D out[2];

    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(1, -1, 0), NCVecteur3D(1, 1, 0), out, 1, 1, 1e-4f), 2);
    ExpectVecteur(out[0], 1, 0, 0);
    ExpectVecteur(out[1], 1, 0, 0);

    // Code 3 does not mean contact: these lines pass 1 apart, far beyond the 1e-4 tolerance. The
    // first output lies on AB and the second on CD.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(1, -1, 1), NCVecteur3D(1, 1, 1), out, 1, 1, 1e-4f), 3);
    ExpectVecteur(out[0], 1, 0, 0);
    ExpectVecteur(out[1], 1, 0, 1);

    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(5, -1, 0), NCVecteur3D(5, 1, 0), out, 1, 1, 1e-4f), 0);
    // Unbounded AB reaches x = 5.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(5, -1, 0), NCVecteur3D(5, 1, 0), out, 0, 1, 1e-4f), 2);
    ExpectVecteur(out[0], 5, 0, 0);

    // Closest point beyond CD.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(1, 1, 0), NCVecteur3D(1, 3, 0), out, 1, 1, 1e-4f), 0);
    // With CD infinite, its line x = 1 runs down to y = 0 and meets AB at (1,0,0).
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(1, 1, 0), NCVecteur3D(1, 3, 0), out, 1, 0, 1e-4f), 2);

    // AB covers 0..2 and CD 1..3, so B and C lie on the other segment. They are stored in test
    // order, B = 2 before C = 1, not sorted along the line.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(1, 0, 0), NCVecteur3D(3, 0, 0), out, 1, 1, 1e-4f), 4);
    ExpectVecteur(out[0], 2, 0, 0);
    ExpectVecteur(out[1], 1, 0, 0);

    // Collinear segments meeting end to end: both touching ends are marked.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(2, 0, 0), NCVecteur3D(3, 0, 0), out, 1, 1, 1e-4f), 4);
    ExpectVecteur(out[0], 2, 0, 0);
    ExpectVecteur(out[1], 2, 0, 0);

    // Nearly parallel (within the angle tolerance) and touching at C only.
    EXPECT_EQ(IntersecteSegments(a, NCVecteur3D(10, 0, 0), NCVecteur3D(5, 0, 0), NCVecteur3D(15, 0.0009f, 0), out, 1, 1,
                                 1e-4f),
              3);
    // CD rises 0.0009 over 10, a slope of 9e-5. At B it is already 0.00045 above AB, more than
    // 1e-4, so C is the one end marked and the second output reads exactly zero.
    ExpectVecteur(out[0], 5, 0, 0);
    ExpectVecteur(out[1], 0, 0, 0, 0);

    // Parallel and apart.
    EXPECT_EQ(IntersecteSegments(a, b, NCVecteur3D(0, 1, 0), NCVecteur3D(2, 1, 0), out, 1, 1, 1e-4f), 0);
}

TEST(TestsGeometriques, IntersecteSegmentsParallelTestsUseSecondFlagForAllFour)
{
    // Collinear AB (0..2) and CD (5..6). The flag of CD is the distance mode of all
    // four tests, so an infinite AB with a bounded CD measures C and D to the segment
    // AB and finds nothing, while a bounded AB with an infinite CD measures everything
    // to lines and finds the overlap.
    const NCVecteur3D a(0, 0, 0), b(2, 0, 0), c(5, 0, 0), d(6, 0, 0);
    NCVecteur3D out[2];
    EXPECT_EQ(IntersecteSegments(a, b, c, d, out, 0, 1, 1e-4f), 0);
    EXPECT_EQ(IntersecteSegments(a, b, c, d, out, 1, 0, 1e-4f), 4);
    // All four ends pass here, but there are two outputs, so the first two tested, A and B, are
    // kept.
    ExpectVecteur(out[0], 0, 0, 0);
    ExpectVecteur(out[1], 2, 0, 0);

    // Mode 2 measures to the nearer end point: only B and C (2 and 2.5) are close.
    const NCVecteur3D e(2, 0, 0), f(2.5f, 0, 0);
    EXPECT_EQ(IntersecteSegments(a, b, e, f, out, 1, 2, 1e-4f), 4);
    ExpectVecteur(out[0], 2, 0, 0);
    ExpectVecteur(out[1], 2, 0, 0);
    // CD lies inside AB, yet every end is 1 away from the nearest end of the other segment, so
    // mode 2 finds nothing. Mode 1 below measures C and D to the segment itself and finds both.
    EXPECT_EQ(IntersecteSegments(a, NCVecteur3D(4, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(3, 0, 0), out, 1, 2, 1e-4f),
              0);
    EXPECT_EQ(IntersecteSegments(a, NCVecteur3D(4, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(3, 0, 0), out, 1, 1, 1e-4f),
              4);
}

// A segment reduced to a point is projected onto the other one: (1,1,0) falls on (1,0,0) and the
// code is 3, whatever the distance between the two.
TEST(TestsGeometriques, IntersecteSegmentsDegenerateSegment)
{
    NCVecteur3D out[2];
    VecteurCompteur hook[2];
    // A point segment on CD.
    EXPECT_EQ(IntersecteSegments(NCVecteur3D(1, 1, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0),
                                 hook, 1, 1, 1e-4f),
              3);
    EXPECT_EQ(hook[0].appels, 1);
    EXPECT_EQ(hook[1].appels, 1);
    ExpectVecteur(hook[0], 1, 1, 0);
    ExpectVecteur(hook[1], 1, 0, 0);

    // Its projection lies within the widened margin but outside the bounded CD.
    EXPECT_EQ(IntersecteSegments(NCVecteur3D(2.05f, 1, 0), NCVecteur3D(2.05f, 1, 0), NCVecteur3D(0, 0, 0),
                                 NCVecteur3D(2, 0, 0), out, 1, 1, 1e-4f),
              0);
    EXPECT_EQ(IntersecteSegments(NCVecteur3D(2.05f, 1, 0), NCVecteur3D(2.05f, 1, 0), NCVecteur3D(0, 0, 0),
                                 NCVecteur3D(2, 0, 0), out, 1, 0, 1e-4f),
              3);

    // Degenerate CD.
    EXPECT_EQ(IntersecteSegments(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(1, 3, 0), NCVecteur3D(1, 3, 0),
                                 out, 1, 1, 1e-4f),
              3);
    // The outputs keep their sides when CD is the point: first the foot on AB, then the point
    // itself.
    ExpectVecteur(out[0], 1, 0, 0);
    ExpectVecteur(out[1], 1, 3, 0);
}

TEST(TestsGeometriques, IntersecteDroitesXY)
{
    NCVecteur3D out(7, 7, 7);
    // The arguments are a point and a direction for each line. Here y = 0 meets x = 3, and the z
    // values take no part, so the output keeps its own z of 7.
    EXPECT_TRUE(IntersecteDroitesXY(NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 2), NCVecteur3D(3, -1, 0),
                                    NCVecteur3D(0, 1, 0), out));
    ExpectVecteur(out, 3, 0, 7);
    out.Set(7.0f, 7.0f, 7.0f);
    // Directions (1,1) and (2,2) are parallel in the plane even though their z differs, so there
    // is no answer and the output stays as it was.
    EXPECT_FALSE(IntersecteDroitesXY(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                                     NCVecteur3D(2, 2, 5), out));
    ExpectVecteur(out, 7, 7, 7, 0);
}

TEST(TestsGeometriques, IntersecteDroiteCercle2D)
{
    const NCVecteur2D p(0, 5), d(1, 0), c(0, 0);
    NCVecteur2D out[2];

    ASSERT_TRUE(IntersecteDroiteCercle2D(p, d, c, 5.0f, out));
    EXPECT_FLOAT_EQ(out[0].x, 0.0f);
    EXPECT_FLOAT_EQ(out[0].y, 5.0f);
    EXPECT_FLOAT_EQ(out[1].x, 0.0f);

    // The half chord is sqrt(5.0005² - 25), about 0.0707. The point further along the direction
    // comes first.
    ASSERT_TRUE(IntersecteDroiteCercle2D(p, d, c, 5.0005f, out));
    EXPECT_NEAR(out[0].x, 0.0707f, 1e-3f);
    EXPECT_NEAR(out[1].x, -0.0707f, 1e-3f);
    EXPECT_FLOAT_EQ(out[0].y, 5.0f);

    // The line misses this circle by 0.0005, which still counts as tangency: both outputs get the
    // point of the line nearest the centre.
    ASSERT_TRUE(IntersecteDroiteCercle2D(p, d, c, 4.9995f, out));
    EXPECT_FLOAT_EQ(out[0].x, 0.0f);
    EXPECT_FLOAT_EQ(out[1].y, 5.0f);

    out[0].Set(9, 9);
    EXPECT_FALSE(IntersecteDroiteCercle2D(p, d, c, 4.0f, out));
    EXPECT_FLOAT_EQ(out[0].x, 9.0f);

    ASSERT_TRUE(IntersecteDroiteCercle2D(NCVecteur2D(1, -7), NCVecteur2D(0, 1), NCVecteur2D(1, 1), 2.0f, out));
    EXPECT_FLOAT_EQ(out[0].y, 3.0f);
    EXPECT_FLOAT_EQ(out[1].y, -1.0f);
    EXPECT_FLOAT_EQ(out[0].x, 1.0f);
}

TEST(TestsGeometriques, SlabTestNarrowsTheLineToTheBox)
{
    const float min[3] = {0, 0, 0}, max[3] = {10, 4, 2};
    struct Cas {
        const char* nom;
        float o[3], d[3];
        int axes;
        bool coupe;
        float t0, t1; // the interval inside the box, when it meets it
    };
    // For the slanted row, x allows t from 1 to 11 and y from 1 to 5, so 1 to 5 remains. The row
    // passing beside needs t from 5 to 15 for x but at least 100 for y, so nothing remains.
    const Cas cas[] = {
        {"enters along x", {-5, 1, 1}, {1, 0, 0}, 3, true, 5, 15},
        {"starts inside, both ways", {5, 1, 1}, {-1, 0, 0}, 3, true, -5, 5},
        {"slanted through a corner", {-1, -1, 1}, {1, 1, 0}, 3, true, 1, 5},
        {"parallel outside", {-5, 6, 1}, {1, 0, 0}, 3, false, 0, 0},
        {"passes beside", {-5, -10, 1}, {1, 0.1f, 0}, 3, false, 0, 0},
        {"only x and y tested", {-5, 1, 50}, {1, 0, 0}, 2, true, 5, 15},
        {"touches an edge", {-5, 4, 2}, {1, 0, 0}, 3, true, 5, 15},
    };
    for (const Cas& c : cas) {
        // The interval is both input and output: the call narrows what it receives, so it must be
        // reopened to the whole line for each case.
        float t0 = -1e30f, t1 = 1e30f;
        EXPECT_EQ(CoupeIntervalleBoite(c.o, c.d, min, max, c.axes, t0, t1), c.coupe) << c.nom;
        if (!c.coupe) continue;
        EXPECT_FLOAT_EQ(t0, c.t0) << c.nom;
        EXPECT_FLOAT_EQ(t1, c.t1) << c.nom;
    }
    // A ray (from t = 0) that starts inside enters at once; one that points away misses.
    const float dedans[3] = {5, 1, 1}, loin[3] = {-5, 1, 1}, recule[3] = {-1, 0, 0};
    float t0 = 0, t1 = 1e30f;
    EXPECT_TRUE(CoupeIntervalleBoite(dedans, recule, min, max, 3, t0, t1));
    EXPECT_FLOAT_EQ(t0, 0.0f);
    // Reset because the previous call narrowed the interval. From x = -5 going backwards the box
    // lies at t from -15 to -5, entirely before the start of the ray.
    t0 = 0;
    t1 = 1e30f;
    EXPECT_FALSE(CoupeIntervalleBoite(loin, recule, min, max, 3, t0, t1));
}

} // namespace
