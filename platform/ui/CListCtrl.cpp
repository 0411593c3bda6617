/*
 * Presents a Qt tree widget with flat rows as a Windows list view. The rows live in the
 * QTreeWidget: texts in their columns, the datum and image index in private roles of column 0.
 * Selection and focus are also copied to m_etats, indexed by row, because a change can only be
 * told with its old state. User input arrives through Qt signals or message handlers and leaves as
 * notifications to the parent. Programmatic changes raise m_bChangementProgramme around the Qt
 * calls, so the signals these set off stay silent, and then send whatever notification is due
 * themselves.
 */
#include "platform/ui/CListCtrl.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeWidget>

#include "platform/ui/CEdit.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BEGIN_MESSAGE_MAP(CListCtrl, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// Roles from Qt::UserRole up are left to the application, so these don't collide with the text,
// icon or check state Qt keeps on the same item. Both are stored on column 0 and so belong to the
// row, not to a sub-item.
constexpr int kDonnee = Qt::UserRole + 1, kImage = Qt::UserRole + 2;

// Gives null when there is no widget yet or it is of another kind, since qobject_cast accepts
// null. The methods below test this result before touching rows, so calls made without a widget
// return a neutral value.
QTreeWidget* Vue(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }

} // namespace

CListCtrl::CListCtrl() = default;

// The label editor belongs to this object. The image list does not and is left alone.
CListCtrl::~CListCtrl() { delete m_pEdition; }

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CListCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    // The view type is a two-bit field, not a flag: LVS_REPORT is 1 and LVS_LIST is 3, so testing
    // the bit alone would take a list for a report. Hence the comparisons through LVS_TYPEMASK
    // below.
    auto* vue = new NCWidgetPont<QTreeWidget>(this, parent);
    const DWORD style = DWORD(cs.style);
    vue->setRootIsDecorated(false);
    vue->setItemsExpandable(false);
    vue->setUniformRowHeights(true);
    vue->setAllColumnsShowFocus(true);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                  : QAbstractItemView::ExtendedSelection);
    vue->setSelectionBehavior(QAbstractItemView::SelectRows);
    vue->setHeaderHidden((style & LVS_TYPEMASK) != LVS_REPORT);
    // A report starts without columns and gets them from InsertColumn. The other types need one
    // column from the start to hold the item text.
    vue->setColumnCount((style & LVS_TYPEMASK) == LVS_REPORT ? 0 : 1);
    vue->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // Keeps the last column at the width given to it instead of filling the view.
    vue->header()->setStretchLastSection(false);
    QObject::connect(vue->header(), &QHeaderView::sectionClicked, vue, [vue](int colonne) {
        if (auto* l = dynamic_cast<CListCtrl*>(NCPont::FenetreExacte(vue))) l->NoteColonne(colonne);
    });
    // Qt does not say which rows changed, so each row is compared with its copy in m_etats. Moving
    // the selection from row 2 to row 5 finds two differences and sends two LVN_ITEMCHANGED, one
    // for the row that lost the selection and one for the row that gained it. Each signal costs a
    // pass over all the rows.
    QObject::connect(vue, &QTreeWidget::itemSelectionChanged, vue, [vue] {
        auto* l = dynamic_cast<CListCtrl*>(NCPont::FenetreExacte(vue));
        if (!l) return;
        for (int i = 0; i < l->GetItemCount(); ++i) {
            const UINT maintenant = l->GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
            l->NoteChangementEtat(i, l->m_etats.size() > size_t(i) ? l->m_etats[size_t(i)] : 0, maintenant);
        }
    });
    // Ticks reach the parent from here, as they are part of neither the selection signal nor
    // m_etats. The signal also fires for texts, data and icons, so other columns and lists without
    // check boxes are dropped first.
    QObject::connect(vue, &QTreeWidget::itemChanged, vue, [vue](QTreeWidgetItem* item, int colonne) {
        auto* l = dynamic_cast<CListCtrl*>(NCPont::FenetreExacte(vue));
        if (!l || colonne != 0 || !(l->GetExtendedStyle() & LVS_EX_CHECKBOXES)) return;
        const int i = vue->indexOfTopLevelItem(item);
        NMLISTVIEW n{};
        n.iItem = i;
        n.uChanged = LVIF_STATE;
        n.uNewState = item->checkState(0) == Qt::Checked ? 0x2000u : 0x1000u;
        // The signal carries no former value; with two possible states the old one is taken to be
        // the opposite of the new.
        n.uOldState = n.uNewState == 0x2000u ? 0x1000u : 0x2000u;
        n.lParam = LPARAM(l->GetItemData(i));
        if (!l->m_bChangementProgramme) l->NotifieParent(&n.hdr, LVN_ITEMCHANGED);
    });
    return vue;
}

int CListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Item views receive their mouse events on the viewport, not on the outer widget, so the
    // viewport needs a filter of its own for the click handlers below. The base call must come
    // first and succeed.
    if (QTreeWidget* v = Vue(GetWidget())) AjouteFiltre(new NCFiltrePont(this, v->viewport()));
    return 0;
}

// Records the state of a row and tells the parent if it differs from the old one. The callers pass
// the old state, because m_etats may already have been refreshed by a signal in between.
void CListCtrl::NoteChangementEtat(int nItem, UINT ancien, UINT nouveau)
{
    // Row 4 with only two entries stored grows the vector to five, the added ones counting as
    // neither selected nor focused.
    if (size_t(nItem) >= m_etats.size()) m_etats.resize(size_t(nItem) + 1, 0);
    // Stored before the test below, so that a muted change is still recorded and the next
    // comparison starts from the true state.
    m_etats[size_t(nItem)] = nouveau;
    if (ancien == nouveau || m_bChangementProgramme) return;
    NMLISTVIEW n{};
    n.iItem = nItem;
    n.uChanged = LVIF_STATE;
    n.uOldState = ancien;
    n.uNewState = nouveau;
    n.lParam = LPARAM(GetItemData(nItem));
    NotifieParent(&n.hdr, LVN_ITEMCHANGED);
}

void CListCtrl::NoteColonne(int nCol)
{
    NMLISTVIEW n{};
    // A heading belongs to no row, so the item is -1 and the column travels in iSubItem.
    n.iItem = -1;
    n.iSubItem = nCol;
    NotifieParent(&n.hdr, LVN_COLUMNCLICK);
}

// Qt only adds columns at the end, so headings and row texts are read out, given an extra entry
// and written back. Inserting X at 1 among A, B, C yields A, X, B, C, and a row a, b, c becomes a,
// empty, b, c. Returns the column really used, or -1.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nCol < 0) return -1;
    const int n = (GetStyle() & LVS_TYPEMASK) == LVS_REPORT ? v->columnCount() : 0;
    // A position past the end appends: 9 in a report with three columns becomes 3.
    const int colonne = std::min(nCol, n);
    QStringList titres;
    for (int i = 0; i < n; ++i) titres << v->headerItem()->text(i);
    titres.insert(colonne, QtSansMnemonique(lpszColumnHeading));
    // Existing rows take an empty text in the new column.
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = v->topLevelItem(r);
        QStringList textes;
        for (int i = 0; i < n; ++i) textes << item->text(i);
        textes.insert(colonne, QString());
        for (int i = 0; i < textes.size(); ++i) item->setText(i, textes[i]);
    }
    v->setColumnCount(int(titres.size()));
    v->setHeaderLabels(titres);
    const Qt::Alignment a = nFormat == LVCFMT_RIGHT    ? Qt::AlignRight
                            : nFormat == LVCFMT_CENTER ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    v->headerItem()->setTextAlignment(colonne, a | Qt::AlignVCenter);
    // The default of -1 leaves the width to Qt.
    if (nWidth >= 0) v->setColumnWidth(colonne, nWidth);
    return colonne;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nCol < 0 || nCol >= v->columnCount()) return FALSE;
    const int n = v->columnCount();
    // Lowering the column count drops the last column, whichever one was meant. The texts to the
    // right are therefore moved one place left first: deleting column 1 of a, b, c puts c in
    // column 1.
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = v->topLevelItem(r);
        for (int i = nCol; i + 1 < n; ++i) item->setText(i, item->text(i + 1));
    }
    QStringList titres;
    for (int i = 0; i < n; ++i)
        if (i != nCol) titres << v->headerItem()->text(i);
    v->setColumnCount(n - 1);
    v->setHeaderLabels(titres);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* v = Vue(GetWidget());
    return v ? v->columnCount() : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nCol < 0 || nCol >= v->columnCount()) return FALSE;
    // Any negative width fits the column to its contents, so LVSCW_AUTOSIZE and
    // LVSCW_AUTOSIZE_USEHEADER act alike.
    if (cx < 0)
        v->resizeColumnToContents(nCol);
    else
        v->setColumnWidth(nCol, cx);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    QTreeWidget* v = Vue(GetWidget());
    return v && nCol >= 0 && nCol < v->columnCount() ? v->columnWidth(nCol) : 0;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(nItem, lpszItem, -1); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}

