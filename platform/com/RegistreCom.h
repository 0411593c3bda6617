#pragma once
// Our component registration: the keys that describe COM classes, their ProgIDs and type
// libraries under HKEY_CLASSES_ROOT of the registry stand-in, laid out as Windows lays them
// out (CLSID\{...}\InprocServer32 and the rest), and the creation of an object of a class
// from a class object of the process or from the library its registration names.
#include "platform/com/NCDispatch.h"
#include "platform/mfc/CString.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinTypes.h"

struct NCClasseCom {
    CString clsid;              // "{XXXXXXXX-...}", braces included
    CString nom;                // default value of the class key
    CString serveur;            // InprocServer32: the library's path
    CString modeleThreads;      // "Apartment", "Both"...; empty: none written
    CString progId;             // empty: none
    CString bibliothequeTypes;  // the type library's identifier; empty: none
    CString version;            // "1.0"; empty: none
    bool controle = false;      // a control (the key "Control" and "Insertable")
    DWORD etatDivers = 0;       // MiscStatus\1 of a control
    int bitmapBoiteOutils = -1; // ToolboxBitmap32 "server, n"; -1: none
};

// Writes the class's keys (and its ProgID's); S_OK, SELFREG_E_CLASS when a key cannot be
// written.
HRESULT EnregistreClasse(const NCClasseCom& classe);
// Deletes the class key and, when given, the ProgID key; S_OK also when they were missing,
// SELFREG_E_CLASS when a deletion failed otherwise.
HRESULT DesenregistreClasse(const char* clsid, const char* progId);

// TypeLib\{libid}\<version>: the name, its file for win32, no flags, the help folder.
HRESULT EnregistreBibliothequeTypes(const char* libid, const char* nom, const char* version, const char* chemin);
HRESULT DesenregistreBibliothequeTypes(const char* libid, const char* version);

// A text value (REG_SZ or REG_EXPAND_SZ) of an open key, read whole whatever its length; empty
// when it is missing or of another type.
CString LitValeurTexte(HKEY cle, const char* nom);

// The library registered for a class; empty when the class is not registered.
CString GetServeurClasse(const char* clsid);
// The class of a ProgID; empty when unknown.
CString GetClsidProgId(const char* progId);

// Class objects of the process itself, found before any library (the factory is not owned
// and must outlive its registration).
void EnregistreFabriqueLocale(const char* clsid, NCFabriqueClasse* fabrique);
void RetireFabriqueLocale(const char* clsid);

// A new object of the class (owned by the caller): from a class object of the process, else
// from the registered library's DllGetClassObject (the library stays loaded).
// REGDB_E_CLASSNOTREG when the class is unknown, CLASS_E_CLASSNOTAVAILABLE when its library
// does not load or has no class object for it, E_FAIL when the factory makes nothing.
HRESULT CoCreateInstance(const char* clsid, NCDispatch** objet);
