// The older decoder's nested-list reader: the input read in both byte orders.
#include <cstdio>

#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/FacettesObjets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("listes", donnees, taille, ".bin");
    FILE* f = chemin.empty() ? nullptr : std::fopen(chemin.c_str(), "rb");
    if (!f) return 0;
    // Each pass rewinds because the one before moved the file position, and fills a new list
    // object so that nothing carries over between byte orders.
    for (int inverse : {0, 1}) {
        std::rewind(f);
        Dec(k).cl.inverseOctets = inverse;
        ListesImbriquees listes;
        LitListesImbriquees(k, f, listes);
    }
    // The last pass leaves the flag at 1; clearing it restores the plain order in k.
    Dec(k).cl.inverseOctets = 0;
    std::fclose(f);
    return 0;
}
