#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCProjectionSommet.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// A unit square beside a strip whose left side has a middle vertex 8 that lies 0.01
// from the square's right edge 1-2: a T-junction across the gap.
void JonctionT(Maillage& m)
{
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.01f, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0), NCVecteur3D(1.01f, 1, 0),
                 NCVecteur3D(1.01f, 0.5f, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{4, 5, 8}}, {{8, 5, 6}}, {{8, 6, 7}}}, 0.02f);
}

TEST(NCCoupeAretesParSommets, VertexByTheMiddleOfABorderEdgeSplitsIt)
{
    Maillage m;
    JonctionT(m);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 9);
    int candidats = -1;
    EXPECT_EQ(m.poly.CoupeAretesParSommets(0.05f, &candidats), 10);
    EXPECT_EQ(candidats, 1);
    EXPECT_EQ(m.poly.NombreFacettes(), 6);
    EXPECT_EQ(m.poly.NombreSommets(), 9);
    EXPECT_FLOAT_EQ(m.Sommet(8)->x, 1.0f);
    EXPECT_FLOAT_EQ(m.Sommet(8)->y, 0.5f);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // Both halves of the split facet now have the moved vertex as a corner.
    NCListeS<NCFacette*> autour;
    EXPECT_EQ(m.Sommet(8)->FacettesIncidentes(autour), 5);
    // The welding then closes what is left of the gap.
    int soudes = 0;
    m.poly.SoudeSommetsLibres(0.05f, &soudes);
    m.poly.SoudeSommetsLibres(0.05f, &soudes);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 6);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// In the sewing loop, the weld pass before the first vertex cuts finds no pair (the strip's
// corners lie 0.3 off the square's): the cuts start from what it left and still split the
// square's edge at the strip's middle vertex.
TEST(NCCoupeAretesParSommets, CutAfterAWeldPassWithoutPairsSplitsTheEdge)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.01f, -0.3f, 0), NCVecteur3D(2, -0.3f, 0), NCVecteur3D(2, 1.3f, 0),
                 NCVecteur3D(1.01f, 1.3f, 0), NCVecteur3D(1.01f, 0.5f, 0)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{4, 5, 8}}, {{8, 5, 6}}, {{8, 6, 7}}}, 0.02f);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 9);
    m.poly.controleProjection = true;
    m.poly.Recoud(20, 0.02f, 0.2f);
    EXPECT_GT(m.poly.controlesProjection, 0);
    EXPECT_EQ(m.poly.ecartsProjection, 0);
    EXPECT_FLOAT_EQ(m.Sommet(8)->x, 1.0f);
    EXPECT_FLOAT_EQ(m.Sommet(8)->y, 0.5f);
    NCListeS<NCFacette*> autour;
    EXPECT_EQ(m.Sommet(8)->FacettesIncidentes(autour), 5);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCCoupeAretesParSommets, TheSplitIsTheSameWhetherTheTablesGrowDuringItOrNot)
{
    // The facet table is full: the split's new facet makes the tables grow while the border
    // vertices and edges hold their proximity records, which must follow the entities. With
    // room made first nothing moves; both give the same mesh.
    auto coins = [](Maillage& m) {
        std::vector<float> v;
        const NCFacette* f = m.poly.tabFacettes->GetElements();
        for (UINT i = 0; i < m.poly.tabFacettes->GetNombre(); ++i)
            if (f[i].actif)
                for (const NCSommet* s : f[i].sommets) v.insert(v.end(), {s->x, s->y, s->z, float(s->numero)});
        return v;
    };
    // Every link of the active entities and of their records names a slot of the tables as
    // they are, not of the storage they left.
    auto dansLesTables = [](NCPolyedre& poly) {
        const NCSommet* s = poly.tabSommets->GetElements();
        const NCArete* a = poly.tabAretes->GetElements();
        const NCFacette* f = poly.tabFacettes->GetElements();
        const UINT ns = poly.tabSommets->GetNombre(), na = poly.tabAretes->GetNombre(),
                   nf = poly.tabFacettes->GetNombre();
        auto sommet = [&](const NCSommet* p) { return !p || (p >= s && p < s + ns); };
        auto arete = [&](const NCArete* p) { return !p || (p >= a && p < a + na); };
        auto facette = [&](const NCFacette* p) { return !p || (p >= f && p < f + nf); };
        bool dedans = true;
        for (UINT i = 0; i < ns; ++i) {
            const NCProjectionSommet* p = s[i].Projection();
            if (!s[i].actif || !p) continue;
            dedans = dedans && p->sommet == &s[i];
            for (const NCNoeudListeS<NCSommet*>* n = p->sommetsVoisins.GetPremier(); n; n = n->Suivant())
                dedans = dedans && sommet(n->valeur);
            for (const NCNoeudListeS<NCArete*>* n = p->aretesVoisines.GetPremier(); n; n = n->Suivant())
                dedans = dedans && arete(n->valeur);
        }
        for (UINT i = 0; i < na; ++i) {
            if (!a[i].actif) continue;
            dedans = dedans && sommet(a[i].sommets[0]) && sommet(a[i].sommets[1]) && facette(a[i].facettes[0]) &&
                     facette(a[i].facettes[1]);
            if (a[i].SommetsProches())
                for (const NCNoeudListeS<NCSommet*>* n = a[i].SommetsProches()->GetPremier(); n; n = n->Suivant())
                    dedans = dedans && sommet(n->valeur);
        }
        for (UINT i = 0; i < nf; ++i)
            for (int k = 0; k < 3 && f[i].actif; ++k)
                dedans = dedans && sommet(f[i].sommets[k]) && arete(f[i].aretes[k]) && facette(f[i].voisines[k]);
        return dedans;
    };
    Maillage pleine, large;
    JonctionT(pleine);
    JonctionT(large);
    large.poly.Agrandit(100);
    const UINT capacite = pleine.poly.tabFacettes->Capacite();
    const UINT capaciteLarge = large.poly.tabFacettes->Capacite();
    for (Maillage* m : {&pleine, &large}) {
        EXPECT_EQ(m->poly.CoupeAretesParSommets(0.05f, nullptr), 10);
        EXPECT_TRUE(Essai::LiensCoherents(m->poly));
        EXPECT_TRUE(dansLesTables(m->poly));
        int soudes = 0;
        m->poly.SoudeSommetsLibres(0.05f, &soudes);
        EXPECT_EQ(m->poly.CompteAretesFrontiere(), 6);
    }
    EXPECT_GT(pleine.poly.tabFacettes->Capacite(), capacite);
    EXPECT_EQ(large.poly.tabFacettes->Capacite(), capaciteLarge);
    EXPECT_EQ(coins(pleine), coins(large));
}

