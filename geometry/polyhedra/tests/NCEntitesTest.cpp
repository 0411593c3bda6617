#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"
#include "geometry/polyhedra/NCTableEntites.h"
#include "geometry/polyhedra/TamponsEtapes.h"
#include "geometry/polyhedra/tests/EntitesEnTable.h"
#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

TEST(NCFacette, CollinearCornersGiveTheDefaultNormalAndKeepTheRadius)
{
    EntitesEnTable<NCSommet> points(3);
    NCSommet &a = points[0], &b = points[1], &c = points[2];
    a.SetPosition(NCVecteur3D(0, 0, 0));
    b.SetPosition(NCVecteur3D(1, 0, 0));
    c.SetPosition(NCVecteur3D(2, 0, 0));
    NCFacette f;
    f.sommets[0] = &a, f.sommets[1] = &b, f.sommets[2] = &c;
    EXPECT_FALSE(f.CalculeNormale());
    EXPECT_EQ(f.normale.z, 1.0f);
    EXPECT_EQ(f.rayon, 1e8f);
    c.SetPosition(NCVecteur3D(0, 2, 0));
    EXPECT_TRUE(f.CalculeNormale());
    EXPECT_FLOAT_EQ(f.normale.z, 1.0f);
    EXPECT_LT(f.rayon, 2.0f);
    EXPECT_FLOAT_EQ(f.Aire(), 1.0f);
}

TEST(NCFacette, InvertingTwiceRestoresEverythingButNeverMovesNormalIndices)
{
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    NCFacette* f = m.Facette(1);
    f->indicesNormales[0] = 5, f->indicesNormales[1] = 6, f->indicesNormales[2] = 7;
    const NCFacette avant = *f;
    f->Inverse();
    EXPECT_EQ(f->sommets[1], avant.sommets[2]);
    EXPECT_EQ(f->aretes[1], avant.aretes[2]);
    EXPECT_EQ(f->voisines[2], avant.voisines[1]);
    EXPECT_EQ(f->indicesNormales[1], 6);
    EXPECT_EQ(f->normale.y, -avant.normale.y);
    f->Inverse();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f->sommets[i], avant.sommets[i]);
        EXPECT_EQ(f->aretes[i], avant.aretes[i]);
        EXPECT_EQ(f->voisines[i], avant.voisines[i]);
    }
    EXPECT_EQ(f->normale.y, avant.normale.y);
}

TEST(NCFacette, LinksFollowTheOppositeCornerConvention)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCFacette* f = m.Facette(0);
    NCFacette* g = m.Facette(1);
    // The diagonal 0-2 is opposite corner 1 in f (0, 1, 2) and corner 2 in g (0, 2, 3).
    EXPECT_EQ(f->aretes[1], g->aretes[2]);
    EXPECT_EQ(f->voisines[1], g);
    EXPECT_EQ(g->voisines[2], f);
    EXPECT_EQ(NCFacette::AreteCommune(*f, *g), f->aretes[1]);
    EXPECT_EQ(NCFacette::SommetOppose(*f, f->aretes[1]), m.Sommet(1));
    EXPECT_EQ(NCFacette::SommetOppose(*f, g->aretes[0]), nullptr);
    EXPECT_EQ(f->aretes[1]->type, 1);
    EXPECT_EQ(m.poly.CompteAretesFrontiere(), 4);
}

TEST(NCFacette, DihedralAngleIsZeroWhenFlatAndNearPiWhenFolded)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    float angle = 1.0f;
    EXPECT_EQ(NCFacette::AngleDiedre(angle, *m.Facette(0), *m.Facette(1)), 0.0f);
    EXPECT_EQ(angle, 0.0f);
    // Fold corner 3 over onto the first facet.
    m.Sommet(3)->SetPosition(NCVecteur3D(1, 0.01f, 0.001f));
    m.Facette(1)->CalculeNormale();
    NCFacette::AngleDiedre(angle, *m.Facette(0), *m.Facette(1));
    EXPECT_GT(std::fabs(angle), 3.0f);
    EXPECT_FLOAT_EQ(NCFacette::AngleNormales(*m.Facette(0), *m.Facette(1)), 3.1415927f);
}

