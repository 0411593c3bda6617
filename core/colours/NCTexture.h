#pragma once
// A bitmap prepared for OpenGL: loaded, converted to 24 bits and resampled to a square whose
// side is a power of two (unless both sides already are powers of two).
#include "core/colours/NCBitmap.h"

class NCTexture : public NCBitmap {
public:
    NCTexture() = default;
    NCTexture(const NCTexture&) = default;
    NCTexture& operator=(const NCTexture&) = default;
    ~NCTexture() override;

    bool ChargeFichier(const char* nom) override;
    // Width and height both 2, 4, 8 ... (1 does not count).
    bool IsTaillePuissanceDeDeux() const;
    // Resamples the image to largeur × hauteur by area averaging.
    void Redimensionne(int largeur, int hauteur);
    // The side of the square a loaded image of that size becomes, with the largest side
    // allowed (256, or the current OpenGL context's limit).
    static int CoteCarre(int largeur, int hauteur, int coteMax);
    static int CoteMaximal();
};
