/*
 * Places bars around the main window and decides which frame gets commands first. m_places
 * remembers where each bar was docked: panes are docked and sized at once, while toolbars make
 * Replace lay out their whole side again. m_hCadreActif holds the frame last reported by
 * NoteCadreActif or NoteActivation, and the title, command and keyboard paths read it through
 * GetCadreActif.
 */
#include "platform/ui/SECMDIFrameWnd.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

#include "platform/ui/CControlBar.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/SECControlBar.h"

IMPLEMENT_DYNCREATE(SECMDIFrameWnd, CMDIFrameWnd)

namespace {

Qt::ToolBarArea CoteBarre(UINT cote)
{
    switch (cote) {
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftToolBarArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightToolBarArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomToolBarArea;
    // Any other id, the top one included, means the top.
    default: return Qt::TopToolBarArea;
    }
}

} // namespace

SECMDIFrameWnd::SECMDIFrameWnd() = default;

SECMDIFrameWnd::~SECMDIFrameWnd() = default;

void SECMDIFrameWnd::DockControlBarEx(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fPctWidth,
                                      int nHeight)
{
    QMainWindow* fenetre = GetCadreQt();
    if (!pBar || !fenetre) return;
    if (nDockBarID == 0) nDockBarID = AFX_IDW_DOCKBAR_TOP;
    // Drops the bar's former place, so docking it again moves it, and also the places of windows
    // that no longer exist.
    std::erase_if(m_places, [&](const Place& p) { return p.barre == pBar->m_hWnd || !FromHandle(p.barre); });
    m_places.push_back(Place{pBar->m_hWnd, nDockBarID, nRow, nCol});
    if (auto* panneau = dynamic_cast<SECControlBar*>(pBar)) {
        panneau->Ancre(this, ZoneAncrage(nDockBarID));
        QDockWidget* dock = panneau->GetDockQt();
        const bool horizontal = nDockBarID == AFX_IDW_DOCKBAR_TOP || nDockBarID == AFX_IDW_DOCKBAR_BOTTOM;
        // The share runs along the side: the width for top and bottom, the height for left and
        // right. With 0.25 at the left of a window 800 high, the pane gets 200 in height, and
        // nHeight then sets its width. The share is held between 0.05 and 1.
        const int longueur =
            int((horizontal ? fenetre->width() : fenetre->height()) * std::clamp(fPctWidth, 0.05f, 1.0f));
        fenetre->resizeDocks({dock}, {longueur}, horizontal ? Qt::Horizontal : Qt::Vertical);
        if (nHeight > 0) fenetre->resizeDocks({dock}, {nHeight}, horizontal ? Qt::Vertical : Qt::Horizontal);
        return;
    }
    Replace(nDockBarID);
}

void SECMDIFrameWnd::Replace(UINT cote)
{
    QMainWindow* fenetre = GetCadreQt();
    if (!fenetre) return;
    // The toolbars of a side, by row then column, rows apart.
    std::vector<Place> barres;
    // Panes are in m_places too, but they are not QToolBar widgets and so are passed over.
    for (const Place& p : m_places)
        if (p.cote == cote && FromHandle(p.barre) && qobject_cast<QToolBar*>(FromHandle(p.barre)->GetWidget()))
            barres.push_back(p);
    std::stable_sort(barres.begin(), barres.end(), [](const Place& a, const Place& b) {
        return a.ligne != b.ligne ? a.ligne < b.ligne : a.colonne < b.colonne;
    });
    // Starting from the first bar's row avoids a break before it. Rows 0, 0 and 2 give a single
    // break, before the third bar: gaps in the numbers add no empty rows.
    int ligne = barres.empty() ? 0 : barres.front().ligne;
    for (const Place& p : barres) {
        auto* barre = qobject_cast<QToolBar*>(FromHandle(p.barre)->GetWidget());
        // Read before removeToolBar, which hides the bar, and put back at the end. isVisibleTo
        // gives the bar's own state even while the main window is not shown yet.
        const bool visible = barre->isVisibleTo(fenetre);
        fenetre->removeToolBar(barre);
        if (p.ligne != ligne) {
            fenetre->addToolBarBreak(CoteBarre(cote));
            ligne = p.ligne;
        }
        fenetre->addToolBar(CoteBarre(cote), barre);
        barre->setVisible(visible);
    }
}

CFrameWnd* SECMDIFrameWnd::GetCadreActif() const
{
    // A handle is kept rather than a pointer, so once the frame is destroyed the lookup fails and
    // the active MDI child takes over.
    CWnd* w = FromHandle(m_hCadreActif);
    if (w && w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
    return MDIGetActive();
}

void SECMDIFrameWnd::NoteCadreActif(CFrameWnd* pFrame)
{
    const HWND h = pFrame ? pFrame->m_hWnd : nullptr;
    if (h == m_hCadreActif) return;
    m_hCadreActif = h;
    OnUpdateFrameTitle(TRUE);
}

void SECMDIFrameWnd::NoteActivation(HWND hActif)
{
    CMDIFrameWnd::NoteActivation(hActif);
    // A null activation leaves the noted frame in place, so a dockable frame stays current when no
    // MDI child is active.
    if (hActif) m_hCadreActif = hActif;
}

CFrameWnd* SECMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* actif = GetCadreActif();
    // With no current frame the main frame answers for itself, so the result is never null.
    return actif ? actif : this;
}

CDocument* SECMDIFrameWnd::GetActiveDocument()
{
    if (CFrameWnd* actif = GetCadreActif()) return actif->GetActiveDocument();
    return CMDIFrameWnd::GetActiveDocument();
}

BOOL SECMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CFrameWnd* actif = GetCadreActif();
    // An MDI child goes first by the MDI frame's own routing.
    if (actif && !actif->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) && actif->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL SECMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    CFrameWnd* actif = GetCadreActif();
    // The dockable frame sees the key first, so its accelerators win over the main frame's for the
    // same key.
    if (actif && !actif->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) && actif->PreTranslateMessage(pMsg)) return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}
