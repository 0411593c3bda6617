/*
 * Tests NCContour on small meshes and point lists whose results can be worked out by hand. Two
 * kinds of input feed them: Eventail builds a fan of facets in a Maillage, from which
 * ConstruitEtoile gathers the loop around vertex 0, while Points builds a closed vertex loop with
 * no mesh behind it. Loops of either kind then go through Triangule, and the tests compare
 * triangle counts, total area and facing. Contours hold pointers into the tables of the mesh or of
 * Points, so those owners must outlive the contour's use, and one test checks what happens when
 * the edge table moves.
 */
#include "geometry/polyhedra/NCContour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// n facets around vertex 0 at the origin; open when ferme is false (a half fan).
void Eventail(Maillage& m, int n, bool ferme)
{
    std::vector<NCVecteur3D> p{NCVecteur3D(0, 0, 0)};
    // An open fan needs one more rim point than it has facets: with n = 3 the rim points stand at
    // 0, 60, 120 and 180 degrees.
    const int bords = ferme ? n : n + 1;
    const float portee = ferme ? 6.2831855f : 3.1415927f;
    for (int i = 0; i < bords; ++i) {
        const float a = portee * float(i) / float(n);
        p.push_back(NCVecteur3D(4.0f * std::cos(a), 4.0f * std::sin(a), 0));
    }
    std::vector<std::array<int, 3>> t;
    // The modulo closes the ring only in the closed case. For n = 6 closed, i = 5 gives 1 + 6 % 6
    // = 1, the first rim vertex; for n = 3 open, i = 2 gives 1 + 3 % 4 = 4, the last one.
    for (int i = 0; i < n; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % bords}});
    m.Construit(p, t);
}

std::vector<NCSommet*> Elements(const NCListeS<NCSommet*>& l)
{
    std::vector<NCSommet*> v;
    for (NCNoeudListeS<NCSommet*>* n = l.GetPremier(); n; n = n->Suivant()) v.push_back(n->valeur);
    return v;
}

// Loop vertices kept at stable addresses, in the entities' storage that the triangles' links name.
struct Points {
    EntitesEnTable<NCSommet> sommets;
    NCListeS<NCSommet*> boucle;

    // Repeats the first vertex at the end, so n points give n + 1 list entries. At least one point
    // is required, because the closing entry takes sommets[0].
    explicit Points(const std::vector<NCVecteur3D>& p)
    {
        for (const NCVecteur3D& q : p) {
            NCSommet& s = sommets.Ajoute();
            s.SetPosition(q);
            // The number is the vertex's index in the table, obtained from its distance to the
            // start.
            s.numero = int(&s - sommets.begin());
            *boucle.AjouteElement() = &s;
        }
        *boucle.AjouteElement() = &sommets[0];
    }
};

float AireTotale(const NCListeS<NCFacette>& triangles)
{
    float a = 0;
    for (NCNoeudListeS<NCFacette>* n = triangles.GetPremier(); n; n = n->Suivant()) a += n->valeur.Aire();
    return a;
}

TEST(NCContour, StarOfAnInteriorVertexIsTheRingOppositeIt)
{
    Maillage m;
    Eventail(m, 6, true);
    // One facet is turned against its neighbours, so the facing check at the end passes only if
    // building the star brings it back in line with the first.
    m.Facette(3)->Inverse();
    NCContour c;
    ASSERT_TRUE(c.ConstruitEtoile(m.Sommet(0)));
    EXPECT_EQ(c.GetNombre(), 6u);
    const std::vector<NCSommet*> boucle = Elements(c.sommets);
    ASSERT_EQ(boucle.size(), 7u);
    EXPECT_EQ(boucle.front(), boucle.back());
    EXPECT_EQ(std::count(boucle.begin(), boucle.end(), m.Sommet(0)), 0);
    EXPECT_FALSE(c.centreSurFrontiere);
    ASSERT_EQ(c.facettes.GetNombre(), 6u);
    // Ring order: consecutive facets share an edge, and all run like the first.
    std::vector<NCFacette*> f;
    for (NCNoeudListeS<NCFacette*>* n = c.facettes.GetPremier(); n; n = n->Suivant()) f.push_back(n->valeur);
    for (size_t i = 0; i + 1 < f.size(); ++i) EXPECT_NE(NCFacette::AreteCommune(*f[i], *f[i + 1]), nullptr);
    for (NCFacette* g : f) {
        // Works on a copy, so recomputing the normal leaves the mesh facet as the star left it.
        NCFacette copie = *g;
        copie.CalculeNormale();
        EXPECT_GT(copie.normale.z, 0.5f);
    }
}

