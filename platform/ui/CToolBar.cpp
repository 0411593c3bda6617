/*
 * Keeps a list of button records as the reference and mirrors it into the actions of a QToolBar. A
 * change goes into the record first; AppliqueBouton then copies one record to its action, while
 * Reconstruit makes all the actions anew, as a new list or a button turned separator requires. At
 * idle OnUpdateCmdUI walks the records, and the answers of the update handlers come back through
 * CToolCmdUI into SetButtonStyle. Clicks and tooltip requests travel the other way, from Qt to the
 * owner window, looked up again through the toolbar's handle each time.
 */
#include "platform/ui/CToolBar.h"

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
END_MESSAGE_MAP()

namespace {

// The interface update of one button.
class CToolCmdUI : public CCmdUI {
public:
    // Changes the disabled bit alone, so check and hidden bits survive, and goes through
    // SetButtonStyle so that record and action change together.
    void Enable(BOOL actif) override
    {
        m_bEnableChanged = TRUE;
        auto* barre = static_cast<CToolBar*>(m_pOther);
        UINT style = barre->GetButtonStyle(int(m_nIndex)) & ~TBBS_DISABLED;
        if (!actif) style |= TBBS_DISABLED;
        barre->SetButtonStyle(int(m_nIndex), style);
    }
    // Takes 1 for checked, 2 for indeterminate, another value for unchecked. Both state bits are
    // cleared first, so going from 2 to 1 leaves only TBBS_CHECKED. TBBS_CHECKBOX is added even
    // when unchecking, because AppliqueBouton makes an action checkable only with that bit.
    void SetCheck(int coche) override
    {
        auto* barre = static_cast<CToolBar*>(m_pOther);
        UINT style = barre->GetButtonStyle(int(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (coche == 1) style |= TBBS_CHECKED;
        if (coche == 2) style |= TBBS_INDETERMINATE;
        barre->SetButtonStyle(int(m_nIndex), style | TBBS_CHECKBOX);
    }
    // Text set by an update handler does not reach the button; its label changes through
    // SetButtonText.
    void SetText(LPCTSTR) override {}
};

// Asks the owner of the toolbar for a button's tooltip (TTN_NEEDTEXT) when Qt wants one.
class FiltreBulle : public QObject {
public:
    FiltreBulle(HWND barre, QObject* parent) : QObject(parent), m_hBarre(barre) {}

protected:
    // False lets the event go on to the button; true ends it here, so that Qt does not show its
    // own tooltip, taken from the action, instead.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip) return false;
        auto* bouton = qobject_cast<QToolButton*>(objet);
        CWnd* barre = CWnd::FromHandle(m_hBarre);
        if (!bouton || !bouton->defaultAction() || !barre) return false;
        if (auto* outils = dynamic_cast<CToolBar*>(barre); outils && !outils->IsBulles()) {
            QToolTip::hideText();
            return true;
        }
        const UINT id = bouton->defaultAction()->data().toUInt();
        CWnd* proprietaire = barre->GetOwner();
        TOOLTIPTEXTA demande{};
        demande.hdr.hwndFrom = m_hBarre;
        demande.hdr.idFrom = id;
        demande.hdr.code = TTN_NEEDTEXTA;
        // The call must be synchronous: the owner fills a local structure that is read right
        // after. It may answer with a pointer in lpszText or with characters in szText; both start
        // zeroed, so no answer means an empty text and a hidden tooltip.
        if (proprietaire) proprietaire->SendMessage(WM_NOTIFY, id, LPARAM(&demande));
        const char* texte = demande.lpszText ? demande.lpszText : demande.szText;
        auto* aide = static_cast<QHelpEvent*>(e);
        if (texte && *texte)
            QToolTip::showText(aide->globalPos(), QtAffiche(texte), bouton);
        else
            QToolTip::hideText();
        return true;
    }

private:
    HWND m_hBarre;
};

} // namespace

CToolBar::CToolBar() = default;

CToolBar::~CToolBar()
{
    // The strip's cells are owned here; the actions hold pixmaps made from them, not these
    // pointers.
    for (QImage* i : m_images) delete i;
}

QWidget* CToolBar::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* barre = new NCWidgetPont<QToolBar>(this, parent);
    barre->setIconSize(QSize(m_tailleImage.cx, m_tailleImage.cy));
    barre->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (cs.style & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) barre->setOrientation(Qt::Vertical);
    return barre;
}

QToolBar* CToolBar::GetBarreQt() const { return qobject_cast<QToolBar*>(GetWidget()); }

void CToolBar::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    if (QToolBar* barre = GetBarreQt()) barre->setWindowTitle(QtAffiche(texte));
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(0, 0, 0, 0), nID);
}

