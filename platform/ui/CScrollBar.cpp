/*
 * Puts a Qt scroll bar behind the scroll-bar control and turns its actions into scroll messages.
 * An action is translated by CodeDefilement, queued, then sent to the parent by NoteDeplacement,
 * during which the owner may call SetScrollPos. m_nPosition holds the position the owner last set,
 * and the bar returns to it after each message except those of a thumb being dragged.
 */
#include "platform/ui/CScrollBar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/ui/NCPontQt.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BEGIN_MESSAGE_MAP(CScrollBar, CWnd)
END_MESSAGE_MAP()

namespace {

QScrollBar* Barre(QWidget* w) { return qobject_cast<QScrollBar*>(w); }

} // namespace

UINT CodeDefilement(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    // Doubles as the mark for an action without a code: the action handler drops it, and the real
    // end of scrolling is sent when the thumb is released.
    default: return SB_ENDSCROLL;
    }
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ScrollBar", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CScrollBar::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* barre = new NCWidgetPont<QScrollBar>(this, parent);
    barre->setOrientation((DWORD(cs.style) & SBS_VERT) ? Qt::Vertical : Qt::Horizontal);
    // The bar cannot move until the owner calls SetScrollRange.
    barre->setRange(0, 0);
    barre->setPageStep(1);
    // Clicking the bar leaves the keyboard focus where it was.
    barre->setFocusPolicy(Qt::NoFocus);
    QObject::connect(barre, &QAbstractSlider::actionTriggered, barre, [barre](int action) {
        auto* b = dynamic_cast<CScrollBar*>(NCPont::FenetreExacte(barre));
        const UINT code = CodeDefilement(action);
        if (!b || code == SB_ENDSCROLL) return;
        // The action comes before the position moves: the message goes once it has.
        const HWND h = b->m_hWnd;
        // The queued call carries the handle rather than the object's address, because the control
        // may be gone by the time it runs; the lookup and cast then find nothing to notify.
        QMetaObject::invokeMethod(
            barre,
            [h, code] {
                if (auto* s = dynamic_cast<CScrollBar*>(CWnd::FromHandle(h))) s->NoteDeplacement(code);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(barre, &QAbstractSlider::sliderReleased, barre, [barre] {
        if (auto* b = dynamic_cast<CScrollBar*>(NCPont::FenetreExacte(barre))) {
            // The final position must go out before the end code, which carries no position.
            b->NoteDeplacement(SB_THUMBPOSITION);
            b->NoteDeplacement(SB_ENDSCROLL);
        }
    });
    return barre;
}

void CScrollBar::NoteDeplacement(UINT code)
{
    QScrollBar* b = Barre(GetWidget());
    CWnd* parent = GetParent();
    if (!b || !parent) return;
    // Only the thumb codes carry a position, in the high word of wParam; for the others it is 0.
    const int position = code == SB_THUMBPOSITION || code == SB_THUMBTRACK ? b->sliderPosition() : 0;
    parent->SendMessage((GetStyle() & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position), LPARAM(m_hWnd));
    // The bar shows what the owner decided, not Qt's own step; a dragged thumb follows the
    // mouse until it is released.
    if (code != SB_THUMBTRACK && (b = Barre(GetWidget()))) {
        // The widget has been fetched again because the parent's handler may have destroyed it. If
        // Qt stepped from 5 to 6 and the owner set nothing, the bar goes back to 5; the blocker
        // keeps this correction from emitting signals.
        const QSignalBlocker bloque(b);
        b->setSliderPosition(m_nPosition);
    }
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    if (QScrollBar* b = Barre(GetWidget())) {
        const QSignalBlocker bloque(b);
        // A maximum below the minimum is raised to it: 10 and 5 give the range 10 to 10.
        b->setRange(nMinPos, std::max(nMinPos, nMaxPos));
    }
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    QScrollBar* b = Barre(GetWidget());
    // Either pointer may be null when the caller wants one bound only.
    if (lpMinPos) *lpMinPos = b ? b->minimum() : 0;
    if (lpMaxPos) *lpMaxPos = b ? b->maximum() : 0;
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    const int avant = m_nPosition;
    QScrollBar* b = Barre(GetWidget());
    // With a range of 0 to 10, asking for 15 stores 10. Without a widget the value is kept
    // unclamped. The result is the position before the call.
    m_nPosition = b ? std::clamp(nPos, b->minimum(), b->maximum()) : nPos;
    if (b) {
        const QSignalBlocker bloque(b);
        b->setValue(m_nPosition);
    }
    return avant;
}

// During a drag this is still the owner's last position, not the thumb's, which travels in the
// message.
int CScrollBar::GetScrollPos() const { return m_nPosition; }
