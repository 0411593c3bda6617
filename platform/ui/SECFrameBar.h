#pragma once
// The docking pane that holds a dockable frame (a view docked at a side of the main frame):
// the frame fills the pane's inside, and the pane lives as long as its frame (a frame closed
// with its document takes its pane with it).
#include "platform/ui/SECControlBar.h"

class SECFrameBar : public SECControlBar {
    DECLARE_DYNCREATE(SECFrameBar)
public:
    // The frame it holds; null before one is made.
    CFrameWnd* GetCadre() const;
    // True from the start of its own destruction: its frame then goes with it.
    bool IsFermee() const { return m_bFermee; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    bool m_bFermee = false;
};
