// What the common controls tell their parent when the user works them.
#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/ui/CEdit.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"

namespace {

// A parent that records the notifications and scroll messages it gets, and refuses the codes
// it is told to.
class CParentNotes : public CWnd {
public:
    // Codes in order of arrival, so tests can check which notification came first as well as
    // whether it came.
    std::vector<UINT> notes;
    // Pairs of scroll code and position. Vertical codes are stored with 100 added, which keeps the
    // two directions apart in one list.
    std::vector<std::pair<UINT, int>> defilements;
    std::vector<UINT> refuses;
    // Runs inside the notification and before the answer is given, so it can change the control
    // even when the code is then refused.
    std::function<void(const NMHDR*)> surNote;

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* n = reinterpret_cast<const NMHDR*>(lParam);
        notes.push_back(n->code);
        if (surNote) surNote(n);
        *pResult = std::find(refuses.begin(), refuses.end(), n->code) != refuses.end() ? TRUE : FALSE;
        // TRUE says the notification was handled, which makes *pResult the answer the control
        // gets: TRUE there refuses the change, FALSE lets it go on.
        return TRUE;
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar*) { defilements.emplace_back(code, int(pos)); }
    void OnVScroll(UINT code, UINT pos, CScrollBar*) { defilements.emplace_back(code + 100, int(pos)); }
    bool A(UINT code) const { return std::find(notes.begin(), notes.end(), code) != notes.end(); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CParentNotes, CWnd)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

class ControlesCommunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "controls", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.GetWidget()));
    }
    // The controls are locals of the test bodies and are gone by now, so the parent is destroyed
    // after its children.
    void TearDown() override { parent.DestroyWindow(); }
    CParentNotes parent;
};

TEST_F(ControlesCommunsTest, TreeAsksBeforeTheUserChangesTheSelectionOrExpandsAnItem)
{
    CTreeCtrl arbre;
    ASSERT_TRUE(
        arbre.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 250, 250), &parent, 10));
    const HTREEITEM machines = arbre.InsertItem("Machines");
    const HTREEITEM outils = arbre.InsertItem("Tools");
    // An item with children to come: the parent fills it when it is expanded.
    TVINSERTSTRUCT differe{};
    // Only the fields named in the mask count. With cChildren at 1 the item can be expanded
    // although it has no child yet.
    differe.hParent = TVI_ROOT;
    differe.hInsertAfter = TVI_LAST;
    differe.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    differe.item.pszText = const_cast<LPSTR>("Plans");
    differe.item.cChildren = 1;
    const HTREEITEM plans = arbre.InsertItem(&differe);
    // Done before the notes are cleared, so what this selection may send is not mistaken for the
    // user's click.
    arbre.SelectItem(machines);
    parent.notes.clear();

    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    const auto clique = [&](HTREEITEM h) {
        CRect r;
        // TRUE asks for the box of the label alone, and 3 pixels inside its left edge the click
        // lands on the text and not on the expand button.
        arbre.GetItemRect(h, &r, TRUE);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 3, r.CenterPoint().y));
    };
    parent.refuses = {TVN_SELCHANGING};
    clique(outils);
    EXPECT_EQ(arbre.GetSelectedItem(), machines);
    EXPECT_TRUE(parent.A(TVN_SELCHANGING));
    EXPECT_FALSE(parent.A(TVN_SELCHANGED));
    EXPECT_EQ(vue->currentItem()->text(0), QStringLiteral("Machines"));
    // Qt keeps the current item and the selection separately, so a refused change has to leave
    // both on the old item.
    EXPECT_EQ(vue->selectedItems().size(), 1);
    EXPECT_EQ(vue->selectedItems()[0]->text(0), QStringLiteral("Machines"));

    parent.refuses.clear();
    parent.notes.clear();
    clique(outils);
    EXPECT_EQ(arbre.GetSelectedItem(), outils);
    const std::vector<UINT> selection(parent.notes.begin(), parent.notes.end());
    ASSERT_GE(selection.size(), 2u);
    EXPECT_EQ(std::count(selection.begin(), selection.end(), TVN_SELCHANGED), 1);
    // Compares positions in the list: the question must come before the report of the change.
    EXPECT_LT(std::find(selection.begin(), selection.end(), TVN_SELCHANGING) - selection.begin(),
              std::find(selection.begin(), selection.end(), TVN_SELCHANGED) - selection.begin());

    // Expanding by the keyboard: the parent fills the item first, or refuses.
    parent.surNote = [&](const NMHDR* n) {
        // The test for a child matters because the item is asked twice. The refused attempt
        // already inserts "piece.ngp", and without the test the accepted one would add it again.
        if (n->code == TVN_ITEMEXPANDING && !arbre.GetChildItem(plans))
            arbre.InsertItem("piece.ngp", reinterpret_cast<const NMTREEVIEW*>(n)->itemNew.hItem);
    };
    arbre.SelectItem(plans);
    parent.notes.clear();
    parent.refuses = {TVN_ITEMEXPANDING};
    arbre.SetFocus();
    // The Right key expands the current item, which is why the item is selected and the tree
    // focused first.
    QTest::keyClick(vue, Qt::Key_Right);
    EXPECT_EQ(arbre.GetItemState(plans, TVIS_EXPANDED), 0u);
    EXPECT_TRUE(parent.A(TVN_ITEMEXPANDING));
    EXPECT_FALSE(parent.A(TVN_ITEMEXPANDED));
    parent.refuses.clear();
    parent.notes.clear();
    QTest::keyClick(vue, Qt::Key_Right);
    EXPECT_EQ(arbre.GetItemState(plans, TVIS_EXPANDED), UINT(TVIS_EXPANDED));
    EXPECT_TRUE(parent.A(TVN_ITEMEXPANDED));
    ASSERT_NE(arbre.GetChildItem(plans), nullptr);
    EXPECT_EQ(arbre.GetItemText(arbre.GetChildItem(plans)), CString("piece.ngp"));
    // The program's own changes tell nothing of expansion; a deleted item's handle is dead.
    parent.notes.clear();
    arbre.Expand(plans, TVE_COLLAPSE);
    EXPECT_FALSE(parent.A(TVN_ITEMEXPANDING));
    arbre.DeleteItem(plans);
    EXPECT_FALSE(arbre.IsValide(plans));
    EXPECT_EQ(arbre.GetItemText(plans), CString());
    EXPECT_EQ(arbre.GetChildItem(plans), nullptr);
}

