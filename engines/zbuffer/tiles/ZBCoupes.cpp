#include "engines/zbuffer/tiles/ZBCoupes.h"

#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"

namespace {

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
        const int n = c.nombre++;
        Plan(c, n, grille, s);
        if (s.genre == 1) {
            float normale[3] = {s.normale[0], s.normale[1], s.normale[2]};
            Vect3Normalise(normale);
            const int ombre = s.surface < 0 ? int(ZBOmbre(k, normale)) : 255;
            c.couleurs[n] = ZBIndexCouleur(k, ZBIndexOmbre(k, section, ombre));
        } else {
            c.couleurs[n] = ZBIndexCouleur(k, k.ZBNbCouleursOmbrees + i);
        }
    }
    for (ZBCoupes& c : k.ZBJeuxCoupes) {
        c.nombreSauve = c.nombre;
        c.ecran = grille->numero;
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
    const float* q = k.ZBJeuxCoupes[0].plans[i];
    return profondeur * q[2] + x * q[0] + y * q[1] - q[3] >= 0.001f ? 0 : 1;
}

int ZBPlanCoupant(const ZBEtatNoyau& k, float x, float y, float profondeur, int* i)
{
    const ZBCoupes& c = k.ZBJeuxCoupes[0];
    float meilleur = 0.0f;
    int trouve = -1;
    for (int n = 0; n < c.nombre; ++n) {
        const float* q = c.plans[n];
        const float v = profondeur * q[2] + x * q[0] + y * q[1] - q[3];
        if (!(v > 0.001f)) continue;
        if (!c.face[n]) {
            *i = n;
            return 1;
        }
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
    *profondeur = c.plan[i][0] - x * c.plan[i][1] - y * c.plan[i][2];
    return c.couleurs[i];
}
