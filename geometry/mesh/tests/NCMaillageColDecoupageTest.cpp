/*
 * Checks how a mesh is cut into smaller pieces by Decouper and its long edges shortened by
 * Raffiner. Grids built by hand supply known facet counts, and the facets are compared before and
 * after a cut without regard to their order or to the piece that holds them. Other cases pin down
 * when a piece must stay whole. Refinement is tested on a square made through the construction
 * list, then read back from the fixed pieces.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "geometry/mesh/NCMaillageCol.h"

namespace {

// One piece of nx × ny unit quads in the plane z = 0, points shared.
void Grille(NCMaillageCol& objet, int nx, int ny, float pas = 1.0f)
{
    // Points are stored row by row, px to a row, so point (i, j) sits at j * px + i. With nx = 2,
    // px is 3 and the quad at (1, 1) uses points 4, 5, 8 and 7, counter-clockwise to agree with
    // the +Z normal.
    NCCollisionFixe* p = objet.AjouterCollisionFixe();
    const int px = nx + 1;
    p->AllouerSommets(px * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < px; ++i) p->m_pPoints[j * px + i] = NCVecteur3D(float(i) * pas, float(j) * pas, 0.0f);
    p->AllouerNormales(1);
    p->m_pNormales[0] = NCVecteur3D(0, 0, 1);
    p->AllouerFaces(nx * ny);
    p->AllouerIndicesSommets(4 * nx * ny);
    p->AllouerIndicesNormales(4 * nx * ny);
    int v = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            p->m_pNbSommetsFaces[j * nx + i] = 4;
            const int a = j * px + i;
            for (int s : {a, a + 1, a + px + 1, a + px}) p->m_pIndicesSommets[v++] = s;
        }
    // Writing through the raw arrays cannot update the box, so it is computed once the points are
    // in place.
    objet.CalculerBoite();
}

// Corner sums stand in for centres and are not divided: the unit quad at (i, j) gives (4i + 2, 4j
// + 2, 0). These are small whole numbers, exact in float, so the sets can be compared for
// equality. A multiset also reveals a facet that was duplicated.
std::multiset<std::tuple<float, float, float>> Centres(NCMaillageCol& objet)
{
    std::multiset<std::tuple<float, float, float>> centres;
    for (UINT i = 0; i < objet.GetListeCollisionFixe()->GetNombre(); ++i) {
        const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(i);
        int debut = 0;
        for (int k = 0; k < p.m_nNbFaces; ++k) {
            NCVecteur3D c;
            for (int s = 0; s < p.m_pNbSommetsFaces[k]; ++s) c += p.m_pPoints[p.m_pIndicesSommets[debut + s]];
            // Facets store their indices end to end, so the start of the next one is found by
            // adding up the vertex counts.
            debut += p.m_pNbSommetsFaces[k];
            centres.insert({c.x, c.y, c.z});
        }
    }
    return centres;
}

TEST(NCMaillageColDecoupageTest, BoxCountFollowsFacetCount)
{
    const struct {
        int nx, ny;
        UINT maxi;
    } cas[] = {{150, 200, 300}, {100, 100, 200}};
    for (const auto& c : cas) {
        NCMaillageCol objet;
        Grille(objet, c.nx, c.ny);
        const auto avant = Centres(objet);
        objet.Decouper();
        const UINT pieces = objet.GetListeCollisionFixe()->GetNombre();
        EXPECT_LE(pieces, c.maxi);
        // The lower bound keeps the test from passing when hardly anything is cut: 30000 facets
        // must give 151 to 300 pieces.
        EXPECT_GT(pieces, c.maxi / 2);
        EXPECT_EQ(objet.GetNombreFaces(), c.nx * c.ny);
        EXPECT_EQ(Centres(objet), avant);
        const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(0);
        // Sharing ends with the cut: the first grid starts with 151 * 201 = 30351 points for
        // 120000 indices.
        EXPECT_EQ(p.m_nNbPoints, p.m_nNbIndicesSommets); // every vertex its own point
        EXPECT_EQ(p.m_nNbNormales, p.m_nNbIndicesSommets);
    }
    NCMaillageCol deux;
    Grille(deux, 50, 50);
    Grille(deux, 50, 50, 2.0f);
    deux.Decouper();
    // The limit of 20 covers both starting pieces together, not 20 for each of them.
    EXPECT_LE(deux.GetListeCollisionFixe()->GetNombre(), 20u);
    EXPECT_EQ(deux.GetNombreFaces(), 5000);
}

TEST(NCMaillageColDecoupageTest, SmallOrStraddlingOrInhibitedPiecesStayWhole)
{
    NCMaillageCol petit;
    // The grid is 100 wide, so its small facet count keeps it whole, not its size.
    Grille(petit, 2, 2, 50.0f); // 4 facets
    petit.Decouper();
    EXPECT_EQ(petit.GetListeCollisionFixe()->GetNombre(), 1u);

    NCMaillageCol fin;
    Grille(fin, 10, 10, 0.1f); // extents of 1.0: no split
    fin.Decouper();
    EXPECT_EQ(fin.GetListeCollisionFixe()->GetNombre(), 1u);

    // Long strips across the middle of x: they straddle the first plane and stay.
    NCMaillageCol bandes;
    NCCollisionFixe* p = bandes.AjouterCollisionFixe();
    p->AllouerSommets(4);
    p->m_pPoints[0] = NCVecteur3D(0, 0, 0);
    p->m_pPoints[1] = NCVecteur3D(10, 0, 0);
    p->m_pPoints[2] = NCVecteur3D(10, 0.5f, 0);
    p->m_pPoints[3] = NCVecteur3D(0, 0.5f, 0);
    p->AllouerFaces(6);
    p->AllouerIndicesSommets(24);
    // The six facets reuse the same four points, so each runs from x = 0 to x = 10 and none lies
    // on one side of x = 5.
    for (int k = 0; k < 6; ++k) {
        p->m_pNbSommetsFaces[k] = 4;
        for (int s = 0; s < 4; ++s) p->m_pIndicesSommets[4 * k + s] = s;
    }
    bandes.CalculerBoite();
    bandes.Decouper();
    EXPECT_EQ(bandes.GetListeCollisionFixe()->GetNombre(), 1u);

    NCMaillageCol interdit;
    Grille(interdit, 100, 100);
    // The same grid without this flag gives more than 100 pieces in the test above. The point
    // count of 101 * 101 also shows that the points are still shared.
    interdit.SetDecoupageInterdit(true);
    interdit.Decouper();
    EXPECT_EQ(interdit.GetListeCollisionFixe()->GetNombre(), 1u);
    EXPECT_EQ(interdit.GetListeCollisionFixe()->Element(0)->m_nNbPoints, 101 * 101);
}

TEST(NCMaillageColDecoupageTest, RefinementLengthFromObjectSize)
{
    const float cotes[] = {100.0f, 1000.0f}; // a = 40, then a tenth of the size, 100
    for (const float cote : cotes) {
        NCMaillageCol objet;
        // The construction list is created before a piece is added to it, and FinirConstruction
        // comes before Raffiner because the checks read the fixed pieces.
        objet.CreerListeConstruct();
        NCCollisionConstruct* r = objet.AjouterCollisionConstruct();
        const NCVecteur3D t1[3] = {{0, 0, 0}, {cote, 0, 0}, {cote, cote, 0}};
        const NCVecteur3D t2[3] = {{0, 0, 0}, {cote, cote, 0}, {0, cote, 0}};
        r->AjouteFacette(3, t1, NCVecteur3D(0, 0, 1));
        r->AjouteFacette(3, t2, NCVecteur3D(0, 0, 1));
        objet.FinirConstruction();
        objet.Raffiner();
        EXPECT_GT(objet.GetNombreFaces(), 2) << cote;
        // No edge is left longer than the refinement length.
        const float a = cote > 400.0f ? cote * 0.1f : 40.0f;
        for (UINT i = 0; i < objet.GetListeCollisionFixe()->GetNombre(); ++i) {
            const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(i);
            int debut = 0;
            for (int k = 0; k < p.m_nNbFaces; ++k) {
                const int n = p.m_pNbSommetsFaces[k];
                for (int s = 0; s < n; ++s) {
                    const NCVecteur3D& u = p.m_pPoints[p.m_pIndicesSommets[debut + s]];
                    const NCVecteur3D& v = p.m_pPoints[p.m_pIndicesSommets[debut + (s + 1) % n]];
                    // The 5 % margin allows edges up to 42 for the side of 100 and 105 for the
                    // side of 1000. The modulo above includes the edge from the last vertex back
                    // to the first.
                    EXPECT_LE(u.Distance(v), a * 1.05f) << cote;
                }
                debut += n;
            }
        }
    }
}

} // namespace
