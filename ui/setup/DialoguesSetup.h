#pragma once
// The element dialogs of this folder, registered under their names: the part, fixture, stock
// and machine dialogs and the controller-initialisation sheet.
class NCRegistreDialogues;

void InscritDialoguesSetup(NCRegistreDialogues& registre);
