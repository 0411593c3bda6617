// The older kernel's clamp files (".clp"): the two passes, the model (the sample chuck's STL
// beside the file) into the scratch slot, the elements, the placement and the body of
// revolution.
#include <filesystem>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/Brides.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    static const bool copie = [&] {
        std::error_code e;
        std::filesystem::create_directories(DansRacine(k, "bride"), e);
        std::filesystem::copy_file(ORVANIX_SOURCE_DIR "/data/legacy/bride/mandrin.stl",
                                   DansRacine(k, "bride\\mandrin.stl"),
                                   std::filesystem::copy_options::overwrite_existing, e);
        std::filesystem::copy_file(ORVANIX_SOURCE_DIR "/data/legacy/msg.dat", DansRacine(k, "msg.dat"),
                                   std::filesystem::copy_options::overwrite_existing, e);
        ChargeMessages(k);
        return true;
    }();
    (void)copie;
    const std::string chemin = FichierEntree("bride", donnees, taille, ".clp");
    if (chemin.empty()) return 0;
    BrideNumero(k, chemin.c_str());
    BrideLit(k, 2, chemin.c_str());
    return 0;
}