TEST(NCFacette, DihedralSignTellsConvexFromConcave)
{
    Maillage m;
    m.Construit(Essai::PointsTetraedre(), Essai::TrianglesTetraedre());
    float angle = 0.0f;
    NCFacette::AngleDiedre(angle, *m.Facette(0), *m.Facette(1));
    EXPECT_LT(angle, 0.0f); // outward normals of a convex body
    EXPECT_FLOAT_EQ(angle, -1.5707964f);
}

TEST(NCFacette, OrienteVoisineInvertsANeighbourRunningTheEdgeTheSameWay)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCFacette* f = m.Facette(0);
    NCFacette* g = m.Facette(1);
    NCArete* diagonale = f->aretes[1];
    EXPECT_FALSE(NCFacette::OrienteVoisine(*f, *diagonale, 1, *g)); // consistent already
    g->Inverse();
    EXPECT_TRUE(NCFacette::OrienteVoisine(*f, *diagonale, 1, *g));
    EXPECT_EQ(g->sommets[1], m.Sommet(2));
    EXPECT_FALSE(NCFacette::OrienteVoisine(*f, *diagonale, 0, *g)); // not edge 0
}

TEST(NCArete, MetAJourTypeDropsRepeatedAndDeletedFacets)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCArete* a = m.Facette(0)->aretes[1];
    a->facettes[1] = a->facettes[0];
    EXPECT_EQ(a->MetAJourType(), 2);
    EXPECT_EQ(a->facettes[1], nullptr);
    a->facettes[1] = m.Facette(1);
    EXPECT_EQ(a->MetAJourType(), 1);
    m.Facette(1)->Supprime();
    EXPECT_EQ(a->facettes[1], nullptr); // unlinked by the deleted facet
    EXPECT_EQ(m.Facette(0)->voisines[1], nullptr);
    EXPECT_EQ(a->MetAJourType(), 2);
}

TEST(NCArete, EdgeThatLostAnEndDeletesItselfAndLeavesItsCells)
{
    Maillage m;
    m.Construit(Essai::PointsCarre(), Essai::TrianglesCarre());
    NCArete* a = m.Facette(0)->aretes[0];
    ASSERT_GT(a->boites.GetNombre(), 0u);
    NCBox* cellule = a->boites.GetPremier()->valeur;
    const UINT avant = cellule->aretes.GetNombre();
    a->sommets[1] = nullptr;
    a->MetAJourType();
    EXPECT_EQ(a->actif, 0);
    EXPECT_EQ(a->boites.GetNombre(), 0u);
    EXPECT_EQ(cellule->aretes.GetNombre(), avant - 1);
}

TEST(NCSommet, IncidenceWalksListEachEntityOnceFromEveryCell)
{
    // The centre vertex sits on the corner of all eight cells.
    Maillage m;
    std::vector<NCVecteur3D> p = {NCVecteur3D(1, 1, 1), NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0),
                                  NCVecteur3D(2, 2, 2), NCVecteur3D(0, 2, 2)};
    m.Construit(p, {{{0, 1, 2}}, {{0, 2, 3}}, {{0, 3, 4}}, {{0, 4, 1}}});
    NCSommet* centre = m.Sommet(0);
    EXPECT_EQ(centre->boites.GetNombre(), 8u);
    NCListeS<NCArete*> aretes;
    EXPECT_EQ(centre->AretesIncidentes(aretes), 4);
    NCListeS<NCFacette*> facettes;
    EXPECT_EQ(centre->FacettesIncidentes(facettes), 4);
    EXPECT_EQ(centre->AretesFrontiereIncidentes(aretes), 0);
    EXPECT_FALSE(centre->IsSurFrontiere());
    EXPECT_TRUE(m.Sommet(1)->IsSurFrontiere());
}

