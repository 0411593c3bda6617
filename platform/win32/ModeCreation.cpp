/*
 * Takes the parent folder's permission bits to decide the mode; a parent that cannot be examined
 * leaves the usual mode.
 */
#include "platform/win32/ModeCreation.h"

#include <sys/stat.h>

mode_t ModeCreation(const std::string& cheminHote, mode_t habituel)
{
    // Trailing slashes go first: "/a/b/" has "/a" as its parent.
    std::string dossier = cheminHote;
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    const size_t barre = dossier.find_last_of('/');
    dossier = barre == std::string::npos ? std::string(".") : barre == 0 ? std::string("/") : dossier.substr(0, barre);
    struct stat etat;
    if (::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || (etat.st_mode & 077) != 0) return habituel;
    return habituel & 07700;
}
