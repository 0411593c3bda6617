/*
 * Turns each tile's lists of depth entries into one colour and one depth a cell, then copies those
 * into the screen picture under a depth test. ZBCalculeAffichage prepares the sections of the
 * grid's screen before it colours the tiles; the functions for a single tile read whatever
 * sections the kernel holds at the time. ZBDessineTuile reads only the display arrays, so a tile
 * has to be coloured before it is drawn. Depths are multiplied by the view sign on the way into
 * those arrays, which lets one "larger is nearer" test serve both views.
 */
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPixels.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBCouleursEcart.h"
#include "engines/zbuffer/tiles/ZBEcran.h"

namespace {

int Fond(const ZBEtatNoyau& k) { return ZBIndexCouleur(k, k.ZBCouleurFond); }

bool Bandes(const ZBEtatNoyau& k) { return k.ZBBandes[0] != 0.0f; }

// Of two cutting sections that remove the two ends of an interval, the one higher at the
// cell shows its face unless it lies in front of the other.
int FaceEntre(const ZBEtatNoyau& k, float x, float y, int i, int j)
{
    // Equal depths go to i. A result of -1 leaves the caller with neither an entry nor a section,
    // and the cell keeps the background.
    float di, dj;
    ZBCouleurCoupe(k, i, x, y, &di);
    ZBCouleurCoupe(k, j, x, y, &dj);
    const int haut = di >= dj ? i : j, bas = haut == i ? j : i;
    const float d = haut == i ? di : dj;
    return ZBPlanDevant(k, x, y, d, bas) != 0 ? haut : -1;
}

} // namespace

int ZBCouleurEntree(const ZBEtatNoyau& k, const ZBEntree& e)
{
    // An identifier at or above the mark but without its bit gets the cutting colour; where the
    // bit is set, the alert colour wins whatever else is set.
    if (e.identifiant >= ZB_MARQUE_PORTE_OUTIL)
        return ZBIndexCouleur(k, (e.identifiant & ZB_MARQUE_PORTE_OUTIL) ? k.ZBCouleurAlerte : k.ZBCouleurCoupante);
    return ZBIndexCouleur(k, ZBIndexOmbre(k, k.ZBTableRampesOutils[e.couleur], e.ombre));
}

// Missing view parameters and a sign of 0 both count as the unmirrored view.
int ZBSensEcran(const ZBEtatNoyau& k) { return k.ZBParametresVues && k.ZBParametresVues[0].sens < 0 ? -1 : 1; }

// Entries are read in pairs, the upper end of a stretch of material and then its lower end. A null
// result with plan >= 0 means a section's face shows; null with plan -1 means nothing does.
const ZBEntree* ZBEntreeVisible(const ZBEtatNoyau& k, int x, int y, int tete, const ZBEntree* e, int* plan)
{
    *plan = -1;
    const float fx = float(x), fy = float(y);
    // With bands shown, cells of odd x + y pass over the first uncut face they meet, in a
    // checkerboard: (3, 4) skips one, (4, 4) does not.
    bool saute = Bandes(k) && ((x + y) & 1);
    if (ZBSensEcran(k) >= 0) {
        for (int c = tete; c >= 0;) {
            int i;
            if (!ZBPlanCoupant(k, fx, fy, e[c].profondeur, &i)) {
                if (!saute) return &e[c];
                saute = false;
                c = e[c].suivant;
                continue;
            }
            // The upper end is cut away by section i, so the lower end decides: if it survives,
            // the section passes through the material and its own face shows.
            const int f = e[c].suivant;
            if (f < 0) return nullptr;
            int j;
            if (!ZBPlanCoupant(k, fx, fy, e[f].profondeur, &j)) {
                *plan = i;
                return nullptr;
            }
            if (j != i) {
                *plan = FaceEntre(k, fx, fy, i, j);
                return nullptr;
            }
            // One section removed both ends, so the whole interval is gone and the next one down
            // is tried.
            c = e[f].suivant;
        }
        return nullptr;
    }
    // From below: the intervals from the last, each seen by its far end.
    std::vector<int> liste;
    // The entries are linked downwards only, so their indices are copied to walk them backwards.
    // Six entries are then taken as (5, 4), (3, 2), (1, 0).
    for (int c = tete; c >= 0; c = e[c].suivant) liste.push_back(c);
    for (size_t n = liste.size(); n >= 2; n -= 2) {
        const int loin = liste[n - 1], pres = liste[n - 2];
        int i;
        if (!ZBPlanCoupant(k, fx, fy, e[loin].profondeur, &i)) {
            if (!saute) return &e[loin];
            saute = false;
            int j;
            if (!ZBPlanCoupant(k, fx, fy, e[pres].profondeur, &j)) return &e[pres];
            continue;
        }
        int j;
        if (!ZBPlanCoupant(k, fx, fy, e[pres].profondeur, &j)) {
            *plan = i;
            return nullptr;
        }
        if (j != i) {
            *plan = FaceEntre(k, fx, fy, i, j);
            return nullptr;
        }
    }
    return nullptr;
}

