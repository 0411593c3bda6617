#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "geometry/polyhedra/AnnexesCouture.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// A unit square with a sliver facet on its right edge whose free corner 4 lies by
// corner 1: the border edge 1-4 is short.
void CarreEtEclat(Maillage& m)
{
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.005f, 0.005f, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{2, 1, 4}}}, 0.02f);
}

TEST(NCContracteAretesCourtes, ShortBorderEdgeCollapsesIntoItsFacetsThirdCorner)
{
    Maillage m;
    CarreEtEclat(m);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 5);
    EXPECT_EQ(m.poly.ContracteAretesCourtes(0.02f), 4);
    EXPECT_EQ(m.poly.NombreFacettes(), 2);
    EXPECT_EQ(m.poly.NombreSommets(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // The survivor is the end with more facets: the square's corner 1.
    EXPECT_TRUE(m.Sommet(1)->actif);
    EXPECT_FALSE(m.Sommet(4)->actif);
}

TEST(NCContracteAretesCourtes, EdgeAsLongAsTheToleranceStays)
{
    Maillage m;
    CarreEtEclat(m);
    const float longueur = Distance(*m.Sommet(1), *m.Sommet(4));
    EXPECT_EQ(m.poly.ContracteAretesCourtes(longueur), 5);
    EXPECT_EQ(m.poly.NombreFacettes(), 3);
}

TEST(NCCouture, PassesCloseANarrowGap)
{
    // Two unit squares apart by 0.01 along x = 1.
    auto m_ = std::make_unique<Maillage>();
    Maillage& m = *m_;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.01f, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0), NCVecteur3D(1.01f, 1, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{4, 5, 6}}, {{4, 6, 7}}}, 0.02f);
    m.poly.NettoieAretesLibres();
    EXPECT_EQ(m.poly.NombreAretes(), 10);
    EXPECT_GT(m.poly.CoutureParSommets(0.05f), 0);
    m.poly.CoutureParAretes(0.05f);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 6);
    EXPECT_EQ(m.poly.NombreSommets(), 6);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // The passes' proximity records go with the polyhedron's tables, and the side store with them.
    EXPECT_GT(AnnexesSommets().Vivants(), 0u);
    m_.reset();
    EXPECT_EQ(AnnexesSommets().Vivants(), 0u);
    EXPECT_EQ(AnnexesAretes().Vivants(), 0u);
}

TEST(NCCouture, ClosedMeshHasNothingToSew)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    EXPECT_EQ(poly.CoutureParSommets(0.05f), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
}

// The closed cube without the facets of the given places.
void CubeOuvert(NCPolyedre& poly, std::vector<int> retirees)
{
    std::vector<std::array<int, 3>> t;
    const auto cube = Essai::TrianglesCube();
    for (int i = 0; i < int(cube.size()); ++i)
        if (std::find(retirees.begin(), retirees.end(), i) == retirees.end()) t.push_back(cube[size_t(i)]);
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), t));
    Essai::NettoieEtRelie(poly);
}

TEST(NCRecoud, ThreeEdgeHoleIsClosedAtTheFirstCall)
{
    NCPolyedre poly;
    CubeOuvert(poly, {2});
    ASSERT_EQ(poly.CompteAretesFrontiere(), 3);
    EXPECT_EQ(poly.Recoud(20, 0.02f, 0.2f), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCRecoud, QuadrilateralHoleLargerThanTheTolerancesIsTracedAndClosed)
{
    // The whole top face is missing: four border edges of length 2.
    NCPolyedre poly;
    CubeOuvert(poly, {2, 3});
    ASSERT_EQ(poly.CompteAretesFrontiere(), 4);
    EXPECT_EQ(poly.Recoud(20, 0.02f, 0.2f), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
    EXPECT_EQ(poly.NombreSommets(), 8);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCRecoud, HoleWithMoreEdgesThanTheLimitIsLeft)
{
    NCPolyedre poly;
    CubeOuvert(poly, {2, 3});
    EXPECT_EQ(poly.Recoud(3, 0.02f, 0.2f), 4);
    EXPECT_EQ(poly.NombreFacettes(), 10);
}

// The long border edge 0-1 of length 3 faces the chain 0-4-5-1 of three border
// edges of length 1 whose inner vertices lie 0.005 above it.
void Fente(Maillage& m)
{
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(3, 0, 0), NCVecteur3D(1.5f, -1, 0), NCVecteur3D(0, 0.005f, 0),
                 NCVecteur3D(1, 0.005f, 0), NCVecteur3D(2, 0.005f, 0), NCVecteur3D(3, 0.005f, 0),
                 NCVecteur3D(1.5f, 1, 0)},
                {{{2, 1, 0}}, {{0, 4, 7}}, {{4, 5, 7}}, {{5, 1, 7}}}, 0.02f);
}