// The control style and the borders have no effect here. The bar style keeps only the CBRS bits
// listed, and the window itself gets visibility, disabled state and alignment from dwStyle.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    m_dwBarStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                              CBRS_SIZE_FIXED | CBRS_FLOATING | CBRS_GRIPPER);
    const DWORD fenetre = (dwStyle & (WS_VISIBLE | WS_DISABLED)) | WS_CHILD | (dwStyle & CBRS_ALIGN_ANY);
    if (!CWnd::CreateEx(0, "ToolbarWindow32", nullptr, fenetre, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
    SetOwner(pParentWnd);
    if (QToolBar* barre = GetBarreQt()) {
        // QMainWindow saves and restores toolbar positions by object name, so the name must differ
        // between the bars of one frame; it is derived from nID.
        barre->setObjectName(QStringLiteral("barre%1").arg(nID));
        if (auto* cadre = qobject_cast<QMainWindow*>(barre->parentWidget())) {
            const Qt::ToolBarArea cote = (dwStyle & CBRS_ALIGN_BOTTOM)  ? Qt::BottomToolBarArea
                                         : (dwStyle & CBRS_ALIGN_LEFT)  ? Qt::LeftToolBarArea
                                         : (dwStyle & CBRS_ALIGN_RIGHT) ? Qt::RightToolBarArea
                                                                        : Qt::TopToolBarArea;
            cadre->addToolBar(cote, barre);
            barre->setVisible((dwStyle & WS_VISIBLE) != 0);
        }
    }
    return TRUE;
}

// The order matters: the image size must be known before LoadBitmap cuts the strip, and the
// buttons must exist before SetImages hands out the icons. A 16 by 15 image gives a 23 by 22
// button, the same as the defaults. A missing bitmap still returns TRUE, with buttons but no new
// images.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const NCModuleRessources* r = AfxGetRessources();
    const NCRessourceBarreOutils* barre = r ? r->GetBarreOutils(nIDResource) : nullptr;
    if (!barre) return FALSE;
    m_tailleImage = SIZE{barre->largeur, barre->hauteur};
    m_tailleBouton = SIZE{barre->largeur + 7, barre->hauteur + 7};
    if (QToolBar* q = GetBarreQt()) q->setIconSize(QSize(barre->largeur, barre->hauteur));
    if (!SetButtons(barre->boutons.data(), int(barre->boutons.size()))) return FALSE;
    LoadBitmap(nIDResource);
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    const QImage bande = ImageDeRessource(nIDResource);
    return bande.isNull() ? FALSE : SetImages(bande);
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    const QImage bande = ImageDeSection(hbmImageWell);
    return bande.isNull() ? FALSE : SetImages(bande);
}

BOOL CToolBar::SetImages(const QImage& bande)
{
    if (bande.isNull() || m_tailleImage.cx <= 0 || m_tailleImage.cy <= 0) return FALSE;
    for (QImage* i : m_images) delete i;
    m_images.clear();
    const QImage transparente = FondTransparent(bande);
    // Only whole cells are taken: a strip 50 wide with cells of 16 gives images at 0, 16 and 32,
    // and the last 2 columns are dropped.
    for (int x = 0; x + m_tailleImage.cx <= bande.width(); x += m_tailleImage.cx)
        m_images.push_back(new QImage(transparente.copy(x, 0, m_tailleImage.cx, m_tailleImage.cy)));
    for (int i = 0; i < GetCount(); ++i) AppliqueBouton(i);
    return TRUE;
}

// Image numbers count the real buttons only, since the strip has no cell for a separator: ids 100,
// 0, 101 get images 0, -1, 1. Without an id array every entry becomes a separator.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    m_boutons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        Bouton b;
        b.id = lpIDArray ? lpIDArray[i] : 0;
        b.style = b.id == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
        b.image = b.id == 0 ? -1 : image++;
        m_boutons.push_back(b);
    }
    Reconstruit();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_tailleBouton = sizeButton;
    m_tailleImage = sizeImage;
    if (QToolBar* barre = GetBarreQt()) barre->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
}

