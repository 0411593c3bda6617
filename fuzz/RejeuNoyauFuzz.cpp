// The check report of the older kernel over a path table made of the input: records of moves,
// arcs, functions and curves replayed with the checks on, between a report header and its end.
#include <cstring>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/RapportControle.h"
#include "legacy/kernel/Trajet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    static const int genres[] = {ENR_MOUVEMENT, ENR_FONCTION,  ENR_ARC,       ENR_COURBE_XY,
                                 ENR_COURBE_XZ, ENR_COURBE_YZ, ENR_COURBE_XYZ};
    for (size_t i = 0; i + 8 <= taille && k.trajet.Nombre() < 2000; i += 8) {
        EnregistrementTrajet* e = nullptr;
        NouvelEnregistrement(k, &e);
        if (!e) break;
        e->genre = uint8_t(genres[d[i] % 7]);
        e->code = int16_t(d[i + 1] % 4);
        e->outil = int16_t(d[i + 2] % 3);
        e->bloc = d[i + 3];
        for (int j = 0; j < 3; ++j) e->valeurs[j] = float(int8_t(d[i + 4 + j])) / 4.0f;
        if (e->genre >= ENR_COURBE_XY) {
            const int n = d[i + 7] % 5;
            e->valeurs[1] = float(n);
            for (int j = 0; j < n * 3; ++j) e->points.push_back(float(j));
        }
    }
    for (int i = 0; i < 5; ++i) k.collisions.options[i] = taille & (1u << i) ? 1 : 0;
    k.collisions.tolerances[1] = 0.5f + float(taille % 5);
    EnteteRapport(k);
    RejouerTrajet(k);
    FinRapport(k);
    VideTableEnregistrements(k);
    return 0;
}
