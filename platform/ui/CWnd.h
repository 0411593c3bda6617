#pragma once
// A window of the layer: a numeric handle, a control id, styles, and a Qt widget that shows
// it. Qt's events reach the window as Windows messages (see NCPontQt.h) and go through its
// message map (ON_WM_ macros below); what the map does not handle goes to DefWindowProc,
// which is Qt's own handling of the event. Handles are never reused: a stale handle finds no
// window. Windows are created and used on the interface thread; PostMessage may be called
// from any thread.
#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CRect.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"

class CDC;
class CDataExchange;
class CFrameWnd;
class CMenu;
class CFont;
class CScrollBar;
struct CCreateContext;
struct NCAppelDefaut;
class QWidget;
class QObject;
class QEvent;
class QPaintEvent;
class QPainter;
class QWindow;
class QSize;

typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
    DECLARE_MESSAGE_MAP()
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window when it still exists.
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The window of a handle; null for a stale or unknown handle.
    static CWnd* FromHandle(HWND h);
    static CWnd* FromHandlePermanent(HWND h) { return FromHandle(h); }
    // Takes over an existing window (a control made from a dialog template): its messages
    // come to this object from now on. FALSE when this object has a window already.
    BOOL SubclassWindow(HWND h);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Gives the window back to an object of the layer; returns its handle.
    HWND UnsubclassWindow();

    // Creation. The class name picks the kind of control for a plain CWnd made from a
    // template; derived classes bring their own kind. FALSE when PreCreateWindow refuses, or
    // WM_NCCREATE or WM_CREATE fails (the window is then destroyed).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // Sends WM_DESTROY to the window and then to its children, WM_NCDESTROY, frees the handle,
    // removes the Qt side and calls PostNcDestroy.
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers the message to PreTranslateMessage of its window and of each parent up to
    // hWndStop (included) or the top-level window.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    // The message being handled (its position and time included); null outside a handler.
    const MSG* GetCurrentMessage() const;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification of this control that its parent reflects back to it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}
    // Updates the interface of this window's items (toolbars, status bars) from a target.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // Geometry: a child's positions are in its parent's client coordinates.
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // Dialog units of this window's font to pixels.
    void MapDialogRect(LPRECT rect) const;

    // Showing and state.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT) {}
    // Paints what is invalid at once (not from inside this window's own painting).
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE);
    void SetRedraw(BOOL bRedraw = TRUE);

    // Text.
    void SetWindowText(LPCTSTR texte);
    int GetWindowText(LPTSTR texte, int nMaxCount) const;
    void GetWindowText(CString& texte) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }

    // Family.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    BOOL IsChild(const CWnd* pWnd) const;
    // GW_CHILD: the first child in creation order; GW_HWNDNEXT, GW_HWNDPREV, GW_HWNDFIRST,
    // GW_HWNDLAST: siblings in that order; GW_OWNER: the owner.
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
    // The child windows in creation order.
    std::vector<CWnd*> GetEnfants() const;
    CWnd* GetDlgItem(int nID) const;
    // A window of that id among the descendants: children first, and a child that has the id
    // of its parent gives way to its own child of that id (the first pane of a splitter).
    CWnd* GetDescendantWindow(int nID) const;
    int GetDlgCtrlID() const { return int(m_nID); }
    int SetDlgCtrlID(int nID);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // Controls of a dialog by id.
    void SetDlgItemText(int nID, LPCTSTR texte);
    int GetDlgItemText(int nID, CString& texte) const;
    int GetDlgItemText(int nID, LPTSTR texte, int nMaxCount) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* pTranslated = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nID, UINT nCheck);
    UINT IsDlgButtonChecked(int nID) const;
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Styles.
    DWORD GetStyle() const;
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Focus, capture and activation.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();

    // Timers of this window: WM_TIMER with the id, or the callback when one is given.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Menus of a top-level window.
    CMenu* GetMenu() const;
    virtual BOOL SetMenu(CMenu* pMenu);
    virtual void DrawMenuBar();

    // Data exchange between the controls and the members (see CDataExchange); FALSE when a
    // value did not validate (the focus is then on its control).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // A control tells its parent: a WM_COMMAND notification, or a WM_NOTIFY one whose header
    // this fills (the parent's answer is returned).
    void NotifieCommande(UINT code);
    LRESULT NotifieParent(NMHDR* entete, UINT code);

    // The Qt side of the window: its widget; the widget that holds its children (a frame's
    // client area); the widget that moves and shows for it (an MDI child's sub-window).
    QWidget* GetWidget() const { return m_pWidget; }
    virtual QWidget* GetWidgetClient() const;
    virtual QWidget* GetWidgetExterieur() const;
    // The size of the client area (what WM_SIZE tells and GetClientRect gives).
    virtual QSize TailleClient() const;
    // The object that receives posted messages (the widget).
    QObject* GetObjetMessages() const;

    // Called by the bridge: a message from a Qt event, Qt's handling being the default.
    LRESULT EnvoieDepuisQt(UINT message, WPARAM wParam, LPARAM lParam, QEvent* e, const NCAppelDefaut& defaut,
                           bool* defautFait, bool* resultatDefaut);
    // Called by the bridge when Qt deletes the widget behind the window's back.
    void WidgetDetruitParQt();
    // The class name given at creation (empty for none).
    const CString& GetNomClasse() const { return m_strClasse; }
    // Set on windows the layer created for a template: the layer deletes them with their window.
    void SetObjetCouche(bool couche) { m_bObjetCouche = couche; }
    bool IsObjetCouche() const { return m_bObjetCouche; }
    // The id of the window's timer behind a Qt timer; false when it is not one of them.
    bool TrouveTimer(int idQt, UINT_PTR& nIDEvent, TIMERPROC& rappel) const;
    // True while the window paints (a pump of messages then leaves its repaint for later).
    bool IsDessinEnCours() const { return m_nDessins > 0; }
    // The painter of the paint message being handled (made on first use); null outside painting.
    QPainter* GetPeintre();
    QPaintEvent* GetEvenementPeinture() const;
    // Records a client size; false when it is the one last told (WM_SIZE is not sent twice).
    bool NoteTaille(int sorte, int cx, int cy);
    // Windows owned by this one (top-level windows created with it as parent).
    std::vector<CWnd*> GetPossedees() const;
    // A filter that bridges another Qt object to this window; moves with the window.
    void AjouteFiltre(QObject* filtre);
    // The surface that takes the keyboard focus for the window (a QWindow of OpenGL), or null.
    virtual QWindow* GetSurfaceFocus() const;

    // The window's own scroll bars, made on first use and shown as WS_HSCROLL and WS_VSCROLL say:
    // nBar SB_HORZ, SB_VERT or SB_BOTH. A bar sends WM_HSCROLL or WM_VSCROLL with its scroll
    // code (and the thumb's position for SB_THUMBTRACK and SB_THUMBPOSITION); the bar keeps
    // the position the window sets. A shown bar takes its width from the client area.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
    // Places the bars at the edges; the bridge calls it before it tells a new size.
    void PlaceBarresDefilement();

    // Message handlers of every window; each default runs the default processing.
