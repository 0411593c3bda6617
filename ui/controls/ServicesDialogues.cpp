/*
 * Opens a dialog by name through the application's registry; false when the application has no
 * such services.
 */
#include "ui/controls/ServicesDialogues.h"

#include "platform/ui/CWinApp.h"

bool OuvreDialogueApplication(const std::string& nom, const NCContexteDialogue& contexte, int& resultat)
{
    auto* services = dynamic_cast<NCServicesDialogues*>(AfxGetApp());
    return services && services->GetRegistreDialogues().Ouvre(nom, contexte, resultat);
}
