// The older decoder's NC tapes: the input decoded as a tape with the installation's FANUC,
// HEIDEN and MAHO configurations and one more of its controllers the input's size chooses,
// under a statement limit and a block bound so that a tape that loops ends, with or without
// moves.
#include <iterator>

#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/RunDecodeur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("bande", donnees, taille, ".nc");
    if (chemin.empty()) return 0;
    Dec(k).limiteBlocs = 5000;
    static const char* const autres[] = {"fidia.cfg",  "genelec.cfg", "mazak.cfg",     "num760.cfg",
                                         "plasma.cfg", "sinum8m.cfg", "sinumerik.cfg", "sinumerik840d.cfg"};
    for (const char* configuration : {"fanuc.cfg", "heiden.cfg", "maho.cfg", autres[taille % std::size(autres)]}) {
        if (ChargeConfigurationDecodeur(k, ConfigurationEchantillon(configuration)) != 0) continue;
        DecodeBandeComplete(k, chemin, 200);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
    }
    return 0;
}
