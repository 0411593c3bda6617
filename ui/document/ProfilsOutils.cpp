/*
 * Reports the tool parts that their profile file left without an outline. ProfilsOutilsNonLus
 * walks the library and loads each suspect file again into a scratch profile, which supplies the
 * status worded by Raison and the list of refused values.
 */
#include "ui/document/ProfilsOutils.h"

#include "core/files/NCFile.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/NCOutilFraisageFichier.h"
#include "tools/library/NCOutilLib.h"

namespace {

CString Raison(int statut)
{
    switch (statut) {
    case NCFile::STATUT_NonOuvert: return "it cannot be opened";
    case NCFile::STATUT_Valeurs: return "it holds values that cannot be right";
    default: return "it is no profile file";
    }
}

} // namespace

CString ProfilsOutilsNonLus(NCOutilLib& lib)
{
    CString texte;
    for (int i = 0; i < lib.GetNombre(); ++i) {
        // Each index stands for up to three parts, checked alike; a null one fails the cast below
        // and is skipped.
        for (NCOutil* partie : {lib.GetOutil(i), lib.GetRallonge(i), lib.GetAttachement(i)}) {
            const auto* fichier = dynamic_cast<const NCOutilFraisageFichier*>(partie);
            if (!fichier || fichier->GetNomFichier().IsEmpty()) continue;
            const NCProfilEvolue* forme = partie->GetProfilOutil();
            if (forme && forme->GetNombre() > 0) continue;
            // The file read again on its own, for the reason and the values it was refused for.
            const CString chemin = GetCheminOutil(fichier->GetNomFichier());
            NCProfilEvolue lu;
            // A missing file is never loaded: it takes the status of one that cannot be opened,
            // and its error list stays empty.
            const int statut = NCFileSystem().Existe(chemin) ? lu.Charge(chemin) : int(NCFile::STATUT_NonOuvert);
            if (statut == NCFile::STATUT_Charge) continue;
            CString ligne;
            ligne.Format("Tool %u (%s) of %s has no shape: its profile file %s was not taken, %s.", partie->GetNum(),
                         partie->GetReference().c_str(), lib.GetNom().c_str(), chemin.c_str(), Raison(statut).c_str());
            // The separator goes before every entry but the first, so the text has no trailing
            // newline.
            if (!texte.IsEmpty()) texte += "\n";
            texte += ligne;
            for (const CString& erreur : lu.GetErreursLecture()) texte += "\n" + erreur;
        }
    }
    return texte;
}
