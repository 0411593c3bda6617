// The docking frame of the test application: a workspace pane with two tabs docked at the
// left, and document views in MDI children or in dockable frames.
#include "platform/ui/SECMDIFrameWnd.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/ui/CDocument.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECControlBar.h"
#include "platform/ui/SECDockableFrame.h"
#include "platform/ui/SECMDIChildWnd.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"

// Has to stay outside the unnamed namespace: declared inside it, the name would have internal
// linkage and mean another function.
const NCModuleRessources& RessourcesEssai();

namespace {

constexpr UINT ID_ESSAI_VUE = 32771;
// The two list ids must stay next to each other, with the tab window's id outside them: the
// frame's message map handles the whole range from ID_FICHIERS to ID_FONCTIONS with one entry.
constexpr UINT ID_ONGLETS = 201, ID_FICHIERS = 202, ID_FONCTIONS = 203;

// Empty, but it needs the dynamic creation macros because the document template builds it from its
// runtime class.
class CDocumentAncre : public CDocument {
    DECLARE_DYNCREATE(CDocumentAncre)
};
IMPLEMENT_DYNCREATE(CDocumentAncre, CDocument)

class CVueAncre : public CView {
    DECLARE_DYNCREATE(CVueAncre)
public:
    // Counts the ID_ESSAI_VUE commands this view received. With two views on one document, the
    // counts tell which of them the frame routed a command to.
    int commandes = 0;
    void OnDraw(CDC*) override {}
    void Commande() { ++commandes; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CVueAncre, CView)
BEGIN_MESSAGE_MAP(CVueAncre, CView)
ON_COMMAND(ID_ESSAI_VUE, Commande)
END_MESSAGE_MAP()

// A pane whose tab window fills its inside, as the program's panes do.
class CEspaceTravail : public SECControlBar {
public:
    SECTabWnd onglets;
    // The base class handles the new size first, then the inside rectangle is read and given to
    // the tab window.
    void OnSize(UINT nType, int cx, int cy)
    {
        SECControlBar::OnSize(nType, cx, cy);
        CRect dedans;
        GetInsideRect(dedans);
        // The pane is created before its tab window, so a size message can come while there is no
        // window to move yet.
        if (onglets.m_hWnd) onglets.MoveWindow(&dedans);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CEspaceTravail, SECControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

class CCadreAncrage : public SECMDIFrameWnd {
    DECLARE_DYNCREATE(CCadreAncrage)
public:
    CEspaceTravail espace;
    // Another name for the pane's own tab window, not a second window.
    SECTabWnd& onglets = espace.onglets;
    CListBox fichiers, fonctions;
    // Codes of the notifications from the tab window, in order of arrival.
    std::vector<UINT> notifications;
    // Ids of the lists that were double-clicked, one entry for each notification.
    std::vector<UINT> commandesListes;

    // Builds from the outside in, since each window needs its parent: the pane in the frame, the
    // tab window in the pane, the lists in the tab window. A return of -1 makes the creation of
    // the frame fail. The pane is docked last, once its content exists.
    int OnCreate(LPCREATESTRUCT lpcs) override
    {
        if (SECMDIFrameWnd::OnCreate(lpcs) == -1) return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!espace.Create(this, "Workspace")) return -1;
        if (!onglets.Create(&espace, WS_CHILD | WS_VISIBLE, ID_ONGLETS)) return -1;
        const CRect r(0, 0, 10, 10);
        // LBS_NOTIFY is what makes a list box report double clicks to its parent; without it Liste
        // would not be called. The 10 x 10 rectangle is only a starting size, as the tab window
        // resizes the list to fill its tab.
        if (!fichiers.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, r, &onglets, ID_FICHIERS)) return -1;
        if (!fonctions.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, r, &onglets, ID_FONCTIONS)) return -1;
        // The order sets the indices the tests use: Files is tab 0 and the one shown at the start,
        // Functions is tab 1.
        onglets.AddTab(&fichiers, "Files");
        onglets.AddTab(&fonctions, "Functions");
        DockControlBarEx(&espace, AFX_IDW_DOCKBAR_LEFT, 0, 0, 1.0f, 200);
        return 0;
    }
    // Records only what comes from the tab window, then passes everything on, so the base class's
    // routing and result are unchanged.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
        if (entete->idFrom == ID_ONGLETS) notifications.push_back(entete->code);
        return SECMDIFrameWnd::OnNotify(wParam, lParam, pResult);
    }
    // A range handler receives the id of the control, which tells the two lists apart.
    void Liste(UINT id) { commandesListes.push_back(id); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CCadreAncrage, SECMDIFrameWnd)
BEGIN_MESSAGE_MAP(CCadreAncrage, SECMDIFrameWnd)
ON_WM_CREATE()
ON_CONTROL_RANGE(LBN_DBLCLK, ID_FICHIERS, ID_FONCTIONS, Liste)
END_MESSAGE_MAP()

class CApplicationAncrage : public CWinApp {
public:
    CApplicationAncrage() : CWinApp("EssaiAncrage") {}
    // Kept so that the tests can ask the template itself for a docking frame or for a move between
    // docked and child frames.
    SECMultiDocTemplate* modele = nullptr;
    BOOL InitInstance() override
    {
        // Set before anything is loaded, because the frame and the template find their resources
        // by number.
        SetRessources(&RessourcesEssai());
        modele = new SECMultiDocTemplate(131, RUNTIME_CLASS(CDocumentAncre), RUNTIME_CLASS(SECMDIChildWnd),
                                         RUNTIME_CLASS(CVueAncre));
        AddDocTemplate(modele);
        auto* cadre = new CCadreAncrage;
        if (!cadre->LoadFrame(128)) return FALSE;
        // Set only once the frame has loaded, and read by the fixture to find the frame and to
        // close it.
        m_pMainWnd = cadre;
        cadre->MoveWindow(0, 0, 800, 600);
        cadre->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

// Starts a new application and main frame for each test by calling InitInstance directly. Events
// are handled only while a test waits or sends them itself.
class SECMDIFrameWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(application.InitInstance());
        cadre = static_cast<CCadreAncrage*>(application.m_pMainWnd);
        // The tests click at positions taken from the layout, so the window must be on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cadre->GetWidget()));
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped at a failed assertion, so there may be no main
        // window to close.
        if (CWnd* principal = application.m_pMainWnd) principal->SendMessage(WM_CLOSE);
        // Closing can leave deletions queued with deleteLater. They are carried out here, so no
        // widget of this test lives on into the next, and the resources are withdrawn only
        // afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application.SetRessources(nullptr);
    }
    CApplicationAncrage application;
    CCadreAncrage* cadre = nullptr;
};

TEST_F(SECMDIFrameWndTest, WorkspacePaneWithTwoTabsIsDockedAtTheLeft)
{
    QDockWidget* dock = cadre->espace.GetDockQt();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(cadre->GetCadreQt()->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(cadre->espace.IsFloating());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Workspace"));
    EXPECT_EQ(cadre->onglets.GetTabCount(), 2);
    EXPECT_EQ(cadre->onglets.GetTabLabel(1), CString("Functions"));
    EXPECT_EQ(cadre->onglets.GetActiveWnd(), &cadre->fichiers);
    EXPECT_TRUE(cadre->fichiers.IsWindowVisible());
    // The tab window fills the pane's inside.
    CRect dedans;
    cadre->espace.GetInsideRect(dedans);
    EXPECT_GT(dedans.Width(), 20);
    EXPECT_EQ(cadre->onglets.GetWidget()->size(), QSize(dedans.Width(), dedans.Height()));

    // A tab the user picks shows its window; the frame, owner of the pane, hears of it.
    QTabBar* barre = cadre->onglets.GetOngletsQt()->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(1).center());
    EXPECT_EQ(cadre->onglets.GetActiveWnd(), &cadre->fonctions);
    EXPECT_TRUE(cadre->fonctions.IsWindowVisible());
    EXPECT_FALSE(cadre->fichiers.IsWindowVisible());
    // The list is compared whole, so it also shows that adding the tabs and docking the pane sent
    // no notification: the user's click sent the only one.
    EXPECT_EQ(cadre->notifications, std::vector<UINT>{TCN_SELCHANGE});
    // A control's notification in the pane reaches the frame's message map.
    cadre->fonctions.AddString("usinage");
    cadre->fonctions.SetCurSel(0);
    auto* liste = qobject_cast<QListWidget*>(cadre->fonctions.GetWidget());
    ASSERT_NE(liste, nullptr);
    // A double click is a click, then the second press.
    const QPoint element = liste->visualItemRect(liste->item(0)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, element);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, element);
    // One entry for two gestures: the plain click before the double click is not reported as a
    // double click.
    EXPECT_EQ(cadre->commandesListes, std::vector<UINT>{ID_FONCTIONS});
}

