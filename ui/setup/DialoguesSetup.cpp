#include "ui/setup/DialoguesSetup.h"

#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "ui/controls/DoModalDepuisModele.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/setup/CBrideDlg.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/setup/CPieceDlg.h"

namespace {

// An object dialog on the element's name and position, from its template.
template <class Dialogue>
int DialogueObjet(const NCContexteDialogue& c)
{
    Dialogue dialogue(c.element->GetNom(), c.position, c.parent);
    return int(DoModalDepuisModele(dialogue, Dialogue::IDD));
}

} // namespace

void InscritDialoguesSetup(NCRegistreDialogues& registre)
{
    registre.Inscrit("CPieceDlg", DialogueObjet<CPieceDlg>);
    registre.Inscrit("CBrideDlg", DialogueObjet<CBrideDlg>);
    registre.Inscrit("CBrutDlg", DialogueObjet<CBrutDlg>);
    registre.Inscrit("CMachineDlg", DialogueObjet<CMachineDlg>);
    registre.Inscrit("CFctInitDlg", [](const NCContexteDialogue& c) {
        auto* initialisation = static_cast<NCGammeInitialisation*>(c.element);
        CFctInitDlg feuille(initialisation->GetMachineMove(), initialisation->GetEnvironnement(), c.gamme, c.element,
                            c.parent);
        return int(feuille.DoModal());
    });
}
