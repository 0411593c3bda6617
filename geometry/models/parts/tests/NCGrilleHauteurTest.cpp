/*
 * Samples boxes into a grid of upper and lower heights, changes the grid and turns it back into a
 * mesh, comparing the outcome with values worked out by hand. The checks read single cells, the
 * number of filled cells, the volume and, after rebuilding, the faces. With ten cells along the
 * unit cube and a last argument of 0, the cell is 0.1 and the cube takes indices 4 to 13 both
 * ways; later tests rely on these indices. Dilation widens the margin and so shifts them. Input
 * that cannot be sized is expected to give a thrown int together with the global error message.
 */
#include "geometry/models/parts/NCGrilleHauteur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "geometry/profiles/NCMessageErreur.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

NCMaillageCol Boite(NCVecteur3D a, NCVecteur3D b)
{
    NCMaillageCol o;
    o.ConstruireBoite(a, b);
    return o;
}

// Counts of cells whose upper height is set.
int CellulesPleines(const NCGrilleHauteur& g)
{
    int n = 0;
    for (int j = 0; j < g.GetNy(); ++j)
        for (int i = 0; i < g.GetNx(); ++i) n += NCGrilleHauteur::EstDefini(g.GetHaut(i, j));
    return n;
}

// Column i stands at -0.35 + 0.1 i, so column 4 is at 0.05 and column 13 at 0.95, the first and
// last cell centres inside the cube. Ten columns by ten rows give the 100 filled cells, and 100 x
// 0.01 x 1 gives the volume.
TEST(NCGrilleHauteur, SizesTheUnitCubeAndMeasuresItsVolume)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 0);
    EXPECT_FLOAT_EQ(g.GetTailleCellule(), 0.1f);
    EXPECT_NEAR(g.GetX0(), -0.35f, 1e-6f);
    EXPECT_NEAR(g.GetY0(), -0.35f, 1e-6f);
    EXPECT_EQ(g.GetNx(), 21);
    EXPECT_EQ(g.GetNy(), 21);
    EXPECT_FLOAT_EQ(g.GetBasBoite(), 0.0f);
    EXPECT_FLOAT_EQ(g.GetHautBoite(), 1.0f);
    EXPECT_EQ(CellulesPleines(g), 100);
    EXPECT_FLOAT_EQ(g.GetHaut(4, 4), 1.0f);
    EXPECT_FLOAT_EQ(g.GetBas(4, 4), 0.0f);
    // Column 3 stands at -0.05, half a cell outside the cube, and must stay without a height.
    EXPECT_FALSE(NCGrilleHauteur::EstDefini(g.GetHaut(3, 4)));
    EXPECT_NEAR(g.Volume(), 1.0f, 1e-4f);
}

TEST(NCGrilleHauteur, FollowsTheFrameOfEachViewingAxis)
{
    NCMaillageCol bloc = Boite({0, 0, 0}, {2, 1, 3});
    // Grid axes as rows: along Z, along Y, along X of the object.
    const NCRepere3D vues[3] = {
        NCRepere3D(),
        NCRepere3D(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(0, 1, 0)),
        NCRepere3D(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0))};
    // Extents of the block along the grid's height in the three views. In the third view the
    // height follows the third components of the three vectors, (1, 0, 0), hence the object's X
    // and 2; the last vector, (0, 1, 0), would give 1. The second view is symmetric and cannot
    // tell the two readings apart.
    const float hauteurs[3] = {3.0f, 1.0f, 2.0f};
    for (int v = 0; v < 3; ++v) {
        NCGrilleHauteur g;
        g.Remplir(bloc, vues[v], 30, 1);
        // The volume must be 2 x 1 x 3 = 6 from any of the three sides, whichever extent becomes
        // the height.
        EXPECT_NEAR(g.Volume(), 6.0f, 1e-3f) << v;
        EXPECT_FLOAT_EQ(g.GetHautBoite() - g.GetBasBoite(), hauteurs[v]) << v;
    }
}

