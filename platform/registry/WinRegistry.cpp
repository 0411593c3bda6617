/*
 * Answers the Windows registry calls from two text files, one per hive, and works out where those
 * files and the installation lie. A call on a key's contents takes the process-wide mutex, turns
 * its handle into a hive and a key path, and loads the hive's file into a local store. Changes
 * share one routine that adds a lock file between programs and writes the store back only when the
 * change succeeded. An open handle holds just the hive, path and access, so no key contents are
 * kept between calls.
 */
#include "platform/registry/WinRegistry.h"

#include "platform/win32/VerrouExclusif.h"
#include "platform/win32/WinFile.h"

#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <set>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/registry/RegistreFichier.h"

#ifndef ORVANIX_SOURCE_TREE
#define ORVANIX_SOURCE_TREE "."
#endif

// What an opened handle points to. Designe also fills one by value, so a root key, which has no
// object behind it, is handled like an opened key. The root constants are compared but never
// dereferenced.
struct HKEY__ {
    bool machine = true; // hive: HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER
    std::string chemin;  // key path in the hive's normal form
    // Access asked for at opening; KEY_SET_VALUE is the only bit tested, in Designe.
    REGSAM acces = 0;
};

namespace {

// Guards Ouvertes and runs the hive work of this process one call at a time. The mutex is not
// recursive: code that holds it must not call a registry function that takes it again.
std::mutex& Verrou()
{
    static std::mutex verrou;
    return verrou;
}

// Handles handed out and not closed yet; anything else is refused.
std::set<HKEY>& Ouvertes()
{
    static std::set<HKEY> ouvertes;
    return ouvertes;
}

std::string Environnement(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? std::string(v) : std::string();
}

// Keeps at least one character, so "/" stays "/" while "/opt/x//" gives "/opt/x".
std::string SansSlashFinal(std::string chemin)
{
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    return chemin;
}

bool EstDossier(const std::string& chemin)
{
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives an empty string.
std::string Parent(const std::string& chemin)
{
    size_t p = chemin.find_last_of('/');
    if (p == std::string::npos) return std::string();
    return p == 0 ? std::string("/") : chemin.substr(0, p);
}

std::string DossierProgramme()
{
    char tampon[PATH_MAX];
    // readlink writes no terminating zero, so one byte of the buffer is kept back for it.
    ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
    if (n <= 0) return std::string();
    tampon[n] = '\0';
    return Parent(tampon);
}

std::string DossierPersonnel()
{
    std::string home = Environnement("HOME");
    if (!home.empty()) return home;
    struct passwd* pw = ::getpwuid(::getuid());
    return (pw && pw->pw_dir) ? std::string(pw->pw_dir) : std::string();
}

// A folder setting given in either form (host "/opt/orvanix" or stored "C:\opt\orvanix").
std::string DossierHoteDuReglage(const char* nom)
{
    std::string valeur = Environnement(nom);
    // Returned before any conversion, so callers can take an empty result as "not set".
    if (valeur.empty()) return valeur;
    return SansSlashFinal(std::string(CheminHote(valeur.c_str())));
}

// Once PublieInstallation has set ORVANIX_HOME, the first branch answers and the program's own
// folder is no longer examined.
std::string RepertoireInstallation()
{
    std::string home = DossierHoteDuReglage("ORVANIX_HOME");
    if (!home.empty()) return home;
    std::string installe(InstallationDuProgramme(DossierProgramme().c_str()));
    return installe.empty() ? SansSlashFinal(ORVANIX_SOURCE_TREE) : installe;
}

// Publishes the installation and program folders in the stored (Windows) form, so that
// registry and users-directory values such as "%ORVANIX_HOME%\data\" expand to stored paths.
void PublieInstallation(const std::string& repertoire)
{
    ::setenv("ORVANIX_HOME", CheminWindows(repertoire.c_str()), 1);
    // The setting is read in host form and written again in stored form, so both ways of giving it
    // end up alike. When the program's folder cannot be found either, the variable is left alone.
    std::string bin = DossierHoteDuReglage("ORVANIX_BIN");
    if (bin.empty()) bin = DossierProgramme();
    if (!bin.empty()) ::setenv("ORVANIX_BIN", CheminWindows(bin.c_str()), 1);
}

std::string FichierHive(bool machine)
{
    return std::string(machine ? GetFichierRegistreMachine() : GetFichierRegistreUtilisateur());
}

const char* NomRacine(bool machine) { return machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER"; }

// The common start of the functions on a key, called with the lock held: what the handle
// designates (a root: its hive's root with every access), or the error: an unknown handle,
// or a change through a handle opened without KEY_SET_VALUE.
LONG Designe(HKEY cle, HKEY__& designee, bool change = false)
{
    if (cle == HKEY_LOCAL_MACHINE || cle == HKEY_CURRENT_USER || cle == HKEY_CLASSES_ROOT) {
        // The classes root is a path inside the machine hive, so only HKEY_CURRENT_USER selects
        // the other file.
        designee.machine = cle != HKEY_CURRENT_USER;
        designee.chemin = cle == HKEY_CLASSES_ROOT ? "SOFTWARE\\Classes" : "";
        designee.acces = KEY_ALL_ACCESS;
    } else if (cle && Ouvertes().count(cle) != 0) {
        // The pointer is followed only after its value was found in Ouvertes; the caller works on
        // a copy.
        designee = *cle;
    } else {
        return ERROR_INVALID_HANDLE;
    }
    // KEY_READ (0x20019) lacks bit 0x0002 and is refused here; KEY_WRITE (0x20006) has it.
    if (change && (designee.acces & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

// The common start of the functions that hand out a handle: none yet, the installation
// published.
LONG DebutOuverture(HKEY* resultat)
{
    if (!resultat) return ERROR_INVALID_PARAMETER;
    *resultat = nullptr;
    // Called for its effect on the environment, not for its result.
    GetRepertoireInstallation();
    return ERROR_SUCCESS;
}

std::string Joint(const std::string& chemin, LPCSTR sousCle)
{
    std::string r = chemin;
    // Under a root the text starts with a separator, which NormaliseChemin removes. A null or
    // empty sousCle designates the base key itself.
    if (sousCle && *sousCle) r += "\\" + std::string(sousCle);
    return RegistreFichier::NormaliseChemin(r);
}

// A key exists when it is listed or a listed key lies below it; the root exists with its file.
bool CleExiste(const RegistreFichier& hive, const std::string& chemin)
{
    if (chemin.empty() || hive.ChercheCle(chemin)) return true;
    // The final separator limits the match to whole names: with only "A\B" listed, "A" exists, but
    // with only "AB\C" listed it does not.
    std::string prefixe = chemin + "\\";
    for (const RegistreFichier::Cle& cle : hive.GetCles()) {
        if (cle.chemin.size() > prefixe.size() && strncasecmp(cle.chemin.c_str(), prefixe.c_str(), prefixe.size()) == 0)
            return true;
    }
    return false;
}

// Returned by a change of ChangeHive that leaves the hive as it was: nothing is written.
constexpr LONG kInchangee = -1;

// Edits a hive under its store's lock: loads it, applies the change and, when the change
// succeeds, writes the hive back (erreurEcriture when that fails).
template <class Change>
LONG ChangeHive(bool machine, LONG erreurEcriture, Change change)
{
    const std::string fichier = FichierHive(machine);
    // Two programs changing the same hive do not lose each other's values.
    VerrouExclusif verrou;
    // The lock is taken on a separate file because the hive itself is replaced by a rename, and a
    // lock on it would stay with the replaced file.
    verrou.Prend((fichier + ".lock").c_str(), true);
    RegistreFichier hive;
    // Loaded under the lock, so the change builds on what the previous holder wrote. A hive that
    // does not exist yet starts as an empty store.
    hive.Charge(fichier);
    const LONG r = change(hive);
    // The caller sees plain success; it must note for itself that nothing changed, as
    // RegCreateKeyEx does.
    if (r == kInchangee) return ERROR_SUCCESS;
    if (r != ERROR_SUCCESS) return r;
    return hive.Ecrit(fichier, NomRacine(machine)) ? ERROR_SUCCESS : erreurEcriture;
}

// Needs Verrou held, since it adds to Ouvertes. The object lives until RegCloseKey removes it from
// the set and deletes it.
HKEY NouvelleCle(bool machine, const std::string& chemin, REGSAM acces)
{
    HKEY h = new HKEY__;
    h->machine = machine;
    h->chemin = chemin;
    h->acces = acces;
    Ouvertes().insert(h);
    return h;
}

} // namespace

CString InstallationDuProgramme(const char* dossierProgramme)
{
    std::string bin = SansSlashFinal(dossierProgramme ? dossierProgramme : "");
    // Only the last folder name counts: "/opt/x/bin/" gives "/opt/x" if "/opt/x/data" is a folder,
    // and an empty string otherwise.
    size_t p = bin.find_last_of('/');
    if (p == std::string::npos || bin.substr(p + 1) != "bin") return CString();
    std::string haut = Parent(bin);
    if (haut.empty() || !EstDossier(haut + "/data")) return CString();
    return CString(SansSlashFinal(haut));
}

CString GetRepertoireInstallation()
{
    std::string r = RepertoireInstallation();
    PublieInstallation(r);
    return CString(r);
}

CString GetInstallationParDefaut()
{
    const std::string bin = SansSlashFinal(DossierProgramme());
    const CString installe = InstallationDuProgramme(bin.c_str());
    if (!installe.IsEmpty()) return installe;
    // For "/usr/lib/orvanix/bin", lib is "/usr/lib/orvanix" and partage is "/usr/share/orvanix".
    // The size tests below come first because the unsigned subtractions would wrap on shorter
    // paths.
    const std::string lib = Parent(bin);
    const std::string partage = Parent(Parent(lib)) + "/share/orvanix";
    const bool dansLib = bin.size() > 4 && bin.substr(bin.size() - 4) == "/bin" && lib.size() > 8 &&
                         lib.substr(lib.size() - 8) == "/orvanix";
    if (dansLib && EstDossier(partage + "/data")) return CString(partage);
    return CString(SansSlashFinal(ORVANIX_SOURCE_TREE));
}

CString GetRepertoireProgrammes()
{
    GetRepertoireInstallation();
    std::string bin = DossierHoteDuReglage("ORVANIX_BIN");
    return CString(bin.empty() ? DossierProgramme() : bin);
}

CString GetFichierRegistreMachine()
{
    // An explicit setting is used as given, without conversion from the stored form, and the
    // installation is then not looked up.
    std::string f = Environnement("ORVANIX_HKLM");
    if (!f.empty()) return CString(f);
    return CString(std::string(GetRepertoireInstallation()) + "/data/registry/HKLM.reg");
}

CString GetFichierRegistreUtilisateur()
{
    std::string f = Environnement("ORVANIX_HKCU");
    if (!f.empty()) return CString(f);
    std::string config = Environnement("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') config = DossierPersonnel() + "/.config";
    return CString(SansSlashFinal(config) + "/halvorn/orvanix8/HKCU.reg");
}

LONG RegOpenKeyEx(HKEY cle, LPCSTR sousCle, DWORD, REGSAM acces, HKEY* resultat)
{
    if (const LONG e = DebutOuverture(resultat)) return e;
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ base;
    if (const LONG e = Designe(cle, base)) return e;
    RegistreFichier hive;
    // Tested here because CleExiste accepts the empty root path without looking at the file.
    if (!hive.Charge(FichierHive(base.machine))) return ERROR_FILE_NOT_FOUND;
    // The handle keeps this path, not the loaded store. If the key later disappears from the file,
    // reading or setting a value through the handle gives ERROR_FILE_NOT_FOUND.
    std::string chemin = Joint(base.chemin, sousCle);
    if (!CleExiste(hive, chemin)) return ERROR_FILE_NOT_FOUND;
    *resultat = NouvelleCle(base.machine, chemin, acces);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY cle, LPCSTR sousCle, DWORD, LPSTR, DWORD, REGSAM acces, void*, HKEY* resultat,
                    DWORD* disposition)
{
    if (const LONG e = DebutOuverture(resultat)) return e;
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ base;
    if (const LONG e = Designe(cle, base)) return e;
    const std::string chemin = Joint(base.chemin, sousCle);
    // Set inside the change, because ChangeHive reports success both for a key found and for a key
    // created.
    bool existe = false;
    const LONG r = ChangeHive(base.machine, ERROR_ACCESS_DENIED, [&](RegistreFichier& hive) -> LONG {
        existe = CleExiste(hive, chemin);
        if (existe) return kInchangee;
        hive.CreeCle(chemin);
        return ERROR_SUCCESS;
    });
    // A handle is made only once the hive is written; on failure *resultat stays null.
    if (r != ERROR_SUCCESS) return r;
    if (disposition) *disposition = existe ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *resultat = NouvelleCle(base.machine, chemin, acces);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY cle, LPCSTR nom, DWORD*, DWORD* type, BYTE* donnees, DWORD* taille)
{
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ designee;
    if (const LONG e = Designe(cle, designee)) return e;
    if (donnees && !taille) return ERROR_INVALID_PARAMETER;
    RegistreFichier hive;
    hive.Charge(FichierHive(designee.machine));
    const RegistreFichier::Cle* c = hive.ChercheCle(designee.chemin);
    const RegistreFichier::Valeur* v = c ? RegistreFichier::ChercheValeur(*c, nom ? nom : "") : nullptr;
    if (!v) return ERROR_FILE_NOT_FOUND;

    // The value is laid out as bytes first, so the size query, the room test and the copy share
    // one length. The text "abc" needs 4 bytes with its zero.
    std::string octets;
    DWORD t = REG_SZ;
    if (v->type == RegistreFichier::TYPE_TEXTE) {
        octets = v->donnee;
        octets += '\0';
    } else if (v->type == RegistreFichier::TYPE_DWORD) {
        // The store keeps a dword as hexadecimal text: "0000000a" is 10 and goes out as the bytes
        // 0A 00 00 00, lowest first whatever the host's byte order.
        uint32_t n = uint32_t(std::strtoul(v->donnee.c_str(), nullptr, 16));
        t = REG_DWORD;
        for (int i = 0; i < 4; ++i) octets += char((n >> (8 * i)) & 0xFF);
    } else {
        return ERROR_UNSUPPORTED_TYPE;
    }
    // Given before the size tests, so a caller told ERROR_MORE_DATA knows the type too.
    if (type) *type = t;
    if (!taille) return ERROR_SUCCESS;
    DWORD besoin = DWORD(octets.size());
    if (!donnees) {
        *taille = besoin;
        return ERROR_SUCCESS;
    }
    if (*taille < besoin) {
        *taille = besoin;
        return ERROR_MORE_DATA;
    }
    std::memcpy(donnees, octets.data(), besoin);
    *taille = besoin;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY cle, LPCSTR nom, DWORD, DWORD type, const BYTE* donnees, DWORD taille)
{
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ designee;
    if (const LONG e = Designe(cle, designee, true)) return e;
    if (!donnees && taille > 0) return ERROR_INVALID_PARAMETER;

    int typeStore;
    std::string texte;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // Both string types are stored alike, so a REG_EXPAND_SZ value reads back as REG_SZ.
        typeStore = RegistreFichier::TYPE_TEXTE;
        const char* d = reinterpret_cast<const char*>(donnees);
        // Bounded by taille, so the text needs no terminating zero. Null data passes only with
        // taille 0 and gives an empty text.
        size_t n = 0;
        while (n < taille && d[n] != '\0') ++n;
        texte.assign(d ? d : "", n);
    } else if (type == REG_DWORD) {
        if (taille < 4) return ERROR_INVALID_PARAMETER;
        uint32_t v =
            uint32_t(donnees[0]) | uint32_t(donnees[1]) << 8 | uint32_t(donnees[2]) << 16 | uint32_t(donnees[3]) << 24;
        // Eight digits and the terminating zero: the bytes 0A 00 00 00 become "0000000a".
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", v);
        typeStore = RegistreFichier::TYPE_DWORD;
        texte = hex;
    } else {
        return ERROR_UNSUPPORTED_TYPE;
    }

    return ChangeHive(designee.machine, ERROR_CANTWRITE, [&](RegistreFichier& hive) -> LONG {
        // Keeps CreeCle below from bringing back a deleted key. A key known only through one below
        // it passes, and CreeCle then lists it so that it can hold the value.
        if (!CleExiste(hive, designee.chemin)) return ERROR_FILE_NOT_FOUND;
        RegistreFichier::EcritValeur(hive.CreeCle(designee.chemin), nom ? nom : "", typeStore, texte);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY cle, LPCSTR nom)
{
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ designee;
    if (const LONG e = Designe(cle, designee, true)) return e;
    return ChangeHive(designee.machine, ERROR_CANTWRITE, [&](RegistreFichier& hive) -> LONG {
        RegistreFichier::Cle* c = hive.ChercheCle(designee.chemin);
        // A missing key and a missing value give the same error, and the file is then not
        // rewritten.
        if (!c || !RegistreFichier::SupprimeValeur(*c, nom ? nom : "")) return ERROR_FILE_NOT_FOUND;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKey(HKEY cle, LPCSTR sousCle)
{
    std::lock_guard<std::mutex> garde(Verrou());
    HKEY__ base;
    if (const LONG e = Designe(cle, base)) return e;
    // With an empty name, Joint would designate the handle's own key.
    if (!sousCle || !*sousCle) return ERROR_INVALID_PARAMETER;
    return ChangeHive(base.machine, ERROR_CANTWRITE, [&](RegistreFichier& hive) -> LONG {
        return hive.SupprimeCle(Joint(base.chemin, sousCle)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegCloseKey(HKEY cle)
{
    // Root keys are constants that were never put in Ouvertes, so there is nothing to free.
    if (cle == HKEY_LOCAL_MACHINE || cle == HKEY_CURRENT_USER || cle == HKEY_CLASSES_ROOT) return ERROR_SUCCESS;
    std::lock_guard<std::mutex> garde(Verrou());
    if (!cle || Ouvertes().erase(cle) == 0) return ERROR_INVALID_HANDLE;
    delete cle;
    return ERROR_SUCCESS;
}

LONG RegConnectRegistry(LPCSTR machine, HKEY racine, HKEY* resultat)
{
    if (!resultat) return ERROR_INVALID_PARAMETER;
    *resultat = nullptr;
    if (machine && *machine) return ERROR_ACCESS_DENIED;
    // A root is handed back as it is, with nothing allocated; a handle from RegOpenKeyEx is not
    // accepted here.
    if (racine != HKEY_LOCAL_MACHINE && racine != HKEY_CURRENT_USER && racine != HKEY_CLASSES_ROOT)
        return ERROR_INVALID_HANDLE;
    *resultat = racine;
    return ERROR_SUCCESS;
}
