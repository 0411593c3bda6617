#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

constexpr float Tol = 0.02f;

// True when no active facet meets another of its cells wrongly.
bool SansConflit(NCPolyedre& poly)
{
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        int k1 = 0, k2 = 0, numero = 0;
        if (f.actif && f.TrouveIntersection(k1, k2, numero, Tol)) return false;
    }
    return true;
}

// A closed cube welded and linked, with vertex 7 (2, 2, 2) optionally moved.
void Cube(NCPolyedre& poly, const NCVecteur3D* sommet7 = nullptr)
{
    std::vector<NCVecteur3D> p = Essai::PointsCube();
    if (sommet7) p[7] = *sommet7;
    Essai::RemplitSoupe(poly, Essai::Soupe(p, Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly, Tol);
}

TEST(NCReparationComplexe, MeshWithoutConflictsIsUnchanged)
{
    NCPolyedre poly;
    Cube(poly);
    ASSERT_TRUE(SansConflit(poly));
    EXPECT_EQ(poly.ReparationComplexe(Tol), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
    EXPECT_EQ(poly.NombreSommets(), 8);
    NCListeS<NCFacette*> liste;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i)
        *liste.AjouteElement() = &poly.tabFacettes->GetElements()[i];
    EXPECT_EQ(poly.ResoutIntersections(liste, Tol), 0);
    EXPECT_EQ(poly.NombreFacettes(), 12);
}

TEST(NCReparationComplexe, RaisedCentreCrossingAForeignFacetIsCutOut)
{
    // A hexagonal fan whose centre 0 is raised to a low cone, crossed at mid-height by
    // a separate flat facet wider than the cone there.
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0.5f)};
    std::vector<std::array<int, 3>> t;
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 3.14159265f / 3.0f;
        p.push_back(NCVecteur3D(2.0f * std::cos(a), 2.0f * std::sin(a), 0.0f));
        t.push_back({{0, 1 + k, 1 + (k + 1) % 6}});
    }
    p.push_back(NCVecteur3D(-1.5f, -1.0f, 0.25f));
    p.push_back(NCVecteur3D(1.5f, -1.0f, 0.25f));
    p.push_back(NCVecteur3D(0.0f, 1.5f, 0.25f));
    t.push_back({{7, 8, 9}});
    Maillage m;
    m.Construit(p, t, Tol);
    ASSERT_FALSE(SansConflit(m.poly));
    EXPECT_GE(m.poly.ReparationComplexe(Tol), 1);
    EXPECT_FALSE(m.Sommet(0)->actif);
    EXPECT_TRUE(SansConflit(m.poly));
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCReparationComplexe, FoldedSpikeFacetIsDeletedAndCounted)
{
    // Corner 3 folded over onto the first facet: the second facet is a lone spike.
    for (bool liste : {false, true}) {
        Maillage m;
        std::vector<NCVecteur3D> p = Essai::PointsCarre();
        p[3] = NCVecteur3D(0.6f, 0.3f, 0.0f);
        m.Construit(p, Essai::TrianglesCarre(), Tol);
        NCListeS<NCFacette*> l;
        *l.AjouteElement() = m.Facette(0);
        *l.AjouteElement() = m.Facette(1);
        EXPECT_EQ(liste ? m.poly.ResoutIntersections(l, Tol) : m.poly.ReparationComplexe(Tol), 1) << liste;
        EXPECT_EQ(m.poly.NombreFacettes(), 1) << liste;
        EXPECT_TRUE(m.Facette(0)->actif) << liste;
        EXPECT_TRUE(SansConflit(m.poly)) << liste;
    }
}

TEST(NCReparationComplexe, CornerPushedThroughTheOppositeFaceLeavesNoEdgeOfThreeFacets)
{
    // Corner 7 of the cube pushed through each of the three faces opposite it: a
    // refill of a star must never hang a third facet on an edge, so the repair either
    // reports the conflict it cannot resolve or leaves every edge with two facets.
    for (const NCVecteur3D& coin : {NCVecteur3D(1.5f, 1.5f, -0.5f), NCVecteur3D(-0.5f, 1.5f, 1.5f),
                                    NCVecteur3D(1.5f, -0.5f, 1.5f), NCVecteur3D(1, 1, -1)}) {
        SCOPED_TRACE(testing::Message() << coin.x << " " << coin.y << " " << coin.z);
        NCPolyedre poly;
        Cube(poly, &coin);
        int code = 0;
        try {
            poly.ReparationComplexe(Tol);
        } catch (int e) {
            code = e;
        }
        EXPECT_TRUE(code == 0 || code == 1);
        EXPECT_TRUE(Essai::AuPlusDeuxFacettesParCote(poly));
        EXPECT_TRUE(Essai::LiensCoherents(poly));
    }
}

