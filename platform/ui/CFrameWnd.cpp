/*
 * Runs a frame window on top of a QMainWindow, from its creation out of resources to the closing
 * of its document. Create records the menu and the geometry, OnCreate makes the pane through
 * OnCreateClient, and RecalcLayout stretches that pane over the client widget. The active view is
 * the shared state behind document lookup, titles, accelerators, focus and command routing. Status
 * prompts travel as WM_SETMESSAGESTRING messages to OnSetMessageString, which writes the first
 * pane of the status bar. The frame deletes itself once its window is gone.
 */
#include "platform/ui/CFrameWnd.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QMenuBar>
#include <QResizeEvent>

#include "platform/ui/CControlBar.h"
#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/NCMenuQt.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
ON_UPDATE_COMMAND_UI_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_FIRST + 31, OnUpdateControlBarMenu)
ON_COMMAND_EX_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_FIRST + 31, OnBarCheck)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

namespace {

// The client area of a frame: its pane fills it at every size.
class ZoneClient : public QWidget {
public:
    explicit ZoneClient(QWidget* parent) : QWidget(parent) {}
    // Fits the pane to the whole client rectangle. Other children keep their geometry, and child
    // objects that are windows of their own are skipped, since their position is not relative to
    // this widget.
    void Remplit()
    {
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            CWnd* f = NCPont::FenetreExacte(w);
            if (f && f->GetDlgCtrlID() == AFX_IDW_PANE_FIRST) w->setGeometry(rect());
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        Remplit();
    }
};

} // namespace

Qt::DockWidgetArea CFrameWnd::ZoneAncrage(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftDockWidgetArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightDockWidgetArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomDockWidgetArea;
    default: return Qt::TopDockWidgetArea;
    }
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

QWidget* CFrameWnd::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* cadre = new NCWidgetPont<QMainWindow>(this, parent, (cs.style & WS_CHILD) ? Qt::Widget : Qt::Window);
    // A main window is always made a window of its own: a child frame (a docked frame in its
    // pane) lies inside its parent.
    if (cs.style & WS_CHILD) cadre->setWindowFlags(Qt::Widget);
    // The zone becomes the central widget, so Qt lays the docked bars around it, and QMainWindow
    // owns it: m_pZoneClient is only a reference.
    auto* zone = new ZoneClient(cadre);
    cadre->setCentralWidget(zone);
    m_pZoneClient = zone;
    return cadre;
}

// Falls back to the frame's own widget as long as no client zone has been made.
QWidget* CFrameWnd::GetWidgetClient() const { return m_pZoneClient ? m_pZoneClient : GetWidget(); }

QMainWindow* CFrameWnd::GetCadreQt() const { return qobject_cast<QMainWindow*>(GetWidget()); }

void CFrameWnd::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    if (QWidget* w = GetWidgetExterieur()) w->setWindowTitle(QtAffiche(texte));
}

// The object ends with its window: a frame must be allocated with new, and no member may be
// touched once its destruction has run to this point.
void CFrameWnd::PostNcDestroy() { delete this; }

// Gathers title, accelerators and menu under one id, then hands over to Create with the default
// rectangle. A table already in m_hAccelTable is kept. A child frame gets no menu even when the
// resource has one.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    const NCModuleRessources* r = AfxGetRessources();
    const CString titre = TitreRessource(nIDResource);
    m_strTitle = titre;
    if (!m_hAccelTable) m_hAccelTable = LoadAccelerators(nIDResource);
    const bool menu = r && r->GetMenu(nIDResource) && !(dwDefaultStyle & WS_CHILD);
    return Create(nullptr, titre, dwDefaultStyle, rectDefault, pParentWnd,
                  menu ? MAKEINTRESOURCE(nIDResource) : nullptr, 0, pContext);
}

