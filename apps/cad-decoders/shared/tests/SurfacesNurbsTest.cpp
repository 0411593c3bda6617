/*
 * Checks the NURBS evaluators and the searches built on points, lines and closure, using three
 * shapes with known geometry: a twisted bilinear patch, a quarter circle and a full cylinder.
 * Derivatives are compared with exact values, with finite differences or with the tangent's right
 * angle to the radius. The surface evaluator takes two caller-held flags that say whether the
 * basis for u and for v is already computed, so a flag must be back at 0 before its parameter
 * changes. Return codes differ in sense between functions, and the tests pin each one down.
 */
#include "apps/cad-decoders/shared/SurfacesNurbs.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Bilinear patch over four poles of weight 1, not planar.
struct Bilineaire {
    double U[4] = {0, 0, 1, 1};
    // Poles are x, y, z, weight with u running fastest. Only the corner (2, 2) is raised, to z =
    // 1, so the surface is x = 2u, y = 2v, z = uv.
    double poles[16] = {0, 0, 0, 1, 2, 0, 0, 1, 0, 2, 0, 1, 2, 2, 1, 1};
};

// Quarter circle of radius 2 in XY, rational quadratic.
struct Quart {
    double U[6] = {0, 0, 0, 1, 1, 1};
    // The middle weight, the cosine of half the 90 degree arc, is what makes the curve an exact
    // circle and not a parabola.
    double poles[12] = {2, 0, 0, 1, 2, 2, 0, std::sqrt(0.5), 0, 2, 0, 1};
};

