/*
 * Replaces only the label lookup, so the inherited placement page shows fixture captions.
 */
#include "ui/setup/CBrideDlgPositionXP.h"

#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

CString CBrideDlgPositionXP::Libelle(int n) const
{
    return CatalogueMessages.GetMessage(2, MsgPlacementBride::GROUPE, n, 0);
}
