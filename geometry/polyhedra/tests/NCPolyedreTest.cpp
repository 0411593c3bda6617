/*
 * Builds strips of triangles, then creates, deletes, moves and compacts their entities to check
 * that the vertex, edge and facet tables stay consistent with the grid and the proximity records.
 * Entities name each other by address, and a creation on a full table reallocates the storage, so
 * the tests hold on to numbers or fetch entities again after such a step. Indice turns an address
 * into a position and exposes a stale one, Liens applies it to the whole mesh, and PremierLibre
 * gives the slot a creation must take.
 */
#include "geometry/polyhedra/NCPolyedre.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCProjectionSommet.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// A strip of n x 1 squares, two facets each, in the plane z = 0.
void Bande(Maillage& m, int n)
{
    std::vector<NCVecteur3D> p;
    std::vector<std::array<int, 3>> t;
    // Column i gives point 2i at y = 0 and point 2i + 1 at y = 1, so n squares need 2(n + 1)
    // points: 8 for n = 3.
    for (int i = 0; i <= n; ++i) {
        p.push_back(NCVecteur3D(float(i), 0, 0));
        p.push_back(NCVecteur3D(float(i), 1, 0));
    }
    for (int i = 0; i < n; ++i) {
        // Corners a, b, c, d go round square i. Its facets are numbers 2i and 2i + 1 and share the
        // diagonal a-c: square 1 has corners 2, 4, 5, 3 and gives facets 2 (2, 4, 5) and 3 (2, 5,
        // 3).
        const int a = 2 * i, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 1;
        t.push_back({{a, b, c}});
        t.push_back({{a, c, d}});
    }
    m.Construit(p, t, 0.02f, 4);
}

// Position of an entity in its table, -1 for a null link. The second parameter is not used for
// deduction, so T comes from the table alone and non-const pointers convert. A deleted entity
// still has an index, because its slot is inside the counted range.
template <class T>
int Indice(const NCTableEntites<T>* table, const std::type_identity_t<T>* e)
{
    if (!e) return -1;
    const T* debut = table->GetElements();
    if (e < debut || e >= debut + table->GetNombre()) return -2; // outside the current table
    return int(e - debut);
}

// Every link of the mesh as table indices, so that two states can be compared across moves.
struct Liens {
    // Ten values per facet (active flag, then vertex, edge and neighbour for each of three sides),
    // five per edge (active flag, then vertex and facet for each of two ends), then the grid
    // cells. Tests compute offsets from this layout, so a value added here shifts them.
    std::vector<int> valeurs;

    explicit Liens(const NCPolyedre& p)
    {
        for (UINT i = 0; i < p.tabFacettes->GetNombre(); ++i) {
            const NCFacette& f = p.tabFacettes->GetElements()[i];
            valeurs.push_back(f.actif);
            for (int k = 0; k < 3; ++k) {
                valeurs.push_back(Indice(p.tabSommets, f.sommets[k]));
                valeurs.push_back(Indice(p.tabAretes, f.aretes[k]));
                valeurs.push_back(Indice(p.tabFacettes, f.voisines[k]));
            }
        }
        for (UINT i = 0; i < p.tabAretes->GetNombre(); ++i) {
            const NCArete& a = p.tabAretes->GetElements()[i];
            valeurs.push_back(a.actif);
            for (int k = 0; k < 2; ++k) {
                valeurs.push_back(Indice(p.tabSommets, a.sommets[k]));
                valeurs.push_back(Indice(p.tabFacettes, a.facettes[k]));
            }
        }
        const NCBox3& g = p.grille;
        for (int i = 0; i < g.nx; ++i)
            for (int j = 0; j < g.ny; ++j)
                for (int k = 0; k < g.nz; ++k) {
                    NCBox* c = g.Cellule(i, j, k);
                    for (UINT n = 0; n < c->sommets.GetNombre(); ++n)
                        valeurs.push_back(Indice(p.tabSommets, c->sommets.Lit(n)));
                    for (UINT n = 0; n < c->aretes.GetNombre(); ++n)
                        valeurs.push_back(Indice(p.tabAretes, c->aretes.Lit(n)));
                    for (UINT n = 0; n < c->facettes.GetNombre(); ++n)
                        valeurs.push_back(Indice(p.tabFacettes, c->facettes.Lit(n)));
                    // Closes the cell with a value Indice does not return, so an entity that slips
                    // from one cell's list into the next changes the sequence.
                    valeurs.push_back(-9);
                }
    }
};

