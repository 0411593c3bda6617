// The Z-buffer solid's grid of tiles and its pixel lists.
#include <gtest/gtest.h>

#include "engines/zbuffer/solid/ZBSolid.h"

namespace {

TYPE_RECZONE_2 Entree(float profondeur, int proprietaire = 1)
{
    TYPE_RECZONE_2 e;
    e.profondeur = profondeur;
    e.proprietaire = proprietaire;
    return e;
}

} // namespace

TEST(ZBSolid, TilesCoverTheGridWithNarrowerOnesAtTheEdges)
{
    // Tiles are 18 pixels a side, so a width of 19 needs 2 with the last 1 wide, and a height of
    // 40 needs 3 with the last 40 - 36 = 4 high. A width of 36 is an exact multiple: it gives 2
    // full tiles and no third one of width 0.
    const struct {
        int w, h, tx, ty, dernierW, dernierH;
    } cas[] = {{18, 18, 1, 1, 18, 18}, {19, 40, 2, 3, 1, 4}, {36, 1, 2, 1, 18, 1}};
    for (const auto& c : cas) {
        ZBSolid s;
        s.Dimensionne(nullptr, 0, NCRepere3D(), c.w, c.h, 0, 0);
        EXPECT_EQ(s.GetTuilesX(), c.tx);
        EXPECT_EQ(s.GetTuilesY(), c.ty);
        const ZBTuileSolide* t = s.GetTuile(c.w - 1, c.h - 1);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->w, c.dernierW);
        EXPECT_EQ(t->h, c.dernierH);
        EXPECT_EQ(s.GetTuile(c.w, 0), nullptr);
        // The left limit starts at the width, one past the last column, so it lies to the right of
        // every real column.
        EXPECT_EQ(s.m_rectangle[0], c.w) << "an empty changed rectangle";
    }
}

TEST(ZBSolid, ATileStoreGrowsByAHundredAfterItsFirstSize)
{
    ZBTuileSolide t;
    t.Initialise(0, 0, 18, 18);
    // Indices 0 to 657 use up the first capacity exactly, so the next call is the one that must
    // grow the store.
    for (int i = 0; i < 658; ++i) ASSERT_EQ(t.AlloueEntree(), i);
    EXPECT_EQ(t.m_nCapacite, 658);
    EXPECT_EQ(t.AlloueEntree(), 658);
    EXPECT_EQ(t.m_nCapacite, 758);
    // A freed slot is handed out again; after emptying, allocation starts again at 0.
    t.LibereEntree(5);
    // An owner of -2 marks a slot as free. The slot is reused before the store goes on to index
    // 659.
    EXPECT_EQ(t.m_entrees[5].proprietaire, -2);
    EXPECT_EQ(t.AlloueEntree(), 5);
    // Slot 7 is freed just before the emptying: if the free slots outlived Vide, the next
    // allocation would give 7 instead of 0.
    t.LibereEntree(7);
    t.Vide();
    EXPECT_EQ(t.AlloueEntree(), 0);
}

TEST(ZBSolid, PixelListsAreSortedNearestFirstAndAnEqualDepthGoesFirst)
{
    ZBSolid s;
    NCRepere3D repere;
    repere.SetOrigine(NCVecteur3D(10, 0, 0));
    s.Dimensionne(nullptr, 0, repere, 40, 40, 0, 0);
    s.InserePoint(20, 21, Entree(3.0f, 1));
    s.InserePoint(20, 21, Entree(9.0f, 2));
    s.InserePoint(20, 21, Entree(5.0f, 3));
    s.InserePoint(20, 21, Entree(5.0f, 4));
    std::vector<int> proprietaires;
    for (const TYPE_RECZONE_2& e : s.GetEntrees(20, 21)) proprietaires.push_back(e.proprietaire);
    // Depth 9 comes first. Of the two entries at depth 5, owner 4 was inserted after owner 3 and
    // stands ahead of it.
    EXPECT_EQ(proprietaires, (std::vector<int>{2, 4, 3, 1}));
    NCVecteur3D p(7, 7, 7);
    // The last argument is the rank in the pixel's list, from 0: rank 1 is the first entry of
    // depth 5, and rank 4 is one past the end of four entries.
    ASSERT_TRUE(s.GetPoint(20, 21, p, 1));
    EXPECT_FLOAT_EQ(p.x, 10.0f) << "grid to world through the inverse frame";
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    EXPECT_FALSE(s.GetPoint(20, 21, p, 4));
    EXPECT_FLOAT_EQ(p.z, 5.0f) << "unchanged";
    // Both inserted coordinates, 20 and 21, fall in the second tile each way, so the tile of pixel
    // (0, 0) never received an entry.
    EXPECT_FALSE(s.GetPoint(0, 0, p, 0)) << "a tile without storage";
    s.Vide();
    EXPECT_TRUE(s.GetEntrees(20, 21).empty());
}

