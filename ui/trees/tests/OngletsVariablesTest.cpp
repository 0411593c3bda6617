// The variables tabs: the band of buttons above each list, laid out at the tab's width, and
// the commands of its buttons moving variables between the two tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controller/values/CMacroVar.h"
#include "platform/ui/CWnd.h"
#include "ui/trees/COngletSelectionVariables.h"
#include "ui/trees/COngletVariables.h"

namespace {

// Both tabs are children of one popup pane and are fed from the same one-element list. That list
// holds the raw pointer from r1.get(), so r1 must stay alive as long as the tabs use the list.
class OngletsVariables : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(selection.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 3100));
        ASSERT_TRUE(variables.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 3098));
        CValeur un;
        un.SetValeur(1.0);
        r1 = std::make_unique<CMacroVar>(nullptr, 1, CValeur(), CValeur(), false, "R1", CValeur::TYPE_REAL, 0, nullptr,
                                         &un);
        *liste.AjouteElement() = r1.get();
        variables.StockeListe(0, 0, &liste);
        selection.StockeListe(0, 0, &liste);
        variables.EnregistreListe(0, 0, &liste);
    }
    void TearDown() override
    {
        // The windows are destroyed while the C++ objects are still alive, children before their
        // parent.
        variables.DestroyWindow();
        selection.DestroyWindow();
        parent.DestroyWindow();
    }
    // "left top right bottom" in the tab.
    static std::string Place(CWnd& w)
    {
        CRect r;
        // GetWindowRect answers in screen coordinates; converting through the parent makes the
        // result independent of where the pane sits on the screen.
        w.GetWindowRect(r);
        w.GetParent()->ScreenToClient(r);
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    }
    // Sends the command to the tab as a button click would. SendMessage returns only once the
    // handler has run, so the result can be checked on the next line.
    void Clique(CWnd& onglet, UINT id) { onglet.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    CWnd parent;
    COngletSelectionVariables selection;
    // Takes the address of selection, which is therefore declared first.
    COngletVariables variables{&selection};
    std::unique_ptr<CMacroVar> r1;
    NCListeMacroVar liste;
};

TEST_F(OngletsVariables, TheBandHoldsTheButtonsAtTheRightEndAboveTheList)
{
    variables.MoveWindow(0, 0, 400, 300);
    selection.MoveWindow(0, 0, 400, 300);
    // Buttons are 90 wide and packed from the right: at width 400 a single one starts at 400 - 90
    // = 310, and the first of two at 400 - 180 = 220. The band is 20 high, so the list starts at
    // 20.
    EXPECT_EQ(Place(variables.GetBoutonAjoute()), "310 0 400 20");
    EXPECT_EQ(Place(variables.GetListe()), "0 20 400 300");
    EXPECT_EQ(Place(selection.GetBoutonRetire()), "220 0 310 20");
    EXPECT_EQ(Place(selection.GetBoutonVide()), "310 0 400 20");
    // Narrower than a button: only the list is placed, the band keeps its last places.
    selection.MoveWindow(0, 0, 80, 300);
    EXPECT_EQ(Place(selection.GetListe()), "0 20 80 300");
    EXPECT_EQ(Place(selection.GetBoutonVide()), "310 0 400 20");
}

TEST_F(OngletsVariables, TheButtonsMoveTheSelectedVariablesBetweenTheTabs)
{
    CListVariable& rangees = variables.GetListe();
    // Nothing selected: nothing moves.
    Clique(variables, COngletVariables::ID_AJOUTE);
    // An empty selection still counts one row, so 1 means nothing chosen and one added variable
    // gives 2.
    EXPECT_EQ(selection.GetNombreLignes(), 1);
    rangees.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Clique(variables, COngletVariables::ID_AJOUTE);
    ASSERT_EQ(selection.GetNombreLignes(), 2);
    EXPECT_EQ(selection.GetListe().GetItemText(0, 0), "R1");
    EXPECT_EQ(selection.GetListe().GetItemText(0, 1), "1.00000");
    Clique(selection, COngletSelectionVariables::ID_RETIRE);
    // The row just added is not selected, so removing has nothing to act on until the next line
    // selects it.
    EXPECT_EQ(selection.GetNombreLignes(), 2);
    selection.GetListe().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Clique(selection, COngletSelectionVariables::ID_RETIRE);
    EXPECT_EQ(selection.GetNombreLignes(), 1);
    // The row in the variables tab is still selected, so each click adds R1 again; duplicates are
    // accepted.
    Clique(variables, COngletVariables::ID_AJOUTE);
    Clique(variables, COngletVariables::ID_AJOUTE);
    // Three is the number of additions since the start, although one was removed and the rows had
    // gone back to 1. Don't derive this count from the number of rows.
    EXPECT_EQ(selection.GetChoix().GetNombre(), 3u);
    Clique(selection, COngletSelectionVariables::ID_VIDE);
    EXPECT_EQ(selection.GetNombreLignes(), 1);
    EXPECT_EQ(selection.GetChoix().GetNombre(), 0u);

    // A tab made by its runtime class has no selection tab to send to.
    std::unique_ptr<CObject> objet(RUNTIME_CLASS(COngletVariables)->CreateObject());
    auto* seul = dynamic_cast<COngletVariables*>(objet.get());
    ASSERT_NE(seul, nullptr);
    ASSERT_TRUE(seul->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 3102));
    seul->EnregistreListe(0, 0, &liste);
    seul->GetListe().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // A row is selected here, so the command gets past the empty case and must cope with the null
    // selection tab.
    Clique(*seul, COngletVariables::ID_AJOUTE);
    EXPECT_EQ(seul->GetSelection(), nullptr);
    // The window goes before objet deletes the tab at the end of the test.
    seul->DestroyWindow();
}

} // namespace
