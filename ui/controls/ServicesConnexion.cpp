/*
 * Finds the login services by casting the application object itself.
 */
#include "ui/controls/ServicesConnexion.h"

#include "platform/ui/CWinApp.h"

NCServicesConnexion* GetServicesConnexion() { return dynamic_cast<NCServicesConnexion*>(AfxGetApp()); }
