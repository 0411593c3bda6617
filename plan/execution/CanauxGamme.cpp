/*
 * Reads channel results through short-lived controllers: each function walks from plan to machine
 * element to running machine, wraps the channel's CUlvo with CreeCanalExecution, and lets the
 * unique_ptr free the wrapper. A missing link on that path means nothing to add or no tag, not an
 * error.
 */
#include "plan/execution/CanauxGamme.h"

#include <memory>

#include "machine/running/NCMachineMove.h"
#include "plan/current/NCBalise.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/execution/NCCanalExecution.h"
#include "plan/process/NCGamme.h"

void AjoutePhasesCanaux(NCGamme& gamme, NCListePhases& phases)
{
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m) {
        NCMachineMove* machine = e->GetMachineMove();
        if (!machine || !machine->IsMachineChargee()) continue;
        for (int c = 0; c < machine->GetNbCanaux(); ++c) {
            std::unique_ptr<NCCanalExecution> canal(CreeCanalExecution(machine->GetUlvo(c)));
            NCListePhases* liste = canal ? canal->GetPhases() : nullptr;
            for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
                const CString& nom = *liste->Element(i);
                bool present = false;
                // The search covers names added earlier in this call too, so a phase met by two
                // channels is listed once, at its first position.
                for (UINT k = 0; k < phases.GetNombre() && !present; ++k) present = *phases.Element(k) == nom;
                if (!present) *phases.AjouteElement() = nom;
            }
        }
    }
}

const NCBalise* ChercheBaliseCanal(NCGamme& gamme, int machine, int canal, int indice)
{
    NCGammeMachine* e = gamme.GetMachine(machine);
    NCMachineMove* move = e ? e->GetMachineMove() : nullptr;
    if (!move || indice < 0) return nullptr;
    std::unique_ptr<NCCanalExecution> voie(CreeCanalExecution(move->GetUlvo(canal)));
    NCListeBalises* balises = voie ? voie->GetBalises() : nullptr;
    // Negative indices were refused above, so the cast cannot wrap; with 3 tags, indice 2 is the
    // last accepted.
    if (!balises || UINT(indice) >= balises->GetNombre()) return nullptr;
    return balises->Element(UINT(indice));
}
