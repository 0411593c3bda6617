#include <cmath>

#include <gtest/gtest.h>

#include "geometry/polyhedra/ChevauchementsTriangles.h"
#include "geometry/polyhedra/FormeFacette.h"
#include "geometry/polyhedra/NCListeInterFacette.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

constexpr float Tol = 0.01f;

TEST(NCFacetteIntersection, FlatNeighboursAcrossAnEdgeDoNotConflict)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    int k1 = -1, k2 = -1;
    EXPECT_EQ(NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2), nullptr);
    EXPECT_EQ(k1, 0);
    EXPECT_EQ(k2, 0);
    int numero = -1;
    EXPECT_FALSE(m.Facette(0)->TrouveIntersection(k1, k2, numero, Tol));
}

TEST(NCFacetteIntersection, FoldedNeighbourReturnsTheFoldedOverCorner)
{
    Maillage m;
    std::vector<NCVecteur3D> p = Essai::PointsCarre();
    p[3] = NCVecteur3D(0.6f, 0.3f, 0.0f); // corner 3 folded over onto the first facet
    m.Construit(p, Essai::TrianglesCarre());
    int k1 = 0, k2 = 0;
    NCEntiteTopologique* e = NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2);
    EXPECT_EQ(k1, 4);
    EXPECT_EQ(k2, 1);
    EXPECT_EQ(e, static_cast<NCEntiteTopologique*>(m.Sommet(3)));
    int numero = -1;
    EXPECT_TRUE(m.Facette(1)->TrouveIntersection(k1, k2, numero, Tol));
    EXPECT_EQ(numero, 3);
}

TEST(NCFacetteIntersection, ALentCacheOfFormsSeesAFacetMovedSinceItWasMet)
{
    // Facet 1 is measured flat first; moved so that it covers facet 0's far corner, it folds
    // over facet 0, which only its new form shows.
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCFacette* f0 = m.Facette(0);
    NCFacette* f1 = m.Facette(1);
    Double::FormesRecentes formes;
    EXPECT_FALSE(f0->RencontreUne(&f1, 1, Tol, &formes));
    m.Sommet(3)->SetPosition(NCVecteur3D(2.0f, -1.0f, 0.0f));
    f1->CalculeNormale();
    EXPECT_TRUE(f0->RencontreUne(&f1, 1, Tol, &formes));
    EXPECT_TRUE(f0->RencontreUne(&f1, 1, Tol));
}

TEST(NCFacetteIntersection, SameThreeCornersIsNoConflict)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), {{{0, 1, 2}}, {{2, 0, 1}}});
    int k1 = -1, k2 = -1;
    EXPECT_EQ(NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2), nullptr);
    EXPECT_EQ(k1, 0);
}

TEST(NCFacetteIntersection, CrossingFacetsReportTheFirstFacetsCornerFirst)
{
    // Facet 0 stands across facet 1, its corner 0 lying on facet 1.
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0.5f, 0.5f, 0.0f), NCVecteur3D(0.5f, 0.2f, 1.0f),
                                  NCVecteur3D(0.5f, 0.8f, 1.0f), NCVecteur3D(0, 0, 0),
                                  NCVecteur3D(2, 0, 0),          NCVecteur3D(0, 2, 0)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}});
    int k1 = 0, k2 = 0;
    NCEntiteTopologique* e = NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2);
    EXPECT_EQ(k1, 2);
    EXPECT_EQ(k2, 1);
    EXPECT_EQ(e, static_cast<NCEntiteTopologique*>(m.Sommet(0)));
}

TEST(NCFacetteIntersection, PiercingEdgeIsReturned)
{
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0.5f, 0.5f, -1.0f), NCVecteur3D(0.5f, 0.5f, 1.0f),
                                  NCVecteur3D(0.5f, 3.0f, 0.0f),  NCVecteur3D(0, 0, 0),
                                  NCVecteur3D(2, 0, 0),           NCVecteur3D(0, 2, 0)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}});
    int k1 = 0, k2 = 0;
    NCEntiteTopologique* e = NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2);
    EXPECT_EQ(k1, 1);
    EXPECT_EQ(k2, 2);
    NCArete* a = AreteRencontree(e, k2);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->APourSommet(m.Sommet(0)) && a->APourSommet(m.Sommet(1)));
}

