#include "geometry/polyhedra/NCBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"
#include "geometry/polyhedra/NCTableEntites.h"
#include "geometry/polyhedra/TamponsEtapes.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"

namespace NCPolyTool {
namespace {

NCBoite3D Boite(NCVecteur3D a, NCVecteur3D b)
{
    NCBoite3D r;
    r.Ajoute(a);
    r.Ajoute(b);
    return r;
}

NCSommet Point(float x, float y, float z)
{
    NCSommet s;
    s.SetPosition(NCVecteur3D(x, y, z));
    return s;
}

TEST(NCBox, CornersAndFacesFollowTheNumbering)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
    EXPECT_EQ(b.Coins()[4].x, 1.0f);
    EXPECT_EQ(b.Coins()[4].y, 0.0f);
    EXPECT_EQ(b.Coins()[4].z, 3.0f);
    EXPECT_EQ(b.GetMax().y, 2.0f);
    // Face 3 (+y) runs 3, 2, 7, 6: its rectangle is corner 3 to corner 7.
    EXPECT_EQ(b.Faces()[3].axe, 1);
    EXPECT_EQ(b.Faces()[3].plan.m_Normale.y, 1.0f);
    EXPECT_EQ(b.Faces()[3].rectangle[0], &b.Coins()[3]);
    EXPECT_EQ(b.Faces()[3].rectangle[1], &b.Coins()[7]);
    // A box set again makes its corners and faces again.
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(5, 2, 3));
    EXPECT_EQ(b.Coins()[4].x, 5.0f);
    EXPECT_EQ(b.Faces()[2].plan.m_Point.x, 5.0f);
}

TEST(NCBox, SurBordChoosesFacesInItsOrder)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    struct Cas {
        NCVecteur3D p;
        bool attendu;
        NCVecteur3D normale;
    } cas[] = {
        {{0.05f, 0.05f, 5}, true, {0, -1, 0}}, // near the (min.x, min.y) corner: -y first
        {{10, 5, 5}, true, {1, 0, 0}},
        {{5, 9.95f, 5}, true, {0, 1, 0}},
        {{0, 5, 5}, true, {-1, 0, 0}},
        {{5, 5, 0.05f}, true, {0, 0, -1}},
        {{5, 5, 10.1f}, true, {0, 0, 1}},
        {{5, 5, 5}, false, {}},
        {{5, 5, 10.5f}, false, {}},
    };
    for (const Cas& k : cas) {
        NCVecteur3D n(7, 7, 7);
        EXPECT_EQ(b.SurBord(k.p, 0.2f, &n), k.attendu) << k.p.x << " " << k.p.y << " " << k.p.z;
        if (k.attendu) {
            EXPECT_EQ(n.x, k.normale.x);
            EXPECT_EQ(n.y, k.normale.y);
            EXPECT_EQ(n.z, k.normale.z);
        }
    }
}

TEST(NCBoxFace, PointExactlyTolOutsideTheCornerBoxIsOnTheFace)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // Face 0 is x = 0 with corners from (0,0,0) to (0,1,1).
    EXPECT_TRUE(b.Faces()[0].ContientPoint(NCVecteur3D(-0.25f, 1.25f, 0.5f), 0.25f));
    EXPECT_FALSE(b.Faces()[0].ContientPoint(NCVecteur3D(-0.25f, 1.26f, 0.5f), 0.25f));
}

TEST(NCBox, EdgeWhoseLineCutsAFaceCountsEvenIfItStopsShort)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    EntitesEnTable<NCSommet> points;
    NCSommet& a = points.Ajoute(Point(2, 0.5f, 0.5f));
    NCSommet& c = points.Ajoute(Point(3, 0.5f, 0.5f));
    NCArete e;
    e.sommets[0] = &a;
    e.sommets[1] = &c;
    EXPECT_TRUE(b.Faces()[0].CoupeArete(e, 0.01f));
    // The cell test skips face 0, which the edge runs away from, and accepts face 2.
    EXPECT_TRUE(b.IntersecteArete(e, 0.01f));
    // A line that passes beside the cell cuts no face.
    NCSommet& d = points.Ajoute(Point(2, 3, 0.5f));
    NCSommet& f = points.Ajoute(Point(3, 3, 0.5f));
    NCArete loin;
    loin.sommets[0] = &d;
    loin.sommets[1] = &f;
    EXPECT_FALSE(b.IntersecteArete(loin, 0.01f));
}

TEST(NCBox, EdgeParallelToAFaceIsTestedAgainstItsSides)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // In the plane z = 1 (face 5), crossing the face's side y = 0 from outside.
    EntitesEnTable<NCSommet> points;
    NCSommet& a = points.Ajoute(Point(0.5f, -0.5f, 1.0f));
    NCSommet& c = points.Ajoute(Point(0.5f, 0.5f, 1.0f));
    NCArete e;
    e.sommets[0] = &a;
    e.sommets[1] = &c;
    EXPECT_TRUE(b.Faces()[5].CoupeArete(e, 0.01f));
    // Stopping 0.005 short of the side: a contact within 0.01, none within 0.001.
    c.SetPosition(NCVecteur3D(0.5f, -0.005f, 1.0f));
    EXPECT_TRUE(b.Faces()[5].CoupeArete(e, 0.01f));
    EXPECT_FALSE(b.Faces()[5].CoupeArete(e, 0.001f));
    // Parallel and off the plane by more than tol.
    NCSommet& d = points.Ajoute(Point(0.5f, -0.5f, 1.5f));
    NCSommet& f = points.Ajoute(Point(0.5f, 0.5f, 1.5f));
    NCArete haut;
    haut.sommets[0] = &d;
    haut.sommets[1] = &f;
    EXPECT_FALSE(b.Faces()[5].CoupeArete(haut, 0.01f));
}

