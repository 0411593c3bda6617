#pragma once
// The MDI child frame of an image view (a film or a still). It keeps its own caption, and refuses to close while a simulation runs or a film plays.
#include "ui/frames/NCCadreEnfantBarre.h"

class CChildFrameImage : public NCCadreEnfantBarre {
    DECLARE_DYNCREATE(CChildFrameImage)
public:
    CChildFrameImage();
    ~CChildFrameImage() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    void ApresBarre() override;
    void OnClose();
    DECLARE_MESSAGE_MAP()
};