TEST(NCFacetteIntersection, CommonVertexConflictWhenTheOppositeEdgeMeetsTheOtherFacet)
{
    // Facets sharing vertex 0; the edge 1-2 of the first pierces the second.
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0.5f, -1), NCVecteur3D(1, 0.5f, 1),
                                  NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0)};
    m.Construit(p, {{{0, 1, 2}}, {{0, 3, 4}}});
    int k1 = 0, k2 = 0;
    NCEntiteTopologique* e = NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2);
    EXPECT_EQ(k1, 1);
    EXPECT_EQ(k2, 2);
    EXPECT_EQ(e, static_cast<NCEntiteTopologique*>(m.Facette(0)->aretes[0]));
    // Touching only at the shared vertex is no conflict.
    m.Sommet(1)->SetPosition(NCVecteur3D(-1, 0.5f, -1));
    m.Sommet(2)->SetPosition(NCVecteur3D(-1, 0.5f, 1));
    m.Facette(0)->CalculeNormale();
    EXPECT_EQ(NCFacette::Intersection(*m.Facette(0), *m.Facette(1), Tol, k1, k2), nullptr);
}

// Pairs that share one corner and no edge are tested from one side only in the intersection
// step: they are recognised, and whether they meet is the same in either order.
TEST(NCFacetteIntersection, PairsMetAtOneCornerOnlyAnswerTheSameInEitherOrder)
{
    Maillage carre;
    carre.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    EXPECT_FALSE(NCFacette::CoinSeulCommun(*carre.Facette(0), *carre.Facette(1))); // a common edge
    Maillage memes;
    memes.Construit(Essai::PointsCarre(), {{{0, 1, 2}}, {{2, 0, 1}}});
    EXPECT_FALSE(NCFacette::CoinSeulCommun(*memes.Facette(0), *memes.Facette(1)));
    Maillage separees;
    separees.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(5, 0, 0),
                        NCVecteur3D(6, 0, 0), NCVecteur3D(5, 1, 0)},
                       {{{0, 1, 2}}, {{3, 4, 5}}});
    EXPECT_FALSE(NCFacette::CoinSeulCommun(*separees.Facette(0), *separees.Facette(1)));

    // Sharing vertex 0: the far edge of the first pierces the second, then clears it, then the
    // far edge of the second pierces the first.
    const std::vector<std::vector<NCVecteur3D>> positions = {
        {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0.5f, -1), NCVecteur3D(1, 0.5f, 1), NCVecteur3D(2, 0, 0),
         NCVecteur3D(2, 2, 0)},
        {NCVecteur3D(0, 0, 0), NCVecteur3D(-1, 0.5f, -1), NCVecteur3D(-1, 0.5f, 1), NCVecteur3D(2, 0, 0),
         NCVecteur3D(2, 2, 0)},
        {NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(1, 0.5f, -1),
         NCVecteur3D(1, 0.5f, 1)},
    };
    const bool rencontre[] = {true, false, true};
    for (size_t c = 0; c < positions.size(); ++c) {
        Maillage m;
        m.Construit(positions[c], {{{0, 1, 2}}, {{0, 3, 4}}});
        const NCFacette& a = *m.Facette(0);
        const NCFacette& b = *m.Facette(1);
        EXPECT_TRUE(NCFacette::CoinSeulCommun(a, b)) << c;
        EXPECT_TRUE(NCFacette::CoinSeulCommun(b, a)) << c;
        int k1 = 0, k2 = 0;
        EXPECT_EQ(NCFacette::Intersection(a, b, Tol, k1, k2) != nullptr, rencontre[c]) << c;
        EXPECT_EQ(NCFacette::Intersection(b, a, Tol, k1, k2) != nullptr, rencontre[c]) << c;
    }
}

// The exact tests of a pair that shares nothing, in Intersection's order, with no early answer.
NCEntiteTopologique* SansCommunExact(const NCFacette& a, const NCFacette& b, float tol, int& k1, int& k2)
{
    double pa[3][3], pb[3][3];
    for (int i = 0; i < 3; ++i) {
        pa[i][0] = a.sommets[i]->x, pa[i][1] = a.sommets[i]->y, pa[i][2] = a.sommets[i]->z;
        pb[i][0] = b.sommets[i]->x, pb[i][1] = b.sommets[i]->y, pb[i][2] = b.sommets[i]->z;
    }
    double i1[2], i2[2];
    k1 = k2 = 0;
    if (!IntersectionTriangles(pb[0], pb[1], pb[2], pa[0], pa[1], pa[2], i1, i2)) return nullptr;
    k1 = 2, k2 = 1;
    for (NCSommet* s : a.sommets)
        if (b.ContientPoint(*s, tol)) return s;
    for (NCSommet* s : b.sommets)
        if (a.ContientPoint(*s, tol)) return s;
    k1 = 1, k2 = 2;
    for (NCArete* e : a.aretes)
        if (e && b.IntersecteArete(*e, tol)) return e;
    for (NCArete* e : b.aretes)
        if (e && a.IntersecteArete(*e, tol)) return e;
    k1 = k2 = 0;
    return nullptr;
}

