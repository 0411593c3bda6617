// Depth-tile files: a machined grid saved and loaded back, the depth code, the older header,
// and truncated or lying files refused.
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engines/zbuffer/tests/NoyauZB.h"
#include "platform/win32/tests/DossierTemporaire.h"

using namespace zbtest;

namespace {

// Each test starts from the same machined grid g and an empty grid lu that receives what is
// loaded. The file is always written under one name, so a later save or Ecrit replaces the earlier
// contents.
class FichierTuiles : public testing::Test {
protected:
    void SetUp() override
    {
        // A 20 x 12 mm block at 2 cells per mm (three tiles by two), a slot cut across it.
        g = GrilleBoite(noyau.k, 0, 0, 0, 20, 12, 10, 2.0f);
        g->nom = "brut";
        g->numero = 3;
        g->reglages.controle = 77;
        Fraise f(noyau.k, 2.0f, 0.0f, 30.0f, 0.05f);
        const float a[3] = {-3, 6, 7}, b[3] = {23, 6, 7};
        Deplace(noyau.k, f, g, a, b, 42);
        // A narrow cut through the block releases entries onto the free stacks.
        Fraise fine(noyau.k, 0.5f, 0.0f, 30.0f, 0.05f, 1);
        // The path runs at depth -1, under the block's bottom at 0, so whole lists are removed and
        // not just shortened.
        const float c[3] = {-3, 2, -1}, d[3] = {23, 2, -1};
        Deplace(noyau.k, fine, g, c, d, 44);
        chemin = dossier.Win("stock.zbt").c_str();
        ZBInitGrille(noyau.k, &lu);
        // Differs from the name of g, so a load that overwrote it would show.
        lu.nom = "gardé";
    }
    // Runs before the fixture's members are destroyed, so the kernel still exists when the tiles
    // are released.
    void TearDown() override { ZBLibereGrille(&lu); }
    std::vector<uint8_t> Octets() const
    {
        const std::string t = dossier.Lit("stock.zbt");
        return std::vector<uint8_t>(t.begin(), t.end());
    }
    void Ecrit(const std::vector<uint8_t>& o) const { dossier.Ecrit("stock.zbt", std::string(o.begin(), o.end())); }
    // Settings or a view passed here must match those in the file, or the load is refused. Null
    // leaves that comparison out.
    int Charge(const ZBReglagesGrille* r = nullptr, const ZBRepereVue* v = nullptr)
    {
        return ZBChargeTuiles(noyau.k, &lu, chemin.c_str(), r, v);
    }
    // Both grids hold the same lists in every cell, depths within the code's step.
    void MemesCellules(const ZBGrilleTuiles* a, const ZBGrilleTuiles* b)
    {
        ASSERT_EQ(a->nx, b->nx);
        ASSERT_EQ(a->ny, b->ny);
        for (int j = 0; j < a->ny; ++j)
            for (int i = 0; i < a->nx; ++i) {
                // Tiles are 18 cells wide and stored row by row. Cell (20, 4) is in tile 1, at
                // local index 4 * 18 + 2 = 74.
                const ZBTuile& ta = a->tuiles[i / 18 + j / 18 * a->tuilesX];
                const ZBTuile& tb = b->tuiles[i / 18 + j / 18 * b->tuilesX];
                const int c = (j - ta.y0) * ta.w + (i - ta.x0);
                int ea = ta.tetes ? ta.tetes[c] : -1, eb = tb.tetes ? tb.tetes[c] : -1;
                // Depths are stored as one of 32000 steps across the tile's range, so a range of
                // 10 allows an error of about 0.0003. The added constant keeps the tolerance above
                // zero for a flat tile.
                const float pas = (ta.profondeurMax - ta.profondeurMin) / 32000.0f + 1e-5f;
                for (; ea >= 0 && eb >= 0; ea = ta.entrees[ea].suivant, eb = tb.entrees[eb].suivant) {
                    EXPECT_NEAR(ta.entrees[ea].profondeur, tb.entrees[eb].profondeur, pas);
                    EXPECT_EQ(ta.entrees[ea].identifiant, tb.entrees[eb].identifiant);
                    EXPECT_EQ(ta.entrees[ea].couleur, tb.entrees[eb].couleur);
                    EXPECT_EQ(ta.entrees[ea].ombre, tb.entrees[eb].ombre);
                }
                // The loop stops as soon as either list ends, so equality here means both ended at
                // -1 together, with no extra entries on one side.
                ASSERT_EQ(ea, eb) << "cell " << i << "," << j;
            }
    }

