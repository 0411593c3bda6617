#include "controller/ulvo/NCTableNurbs.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(NCTableNurbs, GrowsByTenPointsAndKeepsItsDegreeWhenEmptied)
{
    NCTableNurbs t;
    EXPECT_EQ(t.GetDegre(), 3);
    EXPECT_EQ(t.GetCapacite(), 0);
    for (int i = 0; i < 11; ++i) t.AjoutePoint().x = i;
    EXPECT_EQ(t.GetNombre(), 11);
    EXPECT_EQ(t.GetCapacite(), 20);
    EXPECT_EQ(t.GetPoint(10).x, 10);
    EXPECT_EQ(t.GetPoint(3).x, 3); // kept across the growth
    t.SetDegre(2);
    t.Vide();
    EXPECT_EQ(t.GetNombre(), 0);
    EXPECT_EQ(t.GetDegre(), 2);
    EXPECT_EQ(t.GetCapacite(), 20);
    EXPECT_EQ(t.AjoutePoint().x, 0.0); // a new point starts at zero
}

// The largest distance of the polynomial's midpoints from the chords of n points.
double Ecart(const float c[12], double longueur, int n)
{
    double pire = 0;
    for (int i = 1; i < n; ++i) {
        const double h = longueur / (n - 1);
        const NCVecteur3D a = PointPolynome((i - 1) * h, c), b = PointPolynome(i * h, c);
        const NCVecteur3D m = PointPolynome((i - 0.5) * h, c);
        pire = std::max(pire, double((b - a).ProduitVectoriel(m - a).Norme() / (b - a).Norme()));
    }
    return pire;
}

TEST(NombrePointsPolynome, GrowsUntilTheChordsStayWithinTheTolerance)
{
    const float droite[12] = {1, 2, 0, 0, 0, 1, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(NombrePointsPolynome(10, droite, 0.001), 2);
    const NCVecteur3D p = PointPolynome(2, droite);
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_FLOAT_EQ(p.z, 5);

    const float parabole[12] = {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.1f};
    const int n = NombrePointsPolynome(10, parabole, 0.01);
    EXPECT_LE(Ecart(parabole, 10, n), 0.01);
    // The count before it in the growth 2, 3, ... trunc(1.1 n + 1) was not enough.
    int avant = 2;
    while (int(1.1 * avant + 1) < n) avant = int(1.1 * avant + 1);
    EXPECT_EQ(int(1.1 * avant + 1), n);
    EXPECT_GT(Ecart(parabole, 10, avant), 0.01);

    // A tolerance no count can meet stops past 1000.
    EXPECT_GT(NombrePointsPolynome(10, parabole, 0.0), 1000);
}

} // namespace
