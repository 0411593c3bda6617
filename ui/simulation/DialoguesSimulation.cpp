#include "ui/simulation/DialoguesSimulation.h"

#include "plan/elements/NCGammeActivationMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/simulation/CActiveMachineDlg.h"
#include "ui/simulation/CFctDemontageDlg.h"
#include "ui/simulation/CFctMontageDlg.h"
#include "ui/simulation/CFctSauvegardeDlg.h"
#include "ui/simulation/CFctTransformationDlg.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/simulation/CSynchroDlg.h"

namespace {

// A function element's dialog on the plan and the element's position.
template <class Dialogue>
int DialogueFonction(const NCContexteDialogue& c)
{
    Dialogue dialogue(c.gamme, c.position, c.parent);
    return int(dialogue.DoModal());
}

// The machine-activation dialog; OK stores the chosen machine in the element.
int DialogueActivation(const NCContexteDialogue& c)
{
    auto* activation = static_cast<NCGammeActivationMachine*>(c.element);
    CActiveMachineDlg dialogue(c.gamme, c.parent, activation->GetIndiceMachine());
    if (dialogue.DoModal() != IDOK) return IDCANCEL;
    activation->SetIndiceMachine(dialogue.GetIndiceMachine());
    return IDOK;
}

// The simulation settings of the element, with the plan's tolerances.
int DialogueSimulation(const NCContexteDialogue& c)
{
    CSimulationDlg feuille(static_cast<NCGammeSimulation*>(c.element), c.gamme ? &c.gamme->GetTolerance() : nullptr,
                           c.parent);
    return int(feuille.DoModal());
}

// How many machines a machine synchronisation joins; OK writes the number.
int DialogueSynchroMachines(const NCContexteDialogue& c)
{
    CSynchroDlg dialogue(0, 1, c.parent);
    const int resultat = int(dialogue.DoModal());
    if (resultat == IDOK && c.nombre) *c.nombre = dialogue.GetNombre();
    return resultat;
}

} // namespace

void InscritDialoguesSimulation(NCRegistreDialogues& registre)
{
    registre.Inscrit("CSimulationDlg", DialogueSimulation);
    registre.Inscrit("CFctTransformationDlg", DialogueFonction<CFctTransformationDlg>);
    registre.Inscrit("CFctMontageDlg", DialogueFonction<CFctMontageDlg>);
    registre.Inscrit("CFctDemontageDlg", DialogueFonction<CFctDemontageDlg>);
    registre.Inscrit("CFctSauvegardeDlg", DialogueFonction<CFctSauvegardeDlg>);
    registre.Inscrit("CActiveMachineDlg", DialogueActivation);
    registre.Inscrit("CSynchroDlg", DialogueSynchroMachines);
}
