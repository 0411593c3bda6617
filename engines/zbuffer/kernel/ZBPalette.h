#pragma once
// The kernel's 256-entry display palette: named colours, shaded ramps from half to full
// intensity, the pending colours that feed the palette, and the shading of facets.
#include <cstdint>
#include <string>

#include "engines/zbuffer/kernel/ZBImage.h"

struct ZBEtatNoyau;

struct ZBCouleurNommee {
    std::string nom; // a colour name (ZBCouleurNom)
    int premiere = 0;
    int ombree = 0;
    int reserve = 0;
    int entreeAffichage = 0;
};

// A ramp: reading its name caches the colour and empties the name.
struct ZBRampeCouleur {
    std::string nom;
    int derniere = 0;
    int rouge = 0, vert = 0, bleu = 0;
};

struct ZBSegmentEcran {
    int16_t x1, y1, x2, y2;
};

constexpr int ZB_NB_COULEURS_OMBREES = 236;
constexpr int ZB_NB_RAMPES_OUTILS = 4;
constexpr int ZB_NB_SEGMENTS = 400;

void ZBInitialisePalette(ZBEtatNoyau& k);
void ZBPaletteCouleursNommees(ZBEtatNoyau& k);
void ZBPaletteRampes(ZBEtatNoyau& k, bool raz);
// n entries (red, green, blue) of a ramp; nothing for n < 1, the full colour for n = 1.
void ZBRampe(ZBEtatNoyau& k, ZBRampeCouleur& rampe, int n, uint8_t (*out)[3]);
int ZBIndexOmbre(const ZBEtatNoyau& k, int derniere, int ombre);
// 0 to 255 for a unit normal.
float ZBOmbre(const ZBEtatNoyau& k, const float* normale);
// Reads "#rrrrggggbbbb", "#rrggbb" or one of the eight colour names; false (message 921)
// leaves rgb unchanged.
bool ZBCouleurNom(ZBEtatNoyau& k, const char* nom, int* rgb);
void ZBCouleurAjoute(ZBEtatNoyau& k, int rouge, int vert, int bleu);
void ZBPaletteRealise(ZBEtatNoyau& k);
int ZBIndexCouleur(const ZBEtatNoyau& k, int i);
void ZBPaletteRaz(ZBEtatNoyau& k);
// Buffers a segment drawn in a named colour; segments outside the screen picture are dropped.
void ZBSegmentAjoute(ZBEtatNoyau& k, int x1, int y1, int x2, int y2, int couleur);
// Draws the buffered segments and empties the buffer.
void ZBSegmentsVide(ZBEtatNoyau& k);
// A kernel picture of w x h pixels in a section coloured with the kernel colour table; null
// when it cannot be made.
ZBImage* ZBCreeImage(const ZBEtatNoyau& k, int largeur, int hauteur);
void ZBLibereImage(ZBImage** image);
