/*
 * Reaches the dialog registry through the application object; the null test comes first and
 * short-circuits the call.
 */
#include "ui/controls/DialoguesApplication.h"

#include "platform/ui/CWinApp.h"

bool OuvreDialogueInscrit(const std::string& nom, const NCContexteDialogue& contexte, int& resultat)
{
    auto* application = dynamic_cast<NCApplicationDialogues*>(AfxGetApp());
    return application && application->GetRegistreDialogues().Ouvre(nom, contexte, resultat);
}