// The other overloads end here. The new row is filled before it enters the tree, and the parent
// hears of it once the row and its m_etats entry are both in place, so a handler can already query
// it.
int CListCtrl::InsertItem(const LVITEM* p)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || !p || p->iItem < 0) return -1;
    if (v->columnCount() == 0) v->setColumnCount(1);
    // An index past the end appends: 10 in a list of three rows gives row 3, and that is the value
    // returned.
    const int index = std::min(p->iItem, v->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, QtDeTexte((p->mask & LVIF_TEXT) && p->pszText ? p->pszText : ""));
    item->setData(0, kDonnee, QVariant::fromValue<qlonglong>((p->mask & LVIF_PARAM) ? p->lParam : 0));
    // Without LVIF_IMAGE the index is -1, since 0 would name the first image.
    item->setData(0, kImage, (p->mask & LVIF_IMAGE) ? p->iImage : -1);
    if (m_dwStyleEtendu & LVS_EX_CHECKBOXES) item->setCheckState(0, Qt::Unchecked);
    if (m_pImages)
        if (const QImage* i = m_pImages->GetImage(item->data(0, kImage).toInt()))
            item->setIcon(0, QIcon(QPixmap::fromImage(*i)));
    m_bChangementProgramme = true;
    v->insertTopLevelItem(index, item);
    // Shifts the entries of the following rows along with them; otherwise each would be compared
    // with its neighbour's state. The bound keeps the position within the vector if it is shorter
    // than the list.
    m_etats.insert(m_etats.begin() + std::min<long>(index, long(m_etats.size())), 0u);
    m_bChangementProgramme = false;
    // Applied after the flag is lowered and the row is in the tree, because SetItemState looks the
    // row up by index and sends its own notification.
    if (p->mask & LVIF_STATE) SetItemState(index, p->state, p->stateMask);
    NMLISTVIEW n{};
    n.iItem = index;
    NotifieParent(&n.hdr, LVN_INSERTITEM);
    return index;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return FALSE;
    NMLISTVIEW n{};
    n.iItem = nItem;
    n.lParam = LPARAM(GetItemData(nItem));
    // Sent while the row still exists, so the parent can read it and release what its datum refers
    // to.
    NotifieParent(&n.hdr, LVN_DELETEITEM);
    m_bChangementProgramme = true;
    // takeTopLevelItem hands the item over to the caller, which must delete it.
    delete v->takeTopLevelItem(nItem);
    if (size_t(nItem) < m_etats.size()) m_etats.erase(m_etats.begin() + nItem);
    m_bChangementProgramme = false;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v) return FALSE;
    NMLISTVIEW n{};
    n.iItem = -1;
    // One notification with item -1 stands for the whole list; no LVN_DELETEITEM follows for the
    // single rows. It goes out before clearing, while the data can still be read.
    NotifieParent(&n.hdr, LVN_DELETEALLITEMS);
    m_bChangementProgramme = true;
    v->clear();
    m_etats.clear();
    m_bChangementProgramme = false;
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* v = Vue(GetWidget());
    return v ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount() || nSubItem < 0 ||
        (nSubItem > 0 && nSubItem >= v->columnCount()))
        return FALSE;
    v->topLevelItem(nItem)->setText(nSubItem, QtDeTexte(lpszText));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount() || nSubItem < 0) return CString();
    return TexteDeQt(v->topLevelItem(nItem)->text(nSubItem));
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return FALSE;
    // Held as a 64-bit integer so that a pointer passed as datum comes back whole from
    // GetItemData.
    v->topLevelItem(nItem)->setData(0, kDonnee, QVariant::fromValue<qlonglong>(qlonglong(dwData)));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return 0;
    return DWORD_PTR(v->topLevelItem(nItem)->data(0, kDonnee).toLongLong());
}

