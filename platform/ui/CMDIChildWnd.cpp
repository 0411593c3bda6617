/*
 * Runs a frame window inside an MDI frame by wrapping its widget in a QMdiSubWindow of the
 * client's QMdiArea. Create passes the client's handle to CreateEx, and CreeWidget uses that
 * handle to find the area and to record the sub-window in m_pSousFenetre, which is null until
 * then. Activation is a round trip: the child asks its CMDIFrameWnd, whose NoteActivation sends
 * WM_MDIACTIVATE back, and the child then switches the menu and notifies its view. The frame is
 * not stored but looked up through the parent chain at each call, so a child out of that chain has
 * no frame.
 */
#include "platform/ui/CMDIChildWnd.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivateMessage)
END_MESSAGE_MAP()

namespace {

// The sub-window of a child frame: closing it asks the frame (WM_CLOSE); its size changes
// reach the frame as the sizes of its client.
class FiltreSousFenetre : public QObject {
public:
    FiltreSousFenetre(HWND cadre, QObject* sous) : QObject(sous), m_hCadre(cadre) { sous->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        if (CWnd* cadre = CWnd::FromHandle(m_hCadre)) cadre->PostMessage(WM_CLOSE);
        return true;
    }

private:
    HWND m_hCadre;
};

} // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

// The outermost widget is the sub-window once CreeWidget has made it, and the frame's own widget
// before that.
QWidget* CMDIChildWnd::GetWidgetExterieur() const { return m_pSousFenetre ? m_pSousFenetre : GetWidget(); }

// Null until CreeWidget has succeeded, so callers test it before use.
QMdiSubWindow* CMDIChildWnd::GetSousFenetre() const { return qobject_cast<QMdiSubWindow*>(m_pSousFenetre); }

// No Qt parent is given here: addSubWindow puts the widget under the MDI area in CreeWidget.
QWidget* CMDIChildWnd::GetParentQt(const CREATESTRUCT&, CWnd*) const { return nullptr; }

// The Qt parent argument is ignored. The area is found from cs.hwndParent, and a parent window
// whose widget is not a QMdiArea makes the creation fail with null before any widget is built.
QWidget* CMDIChildWnd::CreeWidget(const CREATESTRUCT& cs, QWidget*)
{
    CWnd* client = FromHandle(cs.hwndParent);
    auto* zone = client ? qobject_cast<QMdiArea*>(client->GetWidget()) : nullptr;
    if (!zone) return nullptr;
    QWidget* cadre = CFrameWnd::CreeWidget(cs, nullptr);
    Qt::WindowFlags drapeaux = Qt::SubWindow | Qt::WindowTitleHint;
    // The title bar buttons follow the style bits one by one. AppliqueStyle repeats this mapping
    // when the style changes, so the two must stay in step.
    if (cs.style & WS_SYSMENU) drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (cs.style & WS_MINIMIZEBOX) drapeaux |= Qt::WindowMinimizeButtonHint;
    if (cs.style & WS_MAXIMIZEBOX) drapeaux |= Qt::WindowMaximizeButtonHint;
    QMdiSubWindow* sous = zone->addSubWindow(cadre, drapeaux);
    // addSubWindow makes a sub-window that deletes itself on close. Turning that off keeps
    // m_pSousFenetre from dangling after a close.
    sous->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pSousFenetre = sous;
    return cadre;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    CMDIFrameWnd* cadre = pParentWnd;
    if (!cadre) cadre = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    // The parent window handed to CreateEx is the frame's client, not the frame, so the frame must
    // have created its client before any child.
    if (!cadre || !cadre->m_hWndMDIClient) return FALSE;
    m_strTitle = lpszWindowName ? lpszWindowName : m_strTitle.c_str();
    // The default rectangle holds CW_USEDEFAULT: its size is never computed from it.
    int x = rect.left, y = rect.top, l = 400, h = 300;
    if (rect.left == CW_USEDEFAULT) {
        y = 0;
    } else {
        // The subtraction is done in 64 bits because extreme coordinates could overflow an int.
        l = int(int64_t(rect.right) - rect.left);
        h = int(int64_t(rect.bottom) - rect.top);
    }
    // A child frame is always WS_CHILD and never WS_POPUP, whatever the caller passes. The
    // visible, maximized and minimized bits are held back during creation, then put back into
    // m_dwStyle below and acted on by ShowWindow.
    const DWORD style = (dwStyle | WS_CHILD) & ~WS_POPUP;
    if (!CreateEx(0, lpszClassName, lpszWindowName, style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE), x, y, l, h,
                  cadre->m_hWndMDIClient, nullptr, pContext))
        return FALSE;
    // With a default position the size is applied to the sub-window itself: it becomes 400 by 300,
    // title bar included.
    if (x == CW_USEDEFAULT && m_pSousFenetre) m_pSousFenetre->resize(l, h);
    m_dwStyle |= style & (WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    if (style & WS_VISIBLE) ShowWindow((style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return TRUE;
}

// WS_VISIBLE is removed, so the child stays hidden until something shows it, such as
// ActivateFrame. A parent that is not a CMDIFrameWnd becomes null here, and Create then falls back
// on the main window.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    const CString titre = TitreRessource(nIDResource);
    // The child frames of an MDI program share their template's menu: they show none.
    return Create(nullptr, titre, (dwDefaultStyle | WS_CHILD) & ~WS_VISIBLE, rectDefault,
                  dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext);
}

// The direct parent is the MDI client and the frame is one level above. The result is null when
// either level is absent or the upper one is not a CMDIFrameWnd.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    CWnd* client = GetParent();
    CWnd* cadre = client ? client->GetParent() : nullptr;
    return dynamic_cast<CMDIFrameWnd*>(cadre);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* cadre = GetMDIFrame()) cadre->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize() { ShowWindow(SW_SHOWMAXIMIZED); }