TEST(NCBox, BinningKeepsBothSidesAndRemovalKeepsOrder)
{
    NCBox b;
    b.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    NCSommet s[60];
    for (int i = 0; i < 60; ++i) {
        s[i].SetPosition(NCVecteur3D(0.01f * float(i), 0, 0));
        b.AjouteSommet(&s[i]);
    }
    ASSERT_EQ(b.sommets.GetNombre(), 60u);
    EXPECT_EQ(s[7].boites.GetNombre(), 1u);
    EXPECT_EQ(s[7].boites.GetPremier()->valeur, &b);
    b.RetireSommet(&s[3]);
    ASSERT_EQ(b.sommets.GetNombre(), 59u);
    EXPECT_EQ(*b.sommets.Element(2), &s[2]);
    EXPECT_EQ(*b.sommets.Element(3), &s[4]);
    EXPECT_EQ(*b.sommets.Element(58), &s[59]);
    EXPECT_EQ(b.TrouveSommet(NCVecteur3D(0.1f, 0, 0), 1e-5f), &s[10]);
    EXPECT_EQ(b.TrouveSommet(NCVecteur3D(0.03f, 0, 0), 1e-5f), nullptr);
    // Deleting an entity takes it out of its cells.
    s[10].Supprime();
    EXPECT_EQ(b.sommets.GetNombre(), 58u);
    EXPECT_EQ(s[10].boites.GetNombre(), 0u);
}

// A cell list holds each entity as its distance from the list's base in 4 bytes: entities far
// from the first one (another table, up to 16 GiB either side) read back as they were given, a
// list is coded anew when one comes beyond the base's reach, and one spread wider than an entry
// reaches is refused with the list left whole. The addresses are never followed: made-up ones
// stand for tables far apart.
TEST(ListeCellule, EntriesReadBackAsGivenFarFromTheBaseOrRefusedWithTheListWhole)
{
    auto adresse = [](std::uintptr_t a) { return reinterpret_cast<NCArete*>(a); };
    constexpr std::uintptr_t G = std::uintptr_t(1) << 30;
    const std::uintptr_t base = std::uintptr_t(0x100000) * G / 1024; // 1 TiB / 1024 of room either side
    struct Cas {
        const char* nom;
        std::vector<std::uintptr_t> adresses; // 0 for a hole
    };
    const std::vector<Cas> cas = {
        {"one table", {base, base + 72, base + 144 * 1000}},
        {"holes between", {base, 0, base + 8, 0}},
        {"below the base", {base, base - 8 * 1000, base - 15 * G}},
        {"above the reach, coded anew", {base, base + 10 * G, base + 20 * G, base + 30 * G}},
        {"below the reach, coded anew", {base + 16 * G, base, 0, base + 31 * G}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ListeCellule<NCArete*> l;
        for (std::uintptr_t a : c.adresses) l.Ajoute(adresse(a));
        ASSERT_EQ(l.GetNombre(), UINT(c.adresses.size()));
        std::vector<NCArete*> lues(l.begin(), l.end()), attendues;
        for (std::uintptr_t a : c.adresses) attendues.push_back(adresse(a));
        EXPECT_EQ(lues, attendues);
        for (UINT i = 0; i < l.GetNombre(); ++i) EXPECT_EQ(l.Lit(i), attendues[i]);
        EXPECT_EQ(l.Position(attendues.back()), attendues.back() ? int64_t(c.adresses.size() - 1) : -1);
    }

    // Set in place, found, taken out and packed.
    ListeCellule<NCArete*> l;
    for (std::uintptr_t a : {base, base + 8, base + 16, base + 24}) l.Ajoute(adresse(a));
    *l.Element(1) = nullptr;
    l.Pose(2, adresse(base + 25 * G));
    EXPECT_EQ(l.Position(adresse(base + 25 * G)), 2);
    EXPECT_EQ(l.Position(adresse(base + 8)), -1);
    EXPECT_EQ(l.Position(adresse(base + 40 * G)), -1);
    l.Tasse();
    EXPECT_EQ(std::vector<NCArete*>(l.begin(), l.end()),
              (std::vector<NCArete*>{adresse(base), adresse(base + 25 * G), adresse(base + 24)}));
    l.RetirePosition(0);
    EXPECT_EQ(std::vector<NCArete*>(l.begin(), l.end()),
              (std::vector<NCArete*>{adresse(base + 25 * G), adresse(base + 24)}));

    // Spread wider than 32 GiB: refused, nothing changed.
    EXPECT_THROW(l.Ajoute(adresse(base - 10 * G)), std::length_error);
    EXPECT_THROW(l.Pose(1, adresse(base - 10 * G)), std::length_error);
    EXPECT_EQ(std::vector<NCArete*>(l.begin(), l.end()),
              (std::vector<NCArete*>{adresse(base + 25 * G), adresse(base + 24)}));

    // Every entry changed at once, to another table anywhere.
    l.Transforme([&](NCArete* e) { return adresse(reinterpret_cast<std::uintptr_t>(e) + 200 * G); });
    EXPECT_EQ(std::vector<NCArete*>(l.begin(), l.end()),
              (std::vector<NCArete*>{adresse(base + 225 * G), adresse(base + 200 * G + 24)}));
}

// The only cell of a grid, listing NA edges between NS vertices (and the vertices themselves
// when asked), each vertex an end of many edges.
template <int NS, int NA>
struct CelluleEtoilee {
    NCBox3 g;
    NCBox* c = nullptr;
    EntitesEnTable<NCSommet> v{NS};
    NCArete a[NA];

    explicit CelluleEtoilee(bool avecSommets)
    {
        g.Construit(1, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10)), 0.01f);
        c = g.Cellule(0, 0, 0);
        for (int i = 0; i < NS; ++i) {
            v[i].SetPosition(NCVecteur3D(float(i + 1), 1, 1));
            if (avecSommets) c->AjouteSommet(&v[i]);
        }
        for (int i = 0; i < NA; ++i) {
            a[i].sommets[0] = &v[i % NS];
            a[i].sommets[1] = &v[(i / NS + 1 + i % NS) % NS];
            c->AjouteArete(&a[i]);
        }
    }
    // The edges of the list that have s as an end, in list order.
    std::vector<NCArete*> Attendues(const NCSommet* s) const
    {
        std::vector<NCArete*> r;
        for (UINT i = 0; i < c->aretes.GetNombre(); ++i)
            if (NCArete* e = *c->aretes.Element(i); e && e->APourSommet(s)) r.push_back(e);
        return r;
    }
};

