/*
 * Lets a frame live as the child of a docking pane and keeps three parties in step: the frame, its
 * pane and the main frame. A click, a new active view or an activation reports this frame to the
 * main frame through NoteCadreActif, which then routes commands to it. Title and visibility are
 * passed on to the pane, and destruction runs in two steps, OnDestroy then PostNcDestroy, linked
 * by m_pBarreFermee.
 */
#include "platform/ui/SECDockableFrame.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CView.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/SECFrameBar.h"
#include "platform/ui/SECMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(SECDockableFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(SECDockableFrame, CFrameWnd)
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

int SECDockableFrame::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int resultat = CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (auto* principal = dynamic_cast<SECMDIFrameWnd*>(GetParentFrame())) principal->NoteCadreActif(this);
    return resultat;
}

BOOL SECDockableFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    m_strTitle = TitreRessource(nIDResource);
    // A table already loaded is kept.
    if (!m_hAccelTable) m_hAccelTable = LoadAccelerators(nIDResource);
    CRect zone;
    if (pParentWnd) pParentWnd->GetClientRect(&zone);
    // Whatever style the caller gives, the frame is made a child and never a popup, since it must
    // sit inside its pane.
    return Create(nullptr, m_strTitle, (dwDefaultStyle | WS_CHILD) & ~WS_POPUP, zone, pParentWnd, nullptr, 0, pContext);
}

// Null when the parent is not an SECFrameBar, which callers must allow for.
SECFrameBar* SECDockableFrame::GetBarreAncrage() const { return dynamic_cast<SECFrameBar*>(GetParent()); }

void SECDockableFrame::OnDestroy()
{
    // Read while the window still has its parent; by PostNcDestroy the window is gone and the pane
    // could no longer be found.
    m_pBarreFermee = GetBarreAncrage();
    CFrameWnd::OnDestroy();
}

void SECDockableFrame::PostNcDestroy()
{
    // A frame closed by itself (its document closing) leaves no empty pane behind; a pane
    // being closed takes the frame with it and goes on by itself.
    SECFrameBar* barre = m_pBarreFermee;
    m_pBarreFermee = nullptr;
    if (barre && barre->m_hWnd && !barre->IsFermee()) barre->DestroyWindow();
    // Comes last because in MFC this base call deletes the frame object.
    CFrameWnd::PostNcDestroy();
}

void SECDockableFrame::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CFrameWnd::SetActiveView(pViewNew, bNotify);
    // Clearing the view, as BasculeAncrage does on the frame it is leaving, must not make this
    // frame the current one.
    if (!pViewNew) return;
    if (auto* principal = dynamic_cast<SECMDIFrameWnd*>(GetParentFrame())) principal->NoteCadreActif(this);
}

void SECDockableFrame::ActivateFrame(int nCmdShow)
{
    // The pane needs showing too, or the frame would stay hidden inside it. Every value but
    // SW_HIDE, the default -1 included, becomes SW_SHOW.
    if (SECFrameBar* barre = GetBarreAncrage()) barre->ShowWindow(nCmdShow == SW_HIDE ? SW_HIDE : SW_SHOW);
    CFrameWnd::ActivateFrame(nCmdShow == SW_HIDE ? SW_HIDE : SW_SHOW);
    if (auto* principal = dynamic_cast<SECMDIFrameWnd*>(GetParentFrame())) principal->NoteCadreActif(this);
}

void SECDockableFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE) || !bAddToTitle) return;
    CDocument* document = GetActiveDocument();
    CString titre = document ? document->GetTitle() : m_strTitle;
    // A numbered window gets its number after the title, such as "Plan:2".
    if (m_nWindow > 0) titre.AppendFormat(":%d", m_nWindow);
    // The pane's caption names the document.
    if (SECFrameBar* barre = GetBarreAncrage()) {
        CString actuel;
        barre->GetWindowText(actuel);
        if (actuel != titre) barre->SetWindowText(titre);
    }
}

BOOL SECDockableFrame::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard messages can match an accelerator; the others go back to the caller unhandled.
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR) return FALSE;
    // Its accelerators act in the main frame, whose routing comes back through this frame.
    HACCEL table = GetDefaultAccelerator();
    CFrameWnd* principal = GetParentFrame();
    return table && principal && TranslateAccelerator(principal->m_hWnd, table, pMsg);
}
