/*
 * Gives image views a dockable frame with the image toolbar as its default.
 */
#include "ui/frames/NCDockableFrameImage.h"

#include "services/messages/CMessage.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(NCDockableFrameImage, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameImage, NCCadreAncrableBarre)
END_MESSAGE_MAP()

NCDockableFrameImage::NCDockableFrameImage() : NCCadreAncrableBarre(ID_BARRE_IMAGE) {}

NCDockableFrameImage::~NCDockableFrameImage() = default;

// The caption is a fixed catalogue text, set before the view is made.
void NCDockableFrameImage::ApresBarre() { SetWindowText(GetMessage(8, MsgImages::GROUPE, MsgImages::IMAGES, 0)); }
