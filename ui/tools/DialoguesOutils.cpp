#include "ui/tools/DialoguesOutils.h"

#include "plan/elements/NCGammeElement.h"
#include "ui/controls/DoModalDepuisModele.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/COutilsDlgNouvelleLibrairie.h"

void InscritDialoguesOutils(NCRegistreDialogues& registre)
{
    registre.Inscrit("COutilsDlg", [](const NCContexteDialogue& c) {
        COutilsDlg dialogue(c.element->GetNom(), c.position, c.parent);
        return int(DoModalDepuisModele(dialogue, COutilsDlg::IDD));
    });
    // The name of a new tool library of the user in the folder offered; the dialog writes it.
    registre.Inscrit("COutilsDlgNouvelleLibrairie", [](const NCContexteDialogue& c) {
        COutilsDlgNouvelleLibrairie dialogue(c.utilisateur, c.dossier, c.parent);
        const int resultat = int(dialogue.DoModal());
        if (resultat == IDOK && c.nom) *c.nom = dialogue.GetNom();
        return resultat;
    });
}
