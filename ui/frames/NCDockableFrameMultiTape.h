#pragma once
// The dockable frame of a several-channel program view.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameMultiTape : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameMultiTape)
public:
    NCDockableFrameMultiTape();
    ~NCDockableFrameMultiTape() override;

protected:
    DECLARE_MESSAGE_MAP()
};
