/*
 * Writes bytes into 8-bit pictures and floats into depth arrays, row by row. The rectangle
 * routines first pass their corners through Clippe, which orders and trims them in place, so the
 * loops need no bounds test of their own.
 */
#include "engines/zbuffer/kernel/ZBPixels.h"

#include <algorithm>
#include <cstring>

#include "engines/zbuffer/kernel/ZBImage.h"

namespace {

// The rectangle clipped to a w x h area; false when nothing is left.
bool Clippe(int w, int h, int& x0, int& y0, int& x1, int& y1)
{
    // Corners may come in either order: on a width of 100, x from 120 to -5 becomes 0 to 99. A
    // rectangle wholly outside ends with x0 > x1 or y0 > y1.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w - 1);
    y1 = std::min(y1, h - 1);
    return x0 <= x1 && y0 <= y1;
}

} // namespace

void ZBPosePixel(ZBImage* image, int x, int y, int couleur)
{
    if (!image || !image->pixels || x < 0 || y < 0 || x >= image->largeur || y >= image->hauteur) return;
    // Rows are octetsLigne bytes apart, which may exceed the width.
    image->pixels[size_t(y) * size_t(image->octetsLigne) + size_t(x)] = uint8_t(couleur);
}

void ZBPoseCarre(ZBImage* image, int x, int y, int taille, int couleur)
{
    if (taille <= 1)
        ZBPosePixel(image, x, y, couleur);
    else
        ZBRemplitRectangle(image, x, y, x + taille - 1, y + taille - 1, couleur);
}

void ZBRemplitRectangle(ZBImage* image, int x0, int y0, int x1, int y1, int couleur)
{
    if (!image || !image->pixels || !Clippe(image->largeur, image->hauteur, x0, y0, x1, y1)) return;
    for (int y = y0; y <= y1; ++y)
        std::memset(image->pixels + size_t(y) * size_t(image->octetsLigne) + size_t(x0), uint8_t(couleur),
                    size_t(x1 - x0 + 1));
}

void ZBCopieRectangle(const ZBImage* source, ZBImage* cible, int x0, int y0, int x1, int y1)
{
    if (!source || !cible || !source->pixels || !cible->pixels) return;
    // Clipping to the smaller of each dimension keeps the copy inside both pictures, and each one
    // steps by its own row length.
    const int w = std::min(source->largeur, cible->largeur), h = std::min(source->hauteur, cible->hauteur);
    if (!Clippe(w, h, x0, y0, x1, y1)) return;
    for (int y = y0; y <= y1; ++y)
        std::memcpy(cible->pixels + size_t(y) * size_t(cible->octetsLigne) + size_t(x0),
                    source->pixels + size_t(y) * size_t(source->octetsLigne) + size_t(x0), size_t(x1 - x0 + 1));
}

void ZBRemplitProfondeurs(float* profondeurs, int largeur, int hauteur, int x0, int y0, int x1, int y1, float valeur)
{
    if (!profondeurs || !Clippe(largeur, hauteur, x0, y0, x1, y1)) return;
    // Depth rows are exactly largeur floats, without padding. The + 1 is there because std::fill
    // stops before its end pointer.
    for (int y = y0; y <= y1; ++y)
        std::fill(profondeurs + size_t(y) * size_t(largeur) + size_t(x0),
                  profondeurs + size_t(y) * size_t(largeur) + size_t(x1) + 1, valeur);
}
