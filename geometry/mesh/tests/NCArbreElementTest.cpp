/*
 * Checks the search tree built over a piece of facets, and the nearest-point function for a single
 * facet. The tree tests fill a piece with separate triangles, build the tree on it and then
 * inspect its cells, query it or cancel the build. Marks kept on the piece are cleared before each
 * query, direct or through the tree, so that no query depends on the one before. The direct scan
 * of the piece serves as the reference for the tree's answers on a random mesh.
 */
#include "geometry/mesh/NCArbreElement.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/mesh/NCCollisionFixe.h"

namespace {

// A piece of triangles given by their corners, one point a corner.
void Remplit(NCCollisionFixe& piece, const std::vector<NCVecteur3D>& coins)
{
    // Corners left over after the last full triangle are ignored. No point is shared, so vertex
    // index i is simply point i.
    const int n = int(coins.size()) / 3;
    piece.AllouerSommets(3 * n);
    piece.AllouerFaces(n);
    piece.AllouerIndicesSommets(3 * n);
    for (int i = 0; i < 3 * n; ++i) {
        piece.m_pPoints[i] = coins[size_t(i)];
        piece.m_pIndicesSommets[i] = i;
    }
    for (int f = 0; f < n; ++f) piece.m_pNbSommetsFaces[f] = 3;
    piece.CalculerBoite();
}

// Nearest point of the whole piece, every facet tested once.
bool Balayage(NCCollisionFixe& piece, const NCVecteur3D& p, NCVecteur3D& point, float rayon)
{
    piece.RazMarques();
    NCVecteur3D n;
    return piece.PointLePlusProche(p, point, n, rayon);
}

TEST(NCArbreElementTest, RootIsTheWidenedCubeAndLeavesAThirtySecondOfIt)
{
    NCCollisionFixe piece;
    Remplit(piece, {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {100, 100, 100}, {0, 100, 100}});
    NCListeArbreElement arbre;
    ASSERT_TRUE(arbre.Construit(piece));
    NCArbreElement& racine = *arbre.GetRacine();
    // The box runs from 0 to 100 and the root cube from -2 to 102, a side of 104. Five halvings
    // give 104 / 32 = 3.25, the leaf side expected below at depth 6, so the root counts as depth
    // 1.
    EXPECT_NEAR(racine.min.x, -2.0f, 1e-5f);
    EXPECT_NEAR(racine.max.z, 102.0f, 1e-5f);
    int feuilles = 0;
    for (UINT i = 0; i < arbre.GetNombre(); ++i) {
        NCArbreElement& c = *arbre.Element(i);
        if (c.EstFeuille() && !c.vide) {
            ++feuilles;
            EXPECT_EQ(c.profondeur, 6);
            EXPECT_NEAR(c.max.x - c.min.x, 3.25f, 1e-4f);
            ASSERT_NE(c.piece, nullptr);
            EXPECT_EQ(c.piece->m_nNbFaces, int(c.facettes.GetNombre()));
        }
    }
    EXPECT_GT(feuilles, 0);
}

TEST(NCArbreElementTest, LargeFacetReachesTheLeavesUnderItsInterior)
{
    // Two triangles of a 100 x 100 square: the leaves near its centre hold them although
    // every vertex is far away.
    NCCollisionFixe piece;
    Remplit(piece, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    NCListeArbreElement arbre;
    ASSERT_TRUE(arbre.Construit(piece));
    piece.RazMarques();
    NCVecteur3D point, normale;
    // The query lies 1.5 above the second triangle, within the radius of 2, while the nearest
    // corner is about 60 away. A tree that filed facets by their vertices alone would find nothing
    // here.
    ASSERT_TRUE(arbre.PointLePlusProche(NCVecteur3D(40, 55, 1.5f), point, normale, 2.0f));
    EXPECT_NEAR(point.x, 40.0f, 1e-4f);
    EXPECT_NEAR(point.y, 55.0f, 1e-4f);
    EXPECT_NEAR(point.z, 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(normale.z), 1.0f, 1e-5f);
    piece.RazMarques();
    EXPECT_FALSE(arbre.PointLePlusProche(NCVecteur3D(40, 55, 2.5f), point, normale, 2.0f));
}

TEST(NCArbreElementTest, NearestPointMatchesABruteForceScanOnARandomMesh)
{
    std::mt19937 aleas(12345);
    std::uniform_real_distribution<float> position(0.0f, 50.0f);
    std::uniform_real_distribution<float> ecart(-10.0f, 10.0f);
    std::vector<NCVecteur3D> coins;
    for (int f = 0; f < 400; ++f) {
        const NCVecteur3D a(position(aleas), position(aleas), position(aleas));
        coins.push_back(a);
        coins.push_back(a + NCVecteur3D(ecart(aleas), ecart(aleas), ecart(aleas)));
        coins.push_back(a + NCVecteur3D(ecart(aleas), ecart(aleas), ecart(aleas)));
    }
    NCCollisionFixe piece;
    Remplit(piece, coins);
    NCListeArbreElement arbre;
    ASSERT_TRUE(arbre.Construit(piece));
    std::uniform_real_distribution<float> requete(-5.0f, 55.0f);
    // No query is farther than 55 on any axis from a facet's first corner, about 95.3 in all, so
    // the radius 100 must find something. That covers 100 of the 300 queries; the final count
    // above 150 also needs hits at radius 1 or 5.
    const float rayons[3] = {1.0f, 5.0f, 100.0f};
    int trouves = 0;
    for (int i = 0; i < 300; ++i) {
        const NCVecteur3D p(requete(aleas), requete(aleas), requete(aleas));
        const float rayon = rayons[i % 3];
        NCVecteur3D attendu, obtenu, normale;
        const bool brut = Balayage(piece, p, attendu, rayon);
        piece.RazMarques();
        const bool parArbre = arbre.PointLePlusProche(p, obtenu, normale, rayon);
        ASSERT_EQ(parArbre, brut) << "query " << i;
        if (!brut) continue;
        ++trouves;
        // Distances are compared, not points: two facets can be equally near, and either answer is
        // right.
        EXPECT_NEAR(p.Distance(obtenu), p.Distance(attendu), 1e-4f) << "query " << i;
    }
    EXPECT_GT(trouves, 150);
}

TEST(NCArbreElementTest, InterruptionEveryHundredRecordsCancelsTheBuild)
{
    struct Progression : NCProgressionArbre {
        int total = -1, ticks = 0, fins = 0;
        void Debut(int n) override { total = n; }
        void Avance() override { ++ticks; }
        void Fin() override { ++fins; }
    } progression;
    std::vector<NCVecteur3D> coins;
    for (int f = 0; f < 350; ++f) {
        const float x = float(f % 20), y = float(f / 20);
        coins.insert(coins.end(), {{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}});
    }
    NCCollisionFixe piece;
    Remplit(piece, coins);
    std::vector<int> demandes;
    int pompes = 0, parEnregistrement = 0;
    NCParametresArbre parametres;
    parametres.progression = &progression;
    parametres.parEnregistrement = [&] { ++parEnregistrement; };
    parametres.pompeMessages = [&] { ++pompes; };
    parametres.interruption = [&] {
        // The record is counted before the question is asked, so ticks - 1 is the index of the
        // current record: 0, 100, then 200, where the build is told to stop.
        demandes.push_back(progression.ticks - 1);
        return progression.ticks - 1 == 200;
    };
    NCListeArbreElement arbre;
    EXPECT_FALSE(arbre.Construit(piece, &parametres));
    EXPECT_EQ(demandes, (std::vector<int>{0, 100, 200}));
    EXPECT_EQ(pompes, 3);
    EXPECT_EQ(progression.total, 350);
    // Records 0 to 200 were started, 201 in all, and the other 149 were not. Fin still comes once,
    // and the cancelled tree has no root.
    EXPECT_EQ(progression.ticks, 201);
    EXPECT_EQ(parEnregistrement, 201);
    EXPECT_EQ(progression.fins, 1);
    EXPECT_EQ(arbre.GetRacine(), nullptr);

    demandes.clear();
    // The same tree object can be built again after a cancelled build.
    parametres.interruption = [&] { return false; };
    EXPECT_TRUE(arbre.Construit(piece, &parametres));
    EXPECT_TRUE(arbre.EstConstruitSur(piece));
}

TEST(NCArbreElementTest, NearestPointOfAFacetByRegion)
{
    const NCVecteur3D tri[3] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    const NCVecteur3D quad[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const NCVecteur3D seg[2] = {{0, 0, 0}, {4, 0, 0}};
    struct Cas {
        const NCVecteur3D* points;
        // The number of leading points used, so seg with n = 1 is a single point and is itself the
        // answer. In the hypotenuse case, (3, 3) projects onto x + y = 4 at (2, 2).
        int n;
        NCVecteur3D p;
        NCVecteur3D attendu;
    } cas[] = {
        {tri, 3, {-1, -1, 2}, {0, 0, 0}},       // vertex region
        {tri, 3, {2, -3, 1}, {2, 0, 0}},        // edge region
        {tri, 3, {3, 3, 0}, {2, 2, 0}},         // hypotenuse
        {tri, 3, {1, 1, 5}, {1, 1, 0}},         // interior
        {quad, 4, {3.5f, 3, -2}, {3.5f, 3, 0}}, // second triangle of the fan
        {quad, 4, {6, 6, 0}, {4, 4, 0}},        {seg, 2, {5, 1, 0}, {4, 0, 0}},
        {seg, 2, {2, 1, 0}, {2, 0, 0}},         {seg, 1, {2, 1, 0}, {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        const NCVecteur3D q = PointFacettePlusProche(c.points, c.n, c.p);
        EXPECT_NEAR(q.Distance(c.attendu), 0.0f, 1e-5f)
            << c.n << " points, query " << c.p.x << "," << c.p.y << "," << c.p.z;
    }
}

} // namespace