TEST_F(ControlesCommunsTest, ATreeLabelsBoxIsAsWideAsTheTreeLaysItsTextOut)
{
    // A pane sized to the labels' boxes shows them whole only when no box is narrower than
    // the width the tree itself gives its text (which counts the text's fractional advance).
    CTreeCtrl arbre;
    ASSERT_TRUE(arbre.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 280, 250), &parent, 11));
    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    for (const char* texte : {"tourelle : no register", "broche : no register", "table : no register", "Machine",
                              "X : 0", "Il fallait ii", "WWW mmm", "Tools"}) {
        SCOPED_TRACE(texte);
        // Leaves a single item, so the column's width hint below is that of this text alone.
        arbre.DeleteAllItems();
        const HTREEITEM item = arbre.InsertItem(texte);
        CRect r;
        ASSERT_TRUE(arbre.GetItemRect(item, &r, TRUE));
        // QTreeView redeclares sizeHintForColumn as protected; through the base class it can be
        // called, and being virtual it still runs the tree's version.
        EXPECT_GE(r.right, static_cast<QAbstractItemView*>(vue)->sizeHintForColumn(0));
    }
}

TEST_F(ControlesCommunsTest, SliderAndSpinTellTheirMovesAsScrollMessages)
{
    CSliderCtrl curseur;
    ASSERT_TRUE(curseur.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &parent, 11));
    curseur.SetRange(0, 10);
    curseur.SetPos(4);
    EXPECT_TRUE(parent.defilements.empty()); // the program's moves say nothing
    curseur.SetFocus();
    QTest::keyClick(curseur.GetWidget(), Qt::Key_Right);
    EXPECT_TRUE(AttendQue([&] { return parent.defilements.size() >= 2; }));
    // One key press gives the step and then the end of the move. Both carry position 0, so a
    // parent has to ask the control for the value, which went from 4 to 5.
    EXPECT_EQ(parent.defilements, (std::vector<std::pair<UINT, int>>{{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(curseur.GetPos(), 5);

    CEdit copain;
    ASSERT_TRUE(copain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 40, 60, 60), &parent, 12));
    CSpinButtonCtrl fleches;
    ASSERT_TRUE(fleches.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(60, 40, 76, 60), &parent, 13));
    fleches.SetBuddy(&copain);
    fleches.SetRange32(0, 3);
    fleches.SetPos(3);
    // Drops the slider's two messages, so that the list tells only of the spin control.
    parent.defilements.clear();
    auto* haut = fleches.GetWidget()->findChild<QToolButton*>(QStringLiteral("haut"));
    auto* bas = fleches.GetWidget()->findChild<QToolButton*>(QStringLiteral("bas"));
    ASSERT_TRUE(haut && bas);
    QTest::mouseClick(haut, Qt::LeftButton); // already at the top: no move
    EXPECT_EQ(fleches.GetPos(), 3);
    EXPECT_TRUE(parent.defilements.empty());
    // UDN_DELTAPOS comes before the move, so refusing it must keep the value at 3.
    parent.refuses = {UDN_DELTAPOS};
    QTest::mouseClick(bas, Qt::LeftButton);
    EXPECT_EQ(fleches.GetPos(), 3);
    parent.refuses.clear();
    QTest::mouseClick(bas, Qt::LeftButton);
    EXPECT_EQ(fleches.GetPos(), 2);
    CString texte;
    copain.GetWindowText(texte);
    EXPECT_EQ(texte, CString("2"));
    // One entry for the single accepted step from 3 to 2. The added 100 shows that it came as a
    // vertical scroll, and the 2 is the new position.
    EXPECT_EQ(parent.defilements, (std::vector<std::pair<UINT, int>>{{SB_THUMBPOSITION + 100, 2}}));
}

