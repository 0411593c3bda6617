#pragma once
// The dockable frame of a program text view.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameTape : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameTape)
public:
    NCDockableFrameTape();
    ~NCDockableFrameTape() override;

protected:
    DECLARE_MESSAGE_MAP()
};
