#pragma once
// The engine's own image reader and writer behind the image hooks: JPEG through libjpeg,
// BMP through NCBitmap, and GIF, TIFF, TGA and PCX (FormatsImage). Other formats are refused.
class NCBitmap;

// Reads a JPEG, 24-bit BMP, GIF, TIFF, TGA or PCX file into the bitmap as a 24-bit image.
// False, with the bitmap a blank 0 × 0 image, when the file is missing, damaged or truncated,
// of another format, or a BMP not of 24 bits.
bool LitImageFichier(const char* nom, NCBitmap& bitmap);
// Writes the bitmap to the target in the format of its extension, without regard to case
// (".bmp" and ".dib" as BMP, ".jpg" as JPEG, ".gif", ".tif", ".tga" and ".pcx"), and no other
// file; false when the file is not written or the format is not provided (nothing is written
// then).
bool EcritImageFichier(const char* nom, NCBitmap& bitmap);
// Installs the two functions as LecteurImage and EcrivainImage.
void InstalleCrochetsImage();
