#include "services/users/CPassationUtilisateur.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/users/CUser.h"

namespace {

const char kEntete[] = "Passation Orvanix8";
constexpr size_t kOctetsJeton = 32;

// A folder of this system user's alone: a real folder (not a link), owned, no access for others.
bool IsDossierPrive(const std::string& dossier)
{
    struct stat etat {};
    if (::lstat(dossier.c_str(), &etat) != 0) return false;
    return S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() && (etat.st_mode & 077) == 0;
}

// The record's name: the hash of the token, so that the folder's listing gives no token away.
std::string NomRecord(const std::string& jeton)
{
    unsigned char empreinte[crypto_generichash_BYTES];
    crypto_generichash(empreinte, sizeof empreinte, reinterpret_cast<const unsigned char*>(jeton.data()), jeton.size(),
                       nullptr, 0);
    char hex[2 * sizeof empreinte + 1];
    sodium_bin2hex(hex, sizeof hex, empreinte, sizeof empreinte);
    return hex;
}

// Removes the records whose time is long past (a program that never claimed its record, a
// launcher that ended without removing it).
void NettoieAnciens(const std::string& dossier, std::time_t maintenant)
{
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string chemin = dossier + "/" + e->d_name;
        struct stat etat {};
        if (::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) &&
            etat.st_mtime + 5 * CPassationUtilisateur::kDuree < maintenant)
            ::unlink(chemin.c_str());
    }
    ::closedir(d);
}

// Reads a claimed record: a regular file of this system user's alone, whole.
bool LitRecord(const std::string& chemin, std::string& contenu)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat etat {};
    bool bon = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
               (etat.st_mode & 077) == 0 && etat.st_size < 4096;
    char tampon[4096];
    ssize_t n = bon ? ::read(fd, tampon, sizeof tampon) : -1;
    ::close(fd);
    if (n <= 0) return false;
    contenu.assign(tampon, size_t(n));
    return true;
}

} // namespace

std::string CPassationUtilisateur::GetDossier()
{
    std::string dossier;
    if (const char* reglage = std::getenv("ORVANIX_PASSATIONS"); reglage && *reglage)
        dossier = reglage;
    else if (const char* execution = std::getenv("XDG_RUNTIME_DIR"); execution && *execution)
        dossier = std::string(execution) + "/orvanix8-passations";
    else
        dossier = "/tmp/orvanix8-passations-" + std::to_string(::geteuid());
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
    return IsDossierPrive(dossier) ? dossier : std::string();
}

std::string CPassationUtilisateur::Prepare(const char* nomUtilisateur, std::time_t maintenant)
{
    Revoque();
    if (!nomUtilisateur || !*nomUtilisateur || std::strchr(nomUtilisateur, '\n') || sodium_init() < 0)
        return std::string();
    const std::string dossier = GetDossier();
    if (dossier.empty()) return std::string();
    NettoieAnciens(dossier, maintenant);

    unsigned char aleas[kOctetsJeton];
    randombytes_buf(aleas, sizeof aleas);
    char hex[2 * kOctetsJeton + 1];
    sodium_bin2hex(hex, sizeof hex, aleas, sizeof aleas);
    sodium_memzero(aleas, sizeof aleas);
    const std::string jeton = hex;
    sodium_memzero(hex, sizeof hex);

    const std::string chemin = dossier + "/" + NomRecord(jeton);
    const std::string contenu =
        std::string(kEntete) + "\n" + std::to_string(static_cast<long long>(maintenant)) + "\n" + nomUtilisateur + "\n";
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string();
    const bool ecrit = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
    if (::close(fd) != 0 || !ecrit) {
        ::unlink(chemin.c_str());
        return std::string();
    }
    m_record = chemin;
    return jeton;
}

void CPassationUtilisateur::Revoque()
{
    if (m_record.empty()) return;
    ::unlink(m_record.c_str());
    m_record.clear();
}

HPROCESSUS CPassationUtilisateur::Lance(const char* programme, const std::vector<std::string>& arguments,
                                        const CUser& utilisateur)
{
    const std::string jeton = Prepare(utilisateur.GetNom());
    if (jeton.empty()) return LanceProcessus(programme, arguments);
    HPROCESSUS processus = LanceProcessusAvecTexte(programme, arguments, kVariable, jeton);
    if (!processus) Revoque();
    return processus;
}

bool AccepteUtilisateurTransmis(const char* nomUtilisateur, std::time_t maintenant)
{
    std::string jeton = LitTexteHerite(CPassationUtilisateur::kVariable);
    if (jeton.size() != 2 * kOctetsJeton || !nomUtilisateur || sodium_init() < 0) return false;
    const std::string dossier = CPassationUtilisateur::GetDossier();
    if (dossier.empty()) return false;
    const std::string chemin = dossier + "/" + NomRecord(jeton);
    sodium_memzero(jeton.data(), jeton.size());
    // The claim is a rename: of two programs holding the same token, one alone gets the record.
    const std::string pris = chemin + ".pris" + std::to_string(::getpid());
    if (::rename(chemin.c_str(), pris.c_str()) != 0) return false;
    std::string contenu;
    const bool lu = LitRecord(pris, contenu);
    ::unlink(pris.c_str());
    return lu && RecordPassationValide(contenu, nomUtilisateur, maintenant);
}

bool RecordPassationValide(const std::string& contenu, const char* nomUtilisateur, std::time_t maintenant)
{
    if (!nomUtilisateur) return false;
    const std::string attendu = std::string(kEntete) + "\n";
    if (contenu.compare(0, attendu.size(), attendu) != 0) return false;
    const char* temps = contenu.c_str() + attendu.size();
    char* fin = nullptr;
    const long long ecrit = std::strtoll(temps, &fin, 10);
    if (fin == temps || *fin != '\n') return false;
    // The rest is the name and its end of line, nothing more (a NUL inside ends no comparison).
    if (contenu.compare(size_t(fin + 1 - contenu.c_str()), std::string::npos, std::string(nomUtilisateur) + "\n") != 0)
        return false;
    // A record from the future (a clock set back) is no better than an old one.
    return ecrit <= maintenant + 5 && maintenant - ecrit <= CPassationUtilisateur::kDuree;
}
