/*
 * Checks the coordinate frame: construction, access, products, inverses, angle extraction and
 * conversion to OpenGL arrays. The first three rows of m hold the axes X, Y, Z and row 3 holds the
 * origin, so a point is turned by the axes and then shifted by the origin. Most angle tests go
 * round a loop: build a frame from angles, read them back, and, where the angles are not unique,
 * rebuild the frame and compare. Exact comparisons mark values that must be set without rounding,
 * while computed ones get a tolerance.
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

// Compares the three axes only; tests that care about the origin or the fourth column check them
// separately.
void ExpectRotation(const NCRepere3D& r, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z,
                    float tol = 1e-5f)
{
    ExpectVecteur(r.GetAxeX(), x.x, x.y, x.z, tol);
    ExpectVecteur(r.GetAxeY(), y.x, y.y, y.z, tol);
    ExpectVecteur(r.GetAxeZ(), z.x, z.y, z.z, tol);
}

// SetRotationAxe replaces the axes and keeps the origin, so the result turns by a and then shifts
// by o.
NCRepere3D RotationZ(float a, const NCVecteur3D& o = NCVecteur3D())
{
    NCRepere3D r(o);
    r.SetRotationAxe(2, a);
    return r;
}

TEST(NCRepere3D, DefaultIsIdentityWithFourthColumn)
{
    const NCRepere3D r;
    EXPECT_TRUE(r.IsIdentite());
    EXPECT_TRUE(r == NCRepere3D::Identite);
    // The fourth column of the axis rows must be 0, and the corner 1, for m to serve as a
    // homogeneous matrix. Equality does not look at this column, so it is checked by hand.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.m[i][3], 0.0f);
    EXPECT_EQ(r.m[3][3], 1.0f);
    EXPECT_TRUE(NCRepere3D::Identite.IsOrthonorme());
}

// Input direction z, then the expected unit axes. zn is z scaled to length 1.
struct CasAxeZ {
    NCVecteur3D z;
    NCVecteur3D x;
    NCVecteur3D y;
    NCVecteur3D zn;
};

TEST(NCRepere3D, OriginAndAxisConstructor)
{
    // The choice of X for a given Z is a convention that these rows pin down. In each row X x Y =
    // Z, for example (1, 0, 0) x (0, 0, -1) = (0, 1, 0), so the frames are right-handed.
    const CasAxeZ cas[] = {
        {NCVecteur3D(0, 0, 5), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)},
        {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, 1, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, -1), NCVecteur3D(0, 1, 0)},
    };
    for (const auto& c : cas) {
        const NCRepere3D r(NCVecteur3D(1, 2, 3), c.z);
        ExpectRotation(r, c.x, c.y, c.zn);
        ExpectVecteur(r.GetOrigine(), 1, 2, 3, 0);
        EXPECT_TRUE(r.IsOrthonorme());
    }
    const NCRepere3D oblique(NCVecteur3D(), NCVecteur3D(1, 2, 3));
    EXPECT_TRUE(oblique.IsOrthonorme());
    // The dot product of a unit vector with (1, 2, 3) reaches the full length sqrt(14) only if
    // both point the same way.
    EXPECT_NEAR(oblique.GetAxeZ().ProduitScalaire(NCVecteur3D(1, 2, 3)), std::sqrt(14.0f), 1e-5f);

    // A null direction resets the whole frame: the origin (5, 5, 5) is dropped too, not just the
    // axes.
    const NCRepere3D nul(NCVecteur3D(5, 5, 5), NCVecteur3D(0, 0, 0));
    EXPECT_TRUE(nul.IsIdentite());
    ExpectVecteur(nul.GetOrigine(), 0, 0, 0, 0);
}

TEST(NCRepere3D, ElementAccessIsOneBasedAndThrowsZero)
{
    NCRepere3D r(NCVecteur3D(7, 8, 9));
    r.m[0][1] = 4.0f;
    // Indices follow the column-vector notation, transposed against the storage: r(i, j) is m[j -
    // 1][i - 1]. So r(1, 4) reads m[3][0], the x of the origin, and r(2, 1) reads m[0][1].
    EXPECT_EQ(r(1, 4), 7.0f);
    EXPECT_EQ(r(2, 1), 4.0f);
    EXPECT_EQ(r.GetValeur(1, 4), 7.0f);
    EXPECT_EQ(r.GetValeur(3, 4), 9.0f);
    r(3, 2) = 6.0f;
    EXPECT_EQ(r.m[1][2], 6.0f);
    // Valid rows are 1 to 3 and valid columns 1 to 4. Hence (4, 1) throws although (1, 4) is
    // accepted. The thrown value is the int 0, whereas a singular inverse throws 1.
    const int mauvais[][2] = {{0, 1}, {1, 5}, {4, 1}, {1, 0}, {-1, 2}};
    for (const auto& ij : mauvais) {
        EXPECT_THROW(r(ij[0], ij[1]), int);
        try {
            r.GetValeur(ij[0], ij[1]);
            ADD_FAILURE() << "no throw";
        } catch (int e) {
            EXPECT_EQ(e, 0);
        }
    }
}

TEST(NCRepere3D, EqualityIgnoresFourthColumnAndIsEgalIncludesTolerance)
{
    NCRepere3D a;
    NCRepere3D b;
    b.m[0][3] = 5.0f;
    EXPECT_TRUE(a == b);
    b.m[3][1] = 0.5f;
    EXPECT_TRUE(a != b);
    // The two frames differ by exactly 0.5, a value float holds without rounding, so this check
    // proves that the limit itself is accepted.
    EXPECT_TRUE(a.IsEgal(b, 0.5f));
    EXPECT_FALSE(a.IsEgal(b, 0.49f));
    EXPECT_TRUE(a.IsIdentite());
    EXPECT_FALSE(b.IsIdentite());
}

TEST(NCRepere3D, SettersAndQueries)
{
    NCRepere3D r;
    r.Set(NCVecteur3D(1, 2, 3), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 3, 0), NCVecteur3D(0, 0, 4));
    // With axes of length 2, 3 and 4 the determinant is 2 * 3 * 4 = 24 and the trace 2 + 3 + 4 =
    // 9. Scaling alone is enough for IsSansRotation to answer false.
    EXPECT_FLOAT_EQ(r.Determinant(), 24.0f);
    EXPECT_FLOAT_EQ(r.Trace(), 9.0f);
    EXPECT_FALSE(r.IsSansRotation());
    ExpectVecteur(r.GetColonne(0), 2, 0, 0, 0);
    ExpectVecteur(r.GetLigne(3), 1, 2, 3, 0);
    r.SetOrigine(NCVecteur3D(4, 5, 6));
    ExpectVecteur(r.GetOrigine(), 4, 5, 6, 0);
    // Nine values, axis after axis: X, then Y, then Z.
    const float rot[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    r.SetRotation(rot);
    ExpectRotation(r, NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 0, 1), 0);
    ExpectVecteur(r.GetOrigine(), 4, 5, 6, 0);
    EXPECT_TRUE(NCRepere3D(NCVecteur3D(1, 1, 1)).IsSansRotation());

    NCMatrice33 m;
    m.SetRotationAxe(0, kPi / 2);
    const NCRepere3D depuisMatrice(NCVecteur3D(1, 0, 0), m);
    ExpectRotation(depuisMatrice, NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(0, -1, 0));
    ExpectVecteur(depuisMatrice.GetOrigine(), 1, 0, 0, 0);
}

// A quarter turn about Z takes X to Y, about X takes Y to Z, and about Y takes Z to X. The same
// frame is reused, so the last check would fail if the turns accumulated instead of replacing one
// another.
TEST(NCRepere3D, RotationsTurnCounterClockwise)
{
    NCRepere3D r;
    r.SetRotationAxe(2, kPi / 2);
    ExpectVecteur(r.TourneVecteur(NCVecteur3D(1, 0, 0)), 0, 1, 0);
    r.SetRotationAxe(0, kPi / 2);
    ExpectVecteur(r.TourneVecteur(NCVecteur3D(0, 1, 0)), 0, 0, 1);
    r.SetRotationAxe(1, kPi / 2);
    ExpectVecteur(r.TourneVecteur(NCVecteur3D(0, 0, 1)), 1, 0, 0);
}

TEST(NCRepere3D, TransformsInEveryForm)
{
    const NCRepere3D r = RotationZ(kPi / 2, NCVecteur3D(10, 0, 0));
    // The point turns to (0, 1, 0) and then moves by the origin to (10, 1, 0). The vector forms
    // skip the shift, so they stop at (0, 1, 0).
    ExpectVecteur(r.TransformePoint(NCVecteur3D(1, 0, 0)), 10, 1, 0);
    ExpectVecteur(r.TransformePoint(1, 0, 2), 10, 1, 2);
    ExpectVecteur(r.TourneVecteur(1, 0, 0), 0, 1, 0);
    const float pf[3] = {1, 0, 0};
    float of[3];
    r.TransformePoint(pf, of);
    EXPECT_NEAR(of[0], 10.0f, 1e-5f);
    EXPECT_NEAR(of[1], 1.0f, 1e-5f);
    r.TourneVecteur(pf, of);
    EXPECT_NEAR(of[0], 0.0f, 1e-5f);
    EXPECT_NEAR(of[1], 1.0f, 1e-5f);
    const double pd[3] = {0, 2, 0};
    double od[3];
    // The overload for doubles follows the same path: (0, 2, 0) turns to (-2, 0, 0) and shifts to
    // (8, 0, 0).
    r.TransformePoint(pd, od);
    EXPECT_NEAR(od[0], 8.0, 1e-5);
    EXPECT_NEAR(od[1], 0.0, 1e-5);
    r.TourneVecteur(pd, od);
    EXPECT_NEAR(od[0], -2.0, 1e-5);

    // In place, without the change hook.
    struct Compteur : NCVecteur3D {
        int appels = 0;
        void Modifie() override { ++appels; }
    } p;
    p.x = 1.0f;
    // Transforme writes the coordinates without calling Modifie, so a derived class that relies on
    // the hook is not told of this change.
    p.Transforme(r);
    ExpectVecteur(p, 10, 1, 0);
    EXPECT_EQ(p.appels, 0);
}

TEST(NCRepere3D, ProductAppliesArgumentFirst)
{
    const NCRepere3D a = RotationZ(kPi / 2, NCVecteur3D(10, 0, 0));
    const NCRepere3D b(NCVecteur3D(1, 0, 0));
    // b acts first. For p = (2, 3, 4), b gives (3, 3, 4), then a turns it to (-3, 3, 4) and shifts
    // it to (7, 3, 4). Swapping the factors would change the result.
    const NCRepere3D t = a * b;
    ExpectVecteur(t.GetOrigine(), 10, 1, 0);
    const NCVecteur3D p(2, 3, 4);
    const NCVecteur3D attendu = a.TransformePoint(b.TransformePoint(p));
    const NCVecteur3D obtenu = t.TransformePoint(p);
    ExpectVecteur(obtenu, attendu.x, attendu.y, attendu.z);

    NCRepere3D c(a);
    // The compound form multiplies on the right, so c becomes a * b and not b * a.
    c *= b;
    EXPECT_TRUE(c.IsEgal(t, 1e-6f));
}

TEST(NCRepere3D, InversesAgreeAndSingularThrowsOne)
{
    NCRepere3D r;
    r.SetAnglesXYZ(NCVecteur3D(1, 2, 3), 0.3f, -0.7f, 1.1f);
    // Both routes must agree here because the frame is orthonormal. The scaled frame below goes
    // through the general Inverse.
    const NCRepere3D i1 = r.Inverse();
    const NCRepere3D i2 = r.InverseOrthonorme();
    EXPECT_TRUE(i1.IsEgal(i2, 1e-5f));
    EXPECT_TRUE((r * i1).IsEgal(NCRepere3D::Identite, 1e-5f));
    EXPECT_EQ(i1.m[3][3], 1.0f);

    // Echelle stretches the axes but leaves the origin at (2, 0, 0). The inverse therefore has
    // axes of length 1 / 2.
    const NCRepere3D double_ = RotationZ(0.4f, NCVecteur3D(2, 0, 0)).Echelle(2.0f);
    ExpectVecteur(double_.GetOrigine(), 2, 0, 0, 0);
    const NCRepere3D inv = double_.Inverse();
    EXPECT_NEAR(inv.GetAxeX().Norme(), 0.5f, 1e-6f);
    EXPECT_NEAR(inv.GetAxeZ().Norme(), 0.5f, 1e-6f);
    ExpectVecteur(inv.TransformePoint(double_.TransformePoint(NCVecteur3D(1, 2, 3))), 1, 2, 3);

    NCRepere3D nul;
    // Three null axes give a determinant of 0, which Inverse reports by throwing the int 1.
    nul.SetAxes(NCVecteur3D(), NCVecteur3D(), NCVecteur3D());
    try {
        nul.Inverse();
        ADD_FAILURE() << "no throw";
    } catch (int e) {
        EXPECT_EQ(e, 1);
    }
}

TEST(NCRepere3D, EulerAngles)
{
    // The starting value 9 proves that the outputs are really written, since the identity must
    // yield 0 for the three of them.
    float psi = 9, theta = 9, phi = 9;
    NCRepere3D::Identite.GetAnglesEuler(psi, theta, phi);
    EXPECT_FLOAT_EQ(psi, 0.0f);
    EXPECT_FLOAT_EQ(theta, 0.0f);
    EXPECT_FLOAT_EQ(phi, 0.0f);

    // A half turn about X reverses Z. The angles must still be well defined there: theta is pi and
    // the other two are 0.
    NCRepere3D retourne;
    retourne.SetAxes(NCVecteur3D(1, 0, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, -1));
    retourne.GetAnglesEuler(psi, theta, phi);
    EXPECT_FLOAT_EQ(theta, kPi);
    EXPECT_FLOAT_EQ(phi, 0.0f);
    EXPECT_FLOAT_EQ(psi, 0.0f);

    NCRepere3D r;
    r.SetAnglesEuler(0.3f, 1.0f, -0.4f);
    EXPECT_TRUE(r.IsOrthonorme());
    // NCAngle variables are accepted as outputs too, and can then be compared like floats.
    NCAngle a, b, c;
    r.GetAnglesEuler(a, b, c);
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_NEAR(b, 1.0f, 1e-5f);
    EXPECT_NEAR(c, -0.4f, 1e-5f);

    // A scaled frame is not a pure rotation, so the call throws, and it does so before touching
    // psi.
    NCRepere3D echelle = r.Echelle(2.0f);
    psi = theta = phi = 9;
    EXPECT_THROW(echelle.GetAnglesEuler(psi, theta, phi), int);
    EXPECT_FLOAT_EQ(psi, 9.0f);
}

TEST(NCRepere3D, AnglesXYZRoundTripAndGimbalLock)
{
    NCRepere3D r;
    r.SetAnglesXYZ(NCVecteur3D(), 0.3f, 0.2f, 0.1f);
    float ax = 0, ay = 0, az = 0;
    r.GetAnglesXYZ(ax, ay, az);
    EXPECT_NEAR(ax, 0.3f, 1e-5f);
    EXPECT_NEAR(ay, 0.2f, 1e-5f);
    EXPECT_NEAR(az, 0.1f, 1e-5f);

    // Rx(ax).Ry(ay).Rz(az): the X axis is turned by Rx first (unchanged), then Ry, then Rz.
    const NCVecteur3D xAttendu =
        NCVecteur3D(std::cos(0.2f) * std::cos(0.1f), std::cos(0.2f) * std::sin(0.1f), -std::sin(0.2f));
    // The third component shows that m[0][2] is -sin(ay), which is how the middle angle can be
    // read straight from the matrix.
    ExpectVecteur(r.GetAxeX(), xAttendu.x, xAttendu.y, xAttendu.z);

    NCRepere3D verrou;
    verrou.SetAnglesXYZ(NCVecteur3D(), 0.5f, kPi / 2, 0.2f);
    EXPECT_NEAR(verrou.m[0][2], -1.0f, 1e-6f);
    // At ay = pi / 2 only the difference ax - az is fixed by the frame, here 0.3. GetAnglesXYZ
    // therefore takes az as an input, keeps it, and solves for ax: with 0.2 given, ax is 0.5.
    // Callers must initialise az before the call.
    az = 0.2f;
    verrou.GetAnglesXYZ(ax, ay, az);
    EXPECT_FLOAT_EQ(ay, kPi / 2);
    EXPECT_FLOAT_EQ(az, 0.2f);
    EXPECT_NEAR(ax, 0.5f, 1e-5f);
    NCRepere3D refait;
    refait.SetAnglesXYZ(NCVecteur3D(), ax, ay, az);
    EXPECT_TRUE(refait.IsEgal(verrou, 1e-5f));

    NCRepere3D autre;
    autre.SetAnglesXYZ(NCVecteur3D(), 0.5f, -kPi / 2, 0.2f);
    // At -pi / 2 the sum ax + az is what counts, here 0.7. Giving az = 0.7 instead of the original
    // 0.2 leaves about 0 for ax, so the angles differ from those set while the rebuilt frame must
    // match.
    az = 0.7f;
    autre.GetAnglesXYZ(ax, ay, az);
    EXPECT_FLOAT_EQ(ay, -kPi / 2);
    EXPECT_FLOAT_EQ(az, 0.7f);
    refait.SetAnglesXYZ(NCVecteur3D(), ax, ay, az);
    EXPECT_TRUE(refait.IsEgal(autre, 1e-5f));
}

TEST(NCRepere3D, AnglesZYXRoundTripAndGimbalLock)
{
    NCRepere3D r;
    r.SetAnglesZYX(NCVecteur3D(1, 1, 1), 0.3f, -0.2f, 0.6f);
    ExpectVecteur(r.GetOrigine(), 1, 1, 1, 0);
    float ax = 0, ay = 0, az = 0;
    r.GetAnglesZYX(ax, ay, az);
    EXPECT_NEAR(ax, 0.3f, 1e-5f);
    EXPECT_NEAR(ay, -0.2f, 1e-5f);
    EXPECT_NEAR(az, 0.6f, 1e-5f);

    const float demiTours[] = {kPi / 2, -kPi / 2};
    for (float demi : demiTours) {
        NCRepere3D verrou;
        verrou.SetAnglesZYX(NCVecteur3D(), 0.4f, demi, 0.9f);
        // In this order ax is the angle taken from the caller and az the one solved for, the
        // reverse of GetAnglesXYZ.
        ax = 0.4f;
        verrou.GetAnglesZYX(ax, ay, az);
        EXPECT_FLOAT_EQ(ay, demi);
        EXPECT_FLOAT_EQ(ax, 0.4f);
        NCRepere3D refait;
        refait.SetAnglesZYX(NCVecteur3D(), ax, ay, az);
        EXPECT_TRUE(refait.IsEgal(verrou, 1e-5f)) << demi;
    }

    // A mirrored frame is left-handed, so no set of rotation angles can describe it and both
    // readers throw.
    NCRepere3D gauche;
    gauche.Symetrie(1);
    EXPECT_THROW(gauche.GetAnglesZYX(ax, ay, az), int);
    EXPECT_THROW(gauche.GetAnglesXYZ(ax, ay, az), int);
}

TEST(NCRepere3D, RotationAxisAndAngle)
{
    const NCRepere3D r = RotationZ(0.5f);
    EXPECT_NEAR(r.GetAngleRotation(), 0.5f, 1e-6f);
    ExpectVecteur(r.GetAxeRotation(), 0, 0, 1);
    // VecteurRotation gives the axis multiplied by the sine of the angle, not by the angle itself.
    ExpectVecteur(VecteurRotation(r), 0, 0, std::sin(0.5f));
    EXPECT_FLOAT_EQ(NCRepere3D::Identite.GetAngleRotation(), 0.0f);
    // A null rotation has no axis of its own; (1, 0, 0) is the agreed answer.
    ExpectVecteur(NCRepere3D::Identite.GetAxeRotation(), 1, 0, 0, 0);

    NCRepere3D autour;
    autour.SetRotationAutour(NCVecteur3D(1, 2, 2), 1.2f);
    EXPECT_NEAR(autour.GetAngleRotation(), 1.2f, 1e-5f);
    // The axis (1, 2, 2) has length 3 and comes back normalised, which shows that
    // SetRotationAutour accepts any non-unit length used here.
    ExpectVecteur(autour.GetAxeRotation(), 1.0f / 3, 2.0f / 3, 2.0f / 3);
}

TEST(NCRepere3D, SetRotationAutour)
{
    NCRepere3D a(NCVecteur3D(4, 5, 6));
    a.SetRotationAutour(NCVecteur3D(0, 0, -1), 0.3f);
    NCRepere3D b;
    b.SetRotationAxe(2, -0.3f);
    // Turning by 0.3 about -Z must give the very same floats as turning by -0.3 about Z, hence
    // EXPECT_EQ without a tolerance.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(a.m[i][j], b.m[i][j]);
    ExpectVecteur(a.GetOrigine(), 4, 5, 6, 0);

    NCRepere3D c;
    // A third of a turn about the diagonal permutes the axes: X goes to Y and Y goes to Z.
    c.SetRotationAutour(NCVecteur3D(1, 1, 1), 2 * kPi / 3);
    ExpectVecteur(c.TourneVecteur(NCVecteur3D(1, 0, 0)), 0, 1, 0);
    ExpectVecteur(c.TourneVecteur(NCVecteur3D(0, 1, 0)), 0, 0, 1);
    EXPECT_TRUE(c.IsOrthonorme());
}

TEST(NCRepere3D, GlobalAxesAndViews)
{
    NCRepere3D r(NCVecteur3D(3, 3, 3));
    // The arguments pick the global axes used as X and Y, and Z is their cross product: Y x Z = X.
    // The origin is reset as well.
    r.SetAxesGlobaux(1, 2);
    ExpectRotation(r, NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0), 0);
    ExpectVecteur(r.GetOrigine(), 0, 0, 0, 0);
    // Index 5 is out of range and gives a null Y, which makes the product Z null too. No error is
    // raised.
    r.SetAxesGlobaux(0, 5);
    ExpectRotation(r, NCVecteur3D(1, 0, 0), NCVecteur3D(), NCVecteur3D(), 0);

    r.SetVueIsometrique();
    EXPECT_TRUE(r.IsOrthonorme());
    // The index names the global axis that becomes Z of the view; the other two follow in cyclic
    // order.
    r.SetVueAxe(0);
    ExpectRotation(r, NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0), 0);
    r.SetVueAxe(1);
    ExpectRotation(r, NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), 0);
    r.SetVueAxe(2);
    EXPECT_TRUE(r.IsIdentite());

    NCRepere3D s = RotationZ(0.3f, NCVecteur3D(1, 2, 3));
    const NCRepere3D avant = RotationZ(0.3f);
    // An unknown index keeps the rotation but still clears the origin, which is why the expected
    // frame is built without one.
    s.SetVueAxe(7);
    EXPECT_TRUE(s == avant);
}

TEST(NCRepere3D, OrienteAxes)
{
    NCRepere3D r;
    // Only the x and y parts of the direction are used. (0, 0, 1) has neither, so the call fails
    // and changes nothing, while (1, 1, 7) below acts as (1, 1, 0).
    EXPECT_FALSE(r.OrienteAxeX(NCVecteur3D(0, 0, 1)));
    EXPECT_TRUE(r.IsIdentite());
    EXPECT_TRUE(r.OrienteAxeX(NCVecteur3D(1, 1, 7)));
    ExpectVecteur(r.GetAxeX(), 0.70710677f, 0.70710677f, 0);
    ExpectVecteur(r.GetAxeY(), -0.70710677f, 0.70710677f, 0);
    ExpectVecteur(r.GetAxeZ(), 0, 0, 1, 0);

    NCRepere3D s(NCVecteur3D(1, 1, 1));
    // Y is aimed at (1, 0, 0) and X follows at (0, -1, 0), so that X x Y remains +Z.
    EXPECT_TRUE(s.OrienteAxeY(NCVecteur3D(1, 0, 3)));
    ExpectVecteur(s.GetAxeY(), 1, 0, 0);
    ExpectVecteur(s.GetAxeX(), 0, -1, 0);
    ExpectVecteur(s.GetOrigine(), 1, 1, 1, 0);
    EXPECT_FALSE(s.OrienteAxeY(NCVecteur3D(0, 0, -2)));
}

TEST(NCRepere3D, NormaliseAxesAndSymetrie)
{
    NCRepere3D r;
    r.SetAxes(NCVecteur3D(2, 0, 0), NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 3));
    // The axes are handled in order and the work stops at the first null one: X is already
    // normalised, Y fails, and Z keeps its length of 3. A false result can thus leave the frame
    // partly changed.
    EXPECT_FALSE(r.NormaliseAxes());
    ExpectVecteur(r.GetAxeX(), 1, 0, 0, 0);
    ExpectVecteur(r.GetAxeZ(), 0, 0, 3, 0);
    r.SetAxes(NCVecteur3D(2, 0, 0), NCVecteur3D(0, 4, 0), NCVecteur3D(0, 0, 3));
    EXPECT_TRUE(r.NormaliseAxes());
    EXPECT_TRUE(r.IsIdentite());

    NCRepere3D s(NCVecteur3D(1, 2, 3));
    // The y coordinate changes sign in the origin as well as in the axes, so points transformed by
    // s are mirrored in the plane y = 0.
    s.Symetrie(1);
    ExpectRotation(s, NCVecteur3D(1, 0, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, 1), 0);
    ExpectVecteur(s.GetOrigine(), 1, -2, 3, 0);
    EXPECT_LT(s.Determinant(), 0.0f);
    const NCRepere3D avant = s;
    s.Symetrie(3);
    EXPECT_TRUE(s == avant);
}

TEST(NCRepere3D, DecomposeRotationRebuildsFrame)
{
    // The rows cover a general case, a turn about Z alone, larger angles and the identity.
    const float angles[][3] = {{0.3f, 0.2f, 0.1f}, {0.0f, 0.0f, 1.0f}, {1.2f, -0.4f, 2.5f}, {0, 0, 0}};
    for (const auto& a : angles) {
        NCRepere3D r;
        r.SetAnglesXYZ(NCVecteur3D(), a[0], a[1], a[2]);
        NCVecteur3D axe1, axe2;
        NCAngle angle1, angle2;
        // The outputs start with the rotation applied first, axe2, so the argument order is the
        // reverse of the product r1 * r2.
        r.DecomposeRotation(axe2, angle2, axe1, angle1);
        NCRepere3D r1, r2;
        r1.SetRotationAutour(axe1, angle1);
        r2.SetRotationAutour(axe2, angle2);
        // axe2 first, then axe1.
        EXPECT_TRUE((r1 * r2).IsEgal(r, 1e-4f)) << a[0] << " " << a[1] << " " << a[2];
        // The first rotation is always about the X axis in these cases, in either direction.
        EXPECT_NEAR(std::fabs(axe2.x), 1.0f, 1e-4f);
    }
}

TEST(NCRepere3D, OpenGLMatrices)
{
    NCRepere3D r = RotationZ(0.3f, NCVecteur3D(1, 2, 3));
    // A stray value in the fourth column must not reach the exported array, where g[3] is written
    // as 0.
    r.m[0][3] = 9.0f;
    float g[16];
    r.GetMatriceGL(g);
    EXPECT_EQ(g[3], 0.0f);
    EXPECT_EQ(g[15], 1.0f);
    // The array lists m row by row, so the origin fills indices 12 to 14. This is the column-major
    // layout OpenGL expects, with translation in the last column.
    EXPECT_EQ(g[12], 1.0f);
    EXPECT_EQ(g[1], r.m[0][1]);
    double gd[16];
    r.GetMatriceGLd(gd);
    EXPECT_EQ(gd[14], 3.0);
    EXPECT_EQ(gd[4], static_cast<double>(r.m[1][0]));

    NCRepere3D s;
    // On the way in the fourth column is ignored as well. Equality would not notice a 5 there, so
    // m[0][3] is checked separately.
    g[3] = 5.0f;
    s.SetMatriceGL(g);
    EXPECT_TRUE(s == r);
    EXPECT_EQ(s.m[0][3], 0.0f);
    NCRepere3D t;
    t.SetMatriceGLd(gd);
    // Float to double and back loses nothing, so even a tolerance of 0 must pass. That works
    // because IsEgal includes its limit.
    EXPECT_TRUE(t.IsEgal(r, 0.0f));
}

} // namespace
