/*
 * Builds the paths of a plan's files and decides which may be read or written. With a current user
 * the decision follows that user's rules; without one, reading is accepted and writing is limited
 * to the user directories, compared in canonical form. A guard object can also be held during an
 * operation, and its refusals are then taken as text or written to the journal.
 */
#include "plan/elements/CheminsGamme.h"

#include <vector>

#include "plan/process/JournalGamme.h"
#include "platform/win32/GardeOuverture.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/GardeUtilisateur.h"

CString CheminGamme(int repertoire, const char* nom) { return GetCheminUtilisateur(repertoire, nom); }

// Works on the text alone, without consulting the disk: "c:/a/./b/../d" becomes "C:\a\d". A
// relative path gives an empty string, which callers must treat as having no answer.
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
        // "C:a" depends on the drive's current directory, so it has no fixed canonical form.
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
            // At the root there is nothing left to remove, so a further ".." is ignored.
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
        // The closing backslash keeps "C:\Data" from matching "C:\Database\x". The strict length
        // test below also excludes the directory itself.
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
    refus = GardeUtilisateur::Texte(GardeUtilisateur::Refuse(chemin, false));
    return false;
}

bool ControleLectureElement(const char* chemin, CString& raison)
{
    if (IsLectureGammeAutorisee(chemin, raison)) return true;
    AfficheTexteAvertissement(raison);
    return false;
}

GardeGamme::GardeGamme(const char* ecriture)
{
    if (!UtilisateurCourant) return;
    m_pGarde = std::make_unique<GardeUtilisateur>(*UtilisateurCourant);
    if (ecriture) m_pGarde->AutoriseEcriture(ecriture);
    // The scope receives a raw pointer, so the guard must be made first. Without a user both stay
    // null, which the methods below check.
    m_pPortee = std::make_unique<PorteeGardeOuverture>(m_pGarde.get());
}

GardeGamme::~GardeGamme() = default;

CString GardeGamme::PrendRefus()
{
    CString texte;
    if (!m_pGarde) return texte;
    for (const GardeUtilisateur::Refus& r : m_pGarde->PrendRefus())
        texte += (texte.IsEmpty() ? "" : "; ") + GardeUtilisateur::Texte(r);
    return texte;
}

// True means nothing was refused, or no guard was needed. Each refusal is journalled before the
// answer.
bool GardeGamme::SignaleRefus()
{
    if (!m_pGarde) return true;
    const std::vector<GardeUtilisateur::Refus> refus = m_pGarde->PrendRefus();
    for (const GardeUtilisateur::Refus& r : refus) EcritJournalGamme(GardeUtilisateur::Texte(r).c_str());
    return refus.empty();
}
