/*
 * Maps grid cells to screen pixels and back, and keeps the screen's picture and depth buffer in
 * step with the tiles of the active grids. A full redraw has two stages: ZBCalculeEcrans computes
 * the tiles' own display, then ZBDessineEcrans makes and clears both buffers and draws the tiles
 * into them. ZBMajZoneModifiee does both stages for the flagged tiles alone, and needs the buffers
 * to exist already. ZBSegmentProfondeur adds lines tested against the same depths, where the
 * larger value is the nearer.
 */
#include "engines/zbuffer/tiles/ZBEcran.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPixels.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"

namespace {

const ZBParametreVue& Entree0(const ZBEtatNoyau& k)
{
    static const ZBParametreVue defaut{0, 0, 0, 1, 1, 1};
    return k.ZBParametresVues ? k.ZBParametresVues[0] : defaut;
}

// The casts come before the division: a pixel size of 3 with a divisor of 2 gives 1.5 pixels a
// cell, where integers would give 1. A zero divisor counts as a scale of 1.
float Pas(const ZBParametreVue& p) { return p.diviseur != 0 ? float(p.taillePixel) / float(p.diviseur) : 1.0f; }

} // namespace

ZBTransformeEcran ZBCalculeTransformeEcran(const ZBEtatNoyau& k)
{
    const ZBParametreVue& p = Entree0(k);
    ZBTransformeEcran t;
    t.echelleX = t.echelleY = Pas(p);
    t.origineX = float(k.ZBLargeurEcran / 2 + p.decalageH);
    t.origineY = float(k.ZBHauteurEcran / 2 + p.decalageV);
    t.sens = p.sens < 0 ? -1 : 1;
    // Mirrored, the columns count from the right edge's last column, so that a pixel maps back
    // to the cell it came from.
    if (t.sens < 0) {
        t.echelleX = -t.echelleX;
        t.origineX = float(k.ZBLargeurEcran - 1) - t.origineX;
    }
    return t;
}

void ZBVersEcran(const ZBEtatNoyau& k, int rx, int ry, float x, float y, int* sx, int* sy)
{
    const ZBTransformeEcran t = ZBCalculeTransformeEcran(k);
    *sx = int(std::floor((x - float(rx)) * t.echelleX + t.origineX));
    *sy = int(std::floor((y - float(ry)) * t.echelleY + t.origineY));
}

// Undoes ZBCalculeTransformeEcran, mirror included: on a screen 800 wide without shift, mirrored
// at scale 2, the cell 5 columns right of the reference goes to pixel 399 - 10 = 389, and comes
// back through 800 - 389 - 1 = 410 as (410 - 400) / 2 = 5.
void ZBDepuisEcran(const ZBEtatNoyau& k, int rx, int ry, int sx, int sy, int* x, int* y)
{
    const ZBParametreVue& p = Entree0(k);
    const float pas = Pas(p);
    const int s = p.sens < 0 ? k.ZBLargeurEcran - sx - 1 : sx;
    // The 0.001 added below keeps a quotient that rounding left just under a whole number, such as
    // 4.9999995, from falling into the cell before.
    const float qx = float(s - p.decalageH - k.ZBLargeurEcran / 2) / pas;
    const float qy = float(sy - p.decalageV - k.ZBHauteurEcran / 2) / pas;
    *x = int(std::floor(qx + float(rx) + 0.001f));
    *y = int(std::floor(qy + float(ry) + 0.001f));
}

int ZBRectangleEcran(const ZBEtatNoyau& k, int rx, int ry, int x0, int y0, int x1, int y1, int* r)
{
    int ax, ay, bx, by;
    ZBVersEcran(k, rx, ry, float(x0), float(y0), &ax, &ay);
    ZBVersEcran(k, rx, ry, float(x1), float(y1), &bx, &by);
    r[0] = std::min(ax, bx);
    r[1] = std::min(ay, by);
    r[2] = std::max(ax, bx);
    r[3] = std::max(ay, by);
    const int taille = Entree0(k).taillePixel;
    const int xmax = k.ZBLargeurEcran - taille + 1, ymax = k.ZBHauteurEcran - taille + 1;
    if (r[2] < 0 || r[3] < 0 || r[0] > xmax || r[1] > ymax) return 0;
    r[0] = std::max(r[0], 0);
    r[1] = std::max(r[1], 0);
    r[2] = std::min(r[2], xmax);
    r[3] = std::min(r[3], ymax);
    return 1;
}

void ZBAttenteDebut(ZBEtatNoyau& k)
{
    ZBCurseur(k, 3);
    ZBEcranPompe(20);
}

