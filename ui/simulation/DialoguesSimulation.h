#pragma once
// The element dialogs of this folder, registered under their names: the simulation settings
// sheet, the function elements' dialogs (position change, mounting, unmounting, saving) and
// the machine activation.
class NCRegistreDialogues;

void InscritDialoguesSimulation(NCRegistreDialogues& registre);
