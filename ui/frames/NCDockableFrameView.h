#pragma once
// The dockable frame of the plan window: it stays open while the plan tree is its active view, and opens new scene, program and several-channel program windows on the document.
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
    // The window of every channel when the plan's first machine has several, else the
    // window of one channel.
    void OnNouveauMultiProgramme();
    DECLARE_MESSAGE_MAP()

private:
    // A program window docked on the right, from the template of that rank.
    void OuvreProgramme(int rang);
};
