#pragma once
// The older kernel of the fuzz targets: one kernel of the process, opened on a root folder of
// its own (removed at the end), its scratch folder inside it. Each input starts with an empty
// journal.
#include <filesystem>
#include <string>

#include "fuzz/OutilsFuzz.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"

inline NoyauAncien& NoyauFuzz()
{
    static NoyauAncien* noyau = [] {
        const std::string racine = FichierEntree("noyau_racine", nullptr, 0, "_d");
        std::filesystem::remove(racine);
        std::filesystem::create_directories(racine + "/outil");
        auto* k = new NoyauAncien;
        k->parametres["XHMTMP"] = racine + "/tmp/";
        OuvreNoyau(*k, racine.c_str());
        return k;
    }();
    noyau->journal.clear();
    return *noyau;
}

// The host path of a name inside the kernel's root, which the kernel keeps in the stored form
// (ending with a backslash): the files a target puts there must be where the kernel reads.
inline std::string DansRacine(const NoyauAncien& k, const std::string& nom) { return HoteDe((k.racine + nom).c_str()); }