protected:
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    UINT OnGetDlgCode();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnQueryNewPalette();
    void OnSysColorChange();
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnEnable(BOOL bEnable);
    void OnCaptureChanged(CWnd* pWnd);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    // The Qt side of this kind of window; the parent is the parent's client widget (or the
    // owner's widget for a top-level window). The default is a plain widget.
    virtual QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent);
    // For containers: a command, notification or owner-draw request of a child that this window
    // does not handle goes on to another window; other messages are handled as usual.
    LRESULT TransmetNotification(UINT message, WPARAM wParam, LPARAM lParam, CWnd* destinataire);
    // Applies the text of WM_SETTEXT to the Qt side and reads it back (controls show it).
    virtual void AppliqueTexte(const char* texte);
    virtual CString LitTexte() const;
    // Applies style bits that changed to the Qt side.
    virtual void AppliqueStyle(DWORD ancien, DWORD nouveau);
    // The default processing of a message that no Qt event carries.
    virtual LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the Qt side of a window being created; for derived classes that put windows
    // in special places (MDI children, docked frames).
    virtual QWidget* GetParentQt(const CREATESTRUCT& cs, CWnd* pParent) const;

    // Window state.
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    HWND m_hWndParent = nullptr;
    HWND m_hWndOwner = nullptr;
    HMENU m_hMenuFenetre = nullptr;
    CFont* m_pFont = nullptr;
    QWidget* m_pWidget = nullptr;
    CString m_strTexte;
    CString m_strClasse;
    // A main window placed by default: its first showing maximises it, so that under a window
    // manager its frame fits the free area (the client area alone would put the title bar
    // above the screen).
    bool m_bAgrandiAuPremierAffichage = false;

