/*
 * Presents a QTreeWidget through the calls and notifications of a Windows tree control. A handle
 * is the address of a QTreeWidgetItem, and m_vivants holds those that still exist, so a handle
 * from outside must pass IsValide before it is dereferenced. User actions come in as Qt signals or
 * mouse and key messages and go to the parent as WM_NOTIFY codes, some of which it can refuse.
 * Changes made by the program run with m_bChangementProgramme set, which silences the Qt signals
 * they cause; that flag is a plain bool, so such stretches must not be nested.
 */
#include "platform/ui/CTreeCtrl.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "platform/ui/CEdit.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTreeCtrl, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

// Item data roles of column 0: normal image, selected image, the program's own value and the
// stored TVIS bits. Kept in the item, they disappear with it.
constexpr int kImage = Qt::UserRole + 1, kImageChoisie = Qt::UserRole + 2, kDonnee = Qt::UserRole + 3,
              kEtat = Qt::UserRole + 4;

// Gives null while the control has no tree widget, which is why the methods test the result before
// using it.
QTreeWidget* Arbre(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }
QTreeWidgetItem* Item(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM Poignee(QTreeWidgetItem* i) { return reinterpret_cast<HTREEITEM>(i); }
// The TVI_ values are markers, not addresses, and must never reach Item() to be dereferenced. Null
// is counted with them, so a null parent means the root and a null insertion point means the end.
bool Special(HTREEITEM h) { return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT || !h; }

// The selection of a tree: a new current item the user moves to is asked of the parent first
// (TVN_SELCHANGING); a refused one is neither current nor selected.
class SelectionArbre : public QItemSelectionModel {
public:
    SelectionArbre(QTreeWidget* arbre) : QItemSelectionModel(arbre->model(), arbre), m_pArbre(arbre) {}

    // Qt calls this before the current item changes, the one moment when a refusal can still
    // prevent it. Moving to the item that is already current asks nothing.
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index != currentIndex()) {
            auto* t = dynamic_cast<CTreeCtrl*>(NCPont::FenetreExacte(m_pArbre));
            if (t && !t->NoteAvantSelection(Poignee(m_pArbre->itemFromIndex(currentIndex())),
                                            Poignee(m_pArbre->itemFromIndex(index)))) {
                // Refusing the current item is not enough: on a mouse press the view then selects
                // the same row in a separate call. The index is remembered so that the select
                // overloads drop that call too.
                m_refuse = index;
                return;
            }
        }
        // Must be cleared before the base call, which itself calls select() for this index; a
        // refusal left from an earlier attempt would block an item now accepted.
        m_refuse = QPersistentModelIndex();
        QItemSelectionModel::setCurrentIndex(index, command);
    }
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (m_refuse.isValid() && index == m_refuse) return;
        QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (m_refuse.isValid() && selection.contains(m_refuse)) return;
        QItemSelectionModel::select(selection, command);
    }

private:
    QTreeWidget* m_pArbre;
    QPersistentModelIndex m_refuse;
};

// Lists an item before its descendants, depth first: A with children B and C, where B holds D,
// gives A, B, D, C.
void Tous(QTreeWidgetItem* i, std::vector<QTreeWidgetItem*>& liste)
{
    liste.push_back(i);
    for (int k = 0; k < i->childCount(); ++k) Tous(i->child(k), liste);
}

} // namespace

CTreeCtrl::CTreeCtrl() = default;

