#include "platform/mfc/LangueInterface.h"

NCCrochetLangueInterface CrochetLangueInterface = nullptr;

void AnnonceLangueInterface(const char* langue)
{
    if (CrochetLangueInterface) CrochetLangueInterface(langue ? langue : "");
}
