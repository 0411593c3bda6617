/*
 * Chooses the path of a decoder's file from the environment, tells whether output and input are
 * one file, and carries an output from Ouvre to Termine. SortieDecodeur keeps the path given to
 * Ouvre because Termine needs it again after the stream is finished. Failures come back as an
 * empty string, null or false with the reason in errno, so read errno before any other call.
 */
#include "apps/cad-decoders/shared/FichiersDecodeur.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/RetraitSurSignal.h"
#include "platform/win32/WinFile.h"

namespace {

// The user's private folder of decoder files under a parent folder, made when missing.
std::string DossierPrive(const std::string& parent)
{
    const std::string dossier = parent + "/orvanix-decodeurs";
    // An existing folder is accepted here and judged below. lstat does not follow a link, so a
    // link at this name fails the folder test; mode 0755 fails too, since 0755 & 077 is 055.
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
    struct stat etat;
    if (::lstat(dossier.c_str(), &etat) != 0) return std::string();
    if (!S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid() || (etat.st_mode & 077) != 0) {
        errno = EPERM;
        return std::string();
    }
    return dossier;
}

} // namespace

std::string CheminDecodeur(const char* nom)
{
    const char* tmp = std::getenv("XHMTMP");
    if (tmp && *tmp) return std::string(tmp) + "\\" + nom;
    const char* execution = std::getenv("XDG_RUNTIME_DIR");
    std::string dossier;
    // A relative value counts as unset and falls back to HOME.
    if (execution && execution[0] == '/') {
        dossier = DossierPrive(execution);
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            errno = ENOENT;
            return std::string();
        }
        const std::string cache = std::string(home) + "/.cache";
        if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
        dossier = DossierPrive(cache);
    }
    return dossier.empty() ? std::string() : dossier + "/" + nom;
}

std::string SortieParDefaut() { return CheminDecodeur("interfac"); }

bool SortieEstEntree(const std::string& sortie, const std::string& entree)
{
    const CString s = CheminHote(sortie.c_str()), e = CheminHote(entree.c_str());
    struct stat a, b;
    // An output that does not exist yet fails stat and so cannot be the input. stat follows links,
    // and device plus inode also match hard links.
    if (s.IsEmpty() || e.IsEmpty() || ::stat(s, &a) != 0 || ::stat(e, &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FILE* OuvreSortie(const std::string& chemin)
{
    const CString hote = CheminHote(chemin.c_str());
    if (hote.IsEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    const int fd = ::open(hote.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "wb");
    // When fdopen fails the descriptor still belongs to this function, which has to close it.
    if (!f) ::close(fd);
    return f;
}

void RendInscriptible(const std::string& chemin)
{
    const CString hote = CheminHote(chemin.c_str());
    struct stat etat;
    // Only a regular file is changed, and its other mode bits stay: 0444 becomes 0644.
    if (hote.IsEmpty() || ::lstat(hote, &etat) != 0 || !S_ISREG(etat.st_mode)) return;
    ::chmod(hote, (etat.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

bool SortieDecodeur::Ouvre(const std::string& chemin)
{
    m_chemin = chemin;
    RetireTemporairesSurSignal();
    return m_fichier.OuvreSortie(chemin.c_str());
}

int SortieDecodeur::Termine(FILE* entree, int code, const char* erreurEcriture)
{
    if (entree) std::fclose(entree);
    bool complete = true;
    if (code == 0)
        complete = m_fichier.Termine();
    else
        m_fichier.Abandonne();
    RendInscriptible(m_chemin);
    // Code 6 replaces only a success; a run that already failed keeps its own code.
    if (code == 0 && !complete) {
        if (erreurEcriture) std::printf("%s", erreurEcriture);
        return 6;
    }
    return code;
}