TEST(NCPolyedre, NewPolyhedronIsEmptyWithDefaultParameters)
{
    NCPolyedre p;
    EXPECT_EQ(p.NombreSommets(), 0);
    EXPECT_EQ(p.NombreAretes(), 0);
    EXPECT_EQ(p.NombreFacettes(), 0);
    // The minimum starts far above the maximum: the box is inverted as long as no vertex has been
    // counted.
    EXPECT_EQ(p.boite.m_Min.x, 1e8f);
    EXPECT_EQ(p.boite.m_Max.z, -1e8f);
    EXPECT_FLOAT_EQ(p.tolerance, 0.02f);
    EXPECT_FLOAT_EQ(p.toleranceMax, 0.2f);
    EXPECT_FLOAT_EQ(p.angleVif, 20.0f);
    for (BYTE fait : p.etapesFaites) EXPECT_EQ(fait, 0);
    EXPECT_STREQ(p.nomsEtapes[9], "arretes vives");
    EXPECT_EQ(p.couleur.GetPacked(), 0xFAFA00u);
    EXPECT_FLOAT_EQ(p.couleur.GetDiffus(), 0.7f);
    EXPECT_FLOAT_EQ(p.couleur.GetBrillance(), 50.0f);
    // With no vertex to take in, the computation must leave the box inverted and not collapse it
    // to a point at the origin.
    p.CalculeBoite();
    EXPECT_EQ(p.boite.m_Min.x, 1e8f);
}

TEST(NCPolyedre, NumberingCountsOnlyActiveVertices)
{
    Maillage m;
    Bande(m, 2);
    m.Sommet(1)->Supprime();
    m.Sommet(4)->Supprime();
    // Of six vertices, 0, 2, 3 and 5 remain and receive 0, 1, 2 and 3. The return value is their
    // count, and the deleted ones are marked -1.
    EXPECT_EQ(m.poly.NumeroteSommets(), 4);
    EXPECT_EQ(m.Sommet(0)->indice, 0);
    EXPECT_EQ(m.Sommet(1)->indice, -1);
    EXPECT_EQ(m.Sommet(2)->indice, 1);
    EXPECT_EQ(m.Sommet(5)->indice, 3);
    EXPECT_EQ(m.poly.NombreSommets(), 4);
}

TEST(NCPolyedre, NewFacetReusesTheDeletedSlotFirst)
{
    Maillage m;
    Bande(m, 4);
    m.Facette(5)->Supprime();
    // Starts at true so that the check below proves the call writes false itself when no table
    // moves.
    bool deplace = true;
    NCFacette* f = m.poly.NouvelleFacette(deplace);
    EXPECT_FALSE(deplace);
    EXPECT_EQ(f, m.Facette(5));
    EXPECT_EQ(f->numero, 5);
    EXPECT_EQ(f->actif, 1);
    EXPECT_EQ(f->sommets[0], nullptr);
}

// The slot a scan from index 0 would choose: the first deleted one, else the end.
template <class T>
UINT PremierLibre(const NCTableEntites<T>* table)
{
    UINT i = 0;
    while (i < table->GetNombre() && table->GetElements()[i].actif) ++i;
    return i;
}

