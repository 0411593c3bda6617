#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Two unit squares side by side, apart by the gap along x = 1.
void DeuxCarres(Maillage& m, float ecart)
{
    const float x = 1.0f + ecart;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(x, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0), NCVecteur3D(x, 1, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{4, 5, 6}}, {{4, 6, 7}}}, 0.02f);
}

TEST(NCSoudureSommets, GapNarrowerThanTheToleranceIsClosedPassByPass)
{
    // A weld withdraws the records around the kept vertex, so the other pair of the
    // gap waits for the next pass.
    Maillage m;
    DeuxCarres(m, 0.01f);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 8);
    int candidats = -1;
    EXPECT_EQ(m.poly.SoudeSommetsLibres(0.05f, &candidats), 8);
    EXPECT_EQ(candidats, 4);
    EXPECT_EQ(m.poly.NombreSommets(), 7);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    EXPECT_EQ(m.poly.SoudeSommetsLibres(0.05f, &candidats), 6);
    EXPECT_EQ(candidats, 2);
    EXPECT_EQ(m.poly.NombreSommets(), 6);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // The two squares are now neighbours across one interior edge.
    NCArete* commune = NCFacette::AreteCommune(*m.Facette(0), *m.Facette(3));
    ASSERT_NE(commune, nullptr);
    EXPECT_EQ(commune->type, 1);
    EXPECT_EQ(m.poly.SoudeSommetsLibres(0.05f, &candidats), 6);
    EXPECT_EQ(candidats, 0);
}

TEST(NCSoudureSommets, GapWiderThanTheToleranceIsLeft)
{
    Maillage m;
    DeuxCarres(m, 0.1f);
    int candidats = -1;
    EXPECT_EQ(m.poly.SoudeSommetsLibres(0.05f, &candidats), 8);
    EXPECT_EQ(candidats, 0);
    EXPECT_EQ(m.poly.NombreSommets(), 8);
}

TEST(NCSoudureSommets, WeldMakingAnEdgeZeroLengthDeletesItAndItsFacet)
{
    // A sliver facet on the right side of the square whose free corner 4 lies by corner 1.
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.005f, 0.005f, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{2, 1, 4}}}, 0.02f);
    int candidats = 0;
    EXPECT_EQ(m.poly.SoudeSommetsLibres(0.02f, &candidats), 4);
    EXPECT_EQ(candidats, 2);
    EXPECT_EQ(m.poly.NombreFacettes(), 2);
    EXPECT_EQ(m.poly.NombreSommets(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

} // namespace
} // namespace NCPolyTool
