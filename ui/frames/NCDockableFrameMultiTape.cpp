/*
 * Gives several-channel program views a dockable frame; the base hides the extended buttons once
 * the toolbar is loaded.
 */
#include "ui/frames/NCDockableFrameMultiTape.h"

#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(NCDockableFrameMultiTape, NCCadreAncrableProgramme)
BEGIN_MESSAGE_MAP(NCDockableFrameMultiTape, NCCadreAncrableProgramme)
END_MESSAGE_MAP()

NCDockableFrameMultiTape::NCDockableFrameMultiTape() : NCCadreAncrableProgramme(ID_BARRE_PROGRAMME) {}

NCDockableFrameMultiTape::~NCDockableFrameMultiTape() = default;
