/*
 * Gives a QListWidget the behaviour of a Windows list box, by methods and by LB_ messages that end
 * in those same methods. The items, their texts and the selection live in the Qt widget; this
 * class adds a horizontal extent and a flag raised during changes made by the program. Qt signals
 * reach the parent through Notifie, which stays silent while that flag is up, so only the user's
 * actions are reported.
 */
#include "platform/ui/CListBox.h"

#include <algorithm>

#include <QListWidget>
#include <QScrollBar>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/RechercheListe.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BEGIN_MESSAGE_MAP(CListBox, CWnd)
END_MESSAGE_MAP()

namespace {

QListWidget* Liste(QWidget* w) { return qobject_cast<QListWidget*>(w); }

// Item role that holds the caller's data, apart from the roles Qt uses for text and display.
constexpr int kDonnee = Qt::UserRole + 1;

} // namespace

CListBox::CListBox() = default;

CListBox::~CListBox() = default;

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CListBox::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* liste = new NCWidgetPont<QListWidget>(this, parent);
    const DWORD style = DWORD(cs.style);
    // The extended style wins when both selection styles are set.
    liste->setSelectionMode((style & LBS_EXTENDEDSEL)   ? QAbstractItemView::ExtendedSelection
                            : (style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                        : QAbstractItemView::SingleSelection);
    liste->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QObject::connect(liste, &QListWidget::itemSelectionChanged, liste, [liste] {
        // The window object is looked up from the widget when the signal fires instead of being
        // captured, so a signal that finds no CListBox is ignored.
        if (auto* l = dynamic_cast<CListBox*>(NCPont::FenetreExacte(liste))) l->Notifie(LBN_SELCHANGE);
    });
    QObject::connect(liste, &QListWidget::itemDoubleClicked, liste, [liste] {
        if (auto* l = dynamic_cast<CListBox*>(NCPont::FenetreExacte(liste))) l->Notifie(LBN_DBLCLK);
    });
    return liste;
}

// The parent hears nothing unless the box has LBS_NOTIFY.
void CListBox::Notifie(UINT code)
{
    if (m_bChangementProgramme || !(GetStyle() & LBS_NOTIFY)) return;
    NotifieCommande(code);
}

// Under LBS_SORT the place comes from the texts already present; otherwise the item goes last.
// InsertString does not sort, so using it directly can break the order that this search relies on.
int CListBox::AddString(LPCTSTR lpszItem)
{
    QListWidget* l = Liste(GetWidget());
    if (!l) return LB_ERR;
    int index = l->count();
    if (GetStyle() & LBS_SORT) index = PositionTriee(l->count(), Textes(), lpszItem);
    return InsertString(index, lpszItem);
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    QListWidget* l = Liste(GetWidget());
    if (!l || nIndex > l->count()) return LB_ERR;
    // Any negative index appends. An index equal to the count is accepted too and also appends;
    // one beyond it is refused.
    const int index = nIndex < 0 ? l->count() : nIndex;
    auto* item = new QListWidgetItem(QtDeTexte(lpszItem));
    item->setData(kDonnee, QVariant::fromValue<qulonglong>(0));
    // Inserting or removing an item can move Qt's selection, and the flag keeps that from reaching
    // the parent as a user's choice. It must be lowered on every way out, or later clicks would go
    // unreported.
    m_bChangementProgramme = true;
    l->insertItem(index, item);
    m_bChangementProgramme = false;
    return index;
}

int CListBox::DeleteString(UINT nIndex)
{
    QListWidget* l = Liste(GetWidget());
    if (!l || int(nIndex) >= l->count()) return LB_ERR;
    m_bChangementProgramme = true;
    // takeItem removes the item from the widget and passes its ownership to the caller, hence the
    // delete.
    delete l->takeItem(int(nIndex));
    m_bChangementProgramme = false;
    return l->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* l = Liste(GetWidget())) {
        m_bChangementProgramme = true;
        l->clear();
        m_bChangementProgramme = false;
    }
}

int CListBox::GetCount() const
{
    QListWidget* l = Liste(GetWidget());
    return l ? l->count() : 0;
}

int CListBox::GetCurSel() const
{
    QListWidget* l = Liste(GetWidget());
    if (!l) return LB_ERR;
    // Qt can keep a current row that is not selected, so a single-selection box is judged by its
    // selected items. In the other modes the result is the current row, selected or not.
    if (l->selectionMode() == QAbstractItemView::SingleSelection) {
        const QList<QListWidgetItem*> choisis = l->selectedItems();
        return choisis.isEmpty() ? LB_ERR : l->row(choisis.front());
    }
    return l->currentRow() < 0 ? LB_ERR : l->currentRow();
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* l = Liste(GetWidget());
    if (!l) return LB_ERR;
    m_bChangementProgramme = true;
    // An index outside the list clears the selection in both cases, but the results differ: with 3
    // items, -1 returns 0 and 3 returns LB_ERR.
    if (nSelect < 0 || nSelect >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1);
        m_bChangementProgramme = false;
        return nSelect < 0 ? 0 : LB_ERR;
    }
    l->setCurrentRow(nSelect, QItemSelectionModel::ClearAndSelect);
    m_bChangementProgramme = false;
    return nSelect;
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    QListWidget* l = Liste(GetWidget());
    // Emptied before the checks, so a bad index leaves no old text with the caller.
    rString.Empty();
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    rString = TexteDeQt(l->item(nIndex)->text());
    return rString.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    // The length is that of the converted CString, the same figure GetText returns, so a buffer of
    // this size plus one fits LB_GETTEXT.
    CString t;
    return GetText(nIndex, t);
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return ChercheTexte(GetCount(), Textes(), nStartAfter, lpszItem, false);
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return ChercheTexte(GetCount(), Textes(), nIndexStart, lpszFind, true);
}

