/*
 * Passes tolerance requests to the installed function, or to the default of the requested kind
 * while none is set; installing null restores that default.
 */
#include "tools/library/ToleranceLibrairie.h"

#include "core/preferences/NCTolDefautLib.h"

bool DialogueOutilOuvert = false;

namespace {

NCFonctionToleranceLibrairie FonctionTolerance = nullptr;

} // namespace

void SetFonctionToleranceLibrairie(NCFonctionToleranceLibrairie fonction) { FonctionTolerance = fonction; }

float GetToleranceLibrairie(const NCOutilLib* lib, bool restreint, int type)
{
    return FonctionTolerance ? FonctionTolerance(lib, restreint, type) : GetToleranceDefaut(type);
}
