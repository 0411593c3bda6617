/*
 * Turns the active sections of the engine's list into planes or depth maps in one grid's
 * coordinates, then tells which section cuts a point away and what face shows there.
 * ZBPreparePlans has to run first: it fills the two sets held in the kernel, and ZBPlansEcran then
 * switches them on or off by screen without building them again. A display pass gives a depth to
 * ZBPlanCoupant and hands the index it finds to ZBCouleurCoupe for the colour and depth of the
 * face.
 */
#include "engines/zbuffer/tiles/ZBCoupes.h"

#include <algorithm>
#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"

namespace {

// The map's depth at a cell, empty outside it.
float Profondeur(const ZBCarteProfondeur& m, float x, float y)
{
    const int cx = int(std::floor(x + 0.5f)), cy = int(std::floor(y + 0.5f));
    if (cx < -m.bord || cy < -m.bord || cx + m.bord >= m.largeur || cy + m.bord >= m.hauteur) return ZB_CARTE_VIDE;
    return m.profondeurs[size_t(cy + m.bord) * size_t(m.largeur) + size_t(cx + m.bord)];
}

// The normal (0, 0.6, 0.8) through the point (0, 0, 10), both in grid coordinates, gives d = 8,
// pas = 1.25 and plan = (10, 0, 0.75), so the face at row 4 has depth 10 - 4 * 0.75 = 7. A surface
// section keeps zero coefficients, since its map does the cutting.
void Plan(ZBCoupes& c, int n, const ZBGrilleTuiles* g, const ZBSection& s)
{
    float p[3], m[3] = {0, 0, 0};
    if (s.surface < 0) {
        ZBVersGrille(&g->vue, s.point, p);
        ZBDirectionVersGrille(&g->vue, s.normale, m);
    }
    float* q = c.plans[n];
    q[0] = m[0];
    q[1] = m[1];
    q[2] = m[2];
    q[3] = s.surface < 0 ? p[0] * m[0] + p[1] * m[1] + p[2] * m[2] : 0.0f;
    c.face[n] = std::fabs(q[2]) >= 0.001f ? 1 : 0;
    if (c.face[n]) {
        c.pas[n] = 1.0f / std::fabs(q[2]);
        c.plan[n][0] = q[3] / q[2];
        c.plan[n][1] = q[0] / q[2];
        c.plan[n][2] = q[1] / q[2];
    } else {
        // Seen edge on, the plane has no single depth in a cell. Its face depth stays 0 for both
        // ends of an interval it cuts, which ZBSurfaceVisible then drops as having no thickness.
        c.pas[n] = 0.0f;
        c.plan[n][0] = c.plan[n][1] = c.plan[n][2] = 0.0f;
    }
}

} // namespace

void ZBPreparePlans(ZBEtatNoyau& k, const ZBGrilleTuiles* grille)
{
    for (ZBCoupes& c : k.ZBJeuxCoupes) c = ZBCoupes();
    if (!grille) return;
    const int section = k.ZBRampesMatiere[1].derniere;
    for (int i = 0; i < ZB_NB_SECTIONS; ++i) {
        const ZBSection& s = k.ZBSections[i];
        if (!s.actif || (s.genre != 1 && s.genre != 2)) continue;
        ZBCoupes& c = k.ZBJeuxCoupes[s.genre - 1];
        if (c.nombre >= ZB_NB_SECTIONS) continue;
        // n counts within the set while i is the row of the list: with kinds 1, 2, 1 in rows 0 to
        // 2, rows 0 and 2 become sections 0 and 1 of the first set.
        const int n = c.nombre++;
        Plan(c, n, grille, s);
        if (s.genre == 1 && s.surface >= 0) {
            if (size_t(s.surface) < k.ZBModeles.size()) {
                c.cartes[n].Prepare(grille->nx, grille->ny, 0, 1);
                ZBRendModele(k.ZBModeles[size_t(s.surface)], &grille->vue, c.cartes[n]);
            }
            c.couleurs[n] = ZBIndexCouleur(k, section);
        } else if (s.genre == 1) {
            float normale[3] = {s.normale[0], s.normale[1], s.normale[2]};
            Vect3Normalise(normale);
            c.couleurs[n] = ZBIndexCouleur(k, ZBIndexOmbre(k, section, int(ZBOmbre(k, normale))));
        } else {
            c.couleurs[n] = ZBIndexCouleur(k, k.ZBNbCouleursOmbrees + i);
        }
    }
    for (ZBCoupes& c : k.ZBJeuxCoupes) {
        c.nombreSauve = c.nombre;
        c.ecran = grille->numero;
        c.vue = grille->vue;
    }
}

