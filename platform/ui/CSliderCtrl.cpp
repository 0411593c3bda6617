/*
 * Puts a Qt slider behind the track-bar control: user actions go out to the parent as scroll
 * messages, and TBM_ messages come in through DefautSansEvenement, which calls the matching
 * methods. CreeWidget connects the slider's signals to NoteDeplacement, which reads the position
 * with GetPos. The slider itself holds the position, range and steps, so without a widget the
 * setters change nothing and the getters return 0.
 */
#include "platform/ui/CSliderCtrl.h"

#include <QSlider>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BEGIN_MESSAGE_MAP(CSliderCtrl, CWnd)
END_MESSAGE_MAP()

namespace {

// Gives null for a null widget or one that is not a slider; callers rely on this test.
QSlider* Curseur(QWidget* w) { return qobject_cast<QSlider*>(w); }

} // namespace

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSliderCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* curseur = new NCWidgetPont<QSlider>(this, parent);
    curseur->setOrientation((DWORD(cs.style) & TBS_VERT) ? Qt::Vertical : Qt::Horizontal);
    // This range holds until the owner sets its own.
    curseur->setRange(0, 100);
    curseur->setTickPosition((DWORD(cs.style) & TBS_AUTOTICKS) ? QSlider::TicksBelow : QSlider::NoTicks);
    // This signal reports actions such as steps and drags, not a value set by SetPos, so the
    // owner's own changes send no message back to it.
    QObject::connect(curseur, &QAbstractSlider::actionTriggered, curseur, [curseur](int action) {
        auto* c = dynamic_cast<CSliderCtrl*>(NCPont::FenetreExacte(curseur));
        if (!c) return;
        // The action comes before the position moves: the message is sent once it has.
        UINT code = TB_THUMBTRACK;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = TB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = TB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = TB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = TB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = TB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = TB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = TB_THUMBTRACK; break;
        // An action without a track-bar code sends nothing.
        default: return;
        }
        const HWND h = c->m_hWnd;
        // The handle is captured instead of the object's address, since the control may be
        // destroyed before the queued call runs; the lookup then fails and nothing is sent.
        QMetaObject::invokeMethod(
            curseur,
            [h, code] {
                if (auto* s = dynamic_cast<CSliderCtrl*>(CWnd::FromHandle(h))) {
                    s->NoteDeplacement(code);
                    // A step is complete at once, so its end code follows directly: one line step
                    // sends TB_LINEDOWN, then TB_ENDTRACK. A drag gets its end code on release.
                    if (code != TB_THUMBTRACK) s->NoteDeplacement(TB_ENDTRACK);
                }
            },
            Qt::QueuedConnection);
    });
    QObject::connect(curseur, &QAbstractSlider::sliderReleased, curseur, [curseur] {
        if (auto* c = dynamic_cast<CSliderCtrl*>(NCPont::FenetreExacte(curseur))) {
            // The final position goes first, as the end code carries zero.
            c->NoteDeplacement(TB_THUMBPOSITION);
            c->NoteDeplacement(TB_ENDTRACK);
        }
    });
    return curseur;
}

void CSliderCtrl::NoteDeplacement(UINT code)
{
    CWnd* parent = GetParent();
    if (!parent) return;
    const UINT message = (GetStyle() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The position rides along with the thumb's codes only; the others carry zero.
    const int position = code == TB_THUMBPOSITION || code == TB_THUMBTRACK ? GetPos() : 0;
    // A drag to 42 puts TB_THUMBTRACK in the low word and 42 in the high word; after TB_LINEDOWN
    // the parent has to call GetPos. The handle in lParam tells apart several bars of one parent.
    parent->SendMessage(message, MAKEWPARAM(code, position), LPARAM(m_hWnd));
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
    // Qt moves the current value into the new range if it falls outside. No message reaches the
    // parent, because value changes are not connected to NoteDeplacement.
    if (QSlider* c = Curseur(GetWidget())) c->setRange(nMin, nMax);
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL)
{
    // Qt raises the maximum if the new minimum exceeds it, and SetRangeMax lowers the minimum in
    // the same way, so the order of the two calls can affect the resulting range.
    if (QSlider* c = Curseur(GetWidget())) c->setMinimum(nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL)
{
    if (QSlider* c = Curseur(GetWidget())) c->setMaximum(nMax);
}

int CSliderCtrl::GetRangeMin() const
{
    QSlider* c = Curseur(GetWidget());
    return c ? c->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    QSlider* c = Curseur(GetWidget());
    return c ? c->maximum() : 0;
}

void CSliderCtrl::SetPos(int nPos)
{
    if (QSlider* c = Curseur(GetWidget())) {
        const QSignalBlocker bloque(c);
        // Qt clamps the value: with the range 0 to 100, asking for 120 gives 100.
        c->setValue(nPos);
    }
}

int CSliderCtrl::GetPos() const
{
    QSlider* c = Curseur(GetWidget());
    return c ? c->value() : 0;
}

void CSliderCtrl::SetTicFreq(int nFreq)
{
    if (QSlider* c = Curseur(GetWidget())) {
        c->setTickInterval(nFreq);
        // Setting a frequency makes ticks appear even on a bar created without TBS_AUTOTICKS.
        if (c->tickPosition() == QSlider::NoTicks) c->setTickPosition(QSlider::TicksBelow);
    }
}

int CSliderCtrl::SetPageSize(int nSize)
{
    QSlider* c = Curseur(GetWidget());
    if (!c) return 0;
    // The old step is read before it is overwritten, because the caller gets it back; SetLineSize
    // does the same.
    const int avant = c->pageStep();
    c->setPageStep(nSize);
    return avant;
}

int CSliderCtrl::SetLineSize(int nSize)
{
    QSlider* c = Curseur(GetWidget());
    if (!c) return 0;
    const int avant = c->singleStep();
    c->setSingleStep(nSize);
    return avant;
}

LRESULT CSliderCtrl::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TBM_GETPOS: return GetPos();
    case TBM_SETPOS: SetPos(int(lParam)); return 0;
    // Both bounds are packed in lParam, minimum in the low word. The casts to short keep the sign:
    // a low word of 0xFFF6 is -10. Bounds beyond 16 bits need the two separate messages, which
    // carry a whole int each.
    case TBM_SETRANGE: SetRange(short(LOWORD(lParam)), short(HIWORD(lParam))); return 0;
    case TBM_SETRANGEMIN: SetRangeMin(int(lParam)); return 0;
    case TBM_SETRANGEMAX: SetRangeMax(int(lParam)); return 0;
    case TBM_GETRANGEMIN: return GetRangeMin();
    case TBM_GETRANGEMAX: return GetRangeMax();
    // The frequency comes in wParam, unlike the values of the other setters here.
    case TBM_SETTICFREQ: SetTicFreq(int(wParam)); return 0;
    case TBM_SETPAGESIZE: return SetPageSize(int(lParam));
    case TBM_SETLINESIZE: return SetLineSize(int(lParam));
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
