/*
 * Gives program text views a dockable frame; hiding and toggling the extended buttons is left to
 * the base.
 */
#include "ui/frames/NCDockableFrameTape.h"

#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(NCDockableFrameTape, NCCadreAncrableProgramme)
BEGIN_MESSAGE_MAP(NCDockableFrameTape, NCCadreAncrableProgramme)
END_MESSAGE_MAP()

NCDockableFrameTape::NCDockableFrameTape() : NCCadreAncrableProgramme(ID_BARRE_PROGRAMME) {}

NCDockableFrameTape::~NCDockableFrameTape() = default;