CTreeCtrl::~CTreeCtrl() { delete m_pEdition; }

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTreeCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* arbre = new NCWidgetPont<QTreeWidget>(this, parent);
    const DWORD style = DWORD(cs.style);
    arbre->setHeaderHidden(true);
    arbre->setColumnCount(1);
    arbre->setRootIsDecorated((style & (TVS_LINESATROOT | TVS_HASBUTTONS)) != 0);
    arbre->setItemsExpandable(true);
    // The double click is handled in OnLButtonDblClk, where the parent can refuse it; if Qt
    // expanded too, the item would toggle twice.
    arbre->setExpandsOnDoubleClick(false);
    arbre->setSelectionMode(QAbstractItemView::SingleSelection);
    arbre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Equal heights let GetVisibleCount take the first row as the measure of the others.
    arbre->setUniformRowHeights(true);
    // setSelectionModel does not delete the model it replaces, so the old one is kept aside and
    // deleted after the exchange. The signal below must be connected to the new model, the only
    // one that will emit.
    QItemSelectionModel* ancienneSelection = arbre->selectionModel();
    auto* selection = new SelectionArbre(arbre);
    arbre->setSelectionModel(selection);
    delete ancienneSelection;
    QObject::connect(selection, &QItemSelectionModel::currentChanged, arbre,
                     [arbre](const QModelIndex& nouveau, const QModelIndex& ancien) {
                         // The control is looked up from the widget at each signal rather than
                         // captured, so a signal arriving when no control answers for the widget
                         // does nothing.
                         if (auto* t = dynamic_cast<CTreeCtrl*>(NCPont::FenetreExacte(arbre)))
                             t->NoteSelection(Poignee(arbre->itemFromIndex(ancien)),
                                              Poignee(arbre->itemFromIndex(nouveau)));
                     });
    // Qt tells of an expansion once made: the parent is asked (TVN_ITEMEXPANDING, where it may
    // fill the item or refuse, which undoes it), then told.
    QObject::connect(arbre, &QTreeWidget::itemExpanded, arbre, [arbre](QTreeWidgetItem* i) {
        if (auto* t = dynamic_cast<CTreeCtrl*>(NCPont::FenetreExacte(arbre)))
            t->NoteDeploiementUtilisateur(Poignee(i), true);
    });
    QObject::connect(arbre, &QTreeWidget::itemCollapsed, arbre, [arbre](QTreeWidgetItem* i) {
        if (auto* t = dynamic_cast<CTreeCtrl*>(NCPont::FenetreExacte(arbre)))
            t->NoteDeploiementUtilisateur(Poignee(i), false);
    });
    return arbre;
}

// The base must succeed first; the filter is then put on the viewport, since filtering the tree
// widget alone would miss clicks on the rows.
int CTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The rows are drawn in the viewport: its mouse messages are the control's own.
    if (QTreeWidget* a = Arbre(GetWidget())) AjouteFiltre(new NCFiltrePont(this, a->viewport()));
    return 0;
}

// Shared by the question before a selection change and the news after it. Either handle may be
// null, for no item, and then carries 0 as its value.
LRESULT CTreeCtrl::NotifieSelection(HTREEITEM ancien, HTREEITEM nouveau, UINT code)
{
    NMTREEVIEW n{};
    n.action = TVC_BYMOUSE;
    n.itemOld.hItem = ancien;
    n.itemOld.lParam = LPARAM(ancien ? GetItemData(ancien) : 0);
    n.itemNew.hItem = nouveau;
    n.itemNew.lParam = LPARAM(nouveau ? GetItemData(nouveau) : 0);
    n.itemNew.mask = n.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    return NotifieParent(&n.hdr, code);
}

// Reports only changes that come from the user; SelectItem sends its own notification for those of
// the program.
void CTreeCtrl::NoteSelection(HTREEITEM ancien, HTREEITEM nouveau)
{
    if (!m_bChangementProgramme) NotifieSelection(ancien, nouveau, TVN_SELCHANGED);
}

// True lets the change go on. A program's change is accepted without asking the parent, so
// SelectItem cannot be refused.
bool CTreeCtrl::NoteAvantSelection(HTREEITEM ancien, HTREEITEM nouveau)
{
    return m_bChangementProgramme || NotifieSelection(ancien, nouveau, TVN_SELCHANGING) == 0;
}

LRESULT CTreeCtrl::NotifieDeploiement(HTREEITEM h, bool deploie, UINT code, UINT etat)
{
    NMTREEVIEW n{};
    n.action = deploie ? TVE_EXPAND : TVE_COLLAPSE;
    n.itemNew.hItem = h;
    n.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    n.itemNew.lParam = LPARAM(GetItemData(h));
    n.itemNew.state = etat;
    n.itemNew.stateMask = TVIS_EXPANDED;
    return NotifieParent(&n.hdr, code);
}

