/*
 * Finds out why a tool has no outline by reading its profile file a second time, into a separate
 * profile, and turning the status into a sentence. ProfilsOutilsNonLus joins these texts over a
 * library; in both functions an empty string means there is nothing to report.
 */
#include "ui/tools/ProfilsOutils.h"

#include "core/files/NCFile.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/NCOutilFraisageFichier.h"
#include "tools/library/NCOutilLib.h"

namespace {

// These words end the sentence built in ProfilOutilNonLu; a status with no case of its own gets
// the default.
CString Raison(int statut)
{
    switch (statut) {
    case NCFile::STATUT_NonOuvert: return "it cannot be opened";
    case NCFile::STATUT_Valeurs: return "it holds values that cannot be right";
    default: return "it is no profile file";
    }
}

} // namespace

CString ProfilOutilNonLu(NCOutil& outil, const CString& librairie)
{
    const auto* fichier = dynamic_cast<const NCOutilFraisageFichier*>(&outil);
    if (!fichier || fichier->GetNomFichier().IsEmpty()) return CString();
    const NCProfilEvolue* forme = outil.GetProfilOutil();
    if (forme && forme->GetNombre() > 0) return CString();
    // The file read again on its own, for the reason and the values it was refused for.
    const CString chemin = GetCheminOutil(fichier->GetNomFichier());
    NCProfilEvolue lu;
    // A missing file is not loaded at all and gets the status of one that cannot be opened.
    const int statut = NCFileSystem().Existe(chemin) ? lu.Charge(chemin) : int(NCFile::STATUT_NonOuvert);
    if (statut == NCFile::STATUT_Charge) return CString();
    CString texte;
    // Without a library name, tool 12 with reference R5 starts "Tool 12 (R5) has no shape"; with
    // one, " of " and the name follow the bracket.
    texte.Format("Tool %u (%s)%s%s has no shape: its profile file %s was not taken, %s.", outil.GetNum(),
                 outil.GetReference().c_str(), librairie.IsEmpty() ? "" : " of ", librairie.c_str(), chemin.c_str(),
                 Raison(statut).c_str());
    for (const CString& erreur : lu.GetErreursLecture()) texte += "\n" + erreur;
    return texte;
}

CString ProfilsOutilsNonLus(NCOutilLib& lib)
{
    CString texte;
    for (int i = 0; i < lib.GetNombre(); ++i) {
        // Any of the three parts may be null and is then skipped.
        for (NCOutil* partie : {lib.GetOutil(i), lib.GetRallonge(i), lib.GetAttachement(i)}) {
            const CString ligne = partie ? ProfilOutilNonLu(*partie, lib.GetNom()) : CString();
            if (ligne.IsEmpty()) continue;
            if (!texte.IsEmpty()) texte += "\n";
            texte += ligne;
        }
    }
    return texte;
}
