#pragma once
// A child frame of an MDI frame: a frame (with its own bars and view) shown in a sub-window
// of the MDI client. Closing the sub-window sends WM_CLOSE to the frame, which decides.
#include "platform/ui/CFrameWnd.h"

class CMDIFrameWnd;
class QMdiSubWindow;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // A child of the main MDI frame (or of the one given).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadFrame(UINT nIDResource,
                   DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

    QWidget* GetWidgetExterieur() const override;
    QMdiSubWindow* GetSousFenetre() const;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CFrameWnd::OnUpdateFrameMenu;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    QWidget* GetParentQt(const CREATESTRUCT& cs, CWnd* pParent) const override;
    void AppliqueTexte(const char* texte) override;
    void AppliqueStyle(DWORD ancien, DWORD nouveau) override;
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    LRESULT OnMDIActivateMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    QWidget* m_pSousFenetre = nullptr;
};