// Qt has already opened or closed the item when this runs, so the state before is rebuilt from the
// direction: 0 for an opening, TVIS_EXPANDED for a closing. A non-zero answer puts the item back
// with the flag set, because setExpanded emits the signal again and would otherwise ask the parent
// a second time.
void CTreeCtrl::NoteDeploiementUtilisateur(HTREEITEM h, bool deploie)
{
    if (m_bChangementProgramme || !IsValide(h)) return;
    const HWND fenetre = m_hWnd;
    const UINT avant = deploie ? 0 : TVIS_EXPANDED;
    if (NotifieDeploiement(h, deploie, TVN_ITEMEXPANDING, avant) != 0) {
        if (FromHandle(fenetre) != this || !IsValide(h)) return;
        m_bChangementProgramme = true;
        Item(h)->setExpanded(!deploie);
        m_bChangementProgramme = false;
        return;
    }
    // The parent may have deleted the item or destroyed the control while answering. The window
    // handle is compared first, as IsValide reads a member of this object.
    if (FromHandle(fenetre) != this || !IsValide(h)) return;
    NotifieDeploiement(h, deploie, TVN_ITEMEXPANDED, GetItemState(h, TVIS_EXPANDED));
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(lpszItem, -1, -1, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT s{};
    s.hParent = hParent;
    s.hInsertAfter = hInsertAfter;
    s.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    s.item.pszText = const_cast<LPSTR>(lpszItem);
    s.item.iImage = nImage;
    s.item.iSelectedImage = nSelectedImage;
    return InsertItem(&s);
}

// Builds the item completely before it enters the tree. Fields whose mask bit is absent get
// defaults: empty text, image -1, value 0. An unknown parent handle gives null and creates
// nothing.
HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* s)
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !s) return nullptr;
    QTreeWidgetItem* parent = Special(s->hParent) ? a->invisibleRootItem() : Item(s->hParent);
    if (!Special(s->hParent) && !IsValide(s->hParent)) return nullptr;
    auto* item = new QTreeWidgetItem;
    const CString texte = (s->item.mask & TVIF_TEXT) && s->item.pszText ? CString(s->item.pszText) : CString();
    item->setText(0, QtDeTexte(texte));
    item->setData(0, kImage, (s->item.mask & TVIF_IMAGE) ? s->item.iImage : -1);
    item->setData(0, kImageChoisie, (s->item.mask & TVIF_SELECTEDIMAGE) ? s->item.iSelectedImage : -1);
    item->setData(0, kDonnee, QVariant::fromValue<qlonglong>((s->item.mask & TVIF_PARAM) ? s->item.lParam : 0));
    item->setData(0, kEtat, 0u);
    if ((s->item.mask & TVIF_CHILDREN) && s->item.cChildren)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // The end is the default place, also used for TVI_LAST, for null and for an insertion point
    // that is not a child of this parent.
    int position = parent->childCount();
    if (s->hInsertAfter == TVI_FIRST) {
        position = 0;
    } else if (s->hInsertAfter == TVI_SORT) {
        // Walks past the children that compare lower or equal without regard to case, so equal
        // texts stay in order of arrival: "beta" put among "Alpha", "Beta", "Gamma" lands at
        // position 2, after "Beta". The other children must already be sorted for the place to be
        // right.
        position = 0;
        while (position < parent->childCount() && TexteDeQt(parent->child(position)->text(0)).CompareNoCase(texte) <= 0)
            ++position;
    } else if (!Special(s->hInsertAfter)) {
        const int apres = parent->indexOfChild(Item(s->hInsertAfter));
        if (apres >= 0) position = apres + 1;
    }
    m_bChangementProgramme = true;
    parent->insertChild(position, item);
    m_bChangementProgramme = false;
    // The handle is registered before the image is made, so that code reached through PrepareImage
    // can already read the item by its handle.
    m_vivants.insert(Poignee(item));
    AppliqueImages(Poignee(item));
    return Poignee(item);
}

// Looks the address up without touching what it points to, so it can be asked about a handle whose
// item is gone.
BOOL CTreeCtrl::IsValide(HTREEITEM hItem) const { return !Special(hItem) && m_vivants.count(hItem) != 0; }

// The parent gets TVN_DELETEITEM for the item and each descendant, with the program's value, while
// the items still exist; this is where it can release what that value refers to. TVI_ROOT empties
// the tree.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (hItem == TVI_ROOT) return DeleteAllItems();
    if (!IsValide(hItem)) return FALSE;
    std::vector<QTreeWidgetItem*> liste;
    Tous(Item(hItem), liste);
    for (QTreeWidgetItem* i : liste) {
        NMTREEVIEW n{};
        n.itemOld.hItem = Poignee(i);
        n.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
        n.itemOld.lParam = LPARAM(i->data(0, kDonnee).toLongLong());
        NotifieParent(&n.hdr, TVN_DELETEITEM);
        // The drop target and the pressed item are forgotten with their item, otherwise
        // SelectDropTarget or OnMouseMove would go on using a dead handle.
        if (Poignee(i) == m_hSurligne) m_hSurligne = nullptr;
        if (Poignee(i) == m_hAppui) m_hAppui = nullptr;
        m_vivants.erase(Poignee(i));
    }
    // Deleting the item deletes its descendants as well. Qt may choose another current item
    // meanwhile; the flag keeps that from being reported as the user's choice.
    m_bChangementProgramme = true;
    delete Item(hItem);
    m_bChangementProgramme = false;
    return TRUE;
}

