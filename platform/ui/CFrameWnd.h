#pragma once
// A frame window: a QMainWindow holding a menu bar from the frame's menu, control bars
// (toolbars, status bar, docking panes) around a client area whose pane (the child with id
// AFX_IDW_PANE_FIRST, usually the view) fills it. Commands go to the active view first, then
// to the frame, then to the application; status-bar prompts and tooltips come from the
// string resource of each command ("prompt\ntooltip"). LoadFrame builds a frame from one
// resource id: title string, menu, accelerators.
#include <Qt>

#include "platform/ui/CWnd.h"

class CControlBar;
class CDocument;
class CView;
class QMainWindow;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const RECT rectDefault;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // The menu is a menu resource id as text ("#128") or null; see MAKEINTRESOURCE.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    virtual CView* GetActiveView() const;
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    virtual HACCEL GetDefaultAccelerator();
    // The prompt of a command: its string resource up to the line feed.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // The program's texts of a command for every frame: its status-bar prompt and its
    // tooltip, true when the program knows the command (the resources' strings serve then no
    // more). Null: the resources' strings.
    using TextesCommande = bool (*)(UINT id, CString& invite, CString& bulle);
    static void SetTextesCommandes(TextesCommande textes);
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    BOOL IsFrameWnd() const { return TRUE; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
    CString GetTitle() const { return m_strTitle; }
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    // The title of a frame resource: its string up to the first line feed.
    static CString TitreRessource(UINT nIDResource);

    // Control bars of the frame.
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD dwDockStyle);
    // Docks at a side (AFX_IDW_DOCKBAR_TOP, ...; 0: the first side the bar allows).
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // The Qt side of a dock-bar id (AFX_IDW_DOCKBAR_TOP...); the top for any other.
    static Qt::DockWidgetArea ZoneAncrage(UINT nDockBarID);
    DWORD GetDockingAutorise() const { return m_dwDocking; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void DrawMenuBar() override;
    QWidget* GetWidgetClient() const override;
    QMainWindow* GetCadreQt() const;

    BOOL m_bAutoMenuEnable = TRUE;
    HACCEL m_hAccelTable = nullptr;
    HMENU m_hMenuDefault = nullptr;
    CString m_strTitle;
    UINT m_nIDHelp = 0;
    int m_nWindow = 0;
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void AppliqueTexte(const char* texte) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnClose();
    void OnDestroy() override;
    void OnSetFocus(CWnd* pOldWnd);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The Qt widget of the client area, and the pane it fills with.
    QWidget* m_pZoneClient = nullptr;
    HWND m_hWndVueActive = nullptr;
    DWORD m_dwDocking = 0;
};

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(uintptr_t(WORD(i))))
