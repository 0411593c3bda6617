#include "plan/elements/EnsembleGamme.h"

#include <vector>

#include "plan/elements/CheminsGamme.h"
#include "plan/process/JournalGamme.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"

bool ControleLectureGeometrie(NCObjetElement& element, CString& raison)
{
    for (const CString& fichier : {element.GetCheminPiece(), element.GetCheminProfil()})
        if (!fichier.IsEmpty() && !ControleLectureElement(fichier, raison)) return false;
    return true;
}

bool ChargeEnsembleGamme(NCObjetSet& ensemble, const CString& nom, int repertoire, bool utilise, bool& charge,
                         CString& raison)
{
    raison.Empty();
    if (nom.IsEmpty()) return true;
    ensemble.ViderElements();
    const CString chemin = CheminGamme(repertoire, nom);
    if (!ControleLectureElement(chemin, raison)) {
        charge = false;
        return false;
    }
    // The models and profiles the set's elements are built from are held to the user's
    // folders as its own name is, whoever reads them.
    GardeGamme garde;
    if (ensemble.Charge(chemin) != 0) {
        raison = "the file cannot be read: " + chemin;
        return false;
    }
    // The files the elements' geometry is read from are checked before any of them is.
    for (UINT i = 0; i < ensemble.GetNbElements(); ++i)
        if (!ControleLectureGeometrie(*ensemble.GetElement(i), raison)) {
            ensemble.ViderElements();
            charge = false;
            return false;
        }
    // A set with values that cannot be right is not used.
    const std::vector<CString>& erreurs = ensemble.GetErreursLecture();
    if (!erreurs.empty()) {
        raison = erreurs.front();
        for (size_t i = 1; i < erreurs.size(); ++i) raison += "; " + erreurs[i];
        ensemble.ViderElements();
        charge = false;
        return false;
    }
    if (utilise) ensemble.ConstruitElements(0, CString());
    raison = garde.PrendRefus();
    if (!raison.IsEmpty()) {
        ensemble.ViderElements();
        charge = false;
        return false;
    }
    ensemble.SetNom(nom);
    NCObjetElement* premier = ensemble.GetElement(0);
    NCObjetCol* objet = premier ? premier->GetObjetCollision() : nullptr;
    charge = !premier || (objet && !objet->EstVide());
    return true;
}

bool SauveEnsembleGamme(NCObjetSet& ensemble)
{
    const CString chemin = static_cast<NCFileListe&>(ensemble).GetNomFichier();
    if (!IsEcritureAutorisee(chemin)) return SignaleEcritureRefusee(chemin);
    return ensemble.Sauve() == 0 || SignaleEcritureEchouee(chemin);
}