TEST(NCGrilleHauteur, RefusesObjectsItCannotSize)
{
    NCMaillageCol vide;
    NCMaillageCol point;
    NCCollisionConstruct* r = point.AjouterCollisionConstruct();
    // Three equal corners make a facet without extent: the object is not empty, yet no cell size
    // can be derived from it.
    const NCVecteur3D p[3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    r->AjouteFacette(3, p, NCVecteur3D(0, 0, 1));
    point.FinirConstruction();
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    const struct {
        NCMaillageCol* objet;
        int n;
    } cas[] = {{&vide, 10}, {&point, 10}, {&cube, 0}, {&cube, -5}, {&cube, 100000}};
    for (const auto& c : cas) {
        // The error state is global, so it is cleared for each case; otherwise the first refusal
        // would satisfy IsErreur for the later ones.
        MessageErreurGlobal.Init();
        NCGrilleHauteur g;
        // Stays 0 when nothing is thrown, which makes the comparison with 1 fail for an object
        // accepted by mistake.
        int leve = 0;
        try {
            g.Remplir(*c.objet, NCRepere3D(), c.n, 1);
        } catch (int e) {
            leve = e;
        }
        EXPECT_EQ(leve, 1) << c.n;
        EXPECT_TRUE(MessageErreurGlobal.IsErreur()) << c.n;
        // A refused fill must leave the grid usable as an empty one.
        EXPECT_FLOAT_EQ(g.Volume(), 0.0f);
    }
}

TEST(NCGrilleHauteur, RepairsFlatCellsFromEnoughProperNeighbours)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 0);
    // Equal upper and lower heights make a cell flat. Cell (8, 8) lies inside the filled block 4
    // to 13, so its eight neighbours are filled and proper, and the repair gives it back their
    // heights 1 and 0.
    g.SetHaut(8, 8, 0.3f);
    g.SetBas(8, 8, 0.3f);
    // A corner cell of the cube has only 3 filled neighbours: it stays flat.
    g.SetHaut(4, 4, 0.3f);
    g.SetBas(4, 4, 0.3f);
    g.ReparerCellules();
    EXPECT_FLOAT_EQ(g.GetHaut(8, 8), 1.0f);
    EXPECT_FLOAT_EQ(g.GetBas(8, 8), 0.0f);
    EXPECT_FLOAT_EQ(g.GetHaut(4, 4), 0.3f);
    EXPECT_FLOAT_EQ(g.GetBas(4, 4), 0.3f);
}

TEST(NCGrilleHauteur, ThickeningFillsTheRingAroundTheBody)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 3);
    // A last argument of 3 adds one ring of cells: indices 3 to 14 instead of 4 to 13, so 144
    // cells instead of 100. The ring takes the heights of the cube, as cell (3, 3) shows.
    EXPECT_EQ(CellulesPleines(g), 12 * 12);
    EXPECT_FLOAT_EQ(g.GetHaut(3, 3), 1.0f);
    EXPECT_FLOAT_EQ(g.GetBas(3, 3), 0.0f);
    for (int j = 0; j < g.GetNy(); ++j)
        for (int i = 0; i < g.GetNx(); ++i) {
            if (NCGrilleHauteur::EstDefini(g.GetHaut(i, j))) {
                // Cells filled by the thickening must not end up with the bottom above the top.
                EXPECT_GE(g.GetHaut(i, j), g.GetBas(i, j));
            }
        }
}