void ZBAttenteFin(ZBEtatNoyau&) {}

namespace {

// The band flag of a screen while its tiles are computed, restored after.
struct Bandes {
    Bandes(ZBEtatNoyau& noyau, const ZBGrilleTuiles& g) : k(noyau), avant(noyau.ZBBandes[0])
    {
        k.ZBBandes[0] = g.actif == 2 ? 1.0f : 0.0f;
    }
    ~Bandes() { k.ZBBandes[0] = avant; }
    ZBEtatNoyau& k;
    float avant;
};

int Reference(const ZBGrilleTuiles& g, int i) { return g.reglages.celluleReference[i]; }

} // namespace

void ZBCalculeEcrans(ZBEtatNoyau& k)
{
    ZBAttenteDebut(k);
    for (int s = 0; s < ZB_NB_ECRANS; ++s) {
        ZBGrilleTuiles& g = k.ZBGrilles[s];
        if (!g.actif) continue;
        Bandes bandes(k, g);
        ZBCalculeAffichage(k, &g, k.ZBModesAffichage ? k.ZBModesAffichage[s] : 0,
                           k.ZBCartesReference ? &k.ZBCartesReference[s] : nullptr);
    }
    ZBAttenteFin(k);
}

bool ZBDessineEcrans(ZBEtatNoyau& k)
{
    ZBAttenteDebut(k);
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran;
    if (W <= 0 || H <= 0) return false;
    // Both buffers outlive the call and are made only when missing. Their size is not compared
    // with the screen's here, so a change of screen size has to release them first. If one cannot
    // be made the other is kept, and the next call tries again for the missing one.
    if (!k.ZBProfondeurEcran) k.ZBProfondeurEcran = new (std::nothrow) float[size_t(W) * size_t(H)];
    if (!k.ZBImageEcran) k.ZBImageEcran = ZBCreeImage(k, W, H);
    if (!k.ZBProfondeurEcran || !k.ZBImageEcran) return false;
    ZBRemplitProfondeurs(k.ZBProfondeurEcran, W, H, 0, 0, W - 1, H - 1, ZB_VIDE_MAX);
    ZBRemplitRectangle(k.ZBImageEcran, 0, 0, W - 1, H - 1, ZBIndexCouleur(k, k.ZBCouleurFond));
    if (k.ZBProfondeurCouleur == 1) return true;
    for (int s = 0; s < ZB_NB_ECRANS; ++s)
        if (k.ZBGrilles[s].actif) ZBDessineGrille(k, &k.ZBGrilles[s]);
    ZBAttenteFin(k);
    return true;
}

void ZBDessineGrille(ZBEtatNoyau& k, ZBGrilleTuiles* g)
{
    if (!g || !g->tuiles) return;
    for (int n = 0; n < g->tuilesX * g->tuilesY; ++n) {
        ZBTuile* t = &g->tuiles[n];
        // Empty tiles are passed over, which relies on the buffers having been cleared before.
        if (t->nombre > 0) ZBDessineTuile(k, Reference(*g, 0), Reference(*g, 1), t, false);
        t->modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
    }
}

