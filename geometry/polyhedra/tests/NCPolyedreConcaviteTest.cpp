#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Active interior edges whose facets are not strictly convex (concave or flat).
int Plis(NCPolyedre& poly)
{
    int n = 0;
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i)
        if (poly.tabAretes->GetElements()[i].IsVive(1e-12f)) ++n;
    return n;
}

double Volume(const NCPolyedre& poly)
{
    double v = 0.0;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        if (f.actif) v += double(f.sommets[0]->ProduitScalaire(f.sommets[1]->ProduitVectoriel(*f.sommets[2]))) / 6.0;
    }
    return v;
}

// A closed mesh left consistent: no border edge, facets linked both ways across every edge.
void ExpectFerme(NCPolyedre& poly)
{
    EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

void ExpectPosition(const NCVecteur3D& p, const NCVecteur3D& attendue, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x, attendue.x, tol);
    EXPECT_NEAR(p.y, attendue.y, tol);
    EXPECT_NEAR(p.z, attendue.z, tol);
}

TEST(SupprimeConcavites, ConvexMeshEndsAfterOneSweepUnchanged)
{
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    std::vector<std::array<NCSommet*, 3>> coins;
    for (int i = 0; i < 4; ++i)
        coins.push_back({m.Facette(i)->sommets[0], m.Facette(i)->sommets[1], m.Facette(i)->sommets[2]});
    EXPECT_TRUE(m.poly.SupprimeConcavites());
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m.Facette(i)->sommets[c], coins[size_t(i)][size_t(c)]);
    const std::vector<NCVecteur3D> p = Essai::PointsTetraedre();
    for (int i = 0; i < 4; ++i) ExpectPosition(*m.Sommet(i), p[size_t(i)], 0.0f);
}

// A saddle quad over an apex, cut along its low diagonal 0-2: that edge is concave and the
// flip to the high diagonal 1-3 makes the mesh its convex hull.
TEST(SupprimeConcavites, ConcaveEdgeIsFlippedToTheOtherDiagonal)
{
    Maillage m;
    m.Construit(
        {NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 1), NCVecteur3D(2, 2, 0), NCVecteur3D(0, 2, 1), NCVecteur3D(1, 1, -3)},
        {{{0, 1, 2}}, {{0, 2, 3}}, {{0, 4, 1}}, {{1, 4, 2}}, {{2, 4, 3}}, {{3, 4, 0}}});
    EXPECT_EQ(Plis(m.poly), 1);
    const double avant = Volume(m.poly);
    EXPECT_TRUE(m.poly.SupprimeConcavites());
    EXPECT_EQ(Plis(m.poly), 0);
    EXPECT_EQ(m.poly.NombreSommets(), 5);
    EXPECT_EQ(m.poly.NombreFacettes(), 6);
    for (int f = 0; f < 2; ++f) {
        EXPECT_TRUE(m.Facette(f)->APourSommet(m.Sommet(1)) && m.Facette(f)->APourSommet(m.Sommet(3))) << f;
        EXPECT_GT(m.Facette(f)->normale.z, 0.0f);
    }
    ExpectFerme(m.poly);
    // The two top facets of the hull over the old ones: the tetrahedron 0-1-2-3 of volume 4/3.
    EXPECT_NEAR(Volume(m.poly) - avant, 4.0 / 3.0, 1e-4);
}

// A square pyramid whose base is cut along 0-2: the flat diagonal cannot be flipped away
// (the other diagonal is flat too), each of its ends carries no other fold, so it is split
// at its middle and the new vertex lifted out of the base by the least push.
TEST(SupprimeConcavites, FlatDiagonalIsSplitAndItsMiddleLifted)
{
    Maillage m;
    m.Construit(
        {NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 4, 0), NCVecteur3D(0, 4, 0), NCVecteur3D(2, 2, 3)},
        {{{0, 2, 1}}, {{0, 3, 2}}, {{0, 1, 4}}, {{1, 2, 4}}, {{2, 3, 4}}, {{3, 0, 4}}});
    EXPECT_TRUE(m.poly.SupprimeConcavites());
    EXPECT_EQ(m.poly.NombreSommets(), 6);
    EXPECT_EQ(m.poly.NombreFacettes(), 8);
    EXPECT_FALSE(m.Facette(0)->actif);
    EXPECT_FALSE(m.Facette(1)->actif);
    ExpectPosition(*m.Sommet(5), NCVecteur3D(2, 2, -0.005f));
    EXPECT_EQ(Plis(m.poly), 0);
    ExpectFerme(m.poly);
    EXPECT_NEAR(Volume(m.poly), 16.0 + 16.0 * 0.005 / 3.0, 1e-4);
}