void ZBAfficheTuile(const ZBEtatNoyau& k, ZBTuile* t, float tolerance)
{
    // Without heads or display arrays the tile is left as it is, not reset to the background.
    if (!t->tetes || !t->couleurs || !t->profondeursAffichage) return;
    const int sens = ZBSensEcran(k);
    const int fond = Fond(k);
    const bool coupes = ZBCoupesActives(k) || Bandes(k);
    const ZBCoupes& second = k.ZBJeuxCoupes[1];
    for (int j = 0; j < t->h; ++j)
        for (int i = 0; i < t->w; ++i) {
            const int c = j * t->w + i;
            uint8_t& couleur = t->couleurs[c];
            float& profondeur = t->profondeursAffichage[c];
            const int tete = t->tetes[c];
            couleur = uint8_t(fond);
            profondeur = ZB_AFFICHAGE_VIDE;
            if (tete < 0) continue;
            const int x = t->x0 + i, y = t->y0 + j;
            // With neither sections nor bands no search is needed: the first entry shows, or the
            // last one in a mirrored view. A last entry at depth -5 is then stored as 5.
            if (!coupes) {
                int e = tete;
                if (sens < 0)
                    while (t->entrees[e].suivant >= 0) e = t->entrees[e].suivant;
                couleur = uint8_t(ZBCouleurEntree(k, t->entrees[e]));
                profondeur = t->entrees[e].profondeur * float(sens);
                continue;
            }
            int plan;
            const ZBEntree* e = ZBEntreeVisible(k, x, y, tete, t->entrees, &plan);
            if (e) {
                profondeur = e->profondeur * float(sens);
                int choisie = ZBCouleurEntree(k, *e);
                // Faces in the alert or cutting colour keep it even where they lie on a plane of
                // the second set.
                if (e->identifiant < ZB_MARQUE_PORTE_OUTIL)
                    for (int n = second.nombre - 1; n >= 0; --n) {
                        if (!second.face[n]) continue;
                        // Depth of the plane at this cell: a plane (10, 0.5, 0) at x = 4 gives 10
                        // - 2 = 8, and an entry at 8.05 takes its colour under a tolerance of 0.1.
                        const float d = second.plan[n][0] - float(x) * second.plan[n][1] - float(y) * second.plan[n][2];
                        if (std::fabs(d - e->profondeur) <= tolerance) {
                            choisie = second.couleurs[n];
                            break;
                        }
                    }
                couleur = uint8_t(choisie);
            } else if (plan >= 0) {
                // ZBCouleurCoupe gives both the colour of the section's face and its depth here,
                // so the cut takes part in the screen's depth test like any entry.
                float d;
                couleur = uint8_t(ZBCouleurCoupe(k, plan, float(x), float(y), &d));
                profondeur = d * float(sens);
            }
        }
}

