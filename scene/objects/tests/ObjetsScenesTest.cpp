/*
 * Checks the geometry built for the floor grid, the arc band, the point cross and two fixed
 * markers, mostly through bounding boxes and packed colours. No drawing takes place: each test
 * builds an object and reads back its counts, extents or display settings. Tolerances are wider
 * where curved shapes are made of flat facets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/objects/NCObjetArc.h"
#include "scene/objects/NCObjetPoint.h"
#include "scene/objects/NCSol.h"

namespace {

TEST(NCSol, GridSizeStepAndFade)
{
    NCSol sol(10000.0f, 500.0f);
    // 10000 / 500 gives 20 intervals, hence 21 points a side with index 10 in the centre. The z of
    // a grid point holds its fade weight, 1 in the centre and 0 at the corner, not a height.
    EXPECT_EQ(sol.GetNombre(), 21u);
    EXPECT_FLOAT_EQ(sol.GetPas(), 500.0f);
    EXPECT_FLOAT_EQ(sol.GetPointGrille(10, 10).z, 1.0f);
    EXPECT_FLOAT_EQ(sol.GetPointGrille(0, 0).z, 0.0f);
    EXPECT_FLOAT_EQ(sol.GetPointGrille(0, 0).x, -5000.0f);
    // Between a third of the fade radius and the radius the weight falls off.
    const float w = sol.GetPointGrille(16, 10).z;
    EXPECT_GT(w, 0.0f);
    EXPECT_LT(w, 1.0f);
    EXPECT_EQ(sol.GetCouleur(0).GetIndex(), 13);
    EXPECT_EQ(sol.GetCouleur(1).GetIndex(), 35);

    sol.SetTaille(10000.0f, 10.0f);
    EXPECT_EQ(sol.GetNombre(), 99u);
    // 10000 / 10 would need 1001 points. The count is held at 99 and the step stretched to about
    // 101.1, so that the grid still covers the floor.
    EXPECT_FLOAT_EQ(sol.GetPas(), 1001.0f * 10.0f / 99.0f);
    sol.SetTaille(1000.0f, 300.0f);
    // The counts seen here are odd, which keeps a grid point in the centre: 1000 / 300 gives 5
    // points.
    EXPECT_EQ(sol.GetNombre(), 5u);

    NCSol place(NCVecteur3D(0, 0, -50), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), 100.0f, 10.0f);
    EXPECT_TRUE(place.GetRepere().GetAxeZ().EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-6f));
    NCVecteur3D min, max;
    ASSERT_TRUE(place.GetExtremites(min, max, true));
    // The extents reach the full size, 100, on each side of the origin, while the grid points
    // above reach half the size.
    EXPECT_TRUE(min.EgalAvecTolerance(NCVecteur3D(-100, -100, -50), 1e-4f));
    EXPECT_TRUE(max.EgalAvecTolerance(NCVecteur3D(100, 100, -50), 1e-4f));
}

// Sizes whose ratio to the step is beyond an int keep the grid of at most 99 points a side.
TEST(NCSol, HugeSizeOverStepKeepsTheCappedGrid)
{
    const struct {
        float taille, pas;
        unsigned int nombre;
    } cas[] = {
        {1e12f, 1e-3f, 99u}, // 1e15 intervals
        {3e9f, 1.0f, 99u},   // just past the int range
        {1e12f, 1e12f, 3u},  // one interval
    };
    for (const auto& c : cas) {
        NCSol sol(c.taille, c.pas);
        EXPECT_EQ(sol.GetNombre(), c.nombre) << c.taille << " / " << c.pas;
        // The points still span the floor: the last one is about taille / 2 from the centre.
        const float x = sol.GetPointGrille(sol.GetNombre() - 1, 0).x;
        // With 99 points the last is 49 steps from the centre, about 0.495 of the size or 0.99 of
        // its half, so 0.97 leaves a margin.
        EXPECT_GE(x, c.taille / 2.0f * 0.97f) << c.taille << " / " << c.pas;
    }
}

TEST(NCObjetArc, BandFromTheStartToTheEndEitherWayRound)
{
    const NCVecteur3D c(0, 0, 0), a(10, 0, 0), b(0, 10, 0), n(0, 0, 1);
    NCObjetArc quart(c, a, b, n, 0, 2.0f, 1.0f);
    ASSERT_FALSE(quart.EstVide());
    NCBoite3D q = quart.GetBoite(false);
    EXPECT_GT(q.m_Min.x, -0.5f);
    EXPECT_GT(q.m_Min.y, -0.5f);
    // The band is centred on the radius: 10 + 2 / 2 = 11.
    EXPECT_NEAR(q.m_Max.x, 11.0f, 0.1f);
    EXPECT_NEAR(q.m_Max.z, 1.0f, 1e-4f);
    EXPECT_EQ(quart.GetCouleur(0).GetCouleurBase().GetPacked(), 150u | 250u << 8 | 150u << 16);

    // Direction 1 takes the other way round from a to b, the 270 degrees through negative x and y,
    // so both minima reach the outer radius.
    NCObjetArc reste(c, a, b, n, 1, 2.0f, 1.0f);
    NCBoite3D r = reste.GetBoite(false);
    EXPECT_NEAR(r.m_Min.x, -11.0f, 0.1f);
    EXPECT_NEAR(r.m_Min.y, -11.0f, 0.1f);

    // A normal this short gives no usable axis: the arc stays empty and keeps the default colour.
    NCObjetArc rien(c, a, b, NCVecteur3D(0, 0, 1e-5f), 0, 2.0f, 1.0f);
    EXPECT_TRUE(rien.EstVide());
    EXPECT_EQ(rien.GetCouleur(0), NCObjetCol().GetCouleur(0));
    EXPECT_NEAR(AngleAutour(a, b, n), 90.0f, 1e-4f);
    // Angles run one way round the normal, from 0 up to 360, so swapping the two points gives 360
    // - 90 = 270 and not -90.
    EXPECT_NEAR(AngleAutour(b, a, n), 270.0f, 1e-4f);
}

TEST(NCObjetPoint, RedCrossWithAnIdentifier)
{
    NCObjetPoint point(NCVecteur3D(1, 2, 3), 1, 15);
    EXPECT_TRUE(point.GetPoint().EgalAvecTolerance(NCVecteur3D(1, 2, 3), 1e-6f));
    EXPECT_EQ(point.GetCouleur(0).GetCouleurBase().GetPacked(), 255u);
    EXPECT_TRUE(point.IsPoint());
    EXPECT_FALSE(point.IsArete());
    EXPECT_FALSE(NCObjetSelection().IsPoint());
    int compteur = 7;
    // The counter is passed by reference: the point takes 7 and leaves 8 for the next object.
    point.AttribueIdentifiant(compteur);
    EXPECT_EQ(point.GetIdentifiant(), 7);
    EXPECT_EQ(compteur, 8);
    point.SetPoint(NCVecteur3D(0, 0, 0));
    NCVecteur3D min, max;
    ASSERT_TRUE(point.GetExtremites(min, max, true));
    // The cross reaches 15, the size given at construction, from its centre, and follows the point
    // when it moves.
    EXPECT_TRUE(max.EgalAvecTolerance(NCVecteur3D(15, 15, 15), 1e-5f));
}

TEST(MarqueursFixes, MachineZeroAndLamp)
{
    NCObjetCol zero;
    // An entry made beforehand with another type shows that the construction overwrites existing
    // views too.
    zero.SetTypeAff(3, 1);
    ConstruitObjetZeroMachine(zero);
    EXPECT_EQ(zero.GetNombreFaces(), 8);
    EXPECT_EQ(zero.GetTypeAff(NCVueProprieteObjet::TOUTES_VUES), 2);
    EXPECT_TRUE(zero.IsConserveEchelle());
    EXPECT_FALSE(zero.IsListesActives());
    const NCBoite3D b = zero.GetBoite(false);
    EXPECT_NEAR(b.m_Max.x, 30.0f, 1e-4f);
    EXPECT_NEAR(b.m_Min.y, -30.0f, 1e-4f);
    EXPECT_NEAR(b.m_Max.z, 0.0f, 1e-6f);

    NCObjetCol lampe;
    lampe.ConstruitLampe();
    ASSERT_FALSE(lampe.EstVide());
    EXPECT_EQ(lampe.GetNombreCouleurs(), 2);
    // Red is in the low byte and green in the next, so this is 200, 200, 0.
    EXPECT_EQ(lampe.GetCouleur(1).GetCouleurBase().GetPacked(), 200u | 200u << 8);
    const NCBoite3D l = lampe.GetBoite(false);
    EXPECT_NEAR(l.m_Min.z, -300.0f, 0.5f);
    EXPECT_NEAR(l.m_Max.z, 0.0f, 0.5f);
    EXPECT_NEAR(l.m_Max.x, 150.0f, 1.0f);
}

} // namespace