TEST(NCPolyedre, NewEntitiesTakeTheLowestFreeSlotWhateverTheOrderOfDeletions)
{
    Maillage m;
    Bande(m, 10);
    Maillage autre; // deletions in another polyhedron must not disturb this one
    Bande(autre, 3);
    // A fixed seed repeats the same sequence on each run, so the step number printed by a failure
    // is enough to find it again.
    unsigned graine = 12345u;
    auto tire = [&](UINT n) {
        graine = graine * 1103515245u + 12345u;
        // The low bits of such a generator repeat with short periods, so they are dropped before
        // the remainder is taken.
        return (graine >> 8) % n;
    };
    for (int pas = 0; pas < 3000; ++pas) {
        const UINT genre = tire(3);
        // Two draws in five create and the others delete. A deletion can hit a slot that is
        // already free, and this must not disturb the choice of the next one either.
        const bool cree = tire(5) < 2;
        bool deplace = false;
        if (genre == 0) {
            // Read before the creation, which fills that very slot.
            const UINT attendu = PremierLibre(m.poly.tabSommets);
            if (cree) {
                EXPECT_EQ(m.poly.NouveauSommet(deplace)->numero, int(attendu)) << "step " << pas;
                continue;
            }
            m.Sommet(int(tire(m.poly.tabSommets->GetNombre())))->Supprime();
        } else if (genre == 1) {
            const UINT attendu = PremierLibre(m.poly.tabAretes);
            if (cree) {
                EXPECT_EQ(m.poly.NouvelleArete(deplace)->numero, int(attendu)) << "step " << pas;
                continue;
            }
            m.Arete(int(tire(m.poly.tabAretes->GetNombre())))->Desactive();
        } else {
            const UINT attendu = PremierLibre(m.poly.tabFacettes);
            if (cree) {
                EXPECT_EQ(m.poly.NouvelleFacette(deplace)->numero, int(attendu)) << "step " << pas;
                continue;
            }
            m.Facette(int(tire(m.poly.tabFacettes->GetNombre())))->Supprime();
            // The other strip has 3 x 2 = 6 facets, and the one deleted here is recreated at once
            // in the same slot, so its table stays at six while its deletions interleave with
            // those of the main mesh.
            autre.Facette(int(tire(6)))->Supprime();
            autre.poly.NouvelleFacette(deplace);
        }
    }
    // Growth past the first capacity happened, with deleted slots left behind.
    EXPECT_GT(m.poly.tabFacettes->Capacite(), 20u);
    m.poly.Compacte();
    const UINT compactes = m.poly.tabFacettes->GetNombre();
    bool deplace = false;
    // Compaction leaves no gap, so the next facet goes at the end. A free slot remembered from
    // before the compaction would give a smaller number.
    EXPECT_EQ(m.poly.NouvelleFacette(deplace)->numero, int(compactes));
    m.poly.Vide();
    // Rebuilding in the same polyhedron checks that emptying also resets the search for free
    // slots: facet 0, once deleted, must be found again.
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    m.Facette(0)->Supprime();
    EXPECT_EQ(m.poly.NouvelleFacette(deplace), m.Facette(0));
}

// In tables of thousands of entities, a free slot far past the last one taken, then none (the
// table's end), then slots the long searches passed and that were deleted afterwards: each new
// entity takes the slot a scan from index 0 would choose.
TEST(NCPolyedre, NewEntitiesFarPastTheBoundTakeTheLowestFreeSlot)
{
    Maillage m;
    Bande(m, 6000);
    bool deplace = false;
    // Returns the number and not the address, because a creation at the end of the table may move
    // the storage.
    auto facette = [&] { return UINT(m.poly.NouvelleFacette(deplace)->numero); };
    auto arete = [&] { return UINT(m.poly.NouvelleArete(deplace)->numero); };
    const UINT facettes = m.poly.tabFacettes->GetNombre(), aretes = m.poly.tabAretes->GetNombre();
    // 6000 squares make 12000 facets, enough for the fixed indices used below.
    ASSERT_GT(facettes, 10000u);
    for (int k : {3, 9000, 11000}) m.Facette(k)->Supprime();
    for (int k : {10, 15000}) m.Arete(k)->Desactive();
    // The three holes are filled in rising order, then the table is full and the new facet is
    // appended at index facettes.
    for (UINT attendu : {3u, 9000u, 11000u, facettes}) EXPECT_EQ(facette(), attendu);
    for (UINT attendu : {10u, 15000u, aretes}) EXPECT_EQ(arete(), attendu);
    // Both slots lie below the last one taken and are freed in falling order, so the search has to
    // come back to 500 first, then go to 10000, then append again.
    for (int k : {10000, 500}) m.Facette(k)->Supprime();
    m.Arete(12000)->Desactive();
    for (UINT attendu : {500u, 10000u, facettes + 1}) EXPECT_EQ(facette(), attendu);
    for (UINT attendu : {12000u, aretes + 1}) EXPECT_EQ(arete(), attendu);
    EXPECT_EQ(PremierLibre(m.poly.tabFacettes), m.poly.tabFacettes->GetNombre());
}

