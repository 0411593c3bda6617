#pragma once
// Pictures of what a view drew, written as JPEG files: the rows of the current OpenGL frame
// buffer, or any 24-bit RGB pixels, compressed at quality 100 with the floating-point DCT.
#include <vector>

#include "platform/win32/WinTypes.h"

// Writes RGB pixels (red first, rows stride bytes apart; bottom-up when the first row in
// memory is the picture's bottom row) to a JPEG file at a path of the stored form; 1 when
// written, 0 when the file cannot be created or the library reports an error.
int EcritJpeg(const BYTE* pixels, const char* chemin, int largeur, int hauteur, int pas, bool basEnHaut);
// The row stride of a read-back of that width: three bytes a pixel rounded up to 4.
int PasLigneImage(int largeur);
// Reads the current context's frame buffer (0, 0, largeur, hauteur) as RGB rows
// PasLigneImage(largeur) bytes apart, the bottom row first, with the pixel transfer neutral.
std::vector<BYTE> LitImageContexte(int largeur, int hauteur);
// Reads the current context's frame buffer (0, 0, largeur, hauteur) and writes it upright to
// a JPEG file; format 2 is JPEG, the only one. 0 without a current context.
int EcritImageContexte(const char* chemin, int largeur, int hauteur, int format = 2);
