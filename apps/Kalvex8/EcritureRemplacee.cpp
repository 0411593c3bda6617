/*
 * Has the callback write to a temporary name in the target's own folder, so that the final rename
 * stays within one directory.
 */
#include "apps/Kalvex8/EcritureRemplacee.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/files/NCFile.h"
#include "platform/win32/WinFile.h"

namespace kalvex {

int EcritRemplace(const CString& nom, const std::function<int(const CString&)>& ecrit)
{
    const std::string hote = CheminHote(nom).str();
    if (nom.IsEmpty() || hote.empty()) return NCFile::STATUT_NonOuvert;
    // The process id keeps two programs writing the same file apart.
    const std::string temporaire = hote + ".~" + std::to_string(::getpid());
    const int statut = ecrit(CheminWindows(temporaire.c_str()));
    // The rename is tried only after STATUT_Charge; a failure of either step removes the temporary
    // and leaves the target as it was.
    if (statut != NCFile::STATUT_Charge || std::rename(temporaire.c_str(), hote.c_str()) != 0) {
        std::remove(temporaire.c_str());
        return statut != NCFile::STATUT_Charge ? statut : int(NCFile::STATUT_NonOuvert);
    }
    return NCFile::STATUT_Charge;
}

} // namespace kalvex
