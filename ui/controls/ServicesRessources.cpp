/*
 * Casts the running application object to the resource service, giving null when that fails.
 */
#include "ui/controls/ServicesRessources.h"

#include "platform/ui/CWinApp.h"

NCServicesRessources* GetServicesRessources() { return dynamic_cast<NCServicesRessources*>(AfxGetApp()); }
