/*
 * Casts the running application object to the panel service, giving null when that fails.
 */
#include "ui/controls/ServicesPanneaux.h"

#include "platform/ui/CWinApp.h"

NCServicesPanneaux* GetServicesPanneaux() { return dynamic_cast<NCServicesPanneaux*>(AfxGetApp()); }
