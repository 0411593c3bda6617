/*
 * Presents an up-down control as two arrow buttons in one Qt widget and keeps its range, position
 * and buddy window. A click reaches Pas, which asks the parent, works out the new position, stores
 * it through SetPos and then sends the scroll message. The UDM_ messages end in the same public
 * methods, so both routes share the same clamping and buddy update. The bounds are stored as
 * given, even when the upper is below the lower, and are sorted only where they are compared.
 */
#include "platform/ui/CSpinButtonCtrl.h"

#include <QBoxLayout>
#include <QToolButton>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BEGIN_MESSAGE_MAP(CSpinButtonCtrl, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSpinButtonCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* fleches = new NCWidgetPont<QWidget>(this, parent);
    const bool horizontal = DWORD(cs.style) & UDS_HORZ;
    QBoxLayout* disposition = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(fleches))
                                         : static_cast<QBoxLayout*>(new QVBoxLayout(fleches));
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    // Up (or right) first: it is the step towards the upper bound.
    for (int sens : {horizontal ? -1 : 1, horizontal ? 1 : -1}) {
        // A horizontal control runs through -1 then 1, which puts the left arrow on the left; a
        // vertical one runs through 1 then -1, which puts the up arrow on top.
        auto* bouton = new QToolButton(fleches);
        bouton->setArrowType(horizontal ? (sens > 0 ? Qt::RightArrow : Qt::LeftArrow)
                                        : (sens > 0 ? Qt::UpArrow : Qt::DownArrow));
        bouton->setAutoRepeat(true);
        // Without a focus policy, clicking an arrow leaves the keyboard focus where it was, for
        // instance in the buddy being edited.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        bouton->setObjectName(sens > 0 ? QStringLiteral("haut") : QStringLiteral("bas"));
        // The control is looked up again at each click instead of being captured, and a failed
        // lookup makes the click do nothing. Passing fleches as the context ends the connection
        // with the widget.
        QObject::connect(bouton, &QToolButton::clicked, fleches, [fleches, sens] {
            if (auto* s = dynamic_cast<CSpinButtonCtrl*>(NCPont::FenetreExacte(fleches))) s->Pas(sens);
        });
        disposition->addWidget(bouton);
    }
    fleches->setFocusPolicy(Qt::NoFocus);
    return fleches;
}

int CSpinButtonCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (GetStyle() & UDS_AUTOBUDDY)
        if (CWnd* precedent = GetWindow(GW_HWNDPREV)) SetBuddy(precedent);
    return 0;
}

void CSpinButtonCtrl::Pas(int sens)
{
    // The upper bound may be below the lower one: the up arrow then goes down.
    const int croissant = m_nMax >= m_nMin ? 1 : -1;
    NMUPDOWN demande{};
    demande.iPos = m_nPos;
    // With the initial bounds, 100 as lower and 0 as upper, croissant is -1: the up arrow asks for
    // a delta of -1 and moves from 100 towards 0.
    demande.iDelta = sens * croissant;
    if (NotifieParent(&demande.hdr, UDN_DELTAPOS) != 0) return;
    const int bas = std::min(m_nMin, m_nMax), haut = std::max(m_nMin, m_nMax);
    // The delta is read back after the notification, so a parent that changed iDelta in the
    // structure decides the size of the step.
    int position = m_nPos + demande.iDelta;
    // Wrapping jumps to the opposite bound and drops the excess: in 0..10, position 8 with a delta
    // of 5 gives 13, hence 0 and not 2.
    if (position > haut) position = (GetStyle() & UDS_WRAP) ? bas : haut;
    if (position < bas) position = (GetStyle() & UDS_WRAP) ? haut : bas;
    // At a bound without UDS_WRAP the position does not change, and the parent gets no scroll
    // message.
    if (position == m_nPos) return;
    SetPos(position);
    if (CWnd* parent = GetParent())
        parent->SendMessage((GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                            LPARAM(m_hWnd));
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    m_nMin = nLower;
    m_nMax = nUpper;
    // std::clamp needs ordered bounds, hence the sorting. Position 50 with the range (20, 0)
    // becomes 20, while m_nMin stays 20 and m_nMax stays 0.
    const int bas = std::min(m_nMin, m_nMax), haut = std::max(m_nMin, m_nMax);
    m_nPos = std::clamp(m_nPos, bas, haut);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_nMin;
    upper = m_nMax;
}

// The upper bound goes in the low word and the lower one in the high word: 0 to 100 gives
// 0x00000064.
DWORD CSpinButtonCtrl::GetRange() const { return DWORD(MAKELONG(WORD(m_nMax), WORD(m_nMin))); }

int CSpinButtonCtrl::SetPos(int nPos)
{
    // The value returned is the stored position, not a number typed into the buddy.
    const int avant = m_nPos;
    const int bas = std::min(m_nMin, m_nMax), haut = std::max(m_nMin, m_nMax);
    m_nPos = std::clamp(nPos, bas, haut);
    if (GetStyle() & UDS_SETBUDDYINT)
        if (CWnd* compagnon = GetBuddy()) {
            CString texte;
            texte.Format("%d", m_nPos);
            compagnon->SetWindowText(texte);
        }
    return avant;
}

int CSpinButtonCtrl::GetPos() const
{
    // A buddy that shows the position may have been edited.
    if (GetStyle() & UDS_SETBUDDYINT)
        if (CWnd* compagnon = GetBuddy()) {
            CString texte;
            compagnon->GetWindowText(texte);
            char* fin = nullptr;
            const long v = std::strtol(texte, &fin, 10);
            // When strtol finds no number it leaves fin at the start of the text, and the stored
            // position is used instead. "12abc" gives 12.
            if (fin && fin != texte.c_str()) return int(v);
        }
    return m_nPos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    CWnd* avant = GetBuddy();
    // The buddy is kept as a handle and turned back into a window by GetBuddy on each use; a null
    // pointer detaches it.
    m_hCompagnon = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
    return avant;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(m_hCompagnon); }

LRESULT CSpinButtonCtrl::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The words are cast to short so that negative bounds keep their sign: 0xFFFB becomes -5, not
    // 65531.
    case UDM_SETRANGE: SetRange32(short(HIWORD(lParam)), short(LOWORD(lParam))); return 0;
    case UDM_SETRANGE32: SetRange32(int(wParam), int(lParam)); return 0;
    case UDM_GETRANGE: return LRESULT(GetRange());
    case UDM_SETPOS:
    case UDM_SETPOS32: return SetPos(int(lParam));
    case UDM_GETPOS:
    case UDM_GETPOS32: return GetPos();
    case UDM_SETBUDDY: {
        CWnd* avant = SetBuddy(FromHandle(HWND(wParam)));
        return LRESULT(avant ? avant->m_hWnd : nullptr);
    }
    case UDM_GETBUDDY: return LRESULT(m_hCompagnon);
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
