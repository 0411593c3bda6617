/*
 * Writes, reads and deletes the registry keys that describe COM classes and type libraries, and
 * makes objects from them. Registration and lookup meet only in those keys: what EnregistreClasse
 * stores under InprocServer32 is what CoCreateInstance later loads. Factories of the process are
 * kept apart, in a map guarded by one mutex and consulted before the registry. Registry failures
 * end as a SELFREG code when writing or deleting, and as an empty text when reading.
 */
#include "platform/com/RegistreCom.h"

#include <map>
#include <mutex>
#include <string>
#include <strings.h>

#include "platform/com/ModulesWin.h"
#include "platform/registry/WinRegistry.h"

namespace {

// Creates the key when it is missing, and an empty nom writes the key's default value. The size
// passed includes the final zero, as REG_SZ data is stored.
bool EcritTexte(const CString& cle, const char* nom, const CString& valeur)
{
    HKEY h = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, cle, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                       nullptr) != ERROR_SUCCESS)
        return false;
    const LONG r =
        RegSetValueEx(h, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()), DWORD(valeur.GetLength() + 1));
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

// A missing key, a missing value and an empty value all give the same empty text; callers take it
// as "not registered".
CString LitTexte(const CString& cle, const char* nom)
{
    HKEY h = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, cle, 0, KEY_READ, &h) != ERROR_SUCCESS) return CString();
    const CString valeur = LitValeurTexte(h, nom);
    RegCloseKey(h);
    return valeur;
}

// A missing key counts as deleted.
bool SupprimeCle(const CString& cle)
{
    const LONG r = RegDeleteKey(HKEY_CLASSES_ROOT, cle);
    return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
}

// Orders identifiers without regard to case, so "{...ab}" and "{...AB}" name the same factory.
struct CompareSansCasse {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

// Made on first use, like the map below, so that a factory registered while another file's static
// objects are being built finds it ready.
std::mutex& Verrou()
{
    static std::mutex verrou;
    return verrou;
}

std::map<std::string, NCFabriqueClasse*, CompareSansCasse>& FabriquesLocales()
{
    static std::map<std::string, NCFabriqueClasse*, CompareSansCasse> fabriques;
    return fabriques;
}

} // namespace

