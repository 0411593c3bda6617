/*
 * Ties a view to its document and to the active view of its frame. Creation attaches the view to
 * the document named in the create parameters, and a click or the focus makes it the frame's
 * active view. Destruction runs the other way: the frame forgets the view, then the document does,
 * then the object deletes itself.
 */
#include "platform/ui/CView.h"

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The create parameters are taken for a CCreateContext unchecked, so a caller passes that type
    // or null; with null no document is attached here.
    auto* contexte = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (contexte && contexte->m_pCurrentDoc) contexte->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // Done while the window still exists, so that the frame does not keep a pointer to a view that
    // PostNcDestroy will delete.
    if (CFrameWnd* cadre = GetParentFrame())
        if (cadre->GetActiveView() == this) cadre->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
    // The view must come from new, and no member may be touched after this.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int resultat = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (resultat == MA_NOACTIVATE || resultat == MA_NOACTIVATEANDEAT) return resultat;
    CFrameWnd* cadre = GetParentFrame();
    if (!cadre) return resultat;
    // The active view that lost the focus (to a control of a panel, say) takes it back; another
    // view becomes the active one.
    CWnd* focus = GetFocus();
    if (cadre->GetActiveView() == this && focus != this && !(focus && IsChild(focus)))
        OnActivateView(TRUE, this, this);
    else if (cadre->GetActiveView() != this)
        cadre->SetActiveView(this);
    return resultat;
}

void CView::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (CFrameWnd* cadre = GetParentFrame())
        if (cadre->GetActiveView() != this) cadre->SetActiveView(this, FALSE);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // The focus test keeps a view that already has the focus from asking for it again.
    if (bActivate && pActivateView == this && GetFocus() != this) SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
