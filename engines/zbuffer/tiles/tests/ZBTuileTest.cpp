// Depth tiles: allocation, entries and their free stack, sorted insertion, the parity
// subtraction of a tool tile from a stock tile, thin material, and the coordinate maps.
#include "engines/zbuffer/tiles/ZBTuile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBChutes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBMaxDessus.h"
#include "engines/zbuffer/tiles/ZBResumesLignes.h"

using zbtest::RunNoyau;

namespace {

ZBEntree Entree(float profondeur, uint32_t id = 0, uint8_t couleur = 1)
{
    ZBEntree e{};
    e.identifiant = id;
    e.couleur = couleur;
    e.ombre = 7;
    e.profondeur = profondeur;
    return e;
}

// The depths of a cell, highest first.
std::vector<float> Profondeurs(ZBGrilleTuiles* g, int x, int y)
{
    std::vector<float> r;
    ZBTuile* t = ZBTuileCellule(g, x, y);
    if (!t || !t->tetes) return r;
    for (int e = t->tetes[(y - t->y0) * t->w + (x - t->x0)]; e >= 0; e = t->entrees[e].suivant)
        r.push_back(t->entrees[e].profondeur);
    return r;
}

// A grid of one 18 x 18 tile whose cell (x, y) holds the given depths.
struct Tuile1 {
    ZBEtatNoyau k;
    ZBCompteRendu cr;
    ZBGrilleTuiles grille;
    Tuile1()
    {
        ZBInitGrille(k, &grille);
        EXPECT_EQ(ZBAlloueTuiles(k, &grille, nullptr, 18, 18, nullptr, 0, 0), 0);
    }
    ~Tuile1() { ZBReinitTuiles(k, &grille); }
    ZBTuile* T() { return &grille.tuiles[0]; }
    void Cellule(int x, int y, std::vector<float> profondeurs, uint32_t id = 0)
    {
        for (float p : profondeurs) ZBInsereEntree(&grille, x, y, Entree(p, id), cr);
    }
    // Subtracts a tool interval from cell (4, 6) as a tool tile would (tolerance 0.01).
    void Soustrait(std::vector<float> outil)
    {
        Tuile1 o;
        o.Cellule(4, 6, outil, 77);
        ZBTuile* t = T();
        const int c = 6 * 18 + 4;
        ZBSoustraitCellule(t, t->tetes[c], o.T()->entrees, o.T()->tetes[c], 0.01f, cr);
    }
    void Resume()
    {
        for (int y = 0; y < 18; ++y) ZBResumeLigne(T(), y);
        ZBBornesTuile(T());
    }
};

TEST(ZBGrilleTuiles, AllocationCutsTheGridIntoTilesOfEighteenCells)
{
    RunNoyau noyau;
    ZBGrilleTuiles g;
    ZBInitGrille(noyau.k, &g);
    noyau.k.ZBToleranceOutil = 0.25f;
    ASSERT_EQ(ZBAlloueTuiles(noyau.k, &g, nullptr, 40, 18, nullptr, 3, 230), 0);
    EXPECT_EQ(g.tuilesX, 3);
    EXPECT_EQ(g.tuilesY, 1);
    EXPECT_EQ(g.tuiles[0].w, 18);
    EXPECT_EQ(g.tuiles[2].w, 4);
    EXPECT_EQ(g.tuiles[2].x0, 36);
    EXPECT_EQ(g.tuiles[2].x1, 40);
    EXPECT_EQ(g.tuiles[1].h, 18);
    EXPECT_EQ(g.actif, 1);
    EXPECT_EQ(g.numero, 3);
    EXPECT_EQ(g.genre, 230);
    EXPECT_FLOAT_EQ(g.tolerance, 0.25f);
    EXPECT_FLOAT_EQ(g.tuiles[1].profondeurMin, 100001.0f);
    EXPECT_EQ(g.tuiles[1].tetes, nullptr);                                       // arrays come with the first entry
    EXPECT_EQ(ZBAlloueTuiles(noyau.k, &g, nullptr, 40, 18, nullptr, 3, 230), 1); // tiles already held
    ZBReinitTuiles(noyau.k, &g);
    EXPECT_EQ(g.tuiles, nullptr);
    EXPECT_EQ(g.nx, 0);
    EXPECT_EQ(g.genre, 0);
    EXPECT_EQ(g.actif, 1); // the active flag stays
}

TEST(ZBTuile, EntriesComeFromTheFreeStackFirstAndTheTileRefusesPastSixteenBits)
{
    Tuile1 t1;
    ZBCompteRendu& cr = t1.cr;
    ZBTuile* t = t1.T();
    const int a = ZBAlloueEntree(t, cr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(t->capacite, 18 * 18 * 2 + 10);
    EXPECT_EQ(t->tetes[100], -1);
    const int b = ZBAlloueEntree(t, cr);
    t->modifie = 0;
    ZBLibereEntree(t, a, cr);
    EXPECT_EQ(t->entrees[a].identifiant, ZB_ENTREE_LIBEREE);
    EXPECT_EQ(t->modifie, ZB_MODIFIE);
    EXPECT_EQ(ZBAlloueEntree(t, cr), a);
    EXPECT_EQ(ZBAlloueEntree(t, cr), b + 1);
    int derniere = 0;
    for (int i = 0; i < 40000 && derniere >= 0; ++i) derniere = ZBAlloueEntree(t, cr);
    EXPECT_EQ(derniere, -1);
    EXPECT_EQ(t->nombre, 32767);
    EXPECT_EQ(t->capacite, 32767);
    EXPECT_EQ(ZBAlloueEntree(t, cr), -1); // still refused, never wrapped
    // Every released slot is reused, more than one cell's worth of them too.
    for (int i = 0; i < 1000; ++i) ZBLibereEntree(t, i, cr);
    EXPECT_EQ(t->hautLibre, 1000);
    EXPECT_EQ(ZBAlloueEntree(t, cr), 999);
}

TEST(ZBTuile, SortedInsertionPutsEqualDepthsFirstAndUniqueInsertionRefusesNearOnes)
{
    Tuile1 t1;
    ZBCompteRendu& cr = t1.cr;
    t1.Cellule(3, 4, {5.0f, 9.0f, 1.0f});
    EXPECT_EQ(Profondeurs(&t1.grille, 3, 4), (std::vector<float>{9.0f, 5.0f, 1.0f}));
    ZBInsereEntree(&t1.grille, 3, 4, Entree(5.0f, 42), cr);
    ZBTuile* t = t1.T();
    const int tete = t->tetes[4 * 18 + 3];
    EXPECT_EQ(t->entrees[t->entrees[tete].suivant].identifiant, 42u); // before the older 5
    const int n = t->nombre;
    ZBInsereEntreeUnique(&t1.grille, 3, 4, Entree(5.00005f), cr);
    EXPECT_EQ(Profondeurs(&t1.grille, 3, 4).size(), 4u);
    EXPECT_EQ(t->hautLibre, 1);                                 // the entry taken was given back
    ZBInsereEntreeUnique(&t1.grille, 30, -2, Entree(7.0f), cr); // clamped into the grid
    EXPECT_EQ(Profondeurs(&t1.grille, 17, 0), (std::vector<float>{7.0f}));
    EXPECT_EQ(t->nombre, n + 1); // the slot given back served the next entry
    EXPECT_EQ(t->hautLibre, 0);
}

TEST(ZBTuile, RowAndTileSummariesBoundTheMaterial)
{
    Tuile1 t1;
    ZBTuile* t = t1.T();
    EXPECT_EQ(ZBBornesTuile(t), 1); // no entries
    t1.Cellule(2, 5, {8.0f, 3.0f});
    t1.Cellule(9, 5, {6.0f, -2.0f});
    t1.Cellule(1, 7, {12.0f, 10.0f});
    t1.Resume();
    EXPECT_EQ(t->lignes[5].drapeau, 1);
    EXPECT_FLOAT_EQ(t->lignes[5].max, 8.0f);
    EXPECT_FLOAT_EQ(t->lignes[5].min, -2.0f);
    EXPECT_EQ(t->lignes[6].drapeau, 0);
    EXPECT_EQ(ZBBornesTuile(t), 0);
    EXPECT_FLOAT_EQ(t->profondeurMax, 12.0f);
    EXPECT_FLOAT_EQ(t->profondeurMin, -2.0f);
}

// A tile's depth range is the rows' own fold of their summaries, bit for bit, whatever the
// number of rows: rows without material hold values past the range, and zeros of both signs
// lie in rows that the four-row blocks take in other lanes, either sign first.
TEST(ZBTuile, TheTileRangeFoldsTheRowSummariesInTheirOrder)
{
    struct Ligne {
        int rang;
        uint8_t drapeau;
        float min, max;
    };
    struct Cas {
        const char* nom;
        int h;
        std::vector<Ligne> lignes; // the other rows: material between 1 and 4, shifted by decalage
        float decalage = 0.0f;
        uint8_t drapeau = 1; // the other rows' flag
    };
    const float z = 0.0f, mz = -0.0f;
    const std::vector<Cas> cas = {
        {"positive zero first", 18, {{2, 1, z, 3.0f}, {9, 1, mz, 4.0f}, {0, 0, -50.0f, 90.0f}}},
        {"negative zero first", 18, {{2, 1, mz, 3.0f}, {9, 1, z, 4.0f}, {16, 0, -50.0f, 90.0f}}},
        {"maxima at zero", 18, {{4, 1, -6.0f, z}, {5, 1, -7.0f, mz}, {3, 0, -90.0f, 50.0f}}, -10.0f},
        {"least in the last rows", 18, {{17, 1, -3.0f, 2.0f}, {16, 1, 0.5f, 9.0f}}},
        {"one block and a row", 5, {{4, 1, -8.0f, 1.5f}, {1, 1, z, 6.0f}}},
        {"no block", 3, {{1, 1, mz, z}, {2, 1, z, mz}}},
        {"no material", 7, {}, 0.0f, 0},
    };
    auto bits = [](float x) {
        uint32_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    for (const Cas& c : cas) {
        std::vector<ZBLigneTuile> lignes(size_t(c.h));
        for (int y = 0; y < c.h; ++y)
            lignes[size_t(y)] = ZBLigneTuile{
                c.drapeau, {0, 0, 0}, c.decalage + 1.0f + 0.1f * float(y), c.decalage + 4.0f - 0.1f * float(y)};
        for (const Ligne& l : c.lignes) lignes[size_t(l.rang)] = ZBLigneTuile{l.drapeau, {0, 0, 0}, l.min, l.max};
        float min = ZB_VIDE_MIN, max = ZB_VIDE_MAX;
        bool matiere = false;
        for (const ZBLigneTuile& r : lignes) {
            if (!r.drapeau) continue;
            matiere = true;
            min = std::min(min, r.min);
            max = std::max(max, r.max);
        }
        ZBTuile t{};
        t.nombre = 1;
        t.h = int16_t(c.h);
        t.lignes = lignes.data();
        EXPECT_EQ(ZBBornesTuile(&t), matiere ? 0 : 1) << c.nom;
        EXPECT_EQ(bits(t.profondeurMin), bits(min)) << c.nom;
        EXPECT_EQ(bits(t.profondeurMax), bits(max)) << c.nom;
    }
}

#if defined(__SSE2__)
// The vector reads of row summaries sort four rows, or two with the other lanes empty, into one
// vector a field in the rows' order, reading no row past those given.
TEST(ZBTuile, TheRowSummaryReadsSortTheRowsByField)
{
    auto lanes = [](__m128 v) {
        std::array<uint32_t, 4> b;
        std::memcpy(b.data(), &v, sizeof b);
        return b;
    };
    auto bits = [](float x) {
        uint32_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    const std::vector<ZBLigneTuile> lignes = {{1, {9, 9, 9}, -0.0f, 3.5f},
                                              {0, {7, 7, 7}, 2.25f, -1.0f},
                                              {5, {0, 0, 0}, -8.0f, 0.0f},
                                              {2, {1, 2, 3}, 6.0f, 7.5f}};
    for (const size_t n : {size_t(4), size_t(2)}) {
        // A copy of exactly n rows, so that a read past them leaves the allocation.
        const std::vector<ZBLigneTuile> rangs(lignes.begin(), lignes.begin() + std::ptrdiff_t(n));
        __m128 d, mn, mx;
        if (n == 4)
            ZBResumesLignes4(rangs.data(), d, mn, mx);
        else
            ZBResumesLignes2(rangs.data(), d, mn, mx);
        const auto vd = lanes(d), vmn = lanes(mn), vmx = lanes(mx);
        for (size_t i = 0; i < 4; ++i) {
            if (i < n) {
                EXPECT_EQ(vd[i] & 0xFF, rangs[i].drapeau) << n << " rows, lane " << i;
                EXPECT_EQ(vmn[i], bits(rangs[i].min)) << n << " rows, lane " << i;
                EXPECT_EQ(vmx[i], bits(rangs[i].max)) << n << " rows, lane " << i;
            } else {
                EXPECT_EQ(vd[i], 0u) << n << " rows, lane " << i;
                EXPECT_EQ(vmn[i], 0u) << n << " rows, lane " << i;
                EXPECT_EQ(vmx[i], 0u) << n << " rows, lane " << i;
            }
        }
    }
}
#endif

// A row's maximum from its first-face depths, in each form of the vector loop, over rows of
// every width a tile has: only the row's cells with material count, not its empty cells (stale
// depths above) nor the cells read past its end (the next row's, higher still); one unknown
// depth makes it unknown.
TEST(ZBTuile, TheRowMaximumOfTheDepthArraysTakesOnlyTheRowsCellsWithMaterial)
{
    std::vector<ZBFormeMaxPlafonds> formes = {ZBMaxPlafonds};
#if ZB_AVX2_MANUEL
    if (ZBCoupeAvx2) formes.push_back(ZBMaxPlafondsAvx2);
#endif
    constexpr int N = 2 * ZB_TAILLE_TUILE + ZB_MARGE_TETES;
    for (const ZBFormeMaxPlafonds maxPlafonds : formes)
        for (int w = 1; w <= ZB_TAILLE_TUILE; ++w)
            for (int haut = -1; haut < w; ++haut) {
                int16_t tetes[N];
                float plafonds[N];
                for (int x = 0; x < N; ++x) {
                    const bool vide = x < w && x % 3 == 1 && x != haut;
                    tetes[x] = int16_t(vide || (haut < 0 && x < w) ? -1 : x);
                    plafonds[x] = x >= w ? 50.0f : vide ? 90.0f : -float(x);
                }
                if (haut >= 0) plafonds[haut] = 7.5f;
                EXPECT_EQ(maxPlafonds(tetes, plafonds, w), haut < 0 ? ZB_VIDE_MAX : 7.5f)
                    << "width " << w << ", highest cell " << haut;
                if (haut < 0) continue;
                // The row's last cell with material does not know its depth.
                int dernier = w - 1;
                while (tetes[dernier] < 0) --dernier;
                plafonds[dernier] = ZB_PLAFOND_INCONNU;
                EXPECT_EQ(maxPlafonds(tetes, plafonds, w), ZB_PLAFOND_INCONNU)
                    << "width " << w << ", highest cell " << haut;
            }
}

// Subtraction: a stock interval (10, 2) against the tool's interval, by cases.
TEST(ZBTuile, ParitySubtractionCutsSplitsAndKeepsIntervals)
{
    ZBCompteRendu cr;
    RunNoyau noyau;
    struct Cas {
        const char* nom;
        float haut, bas;
        std::vector<float> attendu;
    } cas[] = {
        {"covers exactly", 10.0f, 2.0f, {}},
        {"covers beyond", 12.0f, 0.0f, {}},
        {"inside splits", 7.0f, 4.0f, {10.0f, 7.0f, 4.0f, 2.0f}},
        {"cuts the top", 12.0f, 6.0f, {6.0f, 2.0f}},
        {"cuts the bottom", 5.0f, -1.0f, {10.0f, 5.0f}},
        {"starts at the top", 10.0f, 6.0f, {6.0f, 2.0f}},
        {"touches the top from above", 14.0f, 10.0f, {10.0f, 2.0f}},
        {"misses above", 15.0f, 12.0f, {10.0f, 2.0f}},
        {"misses below", 1.0f, 0.0f, {10.0f, 2.0f}},
    };
    for (const Cas& c : cas) {
        Tuile1 brut, outil;
        brut.Cellule(4, 6, {10.0f, 2.0f});
        brut.Cellule(5, 6, {10.0f, 2.0f}); // a neighbour the tool leaves alone
        brut.Resume();
        outil.Cellule(4, 6, {c.haut, c.bas}, 77);
        outil.Resume();
        ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
        EXPECT_EQ(Profondeurs(&brut.grille, 4, 6), c.attendu) << c.nom;
        EXPECT_EQ(Profondeurs(&brut.grille, 5, 6), (std::vector<float>{10.0f, 2.0f})) << c.nom;
    }
    // A split takes the tool's identifier, colour and shade for its new faces.
    Tuile1 brut, outil;
    brut.Cellule(4, 6, {10.0f, 2.0f});
    brut.Resume();
    outil.Cellule(4, 6, {7.0f, 4.0f}, 77);
    outil.Resume();
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    ZBTuile* t = brut.T();
    const int premier = t->tetes[6 * 18 + 4];
    const int second = t->entrees[premier].suivant;
    EXPECT_EQ(t->entrees[premier].identifiant, 0u);
    EXPECT_EQ(t->entrees[second].identifiant, 77u);
    EXPECT_EQ(t->entrees[t->entrees[second].suivant].identifiant, 77u);
}

// The depth arrays the closed-form cut decides from: every routine that changes a cell leaves
// its first face's depth and its second face's in them (+inf past the last face), and emptying
// makes them unknown. A cell starts as 10 .. 6 with a piece 4 .. 2 below.
TEST(ZBTuile, TheDepthArraysFollowTheFirstTwoFacesOfEveryChangedCell)
{
    const float inconnu = ZB_PLAFOND_INCONNU;
    const int c = 6 * 18 + 4;
    struct Cas {
        const char* nom;
        std::function<void(Tuile1&)> change;
        std::vector<float> attendu;
    } cas[] = {
        {"cut from above the top into the first piece",
         [](Tuile1& b) {
             b.Soustrait({12.0f, 8.0f});
         },
         {8.0f, 6.0f, 4.0f, 2.0f}},
        {"cut inside the first piece",
         [](Tuile1& b) {
             b.Soustrait({9.0f, 7.0f});
         },
         {10.0f, 9.0f, 7.0f, 6.0f, 4.0f, 2.0f}},
        {"cut from inside the first piece into the second",
         [](Tuile1& b) {
             b.Soustrait({8.0f, 3.0f});
         },
         {10.0f, 8.0f, 3.0f, 2.0f}},
        {"thin cut just above the top",
         [](Tuile1& b) {
             b.Soustrait({10.008f, 10.004f});
         },
         {10.004f, 6.0f, 4.0f, 2.0f}},
        {"cut through everything",
         [](Tuile1& b) {
             b.Soustrait({12.0f, 1.0f});
         },
         {}},
        {"top lowered in place",
         [](Tuile1& b) { EXPECT_TRUE(ZBAbaisseDessus(b.T(), b.T()->tetes[c], Entree(7.0f), 0.01f, b.cr)); },
         {7.0f, 6.0f, 4.0f, 2.0f}},
        {"material added above",
         [](Tuile1& b) {
             b.Cellule(4, 6, {14.0f, 13.0f});
         },
         {14.0f, 13.0f, 10.0f, 6.0f, 4.0f, 2.0f}},
        {"material added inside",
         [](Tuile1& b) {
             b.Cellule(4, 6, {9.0f, 8.0f});
         },
         {10.0f, 9.0f, 8.0f, 6.0f, 4.0f, 2.0f}},
        {"thin pair on top removed",
         [](Tuile1& b) {
             b.Cellule(4, 6, {14.0f, 13.9995f});
             EXPECT_TRUE(ZBSupprimeFines(&b.grille, b.cr));
         },
         {10.0f, 6.0f, 4.0f, 2.0f}},
        {"first piece removed as an offcut",
         [](Tuile1& b) {
             ZBTuile* t = b.T();
             const int e = t->tetes[c];
             t->entrees[e].identifiant |= ZB_MARQUE_CHUTE;
             t->entrees[t->entrees[e].suivant].identifiant |= ZB_MARQUE_CHUTE;
             ZBSupprimeMarques(b.k, &b.grille);
         },
         {4.0f, 2.0f}},
    };
    for (const Cas& k : cas) {
        Tuile1 brut;
        brut.Cellule(4, 6, {10.0f, 6.0f, 4.0f, 2.0f});
        brut.Cellule(5, 6, {10.0f, 2.0f});
        brut.Resume();
        k.change(brut);
        EXPECT_EQ(Profondeurs(&brut.grille, 4, 6), k.attendu) << k.nom;
        ZBTuile* t = brut.T();
        if (k.attendu.empty() || !t->tetes) continue;
        EXPECT_EQ(t->plafonds[c], k.attendu[0]) << k.nom;
        EXPECT_EQ(t->suivantes[c], k.attendu[1]) << k.nom;
        EXPECT_EQ(t->plafonds[c + 1], 10.0f) << k.nom;
        EXPECT_EQ(t->suivantes[c + 1], 2.0f) << k.nom;
        EXPECT_TRUE(ZBPlafondsCoherents(t)) << k.nom;
        ZBVideTuile(t);
        EXPECT_EQ(t->plafonds[c], inconnu) << k.nom;
        EXPECT_EQ(t->suivantes[c], inconnu) << k.nom;
    }
    // The check finds a first-face depth that is neither the face nor unknown, a next-face bound
    // below the second face, and a finite bound on a cell without a second face.
    struct Faute {
        const char* nom;
        float plafond, suivante;
        std::vector<float> cellule;
    } fautes[] = {
        {"first face above", 11.0f, 2.0f, {10.0f, 2.0f}},
        {"first face below", 9.0f, 2.0f, {10.0f, 2.0f}},
        {"next face below", 10.0f, 1.0f, {10.0f, 2.0f}},
        {"next face of a lone face", 10.0f, 2.0f, {10.0f}},
    };
    for (const Faute& k : fautes) {
        Tuile1 brut;
        brut.Cellule(4, 6, k.cellule);
        EXPECT_TRUE(ZBPlafondsCoherents(brut.T())) << k.nom;
        brut.T()->plafonds[c] = k.plafond;
        brut.T()->suivantes[c] = k.suivante;
        EXPECT_FALSE(ZBPlafondsCoherents(brut.T())) << k.nom;
    }
    // Unknown depths and a next-face bound above the second face are coherent.
    Tuile1 brut;
    brut.Cellule(4, 6, {10.0f, 2.0f});
    brut.T()->suivantes[c] = 3.0f;
    EXPECT_TRUE(ZBPlafondsCoherents(brut.T()));
    ZBPlafondInconnu(brut.T(), c);
    EXPECT_TRUE(ZBPlafondsCoherents(brut.T()));
}

// A top face that goes deeper in place keeps the row and tile ranges on the material left.
TEST(ZBTuile, SummariesFollowATopFaceCutDeeper)
{
    ZBCompteRendu cr;
    RunNoyau noyau;
    Tuile1 brut, outil;
    brut.Cellule(4, 6, {10.0f, 2.0f});
    brut.Cellule(9, 6, {8.0f, 1.0f});
    brut.Resume();
    outil.Cellule(4, 6, {12.0f, 6.0f}, 77);
    outil.Cellule(9, 6, {12.0f, 5.0f}, 77);
    outil.Resume();
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    EXPECT_EQ(Profondeurs(&brut.grille, 4, 6), (std::vector<float>{6.0f, 2.0f}));
    EXPECT_EQ(Profondeurs(&brut.grille, 9, 6), (std::vector<float>{5.0f, 1.0f}));
    const ZBTuile* t = brut.T();
    EXPECT_FLOAT_EQ(t->lignes[6].max, 6.0f);
    EXPECT_FLOAT_EQ(t->lignes[6].min, 1.0f);
    EXPECT_FLOAT_EQ(t->profondeurMax, 6.0f);
    EXPECT_EQ(t->entrees[t->tetes[6 * 18 + 4]].identifiant, 77u);
    EXPECT_EQ(t->modifie, ZB_MODIFIE);
}

TEST(ZBTuile, ACellThatCannotTakeBothFacesOfTheToolIsLeftWhole)
{
    ZBCompteRendu cr;
    RunNoyau noyau;
    Tuile1 brut, outil;
    brut.Cellule(4, 6, {10.0f, 2.0f});
    while (brut.T()->nombre < 32766) ASSERT_GE(ZBAlloueEntree(brut.T(), cr), 0); // one entry left
    brut.Resume();
    outil.Cellule(4, 6, {7.0f, 4.0f});
    outil.Resume();
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    EXPECT_EQ(Profondeurs(&brut.grille, 4, 6), (std::vector<float>{10.0f, 2.0f}));
    // With entries given back the cell is cut again.
    for (int i = 100; i < 110; ++i) ZBLibereEntree(brut.T(), i, cr);
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    EXPECT_EQ(Profondeurs(&brut.grille, 4, 6), (std::vector<float>{10.0f, 7.0f, 4.0f, 2.0f}));
}

TEST(ZBTuile, ATileWhoseMaterialIsAllRemovedReleasesItsArrays)
{
    ZBCompteRendu cr;
    RunNoyau noyau;
    Tuile1 brut, outil;
    brut.Cellule(0, 0, {10.0f, 2.0f});
    brut.Cellule(17, 17, {5.0f, 4.0f, 3.0f, 1.0f});
    brut.Resume();
    outil.Cellule(0, 0, {11.0f, 1.0f});
    outil.Cellule(17, 17, {6.0f, 0.0f});
    outil.Resume();
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    EXPECT_EQ(brut.T()->nombre, 0);
    EXPECT_EQ(brut.T()->tetes, nullptr);
    EXPECT_EQ(brut.T()->modifie, ZB_MODIFIE);
    EXPECT_TRUE(Profondeurs(&brut.grille, 0, 0).empty());
}

TEST(ZBTuile, MarkedToolSurfacesRaiseTheGridAlertCode)
{
    ZBCompteRendu cr;
    RunNoyau noyau;
    Tuile1 brut, outil;
    brut.Cellule(4, 6, {10.0f, 2.0f});
    brut.Resume();
    outil.Cellule(4, 6, {12.0f, 6.0f}, 5 | ZB_MARQUE_ALERTE);
    outil.Resume();
    noyau.k.ZBAlerteGrille = 2;
    noyau.k.ZBDerniereAlerte = 0;
    ZBSoustraitTuile(brut.T(), outil.T(), 0.001f, cr);
    EXPECT_TRUE(cr.alerte);
    EXPECT_EQ(noyau.k.ZBDerniereAlerte, 0); // the tile only reports
    ZBRapporte(noyau.k, cr);
    EXPECT_EQ(noyau.k.ZBDerniereAlerte, 2);
}

TEST(ZBGrilleTuiles, ThinPairsDisappear)
{
    Tuile1 t1;
    ZBCompteRendu& cr = t1.cr;
    t1.Cellule(1, 1, {10.0f, 9.9995f, 5.0f, 2.0f});
    t1.Cellule(2, 1, {8.0f, 7.0f});
    EXPECT_TRUE(ZBSupprimeFines(&t1.grille, cr));
    EXPECT_EQ(Profondeurs(&t1.grille, 1, 1), (std::vector<float>{5.0f, 2.0f}));
    EXPECT_EQ(Profondeurs(&t1.grille, 2, 1), (std::vector<float>{8.0f, 7.0f}));
    EXPECT_FALSE(ZBSupprimeFines(&t1.grille, cr));
}

TEST(ZBGrilleTuiles, ModelAndGridMapsAreInverseAndTheGridRowsRunDownwards)
{
    ZBRepereVue v{};
    v.echelle = 4.0f;
    v.ox = 10.0f;
    v.oy = -20.0f;
    v.oz = 1.0f;
    Mat33Rotation(2, 30.0f, v.R);
    ASSERT_EQ(ZBInverse33(v.R, v.Rinv), 0);
    const float p[3] = {1.5f, -2.0f, 3.0f};
    float g[3], retour[3];
    ZBVersGrille(&v, p, g);
    ZBVersModele(&v, g, retour);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(retour[i], p[i], 1e-5f);
    ZBRepereVue id{};
    id.echelle = 1.0f;
    Mat33Identite(id.R);
    Mat33Identite(id.Rinv);
    const float haut[3] = {0, 5, 0};
    ZBVersGrille(&id, haut, g);
    EXPECT_FLOAT_EQ(g[1], -5.0f);
    const float d[3] = {0, 1, 0};
    ZBDirectionVersGrille(&v, d, g);
    ZBDirectionVersModele(&v, g, retour);
    EXPECT_NEAR(retour[1], 1.0f, 1e-6f);
}

} // namespace
