/*
 * Checks the small vector, matrix and polynomial helpers against results worked out by hand. The
 * examples are mostly asymmetric, so that a swapped operand, a transposed matrix or a wrong
 * storage order changes the answer. They also fix the return codes, which are not uniform:
 * vec_unit gives 0 on success, while invers_mat, polcpol and polspol give 1.
 */
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(VecteursPolynomes, VecUnitLeavesShortVectorAndNormalisesLongOne)
{
    double court[3] = {0, 0, 0.0005};
    // A vector shorter than the limit is reported with 1 and kept as it is, which avoids dividing
    // by a tiny length.
    EXPECT_EQ(vec_unit(court, 0.001), 1);
    EXPECT_DOUBLE_EQ(court[2], 0.0005);
    double v[3] = {3, 4, 0};
    EXPECT_EQ(vec_unit(v, 0.001), 0);
    EXPECT_DOUBLE_EQ(v[0], 0.6);
    EXPECT_DOUBLE_EQ(v[1], 0.8);
}

TEST(VecteursPolynomes, CrossDotAndLengths)
{
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
    double c[3];
    vec_pv(a, b, c);
    EXPECT_DOUBLE_EQ(c[2], 1.0);
    EXPECT_DOUBLE_EQ(vec_ps(a, b), 0.0);
    EXPECT_DOUBLE_EQ(vec_len1(a, b), std::sqrt(2.0));
    double d[3];
    // The difference is second minus first: b - a = (-1, 1, 0).
    vec_diff(a, b, d);
    EXPECT_DOUBLE_EQ(d[0], -1.0);
    EXPECT_DOUBLE_EQ(d[1], 1.0);
}

TEST(VecteursPolynomes, TformGivesLocalVectorInModelCoordinates)
{
    const double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    const double v[3] = {2, 3, 0};
    double out[3];
    // The rows of m are the local axes: 2 * (0, 1, 0) + 3 * (-1, 0, 0) = (-3, 2, 0). The usual
    // matrix-by-column product would give (3, -2, 0).
    tform(m, v, out);
    EXPECT_DOUBLE_EQ(out[0], -3.0);
    EXPECT_DOUBLE_EQ(out[1], 2.0);
    EXPECT_DOUBLE_EQ(out[2], 0.0);
}

TEST(VecteursPolynomes, InversMatRefusesNearSingularAndInvertsInPlace)
{
    double presque[9] = {0.0005, 0, 0, 0, 1, 0, 0, 0, 1};
    double dest[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(invers_mat(presque, dest), 0);
    EXPECT_DOUBLE_EQ(dest[0], 7.0);
    double m[9] = {2, 0, 0, 0, 4, 0, 1, 0, 1};
    // Source and destination may be the same array; the term at index 6 is -1 / (2 * 1) = -0.5.
    EXPECT_EQ(invers_mat(m, m), 1);
    EXPECT_DOUBLE_EQ(m[0], 0.5);
    EXPECT_DOUBLE_EQ(m[4], 0.25);
    EXPECT_DOUBLE_EQ(m[6], -0.5);
    EXPECT_DOUBLE_EQ(m[8], 1.0);
}

TEST(VecteursPolynomes, PolcpolTurnsPowerFormIntoBezierPoles)
{
    // x = 3t - t^3, lowest power first. Its poles are 0, 3 / 3 = 1, 2 * 3 / 3 = 2 and 3 - 1 = 2.
    const double coefficients[12] = {0, 0, 0, 3, 0, 0, 0, 0, 0, -1, 0, 0};
    double poles[12];
    ASSERT_EQ(polcpol(coefficients, 4, poles), 1);
    EXPECT_DOUBLE_EQ(poles[0], 0.0);
    EXPECT_DOUBLE_EQ(poles[3], 1.0);
    EXPECT_DOUBLE_EQ(poles[6], 2.0);
    EXPECT_DOUBLE_EQ(poles[9], 2.0);
    EXPECT_EQ(polcpol(coefficients, 24, poles), 0);
}

TEST(VecteursPolynomes, PolspolConvertsRowsThenColumns)
{
    // z = u * v on the unit square: poles z = 0 except the far corner, z = 1.
    static double grille[kPasGrillePatch * kPasGrillePatch * 3];
    static double poles[kPasGrillePatch * kPasGrillePatch * 3];
    const int pas = kPasGrillePatch * 3;
    grille[0 * pas + 1 * 3 + 0] = 1.0; // u
    grille[1 * pas + 0 * 3 + 1] = 1.0; // v
    grille[1 * pas + 1 * 3 + 2] = 1.0; // u v
    ASSERT_EQ(polspol(grille, 2, 2, poles), 1);
    EXPECT_DOUBLE_EQ(poles[1 * pas + 1 * 3 + 0], 1.0);
    EXPECT_DOUBLE_EQ(poles[1 * pas + 1 * 3 + 1], 1.0);
    EXPECT_DOUBLE_EQ(poles[1 * pas + 1 * 3 + 2], 1.0);
    EXPECT_DOUBLE_EQ(poles[0 * pas + 1 * 3 + 2], 0.0);
}

TEST(VecteursPolynomes, VecCoefAndVecPoleEvaluate)
{
    const double paires[4] = {1, 2, 3, 4};
    float out[2];
    // Coefficients are grouped by power: 1 + 3 * 0.5 = 2.5 and 2 + 4 * 0.5 = 4.
    vec_coef(2, paires, 0.5, out);
    EXPECT_FLOAT_EQ(out[0], 2.5f);
    EXPECT_FLOAT_EQ(out[1], 4.0f);
    const double poles[9] = {0, 0, 0, 1, 2, 0, 2, 0, 0};
    double p[3], d[3];
    // At the middle of this quadratic, y = 0.5 * 2 = 1, and the derivative is last pole minus
    // first, (2, 0, 0).
    vec_pole(3, poles, 0.5, p, d);
    EXPECT_DOUBLE_EQ(p[0], 1.0);
    EXPECT_DOUBLE_EQ(p[1], 1.0);
    EXPECT_DOUBLE_EQ(d[0], 2.0);
    EXPECT_DOUBLE_EQ(d[1], 0.0);
}
