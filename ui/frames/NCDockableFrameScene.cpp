/*
 * Gives scene views a dockable frame with the scene toolbar as default and no adjustment after
 * loading.
 */
#include "ui/frames/NCDockableFrameScene.h"

#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(NCDockableFrameScene, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameScene, NCCadreAncrableBarre)
END_MESSAGE_MAP()

NCDockableFrameScene::NCDockableFrameScene() : NCCadreAncrableBarre(ID_BARRE_SCENE) {}

NCDockableFrameScene::~NCDockableFrameScene() = default;
