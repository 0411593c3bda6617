/*
 * Creates, resets and frees a grid of tiles, converts between model and grid coordinates, and
 * edits the depth lists of its cells. A grid starts with ZBInitGrille, gets tiles from
 * ZBAlloueTuiles and returns to empty through ZBReinitTuiles. Insertions find the tile and cell
 * through Cellule, then link a new entry so that depths run from greatest to least.
 * ZBSupprimeFines reads those lists in pairs and depends on that order.
 */
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engines/zbuffer/kernel/ZBNoyau.h"

namespace {

void VideContours(ZBGrilleTuiles* g)
{
    for (ZBListeContours& c : g->contours) {
        // free accepts null, and the reset forgets the pointer, so emptying a list twice does no
        // harm.
        std::free(c.elements);
        c = ZBListeContours{};
    }
}

const ZBRepereVue& VueParDefaut(const ZBEtatNoyau& k)
{
    static const ZBRepereVue identite{1, 1.0f, 0, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    // When the kernel has a view table, it must reach at least index 1.
    return k.ZBVues ? k.ZBVues[1] : identite;
}

} // namespace

// Overwrites the tile and contour pointers without freeing them, so it is for a grid that owns
// nothing yet. ZBReinitTuiles is the one for a grid in use.
void ZBInitGrille(const ZBEtatNoyau& k, ZBGrilleTuiles* g)
{
    g->nx = g->ny = g->tuilesX = g->tuilesY = g->largeurTuile = g->hauteurTuile = 0;
    g->tuiles = nullptr;
    g->vue = VueParDefaut(k);
    g->reglages = ZBReglagesGrille{};
    g->actif = g->numero = g->genre = 0;
    g->nom.clear();
    g->contours[0] = g->contours[1] = ZBListeContours{};
}

int ZBAlloueTuiles(ZBEtatNoyau& k, ZBGrilleTuiles* g, const ZBReglagesGrille* reglages, int nx, int ny,
                   const ZBRepereVue* vue, int numero, int genre)
{
    if (nx <= 0 || ny <= 0 || g->tuiles) {
        ZBEchec(k, 952, "ZBAlloueTuiles");
        return 1;
    }
    const int tx = nx / ZB_TAILLE_TUILE + (nx % ZB_TAILLE_TUILE ? 1 : 0);
    const int ty = ny / ZB_TAILLE_TUILE + (ny % ZB_TAILLE_TUILE ? 1 : 0);
    // Tile coordinates are 16-bit.
    if (int64_t(nx) > 32767 || int64_t(ny) > 32767) {
        ZBEchec(k, 952, "ZBAlloueTuiles");
        return 1;
    }
    ZBTuile* tuiles = static_cast<ZBTuile*>(std::calloc(size_t(tx) * size_t(ty), sizeof(ZBTuile)));
    if (!tuiles) {
        ZBEchec(k, 952, "ZBAlloueTuiles");
        return 1;
    }
    // The steps that can fail are behind us: a refused call leaves the grid as it was.
    g->nx = nx;
    g->ny = ny;
    g->tuilesX = tx;
    g->tuilesY = ty;
    g->largeurTuile = g->hauteurTuile = ZB_TAILLE_TUILE;
    // A null view keeps the one the grid already has; null settings do the same below.
    if (vue) g->vue = *vue;
    for (int i = 0; i < 3; ++i) {
        // The box starts inside out, so the first point sets both ends: x = 12 becomes the minimum
        // and the maximum.
        g->boiteMin[i] = 100000.0f;
        g->boiteMax[i] = -100000.0f;
    }
    g->tolerance = k.ZBToleranceOutil;
    g->actif = 1;
    g->numero = numero;
    g->genre = genre;
    VideContours(g);
    if (reglages) g->reglages = *reglages;
    g->tuiles = tuiles;
    for (int j = 0; j < ty; ++j)
        for (int i = 0; i < tx; ++i) {
            // The last column takes what is left: with nx five more than ZB_TAILLE_TUILE, the
            // second tile is 5 cells wide. An exact multiple leaves a full tile.
            const int w = i == tx - 1 ? nx - ZB_TAILLE_TUILE * i : ZB_TAILLE_TUILE;
            const int h = j == ty - 1 ? ny - ZB_TAILLE_TUILE * j : ZB_TAILLE_TUILE;
            ZBInitTuile(&tuiles[i + j * tx], ZB_TAILLE_TUILE * i, ZB_TAILLE_TUILE * j, w, h);
        }
    return 0;
}

void ZBLibereGrille(ZBGrilleTuiles* g)
{
    if (g->tuiles) {
        for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) ZBLibereTuile(&g->tuiles[i]);
        std::free(g->tuiles);
    }
    g->tuiles = nullptr;
    VideContours(g);
}

