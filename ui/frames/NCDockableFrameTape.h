#pragma once
// The dockable frame of a program text view.
#include "ui/frames/NCCadreAncrableProgramme.h"

class NCDockableFrameTape : public NCCadreAncrableProgramme {
    DECLARE_DYNCREATE(NCDockableFrameTape)
public:
    NCDockableFrameTape();
    ~NCDockableFrameTape() override;

protected:
    DECLARE_MESSAGE_MAP()
};