// Goes through DeleteItem so that each item is announced. The loop ends because items enter by
// InsertItem and are therefore known; one added straight to the widget would be refused and stay
// first for ever.
BOOL CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a) return FALSE;
    while (a->topLevelItemCount()) DeleteItem(Poignee(a->topLevelItem(0)));
    return TRUE;
}

// Counts by walking the whole tree, closed branches included, so the cost grows with the number of
// items.
UINT CTreeCtrl::GetCount() const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a) return 0;
    std::vector<QTreeWidgetItem*> liste;
    for (int k = 0; k < a->topLevelItemCount(); ++k) Tous(a->topLevelItem(k), liste);
    return UINT(liste.size());
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* a = Arbre(GetWidget());
    return a && a->topLevelItemCount() ? Poignee(a->topLevelItem(0)) : nullptr;
}

// Null is treated like TVI_ROOT and gives the first top-level item, so a walk over the tree can
// start without a root handle.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    if (hItem == TVI_ROOT || !hItem) return GetRootItem();
    if (!IsValide(hItem)) return nullptr;
    return Item(hItem)->childCount() ? Poignee(Item(hItem)->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !IsValide(hItem)) return nullptr;
    QTreeWidgetItem* i = Item(hItem);
    // Qt gives a top-level item no parent, so its siblings are looked for under the invisible
    // root.
    QTreeWidgetItem* parent = i->parent() ? i->parent() : a->invisibleRootItem();
    const int k = parent->indexOfChild(i);
    return k + 1 < parent->childCount() ? Poignee(parent->child(k + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !IsValide(hItem)) return nullptr;
    QTreeWidgetItem* i = Item(hItem);
    QTreeWidgetItem* parent = i->parent() ? i->parent() : a->invisibleRootItem();
    const int k = parent->indexOfChild(i);
    return k > 0 ? Poignee(parent->child(k - 1)) : nullptr;
}

// Null for a top-level item as well as for an unknown handle.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    if (!IsValide(hItem)) return nullptr;
    return Poignee(Item(hItem)->parent());
}

// The next row in display order, skipping what lies in closed branches; it may be scrolled out of
// view.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !IsValide(hItem)) return nullptr;
    return Poignee(a->itemBelow(Item(hItem)));
}

// The row under a point just inside the viewport's top left corner, or null if no row is there.
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    QTreeWidget* a = Arbre(GetWidget());
    return a ? Poignee(a->itemAt(2, 2)) : nullptr;
}

// The root, first visible, drop target and caret codes ignore hItem; the others start from it and
// give null when it is not valid, except TVGN_CHILD, which takes null as the root.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(hItem);
    case TVGN_PARENT: return GetParentItem(hItem);
    case TVGN_CHILD: return GetChildItem(hItem);
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(hItem);
    case TVGN_PREVIOUSVISIBLE: {
        QTreeWidget* a = Arbre(GetWidget());
        return a && IsValide(hItem) ? Poignee(a->itemAbove(Item(hItem))) : nullptr;
    }
    case TVGN_DROPHILITE: return m_hSurligne;
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

// This is Qt's current item, the one SelectItem sets.
HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* a = Arbre(GetWidget());
    return a ? Poignee(a->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    QTreeWidget* a = Arbre(GetWidget());
    // Null is accepted and means no selection, but an unknown handle fails.
    if (!a || (hItem && !IsValide(hItem))) return FALSE;
    // A change the program makes tells the parent too, as Windows does (action unknown).
    const HTREEITEM ancien = GetSelectedItem();
    // With the flag set, SelectionArbre does not ask and NoteSelection stays silent, so the parent
    // gets exactly the one message sent below, and none when the item was already selected.
    m_bChangementProgramme = true;
    a->setCurrentItem(hItem ? Item(hItem) : nullptr);
    if (!hItem) a->clearSelection();
    m_bChangementProgramme = false;
    if (ancien != hItem) {
        NMTREEVIEW n{};
        n.action = TVC_UNKNOWN;
        n.itemOld.hItem = ancien;
        n.itemNew.hItem = hItem;
        n.itemNew.lParam = LPARAM(hItem ? GetItemData(hItem) : 0);
        n.itemOld.lParam = LPARAM(ancien && IsValide(ancien) ? GetItemData(ancien) : 0);
        NotifieParent(&n.hdr, TVN_SELCHANGED);
    }
    return TRUE;
}

// Only one item is highlighted at a time, so the previous one is restored first. Null or an
// unknown handle just removes the highlight, and the answer is still TRUE.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem)
{
    if (m_hSurligne && IsValide(m_hSurligne)) SetItemState(m_hSurligne, 0, TVIS_DROPHILITED);
    m_hSurligne = hItem && IsValide(hItem) ? hItem : nullptr;
    if (m_hSurligne) SetItemState(m_hSurligne, TVIS_DROPHILITED, TVIS_DROPHILITED);
    return TRUE;
}