void ZBPlansEcran(ZBEtatNoyau& k, int ecran)
{
    for (ZBCoupes& c : k.ZBJeuxCoupes) c.nombre = ecran == c.ecran ? c.nombreSauve : 0;
}

bool ZBCoupesActives(const ZBEtatNoyau& k) { return k.ZBJeuxCoupes[0].nombre > 0 || k.ZBJeuxCoupes[1].nombre > 0; }

int ZBPlanDevant(const ZBEtatNoyau& k, float x, float y, float profondeur, int i)
{
    if (i < 0 || i >= ZB_NB_SECTIONS) return 1;
    const ZBCoupes& c = k.ZBJeuxCoupes[0];
    if (c.Carte(i)) return profondeur - Profondeur(c.cartes[i], x, y) >= 0.001f ? 0 : 1;
    const float* q = c.plans[i];
    return profondeur * q[2] + x * q[0] + y * q[1] - q[3] >= 0.001f ? 0 : 1;
}

int ZBPlanCoupant(const ZBEtatNoyau& k, float x, float y, float profondeur, int* i)
{
    const ZBCoupes& c = k.ZBJeuxCoupes[0];
    float meilleur = 0.0f;
    int trouve = -1;
    for (int n = 0; n < c.nombre; ++n) {
        if (c.Carte(n)) {
            const float d = Profondeur(c.cartes[n], x, y);
            if (d > -99990.0f && profondeur - d > meilleur) {
                meilleur = profondeur - d;
                trouve = n;
            }
            continue;
        }
        const float* q = c.plans[n];
        const float v = profondeur * q[2] + x * q[0] + y * q[1] - q[3];
        if (!(v > 0.001f)) continue;
        if (!c.face[n]) {
            *i = n;
            return 1;
        }
        // Scaling by 1 / |c| gives a distance along the view, so that planes of different tilt can
        // be compared: v = 0.4 with c = 0.8 removes 0.5, but v = 0.3 with c = 0.5 removes 0.6 and
        // wins.
        const float d = v * c.pas[n];
        if (d > meilleur) {
            meilleur = d;
            trouve = n;
        }
    }
    if (trouve < 0) return 0;
    *i = trouve;
    return 1;
}

int ZBCouleurCoupe(const ZBEtatNoyau& k, int i, float x, float y, float* profondeur)
{
    const ZBCoupes& c = k.ZBJeuxCoupes[0];
    if (i < 0 || i >= ZB_NB_SECTIONS) {
        *profondeur = ZB_VIDE_MAX;
        return ZBIndexCouleur(k, k.ZBCouleurFond);
    }
    if (!c.Carte(i)) {
        *profondeur = c.plan[i][0] - x * c.plan[i][1] - y * c.plan[i][2];
        return c.couleurs[i];
    }
    // A surface: its normal at the cell from the map's differences, shaded on the section ramp.
    const ZBCarteProfondeur& m = c.cartes[i];
    const int cx = std::clamp(int(std::floor(x + 0.5f)), 0, m.largeur - 1);
    const int cy = std::clamp(int(std::floor(y + 0.5f)), 0, m.hauteur - 1);
    *profondeur = Profondeur(m, float(cx), float(cy));
    // Differences span two cells inside the map and one at its edge: depths 4 and 7 in columns 9
    // and 11 give a slope of 1.5. An empty neighbour gives a slope of 0, so that the empty depth
    // does not tilt the normal.
    auto pente = [&](int x0, int y0, int x1, int y1) {
        const float a = Profondeur(m, float(x0), float(y0)), b = Profondeur(m, float(x1), float(y1));
        const int pas = std::max(x1 - x0, y1 - y0);
        return m.Vide(a) || m.Vide(b) || pas <= 0 ? 0.0f : (b - a) / float(pas);
    };
    const float dx = pente(std::max(cx - 1, 0), cy, std::min(cx + 1, m.largeur - 1), cy);
    const float dy = pente(cx, std::max(cy - 1, 0), cx, std::min(cy + 1, m.hauteur - 1));
    const float grille[3] = {-dx, -dy, 1.0f};
    float normale[3];
    ZBDirectionVersModele(&c.vue, grille, normale);
    Vect3Normalise(normale);
    return ZBIndexCouleur(k, ZBIndexOmbre(k, k.ZBRampesMatiere[1].derniere, int(ZBOmbre(k, normale))));
}
