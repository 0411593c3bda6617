#include <gtest/gtest.h>

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Soupe = std::vector<std::array<NCVecteur3D, 3>>;

TEST(NCNettoyage, WeldingSharesExactCornersOfTheCubeSoup)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    ASSERT_EQ(poly.NombreSommets(), 36);
    poly.FactoriseSommets(0.02f);
    EXPECT_EQ(poly.NombreSommets(), 8);
    EXPECT_EQ(poly.tabSommets->GetNombre(), 8u);
    for (UINT i = 0; i < 8; ++i) EXPECT_EQ(poly.tabSommets->GetElements()[i].numero, int(i));
    // The corners of the first facet come first, in corner order.
    const NCFacette& f = poly.tabFacettes->GetElements()[0];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f.sommets[k]->numero, k);
}

// The match is on the largest coordinate difference below 1e-5, whatever the tolerance.
TEST(NCNettoyage, WeldingMatchesByInfinityNormBelowOneHundredThousandth)
{
    struct Cas {
        float decalage;
        float tolerance;
        int sommets;
    };
    const Cas cas[] = {{0.0f, 0.02f, 4}, {5e-6f, 0.02f, 4}, {2e-5f, 0.02f, 5}, {2e-5f, 0.5f, 5}};
    for (const Cas& c : cas) {
        NCPolyedre poly;
        const Soupe s = {{NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0)},
                         {NCVecteur3D(2 + c.decalage, 0, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(0, 2, 0)}};
        Essai::RemplitSoupe(poly, s);
        poly.FactoriseSommets(c.tolerance);
        EXPECT_EQ(poly.NombreSommets(), c.sommets) << c.decalage << " " << c.tolerance;
    }
}

// Three distinct corners a facet: more vertices than a closed mesh has, so the weld's hash
// grows while the first copies go in, and the second copies must still find them; at small
// and large scales (the hash's blocks follow the edges' length).
TEST(NCNettoyage, WeldingFindsTheCornersOfFacetsSeenBeforeItsHashGrew)
{
    for (const float echelle : {1e-3f, 1.0f, 1000.0f}) {
        SCOPED_TRACE(echelle);
        Soupe s;
        constexpr int Triangles = 150;
        for (int i = 0; i < Triangles; ++i) {
            const float x = float(i % 10) * 3.0f * echelle, y = float(i / 10) * 3.0f * echelle;
            s.push_back({NCVecteur3D(x, y, 0), NCVecteur3D(x + echelle, y, 0), NCVecteur3D(x, y + echelle, 0)});
        }
        for (int i = 0; i < Triangles; ++i) s.push_back(s[size_t(i)]);
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, s);
        poly.FactoriseSommets(0.02f * echelle);
        EXPECT_EQ(poly.NombreSommets(), 3 * Triangles);
        const NCFacette* f = poly.tabFacettes->GetElements();
        for (int i = 0; i < Triangles; ++i)
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(f[Triangles + i].sommets[k], f[i].sommets[k]) << i << " " << k;
                EXPECT_EQ(f[i].sommets[k]->numero, 3 * i + k);
            }
    }
}

TEST(NCNettoyage, WeldingGridSizeFollowsTheFacetCount)
{
    struct Cas {
        int facettes;
        int cellules;
    };
    for (const Cas c : {Cas{7, 2}, Cas{64, 4}, Cas{8000, 10}}) {
        Soupe s;
        for (int i = 0; i < c.facettes; ++i) {
            const float x = float(i % 20) * 5.0f, y = float((i / 20) % 20) * 5.0f, z = float(i / 400) * 5.0f;
            s.push_back({NCVecteur3D(x, y, z), NCVecteur3D(x + 1, y, z), NCVecteur3D(x, y + 1, z)});
        }
        s.push_back({NCVecteur3D(0, 0, 0), NCVecteur3D(100, 100, 100), NCVecteur3D(0, 100, 0)});
        s.pop_back();
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, s);
        poly.boite.Ajoute(NCVecteur3D(100, 100, 100));
        poly.FactoriseSommets(0.02f);
        EXPECT_EQ(poly.grille.nx, c.cellules) << c.facettes;
        EXPECT_EQ(poly.grille.nz, c.cellules) << c.facettes;
    }
}

TEST(NCNettoyage, NullFacetsAreDroppedAndCountedCollinearOnesKept)
{
    NCPolyedre poly;
    const Soupe s = {{NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0)},
                     {NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 0), NCVecteur3D(0, 2, 0)},  // two corners weld
                     {NCVecteur3D(3, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(5, 0, 0)},  // collinear
                     {NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0)}}; // deleted below
    Essai::RemplitSoupe(poly, s);
    poly.FactoriseSommets(0.02f);
    poly.tabFacettes->GetElements()[3].actif = 0;
    EXPECT_EQ(poly.SupprimeFacettesNulles(0.02f), 1);
    ASSERT_EQ(poly.tabFacettes->GetNombre(), 2u);
    EXPECT_EQ(poly.CalculeNormales(), 1);
    const NCFacette& colineaire = poly.tabFacettes->GetElements()[1];
    EXPECT_FLOAT_EQ(colineaire.normale.z, 1.0f);
    EXPECT_FLOAT_EQ(poly.tabFacettes->GetElements()[0].normale.z, 1.0f);
}

