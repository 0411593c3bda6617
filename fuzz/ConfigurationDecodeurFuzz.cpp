// The older decoder's controller configurations: the input read as a configuration file
// after the decoder defaults, then a small tape decoded with the tables it left.
#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/RunDecodeur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("controleur", donnees, taille, ".cfg");
    if (chemin.empty()) return 0;
    static const std::string bande = [] {
        const uint8_t texte[] = "%\nN1 G90 G0 X1. Y2. Z3.\nN2 G1 X#1 Y[2+3] F100.\nN3 G2 X5. Y5. I2. J0. R3.\nN4 M30\n";
        return FichierEntree("bande_configuration", texte, sizeof texte - 1, ".nc");
    }();
    // A configuration may turn the tape into a loop through its moves: the run is bounded, as a
    // user's run is by its block limit.
    Dec(k).limiteBlocs = 5000;
    if (ChargeConfigurationDecodeur(k, chemin) == 0) DecodeBandeComplete(k, bande, 200);
    return 0;
}
