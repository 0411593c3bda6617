// The kit's stream of a solid in a body file, read at the position after the header.
#include <cstdio>

#include "engines/kit/dexel/NCFichierDexel.h"
#include "engines/kit/dexel/NCNoyauDexel.h"
#include "engines/kit/dexel/NCSolideDexel.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("corpsdexel", donnees, taille, ".bin");
    if (chemin.empty()) return 0;
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return 0;
    int genre = 0;
    NCNoyauDexel noyau;
    std::unique_ptr<NCSolideDexel> s = NCFichierDexel::Lit(f, genre, noyau.Noyau());
    std::fclose(f);
    if (s) s->Volume();
    return 0;
}
