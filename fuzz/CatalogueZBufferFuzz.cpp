// Message catalogues of the Z-buffer kernel: the input read line by line, as 8-bit text and
// as 16-bit little-endian text with its byte-order mark.
#include "engines/zbuffer/kernel/LitLigneCatalogue.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("catalogue_zb", donnees, taille, ".txt");
    if (chemin.empty()) return 0;
    for (const bool seize : {false, true}) {
        FILE* f = std::fopen(chemin.c_str(), "rb");
        if (!f) return 0;
        std::u16string ligne;
        for (bool premiere = true; LitLigneCatalogue(f, seize, premiere, ligne); premiere = false) {}
        std::fclose(f);
    }
    return 0;
}
