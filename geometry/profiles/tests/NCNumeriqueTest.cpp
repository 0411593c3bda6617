/*
 * Pins down the numerical helpers that work on plain arrays: rounding, matrices stored row by row,
 * vectors, lines, angles, distances and arc subdivision. Many cases fix a convention that a caller
 * relies on, such as argument order, return code or whether the output may be the input. Where a
 * helper must leave its output alone, the array is first filled with 7 or 9 so that a write would
 * show.
 */
#include "geometry/profiles/NCNumerique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

const double kPi = 3.141592653589793;

TEST(NCNumeriqueTest, ArrondiEntierRoundsHalfAwayFromZero)
{
    const struct {
        double x;
        int attendu;
    } cas[] = {{2.5, 3}, {-2.5, -3}, {0.49, 0}, {-0.4, 0}, {0, 0}, {7.49, 7}, {-7.5, -8}};
    for (const auto& c : cas) EXPECT_EQ(ArrondiEntier(c.x), c.attendu) << c.x;
}

TEST(NCNumeriqueTest, InverseMatrice33InvertsOrLeavesSingularUntouched)
{
    const double m[9] = {0.001, 0, 0, 0, 1, 0, 0, 0, 1};
    double d[9] = {};
    InverseMatrice33(m, d);
    EXPECT_NEAR(d[0], 1000, 1e-9);
    EXPECT_DOUBLE_EQ(d[4], 1);
    EXPECT_DOUBLE_EQ(d[8], 1);

    const double general[9] = {2, 1, 0, 0, 1, 3, 1, 0, 1};
    double inv[9], produit[9];
    InverseMatrice33(general, inv);
    ProduitMatrices33(produit, inv, general);
    // Indexes 0, 4 and 8 are the diagonal.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(produit[i], i % 4 == 0 ? 1 : 0, 1e-12) << i;

    // Small determinants count as singular: 1e-5 here and 0.04 cubed = 6.4e-5, while the 0.001
    // above is still inverted. The second matrix is a plain uniform scale, so the size of the
    // determinant decides, and the caller's destination then keeps its old content.
    const double singulieres[][9] = {{1e-5, 0, 0, 0, 1, 0, 0, 0, 1}, {0.04, 0, 0, 0, 0.04, 0, 0, 0, 0.04}};
    for (const auto& s : singulieres) {
        double dest[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
        InverseMatrice33(s, dest);
        for (double v : dest) EXPECT_EQ(v, 9);
    }
}

TEST(NCNumeriqueTest, InverseMatrice33AllowsDestinationEqualToSource)
{
    double m[9] = {0, -1, 0, 1, 0, 0, 0, 0, 2};
    InverseMatrice33(m, m);
    // The upper block is a quarter turn, whose inverse is its transpose; the 2 becomes 0.5.
    const double attendu[9] = {0, 1, 0, -1, 0, 0, 0, 0, 0.5};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], attendu[i], 1e-12) << i;
}

