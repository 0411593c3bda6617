/*
 * Shows windows as the tabs of a QTabWidget and lets several tabs share one window. m_onglets
 * keeps the window handles in tab order and has to follow each insertion and removal made in Qt.
 * m_supports maps a holder widget to the window it stands for; as a widget has one parent at a
 * time, PlacePartagee moves a shared window into the current tab's holder. Place, RemoveTab and
 * ActivateTab raise m_bChangementProgramme around their Qt calls, so that NoteActivation does not
 * report those changes to the parent.
 */
#include "platform/ui/SECTabWnd.h"

#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(SECTabWnd, CWnd)

BEGIN_MESSAGE_MAP(SECTabWnd, CWnd)
END_MESSAGE_MAP()

SECTabWnd::SECTabWnd() = default;

SECTabWnd::~SECTabWnd() = default;

BOOL SECTabWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    CRect zone;
    if (pParentWnd) pParentWnd->GetClientRect(&zone);
    return CWnd::Create("SECTabWnd", nullptr, dwStyle | WS_CHILD, zone, pParentWnd, nID);
}

namespace {

// The holder of a window in one of the tabs that show it: the window fills it.
QWidget* NouveauSupport()
{
    auto* support = new QWidget;
    auto* disposition = new QVBoxLayout(support);
    disposition->setContentsMargins(0, 0, 0, 0);
    return support;
}

} // namespace

QWidget* SECTabWnd::CreeWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* onglets = new NCWidgetPont<QTabWidget>(this, parent);
    onglets->setTabPosition(QTabWidget::South);
    onglets->setDocumentMode(true);
    // The windows wait here between their creation and their tab.
    m_pAttente = new QWidget(onglets);
    // Being a child of the tab widget, the waiting area is destroyed with it; being hidden, it
    // keeps the windows in it from showing.
    m_pAttente->hide();
    QObject::connect(onglets, &QTabWidget::currentChanged, onglets, [onglets](int index) {
        // The window is looked up at each signal, and nothing happens when the widget no longer
        // leads to a SECTabWnd.
        if (auto* t = dynamic_cast<SECTabWnd*>(NCPont::FenetreExacte(onglets))) t->NoteActivation(index);
    });
    return onglets;
}

LRESULT SECTabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransmetNotification(message, wParam, lParam, GetParent());
}

// Null when there is no widget or it is not a tab widget; the methods below test for it before
// they use it.
QTabWidget* SECTabWnd::GetOngletsQt() const { return qobject_cast<QTabWidget*>(GetWidget()); }

BOOL SECTabWnd::EnableTab(int nIndex, BOOL bEnable)
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || nIndex < 0 || nIndex >= onglets->count()) return FALSE;
    onglets->setTabEnabled(nIndex, bEnable != FALSE);
    return TRUE;
}

BOOL SECTabWnd::IsTabEnabled(int nIndex) const
{
    const QTabWidget* onglets = GetOngletsQt();
    return onglets && nIndex >= 0 && nIndex < onglets->count() && onglets->isTabEnabled(nIndex);
}

// Before CreeWidget has made the waiting area, the widget itself serves.
QWidget* SECTabWnd::GetWidgetClient() const { return m_pAttente ? m_pAttente : GetWidget(); }

void SECTabWnd::NoteActivation(int nIndex)
{
    PlacePartagee(nIndex);
    AppliquePolices();
    // The placement and the fonts above follow program changes too; only the notification is held
    // back. Qt gives -1 when no tab is left.
    if (m_bChangementProgramme || nIndex < 0) return;
    NMHDR n{};
    NotifieParent(&n, TCN_SELCHANGE);
}

int SECTabWnd::AddTab(CWnd* pWnd, LPCTSTR lpszLabel, UINT nIDBitmap) { return Place(pWnd, -1, lpszLabel, nIDBitmap); }

int SECTabWnd::InsertTab(CWnd* pWnd, int nIndex, LPCTSTR lpszLabel, UINT nIDBitmap)
{
    // A position outside the existing tabs means the end: with 3 tabs, 1 inserts before the
    // second, while -1 and 3 append.
    return Place(pWnd, nIndex < 0 || nIndex >= GetTabCount() ? -1 : nIndex, lpszLabel, nIDBitmap);
}

