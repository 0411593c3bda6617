#pragma once
// The image reader and writer hooks for formats other than BMP, installed by the
// application at start-up; null until then.
class NCBitmap;

// Loads an image file into the bitmap as a 24-bit image; false (and a blank 0 × 0 image)
// when the file is missing or cannot be read.
typedef bool (*NCLecteurImage)(const char* nom, NCBitmap& bitmap);
// Saves the bitmap in the format given by the name's extension.
typedef bool (*NCEcrivainImage)(const char* nom, NCBitmap& bitmap);

extern NCLecteurImage LecteurImage;
extern NCEcrivainImage EcrivainImage;