// A set held in place while small and on the heap once grown, from either room given up
// front, emptied and filled again: each pointer goes in once, the null pointer too.
TEST(CellulesEntite, KeepsOrderAndCountInPlaceAndOnTheHeapAndCopiesApart)
{
    // Up to four cells in the entity, more on the heap block, which grows twice here.
    std::vector<NCBox> boites(21);
    NCBox* autre = &boites[20];
    auto liste = [](const CellulesEntite& c) {
        std::vector<const NCBox*> l;
        for (CelluleEntite e = c.GetPremier(); e; e = e->Suivant()) l.push_back(e->valeur);
        return l;
    };
    for (size_t n : {0, 1, 3, 4, 9, 20}) {
        SCOPED_TRACE(n);
        CellulesEntite c;
        std::vector<const NCBox*> attendue;
        for (size_t i = 0; i < n; ++i) {
            c.Ajoute(&boites[i]);
            attendue.push_back(&boites[i]);
        }
        EXPECT_EQ(liste(c), attendue);
        EXPECT_EQ(c.GetNombre(), UINT(n));
        for (size_t i = 0; i < n; ++i) EXPECT_TRUE(c.Contient(&boites[i]));
        EXPECT_FALSE(c.Contient(autre));

        // A copy and an assignment (over a list in place and over one on the heap) hold the
        // same cells and go their own way afterwards.
        CellulesEntite copie(c);
        CellulesEntite courte;
        courte.Ajoute(autre);
        CellulesEntite longue;
        for (int i = 0; i < 5; ++i) longue.Ajoute(autre);
        courte = c;
        longue = c;
        c.Ajoute(autre);
        for (const CellulesEntite* x : {&copie, &courte, &longue}) {
            EXPECT_EQ(liste(*x), attendue);
            EXPECT_EQ(x->GetNombre(), UINT(n));
        }
        attendue.push_back(autre);
        EXPECT_EQ(liste(c), attendue);
        c.Vide();
        EXPECT_FALSE(c.GetPremier());
        EXPECT_EQ(c.GetNombre(), 0u);
        c.Ajoute(&boites[2]);
        EXPECT_EQ(liste(c), std::vector<const NCBox*>{&boites[2]});
    }
}

// The lists name cells by their registry number: a number names its cell alone while the cell
// lives, a grid's cells give theirs back when it is emptied, and a number given back serves a
// later cell, which the lists then name (never the cell that went).
TEST(CellulesEntite, RegistryNumbersNameLiveCellsOnlyAndServeAgainOnceGivenBack)
{
    NCBox seule;
    const uint32_t n = seule.NumeroCellule();
    EXPECT_NE(n, 0u);
    EXPECT_EQ(seule.NumeroCellule(), n);
    EXPECT_EQ(RegistreCellules::Cellule(n), &seule);

    std::vector<uint32_t> numeros;
    {
        NCBoite3D boite;
        boite.Ajoute(NCVecteur3D(0, 0, 0));
        boite.Ajoute(NCVecteur3D(4, 3, 2));
        NCBox3 g;
        g.Construit(4, 3, 2, boite, 0.01f);
        std::set<uint32_t> distincts{n};
        for (int i = 0; i < g.nx; ++i)
            for (int j = 0; j < g.ny; ++j)
                for (int k = 0; k < g.nz; ++k) {
                    NCBox* c = g.Cellule(i, j, k);
                    EXPECT_EQ(RegistreCellules::Cellule(c->NumeroCellule()), c);
                    EXPECT_TRUE(distincts.insert(c->NumeroCellule()).second);
                    numeros.push_back(c->NumeroCellule());
                }
        g.Vide();
        for (uint32_t m : numeros) EXPECT_EQ(RegistreCellules::Cellule(m), nullptr) << m;
    }
    EXPECT_EQ(RegistreCellules::Cellule(n), &seule);

    // The next cells take numbers given back, and an entity's list names them.
    std::vector<NCBox> neuves(3);
    CellulesEntite liste;
    for (NCBox& b : neuves) liste.Ajoute(&b);
    std::vector<const NCBox*> lues;
    for (CelluleEntite e = liste.GetPremier(); e; e = e.Suivant()) lues.push_back(e.valeur);
    EXPECT_EQ(lues, (std::vector<const NCBox*>{&neuves[0], &neuves[1], &neuves[2]}));
    for (NCBox& b : neuves)
        EXPECT_NE(std::find(numeros.begin(), numeros.end(), b.NumeroCellule()), numeros.end()) << b.NumeroCellule();
}

