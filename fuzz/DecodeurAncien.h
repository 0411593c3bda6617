#pragma once
// The older decoder of the fuzz targets: the kernel of the fuzz targets with the message
// files of the installation (the configuration keywords and the decoder's texts), the run's
// records and report emptied for each input.
#include <filesystem>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/Trajet.h"

inline NoyauAncien& DecodeurFuzz()
{
    NoyauAncien& k = NoyauFuzz();
    static const bool copie = [&] {
        std::error_code e;
        for (const char* f : {"msg.dat", "msg.txt", "_msg.mnu", "_msg.pp"})
            std::filesystem::copy_file(std::string(ORVANIX_SOURCE_DIR "/data/legacy/") + f, DansRacine(k, f),
                                       std::filesystem::copy_options::overwrite_existing, e);
        ChargeMessages(k);
        return true;
    }();
    (void)copie;
    VideTableEnregistrements(k);
    Dec(k).rapport.clear();
    return k;
}

inline const char* ConfigurationEchantillon(const char* nom)
{
    static std::string chemin;
    chemin = std::string(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/") + nom;
    return chemin.c_str();
}
