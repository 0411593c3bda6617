#include <gtest/gtest.h>

#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCProjectionSommet.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Triangle A (0, 1, 2) and, just below its edge 0-1, triangle B (3, 4, 5) whose corner 3
// lies 0.05 from that edge. All edges are border edges; one grid cell holds everything.
void DeuxTriangles(Maillage& m)
{
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),          NCVecteur3D(1, 0, 0),  NCVecteur3D(0.5f, 1, 0),
                                  NCVecteur3D(0.55f, -0.05f, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(1, -1, 0)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}}, 0.02f, 1);
}

NCArete* AreteEntre(Maillage& m, int a, int b) { return NCArete::Trouve(m.Sommet(a), m.Sommet(b), m.poly.grille); }

TEST(NCProjectionSommet, NearBorderVerticesNearestFirstStrictlyWithinTheTolerance)
{
    Maillage m;
    DeuxTriangles(m);
    NCSommet* s = m.Sommet(3);
    s->ProjetteSurSommets(0.6f);
    ASSERT_NE(s->projection, nullptr);
    ASSERT_EQ(s->projection->sommetsVoisins.GetNombre(), 2u);
    EXPECT_EQ(*s->projection->sommetsVoisins.Element(0), m.Sommet(1)); // 0.45 away, binned after vertex 0
    EXPECT_EQ(*s->projection->sommetsVoisins.Element(1), m.Sommet(0));
    EXPECT_FLOAT_EQ(*s->projection->distancesSommets.Element(0), Distance(*s, *m.Sommet(1)));
    EXPECT_EQ(s->projection->aretesVoisines.GetNombre(), 0u);
    // Exactly the tolerance away is not near.
    s->ProjetteSurSommets(Distance(*s, *m.Sommet(1)));
    EXPECT_EQ(s->projection->sommetsVoisins.GetNombre(), 0u);
    // A vertex that ends no border edge is never near.
    for (NCArete* a : m.Facette(0)->aretes) a->type = 1;
    s->ProjetteSurSommets(0.6f);
    EXPECT_EQ(s->projection->sommetsVoisins.GetNombre(), 0u);
}

TEST(NCProjectionSommet, NearBorderEdgeWithTheFootOfTheVertex)
{
    Maillage m;
    DeuxTriangles(m);
    NCSommet* s = m.Sommet(3);
    NCArete* bas = AreteEntre(m, 0, 1);
    s->ProjetteSurAretes(0.1f);
    ASSERT_EQ(s->projection->aretesVoisines.GetNombre(), 1u);
    EXPECT_EQ(*s->projection->aretesVoisines.Element(0), bas);
    EXPECT_NEAR(*s->projection->distancesAretes.Element(0), 0.05f, 1e-6f);
    const NCVecteur3D pied = *s->projection->piedsAretes.Element(0);
    EXPECT_NEAR(pied.x, 0.55f, 1e-6f);
    EXPECT_NEAR(pied.y, 0.0f, 1e-6f);
    ASSERT_NE(bas->sommetsProches, nullptr);
    EXPECT_EQ(bas->sommetsProches->GetPremier()->valeur, s);
    // An edge exactly the tolerance away is not recorded.
    s->ProjetteSurAretes(DistancePointArete(*s, *bas));
    EXPECT_EQ(s->projection->aretesVoisines.GetNombre(), 0u);
}

TEST(NCProjectionSommet, FootWithinTheRepairToleranceOfAnEndIsNotRecorded)
{
    Maillage m;
    DeuxTriangles(m);
    m.poly.tolerance = 0.5f; // the current polyhedron's repair tolerance
    m.Sommet(3)->ProjetteSurAretes(0.1f);
    EXPECT_EQ(m.Sommet(3)->projection->aretesVoisines.GetNombre(), 0u);
}

TEST(NCProjectionSommet, InactiveVertexGetsAnEmptyRecord)
{
    Maillage m;
    DeuxTriangles(m);
    m.Sommet(3)->actif = 0;
    m.Sommet(3)->ProjetteSurAretes(0.1f);
    ASSERT_NE(m.Sommet(3)->projection, nullptr);
    EXPECT_EQ(m.Sommet(3)->projection->aretesVoisines.GetNombre(), 0u);
}

TEST(NCArete, WithdrawingAnEdgeRecordRemovesItFromTheVerticesThatNamedIt)
{
    Maillage m;
    DeuxTriangles(m);
    NCArete* bas = AreteEntre(m, 0, 1);
    m.Sommet(3)->ProjetteSurAretes(0.1f);
    ASSERT_EQ(m.Sommet(3)->projection->aretesVoisines.GetNombre(), 1u);
    bas->SupprimeProjection();
    EXPECT_EQ(bas->sommetsProches, nullptr);
    EXPECT_EQ(m.Sommet(3)->projection->aretesVoisines.GetNombre(), 0u);
    EXPECT_EQ(m.Sommet(3)->projection->distancesAretes.GetNombre(), 0u);
    EXPECT_EQ(m.Sommet(3)->projection->piedsAretes.GetNombre(), 0u);
}

TEST(NCProjectionArete, CrossingBorderEdgesAreListedButNeighboursSharingAVertexAreNot)
{
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),       NCVecteur3D(1, 0, 0),
                                  NCVecteur3D(0.5f, 1, 0),    NCVecteur3D(0.3f, -0.3f, 0),
                                  NCVecteur3D(0.3f, 0.3f, 0), NCVecteur3D(0.2f, -0.3f, 0.5f)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}}, 0.02f, 1);
    NCArete* bas = AreteEntre(m, 0, 1);
    NCArete* travers = AreteEntre(m, 3, 4);
    bas->ProjetteSurAretes(0.1f);
    ASSERT_NE(bas->projection, nullptr);
    ASSERT_EQ(bas->projection->aretesVoisines.GetNombre(), 1u);
    EXPECT_EQ(*bas->projection->aretesVoisines.Element(0), travers);
    const NCVecteur3D contact = *bas->projection->points.Element(0);
    EXPECT_NEAR(contact.x, 0.3f, 1e-5f);
    EXPECT_NEAR(*bas->projection->distances.Element(0), 0.0f, 1e-5f);
    // An interior edge gets an empty record and loses it when reclassified.
    bas->type = 1;
    bas->ProjetteSurAretes(0.1f);
    EXPECT_EQ(bas->projection->aretesVoisines.GetNombre(), 0u);
    bas->facettes[1] = m.Facette(1);
    EXPECT_EQ(bas->MetAJourType(), 1);
    EXPECT_EQ(bas->projection, nullptr);
}

TEST(NCProjectionSommet, CopyingAVertexCopiesItsRecordDeeply)
{
    Maillage m;
    DeuxTriangles(m);
    m.Sommet(3)->ProjetteSurSommets(0.6f);
    NCSommet copie;
    copie = *m.Sommet(3);
    ASSERT_NE(copie.projection, nullptr);
    EXPECT_NE(copie.projection, m.Sommet(3)->projection);
    EXPECT_EQ(copie.projection->sommet, &copie);
    EXPECT_EQ(copie.projection->sommetsVoisins.GetNombre(), 2u);
    NCSommet sans;
    copie = sans;
    EXPECT_EQ(copie.projection, nullptr);
}

} // namespace
} // namespace NCPolyTool