// For example "Editor\nPlan" gives "Editor". A string without a line feed is taken whole, and
// without resources the title is empty.
CString CFrameWnd::TitreRessource(UINT nIDResource)
{
    const NCModuleRessources* r = AfxGetRessources();
    CString titre = r ? r->GetChaine(nIDResource) : CString();
    const int saut = titre.Find('\n');
    return saut >= 0 ? titre.Left(saut) : titre;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU menu = nullptr;
    if (lpszMenuName) {
        // The menu name is a number carried in a pointer: 128 loads menu 128, while a value of
        // 0x10000 or more, such as the address of a real string, gives a frame without a menu.
        const uintptr_t valeur = reinterpret_cast<uintptr_t>(lpszMenuName);
        menu = valeur < 0x10000 ? ::LoadMenu(UINT(valeur)) : nullptr;
    }
    m_strTitle = lpszWindowName ? lpszWindowName : m_strTitle.c_str();
    // Both handles are set before CreateEx because OnCreate, which runs during the creation, draws
    // the menu bar from m_hMenuFenetre.
    m_hMenuDefault = menu;
    m_hMenuFenetre = menu;
    // The default rectangle holds CW_USEDEFAULT: its size is never computed from it. A main
    // window takes the screen's free area, as the system's default placement gives it.
    int x = rect.left, y = rect.top, l = 400, h = 300;
    if (rect.left == CW_USEDEFAULT) {
        y = 0;
        // Only a main window asks for the screen. A child frame, or a program without a screen,
        // keeps the 400 by 300 size.
        const QScreen* ecran = (dwStyle & WS_CHILD) ? nullptr : QGuiApplication::primaryScreen();
        if (ecran) {
            const QRect libre = ecran->availableGeometry();
            x = libre.x();
            y = libre.y();
            l = libre.width();
            h = libre.height();
        }
    } else {
        // The subtraction is done in 64 bits so that extreme coordinates cannot overflow on the
        // way; left -100 and right 300 give a width of 400.
        l = int(int64_t(rect.right) - rect.left);
        h = int(int64_t(rect.bottom) - rect.top);
    }
    // Set before the creation: a frame may be shown while it creates its panes.
    m_bAgrandiAuPremierAffichage = rect.left == CW_USEDEFAULT && !(dwStyle & WS_CHILD);
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, l, h,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext)) {
        // The menu was loaded in this method, so a failed creation releases it here, through the
        // local handle.
        if (menu) ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

// The client comes before RecalcLayout, which needs a pane to stretch. The idle prompt is posted,
// not sent: it is handled after the creation returns, when a derived OnCreate has had its chance
// to add a status bar. Returning -1 makes the creation fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* contexte = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, contexte)) return -1;
    DrawMenuBar();
    RecalcLayout();
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

// A frame without a context or a view class is valid: it succeeds with an empty client area.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST)) return FALSE;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass) return nullptr;
    CObject* objet = pContext->m_pNewViewClass->CreateObject();
    auto* vue = dynamic_cast<CWnd*>(objet);
    // Covers both a class that could not create its object and an object that is not a window; in
    // the first case the delete acts on null and does nothing.
    if (!vue) {
        delete objet;
        return nullptr;
    }
    CRect zone;
    GetClientRect(&zone);
    if (!vue->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, zone, this, nID, pContext)) return nullptr;
    // Stretches the new view at once, provided it was given the id AFX_IDW_PANE_FIRST; a view with
    // another id keeps the rectangle it was created with.
    RecalcLayout();
    return vue;
}

// The view is remembered by handle and looked up at each call, with its class checked, so a handle
// that no longer maps to a view gives null instead of a stale pointer.
CView* CFrameWnd::GetActiveView() const
{
    CWnd* w = FromHandle(m_hWndVueActive);
    return w && w->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(w) : nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* ancienne = GetActiveView();
    if (ancienne == pViewNew) return;
    // Stored before the notifications, so a handler that asks for the active view already gets the
    // new one. The old view is told of its loss before the new one is told of its gain.
    m_hWndVueActive = pViewNew ? pViewNew->m_hWnd : nullptr;
    if (bNotify && ancienne) ancienne->OnActivateView(FALSE, pViewNew, ancienne);
    if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, ancienne);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* vue = GetActiveView();
    return vue ? vue->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (auto* zone = dynamic_cast<ZoneClient*>(m_pZoneClient)) zone->Remplit();
}

