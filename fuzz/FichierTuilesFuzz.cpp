// A depth-tile file loaded into a grid, whose every cell list is then walked and whose tiles
// are summed up again.
#include <memory>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("tuiles", donnees, taille, ".zbt");
    if (chemin.empty()) return 0;
    // Started on the first input and kept static, so later inputs run on one shared kernel state.
    static std::unique_ptr<ZBEtatNoyau> k = [] {
        auto e = std::make_unique<ZBEtatNoyau>();
        ZBDemarreNoyau(*e, nullptr);
        return e;
    }();
    ZBGrilleTuiles g;
    ZBInitGrille(*k, &g);
    if (ZBChargeTuiles(*k, &g, chemin.c_str(), nullptr, nullptr) == 0 && g.tuiles) {
        float somme = 0.0f;
        for (int t = 0; t < g.tuilesX * g.tuilesY; ++t) {
            ZBTuile* tuile = &g.tuiles[t];
            if (!tuile->tetes) continue;
            // tetes holds the index of each cell's first entry and suivant links to the next; a
            // negative index ends the list, so a head of -1 is an empty cell.
            for (int c = 0; c < tuile->w * tuile->h; ++c)
                for (int e = tuile->tetes[c]; e >= 0; e = tuile->entrees[e].suivant)
                    somme += tuile->entrees[e].profondeur;
            for (int y = 0; y < tuile->h; ++y) ZBResumeLigne(tuile, y);
            ZBBornesTuile(tuile);
        }
        // The volatile store keeps the sum observable, so the compiler cannot drop the depth reads
        // above.
        volatile float garde = somme;
        (void)garde;
    }
    ZBLibereGrille(&g);
    return 0;
}