private:
    friend class NCFiltrePont;
    struct Timer {
        int idQt;
        TIMERPROC rappel;
    };
    struct MessageCourant;

    void Detache();
    void Enregistre(QWidget* widget);
    BOOL Reflechit(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Looks up a message map entry of this window's chain for a message and (reflected) code.
    BOOL AppelleEntree(UINT message, UINT code, WPARAM wParam, LPARAM lParam, void* pExtra, LRESULT* pResult);

    struct BarresDefilement;
    struct SupprimeBarres {
        void operator()(BarresDefilement* b) const;
    };
    BarresDefilement* Barres(bool creer) const;
    void EnvoieDefilement(int nBar, UINT code);

    std::map<UINT_PTR, Timer> m_timers;
    std::vector<QObject*> m_filtres;
    mutable std::unique_ptr<BarresDefilement, SupprimeBarres> m_pBarres;
    std::unique_ptr<QPainter> m_pPeintre;
    SIZE m_tailleDerniere{-1, -1};
    int m_nDerniereSorte = -1;
    bool m_bRepeindre = false;
    MessageCourant* m_pCourant = nullptr;
    bool m_bObjetCouche = false;
    bool m_bDestructionEnCours = false;
    int m_nDessins = 0;
};

// Windows calls by handle.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Thread-safe: queues the message for the window's thread; FALSE for a stale handle.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hWnd);
// The first window of that class name (and title, when one is given); null for none.
HWND FindWindow(LPCSTR classe, LPCSTR titre);
BOOL IsWindowVisible(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
BOOL ReleaseCapture();
UINT RegisterWindowMessage(LPCSTR nom);
// Ends the message loops with this code once the messages being handled are done.
void PostQuitMessage(int nExitCode);
// Down state (high bit) and toggle (low bit) of a virtual key as the windows saw it.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
BOOL GetCursorPos(LPPOINT point);
DWORD GetMessagePos();
DWORD GetTickCount();

// Message crackers: ON_WM_<MESSAGE>() calls the handler of that name with the parameters
// Windows packs into the message.
#define NC_ENTREE_MESSAGE_(message, corps)                                                                             \
    {UINT(message), 0, 0, 0, nullptr, [](CCmdTarget* c_, NCAppelCarte& a_) -> BOOL {                                   \
         ThisClass* t_ = static_cast<ThisClass*>(c_);                                                                  \
         (void)a_;                                                                                                     \
         corps;                                                                                                        \
         return TRUE;                                                                                                  \
     }},
#define NC_SOURIS_(message, fn) NC_ENTREE_MESSAGE_(message, t_->fn(UINT(a_.wParam), CPoint(a_.lParam)))
#define NC_TOUCHE_(message, fn)                                                                                        \
    NC_ENTREE_MESSAGE_(message, t_->fn(UINT(a_.wParam), UINT(LOWORD(a_.lParam)), UINT(HIWORD(a_.lParam))))

#define ON_WM_CREATE()                                                                                                 \
    NC_ENTREE_MESSAGE_(WM_CREATE, a_.lResult = t_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(a_.lParam)))
#define ON_WM_NCCREATE()                                                                                               \
    NC_ENTREE_MESSAGE_(WM_NCCREATE, a_.lResult = t_->OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(a_.lParam)))
