/*
 * Drives a QProgressBar through the methods and window messages of a progress control. Range and
 * position live in the Qt widget, while the step is kept in the object and can be set before the
 * widget exists. Position messages and relative moves end in SetPos, which clamps.
 */
#include "platform/ui/CProgressCtrl.h"

#include <QProgressBar>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BEGIN_MESSAGE_MAP(CProgressCtrl, CWnd)
END_MESSAGE_MAP()

namespace {

// Null for a missing widget or one of another class, hence the test in each caller.
QProgressBar* Barre(QWidget* w) { return qobject_cast<QProgressBar*>(w); }

} // namespace

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CProgressCtrl::CreeWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* barre = new NCWidgetPont<QProgressBar>(this, parent);
    barre->setRange(0, 100);
    barre->setValue(0);
    barre->setTextVisible(false);
    barre->setFocusPolicy(Qt::NoFocus);
    return barre;
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    if (QProgressBar* b = Barre(GetWidget())) b->setRange(nLower, nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    QProgressBar* b = Barre(GetWidget());
    nLower = b ? b->minimum() : 0;
    nUpper = b ? b->maximum() : 0;
}

int CProgressCtrl::SetPos(int nPos)
{
    QProgressBar* b = Barre(GetWidget());
    if (!b) return 0;
    // Qt resets the bar to one below its minimum when a new range excludes the value: moving from
    // 0 to the range 10..50 leaves 9, reported here as 10.
    const int avant = b->value() < b->minimum() ? b->minimum() : b->value();
    b->setValue(std::clamp(nPos, b->minimum(), b->maximum()));
    return avant;
}

int CProgressCtrl::GetPos() const
{
    QProgressBar* b = Barre(GetWidget());
    return b ? std::max(b->value(), b->minimum()) : 0;
}

int CProgressCtrl::SetStep(int nStep)
{
    const int avant = m_nPas;
    m_nPas = nStep;
    return avant;
}

int CProgressCtrl::StepIt()
{
    QProgressBar* b = Barre(GetWidget());
    if (!b) return 0;
    // Past the end the position starts again from the beginning, as Windows does.
    int position = GetPos() + m_nPas;
    // In 0..100, a step of 10 from 95 gives 105, then 0 + 5 = 5. Landing exactly on 100 stays
    // there.
    if (position > b->maximum()) position = b->minimum() + (position - b->maximum());
    return SetPos(position);
}

LRESULT CProgressCtrl::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The limits are signed 16-bit halves: 0xFFFB must read as -5, not 65531.
    case PBM_SETRANGE: SetRange32(short(LOWORD(lParam)), short(HIWORD(lParam))); return 0;
    case PBM_SETRANGE32: SetRange32(int(wParam), int(lParam)); return 0;
    case PBM_SETPOS: return SetPos(int(wParam));
    case PBM_GETPOS: return GetPos();
    case PBM_DELTAPOS: return OffsetPos(int(wParam));
    case PBM_SETSTEP: return SetStep(int(wParam));
    case PBM_STEPIT: return StepIt();
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
