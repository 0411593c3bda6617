#pragma once
// The frame of a multiple-document program: its client area is the MDI client (a QMdiArea,
// a window of the layer with id AFX_IDW_PANE_FIRST that a program may subclass), holding the
// child frames. Commands go to the active child frame first (its view, document, the child),
// then to this frame and the application; the menu bar shows the active child's template
// menu, or the frame's own when no child is open.
#include "platform/ui/CFrameWnd.h"

class CMDIChildWnd;
class QMdiArea;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The active child frame (the current one while the program is not active); null for none.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    // The child frames that are neither minimized nor hidden: cascaded from the top left
    // corner one title bar apart, each as large as the client area less the cascade's steps
    // (at least half of it), the active one in front; tiled side by side (MDITILE_VERTICAL)
    // or one above the other (MDITILE_HORIZONTAL), in their stacking order.
    void MDICascade();
    void MDITile(int nType = MDITILE_VERTICAL);
    // The minimized child frames in a row along the bottom of the client area; the others
    // stay where they are.
    void MDIIconArrange();
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HWND m_hWndMDIClient = nullptr;
    QMdiArea* GetZoneMDI() const;
    // Called when Qt activates another sub-window.
    virtual void NoteActivation(HWND hActif);

protected:
    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    void OnWindowNew();
    DECLARE_MESSAGE_MAP()

    HWND m_hWndEnfantActif = nullptr;
};
