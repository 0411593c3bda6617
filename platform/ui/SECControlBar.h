#pragma once
// A docking pane of a frame: a control bar with a caption over a QDockWidget, docked at a
// side, floating, shown and hidden; its child windows live in its client area (the inside
// rectangle). A mouse click, showing it or moving it gives it WM_MOUSEACTIVATE,
// WM_SHOWWINDOW and WM_WINDOWPOSCHANGED as Windows does.
#include "platform/ui/CControlBar.h"

class QDockWidget;

// Extended styles of docking panes.
#define CBRS_EX_STDCONTEXTMENU 0x0001u
#define CBRS_EX_ALLOW_MDI_FLOAT 0x0002u
#define CBRS_EX_BORDERSPACE 0x0004u
#define CBRS_EX_COOL 0x0008u
#define CBRS_EX_GRIPPER 0x0010u
#define CBRS_EX_GRIPPER_CLOSE 0x0020u
#define CBRS_EX_UNIDIRECTIONAL 0x0040u

class SECControlBar : public CControlBar {
    DECLARE_DYNAMIC(SECControlBar)
public:
    SECControlBar();
    ~SECControlBar() override;

    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                        DWORD dwExStyle = CBRS_EX_STDCONTEXTMENU, UINT nID = AFX_IDW_CONTROLBAR_FIRST + 32);
    // The inside of the pane, in its client coordinates.
    void GetInsideRect(CRect& rect) const;
    BOOL IsFloating() const override;
    void Ancre(CFrameWnd* cadre, Qt::DockWidgetArea zone) override;
    void Flotte(CFrameWnd* cadre, CPoint point) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    DWORD GetExBarStyle() const { return m_dwStyleBarreEtendu; }
    QDockWidget* GetDockQt() const;
    QWidget* GetWidgetClient() const override;
    QSize TailleClient() const override;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CControlBar::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void AppliqueTexte(const char* texte) override;
    DECLARE_MESSAGE_MAP()

    QWidget* m_pInterieur = nullptr;
    DWORD m_dwStyleBarreEtendu = 0;
};
