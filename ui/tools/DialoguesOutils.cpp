#include "ui/tools/DialoguesOutils.h"

#include "plan/elements/NCGammeElement.h"
#include "ui/controls/DoModalDepuisModele.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/tools/COutilsDlg.h"

void InscritDialoguesOutils(NCRegistreDialogues& registre)
{
    registre.Inscrit("COutilsDlg", [](const NCContexteDialogue& c) {
        COutilsDlg dialogue(c.element->GetNom(), c.position, c.parent);
        return int(DoModalDepuisModele(dialogue, COutilsDlg::IDD));
    });
}
