#include "engines/zbuffer/tiles/ZBCouleursEcart.h"

#include <cmath>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBModeles.h"
#include "engines/zbuffer/tiles/ZBTuile.h"
#include "scene/settings/NCComparParam.h"

namespace {

// A cell's list longer than this is taken up to it: no stock crosses a ray that often.
constexpr int MAX_ENTREES = 512;

float Carte(const ZBCarteProfondeur& m, int x, int y)
{
    x += m.bord;
    y += m.bord;
    if (x < 0 || y < 0 || x >= m.largeur || y >= m.hauteur) return ZB_CARTE_VIDE * float(m.sens);
    return m.profondeurs[size_t(y) * size_t(m.largeur) + size_t(x)];
}

float Carre(float x, float y, float z) { return x * x + y * y + z * z; }

} // namespace

bool ZBSurfaceVisible(const ZBEtatNoyau& k, int x, int y, int tete, const ZBEntree* e, float* pres, float* loin,
                      int* couleur)
{
    *pres = *loin = ZB_SANS_SURFACE;
    int liste[MAX_ENTREES];
    int n = 0;
    for (int c = tete; c >= 0 && n < MAX_ENTREES; c = e[c].suivant) liste[n++] = c;
    const int sens = ZBSensEcran(k);
    const float fx = float(x), fy = float(y);
    // Ends of each interval, the near one first: from the head seen from above, from the last
    // entry seen from below.
    for (int p = 0; p + 1 < n; p += 2) {
        const ZBEntree& a = e[liste[sens >= 0 ? p : n - 1 - p]];
        const ZBEntree& b = e[liste[sens >= 0 ? p + 1 : n - 2 - p]];
        float proche = a.profondeur, fin = b.profondeur;
        int teinte = ZBCouleurEntree(k, a);
        int i;
        if (ZBPlanCoupant(k, fx, fy, proche, &i)) teinte = ZBCouleurCoupe(k, i, fx, fy, &proche);
        if (ZBPlanCoupant(k, fx, fy, fin, &i)) {
            float d;
            ZBCouleurCoupe(k, i, fx, fy, &d);
            fin = d;
        }
        if (!(float(sens) * (proche - fin) > 0.0f)) continue;
        *pres = proche;
        *loin = fin;
        *couleur = teinte;
        return true;
    }
    return false;
}

int ZBPlusProcheVoisin(const ZBCarteProfondeur& m, float x, float y, float profondeur, int* bx, int* by,
                       float* meilleure)
{
    static const int voisins[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    for (const auto& v : voisins) {
        const int cx = *bx + v[0], cy = *by + v[1];
        if (cx + m.bord < 0 || cy + m.bord < 0 || cx + m.bord >= m.largeur || cy + m.bord >= m.hauteur) continue;
        const float d = Carre(float(cx) - x, float(cy) - y, Carte(m, cx, cy) - profondeur);
        if (d < *meilleure - 0.0001f) {
            *meilleure = d;
            *bx = cx;
            *by = cy;
            return 1;
        }
    }
    return 0;
}

float ZBDistanceReference(const ZBCarteProfondeur& m, int x, int y, float profondeur, float* reference)
{
    int bx = x, by = y;
    float meilleure = Carre(0.0f, 0.0f, Carte(m, x, y) - profondeur);
    // The descent cannot loop: every step shortens the distance.
    while (ZBPlusProcheVoisin(m, float(x), float(y), profondeur, &bx, &by, &meilleure)) {}
    *reference = Carte(m, bx, by);
    return meilleure;
}

namespace {

// Every cell of the tile shows the background at the empty depth, then the cells whose
// material the sections leave visible are given to f (cell, near and far depths, colour of
// the near end) to colour.
template <class F>
void PourCellulesVisibles(const ZBEtatNoyau& k, ZBTuile* t, int fond, F f)
{
    for (int j = 0; j < t->h; ++j)
        for (int i = 0; i < t->w; ++i) {
            const int c = j * t->w + i;
            t->couleurs[c] = uint8_t(fond);
            t->profondeursAffichage[c] = ZB_AFFICHAGE_VIDE;
            if (t->tetes[c] < 0) continue;
            const int x = t->x0 + i, y = t->y0 + j;
            float pres, loin;
            int teinte = fond;
            if (!ZBSurfaceVisible(k, x, y, t->tetes[c], t->entrees, &pres, &loin, &teinte)) continue;
            f(x, y, pres, loin, teinte, t->couleurs[c], t->profondeursAffichage[c]);
        }
}

} // namespace

void ZBCouleursEcart(const ZBEtatNoyau& k, ZBTuile* t, float echelle, int mode, const ZBCarteProfondeur* reference)
{
    if (!t->tetes || !t->couleurs || !t->profondeursAffichage || (mode == 1 && !reference)) return;
    const int sens = ZBSensEcran(k);
    const float l0 = k.ZBBandes[4], l4 = k.ZBBandes[8];
    const float seuil = echelle * l0;
    // The band layout: the named colours and four entries, then the ramp of the deviations.
    const int base = int(k.ZBCouleursNommees.size()) + 5;
    const int ombrees = k.ZBNbCouleursOmbrees;
    PourCellulesVisibles(
        k, t, ZBIndexCouleur(k, k.ZBCouleurFond),
        [&](int x, int y, float pres, float loin, int teinte, uint8_t& couleur, float& profondeur) {
            if (mode == 0) {
                if (std::fabs(pres - loin) < seuil) return;
                couleur = uint8_t(teinte);
                profondeur = pres * float(sens);
                return;
            }
            // The distance from the far end to the nearest point of the reference.
            float surface;
            const float ecart = std::sqrt(ZBDistanceReference(*reference, x, y, loin, &surface)) / echelle;
            if (ecart < l0) return;
            couleur = uint8_t(ecart > l4 ? base - 1 : base + int(float(ombrees - base - 1) * (ecart - l0) / (l4 - l0)));
            profondeur = float(sens) * surface;
        });
}

void ZBCouleursComparaison(const ZBEtatNoyau& k, ZBTuile* t, float echelle, const ZBCarteProfondeur* reference)
{
    if (!t->tetes || !t->couleurs || !t->profondeursAffichage || !reference) return;
    const int sens = ZBSensEcran(k);
    const int fond = ZBIndexCouleur(k, k.ZBCouleurFond);
    PourCellulesVisibles(k, t, fond, [&](int x, int y, float pres, float, int, uint8_t& couleur, float& profondeur) {
        float surface;
        const float d = std::sqrt(ZBDistanceReference(*reference, x, y, pres, &surface)) / echelle;
        const float ecart = float(sens) * (pres - surface) >= 0.0f ? d : -d;
        const int entree = k.ZBEntreesBandes[NCComparParam::BandeEcart(k.ZBBornesEcarts, ecart)];
        couleur = uint8_t(entree >= 0 ? entree : fond);
        profondeur = pres * float(sens);
    });
}