// A cell of many edges around a few vertices, asked through its index: the answers keep the
// list's order across removals (holes), later appends and an edge's new ends, an edge listed
// twice makes the cell give up its index, and closing the index packs the list in the same
// order.
// The index's tables on the heap and in an arena of the store (many positions a vertex: the
// tables grow).
class IndexCellule : public testing::TestWithParam<bool> {};

TEST_P(IndexCellule, AnswersInListOrderAndClosesPacked)
{
    TamponsEtapes store;
    AreneTampons arene(store);
    CelluleEtoilee<5, 120> cellule(false);
    auto& [g, c, v, a] = cellule;
    NCBox3::PorteeIndex portee(g, GetParam() ? &arene : nullptr);
    EXPECT_EQ(g.areneIndex, GetParam() ? &arene : nullptr);
    g.controleIndex = true;
    std::vector<NCArete*> trouvees;
    c->AretesDe(&v[2], trouvees);
    EXPECT_EQ(trouvees, cellule.Attendues(&v[2]));
    // A vertex outside the entities' storage is the end of no edge.
    NCSommet ailleurs = Point(2, 1, 1);
    c->AretesDe(&ailleurs, trouvees);
    EXPECT_TRUE(trouvees.empty());
    EXPECT_EQ(c->TrouveArete(&ailleurs, &v[2]), nullptr);
    for (int i : {0, 7, 12, 63, 64, 119}) a[i].RetireDesBoites();
    EXPECT_EQ(c->aretes.GetNombre(), 120u); // holes while the index is open
    EXPECT_EQ(*c->aretes.Element(7), nullptr);
    NCArete tard;
    tard.sommets[0] = &v[2];
    tard.sommets[1] = &v[4];
    c->AjouteArete(&tard);
    for (const NCSommet& s : v) {
        c->AretesDe(&s, trouvees);
        EXPECT_EQ(trouvees, cellule.Attendues(&s));
    }
    NCArete* premiere = nullptr;
    for (NCArete* e : cellule.Attendues(&v[2]))
        if (!premiere && e->APourSommet(&v[4])) premiere = e;
    EXPECT_EQ(c->TrouveArete(&v[4], &v[2]), premiere);
    // A vertex of two edges beside one of many: the first edge joining them in the list is
    // found from either end.
    EntitesEnTable<NCSommet> points;
    NCSommet& rare = points.Ajoute();
    rare.SetPosition(NCVecteur3D(6, 1, 1));
    NCArete aller, retour;
    aller.sommets[0] = retour.sommets[1] = &v[2];
    aller.sommets[1] = retour.sommets[0] = &rare;
    c->AjouteArete(&aller);
    c->AjouteArete(&retour);
    EXPECT_EQ(c->TrouveArete(&v[2], &rare), &aller);
    EXPECT_EQ(c->TrouveArete(&rare, &v[2]), &aller);
    // An early edge given other ends in place keeps its place among the edges of its new ends.
    NCSommet* anciens[2] = {a[1].sommets[0], a[1].sommets[1]};
    a[1].sommets[0] = &v[3];
    a[1].sommets[1] = &v[4];
    c->RecleArete(&a[1], anciens);
    for (const NCSommet& s : v) {
        c->AretesDe(&s, trouvees);
        EXPECT_EQ(trouvees, cellule.Attendues(&s));
    }
    EXPECT_GT(g.controlesIndex, 0);
    EXPECT_EQ(g.ecartsIndex, 0);
    // A second entry of one edge: the cell is walked from then on.
    c->AjouteArete(&a[5]);
    c->AretesDe(&v[0], trouvees);
    EXPECT_EQ(trouvees, cellule.Attendues(&v[0]));
    std::vector<NCArete*> liste;
    for (UINT i = 0; i < c->aretes.GetNombre(); ++i)
        if (NCArete* e = *c->aretes.Element(i)) liste.push_back(e);
    g.FermeIndex();
    ASSERT_EQ(c->aretes.GetNombre(), liste.size());
    for (UINT i = 0; i < c->aretes.GetNombre(); ++i) EXPECT_EQ(*c->aretes.Element(i), liste[i]);
    EXPECT_EQ(arene.Octets() > 0, GetParam());
}

