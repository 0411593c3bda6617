#include "geometry/polyhedra/NCPrisme.h"

#include <gtest/gtest.h>

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCSommet.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"

namespace NCPolyTool {
namespace {

// A square loop in z = 0 raised along +z, with its first vertex repeated; plus free points.
struct Boucle {
    // In the entities' storage, which the edges' links name.
    EntitesEnTable<NCSommet> coins{4};
    EntitesEnTable<NCSommet> libres{4};
    NCListeS<NCSommet*> liste;
    NCPrisme prisme;

    Boucle()
    {
        const NCVecteur3D p[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        for (int i = 0; i < 4; ++i) {
            coins[i].SetPosition(p[i]);
            *liste.AjouteElement() = &coins[i];
        }
        *liste.AjouteElement() = &coins[0];
        prisme.Construit(liste, NCVecteur3D(0, 0, 1));
    }

    NCArete Arete(NCSommet* a, NCSommet* b) const
    {
        NCArete e;
        e.sommets[0] = a;
        e.sommets[1] = b;
        return e;
    }
};

TEST(NCPrisme, LoopOfNCornersGivesNWalls)
{
    Boucle b;
    EXPECT_EQ(b.prisme.faces.GetNombre(), 4u);
    const NCPrismeFace& mur = b.prisme.faces.GetPremier()->valeur; // side 0-1
    EXPECT_EQ(mur.sommet1, &b.coins[0]);
    EXPECT_EQ(mur.sommet2, &b.coins[1]);
    EXPECT_FLOAT_EQ(mur.m_Point.x, 1.0f);
    EXPECT_FLOAT_EQ(std::fabs(mur.m_Normale.y), 1.0f);
    NCListeS<NCSommet*> court;
    *court.AjouteElement() = &b.coins[0];
    NCPrisme p;
    p.Construit(court, NCVecteur3D(0, 0, 1));
    EXPECT_EQ(p.faces.GetNombre(), 0u);
}

TEST(NCPrismeFace, ClassifiesEdgesAgainstAWall)
{
    Boucle b;
    const NCPrismeFace& mur = b.prisme.faces.GetPremier()->valeur; // base side 0-1 on y = 0
    b.libres[0].SetPosition(NCVecteur3D(1, -1, 0));
    b.libres[1].SetPosition(NCVecteur3D(1, 1, 0));
    b.libres[2].SetPosition(NCVecteur3D(5, -1, 0));
    b.libres[3].SetPosition(NCVecteur3D(5, 1, 0));
    const float tol = 0.01f;
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.coins[0], &b.coins[1]), tol), 4);
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.coins[1], &b.coins[0]), tol), 4);
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.coins[0], &b.coins[2]), tol), 2);
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.coins[2], &b.coins[1]), tol), 3);
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.libres[0], &b.libres[1]), tol), 1); // crosses between the side lines
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.libres[2], &b.libres[3]), tol), 0); // crosses the plane beyond them
}

TEST(NCPrismeFace, EdgeNearlyAlongTheWallIsJudgedWithUpToTenTimesTheTolerance)
{
    Boucle b;
    const NCPrismeFace& mur = b.prisme.faces.GetPremier()->valeur;
    // Ending on the wall's plane 0.05 from the side line x = 2: nearly along the wall that
    // is a contact at the end (tolerance near 10 x 0.01), straight across it a crossing.
    b.libres[0].SetPosition(NCVecteur3D(2.5f, 0.05f, 0));
    b.libres[1].SetPosition(NCVecteur3D(1.95f, 0.0f, 0));
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.libres[0], &b.libres[1]), 0.01f), 3);
    b.libres[0].SetPosition(NCVecteur3D(1.95f, -1, 0));
    b.libres[1].SetPosition(NCVecteur3D(1.95f, 1, 0));
    EXPECT_EQ(mur.ClasseArete(b.Arete(&b.libres[0], &b.libres[1]), 0.01f), 1);
}

TEST(NCPrisme, ChordsInsideAreAcceptedAndOutsideOrCrossingRefused)
{
    Boucle b;
    // Diagonal 0-2 runs inside the square.
    EXPECT_TRUE(b.prisme.AreteDansPrisme(b.Arete(&b.coins[0], &b.coins[2]), 0.01f));
    EXPECT_TRUE(b.prisme.AreteDansPrisme(b.Arete(&b.coins[2], &b.coins[0]), 0.01f));
    // An edge that crosses a wall between its side lines is never inside.
    b.libres[0].SetPosition(NCVecteur3D(1, 1, 0));
    b.libres[1].SetPosition(NCVecteur3D(1, -1, 0));
    EXPECT_FALSE(b.prisme.AreteDansPrisme(b.Arete(&b.libres[0], &b.libres[1]), 0.01f));
    EXPECT_TRUE(b.prisme.CroiseParite(b.Arete(&b.libres[0], &b.libres[1]), 0.01f));
}

TEST(NCPrisme, ContientPointTestsTheSideOfEveryWall)
{
    // Raised downwards, the square's wall normals point inwards.
    Boucle b;
    b.prisme.Construit(b.liste, NCVecteur3D(0, 0, -1));
    b.libres[0].SetPosition(NCVecteur3D(1, 1, 5));
    b.libres[1].SetPosition(NCVecteur3D(1, -1, 0));
    EXPECT_TRUE(b.prisme.ContientPoint(b.libres[0]));
    EXPECT_FALSE(b.prisme.ContientPoint(b.libres[1]));
    EXPECT_TRUE(b.prisme.ContientPoint(b.coins[0]));
}

TEST(NCPrisme, ChordOutsideAConcaveLoopIsRefusedByTheDirectionTest)
{
    // An L-shaped loop: the chord 1-3 runs across the notch, outside the loop.
    EntitesEnTable<NCSommet> s(6);
    const NCVecteur3D p[6] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    NCListeS<NCSommet*> liste;
    for (int i = 0; i < 6; ++i) {
        s[i].SetPosition(p[i]);
        *liste.AjouteElement() = &s[i];
    }
    *liste.AjouteElement() = &s[0];
    NCPrisme prisme;
    prisme.Construit(liste, NCVecteur3D(0, 0, 1));
    NCArete dehors;
    dehors.sommets[0] = &s[2];
    dehors.sommets[1] = &s[4];
    EXPECT_FALSE(prisme.AreteDansPrisme(dehors, 0.01f));
    NCArete dedans;
    dedans.sommets[0] = &s[0];
    dedans.sommets[1] = &s[3];
    EXPECT_TRUE(prisme.AreteDansPrisme(dedans, 0.01f));
}

TEST(NCPrisme, SideParallelToTheDirectionThrowsAndLeavesTheWall)
{
    NCSommet a, b;
    a.SetPosition(NCVecteur3D(0, 0, 0));
    b.SetPosition(NCVecteur3D(0, 0, 1));
    NCListeS<NCSommet*> liste;
    *liste.AjouteElement() = &a;
    *liste.AjouteElement() = &b;
    NCPrisme prisme;
    EXPECT_THROW(prisme.Construit(liste, NCVecteur3D(0, 0, 1)), int);
    EXPECT_EQ(prisme.faces.GetNombre(), 1u);
    EXPECT_EQ(prisme.faces.GetPremier()->valeur.sommet1, nullptr);
}

} // namespace
} // namespace NCPolyTool
