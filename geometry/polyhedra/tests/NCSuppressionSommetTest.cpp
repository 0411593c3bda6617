/*
 * Runs three mesh edits on small hand-built meshes: taking a vertex out and refilling its hole,
 * cutting a closed vertex loop along chords, and contracting edges shorter than a tolerance. The
 * removal and contraction tests build a mesh, make the edit, then compare entity counts and
 * finish, in nearly all cases, with a check that the links agree. Deleted entities stay in their
 * tables as inactive slots, so active counts and table sizes are tested separately. The main
 * contraction test runs the real code and a plain table scan on twin meshes and compares the
 * results slot by slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

// Builds the star of facets around the vertex, takes the contour's normal from them, then asks for
// the removal, in that order because the later steps work on the contour made by the first. False
// means either that no star could be built or that the removal was refused.
bool Supprime(Maillage& m, int sommet, bool avecPoint = true)
{
    NCContour c;
    if (!c.ConstruitEtoile(m.Sommet(sommet))) return false;
    c.NormaleDesFacettes();
    return c.SupprimeCentre(m.poly, 0.02f, avecPoint, false);
}

// Counts the slots whose entity is switched off. GetNombre counts such slots too, so this tells a
// freed slot from one that was never there.
int Inactives(const NCTableEntites<NCArete>& t)
{
    int n = 0;
    for (UINT i = 0; i < t.GetNombre(); ++i) n += t.GetElements()[i].actif ? 0 : 1;
    return n;
}

// Vertex 3 lies inside triangle 0-1-2, so its three facets give way to that one triangle. Of the
// six edges the three outer ones stay and the three spokes are switched off.
TEST(NCSuppressionSommet, ValenceThreeVertexLeavesOneFacetInAReusedSlot)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(0, 4, 0), NCVecteur3D(1, 1, 0)},
                {{{0, 1, 3}}, {{1, 2, 3}}, {{2, 0, 3}}});
    ASSERT_TRUE(Supprime(m, 3));
    EXPECT_FALSE(m.Sommet(3)->actif);
    EXPECT_EQ(m.poly.NombreFacettes(), 1);
    // The table still has its three slots: the new facet took one that the removal had freed
    // instead of being appended as a fourth.
    EXPECT_EQ(m.poly.tabFacettes->GetNombre(), 3u);
    EXPECT_EQ(m.poly.NombreAretes(), 3);
    EXPECT_EQ(Inactives(*m.poly.tabAretes), 3);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// Vertex 1 has an open fan, 0-1-3 and 1-2-3, so its neighbours 0, 3 and 2 do not close a loop
// until the chord 0-2 is added. The five edges become three: the chord, 2-3 and 3-0.
TEST(NCSuppressionSommet, BorderVertexIsReplacedByTheChordOfItsNeighbours)
{
    Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(2, 3, 0)},
                {{{0, 1, 3}}, {{1, 2, 3}}});
    ASSERT_TRUE(Supprime(m, 1));
    EXPECT_FALSE(m.Sommet(1)->actif);
    ASSERT_EQ(m.poly.NombreFacettes(), 1);
    EXPECT_EQ(m.poly.NombreAretes(), 3);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 3);
    NCArete* corde = NCArete::Trouve(m.Sommet(0), m.Sommet(2), m.poly.grille);
    ASSERT_NE(corde, nullptr);
    // Type 2 is an edge with a facet on one side, type 1 an edge between two facets.
    EXPECT_EQ(corde->type, 2);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

// Six facets around a hub become the 6 - 2 = 4 triangles that fill a hexagon, and twelve edges
// become nine: six sides and three diagonals. Both values of avecPoint must give the same counts.
TEST(NCSuppressionSommet, FlatFanIsRefilledWithoutGrowingTheTables)
{
    for (bool avecPoint : {true, false}) {
        std::vector<NCVecteur3D> p{NCVecteur3D(0, 0, 0)};
        for (int i = 0; i < 6; ++i) {
            const float a = 6.2831855f * float(i) / 6.0f;
            p.push_back(NCVecteur3D(4.0f * std::cos(a), 4.0f * std::sin(a), 0));
        }
        std::vector<std::array<int, 3>> t;
        // The modulo closes the fan: i = 5 gives the facet 0, 6, 1.
        for (int i = 0; i < 6; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 6}});
        Maillage m;
        m.Construit(p, t);
        // Read before the removal, while all twelve edges are in use. An unchanged count
        // afterwards shows that the three diagonals went into slots left by the six spokes.
        const UINT aretes = m.poly.tabAretes->GetNombre();
        ASSERT_TRUE(Supprime(m, 0, avecPoint));
        EXPECT_EQ(m.poly.NombreFacettes(), 4);
        EXPECT_EQ(m.poly.NombreAretes(), 9);
        EXPECT_EQ(m.poly.tabAretes->GetNombre(), aretes);
        EXPECT_EQ(m.poly.CompteAretesFrontiere(), 6);
        EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    }
}

// A tent whose ridge runs through the vertex: the refill is split along the ridge.
TEST(NCSuppressionSommet, SharpRidgeThroughTheVertexIsKept)
{
    // The ridge is the line from vertex 1 through 0 to 5, at x = 0 and z = 0; the other corners
    // drop to z = -2 on both sides.
    const std::vector<NCVecteur3D> p{NCVecteur3D(0, 0, 0),   NCVecteur3D(0, 2, 0),    NCVecteur3D(-2, 2, -2),
                                     NCVecteur3D(-2, 0, -2), NCVecteur3D(-2, -2, -2), NCVecteur3D(0, -2, 0),
                                     NCVecteur3D(2, -2, -2), NCVecteur3D(2, 0, -2),   NCVecteur3D(2, 2, -2)};
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < 8; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 8}});
    Maillage m;
    m.Construit(p, t);
    ASSERT_TRUE(Supprime(m, 0));
    // An eight-sided hole takes 8 - 2 = 6 facets whether or not it is split. Cut along 1-5 it
    // makes two five-sided loops of three facets, the same total, so the count alone does not
    // prove that the ridge survived.
    EXPECT_EQ(m.poly.NombreFacettes(), 6);
    EXPECT_NE(NCArete::Trouve(m.Sommet(1), m.Sommet(5), m.poly.grille), nullptr);
    for (UINT i = 0; i < m.poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = m.poly.tabFacettes->GetElements()[i];
        if (!f.actif) continue;
        // A facet bridging the ridge would have corners with x of both signs. Ridge corners have x
        // = 0 and pass both tests.
        const bool gauche = f.sommets[0]->x <= 0 && f.sommets[1]->x <= 0 && f.sommets[2]->x <= 0;
        const bool droite = f.sommets[0]->x >= 0 && f.sommets[1]->x >= 0 && f.sommets[2]->x >= 0;
        EXPECT_TRUE(gauche || droite) << i;
    }
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
}

TEST(NCSuppressionSommet, LoopIsSplitAlongChords)
{
    EntitesEnTable<NCSommet> s(6);
    // A loop is stored closed, with its first vertex repeated at the end: seven entries for six
    // vertices.
    NCListeS<NCSommet*> boucle;
    for (NCSommet& v : s) *boucle.AjouteElement() = &v;
    *boucle.AjouteElement() = &s[0];
    NCListeS<NCArete> cordes;
    NCArete c;
    c.sommets[0] = &s[0];
    c.sommets[1] = &s[3];
    *cordes.AjouteElement() = c;
    c.sommets[0] = &s[1];
    c.sommets[1] = &s[2]; // a side: fits no sub-loop and ends the splitting
    *cordes.AjouteElement() = c;
    NCListeS<NCListeS<NCSommet*>> morceaux;
    DecoupeBoucle(boucle, cordes, morceaux);
    ASSERT_EQ(morceaux.GetNombre(), 2u);
    // The chord 0-3 cuts the loop in two. Both pieces keep the loop's direction, contain the two
    // chord ends and repeat their own first vertex at the end.
    const std::vector<std::vector<NCSommet*>> attendus = {{&s[0], &s[1], &s[2], &s[3], &s[0]},
                                                          {&s[3], &s[4], &s[5], &s[0], &s[3]}};
    size_t k = 0;
    for (NCNoeudListeS<NCListeS<NCSommet*>>* n = morceaux.GetPremier(); n; n = n->Suivant(), ++k) {
        std::vector<NCSommet*> v;
        for (NCNoeudListeS<NCSommet*>* e = n->valeur.GetPremier(); e; e = e->Suivant()) v.push_back(e->valeur);
        EXPECT_EQ(v, attendus[k]);
    }
}

// The hub sits 0.02 from corner 1, right at the tolerance, while the other edges are far longer,
// so one contraction is expected.
TEST(NCContraction, ShortEdgeLosesItsSecondEndOnAFlatFan)
{
    std::vector<NCVecteur3D> p{NCVecteur3D(3.98f, 0, 0)};
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831855f * float(i) / 6.0f;
        p.push_back(NCVecteur3D(4.0f * std::cos(a), 4.0f * std::sin(a), 0));
    }
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < 6; ++i) t.push_back({{0, 1 + i, 1 + (i + 1) % 6}});
    Maillage m;
    m.Construit(p, t);
    NCArete* courte = NCArete::Trouve(m.Sommet(0), m.Sommet(1), m.poly.grille);
    ASSERT_NE(courte, nullptr);
    // Taken before the contraction, which may switch the edge off or give its slot to another
    // edge.
    NCSommet* second = courte->sommets[1];
    EXPECT_EQ(m.poly.ContracteAretes(0.02f), 1);
    EXPECT_FALSE(second->actif);
    // Taking out rim corner 1 trades its two facets for one, 6 - 2 + 1 = 5; taking out the hub
    // would have left four.
    EXPECT_EQ(m.poly.NombreFacettes(), 5);
    EXPECT_TRUE(Essai::LiensCoherents(m.poly));
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i) {
        const NCArete& a = m.poly.tabAretes->GetElements()[i];
        if (a.actif) {
            EXPECT_GT(a.Longueur(), 0.02f);
        }
    }
}

// The contraction as a plain scan of the edge table that walks the whole range again
// after every step back: the reference the contraction must agree with.
int ContractionParBalayage(NCPolyedre& poly, float t)
{
    NCContour contour;
    // A mark of 1 means already tried. Marks left from earlier work would make the scan skip
    // edges.
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) poly.tabAretes->GetElements()[i].marque = 0;
    int retires = 0;
    // The index is signed because a step back can set it to -1, which the increment turns into 0.
    // The table size is read again at every turn since a removal may add edges.
    for (int d = 0; d < int(poly.tabAretes->GetNombre()); ++d) {
        NCArete* e = &poly.tabAretes->GetElements()[d];
        // Comes before the tests that skip an edge, so long and inactive edges are retyped too;
        // the final comparison of types depends on it.
        e->MetAJourType();
        if (!e->actif || e->marque == 1 || e->Longueur() > t) continue;
        // The mark goes on the edge the scan reached, before a shorter neighbour may replace it
        // below. An edge that cannot be contracted is therefore not tried again after a step back.
        e->marque = 1;
        float meilleur = e->Longueur();
        NCArete* proche = nullptr;
        for (NCFacette* f : e->facettes) {
            if (!f || !f->actif) continue;
            for (NCArete* a : f->aretes) {
                if (!a || a == e || !(a->Longueur() < meilleur)) continue;
                meilleur = a->Longueur();
                proche = a;
            }
        }
        if (proche) {
            e = proche;
            // If the shorter edge lies earlier in the table, the scan goes on from there, so the
            // slots between are walked again.
            if (e->numero < d) d = e->numero;
        }
        if (!e->sommets[0] || !e->sommets[1]) continue;
        // The end with the smaller mean curvature goes; on a tie it is the second end.
        NCSommet* q =
            e->sommets[0]->CourbureMoyenne() < e->sommets[1]->CourbureMoyenne() ? e->sommets[0] : e->sommets[1];
        if (!contour.ConstruitEtoile(q)) continue;
        contour.NormaleDesFacettes();
        if (!contour.SupprimeCentre(poly, 1e-5f, true, false)) continue;
        ++retires;
        // The refill may have put new edges in early slots. With a smallest edge number of 3, d
        // becomes 2 and the increment resumes at 3; the scan is moved back here, not forward.
        const int reprise = contour.NumeroMinAretes() - 1;
        if (d >= reprise) d = reprise;
    }
    return retires;
}

// A sphere of radius 10 whose latitude rings come in pairs 0.01 apart: thin bands of
// short meridian edges all round, so removals keep reusing early slots and stepping back.
// With a last paired ring, the rings past it are evenly spaced: edges that no removal touches.
Essai::Maillage* BandesFines(Essai::Maillage& m, int dernierPaire = 14)
{
    constexpr int n = 16, b = 14;
    std::vector<NCVecteur3D> p;
    std::vector<std::array<int, 3>> t;
    // Gives the polar angle of ring i. Rings 1 and 2 both start from 2 * pi / 14 and ring 1 is
    // drawn back by 0.001, which at radius 10 puts them 0.01 apart. With dernierPaire = 5, ring 5
    // still pairs with ring 6, whose even spacing is the same angle.
    auto anneau = [&](int i) {
        if (i > dernierPaire) return 3.14159265 * double(i) / b;
        return i == 0 ? 0.0 : i == b ? 3.14159265 : 3.14159265 * double((i + 1) / 2 * 2) / b - ((i % 2) ? 0.001 : 0.0);
    };
    p.push_back(NCVecteur3D(0, 0, 10));
    for (int i = 1; i < b; ++i)
        for (int j = 0; j < n; ++j) {
            const double phi = anneau(i), theta = 6.283185307 * j / n;
            p.push_back(NCVecteur3D(float(10 * std::sin(phi) * std::cos(theta)),
                                    float(10 * std::sin(phi) * std::sin(theta)), float(10 * std::cos(phi))));
        }
    p.push_back(NCVecteur3D(0, 0, -10));
    const int sud = int(p.size()) - 1;
    // Vertex number of sector j on ring i: 0 is the north pole, ring 1 starts at 1, and j = 16
    // wraps to sector 0.
    auto s = [&](int i, int j) { return 1 + (i - 1) * n + (j % n); };
    for (int j = 0; j < n; ++j) t.push_back({{0, s(1, j), s(1, j + 1)}});
    for (int i = 1; i + 1 < b; ++i)
        for (int j = 0; j < n; ++j) {
            t.push_back({{s(i, j), s(i + 1, j), s(i + 1, j + 1)}});
            t.push_back({{s(i, j), s(i + 1, j + 1), s(i, j + 1)}});
        }
    for (int j = 0; j < n; ++j) t.push_back({{s(b - 1, j), sud, s(b - 1, j + 1)}});
    m.Construit(p, t, 0.02f, 4);
    return &m;
}

// Every active facet as its three corner positions.
std::vector<float> Coins(const NCPolyedre& poly)
{
    std::vector<float> c;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        // The flag is stored for inactive slots as well, so equal lists mean the same facets in
        // the same slots, not just the same shape.
        c.push_back(float(f.actif));
        if (!f.actif) continue;
        for (const NCSommet* s : f.sommets) c.insert(c.end(), {s->x, s->y, s->z});
    }
    return c;
}

// Every edge's activity and type.
std::vector<int> Types(const NCPolyedre& poly)
{
    std::vector<int> t;
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) {
        const NCArete& a = poly.tabAretes->GetElements()[i];
        t.push_back(a.actif ? int(a.type) : -1);
    }
    return t;
}

// The contraction passes over long edges it has not reached where retyping them would change
// nothing; with the types left stale (as a caller that changed the mesh without a border count
// leaves them) every edge must still be retyped as the scan reaches it, touched or not.
TEST(NCContraction, StepsBackLikeAPlainScanOfTheTable)
{
    const struct {
        int dernierPaire;
        bool typesPerimes;
        int retiresMin;
    } cas[] = {{14, false, 50}, {14, true, 50}, {5, false, 10}, {5, true, 10}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.dernierPaire) + (c.typesPerimes ? " stale types" : " types up to date"));
        // Contraction changes the mesh, so each method gets its own copy built from the same data.
        Maillage rapide, reference;
        BandesFines(rapide, c.dernierPaire);
        BandesFines(reference, c.dernierPaire);
        if (c.typesPerimes)
            for (Maillage* m : {&rapide, &reference})
                for (UINT i = 0; i < m->poly.tabAretes->GetNombre(); ++i) m->poly.tabAretes->GetElements()[i].type = 0;
        const int retires = rapide.poly.ContracteAretes(0.02f);
        // Guards against a hollow agreement in which both methods remove next to nothing.
        EXPECT_GT(retires, c.retiresMin);
        EXPECT_EQ(retires, ContractionParBalayage(reference.poly, 0.02f));
        EXPECT_EQ(Coins(rapide.poly), Coins(reference.poly));
        EXPECT_EQ(Types(rapide.poly), Types(reference.poly));
        EXPECT_TRUE(Essai::LiensCoherents(rapide.poly));
    }
}

TEST(NCContraction, MeshWithoutShortEdgesIsUnchanged)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(Essai::PointsCube(), Essai::TrianglesCube()));
    Essai::NettoieEtRelie(poly);
    EXPECT_EQ(poly.ContracteAretes(0.02f), 0);
    EXPECT_EQ(poly.NombreSommets(), 8);
    EXPECT_EQ(poly.NombreFacettes(), 12);
}

} // namespace
} // namespace NCPolyTool
