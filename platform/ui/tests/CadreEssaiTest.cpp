// The test application of the window layer: an MDI frame with a child frame of a document
// template, a menu, accelerators and a toolbar from the resource description, a status bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/CDC.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CRecentFileList.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/tests/OutilsFenetres.h"

// Drives a small MDI program through the window layer and checks what a user would meet: titles,
// menus, command routing, idle updates, recent files and the DDE open command. The application's
// InitInstance loads resources, registers the document template and shows the main frame, and the
// fixture repeats that for each test. Commands sent to the frame end in Route handlers, which log
// their names in one shared Routage and answer from its mask. That record and the view's check
// value are function statics, so SetUp resets them before the application starts. Toolbar states
// are read only after Attend has let messages and idle work run.
const NCModuleRessources& RessourcesEssai();

namespace {

// ID_ESSAI_VUE is mapped in all five classes to follow the route, while ID_ESSAI_AUCUN is in no
// message map, so its button and menu item must come out disabled.
constexpr UINT ID_ESSAI_VUE = 32771, ID_ESSAI_DOCUMENT = 32772, ID_ESSAI_CADRE = 32773, ID_ESSAI_APPLICATION = 32774,
               ID_ESSAI_COCHE = 32775, ID_ESSAI_AUCUN = 32776;

// One bit for each stop of the route, so that a mask can name the stops that accept.
enum Niveau { kVue = 1, kDocument = 2, kEnfant = 4, kPrincipal = 8, kApplication = 16 };

// Who saw the routed command, and who takes it.
struct Routage {
    // A mask of Niveau bits. At 0 every stop declines, and the command travels the whole route.
    int accepte = 0;
    std::vector<std::string> visites;
    BOOL Visite(const char* qui, Niveau niveau)
    {
        // The visit is logged before the answer, so a stop that declines still appears in the
        // list. With accepte = 2 the view logs itself and returns FALSE, then the document logs
        // itself and returns TRUE, which ends the route of an ON_COMMAND_EX command.
        visites.push_back(qui);
        return (accepte & niveau) != 0;
    }
};

Routage& LeRoutage()
{
    // One record for the whole process, because the handlers belong to objects the framework
    // creates and the tests have no other common place to reach them.
    static Routage r;
    return r;
}

// The check the view gives ID_ESSAI_COCHE at each update.
int& CocheVue()
{
    static int coche = 1;
    return coche;
}

class CDocumentEssai : public CDocument {
    DECLARE_DYNCREATE(CDocumentEssai)
public:
    // No file is read: the path alone decides. In "C:\plans\absent.ess" Find gives 9, so the
    // opening fails; "piece.ess" gives -1 and succeeds.
    BOOL OnOpenDocument(LPCTSTR chemin) override { return CString(chemin).Find("absent") < 0; }
    BOOL Route(UINT) { return LeRoutage().Visite("document", kDocument); }
    // Does nothing when run; its entry in the message map is what lets the toolbar button be
    // enabled while this document is active.
    void Document() {}
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDocumentEssai, CDocument)
BEGIN_MESSAGE_MAP(CDocumentEssai, CDocument)
ON_COMMAND_EX(ID_ESSAI_VUE, Route)
ON_COMMAND(ID_ESSAI_DOCUMENT, Document)
END_MESSAGE_MAP()

class CVueEssai : public CView {
    DECLARE_DYNCREATE(CVueEssai)
public:
    // Counts the paints, so the screenshot test can tell that the view really drew.
    int dessins = 0;
    void OnDraw(CDC* dc) override
    {
        ++dessins;
        CRect r;
        GetClientRect(&r);
        dc->FillSolidRect(&r, RGB(230, 240, 255));
        dc->SetBkMode(TRANSPARENT);
        dc->TextOut(10, 10, "Orvanix test view");
    }
    BOOL Route(UINT) { return LeRoutage().Visite("view", kVue); }
    // Sets the check alone. The command entry for the same identifier is in the child frame, so
    // update and command are answered by different stops of the route.
    void MiseAJourCoche(CCmdUI* ui) { ui->SetCheck(CocheVue()); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CVueEssai, CView)
BEGIN_MESSAGE_MAP(CVueEssai, CView)
ON_COMMAND_EX(ID_ESSAI_VUE, Route)
ON_UPDATE_COMMAND_UI(ID_ESSAI_COCHE, MiseAJourCoche)
END_MESSAGE_MAP()

class CCadreEnfantEssai : public CMDIChildWnd {
    DECLARE_DYNCREATE(CCadreEnfantEssai)
public:
    BOOL Route(UINT) { return LeRoutage().Visite("child frame", kEnfant); }
    void Coche() {}
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CCadreEnfantEssai, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CCadreEnfantEssai, CMDIChildWnd)
ON_COMMAND_EX(ID_ESSAI_VUE, Route)
ON_COMMAND(ID_ESSAI_COCHE, Coche)
END_MESSAGE_MAP()

class CCadrePrincipalEssai : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CCadrePrincipalEssai)
public:
    CToolBar barre;
    CStatusBar etat;
    BOOL Route(UINT) { return LeRoutage().Visite("main frame", kPrincipal); }
    void Cadre() {}
    int OnCreate(LPCREATESTRUCT lpcs) override
    {
        // The base class goes first, since the bars are created as children of a frame that must
        // already be set up. Returning -1 makes the window's creation fail, and LoadFrame with it.
        if (CMDIFrameWnd::OnCreate(lpcs) == -1) return -1;
        if (!barre.CreateEx(this) || !barre.LoadToolBar(128)) return -1;
        // The separator comes first and makes pane 0 the text pane, the one the tests read prompts
        // from and write to. The count passed to SetIndicators must stay equal to the length of
        // this array.
        const UINT indicateurs[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!etat.Create(this) || !etat.SetIndicators(indicateurs, 4)) return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CCadrePrincipalEssai, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CCadrePrincipalEssai, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND_EX(ID_ESSAI_VUE, Route)
ON_COMMAND(ID_ESSAI_CADRE, Cadre)
END_MESSAGE_MAP()

class CApplicationEssai : public CWinApp {
public:
    CApplicationEssai() : CWinApp("Essai") {}
    std::vector<LONG> comptesRepos;
    CMultiDocTemplate* modele = nullptr;
    int commandesApplication = 0;

    BOOL InitInstance() override
    {
        // Must come before the template and LoadFrame, which look up their menu, title and
        // accelerators by the numbers 131 and 128.
        SetRessources(&RessourcesEssai());
        // Precedes LoadStdProfileSettings, which reads the recent file list from the place this
        // key selects.
        SetRegistryKey("Halvorn");
        LoadStdProfileSettings(4);
        modele = new CMultiDocTemplate(131, RUNTIME_CLASS(CDocumentEssai), RUNTIME_CLASS(CCadreEnfantEssai),
                                       RUNTIME_CLASS(CVueEssai));
        AddDocTemplate(modele);
        auto* cadre = new CCadrePrincipalEssai;
        if (!cadre->LoadFrame(128)) return FALSE;
        // Set only once the frame has loaded, so after a failed start TearDown finds a null main
        // window and sends no WM_CLOSE.
        m_pMainWnd = cadre;
        cadre->ShowWindow(SW_SHOW);
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        // Logs the count before the base class works. The base's result is passed on unchanged,
        // since it decides whether another idle round follows with the next count.
        comptesRepos.push_back(lCount);
        return CWinApp::OnIdle(lCount);
    }
    BOOL Route(UINT) { return LeRoutage().Visite("application", kApplication); }
    void Application() { ++commandesApplication; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CApplicationEssai, CWinApp)
ON_COMMAND_EX(ID_ESSAI_VUE, Route)
ON_COMMAND(ID_ESSAI_APPLICATION, Application)
END_MESSAGE_MAP()

class CadreEssaiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeRoutage() = Routage();
        CocheVue() = 1;
        ASSERT_TRUE(application.InitInstance());
        cadre = static_cast<CCadrePrincipalEssai*>(application.m_pMainWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cadre->GetWidget()));
    }
    void TearDown() override
    {
        // The frame was allocated with new and is not deleted here: closing it is how it goes
        // away. The test on null covers a start that failed.
        if (CWnd* principal = application.m_pMainWnd) principal->SendMessage(WM_CLOSE);
        // Runs the pending deleteLater calls now, while the application object and its resources
        // still exist; otherwise they would wait for a later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application.SetRessources(nullptr);
    }
    CDocument* Nouveau()
    {
        // Hands the command straight to the application, without passing through the frame. The
        // new document is then found through the active child, so the result is null when no child
        // was made.
        application.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
        CMDIChildWnd* enfant = cadre->MDIGetActive();
        return enfant ? enfant->GetActiveDocument() : nullptr;
    }
    QMenu* Menu(int position)
    {
        // Read afresh at each call, because the menu bar's content changes when the first document
        // opens or the last one closes.
        QList<QAction*> actions = cadre->GetCadreQt()->menuBar()->actions();
        return position < actions.size() ? actions[position]->menu() : nullptr;
    }
    QAction* Bouton(UINT id) { return cadre->barre.GetAction(cadre->barre.CommandToIndex(id)); }