void ZBReinitTuiles(const ZBEtatNoyau& k, ZBGrilleTuiles* g)
{
    // Must precede the zeroing below, because ZBLibereGrille counts the tiles with tuilesX and
    // tuilesY.
    ZBLibereGrille(g);
    g->nx = g->ny = g->tuilesX = g->tuilesY = g->largeurTuile = g->hauteurTuile = 0;
    g->vue = VueParDefaut(k);
    g->numero = g->genre = 0;
}

bool ZBSupprimeFines(ZBGrilleTuiles* g, ZBCompteRendu& cr)
{
    if (!g->tuiles) return false;
    // 0.002 model units expressed in grid depth: 0.1 at scale 50.
    const float seuil = 0.002f * g->vue.echelle;
    bool supprime = false;
    for (int n = 0; n < g->tuilesX * g->tuilesY; ++n) {
        ZBTuile* t = &g->tuiles[n];
        if (!t->tetes) continue;
        for (int c = 0; c < t->w * t->h; ++c) {
            // Points at the link that leads to the current pair, whether a head or a suivant
            // field, so removing the first pair needs no special case.
            int16_t* lien = &t->tetes[c];
            while (*lien >= 0) {
                const int a = *lien;
                const int b = t->entrees[a].suivant;
                if (b < 0) break;
                // With a threshold of 0.1, the list 9, 8.95, 5, 1 loses its first two entries. The
                // link then leads to 5, and the loop tests that new pair without moving on. The
                // link is changed before the entries are released.
                if (std::fabs(t->entrees[a].profondeur - t->entrees[b].profondeur) < seuil) {
                    *lien = t->entrees[b].suivant;
                    ZBLibereEntree(t, a, cr);
                    ZBLibereEntree(t, b, cr);
                    supprime = true;
                    continue;
                }
                lien = &t->entrees[b].suivant;
            }
            ZBResumeCellule(t, c);
        }
    }
    return supprime;
}

int ZBModeGrille(const ZBGrilleTuiles* g) { return g->reglages.mode; }

void ZBPlageVide(const ZBGrilleTuiles* g, ZBPlageModifiee* plage)
{
    *plage = ZBPlageModifiee{g->tuilesX, g->tuilesY, 0, 0};
}

ZBTuile* ZBTuileCellule(ZBGrilleTuiles* g, int x, int y)
{
    // Negative values must be caught before the division, which rounds towards zero and would put
    // -1 in tile 0.
    if (!g->tuiles || x < 0 || y < 0 || x >= g->nx || y >= g->ny) return nullptr;
    return &g->tuiles[x / ZB_TAILLE_TUILE + (y / ZB_TAILLE_TUILE) * g->tuilesX];
}

// Rotates the point as a row vector, scales it and adds the offsets, negating the second result.
// With an identity R, scale 2 and offsets (10, -20, 0), point (1, 3, 4) gives (12, 14, 8). The
// input is fully read before out is written, so both may be the same array.
void ZBVersGrille(const ZBRepereVue* v, const float* p, float* out)
{
    const float* R = v->R;
    const float a = p[0] * R[0] + p[1] * R[3] + p[2] * R[6];
    const float b = p[0] * R[1] + p[1] * R[4] + p[2] * R[7];
    const float c = p[0] * R[2] + p[1] * R[5] + p[2] * R[8];
    out[0] = a * v->echelle + v->ox;
    out[1] = -(b * v->echelle + v->oy);
    out[2] = c * v->echelle + v->oz;
}

// Offsets and scale do not apply to a direction: only the rotation and the negated second axis
// remain.
void ZBDirectionVersGrille(const ZBRepereVue* v, const float* d, float* out)
{
    const float* R = v->R;
    const float a = d[0] * R[0] + d[1] * R[3] + d[2] * R[6];
    const float b = d[0] * R[1] + d[1] * R[4] + d[2] * R[7];
    const float c = d[0] * R[2] + d[1] * R[5] + d[2] * R[8];
    out[0] = a;
    out[1] = -b;
    out[2] = c;
}

