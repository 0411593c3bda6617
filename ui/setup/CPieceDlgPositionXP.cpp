/*
 * Fetches the placement page's labels by number from the catalogue's part message group.
 */
#include "ui/setup/CPieceDlgPositionXP.h"

#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

CString CPieceDlgPositionXP::Libelle(int n) const
{
    return CatalogueMessages.GetMessage(2, MsgPiece::GROUPE, MsgPiece::MISE_POSITION, n);
}
