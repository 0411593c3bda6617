// The scroll bars of a window: two Qt scroll bars laid over the window's widget at its right
// and bottom edges, whose actions become WM_VSCROLL and WM_HSCROLL for the window.
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/ui/CScrollBar.h"
#include "platform/ui/CWnd.h"

// Both arrays and the loops below are indexed by SB_HORZ (0) and SB_VERT (1). The object exists
// only once something has needed a bar.
struct CWnd::BarresDefilement {
    QScrollBar* barres[2] = {nullptr, nullptr}; // SB_HORZ, SB_VERT
    // Kept apart from Qt's own visibility, which also depends on whether the parent widget is on
    // screen.
    bool visibles[2] = {false, false};
    // The position each bar keeps: what the window last set.
    int positions[2] = {0, 0};
};

// The bars themselves are children of the widget, which deletes them.
void CWnd::SupprimeBarres::operator()(BarresDefilement* b) const { delete b; }

// Gives the bars, making both on first need when creer is true. With false it only looks them up,
// so reading a position never creates widgets. The result is null while there is no widget, and
// callers have to test for that.
CWnd::BarresDefilement* CWnd::Barres(bool creer) const
{
    if (m_pBarres || !creer || !m_pWidget) return m_pBarres.get();
    m_pBarres.reset(new BarresDefilement);
    for (int n = SB_HORZ; n <= SB_VERT; ++n) {
        auto* b = new QScrollBar(n == SB_VERT ? Qt::Vertical : Qt::Horizontal, m_pWidget);
        // Until SetScrollRange is called the range is 0 to 0, so any position set before then is
        // held at 0.
        b->setRange(0, 0);
        b->setPageStep(1);
        b->setSingleStep(1);
        // A click on a bar must not take the keyboard focus from the window.
        b->setFocusPolicy(Qt::NoFocus);
        auto* fenetre = const_cast<CWnd*>(this);
        // The bar is the context object of the connection, so the connection ends with the bar.
        QObject::connect(b, &QAbstractSlider::actionTriggered, b,
                         [fenetre, n](int action) { fenetre->EnvoieDefilement(n, CodeDefilement(action)); });
        // A released thumb tells its last position, then the end of the scroll.
        QObject::connect(b, &QAbstractSlider::sliderReleased, b, [fenetre, n]() {
            fenetre->EnvoieDefilement(n, SB_THUMBPOSITION);
            fenetre->EnvoieDefilement(n, SB_ENDSCROLL);
        });
        m_pBarres->barres[n] = b;
        m_pBarres->visibles[n] = (m_dwStyle & (n == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
        b->setVisible(m_pBarres->visibles[n]);
    }
    // Called only now because the placing uses both bars, even when just one is visible.
    const_cast<CWnd*>(this)->PlaceBarresDefilement();
    return m_pBarres.get();
}

// Turns an action on a bar into a scroll message. The code goes in the low word and, for thumb
// codes only, the position in the high word: a thumb dragged to 30 sends 30, a step by one line
// sends 0.
void CWnd::EnvoieDefilement(int nBar, UINT code)
{
    BarresDefilement* b = Barres(false);
    if (!b) return;
    QScrollBar* barre = b->barres[nBar];
    const bool pouce = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    // Read before the message goes out, since the window's handler may call SetScrollPos and move
    // the slider.
    const int position = barre->sliderPosition();
    SendMessage(nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pouce ? position : 0), 0);
    // The bar shows what the window decided, not Qt's own step; a dragged thumb follows the
    // mouse until it is released.
    if (code != SB_THUMBTRACK && Barres(false)) barre->setSliderPosition(b->positions[nBar]);
}

void CWnd::PlaceBarresDefilement()
{
    BarresDefilement* b = m_pBarres.get();
    if (!b || !m_pWidget) return;
    const int epaisseur = m_pWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int l = m_pWidget->width(), h = m_pWidget->height();
    const int v = b->visibles[SB_VERT] ? epaisseur : 0;
    const int hz = b->visibles[SB_HORZ] ? epaisseur : 0;
    // Each bar stops short of the other. In a widget of 200 by 100 with bars 16 thick, both
    // visible, the vertical one is 16 by 84 at (184, 0) and the horizontal one 184 by 16 at (0,
    // 84), leaving the corner free.
    b->barres[SB_VERT]->setGeometry(l - epaisseur, 0, epaisseur, h - hz);
    b->barres[SB_HORZ]->setGeometry(0, h - epaisseur, l - v, epaisseur);
    for (int n = SB_HORZ; n <= SB_VERT; ++n) {
        b->barres[n]->setVisible(b->visibles[n]);
        // Child windows share the same parent widget, so the bars are brought in front of them.
        if (b->visibles[n]) b->barres[n]->raise();
    }
}

// Returns the position held before the call. The new one is limited to the range: 80 asked in 0 to
// 50 is kept as 50. Setting the value sends no scroll message, because only user actions are
// connected.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL)
{
    if (nBar != SB_HORZ && nBar != SB_VERT) return 0;
    BarresDefilement* b = Barres(true);
    if (!b) return 0;
    const int avant = b->positions[nBar];
    QScrollBar* barre = b->barres[nBar];
    b->positions[nBar] = std::clamp(nPos, barre->minimum(), barre->maximum());
    barre->setValue(b->positions[nBar]);
    return avant;
}

int CWnd::GetScrollPos(int nBar) const
{
    const BarresDefilement* b = Barres(false);
    return b && (nBar == SB_HORZ || nBar == SB_VERT) ? b->positions[nBar] : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL)
{
    BarresDefilement* b = Barres(true);
    if (!b) return;
    for (int n = SB_HORZ; n <= SB_VERT; ++n) {
        if (nBar != n && nBar != SB_BOTH) continue;
        // A maximum below the minimum collapses the range: 10 to 5 becomes 10 to 10.
        b->barres[n]->setRange(nMinPos, std::max(nMinPos, nMaxPos));
        // A narrower range may leave the kept position outside, so it is limited again: 80 becomes
        // 50 when the range shrinks to 0 to 50.
        b->positions[n] = std::clamp(b->positions[n], b->barres[n]->minimum(), b->barres[n]->maximum());
        b->barres[n]->setValue(b->positions[n]);
    }
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    const BarresDefilement* b = Barres(false);
    const bool ok = b && (nBar == SB_HORZ || nBar == SB_VERT);
    if (lpMinPos) *lpMinPos = ok ? b->barres[nBar]->minimum() : 0;
    if (lpMaxPos) *lpMaxPos = ok ? b->barres[nBar]->maximum() : 0;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    BarresDefilement* b = Barres(true);
    if (!b) return;
    bool change = false;
    for (int n = SB_HORZ; n <= SB_VERT; ++n) {
        if (int(nBar) != n && nBar != SB_BOTH) continue;
        change = change || b->visibles[n] != bool(bShow);
        b->visibles[n] = bShow;
    }
    if (!change) return;
    // The bars are placed first because TailleClient subtracts their actual width and height.
    PlaceBarresDefilement();
    // The client area changed: the window hears of its new size.
    const QSize s = TailleClient();
    if (NoteTaille(SIZE_RESTORED, s.width(), s.height()))
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(s.width(), s.height()));
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    BarresDefilement* b = Barres(true);
    if (!b) return FALSE;
    // A bar is enabled or disabled as a whole: any flag other than ESB_DISABLE_BOTH leaves both
    // arrows working.
    for (int n = SB_HORZ; n <= SB_VERT; ++n)
        if (nSBFlags == n || nSBFlags == SB_BOTH) b->barres[n]->setEnabled(nArrowFlags != ESB_DISABLE_BOTH);
    return TRUE;
}

// The widget's size less the visible bars: 200 by 100 with two bars 16 thick gives 184 by 84. A
// widget smaller than its bars gives 0, never a negative size.
QSize CWnd::TailleClient() const
{
    if (!m_pWidget) return QSize(0, 0);
    QSize s = m_pWidget->size();
    if (const BarresDefilement* b = m_pBarres.get()) {
        if (b->visibles[SB_VERT]) s.rwidth() -= b->barres[SB_VERT]->width();
        if (b->visibles[SB_HORZ]) s.rheight() -= b->barres[SB_HORZ]->height();
    }
    return s.expandedTo(QSize(0, 0));
}
