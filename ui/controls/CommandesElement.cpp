/*
 * Asks the running application for its element commands at each call, falling back on one shared
 * object.
 */
#include "ui/controls/CommandesElement.h"

#include "platform/ui/CWinApp.h"

NCCommandesElement& GetCommandesElement()
{
    static NCCommandesElement absentes;
    auto* services = dynamic_cast<NCServicesElements*>(AfxGetApp());
    return services ? services->GetCommandesElement() : absentes;
}
