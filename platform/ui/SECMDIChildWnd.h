#pragma once
// The MDI child frame of the docking toolkit: an MDI child that the docking templates build
// and may trade for a dockable frame.
#include "platform/ui/CMDIChildWnd.h"

class SECMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(SECMDIChildWnd)

protected:
    // A click in the frame makes it the one the main frame's commands go through again.
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