    CApplicationEssai application;
    CCadrePrincipalEssai* cadre = nullptr;
};

TEST_F(CadreEssaiTest, FrameComesFromItsResourcesWithAnMdiChildOfTheTemplate)
{
    CString titre;
    cadre->GetWindowText(titre);
    EXPECT_EQ(titre, CString("Essai du cadre"));
    // Without a document the frame shows its own menu; with one, the template's.
    EXPECT_EQ(cadre->GetCadreQt()->menuBar()->actions().size(), 2);
    CDocument* document = Nouveau();
    ASSERT_NE(document, nullptr);
    // The number restarts at 1 in each test, as the fixture builds a new application and template
    // every time.
    EXPECT_EQ(document->GetTitle(), CString("Essai1"));
    EXPECT_EQ(cadre->GetCadreQt()->menuBar()->actions().size(), 3);
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().size(), 1);
    CMDIChildWnd* enfant = cadre->MDIGetActive();
    ASSERT_NE(enfant, nullptr);
    EXPECT_TRUE(enfant->IsKindOf(RUNTIME_CLASS(CCadreEnfantEssai)));
    EXPECT_TRUE(enfant->GetActiveView()->IsKindOf(RUNTIME_CLASS(CVueEssai)));
    enfant->GetWindowText(titre);
    EXPECT_EQ(titre, CString("Essai1"));
    cadre->GetWindowText(titre);
    EXPECT_EQ(titre, CString("Essai du cadre - Essai1"));
    EXPECT_EQ(cadre->barre.GetCount(), 8);
    EXPECT_FALSE(Bouton(ID_FILE_NEW)->icon().isNull());

    // Closing the child frame closes the document and brings the frame's menu back.
    enfant->SendMessage(WM_CLOSE);
    // Lets the events left by the close run before the frame is inspected.
    Attend(20);
    EXPECT_EQ(cadre->MDIGetActive(), nullptr);
    EXPECT_EQ(cadre->GetCadreQt()->menuBar()->actions().size(), 2);
    EXPECT_EQ(application.modele->GetFirstDocPosition(), nullptr);
}

