/*
 * Reads the simulator's folders from the registry when constructed, and on request the add-in's
 * machine names, controller names and state lines from its data folder. The add-in folder passed
 * to these methods must end with a backslash, because the relative paths are appended to it
 * directly. The lists grow with each load and are not emptied first, while names already present
 * are skipped.
 */
#include "apps/Wendrel/CAddinSettings.h"

#include <algorithm>

#include "apps/Wendrel/CFileFinder.h"
#include "apps/Wendrel/FichiersTexte.h"
#include "core/files/UtilitairesTexte.h"
#include "platform/com/RegistreCom.h"
#include "platform/registry/WinRegistry.h"

namespace {

// Keeps the first occurrence, so the order in which the finder delivers the files is the order of
// the list.
void AjouteUnique(std::vector<CString>& noms, const CString& nom)
{
    if (std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(nom);
}

} // namespace

CAddinSettings::CAddinSettings()
{
    if (!m_repertoireUtilisateurs.IsEmpty()) return;
    m_repertoireUtilisateurs = LitValeurRegistre("SOFTWARE\\Halvorn\\ORVANIX2000\\2.0\\REPUSERS");
    m_repertoireProgrammes = LitValeurRegistre("SOFTWARE\\Halvorn\\ORVANIX2000\\2.0\\REPINTERFACES");
}

CString CAddinSettings::LitValeurRegistre(const char* chemin)
{
    HKEY racine = nullptr;
    if (RegConnectRegistry(nullptr, HKEY_LOCAL_MACHINE, &racine) != ERROR_SUCCESS) return CString();
    HKEY cle = racine;
    CString reste(chemin);
    CString valeur;
    bool ouverte = true;
    // Each turn opens the part before the first backslash below the key reached so far.
    // "SOFTWARE\A\B" opens SOFTWARE, then A, and leaves "B", the value's name, in reste.
    while (reste.Find('\\') >= 0) {
        const int p = reste.Find('\\');
        HKEY sous = nullptr;
        if (RegOpenKeyEx(cle, reste.Left(p), 0, KEY_ALL_ACCESS, &sous) != ERROR_SUCCESS) {
            ouverte = false;
            break;
        }
        // The parent is closed once its child is open. The root is spared here and closed once at
        // the end; after a failed open, cle is still the last key opened and is closed there too.
        if (cle != racine) RegCloseKey(cle);
        cle = sous;
        reste = reste.Mid(p + 1);
    }
    if (ouverte) {
        // Read whole: an installation deeper than 259 characters is still installed.
        valeur = LitValeurTexte(cle, reste);
        if (!valeur.IsEmpty()) {
            valeur = ExpandeVariables(valeur);
            // A reference that ends with a backslash (a drive's root) doubles the one after it.
            const bool reseau = valeur.Left(2) == "\\\\";
            // Repeated until nothing is replaced, because one pass only halves a longer run: four
            // backslashes become two, then one. This also shortens the pair that begins a network
            // path, so "\\srv\x" becomes "\srv\x" and gets its first backslash back below.
            while (valeur.Replace("\\\\", "\\") > 0) {}
            if (reseau) valeur = "\\" + valeur;
        }
    }
    if (cle != racine) RegCloseKey(cle);
    RegCloseKey(racine);
    return valeur;
}

void CAddinSettings::ReadStateFile(const CString& dossierAddin)
{
    std::vector<CString> lignes;
    if (!LitLignes(dossierAddin + "data\\InternalInfo.inf", lignes)) return;
    // A file with fewer than ten lines changes only the lines it has.
    for (size_t i = 0; i < lignes.size() && i < size_t(NombreLignes); ++i) m_lignes[i] = lignes[i];
}

void CAddinSettings::WriteStateFile(const CString& dossierAddin) const
{
    CString texte;
    // Empty lines are written as well, so that each line keeps its number when read back.
    for (const CString& l : m_lignes) texte += l + "\n";
    EcritTexte(dossierAddin + "data\\InternalInfo.inf", texte, false);
}

CString CAddinSettings::GetStateLine(int n) const { return n >= 1 && n <= NombreLignes ? m_lignes[n - 1] : CString(); }

void CAddinSettings::SetStateLine(int n, const CString& texte)
{
    if (n >= 1 && n <= NombreLignes) m_lignes[n - 1] = texte;
}

void CAddinSettings::LoadMachineList(const CString& dossierAddin)
{
    CFileFinder finder;
    finder.Search(dossierAddin + "data\\Wendrel\\Machines\\", "*.mac", false, CFileFinder::SORT_PATH, false);
    for (int i = 0; i < finder.GetCount(); ++i) {
        CString nom = finder.GetEntry(i).GetName();
        // Cut at the last point: "a.b.mac" gives "a.b".
        const int point = nom.ReverseFind('.');
        if (point >= 0) nom = nom.Left(point);
        AjouteUnique(m_machines, nom);
    }
}

void CAddinSettings::LoadControllerList(const CString& dossierAddin)
{
    CFileFinder finder;
    finder.Search(dossierAddin + "data\\Wendrel\\Controllers\\", "*.*", true, CFileFinder::SORT_PATH, false);
    for (int i = 0; i < finder.GetCount(); ++i) {
        const CString& chemin = finder.GetEntry(i).path;
        const int fin = chemin.ReverseFind('\\');
        const int debut = fin > 0 ? chemin.Left(fin).ReverseFind('\\') : -1;
        // Takes the folder that holds the file. In "D:\A\bc\f.t" fin is 7 and debut 4, so two
        // characters from position 5 give "bc". Without a second backslash debut is -1 and the
        // name starts at the beginning. Several files in one folder yield the name once.
        if (fin > 0) AjouteUnique(m_controleurs, chemin.Mid(debut + 1, fin - debut - 1));
    }
}
