#pragma once
// The base of the bars of a frame (toolbars, status bars, docking panes): bar styles, the
// sides the bar may dock at, and the update of its items' interface at idle, routed through
// the frame that owns it. What its controls tell it and it does not handle goes to the
// frame.
#include <Qt>

#include "platform/ui/CWnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockPermis = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockingPermis() const { return m_dwDockPermis ? m_dwDockPermis : CBRS_ALIGN_ANY; }
    virtual BOOL IsFloating() const { return FALSE; }
    CFrameWnd* GetDockingFrame() const;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override = 0;

    // Places the bar at a side of a frame, or floating at a point of the screen.
    virtual void Ancre(CFrameWnd* cadre, Qt::DockWidgetArea zone);
    virtual void Flotte(CFrameWnd* cadre, CPoint point);
    // Notifications and commands of the bar's controls that the bar does not handle go on to
    // its owner (the frame), as do owner-draw requests.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* GetParentQt(const CREATESTRUCT& cs, CWnd* pParent) const override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockPermis = 0;
};