// A main window placed by default takes the screen's free area as a window manager gives it,
// maximised with its frame in sight, through the plain showings of a program's start; a
// restore, or a place given to it, is the user's own.
TEST_F(CadreEssaiTest, AMainFramePlacedByDefaultShowsMaximisedUntilGivenAStateOrAPlace)
{
    QWidget* fenetre = cadre->GetWidgetExterieur();
    EXPECT_TRUE(fenetre->isMaximized());
    cadre->ShowWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(fenetre->isMaximized()) << "a start's second showing";
    cadre->ShowWindow(SW_RESTORE);
    EXPECT_FALSE(fenetre->isMaximized());
    // The same call that left the window maximised above must now leave it restored: once a state
    // has been chosen, a plain showing no longer brings the default back.
    cadre->ShowWindow(SW_SHOWNORMAL);
    EXPECT_FALSE(fenetre->isMaximized());
}

TEST_F(CadreEssaiTest, CommandReachesTheViewFirstThenFallsBack)
{
    ASSERT_NE(Nouveau(), nullptr);
    // Each case lets a single stop accept, and the list must end at that stop. The application
    // comes before the main frame because the active child's own route includes it; only when that
    // whole route declines does the main frame get its turn.
    const struct {
        int accepte;
        std::vector<std::string> visites;
    } cas[] = {
        {kVue, {"view"}},
        {kDocument, {"view", "document"}},
        {kEnfant, {"view", "document", "child frame"}},
        {kApplication, {"view", "document", "child frame", "application"}},
        {kPrincipal, {"view", "document", "child frame", "application", "main frame"}},
    };
    for (const auto& c : cas) {
        // Empties the list, otherwise the visits of the previous case would be counted again.
        LeRoutage() = Routage();
        LeRoutage().accepte = c.accepte;
        cadre->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ESSAI_VUE, 0), 0);
        EXPECT_EQ(LeRoutage().visites, c.visites) << c.accepte;
    }
    // An accelerator of the template routes the same way.
    LeRoutage() = Routage();
    LeRoutage().accepte = kVue;
    CView* vue = cadre->MDIGetActive()->GetActiveView();
    // Key events go to the view's widget, so the accelerator must be found from there and not from
    // the main window.
    vue->SetFocus();
    QTest::keyClick(vue->GetWidget(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(LeRoutage().visites, std::vector<std::string>{"view"});
    QTest::keyClick(vue->GetWidget(), Qt::Key_F6);
    EXPECT_EQ(application.commandesApplication, 1);
}

TEST_F(CadreEssaiTest, InterfaceUpdatesRunAtIdleForToolbarsAndWhenMenusOpen)
{
    ASSERT_NE(Nouveau(), nullptr);
    Attend(50);
    EXPECT_TRUE(Bouton(ID_ESSAI_COCHE)->isChecked());
    EXPECT_TRUE(Bouton(ID_ESSAI_COCHE)->isEnabled());
    EXPECT_FALSE(Bouton(ID_ESSAI_AUCUN)->isEnabled()); // no handler anywhere
    EXPECT_TRUE(Bouton(ID_ESSAI_APPLICATION)->isEnabled());
    EXPECT_TRUE(Bouton(ID_ESSAI_CADRE)->isEnabled());
    EXPECT_TRUE(Bouton(ID_ESSAI_DOCUMENT)->isEnabled()); // handled by the active view's document
    // Idle counting: after a message the counts start again from 0, and stop once idle is done.
    application.comptesRepos.clear();
    // Carries no work of its own; it only wakes the message loop, after which idle counting starts
    // at 0.
    cadre->PostMessage(WM_NULL);
    Attend(50);
    ASSERT_GE(application.comptesRepos.size(), 2u);
    EXPECT_EQ(application.comptesRepos[0], 0);
    EXPECT_EQ(application.comptesRepos[1], 1);
    const size_t avant = application.comptesRepos.size();
    Attend(30);
    EXPECT_EQ(application.comptesRepos.size(), avant);

    // A popup updates its items when it opens.
    QMenu* commandes = Menu(1);
    ASSERT_NE(commandes, nullptr);
    // Emitting the signal runs the update handlers at once without showing a popup, so the items
    // can be read on the next line.
    emit commandes->aboutToShow();
    QList<QAction*> items = commandes->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items[4]->isChecked());  // ID_ESSAI_COCHE, checked by the view
    EXPECT_FALSE(items[5]->isEnabled()); // ID_ESSAI_AUCUN
    EXPECT_TRUE(items[0]->isEnabled());
    // Choosing an item is a command of the frame.
    items[3]->trigger();
    Attend(10);
    EXPECT_EQ(application.commandesApplication, 1);
    // Hovering an item puts its prompt in the status bar.
    emit items[0]->hovered();
    EXPECT_EQ(cadre->etat.GetPaneText(0), CString("Command handled by the view"));
}