TEST(NCCoupeAretesParSommets, AFacetFoldedOntoTheEdgeIsNotCut)
{
    // The border edge 1-2 belongs only to a facet folded onto it (corners 1, 2, 1): it has no
    // corner off the edge to cut the facet in two, and is left as it is.
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(1.01f, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0), NCVecteur3D(1.01f, 1, 0),
                 NCVecteur3D(1.01f, 0.5f, 0)},
                {{{1, 2, 1}}, {{4, 5, 8}}, {{8, 5, 6}}, {{8, 6, 7}}}, 0.02f);
    ASSERT_EQ(m.poly.NombreFacettes(), 4);
    const int facettes = m.poly.NombreFacettes();
    m.poly.CoupeAretesParSommets(0.05f, nullptr);
    EXPECT_EQ(m.poly.NombreFacettes(), facettes);
    EXPECT_FLOAT_EQ(m.Sommet(8)->x, 1.01f);
}

TEST(NCCoupeAretesParSommets, VertexWithinTheToleranceOfAnEndIsNotSplit)
{
    Maillage m;
    JonctionT(m);
    int candidats = 0;
    EXPECT_EQ(m.poly.CoupeAretesParSommets(0.6f, &candidats), 9);
    EXPECT_GE(candidats, 1);
    EXPECT_EQ(m.poly.NombreFacettes(), 5);
    EXPECT_FLOAT_EQ(m.Sommet(8)->x, 1.01f);
}

TEST(NCCoupeAretesParSommets, MeshWithoutGapsHasNoCandidates)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre(), 0.02f);
    int candidats = -1;
    EXPECT_EQ(m.poly.CoupeAretesParSommets(0.05f, &candidats), 4);
    EXPECT_EQ(candidats, 0);
    EXPECT_EQ(m.poly.NombreFacettes(), 2);
}

TEST(NCCoupeAretesCroisees, CrossingBorderEdgesAreSplitAtOneNewVertex)
{
    // A vertical triangle whose bottom edge crosses the square's right edge 1-2 at
    // (1, 0.5) a hair apart.
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0),
                 NCVecteur3D(0.9f, 0.5f, 0.005f), NCVecteur3D(1.1f, 0.5f, -0.005f), NCVecteur3D(1.0f, 0.5f, 1.0f)},
                {{{0, 1, 2}}, {{0, 2, 3}}, {{4, 5, 6}}}, 0.02f);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 7);
    ASSERT_EQ(m.poly.NombreAretes(), 8);
    const float cote = m.Facette(2)->normale.y;
    ASSERT_GT(std::fabs(cote), 0.9f);
    int candidats = -1;
    EXPECT_EQ(m.poly.CoupeAretesCroisees(0.05f, &candidats), 9);
    EXPECT_EQ(candidats, 2);
    EXPECT_EQ(m.poly.NombreSommets(), 8);
    EXPECT_EQ(m.poly.NombreAretes(), 12);
    EXPECT_EQ(m.poly.NombreFacettes(), 5);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    // The new vertex lies at the contact and is a corner of the four new facets, which
    // keep the orientation of the facets they replace.
    const NCSommet* j = nullptr;
    for (UINT i = 0; i < m.poly.tabSommets->GetNombre(); ++i)
        if (m.Sommet(int(i))->actif && m.Sommet(int(i))->numero == 7) j = m.Sommet(int(i));
    ASSERT_NE(j, nullptr);
    EXPECT_NEAR(j->x, 1.0f, 1e-4f);
    EXPECT_NEAR(j->y, 0.5f, 1e-4f);
    NCListeS<NCFacette*> autour;
    EXPECT_EQ(j->FacettesIncidentes(autour), 4);
    for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant()) {
        const NCFacette& f = *n->valeur;
        const bool carre = f.sommets[0]->z < 0.001f && f.sommets[1]->z < 0.001f && f.sommets[2]->z < 0.001f;
        if (carre)
            EXPECT_GT(f.normale.z, 0.9f);
        else
            EXPECT_GT(f.normale.y * cote, 0.8f);
    }
}

TEST(NCCoupeAretesCroisees, EdgesApartAreLeft)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre(), 0.02f);
    int candidats = -1;
    EXPECT_EQ(m.poly.CoupeAretesCroisees(0.05f, &candidats), 4);
    EXPECT_EQ(candidats, 0);
    EXPECT_EQ(m.poly.NombreAretes(), 5);
}

} // namespace
} // namespace NCPolyTool