TEST(NCGrilleHauteur, DilatesByABall)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 0);

    NCGrilleHauteur petit;
    // A radius below the cell size does not reach the next cell centre, 0.1 away: the same 100
    // cells stay filled and grow by 0.04 above and below. The grid still gains one cell on each
    // side, so cell (4, 4) of g becomes (5, 5). The volume is 1 x 1 x 1.08.
    petit.Dilater(g, 0.04f);
    EXPECT_EQ(petit.GetNx(), g.GetNx() + 2);
    EXPECT_NEAR(petit.GetX0(), g.GetX0() - 0.1f, 1e-6f);
    EXPECT_EQ(CellulesPleines(petit), 100);
    EXPECT_FLOAT_EQ(petit.GetHaut(5, 5), 1.04f);
    EXPECT_FLOAT_EQ(petit.GetBas(5, 5), -0.04f);
    EXPECT_NEAR(petit.Volume(), 1.08f, 1e-4f);

    NCGrilleHauteur nul;
    // Radius 0 is accepted and keeps the body unchanged.
    nul.Dilater(g, 0.0f);
    EXPECT_NEAR(nul.Volume(), g.Volume(), 1e-5f);

    NCGrilleHauteur grand;
    grand.Dilater(g, 0.2f); // n = 2, k = 3
    // k = 3 cells are added on each side, so six in all, and indices shift by 3.
    EXPECT_EQ(grand.GetNx(), g.GetNx() + 6);
    // One cell left of the cube's first column (i = 4 in g, 7 here).
    EXPECT_NEAR(grand.GetHaut(6, 10), 1.0f + std::sqrt(0.04f - 0.01f), 1e-5f);
    // Column 7 is over the cube itself and rises by the full radius. Column 6 is 0.1 away and gets
    // only sqrt(0.04 - 0.01) = 0.173.
    EXPECT_NEAR(grand.GetHaut(7, 10), 1.2f, 1e-5f);
    // Column 5 is 0.2 away, exactly the radius; a ball that just touches a cell centre does not
    // fill it.
    EXPECT_FALSE(NCGrilleHauteur::EstDefini(grand.GetHaut(5, 10)));
}

TEST(NCGrilleHauteur, ARadiusOfManyCellsDilatesCoarserCellsThatStillHoldEveryBall)
{
    // A unit cube in cells of 0.1 dilated by 10 (a hundred cells): the body is within a
    // coarse cell of the cube's offset and never inside it, on grids of some tens of cells.
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 0);
    const float R = 10.0f;
    NCGrilleHauteur d;
    d.Dilater(g, R);
    const float s = d.GetTailleCellule();
    EXPECT_GT(s, g.GetTailleCellule());
    // The coarser cell is bounded so that the radius still spans at least half of RAYON_NOYAU_MAX
    // cells.
    EXPECT_LE(s, 2.0f * R / NCGrilleHauteur::RAYON_NOYAU_MAX);
    EXPECT_LE(d.GetNx(), 2 * NCGrilleHauteur::RAYON_NOYAU_MAX + 10);
    // Above the cube, and beside it at the height of its middle.
    int centre = 0;
    // Looks for the column nearest to the cube's middle, x = 0.5. The same index serves as the
    // row, the cube and its grid being alike in x and y.
    for (int i = 1; i < d.GetNx(); ++i)
        if (std::fabs(d.GetX0() + float(i) * s - 0.5f) < std::fabs(d.GetX0() + float(centre) * s - 0.5f)) centre = i;
    EXPECT_GE(d.GetHaut(centre, centre), 1.0f + R);
    EXPECT_LE(d.GetHaut(centre, centre), 1.0f + R + 2.0f * s);
    EXPECT_LE(d.GetBas(centre, centre), -R);
    for (int i = 0; i < d.GetNx(); ++i) {
        const float x = d.GetX0() + float(i) * s;
        // Distance from the column to the cube's span 0 to 1: x = -3 and x = 4 both give 3, and a
        // column over the cube gives 0.
        const float dx = std::max({0.0f, -x, x - 1.0f});
        if (dx < R - 1e-3f) {
            ASSERT_TRUE(NCGrilleHauteur::EstDefini(d.GetHaut(i, centre))) << x;
            // Exact height of the ball's surface as a lower bound: for dx = 3 it is 1 + sqrt(100 -
            // 9) = 10.54. Between R and R + 2 s nothing is checked, as coarse cells may or may not
            // be filled there.
            EXPECT_GE(d.GetHaut(i, centre), 1.0f + std::sqrt(R * R - dx * dx) - 1e-3f) << x;
        }
        if (dx > R + 2.0f * s) {
            EXPECT_FALSE(NCGrilleHauteur::EstDefini(d.GetHaut(i, centre))) << x;
        }
    }
    // The offset cube: 1 + 6 R + 3 pi R^2 + 4/3 pi R^3, a little more from the coarse cells.
    const float offset = 1.0f + 6.0f * R + 3.0f * float(M_PI) * R * R + 4.0f / 3.0f * float(M_PI) * R * R * R;
    // The exact offset is 1 + 60 + 942.5 + 4188.8 = 5192.3, so the volume may lie between about
    // 5037 and 6750. The margin is wider upwards because coarse cells must cover the body rather
    // than cut into it.
    EXPECT_GE(d.Volume(), 0.97f * offset);
    EXPECT_LE(d.Volume(), 1.3f * offset);
}

