#include "platform/win32/FichierSortie.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/ModeCreation.h"
#include "platform/win32/WinFile.h"

namespace {

// Copies a file's bytes to the stream: 0, or the error. For an append (ajout) the file is
// opened without following a link, and a missing file or one that is not a regular file has
// nothing to copy.
int CopieContenu(const std::string& hote, FILE* flux, bool ajout)
{
    const int fd = ::open(hote.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (ajout ? O_NOFOLLOW : 0));
    if (fd < 0) return ajout ? 0 : errno;
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        const int erreur = errno ? errno : EINVAL;
        ::close(fd);
        return ajout ? 0 : erreur;
    }
    char tampon[65536];
    int erreur = 0;
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            erreur = errno;
            break;
        }
        errno = 0;
        if (std::fwrite(tampon, 1, size_t(n), flux) != size_t(n)) {
            erreur = errno ? errno : EIO;
            break;
        }
    }
    ::close(fd);
    return erreur;
}

// The descriptor of this process that a host path names itself: /dev/stdout, /dev/stderr,
// /dev/fd/N or /proc/self/fd/N; -1 for any other path.
int DescripteurDuNom(const std::string& hote)
{
    if (hote == "/dev/stdout") return 1;
    if (hote == "/dev/stderr") return 2;
    for (const char* dossier : {"/dev/fd/", "/proc/self/fd/"}) {
        const size_t n = std::strlen(dossier);
        if (hote.compare(0, n, dossier) != 0 || hote.size() == n || hote.size() > n + 6) continue;
        if (hote.find_first_not_of("0123456789", n) != std::string::npos) continue;
        return std::atoi(hote.c_str() + n);
    }
    return -1;
}

