/*
 * Checks the 3 by 3 matrix: element access, products, building from a direction or a rotation,
 * inversion and Euler angles. The rows hold the axes, so transforming a vector sums the rows
 * weighted by its components, and in a product the left factor acts first. Some tests compare the
 * result with NCRepere3D to keep the two conventions in step. Failures arrive as thrown integers
 * or as false results, and outputs are preset to spot unwanted writes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/NCMatrice33.h"
#include "core/geometry/NCRepere3D.h"

namespace {

constexpr float kPi = 3.1415927f;

void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

NCMatrice33 Lignes(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    NCMatrice33 m;
    m.SetLignes(a, b, c);
    return m;
}

TEST(NCMatrice33, StartsAsIdentityAndAccessIsOneBased)
{
    NCMatrice33 m;
    ExpectVecteur(m.GetLigne(0), 1, 0, 0, 0);
    ExpectVecteur(m.GetAxeZ(), 0, 0, 1, 0);
    m(3, 1) = 5.0f; // component 3 of row 1
    EXPECT_EQ(m.m[0][2], 5.0f);
    EXPECT_EQ(m.GetValeur(3, 1), 5.0f);
    // An index outside 1 to 3 reads as 0 through GetValeur, while operator() throws the integer 0.
    EXPECT_EQ(m.GetValeur(0, 1), 0.0f);
    EXPECT_EQ(m.GetValeur(1, 4), 0.0f);
    try {
        m(4, 1);
        ADD_FAILURE() << "no throw";
    } catch (int e) {
        EXPECT_EQ(e, 0);
    }
    EXPECT_THROW(m(1, 0), int);
    float v[9];
    // The values come out row by row, so component 3 of row 1 is at index 2 and the middle of the
    // diagonal at index 4.
    m.GetValeurs(v);
    EXPECT_EQ(v[2], 5.0f);
    EXPECT_EQ(v[4], 1.0f);
    m.SetIdentite();
    EXPECT_TRUE(m.IsEgal(NCMatrice33(), 0.0f));
}

TEST(NCMatrice33, ProductsAndTrace)
{
    NCMatrice33 m;
    m.SetRotationAxe(2, kPi / 2);
    ExpectVecteur(m * NCVecteur3D(1, 0, 0), 0, 1, 0);
    const NCMatrice33 d = m * 2.0f;
    // Row 0 of the quarter turn is (0, 1, 0), the image of X, and doubling gives 2. The trace of a
    // rotation is 1 + 2 cos(angle), hence 1 for a quarter turn.
    EXPECT_NEAR(d.m[0][1], 2.0f, 1e-6f);
    EXPECT_NEAR(m.Trace(), 1.0f, 1e-6f);
    NCMatrice33 x;
    x.SetRotationAxe(0, kPi / 2);
    // Row-vector convention: m applied first, then x.
    ExpectVecteur((m * x) * NCVecteur3D(1, 0, 0), 0, 0, 1);
}

TEST(NCMatrice33, IsEgalIncludesTolerance)
{
    NCMatrice33 a;
    NCMatrice33 b;
    // 0.25 is exact in binary, so the difference equals the tolerance and must be accepted, unlike
    // in the box's strict IsEgal.
    b.m[2][1] = 0.25f;
    EXPECT_TRUE(a.IsEgal(b, 0.25f));
    EXPECT_FALSE(a.IsEgal(b, 0.24f));
}

TEST(NCMatrice33, SetDirection)
{
    struct Cas {
        NCVecteur3D d;
        NCVecteur3D x, y, z;
    };
    const Cas cas[] = {
        {NCVecteur3D(0, 0, 5), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)},
        {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)},
    };
    for (const auto& c : cas) {
        NCMatrice33 m;
        // Starting from a tilted matrix proves that SetDirection sets all three rows, including
        // for a zero direction, which gives the identity.
        m.SetRotationAxe(0, 0.3f);
        m.SetDirection(c.d);
        ExpectVecteur(m.GetAxeX(), c.x.x, c.x.y, c.x.z);
        ExpectVecteur(m.GetAxeY(), c.y.x, c.y.y, c.y.z);
        ExpectVecteur(m.GetAxeZ(), c.z.x, c.z.y, c.z.z);
    }
    ExpectVecteur(NCMatrice33(NCVecteur3D(1, 0, 0)).GetLigne(1), 0, 0, 1);
    // The vector (1, -2, 2) has length 3, so the Z axis must come out as its thirds.
    const NCMatrice33 oblique(NCVecteur3D(1, -2, 2));
    EXPECT_TRUE(oblique.IsOrthonorme());
    ExpectVecteur(oblique * NCVecteur3D(0, 0, 1), 1.0f / 3, -2.0f / 3, 2.0f / 3);
}

TEST(NCMatrice33, OrienteAxeX)
{
    NCMatrice33 m;
    // A direction along Z leaves nothing once flattened onto the XY plane: the call returns false
    // and the matrix is unchanged.
    EXPECT_FALSE(m.OrienteAxeX(NCVecteur3D(0, 0, -3)));
    EXPECT_TRUE(m.IsEgal(NCMatrice33(), 0.0f));
    // Only the part square to Z is used: (0, 2, 1) becomes (0, 1, 0), and Z itself stays exactly
    // as it was.
    EXPECT_TRUE(m.OrienteAxeX(NCVecteur3D(0, 2, 1)));
    ExpectVecteur(m.GetAxeX(), 0, 1, 0);
    ExpectVecteur(m.GetAxeY(), -1, 0, 0);
    ExpectVecteur(m.GetAxeZ(), 0, 0, 1, 0);
}

TEST(NCMatrice33, RotationAboutDirectionMatchesAxisRotation)
{
    NCMatrice33 a;
    a.SetRotationAutour(NCVecteur3D(0, 0, 1), 0.7f);
    NCMatrice33 b;
    b.SetRotationAxe(2, 0.7f);
    EXPECT_TRUE(a.IsEgal(b, 1e-6f));

    NCMatrice33 c;
    // A third of a turn about the diagonal passes X to Y, Y to Z and Z to X. The axis given has
    // length sqrt(3), so it need not be a unit vector.
    c.SetRotationAutour(NCVecteur3D(1, 1, 1), 2 * kPi / 3);
    ExpectVecteur(c * NCVecteur3D(1, 0, 0), 0, 1, 0);

    // Same rotation as the frame's.
    NCRepere3D r;
    r.SetRotationAutour(NCVecteur3D(0.2f, -1, 0.5f), 1.3f);
    NCMatrice33 d;
    d.SetRotationAutour(NCVecteur3D(0.2f, -1, 0.5f), 1.3f);
    EXPECT_TRUE(NCRepere3D(NCVecteur3D(), d).IsEgal(r, 1e-5f));
}

TEST(NCMatrice33, Inverse)
{
    NCMatrice33 m = Lignes(NCVecteur3D(2, 0, 0), NCVecteur3D(1, 3, 0), NCVecteur3D(0, 1, 4));
    const NCMatrice33 inv = m.Inverse();
    ExpectVecteur(inv * (m * NCVecteur3D(1, 2, 3)), 1, 2, 3);

    // The determinant is only 1e-21. CalculeInverse returns false and leaves its output alone,
    // whereas Inverse, having no result to give, throws the integer 1.
    NCMatrice33 presqueSinguliere =
        Lignes(NCVecteur3D(1e-7f, 0, 0), NCVecteur3D(0, 1e-7f, 0), NCVecteur3D(0, 0, 1e-7f));
    NCMatrice33 sortie = Lignes(NCVecteur3D(9, 9, 9), NCVecteur3D(9, 9, 9), NCVecteur3D(9, 9, 9));
    const NCMatrice33 avant = sortie;
    EXPECT_FALSE(presqueSinguliere.CalculeInverse(sortie));
    EXPECT_TRUE(sortie.IsEgal(avant, 0.0f));
    try {
        presqueSinguliere.Inverse();
        ADD_FAILURE() << "no throw";
    } catch (int e) {
        EXPECT_EQ(e, 1);
    }
    NCMatrice33 nan = Lignes(NCVecteur3D(std::nanf(""), 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1));
    // A NaN slips past a plain "smaller than" test, so its refusal is checked separately.
    EXPECT_FALSE(nan.CalculeInverse(sortie));
}

TEST(NCMatrice33, RotationVectorAndAngle)
{
    EXPECT_FLOAT_EQ(NCMatrice33().GetAngleRotation(), 0.0f);
    NCMatrice33 m;
    m.SetRotationAxe(0, 0.5f);
    EXPECT_NEAR(m.GetAngleRotation(), 0.5f, 1e-6f);
    // The rotation vector points along the axis with the sine of the angle as its length, not the
    // angle itself.
    ExpectVecteur(m.GetVecteurRotation(), std::sin(0.5f), 0, 0);
}

TEST(NCMatrice33, IsOrthonorme)
{
    EXPECT_TRUE(NCMatrice33().IsOrthonorme());
    // These rows are unit length and square to each other but left-handed, so orthogonality alone
    // is not enough. Below, a scale error of 0.0005 is already refused.
    EXPECT_FALSE(Lignes(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, -1)).IsOrthonorme());
    EXPECT_FALSE((NCMatrice33() * 1.0005f).IsOrthonorme());
    EXPECT_FALSE((NCMatrice33() * 1.002f).IsOrthonorme());
}

TEST(NCMatrice33, EulerAngles)
{
    // The starting 9s show which outputs have been written. For a turn about Z alone, theta is 0
    // and psi and phi would turn about the same axis, so the whole angle goes to psi.
    float psi = 9, theta = 9, phi = 9;
    NCMatrice33 m;
    m.SetRotationAxe(2, 0.5f);
    m.GetAnglesEuler(psi, theta, phi);
    EXPECT_NEAR(psi, 0.5f, 1e-6f);
    EXPECT_EQ(theta, 0.0f);
    EXPECT_EQ(phi, 0.0f);

    Lignes(NCVecteur3D(1, 0, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, -1)).GetAnglesEuler(psi, theta, phi);
    EXPECT_FLOAT_EQ(psi, 0.0f);
    EXPECT_FLOAT_EQ(theta, kPi);
    EXPECT_FLOAT_EQ(phi, 0.0f);

    NCRepere3D r;
    r.SetAnglesEuler(0.3f, 1.0f, -0.4f);
    NCMatrice33 depuisRepere = Lignes(r.GetAxeX(), r.GetAxeY(), r.GetAxeZ());
    depuisRepere.GetAnglesEuler(psi, theta, phi);
    EXPECT_NEAR(psi, 0.3f, 1e-5f);
    EXPECT_NEAR(theta, 1.0f, 1e-5f);
    EXPECT_NEAR(phi, -0.4f, 1e-5f);

    // M = Z(phi).X(theta).Z(psi) with the left-most factor applied first.
    NCMatrice33 zphi, xtheta, zpsi;
    zphi.SetRotationAxe(2, -0.4f);
    xtheta.SetRotationAxe(0, 1.0f);
    zpsi.SetRotationAxe(2, 0.3f);
    EXPECT_TRUE((zphi * xtheta * zpsi).IsEgal(depuisRepere, 1e-5f));

    psi = theta = phi = 9;
    // A zero matrix has no angles to extract: the call throws the integer 0 before it writes psi
    // or theta, which keep their 9.
    const NCMatrice33 zeros = NCMatrice33() * 0.0f;
    try {
        zeros.GetAnglesEuler(psi, theta, phi);
        ADD_FAILURE() << "no throw";
    } catch (int e) {
        EXPECT_EQ(e, 0);
    }
    EXPECT_EQ(psi, 9.0f);
    EXPECT_EQ(theta, 9.0f);
}

} // namespace
