// A ".too" tool profile read from the tool folder by the rows that take one: a cutter of
// the milling family (points of five floats, normals recomputed when missing), a turning
// insert (merged and turned) and a compensated probe, each read in whole.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The kernel reads from "outil" under the current folder: a folder of this process.
    static const bool pret = [] {
        const char* t = std::getenv("TMPDIR");
        const std::string dossier =
            std::string(t && *t ? t : "/tmp") + "/orvanix_fuzz_" + std::to_string(getpid()) + "_outils";
        RetireALaFin(dossier);
        std::error_code e;
        std::filesystem::create_directories(dossier + "/outil", e);
        std::filesystem::current_path(dossier, e);
        return !e;
    }();
    if (!pret) return 0;
    {
        std::ofstream f("outil/profil.too", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(donnees), std::streamsize(taille));
        if (!f) return 0;
    }
    static std::unique_ptr<ZBEtatNoyau> k = [] {
        auto e = std::make_unique<ZBEtatNoyau>();
        ZBDemarreNoyau(*e, nullptr);
        return e;
    }();
    for (int type : {5, 37, 61}) {
        ZBDefinitPlaquette(*k, 0, 30, 0.4f, 0, 0);
        ZBOutil& o = k->ZBOutils->lignes[0];
        o.type = type;
        o.fichierOutil = "profil";
        o.fichierOutilTour = "profil.too";
        o.correcteur = 1;
        const std::vector<ZBPointProfil> p = ZBProfilOutil(*k, 0, 0.1f);
        float somme = 0.0f;
        for (const ZBPointProfil& q : p) somme += q.r + q.z + q.nr + q.nz + q.coupe;
        for (float v : ZBLitFichierOutil(*k, 0, 2)) somme += v;
        volatile float garde = somme;
        (void)garde;
    }
    return 0;
}
