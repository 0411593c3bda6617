#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/FaitiereTest.h"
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

// The flat corner test answers alike wherever the square lies: far from the origin, where the
// coordinates are rounded more coarsely, a corner within the tolerance of its side is still
// removed and one beyond it left.
TEST(NCReparationSimple, FlatCornerFoundAlikeFarFromTheOrigin)
{
    struct Cas {
        float decalage;
        float hauteur;
        bool retire;
    };
    for (const Cas& c : {Cas{0.0f, 0.019f, true}, Cas{0.0f, 0.021f, false}, Cas{1000.0f, 0.019f, true},
                         Cas{1000.0f, 0.021f, false}, Cas{-3000.0f, 0.0195f, true}, Cas{-3000.0f, 0.0205f, false},
                         Cas{50000.0f, 0.015f, true}, Cas{50000.0f, 0.03f, false}}) {
        Maillage m;
        const float d = c.decalage;
        m.Construit({NCVecteur3D(d, d, d), NCVecteur3D(d + 4, d, d), NCVecteur3D(d + 4, d + 4, d),
                     NCVecteur3D(d, d + 4, d), NCVecteur3D(d + 2, d + c.hauteur, d)},
                    {{{0, 1, 4}}, {{4, 1, 2}}, {{4, 2, 3}}, {{0, 4, 3}}});
        m.poly.ReparationSimple(0.02f);
        EXPECT_EQ(!m.Sommet(4)->actif, c.retire) << "offset " << d << ", height " << c.hauteur;
    }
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

// One ridge segment of a right-angled roof with a lifted vertex 2 whose sliver is flipped,
// and on the far side a vertex 8 just off the side 5-6 of facet 5 6 8. With that facet unlinked
// on that side, its flat corner is not seen at first; the flip's relinking of facet 0 6 5, its
// neighbour there, links it. Placed before the sliver, the step back to the lowest facet around
// the flip must visit it again; placed after it, its first visit must test it anew (the flat
// corners worked out ahead of the scan are those of the mesh before the flip). Either way
// vertex 8 is removed.
TEST(NCReparationSimple, FacetRelinkedByAFlipIsTestedAgain)
{
    const std::vector<std::array<int, 3>> avant = {{{1, 4, 2}}, {{5, 6, 8}}, {{2, 0, 1}}, {{4, 3, 2}}, {{3, 0, 2}},
                                                   {{0, 5, 1}}, {{0, 6, 5}}, {{1, 5, 7}}, {{8, 6, 7}}, {{5, 8, 7}}};
    std::vector<std::array<int, 3>> apres = avant;
    apres.erase(apres.begin() + 1);
    apres.push_back(avant[1]);
    struct Cas {
        const char* nom;
        const std::vector<std::array<int, 3>>& facettes;
        int delieeEn;
    };
    for (const Cas& c : {Cas{"before the sliver", avant, 1}, Cas{"after the sliver", apres, 9}})
        for (const bool delie : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (delie ? ", unlinked" : ""));
            Maillage m;
            m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0.5f, -0.005f, 0.005f),
                         NCVecteur3D(0, -1, -1), NCVecteur3D(1, -1, -1), NCVecteur3D(0.5f, 0.6f, -0.6f),
                         NCVecteur3D(0, 1, -1), NCVecteur3D(1, 1, -1), NCVecteur3D(0.2531f, 0.8039f, -0.8039f)},
                        c.facettes);
            if (delie) m.Facette(c.delieeEn)->aretes[2] = nullptr;
            EXPECT_EQ(m.poly.ReparationSimple(0.02f), 1);
            // The flip put vertex 2 on the ridge; vertex 8 is gone.
            EXPECT_FLOAT_EQ(m.Sommet(2)->y, 0.0f);
            EXPECT_FLOAT_EQ(m.Sommet(2)->z, 0.0f);
            EXPECT_FALSE(m.Sommet(8)->actif);
            EXPECT_EQ(m.poly.NombreFacettes(), 8);
            EXPECT_TRUE(Essai::LiensCoherents(m.poly));
        }
}

std::string LitDonnees(const std::string& nom)
{
    std::ifstream f(std::string(ORVANIX_SOURCE_DIR) + "/geometry/polyhedra/tests/data/" + nom);
    std::ostringstream t;
    t << f.rdbuf();
    return t.str();
}

// The roof of 40 ridge segments flips 32 ridge edges, leaves 8 lifts beyond the
// tolerance and removes 6 vertices off diagonals. The facet table after the step is
// pinned, corner by corner, in the soup's own order and in two shuffled orders, where
// each flip reaches back to facets far below the one it started from.
TEST(NCReparationSimple, RoofOfFlatFacetsRepairsToThePinnedTable)
{
    for (const uint32_t graine : {0u, 7u, 2026u}) {
        SCOPED_TRACE(graine);
        std::vector<std::array<NCVecteur3D, 3>> soupe = Essai::SoupeFaitiere(40);
        if (graine) soupe = Essai::Melange(soupe, graine);
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, soupe);
        Essai::NettoieEtRelie(poly);
        EXPECT_EQ(poly.ReparationSimple(0.02f), 6);
        int surFaitiere = 0;
        for (UINT i = 0; i < poly.tabSommets->GetNombre(); ++i) {
            const NCSommet& s = poly.tabSommets->GetElements()[i];
            if (s.actif && s.y == 0.0f && s.z == 0.0f && s.x - std::floor(s.x) == 0.5f) ++surFaitiere;
        }
        EXPECT_EQ(surFaitiere, 32);
        EXPECT_EQ(poly.NombreFacettes(), 400);
        EXPECT_EQ(poly.CompteAretesFrontiere(), 88);
        const std::string attendu = LitDonnees("faitiere40_" + std::to_string(graine) + ".txt");
        ASSERT_FALSE(attendu.empty());
        EXPECT_EQ(Essai::EmpreinteFacettes(poly), attendu);
        EXPECT_TRUE(Essai::LiensCoherents(poly));
    }
}

} // namespace
} // namespace NCPolyTool
