// BMP images held in memory: the header checks, then every pixel read and the conversion to
// 24 bits, which walk the rows the headers announce.
#include <algorithm>

#include "core/colours/NCBitmap.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NCBitmap image;
    if (!image.ChargeMemoire(donnees, taille)) return 0;
    // Bounded so that a small file announcing a large image stays quick.
    const int l = std::min(image.GetLargeur(), 256), h = std::min(image.GetHauteur(), 256);
    unsigned somme = 0;
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= l; ++x) somme += image.GetPixel(x, y) + unsigned(image.GetIndexPalette(x, y));
    if (image.GetLargeur() <= 1024 && image.GetHauteur() <= 1024) image.ConvertitEn24Bits();
    return int(somme & 0);
}
