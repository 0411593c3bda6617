#pragma once
// The MDI child frame of a several-channel program view; its toolbar lacks the extended-buttons toggle, which only acts in a docked frame.
#include "ui/frames/NCCadreEnfantBarre.h"

class CChildFrameMultiTape : public NCCadreEnfantBarre {
    DECLARE_DYNCREATE(CChildFrameMultiTape)
public:
    CChildFrameMultiTape();
    ~CChildFrameMultiTape() override;

protected:
    void ApresBarre() override;
    DECLARE_MESSAGE_MAP()
};
