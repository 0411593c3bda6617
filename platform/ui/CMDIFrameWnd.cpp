/*
 * Hosts child frames in a QMdiArea, tracks which one is active and sends commands, keys, titles
 * and menus its way. CreateClient must succeed first: it sets m_hWndMDIClient, from which
 * GetZoneMDI finds the area, and without an area the window arrangements do nothing. Activations
 * signalled by Qt and those asked for by the program both end in NoteActivation, which records the
 * child in m_hWndEnfantActif and tells the old and new children. MDIGetActive is the common
 * question behind the routing, and it prefers Qt's answer to the recorded handle.
 */
#include "platform/ui/CMDIFrameWnd.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "platform/ui/NCPontQt.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
END_MESSAGE_MAP()

namespace {

// The MDI client of a frame: a window of the layer over a QMdiArea.
class ClientMDI : public CWnd {
protected:
    // GetZoneMDI and CMDIChildWnd::CreeWidget cast this window's widget to QMdiArea, so it must
    // remain one.
    QWidget* CreeWidget(const CREATESTRUCT&, QWidget* parent) override
    {
        auto* zone = new NCWidgetPont<QMdiArea>(this, parent);
        zone->setViewMode(QMdiArea::SubWindowView);
        return zone;
    }
};

} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

// Null before CreateClient has succeeded; callers must allow for that.
QMdiArea* CMDIFrameWnd::GetZoneMDI() const
{
    CWnd* client = FromHandle(m_hWndMDIClient);
    return client ? qobject_cast<QMdiArea*>(client->GetWidget()) : nullptr;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) { return CreateClient(lpcs, nullptr); }

// Neither argument is used: the client takes the frame's whole client rectangle, and RecalcLayout
// then lays it out.
BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    auto* client = new ClientMDI;
    client->SetObjetCouche(true);
    CRect zone;
    GetClientRect(&zone);
    if (!client->CreateEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, zone, this,
                          AFX_IDW_PANE_FIRST)) {
        // No window owns the object after a failed creation, so it is released here, and
        // m_hWndMDIClient keeps its earlier value.
        delete client;
        return FALSE;
    }
    // This must be set before the connection below, since GetZoneMDI finds the area through it.
    m_hWndMDIClient = client->m_hWnd;
    // The slot captures the handle rather than the object and resolves it at each signal, so a
    // signal that arrives after the frame has gone does nothing.
    const HWND cadre = m_hWnd;
    QObject::connect(GetZoneMDI(), &QMdiArea::subWindowActivated, GetZoneMDI(), [cadre](QMdiSubWindow* sous) {
        auto* f = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(cadre));
        // Qt signals a null sub-window when none is active any more. Ignoring it keeps the
        // recorded child; the closing of the last child is handled by CMDIChildWnd::DestroyWindow.
        if (!f || !sous) return;
        CWnd* enfant = NCPont::FenetreExacte(sous->widget());
        if (enfant) f->NoteActivation(enfant->m_hWnd);
    });
    RecalcLayout();
    return TRUE;
}

void CMDIFrameWnd::NoteActivation(HWND hActif)
{
    // An activation may arrive twice, from Qt's signal and from MDIActivate. The second stops
    // here, so the children are notified once.
    if (hActif == m_hWndEnfantActif) return;
    const HWND ancien = m_hWndEnfantActif;
    // The new handle is stored before the messages go out, so a handler that reaches the recorded
    // child, or calls back with the same handle, already sees the new state.
    m_hWndEnfantActif = hActif;
    // Going from A to B, A is told first and then B, both with the pair (A, B). A handle that no
    // longer resolves to a window, such as that of a destroyed child, is skipped.
    if (CWnd* a = FromHandle(ancien)) a->SendMessage(WM_MDIACTIVATE, WPARAM(ancien), LPARAM(hActif));
    if (CWnd* n = FromHandle(hActif)) n->SendMessage(WM_MDIACTIVATE, WPARAM(ancien), LPARAM(hActif));
    OnUpdateFrameTitle(TRUE);
}

