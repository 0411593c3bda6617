/*
 * Turns positions of the path into short pixel strokes, and computes views and extents from the
 * same kernel state. Marks given in space are projected with k.vue first, and the cross marks then
 * drop a centre that lies outside the window. DessineOutilPosition adds the tool in its own frame
 * and finishes with the position marker. VueDePosition fills a view owned by the caller, while
 * RetrouveVue replaces k.vue or k.vue2 in place with a saved one.
 */
#include "legacy/decoder/MarquesRaster.h"

#include <cmath>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/VueRaster.h"

namespace {

bool Dedans(NoyauAncien& k, int x, int y) { return x >= 0 && y >= 0 && x <= LargeurRaster(k) && y <= HauteurRaster(k); }

void Trait(NoyauAncien& k, int x0, int y0, int x1, int y1, int c) { EcritSegment(k, x0, y0, x1, y1, c); }

// Both strokes start at the tip h, go back along the direction (u, w) and spread sideways by half
// of it. With u = 12 and w = 0 they end 12 pixels behind the tip, 6 above and 6 below.
void Tete(NoyauAncien& k, const int* h, int u, int w, int c)
{
    Trait(k, h[0], h[1], h[0] - u - w / 2, h[1] - w + u / 2, c);
    Trait(k, h[0], h[1], h[0] - u + w / 2, h[1] - w - u / 2, c);
}

} // namespace

void MarquePoint(NoyauAncien& k, const float* p, int c)
{
    const int x = EntierLu(p[0], -1), y = EntierLu(p[1], -1);
    // The window's width and height themselves are accepted, and a coordinate read as -1 is
    // dropped here.
    if (x < 0 || x > LargeurRaster(k) || y < 0 || y > HauteurRaster(k)) return;
    Trait(k, x, y + 1, x, y - 1, c);
    Trait(k, x + 1, y, x - 1, y, c);
}

void MarqueCroix(NoyauAncien& k, const int* p, int c, int style)
{
    const int x = p[0], y = p[1];
    if (!Dedans(k, x, y)) return;
    // Style 2 cuts each arm in three, the middle part in couleurSeconde. With e = 5 and f = 2 the
    // vertical arm runs from +5 to +2, +2 to -2, then -2 to -5; the pieces share their end pixels,
    // so no gap shows.
    const int e = k.ecranMachine ? 2 : 5, f = e / 2;
    const int s = k.couleurSeconde;
    if (style == 2) {
        Trait(k, x, y + e, x, y + f, c);
        Trait(k, x, y + f, x, y - f, s);
        Trait(k, x, y - f, x, y - e, c);
        Trait(k, x + e, y, x + f, y, c);
        Trait(k, x + f, y, x - f, y, s);
        Trait(k, x - f, y, x - e, y, c);
    } else {
        Trait(k, x, y + e, x, y - e, c);
        Trait(k, x + e, y, x - e, y, c);
    }
}

void MarqueX(NoyauAncien& k, const int* p, int c, int style)
{
    const int x = p[0], y = p[1];
    if (!Dedans(k, x, y)) return;
    // Style 2 draws the two diagonals, other styles two upright strokes of about the same reach.
    // With f = 5 a diagonal changes colour at +1 and at -2, and its ends are at +4 and -5.
    const int f = k.ecranMachine ? 3 : 5, m = f / 2, d = k.ecranMachine ? 0 : 1;
    const int s = k.couleurSeconde;
    if (style == 2) {
        Trait(k, x + f - 1, y + f - 1, x + d, y + d, c);
        Trait(k, x - m, y - m, x + d, y + d, s);
        Trait(k, x - m, y - m, x - f, y - f, c);
        Trait(k, x + f - 1, y - f + 1, x + d, y - d, c);
        Trait(k, x - m, y + m, x + d, y - d, s);
        Trait(k, x - m, y + m, x - f, y + f, c);
    } else {
        Trait(k, x, y + f - 1, x, y - f, c);
        Trait(k, x + f - 1, y, x - f, y, c);
    }
}

void MarquePoint3D(NoyauAncien& k, const float* p, int c, int style)
{
    int q[2];
    ProjettePointVue(k, k.vue, p, q);
    MarqueX(k, q, c, style);
}

void FlecheSegment(NoyauAncien& k, const int* a, const int* b, const int* h, int c)
{
    const int dx = b[0] - a[0], dy = b[1] - a[1];
    if (h) {
        if (dx == 0 && dy == 0) return;
        // The squares are taken in double because a long projected segment would overflow an int.
        // From (0,0) to (30,40) the length is 50 and the head's direction becomes (7, 9).
        const int l = int(std::sqrt(double(dx) * dx + double(dy) * dy));
        if (l == 0) return;
        Tete(k, h, 12 * dx / l, 12 * dy / l, c);
        return;
    }
    if (std::abs(dx) <= 2 && std::abs(dy) < 3) return;
    const int l = int(std::sqrt(double(dx) * dx + double(dy) * dy));
    if (l == 0) return;
    // Without h the head shrinks with the segment: a length of 10 gives a size of 5, and a length
    // of 3 gives 1, which is not drawn.
    int s = 12;
    if (l <= 20) s = l / 2;
    if (s < 2) return;
    const int m[2] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
    Tete(k, m, dx * s / l, dy * s / l, c);
}