// With -1 the command follows the state: a hidden frame is shown normally and a minimised one
// restored. A frame already visible keeps -1, so ShowWindow is skipped, which leaves a maximised
// frame maximised, and it is only raised.
void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    BringWindowToTop();
}

// Chooses a first view, loads the views, then shows the frame. The local view stays null when the
// frame already had an active one, and then no activation calls are made here. Without
// bMakeVisible only the choice of the view, the frame counts and the title are done.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* vue = nullptr;
    if (!GetActiveView()) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            vue = static_cast<CView*>(pane);
            // Silent on purpose: the view is notified at the end of the method, after
            // WM_INITIALUPDATE has let it load its data and the frame is on screen.
            SetActiveView(vue, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        if (vue) vue->OnActivateFrame(WA_INACTIVE, this);
        ActivateFrame(-1);
        if (vue) vue->OnActivateView(TRUE, vue, vue);
    }
    if (pDoc) pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// A frame without FWS_ADDTOTITLE keeps the text it was given. A false bAddToTitle, or no active
// document, brings back the plain frame title.
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* document = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && document ? document->GetTitle().c_str() : nullptr);
}

// With the title "Editor", the document "Plan" and m_nWindow 2, the result is "Plan:2 - Editor"
// under FWS_PREFIXTITLE and "Editor - Plan:2" otherwise. A window number of 0 adds no suffix, and
// no document leaves "Editor".
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString titre;
    CString document = lpszDocName ? lpszDocName : "";
    if (!document.IsEmpty() && m_nWindow > 0) document.AppendFormat(":%d", m_nWindow);
    if (document.IsEmpty())
        titre = m_strTitle;
    else if (GetStyle() & FWS_PREFIXTITLE)
        titre = document + " - " + m_strTitle;
    else
        titre = m_strTitle.IsEmpty() ? document : m_strTitle + " - " + document;
    CString actuel;
    GetWindowText(actuel);
    // OnIdleUpdateCmdUI comes through here again and again, so the text is set only when it
    // differs, which spares the window needless title changes.
    if (actuel != titre) SetWindowText(titre);
}

// A null menu means the frame's default one. The bar is rebuilt only when the menu really changes.
void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU menu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (menu == m_hMenuFenetre) return;
    m_hMenuFenetre = menu;
    DrawMenuBar();
}

// The table of the active document's template goes before the frame's own, so the shortcuts change
// with the kind of document. Other kinds of template, or one without a table, fall back to the
// frame's.
HACCEL CFrameWnd::GetDefaultAccelerator()
{
    if (CDocument* document = GetActiveDocument())
        if (auto* modele = dynamic_cast<CMultiDocTemplate*>(document->GetDocTemplate()))
            if (modele->m_hAccelTable) return modele->m_hAccelTable;
    return m_hAccelTable;
}

namespace {
CFrameWnd::TextesCommande TextesProgramme = nullptr;
}

void CFrameWnd::SetTextesCommandes(TextesCommande textes) { TextesProgramme = textes; }

// A resource string "Save the file\nSave" gives "Save the file". The output is emptied first, so
// an unknown command does not leave the caller's old text in place.
void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    // The program's own texts of its commands, when it gives them.
    if (TextesProgramme) {
        CString bulle;
        if (TextesProgramme(nID, rMessage, bulle)) return;
    }
    const NCModuleRessources* r = AfxGetRessources();
    if (!r) return;
    rMessage = r->GetChaine(nID);
    const int saut = rMessage.Find('\n');
    if (saut >= 0) rMessage = rMessage.Left(saut);
}

// The text travels as a bare pointer, which holds because SendMessage returns only after the
// handler has run; a posted message could outlive the string. A null text clears the pane.
void CFrameWnd::SetMessageText(LPCTSTR lpszText) { SendMessage(WM_SETMESSAGESTRING, 0, LPARAM(lpszText)); }

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }

// A text in lParam wins over an id in wParam, and with both zero the pane is emptied. The id is
// recorded even when the frame has no status bar, and the previous one is returned.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT avant = m_nIDLastMessage;
    m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    CString texte;
    if (lParam)
        texte = reinterpret_cast<LPCTSTR>(lParam);
    else if (wParam)
        GetMessageString(UINT(wParam), texte);
    if (CControlBar* barre = GetControlBar(AFX_IDW_STATUS_BAR))
        if (auto* etat = dynamic_cast<CStatusBar*>(barre)) etat->SetPaneText(0, texte);
    return LRESULT(avant);
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam)
{
    // Flags of 0xFFFF with a null menu handle announce that the menu has closed, so the idle
    // prompt returns.
    if (HIWORD(wParam) == 0xFFFF && lParam == 0)
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    else
        SendMessage(WM_SETMESSAGESTRING, LOWORD(wParam));
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    OnUpdateFrameTitle(TRUE);
    return 0;
}

// Lets the command handlers refresh each item just before the menu opens. Items with id 0 or -1,
// separators and submenus, have no command to update and are passed over.
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pMenu) return;
    CCmdUI etat;
    etat.m_pMenu = pMenu;
    etat.m_nIndexMax = pMenu->GetMenuItemCount();
    for (etat.m_nIndex = 0; etat.m_nIndex < etat.m_nIndexMax; ++etat.m_nIndex) {
        etat.m_nID = pMenu->GetMenuItemID(int(etat.m_nIndex));
        if (etat.m_nID == 0 || etat.m_nID == UINT(-1)) continue;
        etat.m_pSubMenu = nullptr;
        // The second argument greys an item that has no handler; ids of 0xF000 and above are never
        // greyed this way.
        etat.DoUpdate(this, m_bAutoMenuEnable && etat.m_nID < 0xF000);
        // Counted again after each update because a handler may add or remove items while the loop
        // runs.
        etat.m_nIndexMax = pMenu->GetMenuItemCount();
    }
}

// Serves the narrow and the wide form of the request, told apart by the notification code. Id 0
// returns FALSE, which leaves the notification unhandled.
BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    UINT nID = UINT(pNMHDR->idFrom);
    const bool large = pNMHDR->code == TTN_NEEDTEXTW;
    const UINT drapeaux =
        large ? reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->uFlags : reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->uFlags;
    // With this flag idFrom identifies the tool's window instead of a command, so the id is read
    // from that window, or is 0 when none is found.
    if (drapeaux & TTF_IDISHWND) {
        CWnd* outil = FromHandle(reinterpret_cast<HWND>(nID));
        nID = outil ? UINT(outil->GetDlgCtrlID()) : 0;
    }
    if (nID == 0) return FALSE;
    CString texte, invite;
    if (!TextesProgramme || !TextesProgramme(nID, invite, texte)) {
        if (const NCModuleRessources* r = AfxGetRessources()) texte = r->GetChaine(nID);
        const int saut = texte.Find('\n');
        // The tooltip is the part after the line feed: "Save the file\nSave" gives "Save". A
        // string without one gives an empty tooltip, not the prompt.
        texte = saut >= 0 ? texte.Mid(saut + 1) : CString();
    }
    if (large) {
        auto* t = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        const std::wstring w = QtAffiche(texte).toStdWString();
        // Cuts the text to the fixed buffer with one place kept for the terminator: an array of 80
        // takes at most 79 characters.
        const size_t n = std::min(w.size(), std::size(t->szText) - 1);
        std::copy(w.begin(), w.begin() + long(n), t->szText);
        t->szText[n] = 0;
    } else {
        auto* t = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        const size_t n = std::min(size_t(texte.GetLength()), std::size(t->szText) - 1);
        std::copy(texte.c_str(), texte.c_str() + n, t->szText);
        t->szText[n] = 0;
    }
    if (pResult) *pResult = 0;
    return TRUE;
}

