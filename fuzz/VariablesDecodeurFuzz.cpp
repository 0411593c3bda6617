// The older decoder's controller variable files: the input read as the variable file of a
// FANUC channel, then written back and read again.
#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("variables", donnees, taille, ".var");
    if (chemin.empty()) return 0;
    static const bool charge = ChargeConfigurationDecodeur(k, ConfigurationEchantillon("fanuc.cfg")) == 0;
    (void)charge;
    ViderVariables(k, 0);
    LitFichierVariables(k, chemin.c_str());
    const std::string copie = chemin + ".copie";
    EcritFichierVariables(k, copie.c_str());
    ViderVariables(k, 0);
    LitFichierVariables(k, copie.c_str());
    return 0;
}
