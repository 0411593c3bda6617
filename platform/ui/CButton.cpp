/*
 * Gives a Windows button its behaviour on top of a Qt widget chosen from the style bits. A click
 * in Qt first asks for the next check state, which BoutonQt hands to EtatSuivant, and then reaches
 * NoteClic, which notifies BN_CLICKED, so a handler already sees the new state. Owner-drawn
 * buttons are painted through WM_DRAWITEM instead of by Qt. The BM_ messages end in the same
 * methods as direct calls.
 */
#include "platform/ui/CButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>

#include "platform/ui/CDC.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BEGIN_MESSAGE_MAP(CButton, CWnd)
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

UINT Sorte(DWORD style) { return style & BS_TYPEMASK; }

// BS_PUSHLIKE makes a check box or a radio button count as a push button here, although it keeps a
// check state.
bool EstPousse(DWORD style)
{
    const UINT s = Sorte(style);
    return s == BS_PUSHBUTTON || s == BS_DEFPUSHBUTTON || s == BS_OWNERDRAW || (style & BS_PUSHLIKE);
}

// The Qt side of a button: the click's next state is Windows' (grouping by WS_GROUP, no
// change for the non-automatic styles) and an owner-drawn button is painted by its object.
template <class Q>
class BoutonQt : public NCWidgetPont<Q> {
public:
    BoutonQt(CWnd* w, QWidget* parent) : NCWidgetPont<Q>(w, parent) {}

protected:
    // As on Windows, a check box or a radio button takes a click anywhere in its window, not
    // only on its box and its text.
    bool hitButton(const QPoint& pos) const override
    {
        if constexpr (std::is_same_v<Q, QPushButton>)
            return Q::hitButton(pos);
        else
            return this->rect().contains(pos);
    }
    // Replaces Qt's own toggling entirely: without a CButton behind the widget, the state does not
    // change.
    void nextCheckState() override
    {
        if (auto* b = dynamic_cast<CButton*>(this->GetFenetre())) b->EtatSuivant();
    }
    void paintEvent(QPaintEvent* e) override
    {
        auto* b = dynamic_cast<CButton*>(this->GetFenetre());
        if (!b || Sorte(b->GetStyle()) != BS_OWNERDRAW) {
            Q::paintEvent(e);
            return;
        }
        QPainter peintre(this);
        NCDCPeintre dc(&peintre, b);
        DRAWITEMSTRUCT dessin{};
        dessin.CtlType = ODT_BUTTON;
        dessin.CtlID = UINT(b->GetDlgCtrlID());
        dessin.itemAction = ODA_DRAWENTIRE;
        if (this->isDown()) dessin.itemState |= ODS_SELECTED;
        if (this->hasFocus()) dessin.itemState |= ODS_FOCUS;
        if (!this->isEnabled()) dessin.itemState |= ODS_DISABLED;
        dessin.hwndItem = b->m_hWnd;
        // The handle is really the address of the local dc, so it is valid only while this paint
        // lasts.
        dessin.hDC = reinterpret_cast<HDC>(&dc);
        dessin.rcItem = RECT{0, 0, this->width(), this->height()};
        // The parent is asked first, as on Windows; OnChildNotify is where a WM_DRAWITEM meant for
        // the button gets to DrawItem. Without a parent the button draws itself directly.
        if (CWnd* parent = b->GetParent())
            parent->SendMessage(WM_DRAWITEM, WPARAM(dessin.CtlID), LPARAM(&dessin));
        else
            b->DrawItem(&dessin);
    }
};

} // namespace

CButton::CButton() = default;

CButton::~CButton() = default;

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

QWidget* CButton::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    QAbstractButton* bouton = nullptr;
    switch (Sorte(style)) {
    // A group box is no QAbstractButton and takes no clicks, so it returns before the connection
    // below.
    case BS_GROUPBOX: {
        auto* cadre = new NCWidgetPont<QGroupBox>(this, parent);
        cadre->setFocusPolicy(Qt::NoFocus);
        return cadre;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        // With BS_PUSHLIKE the case falls through, past the radio buttons as well, to the
        // QPushButton of the default case.
        if (!(style & BS_PUSHLIKE)) {
            auto* c = new BoutonQt<QCheckBox>(this, parent);
            c->setTristate(Sorte(style) == BS_3STATE || Sorte(style) == BS_AUTO3STATE);
            bouton = c;
            break;
        }
        [[fallthrough]];
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        if (!(style & BS_PUSHLIKE)) {
            auto* r = new BoutonQt<QRadioButton>(this, parent);
            // Qt would otherwise uncheck every sibling radio button by itself, without regard to
            // WS_GROUP; EtatSuivant does the grouping.
            r->setAutoExclusive(false);
            bouton = r;
            break;
        }
        [[fallthrough]];
    default: {
        auto* p = new BoutonQt<QPushButton>(this, parent);
        // In a Qt dialog a push button is otherwise an automatic default and would answer the
        // Enter key.
        p->setAutoDefault(false);
        p->setDefault(Sorte(style) == BS_DEFPUSHBUTTON);
        // BS_PUSHLIKE is removed before the test: an automatic check box that looks like a push
        // button becomes checkable, a plain push button does not.
        p->setCheckable(!EstPousse(style & ~BS_PUSHLIKE));
        bouton = p;
        break;
    }
    }
    QObject::connect(bouton, &QAbstractButton::clicked, bouton, [bouton] {
        // The window's object may have changed since (a member control subclassed it).
        if (auto* b = dynamic_cast<CButton*>(NCPont::FenetreExacte(bouton))) b->NoteClic();
    });
    return bouton;
}

