#include "apps/cad-decoders/shared/FichiersDecodeur.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/WinFile.h"

namespace {

// The user's private folder of decoder files under a parent folder, made when missing.
std::string DossierPrive(const std::string& parent)
{
    const std::string dossier = parent + "/orvanix-decodeurs";
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
    struct stat etat;
    if (::lstat(dossier.c_str(), &etat) != 0) return std::string();
    if (!S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid() || (etat.st_mode & 077) != 0) {
        errno = EPERM;
        return std::string();
    }
    return dossier;
}

// The descriptor of this process that a host path names, directly or through links:
// /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N; -1 for any other path.
int DescripteurNomme(std::string hote)
{
    for (int sauts = 0; sauts < 40; ++sauts) {
        if (hote == "/dev/stdout") return 1;
        if (hote == "/dev/stderr") return 2;
        for (const char* dossier : {"/dev/fd/", "/proc/self/fd/"}) {
            const size_t n = std::strlen(dossier);
            if (hote.compare(0, n, dossier) != 0 || hote.size() == n || hote.size() > n + 6) continue;
            if (hote.find_first_not_of("0123456789", n) != std::string::npos) continue;
            return std::atoi(hote.c_str() + n);
        }
        char cible[PATH_MAX];
        const ssize_t lu = ::readlink(hote.c_str(), cible, sizeof cible - 1);
        if (lu <= 0) return -1;
        std::string suivant(cible, size_t(lu));
        if (suivant[0] != '/') suivant = hote.substr(0, hote.rfind('/') + 1) + suivant;
        hote = suivant;
    }
    return -1;
}

// Opens an existing device, pipe or socket for writing in place, through the links that lead
// to it. The open file is checked again: a name that became a regular file or a folder since
// it was looked at is refused, never emptied or written through a link.
int OuvreAppareil(const CString& hote)
{
    const int fd = ::open(hote.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || S_ISREG(etat.st_mode) || S_ISDIR(etat.st_mode)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

} // namespace

std::string CheminDecodeur(const char* nom)
{
    const char* tmp = std::getenv("XHMTMP");
    if (tmp && *tmp) return std::string(tmp) + "\\" + nom;
    const char* execution = std::getenv("XDG_RUNTIME_DIR");
    std::string dossier;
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
    if (!f) ::close(fd);
    return f;
}

void RendInscriptible(const std::string& chemin)
{
    const CString hote = CheminHote(chemin.c_str());
    struct stat etat;
    if (hote.IsEmpty() || ::lstat(hote, &etat) != 0 || !S_ISREG(etat.st_mode)) return;
    ::chmod(hote, (etat.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

int OuvreSortieEnPlace(const std::string& chemin)
{
    const CString hote = CheminHote(chemin.c_str());
    errno = 0;
    if (hote.IsEmpty()) return -1;
    // The standard output (or another descriptor the program was given) is written where it
    // goes, a redirected file included: a file put in place of /dev/stdout would replace the
    // system's link.
    if (const int descripteur = DescripteurNomme(hote.str()); descripteur >= 0) {
        if (descripteur == STDOUT_FILENO) std::fflush(stdout);
        return ::fcntl(descripteur, F_DUPFD_CLOEXEC, 3);
    }
    struct stat etat;
    if (::stat(hote, &etat) != 0) {
        errno = 0;
        return -1;
    }
    if (S_ISDIR(etat.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (!S_ISREG(etat.st_mode)) return OuvreAppareil(hote);
    errno = 0;
    return -1;
}

bool SortieDecodeur::Ouvre(const std::string& chemin)
{
    m_chemin = chemin;
    if (const int direct = OuvreSortieEnPlace(chemin); direct >= 0) {
        m_direct = ::fdopen(direct, "wb");
        if (!m_direct) ::close(direct);
        return m_direct != nullptr;
    }
    return errno == 0 && m_fichier.Ouvre(chemin.c_str());
}

int SortieDecodeur::Termine(FILE* entree, int code, const char* erreurEcriture)
{
    if (entree) std::fclose(entree);
    bool complete = true;
    if (m_direct) {
        complete = std::fclose(m_direct) == 0;
        m_direct = nullptr;
    } else if (code == 0) {
        complete = m_fichier.Termine();
    } else {
        m_fichier.Abandonne();
    }
    RendInscriptible(m_chemin);
    if (code == 0 && !complete) {
        if (erreurEcriture) std::printf("%s", erreurEcriture);
        return 6;
    }
    return code;
}