// Applies only the fields named in the mask. The text goes to iSubItem, while datum, state and
// image concern the whole row.
BOOL CListCtrl::SetItem(const LVITEM* p)
{
    if (!p || p->iItem < 0 || p->iItem >= GetItemCount()) return FALSE;
    if (p->mask & LVIF_TEXT) SetItemText(p->iItem, p->iSubItem, p->pszText);
    if (p->mask & LVIF_PARAM) SetItemData(p->iItem, DWORD_PTR(p->lParam));
    if (p->mask & LVIF_STATE) SetItemState(p->iItem, p->state, p->stateMask);
    if (p->mask & LVIF_IMAGE) {
        QTreeWidgetItem* item = Vue(GetWidget())->topLevelItem(p->iItem);
        // The index is kept even without an image list, so that SetImageList can find the icon
        // later.
        item->setData(0, kImage, p->iImage);
        const QImage* i = m_pImages ? m_pImages->GetImage(p->iImage) : nullptr;
        item->setIcon(0, i ? QIcon(QPixmap::fromImage(*i)) : QIcon());
    }
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* p) const
{
    if (!p || p->iItem < 0 || p->iItem >= GetItemCount()) return FALSE;
    if ((p->mask & LVIF_TEXT) && p->pszText && p->cchTextMax > 0) {
        const CString t = GetItemText(p->iItem, p->iSubItem);
        // strncpy adds no terminator when the text fills the space, so the last place is reserved
        // for one. With cchTextMax 4, "Total" comes back as "Tot".
        std::strncpy(p->pszText, t.c_str(), size_t(p->cchTextMax) - 1);
        p->pszText[p->cchTextMax - 1] = 0;
    }
    if (p->mask & LVIF_PARAM) p->lParam = LPARAM(GetItemData(p->iItem));
    if (p->mask & LVIF_STATE) p->state = GetItemState(p->iItem, p->stateMask);
    if (p->mask & LVIF_IMAGE) p->iImage = Vue(GetWidget())->topLevelItem(p->iItem)->data(0, kImage).toInt();
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    // Only these two flags count, and a row must satisfy both when both are asked. With rows 1 and
    // 3 selected, LVNI_SELECTED from -1 gives 1, from 1 gives 3 and from 3 gives -1. With neither
    // flag the next row is returned whatever its state.
    const UINT voulu = UINT(nFlags) & (LVNI_SELECTED | LVNI_FOCUSED);
    for (int i = nItem + 1; i < GetItemCount(); ++i) {
        const UINT etat = GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
        if (((voulu & LVNI_SELECTED) && !(etat & LVIS_SELECTED)) || ((voulu & LVNI_FOCUSED) && !(etat & LVIS_FOCUSED)))
            continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    QTreeWidget* v = Vue(GetWidget());
    return v ? UINT(v->selectedItems().size()) : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < -1 || nItem >= v->topLevelItemCount()) return FALSE;
    // Item -1 addresses all the rows; each one that changes sends its own notification.
    if (nItem == -1) {
        for (int i = 0; i < v->topLevelItemCount(); ++i) SetItemState(i, nState, nMask);
        return TRUE;
    }
    // Must be read before the changes, as the selection signal they set off overwrites m_etats.
    const UINT ancien = GetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED);
    QTreeWidgetItem* item = v->topLevelItem(nItem);
    // setSelected fires the selection signal at once. The flag lets its handler refresh m_etats
    // without telling the parent, who would otherwise hear of the same change twice.
    m_bChangementProgramme = true;
    if (nMask & LVIS_SELECTED) item->setSelected((nState & LVIS_SELECTED) != 0);
    // NoUpdate moves the focus alone; by default Qt would also change the selection.
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED)) v->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    m_bChangementProgramme = false;
    // The program's changes are told too, as Windows does.
    NoteChangementEtat(nItem, ancien, GetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED));
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return 0;
    QTreeWidgetItem* item = v->topLevelItem(nItem);
    UINT etat = 0;
    if (item->isSelected()) etat |= LVIS_SELECTED;
    if (v->currentItem() == item) etat |= LVIS_FOCUSED;
    // Check bits appear only with LVS_EX_CHECKBOXES and only if the mask asks for them. The
    // comparisons with m_etats ask for selection and focus, so a tick never looks like a selection
    // change.
    if (m_dwStyleEtendu & LVS_EX_CHECKBOXES) etat |= item->checkState(0) == Qt::Checked ? 0x2000u : 0x1000u;
    return etat & nMask;
}

