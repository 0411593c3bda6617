/*
 * Keeps the held frame as large as the pane, and marks the pane as closing as soon as its
 * destruction starts.
 */
#include "platform/ui/SECFrameBar.h"

#include "platform/ui/CFrameWnd.h"

IMPLEMENT_DYNCREATE(SECFrameBar, SECControlBar)

BEGIN_MESSAGE_MAP(SECFrameBar, SECControlBar)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CFrameWnd* SECFrameBar::GetCadre() const
{
    for (CWnd* enfant : GetEnfants())
        if (enfant->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(enfant);
    return nullptr;
}

void SECFrameBar::OnSize(UINT nType, int cx, int cy)
{
    SECControlBar::OnSize(nType, cx, cy);
    if (CFrameWnd* cadre = GetCadre()) cadre->MoveWindow(0, 0, cx, cy);
}

void SECFrameBar::OnDestroy()
{
    // Set before the child frame is destroyed, so that its PostNcDestroy does not destroy this
    // pane again.
    m_bFermee = true;
    SECControlBar::OnDestroy();
}