// The storage of a vertex table handed over to an edge table that had entities of its own:
// the vertices go (with the cells they hold on the heap), and every edge slot, in the storage
// taken over and past it once the table grows, starts in its constructed state.
TEST(NCTableEntites, StorageHandedOverServesAnotherTableFromFreshSlots)
{
    std::vector<NCBox> boites(5);
    NCTableEntites<NCSommet> sommets(0, 4);
    sommets.Dimensionne(40);
    for (int k = 0; k < 40; ++k) {
        NCSommet* s = sommets.AjouteElement();
        s->SetPosition(NCVecteur3D(float(k), 1.0f, 2.0f));
        s->numero = 1000 + k;
        for (NCBox& b : boites) s->boites.Ajoute(&b);
    }
    size_t octets = 0;
    void* stockage = sommets.CedeStockage(octets);
    ASSERT_NE(stockage, nullptr);
    EXPECT_EQ(octets, 40 * sizeof(NCSommet));
    EXPECT_EQ(sommets.GetElements(), nullptr);
    EXPECT_EQ(sommets.GetNombre(), 0u);
    EXPECT_EQ(sommets.Capacite(), 0u);
    EXPECT_EQ(sommets.Construits(), 0u);

    NCTableEntites<NCArete> aretes(0, 8);
    aretes.Dimensionne(4);
    for (int k = 0; k < 3; ++k) aretes.AjouteElement()->numero = 7;
    aretes.Dimensionne(30, stockage);
    EXPECT_EQ(aretes.Capacite(), 30u);
    EXPECT_EQ(aretes.GetNombre(), 0u);
    EXPECT_EQ(aretes.Construits(), 0u);
    for (int k = 0; k < 35; ++k) {
        SCOPED_TRACE(k);
        const NCArete* a = aretes.AjouteElement();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->numero, 0);
        EXPECT_EQ(a->actif, 1);
        EXPECT_EQ(a->sommets[0], nullptr);
        EXPECT_EQ(a->sommets[1], nullptr);
        EXPECT_EQ(a->facettes[0], nullptr);
        EXPECT_EQ(a->facettes[1], nullptr);
        EXPECT_FALSE(a->boites.GetPremier());
    }
    EXPECT_EQ(aretes.Capacite(), 38u);
}

// Arrays given back are kept and taken again, the smallest that holds a request first; one
// moved gives its array back once; the store emptied at the end of a scope gets the scope's
// arrays back first.
TEST(TamponsEtapes, ArraysGivenBackServeTheNextRequestsSmallestFirst)
{
    TamponsEtapes store;
    int* grand = nullptr;
    int* petit = nullptr;
    int* moyen = nullptr;
    {
        TamponsEtapes::Tampon<int> a = store.Prend<int>(100);
        TamponsEtapes::Tampon<int> b = store.Prend<int>(10);
        TamponsEtapes::Tampon<int> c = store.Prend<int>(50);
        grand = a.get(), petit = b.get(), moyen = c.get();
        for (size_t i = 0; i < a.size(); ++i) a[i] = int(i);
        EXPECT_EQ(store.Gardes(), 0u);
    }
    EXPECT_EQ(store.Gardes(), 3u);
    EXPECT_EQ(store.OctetsGardes(), 160 * sizeof(int));
    struct Cas {
        size_t nombre;
        int* attendu;
    };
    // Taken one after the other, each kept until the end: the smallest block left that holds it.
    for (const Cas& cas : {Cas{30, moyen}, Cas{5, petit}, Cas{60, grand}}) {
        SCOPED_TRACE(cas.nombre);
        TamponsEtapes::Tampon<int> t = store.Prend<int>(cas.nombre);
        EXPECT_EQ(t.get(), cas.attendu);
        EXPECT_EQ(t.size(), cas.nombre);
        TamponsEtapes::Tampon<int> deplace(std::move(t));
        EXPECT_EQ(t.get(), nullptr);
        TamponsEtapes::Tampon<int> autre;
        autre = std::move(deplace);
        EXPECT_EQ(autre.get(), cas.attendu);
        EXPECT_EQ(store.Gardes(), 2u);
    }
    EXPECT_EQ(store.Gardes(), 3u);
    {
        TamponsEtapes::Tampon<int> a = store.Prend<int>(100);
        EXPECT_EQ(a.get(), grand);
        TamponsEtapes::Tampon<int> neuf = store.Prend<int>(200);
        EXPECT_NE(neuf.get(), nullptr);
        EXPECT_EQ(store.Gardes(), 2u);
    }
    EXPECT_EQ(store.Gardes(), 4u);
    {
        TamponsEtapes::PorteeVide vide(store);
        TamponsEtapes::Tampon<double> t = store.Prend<double>(3);
        t[2] = 1.5;
    }
    EXPECT_EQ(store.Gardes(), 0u);
    EXPECT_EQ(store.OctetsGardes(), 0u);
}

