#pragma once
// JPEG frames in memory through libjpeg: 24-bit blue-green-red pixel rows in, a complete
// JPEG stream out, and back.
#include <cstddef>
#include <vector>

#include "platform/win32/WinTypes.h"

// Compresses largeur × hauteur pixels of rows pas bytes apart (bas-en-haut: the first row
// in memory is the bottom one) at a quality of 1 to 100. False when libjpeg fails.
bool CompresseJpeg(const BYTE* pixels, int largeur, int hauteur, size_t pas, bool basEnHaut, int qualite,
                   std::vector<BYTE>& sortie);

// Decodes a JPEG stream of exactly largeur × hauteur pixels (decoded as RGB) into
// rows pas bytes apart. False for a damaged stream or another size.
bool DecompresseJpeg(const BYTE* donnees, size_t taille, int largeur, int hauteur, BYTE* pixels, size_t pas,
                     bool basEnHaut);