INSTANTIATE_TEST_SUITE_P(NCBox3, IndexCellule, testing::Bool());

// A cell of edges that share no end has four times the distinct vertices its index makes room
// for at first: the tables grow as the build files them, and every vertex finds its edge.
TEST(NCBox3, IndexOfEdgesSharingNoEndGrowsItsTables)
{
    constexpr int Aretes = 300;
    NCBox3 g;
    g.Construit(1, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10)), 0.01f);
    NCBox* c = g.Cellule(0, 0, 0);
    EntitesEnTable<NCSommet> v(2 * Aretes);
    std::vector<NCArete> a(Aretes);
    for (int i = 0; i < Aretes; ++i) {
        a[size_t(i)].sommets[0] = &v[UINT(2 * i)];
        a[size_t(i)].sommets[1] = &v[UINT(2 * i + 1)];
        c->AjouteArete(&a[size_t(i)]);
    }
    NCBox3::PorteeIndex portee(g);
    g.controleIndex = true;
    std::vector<NCArete*> trouvees;
    for (int k = 0; k < 2 * Aretes; ++k) {
        c->AretesDe(&v[size_t(k)], trouvees);
        ASSERT_EQ(trouvees, std::vector<NCArete*>{&a[size_t(k / 2)]}) << k;
    }
    ASSERT_NE(c->index, nullptr);
    EXPECT_EQ(g.ecartsIndex, 0);
}

// An edge listed twice before the cell's index is built: the build gives the index up and the
// cell is walked, the edge coming twice, whichever of its ends is asked for.
TEST(NCBox3, CellListingAnEdgeTwiceIsWalkedInsteadOfIndexed)
{
    for (int bout : {0, 1}) {
        CelluleEtoilee<5, 20> cellule(false);
        auto& [g, c, v, a] = cellule;
        c->AjouteArete(&a[13]);
        g.OuvreIndex();
        g.controleIndex = true;
        std::vector<NCArete*> trouvees;
        c->AretesDe(a[13].sommets[bout], trouvees);
        EXPECT_EQ(c->index, nullptr);
        EXPECT_EQ(std::count(trouvees.begin(), trouvees.end(), &a[13]), 2);
        EXPECT_EQ(trouvees, cellule.Attendues(a[13].sommets[bout]));
        EXPECT_EQ(g.ecartsIndex, 0);
        g.FermeIndex();
    }
}

// An edge whose end changed without its cell being told stays filed under its former end, so
// the index misses it under the new one: checked, the index answers as the walk does, through
// the vector and the visiting forms of the query alike, and each answer that differed is
// counted (under the former end the index entry fails the end test, as the walk does).
TEST(NCBox3, CheckedIndexAnswersAsTheWalkWhenAnEdgeMovedUntold)
{
    CelluleEtoilee<5, 40> cellule(false);
    auto& [g, c, v, a] = cellule;
    g.OuvreIndex();
    g.controleIndex = true;
    std::vector<NCArete*> trouvees;
    for (UINT k = 0; k <= 2 * NCBox::ParcoursAvantIndex; ++k) c->AretesDe(&v[k % 5], trouvees);
    ASSERT_NE(c->index, nullptr);
    ASSERT_EQ(a[0].sommets[1], &v[1]);
    a[0].sommets[1] = &v[3];
    auto visite = [](void* liste, NCArete* e) { static_cast<std::vector<NCArete*>*>(liste)->push_back(e); };
    long ecarts = g.ecartsIndex;
    for (const NCSommet* s : {&v[3], &v[1]}) {
        SCOPED_TRACE(s - v.begin());
        const std::vector<NCArete*> attendues = cellule.Attendues(s);
        EXPECT_EQ(std::count(attendues.begin(), attendues.end(), &a[0]), s == &v[3] ? 1 : 0);
        c->AretesDe(s, trouvees);
        EXPECT_EQ(trouvees, attendues);
        std::vector<NCArete*> visitees;
        c->AretesDe(s, visite, &visitees);
        EXPECT_EQ(visitees, attendues);
        ecarts += s == &v[3] ? 2 : 0;
        EXPECT_EQ(g.ecartsIndex, ecarts);
    }
    a[0].sommets[1] = &v[1];
    g.FermeIndex();
}

