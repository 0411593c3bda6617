#pragma once
// The dockable frame of the plan window: it stays open while the plan tree is its active view.
// Its toolbar's new scene, program and several-channel program commands are the document's.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameView : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameView)
public:
    NCDockableFrameView();
    ~NCDockableFrameView() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