// Replaces the whole set of extended styles, so a caller adding one must combine it with the
// present ones. Returns the former set, also when no widget exists yet.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    const DWORD avant = m_dwStyleEtendu;
    m_dwStyleEtendu = dwNewStyle;
    QTreeWidget* v = Vue(GetWidget());
    if (!v) return avant;
    v->setSelectionBehavior((dwNewStyle & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                                : QAbstractItemView::SelectItems);
    v->header()->setSectionsMovable((dwNewStyle & LVS_EX_HEADERDRAGDROP) != 0);
    // Acts only when the check box bit flips. Setting the style again on a list that has it keeps
    // the ticks, while turning it on starts each row unticked.
    if ((dwNewStyle ^ avant) & LVS_EX_CHECKBOXES) {
        m_bChangementProgramme = true;
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            if (dwNewStyle & LVS_EX_CHECKBOXES)
                item->setCheckState(0, Qt::Unchecked);
            else
                item->setData(0, Qt::CheckStateRole, QVariant());
        }
        m_bChangementProgramme = false;
    }
    return avant;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount() || !(m_dwStyleEtendu & LVS_EX_CHECKBOXES)) return FALSE;
    // Mutes the itemChanged handler, so a tick set by the program sends no LVN_ITEMCHANGED.
    m_bChangementProgramme = true;
    v->topLevelItem(nItem)->setCheckState(0, fCheck ? Qt::Checked : Qt::Unchecked);
    m_bChangementProgramme = false;
    return TRUE;
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return FALSE;
    return v->topLevelItem(nItem)->checkState(0) == Qt::Checked;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return FALSE;
    v->scrollToItem(v->topLevelItem(nItem));
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{pt, 0, -1, 0};
    const int i = SubItemHitTest(&info);
    if (pFlags) *pFlags = info.flags;
    return i;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* p) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || !p) return -1;
    QTreeWidgetItem* item = v->itemAt(p->pt.x, p->pt.y);
    // Points are in viewport coordinates. A miss gives item -1, sub-item 0 and LVHT_NOWHERE, while
    // a hit anywhere on a row counts as on its label.
    p->iItem = item ? v->indexOfTopLevelItem(item) : -1;
    p->iSubItem = item ? v->columnAt(p->pt.x) : 0;
    // columnAt gives -1 beside the last column, which is reported as column 0.
    if (p->iSubItem < 0) p->iSubItem = 0;
    p->flags = item ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return p->iItem;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || !lpRect || nItem < 0 || nItem >= v->topLevelItemCount()) return FALSE;
    QRect r = v->visualItemRect(v->topLevelItem(nItem));
    r.setLeft(0);
    // Stretches the rectangle over all the columns, even when the item's own area is narrower.
    r.setWidth(std::max(r.width(), v->header()->length()));
    *lpRect = RectDeQt(r);
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int, CRect& ref) const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || iItem < 0 || iItem >= v->topLevelItemCount() || iSubItem < 0 || iSubItem >= v->columnCount())
        return FALSE;
    const QRect ligne = v->visualItemRect(v->topLevelItem(iItem));
    const int x = v->header()->sectionViewportPosition(iSubItem);
    // QRect::bottom() is the last pixel inside, a Windows rectangle ends one past it. A row at 20
    // with height 18 has bottom() 37 and must end at 38.
    ref = CRect(x, ligne.top(), x + v->columnWidth(iSubItem), ligne.bottom() + 1);
    return TRUE;
}

// Keeps only the pointer, so the list must outlive its use here: InsertItem and SetItem read it
// again. The icons are rebuilt from the image indexes stored on the rows, so images may be set
// before or after the rows are added.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int)
{
    CImageList* avant = m_pImages;
    m_pImages = pImageList;
    if (QTreeWidget* v = Vue(GetWidget())) {
        if (pImageList) v->setIconSize(QSize(pImageList->GetTaille().cx, pImageList->GetTaille().cy));
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = v->topLevelItem(r);
            const QImage* i = m_pImages ? m_pImages->GetImage(item->data(0, kImage).toInt()) : nullptr;
            item->setIcon(0, i ? QIcon(QPixmap::fromImage(*i)) : QIcon());
        }
    }
    return avant;
}

int CListCtrl::GetTopIndex() const
{
    QTreeWidget* v = Vue(GetWidget());
    // Probes slightly inside the corner. An empty list has no item there and gives 0.
    QTreeWidgetItem* item = v ? v->itemAt(2, 2) : nullptr;
    return item ? v->indexOfTopLevelItem(item) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v) return 0;
    // An estimate from the font, not the real row height: a font 16 high counts as 20, so a
    // viewport of 200 holds 10 rows.
    const int hauteur = std::max(1, v->fontMetrics().height() + 4);
    return v->viewport()->height() / hauteur;
}