// Two slivers nearly in one plane, sharing nothing: the corner of the second is swept across
// the long edge of the first, from inside it to past the tolerance, a little above or below
// its plane, at several scales and distances from the origin. The early answers of the forms
// leave every pair the entity the exact tests give.
TEST(NCFacetteIntersection, SliversSharingNothingGetTheExactTestsEntity)
{
    struct Echelle {
        float taille;
        NCVecteur3D origine;
    };
    const Echelle echelles[] = {{1.0f, NCVecteur3D(0, 0, 0)},
                                {5.0f, NCVecteur3D(1000.0f, -700.0f, 300.0f)},
                                {40.0f, NCVecteur3D(1.0e4f, 3.0e3f, -2.0e4f)}};
    int rencontres = 0, libres = 0;
    for (const Echelle& e : echelles)
        for (const float hauteur : {0.0f, 2e-4f, -3e-3f, 0.02f})
            for (int pas = -8; pas <= 40; ++pas) {
                const float d = float(pas) * 0.1f * Tol;
                auto point = [&](float x, float y, float z) { return e.origine + NCVecteur3D(x, y, z) * e.taille; };
                Maillage m;
                m.Construit({point(0, 0, 0), point(1, 0, 0), point(0.5f, 0.03f, 0), point(0.5f, -d, hauteur),
                             point(0.2f, -0.06f, 0), point(0.8f, -0.05f, 0.001f)},
                            {{{0, 1, 2}}, {{3, 4, 5}}}, Tol);
                const NCFacette& a = *m.Facette(0);
                const NCFacette& b = *m.Facette(1);
                for (const bool inverse : {false, true}) {
                    const NCFacette& x = inverse ? b : a;
                    const NCFacette& y = inverse ? a : b;
                    int k1 = 0, k2 = 0, l1 = 0, l2 = 0;
                    NCEntiteTopologique* attendu = SansCommunExact(x, y, Tol, l1, l2);
                    EXPECT_EQ(NCFacette::Intersection(x, y, Tol, k1, k2), attendu) << e.taille << " " << d;
                    EXPECT_EQ(k1, l1);
                    EXPECT_EQ(k2, l2);
                    ++(attendu ? rencontres : libres);
                }
            }
    EXPECT_GT(rencontres, 0);
    EXPECT_GT(libres, 0);
}

// The sphere test decides most pairs without the root: at the sum, within the root's
// rounding of it and just beyond, at several scales, it answers as the rounded distance does.
TEST(NCFacette, SpheresProchesAnswersAsTheRoundedDistanceDoes)
{
    for (const float echelle : {1e-3f, 0.7f, 1.0f, 3.0f, 250.0f, 4.1e4f}) {
        NCFacette a, b;
        a.centre = NCVecteur3D(0.1f * echelle, -0.3f * echelle, 0.2f * echelle);
        a.rayon = 0.37f * echelle;
        b.rayon = 0.61f * echelle;
        const float tol = 0.01f;
        const float somme = a.rayon + b.rayon + tol;
        const NCVecteur3D axe = NCVecteur3D(2.0f, 3.0f, 6.0f) * (1.0f / 7.0f);
        float d = somme * (1.0f - 4e-7f);
        for (int pas = 0; pas < 24; ++pas, d = std::nextafter(d, 2.0f * d)) {
            b.centre = a.centre + axe * d;
            const bool attendu = Distance(a.centre, b.centre) <= somme;
            EXPECT_EQ(NCFacette::SpheresProches(a, b, tol), attendu) << echelle << " " << d;
        }
    }
    NCFacette a, b;
    b.centre = NCVecteur3D(1.0f, 0.0f, 0.0f);
    a.rayon = b.rayon = -1.0f; // a negative sum never holds, though its square would
    EXPECT_FALSE(NCFacette::SpheresProches(a, b, 0.0f));
}