CString LitValeurTexte(HKEY cle, const char* nom)
{
    // Its size asked first: a value of any length (a server's path) is read whole.
    DWORD taille = 0, type = 0;
    // With no buffer, the query only reports the type and size. If it fails, tampon stays empty,
    // the second query is skipped and the result is an empty text.
    LONG r = RegQueryValueEx(cle, nom, nullptr, &type, nullptr, &taille);
    std::string tampon(r == ERROR_SUCCESS ? size_t(taille) : 0, '\0');
    if (r == ERROR_SUCCESS && !tampon.empty())
        r = RegQueryValueEx(cle, nom, nullptr, &type, reinterpret_cast<BYTE*>(tampon.data()), &taille);
    if (r != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return CString();
    // Built from c_str(), the text stops at the first zero, so the stored terminator does not
    // become part of it.
    return CString(tampon.c_str());
}

HRESULT EnregistreClasse(const NCClasseCom& c)
{
    if (c.clsid.IsEmpty()) return SELFREG_E_CLASS;
    const CString cle = "CLSID\\" + c.clsid;
    // From here each step runs only if the ones before it succeeded. Keys written before a failure
    // stay in place; the caller learns of it only by SELFREG_E_CLASS.
    bool ok = EcritTexte(cle, "", c.nom) && EcritTexte(cle + "\\InprocServer32", "", c.serveur);
    if (ok && !c.modeleThreads.IsEmpty()) ok = EcritTexte(cle + "\\InprocServer32", "ThreadingModel", c.modeleThreads);
    // The link is written both ways: the class names its ProgID, and the ProgID names its class,
    // which is the side GetClsidProgId reads.
    if (ok && !c.progId.IsEmpty())
        ok = EcritTexte(cle + "\\ProgID", "", c.progId) && EcritTexte(c.progId, "", c.nom) &&
             EcritTexte(c.progId + "\\CLSID", "", c.clsid);
    if (ok && !c.bibliothequeTypes.IsEmpty()) ok = EcritTexte(cle + "\\TypeLib", "", c.bibliothequeTypes);
    if (ok && !c.version.IsEmpty()) ok = EcritTexte(cle + "\\Version", "", c.version);
    if (ok && c.controle) {
        CString etat;
        etat.Format("%lu", static_cast<unsigned long>(c.etatDivers));
        // "Control" and "Insertable" have no value to give; their presence is the information. The
        // status bits are written in decimal: 0x20091 becomes "131217".
        ok = EcritTexte(cle + "\\Control", "", "") && EcritTexte(cle + "\\Insertable", "", "") &&
             EcritTexte(cle + "\\MiscStatus", "", "0") && EcritTexte(cle + "\\MiscStatus\\1", "", etat);
    }
    // Index 0 is a valid bitmap; only a negative one means none.
    if (ok && c.bitmapBoiteOutils >= 0) {
        CString bitmap;
        bitmap.Format("%s, %d", c.serveur.c_str(), c.bitmapBoiteOutils);
        ok = EcritTexte(cle + "\\ToolboxBitmap32", "", bitmap);
    }
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT DesenregistreClasse(const char* clsid, const char* progId)
{
    if (!clsid || !*clsid) return SELFREG_E_CLASS;
    bool ok = SupprimeCle(CString("CLSID\\") + clsid);
    // The deletion stands before "&& ok" so that the ProgID is removed even when the class key
    // could not be.
    if (progId && *progId) ok = SupprimeCle(progId) && ok;
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT EnregistreBibliothequeTypes(const char* libid, const char* nom, const char* version, const char* chemin)
{
    if (!libid || !*libid || !version || !*version) return SELFREG_E_TYPELIB;
    const CString cle = CString("TypeLib\\") + libid + "\\" + version;
    CString dossier(chemin ? chemin : "");
    // The help folder is the library's own: "C:\Modules\Essai.dll" has its last backslash at 10,
    // which leaves "C:\Modules". A path without a backslash gives an empty folder.
    const int p = dossier.ReverseFind('\\');
    dossier = p >= 0 ? dossier.Left(p) : CString();
    const bool ok = EcritTexte(cle, "", nom ? nom : "") && EcritTexte(cle + "\\0\\win32", "", chemin ? chemin : "") &&
                    EcritTexte(cle + "\\FLAGS", "", "0") && EcritTexte(cle + "\\HELPDIR", "", dossier);
    return ok ? S_OK : SELFREG_E_TYPELIB;
}

HRESULT DesenregistreBibliothequeTypes(const char* libid, const char* version)
{
    if (!libid || !*libid || !version || !*version) return SELFREG_E_TYPELIB;
    if (!SupprimeCle(CString("TypeLib\\") + libid + "\\" + version)) return SELFREG_E_TYPELIB;
    // The library's key goes with its last version.
    HKEY h = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, CString("TypeLib\\") + libid, 0, KEY_READ, &h) == ERROR_SUCCESS) {
        RegCloseKey(h);
        if (LitTexte(CString("TypeLib\\") + libid, "").IsEmpty()) SupprimeCle(CString("TypeLib\\") + libid);
    }
    return S_OK;
}

CString GetServeurClasse(const char* clsid)
{
    if (!clsid || !*clsid) return CString();
    return LitTexte(CString("CLSID\\") + clsid + "\\InprocServer32", "");
}

CString GetClsidProgId(const char* progId)
{
    if (!progId || !*progId) return CString();
    return LitTexte(CString(progId) + "\\CLSID", "");
}

void EnregistreFabriqueLocale(const char* clsid, NCFabriqueClasse* fabrique)
{
    if (!clsid) return;
    std::lock_guard<std::mutex> garde(Verrou());
    // A second registration of the same class replaces the first. Only the pointer is kept.
    FabriquesLocales()[clsid] = fabrique;
}

void RetireFabriqueLocale(const char* clsid)
{
    if (!clsid) return;
    std::lock_guard<std::mutex> garde(Verrou());
    FabriquesLocales().erase(clsid);
}

HRESULT CoCreateInstance(const char* clsid, NCDispatch** objet)
{
    // The caller's pointer is cleared before anything can fail, so on every later error it is null
    // and not a left-over object.
    if (!objet) return E_POINTER;
    *objet = nullptr;
    if (!clsid || !*clsid) return REGDB_E_CLASSNOTREG;
    NCFabriqueClasse* fabrique = nullptr;
    {
        // The lock covers only the lookup. It is released before the factory runs, because the
        // mutex is not recursive and a factory that created or registered a class itself would
        // block. The factory must therefore stay alive until CreateInstance has returned.
        std::lock_guard<std::mutex> garde(Verrou());
        auto i = FabriquesLocales().find(clsid);
        if (i != FabriquesLocales().end()) fabrique = i->second;
    }
    if (!fabrique) {
        const CString serveur = GetServeurClasse(clsid);
        if (serveur.IsEmpty()) return REGDB_E_CLASSNOTREG;
        HMODULE module = LoadLibrary(serveur);
        // GetProcAddress gives null for a null module, so a library that did not load and one
        // without the entry point take the same way out below.
        auto point = reinterpret_cast<PFN_DllGetClassObject>(GetProcAddress(module, "DllGetClassObject"));
        if (!point || FAILED(point(clsid, &fabrique)) || !fabrique) {
            if (module) FreeLibrary(module);
            return CLASS_E_CLASSNOTAVAILABLE;
        }
    }
    *objet = fabrique->CreateInstance();
    // On success the module is not freed, even if the factory makes nothing: the code of the
    // factory and of its objects lies in it.
    return *objet ? S_OK : E_FAIL;
}