TEST(NCContour, StarOfABorderVertexPassesThroughIt)
{
    Maillage m;
    Eventail(m, 3, false);
    m.poly.CompteAretesFrontiere();
    NCContour c;
    ASSERT_TRUE(c.ConstruitEtoile(m.Sommet(0)));
    // Three rim edges opposite the centre plus the two border edges that meet at it make 5, and
    // the closed vertex list has one entry more.
    EXPECT_EQ(c.GetNombre(), 5u);
    const std::vector<NCSommet*> boucle = Elements(c.sommets);
    EXPECT_EQ(boucle.size(), 6u);
    // The loop may start anywhere. If it starts at the centre, the closing entry repeats it and
    // the count is 2.
    EXPECT_EQ(std::count(boucle.begin(), boucle.end(), m.Sommet(0)), boucle.front() == m.Sommet(0) ? 2 : 1);
    EXPECT_TRUE(c.centreSurFrontiere);
    EXPECT_EQ(c.NumeroMinSommets(), 0);
    EXPECT_EQ(c.NumeroMinFacettes(), 0);
}

TEST(NCContour, StarFailsWithoutEdgesOrFacets)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(5, 5, 5)},
                {{{0, 1, 2}}});
    NCContour c;
    // Vertex 3 belongs to no facet. The call fails, yet the centre is still recorded and the edge
    // list stays empty.
    EXPECT_FALSE(c.ConstruitEtoile(m.Sommet(3)));
    EXPECT_EQ(c.centre, m.Sommet(3));
    EXPECT_EQ(c.GetNombre(), 0u);
}

TEST(NCContour, LoopNeighboursFollowTheClosedForm)
{
    Points cinq({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)});
    NCSommet* a = &cinq.sommets[0];
    NCSommet* b = &cinq.sommets[1];
    NCSommet* d = &cinq.sommets[3];
    // The list reads a, b, c, d, a. The neighbour before a must be d, found by way of the closing
    // entry, and the one after d must be a.
    EXPECT_EQ(NCContour::SommetPrecedent(cinq.boucle, a), d);
    EXPECT_EQ(NCContour::SommetSuivant(cinq.boucle, a), b);
    EXPECT_EQ(NCContour::SommetSuivant(cinq.boucle, d), a);
    EXPECT_EQ(NCContour::SommetPrecedent(cinq.boucle, b), a);
    NCSommet dehors;
    EXPECT_EQ(NCContour::SommetSuivant(cinq.boucle, &dehors), nullptr);
    int i = -1;
    EXPECT_TRUE(IndiceDansListe(cinq.boucle, d, i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(IndiceDansListe(cinq.boucle, &dehors, i));

    // With two points the list is a, b, a, so each vertex is both the previous and the next of the
    // other.
    Points deux({NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0)});
    EXPECT_EQ(NCContour::SommetPrecedent(deux.boucle, &deux.sommets[0]), &deux.sommets[1]);
    EXPECT_EQ(NCContour::SommetSuivant(deux.boucle, &deux.sommets[1]), &deux.sommets[0]);
    NCListeS<NCSommet*> vide;
    EXPECT_EQ(NCContour::SommetSuivant(vide, a), nullptr);
}

TEST(NCContour, LoopNormalPointsUpAndStraightLoopsGiveMinusX)
{
    struct Cas {
        std::vector<NCVecteur3D> points;
        NCVecteur3D attendue;
    };
    // The same square is given in both directions and expects z up each time, so this normal does
    // not tell which way a loop runs.
    const Cas cas[] = {
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(0, 2, 0)},
         NCVecteur3D(0, 0, 1)},
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(2, 0, 0)},
         NCVecteur3D(0, 0, 1)},
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(2, 0, 0)}, NCVecteur3D(-1, 0, 0)},
    };
    for (const Cas& k : cas) {
        Points p(k.points);
        NCContour c;
        c.sommets = p.boucle;
        c.NormaleDuContour();
        EXPECT_NEAR(c.normale.x, k.attendue.x, 1e-5f);
        EXPECT_NEAR(c.normale.y, k.attendue.y, 1e-5f);
        EXPECT_NEAR(c.normale.z, k.attendue.z, 1e-5f);
    }
}