TEST_F(SECMDIFrameWndTest, ADockedViewTakesTheCommandsOnceActiveAndCanGoBackToAChildFrame)
{
    // Creates a document with its view in a child frame, which becomes the active one.
    application.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    CMDIChildWnd* enfant = cadre->MDIGetActive();
    ASSERT_NE(enfant, nullptr);
    CDocument* document = enfant->GetActiveDocument();
    auto* vueEnfant = static_cast<CVueAncre*>(enfant->GetActiveView());

    // Opens a second view on the same document, this time in a dockable frame, so that both views
    // can compete for the same command.
    CFrameWnd* ancre = application.modele->CreateDockingFrame(document, enfant);
    ASSERT_NE(ancre, nullptr);
    EXPECT_TRUE(ancre->IsKindOf(RUNTIME_CLASS(SECDockableFrame)));
    ancre->InitialUpdateFrame(document, TRUE);
    auto* vueAncree = dynamic_cast<CVueAncre*>(ancre->GetActiveView());
    ASSERT_NE(vueAncree, nullptr);
    EXPECT_EQ(vueAncree->GetDocument(), document);
    auto* barre = dynamic_cast<SECControlBar*>(ancre->GetParent());
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(cadre->GetCadreQt()->dockWidgetArea(barre->GetDockQt()), Qt::LeftDockWidgetArea);

    // The frame worked in last takes the commands of the main frame.
    QTest::mouseClick(vueAncree->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(cadre->GetCadreActif(), ancre);
    // The high word is 0, as for a command chosen in a menu.
    cadre->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ESSAI_VUE, 0), 0);
    EXPECT_EQ(vueAncree->commandes, 1);
    EXPECT_EQ(cadre->GetActiveDocument(), document);
    QTest::mouseClick(vueEnfant->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(cadre->GetCadreActif(), enfant);
    cadre->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ESSAI_VUE, 0), 0);
    EXPECT_EQ(vueEnfant->commandes, 1);
    // Still 1: the second command went to the child frame's view alone.
    EXPECT_EQ(vueAncree->commandes, 1);

    // The docked view moves into a child frame; its pane goes.
    CFrameWnd* nouveau = application.modele->BasculeAncrage(vueAncree);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_TRUE(nouveau->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
    // The view object itself moves. Its pointer stays valid and it keeps its document, so nothing
    // is created again but the frame around it.
    EXPECT_EQ(vueAncree->GetParentFrame(), nouveau);
    EXPECT_EQ(nouveau->GetActiveView(), vueAncree);
    Attend(10);
    // The first child frame and the one just made for the docked view.
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().size(), 2);
    EXPECT_EQ(vueAncree->GetDocument(), document);
}

} // namespace

