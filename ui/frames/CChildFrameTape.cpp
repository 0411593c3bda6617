/*
 * Gives program text views the program toolbar as default, with everything else left to the base
 * frame.
 */
#include "ui/frames/CChildFrameTape.h"

#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(CChildFrameTape, NCCadreEnfantBarre)
BEGIN_MESSAGE_MAP(CChildFrameTape, NCCadreEnfantBarre)
END_MESSAGE_MAP()

CChildFrameTape::CChildFrameTape() : NCCadreEnfantBarre(ID_BARRE_PROGRAMME) {}

CChildFrameTape::~CChildFrameTape() = default;
