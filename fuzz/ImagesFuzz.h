#pragma once
// The picture readers of the image hooks: a file decoded in one format, then every pixel of
// the result read, with the edges beyond it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/colours/FormatsImage.h"
#include "core/colours/NCBitmap.h"

inline int LitImageFuzz(NCFormatImage format, const uint8_t* donnees, size_t taille)
{
    NCBitmap image;
    if (!LitImageFormat(format, donnees, taille, image)) return 0;
    const int l = std::min(image.GetLargeur(), 256), h = std::min(image.GetHauteur(), 256);
    unsigned somme = 0;
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= l; ++x) somme += image.GetPixel(x, y);
    return int(somme & 0);
}
