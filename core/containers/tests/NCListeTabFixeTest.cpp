/*
 * Checks a list stored in equal chunks chained together, and the iterator that walks them. Element
 * i sits in chunk i / size at offset i % size, and asking for an index past the end creates the
 * chunks needed and raises the count, so even a read can change the list. Each chunk also has its
 * own used count, raised only in the chunk reached, which matters to the iterator. Chunks stay in
 * place as the list grows, so element addresses remain valid until a removal or an emptying.
 */
#include "core/containers/NCIterateurListe.h"
#include "core/containers/NCListeTabFixe.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/CString.h"

// Every member of the templates is compiled.
template class NCListeTabFixe<int>;
template class NCListeTabFixe<CString>;
template class NCIterateurListe<int>;

namespace {

// Reads the chunk chain directly, because going through Element could change the counts being
// checked.
std::vector<UINT> UsedCounts(const NCListeTabFixe<int>& l)
{
    std::vector<UINT> r;
    for (const NCBlocListe<int>* b = l.GetBlocs().premier; b; b = b->suivant) r.push_back(b->utilises);
    return r;
}

} // namespace

TEST(NCListeTabFixe, ElementPastEndCreatesChunksAndMarksOnlyTheReachedOne)
{
    NCListeTabFixe<int> l(10);
    EXPECT_EQ(l.Capacite(), 0u);
    EXPECT_EQ(l.GetBlocs().premier, nullptr);
    // With chunks of 10, index 25 is offset 5 of the third chunk: capacity 30, count 26, and 5 + 1
    // = 6 used in that chunk alone.
    int* e = l.Element(25);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(l.GetNombre(), 26u);
    EXPECT_EQ(l.Capacite(), 30u);
    EXPECT_EQ(l.GetBlocs().nombre, 3u);
    EXPECT_EQ(UsedCounts(l), (std::vector<UINT>{0, 0, 6}));
    EXPECT_EQ(e, &l.GetBlocs().dernier->elements[5]);

    // The first chunk has a used count of 0, so the iterator starts at its end although the list
    // counts 26 elements.
    NCIterateurListe<int> it(l);
    EXPECT_TRUE(it.EstFin());
}

TEST(NCListeTabFixe, NewChunksHoldDefaultElements)
{
    NCListeTabFixe<int> l(4);
    l.Element(6);
    for (UINT i = 0; i < 7; ++i) EXPECT_EQ(*l.Element(i), 0) << i;
    NCListeTabFixe<CString> t(3);
    EXPECT_TRUE(t.Element(4)->IsEmpty());
}

TEST(NCListeTabFixe, RemplitFillsTheWholeCapacityAndRaisesTheCount)
{
    NCListeTabFixe<int> l(50);
    for (int v : {1, 2, 3}) *l.AjouteElement() = v;
    // The fill covers the whole chunk of 50 and the count goes from 3 to 50, whereas NCTabFixe and
    // NCTab leave their count alone.
    l.Remplit(7);
    EXPECT_EQ(l.GetNombre(), 50u);
    for (UINT i = 0; i < 50; ++i) ASSERT_EQ(*l.Element(i), 7) << i;
}

TEST(NCListeTabFixe, RemplitWithOneOfItsOwnElements)
{
    NCListeTabFixe<CString> l(4);
    *l.AjouteElement() = "x";
    *l.AjouteElement() = "y";
    // The argument refers to slot 1 of the list being overwritten; its text has to survive until
    // the last slot is assigned.
    l.Remplit(*l.Element(1));
    for (UINT i = 0; i < 4; ++i) EXPECT_EQ(*l.Element(i), "y") << i;
}

TEST(NCListeTabFixe, AjouteElementFollowsTheHighestIndexRead)
{
    NCListeTabFixe<int> l(4);
    // This read alone makes the count 10, so the append that follows takes index 10.
    l.Element(9);
    int* e = l.AjouteElement();
    EXPECT_EQ(l.GetNombre(), 11u);
    EXPECT_EQ(e, l.Element(10));
    EXPECT_EQ(l.Dernier(), e);
}

TEST(NCListeTabFixe, AddressesStayWhileTheListGrows)
{
    NCListeTabFixe<int> l(3);
    int* premier = l.AjouteElement();
    *premier = 42;
    // 101 elements in chunks of 3 need many new chunks, yet the pointer to the first must hold.
    // The value 42 occupies index 0, so index 100 holds 99.
    for (int i = 0; i < 100; ++i) *l.AjouteElement() = i;
    EXPECT_EQ(l.Element(0), premier);
    EXPECT_EQ(*premier, 42);
    EXPECT_EQ(*l.Element(100), 99);
}

TEST(NCListeTabFixe, VideFreesChunksAndKeepsTheChunkSize)
{
    NCListeTabFixe<int> l(8);
    l.Element(20);
    l.Vide();
    EXPECT_EQ(l.GetNombre(), 0u);
    EXPECT_EQ(l.Capacite(), 0u);
    EXPECT_EQ(l.GetTailleBloc(), 8u);
    EXPECT_EQ(l.Dernier(), nullptr);
    l.Element(3);
    EXPECT_EQ(l.Capacite(), 8u);
    // Here RAZ gives the chunks back too, whereas NCTab keeps its storage on RAZ.
    l.RAZ();
    EXPECT_EQ(l.Capacite(), 0u);
}

