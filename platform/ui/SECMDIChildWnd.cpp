/*
 * Reports each mouse activation to the docking main frame after the base handling, so commands
 * leave a dockable frame even if the active MDI child stays the same.
 */
#include "platform/ui/SECMDIChildWnd.h"

#include "platform/ui/SECMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(SECMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(SECMDIChildWnd, CMDIChildWnd)
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

int SECMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int resultat = CMDIChildWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (auto* principal = dynamic_cast<SECMDIFrameWnd*>(GetMDIFrame())) principal->NoteCadreActif(this);
    return resultat;
}