// Undoes ZBVersGrille in reverse order: (12, 14, 8) from its example returns to (1, 3, 4). The
// scale must not be zero, and Rinv must be the inverse of R.
void ZBVersModele(const ZBRepereVue* v, const float* g, float* out)
{
    const float a = (g[0] - v->ox) / v->echelle;
    const float b = -(v->oy + g[1]) / v->echelle;
    const float c = (g[2] - v->oz) / v->echelle;
    const float* Ri = v->Rinv;
    out[0] = a * Ri[0] + b * Ri[3] + c * Ri[6];
    out[1] = a * Ri[1] + b * Ri[4] + c * Ri[7];
    out[2] = a * Ri[2] + b * Ri[5] + c * Ri[8];
}

void ZBDirectionVersModele(const ZBRepereVue* v, const float* d, float* out)
{
    const float a = d[0], b = -d[1], c = d[2];
    const float* Ri = v->Rinv;
    out[0] = a * Ri[0] + b * Ri[3] + c * Ri[6];
    out[1] = a * Ri[1] + b * Ri[4] + c * Ri[7];
    out[2] = a * Ri[2] + b * Ri[5] + c * Ri[8];
}

namespace {

bool Cellule(ZBGrilleTuiles* g, int x, int y, ZBTuile*& t, int& c)
{
    t = ZBTuileCellule(g, x, y);
    if (!t) return false;
    // Counts with the tile's own width, which may be smaller at the right edge: in a tile 5 wide,
    // column 2 of row 1 is cell 7.
    c = (y - t->y0) * t->w + (x - t->x0);
    return true;
}

// Leaves suivant alone; the caller sets it when linking the entry.
void Copie(ZBEntree& e, const ZBEntree& source)
{
    e.identifiant = source.identifiant;
    e.couleur = source.couleur;
    e.ombre = source.ombre;
    e.profondeur = source.profondeur;
    e.morceau = source.morceau;
}

} // namespace

void ZBInsereEntree(ZBGrilleTuiles* g, int x, int y, const ZBEntree& entree, ZBCompteRendu& cr)
{
    ZBTuile* t;
    int c;
    if (!Cellule(g, x, y, t, c)) return;
    // Reserved before any link pointer is taken, since a tile without entries may have no heads
    // yet.
    const int n = ZBAlloueEntree(t, cr);
    if (n < 0) return;
    Copie(t->entrees[n], entree);
    // The walk passes strictly greater depths: into 9, 6, 1, depth 4 goes after 6, while another 6
    // goes before the existing one.
    int16_t* lien = &t->tetes[c];
    while (*lien >= 0 && entree.profondeur < t->entrees[*lien].profondeur) lien = &t->entrees[*lien].suivant;
    t->entrees[n].suivant = *lien;
    *lien = int16_t(n);
    ZBResumeCellule(t, c);
}

void ZBInsereEntreeUnique(ZBGrilleTuiles* g, int x, int y, const ZBEntree& entree, ZBCompteRendu& cr)
{
    // std::clamp needs its lower bound not to exceed the upper one, which an empty grid would
    // break. Cells outside are then moved to the nearest border cell, where ZBInsereEntree ignores
    // them.
    if (g->nx <= 0 || g->ny <= 0) return;
    x = std::clamp(x, 0, g->nx - 1);
    y = std::clamp(y, 0, g->ny - 1);
    ZBTuile* t;
    int c;
    if (!Cellule(g, x, y, t, c)) return;
    const int n = ZBAlloueEntree(t, cr);
    if (n < 0) return;
    int16_t* lien = &t->tetes[c];
    bool proche = false;
    while (*lien >= 0 && *lien < t->nombre) {
        const ZBEntree& e = t->entrees[*lien];
        // Tested before the break, so the first shallower entry is compared too. Into 9, 6, 1,
        // depth 5.99995 is within 0.0001 of 6 and is not added.
        if (std::fabs(e.profondeur - entree.profondeur) < 0.0001f) proche = true;
        if (!(entree.profondeur <= e.profondeur)) break;
        lien = &t->entrees[*lien].suivant;
    }
    if (proche) {
        // The slot was reserved before the search, so it is given back here.
        ZBLibereEntree(t, n, cr);
        return;
    }
    Copie(t->entrees[n], entree);
    t->entrees[n].suivant = *lien;
    *lien = int16_t(n);
    ZBResumeCellule(t, c);
}
