/*
 * Draws marks into the screen picture and prepares that picture and its depth buffer. A segment
 * starts as offsets in a frame's plane, is rotated and moved to a model point, projected through
 * the current view, clipped, then stepped pixel by pixel into squares of the view's pixel size.
 * The tool marker is made entirely of such segments. ZBPrepareImage must have made a picture
 * beforehand, otherwise segments draw nothing.
 */
#include "engines/zbuffer/kernel/ZBMarqueurs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/kernel/ZBPixels.h"
#include "engines/zbuffer/kernel/ZBProjection.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

// Without view parameters, or with a size of zero or less, a point still covers one pixel.
int TaillePixel(const ZBEtatNoyau& k)
{
    return k.ZBParametresVues ? std::max(1, k.ZBParametresVues[0].taillePixel) : 1;
}

// A clipped screen segment, both ends drawn, stepping along its longer extent.
void Ligne(ZBEtatNoyau& k, const int* s, int entree)
{
    const int dx = s[2] - s[0], dy = s[3] - s[1];
    // Taking the longer extent moves each step by at most one pixel in x and y, so the line has no
    // gaps. From (0,0) to (4,2), n is 4 and five points are set, with y = 0, 1, 1, 2, 2.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= n; ++i) {
        // Both ends on one pixel give n = 0; t = 0 then draws that pixel without dividing by zero.
        const double t = n ? double(i) / double(n) : 0.0;
        ZBPosePoint(k, int(std::lround(s[0] + t * dx)), int(std::lround(s[1] + t * dy)), entree);
    }
}

} // namespace

void ZBPosePoint(ZBEtatNoyau& k, int x, int y, int couleur)
{
    ZBPoseCarre(k.ZBImageEcran, x, y, TaillePixel(k), couleur);
}

void ZBDessineSegmentRepere(ZBEtatNoyau& k, float x1, float y1, float x2, float y2, const float* point,
                            const float* repere, int couleur)
{
    // couleur is a row of the named colours, not a display entry; this range test protects the
    // lookup at the end, which turns the row into a display entry.
    if (!k.ZBImageEcran || couleur < 0 || couleur >= int(k.ZBCouleursNommees.size())) return;
    const float d1[3] = {x1, y1, 0.0f}, d2[3] = {x2, y2, 0.0f};
    float a[3], b[3];
    if (repere) {
        Mat33Vecteur(repere, d1, a);
        Mat33Vecteur(repere, d2, b);
    } else {
        std::copy(d1, d1 + 3, a);
        std::copy(d2, d2 + 3, b);
    }
    Vect3Somme(a, point, a);
    Vect3Somme(b, point, b);
    int pa[2], pb[2], s[4];
    ZBProjette(k, &k.ZBVueCourante, a, pa);
    ZBProjette(k, &k.ZBVueCourante, b, pb);
    if (!ZBCoupeSegment(k, pa, pb, s)) return;
    Ligne(k, s, ZBIndexCouleur(k, k.ZBCouleursNommees[size_t(couleur)].premiere));
}

void ZBDessineMarqueOutil(ZBEtatNoyau& k, const float* point, const float* axe)
{
    // Normalised in a copy, because the caller's axis is const and Vect3Normalise works in place.
    float a[3] = {axe[0], axe[1], axe[2]};
    if (Vect3Normalise(a)) return;
    const float s = std::fabs(k.ZBVueCourante.echelle);
    if (s < 1e-6f) return;
    float u[3], v[3];
    ZBPerpendiculaire(a, u);
    Vect3Vectoriel(a, u, v);
    // Every length is a multiple of m, so doubling the scale halves the marker in model units. At
    // scale 2, m is 2.5, the square's half side 22.5 and each arrow 25 long.
    const float m = 5.0f / s;
    const int c = k.ZBCouleurDessin;
    // Frames whose first two columns span the plane drawn in.
    auto repere = [](const float* x, const float* y, float* F) {
        for (int i = 0; i < 3; ++i) {
            F[3 * i] = x[i];
            // The third column can stay zero because the offsets drawn have z = 0.
            F[3 * i + 1] = y[i];
            F[3 * i + 2] = 0.0f;
        }
    };
    float F[9];
    repere(u, v, F);
    const float cote = 9.0f * m;
    ZBDessineSegmentRepere(k, -cote, -cote, cote, -cote, point, F, c);
    ZBDessineSegmentRepere(k, cote, -cote, cote, cote, point, F, c);
    ZBDessineSegmentRepere(k, cote, cote, -cote, cote, point, F, c);
    ZBDessineSegmentRepere(k, -cote, cote, -cote, -cote, point, F, c);
    // The same arrow is drawn in two planes crossing along the axis, so that its head does not
    // vanish when one plane is seen edge on.
    for (const float* travers : {u, v}) {
        repere(a, travers, F);
        ZBDessineSegmentRepere(k, 0.0f, 0.0f, 7.0f * m, 0.0f, point, F, c);
        ZBDessineSegmentRepere(k, 7.0f * m, -2.0f * m, 7.0f * m, 2.0f * m, point, F, c);
        ZBDessineSegmentRepere(k, 7.0f * m, -2.0f * m, 10.0f * m, 0.0f, point, F, c);
        ZBDessineSegmentRepere(k, 7.0f * m, 2.0f * m, 10.0f * m, 0.0f, point, F, c);
    }
}

int ZBPrepareImage(ZBEtatNoyau& k)
{
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran;
    if (W > 0 && H > 0) {
        // An existing buffer is reused as it is, so it must already hold W x H values. A failed
        // allocation leaves it null and the picture is still prepared.
        if (!k.ZBProfondeurEcran) k.ZBProfondeurEcran = new (std::nothrow) float[size_t(W) * size_t(H)];
        if (k.ZBProfondeurEcran) ZBRemplitProfondeurs(k.ZBProfondeurEcran, W, H, 0, 0, W - 1, H - 1, ZB_VIDE_MAX);
    }
    if (k.ZBProfondeurCouleur <= 1 || W <= 0 || H <= 0) {
        // The depths above are reset even in this case; only the picture is given up.
        ZBLibereImage(&k.ZBImageEcran);
        return 0;
    }
    if (!k.ZBImageEcran) k.ZBImageEcran = ZBCreeImage(k, W, H);
    if (!k.ZBImageEcran) return 0;
    ZBRemplitRectangle(k.ZBImageEcran, 0, 0, W - 1, H - 1, ZBIndexCouleur(k, k.ZBCouleurFond));
    return 1;
}