namespace {

// A tile coloured in one of the display modes.
void ColoreTuile(const ZBEtatNoyau& k, int mode, ZBTuile* t, float echelle, float tolerance,
                 const ZBCarteProfondeur* reference)
{
    // Thickness and deviation share one function, told apart by its 0 or 1 argument. A mode not
    // listed is shaded.
    switch (mode) {
    case ZB_AFFICHAGE_EPAISSEUR: ZBCouleursEcart(k, t, echelle, 0, reference); break;
    case ZB_AFFICHAGE_ECART: ZBCouleursEcart(k, t, echelle, 1, reference); break;
    case ZB_AFFICHAGE_COMPARAISON: ZBCouleursComparaison(k, t, echelle, reference); break;
    default: ZBAfficheTuile(k, t, tolerance); break;
    }
}

// The deviation modes need a reference; without one the grid is shaded.
int ModeAvecReference(int mode, const ZBCarteProfondeur* reference)
{
    // Thickness is not among these modes, so it goes through unchanged even with a null reference.
    const bool ecart = mode == ZB_AFFICHAGE_ECART || mode == ZB_AFFICHAGE_COMPARAISON;
    return ecart && (!reference || reference->profondeurs.empty()) ? int(ZB_AFFICHAGE_OMBRE) : mode;
}

} // namespace

void ZBCalculeAffichage(ZBEtatNoyau& k, ZBGrilleTuiles* g, int mode, const ZBCarteProfondeur* reference)
{
    if (!g || !g->tuiles) return;
    // Has to come before the loop, since the shaded display reads the prepared sections from the
    // kernel.
    ZBPlansEcran(k, g->numero);
    // Brings the tolerance from model units to cells, the unit of the entry depths: 0.05 at 10
    // cells a unit is 0.5.
    const float tolerance = k.ZBToleranceOutil * g->vue.echelle;
    mode = ModeAvecReference(mode, reference);
    for (int n = g->tuilesX * g->tuilesY - 1; n >= 0; --n)
        ColoreTuile(k, mode, &g->tuiles[n], g->vue.echelle, tolerance, reference);
}

void ZBAfficheTuileEcran(const ZBEtatNoyau& k, int s, ZBTuile* t, float tolerance)
{
    // A screen number out of range is still coloured: shaded, at scale 1 and with no reference.
    // The sections are not prepared here, so the caller must have done it for this screen.
    const bool ecran = s >= 0 && s < ZB_NB_ECRANS;
    const int mode = k.ZBModesAffichage && ecran ? k.ZBModesAffichage[s] : ZB_AFFICHAGE_OMBRE;
    const ZBCarteProfondeur* reference = k.ZBCartesReference && ecran ? &k.ZBCartesReference[s] : nullptr;
    ColoreTuile(k, ModeAvecReference(mode, reference), t, ecran ? k.ZBGrilles[s].vue.echelle : 1.0f, tolerance,
                reference);
}

int ZBValeurCellule(ZBGrilleTuiles* g, int x, int y, float* profondeur, int* couleur)
{
    const ZBTuile* t = ZBTuileCellule(g, x, y);
    // On a 0 return the two outputs are left untouched.
    if (!t || !t->tetes || !t->couleurs || !t->profondeursAffichage) return 0;
    const int c = (y - t->y0) * t->w + (x - t->x0);
    *profondeur = t->profondeursAffichage[c];
    *couleur = t->couleurs[c];
    return 1;
}