TEST(NCNumeriqueTest, MatrixProductsFollowRowMajorOrder)
{
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double a[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
    const double identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double out[9];
    ProduitMatrices33(out, identite, a);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(out[i], a[i]);

    // out = A·B, not B·A: the third argument multiplies from the left.
    const double b[9] = {1, 2, 0, 0, 1, 0, 0, 0, 1};
    const double d[9] = {2, 0, 0, 0, 3, 0, 0, 0, 1};
    ProduitMatrices33(out, b, d);
    // d, passed last, stands on the left: d's 2 times b's 2 gives 4. The other order would give 2
    // * 3 = 6.
    EXPECT_DOUBLE_EQ(out[1], 4);
    EXPECT_DOUBLE_EQ(out[3], 0);

    const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double v[3] = {1, 0, -1};
    double r[3];
    ProduitMatriceVecteur3D(m, v, r);
    EXPECT_DOUBLE_EQ(r[0], -2);
    EXPECT_DOUBLE_EQ(r[1], -2);
    EXPECT_DOUBLE_EQ(r[2], -2);
    ProduitMatriceTransposeeVecteur3D(m, v, v); // output may be the input
    EXPECT_DOUBLE_EQ(v[0], -6);
    EXPECT_DOUBLE_EQ(v[1], -6);
    EXPECT_DOUBLE_EQ(v[2], -6);

    const double m2[4] = {1, 2, 3, 4};
    double w[2] = {1, 1};
    ProduitMatriceVecteur2D(m2, w, r);
    EXPECT_DOUBLE_EQ(r[0], 3);
    EXPECT_DOUBLE_EQ(r[1], 7);
    ProduitMatriceTransposeeVecteur2D(m2, w, w);
    EXPECT_DOUBLE_EQ(w[0], 4);
    EXPECT_DOUBLE_EQ(w[1], 6);
}

TEST(NCNumeriqueTest, VectorHelpers)
{
    double out[3];
    const double nul[3] = {0, 0, 0};
    // The return value is the length before scaling, so 0 marks a null vector, whose result is
    // null too.
    EXPECT_EQ(NormaliseVecteur3D(out, nul), 0);
    EXPECT_EQ(out[0], 0);
    const double v[3] = {0, 3, 4};
    EXPECT_DOUBLE_EQ(NormaliseVecteur3D(out, v), 5);
    EXPECT_DOUBLE_EQ(out[1], 0.6);
    EXPECT_DOUBLE_EQ(out[2], 0.8);

    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    EXPECT_EQ(ProduitVectoriel3D(out, x, y), out);
    EXPECT_DOUBLE_EQ(out[2], 1);
    EXPECT_DOUBLE_EQ(ProduitVectoriel2D(x, y), 1);
    // Two overloads differ in argument order: the factor comes either before or after the output.
    MultiplieVecteur3D(2.0, out, v);
    EXPECT_DOUBLE_EQ(out[2], 8);
    MultiplieVecteur3D(out, -1.0, v);
    EXPECT_DOUBLE_EQ(out[1], -3);
    EXPECT_DOUBLE_EQ(DistancePoints3D(x, v), std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(DistancePoints2D(x, y), std::sqrt(2.0));
}

TEST(NCNumeriqueTest, IntersectionDroites3DCases)
{
    const double p1[3] = {0, 0, 0}, q1[3] = {1, 0, 0};
    const struct {
        double p2[3], q2[3];
        int resultat;
        double point[3];
    } cas[] = {
        {{2, -1, 0}, {2, 1, 0}, 1, {2, 0, 0}},      {{2, -1, 1}, {2, 1, 1}, 0, {7, 7, 7}}, // skew
        {{0.00005, 0, 0}, {0, 1, 0}, 1, {0, 0, 0}}, // a point of the second line at P1
        {{0, 1, 0}, {1, 1, 0}, 0, {7, 7, 7}},       // parallel
        {{-3, -3, 0}, {-1, -1, 0}, 1, {0, 0, 0}},   // crossing behind P1
        {{5, 0, -2}, {5, 0, 2}, 1, {5, 0, 0}},      // needs the (x, z) pair
    };
    // The arguments are points on endless lines, so crossings beyond Q1 or behind P1 count. In the
    // third case the lines really meet at x = 0.00005, but a point that close to P1 is taken as
    // P1, hence 0 within 1e-9.
    for (const auto& c : cas) {
        double out[3] = {7, 7, 7};
        EXPECT_EQ(IntersectionDroites3D(p1, q1, c.p2, c.q2, out), c.resultat);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.point[i], 1e-9);
    }
}

TEST(NCNumeriqueTest, IntersectionDroites2DCases)
{
    const double p1[2] = {0, 0}, q1[2] = {1, 0};
    double out[2] = {7, 7};
    const double p2[2] = {2, -1}, q2[2] = {2, 1};
    EXPECT_EQ(IntersectionDroites2D(p1, q1, p2, q2, out), 1);
    EXPECT_NEAR(out[0], 2, 1e-12);
    EXPECT_NEAR(out[1], 0, 1e-12);
    const double p3[2] = {0, 1}, q3[2] = {3, 1};
    // Reset because the first call wrote 2 here; parallel lines must leave it.
    out[0] = 7;
    EXPECT_EQ(IntersectionDroites2D(p1, q1, p3, q3, out), 0);
    EXPECT_EQ(out[0], 7);
}

TEST(NCNumeriqueTest, EcartAngulaireTakesTheShortWay)
{
    // 6.2 - 0.1 = 6.1 is more than half a turn, so the result is 2 pi - 6.1 = 0.183.
    EXPECT_NEAR(EcartAngulaire(0.1, 6.2), 0.18318530718, 1e-10);
    EXPECT_NEAR(EcartAngulaire(-0.1, 0.1), 0.2, 1e-12);
    // Several turns are not fully reduced: a difference of 4 pi gives 2 pi, not 0.
    EXPECT_NEAR(EcartAngulaire(0, 4 * kPi), 2 * kPi, 1e-12);
    EXPECT_NEAR(EcartAngulaire(1, 1 + kPi), kPi, 1e-12);
}

TEST(NCNumeriqueTest, DistancesToSegmentAndLine)
{
    const struct {
        // When the foot of the perpendicular falls outside the segment, the nearer end counts:
        // (-3, 4) is 5 from (0, 0), and (12, 0) is 2 from (10, 0).
        double ax, ay, attendu;
    } cas[] = {{5, 1, 1}, {12, 0, 2}, {-3, 4, 5}, {0.00005, 0, 0}, {4, -2, 2}};
    for (const auto& c : cas) EXPECT_NEAR(DistancePointSegmentXY(c.ax, c.ay, 0, 0, 10, 0), c.attendu, 1e-9) << c.ax;

    const double p[2] = {0, 0}, q[2] = {10, 0}, a[2] = {3, 4};
    double out[2];
    EXPECT_NEAR(ProjettePointDroite2D(p, q, a, out), 4, 1e-12);
    EXPECT_NEAR(out[0], 3, 1e-12);
    EXPECT_NEAR(out[1], 0, 1e-12);
    EXPECT_EQ(ProjettePointDroite2D(p, q, p, out), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
}

TEST(NCNumeriqueTest, FloatVectorHelpers)
{
    // The return code is the reverse of NormaliseVecteur3D's: 1 means too short and left
    // unchanged, 0 means normalised.
    float petit[3] = {0.0005f, 0, 0};
    EXPECT_EQ(Vect3Normalise(petit), 1);
    EXPECT_EQ(petit[0], 0.0005f);
    float v[3] = {0, 3, 4};
    EXPECT_EQ(Vect3Normalise(v), 0);
    EXPECT_FLOAT_EQ(v[2], 0.8f);

    float out[3];
    const float x[3] = {1, 0, 0}, z2[3] = {0, 0, 2};
    Vect3Perpendiculaire(x, out);
    EXPECT_FLOAT_EQ(out[0], 0);
    EXPECT_FLOAT_EQ(out[1], 0);
    EXPECT_FLOAT_EQ(out[2], 1);
    Vect3Perpendiculaire(z2, out);
    EXPECT_FLOAT_EQ(out[1], 1);
    EXPECT_FLOAT_EQ(out[2], 0);

    const float a[3] = {1, 2, 3}, b[3] = {4, 6, 3};
    // The difference is the second argument minus the first: 4 - 1 = 3.
    Vect3Difference(a, b, out);
    EXPECT_FLOAT_EQ(out[0], 3);
    EXPECT_FLOAT_EQ(Vect3Distance(a, b), 5);
    EXPECT_FLOAT_EQ(Vect2Distance(a, b), 5);
    EXPECT_FLOAT_EQ(Vect3Scalaire(a, b), 25);
    const float n[3] = {0, 0, 1};
    Vect3ProjettePlan(a, n, out);
    EXPECT_FLOAT_EQ(out[2], 0);
    EXPECT_FLOAT_EQ(out[1], 2);
}

TEST(NCNumeriqueTest, NombreSegmentsArc)
{
    // The last argument is a floor: it yields 4 when the second argument is below the third, and
    // 100 in the last case.
    EXPECT_EQ(NombreSegmentsArc(float(kPi / 2), 10, 0.01f, 4), 37);
    EXPECT_EQ(NombreSegmentsArc(float(kPi / 2), 0.005f, 0.01f, 4), 4);
    EXPECT_EQ(NombreSegmentsArc(float(-kPi / 2), 10, 0.01f, 100), 100);
}

TEST(NCNumeriqueTest, RazTableauAndLiberePointeur)
{
    std::uint32_t t[3] = {1, 2, 3};
    // A negative count changes nothing; a count of 2 clears two 32-bit elements and leaves the
    // third.
    RazTableau(t, -1);
    EXPECT_EQ(t[0], 1u);
    RazTableau(t, 2);
    EXPECT_EQ(t[1], 0u);
    EXPECT_EQ(t[2], 3u);

    int* p = static_cast<int*>(std::malloc(16));
    LiberePointeur(&p);
    EXPECT_EQ(p, nullptr);
    // The first call set p to null, and a null pointer is accepted.
    LiberePointeur(&p);
    EXPECT_EQ(p, nullptr);
}

} // namespace
