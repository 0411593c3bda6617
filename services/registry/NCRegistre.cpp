/*
 * Reads the program's settings from the Windows registry and writes their default values.
 * LitValeur looks first in the forced values, then under the root asked for, and for the current
 * user falls back on the local machine. An NCRegistre holds at most one open key, in m_cle;
 * OuvreCle and EcritDefauts hand new keys to Tient, which closes the one before. The forced values
 * belong to the whole process, not to one object, and while they are on LitValeur does not touch
 * the registry.
 */
#include "services/registry/NCRegistre.h"

#include <vector>

#include "core/files/UtilitairesTexte.h"

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosSimulateur.h"

NCRegistre RegistreProgramme;

namespace {

const int CODE_FIN_INSTALLATION = 1;

// Built on first use, so it is ready even for a call made while other global objects are still
// being constructed.
NCListeS<NCRegKeyValue>& ValeursForcees()
{
    static NCListeS<NCRegKeyValue> valeurs;
    return valeurs;
}

bool& ValeursSontForcees()
{
    static bool forcees = false;
    return forcees;
}

CString SansSeparateurFinal(const char* cle)
{
    CString r(cle ? cle : "");
    int n = r.GetLength();
    if (n > 0 && (r[n - 1] == '\\' || r[n - 1] == '/')) r = r.Left(n - 1);
    return r;
}

bool IsEspaceTravail(const char* nom)
{
    static const char* const noms[] = {"Workspace0", "Workspace1", "Workspace2", "Workspace3"};
    for (const char* n : noms)
        if (CString(nom) == n) return true;
    return false;
}

// The text of a string value of an open key; empty when it cannot be read.
CString LitValeurTexte(HKEY cle, const char* nom)
{
    DWORD type = 0;
    DWORD taille = 0;
    // The first call asks only for type and size, the second fetches the data. A value that is not
    // text, or has no bytes, reads as empty.
    if (RegQueryValueEx(cle, nom, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS) return CString();
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || taille == 0) return CString();
    // One zero byte more than the data, because a registry string may be stored without its final
    // null and is read here as a C string.
    std::vector<BYTE> tampon(taille + 1, 0);
    DWORD lu = taille;
    if (RegQueryValueEx(cle, nom, nullptr, &type, tampon.data(), &lu) != ERROR_SUCCESS) return CString();
    return CString(reinterpret_cast<const char*>(tampon.data()));
}

void CleIntrouvable(const char* cle)
{
    BoiteMessageApplication(CString("Impossible d'ouvrir la cl\xe9 ") + (cle ? cle : ""), MB_OK | MB_ICONWARNING);
    TermineProgramme(CODE_FIN_INSTALLATION);
}

} // namespace

CString GetCleRegistre() { return CString("SOFTWARE\\Halvorn\\Orvanix8\\"); }

void NCRegistre::FermeCle()
{
    if (!m_cle) return;
    RegCloseKey(m_cle);
    m_cle = nullptr;
}

// Takes ownership of the key: the caller must not close it, and a key held before is closed first.
void NCRegistre::Tient(HKEY cle)
{
    FermeCle();
    m_cle = cle;
}

