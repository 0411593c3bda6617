/*
 * Checks the fixed table, whose slots exist from the start and whose count is a separate number.
 * Element and Remplit work on slots without touching the count, while AjouteElement and the
 * non-const index operator raise it.
 */
#include "core/containers/NCTabFixe.h"

#include <gtest/gtest.h>

template class NCTabFixe<int, 4>;

TEST(NCTabFixe, StartsEmptyWithDefaultSlots)
{
    NCTabFixe<int, 4> t;
    EXPECT_EQ(t.GetNombre(), 0u);
    EXPECT_EQ(t.Capacite(), 4u);
    for (UINT i = 0; i < 4; ++i) EXPECT_EQ(*t.Element(i), 0);
    EXPECT_EQ(t.Dernier(), nullptr);
}

TEST(NCTabFixe, ElementDoesNotCountAndStopsAtN)
{
    NCTabFixe<int, 4> t;
    EXPECT_NE(t.Element(3), nullptr);
    EXPECT_EQ(t.GetNombre(), 0u);
    EXPECT_EQ(t.Element(4), nullptr);
    EXPECT_EQ(t.Element(1000), nullptr);
}

TEST(NCTabFixe, IndexOperatorRaisesTheCountWithinN)
{
    NCTabFixe<int, 4> t;
    *t[2] = 7;
    // Index 2 raises the count to 3, so slots 0 and 1 are counted before anything is assigned to
    // them. A lower index never reduces it.
    EXPECT_EQ(t.GetNombre(), 3u);
    *t[0] = 1;
    EXPECT_EQ(t.GetNombre(), 3u);
    EXPECT_EQ(t[4], nullptr);
    EXPECT_EQ(t[-1], nullptr);
    EXPECT_EQ(t.GetNombre(), 3u);
    EXPECT_EQ(*t.Dernier(), 7);
    const NCTabFixe<int, 4>& lu = t;
    EXPECT_EQ(*lu[2], 7);
    // Slot 3 exists, but the const operator stops at the count of 3 and not at N.
    EXPECT_EQ(lu[3], nullptr);
}

TEST(NCTabFixe, AjouteElementStopsWhenFull)
{
    NCTabFixe<int, 2> t;
    *t.AjouteElement() = 1;
    *t.AjouteElement() = 2;
    EXPECT_EQ(t.AjouteElement(), nullptr);
    EXPECT_EQ(t.GetNombre(), 2u);
    t.RAZ();
    EXPECT_EQ(t.GetNombre(), 0u);
    // RAZ only resets the count, and Element compares with N, so the old value is still readable.
    EXPECT_EQ(*t.Element(1), 2);
}

TEST(NCTabFixe, RemplitAssignsAllSlotsWithoutCounting)
{
    NCTabFixe<int, 3> t;
    t.Remplit(5);
    EXPECT_EQ(t.GetNombre(), 0u);
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(*t.Element(i), 5);
}

TEST(NCTabFixe, CopyOfAFullTableIntoASmallerOneStopsAtItsN)
{
    NCTabFixe<int, 4> a;
    for (int i = 0; i < 4; ++i) *a.AjouteElement() = i;
    NCTabFixe<int, 2> b;
    // Copie works between tables of different N; the third append into b gets null.
    b.Copie(a);
    EXPECT_EQ(b.GetNombre(), 2u);
    EXPECT_EQ(*b.Element(1), 1);
    NCTabFixe<int, 4> c = a;
    EXPECT_EQ(c.GetNombre(), 4u);
    EXPECT_EQ(*c.Element(3), 3);
}