// Both id and class must match, so another child that happens to carry the same id is not cast to
// a bar.
CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CWnd* enfant : GetEnfants())
        if (enfant->GetDlgCtrlID() == int(nID) && enfant->IsKindOf(RUNTIME_CLASS(CControlBar)))
            return static_cast<CControlBar*>(enfant);
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    // SW_SHOWNA shows the bar without activating it, so the view keeps the focus.
    if (pBar) pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_dwDocking = dwDockStyle & CBRS_ALIGN_ANY; }

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    if (!pBar) return;
    if (nDockBarID == 0) {
        // The sides allowed are those common to the bar and the frame; a frame whose mask is 0
        // sets no limit. The order is top, bottom, left, right: a bar allowing left and bottom
        // goes to the bottom. The right also serves when nothing is common. A side given
        // explicitly skips this choice.
        const DWORD permis = pBar->GetDockingPermis() & (m_dwDocking ? m_dwDocking : CBRS_ALIGN_ANY);
        nDockBarID = (permis & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                     : (permis & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                     : (permis & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                                    : AFX_IDW_DOCKBAR_RIGHT;
    }
    pBar->Ancre(this, ZoneAncrage(nDockBarID));
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD)
{
    if (pBar) pBar->Flotte(this, point);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* barre = GetControlBar(pCmdUI->m_nID);
    if (!barre) {
        // The id is in the bar range but this frame has no such bar, so the update goes on to
        // other handlers.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(barre->IsWindowVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* barre = GetControlBar(nID);
    // FALSE lets the command continue along its route, as for the update above.
    if (!barre) return FALSE;
    ShowControlBar(barre, !barre->IsWindowVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const int touche = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                       : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                           : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, not whether the key is held down; the
    // indicator is enabled while the lock is on.
    pCmdUI->Enable((GetKeyState(touche) & 1) != 0);
}

// Closing goes from questions to destruction: the active document may refuse, then, for the main
// window, the application may refuse on behalf of all documents. Nothing is destroyed before both
// have agreed. Another frame either closes its document, when it holds the last views, or only
// itself.
void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this)) return;
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents can destroy this very frame, which deletes itself. The test
        // therefore reads the application, not a member, and the method returns without touching
        // the frame again.
        if (!app->m_pMainWnd) {
            PostQuitMessage(0);
            return;
        }
        // The document may have been deleted by CloseAllDocuments, so the pointer is dropped and
        // the code below goes straight to DestroyWindow.
        document = nullptr;
    }
    if (document && document->m_bAutoDelete) {
        bool autreCadre = false;
        POSITION pos = document->GetFirstViewPosition();
        while (pos) {
            CView* vue = document->GetNextView(pos);
            // One view in another frame is enough to keep the document open.
            if (vue && vue->GetParentFrame() != this) {
                autreCadre = true;
                break;
            }
        }
        if (!autreCadre) {
            // The document takes over the closing of its frames, so this one may be gone on return
            // and DestroyWindow must not follow.
            document->OnCloseDocument();
            return;
        }
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // Forgotten before the base class runs, so commands and focus changes arriving during the rest
    // of the destruction are no longer passed to the view.
    m_hWndVueActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The frame takes no typing itself: the focus is handed on to the active view.
    if (CView* vue = GetActiveView()) vue->SetFocus();
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard messages can match an accelerator, so the others leave before the document and
    // its template are searched.
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR) return FALSE;
    HACCEL table = GetDefaultAccelerator();
    return table && TranslateAccelerator(m_hWnd, table, pMsg);
}

// Stops at the first target that handles the command. Without an application the last step gives
// FALSE.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView* vue = GetActiveView())
        if (vue->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::DrawMenuBar()
{
    QMainWindow* cadre = GetCadreQt();
    if (!cadre || (m_dwStyle & WS_CHILD)) return;
    if (!m_hMenuFenetre) {
        // QMainWindow::menuBar() creates a bar when there is none, so menuWidget() is asked first:
        // a frame without a menu does not gain an empty bar.
        if (QMenuBar* barre = cadre->menuWidget() ? cadre->menuBar() : nullptr) barre->clear();
        return;
    }
    NCMenuQt::RemplitBarre(cadre->menuBar(), m_hMenuFenetre, m_hWnd);
}