TEST(NCContour, NewEdgeInAFullTableRefindsTheContour)
{
    Maillage m;
    Eventail(m, 6, true);
    NCContour c;
    ASSERT_TRUE(c.ConstruitEtoile(m.Sommet(0)));
    // Edges are remembered by number, since their addresses are expected to change when the table
    // grows.
    std::vector<int> avant;
    for (NCNoeudListeS<NCArete*>* n = c.GetPremier(); n; n = n->Suivant()) avant.push_back(n->valeur->numero);
    bool deplace = false;
    // Fills the spare capacity without any move, so that the next edge is the one that forces the
    // table to grow.
    while (m.poly.tabAretes->GetNombre() < m.poly.tabAretes->Capacite()) {
        m.poly.NouvelleArete(deplace);
        ASSERT_FALSE(deplace);
    }
    NCArete* nouvelle = c.NouvelleArete(m.poly, &deplace);
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_TRUE(deplace);
    // Read after the growth: each edge of the contour must now point into the new storage at its
    // old index.
    const NCArete* debut = m.poly.tabAretes->GetElements();
    size_t i = 0;
    for (NCNoeudListeS<NCArete*>* n = c.GetPremier(); n; n = n->Suivant(), ++i) {
        EXPECT_EQ(n->valeur, debut + avant[i]);
    }
    EXPECT_EQ(c.centre, m.Sommet(0));
    EXPECT_EQ(c.sommets.GetNombre(), 7u);
    EXPECT_EQ(c.facettes.GetNombre(), 6u);
    for (NCNoeudListeS<NCSommet*>* n = c.sommets.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur, m.Sommet(n->valeur->numero));
    for (NCNoeudListeS<NCFacette*>* n = c.facettes.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur, m.Facette(n->valeur->numero));
}

TEST(NCContour, TriangleLoopGivesOneTriangleWithoutTest)
{
    Points p({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0)});
    NCContour c;
    // The normal is set by hand because this contour was never built from a mesh or given a loop
    // of its own.
    c.normale = NCVecteur3D(0, 0, 1);
    NCListeS<NCFacette> t;
    ASSERT_TRUE(c.Triangule(p.boucle, t, 0.02f, false, false));
    ASSERT_EQ(t.GetNombre(), 1u);
    EXPECT_EQ(t.GetPremier()->valeur.sommets[0], &p.sommets[0]);
    // Triangule uses up the list it is given, leaving it empty.
    EXPECT_EQ(p.boucle.GetNombre(), 0u);
}

// Planar polygons capped with both flags off, in either direction: the triangles
// cover the polygon exactly and keep the loop's direction. The prism tells inside
// from outside for a loop running counter-clockwise about the normal, so a concave
// loop is given the normal that it runs counter-clockwise about; a convex one takes
// the loop normal (z up) in both directions.
TEST(NCContour, PlanarPolygonsAreCutIntoTrianglesCoveringThem)
{
    struct Cas {
        std::vector<NCVecteur3D> points;
        size_t triangles;
        float aire;
        bool concave;
    };
    // A loop of n points gives n - 2 triangles: 4, 6 and 5 points give 2, 4 and 3. The L shape
    // covers 4 x 2 + 2 x 2 = 12, and the notched square 36 - 6 x 4 / 2 = 24.
    std::vector<Cas> cas = {
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(0, 2, 0)}, 2, 4.0f, false},
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 2, 0), NCVecteur3D(2, 2, 0), NCVecteur3D(2, 4, 0),
          NCVecteur3D(0, 4, 0)},
         4,
         12.0f,
         true},
        {{NCVecteur3D(0, 0, 0), NCVecteur3D(6, 0, 0), NCVecteur3D(6, 6, 0), NCVecteur3D(3, 2, 0), NCVecteur3D(0, 6, 0)},
         3,
         24.0f,
         true},
    };
    for (int sens = 0; sens < 2; ++sens) {
        // Taken by value, so reversing the points does not alter the table of cases.
        for (Cas k : cas) {
            if (sens == 1) std::reverse(k.points.begin(), k.points.end());
            Points p(k.points);
            NCContour c;
            c.sommets = p.boucle;
            c.NormaleDuContour();
            if (k.concave && sens == 1) c.normale = -c.normale;
            NCListeS<NCFacette> t;
            ASSERT_TRUE(c.Triangule(p.boucle, t, 0.02f, false, false)) << k.points.size() << " " << sens;
            EXPECT_EQ(t.GetNombre(), k.triangles);
            EXPECT_NEAR(AireTotale(t), k.aire, 1e-3f) << k.points.size() << " " << sens;
            // The expected facing follows the loop's direction, not c.normale: the reversed square
            // keeps its normal up, yet its triangles must face down.
            const float signe = sens == 0 ? 1.0f : -1.0f;
            for (NCNoeudListeS<NCFacette>* n = t.GetPremier(); n; n = n->Suivant())
                EXPECT_GT(n->valeur.normale.z * signe, 0.5f);
        }
    }
}

