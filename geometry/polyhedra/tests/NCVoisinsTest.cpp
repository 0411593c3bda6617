/*
 * Checks how facets, edges and grid cells are linked to each other, after a full build, a rebuild
 * of the whole mesh and rebuilds limited to a list of facets. Small shapes with known counts pin
 * down the slot conventions, edge direction and border detection. A large damaged sheet is linked
 * twice, by threads and by a serial walk, and every link is compared as a table position. The
 * local tests spoil a few facets first and expect the rebuild to restore the links, or to throw
 * when a table has to move.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Adds up list entries, not edges: an edge filed in three cells counts three times. An edge filed
// twice in one cell would thus show here while the number of edges stays right.
int AretesDansCellules(const NCBox3& grille)
{
    int n = 0;
    for (int i = 0; i < grille.nx; ++i)
        for (int j = 0; j < grille.ny; ++j)
            for (int k = 0; k < grille.nz; ++k) n += int(grille.Cellule(i, j, k)->aretes.GetNombre());
    return n;
}

// A welded wavy sheet of 150 x 150 quads (enough facets to be linked on several threads), with
// a copy turned over of some facets (sides of three facets), inactive facets and a corner of
// vertices moved out of the grid; corneDouble gives one facet a corner twice.
void RelieFeuille(NCPolyedre& poly, bool corneDouble, bool indexOuvert)
{
    // 150 x 150 quads make 45000 facets, and the turned copies add 232, one for every 97th quad.
    constexpr int n = 150;
    std::vector<NCVecteur3D> p;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            p.push_back(NCVecteur3D(float(i), float(j), 3.0f * std::sin(0.3f * float(i)) * std::cos(0.2f * float(j))));
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Points are numbered row by row, 151 to a row, so c is the corner diagonally opposite
            // a.
            const int a = i * (n + 1) + j, b = a + 1, c = a + n + 2, d = a + n + 1;
            t.push_back({{a, b, c}});
            t.push_back({{a, c, d}});
            if ((i * n + j) % 97 == 0) t.push_back({{c, b, a}});
        }
    Essai::RemplitSoupe(poly, Essai::Soupe(p, t));
    // The soup gives triangles their own corners; until they are welded, neighbouring facets share
    // no vertex and no common side can be found. The damage below comes after the weld so that it
    // acts on the shared vertices.
    poly.FactoriseSommets(0.02f);
    NCFacette* f = poly.tabFacettes->GetElements();
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); i += 113) f[i].actif = 0;
    NCSommet* s = poly.tabSommets->GetElements();
    // Shifts the vertices of the corner by 10000 along x; the facets joining them to the rest are
    // stretched across the border of the grid.
    for (UINT i = 0; i < poly.tabSommets->GetNombre(); ++i)
        if (s[i].x < 3.5f && s[i].y < 3.5f) s[i].x -= 1.0e4f;
    if (corneDouble) f[5].sommets[2] = f[5].sommets[0];
    // An open index selects the serial walk in CalculeVoisins, so this flag is the one difference
    // between the two meshes being compared.
    if (indexOuvert) poly.grille.OuvreIndex();
    poly.CalculeVoisins(0.02f);
    poly.grille.FermeIndex();
}

// Every link of the edges, facets and cells, as places in their tables (-1 for none).
std::vector<long> Liens(const NCPolyedre& poly)
{
    // Two meshes live at different addresses, so pointers cannot be compared directly; their
    // distance from the start of the table can.
    const NCSommet* s = poly.tabSommets->GetElements();
    const NCArete* a = poly.tabAretes->GetElements();
    const NCFacette* f = poly.tabFacettes->GetElements();
    const NCBox3& g = poly.grille;
    std::vector<long> l;
    // type_identity_t keeps the first argument out of template deduction: T comes from the table
    // pointer alone, and a null or non-const pointer converts to it.
    auto place = [&]<class T>(const std::type_identity_t<T>* x, const T* debut) {
        l.push_back(x ? long(x - debut) : -1L);
    };
    // A cell is written as one number, (x * ny + y) * nz + z. The closing -2 differs from any
    // place and from the -1 for null, so an entry that slips from one list into the next is
    // noticed.
    auto cellules = [&](const CellulesEntite& boites) {
        for (CelluleEntite b = boites.GetPremier(); b; b = b->Suivant())
            l.push_back((long(b->valeur->indiceX) * g.ny + b->valeur->indiceY) * g.nz + b->valeur->indiceZ);
        l.push_back(-2);
    };
    l.push_back(long(poly.tabAretes->GetNombre()));
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) {
        l.push_back(a[i].actif);
        l.push_back(a[i].numero);
        for (int k = 0; k < 2; ++k) place(a[i].sommets[k], s);
        for (int k = 0; k < 2; ++k) place(a[i].facettes[k], f);
        cellules(a[i].boites);
    }
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        for (int k = 0; k < 3; ++k) place(f[i].aretes[k], a);
        for (int k = 0; k < 3; ++k) place(f[i].voisines[k], f);
        cellules(f[i].boites);
    }
    for (int i = 0; i < g.nx; ++i)
        for (int j = 0; j < g.ny; ++j)
            for (int k = 0; k < g.nz; ++k) {
                NCBox* c = g.Cellule(i, j, k);
                for (UINT e = 0; e < c->aretes.GetNombre(); ++e) place(c->aretes.Lit(e), a);
                l.push_back(-2);
                for (UINT e = 0; e < c->facettes.GetNombre(); ++e) place(c->facettes.Lit(e), f);
                l.push_back(-2);
            }
    return l;
}

// With the grid's index open the sides are linked by one walk in facet order: the links and
// the cells' lists made on several threads must be the same, edge for edge.
TEST(NCVoisins, LinksMadeOnSeveralThreadsAreThoseOfTheWalkInFacetOrder)
{
    for (bool corneDouble : {false, true}) {
        NCPolyedre enParallele, enSerie;
        RelieFeuille(enParallele, corneDouble, false);
        RelieFeuille(enSerie, corneDouble, true);
        // Makes sure the sheet is still big enough for the threaded path; a smaller mesh could let
        // the test pass without running it.
        ASSERT_GT(enParallele.tabFacettes->GetNombre(), 40000u);
        EXPECT_GT(enParallele.CompteAretesFrontiere(), 0) << corneDouble;
        EXPECT_TRUE(Liens(enParallele) == Liens(enSerie)) << corneDouble;
    }
}

// Twelve triangles have 36 sides, each shared by two, hence 18 edges: the twelve of the cube and
// one diagonal on each of the six faces.
TEST(NCVoisins, ClosedCubeGetsEighteenInteriorEdgesAndReciprocalNeighbours)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    EXPECT_EQ(poly.NombreSommets(), 8);
    EXPECT_EQ(poly.NombreAretes(), 18);
    EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
    EXPECT_EQ(poly.aretesFrontiere.GetNombre(), 0u);
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        EXPECT_EQ(f.numero, int(i));
        EXPECT_GT(f.boites.GetNombre(), 0u);
        for (int e = 0; e < 3; ++e) {
            ASSERT_NE(f.voisines[e], nullptr);
            EXPECT_EQ(f.aretes[e]->type, 1);
        }
    }
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

// Two triangles over a square have 6 sides and 5 edges, as the diagonal is shared. Four of those
// edges are border.
TEST(NCVoisins, EdgeEndsFollowTheFirstFacetAndTwoFacetsShareOneEdge)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    m.poly.CalculeVoisins(0.02f);
    EXPECT_EQ(m.poly.NombreAretes(), 5);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    NCFacette* f0 = m.Facette(0);
    NCFacette* f1 = m.Facette(1);
    // The diagonal 0-2 is side 2 -> 0 of facet 0 (its edge 1).
    NCArete* diagonale = f0->aretes[1];
    ASSERT_NE(diagonale, nullptr);
    // The edge runs from vertex 2 to vertex 0 because facet 0, which created it, walks the side
    // that way; facet 1 walks it in the other direction.
    EXPECT_EQ(diagonale->sommets[0], m.Sommet(2));
    EXPECT_EQ(diagonale->sommets[1], m.Sommet(0));
    EXPECT_EQ(diagonale->facettes[0], f0);
    EXPECT_EQ(diagonale->facettes[1], f1);
    EXPECT_EQ(diagonale->type, 1);
    // Slot k of voisines is the facet across slot k of aretes, and both lie opposite corner k. The
    // same diagonal is slot 1 in facet 0 and slot 2 in facet 1.
    EXPECT_EQ(f0->voisines[1], f1);
    EXPECT_EQ(f1->voisines[2], f0);
    EXPECT_EQ(f1->aretes[2], diagonale);
}

TEST(NCVoisins, SingleTriangleHasThreeBorderEdges)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0)}, {{{0, 1, 2}}});
    m.poly.CalculeVoisins(0.02f);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
    EXPECT_EQ(m.poly.aretesFrontiere.GetNombre(), 3u);
    // With no facet on the other side the neighbour slot stays null, so code that walks neighbours
    // has to test it.
    for (int e = 0; e < 3; ++e) EXPECT_EQ(m.Facette(0)->voisines[e], nullptr);
}

// All three facets use the side 0-1, but an edge has room for two. The last one linked replaces
// the second, and the first keeps its place.
TEST(NCVoisins, ThirdFacetOnOnePairOverwritesTheSecond)
{
    Maillage m;
    m.Construit(
        {NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(1, 2, 0), NCVecteur3D(1, -2, 0), NCVecteur3D(1, 0, 2)},
        {{{0, 1, 2}}, {{1, 0, 3}}, {{1, 0, 4}}});
    m.poly.CalculeVoisins(0.02f);
    NCArete* commune = m.Facette(0)->aretes[2];
    ASSERT_NE(commune, nullptr);
    EXPECT_EQ(commune->facettes[0], m.Facette(0));
    EXPECT_EQ(commune->facettes[1], m.Facette(2));
    // Facet 1 still points to the edge although the edge no longer points back: on such sides the
    // links are not reciprocal.
    EXPECT_EQ(m.Facette(1)->aretes[2], commune);
    // Nine sides, with three of them on one edge: 9 - 2 = 7.
    EXPECT_EQ(m.poly.NombreAretes(), 7);
}

TEST(NCVoisins, FullRebuildKeepsCountsWithoutDuplicateBinning)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    // Taken after the first linking as the reference. Both rebuilds must empty or reuse the cells'
    // lists, or this total would grow while the edge count stayed at 18.
    const int dansCellules = AretesDansCellules(poly.grille);
    poly.RecalculeVoisins();
    EXPECT_EQ(poly.NombreAretes(), 18);
    EXPECT_EQ(AretesDansCellules(poly.grille), dansCellules);
    EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
    poly.CalculeVoisins(0.02f);
    EXPECT_EQ(poly.NombreAretes(), 18);
    EXPECT_EQ(AretesDansCellules(poly.grille), dansCellules);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

// The facets of the list are turned over, so the outside neighbours run the shared
// edges the same way: the rebuild must turn them back.
TEST(NCVoisins, LocalRebuildOrientsTheListFromAnOutsideNeighbour)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    NCListeS<NCFacette*> liste;
    for (int i : {2, 3}) { // the two facets of the top face
        NCFacette* f = &poly.tabFacettes->GetElements()[i];
        f->Inverse();
        *liste.AjouteElement() = f;
    }
    poly.RecalculeVoisinsLocaux(liste);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
    for (int i : {2, 3}) {
        // Works on a copy so that computing the normal leaves the mesh's own facet as the rebuild
        // made it. A z above 0.5 means the top facet faces up again.
        NCFacette copie = poly.tabFacettes->GetElements()[i];
        copie.CalculeNormale();
        EXPECT_GT(copie.normale.z, 0.5f) << i;
    }
    EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
    EXPECT_EQ(poly.NombreAretes(), 18);
}

TEST(NCVoisins, PropagationCountsReachedFacetsAndInversions)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    NCListeS<NCFacette*> liste;
    NCFacette* f = poly.tabFacettes->GetElements();
    for (int i = 0; i < 12; ++i) *liste.AjouteElement() = &f[i];
    // Neither turned facet is the seed, so the spread has to turn back exactly these two to match
    // facet 0.
    f[5].Inverse();
    f[9].Inverse();
    int inversions = 0;
    // The seed itself is not marked: it is reached again through its neighbours.
    EXPECT_EQ(poly.PropageOrientation(&f[0], liste, &inversions), 12);
    EXPECT_EQ(inversions, 2);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCVoisins, LocalRebuildThatMovesTheTablesThrowsOne)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 2, 0)},
                {{{0, 1, 2}}});
    // The edge table must be exactly full here: the next new edge then forces it to grow, which
    // moves the edges and leaves pointers to them dangling.
    ASSERT_EQ(m.poly.tabAretes->GetNombre(), m.poly.tabAretes->Capacite());
    NCFacette* f = m.Facette(0);
    f->sommets[2] = m.Sommet(3); // side 1-3 has no edge yet
    NCListeS<NCFacette*> liste;
    *liste.AjouteElement() = f;
    // The inner handler checks the value of the exception, then throws it on so that EXPECT_THROW
    // can still see its type.
    EXPECT_THROW(
        {
            try {
                m.poly.RecalculeVoisinsLocaux(liste);
            } catch (int code) {
                EXPECT_EQ(code, 1);
                throw;
            }
        },
        int);
    EXPECT_EQ(m.poly.tablesReallouees, 1);
}

TEST(NCVoisins, RebuildAroundRelinksTheFacetsOfTheCorners)
{
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    m.poly.CalculeVoisins(0.02f);
    NCFacette* f = m.Facette(0);
    // Cuts the links from facet 0 outward only; its edges and neighbours still point to it, so the
    // rebuild starts from a half-linked state.
    for (int k = 0; k < 3; ++k) {
        f->aretes[k] = nullptr;
        f->voisines[k] = nullptr;
    }
    NCListeS<NCFacette*> liste;
    *liste.AjouteElement() = f;
    m.poly.RecalculeVoisinsAutour(liste);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    // Bit 4 of marque must be clear on the corners once the rebuild is over; a bit left set could
    // mislead later work that reads it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.Sommet(i)->marque & 4, 0);
    // Runs the other local rebuild on links that are already sound. The count of 4 * 3 / 2 = 6
    // edges shows that it adds no duplicates.
    m.poly.RecalculeVoisinsParBoites(liste);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    EXPECT_EQ(m.poly.NombreAretes(), 6);
}

} // namespace
} // namespace NCPolyTool
