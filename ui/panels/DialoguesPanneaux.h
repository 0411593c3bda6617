#pragma once
// The dialogs of this folder that windows below it open by name: the toolpath display sheet
// of the program views.
class NCRegistreDialogues;

void InscritDialoguesPanneaux(NCRegistreDialogues& registre);
