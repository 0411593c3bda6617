#pragma once
// The dockable frame of an OpenGL image view.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameImage6 : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameImage6)
public:
    NCDockableFrameImage6();
    ~NCDockableFrameImage6() override;

protected:
    void ApresBarre() override;
    DECLARE_MESSAGE_MAP()
};
