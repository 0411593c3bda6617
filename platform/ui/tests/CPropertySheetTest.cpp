/*
 * Runs a property sheet of two pages in its modal loop and checks when pages are created,
 * validated, applied and reset. The fixture adds both pages before each test, and Execute queues
 * the steps that work the tabs and buttons once the sheet is visible. The pages count their
 * OnApply and OnReset calls, so a test can tell a page that was reached from one that was left
 * alone. A page gets its window when it is first shown, and OK, Apply and Cancel leave out a page
 * without one.
 */
#include "platform/ui/CPropertySheet.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"

const NCModuleRessources& RessourcesEssai();

namespace {

constexpr int IDC_NOMBRE = 1001, IDC_CHOIX = 1003;

class CPageGenerale : public CPropertyPage {
public:
    // A page with this flag asks for the sheet's Help button. Both pages clear it, and the first
    // test expects the button to be hidden.
    CPageGenerale() : CPropertyPage(210) { m_psp.dwFlags &= ~PSP_HASHELP; }
    int nombre = 5;
    int applications = 0;
    int reinitialisations = 0;
    bool refuseAnnulation = false;
    // A number outside 0 to 100 fails the exchange, which keeps the page active and the sheet
    // open.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NOMBRE, nombre);
        DDV_MinMaxInt(pDX, nombre, 0, 100);
    }
    BOOL OnApply() override
    {
        ++applications;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { ++reinitialisations; }
    // FALSE keeps the sheet open on Cancel and leaves the pages without a reset.
    BOOL OnQueryCancel() override { return !refuseAnnulation; }
};

class CPageAffichage : public CPropertyPage {
public:
    CPageAffichage() : CPropertyPage(211) { m_psp.dwFlags &= ~PSP_HASHELP; }
    int ombres = 0;
    int applications = 0;
    int reinitialisations = 0;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_CHOIX, ombres); }
    BOOL OnApply() override
    {
        ++applications;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { ++reinitialisations; }
};

class CPropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NCSystemeFenetres::Instance().SetRessources(&RessourcesEssai());
        feuille.AddPage(&generale);
        feuille.AddPage(&affichage);
    }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // The steps are queued before DoModal blocks and run inside its loop. They have to close the
    // sheet, or the call does not return.
    INT_PTR Execute(const std::function<void()>& etapes)
    {
        QTimer::singleShot(0, [this, etapes] {
            ASSERT_TRUE(AttendQue([this] { return feuille.m_hWnd && feuille.IsWindowVisible(); }));
            etapes();
        });
        return feuille.DoModal();
    }
    void Clique(int id)
    {
        CWnd* b = feuille.GetDlgItem(id);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b->GetWidget(), Qt::LeftButton);
    }
    void Tape(CWnd* page, int id, const char* texte)
    {
        CWnd* c = page->GetDlgItem(id);
        c->SetFocus();
        c->SetWindowText("");
        QTest::keyClicks(c->GetWidget(), texte);
    }
    // Clicks the middle of the tab as a user would, so that the change of page can be refused by
    // the page being left.
    void ChoisitOnglet(int i)
    {
        auto* barre = qobject_cast<QTabBar*>(feuille.GetTabControl()->GetWidget());
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(i).center());
    }
    QRect Geometrie(int id) { return feuille.GetDlgItem(id)->GetWidget()->geometry(); }

    CPageGenerale generale;
    CPageAffichage affichage;
    // Declared after the pages, so it is destroyed before them and does not outlive the pages it
    // was given. The number is a resource id, from which the title "Settings" is read.
    CPropertySheet feuille{212U};
};

