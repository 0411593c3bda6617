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

struct ZBGrilleTuiles;
struct ZBPlageModifiee;

// Around long redraws: the wait cursor and pending window messages; the end does nothing.
void ZBAttenteDebut(ZBEtatNoyau& k);
void ZBAttenteFin(ZBEtatNoyau& k);
// The display of every active screen (grids 0 to 7 whose active flag is set) recomputed
// whole; a screen whose flag is 2 shows bands.
void ZBCalculeEcrans(ZBEtatNoyau& k);
// The screen depth and picture made when missing (the screen's size), cleared to the
// background, then every active screen drawn whole; false when the picture cannot be made.
bool ZBDessineEcrans(ZBEtatNoyau& k);
// Every tile of the grid drawn at its reference cell; the tiles' changed flags cleared.
void ZBDessineGrille(ZBEtatNoyau& k, ZBGrilleTuiles* grille);
// The changed tiles of the active screens (inside the eight changed ranges) recomputed and
// brought into the screen picture: drawn at once when the first screen alone is active, else
// the pixels of their rectangle composited over every active screen, the nearest winning.
// The flags of the tiles taken are cleared; the rectangle redrawn is given (xmin, ymin, xmax,
// ymax, empty when nothing changed).
void ZBMajZoneModifiee(ZBEtatNoyau& k, const ZBPlageModifiee* plages, int* rectangle);
// A screen segment from a to b (screen x, screen y, depth each) drawn into the screen picture
// in a named colour where it is strictly nearer than the screen depth, which it takes; the
// end pixel on the major axis is not drawn, nor a segment shorter than a pixel there.
void ZBSegmentProfondeur(ZBEtatNoyau& k, const float* a, const float* b, int couleur);
