/*
 * Presents a tab control on a QTabBar and keeps a parameter and an image number for each tab in
 * two vectors beside it. Both vectors run parallel to the tabs, so insertions and deletions must
 * touch all three at the same index. A user's choice is taken before Qt handles it and goes
 * through NoteChoix, which asks the parent first; SetCurSel changes the tab without notifying. The
 * image list is borrowed and can be replaced at any time.
 */
#include "platform/ui/CTabCtrl.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>
#include <QToolButton>

#include "platform/ui/CImageList.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTabCtrl, CWnd)
END_MESSAGE_MAP()

namespace {

// The tab bar: a tab the user picks is asked of the parent before it becomes current.
class OngletsQt : public NCWidgetPont<QTabBar> {
public:
    OngletsQt(CWnd* w, QWidget* parent) : NCWidgetPont<QTabBar>(w, parent) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const int onglet = tabAt(e->position().toPoint());
        // Only a left press on a tab other than the current one is taken over. The base handler is
        // then skipped, as it would select the tab even if the parent refused.
        if (onglet >= 0 && onglet != currentIndex() && e->button() == Qt::LeftButton) {
            if (auto* t = dynamic_cast<CTabCtrl*>(GetFenetre())) t->NoteChoix(onglet);
            e->accept();
            return;
        }
        QTabBar::mousePressEvent(e);
    }
    // The bar covers the pages under its row of tabs, as the control does: the arrows that
    // scroll the tabs stand at the row's end, as high as a tab, not down the pages' side.
    void tabLayoutChange() override
    {
        // The base call places the scroll arrows, so their geometry can be corrected only after
        // it.
        QTabBar::tabLayoutChange();
        // The row height comes from tab 0, which must exist.
        if (count() == 0) return;
        const int rangee = tabRect(0).height();
        const bool bas = shape() == QTabBar::RoundedSouth || shape() == QTabBar::TriangularSouth;
        for (QToolButton* fleche : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = fleche->geometry();
            // In a bar 200 high with tabs of 24, an arrow becomes 24 high, at y 0 for tabs on top
            // and at y 176 for tabs at the bottom.
            if (g.height() > rangee) fleche->setGeometry(g.x(), bas ? height() - rangee : 0, g.width(), rangee);
        }
    }
};

// Gives null when the widget is missing or is not a tab bar; the callers test for it.
QTabBar* Barre(QWidget* w) { return qobject_cast<QTabBar*>(w); }

} // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTabCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* barre = new OngletsQt(this, parent);
    barre->setShape((DWORD(cs.style) & TCS_BOTTOM) ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    barre->setDrawBase(true);
    barre->setExpanding(false);
    return barre;
}

