/*
 * Checks 3D and 2D vectors, mostly through tables of inputs and expected outputs. A small derived
 * class counts calls to the virtual Modifie, which separates the setters that announce a change
 * from the operations that do not. Much of the rest pins down limits: how short a vector may be
 * before normalising fails, whether a tolerance includes its bound, and what an index out of range
 * does. Return conventions vary: the normalising methods give 0 on success, while the predicates
 * and solvers give true.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

namespace {

// Counts the change hook calls.
class VecteurCompteur : public NCVecteur3D {
public:
    // Starts at 0 per object, so each test reads only the calls made on its own vector.
    int appels = 0;
    void Modifie() override { ++appels; }
};

void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(NCVecteur3D, ConstantsAndConstructors)
{
    ExpectVecteur(NCVecteur3D::Nul, 0, 0, 0, 0);
    ExpectVecteur(NCVecteur3D::UnitaireX, 1, 0, 0, 0);
    ExpectVecteur(NCVecteur3D::UnitaireY, 0, 1, 0, 0);
    ExpectVecteur(NCVecteur3D::UnitaireZ, 0, 0, 1, 0);
    ExpectVecteur(NCVecteur3D(), 0, 0, 0, 0);
    // Built from two points, the vector runs from the first to the second: (4 - 1, 6 - 2, 8 - 3).
    ExpectVecteur(NCVecteur3D(NCVecteur3D(1, 2, 3), NCVecteur3D(4, 6, 8)), 3, 4, 5, 0);
}

TEST(NCVecteur3D, HookCalledOnlyBySetters)
{
    VecteurCompteur v;
    // Seven setter calls follow, in float, double, infinite, axis and array form, and each must
    // call the hook exactly once.
    v.Set(1.0f, 2.0f, 3.0f);
    v.Set(1.0, 2.0, 3.0);
    v.SetInfini();
    v.SetMoinsInfini();
    v.SetAxe(1, 2.0f);
    v.SetDirectionAxe(5);
    const double d[3] = {4.0, 5.0, 6.0};
    v.SetDoubles(d);
    EXPECT_EQ(v.appels, 7);
    ExpectVecteur(v, 4, 5, 6, 0);

    // The cast selects the base class assignment, so only the coordinates are replaced and the
    // counter survives. From here on the count must stay at 7.
    static_cast<NCVecteur3D&>(v) = NCVecteur3D(1, 1, 1);
    v.Minimise(NCVecteur3D(0, 0, 0));
    v.Maximise(NCVecteur3D(2, 2, 2));
    v.Normalise();
    v.NormaliseNonNul();
    v.NormaliseRelatif();
    v += NCVecteur3D(1, 0, 0);
    EXPECT_EQ(v.appels, 7);
}

TEST(NCVecteur3D, SetDoublesWithoutSourceGivesNull)
{
    VecteurCompteur v;
    v.x = 3.0f;
    // A null source is allowed: it clears the vector and still counts as a change, so the hook
    // runs.
    v.SetDoubles(nullptr);
    ExpectVecteur(v, 0, 0, 0, 0);
    EXPECT_EQ(v.appels, 1);
}

TEST(NCVecteur3D, AxisIndexOutOfRangeChangesNothingAndCallsNoHook)
{
    VecteurCompteur v;
    v.x = 7.0f;
    // The valid range is 0 to 2 for SetAxe and 0 to 5 for SetDirectionAxe. Outside it the call is
    // ignored without any report, hook included.
    v.SetAxe(3, 1.0f);
    v.SetAxe(-1, 1.0f);
    v.SetDirectionAxe(6);
    v.SetDirectionAxe(-1);
    ExpectVecteur(v, 7, 0, 0, 0);
    EXPECT_EQ(v.appels, 0);
}

TEST(NCVecteur3D, SetDirectionAxeAndIsDirectionAxeAgree)
{
    // The index is twice the axis number, plus 1 for the negative side: 3 means axis 1 reversed,
    // so (0, -1, 0).
    const float attendu[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        NCVecteur3D v;
        v.SetDirectionAxe(i);
        ExpectVecteur(v, attendu[i][0], attendu[i][1], attendu[i][2], 0);
        // Checking the six indices against each vector also proves that opposite directions are
        // not confused.
        for (int j = 0; j < 6; ++j) EXPECT_EQ(v.IsDirectionAxe(j, 1e-5f), i == j) << i << " " << j;
        EXPECT_FALSE(v.IsDirectionAxe(6, 1e-5f));
    }
    // The gap to 1 is 0.00001 here, within the tolerance of 0.0001, but 0.001 in the next check.
    EXPECT_TRUE(NCVecteur3D(0.99999f, 0, 0).IsDirectionAxe(0, 1e-4f));
    EXPECT_FALSE(NCVecteur3D(0.999f, 0, 0).IsDirectionAxe(0, 1e-4f));
}

TEST(NCVecteur3D, Arithmetic)
{
    const NCVecteur3D a(1, 2, 3);
    const NCVecteur3D b(4, 5, 6);
    ExpectVecteur(a + b, 5, 7, 9);
    ExpectVecteur(a - b, -3, -3, -3);
    ExpectVecteur(-a, -1, -2, -3);
    ExpectVecteur(a * 2.0f, 2, 4, 6);
    ExpectVecteur(2.0f * a, 2, 4, 6);
    // The components are 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6 and 1 * 5 - 2 * 4 = -3.
    ExpectVecteur(a.ProduitVectoriel(b), -3, 6, -3);
    EXPECT_FLOAT_EQ(a.ProduitScalaire(b), 32.0f);
    EXPECT_FLOAT_EQ(NCVecteur3D(3, 4, 0).Norme(), 5.0f);
    EXPECT_FLOAT_EQ(NormeVecteur(NCVecteur3D(0, 3, 4)), 5.0f);
    // This norm is the largest absolute component, so the sign of -7 is dropped.
    EXPECT_FLOAT_EQ(NCVecteur3D(1, -7, 3).NormeInfinie(), 7.0f);
    EXPECT_FLOAT_EQ(NCVecteur3D(1, 1, 1).Distance(NCVecteur3D(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(Distance(NCVecteur3D(1, 1, 1), NCVecteur3D(4, 5, 1)), 5.0f);
}

TEST(NCVecteur3D, PermuteExchangesValues)
{
    NCVecteur3D a(1, 2, 3);
    NCVecteur3D b(4, 5, 6);
    Permute(a, b);
    ExpectVecteur(a, 4, 5, 6, 0);
    ExpectVecteur(b, 1, 2, 3, 0);
}

TEST(NCVecteur3D, MinimiseMaximiseAfterInfinity)
{
    NCVecteur3D mini;
    NCVecteur3D maxi;
    // Starting the minimum high and the maximum low lets the first point replace both, the usual
    // way to begin a bounding box.
    mini.SetInfini();
    maxi.SetMoinsInfini();
    mini.Minimise(NCVecteur3D(1, -2, 3));
    maxi.Maximise(NCVecteur3D(1, -2, 3));
    ExpectVecteur(mini, 1, -2, 3, 0);
    ExpectVecteur(maxi, 1, -2, 3, 0);
    // Components are compared one by one: only x drops, from 1 to 0, while the larger z of 5 is
    // ignored.
    mini.Minimise(NCVecteur3D(0, -2, 5));
    ExpectVecteur(mini, 0, -2, 3, 0);
}

// Input, return code and expected vector for one call. Code 0 means normalised and 1 means too
// short.
struct CasNormalise {
    NCVecteur3D entree;
    int resultat;
    NCVecteur3D sortie;
};

TEST(NCVecteur3D, NormaliseFallsBackBelowMillimetreThousandth)
{
    // The limit of 0.001 is itself accepted. Below it the result is (1, 0, 0) whatever the input
    // direction, so (0, -0.0005, 0) loses its sign. The NaN row must take the fallback too:
    // comparisons with NaN are false, so turning a length test round, from "not long enough" to
    // "too short", would change that row.
    const CasNormalise cas[] = {
        {NCVecteur3D(0, 0, 0), 1, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0.0005f, 0, 0), 1, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, -0.0005f, 0), 1, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0.001f, 0, 0), 0, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, 0, -0.001f), 0, NCVecteur3D(0, 0, -1)},
        {NCVecteur3D(0, 3, 4), 0, NCVecteur3D(0, 0.6f, 0.8f)},
        {NCVecteur3D(std::nanf(""), 0, 0), 1, NCVecteur3D(1, 0, 0)},
    };
    for (const auto& c : cas) {
        NCVecteur3D v(c.entree);
        EXPECT_EQ(v.Normalise(), c.resultat);
        ExpectVecteur(v, c.sortie.x, c.sortie.y, c.sortie.z);
    }
}

TEST(NCVecteur3D, NormaliseNonNulAcceptsTinyVectors)
{
    // Here a length of 1e-9 still keeps its direction. Only the null vector gets the replacement
    // (1, 0, 0) and code 1.
    const CasNormalise cas[] = {
        {NCVecteur3D(1e-9f, 0, 0), 0, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, -1e-9f, 0), 0, NCVecteur3D(0, -1, 0)},
        {NCVecteur3D(0, 0, 0), 1, NCVecteur3D(1, 0, 0)},
        {NCVecteur3D(0, 3, 4), 0, NCVecteur3D(0, 0.6f, 0.8f)},
    };
    for (const auto& c : cas) {
        NCVecteur3D v(c.entree);
        EXPECT_EQ(v.NormaliseNonNul(), c.resultat);
        ExpectVecteur(v, c.sortie.x, c.sortie.y, c.sortie.z);
    }
}

TEST(NCVecteur3D, NormaliseRelatifLeavesOnlyNullVectorUnchanged)
{
    // Unlike the two methods above, a null vector is left null. In the last row the square of
    // 1e-20 is 1e-40, below the smallest normal float of about 1.2e-38, so a plain sum of squares
    // in float would lose precision.
    const CasNormalise cas[] = {
        {NCVecteur3D(0, 0, 0), 1, NCVecteur3D(0, 0, 0)},
        {NCVecteur3D(0, 3, 4), 0, NCVecteur3D(0, 0.6f, 0.8f)},
        {NCVecteur3D(0, 0, 1e-20f), 0, NCVecteur3D(0, 0, 1)},
    };
    for (const auto& c : cas) {
        NCVecteur3D v(c.entree);
        EXPECT_EQ(v.NormaliseRelatif(), c.resultat);
        ExpectVecteur(v, c.sortie.x, c.sortie.y, c.sortie.z);
    }
}

TEST(NCVecteur3D, IsNulIsStrictAtTenThousandth)
{
    EXPECT_FALSE(NCVecteur3D(1e-4f, 0, 0).IsNul());
    // The test is made per component. This vector is about 1.4e-4 long, beyond the limit, yet it
    // counts as null because neither component reaches 1e-4.
    EXPECT_TRUE(NCVecteur3D(0.99e-4f, -0.99e-4f, 0).IsNul());
    EXPECT_TRUE(NCVecteur3D().IsNul());
    EXPECT_FALSE(NCVecteur3D(0, 0, -2e-4f).IsNul());
}

TEST(NCVecteur3D, EgalAvecToleranceIsStrict)
{
    const NCVecteur3D a(1, 2, 3);
    EXPECT_TRUE(a.EgalAvecTolerance(NCVecteur3D(1.4f, 2.4f, 2.6f), 0.5f));
    EXPECT_FALSE(a.EgalAvecTolerance(NCVecteur3D(1.5f, 2, 3), 0.5f));
    // Because the bound is excluded, a tolerance of 0 rejects even the vector itself.
    // NCRepere3D::IsEgal, in contrast, includes its bound.
    EXPECT_FALSE(a.EgalAvecTolerance(a, 0.0f));
}

TEST(NCVecteur3D, IsColineaireRatio)
{
    float ratio = 5.0f;
    // The ratio is the argument divided by the object: -4 / 2 = -2. Opposite directions count as
    // colinear.
    EXPECT_TRUE(NCVecteur3D(2, 0, 0).IsColineaire(1e-5f, NCVecteur3D(-4, 0, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, -2.0f);

    ratio = 5.0f;
    // A null vector on either side is never colinear here, and the ratio keeps its previous value.
    EXPECT_FALSE(NCVecteur3D(2, 0, 0).IsColineaire(1e-5f, NCVecteur3D(0, 0, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, 5.0f);
    EXPECT_FALSE(NCVecteur3D(0, 0, 0).IsColineaire(1e-5f, NCVecteur3D(1, 0, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, 5.0f);

    EXPECT_TRUE(NCVecteur3D(1, 1, 0).IsColineaire(1e-5f, NCVecteur3D(2, 2, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, 2.0f);

    // Ratio taken from y when x is below the tolerance on one side.
    EXPECT_TRUE(NCVecteur3D(0, 2, 0).IsColineaire(1e-5f, NCVecteur3D(0, 6, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, 3.0f);

    // z is 5 on one side but 0.5 on the other, below the tolerance of 1, so no component is usable
    // on both sides. The vectors still pass as colinear and the ratio is set to 1e8 instead of a
    // quotient.
    EXPECT_TRUE(NCVecteur3D(0, 0, 5).IsColineaire(1.0f, NCVecteur3D(0, 0, 0.5f), &ratio));
    EXPECT_FLOAT_EQ(ratio, 1e8f);

    ratio = 5.0f;
    EXPECT_FALSE(NCVecteur3D(1, 0, 0).IsColineaire(1e-5f, NCVecteur3D(1, 0.01f, 0), &ratio));
    EXPECT_FLOAT_EQ(ratio, 5.0f);
    // The ratio pointer is optional.
    EXPECT_TRUE(NCVecteur3D(1, 0, 0).IsColineaire(1e-5f, NCVecteur3D(3, 0, 0)));
}

TEST(NCVecteur3D, Decompose)
{
    float s = 0, t = 0;
    // Looks for s and t such that the vector equals s * A + t * B.
    EXPECT_TRUE(NCVecteur3D(1, 1, 0).Decompose(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), s, t, 1e-5f));
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);

    // A and B both run along X, so no combination can produce the y component.
    EXPECT_FALSE(NCVecteur3D(1, 1, 0).Decompose(NCVecteur3D(1, 0, 0), NCVecteur3D(1, 0, 0), s, t, 1e-5f));

    // Colinear with A: t = 0 and s the ratio.
    EXPECT_TRUE(NCVecteur3D(3, 0, 0).Decompose(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), s, t, 1e-5f));
    // s is the vector divided by A, so 3 / 1 = 3.
    EXPECT_FLOAT_EQ(s, 3.0f);
    EXPECT_FLOAT_EQ(t, 0.0f);

    // Colinear with B: s = 0.
    EXPECT_TRUE(NCVecteur3D(0, 0, -2).Decompose(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1), s, t, 1e-5f));
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(t, -2.0f);

    // Only the (y, z) pair is solvable.
    EXPECT_TRUE(NCVecteur3D(0, 2, 3).Decompose(NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1), s, t, 1e-5f));
    EXPECT_FLOAT_EQ(s, 2.0f);
    EXPECT_FLOAT_EQ(t, 3.0f);

    // Out of the plane of A and B.
    EXPECT_FALSE(NCVecteur3D(1, 1, 1).Decompose(NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), s, t, 1e-5f));
}

TEST(NCVecteur3D, ResoutSysteme2x2)
{
    float s = 9, t = 9;
    // The arguments are two equations, each with its two coefficients and then the right side: s +
    // t = 3 and s - t = 1, hence s = 2 and t = 1.
    EXPECT_TRUE(ResoutSysteme2x2(1, 1, 3, 1, -1, 1, s, t));
    EXPECT_FLOAT_EQ(s, 2.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);
    s = t = 9;
    // The determinant is 1 * 4 - 2 * 2 = 0. The second equation is just twice the first, so there
    // are endless solutions, yet the answer is false and the outputs stay at 9.
    EXPECT_FALSE(ResoutSysteme2x2(1, 2, 3, 2, 4, 6, s, t));
    EXPECT_FLOAT_EQ(s, 9.0f);
    EXPECT_FLOAT_EQ(t, 9.0f);
}

TEST(NCVecteur3D, GetValeursDouble)
{
    double out[3];
    // Components below the tolerance are written as exactly 0. The last argument asks for a unit
    // result, which turns 2 into 1.
    NCVecteur3D(1e-7f, 0, 2).GetValeursDouble(out, 1e-6f, true);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    EXPECT_DOUBLE_EQ(out[1], 0.0);
    EXPECT_DOUBLE_EQ(out[2], 1.0);

    NCVecteur3D(3, 4, 1e-7f).GetValeursDouble(out, 1e-6f, false);
    EXPECT_DOUBLE_EQ(out[0], 3.0);
    EXPECT_DOUBLE_EQ(out[1], 4.0);
    EXPECT_DOUBLE_EQ(out[2], 0.0);

    // With nothing to normalise the output is zeros, not the (1, 0, 0) fallback that Normalise
    // uses.
    NCVecteur3D(0, 0, 0).GetValeursDouble(out, 1e-6f, true);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    EXPECT_DOUBLE_EQ(out[2], 0.0);
}

// An index and the two components expected for it.
struct CasProjection {
    int index;
    float a;
    float b;
};

TEST(NCVecteur3D, RayonHauteurAndProjectionsByIndex)
{
    const NCVecteur3D v(3, 2, 4);
    // The index selects the axis. The first result is the distance from that axis, the second the
    // coordinate along it: for axis 1, sqrt(9 + 16) = 5 and 2. Bad indices give (0, 0).
    const CasProjection rayonHauteur[] = {
        {0, std::sqrt(20.0f), 3}, {1, 5, 2}, {2, std::sqrt(13.0f), 4}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : rayonHauteur) {
        const NCVecteur2D r = v.GetRayonHauteur(c.index);
        EXPECT_FLOAT_EQ(r.x, c.a) << c.index;
        EXPECT_FLOAT_EQ(r.y, c.b) << c.index;
    }
    // These indices use the coding of SetDirectionAxe. An odd index reverses the axis, which flips
    // the sign of the height but leaves the radius alone.
    const CasProjection oriente[] = {{0, std::sqrt(20.0f), 3}, {1, std::sqrt(20.0f), -3}, {2, 5, 2}, {3, 5, -2},
                                     {4, std::sqrt(13.0f), 4}, {5, std::sqrt(13.0f), -4}, {6, 0, 0}};
    for (const auto& c : oriente) {
        const NCVecteur2D r = v.GetRayonHauteurOriente(c.index);
        EXPECT_FLOAT_EQ(r.x, c.a) << c.index;
        EXPECT_FLOAT_EQ(r.y, c.b) << c.index;
    }
    const NCVecteur3D p(1, 2, 3);
    // The remaining coordinates come in cyclic order, so dropping y gives (z, x) = (3, 1) and not
    // (x, z).
    const CasProjection projection[] = {{0, 2, 3}, {1, 3, 1}, {2, 1, 2}, {3, 0, 0}};
    for (const auto& c : projection) {
        const NCVecteur2D r = p.GetProjection2D(c.index);
        EXPECT_FLOAT_EQ(r.x, c.a) << c.index;
        EXPECT_FLOAT_EQ(r.y, c.b) << c.index;
    }
}

TEST(NCVecteur3D, AssignmentToSelfKeepsValue)
{
    NCVecteur3D v(1, 2, 3);
    // The reference makes source and target the same object.
    NCVecteur3D& r = v;
    v = r;
    ExpectVecteur(v, 1, 2, 3, 0);
}

TEST(NCVecteur2D, BasicsAndIsEgal)
{
    EXPECT_FLOAT_EQ(NCVecteur2D::Nul.x, 0.0f);
    EXPECT_FLOAT_EQ(NCVecteur2D().y, 0.0f);
    NCVecteur2D v;
    v.Set(1, 2);
    EXPECT_TRUE(v.IsEgal(NCVecteur2D(1.4f, 2.4f), 0.5f));
    // The bound is excluded here too: a gap of exactly 0.5 fails.
    EXPECT_FALSE(v.IsEgal(NCVecteur2D(1.5f, 2.0f), 0.5f));
    const NCVecteur2D w = v * 3.0f;
    EXPECT_FLOAT_EQ(w.x, 3.0f);
    EXPECT_FLOAT_EQ(w.y, 6.0f);
    EXPECT_FLOAT_EQ(v.ProduitScalaire(NCVecteur2D(3, 4)), 11.0f);
    EXPECT_FLOAT_EQ(DistanceVecteur2D(NCVecteur2D(1, 1), NCVecteur2D(4, 5)), 5.0f);
    NCVecteur2D a(1, 2), b(3, 4);
    Permute(a, b);
    EXPECT_FLOAT_EQ(a.x, 3.0f);
    EXPECT_FLOAT_EQ(b.y, 2.0f);
    a.SetInfini();
    b.SetMoinsInfini();
    // The infinite value is the finite number 1e8, not the floating-point infinity.
    EXPECT_FLOAT_EQ(a.y, 1e8f);
    EXPECT_FLOAT_EQ(b.x, -1e8f);
}

TEST(NCVecteur2D, NormaliseLeavesShortVectorsUnlike3D)
{
    NCVecteur2D v(0.0005f, 0);
    // A vector under the length limit is reported with 1 but kept as it is, where the 3D version
    // would replace it by (1, 0, 0).
    EXPECT_EQ(v.Normalise(), 1);
    EXPECT_FLOAT_EQ(v.x, 0.0005f);
    EXPECT_EQ(v.NormaliseNonNul(), 0);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    NCVecteur2D n(0, 0);
    // The null vector is left null as well, so callers must look at the code before treating the
    // result as a unit vector.
    EXPECT_EQ(n.NormaliseNonNul(), 1);
    EXPECT_FLOAT_EQ(n.x, 0.0f);
    NCVecteur2D u(3, 4);
    EXPECT_EQ(u.Normalise(), 0);
    EXPECT_FLOAT_EQ(u.x, 0.6f);
    EXPECT_FLOAT_EQ(u.y, 0.8f);
}

TEST(NCVecteur2D, ColinearPerpendicularProjectionAngle)
{
    // Opposite directions are accepted as colinear.
    EXPECT_TRUE(NCVecteur2D(2, 0).IsColineaire(1e-5f, NCVecteur2D(-5, 0)));
    EXPECT_FALSE(NCVecteur2D(2, 0).IsColineaire(1e-5f, NCVecteur2D(5, 1)));
    EXPECT_TRUE(NCVecteur2D(2, 0).IsPerpendiculaire(1e-5f, NCVecteur2D(0, 7)));
    EXPECT_FALSE(NCVecteur2D(2, 0).IsPerpendiculaire(1e-5f, NCVecteur2D(1, 7)));
    // The two arguments are points of the line, not a point and a direction. They define y = 1, so
    // (3, 5) drops to (3, 1).
    const NCVecteur2D p = NCVecteur2D(3, 5).ProjeteSurDroite(NCVecteur2D(0, 1), NCVecteur2D(10, 1));
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    // The angle is counted from the object to the argument, positive counter-clockwise. It matches
    // the argument's own polar angle minus the object's: in the last check that is nearly pi minus
    // -pi / 2, about 4.71.
    EXPECT_NEAR(NCVecteur2D(1, 0).Angle(NCVecteur2D(0, 1)), 1.5707964f, 1e-6f);
    // Not wrapped into any range.
    EXPECT_NEAR(NCVecteur2D(0, -1).Angle(NCVecteur2D(-1, 0.0001f)), 3.1415927f + 1.5707964f, 1e-3f);
}

} // namespace