// An item whose children were announced with TVIF_CHILDREN counts even while empty, so a parent
// can fill it at its first opening.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    if (!IsValide(hItem)) return FALSE;
    QTreeWidgetItem* i = Item(hItem);
    return i->childCount() > 0 || i->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return IsValide(hItem) ? TexteDeQt(Item(hItem)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    if (!IsValide(hItem)) return FALSE;
    Item(hItem)->setText(0, QtDeTexte(lpszItem));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return IsValide(hItem) ? DWORD_PTR(Item(hItem)->data(0, kDonnee).toLongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    if (!IsValide(hItem)) return FALSE;
    Item(hItem)->setData(0, kDonnee, QVariant::fromValue<qlonglong>(qlonglong(dwData)));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (!IsValide(hItem)) return FALSE;
    nImage = Item(hItem)->data(0, kImage).toInt();
    nSelectedImage = Item(hItem)->data(0, kImageChoisie).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    if (!IsValide(hItem)) return FALSE;
    Item(hItem)->setData(0, kImage, nImage);
    Item(hItem)->setData(0, kImageChoisie, nSelectedImage);
    AppliqueImages(hItem);
    return TRUE;
}

// Does not check the handle; callers pass a known one. PrepareImage works on an ARGB copy, so what
// it draws never alters the shared list. The icon is a copy too: a later change in the list shows
// only after RafraichitImage or another SetImageList.
void CTreeCtrl::AppliqueImages(HTREEITEM h)
{
    QTreeWidgetItem* i = Item(h);
    const QImage* image = m_pImages ? m_pImages->GetImage(i->data(0, kImage).toInt()) : nullptr;
    if (!image) {
        i->setIcon(0, QIcon());
        return;
    }
    QImage dessin = image->convertToFormat(QImage::Format_ARGB32);
    PrepareImage(h, dessin);
    i->setIcon(0, QIcon(QPixmap::fromImage(dessin)));
}

void CTreeCtrl::RafraichitImage(HTREEITEM hItem)
{
    if (IsValide(hItem)) AppliqueImages(hItem);
}

// Selection and expansion are read from the widget, since the user changes them without passing
// through SetItemState; their stored bits are masked out and only the remaining ones come from
// kEtat.
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    if (!IsValide(hItem)) return 0;
    QTreeWidgetItem* i = Item(hItem);
    UINT etat = i->data(0, kEtat).toUInt() & ~(TVIS_SELECTED | TVIS_EXPANDED);
    if (i->isSelected() || Poignee(i) == GetSelectedItem()) etat |= TVIS_SELECTED;
    if (i->isExpanded()) etat |= TVIS_EXPANDED;
    return etat & nStateMask;
}

