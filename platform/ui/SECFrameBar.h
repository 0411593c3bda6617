#pragma once
// The docking pane that holds a dockable frame (a view docked at a side of the main frame):
// the frame fills the pane's inside.
#include "platform/ui/SECControlBar.h"

class SECFrameBar : public SECControlBar {
    DECLARE_DYNCREATE(SECFrameBar)
public:
    // The frame it holds; null before one is made.
    CFrameWnd* GetCadre() const;

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
