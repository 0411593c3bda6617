/*
 * Keeps the last announced language in one process-wide string and passes each announcement on to
 * the installed hook.
 */
#include "platform/mfc/LangueInterface.h"

NCCrochetLangueInterface CrochetLangueInterface = nullptr;

namespace {

CString& Langue()
{
    static CString langue;
    return langue;
}

} // namespace

void AnnonceLangueInterface(const char* langue)
{
    Langue() = langue ? langue : "";
    if (CrochetLangueInterface) CrochetLangueInterface(Langue());
}

CString GetLangueInterface() { return Langue(); }