TEST_F(CadreEssaiTest, AClickedCheckButtonShowsTheCheckItsUpdateGivesNotQtsToggle)
{
    ASSERT_NE(Nouveau(), nullptr);
    // Set before the first wait, so the first idle update already leaves the button unchecked.
    CocheVue() = 0;
    Attend(50);
    QAction* action = Bouton(ID_ESSAI_COCHE);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isChecked());
    auto* bouton = qobject_cast<QToolButton*>(cadre->barre.GetBarreQt()->widgetForAction(action));
    ASSERT_NE(bouton, nullptr);
    // A click toggles Qt's own state; the next update, unchanged, must take it back.
    QTest::mouseClick(bouton, Qt::LeftButton);
    Attend(50);
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(bouton->isChecked());
    CocheVue() = 1;
    cadre->PostMessage(WM_NULL); // idle updates follow a message
    Attend(50);
    EXPECT_TRUE(action->isChecked());
}

TEST_F(CadreEssaiTest, OpenedFilesJoinTheRecentListShownInTheFileMenu)
{
    ASSERT_NE(application.OpenDocumentFile("C:\\plans\\piece.ess"), nullptr);
    EXPECT_EQ(application.OpenDocumentFile("C:\\plans\\absent.ess"), nullptr);
    // A document already open is activated, not opened again.
    CDocument* deja = application.OpenDocumentFile("c:\\PLANS\\piece.ess");
    ASSERT_NE(deja, nullptr);
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().size(), 1);
    ASSERT_NE(application.m_pRecentFileList, nullptr);
    // The second opening used other letter case, yet the entry keeps the spelling of the first
    // one.
    EXPECT_EQ((*application.m_pRecentFileList)[0], CString("C:\\plans\\piece.ess"));
    QMenu* fichier = Menu(0);
    ASSERT_NE(fichier, nullptr);
    // With the document closed, the count of one window at the end can only come from the list's
    // command opening the file again.
    deja->OnCloseDocument();
    Attend(10);
    // The pointer is fetched again because closing the last document has put the frame's own menu
    // back in place of the template's.
    fichier = Menu(0);
    emit fichier->aboutToShow();
    // The list keeps the stored path and shows it as the system writes it.
    bool trouve = false;
    // The stored "C:\plans\piece.ess" appears without its drive and with forward slashes; "&1 " is
    // the entry's number with its mnemonic.
    for (QAction* a : fichier->actions()) trouve = trouve || a->text() == QStringLiteral("&1 /plans/piece.ess");
    EXPECT_TRUE(trouve);
    // Its command opens it again.
    cadre->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1, 0), 0);
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().size(), 1);
}

