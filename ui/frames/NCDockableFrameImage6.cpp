/*
 * Gives OpenGL image views a dockable frame with the image toolbar as its default.
 */
#include "ui/frames/NCDockableFrameImage6.h"

#include "services/messages/CMessage.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(NCDockableFrameImage6, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameImage6, NCCadreAncrableBarre)
END_MESSAGE_MAP()

NCDockableFrameImage6::NCDockableFrameImage6() : NCCadreAncrableBarre(ID_BARRE_IMAGE) {}

NCDockableFrameImage6::~NCDockableFrameImage6() = default;

// Uses the same catalogue text as NCDockableFrameImage, so both kinds carry one caption.
void NCDockableFrameImage6::ApresBarre() { SetWindowText(GetMessage(8, MsgImages::GROUPE, MsgImages::IMAGES, 0)); }