TEST_F(ControlesCommunsTest, ListViewTellsSelectionChangesOfTheUser)
{
    CListCtrl liste;
    ASSERT_TRUE(liste.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 250, 200), &parent, 14));
    liste.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    liste.InsertColumn(1, "Size", LVCFMT_LEFT, 60);
    liste.InsertItem(0, "fraise.outil");
    liste.SetItemText(0, 1, "12");
    liste.InsertItem(1, "foret.outil");
    EXPECT_EQ(liste.GetItemText(0, 1), CString("12"));
    std::vector<std::pair<int, UINT>> changements;
    parent.surNote = [&](const NMHDR* n) {
        if (n->code == LVN_ITEMCHANGED) {
            const auto* l = reinterpret_cast<const NMLISTVIEW*>(n);
            // The mask reduces the state to LVIS_SELECTED or 0, so a row losing its selection is
            // recorded with 0.
            changements.emplace_back(l->iItem, l->uNewState & LVIS_SELECTED);
        }
    };
    CRect r;
    liste.GetItemRect(1, &r, LVIR_BOUNDS);
    QWidget* vue = liste.GetWidget();
    // Mouse events of a scrolling view belong to its viewport, found here by the name Qt gives it;
    // the view itself serves when there is none.
    auto* zone = vue->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    QTest::mouseClick(zone ? zone : vue, Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 5, r.CenterPoint().y));
    EXPECT_EQ(liste.GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_FALSE(changements.empty());
    // Only the last change is compared, since one click may report several.
    EXPECT_EQ(changements.back(), (std::pair<int, UINT>{1, LVIS_SELECTED}));
}

} // namespace

TEST_F(ControlesCommunsTest, ATabControlsPageAreaLiesBelowItsTabsBeforeAndAfterTheFirstTab)
{
    // A dialog lays its pages out, then adds its tabs: the page area is the same either way.
    CTabCtrl onglets;
    ASSERT_TRUE(onglets.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 7));
    CRect avant(0, 0, 200, 150);
    // FALSE turns the control's rectangle into the page area, written back into the same variable.
    onglets.AdjustRect(FALSE, &avant);
    onglets.InsertItem(0, "General");
    CRect apres(0, 0, 200, 150);
    onglets.AdjustRect(FALSE, &apres);
    EXPECT_GT(apres.top, 0);
    EXPECT_EQ(avant, apres);
    onglets.DestroyWindow();
}

// The file dialogs' filters as Qt lists them: each name once with its patterns, and a bare
// extension offers its own files first.
TEST(CFileDialog, FiltersNameTheirPatternsOnceAndABareExtensionComesFirst)
{
    // The filter string holds pairs of name and patterns separated by bars. "Films|*.avi;*.pic"
    // becomes "Films (*.avi *.pic)", while a name that already ends in its pattern does not get it
    // twice. Empty filter and extension give an empty list.
    const struct {
        const char* filtre;
        const char* extension;
        std::vector<CString> attendus;
    } cas[] = {
        {"JPEG pictures (*.jpg)|*.jpg||", "jpg", {"JPEG pictures (*.jpg)"}},
        {"Films|*.avi;*.pic|All|*.*||", "", {"Films (*.avi *.pic)", "All (*.*)"}},
        {".ovn", "ovn", {".ovn (*.ovn)", "All files (*)"}},
        {"", "ovn", {"*.ovn (*.ovn)", "All files (*)"}},
        {"", "", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(CFileDialog::FiltresQt(c.filtre, c.extension), c.attendus) << c.filtre;
}

// A file chosen in the dialog under a name with letters beyond ASCII (UTF-8 on the host) is
// the stored path of that same file.
TEST(CFileDialog, AChosenNameBeyondAsciiIsTheStoredPathOfThatFile)
{
    // The literals are split before "ce" because a hexadecimal escape would take those letters as
    // further digits. The two UTF-8 sequences, of two and three bytes, each become one byte of the
    // Windows code page: E8 and 80.
    EXPECT_EQ(CFileDialog::CheminChoisi(QString::fromUtf8("/tmp/plans/pi\xC3\xA8"
                                                          "ce \xE2\x82\xAC.ovn")),
              CString("C:\\tmp\\plans\\pi\xE8"
                      "ce \x80.ovn"));
}
