/*
 * Builds the pane as a QDockWidget around one inner widget, which stands for the client area.
 * Create goes through CWnd::CreateEx, then names, docks and shows the dock that CreeWidget makes.
 * The dock is not stored but cast from GetWidget at each use, so Ancre, Flotte, IsFloating and
 * AppliqueTexte test it for null.
 */
#include "platform/ui/SECControlBar.h"

#include <QDockWidget>
#include <QMainWindow>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(SECControlBar, CControlBar)

BEGIN_MESSAGE_MAP(SECControlBar, CControlBar)
END_MESSAGE_MAP()

SECControlBar::SECControlBar() = default;

SECControlBar::~SECControlBar() = default;

QWidget* SECControlBar::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* dock = new NCWidgetPont<QDockWidget>(this, parent);
    m_pInterieur = new QWidget(dock);
    dock->setWidget(m_pInterieur);
    QDockWidget::DockWidgetFeatures fonctions = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    // The close button is missing only when the gripper style comes without the gripper close
    // style: 0x10 gives none, while 0, 0x20 and 0x30 give one.
    if (!(cs.dwExStyle & CBRS_EX_GRIPPER) || (cs.dwExStyle & CBRS_EX_GRIPPER_CLOSE))
        fonctions |= QDockWidget::DockWidgetClosable;
    dock->setFeatures(fonctions);
    return dock;
}

QDockWidget* SECControlBar::GetDockQt() const { return qobject_cast<QDockWidget*>(GetWidget()); }

// Until CreeWidget has set the inner widget, the outer one answers.
QWidget* SECControlBar::GetWidgetClient() const { return m_pInterieur ? m_pInterieur : GetWidget(); }

QSize SECControlBar::TailleClient() const { return m_pInterieur ? m_pInterieur->size() : CControlBar::TailleClient(); }

BOOL SECControlBar::Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID)
{
    // The style word carries bar bits and window bits together: the first are kept here, the
    // second go to CreateEx, with WS_CHILD added whether given or not.
    m_dwBarStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_dwStyleBarreEtendu = dwExStyle;
    const DWORD fenetre = (dwStyle & (WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) | WS_CHILD;
    if (!CWnd::CreateEx(dwExStyle, "SECControlBar", lpszWindowName, fenetre, CRect(0, 0, 200, 200), pParentWnd, nID))
        return FALSE;
    SetOwner(pParentWnd);
    QDockWidget* dock = GetDockQt();
    // QMainWindow tells docks apart by object name when it saves and restores its layout; id 7
    // gives panneau7.
    dock->setObjectName(QStringLiteral("panneau%1").arg(nID));
    if (auto* cadre = dynamic_cast<CFrameWnd*>(pParentWnd)) {
        // The sides are tested in this order, so right and top together dock at the right, and
        // none of the three means left.
        const Qt::DockWidgetArea zone = (dwStyle & CBRS_ALIGN_RIGHT)    ? Qt::RightDockWidgetArea
                                        : (dwStyle & CBRS_ALIGN_TOP)    ? Qt::TopDockWidgetArea
                                        : (dwStyle & CBRS_ALIGN_BOTTOM) ? Qt::BottomDockWidgetArea
                                                                        : Qt::LeftDockWidgetArea;
        Ancre(cadre, zone);
    }
    // Comes after the docking, so that WS_VISIBLE has the last word on whether the pane shows.
    dock->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

void SECControlBar::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    if (QDockWidget* dock = GetDockQt()) dock->setWindowTitle(QtAffiche(texte));
}

void SECControlBar::GetInsideRect(CRect& rect) const
{
    const QSize s = TailleClient();
    rect = CRect(0, 0, s.width(), s.height());
}

BOOL SECControlBar::IsFloating() const
{
    QDockWidget* dock = GetDockQt();
    return dock && dock->isFloating();
}

void SECControlBar::Ancre(CFrameWnd* cadre, Qt::DockWidgetArea zone)
{
    QMainWindow* fenetre = cadre ? cadre->GetCadreQt() : nullptr;
    QDockWidget* dock = GetDockQt();
    if (!fenetre || !dock) return;
    const bool visible = dock->isVisibleTo(fenetre) || !dock->parentWidget() || dock->parentWidget() == fenetre;
    Qt::DockWidgetAreas permis;
    const DWORD sides = GetDockingPermis();
    // Each permitted side adds one Qt area; together they limit where the user can drop the pane.
    if (sides & CBRS_ALIGN_LEFT) permis |= Qt::LeftDockWidgetArea;
    if (sides & CBRS_ALIGN_RIGHT) permis |= Qt::RightDockWidgetArea;
    if (sides & CBRS_ALIGN_TOP) permis |= Qt::TopDockWidgetArea;
    if (sides & CBRS_ALIGN_BOTTOM) permis |= Qt::BottomDockWidgetArea;
    dock->setAllowedAreas(permis);
    dock->setFloating(false);
    fenetre->addDockWidget(zone, dock);
    if (!visible) dock->hide();
}

void SECControlBar::Flotte(CFrameWnd*, CPoint point)
{
    QDockWidget* dock = GetDockQt();
    if (!dock) return;
    // Floating first makes the dock a window of its own, so the move takes screen coordinates.
    dock->setFloating(true);
    dock->move(point.x, point.y);
    dock->show();
}
