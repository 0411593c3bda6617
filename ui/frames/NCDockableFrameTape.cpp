#include "ui/frames/NCDockableFrameTape.h"

#include "ui/document/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(NCDockableFrameTape, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameTape, NCCadreAncrableBarre)
END_MESSAGE_MAP()

NCDockableFrameTape::NCDockableFrameTape() : NCCadreAncrableBarre(ID_BARRE_PROGRAMME) {}

NCDockableFrameTape::~NCDockableFrameTape() = default;