TEST(AreneTampons, CarvesTheStoreArraysAndReusesThoseGivenBackBySize)
{
    TamponsEtapes store;
    char* garde = nullptr;
    {
        TamponsEtapes::Tampon<char> t = store.Prend<char>(size_t(1) << 20);
        garde = t.get();
    }
    {
        AreneTampons arene(store);
        // Carved one after the other from the array the store kept, aligned for any value.
        char* a = static_cast<char*>(arene.Prend(24));
        char* b = static_cast<char*>(arene.Prend(100));
        EXPECT_EQ(a, garde);
        EXPECT_EQ(b, garde + 32);
        EXPECT_EQ(store.Gardes(), 0u);
        std::fill(b, b + 100, 'x');
        // Given back: the next of its size takes it, another size does not.
        arene.Rend(b, 100);
        EXPECT_EQ(arene.Prend(120), b);
        char* c = static_cast<char*>(arene.Prend(200));
        EXPECT_EQ(c, garde + 32 + 128);
        arene.Rend(a, 24);
        EXPECT_NE(arene.Prend(64), a);
        EXPECT_EQ(arene.Prend(17), a);
        // A container's growth, its arrays given back as it grows.
        std::vector<int, AreneTampons::Allocateur<int>> v{AreneTampons::Allocateur<int>(&arene)};
        for (int i = 0; i < 1000; ++i) v.push_back(i);
        EXPECT_EQ(v[999], 999);
        // Larger than the array left: a new one, from the heap.
        char* grand = static_cast<char*>(arene.Prend(size_t(3) << 19));
        EXPECT_TRUE(grand < garde || grand >= garde + (size_t(1) << 20));
        std::fill(grand, grand + (size_t(3) << 19), 'y');
        EXPECT_EQ(arene.Octets(), size_t(3) << 20);
        // Without an arena, the heap.
        void* tas = AreneTampons::Prend(nullptr, 40);
        AreneTampons::Rend(nullptr, tas, 40);
    }
    // The arena's arrays are the store's again.
    EXPECT_EQ(store.Gardes(), 2u);
    EXPECT_EQ(store.OctetsGardes(), size_t(3) << 20);
}

TEST(EnsemblePointeurs, HoldsEachPointerOnceAcrossItsGrowth)
{
    std::vector<int> cibles(600);
    struct Cas {
        size_t nombre, prevus;
    };
    for (const Cas c :
         {Cas{0, 0}, Cas{1, 0}, Cas{63, 0}, Cas{64, 0}, Cas{65, 0}, Cas{600, 0}, Cas{600, 600}, Cas{40, 600}}) {
        SCOPED_TRACE(c.nombre);
        EnsemblePointeurs e;
        for (int tour = 0; tour < 2; ++tour) {
            e.Vide(c.prevus);
            EXPECT_FALSE(e.Contient(nullptr));
            EXPECT_TRUE(e.Insere(nullptr));
            for (size_t i = 0; i < c.nombre; ++i) ASSERT_TRUE(e.Insere(&cibles[i]));
            for (size_t i = 0; i < c.nombre; ++i) ASSERT_FALSE(e.Insere(&cibles[i]));
            for (size_t i = 0; i < cibles.size(); ++i) ASSERT_EQ(e.Contient(&cibles[i]), i < c.nombre);
            EXPECT_FALSE(e.Insere(nullptr));
        }
    }
}

// The numbers' set against std::set: sparse and dense stretches, words and summary words
// emptied again, queries that start or end on word and summary boundaries or past the end.
TEST(EnsembleNumeros, FirstElementOfARangeMatchesAnOrderedSet)
{
    EnsembleNumeros e;
    std::set<int> attendu;
    EXPECT_EQ(e.Premier(0, 1 << 20), -1);
    EXPECT_FALSE(e.Contient(5));
    e.Retire(70000);
    uint32_t graine = 12345;
    auto hasard = [&](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return int((graine >> 8) % n);
    };
    const std::vector<int> bornes = {0, 1, 62, 63, 64, 65, 4095, 4096, 4097, 8191, 8192, 9000, 20000};
    for (int tour = 0; tour < 6; ++tour) {
        SCOPED_TRACE(tour);
        // Even rounds fill (a dense run near the start, scattered values up to 20000), odd ones
        // empty most of what is there, whole words and summary words included.
        for (int i = 0; i < 400; ++i) {
            const int n = tour % 2 == 0 ? (i < 200 ? 4000 + hasard(200) : hasard(20000)) : hasard(20000);
            if (tour % 2 == 0) {
                ASSERT_EQ(e.Insere(n), attendu.insert(n).second) << n;
            } else {
                e.Retire(n);
                attendu.erase(n);
            }
        }
        if (tour % 2 == 1)
            for (int n = 3900; n < 4300; ++n) {
                e.Retire(n);
                attendu.erase(n);
            }
        for (int n = 0; n < 20100; ++n) ASSERT_EQ(e.Contient(n), attendu.count(n) == 1) << n;
        for (int debut : bornes)
            for (int fin : bornes) {
                const auto k = attendu.lower_bound(debut);
                const int voulu = k != attendu.end() && *k <= fin ? *k : -1;
                ASSERT_EQ(e.Premier(debut, fin), voulu) << debut << ".." << fin;
            }
        for (int i = 0; i < 300; ++i) {
            const int debut = hasard(21000);
            const int fin = debut + hasard(9000);
            const auto k = attendu.lower_bound(debut);
            ASSERT_EQ(e.Premier(debut, fin), k != attendu.end() && *k <= fin ? *k : -1) << debut << ".." << fin;
        }
    }
}

