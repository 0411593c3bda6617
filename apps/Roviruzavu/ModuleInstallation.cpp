#include "apps/Roviruzavu/ModuleInstallation.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "apps/Roviruzavu/CFileList.h"
#include "apps/Wendrel/CFileFinder.h"
#include "platform/com/RegistreCom.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace fs = std::filesystem;

namespace {

// What the entries may declare against the archive's size (a module's files do not shrink a
// hundredfold), and the room allowed whatever the ratio.
constexpr uint64_t kRapportArchive = 100;
constexpr uint64_t kTaillePermise = uint64_t(16) << 20;

std::string Hote(const CString& chemin) { return std::string(CheminHote(chemin).c_str()); }

// The signals that take an unfinished installation back before they end the program.
constexpr int kSignauxFin[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The archive copy in use, as a host path, for the signal handler: unlink is all it may call.
char copieEnCours[4096];
volatile sig_atomic_t copieArmee = 0;

void ArmeCopie(const std::string& hote)
{
    copieArmee = 0;
    if (hote.size() >= sizeof copieEnCours) return;
    std::memcpy(copieEnCours, hote.c_str(), hote.size() + 1);
    copieArmee = 1;
}

void DesarmeCopie(const std::string& hote)
{
    if (copieArmee && hote == copieEnCours) copieArmee = 0;
}

// The files and folders the installation in progress made, for the signal handler: host paths
// each ended by a NUL, in creation order, in a buffer sized before the extraction starts so that
// it never moves while it is armed.
char* creesEnCours = nullptr;
std::atomic<size_t> octetsCrees{0};
static_assert(std::atomic<size_t>::is_always_lock_free, "read by a signal handler");

void ArmeCrees(std::vector<char>& journal)
{
    octetsCrees = 0;
    creesEnCours = journal.empty() ? nullptr : journal.data();
}

void DesarmeCrees()
{
    octetsCrees = 0;
    creesEnCours = nullptr;
}

// Notes a path that the extraction is about to make (or may make: its partial file), when the
// journal has room for it (it was sized for every path the archive's names give).
void NoteCree(const std::vector<char>& journal, const std::string& chemin)
{
    const size_t utilises = octetsCrees;
    if (!creesEnCours || utilises + chemin.size() + 1 > journal.size()) return;
    std::memcpy(creesEnCours + utilises, chemin.c_str(), chemin.size() + 1);
    octetsCrees = utilises + chemin.size() + 1;
}

// A journal record that starts with this byte names the place where a file the extraction
// replaces was kept; the record before it is that file's own path.
constexpr char kMarqueEcarte = '\x01';

// Removes what the journal names, last made first, and puts the files kept aside back; only
// unlink, rmdir and rename, which a signal handler may call (a folder that still holds
// something is left).
void RetireCrees()
{
    char* const octets = creesEnCours;
    if (!octets) return;
    for (size_t fin = octetsCrees; fin > 0;) {
        size_t debut = fin - 1;
        while (debut > 0 && octets[debut - 1] != '\0') --debut;
        if (octets[debut] == kMarqueEcarte && debut > 0) {
            size_t original = debut - 1;
            while (original > 0 && octets[original - 1] != '\0') --original;
            ::rename(octets + debut + 1, octets + original);
            fin = original;
            continue;
        }
        if (::unlink(octets + debut) != 0) ::rmdir(octets + debut);
        fin = debut;
    }
    octetsCrees = 0;
}

// The registration in progress, for the signal handler: 0 none, 1 writing its values, or
// kSignalDiffere + the signal that came meanwhile and waits for the end of the writes.
constexpr int kSignalDiffere = 100;
std::atomic<int> enregistrement{0};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");

void SignalFin(int signal);

void ArmeSignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SignalFin;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Removes the copy and what the unfinished installation extracted, then lets the signal end
// the program by its default action (the handler was reset when it was entered; the signal
// raised again is delivered once it returns). While the registration writes its values, on
// whichever thread the signal comes, it is only noted (the handler armed again): the
// registration ends the program once they are written.
void SignalFin(int signal)
{
    int enCours = 1;
    if (enregistrement.compare_exchange_strong(enCours, kSignalDiffere + signal)) {
        ArmeSignal(signal);
        return;
    }
    RetireCrees();
    if (copieArmee) ::unlink(copieEnCours);
    copieArmee = 0;
    ::raise(signal);
}

std::string DossierTemporaire()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// "Module-XXXXXX.zip", as mkstemps makes them.
bool NomDeCopie(const std::string& nom)
{
    return nom.size() == 17 && nom.compare(0, 7, "Module-") == 0 && nom.compare(13, 4, ".zip") == 0;
}

// A folder name of one component: no separator, not "." or "..", no drive.
bool NomDossierSur(const CString& nom)
{
    return !nom.IsEmpty() && nom != "." && nom != ".." && nom.FindOneOf("\\/:") < 0;
}

// A class identifier as registry key names hold it: braces around hexadecimal digits and dashes.
bool ClsidValide(const CString& c)
{
    if (c.GetLength() != 38 || c[0] != '{' || c[37] != '}') return false;
    for (int i = 1; i < 37; ++i) {
        const char x = c[i];
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (x != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(x)))
            return false;
    }
    return true;
}

// True when the host path lies inside the folder or is the folder (both resolved, links followed).
bool Dedans(const fs::path& chemin, const fs::path& dossier)
{
    std::error_code ec1, ec2;
    const fs::path c = fs::weakly_canonical(chemin, ec1), d = fs::weakly_canonical(dossier, ec2);
    if (ec1 || ec2) return false;
    const fs::path r = c.lexically_relative(d);
    return !r.empty() && *r.begin() != "..";
}

// The room left on the disk that holds the folder, or would hold it; no bound when unknown
// (the writes then say what does not fit).
uint64_t PlaceLibre(fs::path dossier)
{
    std::error_code ec;
    while (!dossier.empty() && !fs::exists(dossier, ec) && dossier != dossier.parent_path())
        dossier = dossier.parent_path();
    const fs::space_info place = fs::space(dossier, ec);
    return ec ? UINT64_MAX : uint64_t(place.available);
}

CString Octets(uint64_t n)
{
    CString t;
    t.Format("%llu", static_cast<unsigned long long>(n));
    return t;
}

bool EcritValeur(HKEY racine, const CString& cle, const char* nom, const CString& donnees)
{
    HKEY base = nullptr, k = nullptr;
    if (RegConnectRegistry(nullptr, racine, &base) != ERROR_SUCCESS) return false;
    DWORD disposition = 0;
    bool ok = RegCreateKeyEx(base, cle, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &k,
                             &disposition) == ERROR_SUCCESS;
    if (ok)
        ok = RegSetValueEx(k, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(donnees.c_str()),
                           DWORD(donnees.GetLength() + 1)) == ERROR_SUCCESS;
    if (k) RegCloseKey(k);
    RegCloseKey(base);
    return ok;
}

void SupprimeCle(HKEY racine, const CString& cle)
{
    HKEY base = nullptr;
    if (RegConnectRegistry(nullptr, racine, &base) != ERROR_SUCCESS) return;
    RegDeleteKey(base, cle);
    RegCloseKey(base);
}

// The name an entry lands under, as this system's paths are matched: separators as '/',
// empty and "." components dropped, letters lowered (two names differing only by case are one
// file to the CAD host).
std::string CleEntree(const CString& nom)
{
    CString n = nom;
    n.Replace('\\', '/');
    n.MakeLower();
    std::string cle = fs::path(n.c_str()).lexically_normal().generic_string();
    while (!cle.empty() && cle.back() == '/') cle.pop_back();
    if (cle == ".") cle.clear();
    return cle;
}

// Nothing stands at the path, not even a link.
bool Absent(const fs::path& p)
{
    std::error_code ec;
    return !fs::exists(fs::symlink_status(p, ec));
}

// The suffix of the name a replaced file is kept under, and the most numbers tried after it.
constexpr char kSuffixeEcarte[] = ".ancien";
constexpr int kEssaisEcarte = 100;

// Renames an entry of a folder without replacing one: 0, or the error. A file system that has no
// such rename gets a plain one after a look that the new name is free.
int RenommeDansDossier(int dossier, const char* de, const char* vers)
{
    if (::renameat2(dossier, de, dossier, vers, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat etat;
    if (::fstatat(dossier, vers, &etat, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(dossier, de, dossier, vers) == 0 ? 0 : errno;
}

// Tries the deletion of each entry of the folder open at descripteur (taken and closed) as the
// uninstall will delete it, without deleting it: the entry is renamed beside itself and back,
// which the system allows on exactly the terms of its deletion (this process's effective rights
// and the folder's ACLs, the sticky bit, an immutable or append-only entry or folder, a
// read-only mount). Folders are opened without following links, as the removal walks them. 0,
// or the error of the first entry that could not go, with its folder's path in dossier.
int EssaieRetraits(int descripteur, const fs::path& chemin, fs::path& dossier)
{
    DIR* flux = ::fdopendir(descripteur);
    if (!flux) {
        const int erreur = errno;
        ::close(descripteur);
        dossier = chemin;
        return erreur;
    }
    std::vector<std::string> noms;
    errno = 0;
    while (const dirent* e = ::readdir(flux))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) noms.push_back(e->d_name);
    int erreur = errno;
    const int fd = ::dirfd(flux);
    for (size_t i = 0; !erreur && i < noms.size(); ++i) {
        const std::string& nom = noms[i];
        // A short name of its own (another when the folder holds it), so that the rename
        // needs no more room in the folder.
        std::string essai;
        for (int k = 0; k < kEssaisEcarte; ++k) {
            essai = ".rz" + std::to_string(k);
            erreur = RenommeDansDossier(fd, nom.c_str(), essai.c_str());
            if (erreur != EEXIST) break;
        }
        if (erreur) break;
        if ((erreur = RenommeDansDossier(fd, essai.c_str(), nom.c_str())) != 0) break;
        struct stat etat;
        if (::fstatat(fd, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(etat.st_mode)) continue;
        const int sous = ::openat(fd, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sous < 0) {
            erreur = errno;
            break;
        }
        if ((erreur = EssaieRetraits(sous, chemin / nom, dossier)) != 0) {
            ::closedir(flux);
            return erreur;
        }
    }
    ::closedir(flux);
    if (erreur) dossier = chemin;
    return erreur;
}

// The first folder of the tree (the folder itself included, links not followed) that the
// uninstall could not empty, with the reason; empty when there is none.
CString DossierNonVidable(const fs::path& racine, CString& raison)
{
    fs::path dossier = racine;
    const int descripteur = ::open(racine.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int erreur = descripteur < 0 ? errno : EssaieRetraits(descripteur, racine, dossier);
    if (!erreur) return CString();
    raison = std::strerror(erreur);
    return CheminWindows(dossier.c_str());
}

} // namespace

CModuleInstallation::CModuleInstallation(const CString& dossierProgramme) : m_dossierProgramme(dossierProgramme) {}

CModuleInstallation::~CModuleInstallation() { CloseArchive(); }

bool CModuleInstallation::ReadDescriptor()
{
    m_lignes.clear();
    std::ifstream f(Hote(m_dossierProgramme + "Module\\Module.txt"));
    if (!f) return false;
    for (std::string ligne; std::getline(f, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        m_lignes.push_back(ligne.c_str());
        if (ligne == "ENDDESCRIPTIF") break;
    }
    return true;
}

CString CModuleInstallation::GetDescriptorValue(const char* cle) const
{
    const CString motif = CString(cle) + "=";
    for (const CString& l : m_lignes) {
        const int p = l.Find(motif);
        if (p >= 0) return l.Mid(p + motif.GetLength());
    }
    return CString();
}

bool CModuleInstallation::ReserveModule(CString& erreur)
{
    const CString nom = GetDescriptorValue("NOM_MODULE");
    if (!NomDossierSur(nom)) {
        erreur.Format("Nom de module incorrect: \"%s\".", nom.c_str());
        return false;
    }
    const CString verrou = GetFichierRegistreMachine() + ".Roviruzavu-" + nom + ".lock";
    if (m_reservation.Prend(verrou, false)) return true;
    if (m_reservation.IsOccupe())
        erreur.Format("Une autre installation du module %s est en cours: attendez qu'elle se termine.", nom.c_str());
    else
        erreur.Format("Impossible de r\xe9server l'installation du module %s (%s: %s).", nom.c_str(), verrou.c_str(),
                      m_reservation.GetErreur().c_str());
    return false;
}

bool CModuleInstallation::PrepareArchive(CString& erreur)
{
    CloseArchive();
    RemoveAbandonedCopies();
    std::string modele = DossierTemporaire() + "/Module-XXXXXX.zip";
    const int d = mkstemps(modele.data(), 4); // created with the owner's rights only
    if (d < 0) {
        erreur = "Impossible de cr\xe9"
                 "er la copie de l'archive.";
        return false;
    }
    close(d);
    m_copie = CheminWindows(modele.c_str());
    ArmeCopie(modele);
    m_verrouCopie.Prend(modele.c_str(), false);
    std::error_code ec;
    fs::copy_file(Hote(m_dossierProgramme + "Module\\Module.zip"), modele, fs::copy_options::overwrite_existing, ec);
    if (ec || !m_archive.Open(m_copie)) {
        erreur.Format("Impossible d'ouvrir l'archive %sModule\\Module.zip.", m_dossierProgramme.c_str());
        return false;
    }
    return true;
}

void CModuleInstallation::PurgePath()
{
    m_noms.clear();
    for (int i = 0; i < m_archive.GetCount(); ++i) {
        CZipFileHeader e;
        m_archive.GetFileInfo(e, i);
        m_noms.push_back(e.m_szFileName);
    }
    while (!m_noms.empty()) {
        const int b = m_noms[0].Find('\\');
        if (b < 0) break;
        const CString prefixe = m_noms[0].Left(b + 1);
        for (const CString& n : m_noms)
            if (n.Left(prefixe.GetLength()) != prefixe) return;
        for (CString& n : m_noms) n = n.Mid(prefixe.GetLength());
    }
}

void CModuleInstallation::CloseArchive()
{
    // The installation has ended, either way: what it extracted is no longer taken back.
    if (creesEnCours == m_journalCrees.data()) DesarmeCrees();
    OublieEcartes();
    m_archive.Close();
    if (!m_copie.IsEmpty()) {
        const std::string hote = Hote(m_copie);
        std::error_code ec;
        fs::remove(hote, ec);
        DesarmeCopie(hote);
        m_verrouCopie.Libere();
        m_copie.Empty();
    }
}

void CModuleInstallation::InstallSignalCleanup()
{
    for (int s : kSignauxFin) ArmeSignal(s);
}

int CModuleInstallation::RemoveAbandonedCopies()
{
    const std::string dossier = DossierTemporaire();
    std::error_code ec;
    int retirees = 0;
    const time_t maintenant = ::time(nullptr);
    for (fs::directory_iterator i(dossier, ec), fin; !ec && i != fin; i.increment(ec)) {
        const std::string nom = i->path().filename().string();
        if (!NomDeCopie(nom)) continue;
        const std::string chemin = i->path().string();
        struct stat s;
        // A link, another user's file or one just made (its installer may not have locked it
        // yet) is left alone.
        if (::lstat(chemin.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != ::getuid() ||
            maintenant - s.st_mtime < 60)
            continue;
        VerrouExclusif verrou;
        if (!verrou.Prend(chemin.c_str(), false)) continue;
        if (::unlink(chemin.c_str()) == 0) ++retirees;
    }
    return retirees;
}

bool CModuleInstallation::IsSolidWorksInstalled()
{
    return !ReadRootValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Setup\\SolidWorks Folder").IsEmpty();
}

CString CModuleInstallation::ReadRegistryValue(HKEY cle, const CString& chemin)
{
    const int b = chemin.Find('\\');
    // Read whole: the server path the installer registers may be longer than a Windows path.
    if (b < 0) return LitValeurTexte(cle, chemin);
    HKEY sous = nullptr;
    if (RegOpenKeyEx(cle, chemin.Left(b), 0, KEY_ALL_ACCESS, &sous) != ERROR_SUCCESS) return CString();
    const CString valeur = ReadRegistryValue(sous, chemin.Mid(b + 1));
    RegCloseKey(sous);
    return valeur;
}

CString CModuleInstallation::ReadRootValue(HKEY racine, const CString& chemin)
{
    HKEY base = nullptr;
    if (RegConnectRegistry(nullptr, racine, &base) != ERROR_SUCCESS) return CString();
    const CString valeur = ReadRegistryValue(base, chemin);
    RegCloseKey(base);
    return valeur;
}

CString CModuleInstallation::GetInstalledServer() const
{
    return ReadRootValue(HKEY_CLASSES_ROOT, GetDescriptorValue("PATH"));
}

CString CModuleInstallation::GetModuleFolder(const CString& installation) const
{
    return installation + GetDescriptorValue("NOM_MODULE");
}

bool CModuleInstallation::ExtractModule(const CString& installation, CString& erreur,
                                        const std::function<void(const CString&)>& afficheEntree, uint64_t espaceLibre)
{
    const CString nom = GetDescriptorValue("NOM_MODULE");
    if (!NomDossierSur(nom)) {
        erreur.Format("Nom de module incorrect: \"%s\".", nom.c_str());
        return false;
    }
    const CString module = GetModuleFolder(installation);
    const fs::path hote = Hote(module);
    // Every name and the sizes the entries declare are checked before anything is written
    // (an entry never yields more than it declares).
    uint64_t declaree = 0;
    // Each name an entry lands under, with whether it is a folder and its name in the archive:
    // two entries landing on one file (the same name, by case or by spelling) would install
    // the last one instead of what the archive lists, and a file standing where another entry
    // needs a folder could not be written.
    struct Place {
        bool dossier;
        CString nom;
    };
    std::map<std::string, Place> places;
    const auto Refuse = [&](const CString& nomArchive) {
        erreur.Format("L'archive contient une entr\xe9"
                      "e refus\xe9"
                      "e: \"%s\".",
                      nomArchive.c_str());
        return false;
    };
    for (int i = 0; i < m_archive.GetCount(); ++i) {
        CZipFileHeader e;
        m_archive.GetFileInfo(e, i);
        declaree += std::min(e.m_uUncomprSize, UINT64_MAX - declaree);
        const CString purge = size_t(i) < m_noms.size() ? m_noms[size_t(i)] : e.m_szFileName;
        // The entry of the top folder that the purge took away is the module folder itself.
        if (e.m_bDossier && !e.m_bLien && purge.IsEmpty() && NomEntreeSur(e.m_szFileName)) continue;
        std::string relatif = purge.c_str();
        for (char& c : relatif)
            if (c == '\\') c = '/';
        if (e.m_bLien || !NomEntreeSur(e.m_szFileName) || !NomEntreeSur(purge) ||
            !Dedans(hote / Cp1252VersUtf8(relatif), hote))
            return Refuse(e.m_szFileName);
        const std::string cle = CleEntree(purge);
        if (cle.empty()) continue;
        const auto [place, nouvelle] = places.emplace(cle, Place{e.m_bDossier, e.m_szFileName});
        if (!nouvelle && !(place->second.dossier && e.m_bDossier)) {
            erreur.Format("L'archive contient deux entr\xe9"
                          "es du m\xeame nom, \"%s\" et \"%s\": elle est refus\xe9"
                          "e.",
                          place->second.nom.c_str(), e.m_szFileName.c_str());
            return false;
        }
    }
    for (const auto& [cle, place] : places) {
        if (place.dossier) continue;
        const auto dessous = places.lower_bound(cle + '/');
        if (dessous != places.end() && dessous->first.compare(0, cle.size() + 1, cle + '/') == 0)
            return Refuse(dessous->second.nom);
    }
    std::error_code ec;
    const uint64_t archive = fs::file_size(Hote(m_copie), ec);
    const uint64_t permise =
        std::max(archive > UINT64_MAX / kRapportArchive ? UINT64_MAX : archive * kRapportArchive, kTaillePermise);
    if (!ec && declaree > permise) {
        erreur.Format("L'archive d\xe9"
                      "clare %s octets, plus de %d fois sa taille (%s octets): elle est refus\xe9"
                      "e.",
                      Octets(declaree).c_str(), int(kRapportArchive), Octets(archive).c_str());
        return false;
    }
    const uint64_t libre = espaceLibre ? espaceLibre : PlaceLibre(hote);
    if (declaree > libre) {
        erreur.Format("L'archive d\xe9"
                      "clare %s octets, plus que la place libre dans %s (%s octets).",
                      Octets(declaree).c_str(), installation.c_str(), Octets(libre).c_str());
        return false;
    }
    // What this installation makes (folders and files that were not there), in the order it
    // makes them, and the files it replaces, kept aside until it is installed: an extraction
    // that fails midway takes it all back and puts those files back.
    OublieEcartes();
    m_crees.clear();
    // The journal a signal takes back: room for the module folder and, for every entry, its
    // path, its partial file and each folder above it.
    size_t taille = hote.string().size() + 1;
    for (const CString& purge : m_noms) {
        std::string relatif = purge.c_str();
        for (char& c : relatif)
            if (c == '\\') c = '/';
        const fs::path cible = hote / Cp1252VersUtf8(relatif);
        taille += cible.string().size() * 2 + sizeof ".partiel" + 1;
        taille += cible.string().size() * 2 + sizeof kSuffixeEcarte + 5; // a replaced file and its place
        for (fs::path p = cible.parent_path(); p != hote && p.has_relative_path(); p = p.parent_path())
            taille += p.string().size() + 1;
    }
    m_journalCrees.assign(taille, '\0');
    ArmeCrees(m_journalCrees);
    if (Absent(hote)) {
        NoteCree(m_journalCrees, hote.string());
        if (fs::create_directory(hote, ec)) m_crees.push_back(hote.string());
    }
    if (!fs::is_directory(hote)) {
        erreur.Format("Impossible de cr\xe9"
                      "er le dossier %s.",
                      module.c_str());
        return false;
    }
    for (int i = 0; i < m_archive.GetCount(); ++i) {
        const CString& purge = m_noms[size_t(i)];
        if (purge.IsEmpty()) continue; // the module folder, made above
        std::string relatif = purge.c_str();
        for (char& c : relatif)
            if (c == '\\') c = '/';
        const fs::path cible = hote / Cp1252VersUtf8(relatif);
        CZipFileHeader entete;
        m_archive.GetFileInfo(entete, i);
        if (!entete.m_bDossier && !EcarteFichier(cible)) {
            erreur.Format(RemoveExtracted() ? "Impossible de mettre de c\xf4t\xe9 %s dans %s: les fichiers d\xe9j\xe0 "
                                              "extraits sont retir\xe9s."
                                            : "Impossible de mettre de c\xf4t\xe9 %s dans %s; des fichiers d\xe9j\xe0 "
                                              "extraits n'ont pas pu \xeatre retir\xe9s.",
                          purge.c_str(), module.c_str());
            return false;
        }
        std::vector<fs::path> nouveaux;
        for (fs::path p = cible; p != hote && p.has_relative_path() && Absent(p); p = p.parent_path())
            nouveaux.insert(nouveaux.begin(), p);
        for (const fs::path& p : nouveaux) NoteCree(m_journalCrees, p.string());
        const std::string partiel = cible.string() + ".partiel";
        if (!nouveaux.empty() && nouveaux.back() == cible && Absent(partiel)) NoteCree(m_journalCrees, partiel);
        if (afficheEntree) afficheEntree(purge);
        const bool extrait = m_archive.ExtractFile(i, module, purge, 65535);
        for (const fs::path& p : nouveaux)
            if (!Absent(p)) m_crees.push_back(p.string());
        if (extrait) continue;
        erreur.Format(RemoveExtracted()
                          ? "Impossible d'extraire %s dans %s: les fichiers d\xe9j\xe0 extraits sont retir\xe9s."
                          : "Impossible d'extraire %s dans %s; des fichiers d\xe9j\xe0 extraits n'ont pas pu "
                            "\xeatre retir\xe9s.",
                      purge.c_str(), module.c_str());
        return false;
    }
    if (afficheEntree) afficheEntree(CString());
    return true;
}

bool CModuleInstallation::RemoveExtracted()
{
    if (creesEnCours == m_journalCrees.data()) DesarmeCrees();
    bool retire = true;
    std::error_code ec;
    for (auto p = m_crees.rbegin(); p != m_crees.rend(); ++p) {
        fs::remove(*p, ec);
        retire = retire && Absent(*p);
    }
    m_crees.clear();
    for (auto e = m_ecartes.rbegin(); e != m_ecartes.rend(); ++e)
        retire = ::rename(e->second.c_str(), e->first.c_str()) == 0 && retire;
    m_ecartes.clear();
    return retire;
}

bool CModuleInstallation::EcarteFichier(const fs::path& cible)
{
    std::error_code ec;
    const fs::file_status etat = fs::symlink_status(cible, ec);
    if (!fs::exists(etat) || fs::is_directory(etat)) return true; // nothing replaced, or a folder the write refuses
    for (int i = 0; i < kEssaisEcarte; ++i) {
        const std::string place = cible.string() + kSuffixeEcarte + (i ? std::to_string(i) : std::string());
        if (!Absent(place)) continue;
        // Noted before it moves, so that a signal coming in between finds the file where it is.
        NoteCree(m_journalCrees, cible.string());
        NoteCree(m_journalCrees, kMarqueEcarte + place);
        if (::rename(cible.c_str(), place.c_str()) != 0) return false;
        m_ecartes.emplace_back(cible.string(), place);
        return true;
    }
    return false;
}

void CModuleInstallation::OublieEcartes()
{
    std::error_code ec;
    for (const auto& e : m_ecartes) fs::remove(e.second, ec);
    m_ecartes.clear();
}

bool CModuleInstallation::RegisterModule(const CString& installation, CString& erreur)
{
    const CString nom = GetDescriptorValue("NOM_MODULE"), dll = GetDescriptorValue("DLLNAME");
    const CString clsid = GetDescriptorValue("CLSID"), info = GetDescriptorValue("INFO");
    if (!NomDossierSur(nom) || !NomEntreeSur(dll) || !ClsidValide(clsid)) {
        erreur = "Le descriptif du module est incomplet ou incorrect (NOM_MODULE, DLLNAME, CLSID).";
        return false;
    }
    CString serveur, cle;
    serveur.Format("%s%s\\%s", installation.c_str(), nom.c_str(), dll.c_str());
    // A server the archive did not hold would be registered for the host to fail on.
    std::error_code ec;
    if (!fs::is_regular_file(Hote(serveur), ec)) {
        erreur.Format("Le serveur du module %s est absent: l'archive ne le contient pas.", serveur.c_str());
        return false;
    }
    // The four values are written all or none: the signals that take the installation back
    // wait until they are written (the module is then installed and stays), and a write that
    // fails takes back those before it.
    enregistrement = 1;
    bool ok = true;
    cle.Format("CLSID\\%s", clsid.c_str());
    ok = ok && EcritValeur(HKEY_CLASSES_ROOT, cle, "", info);
    cle.Format("CLSID\\%s\\InProcServer32", clsid.c_str());
    ok = ok && EcritValeur(HKEY_CLASSES_ROOT, cle, "", serveur);
    cle.Format("SOFTWARE\\SolidWorks\\Applications\\%s", nom.c_str());
    ok = ok && EcritValeur(HKEY_LOCAL_MACHINE, cle, "CLSID", clsid);
    cle.Format("SOFTWARE\\SolidWorks\\Startup\\Applications\\%s", nom.c_str());
    ok = ok && EcritValeur(HKEY_CURRENT_USER, cle, "", clsid);
    if (!ok) {
        UnregisterModule();
        erreur = "Impossible d'\xe9"
                 "crire dans la base de registre.";
    } else if (creesEnCours == m_journalCrees.data()) {
        // Registered, the module is installed: a signal no longer takes its files back.
        DesarmeCrees();
        OublieEcartes();
    }
    const int differe = enregistrement.exchange(0);
    if (differe > kSignalDiffere) SignalFin(differe - kSignalDiffere);
    return ok;
}

void CModuleInstallation::UnregisterModule()
{
    const CString nom = GetDescriptorValue("NOM_MODULE"), clsid = GetDescriptorValue("CLSID");
    CString cle;
    if (ClsidValide(clsid)) {
        cle.Format("CLSID\\%s\\InProcServer32", clsid.c_str());
        SupprimeCle(HKEY_CLASSES_ROOT, cle);
        cle.Format("CLSID\\%s", clsid.c_str());
        SupprimeCle(HKEY_CLASSES_ROOT, cle);
    }
    if (NomDossierSur(nom)) {
        cle.Format("SOFTWARE\\SolidWorks\\Applications\\%s", nom.c_str());
        SupprimeCle(HKEY_LOCAL_MACHINE, cle);
        cle.Format("SOFTWARE\\SolidWorks\\Startup\\Applications\\%s", nom.c_str());
        SupprimeCle(HKEY_CURRENT_USER, cle);
    }
}

bool CModuleInstallation::UninstallModule(const CString& serveur, CString& erreur)
{
    const CString nom = GetDescriptorValue("NOM_MODULE"), dll = GetDescriptorValue("DLLNAME");
    CString fin;
    fin.Format("\\%s\\%s", nom.c_str(), dll.c_str());
    CString s = serveur;
    s.Replace('/', '\\');
    if (!NomDossierSur(nom) || !NomEntreeSur(dll) || s.GetLength() <= fin.GetLength() ||
        s.Right(fin.GetLength()).CompareNoCase(fin) != 0) {
        erreur.Format("Le module install\xe9"
                      " (%s) n'est pas dans un dossier %s: rien n'est supprim\xe9"
                      ".",
                      serveur.c_str(), nom.c_str());
        return false;
    }
    const CString installe = s.Left(s.GetLength() - fin.GetLength()) + "\\" + nom;
    const fs::path place = Hote(installe);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(place, ec))) {
        UnregisterModule();
        return true; // nothing left on disk
    }
    // A folder of the module that this user may not empty would stop the removal midway: it is
    // refused before anything is unregistered or deleted.
    CString raison;
    if (const CString bloque = DossierNonVidable(place, raison); !bloque.IsEmpty()) {
        erreur.Format("Le dossier %s ne peut pas \xeatre vid\xe9 (%s): le module n'est pas d\xe9sinstall\xe9"
                      " et rien n'est supprim\xe9.",
                      bloque.c_str(), raison.c_str());
        return false;
    }
    // The folder leaves its place whole before anything in it is deleted: a removal that still
    // stops midway never leaves part of the module where it was installed.
    fs::path racine;
    for (int i = 0; racine.empty() && i < kEssaisEcarte; ++i) {
        const fs::path essai = place.string() + ".retrait" + (i ? std::to_string(i) : std::string());
        if (Absent(essai) && ::rename(place.c_str(), essai.c_str()) == 0) racine = essai;
    }
    if (racine.empty()) {
        erreur.Format("Le dossier %s n'a pas pu \xeatre d\xe9plac\xe9 pour sa suppression: le module n'est pas "
                      "d\xe9sinstall\xe9 et rien n'est supprim\xe9.",
                      installe.c_str());
        return false;
    }
    UnregisterModule();
    const CString module = CheminWindows(racine.c_str());
    // An entry reached through a link inside the folder is not the module's: it stays.
    const auto aLui = [&](const CFileEntry& e) { return Dedans(fs::path(Hote(e.path)).parent_path(), racine); };
    CFileList fichiers;
    fichiers.ScanFolder(module + "\\", "*.*", true, CFileFinder::SORT_PATH, false);
    for (int i = 0; i < fichiers.GetCount(); ++i)
        if (aLui(fichiers.GetEntry(i))) fs::remove(Hote(fichiers.GetEntry(i).path), ec);
    CFileList dossiers;
    dossiers.ScanFolder(module + "\\", "*.*", true, CFileFinder::SORT_PATH, true);
    std::vector<CString> restants;
    for (int i = 0; i < dossiers.GetCount(); ++i)
        if (dossiers.GetEntry(i).IsFolder() && aLui(dossiers.GetEntry(i)))
            restants.push_back(dossiers.GetEntry(i).path);
    for (bool retire = true; retire;) {
        retire = false;
        for (auto i = restants.begin(); i != restants.end(); ++i)
            if (fs::remove(Hote(*i), ec)) {
                restants.erase(i);
                retire = true;
                break;
            }
    }
    // What the walks in stored (Windows-1252) names cannot name, such as a name that is not
    // UTF-8, goes by its host name; links are removed, never followed.
    fs::remove_all(racine, ec);
    if (fs::exists(fs::symlink_status(racine, ec))) {
        erreur.Format("Le dossier %s n'a pas pu \xeatre supprim\xe9"
                      " enti\xe8rement: ce qui en reste est dans %s.",
                      installe.c_str(), module.c_str());
        return false;
    }
    return true;
}