TEST_F(SECMDIFrameWndTest, AWindowShownByTwoTabsMovesIntoTheTabPicked)
{
    SECTabWnd& onglets = cadre->onglets;
    // From the start only the current tab's window shows; the other waits for its tab.
    EXPECT_TRUE(cadre->fichiers.IsWindowVisible());
    EXPECT_FALSE(cadre->fonctions.IsWindowVisible());
    EXPECT_EQ(onglets.AddTab(&cadre->fichiers, "Files again"), 2);
    ASSERT_EQ(onglets.GetTabCount(), 3);
    EXPECT_EQ(onglets.GetTabLabel(0), CString("Files"));
    EXPECT_EQ(onglets.GetTabLabel(2), CString("Files again"));
    EXPECT_EQ(onglets.GetTabWnd(2), &cadre->fichiers);
    QTabBar* barre = onglets.GetOngletsQt()->tabBar();
    QWidget* liste = cadre->fichiers.GetWidget();
    // From tab 0, the order goes through tab 1 between the two tabs that share the window, then
    // jumps straight from 0 to 2, where the window has to change tabs without being hidden in
    // between by another.
    for (int i : {2, 1, 0, 2}) {
        SCOPED_TRACE(i);
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(i).center());
        int actif = -1;
        ASSERT_TRUE(onglets.GetActiveTab(actif));
        EXPECT_EQ(actif, i);
        // IsWindowVisible gives a BOOL, turned into a bool here to compare with the condition.
        // Tabs 0 and 2 both show the Files list, so only tab 1 hides it.
        EXPECT_EQ(cadre->fichiers.IsWindowVisible() != FALSE, i != 1);
        EXPECT_EQ(cadre->fonctions.IsWindowVisible() != FALSE, i == 1);
        if (i != 1) {
            // The list has one widget, which can sit in one page at a time, so it must have been
            // moved into the page of the tab picked.
            EXPECT_TRUE(onglets.GetOngletsQt()->widget(i)->isAncestorOf(liste));
            EXPECT_EQ(liste->size(), onglets.GetOngletsQt()->widget(i)->size()) << "the window fills its tab";
        }
    }
    // The second tab removed, the first shows the window again.
    EXPECT_TRUE(onglets.RemoveTab(2));
    // The removed tab was the current one. Activating tab 0 explicitly keeps the check independent
    // of which tab is chosen after a removal.
    onglets.ActivateTab(0);
    EXPECT_TRUE(cadre->fichiers.IsWindowVisible());
    EXPECT_TRUE(onglets.GetOngletsQt()->widget(0)->isAncestorOf(liste));
}