TEST(NCPolyedre, NewFacetOnAFullTableGrowsAllTablesAndKeepsEveryLink)
{
    Maillage m;
    Bande(m, 3);
    const Liens avant(m.poly);
    const UINT capacite = m.poly.tabFacettes->Capacite();
    // The rest of the test needs a full facet table: with a spare slot the creation would not move
    // anything.
    ASSERT_EQ(m.poly.tabFacettes->GetNombre(), capacite);
    bool deplace = false;
    NCFacette* f = m.poly.NouvelleFacette(deplace);
    EXPECT_TRUE(deplace);
    EXPECT_EQ(m.poly.tablesReallouees, 1);
    EXPECT_GE(m.poly.tabFacettes->Capacite(), capacite + 1000);
    // The vertex table held 8 entries and was not the one that ran out, yet it grows in the same
    // move.
    EXPECT_GE(m.poly.tabSommets->Capacite(), 8u + 1000u);
    EXPECT_EQ(f, &m.poly.tabFacettes->GetElements()[6]);
    EXPECT_EQ(f->numero, 6);
    const Liens apres(m.poly);
    std::vector<int> attendu = avant.valeurs;
    // The six old facets take 6 x 10 = 60 values, so the new one appears at offset 60: active,
    // with nine null links. Everything before and after must be unchanged, edges and grid cells
    // included.
    attendu.insert(attendu.begin() + 6 * 10, {1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(apres.valeurs, attendu);
}

TEST(NCPolyedre, SeveralMovesKeepLinksGridListsAndProximityRecords)
{
    Maillage m;
    Bande(m, 5);
    m.poly.CompteAretesFrontiere();
    // Proximity records that name other entities, on a vertex and on a border edge.
    NCSommet* s0 = m.Sommet(0);
    NCArete* bord = nullptr;
    // Keeps the last edge of type 2 that does not end at vertex 0, so that the record tying the
    // two together joins separate entities.
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i)
        if (m.Arete(int(i))->type == 2 && !m.Arete(int(i))->APourSommet(s0)) bord = m.Arete(int(i));
    ASSERT_NE(bord, nullptr);
    // The lists of a record run in parallel: entry n of the near edges goes with entry n of their
    // distances and of their feet, so all of them are filled together.
    s0->SetProjection(new NCProjectionSommet(s0));
    *s0->Projection()->sommetsVoisins.AjouteElement() = m.Sommet(3);
    *s0->Projection()->distancesSommets.AjouteElement() = 1.0f;
    *s0->Projection()->aretesVoisines.AjouteElement() = bord;
    *s0->Projection()->distancesAretes.AjouteElement() = 1.0f;
    *s0->Projection()->piedsAretes.AjouteElement() = NCVecteur3D();
    // The link back from the edge to the vertex; the last check of the test relies on it.
    bord->AjouteSommetProche(s0);
    bord->SetProjection(new NCProjectionArete(bord));
    // The number outlives the moves below, whereas bord and s0 point into storage that will be
    // replaced.
    const int numeroBord = bord->numero;

    const Liens avant(m.poly);
    std::vector<NCSommet*> crees;
    int deplacements = 0;
    for (int i = 0; i < 3500; ++i) {
        bool deplace = false;
        NCSommet* s = m.poly.NouveauSommet(deplace);
        if (deplace) ++deplacements;
        // The position comes before the insertion, since the grid is given only the vertex to
        // place it by.
        s->SetPosition(NCVecteur3D(0.5f, 0.5f, 0.0f));
        m.poly.grille.AjouteSommet(s);
    }
    EXPECT_GE(deplacements, 3);
    // Fetched after the loop, because each move makes earlier table addresses useless.
    const NCSommet* sommets = m.poly.tabSommets->GetElements();
    const NCArete* aretes = m.poly.tabAretes->GetElements();
    // The original links, compared over the entities that existed before.
    const Liens apres(m.poly);
    // Ten facets of ten values, then five per edge. The comparison stops there because the new
    // vertices lengthen the grid lists that follow.
    const size_t liensFacettesAretes = 10 * 10 + 5 * size_t(m.poly.tabAretes->GetNombre());
    ASSERT_GE(apres.valeurs.size(), liensFacettesAretes);
    EXPECT_TRUE(
        std::equal(avant.valeurs.begin(), avant.valeurs.begin() + long(liensFacettesAretes), apres.valeurs.begin()));
    // A -2 would be a link still pointing into a former table.
    for (int v : apres.valeurs) EXPECT_NE(v, -2);
    // Records follow their entities.
    const NCSommet& n0 = sommets[0];
    ASSERT_NE(n0.Projection(), nullptr);
    EXPECT_EQ(n0.Projection()->sommet, &n0);
    EXPECT_EQ(n0.Projection()->sommetsVoisins.GetPremier()->valeur, &sommets[3]);
    EXPECT_EQ(n0.Projection()->aretesVoisines.GetPremier()->valeur, &aretes[numeroBord]);
    const NCArete& nb = aretes[numeroBord];
    ASSERT_NE(nb.Projection(), nullptr);
    EXPECT_EQ(nb.Projection()->arete, &nb);
    ASSERT_NE(nb.SommetsProches(), nullptr);
    EXPECT_EQ(nb.SommetsProches()->GetPremier()->valeur, &n0);
    EXPECT_EQ(nb.Projection()->projectionsExtremites[0], nb.sommets[0]->Projection());
    // Withdrawing the vertex record removes it from the edge's list.
    m.poly.tabSommets->GetElements()[0].SupprimeProjection();
    EXPECT_EQ(nb.SommetsProches()->GetNombre(), 0u);
}

TEST(NCPolyedre, CompactionKeepsActiveEntitiesInOrderWithTheirLinks)
{
    Maillage m;
    Bande(m, 3);
    // Delete the last square: facets 4 and 5, the edges only they used, and vertex 7.
    m.Facette(4)->Supprime();
    m.Facette(5)->Supprime();
    m.poly.CompteAretesFrontiere();
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i) {
        NCArete* a = m.Arete(int(i));
        // Picks the edges left without a facet: 4-6, 6-7, 4-7 and 5-7. Edge 4-5 stays, as facet 2
        // still uses it.
        if (a->actif && !a->facettes[0] && !a->facettes[1]) a->Supprime();
    }
    m.Sommet(7)->Supprime();
    m.Sommet(6)->Supprime();
    m.Facette(0)->Supprime(); // a hole in the middle of the facet table too
    const int facettes = m.poly.NombreFacettes();
    const int aretes = m.poly.NombreAretes();
    // Copied by value, since compaction can put another vertex at that address.
    const NCVecteur3D coin = *m.Facette(3)->sommets[2];

    const int frontiere = m.poly.Compacte();
    EXPECT_EQ(m.poly.tabFacettes->GetNombre(), UINT(facettes));
    EXPECT_EQ(m.poly.tabAretes->GetNombre(), UINT(aretes));
    EXPECT_EQ(m.poly.tabSommets->GetNombre(), 6u);
    EXPECT_EQ(frontiere, m.poly.CompteAretesFrontiere());
    for (UINT i = 0; i < m.poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = m.poly.tabFacettes->GetElements()[i];
        EXPECT_EQ(f.numero, int(i));
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(Indice(m.poly.tabSommets, f.sommets[k]), 0);
            EXPECT_GE(Indice(m.poly.tabAretes, f.aretes[k]), 0);
            EXPECT_NE(Indice(m.poly.tabFacettes, f.voisines[k]), -2);
            // The link must hold both ways: each edge a facet names has that facet on one of its
            // two sides.
            EXPECT_TRUE(f.aretes[k]->facettes[0] == &f || f.aretes[k]->facettes[1] == &f);
        }
    }
    // Former facet 3 is now facet 2, same corner position.
    const NCFacette& ex3 = m.poly.tabFacettes->GetElements()[2];
    EXPECT_EQ(ex3.sommets[2]->x, coin.x);
    EXPECT_EQ(ex3.sommets[2]->y, coin.y);
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i) {
        const NCArete& a = m.poly.tabAretes->GetElements()[i];
        EXPECT_EQ(a.numero, int(i));
        EXPECT_GE(Indice(m.poly.tabSommets, a.sommets[0]), 0);
        // An edge may have an empty side, so -1 passes here and only an address outside the table
        // fails.
        EXPECT_NE(Indice(m.poly.tabFacettes, a.facettes[0]), -2);
        EXPECT_NE(Indice(m.poly.tabFacettes, a.facettes[1]), -2);
    }
    for (int v : Liens(m.poly).valeurs) EXPECT_NE(v, -2);
}