bool NCRegistre::OuvreCle(HKEY racine, const char* cle)
{
    HKEY h = nullptr;
    if (RegOpenKeyEx(racine, SansSeparateurFinal(cle), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    Tient(h);
    return true;
}

CString NCRegistre::LitValeur(const char* nom, const char* cle, HKEY racine)
{
    if (!nom) nom = "";
    // Once one value is forced, a name that was not forced reads as empty instead of falling
    // through to the registry. Forced texts come back as they were set, without ExpandeVariables.
    if (ValeursSontForcees()) {
        NCListeS<NCRegKeyValue>& valeurs = ValeursForcees();
        unsigned n = valeurs.GetNombre();
        for (unsigned i = 0; i < n; ++i) {
            NCRegKeyValue* v = valeurs.Element(i);
            if (v && v->nom == nom) return v->valeur;
        }
        return CString();
    }

    CString resultat;
    if (OuvreCle(racine, cle)) {
        resultat = LitValeurTexte(m_cle, nom);
        FermeCle();
    } else if (racine == HKEY_LOCAL_MACHINE) {
        CleIntrouvable(cle);
        return CString();
    }

    // An empty user value counts as absent, so a user cannot blank out a machine setting. A
    // missing user key is no error either; a missing machine key ends the program, except for the
    // four workspace names, which then read as empty.
    if (racine == HKEY_CURRENT_USER && resultat.IsEmpty()) {
        if (OuvreCle(HKEY_LOCAL_MACHINE, cle)) {
            resultat = LitValeurTexte(m_cle, nom);
            FermeCle();
        } else if (!IsEspaceTravail(nom)) {
            CleIntrouvable(cle);
            return CString();
        }
    }
    return ExpandeVariables(resultat);
}

int NCRegistre::EcritDefauts()
{
    CString cle = GetCleRegistre();
    HKEY h = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, cle, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                       &disposition) != ERROR_SUCCESS) {
        BoiteMessageApplication(
            GetMessage(3, MsgImpossibleCreerCle::GROUPE, MsgImpossibleCreerCle::IMPOSSIBLE_CREER_CLE, 0),
            MB_OK | MB_ICONWARNING);
        TermineProgramme(CODE_FIN_INSTALLATION);
        return 1;
    }
    Tient(h);
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, cle, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) {
        BoiteMessageApplication(
            GetMessage(3, MsgImpossibleCreerCle::GROUPE, MsgImpossibleCreerCle::IMPOSSIBLE_CREER_CLE, 0),
            MB_OK | MB_ICONWARNING);
        TermineProgramme(CODE_FIN_INSTALLATION);
        return 1;
    }
    // Closes the handle from the creation, which Tient was still holding, and keeps the reopened
    // one for the writes below.
    Tient(h);

    static const char* const defauts[][2] = {
        {"REPMAIN", "C:\\Program Files\\Halvorn\\Orvanix8\\"},
        {"FILEUSERS", "C:\\Program Files\\Halvorn\\Orvanix8\\Users\\users.lst"},
        {"FILEMSGU_ORVANIX", "C:\\Program Files\\Halvorn\\Orvanix8\\Messages\\messages8.txt"},
        {"FILEMSGSYS", "C:\\Program Files\\Halvorn\\Orvanix8\\Messages\\systeme.txt"},
        {"REPUSERS", "C:\\Program Files\\Halvorn\\Orvanix8\\Users\\"},
        {"REPINTERFACES", "C:\\Program Files\\Halvorn\\Orvanix8\\Software\\"},
    };
    for (const auto& d : defauts) {
        CString valeur(d[1]);
        // The size counts the final null, as REG_SZ data requires.
        if (RegSetValueEx(m_cle, d[0], 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()),
                          DWORD(valeur.GetLength() + 1)) != ERROR_SUCCESS) {
            BoiteMessageApplication(GetMessage(3, MsgImpossibleCreerCle::GROUPE,
                                               MsgImpossibleCreerCle::IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES, 0),
                                    MB_OK | MB_ICONWARNING);
            // Stops at the first failure, so one box is shown at most; values already written
            // stay.
            break;
        }
    }
    return 1;
}

// Also switches every later LitValeur in the process to the forced list, until
// OublieValeursForcees. Forcing a name again replaces its value, and a null name or value is kept
// as empty text.
void NCRegistre::SetValeurForcee(const char* nom, const char* valeur)
{
    ValeursSontForcees() = true;
    NCListeS<NCRegKeyValue>& valeurs = ValeursForcees();
    CString n(nom ? nom : "");
    unsigned total = valeurs.GetNombre();
    for (unsigned i = 0; i < total; ++i) {
        NCRegKeyValue* v = valeurs.Element(i);
        if (v && v->nom == n) {
            v->valeur = valeur ? valeur : "";
            return;
        }
    }
    NCRegKeyValue* v = valeurs.AjouteElement();
    v->nom = n;
    v->valeur = valeur ? valeur : "";
}

void NCRegistre::OublieValeursForcees()
{
    ValeursForcees().Vide();
    ValeursSontForcees() = false;
}

CString LitLangue() { return RegistreProgramme.LitValeur("LANGUAGE", GetCleRegistre(), HKEY_CURRENT_USER); }
