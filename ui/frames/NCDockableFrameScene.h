#pragma once
// The dockable frame of a scene view.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameScene : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameScene)
public:
    NCDockableFrameScene();
    ~NCDockableFrameScene() override;

protected:
    DECLARE_MESSAGE_MAP()
};
