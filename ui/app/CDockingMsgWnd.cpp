/*
 * Records the docking pane used last by watching each pane's window messages, then lets the base
 * class handle them. CMainFrame holds the pointer and its OnCmdMsg calls through it, so a pane
 * withdraws itself before it goes.
 */
#include "ui/app/CDockingMsgWnd.h"

#include "ui/app/CMainFrame.h"

IMPLEMENT_DYNAMIC(CDockingMsgWnd, SECControlBar)

CDockingMsgWnd::CDockingMsgWnd() = default;

CDockingMsgWnd::~CDockingMsgWnd()
{
    if (GetPanneauActif() == this) SetPanneauActif(nullptr);
}

LRESULT CDockingMsgWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE: SetPanneauActif(this); break;
    case WM_SHOWWINDOW:
        if (wParam)
            SetPanneauActif(this);
        else if (GetPanneauActif() == this)
            SetPanneauActif(nullptr);
        break;
    case WM_WINDOWPOSCHANGED:
        // This message also follows a hide, so only a pane still visible counts as activated.
        if (IsWindowVisible()) SetPanneauActif(this);
        break;
    case WM_DESTROY:
        if (GetPanneauActif() == this) SetPanneauActif(nullptr);
        break;
    default: break;
    }
    return SECControlBar::WindowProc(message, wParam, lParam);
}

CDockingMsgWnd* GetPanneauActif()
{
    // The frame's destructor clears the global pointer before its own panes are destroyed, so
    // their destructors find null here.
    CMainFrame* cadre = GetMainFrame();
    return cadre ? cadre->GetPanneauActif() : nullptr;
}

void SetPanneauActif(CDockingMsgWnd* panneau)
{
    if (CMainFrame* cadre = GetMainFrame()) cadre->SetPanneauActif(panneau);
}