// Unchecked, a cell of many entries is walked while it is asked little and indexed once asked
// more, within one opening of the grid's index: the answers are those of the list throughout,
// removals shift the list until the index exists and leave holes after; a vertex listed twice
// makes the cell give up its index when a vertex leaves; the next opening walks again.
TEST(NCBox3, CellWalkedUntilAskedEnoughThenIndexed)
{
    // Still enough entries once one has left.
    constexpr UINT N = NCBox::EntreesAvantIndex + 1;
    CelluleEtoilee<4, N> cellule(true);
    auto& [g, c, v, a] = cellule;
    std::vector<NCArete*> trouvees;
    // Bindings captured by name, as clang before 16 cannot capture them otherwise.
    auto demande = [&, &c = c, &v = v](int fois) {
        for (int k = 0; k < fois; ++k) {
            c->AretesDe(&v[k % 4], trouvees);
            ASSERT_EQ(trouvees, cellule.Attendues(&v[k % 4])) << k;
        }
    };
    g.OuvreIndex();
    demande(2);
    a[0].RetireDesBoites();
    EXPECT_EQ(c->aretes.GetNombre(), N - 1); // walked: the list shifts
    EXPECT_EQ(c->index, nullptr);
    demande(2 * NCBox::ParcoursAvantIndex + 1);
    ASSERT_NE(c->index, nullptr);
    a[1].RetireDesBoites();
    EXPECT_EQ(c->aretes.GetNombre(), N - 1); // indexed: a hole
    NCArete* premiere = nullptr;
    for (NCArete* e : cellule.Attendues(&v[1]))
        if (!premiere && e->APourSommet(&v[2])) premiere = e;
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(c->TrouveArete(&v[2], &v[1]), premiere);
    NCArete tard;
    tard.sommets[0] = &v[3];
    tard.sommets[1] = &v[0];
    c->AjouteArete(&tard);
    demande(4);
    // The vertices are filed when one leaves: v[1] listed twice ends the index.
    c->sommets.Ajoute(&v[1]);
    v[2].RetireDesBoites();
    EXPECT_EQ(c->index, nullptr);
    ASSERT_EQ(c->sommets.GetNombre(), 4u);
    EXPECT_EQ(*c->sommets.Element(2), &v[3]);
    EXPECT_EQ(*c->sommets.Element(3), &v[1]);
    EXPECT_EQ(c->aretes.GetNombre(), N - 1); // packed
    demande(4);
    g.FermeIndex();
    g.OuvreIndex();
    demande(1);
    a[2].RetireDesBoites();
    EXPECT_EQ(c->aretes.GetNombre(), N - 2);
    EXPECT_EQ(c->index, nullptr);
    g.FermeIndex();
}

// Two cells indexed in an arena, the first built first but asked last: limiting the arrays in
// service to less than both indexes drops the index asked least recently (the second's) and
// packs its list, the other stays;
// a limit of nothing drops every index and gives every array back; a cell asked again builds
// its index anew, and every answer is the list's throughout.
TEST(NCBox3, LimitedIndexDropsTheCellsAskedLeastRecently)
{
    TamponsEtapes store;
    AreneTampons arene(store);
    NCBox3 g;
    g.Construit(2, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(20, 10, 10)), 0.01f);
    NCBox* c[2] = {g.Cellule(0, 0, 0), g.Cellule(1, 0, 0)};
    constexpr int NS = 5, NA = 60;
    EntitesEnTable<NCSommet> v[2] = {EntitesEnTable<NCSommet>(NS), EntitesEnTable<NCSommet>(NS)};
    NCArete a[2][NA];
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < NS; ++i) v[k][i].SetPosition(NCVecteur3D(float(10 * k + i + 1), 1, 1));
        for (int i = 0; i < NA; ++i) {
            a[k][i].sommets[0] = &v[k][i % NS];
            a[k][i].sommets[1] = &v[k][(i / NS + 1 + i % NS) % NS];
            c[k]->AjouteArete(&a[k][i]);
        }
    }
    auto attendues = [&](int k, const NCSommet* s) {
        std::vector<NCArete*> r;
        for (NCArete* e : c[k]->aretes)
            if (e && e->APourSommet(s)) r.push_back(e);
        return r;
    };
    auto demande = [&](int k) {
        std::vector<NCArete*> trouvees;
        for (const NCSommet& s : v[k]) {
            c[k]->AretesDe(&s, trouvees);
            EXPECT_EQ(trouvees, attendues(k, &s)) << k;
        }
    };
    NCBox3::PorteeIndex portee(g, &arene);
    g.controleIndex = true; // indexed at the first question
    demande(0);
    const size_t un = arene.EnService();
    demande(1);
    ASSERT_NE(c[0]->index, nullptr);
    ASSERT_NE(c[1]->index, nullptr);
    const size_t deux = arene.EnService();
    ASSERT_GT(deux, un);
    a[1][3].RetireDesBoites(); // a hole in the second cell's list
    ASSERT_EQ(c[1]->aretes.GetNombre(), UINT(NA));
    demande(0);
    g.LimiteIndex(deux - 1);
    EXPECT_NE(c[0]->index, nullptr);
    EXPECT_EQ(c[1]->index, nullptr);
    EXPECT_EQ(c[1]->aretes.GetNombre(), UINT(NA - 1)); // packed
    EXPECT_LE(arene.EnService(), deux - 1);
    demande(1);
    EXPECT_NE(c[1]->index, nullptr);
    g.LimiteIndex(0);
    EXPECT_EQ(c[0]->index, nullptr);
    EXPECT_EQ(c[1]->index, nullptr);
    EXPECT_EQ(arene.EnService(), 0u);
    demande(0);
    demande(1);
    EXPECT_NE(c[1]->index, nullptr);
    EXPECT_EQ(g.ecartsIndex, 0);
}