TEST_F(CadreEssaiTest, StoredPathsShowAsTheSystemWritesThemAndStayAsStored)
{
    CDocument* document = application.OpenDocumentFile("C:\\plans\\piece.ess");
    ASSERT_NE(document, nullptr);
    CMDIChildWnd* enfant = cadre->MDIGetActive();
    ASSERT_NE(enfant, nullptr);
    // A document titled with its path, as a program view is: its frame and the main frame.
    document->SetTitle("C:\\plans\\p1.iso");
    cadre->etat.SetPaneText(0, "Saved C:\\plans\\piece.ess");
    CStatic etiquette;
    ASSERT_TRUE(etiquette.Create("Model: C:\\plans\\bloc.stl", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 20), cadre));
    Attend(10);
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().front()->windowTitle(), QStringLiteral("/plans/p1.iso"));
    EXPECT_EQ(cadre->GetCadreQt()->windowTitle(), QStringLiteral("Essai du cadre - /plans/p1.iso"));
    QStringList etats;
    // Collects every label below the main window, so the check does not depend on how the status
    // bar arranges its panes.
    for (QLabel* l : cadre->GetCadreQt()->findChildren<QLabel*>()) etats << l->text();
    EXPECT_TRUE(etats.contains(QStringLiteral("Saved /plans/piece.ess"))) << etats.join('|').toStdString();
    EXPECT_EQ(qobject_cast<QLabel*>(etiquette.GetWidget())->text(), QStringLiteral("Model: /plans/bloc.stl"));
    // What the windows hold, and give back, is the stored text.
    CString titre;
    enfant->GetWindowText(titre);
    EXPECT_EQ(titre, CString("C:\\plans\\p1.iso"));
    etiquette.GetWindowText(titre);
    EXPECT_EQ(titre, CString("Model: C:\\plans\\bloc.stl"));
    EXPECT_EQ(document->GetPathName(), CString("C:\\plans\\piece.ess"));
    etiquette.DestroyWindow();
}

TEST_F(CadreEssaiTest, TheShellsDdeOpenCommandOpensItsFileAndNothingElseIsTheFrameworks)
{
    char ouvre[] = "[open(\"C:\\plans\\piece.ess\")]";
    EXPECT_TRUE(application.OnDDECommand(ouvre));
    EXPECT_EQ(cadre->GetZoneMDI()->subWindowList().size(), 1);
    // In turn: no brackets, another verb, an empty name, a quote inside the name, and an empty
    // command. Each must be refused.
    for (const char* autre :
         {"OPEN C:\\plans\\piece.ess", "[print(\"C:\\a.ess\")]", "[open(\"\")]", "[open(\"a\"b\")]", ""}) {
        // OnDDECommand takes a writable buffer, so the literal is copied first.
        std::string texte = autre;
        EXPECT_FALSE(application.OnDDECommand(texte.data())) << autre;
    }
}

TEST_F(CadreEssaiTest, ScreenshotOfTheTestFrame)
{
    ASSERT_NE(Nouveau(), nullptr);
    cadre->MoveWindow(0, 0, 640, 480);
    Attend(100);
    QWidget* fenetre = cadre->GetWidget();
    const QPixmap image = CaptureFenetre(fenetre);
    ASSERT_FALSE(image.isNull());
    const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
    QDir().mkpath(dossier);
    // The platform name keeps an offscreen run and one on a real display from overwriting each
    // other's picture.
    const QString nom = dossier + "/cadre-essai-" + QGuiApplication::platformName() + ".png";
    EXPECT_TRUE(image.save(nom));
    auto* vue = static_cast<CVueEssai*>(cadre->MDIGetActive()->GetActiveView());
    EXPECT_GT(vue->dessins, 0);
}

} // namespace