#define ON_WM_DESTROY() NC_ENTREE_MESSAGE_(WM_DESTROY, t_->OnDestroy())
#define ON_WM_NCDESTROY() NC_ENTREE_MESSAGE_(WM_NCDESTROY, t_->OnNcDestroy())
#define ON_WM_SIZE()                                                                                                   \
    NC_ENTREE_MESSAGE_(WM_SIZE, t_->OnSize(UINT(a_.wParam), int(LOWORD(a_.lParam)), int(HIWORD(a_.lParam))))
#define ON_WM_MOVE() NC_ENTREE_MESSAGE_(WM_MOVE, t_->OnMove(GET_X_LPARAM(a_.lParam), GET_Y_LPARAM(a_.lParam)))
#define ON_WM_PAINT() NC_ENTREE_MESSAGE_(WM_PAINT, t_->OnPaint())
#define ON_WM_ERASEBKGND()                                                                                             \
    NC_ENTREE_MESSAGE_(WM_ERASEBKGND, a_.lResult = t_->OnEraseBkgnd(reinterpret_cast<CDC*>(a_.wParam)))
#define ON_WM_TIMER() NC_ENTREE_MESSAGE_(WM_TIMER, t_->OnTimer(UINT_PTR(a_.wParam)))
#define ON_WM_CLOSE() NC_ENTREE_MESSAGE_(WM_CLOSE, t_->OnClose())
#define ON_WM_SETFOCUS() NC_ENTREE_MESSAGE_(WM_SETFOCUS, t_->OnSetFocus(CWnd::FromHandle(HWND(a_.wParam))))
#define ON_WM_KILLFOCUS() NC_ENTREE_MESSAGE_(WM_KILLFOCUS, t_->OnKillFocus(CWnd::FromHandle(HWND(a_.wParam))))
#define ON_WM_MOUSEMOVE() NC_SOURIS_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() NC_SOURIS_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() NC_SOURIS_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() NC_SOURIS_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() NC_SOURIS_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() NC_SOURIS_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() NC_SOURIS_(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() NC_SOURIS_(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() NC_SOURIS_(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() NC_SOURIS_(WM_MBUTTONDBLCLK, OnMButtonDblClk)
#define ON_WM_MOUSEWHEEL()                                                                                             \
    NC_ENTREE_MESSAGE_(WM_MOUSEWHEEL, a_.lResult = t_->OnMouseWheel(UINT(LOWORD(a_.wParam)), short(HIWORD(a_.wParam)), \
                                                                    CPoint(a_.lParam)))
#define ON_WM_KEYDOWN() NC_TOUCHE_(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() NC_TOUCHE_(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() NC_TOUCHE_(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() NC_TOUCHE_(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_CHAR() NC_TOUCHE_(WM_CHAR, OnChar)
#define ON_WM_SHOWWINDOW() NC_ENTREE_MESSAGE_(WM_SHOWWINDOW, t_->OnShowWindow(BOOL(a_.wParam), UINT(a_.lParam)))
#define ON_WM_ACTIVATE()                                                                                               \
    NC_ENTREE_MESSAGE_(WM_ACTIVATE, t_->OnActivate(UINT(LOWORD(a_.wParam)), CWnd::FromHandle(HWND(a_.lParam)),         \
                                                   BOOL(HIWORD(a_.wParam))))
#define ON_WM_MOUSEACTIVATE()                                                                                          \
    NC_ENTREE_MESSAGE_(WM_MOUSEACTIVATE,                                                                               \
                       a_.lResult = t_->OnMouseActivate(CWnd::FromHandle(HWND(a_.wParam)), UINT(LOWORD(a_.lParam)),    \
                                                        UINT(HIWORD(a_.lParam))))
#define ON_WM_CONTEXTMENU()                                                                                            \
    NC_ENTREE_MESSAGE_(WM_CONTEXTMENU, t_->OnContextMenu(CWnd::FromHandle(HWND(a_.wParam)), CPoint(a_.lParam)))
