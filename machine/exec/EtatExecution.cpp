/*
 * Prepares a state for replaying records: it sizes the machine table, initialises the entries that
 * have a machine, then refreshes the lists and sets the filter.
 */
#include "machine/exec/EtatExecution.h"

#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"

void PrepareEtatExecution(NCEtat& etat, NCMachineMove* machine, bool recalculPosition)
{
    NCTab<NCMachineMove*> machines(0, 0);
    ListeMachinesEnCours(machines);
    const UINT numero = machine ? UINT(machine->GetNumeroMachine()) : 0;
    UINT n = machines.GetNombre();
    // The given machine may be unlisted: with 2 machines listed and number 4, n becomes 5, and
    // entries 2 and 3 are left without initialisation.
    if (machine && (numero >= n || machines.GetElements()[numero] != machine)) n = n > numero ? n : numero + 1;
    etat.DimensionneMachines(n);
    for (UINT i = 0; i < n; ++i) {
        NCMachineMove* m = i < machines.GetNombre() ? machines.GetElements()[i] : nullptr;
        if (machine && i == numero) m = machine;
        NCEtatMachine* e = etat.GetMachines().Acces(i);
        if (m) InitialiseEtatMachine(e, &etat, m);
    }
    etat.MiseAJourListes();
    NCFiltreRecords* filtre = etat.CreeFiltreRecords();
    filtre->Set(NCFiltreRecords::VARIABLES, false);
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, recalculPosition);
}