bool CTabCtrl::NoteChoix(int nItem)
{
    NMHDR demande{};
    // A non-zero answer refuses the change: the current tab stays and TCN_SELCHANGE is not sent.
    if (NotifieParent(&demande, TCN_SELCHANGING) != 0) return false;
    if (QTabBar* b = Barre(GetWidget())) {
        // The parent is told by the notification below, so Qt's own change signal is kept quiet.
        const QSignalBlocker bloque(b);
        b->setCurrentIndex(nItem);
    }
    NMHDR fait{};
    // Sent after the switch, so a handler that calls GetCurSel gets the new tab.
    NotifieParent(&fait, TCN_SELCHANGE);
    return true;
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    QTabBar* b = Barre(GetWidget());
    if (!b || nItem < 0) return -1;
    // A position past the end appends: 10 with three tabs gives index 3, which is also the value
    // returned.
    const int index = std::min(nItem, b->count());
    b->insertTab(index, QtSansMnemonique(lpszItem));
    m_donnees.insert(m_donnees.begin() + index, 0);
    // The image number is stored even without an image list, so that a later SetImageList can find
    // the icon.
    m_imagesOnglets.insert(m_imagesOnglets.begin() + index, nImage);
    if (m_pImages)
        if (const QImage* i = m_pImages->GetImage(nImage)) b->setTabIcon(index, QIcon(QPixmap::fromImage(*i)));
    return index;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    QTabBar* b = Barre(GetWidget());
    if (!b || nItem < 0 || nItem >= b->count()) return FALSE;
    b->removeTab(nItem);
    // Erasing at the same index keeps the data of the following tabs in step with their new
    // positions.
    m_donnees.erase(m_donnees.begin() + nItem);
    m_imagesOnglets.erase(m_imagesOnglets.begin() + nItem);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* b = Barre(GetWidget());
    if (!b) return FALSE;
    while (b->count()) b->removeTab(0);
    m_donnees.clear();
    m_imagesOnglets.clear();
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    QTabBar* b = Barre(GetWidget());
    return b ? b->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    QTabBar* b = Barre(GetWidget());
    return b ? b->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
    QTabBar* b = Barre(GetWidget());
    if (!b || nItem < 0 || nItem >= b->count()) return -1;
    // Returns the previous tab. A result of -1 means either a rejected call or that no tab was
    // current.
    const int avant = b->currentIndex();
    const QSignalBlocker bloque(b);
    b->setCurrentIndex(nItem);
    return avant;
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* item) const
{
    QTabBar* b = Barre(GetWidget());
    if (!b || !item || nItem < 0 || nItem >= b->count()) return FALSE;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const CString t = TexteDeQt(b->tabText(nItem));
        // strncpy adds no terminator when the text fills the space, so the last byte is written
        // separately: a buffer of 8 takes 7 characters and the zero.
        std::strncpy(item->pszText, t.c_str(), size_t(item->cchTextMax) - 1);
        item->pszText[item->cchTextMax - 1] = 0;
    }
    if (item->mask & TCIF_PARAM) item->lParam = m_donnees[size_t(nItem)];
    if (item->mask & TCIF_IMAGE) item->iImage = m_imagesOnglets[size_t(nItem)];
    return TRUE;
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* item)
{
    QTabBar* b = Barre(GetWidget());
    if (!b || !item || nItem < 0 || nItem >= b->count()) return FALSE;
    // Only the fields named in the mask are read; the others keep their values.
    if (item->mask & TCIF_TEXT) b->setTabText(nItem, QtSansMnemonique(item->pszText));
    if (item->mask & TCIF_PARAM) m_donnees[size_t(nItem)] = item->lParam;
    if (item->mask & TCIF_IMAGE) {
        m_imagesOnglets[size_t(nItem)] = item->iImage;
        const QImage* i = m_pImages ? m_pImages->GetImage(item->iImage) : nullptr;
        // Without a list or a matching image the tab gets an empty icon, which removes the old
        // one.
        b->setTabIcon(nItem, i ? QIcon(QPixmap::fromImage(*i)) : QIcon());
    }
    return TRUE;
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    // The previous list is returned and not deleted; the new one is used by pointer, so it must
    // outlive its use here.
    CImageList* avant = m_pImages;
    m_pImages = pImageList;
    if (QTabBar* b = Barre(GetWidget()))
        for (int i = 0; i < b->count(); ++i) {
            // Icons are pixmaps made from the list at the time, so each one is rebuilt from its
            // stored number.
            const QImage* image = m_pImages ? m_pImages->GetImage(m_imagesOnglets[size_t(i)]) : nullptr;
            b->setTabIcon(i, image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
        }
    return avant;
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    QTabBar* b = Barre(GetWidget());
    if (!b || !lpRect || nItem < 0 || nItem >= b->count()) return FALSE;
    *lpRect = RectDeQt(b->tabRect(nItem));
    return TRUE;
}

void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) const
{
    QTabBar* b = Barre(GetWidget());
    if (!b || !lpRect) return;
    // The height of a row of tabs, tabs or not: a dialog lays its pages out before it adds the
    // tabs, and a bar without tabs has no height of its own (the pages then covered the tabs).
    int hauteur = b->sizeHint().height();
    // A throwaway bar with the same font and shape and one tab supplies the height that the empty
    // bar lacks.
    if (b->count() == 0) {
        QTabBar mesure;
        mesure.setFont(b->font());
        mesure.setShape(b->shape());
        mesure.addTab("X");
        hauteur = mesure.sizeHint().height();
    }
    const bool bas = b->shape() == QTabBar::RoundedSouth;
    // Only the edge next to the tabs moves. With a height of 24, a control rectangle from 0 to 200
    // becomes a page area from 24 to 200, or from 0 to 176 with tabs at the bottom; bLarger
    // reverses the step.
    const int sens = bLarger ? -1 : 1;
    if (bas)
        lpRect->bottom -= sens * hauteur;
    else
        lpRect->top += sens * hauteur;
}
