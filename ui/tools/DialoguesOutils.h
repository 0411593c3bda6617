#pragma once
// The element dialog of this folder, registered under its name: the tool library dialog.
class NCRegistreDialogues;

void InscritDialoguesOutils(NCRegistreDialogues& registre);
