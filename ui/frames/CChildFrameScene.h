#pragma once
// The MDI child frame of a scene view. It refuses to close while a simulation runs, and stops a paused simulation before it closes.
#include "ui/frames/NCCadreEnfantBarre.h"

class CChildFrameScene : public NCCadreEnfantBarre {
    DECLARE_DYNCREATE(CChildFrameScene)
public:
    CChildFrameScene();
    ~CChildFrameScene() override;

protected:
    void OnClose();
    DECLARE_MESSAGE_MAP()
};
