/*
 * Gives the plan window a dockable frame that swallows some close requests.
 */
#include "ui/frames/NCDockableFrameView.h"

#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/plan/CGammeViewTree.h"

IMPLEMENT_DYNCREATE(NCDockableFrameView, NCCadreAncrableBarre)

NCDockableFrameView::NCDockableFrameView() : NCCadreAncrableBarre(ID_BARRE_GAMME) {}

NCDockableFrameView::~NCDockableFrameView() = default;

LRESULT NCDockableFrameView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The docked plan tree stays.
    if (message == WM_CLOSE && dynamic_cast<CGammeViewTree*>(GetActiveView())) return 0;
    // With no active view the cast gives null, so WM_CLOSE reaches the base like the other
    // messages.
    return NCCadreAncrableBarre::WindowProc(message, wParam, lParam);
}
