// Plan archives: walked, looked up and extracted through our zip layer into a folder of this
// process; no entry may land outside it.
#include <filesystem>

#include "fuzz/OutilsFuzz.h"
#include "platform/zip/CUnzipper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("plan", donnees, taille, ".zip");
    if (chemin.empty()) return 0;
    const std::string dossier = chemin + ".d";
    RetireALaFin(dossier);
    CUnzipper archive;
    if (!archive.Ouvre(chemin.c_str())) return 0;
    archive.VaAuFichier("plan.ovn", true);
    int n = 0;
    InfoFichierZip info;
    for (bool ok = archive.PremierFichier(); ok && n < 64; ok = archive.FichierSuivant(), ++n)
        if (archive.GetInfoFichier(info) && info.dwTailleNonCompressee < (1u << 20))
            archive.ExtraitFichier(dossier.c_str());
    archive.PremierFichier("ovn");
    archive.Ferme();
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
    return 0;
}
