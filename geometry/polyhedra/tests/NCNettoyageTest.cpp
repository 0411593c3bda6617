#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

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

struct FenetreMuette : NCFenetreProgression {
    void EnvoieMessage(UINT, UINT, int) override {}
};

// The weld as its rule reads, slowly: each corner in turn goes onto the lowest numbered vertex
// made before it within the weld distance (largest coordinate difference below 1e-5) that lies
// in one of its grid cells, else onto a new vertex; a corner in no cell makes a vertex. The
// corners' vertex numbers (-1 for none) and the vertices made.
std::vector<int> SoudureDeReference(const std::vector<const NCVecteur3D*>& coins, const NCBox3& grille,
                                    std::vector<NCVecteur3D>& sommets)
{
    auto cellules = [&](const NCVecteur3D& p) {
        NCBox* b[8];
        return std::vector<NCBox*>(b, b + grille.BoitesDuPoint(p, b));
    };
    std::multimap<float, int> parX;
    std::vector<std::vector<NCBox*>> cellulesSommets;
    std::vector<int> numeros;
    for (const NCVecteur3D* p : coins) {
        if (!p) {
            numeros.push_back(-1);
            continue;
        }
        const std::vector<NCBox*> propres = cellules(*p);
        int trouve = -1;
        if (!propres.empty())
            for (auto it = parX.lower_bound(p->x - 2e-5f); it != parX.end() && it->first <= p->x + 2e-5f; ++it) {
                const int k = it->second;
                if ((trouve >= 0 && k > trouve) || !((sommets[size_t(k)] - *p).NormeInfinie() < 1e-5f)) continue;
                for (NCBox* c : cellulesSommets[size_t(k)])
                    if (std::find(propres.begin(), propres.end(), c) != propres.end()) trouve = k;
            }
        if (trouve < 0) {
            trouve = int(sommets.size());
            sommets.push_back(*p);
            cellulesSommets.push_back(propres);
            if (!propres.empty()) parX.insert({p->x, trouve});
        }
        numeros.push_back(trouve);
    }
    return numeros;
}

// A sheet of 120 x 120 quads whose points lie on the faces of the weld's cubes (multiples of
// 2^-7), each facet's copy of a point moved by one of a few steps below and above the weld
// distance (so that near points chain without all being near), some at -0, some corners
// missing, a strip of the sheet outside the grid's box and a few corners near two vertices that
// are not near each other: the weld worked out on several
// threads must give every corner the vertex of the rule, the vertices in its order and each
// cell's list in that order, whether the table is then filled on several threads or facet by
// facet.
TEST(NCNettoyage, WeldingOnSeveralThreadsFollowsTheRuleCornerByCorner)
{
    constexpr int n = 120;
    const float pas = 1.0f / 128.0f;
    const float ecarts[] = {0.0f, 0.0f, 0.0f, 3e-6f, -4e-6f, 8e-6f, 1.2e-5f, 0.0f, 6e-6f};
    Soupe s;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const NCVecteur3D a(float(i) * pas, float(j) * pas, 0.0f),
                b = a + NCVecteur3D(pas, 0, 0), c = a + NCVecteur3D(pas, pas, 0), d = a + NCVecteur3D(0, pas, 0);
            s.push_back({a, b, c});
            s.push_back({a, c, d});
        }
    for (size_t k = 0; k < s.size(); ++k)
        for (int c = 0; c < 3; ++c) {
            NCVecteur3D& p = s[k][size_t(c)];
            const float e = ecarts[(7 * k + size_t(c)) % 9];
            if ((k + size_t(c)) % 2)
                p.x += e;
            else
                p.y -= e;
            if (p.z == 0.0f && k % 5 == 0) p.z = -0.0f;
        }
    // A corner within the weld distance of two vertices that are not within it of each other,
    // made in either order, goes onto the first made.
    for (const float premier : {0.0f, 1.2e-5f}) {
        const NCVecteur3D q(0.25f + premier, 0.5f, 0.5f), r(0.5f, 0.25f, 0.5f);
        for (const float x : {premier, 1.2e-5f - premier, 6e-6f})
            s.push_back({NCVecteur3D(0.25f + x, 0.5f, 0.5f), r + NCVecteur3D(x, 0, 0), q + NCVecteur3D(0, 0.1f, 0)});
    }
    for (const bool fenetre : {false, true}) {
        SCOPED_TRACE(fenetre);
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, s);
        // A window that follows the progress (and could stop the weld midway) makes the table
        // fill facet by facet.
        FenetreMuette muette;
        if (fenetre) {
            poly.progression.actif = 1;
            poly.progression.fenetre = &muette;
        }
        NCFacette* f = poly.tabFacettes->GetElements();
        for (UINT i = 0; i < poly.tabFacettes->GetNombre(); i += 101) f[i].sommets[i % 3] = nullptr;
        // The grid spans the box: the corners beyond it lie in no cell.
        poly.boite.m_Max.x = 0.8f;
        std::vector<const NCVecteur3D*> coins;
        for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i)
            for (const NCSommet* v : f[i].sommets) coins.push_back(v);
        std::vector<NCVecteur3D> copies;
        for (const NCVecteur3D*& p : coins)
            if (p) {
                copies.push_back(*p);
            }
        poly.FactoriseSommets(0.002f);
        ASSERT_GT(poly.grille.nx, 2);

        // The corners' positions were copied before the weld dropped the old table.
        size_t k = 0;
        for (const NCVecteur3D*& p : coins)
            if (p) p = &copies[k++];
        std::vector<NCVecteur3D> sommets;
        const std::vector<int> attendus = SoudureDeReference(coins, poly.grille, sommets);
        ASSERT_EQ(poly.tabSommets->GetNombre(), sommets.size());
        const NCSommet* table = poly.tabSommets->GetElements();
        for (size_t c = 0; c < attendus.size(); ++c) {
            const NCSommet* v = f[c / 3].sommets[c % 3];
            ASSERT_EQ(v ? int(v - table) : -1, attendus[c]) << c;
        }
        std::map<const NCBox*, std::vector<const NCSommet*>> listes;
        for (size_t v = 0; v < sommets.size(); ++v) {
            EXPECT_EQ(table[v].numero, int(v));
            EXPECT_TRUE(table[v].x == sommets[v].x && table[v].y == sommets[v].y && table[v].z == sommets[v].z) << v;
            NCBox* b[8];
            for (int c = 0, m = poly.grille.BoitesDuPoint(sommets[v], b); c < m; ++c) listes[b[c]].push_back(&table[v]);
        }
        for (int i = 0; i < poly.grille.nx; ++i)
            for (int j = 0; j < poly.grille.ny; ++j)
                for (int z = 0; z < poly.grille.nz; ++z) {
                    NCBox* c = poly.grille.Cellule(i, j, z);
                    std::vector<const NCSommet*> liste;
                    for (UINT e = 0; e < c->sommets.GetNombre(); ++e) liste.push_back(*c->sommets.Element(e));
                    EXPECT_TRUE(liste == listes[c]) << i << " " << j << " " << z;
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