// Unchecked, a cell of fewer entries is walked however often it is asked: the answers are
// those of the list, and a removal shifts the list (no hole).
TEST(NCBox3, SmallCellIsAlwaysWalked)
{
    constexpr UINT N = NCBox::EntreesAvantIndex - 1;
    CelluleEtoilee<4, N> cellule(true);
    auto& [g, c, v, a] = cellule;
    std::vector<NCArete*> trouvees;
    g.OuvreIndex();
    for (UINT k = 0; k < 4 * NCBox::ParcoursAvantIndex + 1; ++k) {
        c->AretesDe(&v[k % 4], trouvees);
        ASSERT_EQ(trouvees, cellule.Attendues(&v[k % 4])) << k;
    }
    EXPECT_EQ(c->index, nullptr);
    a[0].RetireDesBoites();
    EXPECT_EQ(c->aretes.GetNombre(), N - 1);
    g.FermeIndex();
}

// The facets of a vertex handed in turn until one is accepted: those FacettesDe gives, in its
// order, up to the accepted one; a cell small enough to be walked and one indexed alike.
TEST(NCBox3, FacetsOfAVertexAreHandedUntilOneIsAccepted)
{
    for (const UINT n : {40u, NCBox::EntreesAvantIndex + 100}) {
        SCOPED_TRACE(n);
        NCBox3 g;
        g.Construit(1, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10)), 0.01f);
        NCBox* c = g.Cellule(0, 0, 0);
        EntitesEnTable<NCSommet> v(5);
        for (UINT i = 0; i < 5; ++i) v[i].SetPosition(NCVecteur3D(float(i + 1), 1, 1));
        std::vector<NCFacette> f(n);
        for (UINT i = 0; i < n; ++i) {
            for (int k = 0; k < 3; ++k) f[i].sommets[k] = &v[(i + UINT(k) * (1 + i % 2)) % 5];
            c->AjouteFacette(&f[i]);
        }
        NCBox3::PorteeIndex portee(g);
        std::vector<NCFacette*> toutes;
        for (int fois = 0; fois < 8; ++fois) c->FacettesDe(&v[0], toutes);
        EXPECT_EQ(c->index != nullptr, n > NCBox::EntreesAvantIndex);
        ASSERT_GT(toutes.size(), 4u);
        struct Recu {
            std::vector<NCFacette*> facettes;
            size_t jusqua;
        };
        auto arret = [](void* contexte, NCFacette* e) {
            Recu& r = *static_cast<Recu*>(contexte);
            r.facettes.push_back(e);
            return r.facettes.size() == r.jusqua;
        };
        for (size_t jusqua : {size_t(1), size_t(4), toutes.size() + 1}) {
            Recu r{{}, jusqua};
            EXPECT_EQ(c->FacettesDeJusqua(&v[0], arret, &r), jusqua <= toutes.size());
            const std::vector<NCFacette*> attendues(toutes.begin(), toutes.begin() + std::min(jusqua, toutes.size()));
            EXPECT_EQ(r.facettes, attendues);
        }
        c->VideEntites();
    }
}

// The facets whose corners all lie among a facet's: a fan of many facets about a pole, with a
// copy of one fan facet turned, facets of two corners and, later, one of a single corner filed:
// the cell walked and indexed give the same facets in list order (the index then reads only the
// rim corners' files, and all three once the single-corner facet is filed).
TEST(NCBox3, FacetsOnACornerSetMatchTheWalkAcrossTheFan)
{
    constexpr UINT Fan = NCBox::EntreesAvantIndex + 100;
    for (const bool indexee : {false, true}) {
        SCOPED_TRACE(indexee);
        NCBox3 g;
        g.Construit(1, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10)), 0.01f);
        NCBox* c = g.Cellule(0, 0, 0);
        EntitesEnTable<NCSommet> v(Fan + 1, Fan + 1);
        NCSommet* pole = &v[Fan];
        std::vector<NCFacette> f(Fan + 4);
        auto pose = [&](UINT i, NCSommet* a, NCSommet* b, NCSommet* d) {
            f[i].sommets[0] = a;
            f[i].sommets[1] = b;
            f[i].sommets[2] = d;
            c->AjouteFacette(&f[i]);
        };
        for (UINT i = 0; i < Fan; ++i) pose(i, pole, &v[i], &v[(i + 1) % Fan]);
        pose(Fan, &v[8], pole, &v[7]);    // fan facet 7 turned
        pose(Fan + 1, pole, &v[7], pole); // two corners of facet 7
        pose(Fan + 2, &v[8], &v[8], &v[7]);
        // Checked, the cell is indexed at once and each answer compared with the walk's.
        std::optional<NCBox3::PorteeIndex> portee;
        if (indexee) portee.emplace(g);
        g.controleIndex = indexee;
        auto attendues = [&](const NCFacette& e) {
            std::vector<NCFacette*> r;
            for (UINT i = 0; i < c->facettes.GetNombre(); ++i) {
                NCFacette* h = *c->facettes.Element(i);
                if (h && e.APourSommet(h->sommets[0]) && e.APourSommet(h->sommets[1]) && e.APourSommet(h->sommets[2]))
                    r.push_back(h);
            }
            return r;
        };
        std::vector<NCFacette*> trouvees;
        c->FacettesSurCoins(f[7], trouvees);
        EXPECT_EQ(trouvees, (std::vector<NCFacette*>{&f[7], &f[Fan], &f[Fan + 1], &f[Fan + 2]}));
        f[30].RetireDesBoites(); // a hole in the indexed list
        for (const UINT k : {0u, 7u, 31u, Fan - 1, Fan + 1, Fan + 2}) {
            c->FacettesSurCoins(f[k], trouvees);
            EXPECT_EQ(trouvees, attendues(f[k])) << k;
        }
        pose(Fan + 3, pole, pole, pole);
        c->FacettesSurCoins(f[7], trouvees);
        EXPECT_EQ(trouvees, (std::vector<NCFacette*>{&f[7], &f[Fan], &f[Fan + 1], &f[Fan + 2], &f[Fan + 3]}));
        EXPECT_EQ(c->index != nullptr, indexee);
        EXPECT_EQ(g.ecartsIndex, 0);
        EXPECT_EQ(g.controlesIndex > 0, indexee);
        c->VideEntites();
    }
}