// Returns the index of the new tab, or -1 when the tab widget, the window or the window's own
// widget is missing.
int SECTabWnd::Place(CWnd* pWnd, int nIndex, LPCTSTR lpszLabel, UINT nIDBitmap)
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || !pWnd || !pWnd->GetWidgetExterieur()) return -1;
    QWidget* page = pWnd->GetWidgetExterieur();
    // Adding a first tab makes Qt signal a change of tab before m_onglets has its entry. The flag
    // keeps the parent from being notified in that state, and also during the exchange below.
    m_bChangementProgramme = true;
    // A window that a tab shows already: that tab and the new one each get a holder.
    if (const int premier = onglets->indexOf(page); premier >= 0) {
        // This happens at a window's second tab only. From the third on the window is inside a
        // holder, indexOf no longer finds it, and the search of m_supports below does.
        QWidget* support = NouveauSupport();
        // removeTab loses the text, the icon and the enabled state, and can move the current
        // index, so all four are saved and put back.
        const QString texte = onglets->tabText(premier);
        const QIcon icone = onglets->tabIcon(premier);
        const bool actif = onglets->isTabEnabled(premier);
        const int courant = onglets->currentIndex();
        onglets->removeTab(premier);
        onglets->insertTab(premier, support, icone, texte);
        onglets->setTabEnabled(premier, actif);
        // The layout makes the holder the window's new parent, which takes it out of the tab
        // widget.
        support->layout()->addWidget(page);
        m_supports[support] = page;
        onglets->setCurrentIndex(courant);
    }
    // True after the exchange above, or when a holder from an earlier tab still stands for this
    // window.
    bool partagee = false;
    for (const auto& [support, fenetre] : m_supports) partagee = partagee || fenetre == page;
    QWidget* contenu = page;
    if (partagee) {
        contenu = NouveauSupport();
        // The new holder stays empty for now; the window enters it when its tab is current.
        m_supports[contenu] = page;
    }
    const QString texte = QtSansMnemonique(lpszLabel);
    const int index = nIndex < 0 ? onglets->addTab(contenu, texte) : onglets->insertTab(nIndex, contenu, texte);
    m_bChangementProgramme = false;
    // Only the current tab's page shows (a page in a holder shows with its holder); the others
    // wait hidden until their tab comes up, or the dialog's pages would be drawn over each other.
    if (partagee || onglets->currentWidget() == contenu)
        page->show();
    else
        page->hide();
    PlacePartagee(onglets->currentIndex());
    // Uses the index Qt returned, which is the real one after an append too. Inserting C at 1
    // among A, B gives A, C, B in both lists.
    m_onglets.insert(m_onglets.begin() + index, pWnd->m_hWnd);
    if (nIDBitmap) SetTabIcon(index, nIDBitmap);
    AppliquePolices();
    return index;
}

void SECTabWnd::PlacePartagee(int nIndex)
{
    QTabWidget* onglets = GetOngletsQt();
    QWidget* support = onglets && nIndex >= 0 ? onglets->widget(nIndex) : nullptr;
    // A null support is not a key of the map, so this lookup also turns away a negative index. A
    // tab that holds its window directly is not found either, and needs no move.
    const auto trouve = m_supports.find(support);
    if (trouve == m_supports.end() || !trouve->second) return;
    // Moving the window empties the holder it was in, which gets it back when its own tab comes
    // up.
    if (trouve->second->parentWidget() != support) support->layout()->addWidget(trouve->second);
    // Shown as a tab's own window is when its tab comes up, even if it was hidden meanwhile.
    trouve->second->show();
}