// Cylinder of radius 1: a full circle along u (nine poles), height 1 along v.
struct Cylindre {
    // Nine poles of degree 2 need 9 + 2 + 1 = 12 knots; the doubled inner knots separate the four
    // quarter arcs.
    std::vector<double> U = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    std::vector<double> V = {0, 0, 1, 1};
    std::vector<double> poles;
    Cylindre()
    {
        const double w = std::sqrt(0.5);
        // Entries are x, y, weight: corners of the square around the circle carry w, points on the
        // circle carry 1. The ninth repeats the first, which closes the surface along u.
        const double cercle[9][3] = {{1, 0, 1},   {1, 1, w},  {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                                     {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
        // One full circle is written for each height, giving the same u-fastest pole order as the
        // patch.
        for (int j = 0; j < 2; ++j)
            for (const auto& c : cercle) poles.insert(poles.end(), {c[0], c[1], double(j), c[2]});
    }
};

} // namespace

TEST(SurfacesNurbs, BilinearSurfaceMeanPointAndNormal)
{
    Bilineaire b;
    int pu = 0, pv = 0;
    double S[3], Su[3], Sv[3], N[3];
    EXPECT_EQ(EvaluateNurbsSurface(3, 1, &pu, &pv, 1, 1, 4, 4, b.U, b.U, 2, b.poles, 0.5, 0.5, S, Su, Sv, nullptr,
                                   nullptr, nullptr, N),
              1);
    EXPECT_DOUBLE_EQ(S[0], 1.0);
    EXPECT_DOUBLE_EQ(S[1], 1.0);
    EXPECT_DOUBLE_EQ(S[2], 0.25);
    EXPECT_DOUBLE_EQ(Su[0], 2.0);
    EXPECT_DOUBLE_EQ(Su[2], 0.5);
    // Su = (2, 0, 0.5) and Sv = (0, 2, 0.5), so Su x Sv = (-1, -1, 4). Halved, that is (-0.5,
    // -0.5, 2), of length l.
    const double l = std::sqrt(0.25 + 0.25 + 4.0);
    EXPECT_NEAR(N[0], -0.5 / l, 1e-12);
    EXPECT_NEAR(N[1], -0.5 / l, 1e-12);
    EXPECT_NEAR(N[2], 2.0 / l, 1e-12);
    // The evaluator raises both flags once it has computed the basis functions.
    EXPECT_EQ(pu, 1);
    EXPECT_EQ(pv, 1);
}

TEST(SurfacesNurbs, ReadyFlagKeepsThePreviousBasis)
{
    Bilineaire b;
    int pu = 0, pv = 0;
    double S[3];
    EvaluateNurbsSurface(3, 1, &pu, &pv, 1, 1, 4, 4, b.U, b.U, 2, b.poles, 0.25, 0.5, S, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
    // Only v is marked stale. The next call passes u = 0.9 but still has pu at 1, so it reuses the
    // basis of u = 0.25: x = 2 * 0.25 = 0.5, not 1.8, while y follows the new v = 0.
    pv = 0;
    EvaluateNurbsSurface(3, 1, &pu, &pv, 1, 1, 4, 4, b.U, b.U, 2, b.poles, 0.9, 0.0, S, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(S[0], 0.5);
    EXPECT_DOUBLE_EQ(S[1], 0.0);
}

TEST(SurfacesNurbs, SecondDerivativesOfTheRationalSurfaceMatchDifferences)
{
    Cylindre c;
    // u and its offsets stay inside the knot span 0.25 to 0.5, so no difference straddles a double
    // knot.
    const double h = 1e-4, u = 0.3, v = 0.4;
    auto point = [&c](double x, double y, double* S) {
        // Fresh flags on each call force the basis to be recomputed; shared ones would return the
        // same point for different parameters.
        int pu = 0, pv = 0;
        EvaluateNurbsSurface(3, 1, &pu, &pv, 2, 1, 12, 4, c.U.data(), c.V.data(), 9, c.poles.data(), x, y, S, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    int pu = 0, pv = 0;
    double S[3], Su[3], Sv[3], Suu[3], Svv[3], Suv[3];
    EvaluateNurbsSurface(3, 1, &pu, &pv, 2, 1, 12, 4, c.U.data(), c.V.data(), 9, c.poles.data(), u, v, S, Su, Sv, Suu,
                         Svv, Suv, nullptr);
    EXPECT_NEAR(std::hypot(S[0], S[1]), 1.0, 1e-12);
    double a[3], b[3], m[3];
    point(u + h, v, a);
    point(u - h, v, b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Su[i], (a[i] - b[i]) / (2 * h), 1e-5);
        EXPECT_NEAR(Suu[i], (a[i] - 2 * S[i] + b[i]) / (h * h), 1e-2);
    }
    point(u, v + h, m);
    // A one-sided difference is enough here because the surface is linear in v, which is also why
    // Svv vanishes.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Sv[i], (m[i] - S[i]) / h, 1e-6);
    EXPECT_NEAR(Svv[2], 0.0, 1e-9);
    point(u + h, v + h, a);
    double c1[3], c2[3];
    point(u + h, v, c1);
    point(u, v + h, c2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Suv[i], (a[i] - c1[i] - c2[i] + S[i]) / (h * h), 1e-3);
}

TEST(SurfacesNurbs, CurveEvaluatesAtTheLastKnotAndRefusesBeyond)
{
    Quart q;
    double C[3] = {9, 9, 9}, D[3];
    EXPECT_EQ(EvaluateNurbsCurve(3, 0, 1, 2, 6, q.U, q.poles, 1.0, C, D, nullptr), 1);
    EXPECT_NEAR(C[0], 0.0, 1e-12);
    EXPECT_NEAR(C[1], 2.0, 1e-12);
    double garde[3] = {9, 9, 9};
    // Beyond the last knot the curve is refused, not clamped: the return is 0 and the output keeps
    // its 9s.
    EXPECT_EQ(EvaluateNurbsCurve(3, 0, 1, 2, 6, q.U, q.poles, 1.01, garde, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(garde[0], 9.0);
    EvaluateNurbsCurve(3, 0, 1, 2, 6, q.U, q.poles, 0.5, C, D, nullptr);
    EXPECT_NEAR(std::hypot(C[0], C[1]), 2.0, 1e-12);
    // On a circle centred at the origin the derivative is perpendicular to the position, whatever
    // the speed of the parameter.
    EXPECT_NEAR(C[0] * D[0] + C[1] * D[1], 0.0, 1e-9);
}

TEST(SurfacesNurbs, CurveParameterOfPointOnAndOffTheCurve)
{
    Quart q;
    const double a = 0.6;
    const double P[3] = {2 * std::cos(a), 2 * std::sin(a), 0};
    double t = -1;
    ASSERT_EQ(CurveParameterOfPoint(2, 6, q.U, 3, q.poles, P, &t, 0, 1), 1);
    double C[3];
    // The parameter of a rational arc is not proportional to the angle, so t is judged by
    // evaluating the curve there again.
    EvaluateNurbsCurve(3, 0, 1, 2, 6, q.U, q.poles, t, C, nullptr, nullptr);
    EXPECT_NEAR(C[0], P[0], 0.01);
    EXPECT_NEAR(C[1], P[1], 0.01);
    const double loin[3] = {5, 5, 3};
    EXPECT_EQ(CurveParameterOfPoint(2, 6, q.U, 3, q.poles, loin, &t, 0, 1), 0);
}

TEST(SurfacesNurbs, IntersectCurveLineFindsTheCrossing)
{
    Quart q;
    const double Q[3] = {0, 0, 0}, L[3] = {1, 1, 0};
    double t = -1, point[3];
    ASSERT_EQ(IntersectCurveLine(2, 6, q.U, 3, q.poles, Q, &t, 0, 1, L, point), 1);
    // The line leaves the centre at 45 degrees and meets radius 2 at (2 / sqrt(2), 2 / sqrt(2)).
    EXPECT_NEAR(point[0], std::sqrt(2.0), 0.01);
    EXPECT_NEAR(point[1], std::sqrt(2.0), 0.01);
}

TEST(SurfacesNurbs, ClosureAndParametersOfAPoint)
{
    Cylindre c;
    const double boite[4] = {0, 1, 0, 1};
    EXPECT_EQ(SurfaceClosure(2, 1, 12, 4, c.U.data(), c.V.data(), 9, 2, c.poles.data(), boite), 1);
    const double P[3] = {0, 1, 0.3};
    double u = -1, v = -1;
    // Here 0 means found, the reverse of CurveParameterOfPoint. The point is a quarter turn round,
    // at the knot u = 0.25, and its height equals v.
    EXPECT_EQ(SurfaceParametersOfPoint(2, 1, 12, 4, c.U.data(), c.V.data(), 9, 2, c.poles.data(), P, &u, &v, boite), 0);
    EXPECT_NEAR(u, 0.25, 0.01);
    EXPECT_NEAR(v, 0.3, 0.01);
    // The same direction but above the top edge at z = 1, so no parameters fit and the call
    // returns 1.
    const double dehors[3] = {0, 1, 1.5};
    EXPECT_EQ(
        SurfaceParametersOfPoint(2, 1, 12, 4, c.U.data(), c.V.data(), 9, 2, c.poles.data(), dehors, &u, &v, boite), 1);

    Bilineaire b;
    const double carre[4] = {0, 1, 0, 1};
    EXPECT_EQ(SurfaceClosure(1, 1, 4, 4, b.U, b.U, 2, 2, b.poles, carre), 0);
}
