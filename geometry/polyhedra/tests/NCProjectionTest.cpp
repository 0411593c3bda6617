/*
 * Checks how vertices and edges record the border entities near them, how those records are
 * ordered, copied and withdrawn, and how the store behind them hands out numbers. Two small meshes
 * supply the distances: one puts a corner just below an edge, the other makes two edges cross. A
 * vertex that records an edge is also listed by that edge, so several tests look at both sides of
 * the link.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "geometry/polyhedra/AnnexesCouture.h"
#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCProjectionSommet.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Triangle A (0, 1, 2) and, just below its edge 0-1, triangle B (3, 4, 5) whose corner 3
// lies 0.05 from that edge. All edges are border edges; one grid cell holds everything.
void DeuxTriangles(Maillage& m)
{
    // Corner 3 is about 0.453 from vertex 1 and 0.552 from vertex 0, so a tolerance of 0.6 catches
    // both, while vertex 2 is more than 1 away.
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),          NCVecteur3D(1, 0, 0),  NCVecteur3D(0.5f, 1, 0),
                                  NCVecteur3D(0.55f, -0.05f, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(1, -1, 0)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}}, 0.02f, 1);
}

// Triangle A (0, 1, 2) and triangle B (3, 4, 5), lifted off the plane, whose edge 3-4
// crosses edge 0-1 of A.
void TrianglesCroises(Maillage& m)
{
    // Edge 3-4 meets edge 0-1 at (0.3, 0, 0). Lifting corner 5 keeps edge 4-5 about 0.19 from edge
    // 0-1, so a tolerance of 0.1 finds the crossing edge alone.
    std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0),       NCVecteur3D(1, 0, 0),
                                  NCVecteur3D(0.5f, 1, 0),    NCVecteur3D(0.3f, -0.3f, 0),
                                  NCVecteur3D(0.3f, 0.3f, 0), NCVecteur3D(0.2f, -0.3f, 0.5f)};
    m.Construit(p, {{{0, 1, 2}}, {{3, 4, 5}}}, 0.02f, 1);
}

// Finds an edge by its two ends, so the tests do not depend on the order in which edges were
// numbered.
NCArete* AreteEntre(Maillage& m, int a, int b) { return NCArete::Trouve(m.Sommet(a), m.Sommet(b), m.poly.grille); }

TEST(NCProjectionSommet, NearBorderVerticesNearestFirstStrictlyWithinTheTolerance)
{
    Maillage m;
    DeuxTriangles(m);
    NCSommet* s = m.Sommet(3);
    s->ProjetteSurSommets(0.6f);
    ASSERT_NE(s->Projection(), nullptr);
    ASSERT_EQ(s->Projection()->sommetsVoisins.GetNombre(), 2u);
    EXPECT_EQ(*s->Projection()->sommetsVoisins.Element(0), m.Sommet(1)); // 0.45 away, binned after vertex 0
    EXPECT_EQ(*s->Projection()->sommetsVoisins.Element(1), m.Sommet(0));
    EXPECT_FLOAT_EQ(*s->Projection()->distancesSommets.Element(0), Distance(*s, *m.Sommet(1)));
    EXPECT_EQ(s->Projection()->aretesVoisines.GetNombre(), 0u);
    // Exactly the tolerance away is not near.
    s->ProjetteSurSommets(Distance(*s, *m.Sommet(1)));
    EXPECT_EQ(s->Projection()->sommetsVoisins.GetNombre(), 0u);
    // A vertex that ends no border edge is never near.
    for (NCArete* a : m.Facette(0)->aretes) a->type = 1;
    s->ProjetteSurSommets(0.6f);
    EXPECT_EQ(s->Projection()->sommetsVoisins.GetNombre(), 0u);
}

TEST(NCProjectionSommet, NearBorderEdgeWithTheFootOfTheVertex)
{
    Maillage m;
    DeuxTriangles(m);
    NCSommet* s = m.Sommet(3);
    NCArete* bas = AreteEntre(m, 0, 1);
    // The first tolerance limits the distance to the edge; the second keeps the foot away from the
    // edge's ends. Here the foot is 0.45 from the nearer end, far more than 0.02.
    s->ProjetteSurAretes(0.1f, m.poly.tolerance);
    ASSERT_EQ(s->Projection()->aretesVoisines.GetNombre(), 1u);
    EXPECT_EQ(*s->Projection()->aretesVoisines.Element(0), bas);
    EXPECT_NEAR(*s->Projection()->distancesAretes.Element(0), 0.05f, 1e-6f);
    const NCVecteur3D pied = *s->Projection()->piedsAretes.Element(0);
    EXPECT_NEAR(pied.x, 0.55f, 1e-6f);
    EXPECT_NEAR(pied.y, 0.0f, 1e-6f);
    ASSERT_NE(bas->SommetsProches(), nullptr);
    EXPECT_EQ(bas->SommetsProches()->GetPremier()->valeur, s);
    // An edge exactly the tolerance away is not recorded.
    s->ProjetteSurAretes(DistancePointArete(*s, *bas), m.poly.tolerance);
    EXPECT_EQ(s->Projection()->aretesVoisines.GetNombre(), 0u);
}

TEST(NCProjectionSommet, FootWithinTheRepairToleranceOfAnEndIsNotRecorded)
{
    Maillage m;
    DeuxTriangles(m);
    // The foot at x = 0.55 is 0.45 from vertex 1, within 0.5, so the edge is refused although it
    // is only 0.05 away.
    m.Sommet(3)->ProjetteSurAretes(0.1f, 0.5f);
    EXPECT_EQ(m.Sommet(3)->Projection()->aretesVoisines.GetNombre(), 0u);
}

TEST(NCProjectionSommet, InactiveVertexGetsAnEmptyRecord)
{
    Maillage m;
    DeuxTriangles(m);
    m.Sommet(3)->actif = 0;
    m.Sommet(3)->ProjetteSurAretes(0.1f, m.poly.tolerance);
    ASSERT_NE(m.Sommet(3)->Projection(), nullptr);
    EXPECT_EQ(m.Sommet(3)->Projection()->aretesVoisines.GetNombre(), 0u);
}

TEST(NCArete, WithdrawingAnEdgeRecordRemovesItFromTheVerticesThatNamedIt)
{
    Maillage m;
    DeuxTriangles(m);
    NCArete* bas = AreteEntre(m, 0, 1);
    m.Sommet(3)->ProjetteSurAretes(0.1f, m.poly.tolerance);
    ASSERT_EQ(m.Sommet(3)->Projection()->aretesVoisines.GetNombre(), 1u);
    // The edge's own list of near vertices tells which records name it. The distance and the foot
    // must go along with the entry, or the parallel lists would no longer match.
    bas->SupprimeProjection();
    EXPECT_EQ(bas->SommetsProches(), nullptr);
    EXPECT_EQ(m.Sommet(3)->Projection()->aretesVoisines.GetNombre(), 0u);
    EXPECT_EQ(m.Sommet(3)->Projection()->distancesAretes.GetNombre(), 0u);
    EXPECT_EQ(m.Sommet(3)->Projection()->piedsAretes.GetNombre(), 0u);
}

TEST(NCProjectionArete, CrossingBorderEdgesAreListedButNeighboursSharingAVertexAreNot)
{
    Maillage m;
    TrianglesCroises(m);
    NCArete* bas = AreteEntre(m, 0, 1);
    NCArete* travers = AreteEntre(m, 3, 4);
    // Edges 0-2 and 1-2 touch this one at distance 0 but share a vertex with it, so they must not
    // be counted.
    bas->ProjetteSurAretes(0.1f);
    ASSERT_NE(bas->Projection(), nullptr);
    ASSERT_EQ(bas->Projection()->aretesVoisines.GetNombre(), 1u);
    EXPECT_EQ(*bas->Projection()->aretesVoisines.Element(0), travers);
    const NCVecteur3D contact = *bas->Projection()->points.Element(0);
    EXPECT_NEAR(contact.x, 0.3f, 1e-5f);
    EXPECT_NEAR(*bas->Projection()->distances.Element(0), 0.0f, 1e-5f);
    // An interior edge gets an empty record and loses it when reclassified.
    bas->type = 1;
    bas->ProjetteSurAretes(0.1f);
    EXPECT_EQ(bas->Projection()->aretesVoisines.GetNombre(), 0u);
    // With a facet on both sides the edge is interior: updating its type returns 1 and withdraws
    // the record.
    bas->facettes[1] = m.Facette(1);
    EXPECT_EQ(bas->MetAJourType(), 1);
    EXPECT_EQ(bas->Projection(), nullptr);
}

TEST(NCProjectionSommet, CopyingAVertexCopiesItsRecordDeeply)
{
    Maillage m;
    DeuxTriangles(m);
    m.Sommet(3)->ProjetteSurSommets(0.6f);
    NCSommet copie;
    copie = *m.Sommet(3);
    ASSERT_NE(copie.Projection(), nullptr);
    EXPECT_NE(copie.Projection(), m.Sommet(3)->Projection());
    // The copied record must name its new vertex, not the one it was copied from.
    EXPECT_EQ(copie.Projection()->sommet, &copie);
    EXPECT_EQ(copie.Projection()->sommetsVoisins.GetNombre(), 2u);
    NCSommet sans;
    // Assigning from a vertex without a record also removes the one the target had.
    copie = sans;
    EXPECT_EQ(copie.Projection(), nullptr);
}

TEST(ComparaisonsProximite, NearerFirstEntitiesWithoutRecordLastTiesAnswerGreater)
{
    Maillage m;
    DeuxTriangles(m);
    // Nearest near vertex: 0.45 for vertices 3 and 1 (each other), 0.55 for vertex 0;
    // vertex 2 has no record, vertex 4 an empty one.
    for (int i : {0, 1, 3}) m.Sommet(i)->ProjetteSurSommets(0.6f);
    m.Sommet(4)->ProjetteSurSommets(0.01f);
    struct Cas {
        int a, b, resultat;
    } cas[] = {{3, 0, -1}, {0, 3, 1}, {3, 1, 1}, {1, 3, 1}, {3, 2, -1}, {2, 3, 1}, {2, 4, 0}, {4, 2, 0}};
    for (const Cas& c : cas) EXPECT_EQ(CompareSommetsVoisins(m.poly, c.a, c.b), c.resultat) << c.a << " " << c.b;

    // Vertex 3 lies 0.05 from edge 0-1; vertex 0 has no near edge.
    m.Sommet(3)->ProjetteSurAretes(0.1f, m.poly.tolerance);
    m.Sommet(0)->ProjetteSurAretes(0.1f, m.poly.tolerance);
    EXPECT_EQ(CompareSommetsAretes(m.poly, 3, 0), -1);
    EXPECT_EQ(CompareSommetsAretes(m.poly, 0, 3), 1);
    EXPECT_EQ(CompareSommetsAretes(m.poly, 0, 2), 0);
    // Even a vertex compared with itself gives 1 once it has a near edge.
    EXPECT_EQ(CompareSommetsAretes(m.poly, 3, 3), 1);

    Maillage n;
    TrianglesCroises(n);
    NCArete* bas = AreteEntre(n, 0, 1);
    NCArete* cote = AreteEntre(n, 1, 2);
    bas->ProjetteSurAretes(0.1f);
    ASSERT_GT(bas->Projection()->aretesVoisines.GetNombre(), 0u);
    EXPECT_EQ(CompareAretesVoisines(n.poly, bas->numero, cote->numero), -1);
    EXPECT_EQ(CompareAretesVoisines(n.poly, cote->numero, bas->numero), 1);
    EXPECT_EQ(CompareAretesVoisines(n.poly, cote->numero, AreteEntre(n, 0, 2)->numero), 0);
}

// Records added from several threads at once, past the first blocks, keep their own values
// while the others come; the last one withdrawn empties the store, whose numbers then start
// again at 1.
TEST(MagasinAnnexes, RecordsFromSeveralThreadsStayApartAndTheLastOneEmptiesTheStore)
{
    MagasinAnnexes<long>& magasin = MagasinAnnexes<long>::Instance();
    constexpr int Fils = 4, ParFil = 5000;
    // Sized before the threads start, so each thread appends to its own inner list and the outer
    // one does not move.
    std::vector<std::vector<uint32_t>> numeros(Fils);
    std::vector<std::thread> fils;
    for (int f = 0; f < Fils; ++f)
        fils.emplace_back([&, f] {
            for (int i = 0; i < ParFil; ++i) {
                const uint32_t n = magasin.Ajoute();
                EXPECT_EQ(magasin[n], 0);
                // The value is unique across threads: thread 2 at i = 7 writes 10007, so a slot
                // given out twice would show up below.
                magasin[n] = long(f) * ParFil + i;
                numeros[f].push_back(n);
            }
        });
    // All threads must have ended before the count and the lists are read.
    for (std::thread& t : fils) t.join();
    ASSERT_EQ(magasin.Vivants(), uint32_t(Fils * ParFil));
    for (int f = 0; f < Fils; ++f)
        for (int i = 0; i < ParFil; ++i) ASSERT_EQ(magasin[numeros[f][i]], long(f) * ParFil + i);
    // A withdrawn number comes back, reset.
    const uint32_t repris = numeros[0][7];
    magasin.Retire(repris);
    const uint32_t n = magasin.Ajoute();
    EXPECT_EQ(n, repris);
    EXPECT_EQ(magasin[n], 0);
    // Same number as before, put back so that the loop below withdraws each record exactly once.
    numeros[0][7] = n;
    for (const std::vector<uint32_t>& liste : numeros)
        for (uint32_t k : liste) magasin.Retire(k);
    EXPECT_EQ(magasin.Vivants(), 0u);
    EXPECT_EQ(magasin.Ajoute(), 1u);
    magasin.Retire(1);
}

// An edge copied keeps a record of its own (the copy's), withdrawn with it.
TEST(NCProjectionArete, CopiedEdgeHoldsItsOwnRecordsUntilItGoes)
{
    Maillage m;
    TrianglesCroises(m);
    NCArete* bas = AreteEntre(m, 0, 1);
    bas->ProjetteSurAretes(0.1f);
    bas->AjouteSommetProche(m.Sommet(2));
    ASSERT_NE(bas->Projection(), nullptr);
    {
        // The inner scope ends the copy's life, and its record must leave the store with it.
        NCArete copie(*bas);
        ASSERT_NE(copie.Projection(), nullptr);
        EXPECT_NE(copie.Projection(), bas->Projection());
        ASSERT_NE(copie.SommetsProches(), nullptr);
        EXPECT_EQ(copie.SommetsProches()->GetPremier()->valeur, m.Sommet(2));
        // The store is shared by all edges, so this count also requires that earlier tests left no
        // edge record behind. An edge counts once, even with both a projection and near vertices.
        EXPECT_EQ(AnnexesAretes().Vivants(), 2u);
    }
    EXPECT_EQ(AnnexesAretes().Vivants(), 1u);
    bas->SupprimeProjection();
    EXPECT_EQ(bas->Projection(), nullptr);
    EXPECT_EQ(bas->SommetsProches(), nullptr);
    EXPECT_EQ(AnnexesAretes().Vivants(), 0u);
}

} // namespace
} // namespace NCPolyTool
