// The older decoder's CL files: the input read, listed and executed in each of the five
// layouts with the installation's FANUC configuration, and written as ISO blocks in one;
// then executed again with another of the installation's controllers the input's size
// chooses.
#include <iterator>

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
    static const char* const autres[] = {"fidia.cfg",     "genelec.cfg",      "heiden.cfg", "maho.cfg",
                                         "mazak.cfg",     "num760.cfg",       "plasma.cfg", "sinum8m.cfg",
                                         "sinumerik.cfg", "sinumerik840d.cfg"};
    if (ChargeConfigurationDecodeur(k, ConfigurationEchantillon(autres[taille % std::size(autres)])) != 0) return 0;
    ExecuteClComplet(k, chemin, int(taille % 5) + 1, listing, true);
    VideTableEnregistrements(k);
    Dec(k).rapport.clear();
    return 0;
}
