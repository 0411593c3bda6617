// The older kernel's tool table files (fixed columns of 230): read, written back and read again.
#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/OutilsNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("outils", donnees, taille, ".lib");
    if (chemin.empty()) return 0;
    NoyauAncien& k = NoyauFuzz();
    if (!LitTableOutils(k, nullptr, chemin.c_str())) return 0;
    for (int i = 0; i < k.outils.nombre; ++i) {
        RayonOutil(k, i);
        FamilleOutil(k, i);
        MaillageOutil(k, i);
    }
    const std::string copie = chemin + ".copie";
    RetireALaFin(copie);
    EcritTableOutils(k, copie.c_str());
    LitTableOutils(k, nullptr, copie.c_str());
    return 0;
}