// A flat 3 x 3 grid of unit cells, two facets a cell, with inner vertex 5 (1, 1) moved.
void GrilleDeplacee(Maillage& m, const NCVecteur3D& sommet5)
{
    std::vector<NCVecteur3D> p;
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 3; ++i) p.push_back(NCVecteur3D(float(i), float(j), 0));
    p[5] = sommet5;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = i + 4 * j, b = a + 1, c = a + 5, d = a + 4;
            t.push_back({{a, b, c}});
            t.push_back({{a, c, d}});
        }
    m.Construit(p, t, Tol, 2);
}

TEST(NCReparationComplexe, VariantsByKindOfConflict)
{
    // Vertex 5 pulled across two of its facets' edges: facets cross along edges, which
    // both variants cut out.
    for (bool parSommets : {true, false}) {
        SCOPED_TRACE(parSommets);
        Maillage m;
        GrilleDeplacee(m, NCVecteur3D(0.3f, 1.7f, 0));
        ASSERT_FALSE(SansConflit(m.poly));
        EXPECT_GE(parSommets ? m.poly.ResoutIntersectionsSommets(Tol) : m.poly.ResoutIntersectionsAretes(Tol), 1);
        EXPECT_TRUE(SansConflit(m.poly));
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
        EXPECT_EQ(m.poly.CompteAretesFrontiere(), 12);
    }
    // Pulled past the next column, a facet of vertex 5 folds onto its neighbour: the
    // vertex variant removes the folded vertex at once.
    Maillage m;
    GrilleDeplacee(m, NCVecteur3D(2.5f, 1.5f, 0));
    EXPECT_EQ(m.poly.ResoutIntersectionsSommets(Tol), 1);
    EXPECT_EQ(m.poly.NombreSommets(), 15);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // Nothing to do on a clean mesh.
    for (bool parSommets : {true, false}) {
        NCPolyedre poly;
        Cube(poly);
        EXPECT_EQ(parSommets ? poly.ResoutIntersectionsSommets(Tol) : poly.ResoutIntersectionsAretes(Tol), 0);
        EXPECT_EQ(poly.NombreFacettes(), 12);
    }
}

TEST(NCReparationComplexe, PatchRefillNeverCutsTheLinksOfFacetsOutsideIt)
{
    // Here the boundary walk around the crossing does not enclose every listed facet:
    // the refill is refused instead of deleting edges that outside facets still use.
    Maillage m;
    GrilleDeplacee(m, NCVecteur3D(2.2f, 2.2f, 0));
    m.poly.ResoutIntersectionsAretes(Tol);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    EXPECT_TRUE(Essai::AuPlusDeuxFacettesParCote(m.poly));
}

// A horizontal facet pierced by three separate vertical facets: no vertex cuts the
// conflict out.
void TroisPercees(Maillage& m)
{
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0), NCVecteur3D(6, 0, 0), NCVecteur3D(0, 6, 0)};
    std::vector<std::array<int, 3>> t = {{{0, 1, 2}}};
    for (int k = 0; k < 3; ++k) {
        const float x = 0.5f + float(k);
        const int b = int(p.size());
        p.push_back(NCVecteur3D(x, 0.5f, -1.0f));
        p.push_back(NCVecteur3D(x, 0.5f, 1.0f));
        p.push_back(NCVecteur3D(x, 3.0f, 0.5f));
        t.push_back({{b, b + 1, b + 2}});
    }
    m.Construit(p, t, Tol, 1);
}

TEST(NCReparationComplexe, ConflictWithoutCutVertexThrowsOne)
{
    Maillage m;
    TroisPercees(m);
    int code = 0;
    try {
        m.poly.ReparationComplexe(Tol);
    } catch (int e) {
        code = e;
    }
    EXPECT_EQ(code, 1);
}

TEST(NCReparationComplexe, ListVariantLeavesUnresolvableConflicts)
{
    Maillage m;
    TroisPercees(m);
    NCListeS<NCFacette*> l;
    *l.AjouteElement() = m.Facette(0);
    *l.AjouteElement() = nullptr;
    EXPECT_EQ(m.poly.ResoutIntersections(l, Tol), 0);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
}

} // namespace
} // namespace NCPolyTool