void MarquePosition(NoyauAncien& k, const float* point)
{
    int p[2], clip[4];
    ProjettePointVue(k, k.vue, point, p);
    // The point is clipped as a segment of no length, just to learn whether it is on screen; the
    // clipped ends are not used.
    if (!ClipSegmentEcran(k, p, p, clip)) return;
    const int x = p[0], y = p[1], c = k.etatTrajet.couleurDessin;
    Trait(k, x + 5, y + 5, x - 5, y + 5, c);
    Trait(k, x + 5, y - 5, x - 5, y - 5, c);
    Trait(k, x + 5, y + 5, x + 5, y - 5, c);
    Trait(k, x - 5, y + 5, x - 5, y - 5, c);
    Trait(k, x + 5, y + 5, x - 5, y - 5, c);
    Trait(k, x + 5, y - 5, x - 5, y + 5, c);
}

void DessineOutilPosition(NoyauAncien& k, const int* entrees, int slot, const float* position, const float* decalage,
                          const float*)
{
    if (!k.afficheOutil && k.typeAffichage != 2) return;
    // The slot only decides whether a tool is drawn; the tool itself comes from etat.entreeOutil.
    if (k.montreOutil && slot >= 0 && slot < NB_ENTREES_OUTILS && k.etat.numerosOutils[slot] >= 0) {
        const int outil = k.etat.entreeOutil;
        float repere[9];
        OutilRepere(k, outil, k.etat.axes + 3, repere);
        float p[3];
        for (int i = 0; i < 3; ++i) p[i] = position[i] + (decalage ? decalage[i] : 0.0f);
        // For family 60 the tool offset, its components reordered, is turned into the tool's frame
        // before it is added. entrees is tested for presence only, and its contents are not read.
        if (FamilleOutil(k, outil) == 60) {
            const float v[3] = {k.decalageOutil[1], k.decalageOutil[2], k.decalageOutil[0]};
            float t[3];
            Vect3FoisMat33(v, repere, t);
            for (int i = 0; i < 3; ++i) p[i] += t[i];
            if (entrees) {
                float o[3], ot[3];
                VecteurDecalageOutil(k, outil, o);
                Vect3FoisMat33(o, repere, ot);
                for (int i = 0; i < 3; ++i) p[i] -= ot[i];
            }
        }
        DessineOutilRaster(k, outil, repere, p);
    }
    MarquePosition(k, position);
    k.redessineOutil = 0;
}

void ElargitBoite2D(float u, float v, float* minU, float* minV, float* maxU, float* maxV)
{
    if (u < *minU) *minU = u;
    if (v < *minV) *minV = v;
    if (u > *maxU) *maxU = u;
    if (v > *maxV) *maxV = v;
}

void BoiteProjetee(NoyauAncien& k, const float* proj, float* minU, float* minV, float* maxU, float* maxV)
{
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.genre != ENR_POSITION && e.genre != ENR_MOUVEMENT && e.genre != ENR_TRACE_POINT &&
            e.genre != ENR_TRACE_PREMIER && e.genre != ENR_TRACE_DERNIER)
            continue;
        float u = 0.0f, v = 0.0f;
        for (int j = 0; j < 3; ++j) {
            // The projection is three rows of two: a point's x weighs by proj[0] and proj[1], y by
            // proj[2] and proj[3], z by proj[4] and proj[5]. The bounds are widened, never reset,
            // so the caller must seed them.
            u += e.valeurs[j] * proj[2 * j];
            v += e.valeurs[j] * proj[2 * j + 1];
        }
        ElargitBoite2D(u, v, minU, minV, maxU, maxV);
    }
}

void VueDePosition(NoyauAncien& k, const float* p, VueRaster* out)
{
    float T[9], t[3];
    ChaineRepere(k, p + 3, T, t);
    float vue[9], combinee[9];
    Mat33Produit(k.matriceVue, k.vue.matrice, vue);
    Mat33Produit(T, vue, combinee);
    float q[3];
    MachineVersTable(k, p, p + 3, q);
    for (int i = 0; i < 3; ++i) q[i] += t[i];
    float xy[3];
    Vect3FoisMat33(q, combinee, xy);
    *out = k.vue;
    std::memcpy(out->matrice, combinee, sizeof combinee);
    // The copied view keeps its scale, and the turned position moves the offsets: with a scale of
    // 2, xy[0] = 10 and an offset of 5 the new offset is 25.
    out->decalageX = k.vue.echelle * xy[0] + k.vue.decalageX;
    out->decalageY = k.vue.echelle * xy[1] + k.vue.decalageY;
}

namespace {

bool MemeVue(const VueRaster& a, const VueRaster& b)
{
    for (int i = 0; i < 9; ++i)
        if (std::fabs(a.matrice[i] - b.matrice[i]) > 0.001f) return false;
    // Offsets are not compared, so a view that was merely shifted still matches and takes the
    // saved offsets back.
    return a.echelle == b.echelle;
}

} // namespace

int RetrouveVue(NoyauAncien& k, int mode)
{
    int trouve = 0;
    if (mode == 0 || mode == 2)
        for (const VueRaster& v : k.vuesSauvees[0])
            if (MemeVue(v, k.vue)) {
                k.vue = v;
                k.vue.restauree = 1;
                trouve = 1;
                break;
            }
    if (mode == 1 || mode == 2)
        for (const VueRaster& v : k.vuesSauvees[1])
            if (MemeVue(v, k.vue2)) {
                k.vue2 = v;
                k.vue2.restauree = 1;
                return 1;
            }
    if (!k.vue2.restauree) {
        k.vue2 = k.vuesSauvees[0][0];
        // The saved view may carry the restored mark itself; clearing it keeps this default from
        // passing for a view that was found again.
        k.vue2.restauree = 0;
    }
    return trouve;
}