void CToolBar::Reconstruit()
{
    QToolBar* barre = GetBarreQt();
    if (!barre) return;
    barre->clear();
    const HWND h = m_hWnd;
    for (size_t i = 0; i < m_boutons.size(); ++i) {
        Bouton& b = m_boutons[i];
        if (b.style & TBBS_SEPARATOR) {
            b.action = barre->addSeparator();
            continue;
        }
        b.action = barre->addAction(QString());
        b.action->setData(b.id);
        const UINT id = b.id;
        // The lambda holds the handle and the id by value, never the record, which moves when the
        // list changes. The command is posted, so its handler runs after Qt has finished with the
        // click and may itself change the toolbar. Qt emits triggered for a user's click but not
        // for setChecked, so state updates send no command.
        QObject::connect(b.action, &QAction::triggered, b.action, [h, id] {
            CWnd* w = CWnd::FromHandle(h);
            CWnd* proprietaire = w ? w->GetOwner() : nullptr;
            if (proprietaire) ::PostMessage(proprietaire->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        });
        // The filter is a child of the button's widget and is destroyed with it.
        if (QWidget* bouton = barre->widgetForAction(b.action)) bouton->installEventFilter(new FiltreBulle(h, bouton));
        AppliqueBouton(int(i));
    }
}

// Copies one record to its Qt action; without an action, as before the bar exists, the record
// simply waits. A button whose image number has no cell keeps the icon it had.
void CToolBar::AppliqueBouton(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Bouton& b = m_boutons[size_t(nIndex)];
    if (!b.action) return;
    if (!(b.style & TBBS_SEPARATOR)) {
        if (b.image >= 0 && size_t(b.image) < m_images.size())
            b.action->setIcon(QIcon(QPixmap::fromImage(*m_images[size_t(b.image)])));
        b.action->setText(QtSansMnemonique(b.texte));
        b.action->setEnabled(!(b.style & TBBS_DISABLED));
        const bool coche = (b.style & TBBS_CHECKBOX) != 0;
        // The action must be checkable before its check mark is set.
        b.action->setCheckable(coche);
        if (coche) b.action->setChecked((b.style & TBBS_CHECKED) != 0);
        if (QToolBar* barre = GetBarreQt())
            if (QToolButton* bouton = qobject_cast<QToolButton*>(barre->widgetForAction(b.action)))
                bouton->setToolButtonStyle(b.texte.IsEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
    b.action->setVisible(!(b.style & TBBS_HIDDEN));
}

// Gives the first button with the id, or -1; separators are passed over, so looking for 0 does not
// find one.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_boutons.size(); ++i)
        if (m_boutons[i].id == nIDFind && !(m_boutons[i].style & TBBS_SEPARATOR)) return int(i);
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount()) return 0;
    return m_boutons[size_t(nIndex)].id;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount()) return 0;
    return m_boutons[size_t(nIndex)].style;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Bouton& b = m_boutons[size_t(nIndex)];
    // A click toggles a checkable action by itself: an unchanged style must still take it back.
    const bool qtEnAccord =
        !b.action || !b.action->isCheckable() || b.action->isChecked() == ((nStyle & TBBS_CHECKED) != 0);
    // Idle updates come here for each button, so an unchanged one is left alone. If a handler
    // keeps a box unchecked and the user clicks it, the style is equal but isChecked() is true:
    // the two disagree and AppliqueBouton removes the mark.
    if (b.style == nStyle && qtEnAccord) return;
    b.style = nStyle;
    AppliqueBouton(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = nStyle = 0;
        iImage = -1;
        return;
    }
    const Bouton& b = m_boutons[size_t(nIndex)];
    nID = b.id;
    nStyle = b.style;
    iImage = b.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Bouton& b = m_boutons[size_t(nIndex)];
    const bool separateur = (b.style & TBBS_SEPARATOR) != 0;
    b.id = nID;
    b.style = nStyle;
    b.image = iImage;
    // A separator and a button are different kinds of action, so passing from one to the other
    // needs the whole bar rebuilt; otherwise the existing action is enough.
    if (separateur != ((nStyle & TBBS_SEPARATOR) != 0))
        Reconstruit();
    else
        AppliqueBouton(nIndex);
}

// A null text counts as empty, which brings the button back to its icon alone.
BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    m_boutons[size_t(nIndex)].texte = lpszText ? lpszText : "";
    AppliqueBouton(nIndex);
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex < 0 || nIndex >= GetCount() ? CString() : m_boutons[size_t(nIndex)].texte;
}

// The rectangle is in the toolbar's own coordinates and stays all zero for a bad index or when
// there is no widget for the action.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!lpRect) return;
    *lpRect = RECT{0, 0, 0, 0};
    QAction* action = GetAction(nIndex);
    QToolBar* barre = GetBarreQt();
    if (!action || !barre) return;
    if (QWidget* w = barre->widgetForAction(action)) *lpRect = RectDeQt(w->geometry());
}

QAction* CToolBar::GetAction(int nIndex) const
{
    return nIndex < 0 || nIndex >= GetCount() ? nullptr : m_boutons[size_t(nIndex)].action;
}

// One CCmdUI object serves all the buttons: index and id are set anew before each DoUpdate, and
// the handler's Enable or SetCheck uses that index to find the record to change.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI etat;
    etat.m_pOther = this;
    etat.m_nIndexMax = UINT(GetCount());
    for (etat.m_nIndex = 0; etat.m_nIndex < etat.m_nIndexMax; ++etat.m_nIndex) {
        const Bouton& b = m_boutons[etat.m_nIndex];
        if (b.style & TBBS_SEPARATOR) continue;
        etat.m_nID = b.id;
        etat.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
