// The installer's module archive: opened through our zip layer, its entries listed and those
// whose names stay below the folder extracted into a folder of this process.
#include <filesystem>

#include "fuzz/OutilsFuzz.h"
#include "platform/zip/CZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("archive", donnees, taille, ".zip");
    if (chemin.empty()) return 0;
    const std::string dossier = chemin + ".d";
    RetireALaFin(dossier);
    CZipArchive archive;
    if (!archive.Open(chemin.c_str())) return 0;
    for (int i = 0; i < archive.GetCount() && i < 64; ++i) {
        CZipFileHeader e;
        if (archive.GetFileInfo(e, i) && e.m_uUncomprSize < (1u << 20) && NomEntreeSur(e.m_szFileName))
            archive.ExtractFile(i, dossier.c_str(), e.m_szFileName, 4096);
    }
    archive.Close();
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
    return 0;
}
