#pragma once
// Pixel work on kernel pictures and screen depths: one pixel, a filled or copied rectangle,
// each clipped to the picture. Rectangles are inclusive (x0, y0, x1, y1).
struct ZBImage;

void ZBPosePixel(ZBImage* image, int x, int y, int couleur);
// A point of a pixel size: the pixel at size 1, else the square of that size from (x, y).
void ZBPoseCarre(ZBImage* image, int x, int y, int taille, int couleur);
void ZBRemplitRectangle(ZBImage* image, int x0, int y0, int x1, int y1, int couleur);
// The rectangle of the source copied into the target at the same place (both of one size).
void ZBCopieRectangle(const ZBImage* source, ZBImage* cible, int x0, int y0, int x1, int y1);
// A rectangle of a per-pixel depth array of that width and height set to one value.
void ZBRemplitProfondeurs(float* profondeurs, int largeur, int hauteur, int x0, int y0, int x1, int y1, float valeur);
