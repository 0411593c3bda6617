#include "engines/zbuffer/tiles/ZBEcran.h"

#include <algorithm>
#include <cmath>

#include "engines/zbuffer/kernel/ZBNoyau.h"

namespace {

const ZBParametreVue& Entree0(const ZBEtatNoyau& k)
{
    static const ZBParametreVue defaut{0, 0, 0, 1, 1, 1};
    return k.ZBParametresVues ? k.ZBParametresVues[0] : defaut;
}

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

void ZBDepuisEcran(const ZBEtatNoyau& k, int rx, int ry, int sx, int sy, int* x, int* y)
{
    const ZBParametreVue& p = Entree0(k);
    const float pas = Pas(p);
    const int s = p.sens < 0 ? k.ZBLargeurEcran - sx - 1 : sx;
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
