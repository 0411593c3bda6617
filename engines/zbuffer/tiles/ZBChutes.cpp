/*
 * Splits the material of a grid into its separate pieces, and lets pieces be marked and removed.
 * ZBEtiqueteChutes flattens the cell lists into depth intervals, joins those that overlap between
 * neighbouring cells, and writes a label into the entries. ZBMarqueChute finds entries by that
 * label, so labelling comes first; it sets a flag in their identifiers, which ZBInverseMarques
 * flips and ZBSupprimeMarques takes as the order to delete. The marking and removing functions
 * flag the tiles they changed and compute their display again.
 */
#include "engines/zbuffer/tiles/ZBChutes.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

// The intervals of every cell: for cell c of the grid, intervals [debut[c], debut[c + 1]),
// each the index of its upper entry, its tile and its depth range.
struct Intervalles {
    // One element longer than the number of cells, so that debut[c + 1] can be read for the last
    // one; two equal neighbours mean an empty cell.
    std::vector<int> debut;
    std::vector<int> tuile;
    std::vector<int16_t> haut;
    std::vector<float> dessus, dessous;
};

// A union-find over the intervals.
struct Partition {
    std::vector<int> parent;
    // Each step links i to its grandparent, which shortens the path for later searches.
    int Racine(int i)
    {
        while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    }
    void Unit(int a, int b)
    {
        a = Racine(a);
        b = Racine(b);
        // The lower index becomes the root, so a piece's root is its first interval in cell order:
        // Unit(7, 3) gives parent[7] = 3.
        if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
    }
};

void CollecteIntervalles(const ZBGrilleTuiles* g, Intervalles& iv)
{
    const size_t cellules = size_t(g->nx) * size_t(g->ny);
    iv.debut.assign(cellules + 1, 0);
    for (int y = 0; y < g->ny; ++y)
        for (int x = 0; x < g->nx; ++x) {
            const size_t c = size_t(y) * size_t(g->nx) + size_t(x);
            // Written before the cell is looked up, so a cell without material still gets a valid,
            // empty range.
            iv.debut[c] = int(iv.haut.size());
            int tete;
            const int t = ZBCelluleTete(g, y, x, &tete);
            if (t < 0) continue;
            const ZBTuile& tuile = g->tuiles[t];
            for (int e = tete; e >= 0;) {
                const int f = tuile.entrees[e].suivant;
                if (f < 0) break;
                iv.tuile.push_back(t);
                iv.haut.push_back(int16_t(e));
                iv.dessus.push_back(tuile.entrees[e].profondeur);
                iv.dessous.push_back(tuile.entrees[f].profondeur);
                e = tuile.entrees[f].suivant;
            }
        }
    iv.debut[cellules] = int(iv.haut.size());
}

// Joins the intervals of two cells whose depth ranges overlap; both lists run downwards.
void JoinsCellules(const Intervalles& iv, size_t a, size_t b, Partition& p)
{
    int i = iv.debut[a], j = iv.debut[b];
    const int fi = iv.debut[a + 1], fj = iv.debut[b + 1];
    // Example: a holds [10, 6] and [4, 0], b holds [8, 2]. The first pair overlaps from 8 to 6 and
    // joins; a then advances, and [4, 0] meets [8, 2] from 4 to 2, so b links both intervals of a.
    // Ranges that merely touch do not join.
    while (i < fi && j < fj) {
        if (std::min(iv.dessus[size_t(i)], iv.dessus[size_t(j)]) >
            std::max(iv.dessous[size_t(i)], iv.dessous[size_t(j)]))
            p.Unit(i, j);
        // The interval that ends higher cannot meet the other list's next one.
        if (iv.dessous[size_t(i)] > iv.dessous[size_t(j)])
            ++i;
        else
            ++j;
    }
}

// The display of a tile whose entries changed, computed again.
void RecalculeAffichage(const ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBTuile& tuile)
{
    ZBAfficheTuile(k, &tuile, k.ZBToleranceOutil * g->vue.echelle);
}

template <class Action>
void PourEntreesCellules(const ZBEtatNoyau& k, ZBGrilleTuiles* g, Action action)
{
    for (int t = 0; g->tuiles && t < g->tuilesX * g->tuilesY; ++t) {
        ZBTuile& tuile = g->tuiles[t];
        if (!tuile.tetes || tuile.nombre == 0) continue;
        bool change = false;
        // The action stands before the ||, otherwise the first change would stop it from running
        // on the tile's remaining entries.
        for (int c = 0; c < tuile.w * tuile.h; ++c)
            for (int e = tuile.tetes[c]; e >= 0; e = tuile.entrees[e].suivant)
                change = action(tuile.entrees[e]) || change;
        if (!change) continue;
        tuile.modifie = ZB_MODIFIE;
        RecalculeAffichage(k, g, tuile);
    }
}

} // namespace

