/*
 * Checks the singly and doubly linked lists and the cursor that walks either of them. Appending
 * returns a pointer to the new node's value, which the tests assign through, and Element(i) reads
 * it back by index, with null at or past the count. Much of the checking is about the first and
 * last links after a removal or an emptying, since the next append depends on them.
 */
#include "core/containers/NCListeCurseur.h"
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeS.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/CString.h"

// Explicit instantiation compiles all the members of the template, including those no test calls.
template class NCListeS<int>;
template class NCListeS<CString>;
template class NCListeD<int>;
template class NCListeD<CString>;

namespace {

// Dereferences Element(i) without a null check, so it relies on each index below the count having
// a node.
template <class L>
std::vector<int> Valeurs(L& l)
{
    std::vector<int> r;
    for (UINT i = 0; i < l.GetNombre(); ++i) r.push_back(*l.Element(i));
    return r;
}

} // namespace

TEST(NCListeS, ElementAtOrPastTheCountIsNull)
{
    NCListeS<int> l;
    EXPECT_EQ(l.Element(0), nullptr);
    for (int v : {4, 5, 6}) *l.AjouteElement() = v;
    EXPECT_EQ(Valeurs(l), (std::vector<int>{4, 5, 6}));
    // Index 3 equals the count. Reading it must not create a node, unlike in NCListeTabFixe, where
    // Element extends the list.
    EXPECT_EQ(l.Element(3), nullptr);
    EXPECT_EQ(l.Element(9), nullptr);
    EXPECT_EQ(l.Capacite(), 3u);
    EXPECT_EQ(*l.Dernier(), 6);
}

TEST(NCListeS, VideRemplitAndCopies)
{
    NCListeS<CString> l;
    for (const char* s : {"a", "b"}) *l.AjouteElement() = s;
    NCListeS<CString> c(l);
    l.Remplit("z");
    EXPECT_EQ(*l.Element(0), "z");
    EXPECT_EQ(*l.Element(1), "z");
    EXPECT_EQ(*c.Element(0), "a");
    EXPECT_EQ(*c.Element(1), "b");
    c = l;
    EXPECT_EQ(*c.Element(1), "z");
    // Both end links must be cleared here: a last link left on a freed node would receive the "n"
    // appended below.
    l.Vide();
    EXPECT_EQ(l.GetNombre(), 0u);
    EXPECT_EQ(l.Dernier(), nullptr);
    EXPECT_EQ(l.GetPremier(), nullptr);
    *l.AjouteElement() = "n";
    EXPECT_EQ(*l.Dernier(), "n");
}

TEST(NCListeD, ElementAtOrPastTheCountIsNull)
{
    NCListeD<int> l;
    EXPECT_EQ(l.Element(0), nullptr);
    EXPECT_EQ(l.Dernier(), nullptr);
    for (int v : {1, 2, 3}) *l.AjouteFin() = v;
    EXPECT_EQ(l.Element(3), nullptr);
    EXPECT_EQ(l.Element(100), nullptr);
    EXPECT_EQ(*l.Element(2), 3);
}

TEST(NCListeD, NewNodesStartAtZero)
{
    NCListeD<int> l;
    // The value is read before anything is assigned, so the node has to initialise it.
    EXPECT_EQ(*l.AjouteElement(), 0);
    NCListeS<double> s;
    EXPECT_EQ(*s.AjouteElement(), 0.0);
}

TEST(NCListeD, SupprimeFinUnlinksTheLastNode)
{
    NCListeD<int> l;
    // The return value is the count left, so an empty list answers 0 just as removing its only
    // element does.
    EXPECT_EQ(l.SupprimeFin(), 0u);
    for (int v : {1, 2, 3}) *l.AjouteFin() = v;
    EXPECT_EQ(l.SupprimeFin(), 2u);
    EXPECT_EQ(*l.Dernier(), 2);
    // The new last node must not still point to the freed one, or a forward walk would run into
    // it.
    EXPECT_EQ(l.GetDernierNoeud()->suivant, nullptr);
    EXPECT_EQ(l.SupprimeFin(), 1u);
    EXPECT_EQ(l.SupprimeFin(), 0u);
    EXPECT_EQ(l.GetPremier(), nullptr);
    EXPECT_EQ(l.GetDernierNoeud(), nullptr);
    *l.AjouteFin() = 9;
    EXPECT_EQ(Valeurs(l), (std::vector<int>{9}));
}

