#pragma once
// The program's registry settings: string values under one key path read from the user's
// hive with a fall-back to the machine's, the defaults of a new installation, and values
// forced in memory. A missing machine-wide key is a broken installation: the program shows
// the key and ends.
#include "core/containers/NCListes.h"
#include "platform/mfc/CString.h"
#include "platform/registry/WinRegistry.h"

// "SOFTWARE\Halvorn\Orvanix8\", used under both hives.
CString GetCleRegistre();

struct NCRegKeyValue {
    CString nom;
    CString valeur;
};

class NCRegistre {
public:
    NCRegistre() = default;
    ~NCRegistre() { FermeCle(); }
    NCRegistre(const NCRegistre&) = delete;
    NCRegistre& operator=(const NCRegistre&) = delete;

    // Closes the key held, if any.
    void FermeCle();

    // The text of a string value (environment references %NAME% expanded). In HKEY_CURRENT_USER
    // an empty or missing value is read from the same key in HKEY_LOCAL_MACHINE. A key missing
    // from HKEY_LOCAL_MACHINE shows "Impossible d'ouvrir la clé " + cle and ends the program
    // (except for Workspace0 to Workspace3 read from the user's hive). While values are forced
    // only the forced values answer.
    CString LitValeur(const char* nom, const char* cle, HKEY racine);

    // Creates the key path in HKEY_LOCAL_MACHINE and writes the six installation defaults;
    // 1 (a failure shows a warning: [3,8,1,0] ends the program, [3,8,2,0] stops writing).
    // The key stays held.
    int EcritDefauts();

    // Forces a value in memory: from now on every LitValeur answers from the forced values.
    static void SetValeurForcee(const char* nom, const char* valeur);
    // Empties the forced values and reads the registry again (the end of a run, tests).
    static void OublieValeursForcees();

    HKEY GetCle() const { return m_cle; }

private:
    bool OuvreCle(HKEY racine, const char* cle);
    void Tient(HKEY cle);

    HKEY m_cle = nullptr;
};

// The registry reader every part of the program shares.
extern NCRegistre RegistreProgramme;

// LANGUAGE of the user's hive (else the machine's), read with RegistreProgramme.
CString LitLangue();