#define ON_WM_HSCROLL()                                                                                                \
    NC_ENTREE_MESSAGE_(WM_HSCROLL, t_->OnHScroll(UINT(LOWORD(a_.wParam)), UINT(HIWORD(a_.wParam)),                     \
                                                 reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HWND(a_.lParam)))))
#define ON_WM_VSCROLL()                                                                                                \
    NC_ENTREE_MESSAGE_(WM_VSCROLL, t_->OnVScroll(UINT(LOWORD(a_.wParam)), UINT(HIWORD(a_.wParam)),                     \
                                                 reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HWND(a_.lParam)))))
#define ON_WM_SYSCOMMAND() NC_ENTREE_MESSAGE_(WM_SYSCOMMAND, t_->OnSysCommand(UINT(a_.wParam), a_.lParam))
#define ON_WM_DRAWITEM()                                                                                               \
    NC_ENTREE_MESSAGE_(WM_DRAWITEM, t_->OnDrawItem(int(a_.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(a_.lParam)))
#define ON_WM_GETDLGCODE() NC_ENTREE_MESSAGE_(WM_GETDLGCODE, a_.lResult = t_->OnGetDlgCode())
#define ON_WM_INITMENUPOPUP()                                                                                          \
    NC_ENTREE_MESSAGE_(WM_INITMENUPOPUP, t_->OnInitMenuPopup(reinterpret_cast<CMenu*>(a_.wParam),                      \
                                                             UINT(LOWORD(a_.lParam)), BOOL(HIWORD(a_.lParam))))
#define ON_WM_PALETTECHANGED()                                                                                         \
    NC_ENTREE_MESSAGE_(WM_PALETTECHANGED, t_->OnPaletteChanged(CWnd::FromHandle(HWND(a_.wParam))))
#define ON_WM_QUERYNEWPALETTE() NC_ENTREE_MESSAGE_(WM_QUERYNEWPALETTE, a_.lResult = t_->OnQueryNewPalette())
#define ON_WM_SYSCOLORCHANGE() NC_ENTREE_MESSAGE_(WM_SYSCOLORCHANGE, t_->OnSysColorChange())
#define ON_WM_NCLBUTTONDBLCLK()                                                                                        \
    NC_ENTREE_MESSAGE_(WM_NCLBUTTONDBLCLK, t_->OnNcLButtonDblClk(UINT(a_.wParam), CPoint(a_.lParam)))
#define ON_WM_ENABLE() NC_ENTREE_MESSAGE_(WM_ENABLE, t_->OnEnable(BOOL(a_.wParam)))
#define ON_WM_CAPTURECHANGED()                                                                                         \
    NC_ENTREE_MESSAGE_(WM_CAPTURECHANGED, t_->OnCaptureChanged(CWnd::FromHandle(HWND(a_.lParam))))
#define ON_WM_WINDOWPOSCHANGED()                                                                                       \
    NC_ENTREE_MESSAGE_(WM_WINDOWPOSCHANGED, t_->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(a_.lParam)))
#define ON_WM_SIZING() NC_ENTREE_MESSAGE_(WM_SIZING, t_->OnSizing(UINT(a_.wParam), reinterpret_cast<LPRECT>(a_.lParam)))
#define ON_WM_GETMINMAXINFO()                                                                                          \
    NC_ENTREE_MESSAGE_(WM_GETMINMAXINFO, t_->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(a_.lParam)))
// A control's scroll notification reflected back to it: void HScroll(UINT nSBCode, UINT nPos).
#define ON_WM_HSCROLL_REFLECT()                                                                                        \
    NC_ENTREE_MESSAGE_(WM_REFLECT_BASE + WM_HSCROLL, t_->HScroll(UINT(LOWORD(a_.wParam)), UINT(HIWORD(a_.wParam))))
#define ON_WM_VSCROLL_REFLECT()                                                                                        \
    NC_ENTREE_MESSAGE_(WM_REFLECT_BASE + WM_VSCROLL, t_->VScroll(UINT(LOWORD(a_.wParam)), UINT(HIWORD(a_.wParam))))