namespace {

// The Window menu's arrangements of three child frames in the 800 x 600 frame.
TEST_F(SECMDIFrameWndTest, TheWindowMenuCascadesTilesAndArrangesTheChildFrames)
{
    for (int i = 0; i < 3; ++i) application.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    QMdiArea* zone = cadre->GetZoneMDI();
    ASSERT_EQ(zone->subWindowList().size(), 3);
    Attend(10);
    // Child frames are placed in the viewport's coordinates, so its rectangle is the reference for
    // all the checks below.
    const QRect client = zone->viewport()->rect();
    QMdiSubWindow* active = zone->activeSubWindow();
    ASSERT_NE(active, nullptr);
    // Stacking order runs from the back window to the front one, so the last rectangle belongs to
    // the window on top.
    const auto places = [&] {
        std::vector<QRect> r;
        for (QMdiSubWindow* f : zone->subWindowList(QMdiArea::StackingOrder)) r.push_back(f->geometry());
        return r;
    };

    // Cascaded: each window most of the client area, one step further down and right, the
    // active one in front.
    cadre->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    std::vector<QRect> r = places();
    ASSERT_EQ(r.size(), 3u);
    // The step is measured, not fixed, as it may depend on the style. With a step of 25 the
    // corners would be at (0, 0), (25, 25) and (50, 50).
    const int pas = r[1].top() - r[0].top();
    EXPECT_GT(pas, 0);
    for (size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].topLeft(), QPoint(int(k) * pas, int(k) * pas)) << k;
        EXPECT_GE(r[k].height(), client.height() / 2) << k;
        EXPECT_LE(r[k].bottom(), client.bottom()) << k;
    }
    EXPECT_EQ(zone->subWindowList(QMdiArea::StackingOrder).back(), active);

    // Tiled: three columns side by side, or three rows one above the other, that fill the
    // client area.
    const struct {
        UINT commande;
        bool lignes;
    } mosaiques[] = {{ID_WINDOW_TILE_VERT, false}, {ID_WINDOW_TILE_HORZ, true}};
    for (const auto& m : mosaiques) {
        cadre->SendMessage(WM_COMMAND, m.commande, 0);
        r = places();
        // Stacking order says nothing about position once tiled. Columns share the same top, so
        // the left edge sorts them; rows are sorted by their top.
        std::sort(r.begin(), r.end(), [](const QRect& a, const QRect& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        int couvert = 0;
        for (const QRect& p : r) {
            EXPECT_EQ(m.lignes ? p.width() : p.height(), m.lignes ? client.width() : client.height()) << m.commande;
            couvert += m.lignes ? p.height() : p.width();
        }
        // The sizes must add up exactly, even when three does not divide the length: 800 pixels
        // could be shared as 267, 267 and 266.
        EXPECT_EQ(couvert, m.lignes ? client.height() : client.width()) << m.commande;
        // QRect's right() and bottom() are the last pixel inside, hence the + 1: a column 267 wide
        // starting at 0 ends at 266, and the next starts at 267.
        EXPECT_EQ(m.lignes ? r[1].top() : r[1].left(), m.lignes ? r[0].bottom() + 1 : r[0].right() + 1) << m.commande;
    }

    // Arranged: the minimized window goes to the bottom left corner; the others stay.
    QMdiSubWindow* reduite = zone->subWindowList().front();
    reduite->showMinimized();
    Attend(10);
    std::vector<QRect> autres;
    for (QMdiSubWindow* f : zone->subWindowList())
        if (f != reduite) autres.push_back(f->geometry());
    cadre->SendMessage(WM_COMMAND, ID_WINDOW_ARRANGE, 0);
    EXPECT_EQ(reduite->geometry().bottomLeft(), client.bottomLeft());
    std::vector<QRect> apres;
    for (QMdiSubWindow* f : zone->subWindowList())
        if (f != reduite) apres.push_back(f->geometry());
    // Both lists follow the default order, that of creation, so the rectangles are compared window
    // by window.
    EXPECT_EQ(apres, autres);
}

} // namespace
