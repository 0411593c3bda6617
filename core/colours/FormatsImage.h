#pragma once
// The picture formats beside BMP and JPEG that the image hooks read and write: GIF through
// giflib, TIFF through libtiff, TGA and PCX by readers and writers of our own. Every reader
// works on the file held in memory, checks each header against the data before touching a
// pixel and refuses a truncated or damaged file, leaving the bitmap a blank 0 × 0 image.
#include <cstddef>
#include <cstdint>
#include <vector>

class NCBitmap;

// Bmp and Jpeg are named by extensions only: their readers and writers are the image hooks'.
enum class NCFormatImage { Inconnu, Gif, Tiff, Tga, Pcx, Bmp, Jpeg };

// The format of a file from its first bytes (classic TIFF or BigTIFF); TGA, which has no
// signature, from its footer or from the name's extension (".tga", without regard to case).
NCFormatImage ReconnaitFormatImage(const uint8_t* donnees, size_t taille, const char* nom);
// The same from the file's first bytes and, when the file holds 44 bytes or more, its last 18
// (the TGA footer; null otherwise), so that a file is known before it is read whole.
NCFormatImage ReconnaitFormatImage(const uint8_t* tete, size_t taille, const uint8_t* pied, const char* nom);
// The format a file name's extension asks for (".gif", ".tif" or ".tiff", ".tga", ".pcx",
// ".bmp" or ".dib", ".jpg"), without regard to case.
NCFormatImage FormatExtension(const char* nom);

// Each reads the whole file held in memory into the bitmap as a 24-bit image.
bool LitGif(const uint8_t* donnees, size_t taille, NCBitmap& bitmap);
bool LitTiff(const uint8_t* donnees, size_t taille, NCBitmap& bitmap);
bool LitTga(const uint8_t* donnees, size_t taille, NCBitmap& bitmap);
bool LitPcx(const uint8_t* donnees, size_t taille, NCBitmap& bitmap);
bool LitImageFormat(NCFormatImage format, const uint8_t* donnees, size_t taille, NCBitmap& bitmap);

// The file of a non-empty bitmap in the format: TGA and PCX as 24-bit images, TIFF as RGB,
// GIF with the image's own colours when it has 256 or fewer, else with a quantised table.
// False when the bitmap is empty or the encoder fails.
bool EncodeImageFormat(NCFormatImage format, const NCBitmap& bitmap, std::vector<uint8_t>& fichier);
