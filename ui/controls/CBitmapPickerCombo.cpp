/*
 * Draws bitmap items in a Qt list through an owner-draw routine of the Windows kind. Inserting an
 * item stores the bitmap's pointer as item data and widens the shared maximum sizes; the list's
 * delegate then turns each paint request into a DRAWITEMSTRUCT and passes it to DrawItem, which
 * paints the background and leaves bitmap and label to DessineContenu. The delegate has to be
 * installed on the view before any of this drawing happens.
 */
#include "ui/controls/CBitmapPickerCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/ui/CDC.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CBitmapPickerCombo, CComboBox)

BEGIN_MESSAGE_MAP(CBitmapPickerCombo, CComboBox)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The list's items drawn by the combo box's DrawItem, at its item height.
class DelegueImages : public QStyledItemDelegate {
public:
    DelegueImages(CBitmapPickerCombo* combo, QObject* parent) : QStyledItemDelegate(parent), m_pCombo(combo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // This context lives only for the call, and its address travels as the hDC. DrawItem casts
        // it back to CDC*, so the record must not be kept.
        NCDCPeintre dc(p, m_pCombo);
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_COMBOBOX;
        d.CtlID = UINT(m_pCombo->GetDlgCtrlID());
        d.itemID = UINT(index.row());
        d.itemAction = ODA_DRAWENTIRE;
        if (option.state & QStyle::State_Selected) d.itemState |= ODS_SELECTED;
        if (!m_pCombo->IsWindowEnabled()) d.itemState |= ODS_DISABLED;
        d.hwndItem = m_pCombo->m_hWnd;
        d.hDC = reinterpret_cast<HDC>(&dc);
        // QRect's right and bottom are the last pixels inside, RECT's lie one past them: left 0
        // and width 100 give right() 99, hence 100 here.
        d.rcItem = RECT{option.rect.left(), option.rect.top(), option.rect.right() + 1, option.rect.bottom() + 1};
        d.itemData = m_pCombo->GetItemData(index.row());
        m_pCombo->DrawItem(&d);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        // The width may grow with Qt's own hint, but the height is the common item height.
        return QSize(std::max(base.width(), int(m_pCombo->MesureItem().cx)), m_pCombo->GetItemHeight(index.row()));
    }

private:
    CBitmapPickerCombo* m_pCombo;
};

// Null when the window has no widget or one of another type; callers test for it.
QComboBox* Combo(CWnd* w) { return qobject_cast<QComboBox*>(w->GetWidget()); }

} // namespace

int CBitmapPickerCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    InstalleDessin();
    return 0;
}

// Covers a control attached to an existing window, which does not pass through OnCreate.
void CBitmapPickerCombo::PreSubclassWindow() { InstalleDessin(); }

void CBitmapPickerCombo::InstalleDessin()
{
    QComboBox* c = Combo(this);
    // Both entry points may come here, so an installed delegate is left in place. The view is the
    // new delegate's parent and deletes it, as setItemDelegate takes no ownership.
    if (!c || !c->view() || dynamic_cast<DelegueImages*>(c->view()->itemDelegate())) return;
    c->view()->setItemDelegate(new DelegueImages(this, c->view()));
}

int CBitmapPickerCombo::AjouteImage(CBitmap* bitmap, LPCTSTR label) { return InsereImage(GetCount(), bitmap, label); }

int CBitmapPickerCombo::InsereImage(int index, CBitmap* bitmap, LPCTSTR label)
{
    // The base class is named because this class's own InsertString refuses.
    const int n = CComboBox::InsertString(index, label ? label : "");
    if (n < 0) return n;
    SetItemData(n, DWORD_PTR(bitmap));
    if (bitmap) {
        const CSize t = bitmap->GetTaille();
        // The maxima only grow. Bitmaps 16 and 24 high give 24 + 6 = 30 for every item.
        m_nLargeurMax = std::max(m_nLargeurMax, int(t.cx));
        m_nHauteurMax = std::max(m_nHauteurMax, int(t.cy));
    }
    m_nHauteurItem = m_nHauteurMax + 6;
    // The selection field shows the chosen bitmap beside its label.
    if (QComboBox* c = Combo(this)) {
        if (bitmap && !bitmap->IsVide()) c->setItemIcon(n, QIcon(QPixmap::fromImage(bitmap->GetImage())));
        c->setIconSize(QSize(m_nLargeurMax, m_nHauteurMax));
        // A larger bitmap changes the height of items already laid out, so the list is measured
        // again.
        if (c->view()) c->view()->doItemsLayout();
    }
    return n;
}