// Selects by a non-exact search; when nothing matches, the current selection is left as it was.
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const int i = FindString(nStartAfter, lpszItem);
    return i < 0 ? LB_ERR : SetCurSel(i);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QListWidget* l = Liste(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    l->item(nIndex)->setData(kDonnee, QVariant::fromValue<qulonglong>(dwItemData));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    QListWidget* l = Liste(GetWidget());
    // The error value has the same type as the data, so an item storing that very value cannot be
    // told from a bad index.
    if (!l || nIndex < 0 || nIndex >= l->count()) return DWORD_PTR(LB_ERR);
    return DWORD_PTR(l->item(nIndex)->data(kDonnee).toULongLong());
}

int CListBox::GetSel(int nIndex) const
{
    QListWidget* l = Liste(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    return l->item(nIndex)->isSelected() ? 1 : 0;
}

// Meant for the multiple modes and refused in single selection. Index -1 applies the state to all
// items, and any other index outside the list is an error.
int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    QListWidget* l = Liste(GetWidget());
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection) return LB_ERR;
    m_bChangementProgramme = true;
    if (nIndex == -1) {
        for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(bSelect);
    } else if (nIndex >= 0 && nIndex < l->count()) {
        l->item(nIndex)->setSelected(bSelect);
    } else {
        m_bChangementProgramme = false;
        return LB_ERR;
    }
    m_bChangementProgramme = false;
    return 0;
}

int CListBox::GetSelCount() const
{
    QListWidget* l = Liste(GetWidget());
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection) return LB_ERR;
    return int(l->selectedItems().size());
}

int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    QListWidget* l = Liste(GetWidget());
    if (!l || !rgIndex) return LB_ERR;
    int n = 0;
    // Indexes come out in ascending order and stop at nMaxItems: with rows 1, 4 and 6 selected and
    // room for 2, it writes 1 and 4 and returns 2.
    for (int i = 0; i < l->count() && n < nMaxItems; ++i)
        if (l->item(i)->isSelected()) rgIndex[n++] = i;
    return n;
}

int CListBox::GetTopIndex() const
{
    QListWidget* l = Liste(GetWidget());
    if (!l || l->count() == 0) return 0;
    // Looks just inside the upper left corner of the visible area; if no item lies there, the
    // answer is 0.
    const QListWidgetItem* haut = l->itemAt(2, 2);
    return haut ? l->row(haut) : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    QListWidget* l = Liste(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    l->scrollToItem(l->item(nIndex), QAbstractItemView::PositionAtTop);
    return 0;
}

void CListBox::SetHorizontalExtent(int cxExtent)
{
    m_nEtendue = cxExtent;
    QListWidget* l = Liste(GetWidget());
    if (!l) return;
    // The view scrolls over the extent when it is wider than the box.
    l->horizontalScrollBar()->setRange(0, std::max(0, cxExtent - l->viewport()->width()));
}

LRESULT CListBox::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING: return AddString(reinterpret_cast<LPCTSTR>(lParam));
    case LB_INSERTSTRING: return InsertString(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case LB_DELETESTRING: return DeleteString(UINT(wParam));
    case LB_RESETCONTENT: ResetContent(); return 0;
    case LB_GETCOUNT: return GetCount();
    case LB_GETCURSEL: return GetCurSel();
    case LB_SETCURSEL: return SetCurSel(int(wParam));
    case LB_GETTEXTLEN: return GetTextLen(int(wParam));
    case LB_GETTEXT: {
        CString t;
        const int n = GetText(int(wParam), t);
        // Copies the terminator as well: the caller's buffer must hold the length plus one. A
        // failed lookup leaves it untouched.
        if (n >= 0 && lParam) std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), size_t(n) + 1);
        return n;
    }
    case LB_FINDSTRING: return FindString(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case LB_FINDSTRINGEXACT: return FindStringExact(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case LB_SETITEMDATA: return SetItemData(int(wParam), DWORD_PTR(lParam));
    case LB_GETITEMDATA: return LRESULT(GetItemData(int(wParam)));
    case LB_GETSEL: return GetSel(int(wParam));
    // This message carries its arguments the other way round: the state is in wParam and the index
    // in lParam.
    case LB_SETSEL: return SetSel(int(lParam), BOOL(wParam));
    case LB_GETSELCOUNT: return GetSelCount();
    case LB_SETHORIZONTALEXTENT: SetHorizontalExtent(int(wParam)); return 0;
    case LB_GETHORIZONTALEXTENT: return GetHorizontalExtent();
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
