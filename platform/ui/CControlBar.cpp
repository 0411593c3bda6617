/*
 * Ties a bar to the frame around it. The frame's own widget becomes the Qt parent, messages pass
 * through TransmetNotification with the owner as the next receiver, and the idle message ends in
 * the derived class's OnUpdateCmdUI. Ancre and Flotte move one QToolBar between a side of the
 * frame and a window of its own; a bar whose widget is of another kind stays where it is.
 */
#include "platform/ui/CControlBar.h"

#include <QMainWindow>
#include <QToolBar>

#include "platform/ui/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() = default;

QWidget* CControlBar::GetParentQt(const CREATESTRUCT& cs, CWnd* pParent) const
{
    // A bar of a frame belongs to its QMainWindow, not to the client area.
    if (pParent && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return pParent->GetWidget();
    return CWnd::GetParentQt(cs, pParent);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransmetNotification(message, wParam, lParam, GetOwner());
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CWnd* parent = GetParent();
    return parent && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(parent) : GetParentFrame();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // A hidden bar skips the work; its items catch up at the first idle message that finds it
    // visible.
    if (!IsWindowVisible()) return 0;
    CWnd* proprietaire = GetOwner();
    CFrameWnd* cible = proprietaire && proprietaire->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                           ? static_cast<CFrameWnd*>(proprietaire)
                           : GetParentFrame();
    if (cible) OnUpdateCmdUI(cible, BOOL(wParam));
    return 0;
}

void CControlBar::Ancre(CFrameWnd* cadre, Qt::DockWidgetArea zone)
{
    QMainWindow* fenetre = cadre ? cadre->GetCadreQt() : nullptr;
    auto* barre = qobject_cast<QToolBar*>(GetWidget());
    if (!fenetre || !barre) return;
    // Any other zone, Qt::NoDockWidgetArea included, ends at the top.
    const Qt::ToolBarArea cote = zone == Qt::LeftDockWidgetArea     ? Qt::LeftToolBarArea
                                 : zone == Qt::RightDockWidgetArea  ? Qt::RightToolBarArea
                                 : zone == Qt::BottomDockWidgetArea ? Qt::BottomToolBarArea
                                                                    : Qt::TopToolBarArea;
    // Read before the move and put back after it. isVisibleTo ignores whether the frame itself is
    // shown, so a bar placed before its frame appears does not count as hidden.
    const bool visible = barre->isVisibleTo(fenetre);
    fenetre->addToolBar(cote, barre);
    barre->setVisible(visible);
}

void CControlBar::Flotte(CFrameWnd* cadre, CPoint point)
{
    QMainWindow* fenetre = cadre ? cadre->GetCadreQt() : nullptr;
    auto* barre = qobject_cast<QToolBar*>(GetWidget());
    if (!fenetre || !barre) return;
    // A floating toolbar is a tool window of the frame.
    fenetre->removeToolBar(barre);
    // setParent hides the widget, hence the show() at the end, once the bar is in place.
    barre->setParent(fenetre, Qt::Tool | Qt::FramelessWindowHint);
    barre->move(point.x, point.y);
    barre->show();
}
