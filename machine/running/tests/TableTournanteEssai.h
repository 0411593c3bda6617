#pragma once
// Test helper: the five-axis test machine whose C table is driven by a motor, so that what
// the table carries turns with it, its channels made.
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineMove.h"

namespace essai {

inline void TableTournante(NCMachineMove& machine)
{
    NCMachine& m = *machine.GetMachine();
    CinqAxesTeteTable(m);
    m.GetEntite(6)->SetMoteur(true);
    m.MiseAJour();
    machine.MetAJourCanaux();
}

} // namespace essai
