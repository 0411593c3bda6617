#pragma once
// The dockable frame of the plan window: it stays open while the plan tree is its active view, and opens new scene and program windows on the document.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCDockableFrameView : public NCCadreAncrableBarre {
    DECLARE_DYNCREATE(NCDockableFrameView)
public:
    NCDockableFrameView();
    ~NCDockableFrameView() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnNouvelleScene();
    void OnNouveauProgramme();
    DECLARE_MESSAGE_MAP()
};
