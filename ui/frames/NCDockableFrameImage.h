#pragma once
// The dockable frame of an image view.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameImage : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameImage)
public:
    NCDockableFrameImage();
    ~NCDockableFrameImage() override;

protected:
    void ApresBarre() override;
    DECLARE_MESSAGE_MAP()
};
