#include "ui/setup/DialoguesSetup.h"

#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "ui/controls/DoModalDepuisModele.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/setup/CBrideDlg.h"
#include "ui/setup/CBrideDlgNouveau.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CBrutDlgNouveau.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/setup/CMachineDlgNouvelle.h"
#include "ui/setup/CMachineDlgSelection.h"
#include "ui/setup/CPieceDlg.h"
#include "ui/setup/CPieceDlgNouvelle.h"

namespace {

// An object dialog on the element's name and position, from its template.
template <class Dialogue>
int DialogueObjet(const NCContexteDialogue& c)
{
    Dialogue dialogue(c.element->GetNom(), c.position, c.parent);
    return int(DoModalDepuisModele(dialogue, Dialogue::IDD));
}

// The name of a new fixture, stock or part file of the user in the folder offered.
template <class Dialogue>
int DialogueNomObjet(const NCContexteDialogue& c)
{
    Dialogue dialogue(c.utilisateur, c.dossier, c.parent);
    const int resultat = int(dialogue.DoModal());
    if (resultat == IDOK && c.nom) *c.nom = dialogue.GetNom();
    return resultat;
}

// The name and folder of a new machine file of the user.
int DialogueNouvelleMachine(const NCContexteDialogue& c)
{
    CMachineDlgNouvelle dialogue(c.utilisateur, c.dossier, c.parent);
    const int resultat = int(dialogue.DoModal());
    if (resultat != IDOK) return resultat;
    if (c.nom) *c.nom = dialogue.GetNom();
    if (c.dossierChoisi) *c.dossierChoisi = dialogue.GetDossier();
    return resultat;
}

// The machine viewer, modeless: it deletes itself with its window. IDOK when it is shown.
int VisionneuseMachines(const NCContexteDialogue& c)
{
    auto* visionneuse = new CMachineDlgSelection(c.parent);
    if (visionneuse->CreeFenetre(true)) return IDOK;
    delete visionneuse;
    return IDCANCEL;
}

} // namespace

void InscritDialoguesSetup(NCRegistreDialogues& registre)
{
    registre.Inscrit("CPieceDlg", DialogueObjet<CPieceDlg>);
    registre.Inscrit("CBrideDlg", DialogueObjet<CBrideDlg>);
    registre.Inscrit("CBrutDlg", DialogueObjet<CBrutDlg>);
    registre.Inscrit("CMachineDlg", DialogueObjet<CMachineDlg>);
    registre.Inscrit("CBrideDlgNouveau", DialogueNomObjet<CBrideDlgNouveau>);
    registre.Inscrit("CBrutDlgNouveau", DialogueNomObjet<CBrutDlgNouveau>);
    registre.Inscrit("CPieceDlgNouvelle", DialogueNomObjet<CPieceDlgNouvelle>);
    registre.Inscrit("CMachineDlgNouvelle", DialogueNouvelleMachine);
    registre.Inscrit("CMachineDlgSelection", VisionneuseMachines);
    registre.Inscrit("CFctInitDlg", [](const NCContexteDialogue& c) {
        auto* initialisation = static_cast<NCGammeInitialisation*>(c.element);
        CFctInitDlg feuille(initialisation->GetMachineMove(), initialisation->GetEnvironnement(), c.gamme, c.element,
                            c.parent);
        return int(feuille.DoModal());
    });
}
