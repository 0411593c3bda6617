#include "plan/elements/CheminsGamme.h"

#include <vector>

#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"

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