TEST_F(CPropertySheetTest, OkAppliesOnlyThePagesShownAndClosesTheSheet)
{
    const INT_PTR r = Execute([&] {
        CString titre;
        feuille.GetWindowText(titre);
        EXPECT_EQ(titre, CString("Settings"));
        CTabCtrl* onglets = feuille.GetTabControl();
        ASSERT_NE(onglets, nullptr);
        EXPECT_EQ(onglets->GetItemCount(), 2);
        auto* barre = qobject_cast<QTabBar*>(onglets->GetWidget());
        EXPECT_EQ(barre->tabText(0), QStringLiteral("General"));
        EXPECT_EQ(barre->tabText(1), QStringLiteral("Display"));
        EXPECT_EQ(feuille.GetActivePage(), &generale);
        EXPECT_EQ(affichage.m_hWnd, nullptr); // made when first shown
        // The page fills the area under the tabs, the buttons sit below; no page has help.
        const QRect page = generale.GetWidget()->geometry();
        EXPECT_TRUE(onglets->GetWidget()->geometry().contains(page));
        // The page lies within the tab control but starts below its row of tabs, hence the margin
        // of 10 pixels.
        EXPECT_GT(page.top(), onglets->GetWidget()->geometry().top() + 10);
        EXPECT_GT(Geometrie(IDOK).top(), onglets->GetWidget()->geometry().bottom());
        EXPECT_LT(Geometrie(IDOK).right(), Geometrie(IDCANCEL).left());
        // Apply stays disabled until a page reports a change.
        EXPECT_FALSE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        EXPECT_FALSE(feuille.GetDlgItem(IDHELP)->IsWindowVisible());
        EXPECT_EQ(generale.GetDlgItem(IDC_NOMBRE)->GetWidget()->property("text").toString(), QStringLiteral("5"));
        Tape(&generale, IDC_NOMBRE, "42");
        Clique(IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(generale.nombre, 42);
    EXPECT_EQ(generale.applications, 1);
    // The second page was not shown in this run, so OK passed it over.
    EXPECT_EQ(affichage.applications, 0);
    EXPECT_EQ(feuille.m_hWnd, nullptr);
    EXPECT_EQ(generale.m_hWnd, nullptr);
}

// More tabs than the row holds: the arrows that scroll them stand in the row, not down the
// side of the pages.
TEST_F(CPropertySheetTest, TheArrowsOfTabsTooManyForTheRowStandInTheRow)
{
    Execute([&] {
        CTabCtrl* onglets = feuille.GetTabControl();
        // Adds tabs straight to the control, at positions 2 to 9 behind the two real ones. They
        // have no page behind them and serve to overfill the row.
        for (int i = 0; i < 8; ++i) onglets->InsertItem(2 + i, "A rather long title of a page");
        // Gives the tab bar time to lay itself out before the arrows are measured.
        Attend(50);
        auto* barre = qobject_cast<QTabBar*>(onglets->GetWidget());
        const int rangee = barre->tabRect(0).height();
        int fleches = 0;
        for (QToolButton* f : barre->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // The tab bar also keeps its scroll buttons when they are not needed, but hidden;
            // these do not count.
            if (!f->isVisible()) continue;
            ++fleches;
            EXPECT_EQ(f->geometry().top(), 0);
            EXPECT_LE(f->geometry().height(), rangee);
        }
        EXPECT_GT(fleches, 0) << "the row holds every tab: no arrows to look at";
        Clique(IDCANCEL);
    });
}

TEST_F(CPropertySheetTest, AValueThatDoesNotValidateKeepsItsPageUntilItIsMended)
{
    NCScriptBoites boites;
    const INT_PTR r = Execute([&] {
        Tape(&generale, IDC_NOMBRE, "500");
        // Leaving a page saves it first. 500 is out of range, so a box appears, the first page
        // stays active and the second is not created.
        ChoisitOnglet(1);
        EXPECT_EQ(feuille.GetActiveIndex(), 0);
        EXPECT_EQ(feuille.GetTabControl()->GetCurSel(), 0);
        EXPECT_EQ(affichage.m_hWnd, nullptr);
        Clique(IDOK);
        EXPECT_TRUE(feuille.IsWindowVisible());
        // One refusal for the tab and one for OK.
        EXPECT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_EQ(generale.applications, 0);

        Tape(&generale, IDC_NOMBRE, "7");
        ChoisitOnglet(1);
        EXPECT_EQ(feuille.GetActivePage(), &affichage);
        EXPECT_TRUE(affichage.IsWindowVisible());
        EXPECT_FALSE(generale.IsWindowVisible());
        // The successful change of page has already stored the value, before OK or Apply.
        EXPECT_EQ(generale.nombre, 7);
        // A change marks the page; Apply applies every page made and keeps the sheet open.
        affichage.CheckDlgButton(IDC_CHOIX, BST_CHECKED);
        affichage.SetModified();
        EXPECT_TRUE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        Clique(ID_APPLY_NOW);
        EXPECT_EQ(affichage.ombres, 1);
        // The first page is hidden by now but has a window, so Apply reaches it too. The refused
        // OK had not counted.
        EXPECT_EQ(generale.applications, 1);
        EXPECT_EQ(affichage.applications, 1);
        EXPECT_FALSE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        EXPECT_TRUE(feuille.IsWindowVisible());
        // Coming back reloads the page from its members.
        generale.nombre = 9;
        // Activating the page loads its controls from the members again, so the 9 replaces the 7
        // left in the control.
        feuille.SetActivePage(0);
        EXPECT_EQ(generale.GetDlgItem(IDC_NOMBRE)->GetWidget()->property("text").toString(), QStringLiteral("9"));
        // The active page may refuse Cancel; otherwise the pages made are reset.
        generale.refuseAnnulation = true;
        Clique(IDCANCEL);
        EXPECT_TRUE(feuille.IsWindowVisible());
        generale.refuseAnnulation = false;
        // Takes the Cancel path from code, this time with the page's consent.
        feuille.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    // One reset for each page: the refused Cancel caused none.
    EXPECT_EQ(generale.reinitialisations, 1);
    EXPECT_EQ(affichage.reinitialisations, 1);
}

TEST_F(CPropertySheetTest, StartPageAndMissingTemplates)
{
    // Called before the sheet has a window, this chooses the page to open on; the first page then
    // is not created.
    feuille.SetActivePage(1);
    const INT_PTR r = Execute([&] {
        EXPECT_EQ(feuille.GetActivePage(), &affichage);
        EXPECT_EQ(generale.m_hWnd, nullptr);
        feuille.EndDialog(IDOK);
    });
    EXPECT_EQ(r, IDOK);
    CPropertyPage sansModele(999);
    CPropertySheet autre("Other");
    EXPECT_EQ(autre.DoModal(), -1); // no page
    // The sheet now has a page, but its template 999 does not exist, so DoModal fails as it did
    // without a page and leaves no window behind.
    autre.AddPage(&sansModele);
    EXPECT_EQ(autre.DoModal(), -1);
    EXPECT_EQ(autre.m_hWnd, nullptr);
}

} // namespace
