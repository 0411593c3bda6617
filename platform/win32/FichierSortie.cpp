#include "platform/win32/FichierSortie.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/GardeOuverture.h"
#include "platform/win32/ModeCreation.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/RetraitSurSignal.h"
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

// Creates a new file of the prefix and six random characters, exclusively (so never through a
// link), with the mode less the umask: the descriptor and its name, or -1 (errno set).
int CreeTemporaire(const std::string& prefixe, mode_t mode, std::string& nom)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        unsigned char hasard[6];
        if (::getrandom(hasard, sizeof hasard, 0) != ssize_t(sizeof hasard)) return -1;
        nom = prefixe;
        for (unsigned char c : hasard) nom += lettres[c % (sizeof lettres - 1)];
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Puts the folder's entries on the disk after a rename, so that the new name survives a crash;
// a folder that cannot be opened or synced changes nothing of the file already written.
void SynchroniseDossier(const std::string& hote)
{
    const size_t barre = hote.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : hote.substr(0, barre);
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FichierSortie::~FichierSortie() { Abandonne(); }

ssize_t FichierSortie::EcritDescripteur(void* cookie, const char* octets, size_t taille)
{
    auto* f = static_cast<FichierSortie*>(cookie);
    size_t fait = 0;
    while (fait < taille) {
        const ssize_t n = ::write(f->m_fd, octets + fait, taille - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!f->m_erreurEcriture) f->m_erreurEcriture = n < 0 ? errno : ENOSPC;
            return ssize_t(fait);
        }
        fait += size_t(n);
    }
    return ssize_t(fait);
}

int FichierSortie::PlaceDescripteur(void* cookie, off64_t* position, int origine)
{
    const off64_t ici = ::lseek64(static_cast<FichierSortie*>(cookie)->m_fd, *position, origine);
    if (ici < 0) return -1;
    *position = ici;
    return 0;
}

int FichierSortie::FermeDescripteur(void* cookie)
{
    auto* f = static_cast<FichierSortie*>(cookie);
    const int fermeture = ::close(f->m_fd);
    f->m_fd = -1;
    return fermeture;
}

int FichierSortie::GetDescripteur() const
{
    if (!m_pFlux) return -1;
    return m_fd >= 0 ? m_fd : ::fileno(m_pFlux);
}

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
    if (!IsOuvertureAutorisee(m_hote.c_str(), true)) {
        Echoue(EACCES);
        return false;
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
    // The file it replaces gives its mode and group (a private file stays private, a file
    // shared with a group stays shared); a new file takes the usual mode less the umask.
    struct stat etat;
    const bool remplace = ::lstat(m_hote.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
    std::string modele;
    int fd = -1;
    {
        // Noted as soon as it exists, before a stop by a signal may come.
        SignauxArretRetenus retenus;
        fd = CreeTemporaire(dossier + FichierSortie::PrefixeTemporaire(feuille), ModeCreation(m_hote, 0666), modele);
        if (fd >= 0) m_place = NoteTemporaire(modele.c_str());
    }
    if (fd < 0) {
        Echoue(errno);
        return false;
    }
    if (remplace) {
        // A group this user is not in cannot be kept: its rights are then given to no group.
        const bool groupe = ::fchown(fd, uid_t(-1), etat.st_gid) == 0;
        ::fchmod(fd, etat.st_mode & (groupe ? 07777 : 07707));
    }
    // The stream writes through this object, which keeps the reason of the first write that
    // fails (a full disk), whoever writes to the stream.
    m_fd = fd;
    m_pFlux = ::fopencookie(this, "w",
                            {nullptr, &FichierSortie::EcritDescripteur, &FichierSortie::PlaceDescripteur,
                             &FichierSortie::FermeDescripteur});
    if (!m_pFlux) {
        Echoue(errno);
        ::close(fd);
        m_fd = -1;
        m_temporaire = modele;
        RetireTemporaire(true);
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

bool FichierSortie::OuvreCible(const char* chemin)
{
    if (Ouvre(chemin)) return true;
    const CString resolu = ResoudCheminRaccourci(chemin ? chemin : "");
    if (resolu == CString(chemin ? chemin : "")) return false;
    const CString erreur = m_erreur;
    if (Ouvre(resolu)) return true;
    m_chemin = chemin;
    m_erreur = erreur;
    return false;
}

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
        if (!m_erreurEcriture) m_erreurEcriture = errno ? errno : EIO;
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
    if (!erreur && (std::fflush(m_pFlux) != 0 || std::ferror(m_pFlux)))
        erreur = m_erreurEcriture ? m_erreurEcriture : errno ? errno : EIO;
    // On the disk before it takes the target's place: a crash after the rename never leaves
    // an empty file where the old one was.
    if (!erreur && !m_temporaire.empty() && ::fsync(m_fd) != 0) erreur = errno;
    const int fermeture = std::fclose(m_pFlux);
    m_pFlux = nullptr;
    if (!erreur && fermeture != 0) erreur = errno ? errno : EIO;
    // A stream written straight to has nothing to rename.
    if (!erreur && !m_temporaire.empty() && std::rename(m_temporaire.c_str(), m_hote.c_str()) != 0) erreur = errno;
    if (erreur) {
        Echoue(erreur);
        RetireTemporaire(true);
        return false;
    }
    if (!m_temporaire.empty()) SynchroniseDossier(m_hote);
    RetireTemporaire(false);
    return true;
}

void FichierSortie::Abandonne()
{
    if (m_pFlux) std::fclose(m_pFlux);
    m_pFlux = nullptr;
    RetireTemporaire(true);
}

void FichierSortie::RetireTemporaire(bool supprime)
{
    if (supprime && !m_temporaire.empty()) ::unlink(m_temporaire.c_str());
    m_temporaire.clear();
    OublieTemporaire(m_place);
    m_place = -1;
}

bool CopieFichierSur(const char* source, const char* cible, CString& erreur)
{
    if (!IsOuvertureAutorisee(CheminHote(source).c_str(), false)) {
        erreur = std::strerror(EACCES);
        return false;
    }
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
    if (!IsOuvertureAutorisee(hote, true)) return -1;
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
    if (!IsOuvertureAutorisee(hote.c_str(), true)) return nullptr;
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
