// The older decoder's CL files: the input read, listed and executed in each of the five
// layouts with the installation's FANUC configuration, and written as ISO blocks in one.
#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/RunDecodeur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("cl", donnees, taille, ".cl");
    if (chemin.empty()) return 0;
    if (ChargeConfigurationDecodeur(k, ConfigurationEchantillon("fanuc.cfg")) != 0) return 0;
    const std::string listing = chemin + ".apt";
    RetireALaFin(listing);
    for (int disposition = 1; disposition <= 5; ++disposition) {
        ExecuteClComplet(k, chemin, disposition, listing, false);
        if (disposition == 4) ExecuteClComplet(k, chemin, disposition, "", true);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
    }
    return 0;
}
