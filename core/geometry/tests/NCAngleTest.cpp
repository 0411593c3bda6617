/*
 * Checks the angle type, the signed-angle and rotation helpers, and NormaliseAngle against values
 * worked out by hand. Inputs and results are mostly radians; kDeg and NCDegresVersRadians convert
 * the tables written in degrees. Much of the coverage is about edges: which end of a range is
 * included, what a zero-length vector gives, and which way a tie goes. Each test builds its own
 * objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/geometry/AnglesSignes.h"
#include "core/geometry/NCAngle.h"
#include "core/geometry/NormaliseAngle.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDeg = 3.1415927f / 180.0f;

// Six decimals are enough to tell a product kept in double from one rounded to float.
std::string Imprime(double valeur)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%f", valeur);
    return texte;
}

TEST(NCAngle, DegreeConversionUsesSinglePrecisionFactors)
{
    EXPECT_EQ(NCRadiansVersDegres, 57.2957763671875f);
    EXPECT_EQ(NCDegresVersRadians, 0.01745329238474369f);
    // The factor is a float just under 180 / pi and the product stays in double: 1.57079637 *
    // 57.29577637 = 89.9999976. A float result could not print this, since floats just under 90
    // are about 0.0000076 apart.
    EXPECT_EQ(Imprime(RadiansEnDegres(static_cast<float>(M_PI / 2))), "89.999998");
    EXPECT_EQ(Imprime(NCAngle(static_cast<float>(M_PI / 2)).GetDegres()), "89.999998");
    EXPECT_NEAR(DegresEnRadians(90.0), 1.5707964f, 1e-7f);
    NCAngle a;
    a.SetDegres(180.0);
    EXPECT_NEAR(static_cast<float>(a), kPi, 1e-6f);
}

TEST(NCAngle, Constants)
{
    EXPECT_EQ(static_cast<float>(NCAngle::Nul), 0.0f);
    EXPECT_EQ(static_cast<float>(NCAngle::Pi), 3.1415927f);
    EXPECT_EQ(static_cast<float>(NCAngle::DeuxPi), 6.2831855f);
    EXPECT_EQ(static_cast<float>(NCAngle::PiSur2), 1.5707964f);
    EXPECT_EQ(static_cast<float>(NCAngle::PiSur3), 1.0471976f);
    EXPECT_EQ(static_cast<float>(NCAngle::PiSur4), 0.78539819f);
    EXPECT_EQ(static_cast<float>(NCAngle::PiSur6), 0.52359879f);
    EXPECT_EQ(static_cast<float>(NCAngle::TroisPiSur2), 4.712389f);
}

TEST(NCAngle, ArithmeticKeepsAngleType)
{
    const NCAngle a(0.5f);
    const NCAngle b = a * 2.0;
    const NCAngle c = 3 * a;
    const NCAngle d = -a;
    EXPECT_FLOAT_EQ(static_cast<float>(b), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(c), 1.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(d), -0.5f);
}

TEST(NCAngle, SetAtan2TangenteCosinus)
{
    NCAngle a;
    // The arguments are y then x, so (1, -1) lies in the second quadrant.
    EXPECT_FLOAT_EQ(a.SetAtan2(1, -1), 3 * kPi / 4);
    EXPECT_FLOAT_EQ(a.SetTangente(1), kPi / 4);
    // Cosines outside [-1, 1] are clamped: 1.5 acts as 1 and -2 as -1, where a bare acos would
    // return NaN.
    EXPECT_FLOAT_EQ(a.SetCosinus(1.5f), 0.0f);
    EXPECT_FLOAT_EQ(a.SetCosinus(-2.0f), kPi);
    EXPECT_FLOAT_EQ(a.SetCosinus(0.5f), kPi / 3);
}

TEST(NCAngle, AngleEntre)
{
    // Starting from 7 shows that a degenerate pair yields 0 and does not keep the previous angle.
    NCAngle a(7.0f);
    EXPECT_FLOAT_EQ(a.AngleEntre(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(a.AngleEntre(NCVecteur3D(1, 0, 0), NCVecteur3D(-1, 0, 0)), kPi);
    // These vectors are perpendicular, yet the answer is 0: at a length of 0.01 they are too short
    // to give an angle. AngleSigne, tested further down, has no such limit.
    EXPECT_FLOAT_EQ(a.AngleEntre(NCVecteur3D(0.01f, 0, 0), NCVecteur3D(0, 0.01f, 0)), 0.0f);
    EXPECT_FLOAT_EQ(a.AngleEntre(NCVecteur3D(2, 0, 0), NCVecteur3D(0, 0, -3)), kPi / 2);
    // The angle is the change of direction at the middle point, pi/4 here, and not the inside
    // angle of 3 pi/4.
    EXPECT_NEAR(a.AngleEntreSegments(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(2, 1, 0)), kPi / 4, 1e-6f);
}

TEST(NCAngle, AngleOrienteSignFollowsReference)
{
    NCAngle a;
    EXPECT_FLOAT_EQ(a.AngleOriente(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)), kPi / 2);
    // Turning the reference round turns the sign, while the size of the angle stays the same.
    EXPECT_FLOAT_EQ(a.AngleOriente(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, -1)), -kPi / 2);
    // A reference across the cross product keeps the angle positive.
    EXPECT_FLOAT_EQ(a.AngleOriente(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(1, 0, 0)), kPi / 2);
    EXPECT_FLOAT_EQ(a.AngleOriente(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)), 0.0f);
}

TEST(NCAngle, AngleOriente2DRunsCounterClockwiseOverFullTurn)
{
    NCAngle a;
    // A clockwise quarter turn reads as 3 pi/2, not -pi/2: the 2D version does not return negative
    // angles here.
    EXPECT_FLOAT_EQ(a.AngleOriente2D(1, 0, 0, -1), 3 * kPi / 2);
    EXPECT_FLOAT_EQ(a.AngleOriente2D(1, 0, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(a.AngleOriente2D(1, 0, -1, 0), kPi);
    EXPECT_FLOAT_EQ(a.AngleOriente2D(1, 0, 0, 2), kPi / 2);
    EXPECT_FLOAT_EQ(a.AngleOriente2D(0, 0, 0, 2), 0.0f);
    EXPECT_FLOAT_EQ(a.AngleEntreSegments2D(NCVecteur2D(0, 0), NCVecteur2D(1, 0), NCVecteur2D(1, -1)), 3 * kPi / 2);
}

// One call of PasDiscretisation with the step count it should return; n = 0 means the loop works
// the count out from acos.
struct CasDiscretisation {
    float r;
    float tol;
    unsigned int minimum;
    unsigned int maximum;
    unsigned int n;
};

TEST(NCAngle, PasDiscretisation)
{
    // A count is one more than the whole part of 2 pi / (2 acos(1 - tol / r)): r = 10 and tol =
    // 0.01 give 70.2, so 71. A zero radius counts as 1, giving 23. The 629 shows a step held at
    // 0.01 radian, where the tolerance alone would ask for thousands. A maximum of 0 sets no cap,
    // and a minimum of 30 wins over a maximum of 10.
    const CasDiscretisation cas[] = {
        {10, 0.01f, 12, 120, 71},   {0, 0.01f, 20, 1000, 23}, {0.005f, 0.01f, 0, 0, 2}, {0.005f, 0.01f, 20, 0, 20},
        {1000, 0.0001f, 0, 0, 629}, {10, 0.01f, 30, 10, 30},  {10, 0.01f, 0, 50, 50},   {10, 3.0f, 0, 0, 0},
    };
    for (const auto& c : cas) {
        NCAngle a;
        unsigned int attendu = c.n;
        // For r = 10 and tol = 3, acos(0.7) is 0.795 and 6.283 / 1.591 is 3.95, so 4 steps are
        // expected.
        if (attendu == 0) attendu = 1 + static_cast<unsigned int>(6.2831855f / (2 * std::acos(7.0f / 10.0f)));
        EXPECT_EQ(a.PasDiscretisation(c.r, c.tol, c.minimum, c.maximum), attendu) << c.r << " " << c.tol;
        // The object itself receives the step, a full turn divided by the returned count.
        EXPECT_FLOAT_EQ(static_cast<float>(a), 2.0f / attendu * kPi);
    }
}

TEST(NCAngle, PasDiscretisationToleranceBeyondCircleGivesOneChord)
{
    NCAngle a;
    // With a tolerance larger than the circle, the count falls to its floor of 2, which a larger
    // minimum still raises.
    EXPECT_EQ(a.PasDiscretisation(0, 5.0f, 0, 0), 2u);
    EXPECT_EQ(a.PasDiscretisation(0, 5.0f, 12, 120), 12u);
}

TEST(NCAngle, ComparisonsAndPoint)
{
    EXPECT_TRUE(NCAngle(0.0f).IsEntre(0, NCAngle::PiSur2));
    EXPECT_TRUE(NCAngle::PiSur2.IsEntre(0, NCAngle::PiSur2));
    EXPECT_FALSE(NCAngle(-0.001f).IsEntre(0, NCAngle::PiSur2));
    // IsEntre and IsProche include their limits, whereas IsEgal is strict. The values 0.5, 1 and
    // 1.5 are exact in binary, so the difference is exactly the tolerance.
    EXPECT_TRUE(NCAngle(0.5f).IsProche(1, 0.5f));
    EXPECT_TRUE(NCAngle(1.5f).IsProche(1, 0.5f));
    EXPECT_FALSE(NCAngle(1.5f).IsEgal(1, 0.5f));
    EXPECT_TRUE(NCAngle(1.4f).IsEgal(1, 0.5f));
    const NCVecteur2D p = NCAngle::PiSur2.GetPoint(2);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
}

TEST(NCAngle, WholeTurnAdjustments)
{
    struct Cas {
        float entree;
        float sortie;
    };
    // The range is open at -pi and closed at pi, which is why -pi comes back as pi. The value 20
    // needs three turns: 20 - 18.85 = 1.15.
    const Cas ramenerPi[] = {{-kPi, kPi}, {kPi, kPi}, {4, 4 - 2 * kPi}, {-4, 2 * kPi - 4}, {20, 20 - 6 * kPi}};
    for (const auto& c : ramenerPi) {
        NCAngle a(c.entree);
        a.RamenerPi();
        EXPECT_NEAR(static_cast<float>(a), c.sortie, 1e-5f) << c.entree;
    }
    NCAngle a(-7.0f);
    a.AjusteMin(0);
    // One turn would give -0.72, still below the minimum, so two are added. AjusteMax mirrors
    // this, passing 0.72 on its way to -5.57.
    EXPECT_NEAR(static_cast<float>(a), -7 + 4 * kPi, 1e-5f);
    a = NCAngle(7.0f);
    a.AjusteMax(0);
    EXPECT_NEAR(static_cast<float>(a), 7 - 4 * kPi, 1e-5f);
}

TEST(NCAngle, WholeTurnAdjustmentsEndOnInfiniteAngles)
{
    // Adding a turn to an infinite value changes nothing, so a loop waiting for it to enter the
    // range would hang the test.
    NCAngle a(-INFINITY);
    a.AjusteMin(0);
    a.RamenerPi();
    EXPECT_TRUE(std::isinf(static_cast<float>(a)));
    NCAngle b(INFINITY);
    b.AjusteMax(0);
    b.RamenerDans(0, 0, 1);
    EXPECT_TRUE(std::isinf(static_cast<float>(b)));
}

TEST(NCAngle, Rapproche)
{
    struct Cas {
        float angle;
        float reference;
        float resultat;
    };
    // From 350 degrees, -10 lies 20 away from the reference 10 while 350 lies 340 away. The third
    // case is a tie, exactly half a turn from the reference, and the angle stays where it is.
    const Cas cas[] = {
        {350 * kDeg, 10 * kDeg, -10 * kDeg}, {200 * kDeg, 0, -160 * kDeg}, {-170 * kDeg, 10 * kDeg, -170 * kDeg},
        {1000 * kDeg, 0, -80 * kDeg},        {-1000 * kDeg, 0, 80 * kDeg},
    };
    for (const auto& c : cas) {
        NCAngle a(c.angle);
        a.Rapproche(c.reference);
        EXPECT_NEAR(static_cast<float>(a), c.resultat, 1e-4f) << c.angle;
    }
}

TEST(NCAngle, RamenerDans)
{
    // The arguments are the reference, then the lower and upper limits. 6.2882 is just over a
    // turn, so the value nearest 0 is 0.005.
    NCAngle a(6.2882f);
    a.RamenerDans(0, 0, 2 * kPi);
    EXPECT_NEAR(static_cast<float>(a), 0.005f, 1e-4f);

    NCAngle b(0.005f);
    // 0.005 lies below the lower limit of 0.01, but by so little that it is put on the limit and
    // not sent round a turn.
    b.RamenerDans(0, 0.01f, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(b), 0.01f);

    NCAngle c(3.00005f);
    c.RamenerDans(3, 0.01f, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(c), 3.0f);

    // Near the reference but outside the travel: moved by a turn into it.
    NCAngle d(-0.5f);
    d.RamenerDans(0, 0, 2 * kPi);
    EXPECT_NEAR(static_cast<float>(d), 2 * kPi - 0.5f, 1e-5f);
}

TEST(AnglesSignes, AngleSigneNegativeWhenAnyCrossComponentIsNegative)
{
    EXPECT_FLOAT_EQ(AngleSigne(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)), kPi / 2);
    EXPECT_FLOAT_EQ(AngleSigne(NCVecteur3D(0, 1, 0), NCVecteur3D(1, 0, 0)), -kPi / 2);
    // u x v = (1, -1, 0): one negative component makes it negative.
    EXPECT_FLOAT_EQ(AngleSigne(NCVecteur3D(0, 0, 1), NCVecteur3D(1, 1, 0)), -kPi / 2);
    EXPECT_FLOAT_EQ(AngleSigne(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 0)), 0.0f);
    // Even vectors of 1e-9 give the true angle here; only the zero vector above gives 0.
    EXPECT_FLOAT_EQ(AngleSigne(NCVecteur3D(1e-9f, 0, 0), NCVecteur3D(0, 1e-9f, 0)), kPi / 2);
    EXPECT_FLOAT_EQ(AngleSigne2D(NCVecteur2D(1, 0), NCVecteur2D(-1, -1)), -3 * kPi / 4);
    EXPECT_FLOAT_EQ(AngleSigne2D(NCVecteur2D(1, 0), NCVecteur2D(-1, 1)), 3 * kPi / 4);
}

TEST(AnglesSignes, InPlaneRotations)
{
    NCVecteur2D p(1, 0);
    TourneVecteur2D(p, kPi / 2);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);

    NCVecteur3D v(1, 0, 2);
    TourneXY(v, kPi / 2);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    EXPECT_NEAR(v.z, 0.0f, 1e-6f); // z scaled by cos a

    NCVecteur3D w(1, 2, 0);
    // A positive turn takes x towards +z, and therefore z towards -x, as the last case checks.
    TourneXZ(w, kPi / 2);
    EXPECT_NEAR(w.x, 0.0f, 1e-6f);
    EXPECT_NEAR(w.y, 0.0f, 1e-6f);
    EXPECT_NEAR(w.z, 1.0f, 1e-6f);

    NCVecteur3D u(0, 0, 1);
    TourneXZ(u, kPi / 2);
    EXPECT_NEAR(u.x, -1.0f, 1e-6f);
}

} // namespace

TEST(NormaliseAngle, TakesTheTurnNearestTheReferenceThenTheTravel)
{
    const float d = NCDegresVersRadians;
    // The limits of a million degrees leave the range without effect. Of the cases at the limit,
    // 180.003 is 0.00005 radian over, within the 0.0001 allowed, so it is put on 180; 180.3 is
    // 0.005 over and goes down a turn to -179.7.
    struct Cas {
        float angle, reference, lo, hi, attendu; // degrees
    } cas[] = {
        {10, 350, -1e6f, 1e6f, 370},       // next to the reference
        {350, 10, -1e6f, 1e6f, -10},       //
        {-170, 0, -1e6f, 1e6f, -170},      // already nearest
        {-170, 0, 0, 360, 190},            // brought into the travel
        {200, 0, -180, 180, -160},         //
        {180.003f, 180, -180, 180, 180},   // a little above the limit: on it
        {180.3f, 180, -180, 180, -179.7f}, // beyond it: a turn down
        {-180.2f, 0, -180, 180, 179.8f}    // too far below: a turn up
    };
    for (const Cas& c : cas) {
        float a = c.angle * d;
        NormaliseAngle(a, c.reference * d, c.lo * d, c.hi * d);
        EXPECT_NEAR(a / d, c.attendu, 1e-3) << c.angle << " ref " << c.reference;
    }
    // This is about 1.6 million turns away, and floats of this size are 1 apart, so the test asks
    // only for a result within half a turn of the reference, not for an exact angle.
    float far = 1e7f;
    NormaliseAngle(far, 0.0f, -1e6f, 1e6f);
    EXPECT_LT(std::fabs(far), 3.2f);
}
