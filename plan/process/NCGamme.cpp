#include "plan/process/NCGamme.h"

#include "core/preferences/NCTolDefautLib.h"

float NCGamme::GetToleranceOutil(const NCOutilLib*, bool, int typeTolerance)
{
    return GetToleranceDefaut(typeTolerance);
}
