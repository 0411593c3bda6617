// The older kernel's configuration files (".cnf"): the general, frames and check sections read
// back with the keys of the installation's message files, and every line split as a key line.
#include <filesystem>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/Configurations.h"
#include "platform/win32/WinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    static const bool messages = [&] {
        std::error_code e;
        for (const char* f : {"_msg.mnu", "msg.txt", "msg.dat"})
            std::filesystem::copy_file(std::string(ORVANIX_SOURCE_DIR "/data/legacy/") + f, DansRacine(k, f),
                                       std::filesystem::copy_options::overwrite_existing, e);
        ChargeMessages(k);
        return true;
    }();
    (void)messages;
    const std::string chemin = FichierEntree("configuration", donnees, taille, ".cnf");
    if (chemin.empty()) return 0;
    FILE* f = WinFopen(chemin.c_str(), "r");
    if (!f) return 0;
    LitConfigGeneral(k, f);
    LitConfigVues(k, f);
    LitConfigControle(k, f);
    std::fclose(f);
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    int p = 0, v = 0;
    while (LitEntierTexte(texte.c_str(), &p, &v)) {}
    CleConfig(k, texte.c_str(), 771);
    return 0;
}
