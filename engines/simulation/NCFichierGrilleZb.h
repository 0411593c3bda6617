#pragma once
// The stored Z-buffer stock file: a stock's depth grid as a depth-tile file, followed by a
// trailer of 32 bytes: the placement block of the view it was seen in (six 32-bit integers:
// reserved, x offset, y offset, zoom denominator, zoom numerator, depth sign) and the picture
// width and height.
#include <cstdint>

#include "engines/zbuffer/kernel/ZBNoyau.h"

class NCObjetCol;
struct ZBGrilleTuiles;

constexpr int NC_FIN_GRILLE_ZB = 32;

// The trailer of a stored stock file.
struct NCFinGrilleZb {
    ZBParametreVue bloc{};
    int32_t largeur = 0;
    int32_t hauteur = 0;
};

// Writes the grid and the trailer; 0, or 1 when the file cannot be written.
int EcritGrilleFichier(ZBEtatNoyau& k, const ZBGrilleTuiles* grille, const char* chemin, const NCFinGrilleZb& fin);
// Reads the file's grid (then freed) and its trailer; 0 when the file was read to the end of
// the trailer, 1 otherwise (no file, a damaged grid, a trailer missing or cut short).
int LitFinGrilleFichier(ZBEtatNoyau& k, const char* chemin, NCFinGrilleZb& fin);
// The grid of a stored stock file as a collision object: one box per tile holding material,
// over the tile's cells and depth range, placed by the grid's view frame so that the boxes
// cover the stock where it was. False, the object left as it was, for an empty path or a file
// whose grid cannot be read.
bool ChargeGrilleObjet(ZBEtatNoyau& k, const char* chemin, NCObjetCol* objet);
