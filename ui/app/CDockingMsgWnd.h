#pragma once
// What the main frame's docking panes share: the pane activated last (clicked, shown or
// moved) is the one the main frame offers the commands nobody else handled; hiding or
// destroying it forgets it. The main frame keeps that pane.
#include "platform/ui/SECControlBar.h"

class CDockingMsgWnd : public SECControlBar {
    DECLARE_DYNAMIC(CDockingMsgWnd)
public:
    CDockingMsgWnd();
    ~CDockingMsgWnd() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The pane activated last in the main frame, or null.
CDockingMsgWnd* GetPanneauActif();
void SetPanneauActif(CDockingMsgWnd* panneau);