// Bits outside the mask are kept: a bold item given TVIS_DROPHILITED with that same mask stays
// bold and becomes highlighted too.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!IsValide(hItem)) return FALSE;
    QTreeWidgetItem* i = Item(hItem);
    const UINT garde = i->data(0, kEtat).toUInt();
    const UINT etat = (garde & ~nStateMask) | (nState & nStateMask);
    i->setData(0, kEtat, etat);
    // These bits act on the widget, and only when the mask names them; otherwise a mere change of
    // highlight would also close the item.
    if (nStateMask & TVIS_EXPANDED) Expand(hItem, (nState & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
    if ((nStateMask & TVIS_SELECTED) && (nState & TVIS_SELECTED)) SelectItem(hItem);
    QFont police = i->font(0);
    police.setBold((etat & TVIS_BOLD) != 0);
    i->setFont(0, police);
    if (QTreeWidget* a = Arbre(GetWidget())) {
        const bool surligne = (etat & TVIS_DROPHILITED) != 0;
        // An empty brush gives the item back the tree's normal colours.
        i->setBackground(0, surligne ? a->palette().highlight() : QBrush());
        i->setForeground(0, surligne ? a->palette().highlightedText() : QBrush());
    }
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* p) const
{
    if (!p || !IsValide(p->hItem)) return FALSE;
    // At most cchTextMax - 1 characters are copied and the last place is set to zero, since
    // strncpy does not end a text it cuts: a buffer of 8 holds 7 characters and the terminator.
    if ((p->mask & TVIF_TEXT) && p->pszText && p->cchTextMax > 0) {
        const CString t = GetItemText(p->hItem);
        std::strncpy(p->pszText, t.c_str(), size_t(p->cchTextMax) - 1);
        p->pszText[p->cchTextMax - 1] = 0;
    }
    if (p->mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) GetItemImage(p->hItem, p->iImage, p->iSelectedImage);
    if (p->mask & TVIF_PARAM) p->lParam = LPARAM(GetItemData(p->hItem));
    // A zero state mask is taken as a request for all the state bits.
    if (p->mask & TVIF_STATE) p->state = GetItemState(p->hItem, p->stateMask ? p->stateMask : 0xFFFFu);
    if (p->mask & TVIF_CHILDREN) p->cChildren = ItemHasChildren(p->hItem) ? 1 : 0;
    return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEM* p)
{
    if (!p || !IsValide(p->hItem)) return FALSE;
    if (p->mask & TVIF_TEXT) SetItemText(p->hItem, p->pszText);
    if (p->mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) {
        // The present pair is read first, because SetItemImage writes both numbers and the one not
        // named in the mask must keep its value.
        int image = 0, choisie = 0;
        GetItemImage(p->hItem, image, choisie);
        SetItemImage(p->hItem, (p->mask & TVIF_IMAGE) ? p->iImage : image,
                     (p->mask & TVIF_SELECTEDIMAGE) ? p->iSelectedImage : choisie);
    }
    if (p->mask & TVIF_PARAM) SetItemData(p->hItem, DWORD_PTR(p->lParam));
    if (p->mask & TVIF_STATE) SetItemState(p->hItem, p->state, p->stateMask);
    if (p->mask & TVIF_CHILDREN)
        Item(p->hItem)->setChildIndicatorPolicy(p->cChildren ? QTreeWidgetItem::ShowIndicator
                                                             : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return TRUE;
}

// TVE_TOGGLE opens a closed item; any code other than TVE_EXPAND and TVE_TOGGLE closes it. With
// the flag set the parent receives neither TVN_ITEMEXPANDING nor TVN_ITEMEXPANDED.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    if (!IsValide(hItem)) return FALSE;
    QTreeWidgetItem* i = Item(hItem);
    const bool deploie = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !i->isExpanded());
    m_bChangementProgramme = true;
    i->setExpanded(deploie);
    m_bChangementProgramme = false;
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !IsValide(hItem)) return FALSE;
    m_bChangementProgramme = true;
    // The row exists on screen only when all its ancestors are open, so they are opened before the
    // scroll.
    for (QTreeWidgetItem* p = Item(hItem)->parent(); p; p = p->parent()) p->setExpanded(true);
    m_bChangementProgramme = false;
    a->scrollToItem(Item(hItem));
    return TRUE;
}

// Sorts the direct children only and does not go down further. Items are moved, not rebuilt, so
// their handles remain good.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a) return FALSE;
    QTreeWidgetItem* parent = Special(hItem) ? a->invisibleRootItem() : Item(hItem);
    if (!Special(hItem) && !IsValide(hItem)) return FALSE;
    parent->sortChildren(0, Qt::AscendingOrder);
    return TRUE;
}

// Expects a point in viewport coordinates. For a row starting at 40 with a text 60 wide, x below
// 40 is the button, 40 to 124 the label and beyond 124 the right side. Where there is no row the
// flag stays TVHT_NOWHERE.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (pFlags) *pFlags = TVHT_NOWHERE;
    if (!a) return nullptr;
    QTreeWidgetItem* i = a->itemAt(pt.x, pt.y);
    if (!i) return nullptr;
    if (pFlags) {
        const QRect r = a->visualItemRect(i);
        *pFlags = pt.x < r.left()                                                         ? TVHT_ONITEMBUTTON
                  : pt.x > r.left() + a->fontMetrics().horizontalAdvance(i->text(0)) + 24 ? TVHT_ONITEMRIGHT
                                                                                          : TVHT_ONITEMLABEL;
    }
    return Poignee(i);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !lpRect || !IsValide(hItem)) return FALSE;
    QRect r = a->visualItemRect(Item(hItem));
    // An item inside a closed branch has no row and so no rectangle.
    if (!r.isValid()) return FALSE;
    if (bTextOnly) {
        // The label's box as the style lays the row out: it starts after the picture and holds
        // the whole text in the item's font with the style's margins, even where the row
        // clips it.
        QTreeWidgetItem* i = Item(hItem);
        QStyleOptionViewItem option;
        option.initFrom(a);
        option.rect = r;
        option.font = a->font();
        const QVariant police = i->data(0, Qt::FontRole);
        // The item's font may set only some attributes, bold for example; resolve takes the others
        // from the tree's font.
        if (police.isValid()) option.font = qvariant_cast<QFont>(police).resolve(a->font());
        option.fontMetrics = QFontMetrics(option.font);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = i->text(0);
        option.icon = i->icon(0);
        if (!option.icon.isNull()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            const QSize image = option.icon.actualSize(a->iconSize());
            option.decorationSize = a->iconSize().boundedTo(image);
        }
        QStyle* style = a->style();
        const QRect texte = style->subElementRect(QStyle::SE_ItemViewItemText, &option, a);
        const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, a) + 1;
        // The text's advance unrounded, rounded up as the style lays its line out: the whole
        // pixel it may need beyond the rounded advance keeps the label from being elided.
        const int avance = int(std::ceil(QFontMetricsF(option.font).horizontalAdvance(option.text)));
        // Takes the left edge from the style and the width from the text: a focus margin of 2
        // gives marge 3, so an advance of 50.3 is rounded up to 51 and the label is 57 wide.
        r = QRect(texte.left(), r.top(), avance + 2 * marge, r.height());
    }
    *lpRect = RectDeQt(r);
    return TRUE;
}

