#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

bool Supprime(Maillage& m, int sommet, bool avecPoint = true)
{
    NCContour c;
    if (!c.ConstruitEtoile(m.Sommet(sommet))) return false;
    c.NormaleDesFacettes();
    return c.SupprimeCentre(m.poly, 0.02f, avecPoint, false);
}

int Inactives(const NCTab<NCArete>& t)
{
    int n = 0;
    for (UINT i = 0; i < t.GetNombre(); ++i) n += t.GetElements()[i].actif ? 0 : 1;
    return n;
}

TEST(NCSuppressionSommet, ValenceThreeVertexLeavesOneFacetInAReusedSlot)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(0, 4, 0), NCVecteur3D(1, 1, 0)},
                {{{0, 1, 3}}, {{1, 2, 3}}, {{2, 0, 3}}});
    ASSERT_TRUE(Supprime(m, 3));
    EXPECT_FALSE(m.Sommet(3)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 1);
    EXPECT_EQ(m.poly.tabFacettes->GetNombre(), 3u);
    EXPECT_EQ(m.poly.NombreAretes(), 3);
    EXPECT_EQ(Inactives(*m.poly.tabAretes), 3);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCSuppressionSommet, BorderVertexIsReplacedByTheChordOfItsNeighbours)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(2, 3, 0)},
                {{{0, 1, 3}}, {{1, 2, 3}}});
    ASSERT_TRUE(Supprime(m, 1));
    EXPECT_FALSE(m.Sommet(1)->actif);
    ASSERT_EQ(m.poly.NombreFacettes(), 1);
    EXPECT_EQ(m.poly.NombreAretes(), 3);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
    NCArete* corde = NCArete::Trouve(m.Sommet(0), m.Sommet(2), m.poly.grille);
    ASSERT_NE(corde, nullptr);
    EXPECT_EQ(corde->type, 2);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCSuppressionSommet, FlatFanIsRefilledWithoutGrowingTheTables)
{
    for (bool avecPoint : {true, false}) {
        std::vector<NCVecteur3D> p{NCVecteur3D(0, 0, 0)};
        for (int i = 0; i < 6; ++i) {
            const float a = 6.2831855f * float(i) / 6.0f;
            p.push_back(NCVecteur3D(4.0f * std::cos(a), 4.0f * std::sin(a), 0));
        }
        std::vector<std::array<int, 3>> t;
        for (int i = 0; i < 6; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 6}});
        Maillage m;
        m.Construit(p, t);
        const UINT aretes = m.poly.tabAretes->GetNombre();
        ASSERT_TRUE(Supprime(m, 0, avecPoint));
        EXPECT_EQ(m.poly.NombreFacettes(), 4);
        EXPECT_EQ(m.poly.NombreAretes(), 9);
        EXPECT_EQ(m.poly.tabAretes->GetNombre(), aretes);
        EXPECT_EQ(m.poly.CompteAretesFrontiere(), 6);
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    }
}

// A tent whose ridge runs through the vertex: the refill is split along the ridge.
TEST(NCSuppressionSommet, SharpRidgeThroughTheVertexIsKept)
{
    const std::vector<NCVecteur3D> p{NCVecteur3D(0, 0, 0),   NCVecteur3D(0, 2, 0),   NCVecteur3D(-2, 2, -2),
                                     NCVecteur3D(-2, 0, -2), NCVecteur3D(-2, -2, -2), NCVecteur3D(0, -2, 0),
                                     NCVecteur3D(2, -2, -2), NCVecteur3D(2, 0, -2),   NCVecteur3D(2, 2, -2)};
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < 8; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 8}});
    Maillage m;
    m.Construit(p, t);
    ASSERT_TRUE(Supprime(m, 0));
    EXPECT_EQ(m.poly.NombreFacettes(), 6);
    EXPECT_NE(NCArete::Trouve(m.Sommet(1), m.Sommet(5), m.poly.grille), nullptr);
    for (UINT i = 0; i < m.poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = m.poly.tabFacettes->GetElements()[i];
        if (!f.actif) continue;
        const bool gauche = f.sommets[0]->x <= 0 && f.sommets[1]->x <= 0 && f.sommets[2]->x <= 0;
        const bool droite = f.sommets[0]->x >= 0 && f.sommets[1]->x >= 0 && f.sommets[2]->x >= 0;
        EXPECT_TRUE(gauche || droite) << i;
    }
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCSuppressionSommet, LoopIsSplitAlongChords)
{
    std::vector<NCSommet> s(6);
    NCListeS<NCSommet*> boucle;
    for (NCSommet& v : s) *boucle.AjouteElement() = &v;
    *boucle.AjouteElement() = &s[0];
    NCListeS<NCArete> cordes;
    NCArete c;
    c.sommets[0] = &s[0];
    c.sommets[1] = &s[3];
    *cordes.AjouteElement() = c;
    c.sommets[0] = &s[1];
    c.sommets[1] = &s[2]; // a side: fits no sub-loop and ends the splitting
    *cordes.AjouteElement() = c;
    NCListeS<NCListeS<NCSommet*>> morceaux;
    DecoupeBoucle(boucle, cordes, morceaux);
    ASSERT_EQ(morceaux.GetNombre(), 2u);
    const std::vector<std::vector<NCSommet*>> attendus = {{&s[0], &s[1], &s[2], &s[3], &s[0]},
                                                          {&s[3], &s[4], &s[5], &s[0], &s[3]}};
    size_t k = 0;
    for (NCNoeudListeS<NCListeS<NCSommet*>>* n = morceaux.GetPremier(); n; n = n->Suivant(), ++k) {
        std::vector<NCSommet*> v;
        for (NCNoeudListeS<NCSommet*>* e = n->valeur.GetPremier(); e; e = e->Suivant()) v.push_back(e->valeur);
        EXPECT_EQ(v, attendus[k]);
    }
}

TEST(NCContraction, ShortEdgeLosesItsSecondEndOnAFlatFan)
{
    std::vector<NCVecteur3D> p{NCVecteur3D(3.98f, 0, 0)};
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831855f * float(i) / 6.0f;
        p.push_back(NCVecteur3D(4.0f * std::cos(a), 4.0f * std::sin(a), 0));
    }
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < 6; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 6}});
    Maillage m;
    m.Construit(p, t);
    NCArete* courte = NCArete::Trouve(m.Sommet(0), m.Sommet(1), m.poly.grille);
    ASSERT_NE(courte, nullptr);
    NCSommet* second = courte->sommets[1];
    EXPECT_EQ(m.poly.ContracteAretes(0.02f), 1);
    EXPECT_FALSE(second->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 5);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i) {
        const NCArete& a = m.poly.tabAretes->GetElements()[i];
        if (a.actif) {
            EXPECT_GT(a.Longueur(), 0.02f);
        }
    }
}

TEST(NCContraction, MeshWithoutShortEdgesIsUnchanged)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    EXPECT_EQ(poly.ContracteAretes(0.02f), 0);
    EXPECT_EQ(poly.NombreSommets(), 8);
    EXPECT_EQ(poly.NombreFacettes(), 12);
}

} // namespace
} // namespace NCPolyTool
