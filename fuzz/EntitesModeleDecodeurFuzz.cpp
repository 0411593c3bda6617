// The older decoder's model-entity reader: the input read as one entity of every code, plain
// and inside each composite kind, in both byte orders.
#include <cstdio>

#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/EntitesModele.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("entite", donnees, taille, ".bin");
    FILE* f = chemin.empty() ? nullptr : std::fopen(chemin.c_str(), "rb");
    if (!f) return 0;
    for (int inverse : {0, 1}) {
        Dec(k).cl.inverseOctets = inverse;
        for (int code : {1, 2, 8, 16, 32, 33, 34, 37, 48, 49, 50, 512, 513, 768, 1024, 2048, 12305})
            for (int genre : {0, 0x1000, 0x2000, 0x3000, 0x8000}) {
                std::rewind(f);
                const float facteur = LitFacteurUnite(k, f);
                EnregistrementModele existant;
                LitEntiteModele(k, f, facteur, code, genre == 0x1000, genre, genre == 0x8000 ? &existant : nullptr);
            }
    }
    Dec(k).cl.inverseOctets = 0;
    std::fclose(f);
    return 0;
}