void CButton::NoteClic() { NotifieCommande(BN_CLICKED); }

// Only the automatic styles change here; for the others the state stays as it is until the program
// sets it.
void CButton::EtatSuivant()
{
    switch (Sorte(GetStyle())) {
    case BS_AUTOCHECKBOX: SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // The cycle is 0, 1, 2, then 0 again: unchecked, checked, indeterminate.
    case BS_AUTO3STATE: SetCheck((GetCheck() + 1) % 3); break;
    case BS_AUTORADIOBUTTON: {
        // Checks this one and clears the others of its group.
        CWnd* parent = GetParent();
        if (!parent) {
            SetCheck(BST_CHECKED);
            break;
        }
        // The walk ends when it comes back to this button or finds no further item. Other controls
        // in the group are passed over, since only windows that answer DLGC_RADIOBUTTON are
        // cleared.
        for (CWnd* w = parent->GetNextDlgGroupItem(this); w && w != this; w = parent->GetNextDlgGroupItem(w))
            if (w->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) w->SendMessage(BM_SETCHECK, BST_UNCHECKED);
        SetCheck(BST_CHECKED);
        break;
    }
    default: break;
    }
}

int CButton::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (!b) return BST_UNCHECKED;
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        switch (c->checkState()) {
        case Qt::Checked: return BST_CHECKED;
        case Qt::PartiallyChecked: return BST_INDETERMINATE;
        default: return BST_UNCHECKED;
        }
    }
    // A button that is not checkable, such as a plain push button, reads as unchecked.
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (!b) return;
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        c->setCheckState(nCheck == BST_CHECKED         ? Qt::Checked
                         : nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
        return;
    }
    // The style may have changed since the widget was made, so a push button that has become a
    // check box is made checkable on first use.
    if (!b->isCheckable()) b->setCheckable(!EstPousse(GetStyle()));
    // Outside a QCheckBox there is no third state, so BST_INDETERMINATE counts as unchecked.
    if (b->isCheckable()) b->setChecked(nCheck == BST_CHECKED);
}

UINT CButton::GetState() const
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    // The check state takes the low bits, and the pushed and focus flags are added to it.
    UINT etat = UINT(GetCheck());
    if (b && b->isDown()) etat |= BST_PUSHED;
    if (b && b->hasFocus()) etat |= BST_FOCUS;
    return etat;
}

void CButton::SetState(BOOL bHighlight)
{
    if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) b->setDown(bHighlight != FALSE);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    // Only the low 16 bits, which hold the button styles, are replaced; the general window styles
    // above them stay.
    ModifyStyle(0xFFFF, nStyle & 0xFFFF);
    if (bRedraw) Invalidate();
}

void CButton::AppliqueStyle(DWORD ancien, DWORD nouveau)
{
    CWnd::AppliqueStyle(ancien, nouveau);
    if (auto* p = qobject_cast<QPushButton*>(GetWidget())) p->setDefault(Sorte(nouveau) == BS_DEFPUSHBUTTON);
}

// Returns the bitmap set before. Neither handle is deleted here, so both remain the caller's to
// manage.
HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    const HBITMAP ancien = m_hBitmap;
    m_hBitmap = hBitmap;
    if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) {
        const QImage image = ImageDeSection(hBitmap);
        b->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(FondTransparent(image))));
        // Without this Qt would scale a larger picture down to its standard icon size.
        if (!image.isNull()) b->setIconSize(image.size());
    }
    return ancien;
}

// Empty on purpose: a derived class that draws itself overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

void CButton::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    if (auto* b = qobject_cast<QAbstractButton*>(GetWidget()))
        b->setText(QtTexteMenu(texte));
    else if (auto* g = qobject_cast<QGroupBox*>(GetWidget()))
        g->setTitle(QtTexteMenu(texte));
}

// Reads the stored text, not the widget's, because that one was converted by QtTexteMenu for
// display.
CString CButton::LitTexte() const { return m_strTexte; }

// EtatSuivant depends on these answers to recognise the radio buttons of a group. Check boxes get
// the plain DLGC_BUTTON of the default case.
UINT CButton::OnGetDlgCode()
{
    switch (Sorte(GetStyle())) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

LRESULT CButton::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(wParam)); return 0;
    case BM_GETSTATE: return LRESULT(GetState());
    case BM_SETSTATE: SetState(BOOL(wParam)); return 0;
    case BM_SETSTYLE: SetButtonStyle(UINT(wParam), BOOL(lParam)); return 0;
    case BM_CLICK:
        // Going through Qt's click changes the check state and notifies the command just as the
        // mouse does; a disabled button ignores it.
        if (auto* b = qobject_cast<QAbstractButton*>(GetWidget()); b && b->isEnabled()) b->click();
        return 0;
    case BM_GETIMAGE: return LRESULT(m_hBitmap);
    case BM_SETIMAGE: return LRESULT(SetBitmap(HBITMAP(lParam)));
    case WM_GETDLGCODE: return OnGetDlgCode();
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