TEST(NCListeTabFixe, ChunkSizeZeroIsTakenAsOne)
{
    // A chunk of 0 elements could hold nothing. Taken as 1, index 2 needs three chunks.
    NCListeTabFixe<int> l(0);
    EXPECT_EQ(l.GetTailleBloc(), 1u);
    *l.Element(2) = 5;
    EXPECT_EQ(l.Capacite(), 3u);
    EXPECT_EQ(*l.Element(2), 5);
}

TEST(NCListeTabFixe, SetElementGrowsAndAssigns)
{
    NCListeTabFixe<int> l(5);
    l.SetElement(7, 3);
    EXPECT_EQ(l.GetNombre(), 8u);
    EXPECT_EQ(*l.Element(7), 3);
    // 12 / 5 and 12 % 5 are both 2, so this value does not tell chunk from offset. The call also
    // extends the list, to 13 elements.
    EXPECT_EQ(l.LocaliseIndex(12), 2u);
    EXPECT_EQ(l.GetNombre(), 13u);
}

TEST(NCListeTabFixe, CopiesAreDeepAndKeepTheirOwnChunkSize)
{
    NCListeTabFixe<CString> a(2);
    for (const char* s : {"a", "b", "c"}) *a.AjouteElement() = s;
    NCListeTabFixe<CString> b(a);
    EXPECT_EQ(b.GetTailleBloc(), 2u);
    *a.Element(0) = "z";
    ASSERT_EQ(b.GetNombre(), 3u);
    EXPECT_EQ(*b.Element(0), "a");
    EXPECT_EQ(*b.Element(2), "c");

    NCListeTabFixe<CString> c(10);
    // Assignment brings over the elements but not the chunk size, while the copy constructor above
    // takes both.
    c = a;
    EXPECT_EQ(c.GetTailleBloc(), 10u);
    EXPECT_EQ(c.GetNombre(), 3u);
    EXPECT_EQ(*c.Element(0), "z");
}

TEST(NCIterateurListe, WalksEveryElementInOrderAcrossChunks)
{
    NCListeTabFixe<int> l(4);
    for (int i = 0; i < 10; ++i) *l.AjouteElement() = i;
    NCIterateurListe<int> it;
    EXPECT_EQ(it.GetElement(), nullptr);
    EXPECT_TRUE(it.EstFin());
    it.Init(l);
    EXPECT_EQ(it.GetNombre(), 10u);
    std::vector<int> vus;
    for (; !it.EstFin(); it.Suivant()) {
        // The iterator's index runs over the whole list and does not restart at each chunk.
        EXPECT_EQ(UINT(*it.GetElement()), it.GetIndex());
        vus.push_back(*it.GetElement());
    }
    EXPECT_EQ(vus, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    it.Debut();
    EXPECT_EQ(*it.GetElement(), 0);
}

TEST(NCIterateurListe, SuivantTellsWhetherAChunkFollows)
{
    NCListeTabFixe<int> l(2);
    for (int i = 0; i < 4; ++i) *l.AjouteElement() = i;
    NCIterateurListe<int> it(l);
    EXPECT_TRUE(it.Suivant()); // offset 1 of chunk 0
    EXPECT_TRUE(it.Suivant()); // into chunk 1
    EXPECT_EQ(*it.GetElement(), 2);
    EXPECT_TRUE(it.Suivant());
    EXPECT_FALSE(it.Suivant()); // past the last chunk
    EXPECT_TRUE(it.EstFin());
    EXPECT_EQ(it.GetElement(), nullptr);
    EXPECT_FALSE(it.Suivant());
}

TEST(NCListeTabFixe, ElementsAreFoundInAnyOrderAcrossChunks)
{
    NCListeTabFixe<int> liste(3);
    for (int i = 0; i < 40; ++i) *liste.AjouteElement() = i;
    // The order mixes long jumps, repeats and neighbours on either side of a chunk edge, such as
    // 20 (chunk 6) and 21 (chunk 7), so a lookup that wrongly depended on the previous one would
    // show.
    const UINT ordre[] = {39, 0, 20, 21, 19, 38, 1, 30, 3, 37, 2, 15, 36, 39, 0};
    for (UINT i : ordre) EXPECT_EQ(*liste.Element(i), int(i)) << i;
    // The test decrements after comparing, so the body sees 39 down to 0 and the unsigned index is
    // never used after wrapping.
    for (UINT i = 40; i-- > 0;) EXPECT_EQ(*liste.Element(i), int(i)) << i;
    EXPECT_EQ(liste.GetNombre(), 40u);
}

TEST(NCListeTabFixe, SupprimeDernierResetsTheLastAndAppendsAgainInItsPlace)
{
    NCListeTabFixe<int> l(2);
    for (int v : {1, 2, 3}) *l.AjouteElement() = v;
    int* troisieme = l.Element(2);
    // The third element is alone in its chunk. The next append must hand out the same slot, reset
    // to 0 and not still holding 3.
    l.SupprimeDernier();
    EXPECT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(*l.Element(1), 2);
    int* nouveau = l.AjouteElement();
    EXPECT_EQ(nouveau, troisieme);
    EXPECT_EQ(*nouveau, 0);
    l.SupprimeDernier();
    l.SupprimeDernier();
    l.SupprimeDernier();
    // The fourth removal of three elements meets an empty list and must not take the count below
    // 0.
    l.SupprimeDernier();
    EXPECT_EQ(l.GetNombre(), 0u);
}