TEST(NCFermeFente, LongEdgeFacingThreeShortOnesIsFannedOntoThem)
{
    Maillage m;
    Fente(m);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 8);
    NCArete* longue = NCArete::Trouve(m.Sommet(0), m.Sommet(1), m.poly.grille);
    ASSERT_NE(longue, nullptr);
    bool deplace = true;
    EXPECT_TRUE(m.poly.FermeFente(longue, 0.02f, deplace));
    EXPECT_FALSE(deplace);
    // Only the outer border is left.
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// A flat n x n grid of cells of side 2 in z = 0, two facets a cell, without the cells
// listed (as column + n * row).
void Plaque(Maillage& m, int n, std::vector<int> sans = {})
{
    std::vector<NCVecteur3D> p;
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) p.push_back(NCVecteur3D(2.0f * float(i), 2.0f * float(j), 0));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (std::find(sans.begin(), sans.end(), i + n * j) != sans.end()) continue;
            const int a = i + (n + 1) * j, b = a + 1, c = a + n + 2, d = a + n + 1;
            t.push_back({{a, b, c}});
            t.push_back({{a, c, d}});
        }
    m.Construit(p, t, 0.02f, 4);
}

TEST(NCRecoud, OpenFlatSheetIsNotClosedOntoItself)
{
    // The outline of a sheet bounds no hole: filling it would lay a second skin flat
    // on the first (and the complex repair then cut the sheet down to a sliver).
    struct Cas {
        const char* nom;
        int cellules;
        int bords;
    };
    for (const Cas& c : {Cas{"square", 1, 4}, Cas{"grid", 3, 12}}) {
        SCOPED_TRACE(c.nom);
        Maillage m;
        Plaque(m, c.cellules);
        const int facettes = m.poly.NombreFacettes();
        EXPECT_EQ(m.poly.Recoud(1000, 0.02f, 0.2f), c.bords);
        EXPECT_EQ(m.poly.NombreFacettes(), facettes);
        EXPECT_EQ(m.poly.NombreSommets(), (c.cellules + 1) * (c.cellules + 1));
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    }
    // A lone facet's three border edges are no three-edge hole either.
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), {{{0, 1, 3}}});
    EXPECT_EQ(m.poly.BoucheTrousTriangles(0.02f, true), 0);
    EXPECT_EQ(m.poly.Recoud(1000, 0.02f, 0.2f), 3);
    EXPECT_EQ(m.poly.NombreFacettes(), 1);
}

TEST(NCRecoud, HoleInAFlatSheetIsStillClosed)
{
    // The middle cell of a 3 x 3 grid is missing: its four edges close flat, the
    // outline of the sheet stays open.
    Maillage m;
    Plaque(m, 3, {4});
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 16);
    EXPECT_EQ(m.poly.Recoud(1000, 0.02f, 0.2f), 12);
    EXPECT_EQ(m.poly.NombreFacettes(), 18);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCFermeFentes, ClosesSlitsAndLeavesHoles)
{
    Maillage m;
    Fente(m);
    EXPECT_EQ(m.poly.FermeFentes(0.02f), 4);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));

    NCPolyedre poly;
    CubeOuvert(poly, {2, 3});
    EXPECT_EQ(poly.FermeFentes(0.02f), 4);
    EXPECT_EQ(poly.NombreFacettes(), 10);
}

