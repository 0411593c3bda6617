// Curve and surface sampling, evaluation by entity code, and surfaces into facets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "legacy/kernel/Echantillonnage.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/FacettesSurfaces.h"
#include "legacy/kernel/MaillageNoyau.h"

namespace {

// A quarter circle of radius 10 as a rational quadratic B-spline (complete knot vector).
struct QuartCercle {
    float U[6] = {0, 0, 0, 1, 1, 1};
    float P[12] = {10, 0, 0, 1, 10, 10, 0, 0.70710678f, 0, 10, 0, 1};
    CourbeNurbs courbe{2, 3, 0, 0.0f, 1.0f, U, P};
};

} // namespace

TEST(Echantillonnage, BezierEtNurbs)
{
    const float droite[6] = {0, 0, 0, 10, 0, 0};
    float p[3], d[3];
    BezierPoint(2, droite, 0.25f, p, d);
    EXPECT_FLOAT_EQ(p[0], 2.5f);
    EXPECT_FLOAT_EQ(d[0], 10.0f);
    int n = 0;
    BezierNbPoints(2, droite, 0.01f, &n);
    EXPECT_EQ(n, 4);
    const double droiteD[6] = {0, 0, 0, 10, 0, 0};
    BezierNbPointsDouble(2, droiteD, 0.01, &n);
    EXPECT_EQ(n, 2);

    QuartCercle q;
    NurbsCourbePoint(2, 6, q.U, q.P, 0.5f, p, d);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 10.0f, 1e-4f);
    NurbsCourbePoint(2, 6, q.U, q.P, 7.0f, p, nullptr); // beyond the last knot: the end point
    EXPECT_NEAR(p[0], 0.0f, 1e-5f);
    EXPECT_NEAR(p[1], 10.0f, 1e-5f);
    float plage[2] = {0, 1};
    NurbsCourbeNbPoints(2, 6, q.U, 3, q.P, plage, 0.01f, &n);
    // The chord of n - 1 steps of a quarter circle of radius 10 deviates by 10 (1 - cos(pi/4/(n-1)/2)).
    EXPECT_LT(10.0 * (1.0 - std::cos(3.14159265 / 4 / (n - 1))), 0.01 * 1.5);
    EXPECT_GT(n, 5);

    // A quarter cylinder, curved along u and straight along v: the u count is the arc's, the
    // v count stays small.
    float Uv[4] = {0, 0, 1, 1};
    float reseau[24];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            std::copy(q.P + 4 * c, q.P + 4 * c + 4, reseau + 4 * (3 * r + c));
            reseau[4 * (3 * r + c) + 2] = 50.0f * float(r);
        }
    int nu = 0, nv = 0;
    ASSERT_EQ(NurbsSurfaceNbPoints(2, 1, 6, q.U, 4, Uv, 3, 2, reseau, 0.01f, &nu, &nv), 0);
    EXPECT_EQ(nu, n);
    EXPECT_LT(nv, nu);
}

