#pragma once
// The MDI child frame of a program text view.
#include "ui/frames/NCCadreEnfantBarre.h"

class CChildFrameTape : public NCCadreEnfantBarre {
    DECLARE_DYNCREATE(CChildFrameTape)
public:
    CChildFrameTape();
    ~CChildFrameTape() override;

protected:
    DECLARE_MESSAGE_MAP()
};
