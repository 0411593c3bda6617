#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// A flat square whose vertex 4 lies 0.005 above the bottom side: facet 0 is flat.
void CarrePlat(Maillage& m)
{
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 4, 0), NCVecteur3D(0, 4, 0),
                 NCVecteur3D(2, 0.005f, 0)},
                {{{0, 1, 4}}, {{4, 1, 2}}, {{4, 2, 3}}, {{0, 4, 3}}});
}

TEST(NCReparationSimple, FlatCornerInAFlatRegionIsRemoved)
{
    Maillage m;
    CarrePlat(m);
    EXPECT_GE(m.poly.ReparationSimple(0.02f), 1);
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 2);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCReparationSimple, CornerFartherThanTheToleranceIsLeft)
{
    Maillage m;
    CarrePlat(m);
    EXPECT_EQ(m.poly.ReparationSimple(0.001f), 0);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_TRUE(m.Sommet(4)->actif);
}

TEST(NCReparationSimple, FlipOnABorderEdgeDropsTheFacetAndTheEdge)
{
    Maillage m;
    CarrePlat(m);
    NCFacette* c = m.Facette(0);
    NCArete* a = c->aretes[2];
    ASSERT_TRUE(a->APourSommet(m.Sommet(0)) && a->APourSommet(m.Sommet(1)));
    int minimum = -1;
    ASSERT_TRUE(m.poly.BasculeArete(c, a, m.Sommet(4), NCVecteur3D(2, 0, 0), minimum, true, 0.02f));
    EXPECT_EQ(minimum, 0);
    EXPECT_FALSE(c->actif);
    EXPECT_FALSE(a->actif);
    EXPECT_FLOAT_EQ(m.Sommet(4)->y, 0.0f);
    EXPECT_EQ(m.poly.NombreFacettes(), 3);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 5);
}

TEST(NCReparationSimple, FlipAcrossAnInteriorEdge)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(2, 0.005f, 0), NCVecteur3D(2, -2, 0)},
                {{{0, 1, 2}}, {{1, 0, 3}}});
    NCFacette* c = m.Facette(0);
    NCFacette* g = m.Facette(1);
    NCArete* a = c->aretes[2];
    int minimum = -1;
    ASSERT_TRUE(m.poly.BasculeArete(c, a, m.Sommet(2), NCVecteur3D(2, 0, 0), minimum, true, 0.02f));
    EXPECT_EQ(minimum, 0);
    EXPECT_TRUE(a->APourSommet(m.Sommet(2)) && a->APourSommet(m.Sommet(3)));
    EXPECT_TRUE(c->APourSommet(m.Sommet(1)) && g->APourSommet(m.Sommet(0)));
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_EQ(a->type, 1);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

} // namespace
} // namespace NCPolyTool
