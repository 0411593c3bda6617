/*
 * Takes a work folder's lock by trying its lock file again every 50 ms, until it is had, the
 * caller interrupts the wait or an error other than another holder ends it. The path tried last
 * stays in m_fichier, which the folder comparison reads while the lock is held.
 */
#include "engines/batch/VerrouTravail.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/win32/WinFile.h"

namespace fs = std::filesystem;

namespace {

std::string FichierVerrou(const CString& dossier)
{
    return (fs::path(CheminHote(dossier).str()) / VerrouTravail::NOM_FICHIER).string();
}

} // namespace

bool VerrouTravail::IsMemeDossier(const CString& dossier) const
{
    std::error_code e;
    // IsPris comes first because m_fichier keeps its path after a failed take or a release. The
    // files themselves are compared, so two spellings of one folder match, and an error gives
    // false instead of an exception.
    return IsPris() && fs::equivalent(m_fichier, FichierVerrou(dossier), e);
}

bool VerrouTravail::Prend(const CString& dossier, FILE* sortie, const std::function<bool()>& interruption,
                          const std::function<void()>& pompe, const std::function<void()>& dit)
{
    m_fichier = FichierVerrou(dossier);
    m_erreur.Empty();
    bool annonce = false;
    for (;;) {
        if (m_verrou.Prend(m_fichier.c_str(), false)) return true;
        if (!m_verrou.IsOccupe()) {
            m_erreur = m_verrou.GetErreur();
            return false;
        }
        if (!annonce) {
            if (sortie)
                std::fprintf(sortie, "  waiting: another run holds the work folder %s\n",
                             fs::path(m_fichier).parent_path().c_str());
            if (dit) dit();
            annonce = true;
        }
        // Asked only after a failed try: a free lock is taken even when an interruption is already
        // due.
        if (interruption && interruption()) {
            m_erreur = "the wait for the work folder was interrupted";
            return false;
        }
        if (pompe) pompe();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
