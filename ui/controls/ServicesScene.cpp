/*
 * Reaches the scene services by casting the application object afresh at each call; the magnifier
 * functions do nothing, or answer false, when that gives null.
 */
#include "ui/controls/ServicesScene.h"

#include "platform/ui/CWinApp.h"

NCServicesScene* GetServicesScene() { return dynamic_cast<NCServicesScene*>(AfxGetApp()); }

void ActiveLoupe()
{
    if (NCServicesScene* services = GetServicesScene()) services->SetLoupe(true);
}

void DesactiveLoupe()
{
    if (NCServicesScene* services = GetServicesScene()) services->SetLoupe(false);
}

bool IsLoupeActive()
{
    NCServicesScene* services = GetServicesScene();
    return services && services->IsLoupe();
}
