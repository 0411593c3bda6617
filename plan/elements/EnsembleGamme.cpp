#include "plan/elements/EnsembleGamme.h"

#include "plan/elements/CheminsGamme.h"
#include "plan/process/JournalGamme.h"
#include "scene/sets/NCObjetSet.h"

bool ChargeEnsembleGamme(NCObjetSet& ensemble, const CString& nom, int repertoire, bool utilise, bool& charge)
{
    if (nom.IsEmpty()) return true;
    ensemble.ViderElements();
    if (ensemble.Charge(CheminGamme(repertoire, nom)) != 0) return false;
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
