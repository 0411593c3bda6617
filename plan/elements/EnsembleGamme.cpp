#include "plan/elements/EnsembleGamme.h"

#include <vector>

#include "plan/elements/CheminsGamme.h"
#include "plan/process/JournalGamme.h"
#include "scene/sets/NCObjetSet.h"

bool ChargeEnsembleGamme(NCObjetSet& ensemble, const CString& nom, int repertoire, bool utilise, bool& charge,
                         CString& raison)
{
    raison.Empty();
    if (nom.IsEmpty()) return true;
    ensemble.ViderElements();
    const CString chemin = CheminGamme(repertoire, nom);
    if (ensemble.Charge(chemin) != 0) {
        raison = "the file cannot be read: " + chemin;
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