TEST(ZBSolid, ACopiedTileRendersTheFirstOrTheLastEntryOfEachPixel)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 18, 18, 0, 0);
    TYPE_RECZONE_2 haut = Entree(8.0f), bas = Entree(2.0f);
    haut.couleur = 0x00FF8000u;
    haut.ombre = 128;
    bas.couleur = 0x000000FFu;
    bas.ombre = 255;
    s.InserePoint(3, 4, haut);
    s.InserePoint(3, 4, bas);
    for (int sens : {1, -1}) {
        ZBTuileSolide copie;
        copie.Initialise(0, 0, 18, 18);
        ASSERT_FALSE(s.GetTuile(0, 0)->Copie(copie, sens));
        // Pixels are stored row by row, with three colour bytes each, blue first. The packed
        // colour holds red in its low byte, so 0x00FF8000 has blue 0xFF and green 0x80, which
        // gives 0x80 * 128 >> 8 = 64.
        const size_t p = 4 * 18 + 3;
        if (sens == 1) {
            EXPECT_EQ(copie.m_couleurs[3 * p], 127); // 0xFF * 128 >> 8
            EXPECT_EQ(copie.m_couleurs[3 * p + 1], 64);
            EXPECT_FLOAT_EQ(copie.m_profondeurs[p], 8.0f);
        } else {
            EXPECT_EQ(copie.m_couleurs[3 * p + 2], 254);
            // Seen from the other side the depth changes sign, so the larger value is still the
            // nearer one.
            EXPECT_FLOAT_EQ(copie.m_profondeurs[p], -2.0f);
        }
        // Both entries are copied whichever one is rendered.
        EXPECT_EQ(copie.m_nUtilises, 2);
    }
}

namespace {

// A tile of 18 x 18 pixels whose pixel (2, 3) holds those depths, nearest first, with flags.
struct TuileEssai {
    ZBTuileSolide t;
    // Entries are linked in the order given and nothing sorts them, so the depths must be passed
    // in descending order.
    TuileEssai(std::initializer_list<float> profondeurs, uint8_t drapeaux = 0)
    {
        t.Initialise(0, 0, 18, 18);
        int precedent = -1;
        for (float z : profondeurs) {
            const int i = t.AlloueEntree();
            t.m_entrees[size_t(i)].profondeur = z;
            t.m_entrees[size_t(i)].drapeaux = drapeaux;
            t.m_entrees[size_t(i)].suivant = -1;
            if (precedent < 0)
                t.m_tetes[size_t(3 * 18 + 2)] = int16_t(i);
            else
                t.m_entrees[size_t(precedent)].suivant = int16_t(i);
            precedent = i;
        }
        // The links were written straight into the tile, so the calculations for each row, then
        // for the whole tile, are run here by hand.
        for (int y = 0; y < 18; ++y) t.CalculeLigne(y);
        t.CalculeBornes();
    }
    std::vector<float> Pixel() const
    {
        std::vector<float> r;
        // A subtraction that empties the tile frees its storage, so the list heads may be read
        // only after this test.
        if (!t.HasStockage()) return r;
        for (int i = t.m_tetes[size_t(3 * 18 + 2)]; i >= 0; i = t.m_entrees[size_t(i)].suivant)
            r.push_back(t.m_entrees[size_t(i)].profondeur);
        return r;
    }
};

} // namespace

TEST(ZBTuileSolide, SubtractingATileLeavesTheDifferenceOfItsIntervals)
{
    struct Cas {
        std::initializer_list<float> a, b;
        std::vector<float> resultat;
        bool libere;
    } cas[] = {
        {{10, 4}, {8, 2}, {10, 8}, false},                 // the other's entry becomes the leaving face
        {{10, 4}, {12, 6}, {6, 4}, false},                 // and the entering one
        {{10, 4}, {10, 4}, {}, true},                      // the same interval: the tile empties
        {{10, 4}, {12, 10.0005f}, {10, 4}, false},         // the other leaves where this enters
        {{10, 4}, {3, 1}, {10, 4}, false},                 // wholly below
        {{20, 14, 10, 4}, {16, 8}, {20, 16, 8, 4}, false}, // across two intervals
        {{10, 4}, {9, 5}, {10, 9, 5, 4}, false},           // a hole inside
    };
    for (const Cas& c : cas) {
        TuileEssai a(c.a), b(c.b);
        EXPECT_EQ(a.t.Soustrait(b.t, 0.001f), 0);
        EXPECT_EQ(a.Pixel(), c.resultat) << *c.a.begin() << " - " << *c.b.begin();
        EXPECT_EQ(!a.t.HasStockage(), c.libere);
    }
    // Flagged entries of the other that become faces count once each; outside, not at all.
    TuileEssai a({10, 4}), outil({8, 6}, 255), dehors({3, 1}, 255);
    EXPECT_EQ(a.t.Soustrait(outil.t, 0.001f), 2);
    EXPECT_EQ(a.Pixel(), (std::vector<float>{10, 8, 6, 4}));
    EXPECT_EQ(a.t.Soustrait(dehors.t, 0.001f), 0);
}
