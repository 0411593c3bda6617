#pragma once
// A frame that lives in a docking pane of the main frame (an SECFrameBar) instead of an MDI
// child window: it holds a view and its own bars; when its view becomes active it is the
// frame the main frame's commands go through.
#include "platform/ui/CFrameWnd.h"

class SECFrameBar;

class SECDockableFrame : public CFrameWnd {
    DECLARE_DYNCREATE(SECDockableFrame)
public:
    // A frame built from a resource (title string, accelerators) in the pane.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    SECFrameBar* GetBarreAncrage() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnDestroy() override;
    void PostNcDestroy() override;
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    // The pane that held the frame, kept from the start of its destruction.
    SECFrameBar* m_pBarreFermee = nullptr;
};