TEST(NCContour, StarLoopIsRefilledInMeshModeWithEitherEarTest)
{
    for (bool avecPoint : {true, false}) {
        Maillage m;
        Eventail(m, 6, true);
        NCContour c;
        ASSERT_TRUE(c.ConstruitEtoile(m.Sommet(0)));
        c.NormaleDesFacettes();
        // A separate list is handed over to be cut up, rather than the contour's own.
        NCListeS<NCSommet*> boucle = c.sommets;
        NCListeS<NCFacette> t;
        ASSERT_TRUE(c.Triangule(boucle, t, 0.02f, avecPoint, true));
        EXPECT_EQ(t.GetNombre(), 4u);
        // The regular hexagon of radius 4.
        EXPECT_NEAR(AireTotale(t), 1.5f * std::sqrt(3.0f) * 16.0f, 1e-2f);
        for (NCNoeudListeS<NCFacette>* n = t.GetPremier(); n; n = n->Suivant()) {
            EXPECT_GT(n->valeur.normale.z, 0.5f);
            // The hole is refilled from the rim alone, without the old centre.
            EXPECT_FALSE(n->valeur.APourSommet(m.Sommet(0)));
        }
    }
}

TEST(NCContour, EarTestWithAPoint)
{
    Points p({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(0, 4, 0), NCVecteur3D(2, 0, 0)});
    NCContour c;
    c.normale = NCVecteur3D(0, 0, 1);
    NCFacette t;
    t.sommets[0] = &p.sommets[0];
    t.sommets[1] = &p.sommets[1];
    t.sommets[2] = &p.sommets[2];
    // Holds just the triangle's own corners, so the first three checks depend on the point alone.
    NCListeS<NCSommet*> seule;
    for (int i = 0; i < 3; ++i) *seule.AjouteElement() = &p.sommets[size_t(i)];
    // These references stay usable across the later Ajoute calls because the storage keeps its
    // addresses. The three points are not added to either loop.
    NCSommet& dedans = p.sommets.Ajoute();
    NCSommet& au_dela = p.sommets.Ajoute();
    NCSommet& sur_ab = p.sommets.Ajoute();
    dedans.SetPosition(NCVecteur3D(1, 1, 0));
    au_dela.SetPosition(NCVecteur3D(1, -1, 0));
    // Only 1e-6 beyond side AB, where the previous point is a full unit beyond; the test must
    // accept this one and refuse the other.
    sur_ab.SetPosition(NCVecteur3D(1, -1e-6f, 0));
    EXPECT_TRUE(c.EstOreilleAvecPoint(t, &dedans, seule, 0.02f));
    EXPECT_FALSE(c.EstOreilleAvecPoint(t, &au_dela, seule, 0.02f));
    EXPECT_TRUE(c.EstOreilleAvecPoint(t, &sur_ab, seule, 0.02f));
    // Vertex 3 lies on the side AB: it counts as inside.
    EXPECT_FALSE(c.EstOreilleAvecPoint(t, &dedans, p.boucle, 0.02f));
}

} // namespace
} // namespace NCPolyTool