// Opens an edit box over the label, unless the parent refuses by answering LVN_BEGINLABELEDIT with
// a nonzero value. The editor stays owned by the list and NoteFinEdition ends it.
CEdit* CListCtrl::EditLabel(int nItem)
{
    QTreeWidget* v = Vue(GetWidget());
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount()) return nullptr;
    NMLVDISPINFO debut{};
    debut.item.iItem = nItem;
    debut.item.mask = LVIF_TEXT | LVIF_PARAM;
    const CString ancien = GetItemText(nItem, 0);
    debut.item.pszText = const_cast<LPSTR>(ancien.c_str());
    debut.item.lParam = LPARAM(GetItemData(nItem));
    if (NotifieParent(&debut.hdr, LVN_BEGINLABELEDIT) != 0) return nullptr;
    // Drops an editor left from an earlier call, so at most one exists.
    delete m_pEdition;
    m_pEdition = new CEdit;
    CRect r;
    GetSubItemRect(nItem, 0, LVIR_LABEL, r);
    // The rectangle is relative to the viewport, but the editor is a child of the whole widget,
    // headings included. With a viewport starting 24 pixels down, a label at 40 needs the editor
    // at 64.
    const QPoint origine = v->viewport()->mapTo(v, QPoint(r.left, r.top));
    r.OffsetRect(origine.x() - r.left, origine.y() - r.top);
    if (!m_pEdition->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r, this, 1)) return nullptr;
    m_pEdition->SetWindowText(ancien);
    m_pEdition->SetFocus();
    m_pEdition->SetSel(0, -1);
    auto* ligne = qobject_cast<QLineEdit*>(m_pEdition->GetWidget());
    // The handle is captured rather than the object, and looked up again when editing ends, so
    // nothing is called if it no longer leads to a list.
    const HWND h = m_hWnd;
    QObject::connect(ligne, &QLineEdit::editingFinished, ligne, [h, nItem, ligne] {
        if (auto* l = dynamic_cast<CListCtrl*>(CWnd::FromHandle(h))) l->NoteFinEdition(nItem, TexteDeQt(ligne->text()));
    });
    return m_pEdition;
}

CEdit* CListCtrl::GetEditControl() const { return m_pEdition && m_pEdition->m_hWnd ? m_pEdition : nullptr; }

// Closes the editor, then offers the text to the parent, whose nonzero answer to LVN_ENDLABELEDIT
// accepts it. Otherwise the row keeps its old label.
void CListCtrl::NoteFinEdition(int nItem, const CString& texte)
{
    if (!m_pEdition || !m_pEdition->m_hWnd) return;
    CEdit* edition = m_pEdition;
    // Cleared before the window is destroyed: Qt can emit editingFinished a second time when the
    // editor loses the focus, and the nested call then stops at the test above.
    m_pEdition = nullptr;
    edition->DestroyWindow();
    delete edition;
    NMLVDISPINFO fin{};
    fin.item.iItem = nItem;
    fin.item.mask = LVIF_TEXT | LVIF_PARAM;
    fin.item.pszText = const_cast<LPSTR>(texte.c_str());
    fin.item.lParam = LPARAM(GetItemData(nItem));
    if (NotifieParent(&fin.hdr, LVN_ENDLABELEDIT) != 0) SetItemText(nItem, 0, texte);
    SetFocus();
}

// Sends a mouse notification with the row and column under the point. A click on empty space is
// sent too, with item -1.
void CListCtrl::Active(UINT code, CPoint point)
{
    NMITEMACTIVATE n{};
    LVHITTESTINFO info{point, 0, -1, 0};
    n.iItem = SubItemHitTest(&info);
    n.iSubItem = info.iSubItem;
    n.ptAction = point;
    NotifieParent(&n.hdr, code);
}

void CListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    Active(NM_CLICK, point);
}

void CListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    Active(NM_DBLCLK, point);
}

void CListCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    Active(NM_RCLICK, point);
}

void CListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The parent hears of the key before the base class handles it, so it still sees the selection
    // as it was.
    NMLVKEYDOWN n{};
    n.wVKey = WORD(nChar);
    NotifieParent(&n.hdr, LVN_KEYDOWN);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