TEST(NCPolyedre, EmptyingForgetsLinksAndTheAssignmentCopiesNormalsOnly)
{
    Maillage m;
    Bande(m, 2);
    m.poly.normales.Dimensionne(2);
    *m.poly.normales.AjouteElement() = NCVecteur3D(0, 0, 1);
    m.poly.etapesFaites[3] = 1;
    m.poly.stat.nbFacettesInitial = 4;
    m.poly.fil.AjouteElement()->Set(NCVecteur3D(1, 2, 3), 3);
    NCPolyedre autre;
    // Only the normals come across: the facet count of the target stays 0 although the source has
    // four.
    autre = m.poly;
    EXPECT_EQ(autre.normales.GetNombre(), 1u);
    EXPECT_EQ(autre.normales.GetElements()[0].z, 1.0f);
    EXPECT_EQ(autre.NombreFacettes(), 0);

    m.poly.Vide();
    EXPECT_EQ(m.poly.NombreFacettes(), 0);
    EXPECT_EQ(m.poly.normales.GetNombre(), 0u);
    EXPECT_EQ(m.poly.fil.GetNombre(), 0u);
    EXPECT_EQ(m.poly.etapesFaites[3], 0);
    EXPECT_EQ(m.poly.stat.nbFacettesInitial, 0);
    EXPECT_EQ(m.poly.grille.Cellule(0, 0, 0)->facettes.GetNombre(), 0u);
    // A slot taken again carries nothing of the former mesh, even once the grid that
    // held it has been rebuilt (its former cells are freed).
    m.poly.grille.Construit(3, 3, 3, m.poly.boite, 0.02f);
    bool deplace = false;
    NCArete* a = m.poly.NouvelleArete(deplace);
    // Emptying kept the storage, so the first edge afterwards needs no reallocation.
    EXPECT_FALSE(deplace);
    EXPECT_EQ(a->boites.GetNombre(), 0u);
    EXPECT_EQ(a->facettes[0], nullptr);
}

