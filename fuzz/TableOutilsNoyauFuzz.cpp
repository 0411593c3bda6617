// The older kernel's tool table files (fixed columns of 230): read, written back and read
// again, every tool's radius, family and mesh made with the Z-buffer kernel's revolution and
// arc tolerances as the installation sets them, then again finer or coarser (the input's
// size chooses).
#include <iterator>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/OutilsNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("outils", donnees, taille, ".lib");
    if (chemin.empty()) return 0;
    NoyauAncien& k = NoyauFuzz();
    struct Tolerances {
        float revolution, arc;
    };
    static const Tolerances autres[] = {{0.001f, 0.001f}, {0.0f, 0.0f}, {50.0f, 20.0f}};
    for (const Tolerances& t : {Tolerances{2.0f, 1.0f}, autres[taille % std::size(autres)]}) {
        k.zb.ZBToleranceRevolution = t.revolution;
        k.zb.ZBToleranceArc = t.arc;
        if (!LitTableOutils(k, nullptr, chemin.c_str())) return 0;
        for (int i = 0; i < k.outils.nombre; ++i) {
            RayonOutil(k, i);
            FamilleOutil(k, i);
            MaillageOutil(k, i);
        }
    }
    const std::string copie = chemin + ".copie";
    RetireALaFin(copie);
    EcritTableOutils(k, copie.c_str());
    LitTableOutils(k, nullptr, copie.c_str());
    return 0;
}