// The descriptor of this process that a host path names, directly or through links; -1 for
// any other path.
int DescripteurNomme(std::string hote)
{
    for (int sauts = 0; sauts < 40; ++sauts) {
        if (const int descripteur = DescripteurDuNom(hote); descripteur >= 0) return descripteur;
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

// True when the target is a stream rather than a file: a pipe, a socket, or a character
// device (a terminal, /dev/null), which hold no content to keep, and over which a renamed file
// would take the place of the device for everyone. Through a link only a pipe, a socket or a
// terminal is written to, so that a link can never aim the text at another device.
bool EcritureDirecte(const std::string& hote)
{
    struct stat lien, cible;
    if (::lstat(hote.c_str(), &lien) != 0 || ::stat(hote.c_str(), &cible) != 0) return false;
    if (S_ISFIFO(cible.st_mode) || S_ISSOCK(cible.st_mode)) return true;
    if (!S_ISCHR(cible.st_mode)) return false;
    if (!S_ISLNK(lien.st_mode)) return true;
    const int fd = ::open(hote.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool terminal = ::isatty(fd);
    ::close(fd);
    return terminal;
}

} // namespace

FichierSortie::~FichierSortie() { Abandonne(); }

std::string FichierSortie::PrefixeTemporaire(const std::string& feuille)
{
    // A name the folder takes holds 255 bytes: the leaf is cut so that its temporary file's
    // name fits whenever the leaf does.
    constexpr size_t LONGUEUR_NOM = 255, AJOUT = 8; // ".", "." and six characters
    return "." + feuille.substr(0, std::min(feuille.size(), LONGUEUR_NOM - AJOUT)) + ".";
}

void FichierSortie::Echoue(int erreur) { m_erreur = std::strerror(erreur ? erreur : EIO); }

bool FichierSortie::Debute(const char* chemin, bool ajout)
{
    Abandonne();
    m_chemin = chemin ? chemin : "";
    m_erreur.Empty();
    m_erreurEcriture = 0;
    m_hote = CheminHote(m_chemin.c_str()).str();
    if (m_hote.empty() || m_hote.back() == '/') {
        Echoue(ENOENT);
        return false;
    }
    // A descriptor named itself (/dev/stdout…) is written where it goes: a file renamed over
    // its name would replace the system's link for everyone.
    if (const int nomme = DescripteurDuNom(m_hote); nomme >= 0) {
        const int fd = ::fcntl(nomme, F_DUPFD_CLOEXEC, 0);
        m_pFlux = fd < 0 ? nullptr : ::fdopen(fd, ajout ? "a" : "w");
        if (!m_pFlux) {
            Echoue(errno);
            if (fd >= 0) ::close(fd);
        }
        return m_pFlux != nullptr;
    }
    if (EcritureDirecte(m_hote)) {
        m_pFlux = std::fopen(m_hote.c_str(), ajout ? "ae" : "we");
        if (!m_pFlux) Echoue(errno);
        return m_pFlux != nullptr;
    }
    // A block device is no file to replace (a disk, as root), nor a stream to write to; nor is
    // a link to one (a /dev link to a disk), which a renamed file would replace.
    struct stat present, vise;
    if ((::lstat(m_hote.c_str(), &present) == 0 && S_ISBLK(present.st_mode)) ||
        (::stat(m_hote.c_str(), &vise) == 0 && S_ISBLK(vise.st_mode))) {
        Echoue(EPERM);
        return false;
    }
    const size_t barre = m_hote.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? std::string() : m_hote.substr(0, barre + 1);
    const std::string feuille = barre == std::string::npos ? m_hote : m_hote.substr(barre + 1);
    std::string modele = dossier + FichierSortie::PrefixeTemporaire(feuille) + "XXXXXX";
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0) {
        Echoue(errno);
        return false;
    }
    // The mode of the file it replaces, else that of a new file.
    struct stat etat;
    const mode_t mode = ::lstat(m_hote.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) ? (etat.st_mode & 07777)
                                                                                     : ModeCreation(m_hote, 0644);
    ::fchmod(fd, mode);
    m_pFlux = ::fdopen(fd, "w");
    if (!m_pFlux) {
        Echoue(errno);
        ::close(fd);
        ::unlink(modele.c_str());
        return false;
    }
    m_temporaire = modele;
    if (ajout && (m_erreurEcriture = CopieContenu(m_hote, m_pFlux, true)) != 0) {
        Echoue(m_erreurEcriture);
        Abandonne();
        return false;
    }
    return true;
}

bool FichierSortie::Ouvre(const char* chemin) { return Debute(chemin, false); }

bool FichierSortie::OuvreEnAjout(const char* chemin) { return Debute(chemin, true); }

bool FichierSortie::OuvreSortie(const char* chemin)
{
    const int direct = OuvreSortieEnPlace(chemin ? chemin : "");
    if (direct < 0 && errno == 0) return Ouvre(chemin);
    Abandonne();
    m_chemin = chemin ? chemin : "";
    m_erreur.Empty();
    m_erreurEcriture = 0;
    m_hote = CheminHote(m_chemin.c_str()).str();
    if (direct < 0) {
        Echoue(errno);
        return false;
    }
    m_pFlux = ::fdopen(direct, "wb");
    if (!m_pFlux) {
        Echoue(errno);
        ::close(direct);
    }
    return m_pFlux != nullptr;
}

bool FichierSortie::Ecrit(const char* texte)
{
    if (!m_pFlux || m_erreurEcriture) return false;
    errno = 0;
    const size_t n = texte ? std::strlen(texte) : 0;
    if (n && std::fwrite(texte, 1, n, m_pFlux) != n) {
        m_erreurEcriture = errno ? errno : EIO;
        return false;
    }
    return true;
}

bool FichierSortie::EcritLigne(const char* texte) { return Ecrit(texte) && Ecrit("\n"); }

bool FichierSortie::Termine()
{
    if (!m_pFlux) {
        if (m_erreur.IsEmpty()) Echoue(EBADF);
        return false;
    }
    errno = 0;
    int erreur = m_erreurEcriture;
    if (!erreur && (std::fflush(m_pFlux) != 0 || std::ferror(m_pFlux))) erreur = errno ? errno : EIO;
    const int fermeture = std::fclose(m_pFlux);
    m_pFlux = nullptr;
    if (!erreur && fermeture != 0) erreur = errno ? errno : EIO;
    // A stream written straight to has nothing to rename.
    if (!erreur && !m_temporaire.empty() && std::rename(m_temporaire.c_str(), m_hote.c_str()) != 0) erreur = errno;
    if (erreur) {
        Echoue(erreur);
        if (!m_temporaire.empty()) ::unlink(m_temporaire.c_str());
        m_temporaire.clear();
        return false;
    }
    m_temporaire.clear();
    return true;
}

void FichierSortie::Abandonne()
{
    if (m_pFlux) std::fclose(m_pFlux);
    m_pFlux = nullptr;
    if (!m_temporaire.empty()) ::unlink(m_temporaire.c_str());
    m_temporaire.clear();
}

bool CopieFichierSur(const char* source, const char* cible, CString& erreur)
{
    FichierSortie sortie;
    if (!sortie.Ouvre(cible)) {
        erreur = sortie.GetErreur();
        return false;
    }
    if (const int code = CopieContenu(CheminHote(source).str(), sortie.GetFlux(), false)) {
        erreur = std::strerror(code);
        return false;
    }
    if (!sortie.Termine()) {
        erreur = sortie.GetErreur();
        return false;
    }
    return true;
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
    // A disk (the name, or a link to it) is no output to write over, as for a file renamed.
    if (S_ISBLK(etat.st_mode)) {
        errno = EPERM;
        return -1;
    }
    if (!S_ISREG(etat.st_mode)) return OuvreAppareil(hote);
    errno = 0;
    return -1;
}

FILE* OuvreEcritureSansLien(const char* chemin, bool ajout)
{
    const std::string hote = CheminHote(chemin ? chemin : "").str();
    if (hote.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    const int drapeaux = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (ajout ? O_APPEND : O_TRUNC);
    const mode_t mode = ModeCreation(hote, 0644);
    int fd = ::open(hote.c_str(), drapeaux, mode);
    struct stat etat;
    if (fd < 0 && errno == ELOOP && ::lstat(hote.c_str(), &etat) == 0 && S_ISLNK(etat.st_mode) &&
        ::unlink(hote.c_str()) == 0)
        fd = ::open(hote.c_str(), drapeaux | O_EXCL, mode);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, ajout ? "a" : "w");
    if (!f) ::close(fd);
    return f;
}
