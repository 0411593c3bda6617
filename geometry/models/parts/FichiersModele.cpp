/*
 * Tries the given name in the folder first, then the name with each suffix in turn, and stops at
 * the first existing file.
 */
#include "geometry/models/parts/FichiersModele.h"

#include "services/filesystem/NCFileSystem.h"

bool TrouveFichierModele(const char* dossier, const char* nom, CString& trouve)
{
    if (!nom || !*nom) return false;
    CString base(dossier ? dossier : "");
    // The separator is added only where it is lacking, and an empty folder leaves the name as
    // given: "m" and "bloc" give "m\bloc", "" and "bloc" give "bloc".
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '\\' && base[base.GetLength() - 1] != '/') base += '\\';
    NCFileSystem fs;
    auto fichier = [&](const CString& n) {
        const CString chemin = base + n;
        return fs.Existe(chemin.c_str()) && !fs.IsRepertoire(chemin.c_str());
    };
    if (fichier(nom)) {
        trouve = nom;
        return true;
    }
    static const char* const suffixes[] = {".igs", ".bin", ".stl",  ".pro",  ".ide", "_pd", "\\_pd",
                                           ".dxf", ".euc", ".iges", ".step", ".too", "_col"};
    for (const char* suffixe : suffixes) {
        const CString essai = CString(nom) + suffixe;
        if (!fichier(essai)) continue;
        trouve = essai;
        return true;
    }
    return false;
}
