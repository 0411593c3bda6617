/*
 * Hands the raw input to LitImageFuzz as a PCX image.
 */
#include "fuzz/ImagesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return LitImageFuzz(NCFormatImage::Pcx, donnees, taille);
}
