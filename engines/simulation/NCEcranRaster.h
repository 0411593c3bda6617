#pragma once
// An 8-bit raster screen of the Z-buffer pictures: a device-independent section of palette
// indices (rows top to bottom) selected into a memory context, made by the kernel's picture
// maker, with the palette entries the kernel's colour table maps its colour numbers to.
#include <cstdint>

struct ZBEtatNoyau;
struct ZBImage;

struct NCEcranRaster {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    int32_t resolutionX = 8;
    int32_t resolutionY = 8;
    int32_t octetsLigne = 0; // the width rounded to 16 until the section is open, then its row size
    uint8_t* bits = nullptr;
    ZBImage* section = nullptr; // null while the screen is closed
    int32_t profondeurCouleur = 0;
};

// A screen of that size, opened; its row size the width rounded up to 16 when it cannot open.
NCEcranRaster* NouvelEcranRaster(const ZBEtatNoyau& k, int largeur, int hauteur);
// Makes the section; false (the screen closed, without bits) when it cannot be had.
bool OuvreEcranRaster(const ZBEtatNoyau& k, NCEcranRaster& ecran);
void LibereEcranRaster(NCEcranRaster& ecran);
void DetruitEcranRaster(NCEcranRaster* ecran);
// Fills the screen with the palette index of the background colour.
void EffaceEcranRaster(const ZBEtatNoyau& k, NCEcranRaster& ecran);
// Red, green and blue of the palette entry the colour table maps the number to; the number.
int GetCouleurPalette(const ZBEtatNoyau& k, int numero, uint8_t rgb[3]);
void SetCouleurPalette(ZBEtatNoyau& k, int numero, const uint8_t rgb[3]);
