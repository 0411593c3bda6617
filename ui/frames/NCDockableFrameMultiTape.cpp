#include "ui/frames/NCDockableFrameMultiTape.h"

#include "ui/document/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(NCDockableFrameMultiTape, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameMultiTape, NCCadreAncrableBarre)
END_MESSAGE_MAP()

NCDockableFrameMultiTape::NCDockableFrameMultiTape() : NCCadreAncrableBarre(ID_BARRE_PROGRAMME) {}

NCDockableFrameMultiTape::~NCDockableFrameMultiTape() = default;
