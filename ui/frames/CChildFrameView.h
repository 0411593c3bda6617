#pragma once
// The MDI child frame of the plan window.
#include "ui/frames/NCCadreEnfantBarre.h"

class CChildFrameView : public NCCadreEnfantBarre {
    DECLARE_DYNCREATE(CChildFrameView)
public:
    CChildFrameView();
    ~CChildFrameView() override;

protected:
    // The toolbar follows the view the user was in: a plan view, a scene or a program.
    void AvantBarre() override;
    DECLARE_MESSAGE_MAP()
};
