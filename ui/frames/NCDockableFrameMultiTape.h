#pragma once
// The dockable frame of a several-channel program view.
#include "ui/frames/NCCadreAncrableProgramme.h"

class NCDockableFrameMultiTape : public NCCadreAncrableProgramme {
    DECLARE_DYNCREATE(NCDockableFrameMultiTape)
public:
    NCDockableFrameMultiTape();
    ~NCDockableFrameMultiTape() override;

protected:
    DECLARE_MESSAGE_MAP()
};
