#include "plan/elements/CheminsGamme.h"

#include <vector>

#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"

CString CheminGamme(int repertoire, const char* nom) { return GetCheminUtilisateur(repertoire, nom); }

CString CheminCanonique(const char* chemin)
{
    CString c(chemin);
    c.Replace('/', '\\');
    CString racine;
    int debut = 0;
    if (c.Left(2) == "\\\\") {
        racine = "\\\\";
        debut = 2;
    } else if (c.GetLength() >= 2 && c[1] == ':') {
        if (c.GetLength() > 2 && c[2] != '\\') return CString();
        racine = c.Left(2);
        racine.MakeUpper();
        racine += "\\";
        debut = 3;
    } else if (c.Left(1) == "\\") {
        racine = "\\";
        debut = 1;
    } else {
        return CString();
    }
    std::vector<CString> niveaux;
    const int n = c.GetLength();
    for (int i = debut; i <= n;) {
        int fin = c.Find('\\', i);
        if (fin < 0) fin = n;
        CString niveau = c.Mid(i, fin - i);
        if (niveau == "..") {
            if (!niveaux.empty()) niveaux.pop_back();
        } else if (!niveau.IsEmpty() && niveau != ".") {
            niveaux.push_back(niveau);
        }
        i = fin + 1;
    }
    CString resultat = racine;
    for (size_t i = 0; i < niveaux.size(); ++i) {
        if (i) resultat += "\\";
        resultat += niveaux[i];
    }
    return resultat;
}

bool IsEcritureAutorisee(const char* chemin)
{
    if (UtilisateurCourant) return IsDansRepertoiresUtilisateur(*UtilisateurCourant, chemin);
    const CString cible = CheminCanonique(chemin);
    if (cible.IsEmpty()) return false;
    for (int n = 0; n < CUser::NombreRepertoires; ++n) {
        CString dossier = CheminCanonique(GetRepertoireUtilisateur(n));
        if (dossier.IsEmpty()) continue;
        if (dossier.Right(1) != "\\") dossier += "\\";
        if (cible.GetLength() > dossier.GetLength() && cible.Left(dossier.GetLength()).CompareNoCase(dossier) == 0)
            return true;
    }
    return false;
}

bool IsLectureGammeAutorisee(const char* chemin, CString& refus)
{
    refus.Empty();
    if (!UtilisateurCourant || IsLectureAutorisee(*UtilisateurCourant, chemin)) return true;
    // The file as named, and where it leads when a link or ".." takes it elsewhere.
    const CString nomme = CheminHote(chemin);
    const CString reel = CheminReel(chemin);
    refus = GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_LU_HORS_REPERTOIRES, 0) + " " + nomme;
    if (!reel.IsEmpty() && reel != nomme) refus += " (" + reel + ")";
    return false;
}

bool ControleLectureElement(const char* chemin, CString& raison)
{
    if (IsLectureGammeAutorisee(chemin, raison)) return true;
    AfficheTexteAvertissement(raison);
    return false;
}