void CMDIChildWnd::MDIRestore() { ShowWindow(SW_RESTORE); }

// With -1 the show command is worked out here: a child opened while the active one is maximized is
// maximized too, a hidden one is shown normal, and a visible one keeps its state because nCmdShow
// stays -1. The active child's state must be read before the activation at the end, which changes
// which child is active.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* cadre = GetMDIFrame();
    if (nCmdShow == -1) {
        BOOL maximise = FALSE;
        if (cadre) cadre->MDIGetActive(&maximise);
        if (maximise || (GetStyle() & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    if (cadre) cadre->MDIActivate(this);
}

// The MDI frame's title is refreshed first, even when this child's own style leaves its title
// alone.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* cadre = GetMDIFrame()) cadre->OnUpdateFrameTitle(bAddToTitle);
    if (!(GetStyle() & FWS_ADDTOTITLE) || !bAddToTitle) return;
    CDocument* document = GetActiveDocument();
    CString titre = document ? document->GetTitle() : m_strTitle;
    // A document titled Plan in window number 2 reads Plan:2; a number of 0 or less adds nothing.
    if (m_nWindow > 0) titre.AppendFormat(":%d", m_nWindow);
    CString actuel;
    GetWindowText(actuel);
    if (actuel != titre) SetWindowText(titre);
}

// On deactivation the frame receives a null menu, which makes it look up the active child's
// template menu itself before falling back on its own.
void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd*, HMENU hMenuAlt)
{
    CMDIFrameWnd* cadre = GetMDIFrame();
    if (!cadre) return;
    cadre->OnUpdateFrameMenu(bActivate ? hMenuAlt : nullptr);
}

// The child losing activation and the one gaining it receive the same pair of handles: wParam is
// the loser, lParam the winner. Comparing lParam with m_hWnd tells this window which of the two it
// is.
LRESULT CMDIChildWnd::OnMDIActivateMessage(WPARAM wParam, LPARAM lParam)
{
    const HWND desactive = HWND(wParam), active = HWND(lParam);
    OnMDIActivate(active == m_hWnd, FromHandle(active), FromHandle(desactive));
    return 0;
}

// On loss, the menu is touched only when no child takes over. Otherwise the incoming child
// installs its own menu when its message arrives, just after this one.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    CView* vue = GetActiveView();
    if (bActivate) {
        HMENU menu = nullptr;
        if (CDocument* document = GetActiveDocument())
            if (auto* modele = dynamic_cast<CMultiDocTemplate*>(document->GetDocTemplate()))
                menu = modele->m_hMenuShared;
        OnUpdateFrameMenu(TRUE, pActivateWnd, menu);
        if (vue) vue->OnActivateView(TRUE, vue, vue);
    } else {
        if (vue) vue->OnActivateView(FALSE, vue, vue);
        if (!pActivateWnd) OnUpdateFrameMenu(FALSE, nullptr, nullptr);
    }
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR) return FALSE;
    // A child's accelerators act in the MDI frame: the commands route from there.
    HACCEL table = GetDefaultAccelerator();
    CMDIFrameWnd* cadre = GetMDIFrame();
    return table && cadre && TranslateAccelerator(cadre->m_hWnd, table, pMsg);
}

// The frame's handle is taken before the destruction because GetMDIFrame needs the parent chain.
// After the base call only local variables are used, and the frame is resolved again from its
// handle in case it has gone as well.
BOOL CMDIChildWnd::DestroyWindow()
{
    CMDIFrameWnd* cadre = GetMDIFrame();
    const HWND cadreH = cadre ? cadre->m_hWnd : nullptr;
    const HWND moi = m_hWnd;
    const BOOL r = CFrameWnd::DestroyWindow();
    // The next child becomes active, or the frame's own menu comes back.
    if (auto* f = dynamic_cast<CMDIFrameWnd*>(FromHandle(cadreH))) {
        CMDIChildWnd* suivant = f->MDIGetActive();
        if (suivant && suivant->m_hWnd != moi)
            f->NoteActivation(suivant->m_hWnd);
        else {
            // The recorded child is cleared before the menu is updated, because MDIGetActive falls
            // back on that record when Qt names no current sub-window.
            f->NoteActivation(nullptr);
            f->OnUpdateFrameMenu(nullptr);
        }
    }
    return r;
}

// The title the user sees is the sub-window's, so the text goes there as well as to the frame.
void CMDIChildWnd::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    if (m_pSousFenetre) m_pSousFenetre->setWindowTitle(QtAffiche(texte));
}

void CMDIChildWnd::AppliqueStyle(DWORD ancien, DWORD nouveau)
{
    CFrameWnd::AppliqueStyle(ancien, nouveau);
    QMdiSubWindow* sous = GetSousFenetre();
    // The exclusive or keeps the bits that differ. Going from WS_SYSMENU | WS_MINIMIZEBOX to
    // WS_SYSMENU leaves WS_MINIMIZEBOX, so the flags are rebuilt; a change to other bits stops
    // here.
    if (!sous || !((ancien ^ nouveau) & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) return;
    Qt::WindowFlags drapeaux = Qt::SubWindow | Qt::WindowTitleHint;
    if (nouveau & WS_SYSMENU) drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (nouveau & WS_MINIMIZEBOX) drapeaux |= Qt::WindowMinimizeButtonHint;
    if (nouveau & WS_MAXIMIZEBOX) drapeaux |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides the widget, so its visibility is noted first and restored afterwards.
    const bool visible = sous->isVisible();
    sous->setWindowFlags(drapeaux);
    if (visible) sous->show();
}