// The recorded handle serves when the area has no current sub-window, or when the widget in it
// belongs to no window. The maximized flag is FALSE when there is no child.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized) *pbMaximized = FALSE;
    QMdiArea* zone = GetZoneMDI();
    QMdiSubWindow* sous = zone ? zone->currentSubWindow() : nullptr;
    CWnd* enfant = sous ? NCPont::FenetreExacte(sous->widget()) : nullptr;
    if (!enfant) enfant = FromHandle(m_hWndEnfantActif);
    auto* cadre = dynamic_cast<CMDIChildWnd*>(enfant);
    if (cadre && pbMaximized) *pbMaximized = cadre->IsZoomed();
    return cadre;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* enfant = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    QMdiArea* zone = GetZoneMDI();
    if (!enfant || !zone || !enfant->GetSousFenetre()) return;
    zone->setActiveSubWindow(enfant->GetSousFenetre());
    // Called directly as well, so that the record is right even if Qt emits no signal; when it has
    // emitted one, this call changes nothing.
    NoteActivation(enfant->m_hWnd);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd) pWnd->ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd) pWnd->ShowWindow(SW_RESTORE);
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* zone = GetZoneMDI()) zone->activateNextSubWindow();
}

void CMDIFrameWnd::MDIPrev()
{
    if (QMdiArea* zone = GetZoneMDI()) zone->activatePreviousSubWindow();
}

namespace {

// The sub-windows of the area, bottom of the stack first, minimized or not.
std::vector<QMdiSubWindow*> SousFenetres(QMdiArea& zone, bool minimisees)
{
    std::vector<QMdiSubWindow*> fenetres;
    for (QMdiSubWindow* f : zone.subWindowList(QMdiArea::StackingOrder))
        if (f->isVisible() && f->isMinimized() == minimisees) fenetres.push_back(f);
    return fenetres;
}

// A sub-window shown normal (not maximized) at that place; Qt's own cascade sizes a window to
// its size hint, which for a view is next to nothing.
void Place(QMdiSubWindow* f, const QRect& place)
{
    // A maximized window has to leave that state before it can take the given rectangle. Minimized
    // windows do not reach this point, as the callers leave them out of their lists.
    if (f->isMaximized()) f->showNormal();
    f->setGeometry(place);
}

} // namespace

// In a client of 1000 by 700 with a step of 30, four windows measure 910 by 610 and sit at offsets
// 0, 30, 60 and 90. With thirty windows the size stops at half, 500 by 350. There is then room for
// min(500, 350) / 30 + 1 = 12 offsets, and the thirteenth window starts again at the corner.
void CMDIFrameWnd::MDICascade()
{
    QMdiArea* zone = GetZoneMDI();
    if (!zone) return;
    const std::vector<QMdiSubWindow*> fenetres = SousFenetres(*zone, false);
    if (fenetres.empty()) return;
    const QRect client = zone->viewport()->rect();
    // The floor of 8 pixels keeps the step usable as a divisor below, even if the style reports no
    // title bar height.
    const int pas =
        std::max(fenetres.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetres.front()), 8);
    const int n = int(fenetres.size());
    const int largeur = std::max(client.width() - (n - 1) * pas, client.width() / 2);
    const int hauteur = std::max(client.height() - (n - 1) * pas, client.height() / 2);
    // With many windows the cascade starts again from the corner once a window would leave
    // the client area.
    const int rangs = std::min(client.width() - largeur, client.height() - hauteur) / pas + 1;
    for (int k = 0; k < n; ++k) {
        const int decalage = (k % std::max(rangs, 1)) * pas;
        Place(fenetres[size_t(k)], QRect(decalage, decalage, largeur, hauteur));
        // The list runs from the bottom of the stack to the top, so raising each window in turn
        // keeps their order and leaves the topmost one in front.
        fenetres[size_t(k)]->raise();
    }
}