TEST(NCListeD, LinksRunBothWays)
{
    NCListeD<int> l;
    for (int v : {1, 2, 3}) *l.AjouteFin() = v;
    std::vector<int> arriere;
    // Walks by precedent alone; a wrong backward link would not show in Valeurs, which reads by
    // index.
    for (NCNoeudListeD<int>* n = l.GetDernierNoeud(); n; n = n->precedent) arriere.push_back(n->valeur);
    EXPECT_EQ(arriere, (std::vector<int>{3, 2, 1}));
}

TEST(NCListeD, AjouteAppendsACopyOfTheText)
{
    NCListeD<CString> l;
    CString texte("ligne");
    l.Ajoute(texte);
    l.Ajoute("deux");
    texte = "changed";
    ASSERT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(*l.Element(0), "ligne");
    EXPECT_EQ(*l.Dernier(), "deux");
    // The argument refers to a value inside the list that is growing. Node 0 must stay valid while
    // the new node is made and filled.
    l.Ajoute(*l.Element(0));
    EXPECT_EQ(*l.Element(2), "ligne");
}

TEST(NCListeCurseur, WalksSinglyAndDoublyLinkedLists)
{
    NCListeS<int> s;
    NCListeD<CString> d;
    for (int v : {7, 8}) *s.AjouteElement() = v;
    for (const char* t : {"a", "b", "c"}) d.Ajoute(t);

    std::vector<int> vus;
    // The cursor's type does not name the element type, so the caller gives it to GetValeur, and
    // it must match what the list holds.
    for (NCListeCurseur c(s); !c.EstFin(); c.Suivant()) vus.push_back(*c.GetValeur<int>());
    EXPECT_EQ(vus, (std::vector<int>{7, 8}));

    NCListeCurseur c(d);
    CString tout;
    UINT index = 0;
    for (; !c.EstFin(); c.Suivant()) {
        EXPECT_EQ(c.GetIndex(), index++);
        tout += *c.GetValeur<CString>();
    }
    EXPECT_EQ(tout, "abc");
    // Moving on from the end is refused and leaves the cursor there; Debut then makes it usable
    // again from index 0.
    EXPECT_FALSE(c.Suivant());
    EXPECT_EQ(c.GetElement(), nullptr);
    c.Debut();
    EXPECT_EQ(*c.GetValeur<CString>(), "a");
    EXPECT_EQ(c.GetIndex(), 0u);
}

TEST(NCListeCurseur, WithoutListIsAtItsEnd)
{
    NCListeCurseur c;
    c.Debut();
    EXPECT_TRUE(c.EstFin());
    EXPECT_EQ(c.GetElement(), nullptr);
    NCListeD<int> vide;
    NCListeCurseur v(vide);
    EXPECT_TRUE(v.EstFin());
}

// Removal at the ends and in the middle keeps both links and the last node right, so that
// appending afterwards still works; an index at the count removes nothing.
template <class L>
void VerifieSuppression()
{
    L l;
    for (int v : {1, 2, 3, 4}) *l.AjouteElement() = v;
    EXPECT_FALSE(l.Supprime(4));
    // Later indices shift down after each removal: taking 1 from {1, 2, 3, 4} leaves {1, 3, 4}, so
    // index 2 is then the last node and the last link has to move back to 3.
    EXPECT_TRUE(l.Supprime(1));
    EXPECT_EQ(Valeurs(l), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(l.Supprime(2));
    EXPECT_EQ(*l.Dernier(), 3);
    EXPECT_TRUE(l.Supprime(0));
    *l.AjouteElement() = 7;
    EXPECT_EQ(Valeurs(l), (std::vector<int>{3, 7}));
    EXPECT_TRUE(l.Supprime(0));
    EXPECT_TRUE(l.Supprime(0));
    EXPECT_EQ(l.GetNombre(), 0u);
    EXPECT_EQ(l.Dernier(), nullptr);
    *l.AjouteElement() = 9;
    EXPECT_EQ(Valeurs(l), (std::vector<int>{9}));
}

TEST(NCListeS, SupprimeUnlinksOneNode) { VerifieSuppression<NCListeS<int>>(); }

TEST(NCListeD, SupprimeUnlinksOneNodeBothWays)
{
    VerifieSuppression<NCListeD<int>>();
    NCListeD<int> l;
    for (int v : {1, 2, 3}) *l.AjouteElement() = v;
    l.Supprime(1);
    // With the middle node gone, the two that remain must point at each other.
    EXPECT_EQ(l.GetDernierNoeud()->precedent, l.GetPremier());
    EXPECT_EQ(l.GetPremier()->Suivant(), l.GetDernierNoeud());
}