// The row comes before the column. A cell inside the grid gives its tile's index even if the tile
// has no heads; tete then stays -1.
int ZBCelluleTete(const ZBGrilleTuiles* g, int ligne, int colonne, int* tete)
{
    if (tete) *tete = -1;
    if (!g->tuiles || ligne < 0 || colonne < 0 || ligne >= g->ny || colonne >= g->nx) return -1;
    const int t = (ligne / ZB_TAILLE_TUILE) * g->tuilesX + colonne / ZB_TAILLE_TUILE;
    const ZBTuile& tuile = g->tuiles[t];
    if (tete && tuile.tetes) *tete = tuile.tetes[(ligne % ZB_TAILLE_TUILE) * tuile.w + colonne % ZB_TAILLE_TUILE];
    return t;
}

int ZBEtiqueteChutes(ZBEtatNoyau& k, ZBGrilleTuiles* g, int* nombre)
{
    if (!g->tuiles) return 1;
    ZBCompteRendu compteRendu;
    // Runs before the collection because the intervals store entry indices, which must not change
    // until the labels are written.
    if (ZBSupprimeFines(g, compteRendu)) ZBCalculeAffichage(k, g, ZB_AFFICHAGE_OMBRE);
    Intervalles iv;
    Partition p;
    try {
        CollecteIntervalles(g, iv);
        p.parent.resize(iv.haut.size());
    } catch (const std::bad_alloc&) {
        ZBEchec(k, 944, "ZBEtiqueteChutes");
        return 1;
    }
    // Each interval starts as a piece of its own.
    std::iota(p.parent.begin(), p.parent.end(), 0);
    for (int y = 0; y < g->ny; ++y)
        for (int x = 0; x < g->nx; ++x) {
            const size_t c = size_t(y) * size_t(g->nx) + size_t(x);
            // Looking right and to the next row meets each pair of side neighbours once; cells
            // that touch only at a corner are not joined.
            if (x + 1 < g->nx) JoinsCellules(iv, c, c + 1, p);
            if (y + 1 < g->ny) JoinsCellules(iv, c, c + size_t(g->nx), p);
        }
    // Labels numbered from 0 in the order the pieces are met.
    std::vector<int> etiquettes(iv.haut.size(), -1);
    int suivante = 0;
    for (size_t i = 0; i < iv.haut.size(); ++i) {
        const int r = p.Racine(int(i));
        if (etiquettes[size_t(r)] < 0) etiquettes[size_t(r)] = suivante++;
        ZBTuile& tuile = g->tuiles[iv.tuile[i]];
        ZBEntree& haut = tuile.entrees[iv.haut[i]];
        // Both ends of the interval get the label, so marking and removal take them together and
        // the list keeps its pairs. The entry keeps the low eight bits: 259 is stored as 3, while
        // nombre receives the full count.
        haut.morceau = tuile.entrees[haut.suivant].morceau = uint8_t(etiquettes[size_t(r)] & 0xFF);
    }
    if (nombre) *nombre = suivante;
    return 0;
}

void ZBMarqueChute(const ZBEtatNoyau& k, ZBGrilleTuiles* g, int etiquette)
{
    PourEntreesCellules(k, g, [etiquette](ZBEntree& e) {
        // Entries already marked report no change, so marking the same piece twice does not
        // compute the display again.
        if (e.morceau != uint8_t(etiquette) || (e.identifiant & ZB_MARQUE_CHUTE)) return false;
        e.identifiant |= ZB_MARQUE_CHUTE;
        return true;
    });
}

void ZBInverseMarques(const ZBEtatNoyau& k, ZBGrilleTuiles* g)
{
    PourEntreesCellules(k, g, [](ZBEntree& e) {
        // Marking one piece, inverting and then removing leaves that piece alone in the grid.
        e.identifiant ^= ZB_MARQUE_CHUTE;
        return true;
    });
}

int ZBSupprimeMarques(const ZBEtatNoyau& k, ZBGrilleTuiles* g)
{
    ZBCompteRendu compteRendu;
    for (int t = 0; g->tuiles && t < g->tuilesX * g->tuilesY; ++t) {
        ZBTuile& tuile = g->tuiles[t];
        if (!tuile.tetes || tuile.nombre == 0) continue;
        bool perdu = false;
        for (int c = 0; c < tuile.w * tuile.h; ++c) {
            // lien points at the link that leads to the current entry, so a head and a later entry
            // are unlinked the same way. After a removal it stays put, as it already holds the
            // next index.
            for (int16_t* lien = &tuile.tetes[c]; *lien >= 0;) {
                const int e = *lien;
                if (!(tuile.entrees[e].identifiant & ZB_MARQUE_CHUTE)) {
                    lien = &tuile.entrees[e].suivant;
                    continue;
                }
                *lien = tuile.entrees[e].suivant;
                // The entry is given back only once its successor has been copied into the link.
                ZBLibereEntree(&tuile, e, compteRendu);
                perdu = true;
            }
            ZBResumeCellule(&tuile, c);
        }
        if (!perdu) continue;
        // The row summaries follow the cell summaries of the whole tile, and are redone only if
        // entries were removed.
        for (int y = 0; y < tuile.h; ++y) ZBResumeLigne(&tuile, y);
        tuile.modifie = ZB_MODIFIE;
        RecalculeAffichage(k, g, tuile);
        // Releasing the tile comes last, since the steps above still work on it.
        if (ZBBornesTuile(&tuile) == 1) ZBLibereTuile(&tuile);
    }
    return 0;
}