TEST(NCGrilleHauteur, FloorEnvelopeFlattensAndRaises)
{
    NCMaillageCol cube = Boite({0, 0, 1}, {1, 1, 2});
    NCGrilleHauteur g(0);
    g.Remplir(cube, NCRepere3D(), 10, 1);
    // Cell (0, 0) is outside the box and still reports a bottom of 1, without adding to the
    // volume. After FixerFond it has none, while cells of the body reach down to -1.
    EXPECT_FLOAT_EQ(g.GetBas(0, 0), 1.0f);
    EXPECT_NEAR(g.Volume(), 1.0f, 1e-4f);
    g.FixerFond(-1.0f);
    EXPECT_FALSE(NCGrilleHauteur::EstDefini(g.GetBas(0, 0)));
    EXPECT_FLOAT_EQ(g.GetBas(5, 5), -1.0f);
    g.Rehausser(0.5f);
    EXPECT_FLOAT_EQ(g.GetHaut(5, 5), 2.5f);
    EXPECT_FLOAT_EQ(g.GetBasBoite(), 0.5f);
    // The tops rise to 2.5 and the bottoms stay at -1: 1 x 1 x 3.5.
    EXPECT_NEAR(g.Volume(), 3.5f, 1e-4f);
}

// Each undirected edge of the pieces with the number of faces using it.
std::map<std::pair<int, int>, int> Aretes(NCMaillageCol& o)
{
    std::map<std::pair<int, int>, int> aretes;
    NCListeTabFixe<NCCollisionFixe>* pieces = o.GetListeCollisionFixe();
    for (UINT p = 0; p < pieces->GetNombre(); ++p) {
        const NCCollisionFixe& piece = *pieces->Element(p);
        // Corner indices of the faces follow one another in one array, so this offset must advance
        // by the size of each face: after a face of 4 the next starts at 4.
        int debut = 0;
        for (int f = 0; f < piece.m_nNbFaces; ++f) {
            const int n = piece.m_pNbSommetsFaces[f];
            for (int k = 0; k < n; ++k) {
                // The modulo closes the face from its last corner to its first. Ordering the pair
                // lets two faces that run along an edge in opposite directions share one key.
                const int a = piece.m_pIndicesSommets[debut + k], b = piece.m_pIndicesSommets[debut + (k + 1) % n];
                ++aretes[{std::min(a, b), std::max(a, b)}];
            }
            debut += n;
        }
    }
    return aretes;
}

TEST(NCGrilleHauteur, RebuildsAClosedPlacedBody)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 1);
    NCGrilleHauteur d;
    d.Dilater(g, 0.25f);
    NCMaillageCol corps = Boite({5, 5, 5}, {6, 6, 6});
    corps.Vider();
    d.ConstruireObjet(corps, NCRepere3D(NCVecteur3D(0, 0, 10)));
    // Aretes puts the vertex indices of the pieces in one map, so its counts have a clear meaning
    // for a single piece.
    ASSERT_EQ(corps.GetListeCollisionFixe()->GetNombre(), 1u);
    const auto aretes = Aretes(corps);
    ASSERT_FALSE(aretes.empty());
    // Two faces on every edge means a closed surface: 1 would be a hole, more than 2 a place where
    // walls meet wrongly.
    for (const auto& [arete, faces] : aretes) EXPECT_EQ(faces, 2) << arete.first << " " << arete.second;
    NCVecteur3D point, normale;
    ASSERT_TRUE(corps.GetListeCollisionFixe()->Element(0)->Intersecte(
        NCVecteur3D(0.5f, 0.5f, 20), NCVecteur3D(0, 0, -1), &point, &normale, nullptr, true, nullptr));
    // Cube top 1 plus radius 0.25 plus the frame's shift of 10.
    EXPECT_NEAR(point.z, 11.25f, 1e-3f);
    EXPECT_NEAR(normale.z, 1.0f, 1e-3f);
}