TEST(NCFacette, ContientPointWithinTheTolerance)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    const NCFacette& f = *m.Facette(0); // (0,0) (1,0) (1,1)
    struct Cas {
        NCVecteur3D p;
        bool attendu;
    } cas[] = {
        {{0.7f, 0.3f, 0.0f}, true},  {{0.7f, 0.3f, 0.005f}, true}, {{0.7f, 0.3f, 0.02f}, false},
        {{0.3f, 0.7f, 0.0f}, false}, {{0.5f, -0.005f, 0}, true},   {{1.005f, 1.005f, 0}, true},
        {{2.0f, 0.5f, 0.0f}, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(f.ContientPoint(k.p, Tol), k.attendu) << k.p.x << " " << k.p.y << " " << k.p.z;
    EXPECT_TRUE(f.ContientPoint(*m.Sommet(1), Tol));
}

TEST(NCFacette, EdgeInThePlaneIsTestedAtCornerZeroOnly)
{
    // An edge lying in the facet's plane and crossing it: the plane test gives corner 0
    // as the meeting point, which is not on the edge.
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),     NCVecteur3D(2, 0, 0),    NCVecteur3D(0, 2, 0),
                                  NCVecteur3D(0.5f, -1, 0), NCVecteur3D(0.5f, 3, 0), NCVecteur3D(0.5f, 3, 1)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}});
    const NCArete* traversante = m.Facette(1)->aretes[2]; // joins corners 3 and 4
    ASSERT_TRUE(traversante->APourSommet(m.Sommet(3)) && traversante->APourSommet(m.Sommet(4)));
    EXPECT_FALSE(m.Facette(0)->IntersecteArete(*traversante, Tol));
    // Through corner 0 it meets.
    m.Sommet(3)->SetPosition(NCVecteur3D(0, -1, 0));
    m.Sommet(4)->SetPosition(NCVecteur3D(0, 3, 0));
    NCVecteur3D q(9, 9, 9);
    EXPECT_TRUE(m.Facette(0)->IntersecteArete(*traversante, Tol, &q));
    EXPECT_NEAR(q.y, 0.0f, 1e-5f);
}

TEST(NCArete, IntersectionOfEdges)
{
    EntitesEnTable<NCSommet> s(6);
    const NCVecteur3D p[6] = {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, {1, -1, 1}, {1, 1, 1}};
    for (int i = 0; i < 6; ++i) s[i].SetPosition(p[i]);
    NCArete a, b, c;
    a.sommets[0] = &s[0], a.sommets[1] = &s[1];
    b.sommets[0] = &s[2], b.sommets[1] = &s[3];
    c.sommets[0] = &s[4], c.sommets[1] = &s[5];
    NCVecteur3D p1, p2;
    EXPECT_EQ(a.Intersection(b, p1, p2, Tol), 2);
    EXPECT_NEAR(p1.x, 1.0f, 1e-5f);
    EXPECT_EQ(a.Intersection(c, p1, p2, Tol), 0);
    EXPECT_EQ(a.Intersection(a, p1, p2, Tol), 2);
    EXPECT_EQ(p2.x, 2.0f);
}

TEST(NCListeInterFacette, SplitVertexOfTwoFacetsWithEqualCountsIsTheSecondEnd)
{
    // Facets 1 and 2 share the edge 3-4 and both cross facet 0.
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),      NCVecteur3D(4, 0, 0), NCVecteur3D(0, 4, 0),
                                  NCVecteur3D(1, 1, -1),     NCVecteur3D(1, 1, 1), NCVecteur3D(2, 0.5f, 0.3f),
                                  NCVecteur3D(0.5f, 2, 0.3f)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}, {{4, 3, 6}}});
    NCListeInterFacette liste;
    liste.facette = m.Facette(0);
    *liste.facettes.AjouteElement() = m.Facette(1);
    *liste.facettes.AjouteElement() = m.Facette(2);
    const NCArete* c = NCFacette::AreteCommune(*m.Facette(1), *m.Facette(2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(liste.SommetDeCoupe(Tol), c->sommets[1]);
    liste.sommetConnu = m.Sommet(5);
    EXPECT_EQ(liste.SommetLePlusCoupe(Tol), m.Sommet(5));
    liste.Vide();
    EXPECT_EQ(liste.facette, nullptr);
    EXPECT_EQ(liste.facettes.GetNombre(), 0u);
    EXPECT_EQ(liste.SommetDeCoupe(Tol), nullptr);
}

TEST(NCListeInterFacette, OneListedFacetGivesTheVertexOfTheConflict)
{
    Maillage m;
    std::vector<NCVecteur3D> p = Essai::PointsCarre();
    p[3] = NCVecteur3D(0.6f, 0.3f, 0.0f);
    m.Construit(p, Essai::TrianglesCarre());
    NCListeInterFacette liste;
    liste.facette = m.Facette(0);
    *liste.facettes.AjouteElement() = m.Facette(1);
    EXPECT_EQ(liste.SommetDeCoupe(Tol), m.Sommet(3));
}

TEST(NCInterFacette, EqualInEitherOrderOfTheFirstTwoWords)
{
    NCInterFacette a, b;
    a.mots[0] = 3, a.mots[1] = 8, a.mots[2] = 1;
    b.mots[0] = 8, b.mots[1] = 3;
    EXPECT_TRUE(a == b);
    b.mots[1] = 4;
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace NCPolyTool
