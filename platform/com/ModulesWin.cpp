/*
 * Maps the Windows module calls onto the dynamic loader of this platform: an HMODULE is the
 * loader's own handle under another type. LoadLibrary first turns the name into that of a ".so",
 * then opens it directly or tries one place after another until a library loads. Paths come in as
 * stored or host text, are opened in host form, and are given back in stored form. There is no
 * table of modules here: the loader keeps the counts, so a handle from LoadLibrary or from
 * GetModuleDeLAdresse needs its own FreeLibrary.
 */
#include "platform/com/ModulesWin.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>

#include "platform/win32/WinFile.h"

namespace {

// "X.dll" becomes "X.so"; other names are kept.
std::string NomBibliotheque(std::string nom)
{
    // The length must exceed 4, so a bare ".dll" keeps its name; "Essai.DLL" becomes "Essai.so".
    if (nom.size() > 4 && strcasecmp(nom.c_str() + nom.size() - 4, ".dll") == 0)
        nom = nom.substr(0, nom.size() - 4) + ".so";
    return nom;
}

// The colon counts too, so a name with a drive letter is taken as a path and never searched for.
bool HasDossier(const std::string& nom) { return nom.find_first_of("\\/:") != std::string::npos; }

std::string Hote(const std::string& chemin) { return std::string(CheminHote(chemin.c_str())); }

std::string DossierProgramme()
{
    char tampon[4096];
    // readlink does not end its text with a zero; one byte of the buffer is held back for it.
    const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
    if (n <= 0) return std::string();
    tampon[n] = '\0';
    std::string chemin(tampon);
    const size_t p = chemin.find_last_of('/');
    return p == std::string::npos ? std::string() : chemin.substr(0, p);
}

// A library the process has loaded whose file is named feuille.
std::string DejaChargee(const std::string& feuille)
{
    struct Recherche {
        const std::string* feuille;
        std::string trouve;
    } r{&feuille, std::string()};
    // The callback is handed over as a plain function pointer and so cannot capture: the name
    // sought and the result travel through r. Returning 1 stops the walk at the first match,
    // returning 0 goes on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* donnees) -> int {
            auto* r = static_cast<Recherche*>(donnees);
            if (!info->dlpi_name || !*info->dlpi_name) return 0;
            const char* nom = std::strrchr(info->dlpi_name, '/');
            nom = nom ? nom + 1 : info->dlpi_name;
            if (*r->feuille != nom) return 0;
            r->trouve = info->dlpi_name;
            return 1;
        },
        &r);
    return r.trouve;
}

// RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call.
// RTLD_LOCAL keeps its symbols to itself, which matters because every component library exports
// the same entry names, such as DllGetClassObject.
void* Ouvre(const std::string& hote) { return hote.empty() ? nullptr : ::dlopen(hote.c_str(), RTLD_NOW | RTLD_LOCAL); }

} // namespace

HMODULE LoadLibrary(LPCSTR nom)
{
    if (!nom || !*nom) return nullptr;
    const std::string feuille = NomBibliotheque(nom);
    if (HasDossier(feuille)) return reinterpret_cast<HMODULE>(Ouvre(Hote(feuille)));
    // Opening a loaded library again gives the same handle and raises its count, so the caller's
    // FreeLibrary stays balanced.
    if (const std::string charge = DejaChargee(feuille); !charge.empty())
        if (void* h = Ouvre(charge)) return reinterpret_cast<HMODULE>(h);
    if (const char* dossiers = std::getenv("ORVANIX_MODULES")) {
        std::string liste(dossiers);
        size_t debut = 0;
        // Cuts the list at each ';'. For "a;b" the pieces start at 0 and 2, then debut is 4, past
        // the length 3, and the loop ends. Empty pieces are skipped.
        while (debut <= liste.size()) {
            size_t fin = liste.find(';', debut);
            if (fin == std::string::npos) fin = liste.size();
            const std::string dossier = liste.substr(debut, fin - debut);
            if (!dossier.empty()) {
                // Each folder in either form, as a path setting is (UTF-8 host, or stored).
                std::string chemin = Hote(std::string(CheminArgument(dossier.c_str())));
                if (!chemin.empty() && chemin.back() != '/') chemin += '/';
                // A file that is there but does not load does not end the search; the next folder
                // is tried.
                if (void* h = ::access((chemin + feuille).c_str(), F_OK) == 0 ? Ouvre(chemin + feuille) : nullptr)
                    return reinterpret_cast<HMODULE>(h);
            }
            debut = fin + 1;
        }
    }
    const std::string programme = DossierProgramme() + "/" + feuille;
    if (::access(programme.c_str(), F_OK) == 0)
        if (void* h = Ouvre(programme)) return reinterpret_cast<HMODULE>(h);
    return reinterpret_cast<HMODULE>(Ouvre(feuille));
}

BOOL FreeLibrary(HMODULE module) { return module && ::dlclose(module) == 0; }

FARPROC GetProcAddress(HMODULE module, LPCSTR nom)
{
    if (!module || !nom) return nullptr;
    return reinterpret_cast<FARPROC>(::dlsym(module, nom));
}

DWORD GetModuleFileName(HMODULE module, LPSTR chemin, DWORD taille)
{
    if (!chemin || taille == 0) return 0;
    std::string hote;
    if (!module) {
        char tampon[4096];
        const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
        if (n > 0) hote.assign(tampon, size_t(n));
    } else {
        link_map* carte = nullptr;
        if (::dlinfo(module, RTLD_DI_LINKMAP, &carte) == 0 && carte && carte->l_name && *carte->l_name)
            hote = carte->l_name;
        else if (carte)
            return GetModuleFileName(nullptr, chemin, taille); // the main program's map has no name
    }
    if (hote.empty()) return 0;
    const CString stocke = CheminWindows(hote.c_str());
    // Leaves room for the final zero: with taille 8 at most 7 characters are copied and chemin[7]
    // is the zero. A path that was cut returns the cut length, not 0.
    const DWORD n = DWORD(stocke.GetLength()) < taille - 1 ? DWORD(stocke.GetLength()) : taille - 1;
    std::memcpy(chemin, stocke.c_str(), n);
    chemin[n] = '\0';
    return n;
}

HMODULE GetModuleDeLAdresse(const void* adresse)
{
    Dl_info info;
    if (!adresse || ::dladdr(adresse, &info) == 0 || !info.dli_fname) return nullptr;
    char programme[4096];
    const ssize_t n = ::readlink("/proc/self/exe", programme, sizeof programme - 1);
    // The running program is not opened by its path as a library is; a null name gives its handle.
    if (n > 0 && std::string(programme, size_t(n)) == info.dli_fname)
        return reinterpret_cast<HMODULE>(::dlopen(nullptr, RTLD_NOW));
    // RTLD_NOLOAD only takes another count on a library already in the process; it never loads
    // one.
    return reinterpret_cast<HMODULE>(::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD));
}