BOOL SECTabWnd::RemoveTab(int nIndex)
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || nIndex < 0 || nIndex >= onglets->count()) return FALSE;
    // Taken before the removal, after which the same index means the next tab.
    QWidget* page = onglets->widget(nIndex);
    m_bChangementProgramme = true;
    // Qt does not delete the page here. If the current tab changes, the signal can already move a
    // shared window into another holder.
    onglets->removeTab(nIndex);
    m_bChangementProgramme = false;
    if (const auto trouve = m_supports.find(page); trouve != m_supports.end()) {
        // The holder goes; its window waits unless another tab shows it.
        QWidget* fenetre = trouve->second;
        // The entry goes before the holder is deleted, so that PlacePartagee cannot find a dead
        // widget as a key.
        m_supports.erase(trouve);
        // Deleting a holder would delete the window inside it, so the window moves out first. When
        // another holder has it already, it stays there.
        if (fenetre && fenetre->parentWidget() == page) fenetre->setParent(m_pAttente);
        delete page;
        // The current tab may share the window that has just been set aside, and then takes it
        // back.
        PlacePartagee(onglets->currentIndex());
    } else {
        page->setParent(m_pAttente);
    }
    m_onglets.erase(m_onglets.begin() + nIndex);
    return TRUE;
}

void SECTabWnd::ActivateTab(int nIndex)
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || nIndex < 0 || nIndex >= onglets->count()) return;
    m_bChangementProgramme = true;
    // When the index changes, Qt calls NoteActivation from inside this call, which brings a shared
    // window into the tab.
    onglets->setCurrentIndex(nIndex);
    m_bChangementProgramme = false;
    AppliquePolices();
}

void SECTabWnd::ActivateTab(CWnd* pWnd)
{
    for (size_t i = 0; i < m_onglets.size(); ++i)
        if (pWnd && m_onglets[i] == pWnd->m_hWnd) ActivateTab(int(i));
}

BOOL SECTabWnd::GetActiveTab(int& nIndex) const
{
    QTabWidget* onglets = GetOngletsQt();
    // The index is written even on failure, as -1.
    nIndex = onglets ? onglets->currentIndex() : -1;
    return nIndex >= 0;
}

CWnd* SECTabWnd::GetActiveWnd() const
{
    int index = -1;
    return GetActiveTab(index) ? GetTabWnd(index) : nullptr;
}

CWnd* SECTabWnd::GetTabWnd(int nIndex) const
{
    // The tabs are kept as handles, so the window object is found again at each call.
    return nIndex < 0 || size_t(nIndex) >= m_onglets.size() ? nullptr : FromHandle(m_onglets[size_t(nIndex)]);
}

int SECTabWnd::GetTabCount() const { return int(m_onglets.size()); }

BOOL SECTabWnd::RenameTab(int nIndex, LPCTSTR lpszLabel)
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || nIndex < 0 || nIndex >= onglets->count()) return FALSE;
    onglets->setTabText(nIndex, QtSansMnemonique(lpszLabel));
    return TRUE;
}

CString SECTabWnd::GetTabLabel(int nIndex) const
{
    QTabWidget* onglets = GetOngletsQt();
    if (!onglets || nIndex < 0 || nIndex >= onglets->count()) return CString();
    return TexteDeQt(onglets->tabText(nIndex));
}

BOOL SECTabWnd::SetTabIcon(int nIndex, UINT nIDBitmap)
{
    QTabWidget* onglets = GetOngletsQt();
    const QImage image = ImageDeRessource(nIDBitmap);
    // On failure the tab stays without a new icon; Place ignores the result, so a missing picture
    // does not prevent a tab.
    if (!onglets || image.isNull() || nIndex < 0 || nIndex >= onglets->count()) return FALSE;
    onglets->setTabIcon(nIndex, QIcon(QPixmap::fromImage(FondTransparent(image))));
    return TRUE;
}

void SECTabWnd::SetFontActiveTab(CFont* pFont)
{
    // Only the pointer is kept, and later tab changes use it again: the font must outlive its use
    // here.
    m_pPoliceActive = pFont;
    AppliquePolices();
}

void SECTabWnd::SetFontInactiveTab(CFont* pFont)
{
    m_pPoliceInactive = pFont;
    AppliquePolices();
}

void SECTabWnd::AppliquePolices()
{
    QTabWidget* onglets = GetOngletsQt();
    // With neither font given, the tab bar keeps the one it has.
    if (!onglets || (!m_pPoliceActive && !m_pPoliceInactive)) return;
    // Qt draws every tab in the tab bar's font: the active tab's font serves.
    onglets->tabBar()->setFont(PoliceDe(m_pPoliceActive ? m_pPoliceActive : m_pPoliceInactive, onglets->font()));
}