TEST(NCNettoyage, CubeNormalsPointOutward)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    poly.FactoriseSommets(0.02f);
    EXPECT_EQ(poly.CalculeNormales(), 0);
    const NCVecteur3D centre(1, 1, 1);
    for (UINT i = 0; i < 12; ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        EXPECT_GT(f.normale.ProduitScalaire(f.Barycentre() - centre), 0.0f) << i;
    }
}

TEST(NCNettoyage, ThreeCopiesOfAFacetLeaveOne)
{
    NCPolyedre poly;
    Soupe s = Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube());
    s.push_back(s[4]);
    s.push_back(s[4]);
    Essai::RemplitSoupe(poly, s);
    Essai::NettoieEtRelie(poly);
    EXPECT_EQ(poly.SupprimeFacettesDoublons(0.02f), 2);
    EXPECT_EQ(poly.NombreFacettes(), 12);
    EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCNettoyage, DuplicatesAreTheFacetsOverTheSameCornersInAnyOrder)
{
    // An extra facet over corners of facet 4: reversed, or with a corner repeated (its
    // corners then a subset of facet 4's).
    for (bool repete : {false, true}) {
        SCOPED_TRACE(repete);
        NCPolyedre poly;
        Soupe s = Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube());
        s.push_back({s[4][2], s[4][1], s[4][0]});
        Essai::RemplitSoupe(poly, s);
        Essai::NettoieEtRelie(poly);
        NCFacette* f = poly.tabFacettes->GetElements();
        if (repete) f[12].sommets[2] = f[12].sommets[1];
        EXPECT_EQ(poly.SupprimeFacettesDoublons(0.02f), 1);
        EXPECT_EQ(poly.NombreFacettes(), 12);
        EXPECT_TRUE(f[4].actif);
        EXPECT_FALSE(f[12].actif);
    }
}

TEST(NCNettoyage, DuplicateListRemovesOnlyFromItsFacets)
{
    NCPolyedre poly;
    Soupe s = Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube());
    s.push_back(s[0]);
    s.push_back(s[6]);
    Essai::RemplitSoupe(poly, s);
    Essai::NettoieEtRelie(poly);
    NCListeS<NCFacette*> liste;
    *liste.AjouteElement() = &poly.tabFacettes->GetElements()[12];
    EXPECT_EQ(poly.SupprimeFacettesDoublonsListe(liste, 0.02f), 1);
    EXPECT_EQ(poly.NombreFacettes(), 13);
    EXPECT_TRUE(poly.tabFacettes->GetElements()[13].ExisteDoublon());
    NCListeS<NCFacette*> superposees;
    EXPECT_EQ(poly.tabFacettes->GetElements()[6].FacettesSuperposees(superposees), 1);
}

TEST(NCNettoyage, IsolatedTriangleHangsAndGoesWithItsEdgesAndCorners)
{
    Essai::Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0)}, {{{0, 1, 2}}});
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 3);
    int reprise = 0;
    EXPECT_TRUE(m.Facette(0)->SupprimeSiPendante(m.poly, reprise));
    EXPECT_EQ(m.poly.NombreFacettes(), 0);
    EXPECT_EQ(m.poly.NombreAretes(), 0);
    EXPECT_EQ(m.poly.NombreSommets(), 0);
    EXPECT_EQ(reprise, -1);
}

TEST(NCNettoyage, FacetOfAClosedMeshDoesNotHang)
{
    Essai::Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 0);
    int reprise = 0;
    EXPECT_FALSE(m.Facette(0)->SupprimeSiPendante(m.poly, reprise));
    EXPECT_EQ(m.poly.SupprimeFacettesPendantes(0.02f), 0);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_EQ(m.poly.NombreAretes(), 6);
}

// A flat facet of a square spared, then a fin on an edge of a closed tetrahedron: two
// border edges and an edge that three facets share, so it hangs and is removed.
TEST(NCNettoyage, FinOnAClosedMeshIsRemovedAndTheMeshRelinked)
{
    Essai::Maillage carre;
    carre.Construit(Essai::PointsCarre(), Essai::TrianglesCarre(), 0.02f, 1);
    EXPECT_EQ(carre.poly.SupprimeFacettesPendantes(0.02f), 0);

    std::vector<NCVecteur3D> p = Essai::PointsTetraedre();
    p.push_back(NCVecteur3D(0.5f, -1.0f, -1.0f));
    std::vector<std::array<int, 3>> t = Essai::TrianglesTetraedre();
    t.push_back({{0, 4, 1}});
    Essai::Maillage m;
    m.Construit(p, t, 0.02f, 1);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 2);
    EXPECT_EQ(m.poly.SupprimeFacettesPendantes(0.02f), 1);
    EXPECT_FALSE(m.Facette(4)->actif);
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_EQ(m.poly.NombreAretes(), 6);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

} // namespace
} // namespace NCPolyTool