int CBitmapPickerCombo::AddString(LPCTSTR) { return -1; }

int CBitmapPickerCombo::InsertString(int, LPCTSTR) { return -1; }

int CBitmapPickerCombo::DeleteString(UINT) { return -1; }

int CBitmapPickerCombo::GetItemHeight(int) const { return m_nHauteurItem; }

LRESULT CBitmapPickerCombo::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Strings sent as messages bypass the methods above and are refused here too.
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING: return -1;
    default: return CComboBox::DefautSansEvenement(message, wParam, lParam);
    }
}

void CBitmapPickerCombo::DrawItem(LPDRAWITEMSTRUCT d)
{
    auto* dc = reinterpret_cast<CDC*>(d->hDC);
    if (!dc || !dc->GetPeintre()) return;
    QPainter* p = dc->GetPeintre();
    const CRect r(d->rcItem);
    if (!(d->itemState & ODS_DISABLED)) {
        if (d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
            const bool choisi = (d->itemState & ODS_SELECTED) != 0;
            const COLORREF fond = GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW);
            p->save();
            // Pen and brush share one colour, so the rectangle shows no border; save and restore
            // give the caller its painter back unchanged.
            p->setPen(QColor(GetRValue(fond), GetGValue(fond), GetBValue(fond)));
            p->setBrush(QColor(GetRValue(fond), GetGValue(fond), GetBValue(fond)));
            dc->Rectangle(r.left, r.top, r.right, r.bottom);
            p->restore();
            dc->SetBkColor(fond);
            dc->SetTextColor(GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            DessineContenu(*dc, *d);
        }
        // A focus action alone draws just the focus rectangle over the existing content.
        if (d->itemAction & ODA_FOCUS) dc->DrawFocusRect(&d->rcItem);
        return;
    }
    // Disabled: silver pen and brush, the content without a background.
    p->save();
    p->setPen(QColor(192, 192, 192));
    p->setBrush(QColor(192, 192, 192));
    dc->SetBkMode(TRANSPARENT);
    DessineContenu(*dc, *d);
    p->restore();
}

void CBitmapPickerCombo::DessineContenu(CDC& dc, const DRAWITEMSTRUCT& d)
{
    auto* bitmap = reinterpret_cast<CBitmap*>(d.itemData);
    // -1 is the combo box's error value, not a pointer, and must be ruled out before IsVide is
    // called.
    if (!bitmap || d.itemData == DWORD_PTR(-1) || bitmap->IsVide()) return;
    CString label;
    if (int(d.itemID) >= 0 && int(d.itemID) < GetCount()) GetLBText(int(d.itemID), label);
    CRect r(d.rcItem);
    const CSize t = bitmap->GetTaille();
    CDC source;
    if (!source.CreateCompatibleDC(&dc)) return;
    CBitmap* ancien = source.SelectObject(bitmap);
    if (!label.IsEmpty()) {
        // Centred by the tallest bitmap, so all bitmaps start at the same height: in a row from 0
        // to 30 with a maximum of 24, each starts at 15 - 12 = 3. Labels line up likewise, after
        // the widest bitmap.
        dc.BitBlt(r.left + 2, (r.top + r.bottom) / 2 - m_nHauteurMax / 2, t.cx, t.cy, &source, 0, 0, SRCCOPY);
        r.left += m_nLargeurMax + 4;
        dc.DrawText(label, -1, &r, DT_SINGLELINE | DT_VCENTER);
    } else {
        // Without a label the bitmap is centred by its own size: 16 high in a row of 30 starts at
        // 7.
        dc.BitBlt((r.left + r.right - int(t.cx)) / 2, (r.top + r.bottom - int(t.cy)) / 2, t.cx, t.cy, &source, 0, 0,
                  SRCCOPY);
    }
    // Takes the caller's bitmap out of the temporary context before that context is destroyed.
    source.SelectObject(ancien);
}
