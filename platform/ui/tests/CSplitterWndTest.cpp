/*
 * Opens a real frame whose client area is a static splitter of two rows, an empty view above a
 * form, and checks panes, activation, focus and row heights. The fixture creates the frame on a
 * new document; the frame fills its splitter during that creation, and the initial update that
 * follows activates the first pane and loads the form. Tests reach both views through the
 * splitter, and closing the frame releases the views and the document. The last test does without
 * the fixture and tries shapes and cells that must be refused.
 */
#include "platform/ui/CSplitterWnd.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFormView.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/tests/OutilsFenetres.h"

// Declared outside the unnamed namespace: inside it the name would have internal linkage and could
// not refer to a definition in another source file.
const NCModuleRessources& RessourcesEssai();

namespace {

constexpr int IDC_NOM = 1002, IDC_CHOIX = 1003;

class CVueHaut : public CView {
    DECLARE_DYNCREATE(CVueHaut)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CVueHaut, CView)

class CFormeBas : public CFormView {
    DECLARE_DYNCREATE(CFormeBas)
public:
    CFormeBas() : CFormView(220) {}
    // The controls are expected to show these starting values once the form is loaded: the text
    // "plan", and a checked box for 1.
    CString nom = "plan";
    int batch = 1;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NOM, nom);
        DDX_Check(pDX, IDC_CHOIX, batch);
    }
};
IMPLEMENT_DYNCREATE(CFormeBas, CFormView)

class CCadreSepare : public CFrameWnd {
public:
    CSplitterWnd separateur;
    // Starts at 0 so that the -1 expected later can only have been written by GetRowInfo.
    int hauteurAvantDisposition = 0;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* contexte) override
    {
        // The grid must exist before a view can be put in a cell. A FALSE from here refuses the
        // client area, and SetUp then stops on the failed Create.
        if (!separateur.CreateStatic(this, 2, 1)) return FALSE;
        if (!separateur.CreateView(0, 0, RUNTIME_CLASS(CVueHaut), SIZE{100, 300}, contexte)) return FALSE;
        if (!separateur.CreateView(1, 0, RUNTIME_CLASS(CFormeBas), SIZE{100, 50}, contexte)) return FALSE;
        int minimum = 0;
        // Read before any layout has run, when the row has no actual height yet.
        separateur.GetRowInfo(1, hauteurAvantDisposition, minimum);
        // Replaces the heights 300 and 50 given to CreateView. Row 1 does not end up at 60, since
        // the last row takes what is left.
        separateur.SetRowInfo(0, 172, 0);
        separateur.SetRowInfo(1, 60, 0);
        return TRUE;
    }
};

class CSplitterWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before Create, because the form is built from its template while the frame is being
        // created.
        NCSystemeFenetres::Instance().SetRessources(&RessourcesEssai());
        CCreateContext contexte;
        // The document closes itself with its last view.
        document = new CDocument;
        contexte.m_pCurrentDoc = document;
        // A frame deletes itself with its window.
        pCadre = new CCadreSepare;
        ASSERT_TRUE(pCadre->Create(nullptr, "Plan", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 400), nullptr, nullptr, 0,
                                   &contexte));
        pCadre->InitialUpdateFrame(document, TRUE);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pCadre->GetWidget()));
    }
    void TearDown() override
    {
        if (pCadre) pCadre->DestroyWindow();
        // Withdrawn only after the frame and its form are gone.
        NCSystemeFenetres::Instance().SetRessources(nullptr);
    }
    // Returns the height of the last layout, not the ideal one: after SetRowInfo(0, 100, 0) it
    // still gives 172 until RecalcLayout runs.
    int Hauteur(int ligne) const
    {
        int courante = 0, minimum = 0;
        pCadre->separateur.GetRowInfo(ligne, courante, minimum);
        return courante;
    }

    CDocument* document = nullptr;
    CCadreSepare* pCadre = nullptr;
};

