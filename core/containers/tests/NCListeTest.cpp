/*
 * Runs the same checks on each kind of list through the NCListe<int> interface, using a table of
 * factories so that a test gets fresh, empty lists. Values go in through AjouteElement and come
 * out through Element, the two calls the helpers rely on. The later tests leave the table and
 * build particular kinds to check a const source, a target that cannot grow and elements that are
 * pointers.
 */
#include "core/containers/NCListes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Behaviour shared by every kind, checked through the common interface.
namespace {

struct Genre {
    const char* nom;
    std::function<std::unique_ptr<NCListe<int>>()> cree;
};

// The sizes are small so that seven values cross limits: three chunks of 3, and an NCTab that
// grows from 2 to 102 slots. NCTabFixe cannot grow, so its 16 slots bound what a test may add.
std::vector<Genre> Genres()
{
    return {
        {"NCListeTabFixe", [] { return std::make_unique<NCListeTabFixe<int>>(3); }},
        {"NCTab", [] { return std::make_unique<NCTab<int>>(2, 100); }},
        {"NCTabFixe", [] { return std::make_unique<NCTabFixe<int, 16>>(); }},
        {"NCListeS", [] { return std::make_unique<NCListeS<int>>(); }},
        {"NCListeD", [] { return std::make_unique<NCListeD<int>>(); }},
        {"NCListeDEvolue", [] { return std::make_unique<NCListeDEvolue<int>>(); }},
    };
}

std::vector<int> Valeurs(NCListe<int>& l)
{
    std::vector<int> r;
    for (UINT i = 0; i < l.GetNombre(); ++i) r.push_back(*l.Element(i));
    return r;
}

// The pointer is not checked for null, so the list must have room for all the values.
void Remplis(NCListe<int>& l, const std::vector<int>& v)
{
    for (int x : v) *l.AjouteElement() = x;
}

} // namespace

TEST(NCListe, EveryKindAnswersTheCommonOperations)
{
    for (const Genre& g : Genres()) {
        SCOPED_TRACE(g.nom);
        std::unique_ptr<NCListe<int>> l = g.cree();
        EXPECT_EQ(l->Dernier(), nullptr);
        EXPECT_EQ(l->GetTailleElement(), sizeof(int));
        EXPECT_EQ(l->Reservee1(5), 0);
        EXPECT_EQ(l->Reservee2(-1), 0);

        Remplis(*l, {3, 1, 4});
        EXPECT_EQ(Valeurs(*l), (std::vector<int>{3, 1, 4}));
        EXPECT_EQ(*l->Dernier(), 4);
        // The untyped index operation is reached through the base, since a typed operator[] such
        // as that of NCTabFixe hides it.
        NCListeVoid& brute = *l;
        EXPECT_EQ(brute[1], l->Element(1));
        *static_cast<int*>(brute.Nouveau()) = 5;
        EXPECT_EQ(*l->Dernier(), 5);
        // Not an equality: linked lists have one node per element, while tables and chunks may
        // hold spare slots.
        EXPECT_GE(l->Capacite(), l->GetNombre());

        l->RAZ();
        EXPECT_EQ(l->GetNombre(), 0u);
        EXPECT_EQ(l->Dernier(), nullptr);
        Remplis(*l, {2});
        l->Vide();
        EXPECT_EQ(l->GetNombre(), 0u);
    }
}

TEST(NCListe, CopieBetweenAnyKindsKeepsTheOrder)
{
    for (const Genre& source : Genres()) {
        for (const Genre& cible : Genres()) {
            SCOPED_TRACE(std::string(source.nom) + " -> " + cible.nom);
            std::unique_ptr<NCListe<int>> a = source.cree();
            std::unique_ptr<NCListe<int>> b = cible.cree();
            Remplis(*a, {1, 2, 3, 4, 5, 6, 7});
            // The target starts with other values to show that Copie replaces them and does not
            // append.
            Remplis(*b, {9, 9});
            b->Copie(*a);
            EXPECT_EQ(Valeurs(*b), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
            EXPECT_EQ(Valeurs(*a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        }
    }
}

TEST(NCListe, CopieOntoItselfChangesNothing)
{
    for (const Genre& g : Genres()) {
        SCOPED_TRACE(g.nom);
        std::unique_ptr<NCListe<int>> l = g.cree();
        Remplis(*l, {8, 6});
        // A copy that emptied its target before reading would lose both values here.
        l->Copie(*l);
        EXPECT_EQ(Valeurs(*l), (std::vector<int>{8, 6}));
    }
}

TEST(NCListe, CopieFromAConstChunkedList)
{
    NCListeTabFixe<int> a(2);
    Remplis(a, {1, 2, 3});
    // Element can extend a chunked list, so a const source has to be read by another way.
    const NCListeTabFixe<int>& lu = a;
    NCListeD<int> d;
    d.Copie(lu);
    EXPECT_EQ(Valeurs(d), (std::vector<int>{1, 2, 3}));
}

TEST(NCListe, CopieIntoAStepZeroTableStopsAtItsCapacity)
{
    NCListeD<int> a;
    Remplis(a, {1, 2, 3});
    NCTab<int> t(2, 0);
    t.Dimensionne(2);
    // With a step of 0 the third append finds no slot, and the copy must end there and not write
    // through null.
    t.Copie(a);
    EXPECT_EQ(Valeurs(t), (std::vector<int>{1, 2}));
}

TEST(NCListe, ListsOfPointersLeaveTheObjectsAlive)
{
    auto objet = std::make_shared<int>(12);
    // The weak pointer expires if the int is destroyed, so it shows whether a list deleted what
    // its elements point to.
    std::weak_ptr<int> temoin = objet;
    {
        NCListeTabFixe<std::shared_ptr<int>*> chunks(2);
        NCTab<std::shared_ptr<int>*> tab(1, 1);
        NCListeD<std::shared_ptr<int>*> liee;
        *chunks.AjouteElement() = &objet;
        *tab.AjouteElement() = &objet;
        *liee.AjouteElement() = &objet;
    }
    EXPECT_FALSE(temoin.expired());
    EXPECT_EQ(*objet, 12);
}