// An L-shaped prism: its inner vertical edge and the flat facets of its faces are all folds.
TEST(SupprimeConcavites, LShapedPrismBecomesStrictlyConvex)
{
    const std::vector<NCVecteur3D> l = {NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 2, 0),
                                        NCVecteur3D(2, 2, 0), NCVecteur3D(2, 4, 0), NCVecteur3D(0, 4, 0)};
    std::vector<NCVecteur3D> p = l;
    for (const NCVecteur3D& v : l) p.push_back(v + NCVecteur3D(0, 0, 2));
    // Bottom (down) and top (up) fanned from corner 0 through the inner corner 3.
    std::vector<std::array<int, 3>> t = {{{0, 3, 1}}, {{1, 3, 2}}, {{0, 5, 4}},   {{0, 4, 3}},
                                         {{6, 7, 9}}, {{7, 8, 9}}, {{6, 10, 11}}, {{6, 9, 10}}};
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        t.push_back({{i, j, j + 6}});
        t.push_back({{i, j + 6, i + 6}});
    }
    Maillage m;
    m.Construit(p, t);
    ExpectFerme(m.poly);
    EXPECT_NEAR(Volume(m.poly), 24.0, 1e-4);
    EXPECT_GT(Plis(m.poly), 0);
    ASSERT_TRUE(m.poly.SupprimeConcavites());
    EXPECT_EQ(Plis(m.poly), 0);
    ExpectFerme(m.poly);
    // Pushed outward only: never smaller than the L, never beyond its hull (28) by much.
    EXPECT_GT(Volume(m.poly), 24.0);
    EXPECT_LT(Volume(m.poly), 28.5);
    EXPECT_EQ(m.poly.NombreFacettes(), 2 * m.poly.NombreSommets() - 4);
}

TEST(CoupeAreteMilieu, SharedEdgeBecomesFourFacetsAroundItsMiddle)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCArete* diagonale = NCFacette::AreteCommune(*m.Facette(0), *m.Facette(1));
    ASSERT_NE(diagonale, nullptr);
    int numero = -1;
    NCSommet* v = m.poly.CoupeAreteMilieu(diagonale, &numero);
    ASSERT_NE(v, nullptr);
    ExpectPosition(*v, NCVecteur3D(0.5f, 0.5f, 0));
    EXPECT_EQ(m.poly.NombreFacettes(), 4);
    EXPECT_FALSE(m.Facette(0)->actif);
    EXPECT_FALSE(m.Facette(1)->actif);
    EXPECT_EQ(numero, 2);
    NCListeS<NCFacette*> autour;
    EXPECT_EQ(v->FacettesIncidentes(autour), 4);
    for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant()) {
        EXPECT_NEAR(n->valeur->normale.z, 1.0f, 1e-6f);
        EXPECT_NEAR(n->valeur->Aire(), 0.25f, 1e-6f);
    }
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    EXPECT_EQ(m.poly.NumeroMinFacettes(v), 2);
    // A border edge has no second facet to split with.
    NCArete* bord = m.Facette(2)->aretes[0]->type == 2 ? m.Facette(2)->aretes[0] : m.Facette(2)->aretes[1];
    EXPECT_EQ(m.poly.CoupeAreteMilieu(bord, &numero), nullptr);
}

// Corner 3 of the square raised by h: the push moves a vertex along the facets' mean normal
// n by 2 |n . (corner 1 - corner 3)| (once that gap for an edge), and never by less than 0.005.
TEST(PousseSommet, PushAlongTheMeanNormalHasAFloor)
{
    struct Cas {
        float h;
        bool arete;
        float poussee;
    };
    // For h = 1 the second facet's normal is (r, -r, r) with r = 1/sqrt 3, so
    // n = (r/2, -r/2, (1+r)/2) and the gap |n . (1, -1, -1)| is (1 - r)/2.
    const float r = 1.0f / std::sqrt(3.0f);
    const float ecart = 0.5f * (1.0f - r);
    const std::vector<Cas> cas = {
        {0.0f, false, 0.005f}, {0.0f, true, 0.005f}, {1.0f, false, 2.0f * ecart}, {1.0f, true, ecart}};
    for (const Cas& k : cas) {
        std::vector<NCVecteur3D> points = Essai::PointsCarre();
        points[3].z = k.h;
        Maillage m;
        m.Construit(points, Essai::TrianglesCarre());
        NCFacette* p = m.Facette(0);
        NCFacette* q = m.Facette(1);
        const NCVecteur3D n = (p->normale + q->normale) * 0.5f;
        NCArete* a = NCFacette::AreteCommune(*p, *q);
        const NCVecteur3D debut0 = *a->sommets[0];
        const NCVecteur3D debut1 = *a->sommets[1];
        if (k.arete)
            m.poly.PousseArete(a, p, q);
        else
            m.poly.PousseSommet(a->sommets[1], p, q);
        ExpectPosition(*a->sommets[1], debut1 + n * k.poussee);
        ExpectPosition(*a->sommets[0], k.arete ? debut0 + n * k.poussee : debut0);
        // The facets at the moved vertex follow with new normals.
        EXPECT_NEAR(p->normale.Norme(), 1.0f, 1e-5f);
    }
}

TEST(NumeroMinFacettes, SmallestActiveFacetAtTheVertex)
{
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    EXPECT_EQ(m.poly.NumeroMinFacettes(m.Sommet(3)), 1);
    m.Facette(1)->Supprime();
    EXPECT_EQ(m.poly.NumeroMinFacettes(m.Sommet(3)), 2);
    EXPECT_EQ(m.poly.NumeroMinFacettes(nullptr), 0);
}

} // namespace
} // namespace NCPolyTool