UINT CTreeCtrl::GetIndent() const
{
    QTreeWidget* a = Arbre(GetWidget());
    return a ? UINT(std::max(a->indentation(), 0)) : 0;
}

void CTreeCtrl::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !lpClientRect) return;
    // The rows are drawn in the viewport: the frame, the margins and the bars lie around it.
    const QRect v = a->viewport()->geometry();
    // QRect::right() is the last column inside, hence the - 1. In a tree 200 wide whose viewport
    // ends at column 181, 18 columns lie to the right; with a visible bar of 17 only 1 remains
    // unless nAdjustType is adjustOutside, which counts the bar in.
    int droite = a->width() - v.right() - 1, bas = a->height() - v.bottom() - 1;
    if (nAdjustType != adjustOutside) {
        if (a->verticalScrollBar()->isVisible()) droite -= a->verticalScrollBar()->width();
        if (a->horizontalScrollBar()->isVisible()) bas -= a->horizontalScrollBar()->height();
    }
    lpClientRect->left -= std::max(v.left(), 0);
    lpClientRect->top -= std::max(v.top(), 0);
    lpClientRect->right += std::max(droite, 0);
    lpClientRect->bottom += std::max(bas, 0);
}

// Counts whole rows only: 105 pixels with rows of 20 give 5. An empty tree has no row to measure
// and gives 0.
UINT CTreeCtrl::GetVisibleCount() const
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a) return 0;
    const int hauteur = a->sizeHintForRow(0);
    return hauteur > 0 ? UINT(a->viewport()->height() / hauteur) : 0;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // The reference lets one path serve both lists. The lists belong to the caller and must
    // outlive their use here; the previous one is returned and not deleted.
    CImageList*& cible = nImageListType == TVSIL_STATE ? m_pImagesEtat : m_pImages;
    CImageList* avant = cible;
    cible = pImageList;
    if (QTreeWidget* a = Arbre(GetWidget())) {
        if (pImageList && nImageListType != TVSIL_STATE)
            a->setIconSize(QSize(pImageList->GetTaille().cx, pImageList->GetTaille().cy));
        // Icons are copies made from the former list, so each item needs its own made again.
        std::vector<QTreeWidgetItem*> liste;
        for (int k = 0; k < a->topLevelItemCount(); ++k) Tous(a->topLevelItem(k), liste);
        for (QTreeWidgetItem* i : liste) AppliqueImages(Poignee(i));
    }
    return avant;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return nImageListType == TVSIL_STATE ? m_pImagesEtat : m_pImages;
}

