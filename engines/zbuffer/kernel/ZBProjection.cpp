/*
 * Projects model points to screen coordinates and draws 3D segments. ZBTraceSegment3D sends them
 * with their depths to ZBSegmentProfondeur in depth mode, else clips them to the screen in whole
 * pixels and adds them to the segment buffer.
 */
#include "engines/zbuffer/kernel/ZBProjection.h"

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

void ZBProjetteProfondeur(const ZBEtatNoyau& k, const ZBRepereVue* vue, const float* p, float* out)
{
    ZBVersGrille(vue, p, out);
    // Moves the origin to the middle of the screen; out[2] keeps what ZBVersGrille gave.
    out[0] += float(k.ZBLargeurEcran / 2);
    out[1] += float(k.ZBHauteurEcran / 2);
}

void ZBProjette(const ZBEtatNoyau& k, const ZBRepereVue* vue, const float* p, int* out)
{
    float q[3];
    ZBProjetteProfondeur(k, vue, p, q);
    // The cast truncates towards zero, so -0.5 becomes column 0.
    out[0] = int(q[0]);
    out[1] = int(q[1]);
}

namespace {

// One end brought onto the screen along the segment towards the other, first in x, then in y.
void RameneExtremite(const int* e, const int* f, int xmax, int ymax, int* out)
{
    out[0] = e[0];
    out[1] = e[1];
    if (e[0] >= 0 && e[0] <= xmax && e[1] >= 0 && e[1] <= ymax) return;
    double x = e[0], y = e[1];
    const double fx = f[0], fy = f[1];
    auto versX = [&](double cible) {
        y += (fy - y) * (cible - x) / (fx - x);
        x = cible;
    };
    auto versY = [&](double cible) {
        x += (fx - x) * (cible - y) / (fy - y);
        y = cible;
    };
    // An end moves only if the other lies on the inner side of that border, so the divisor is
    // never 0. From (-100, 50) towards (100, 150) it becomes (0, 100).
    if (x < 0 && fx >= 0)
        versX(0);
    else if (x > xmax && fx <= xmax)
        versX(xmax);
    // This tests the y already changed by the step in x.
    if (y < 0 && fy >= 0)
        versY(0);
    else if (y > ymax && fy <= ymax)
        versY(ymax);
    out[0] = int(x);
    out[1] = int(y);
}

} // namespace

int ZBCoupeSegment(const ZBEtatNoyau& k, const int* a, const int* b, int* out)
{
    const int xmax = k.ZBLargeurEcran - 1, ymax = k.ZBHauteurEcran - 1;
    RameneExtremite(a, b, xmax, ymax, out);
    RameneExtremite(b, a, xmax, ymax, out + 2);
    // A segment that misses the screen still has an end outside after both moves and is refused.
    for (int i = 0; i < 4; i += 2)
        if (out[i] < 0 || out[i] > xmax || out[i + 1] < 0 || out[i + 1] > ymax) return 0;
    return 1;
}

void ZBTraceSegment3D(ZBEtatNoyau& k, const float* p1, const float* p2, int couleur)
{
    if (k.ZBModeDessin == ZB_DESSIN_PROFONDEUR && k.ZBImageEcran) {
        float a[3], b[3];
        ZBProjetteProfondeur(k, &k.ZBVueCourante, p1, a);
        ZBProjetteProfondeur(k, &k.ZBVueCourante, p2, b);
        ZBSegmentProfondeur(k, a, b, couleur);
        return;
    }
    int a[2], b[2], s[4];
    ZBProjette(k, &k.ZBVueCourante, p1, a);
    ZBProjette(k, &k.ZBVueCourante, p2, b);
    if (ZBCoupeSegment(k, a, b, s)) ZBSegmentAjoute(k, s[0], s[1], s[2], s[3], couleur);
}