TEST(NCBoucheTrousContours, TracesEveryHoleUpToTheSizeLimit)
{
    // Top and bottom faces missing: two separate square holes.
    struct Cas {
        int taille;
        int bords;
        int facettes;
    };
    for (const Cas& c : {Cas{20, 0, 12}, Cas{3, 8, 8}}) {
        SCOPED_TRACE(c.taille);
        NCPolyedre poly;
        CubeOuvert(poly, {0, 1, 2, 3});
        ASSERT_EQ(poly.CompteAretesFrontiere(), 8);
        EXPECT_EQ(poly.BoucheTrousContours(c.taille, 0.02f), c.bords);
        EXPECT_EQ(poly.NombreFacettes(), c.facettes);
        EXPECT_TRUE(Essai::LiensCoherents(poly));
    }
}

TEST(NCFusionneAretesAlignees, RefansAChainOntoTheLongEdgeAndStopsAtTheFirstChainItCannot)
{
    Maillage m;
    Fente(m);
    EXPECT_EQ(m.poly.FusionneAretesAlignees(0.02f), 1);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_FALSE(m.Sommet(5)->actif);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));

    // Grid lines are chains of three aligned edges without a long edge across them.
    Maillage plaque;
    Plaque(plaque, 3);
    EXPECT_EQ(plaque.poly.FusionneAretesAlignees(0.02f), 0);
    EXPECT_EQ(plaque.poly.NombreFacettes(), 18);
    EXPECT_EQ(plaque.poly.NombreSommets(), 16);
}

TEST(NCRecoud, ClosedMeshReturnsZero)
{
    NCPolyedre poly;
    CubeOuvert(poly, {});
    EXPECT_EQ(poly.Recoud(20, 0.02f, 0.2f), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
}

TEST(NCBoucheTrous, ClosesSlitsAndHolesWithAnUpToDateBorderCount)
{
    // Each border count of the journal is checked against a full recount of the edge table:
    // the counts after the fills and, where a fill has to grow the tables (no room made first,
    // the cubes), the count the growth takes from the journal, after which the next count is
    // a full one.
    struct Cas {
        const char* nom;
        void (*construit)(Maillage&);
        int place;
        int bords;
        int facettes;
    };
    const Cas cas[] = {
        {"slit", [](Maillage& m) { Fente(m); }, 0, 4, 2},
        {"sheet with a hole", [](Maillage& m) { Plaque(m, 3, {4}); }, 0, 12, 18},
        {"cube without its top",
         [](Maillage& m) {
             CubeOuvert(m.poly, {2, 3});
         },
         0, 0, 12},
        {"cube without top and bottom",
         [](Maillage& m) {
             CubeOuvert(m.poly, {0, 1, 2, 3});
         },
         0, 0, 12},
        {"cube without top, room made",
         [](Maillage& m) {
             CubeOuvert(m.poly, {2, 3});
         },
         50, 0, 12},
        {"cube with three holes, room made",
         [](Maillage& m) {
             CubeOuvert(m.poly, {0, 1, 2, 3, 6, 7});
         },
         50, 0, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Maillage m;
        c.construit(m);
        if (c.place) m.poly.Agrandit(c.place);
        m.poly.CompteAretesFrontiere();
        m.poly.controleBords = true;
        EXPECT_EQ(m.poly.BoucheTrous(20, 0.02f), c.bords);
        EXPECT_EQ(m.poly.NombreFacettes(), c.facettes);
        EXPECT_EQ(m.poly.CompteAretesFrontiere(), c.bords);
        EXPECT_GT(m.poly.controlesBords, 0);
        EXPECT_EQ(m.poly.ecartsBords, 0);
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    }
}

} // namespace
} // namespace NCPolyTool