TEST(Echantillonnage, CerclesEtArcs)
{
    const float trois[9] = {10, 0, 0, 0, 10, 0, -10, 0, 0};
    float c[3], r, a[2], nrm[3];
    ASSERT_EQ(CercleTroisPoints(trois, c, &r, a, nrm), 0);
    EXPECT_NEAR(r, 10.0f, 1e-5f);
    EXPECT_NEAR(a[0], 0.0f, 1e-5f);
    EXPECT_NEAR(a[1], 3.14159265f, 1e-5f);
    // The middle point on the other side: start and end exchanged.
    const float autre[9] = {10, 0, 0, 0, -10, 0, -10, 0, 0};
    ASSERT_EQ(CercleTroisPoints(autre, c, &r, a, nrm), 0);
    EXPECT_NEAR(a[0], 3.14159265f, 1e-5f);
    const float alignes[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    EXPECT_EQ(CercleTroisPoints(alignes, c, &r, a, nrm), 1);
    const float petit[3] = {0.001f, 0, 0};
    EXPECT_EQ(NbSegmentsArc(3.0f, petit, petit, 0.01f, 7), 7);
    const float c1[3] = {0, 0, 0}, c2[3] = {6, 0, 0};
    float x[6];
    ASSERT_EQ(IntersecteCercles2D(c1, 5, c2, 5, x), 0);
    EXPECT_NEAR(x[0], 3.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(x[1]), 4.0f, 1e-5f);
    EXPECT_EQ(IntersecteCercles2D(c1, 1, c2, 1, x), 2);
}

TEST(EvaluationEntites, CourbesParCode)
{
    CourbeLigne ligne{{0, 0, 0}, {10, 0, 0}};
    float p[3], t[3], plage[2] = {-1, -1}, densite = -1;
    EXPECT_EQ(CourbePoint(ENT_LIGNE, &ligne, 0.5f, p, t), 0);
    EXPECT_FLOAT_EQ(p[0], 5.0f);
    EXPECT_FLOAT_EQ(t[0], 1.0f);
    EXPECT_EQ(CourbeNbPoints(ENT_LIGNE, &ligne, 0.01f, &densite), 2);
    EXPECT_EQ(densite, 0.0f);
    EXPECT_EQ(CourbeBornes(9999, &ligne, plage), 1);
    EXPECT_EQ(plage[0], -1.0f);
    EXPECT_EQ(CourbeNbPoints(9999, &ligne, 0.01f, &densite), 0);

    // Pieces: a parameter beyond the last piece evaluates its end.
    const float c1[6] = {0, 0, 0, 1, 0, 0}, c2[6] = {1, 0, 0, 1, 5, 0};
    MorceauCourbe m[2] = {{2, {}, 1.0f, {}, c1}, {2, {}, 2.0f, {}, c2}};
    CourbeMorceaux spline{2, m};
    CourbeBornes(ENT_SPLINE, &spline, plage);
    EXPECT_FLOAT_EQ(plage[1], 3.0f);
    CourbePoint(ENT_SPLINE, &spline, 10.0f, p, nullptr);
    EXPECT_FLOAT_EQ(p[1], 5.0f);
    CourbePoint(ENT_SPLINE, &spline, 2.0f, p, nullptr);
    EXPECT_FLOAT_EQ(p[1], 2.5f);

    // A curve that needs more than 250 samples gets 250.
    std::vector<float> zigzag;
    for (int i = 0; i < 50; ++i) zigzag.insert(zigzag.end(), {float(i), float(i % 2) * 40.0f, 0});
    MorceauCourbe z{50, {}, 1.0f, {}, zigzag.data()};
    CourbeMorceaux zz{1, &z};
    int n = 0;
    CourbeNbPointsSpline(&zz, 1e-6f, &n);
    EXPECT_EQ(n, 250);

    // NURBS density = count / (k[n - 1] - k[0]), n the control count: 0 when that span is empty
    // (a clamped quarter circle), count / 0.5 for four poles over knots 0 0 0 .5 1 1 1.
    QuartCercle q;
    EXPECT_GT(CourbeNbPoints(ENT_NURBS, &q.courbe, 0.01f, &densite), 5);
    EXPECT_EQ(densite, 0.0f);
    float U4[7] = {0, 0, 0, 0.5f, 1, 1, 1};
    float P4[16] = {0, 0, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1, 20, 10, 0, 1};
    CourbeNurbs arc4{2, 4, 0, 0.0f, 1.0f, U4, P4};
    const int n4 = CourbeNbPoints(ENT_NURBS, &arc4, 0.01f, &densite);
    EXPECT_FLOAT_EQ(densite, float(n4) / 0.5f);
    SurfacePlan plan{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    float pu[2], pv[2];
    SurfaceBornes(0x7777, &plan, pu, pv);
    EXPECT_EQ(pu[1], 0.0f);
}

TEST(FacettesSurfaces, QuadrilateresParMode)
{
    const float A[3] = {0, 0, 0}, B[3] = {1, 0, 0}, C[3] = {1, 1, 0}, D[3] = {0, 1, 0};
    const float Bh[3] = {1, 0, 2.5f};
    const struct {
        const float *a, *b, *c, *d;
        float tolerance;
        int mode;
        size_t facettes;
    } cas[] = {
        {A, B, C, A, 1, 0, 1},  {A, B, C, A, 1, 2, 1}, {A, B, C, D, 1, 1, 1},
        {A, Bh, C, D, 1, 1, 3}, {A, B, C, D, 1, 2, 2}, {A, B, C, D, 1, 0, 1},
    };
    for (const auto& c : cas) {
        ZBListeFacettes l;
        ZBQuad(&l, c.a, c.b, c.c, c.d, c.tolerance, c.mode);
        EXPECT_EQ(l.faces.size(), c.facettes) << c.mode;
    }
    // A, C, D on one line: no strip.
    const float Dl[3] = {2, 2, 0};
    ZBListeFacettes l;
    ZBQuad(&l, A, B, C, Dl, 1, 1);
    EXPECT_EQ(l.faces.size(), 0u);
    const float bornes[4] = {0, 0, 0.00005f, 1};
    const float poles[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    ZBFacettesPoles(&l, nullptr, 2, 2, bornes, poles, 0.1f, 0);
    EXPECT_EQ(l.faces.size(), 0u);
}

TEST(FacettesSurfaces, GrilleDUnPlanEtSurfaceTrimmee)
{
    SurfacePlan plan{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    ZBListeFacettes grille;
    ZBFacettesSurface(&grille, nullptr, ENT_PLAN, &plan, 0.1f, 0);
    // A plane takes two samples each way: one quadrilateral.
    EXPECT_EQ(grille.faces.size(), 1u);

    // A square loop from (0,0) to (1,1): two levels, one span, one quadrilateral.
    SurfaceTrimmee s;
    s.code = ENT_PLAN;
    s.base = &plan;
    s.boucles = {{{0, 0, 1, 0, 1, 1, 0, 1, 0, 0}}};
    std::vector<SegmentBalayage> segments;
    EXPECT_EQ(ZBSegmentsContours(s.boucles, segments), 4);
    std::vector<NiveauBalayage> niveaux;
    EXPECT_EQ(ZBNiveauxBalayage(segments, niveaux, 1), 2);
    ZBListeFacettes trimmee;
    ZBFacettesSurfaceTrimmee(&trimmee, nullptr, s, 0.1f, 0);
    EXPECT_EQ(trimmee.faces.size(), 1u);

    // An L of three squares: three spans' worth of facets, and the two levels 1e-5 apart merged.
    s.boucles = {{{0, 0, 2, 0, 2, 1.00001f, 1, 1, 1, 2, 0, 2, 0, 0}}};
    segments.clear();
    ZBSegmentsContours(s.boucles, segments);
    EXPECT_EQ(ZBNiveauxBalayage(segments, niveaux, 1), 3);
    ZBListeFacettes l;
    ZBFacettesSurfaceTrimmee(&l, nullptr, s, 0.1f, 0);
    EXPECT_EQ(l.faces.size(), 2u);
}

TEST(FacettesSurfaces, PrismeDUnTriangle)
{
    ContourExtrude c;
    c.points = {0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0, 0};
    c.extrusion[2] = 10.0f;
    ZBListeFacettes l;
    ZBFacettesPrisme(&l, nullptr, c, 0.1f);
    // Three walls of two triangles, and a bottom and a top cap of one triangle each.
    EXPECT_EQ(l.faces.size(), 8u);
}

TEST(FacettesSurfaces, ReparationDesBoucles)
{
    SurfacePlan plan{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    SurfaceTrimmee s;
    s.code = ENT_PLAN;
    s.base = &plan;
    // Three curves of a square, the middle one stored backwards: reversed, no curve added.
    s.boucles = {{{0, 0, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1, 0, 0}}};
    ASSERT_EQ(ContoursRepare(s, 0), 0);
    ASSERT_EQ(s.boucles[0].size(), 3u);
    EXPECT_EQ(s.boucles[0][1][0], 1.0f);
    EXPECT_EQ(s.boucles[0][1][1], 0.0f);
    // A free end far from every other curve: the repair gives up.
    s.boucles = {{{0, 0, 1, 0}, {5, 5, 6, 6}}};
    EXPECT_EQ(ContoursRepare(s, 0), 1);
}

TEST(Echantillonnage, NormaleDUneSurfaceNurbsRationnelle)
{
    // The quarter cylinder of radius 10, 50 high: at every (u, v) the unit normal is radial
    // (u turns from X to Y, v rises along Z: du x dv points outwards).
    QuartCercle q;
    float Uv[4] = {0, 0, 1, 1};
    float reseau[24];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            std::copy(q.P + 4 * c, q.P + 4 * c + 4, reseau + 4 * (3 * r + c));
            reseau[4 * (3 * r + c) + 2] = 50.0f * float(r);
        }
    const SurfaceNurbs s{2, 1, 6, 4, 3, 2, 0.0f, 0.0f, 1.0f, 1.0f, q.U, Uv, reseau};
    for (const float u : {0.0f, 0.3f, 0.5f, 0.9f})
        for (const float v : {0.0f, 0.4f, 1.0f}) {
            float p[3], n[3];
            SurfacePoint(ENT_SURFACE_NURBS, &s, u, v, p, n);
            EXPECT_NEAR(std::hypot(p[0], p[1]), 10.0f, 1e-4f) << u << " " << v;
            EXPECT_NEAR(p[2], 50.0f * v, 1e-4f);
            EXPECT_NEAR(n[0], p[0] / 10.0f, 1e-4f) << u << " " << v;
            EXPECT_NEAR(n[1], p[1] / 10.0f, 1e-4f) << u << " " << v;
            EXPECT_NEAR(n[2], 0.0f, 1e-5f);
        }
}