void ZBDessineTuile(ZBEtatNoyau& k, int rx, int ry, ZBTuile* t, bool efface)
{
    ZBImage* image = k.ZBImageEcran;
    if (!image || !k.ZBProfondeurEcran) return;
    int r[4];
    if (!ZBRectangleEcran(k, rx, ry, t->x0, t->y0, t->x0 + t->w, t->y0 + t->h, r)) return;
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran;
    // Clearing comes before the test for heads, so a tile that has lost its content is still wiped
    // from the picture. The rectangle's far edges are exclusive and the fills take inclusive ones,
    // hence the - 1.
    if (efface) {
        ZBRemplitProfondeurs(k.ZBProfondeurEcran, W, H, r[0], r[1], r[2] - 1, r[3] - 1, ZB_VIDE_MAX);
        ZBRemplitRectangle(image, r[0], r[1], r[2] - 1, r[3] - 1, Fond(k));
    }
    if (!t->tetes || !t->couleurs || !t->profondeursAffichage) return;
    const ZBParametreVue& p = k.ZBParametresVues[0];
    const int taille = std::max(p.taillePixel, 1);
    // Cells are skipped only at one pixel a cell; larger pixels draw each cell as a square of
    // taille pixels.
    const int pas = taille == 1 ? std::max(p.diviseur, 1) : 1;
    // In a mirrored view the square ends at the projected point instead of starting there: with
    // taille 4 its corner moves 3 pixels left.
    const int decalage = ZBSensEcran(k) < 0 ? taille - 1 : 0;
    // With several cells a pixel, the cells taken are those on the divisor's lattice of the
    // grid, so that neighbouring tiles take the same ones.
    auto premier = [&](int debut) { return ((debut % pas) + pas) % pas == 0 ? 0 : pas - ((debut % pas) + pas) % pas; };
    // With a step of 3, a tile starting at cell 16 begins at its local index 2, which is cell 18,
    // a multiple of 3.
    for (int j = premier(t->y0); j < t->h; j += pas)
        for (int i = premier(t->x0); i < t->w; i += pas) {
            const int c = j * t->w + i;
            const float d = t->profondeursAffichage[c];
            int sx, sy;
            ZBVersEcran(k, rx, ry, float(t->x0 + i), float(t->y0 + j), &sx, &sy);
            sx -= decalage;
            // A square that would cross the picture's edge is dropped whole, which keeps the index
            // below inside the depth array.
            if (sx < 0 || sy < 0 || sx > W - taille || sy > H - taille) continue;
            float& ecran = k.ZBProfondeurEcran[size_t(sy) * size_t(W) + size_t(sx)];
            // At equal depth the pixel already there stays. For a larger square only its first
            // pixel is tested, and that decides for all of it.
            if (!(d > ecran)) continue;
            if (taille == 1) {
                ZBPosePixel(image, sx, sy, t->couleurs[c]);
                ecran = d;
            } else {
                ZBRemplitRectangle(image, sx, sy, sx + taille - 1, sy + taille - 1, t->couleurs[c]);
                ZBRemplitProfondeurs(k.ZBProfondeurEcran, W, H, sx, sy, sx + taille - 1, sy + taille - 1, d);
            }
        }
}

void ZBRectangleVide(const ZBEtatNoyau& k, int* r)
{
    // These values are neutral for the min and max of ZBRectangleModifie: the first rectangle
    // joined, say (10, 20, 30, 40), comes out unchanged.
    r[0] = k.ZBLargeurEcran;
    r[1] = k.ZBHauteurEcran;
    r[2] = r[3] = 0;
}

void ZBRectangleModifie(const ZBEtatNoyau& k, const ZBPlageModifiee* plages, int* rectangle)
{
    for (int s = 0; s < ZB_NB_ECRANS; ++s) {
        const ZBGrilleTuiles* g = &k.ZBGrilles[s];
        const ZBPlageModifiee& p = plages[s];
        if (!g->actif || !g->tuiles) continue;
        // The range is clamped to the grid, with its upper ends exclusive; an empty range runs no
        // turn.
        for (int ty = std::max(p.y0, 0); ty < std::min(p.y1, g->tuilesY); ++ty)
            for (int tx = std::max(p.x0, 0); tx < std::min(p.x1, g->tuilesX); ++tx) {
                const ZBTuile& t = g->tuiles[ty * g->tuilesX + tx];
                if (!(t.modifie & ZB_MODIFIE_AFFICHAGE)) continue;
                int r[4];
                if (!ZBRectangleEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], t.x0, t.y0,
                                      t.x0 + t.w, t.y0 + t.h, r))
                    continue;
                rectangle[0] = std::min(rectangle[0], r[0]);
                rectangle[1] = std::min(rectangle[1], r[1]);
                rectangle[2] = std::max(rectangle[2], r[2]);
                rectangle[3] = std::max(rectangle[3], r[3]);
            }
    }
}
