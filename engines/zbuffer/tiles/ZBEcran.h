#pragma once
// Grid cells and screen pixels. Entry 0 of the kernel's view parameters and the screen size
// give the transform: scale = pixel size / divisor in x and y, origin = half the screen size
// (integer halving) plus the shift; a negative sign mirrors the picture horizontally. A
// grid's reference cell sits at the origin. A pixel maps to a cell that maps back to it, and
// with one cell a pixel or more, a cell to a pixel that maps back to it; both round towards
// minus infinity, so that this holds left of and above the reference cell too.
struct ZBEtatNoyau;

struct ZBTransformeEcran {
    float echelleX = 1.0f, echelleY = 1.0f;
    float origineX = 0.0f, origineY = 0.0f;
    int sens = 1;
};

// The transform of the kernel's entry 0 and screen size.
ZBTransformeEcran ZBCalculeTransformeEcran(const ZBEtatNoyau& k);
// Cell (x, y) to pixel (sx, sy), for a grid whose reference cell is (rx, ry).
void ZBVersEcran(const ZBEtatNoyau& k, int rx, int ry, float x, float y, int* sx, int* sy);
// Pixel to cell.
void ZBDepuisEcran(const ZBEtatNoyau& k, int rx, int ry, int sx, int sy, int* x, int* y);
// The pixel rectangle of two cell corners, ordered and clipped to columns 0 to width - pixel
// size + 1 and rows 0 to height - pixel size + 1 (xmin, ymin, xmax, ymax); 0, the rectangle
// left unclipped, when it lies wholly outside, else 1.
int ZBRectangleEcran(const ZBEtatNoyau& k, int rx, int ry, int x0, int y0, int x1, int y1, int* rectangle);