TEST(NCBox3, CountsAreLimitedByCellWidthAndAtLeastOne)
{
    struct Cas {
        int n[3];
        NCVecteur3D max;
        int attendu[3];
    } cas[] = {
        {{4, 4, 4}, {10, 10, 0}, {4, 4, 1}},   // flat part keeps one cell along z
        {{0, -3, 2}, {10, 10, 10}, {1, 1, 2}}, // counts below 1 give 1
        {{100, 2, 2}, {1, 10, 10}, {5, 2, 2}}, // cells at least 9 x tol wide: 1 / 5 >= 0.18
    };
    for (const Cas& k : cas) {
        NCBox3 g;
        g.Construit(k.n[0], k.n[1], k.n[2], Boite(NCVecteur3D(0, 0, 0), k.max), 0.02f);
        EXPECT_EQ(g.nx, k.attendu[0]);
        EXPECT_EQ(g.ny, k.attendu[1]);
        EXPECT_EQ(g.nz, k.attendu[2]);
        EXPECT_FLOAT_EQ(g.tolerance, 0.06f);
        EXPECT_EQ(g.Cellule(g.nx - 1, g.ny - 1, g.nz - 1)->GetMax().x, k.max.x);
    }
}

TEST(NCBox3, PointOnASharedFaceIsInBothCells)
{
    NCBox3 g;
    g.Construit(2, 2, 2, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2)), 0.02f);
    NCBox* b[8];
    EXPECT_EQ(g.BoitesDuPoint(NCVecteur3D(1, 0.5f, 0.5f), b), 2);
    EXPECT_EQ(b[0], g.Cellule(0, 0, 0));
    EXPECT_EQ(b[1], g.Cellule(1, 0, 0));
    EXPECT_EQ(g.BoitesDuPoint(NCVecteur3D(1, 1, 1), b), 8);
    EXPECT_EQ(g.BoitesDuPoint(NCVecteur3D(0.5f, 0.5f, 0.5f), b), 1);
    EXPECT_EQ(b[1], nullptr);
    EXPECT_EQ(g.BoitesDuPoint(NCVecteur3D(2.05f, 0.5f, 0.5f), b), 1); // within the tolerance
    EXPECT_EQ(g.BoitesDuPoint(NCVecteur3D(2.1f, 0.5f, 0.5f), b), 0);
}

// The cells of a point, as a scan of every cell finds them, and the quick in-grid test, on grids
// of even cells, of cells stretched on one side, of a flat axis, and far from the origin (where
// the tolerance is lost in rounding and points on a cell's bounds lie in no cell, inside the box or
// at its side). The points are
// a lattice over the grid and every bound of every cell, widened or not, and one float either side.
TEST(NCBox3, CellLookupMatchesAScanOfEveryCell)
{
    struct Cas {
        int n[3];
        NCVecteur3D min, max;
        float tol;
        bool etend;
    } cas[] = {
        {{7, 5, 3}, {-1, 2, 0}, {6, 4.5f, 1}, 0.01f, true},
        {{6, 4, 1}, {0, 0, 0}, {3, 2, 0}, 0.02f, false},
        {{5, 3, 3}, {1e7f, 2e7f, -3e7f}, {1e7f + 300, 2e7f + 200, -3e7f + 100}, 0.02f, false},
        {{3, 2, 2}, {0, 0, 0}, {3e7f, 10, 10}, 0.02f, false},    // inner bounds far out, the box's not
        {{1, 2, 2}, {-1e7f, 0, 0}, {100, 10, 10}, 0.02f, false}, // the box's lower bound far out
        {{1, 2, 2}, {-100, 0, 0}, {1e7f, 10, 10}, 0.02f, false}, // its upper bound
    };
    for (const Cas& k : cas) {
        NCBox3 g;
        g.Construit(k.n[0], k.n[1], k.n[2], Boite(k.min, k.max), k.tol);
        if (k.etend) {
            g.EtendMax(0, 7.5f);
            g.EtendMin(1, 1.2f);
        }
        const float t = g.tolerance;
        std::vector<float> valeurs[3];
        for (int a = 0; a < 3; ++a) {
            const float bas = a == 0 ? g.boite.m_Min.x : a == 1 ? g.boite.m_Min.y : g.boite.m_Min.z;
            const float haut = a == 0 ? g.boite.m_Max.x : a == 1 ? g.boite.m_Max.y : g.boite.m_Max.z;
            for (int i = -2; i <= 22; ++i) valeurs[a].push_back(bas + (haut - bas) * float(i) / 20.0f);
            const int n = a == 0 ? g.nx : a == 1 ? g.ny : g.nz;
            for (int i = 0; i < n; ++i) {
                const NCBox* c = g.Cellule(a == 0 ? i : 0, a == 1 ? i : 0, a == 2 ? i : 0);
                for (const NCVecteur3D* b : {&c->bornes[0], &c->bornes[1]}) {
                    const float v = a == 0 ? b->x : a == 1 ? b->y : b->z;
                    for (float w : {v, v - t, v + t})
                        for (float u : {w, std::nextafter(w, -1e30f), std::nextafter(w, 1e30f)})
                            valeurs[a].push_back(u);
                }
            }
        }
        const size_t nz = valeurs[2].size();
        for (float x : valeurs[0])
            for (float y : valeurs[1])
                for (size_t iz = 0; iz < nz; iz += 7) {
                    const NCVecteur3D p(x, y, valeurs[2][iz]);
                    NCBox* b[8];
                    const int n = g.BoitesDuPoint(p, b);
                    int attendu = 0;
                    if (g.boite.Contient(p, t))
                        for (int i = 0; i < g.nx; ++i)
                            for (int j = 0; j < g.ny; ++j)
                                for (int l = 0; l < g.nz; ++l) {
                                    const NCBox* c = g.Cellule(i, j, l);
                                    if (c->bornes[0].x - t < p.x && p.x < c->bornes[1].x + t &&
                                        c->bornes[0].y - t < p.y && p.y < c->bornes[1].y + t &&
                                        c->bornes[0].z - t < p.z && p.z < c->bornes[1].z + t && attendu < 8) {
                                        ASSERT_LT(attendu, n);
                                        EXPECT_EQ(b[attendu], c);
                                        ++attendu;
                                    }
                                }
                    ASSERT_EQ(n, attendu) << p.x << " " << p.y << " " << p.z;
                    ASSERT_EQ(g.DansLaGrille(p), n > 0) << p.x << " " << p.y << " " << p.z;
                }
        EXPECT_FALSE(g.DansLaGrille(NCVecteur3D(std::nanf(""), k.min.y, k.min.z)));
    }
}

