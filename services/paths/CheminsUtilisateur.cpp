/*
 * Builds the folder and file names the programs work with, from the machine-wide registry key, the
 * current user object or the temporary folder. The slot functions all end in GetCheminUtilisateur
 * or GetCheminRelatifUtilisateur, which hand over to UtilisateurCourant when it is set and
 * otherwise apply a simple fallback. The batch report is the exception: it goes through
 * ListeUsersGlobal, whoever the current user is. No result is kept here, so a path obtained
 * earlier may differ from a new one once the current user changes.
 */
#include "services/paths/CheminsUtilisateur.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace {

CString LitMachine(const char* nom) { return RegistreProgramme.LitValeur(nom, GetCleRegistre(), HKEY_LOCAL_MACHINE); }

// The system's temporary folder in Windows form, ending with a backslash.
CString RepertoireTemporaire()
{
    // A TMPDIR that is set but empty counts as unset.
    const char* tmp = std::getenv("TMPDIR");
    CString r = CheminWindows(tmp && *tmp ? tmp : "/tmp");
    // The final backslash matters because GetCheminUtilisateur appends the name directly to this
    // folder.
    return NormaliseRepertoire(r);
}

} // namespace

CString GetRepertoireInterfaces() { return LitMachine("REPINTERFACES"); }

CString GetRepertoireLogiciels() { return LitMachine("REPSOFTWARE"); }

// The name is appended as is, so the registry value must already end with a backslash: "C:\Apps"
// would give "C:\AppsOrvanix8.exe".
CString GetCheminOrvanix8() { return GetRepertoireLogiciels() + "Orvanix8.exe"; }

CString GetCheminTravex() { return GetRepertoireLogiciels() + GetNomProgrammeTravex(); }

CString GetNomProgrammeTravex() { return "Travex.exe"; }

CString GetRepertoireUtilisateur(int n)
{
    if (UtilisateurCourant) return UtilisateurCourant->GetRepertoire(n);
    return RepertoireTemporaire();
}

CString GetCheminUtilisateur(int n, const char* nom)
{
    if (UtilisateurCourant) return UtilisateurCourant->GetCheminComplet(n, nom);
    CString c(nom);
    // An empty name stays empty, so a caller never receives the bare temporary folder as if it
    // were a file.
    if (c.IsEmpty()) return CString();
    NormaliseChemin(c);
    if (n == REPERTOIRE_AUCUN || IsCheminAbsolu(c)) return c;
    return RepertoireTemporaire() + c;
}

CString GetCheminRelatifUtilisateur(int n, const char* chemin)
{
    if (UtilisateurCourant) return UtilisateurCourant->GetCheminRelatif(n, chemin);
    // An absolute path kept whole still leads to its file when given back to GetCheminUtilisateur,
    // which puts no folder before it.
    return n == REPERTOIRE_AUCUN ? NomFichierDuChemin(chemin) : CString(chemin);
}

CString GetCheminModeleOutil(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_MODELES_OUTILS, nom); }
CString GetCheminRelatifModeleOutil(const char* chemin)
{
    return GetCheminRelatifUtilisateur(REPERTOIRE_MODELES_OUTILS, chemin);
}
CString GetCheminBride(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_BRIDES, nom); }
CString GetCheminRelatifBride(const char* chemin) { return GetCheminRelatifUtilisateur(REPERTOIRE_BRIDES, chemin); }
CString GetCheminBrut(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_BRUTS, nom); }
CString GetCheminRelatifBrut(const char* chemin) { return GetCheminRelatifUtilisateur(REPERTOIRE_BRUTS, chemin); }
CString GetCheminMachine(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_MACHINES, nom); }
CString GetCheminModele(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_MODELES, nom); }
CString GetCheminRelatifModele(const char* chemin) { return GetCheminRelatifUtilisateur(REPERTOIRE_MODELES, chemin); }
CString GetCheminOutil(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_OUTILS, nom); }
CString GetCheminRelatifOutil(const char* chemin) { return GetCheminRelatifUtilisateur(REPERTOIRE_OUTILS, chemin); }
CString GetCheminTravail(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_TRAVAIL, nom); }
CString GetCheminTexture(const char* nom) { return GetCheminUtilisateur(REPERTOIRE_TEXTURES, nom); }
CString GetCheminRelatifTexture(const char* chemin) { return GetCheminRelatifUtilisateur(REPERTOIRE_TEXTURES, chemin); }

CString GetCheminAlerte() { return GetCheminTravail("alerte.out"); }

namespace {

// Plans that differ only after their first dot share the same batch files: "C:\jobs\part.v1.ovn"
// and "part.v2.ovn" both give "part.out".
CString CheminBatch(const char* plan, const char* extension)
{
    CString nom(plan);
    // With no separator both searches give -1, so the Mid below starts at 0 and keeps the whole
    // name.
    const int separateur = std::max(nom.ReverseFind('\\'), nom.ReverseFind('/'));
    nom = nom.Mid(separateur + 1);
    const int point = nom.Find('.');
    if (point >= 0) nom = nom.Left(point);
    return GetCheminUtilisateur(REPERTOIRE_BATCH, nom + extension);
}

} // namespace

CString GetCheminSortieBatch(const char* plan) { return CheminBatch(plan, ".out"); }
CString GetCheminErreursBatch(const char* plan) { return CheminBatch(plan, ".err"); }

CString GetCheminRapportBatch()
{
    // Both the list and its public user may be null; either case ends in an empty path.
    CUser* public_ = ListeUsersGlobal ? ListeUsersGlobal->GetUtilisateurPublic() : nullptr;
    return public_ ? public_->GetCheminComplet(REPERTOIRE_TRAVAIL, "BatchReport.txt") : CString();
}

CString GetCheminAptPrincipal(int machine, int canal)
{
    // Machine and channel are both in the name, so each pair has its own file: 2 and 1 give
    // "main_2_1.apt".
    CString nom;
    nom.Format("main_%d_%d.apt", machine, canal);
    return GetCheminTravail(nom);
}

CString GetCheminErreursBande(int machine, int canal)
{
    CString nom;
    nom.Format("nctape_errors_%d_%d.log", machine, canal);
    return GetCheminTravail(nom);
}