    RunNoyau noyau;
    DossierTemporaire dossier;
    ZBGrilleTuiles* g = nullptr;
    ZBGrilleTuiles lu;
    std::string chemin;
};

TEST_F(FichierTuiles, AMachinedGridComesBackWithItsHeaderListsAndFreeStacks)
{
    ASSERT_EQ(ZBSauveTuiles(noyau.k, g, chemin.c_str()), 0);
    ASSERT_EQ(Charge(&g->reglages, &g->vue), 0);
    EXPECT_EQ(lu.nom, "gardé") << "the loading grid keeps its name";
    EXPECT_EQ(lu.numero, 3);
    EXPECT_EQ(lu.actif, g->actif);
    EXPECT_EQ(lu.reglages.controle, 77);
    EXPECT_FLOAT_EQ(lu.vue.echelle, 2.0f);
    EXPECT_FLOAT_EQ(lu.vue.oy, g->vue.oy);
    EXPECT_FLOAT_EQ(lu.boiteMax[0], g->boiteMax[0]);
    EXPECT_FLOAT_EQ(lu.tolerance, g->tolerance);
    MemesCellules(g, &lu);
    int pile = 0, fond = 0;
    for (int t = 0; t < g->tuilesX * g->tuilesY; ++t) {
        // ASSERT, because the loop below reads the loaded stack up to the height of the saved one.
        ASSERT_EQ(lu.tuiles[t].hautLibre, g->tuiles[t].hautLibre);
        for (int i = 0; i < g->tuiles[t].hautLibre; ++i)
            EXPECT_EQ(lu.tuiles[t].pileLibre[i], g->tuiles[t].pileLibre[i]);
        pile += lu.tuiles[t].hautLibre;
        EXPECT_TRUE(ZBPlafondsCoherents(&lu.tuiles[t])) << "tile " << t;
        // Counts the faces left by the cut with identifier 42, so the check after the loop proves
        // that tool faces, and not only the block's own, went through the file.
        for (int e = 0; e < lu.tuiles[t].nombre; ++e) fond += lu.tuiles[t].entrees[e].identifiant == 42;
        for (int y = 0; y < lu.tuiles[t].h && lu.tuiles[t].lignes; ++y)
            EXPECT_FLOAT_EQ(lu.tuiles[t].lignes[y].max, g->tuiles[t].lignes[y].max);
    }
    EXPECT_GT(fond, 0) << "the slot's floor is in the file";
    // Without a released entry somewhere, the stack comparisons above would have compared nothing.
    EXPECT_GT(pile, 0);
    // The loaded grid is cut on like any other.
    Fraise f(noyau.k, 1.0f, 0.0f, 30.0f, 0.05f);
    const float a[3] = {10, -3, 5}, b[3] = {10, 15, 5};
    Deplace(noyau.k, f, &lu, a, b, 43);
    // The block is 10 thick and the tool passes at depth 5, which leaves 5. At 2 cells per mm,
    // column 20 is near the path at x = 10.
    EXPECT_NEAR(Epaisseur(&lu, 20, 4), 5.0f, 0.51f);
}

TEST_F(FichierTuiles, AnEmptyGridWritesItsHeaderAndTileRecordsAlone)
{
    ZBGrilleTuiles vide;
    ZBInitGrille(noyau.k, &vide);
    ASSERT_EQ(ZBAlloueTuiles(noyau.k, &vide, nullptr, 40, 20, nullptr, 0, 0), 0);
    ASSERT_EQ(ZBSauveTuiles(noyau.k, &vide, chemin.c_str()), 0);
    // A 40 by 20 grid takes 3 by 2 tiles. With no entries and nothing released, a tile adds no
    // arrays after its fixed record.
    EXPECT_EQ(Octets().size(), size_t(ZB_ENTETE_TUILES + ZB_ENREGISTREMENT_TUILE * 6));
    ASSERT_EQ(Charge(), 0);
    EXPECT_EQ(lu.tuilesX * lu.tuilesY, 6);
    // The last tile holds what is left over: 40 - 36 = 4 columns and 20 - 18 = 2 rows.
    EXPECT_EQ(lu.tuiles[5].w, 4);
    EXPECT_EQ(lu.tuiles[5].h, 2);
    ZBLibereGrille(&vide);
}

TEST(ProfondeurCodee, TheCodeSpansTheTilesRangeInThirtyTwoThousandSteps)
{
    struct Cas {
        float profondeur, min, max;
        int code;
    } cas[] = {
        {5.0f, 5.0f, 9.0f, 0},        {9.0f, 5.0f, 9.0f, 32000},
        {7.0f, 5.0f, 9.0f, 16000},    {5.0005f, 5.0f, 5.0008f, 16}, // a range below 0.001 codes within 1.0
        {-3.0f, -4.0f, -2.0f, 16000},
    };
    for (const Cas& c : cas) {
        const int16_t code = ZBCodeProfondeur(c.profondeur, c.min, c.max);
        EXPECT_NEAR(code, c.code, 1) << c.profondeur;
        // The widest range here is 4, whose step is 4 / 32000 = 0.000125, so 0.0002 allows one
        // step of error and no more.
        EXPECT_NEAR(ZBDecodeProfondeur(code, c.min, c.max), c.profondeur, 0.0002f);
    }
    EXPECT_FLOAT_EQ(ZBDecodeProfondeur(32000, 5.0f, 9.0f), 9.0f);
}

TEST_F(FichierTuiles, AFileOfTheOlderHeaderIsRead)
{
    g->reglages.celluleReference[1] = 7;
    ASSERT_EQ(ZBSauveTuiles(noyau.k, g, chemin.c_str()), 0);
    // Four more bytes after the inverse rotation: the reference cell's row falls on the word
    // the layouts are told apart by.
    std::vector<uint8_t> o = Octets();
    // Everything past offset 116 moves by four bytes, tile records included, so reading with the
    // newer offsets would also spoil the cell comparison at the end.
    o.insert(o.begin() + 116, 4, 0);
    Ecrit(o);
    ASSERT_EQ(Charge(), 0);
    EXPECT_EQ(lu.reglages.celluleReference[1], 7);
    EXPECT_EQ(lu.reglages.controle, 77);
    EXPECT_EQ(lu.numero, 3);
    EXPECT_FLOAT_EQ(lu.boiteMin[1], g->boiteMin[1]);
    MemesCellules(g, &lu);
}

TEST_F(FichierTuiles, TruncatedOrLyingFilesAreRefusedAndLeaveNoTiles)
{
    ASSERT_EQ(ZBSauveTuiles(noyau.k, g, chemin.c_str()), 0);
    const std::vector<uint8_t> bon = Octets();
    // The first tile holding entries, and where its arrays start.
    size_t p = ZB_ENTETE_TUILES;
    // Walks the variable-length records. A tile without entries is its fixed record followed by
    // two bytes for each released slot, so the stack height at offset 36 gives the way to the next
    // one.
    for (int t = 0;; ++t) {
        int16_t n;
        std::memcpy(&n, &bon[p + 28], 2);
        if (n > 0) break;
        int16_t haut;
        std::memcpy(&haut, &bon[p + 36], 2);
        p += ZB_ENREGISTREMENT_TUILE + size_t(haut) * 2;
        ASSERT_LT(t, 6);
    }
    const size_t tetes = p + ZB_ENREGISTREMENT_TUILE;
    auto pose16 = [](std::vector<uint8_t>& o, size_t q, int16_t v) { std::memcpy(&o[q], &v, 2); };
    auto pose32 = [](std::vector<uint8_t>& o, size_t q, int32_t v) { std::memcpy(&o[q], &v, 4); };
    std::vector<std::pair<const char*, std::vector<uint8_t>>> fichiers;
    // The cuts fall at an empty file, inside the header, just after it, one byte before the heads,
    // 20 heads into them, and one byte before the end.
    for (size_t longueur : {size_t(0), size_t(100), size_t(ZB_ENTETE_TUILES), tetes - 1, tetes + 40, bon.size() - 1})
        fichiers.push_back({"truncated", std::vector<uint8_t>(bon.begin(), bon.begin() + long(longueur))});
    // Each change is made on a fresh copy of the good file, so a refusal can be put down to that
    // one change.
    auto faux = [&](const char* quoi, auto change) {
        std::vector<uint8_t> o = bon;
        change(o);
        fichiers.push_back({quoi, o});
    };
    // 60 columns need four tiles across, where the saved grid has three.
    faux("more columns than tiles", [&](auto& o) { pose32(o, 0, 60); });
    faux("huge tile count", [&](auto& o) { pose32(o, 8, 1 << 20); });
    faux("misplaced tile", [&](auto& o) { pose16(o, p + 2, 18); });
    // 30000 fits the 16-bit field, so the count can only be refused by comparing it with the bytes
    // that remain: at 12 bytes an entry it asks for 360000.
    faux("entry count past the file", [&](auto& o) { pose16(o, p + 28, 30000); });
    faux("head past the entries", [&](auto& o) { pose16(o, tetes, 9999); });
    faux("list that loops", [&](auto& o) {
        int16_t h;
        std::memcpy(&h, &o[tetes], 2);
        // The first cell's first entry points to itself.
        if (h < 0) h = 0;
        pose16(o, tetes, h);
        int16_t w, hauteur;
        std::memcpy(&w, &o[p + 6], 2);
        std::memcpy(&hauteur, &o[p + 8], 2);
        // The entries follow w * hauteur heads of two bytes. Each takes 12 bytes with its link at
        // offset 8, so in a full 18 by 18 tile the link of entry h is at tetes + 648 + 12 * h + 8.
        pose16(o, tetes + size_t(w * hauteur) * 2 + size_t(h) * 12 + 8, h);
    });
    for (const auto& [quoi, o] : fichiers) {
        Ecrit(o);
        EXPECT_EQ(Charge(), 1) << quoi;
        // Also needed by the next turn, which loads into the same grid.
        EXPECT_EQ(lu.tuiles, nullptr) << quoi;
    }
}

TEST_F(FichierTuiles, AnotherViewOrOtherSettingsOrNoFileAreRefused)
{
    ASSERT_EQ(ZBSauveTuiles(noyau.k, g, chemin.c_str()), 0);
    ZBRepereVue vue = g->vue;
    // One term of the rotation is moved by 0.01, enough for the view to count as different.
    vue.R[4] += 0.01f;
    EXPECT_EQ(Charge(nullptr, &vue), 1);
    ZBReglagesGrille reglages = g->reglages;
    reglages.controle = 78;
    EXPECT_EQ(Charge(&reglages, nullptr), 1);
    EXPECT_EQ(lu.tuiles, nullptr);
    EXPECT_EQ(ZBChargeTuiles(noyau.k, &lu, dossier.Win("absent.zbt").c_str(), nullptr, nullptr), 1);
    // A failed load and a failed save leave different message numbers, 757 here and 756 for the
    // save into a folder that doesn't exist.
    EXPECT_EQ(noyau.k.ZBDernierMessage, 757);
    EXPECT_EQ(ZBSauveTuiles(noyau.k, g, dossier.Win("pas/de/dossier.zbt").c_str()), 1);
    EXPECT_EQ(noyau.k.ZBDernierMessage, 756);
}

} // namespace