TEST(NCBox3, VertexOutsideStretchesTheOuterCells)
{
    NCBox3 g;
    g.Construit(2, 2, 2, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2)), 0.02f);
    EntitesEnTable<NCSommet> points;
    NCSommet& s = points.Ajoute(Point(-1, 3, 1.5f));
    g.AjouteSommet(&s);
    EXPECT_EQ(g.boite.m_Min.x, -1.0f);
    EXPECT_EQ(g.boite.m_Max.y, 3.0f);
    EXPECT_EQ(g.Cellule(0, 1, 1)->GetMin().x, -1.0f);
    EXPECT_EQ(g.Cellule(0, 1, 1)->GetMax().y, 3.0f);
    EXPECT_EQ(g.Cellule(1, 0, 0)->GetMin().x, 1.0f); // inner cells unchanged
    ASSERT_EQ(s.boites.GetNombre(), 1u);
    EXPECT_EQ(s.boites.GetPremier()->valeur, g.Cellule(0, 1, 1));
    EXPECT_EQ(g.Cellule(0, 1, 1)->sommets.GetNombre(), 1u);
}

TEST(NCBox3, EdgesAndFacetsAreBinnedInTheCellsTheyCross)
{
    NCBox3 g;
    g.Construit(4, 1, 1, Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(4, 1, 1)), 0.01f);
    EntitesEnTable<NCSommet> points;
    NCSommet& a = points.Ajoute(Point(0.5f, 0.5f, 0.5f));
    NCSommet& b = points.Ajoute(Point(3.5f, 0.5f, 0.5f));
    NCSommet& c = points.Ajoute(Point(0.5f, 0.9f, 0.5f));
    for (NCSommet* s : {&a, &b, &c}) g.AjouteSommet(s);
    // Facets name their edges by links into the entities' storage: the edges lie in a table.
    NCTableEntites<NCArete> aretes(0, 0);
    aretes.Dimensionne(3);
    NCArete& ab = *aretes.AjouteElement();
    NCArete& bc = *aretes.AjouteElement();
    NCArete& ca = *aretes.AjouteElement();
    ab.sommets[0] = &a, ab.sommets[1] = &b;
    bc.sommets[0] = &b, bc.sommets[1] = &c;
    ca.sommets[0] = &c, ca.sommets[1] = &a;
    for (NCArete* e : {&ab, &bc, &ca}) g.AjouteArete(e);
    EXPECT_EQ(ab.boites.GetNombre(), 4u);
    EXPECT_EQ(ca.boites.GetNombre(), 1u);
    NCFacette f;
    f.sommets[0] = &a, f.sommets[1] = &b, f.sommets[2] = &c;
    f.aretes[0] = &bc, f.aretes[1] = &ca, f.aretes[2] = &ab;
    g.AjouteFacette(&f);
    EXPECT_EQ(f.boites.GetNombre(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.Cellule(i, 0, 0)->facettes.GetNombre(), 1u);
    EXPECT_EQ(NCArete::Trouve(&c, &b, g), &bc);
    EXPECT_EQ(NCArete::Trouve(&a, &a, g), nullptr);
    // Entities leave their cells when deleted; the arrays on the stack go in reverse order.
    f.Supprime();
    for (NCArete* e : {&ab, &bc, &ca}) e->Supprime();
    for (NCSommet* s : {&a, &b, &c}) s->Supprime();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.Cellule(i, 0, 0)->facettes.GetNombre(), 0u);
        EXPECT_EQ(g.Cellule(i, 0, 0)->aretes.GetNombre(), 0u);
        EXPECT_EQ(g.Cellule(i, 0, 0)->sommets.GetNombre(), 0u);
    }
}

} // namespace
} // namespace NCPolyTool