TEST_F(CSplitterWndTest, PanesAreViewsOfTheDocumentInTheirCells)
{
    CCadreSepare& cadre = *pCadre;
    CSplitterWnd& s = cadre.separateur;
    EXPECT_EQ(s.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    CWnd* haut = s.GetPane(0, 0);
    CWnd* bas = s.GetPane(1, 0);
    ASSERT_NE(haut, nullptr);
    ASSERT_NE(bas, nullptr);
    EXPECT_TRUE(haut->IsKindOf(RUNTIME_CLASS(CVueHaut)));
    EXPECT_EQ(bas->GetDlgCtrlID(), s.IdFromRowCol(1, 0));
    EXPECT_EQ(bas->GetParent(), &s);
    EXPECT_EQ(s.GetPane(0, 1), nullptr);
    EXPECT_EQ(static_cast<CView*>(bas)->GetDocument(), document);
    // The frame's first pane is the splitter's first pane, and it is the active view.
    EXPECT_EQ(cadre.GetActiveView(), haut);
    // Starts at -1, so the 0 checked below has to come from GetActivePane.
    int ligne = -1, colonne = -1;
    EXPECT_EQ(s.GetActivePane(&ligne, &colonne), haut);
    EXPECT_EQ(ligne, 0);
    // The form's controls come from its template and its data exchange loaded them.
    CString nom;
    bas->GetDlgItemText(IDC_NOM, nom);
    EXPECT_EQ(nom, CString("plan"));
    EXPECT_EQ(bas->IsDlgButtonChecked(IDC_CHOIX), UINT(BST_CHECKED));
    s.SetActivePane(1, 0);
    EXPECT_EQ(cadre.GetActiveView(), bas);
}

TEST_F(CSplitterWndTest, AClickGivesTheFocusBackToTheActiveViewAndMakesAnotherViewActive)
{
    CCadreSepare& cadre = *pCadre;
    QWidget* haut = cadre.GetWidget()->window();
    haut->activateWindow();
    // Qt gives the keyboard focus only inside the active window, so the focus checks below depend
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(haut));
    CWnd* vue = cadre.separateur.GetPane(0, 0);
    CWnd* forme = cadre.separateur.GetPane(1, 0);
    // Sends both events straight to the widget, without hit testing, so the point (5, 5) only has
    // to lie inside it. The release reports no button held, as Qt gives the state after the event.
    const auto clic = [](CWnd& fenetre) {
        const QPoint p(5, 5);
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), QPointF(p), QPointF(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(fenetre.GetWidget(), &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), QPointF(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fenetre.GetWidget(), &relache);
    };
    // A control of the form takes the focus; the view stays the active one, without the focus.
    forme->GetDlgItem(IDC_NOM)->SetFocus();
    ASSERT_TRUE(AttendQue([&] { return CWnd::GetFocus() == forme->GetDlgItem(IDC_NOM); }));
    ASSERT_EQ(cadre.GetActiveView(), vue);
    clic(*vue);
    EXPECT_TRUE(AttendQue([&] { return CWnd::GetFocus() == vue; })) << "the click took the focus back";
    EXPECT_EQ(cadre.GetActiveView(), vue);
    // A click in the other view makes it the active one, with the focus.
    clic(*forme);
    EXPECT_TRUE(AttendQue([&] { return cadre.GetActiveView() == forme; }));
    EXPECT_TRUE(AttendQue([&] { return CWnd::GetFocus() == forme; }));
}

TEST_F(CSplitterWndTest, RowsTakeTheirIdealSizesAndTheLastRowTheRest)
{
    CCadreSepare& cadre = *pCadre;
    CSplitterWnd& s = cadre.separateur;
    EXPECT_EQ(cadre.hauteurAvantDisposition, -1);
    const int total = s.GetWidget()->height();
    ASSERT_GT(total, 250);
    EXPECT_EQ(Hauteur(0), 172);
    EXPECT_EQ(s.GetPane(0, 0)->GetWidget()->height(), 172);
    // The bar's thickness is what the two rows leave: with a total of 380 and a second row of 202,
    // 380 - 172 - 202 = 6. It depends on the platform, hence a range.
    const int barre = total - 172 - Hauteur(1);
    EXPECT_GE(barre, 0);
    EXPECT_LT(barre, 12);
    EXPECT_EQ(s.GetPane(1, 0)->GetWidget()->height(), Hauteur(1));

    // A new ideal size waits for the layout.
    s.SetRowInfo(0, 100, 0);
    EXPECT_EQ(Hauteur(0), 172);
    s.RecalcLayout();
    EXPECT_EQ(Hauteur(0), 100);
    // A larger frame: the first row keeps its size.
    cadre.MoveWindow(0, 0, 400, 500);
    Attend(20);
    EXPECT_EQ(Hauteur(0), 100);
    // The last row absorbs the whole change: with a splitter 480 high and a bar of 6, it gets 480
    // - 100 - 6 = 374.
    EXPECT_EQ(Hauteur(1), s.GetWidget()->height() - 100 - barre);
    // A row below its minimum shrinks to nothing; an ideal size beyond the splitter is cut.
    s.SetRowInfo(0, 20, 30);
    s.RecalcLayout();
    EXPECT_EQ(Hauteur(0), 0);
    s.SetRowInfo(0, 5000, 0);
    s.RecalcLayout();
    EXPECT_EQ(Hauteur(0), s.GetWidget()->height());
    EXPECT_EQ(Hauteur(1), 0);
}

TEST(CSplitterWnd, BadShapesAreRefused)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CSplitterWnd s;
    EXPECT_FALSE(s.CreateStatic(nullptr, 1, 1));
    EXPECT_FALSE(s.CreateStatic(&parent, 0, 1));
    EXPECT_FALSE(s.CreateStatic(&parent, 1, 17));
    // The refusals above must leave the object uncreated, or this call on the same splitter could
    // not succeed.
    ASSERT_TRUE(s.CreateStatic(&parent, 1, 2));
    EXPECT_FALSE(s.CreateView(0, 2, RUNTIME_CLASS(CVueHaut), SIZE{10, 10}, nullptr));
    // Cells may be filled in any order: (0, 0) is still empty here.
    EXPECT_TRUE(s.CreateView(0, 1, RUNTIME_CLASS(CVueHaut), SIZE{10, 10}, nullptr));
    EXPECT_FALSE(s.CreateView(0, 1, RUNTIME_CLASS(CVueHaut), SIZE{10, 10}, nullptr)); // taken
    parent.DestroyWindow();
}

} // namespace
