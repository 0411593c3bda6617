/*
 * Ties the sheet's registered name to OuvreTrajAffichage; the dialog context is ignored.
 */
#include "ui/panels/DialoguesPanneaux.h"

#include "ui/controls/NCRegistreDialogues.h"
#include "ui/panels/CTrajAffichageDlg.h"

void InscritDialoguesPanneaux(NCRegistreDialogues& registre)
{
    registre.Inscrit("CTrajAffichageDlg", [](const NCContexteDialogue&) { return OuvreTrajAffichage(); });
}
