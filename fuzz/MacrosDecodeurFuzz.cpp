// The older decoder's macro files: the input read as "macro.iso" and "macro.apt" of a folder
// of its own, then every macro loaded expanded with its variables given a value.
#include <filesystem>

#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/MacrosFichiers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string dossier = FichierEntree("macros", nullptr, 0, "_d");
    if (dossier.empty()) return 0;
    std::error_code e;
    std::filesystem::remove(dossier, e);
    std::filesystem::create_directories(dossier, e);
    for (const char* nom : {"/macro.iso", "/macro.apt"}) {
        FILE* f = std::fopen((dossier + nom).c_str(), "wb");
        if (!f) return 0;
        if (taille) std::fwrite(donnees, 1, taille, f);
        std::fclose(f);
    }
    ChargeMacros(k, dossier + "/");
    for (auto& table : Dec(k).macros)
        for (MacroCommande& m : table) {
            for (int j = 0; j < m.nbVariables && j < 20; ++j) LitValeurVariable(m.variables[j], j % 2 ? "12.5" : "A1");
            ExecuteMacro(k, m);
        }
    MacrosDisponibles(k);
    Dec(k).lignesInserees.clear();
    LibereMacros(k);
    std::filesystem::remove_all(dossier, e);
    return 0;
}
