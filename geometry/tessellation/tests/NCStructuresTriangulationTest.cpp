/*
 * Checks the small value types and list helpers that the triangulation builds on, each test
 * working on objects it makes itself. The list tests fill a chunked list through AjouteCopie,
 * apply one helper, and compare the contents read back with plain vectors. Chunk sizes are kept
 * small in several of them so that elements spread over more than one chunk. The remaining tests
 * cover vertex identity, the link slots of a grid node and the resetting of a grid segment.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCNoeudGrille.h"
#include "geometry/tessellation/NCSegmentGrille.h"
#include "geometry/tessellation/NCSommet.h"
#include "geometry/tessellation/NCSommetID.h"

namespace {

// Goes through Element(i) for each index, so the result is in list order whatever the chunk size.
std::vector<float> Valeurs(NCListeTabFixe<float>& l)
{
    std::vector<float> v;
    for (UINT i = 0; i < l.GetNombre(); ++i) v.push_back(*l.Element(i));
    return v;
}

// The bit patterns of the values, so that NaNs compare equal and 0 differs from -0.
std::vector<uint32_t> Motifs(const std::vector<float>& v)
{
    std::vector<uint32_t> m;
    for (float x : v) m.push_back(std::bit_cast<uint32_t>(x));
    return m;
}

} // namespace

TEST(NCSommetID, SameVertexByEitherNonNegativeName)
{
    struct Cas {
        NCSommetID a, b;
        bool meme;
    };
    // Names are compared slot by slot, and -1 matches nothing. (5, 7) and (6, 7) agree through the
    // second slot alone, while (-1, 3) and (3, -1) differ because the 3 sits in different slots.
    const Cas cas[] = {
        {{5, -1}, {5, 7}, true}, {{-1, 7}, {-1, 7}, true}, {{-1, -1}, {-1, -1}, false},
        {{5, 7}, {6, 7}, true},  {{5, 7}, {6, 8}, false},  {{-1, 3}, {3, -1}, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.a.MemeSommet(c.b), c.meme)
            << c.a.m_nId1 << "," << c.a.m_nId2 << " / " << c.b.m_nId1 << "," << c.b.m_nId2;
        EXPECT_EQ(c.b.MemeSommet(c.a), c.meme);
    }
}

TEST(ListesTriangulation, ContientUsesExactEqualityMinusOneIncluded)
{
    // Stricter than MemeSommet in one way and looser in another: (5, -1) is not found although it
    // names the same vertex as (5, 7), and (-1, -1) is found although it is never the same vertex
    // as itself.
    NCListeTabFixe<NCSommetID> l(12);
    l.AjouteElement(); // a default element (-1, -1)
    AjouteCopie(l, NCSommetID(5, 7));
    EXPECT_TRUE(Contient(l, NCSommetID(-1, -1)));
    EXPECT_TRUE(Contient(l, NCSommetID(5, 7)));
    EXPECT_FALSE(Contient(l, NCSommetID(5, -1)));
}

TEST(ListesTriangulation, SupprimeMovesLaterElementsDownAndIgnoresPastTheEnd)
{
    // Chunks of 3 so that a removal crosses chunk borders.
    NCListeTabFixe<float> l(3);
    for (float x : {0.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f}) AjouteCopie(l, x);
    Supprime(l, 1);
    EXPECT_EQ(Valeurs(l), (std::vector<float>{0, 2, 3, 4, 5, 6}));
    Supprime(l, 5);
    EXPECT_EQ(Valeurs(l), (std::vector<float>{0, 2, 3, 4, 5}));
    // Five elements remain, so index 5 is now the first one past the end; the same call removed
    // the last element just before.
    Supprime(l, 5);
    Supprime(l, 99);
    EXPECT_EQ(Valeurs(l), (std::vector<float>{0, 2, 3, 4, 5}));
    AjouteCopie(l, 9.f);
    EXPECT_EQ(Valeurs(l), (std::vector<float>{0, 2, 3, 4, 5, 9}));

    NCListeTabFixe<NCSommet> s(10);
    NCSommet a;
    a.m_ID = NCSommetID(1, -1);
    a.m_UV.Set(0.5f, 0.25f);
    AjouteCopie(s, a);
    a.m_ID = NCSommetID(2, -1);
    AjouteCopie(s, a);
    Supprime(s, 0);
    ASSERT_EQ(s.GetNombre(), 1u);
    EXPECT_EQ(s.Element(0)->m_ID.m_nId1, 2);
    EXPECT_EQ(s.Element(0)->m_UV.y, 0.25f);
}

TEST(ListesTriangulation, TrieSortsAscendingAndPlaceCopieGrows)
{
    struct Cas {
        std::vector<float> entree, sortie;
    };
    const Cas cas[] = {
        {{3, 1, 2, 1}, {1, 1, 2, 3}}, {{}, {}}, {{4}, {4}}, {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}}, {{1, 2, 2}, {1, 2, 2}},
    };
    for (const Cas& c : cas) {
        NCListeTabFixe<float> l(2);
        for (float x : c.entree) AjouteCopie(l, x);
        Trie(l);
        EXPECT_EQ(Valeurs(l), c.sortie);
    }
    NCListeTabFixe<float> l(2);
    // Writing at index 4 of an empty list makes the count 5. Elements 0 to 3 are left unchecked
    // here.
    PlaceCopie(l, 4, 7.f);
    EXPECT_EQ(l.GetNombre(), 5u);
    EXPECT_EQ(*l.Element(4), 7.f);
}

// The order of exchanging each element with a greater predecessor, to the bit: NaNs stay where
// they are and split the list, equal values (0 and -0 among them) keep their order.
TEST(ListesTriangulation, TrieKeepsTheExchangeOrderWithNaNsAndSignedZeros)
{
    const auto parEchanges = [](std::vector<float> v) {
        for (size_t i = 1; i < v.size();)
            if (v[i - 1] > v[i]) {
                std::swap(v[i - 1], v[i]);
                // The smaller value must now meet its new predecessor. {3, 1, 2} becomes {1, 3,
                // 2}, then {1, 2, 3}. A comparison with NaN is false, so {2, NaN, 1} stays as it
                // is.
                if (i > 1) --i;
            } else {
                ++i;
            }
        return v;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Few distinct values over up to 39 elements make ties, NaNs and mixed zeros frequent; length
    // 0 occurs too.
    const float choix[] = {nan, 0.f, -0.f, 1.f, -1.f, 2.5f, 1e30f, -std::numeric_limits<float>::infinity()};
    std::mt19937 alea(7);
    for (int essai = 0; essai < 300; ++essai) {
        std::vector<float> v(alea() % 40);
        for (float& x : v) x = choix[alea() % std::size(choix)];
        NCListeTabFixe<float> l(3);
        for (float x : v) AjouteCopie(l, x);
        Trie(l);
        EXPECT_EQ(Motifs(Valeurs(l)), Motifs(parEchanges(v))) << essai;
    }
}

TEST(ListesTriangulation, NeighboursAreCyclic)
{
    NCListeTabFixe<float> l(2);
    // With no elements there is no neighbour to wrap to, so the result is null.
    EXPECT_EQ(ElementSuivant(l, 0), nullptr);
    EXPECT_EQ(ElementPrecedent(l, 0), nullptr);
    for (float x : {10.f, 11.f, 12.f}) AjouteCopie(l, x);
    EXPECT_EQ(*ElementSuivant(l, 2), 10.f);
    EXPECT_EQ(*ElementPrecedent(l, 0), 12.f);
    EXPECT_EQ(*ElementSuivant(l, 0), 11.f);
    EXPECT_EQ(*ElementPrecedent(l, 2), 11.f);
}

TEST(NCNoeudGrille, LinksFillTwoSlotsEach)
{
    NCNoeudGrille n;
    EXPECT_FALSE(n.LiensAComplets());
    n.AjouteLienA(4);
    EXPECT_FALSE(n.LiensAComplets());
    n.AjouteLienA(5);
    // Both slots are taken, so this third link is dropped and 4 and 5 stay.
    n.AjouteLienA(6);
    EXPECT_TRUE(n.LiensAComplets());
    EXPECT_EQ(n.m_nA1, 4);
    EXPECT_EQ(n.m_nA2, 5);
    EXPECT_FALSE(n.EstLie(6));
    n.AjouteLienB(8);
    EXPECT_TRUE(n.EstLie(8));
    EXPECT_EQ(n.m_nB2, -1);
    EXPECT_FALSE(n.EstLie(-2));
}

TEST(NCSegmentGrille, SetAndEfface)
{
    NCSegmentGrille s;
    s.Set(NCVecteur2D(1, 2), NCVecteur2D(3, 4), 1);
    // Both ends become (3, 4), the end held before the call.
    s.Set(s.m_Fin, s.m_Fin, 2); // own member as an argument
    EXPECT_EQ(s.m_Debut.x, 3.f);
    EXPECT_EQ(s.m_Fin.y, 4.f);
    // Clears the two points only; the flag keeps the 2 from the last Set.
    s.Efface();
    EXPECT_EQ(s.m_Debut.x, 0.f);
    EXPECT_EQ(s.m_Fin.y, 0.f);
    EXPECT_EQ(s.m_bFlag, 2);
}