void CMDIFrameWnd::MDITile(int nType)
{
    QMdiArea* zone = GetZoneMDI();
    if (!zone) return;
    const std::vector<QMdiSubWindow*> fenetres = SousFenetres(*zone, false);
    if (fenetres.empty()) return;
    const QRect client = zone->viewport()->rect();
    const int n = int(fenetres.size());
    // This tests a single bit: any value without MDITILE_HORIZONTAL tiles side by side.
    const bool lignes = (nType & MDITILE_HORIZONTAL) != 0;
    const int total = lignes ? client.height() : client.width();
    for (int k = 0; k < n; ++k) {
        // Whole pixels: the first windows take the remainder.
        const int debut = total * k / n, fin = total * (k + 1) / n;
        // Each strip begins exactly where the previous one ends, so there are no gaps. A total of
        // 100 over three windows gives 0 to 33, 33 to 66 and 66 to 100.
        Place(fenetres[size_t(k)],
              lignes ? QRect(0, debut, client.width(), fin - debut) : QRect(debut, 0, fin - debut, client.height()));
    }
}

void CMDIFrameWnd::MDIIconArrange()
{
    QMdiArea* zone = GetZoneMDI();
    if (!zone) return;
    const QRect client = zone->viewport()->rect();
    // y is the bottom edge of the current row, and rows are added upwards. In a client of 500 by
    // 400, icons of 200 by 30 go to (0, 370) and (200, 370); the third would end at 600, so it
    // goes to (0, 340).
    int x = 0, y = client.height();
    for (QMdiSubWindow* f : SousFenetres(*zone, true)) {
        const QSize taille = f->size();
        // The test on x lets an icon wider than the client take a row of its own rather than leave
        // an empty row beneath it.
        if (x > 0 && x + taille.width() > client.width()) {
            x = 0;
            y -= taille.height();
        }
        f->move(x, y - taille.height());
        x += taille.width();
    }
}

// Never null: with no child open the frame itself is the active frame.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* enfant = MDIGetActive();
    return enfant ? static_cast<CFrameWnd*>(enfant) : this;
}

// A document held by the frame itself takes precedence over the active child's.
CDocument* CMDIFrameWnd::GetActiveDocument()
{
    if (CDocument* d = CFrameWnd::GetActiveDocument()) return d;
    CMDIChildWnd* enfant = MDIGetActive();
    return enfant ? enfant->GetActiveDocument() : nullptr;
}

// The title passed on is that of the active child's document, maximized or not. It is null without
// a document or when bAddToTitle is FALSE.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CMDIChildWnd* enfant = MDIGetActive();
    CDocument* document = enfant ? enfant->GetActiveDocument() : nullptr;
    if (bAddToTitle && enfant && !enfant->IsZoomed() && document)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(bAddToTitle && document ? document->GetTitle().c_str() : nullptr);
}

// A menu given by the caller wins. Otherwise the active child's template is asked, and a null that
// remains is passed to the base class.
void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU menu = hMenuAlt;
    if (!menu)
        if (CMDIChildWnd* enfant = MDIGetActive())
            if (CDocument* document = enfant->GetActiveDocument())
                if (auto* modele = dynamic_cast<CMultiDocTemplate*>(document->GetDocTemplate()))
                    menu = modele->m_hMenuShared;
    CFrameWnd::OnUpdateFrameMenu(menu);
}

// The child's accelerators are tried before the frame's, so a key defined in both runs the child's
// command.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CMDIChildWnd* enfant = MDIGetActive())
        if (enfant->PreTranslateMessage(pMsg)) return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIChildWnd* enfant = MDIGetActive())
        if (enfant->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// With ON_COMMAND_EX, TRUE ends the routing of the command, while FALSE lets it continue to other
// handlers.
BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_CASCADE: MDICascade(); return TRUE;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); return TRUE;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); return TRUE;
    case ID_WINDOW_ARRANGE: MDIIconArrange(); return TRUE;
    default: return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

// Opens another frame on the active child's document, with that child passed as the model. Nothing
// happens without an active child, a document or a template.
void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* actif = MDIGetActive();
    CDocument* document = actif ? actif->GetActiveDocument() : nullptr;
    CDocTemplate* modele = document ? document->GetDocTemplate() : nullptr;
    if (!modele) return;
    CFrameWnd* cadre = modele->CreateNewFrame(document, actif);
    if (cadre) modele->InitialUpdateFrame(cadre, document);
}