// Needs the TVS_EDITLABELS style, and the parent can refuse with a non-zero answer to
// TVN_BEGINLABELEDIT. Gives null in these cases and when the box cannot be created. The box
// belongs to the tree and must not be deleted by the caller.
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    QTreeWidget* a = Arbre(GetWidget());
    if (!a || !IsValide(hItem) || !(GetStyle() & TVS_EDITLABELS)) return nullptr;
    NMTVDISPINFO debut{};
    debut.item.hItem = hItem;
    debut.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
    debut.item.lParam = LPARAM(GetItemData(hItem));
    const CString ancien = GetItemText(hItem);
    debut.item.pszText = const_cast<LPSTR>(ancien.c_str());
    if (NotifieParent(&debut.hdr, TVN_BEGINLABELEDIT) != 0) return nullptr;
    // The edit box over the label; its end gives TVN_ENDLABELEDIT.
    delete m_pEdition;
    m_pEdition = new CEdit;
    CRect r;
    GetItemRect(hItem, &r, FALSE);
    // The rectangle is in viewport coordinates while the box is a child of the control itself:
    // with the viewport at (1, 1), a row at (20, 40) puts the box at (21, 41) before it is made 2
    // pixels taller at top and bottom.
    const QPoint origine = a->viewport()->mapTo(a, QPoint(r.left, r.top));
    r.OffsetRect(origine.x() - r.left, origine.y() - r.top);
    r.InflateRect(0, 2);
    if (!m_pEdition->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r, this, 1)) return nullptr;
    m_pEdition->SetWindowText(ancien);
    m_pEdition->SetFocus();
    m_pEdition->SetSel(0, -1);
    auto* ligne = qobject_cast<QLineEdit*>(m_pEdition->GetWidget());
    const HWND h = m_hWnd;
    // Qt emits this on Enter and also when the box loses the focus, so clicking elsewhere ends the
    // edit too. The control is found again by its handle.
    QObject::connect(ligne, &QLineEdit::editingFinished, ligne, [h, hItem, ligne] {
        if (auto* t = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(h)))
            t->NoteFinEdition(hItem, TexteDeQt(ligne->text()), false);
    });
    return m_pEdition;
}

// A box object can exist without a window, after a failed creation; it then does not count as an
// edit in progress.
CEdit* CTreeCtrl::GetEditControl() const { return m_pEdition && m_pEdition->m_hWnd ? m_pEdition : nullptr; }

void CTreeCtrl::NoteFinEdition(HTREEITEM h, const CString& nouveau, bool annule)
{
    if (!m_pEdition || !m_pEdition->m_hWnd) return;
    NMTVDISPINFO fin{};
    fin.item.hItem = h;
    fin.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
    fin.item.lParam = LPARAM(IsValide(h) ? GetItemData(h) : 0);
    fin.item.pszText = annule ? nullptr : const_cast<LPSTR>(nouveau.c_str());
    CEdit* edition = m_pEdition;
    // The member is cleared before the window goes, because destroying a box that has the focus
    // can end the edit once more; the second call then returns at the first test.
    m_pEdition = nullptr;
    edition->DestroyWindow();
    delete edition;
    // A non-zero answer keeps the new text.
    if (NotifieParent(&fin.hdr, TVN_ENDLABELEDIT) != 0 && !annule && IsValide(h)) SetItemText(h, nouveau);
    SetFocus();
}

void CTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The press ends before anything is notified, so no later move can start a drag from it.
    m_hAppui = nullptr;
    m_bGlisse = false;
    CWnd::OnLButtonUp(nFlags, point);
    NMHDR n{};
    NotifieParent(&n, NM_CLICK);
}

void CTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    NMHDR n{};
    // A non-zero answer tells that the parent handled the double click itself, and the item is
    // then left as it is.
    if (NotifieParent(&n, NM_DBLCLK) == 0)
        if (HTREEITEM h = HitTest(point)) Expand(h, TVE_TOGGLE);
}

void CTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The pressed item is noted before the base handles the click, since that may change the
    // selection or scroll the rows.
    m_hAppui = HitTest(point);
    m_pointAppui = point;
    m_bGlisse = false;
    CWnd::OnLButtonDown(nFlags, point);
}

void CTreeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    // An item dragged a few pixels with the left button down starts a drag.
    if (!(nFlags & MK_LBUTTON) || m_bGlisse || !m_hAppui || (GetStyle() & TVS_DISABLEDRAGDROP)) return;
    // Either direction is enough: after a press at (10, 10), a move to (14, 14) does nothing, but
    // (15, 10) starts the drag.
    if (std::abs(point.x - m_pointAppui.x) <= 4 && std::abs(point.y - m_pointAppui.y) <= 4) return;
    // Set before the parent is told, so one press gives one TVN_BEGINDRAG however long the mouse
    // moves; the next press or release clears it.
    m_bGlisse = true;
    NMTREEVIEW n{};
    n.action = TVC_BYMOUSE;
    n.itemNew.hItem = m_hAppui;
    n.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    n.itemNew.lParam = LPARAM(GetItemData(m_hAppui));
    // The drag point is where the button went down, not where the mouse is now.
    n.ptDrag = m_pointAppui;
    NotifieParent(&n.hdr, TVN_BEGINDRAG);
}

void CTreeCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    NMHDR n{};
    NotifieParent(&n, NM_RCLICK);
}

void CTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NMTVKEYDOWN n{};
    n.wVKey = WORD(nChar);
    // The parent hears of the key before the base acts on it, so it still sees the selection as it
    // was.
    NotifieParent(&n.hdr, TVN_KEYDOWN);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
