#pragma once
// Device-independent bitmaps of the layer as Qt images: packed DIBs of the resources and DIB
// sections (1, 4, 8, 24 and 32 bits, uncompressed), top row first.
#include <QImage>

#include "platform/gdi/WinGdi.h"

// A null image for a DIB this layer does not read.
QImage ImageDeDIB(const BYTE* dib, size_t taille);
QImage ImageDeSection(HBITMAP bitmap);
// The bitmap resource of that id of the program's resources (or the engine's bitmaps).
QImage ImageDeRessource(UINT id);
// The packed DIB of that id (null for none, and for a strip drawn from icons).
const struct NCRessourceBitmap* TrouveDIBRessource(UINT id);
// Light grey (192, 192, 192) replaced by that colour.
void RemplaceGris(QImage& image, COLORREF couleur);
// Light grey (192, 192, 192), the background of toolbar images, made transparent.
QImage FondTransparent(const QImage& image);