// A fan of Rayons facets around vertex 0, which lies on the corner of all eight cells of the
// grid (each cell lists most of the fan).
constexpr int Rayons = 48;

void ConstruitEventail(Maillage& m)
{
    std::vector<NCVecteur3D> p = {NCVecteur3D(1, 1, 1)};
    std::vector<std::array<int, 3>> t;
    for (int i = 0; i < Rayons; ++i) {
        const double a = 2.0 * M_PI * i / Rayons;
        p.emplace_back(float(1 + std::cos(a)), float(1 + std::sin(a)), float(1 + 0.8 * std::sin(3 * a)));
        t.push_back({0, 1 + i, 1 + (i + 1) % Rayons});
    }
    m.Construit(p, t);
}

// The entries of a cell list whose entity the test accepts, in list order.
template <class T, class Test>
std::vector<T*> EntreesOu(const ListeCellule<T*>& liste, Test test)
{
    std::vector<T*> r;
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (T* e = *liste.Element(i); e && test(*e)) r.push_back(e);
    return r;
}

// The high-valence vertex: the incidence drops the repeats of the cells, each entity coming
// once in the order it is first met over the cells and their lists.
TEST(NCSommet, IncidenceOfAHighValenceVertexKeepsTheFirstMeetingOrder)
{
    Maillage m;
    ConstruitEventail(m);
    NCSommet* centre = m.Sommet(0);
    ASSERT_EQ(centre->boites.GetNombre(), 8u);
    std::vector<NCArete*> aretesAttendues;
    std::vector<NCFacette*> facettesAttendues;
    for (CelluleEntite n = centre->boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* c = n->valeur;
        for (UINT i = 0; i < c->aretes.GetNombre(); ++i)
            if (NCArete* e = *c->aretes.Element(i);
                e && e->APourSommet(centre) &&
                std::find(aretesAttendues.begin(), aretesAttendues.end(), e) == aretesAttendues.end())
                aretesAttendues.push_back(e);
        for (UINT i = 0; i < c->facettes.GetNombre(); ++i)
            if (NCFacette* f = *c->facettes.Element(i);
                f && f->APourSommet(centre) &&
                std::find(facettesAttendues.begin(), facettesAttendues.end(), f) == facettesAttendues.end())
                facettesAttendues.push_back(f);
    }
    ASSERT_EQ(aretesAttendues.size(), size_t(Rayons));
    ASSERT_EQ(facettesAttendues.size(), size_t(Rayons));
    NCListeS<NCArete*> aretes;
    ASSERT_EQ(centre->AretesIncidentes(aretes), Rayons);
    NCListeS<NCFacette*> facettes;
    ASSERT_EQ(centre->FacettesIncidentes(facettes), Rayons);
    int k = 0;
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur, aretesAttendues[size_t(k++)]);
    k = 0;
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur, facettesAttendues[size_t(k++)]);
}