TEST(NCGrilleHauteur, ChoosesTheDiagonalOfTheFlatterSplit)
{
    NCMaillageCol cube = Boite({0, 0, 0}, {1, 1, 1});
    NCGrilleHauteur g;
    g.Remplir(cube, NCRepere3D(), 10, 0);
    // Keep only the square A = (5, 5) .. D = (6, 6); A and D high, so d > 0: (A, B, C), (C, B, D).
    for (int j = 0; j < g.GetNy(); ++j)
        for (int i = 0; i < g.GetNx(); ++i)
            if (i < 5 || i > 6 || j < 5 || j > 6) {
                g.SetHaut(i, j, NCGrilleHauteur::VIDE_HAUT);
                g.SetBas(i, j, NCGrilleHauteur::VIDE_BAS);
            }
    // B and C keep 1, so A + D = 2.5 stands against B + C = 2 and the upper square is cut along
    // B-C.
    g.SetHaut(5, 5, 2.0f);
    g.SetHaut(6, 6, 0.5f);
    NCMaillageCol o;
    g.ConstruireObjet(o, NCRepere3D());
    const NCCollisionFixe& piece = *o.GetListeCollisionFixe()->Element(0);
    // Two upper triangles, the flat lower square as one face (d = 0), and the four walls,
    // which come from the neighbouring squares (all four corners set give no wall).
    ASSERT_EQ(piece.m_nNbFaces, 7);
    int triangles = 0, quadrilateres = 0, premierTriangle = -1, debut = 0;
    for (int f = 0; f < piece.m_nNbFaces; ++f) {
        // Keeps the triangle's offset in the index array, not its face number, so debut must be
        // read before it advances.
        if (piece.m_pNbSommetsFaces[f] == 3 && premierTriangle < 0) premierTriangle = debut;
        triangles += piece.m_pNbSommetsFaces[f] == 3;
        quadrilateres += piece.m_pNbSommetsFaces[f] == 4;
        debut += piece.m_pNbSommetsFaces[f];
    }
    EXPECT_EQ(triangles, 2);
    EXPECT_EQ(quadrilateres, 5);
    ASSERT_GE(premierTriangle, 0);
    const NCVecteur3D& a = piece.m_pPoints[piece.m_pIndicesSommets[premierTriangle]];
    const NCVecteur3D& b = piece.m_pPoints[piece.m_pIndicesSommets[premierTriangle + 1]];
    const NCVecteur3D& c = piece.m_pPoints[piece.m_pIndicesSommets[premierTriangle + 2]];
    // The first triangle must start at A, then go one cell along x to B and one along y to C.
    EXPECT_FLOAT_EQ(a.z, 2.0f);
    EXPECT_NEAR(b.x - a.x, 0.1f, 1e-6f);
    EXPECT_NEAR(c.y - a.y, 0.1f, 1e-6f);
    EXPECT_NEAR(c.x - a.x, 0.0f, 1e-6f);

    NCGrilleHauteur seule;
    seule.Remplir(cube, NCRepere3D(), 10, 0);
    for (int j = 0; j < seule.GetNy(); ++j)
        for (int i = 0; i < seule.GetNx(); ++i)
            if (i != 5 || j != 5) {
                seule.SetHaut(i, j, NCGrilleHauteur::VIDE_HAUT);
                seule.SetBas(i, j, NCGrilleHauteur::VIDE_BAS);
            }
    // Faces need four neighbouring filled cells, so a lone cell gives none. The mesh o still holds
    // the 7 faces built above; 0 shows that building replaces them.
    seule.ConstruireObjet(o, NCRepere3D());
    EXPECT_EQ(o.GetNombreFaces(), 0);
}

TEST(NCGrilleHauteur, EmptyGridHasNoVolumeAndNoFaces)
{
    NCGrilleHauteur g;
    EXPECT_FLOAT_EQ(g.Volume(), 0.0f);
    // Starts from a box so that a build leaving the old faces in place would be noticed.
    NCMaillageCol o = Boite({0, 0, 0}, {1, 1, 1});
    g.ConstruireObjet(o, NCRepere3D());
    EXPECT_EQ(o.GetNombreFaces(), 0);
}

} // namespace