void ZBMajZoneModifiee(ZBEtatNoyau& k, const ZBPlageModifiee* plages, int* rectangle)
{
    ZBRectangleVide(k, rectangle);
    if (!k.ZBImageEcran || !k.ZBProfondeurEcran) return;
    const ZBTransformeEcran transforme = ZBCalculeTransformeEcran(k);
    // echelleX is negative on a mirrored screen, while the tolerance has to stay positive.
    const float tolerance = k.ZBToleranceOutil * std::fabs(transforme.echelleX);
    int autres = 0;
    for (int s = 1; s < ZB_NB_ECRANS; ++s) autres += k.ZBGrilles[s].actif ? 1 : 0;
    for (int s = 0; s < ZB_NB_ECRANS; ++s) {
        ZBGrilleTuiles& g = k.ZBGrilles[s];
        const ZBPlageModifiee& p = plages[s];
        if (!g.actif || !g.tuiles) continue;
        Bandes bandes(k, g);
        // The kernel holds a single prepared pair of section sets, so it is switched for each
        // grid; the state of the last screen taken remains after the loop.
        ZBPlansEcran(k, g.numero);
        for (int ty = std::max(p.y0, 0); ty < std::min(p.y1, g.tuilesY); ++ty)
            for (int tx = std::max(p.x0, 0); tx < std::min(p.x1, g.tuilesX); ++tx) {
                ZBTuile* t = &g.tuiles[ty * g.tuilesX + tx];
                if (!(t->modifie & ZB_MODIFIE_AFFICHAGE)) continue;
                ZBAfficheTuileEcran(k, s, t, tolerance);
                // Cleared before the rectangle is tested, so that a tile off the screen is not
                // computed again at the next call.
                t->modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
                int r[4];
                if (!ZBRectangleEcran(k, Reference(g, 0), Reference(g, 1), t->x0, t->y0, t->x0 + t->w, t->y0 + t->h, r))
                    continue;
                rectangle[0] = std::min(rectangle[0], r[0]);
                rectangle[1] = std::min(rectangle[1], r[1]);
                rectangle[2] = std::max(rectangle[2], r[2]);
                rectangle[3] = std::max(rectangle[3], r[3]);
                // With other screens active a tile cannot be drawn alone, as a nearer surface of
                // another grid may cover it; the pass below settles that once the changed tiles of
                // the active screens are up to date.
                if (!autres) ZBDessineTuile(k, Reference(g, 0), Reference(g, 1), t, true);
            }
    }
    if (!autres || rectangle[0] > rectangle[2] || rectangle[1] > rectangle[3]) return;
    // Several screens: every pixel of the rectangle takes the nearest of them.
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran;
    const int taille = std::max(k.ZBParametresVues[0].taillePixel, 1);
    const int x1 = std::min(rectangle[2], W - 1), y1 = std::min(rectangle[3], H - 1);
    const int fond = ZBIndexCouleur(k, k.ZBCouleurFond);
    // The first pixel of a block stands for all of it: with a pixel size of 4 and a rectangle from
    // column 10 to 17, columns 10 and 14 are looked up and fill 10 to 13 and 14 to 17.
    for (int sy = rectangle[1]; sy <= y1; sy += taille)
        for (int sx = rectangle[0]; sx <= x1; sx += taille) {
            float meilleure = ZB_VIDE_MAX;
            int couleur = fond;
            for (int s = 0; s < ZB_NB_ECRANS; ++s) {
                ZBGrilleTuiles& g = k.ZBGrilles[s];
                if (!g.actif || !g.tuiles) continue;
                int x, y, c;
                float d;
                ZBDepuisEcran(k, Reference(g, 0), Reference(g, 1), sx, sy, &x, &y);
                // The strict test leaves the background where no cell is nearer than the empty
                // depth; at equal depths the screen with the lower number keeps the pixel.
                if (ZBValeurCellule(&g, x, y, &d, &c) && d > meilleure) {
                    meilleure = d;
                    couleur = c;
                }
            }
            ZBRemplitProfondeurs(k.ZBProfondeurEcran, W, H, sx, sy, sx + taille - 1, sy + taille - 1, meilleure);
            ZBRemplitRectangle(k.ZBImageEcran, sx, sy, sx + taille - 1, sy + taille - 1, couleur);
        }
}

void ZBSegmentProfondeur(ZBEtatNoyau& k, const float* a, const float* b, int couleur)
{
    if (!k.ZBImageEcran || !k.ZBProfondeurEcran || couleur < 0 || couleur >= int(k.ZBCouleursNommees.size())) return;
    const int entree = ZBIndexCouleur(k, k.ZBCouleursNommees[size_t(couleur)].premiere);
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran;
    auto pose = [&](int x, int y, float z) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        float& d = k.ZBProfondeurEcran[size_t(y) * size_t(W) + size_t(x)];
        if (!(z > d)) return;
        ZBPosePixel(k.ZBImageEcran, x, y, entree);
        d = z;
    };
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    // Stepping along the longer axis leaves no gaps in the line and ensures that the divisor dx is
    // not zero.
    if (std::fabs(dx) > std::fabs(dy)) {
        const int x0 = int(a[0]), x1 = int(b[0]);
        const int pas = x0 < x1 ? 1 : -1;
        for (int x = x0; x != x1; x += pas) {
            // t is measured from the true start, not from its truncated column: from (2.5, 10, 0)
            // to (6.5, 12, 4), column 4 has t = 1.5, row int(10.75) = 10 and depth 1.5.
            const float t = float(x) - a[0];
            pose(x, int(t * dy / dx + a[1]), t * dz / dx + a[2]);
        }
    } else if (std::fabs(dy) > 0.001f) {
        const int y0 = int(a[1]), y1 = int(b[1]);
        const int pas = y0 < y1 ? 1 : -1;
        for (int y = y0; y != y1; y += pas) {
            const float t = float(y) - a[1];
            pose(int(t * dx / dy + a[0]), y, t * dz / dy + a[2]);
        }
    }
}