TEST(NCPolyedre, NumbersAndListsConvertBothWays)
{
    Maillage m;
    Bande(m, 2);
    NCListeS<NCSommet*> sommets;
    *sommets.AjouteElement() = m.Sommet(4);
    *sommets.AjouteElement() = m.Sommet(1);
    NCListeS<int> numeros;
    m.poly.ListeSommets(sommets, numeros);
    ASSERT_EQ(numeros.GetNombre(), 2u);
    EXPECT_EQ(*numeros.Element(0), 4);
    NCListeS<NCSommet*> retour;
    m.poly.ListeDepuisNumeros(numeros, retour, 1);
    EXPECT_EQ(*retour.Element(1), m.Sommet(1));
    // Kind 2 stands for edges and does not match a list of vertices: the result is emptied,
    // including the two entries left by the call before.
    m.poly.ListeDepuisNumeros(numeros, retour, 2);
    EXPECT_EQ(retour.GetNombre(), 0u);
    NCListeS<NCArete*> aretes;
    *numeros.AjouteElement() = 999;
    // The same numbers now select edges. 999 is beyond the table and gives a null entry instead of
    // being skipped, so positions in both lists still correspond.
    m.poly.ListeDepuisNumeros(numeros, aretes, 2);
    ASSERT_EQ(aretes.GetNombre(), 3u);
    EXPECT_EQ(*aretes.Element(0), m.Arete(4));
    EXPECT_EQ(*aretes.Element(2), nullptr);
}

} // namespace
} // namespace NCPolyTool