// The visiting forms hand over every entry of the vertex's cells that has it, cell after cell
// in list order, repeats across cells included; a cell's facets of two corners are those of
// its list that have both, in list order, whether walked or through the index's shorter file
// (the centre's beside a rim vertex's).
TEST(NCSommet, VisitsEveryCellEntryAndCellsGiveTheFacetsOfASide)
{
    Maillage m;
    ConstruitEventail(m);
    NCBox3& g = m.poly.grille;
    for (bool indexe : {false, true}) {
        SCOPED_TRACE(indexe);
        std::optional<NCBox3::PorteeIndex> portee;
        if (indexe) portee.emplace(g);
        g.controleIndex = indexe;
        for (int k : {0, 1, 17}) {
            const NCSommet* s = m.Sommet(k);
            SCOPED_TRACE(k);
            std::vector<NCArete*> aretes;
            std::vector<NCFacette*> facettes;
            for (CelluleEntite n = s->boites.GetPremier(); n; n = n->Suivant()) {
                const std::vector<NCArete*> a =
                    EntreesOu(n->valeur->aretes, [&](const NCArete& e) { return e.APourSommet(s); });
                const std::vector<NCFacette*> f =
                    EntreesOu(n->valeur->facettes, [&](const NCFacette& e) { return e.APourSommet(s); });
                aretes.insert(aretes.end(), a.begin(), a.end());
                facettes.insert(facettes.end(), f.begin(), f.end());
            }
            std::vector<NCArete*> aretesVues;
            std::vector<NCFacette*> facettesVues;
            s->VisiteAretes([](void* l, NCArete* e) { static_cast<std::vector<NCArete*>*>(l)->push_back(e); },
                            &aretesVues);
            s->VisiteFacettes([](void* l, NCFacette* e) { static_cast<std::vector<NCFacette*>*>(l)->push_back(e); },
                              &facettesVues);
            EXPECT_EQ(aretesVues, aretes);
            EXPECT_EQ(facettesVues, facettes);
            // The rim vertices too lie in several cells.
            if (k > 0) {
                EXPECT_GT(s->boites.GetNombre(), 1u);
            }
        }
        const NCSommet* centre = m.Sommet(0);
        for (CelluleEntite n = centre->boites.GetPremier(); n; n = n->Suivant()) {
            NCBox* c = n->valeur;
            for (int k = 1; k <= Rayons; k += 5) {
                const NCSommet* bord = m.Sommet(k);
                const std::vector<NCFacette*> attendues = EntreesOu(
                    c->facettes, [&](const NCFacette& f) { return f.APourSommet(centre) && f.APourSommet(bord); });
                std::vector<NCFacette*> trouvees;
                for (int fois = 0; fois <= int(NCBox::ParcoursAvantIndex); ++fois) {
                    c->FacettesDuCote(centre, bord, trouvees);
                    EXPECT_EQ(trouvees, attendues) << k;
                    c->FacettesDuCote(bord, centre, trouvees);
                    EXPECT_EQ(trouvees, attendues) << k;
                }
            }
            EXPECT_EQ(c->index != nullptr, indexe);
        }
        EXPECT_EQ(g.ecartsIndex, 0);
    }
}

TEST(NCArete, GeometryOfAnEdge)
{
    EntitesEnTable<NCSommet> points(4);
    NCSommet &a = points[0], &b = points[1], &p = points[2];
    a.SetPosition(NCVecteur3D(0, 0, 0));
    b.SetPosition(NCVecteur3D(2, 0, 0));
    NCArete e;
    e.sommets[0] = &a;
    e.sommets[1] = &b;
    EXPECT_FLOAT_EQ(e.Longueur(), 2.0f);
    EXPECT_EQ(e.Direction().x, 1.0f);
    p.SetPosition(NCVecteur3D(3, 1, 0));
    EXPECT_FLOAT_EQ(p.DistanceArete(e), std::sqrt(2.0f));
    NCVecteur3D pied;
    EXPECT_FALSE(e.ProjettePoint(p, pied, 0.5f));
    EXPECT_EQ(pied.x, 3.0f);
    EXPECT_TRUE(e.ProjettePoint(p, pied, 1.0f));
    EXPECT_TRUE(IsPresDeDroite(a, b, p, 1.01f));
    EXPECT_FALSE(IsPresDeDroite(a, b, p, 1.0f));
    NCArete f;
    NCSommet& c = points[3];
    c.SetPosition(NCVecteur3D(0, 2, 0));
    f.sommets[0] = &c;
    f.sommets[1] = &a;
    EXPECT_EQ(NCArete::SommetCommun(e, f), &a);
    EXPECT_FLOAT_EQ(NCArete::AngleAuSommet(e, f), 1.5707964f);
}

} // namespace
} // namespace NCPolyTool
