// The older decoder's program splitter: the input as a program file, split with every program
// written, under the default syntax and the FANUC one; the files it wrote are removed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/DossiersProgrammes.h"
#include "legacy/kernel/InterfaceNoyau.h"

namespace {

// Writes every program, and chooses the input.
struct Reponses : InterfaceNoyau {
    std::string fichier;
    int AfficheChoix(NoyauAncien&, const char*, int, EntreeChoix*, const char*) override { return 0; }
    int DialogueFichier(NoyauAncien&, const char*, int, const char*, const char*, char* choisi, size_t taille,
                        const char*) override
    {
        std::snprintf(choisi, taille, "%s", fichier.c_str());
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("programmes", donnees, taille, ".nc");
    if (chemin.empty()) return 0;
    const std::filesystem::path sorties = chemin + "_sortie";
    std::error_code e;
    std::filesystem::create_directories(sorties, e);
    Reponses reponses;
    reponses.fichier = chemin;
    k.interface = &reponses;
    for (const char* controleur : {"NUM760", "FANUC"}) {
        DefautsCodesDecodeur(k);
        LitLignesConfiguration(k, std::string("controleur=") + controleur + "\n");
        CanalControleur& c = Dec(k).cfg.canaux[Dec(k).cfg.canalCourant];
        c.texte7 = sorties.string() + "/";
        c.texte8.clear();
        DecoupeProgrammes(k);
        std::filesystem::remove_all(sorties, e);
        std::filesystem::create_directories(sorties, e);
    }
    std::filesystem::remove_all(sorties, e);
    k.interface = nullptr;
    return 0;
}
