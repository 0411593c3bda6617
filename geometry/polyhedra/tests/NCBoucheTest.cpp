/*
 * Closes holes and refills patches on small hand-built meshes, then checks the counts, the links
 * and the facet directions that result. The tests first build a Maillage, then collect vertices
 * and edges from it through pointers into its tables, and hand these to an NCContour or call the
 * polyhedron's own hole filling. Border edge counts taken before a repair confirm that the
 * intended hole exists, so a wrong fixture fails before the repair is judged. Expected numbers
 * follow from the geometry: a closed cube has 8 vertices, 12 facets and 18 edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// A cube of side 2 without its top face (facets 2 and 3): a square hole on z = 2.
void CubeOuvert(Maillage& m)
{
    std::vector<std::array<int, 3>> t = Essai::TrianglesCube();
    // The end of the range is excluded, so 10 of the 12 facets stay. The diagonal between the two
    // removed facets goes with them, which leaves 17 edges.
    t.erase(t.begin() + 2, t.begin() + 4);
    m.Construit(Essai::PointsCube(), t);
}

// Fills the two lists in step. The vertex list is closed by repeating its first entry, so indices
// 4, 5, 7, 6 give five vertices but four edges, the last one joining 6 back to 4 through the
// modulo.
void Bord(Maillage& m, const std::vector<int>& indices, NCListeS<NCSommet*>& boucle, NCListeS<NCArete*>& bords)
{
    for (int i : indices) *boucle.AjouteElement() = m.Sommet(i);
    *boucle.AjouteElement() = m.Sommet(indices[0]);
    for (size_t i = 0; i < indices.size(); ++i) {
        NCArete* a = NCArete::Trouve(m.Sommet(indices[i]), m.Sommet(indices[(i + 1) % indices.size()]), m.poly.grille);
        // A fatal assertion returns from this helper only, so the calling test goes on with the
        // edges found so far.
        ASSERT_NE(a, nullptr);
        *bords.AjouteElement() = a;
    }
}

int NormalesSortantes(NCPolyedre& poly)
{
    int n = 0;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        // This is a copy: the recomputed normal goes into it and the table's entry keeps its own.
        NCFacette f = poly.tabFacettes->GetElements()[i];
        if (!f.actif) continue;
        f.CalculeNormale();
        // The cube's centre is (1, 1, 1). On the face z = 2 the vector from the centre to a
        // barycentre has z = 1, so a normal of (0, 0, 1) gives a product of 1 and counts as
        // outward.
        if (f.normale.ProduitScalaire(f.Barycentre() - NCVecteur3D(1, 1, 1)) > 0.0f) ++n;
    }
    return n;
}

TEST(NCBouche, SquareHoleClosesWithTwoFacetsAndOneEdge)
{
    // The same hole is walked in both directions. Twelve outward normals are expected each time,
    // so the direction of the loop must not decide how the new facets are turned.
    for (bool inverse : {false, true}) {
        Maillage m;
        CubeOuvert(m);
        ASSERT_EQ(m.poly.CompteAretesFrontiere(), 4);
        NCListeS<NCSommet*> boucle;
        NCListeS<NCArete*> bords;
        Bord(m, inverse ? std::vector<int>{4, 6, 7, 5} : std::vector<int>{4, 5, 7, 6}, boucle, bords);
        NCContour c;
        ASSERT_TRUE(c.Bouche(m.poly, boucle, bords, 0.02f));
        EXPECT_EQ(c.facettes.GetNombre(), 2u);
        EXPECT_EQ(m.poly.NombreFacettes(), 12);
        // The 17 edges of the open cube plus the one diagonal that splits the square.
        EXPECT_EQ(m.poly.NombreAretes(), 18);
        EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
        EXPECT_EQ(NormalesSortantes(m.poly), 12);
    }
}

TEST(NCBouche, LoopThroughAVertexTwiceIsRefused)
{
    Maillage m;
    CubeOuvert(m);
    NCListeS<NCSommet*> boucle;
    // Vertex 4 at both ends is the normal closure; its third occurrence, in the middle, is the
    // repeat under test.
    for (int i : {4, 5, 7, 4, 6, 4}) *boucle.AjouteElement() = m.Sommet(i);
    NCListeS<NCArete*> bords;
    NCContour c;
    EXPECT_FALSE(c.Bouche(m.poly, boucle, bords, 0.02f));
    EXPECT_EQ(m.poly.NombreFacettes(), 10);
}

TEST(NCBouche, FullTablesGrowOnceBeforeTheHoleIsClosed)
{
    Maillage m;
    CubeOuvert(m);
    // Without a full table the fill would find room for its two facets and the growth would not be
    // exercised.
    ASSERT_EQ(m.poly.tabFacettes->GetNombre(), m.poly.tabFacettes->Capacite());
    const UINT capacite = m.poly.tabFacettes->Capacite();
    NCListeS<NCSommet*> boucle;
    NCListeS<NCArete*> bords;
    Bord(m, {4, 5, 7, 6}, boucle, bords);
    NCContour c;
    ASSERT_TRUE(c.Bouche(m.poly, boucle, bords, 0.02f));
    EXPECT_EQ(m.poly.tablesReallouees, 1);
    EXPECT_GE(m.poly.tabFacettes->Capacite(), capacite + 1000);
    // The caller's list must name vertex 4 at its current address after the growth.
    EXPECT_EQ(boucle.GetPremier()->valeur, m.Sommet(4));
    EXPECT_EQ(m.poly.NombreFacettes(), 12);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// A flat 2 x 2 grid of squares split along their diagonals; the patch around the
// middle vertex holds six facets.
void Grille(Maillage& m)
{
    std::vector<NCVecteur3D> p;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) p.push_back(NCVecteur3D(2.0f * float(i), 2.0f * float(j), 0));
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // Vertices are numbered row by row, three to a row. The first square has a = 0, b = 1,
            // c = 4, d = 3 and gives facets (0, 1, 4) and (0, 4, 3), so the diagonal runs from a
            // to c.
            const int a = 3 * j + i, b = a + 1, c = a + 4, d = a + 3;
            t.push_back({{a, b, c}});
            t.push_back({{a, c, d}});
        }
    m.Construit(p, t);
}

TEST(NCRemplit, PatchBoundaryIsWalkedAndThePatchRefilled)
{
    Maillage m;
    Grille(m);
    NCContour c;
    ASSERT_TRUE(c.ConstruitBord(m.Facette(0), m.Facette(1), m.Sommet(4), 0.02f));
    EXPECT_EQ(c.facettes.GetNombre(), 6u);
    std::vector<NCSommet*> boucle;
    for (NCNoeudListeS<NCSommet*>* n = c.sommets.GetPremier(); n; n = n->Suivant()) boucle.push_back(n->valeur);
    const std::vector<NCSommet*> attendue = {m.Sommet(0), m.Sommet(1), m.Sommet(5), m.Sommet(8),
                                             m.Sommet(7), m.Sommet(3), m.Sommet(0)};
    EXPECT_EQ(boucle, attendue);
    EXPECT_EQ(c.GetNombre(), 6u);

    ASSERT_TRUE(c.Remplit(m.poly, 0.02f));
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 6);
    // The grid starts with 16 edges. Removing vertex 4 takes its 6 spokes, and splitting the
    // six-sided hole into 4 facets adds 3 edges: 16 - 6 + 3 = 13.
    EXPECT_EQ(m.poly.NombreAretes(), 13);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 8);
    // Six facets left and four came, yet the table still has its 8 entries: the new facets use
    // freed places instead of being appended.
    EXPECT_EQ(m.poly.tabFacettes->GetNombre(), 8u);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// Two facets that meet only at vertex 0: the walk closes around the first one, and
// the refill replaces the whole patch by that boundary, dropping the other wing.
TEST(NCRemplit, PinchedPatchKeepsTheFirstClosedBoundary)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(-2, 0, 0),
                 NCVecteur3D(-2, -2, 0)},
                {{{0, 1, 2}}, {{0, 3, 4}}});
    NCContour c;
    ASSERT_TRUE(c.ConstruitBord(m.Facette(0), m.Facette(1), m.Sommet(0), 0.02f));
    std::vector<NCSommet*> boucle;
    for (NCNoeudListeS<NCSommet*>* n = c.sommets.GetPremier(); n; n = n->Suivant()) boucle.push_back(n->valeur);
    EXPECT_EQ(boucle, (std::vector<NCSommet*>{m.Sommet(0), m.Sommet(1), m.Sommet(2), m.Sommet(0)}));
    ASSERT_TRUE(c.Remplit(m.poly, 0.02f));
    EXPECT_EQ(m.poly.NombreFacettes(), 1);
    EXPECT_FALSE(m.Sommet(3)->actif);
    EXPECT_FALSE(m.Sommet(4)->actif);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
}

TEST(NCTrouTriangle, MissingFacetOfACubeIsClosedAndOrientedLikeItsNeighbours)
{
    Maillage m;
    std::vector<std::array<int, 3>> t = Essai::TrianglesCube();
    t.erase(t.begin() + 6);
    m.Construit(Essai::PointsCube(), t);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 3);
    EXPECT_EQ(m.poly.BoucheTrousTriangles(0.02f, true), 1);
    EXPECT_EQ(m.poly.NombreFacettes(), 12);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    EXPECT_EQ(NormalesSortantes(m.poly), 12);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// Two holes of three edges, on the bottom and top faces: the walk goes on past the first fill
// and closes the second in the same call.
TEST(NCTrouTriangle, EveryThreeEdgeHoleIsClosedInOneCall)
{
    Maillage m;
    std::vector<std::array<int, 3>> t = Essai::TrianglesCube();
    t.erase(t.begin() + 2);
    // The higher index is erased first; the other order would shift the list and remove the former
    // facet 3 instead of facet 2.
    t.erase(t.begin());
    m.Construit(Essai::PointsCube(), t);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 6);
    EXPECT_EQ(m.poly.BoucheTrousTriangles(0.02f, true), 2);
    EXPECT_EQ(m.poly.NombreFacettes(), 12);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 0);
    EXPECT_EQ(NormalesSortantes(m.poly), 12);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCTrouTriangle, LongerHoleGetsNoFacet)
{
    Maillage m;
    CubeOuvert(m);
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_EQ(m.poly.BoucheTrousTriangles(0.02f, false), 0);
    EXPECT_EQ(m.poly.NombreFacettes(), 10);
}

// A crack: vertex 2 hangs between 0 and 1 on the chain side, the long edge 0-1 faces it.
TEST(NCFissure, CrackIsReFannedOntoTheLongEdge)
{
    Maillage m;
    m.Construit(
        {NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 3, 0), NCVecteur3D(2, -3, 0)},
        {{{0, 2, 3}}, {{2, 1, 3}}, {{1, 0, 4}}});
    // The three facets have 8 distinct edges and only 2-3 is shared, which leaves 7 on the border.
    ASSERT_EQ(m.poly.CompteAretesFrontiere(), 7);
    NCListeS<NCArete*> aretes;
    for (auto [p, q] : {std::pair{0, 2}, std::pair{0, 1}, std::pair{2, 1}}) {
        NCArete* a = NCArete::Trouve(m.Sommet(p), m.Sommet(q), m.poly.grille);
        ASSERT_NE(a, nullptr);
        *aretes.AjouteElement() = a;
    }
    // The long edge was put second in the list. It is kept here because it must survive the call
    // and be the edge the new facet uses.
    NCArete* longue = *aretes.Element(1);
    NCContour c;
    ASSERT_TRUE(c.RetrianguleEntre(aretes, m.Sommet(0), m.Sommet(1), m.poly, 0.02f));
    EXPECT_FALSE(m.Sommet(2)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 2);
    EXPECT_EQ(m.poly.NombreAretes(), 5);
    ASSERT_EQ(c.facettes.GetNombre(), 1u);
    const NCFacette* f = c.facettes.GetPremier()->valeur;
    EXPECT_TRUE(f->APourSommet(m.Sommet(0)) && f->APourSommet(m.Sommet(1)) && f->APourSommet(m.Sommet(3)));
    EXPECT_TRUE(f->APourArete(longue));
    // Edge 0-1 now lies between the new facet (0, 1, 3) and the old one (1, 0, 4), so 4 of the 5
    // edges remain on the border.
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
    EXPECT_EQ(longue->type, 1);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

} // namespace
} // namespace NCPolyTool
