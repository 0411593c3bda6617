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
    const char* tmp = std::getenv("TMPDIR");
    CString r = CheminWindows(tmp && *tmp ? tmp : "/tmp");
    return NormaliseRepertoire(r);
}

} // namespace

CString GetRepertoireInterfaces() { return LitMachine("REPINTERFACES"); }

CString GetRepertoireLogiciels() { return LitMachine("REPSOFTWARE"); }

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
    if (c.IsEmpty()) return CString();
    NormaliseChemin(c);
    if (n == 16 || IsCheminAbsolu(c)) return c;
    return RepertoireTemporaire() + c;
}

CString GetCheminRelatifUtilisateur(int n, const char* chemin)
{
    if (UtilisateurCourant) return UtilisateurCourant->GetCheminRelatif(n, chemin);
    return n == 16 ? NomFichierDuChemin(chemin) : CString(chemin);
}

CString GetCheminModeleOutil(const char* nom) { return GetCheminUtilisateur(3, nom); }
CString GetCheminRelatifModeleOutil(const char* chemin) { return GetCheminRelatifUtilisateur(3, chemin); }
CString GetCheminBride(const char* nom) { return GetCheminUtilisateur(4, nom); }
CString GetCheminRelatifBride(const char* chemin) { return GetCheminRelatifUtilisateur(4, chemin); }
CString GetCheminBrut(const char* nom) { return GetCheminUtilisateur(5, nom); }
CString GetCheminRelatifBrut(const char* chemin) { return GetCheminRelatifUtilisateur(5, chemin); }
CString GetCheminMachine(const char* nom) { return GetCheminUtilisateur(7, nom); }
CString GetCheminModele(const char* nom) { return GetCheminUtilisateur(8, nom); }
CString GetCheminRelatifModele(const char* chemin) { return GetCheminRelatifUtilisateur(8, chemin); }
CString GetCheminOutil(const char* nom) { return GetCheminUtilisateur(9, nom); }
CString GetCheminRelatifOutil(const char* chemin) { return GetCheminRelatifUtilisateur(9, chemin); }
CString GetCheminTravail(const char* nom) { return GetCheminUtilisateur(14, nom); }
CString GetCheminTexture(const char* nom) { return GetCheminUtilisateur(18, nom); }
CString GetCheminRelatifTexture(const char* chemin) { return GetCheminRelatifUtilisateur(18, chemin); }

CString GetCheminAlerte() { return GetCheminTravail("alerte.out"); }

namespace {

CString CheminBatch(const char* plan, const char* extension)
{
    CString nom(plan);
    const int separateur = std::max(nom.ReverseFind('\\'), nom.ReverseFind('/'));
    nom = nom.Mid(separateur + 1);
    const int point = nom.Find('.');
    if (point >= 0) nom = nom.Left(point);
    return GetCheminUtilisateur(17, nom + extension);
}

} // namespace

CString GetCheminSortieBatch(const char* plan) { return CheminBatch(plan, ".out"); }
CString GetCheminErreursBatch(const char* plan) { return CheminBatch(plan, ".err"); }

CString GetCheminRapportBatch()
{
    CUser* public_ = ListeUsersGlobal ? ListeUsersGlobal->GetUtilisateurPublic() : nullptr;
    return public_ ? public_->GetCheminComplet(14, "BatchReport.txt") : CString();
}

CString GetCheminAptPrincipal(int machine, int canal)
{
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
