// The variable windows: the watch window lists every variable of the registered channel
// lists under its display name, arrays unfold into element rows; the selection window keeps
// the variables chosen by a typed name or sent from the watch window and rebuilds them at a
// new position; the list opens its editors and menus as its owner allows.
#include <memory>
#include <string>
#include <vector>

#include "controller/values/CMacroVar.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinTouches.h"
#include "ui/programs/CVarSelectWin.h"
#include "ui/programs/CVarWin.h"
#include "ui/programs/tests/FenetreVueProgramme.h"
#include "ui/programs/tests/RangeesVariables.h"

namespace {

// Variable lists as a simulation state holds them, owning their variables.
class Listes {
public:
    ~Listes()
    {
        for (auto& l : m_listes)
            for (UINT i = 0; i < l->GetNombre(); ++i) delete *l->Element(i);
    }
    NCListeMacroVar* Nouvelle()
    {
        m_listes.push_back(std::make_unique<NCListeMacroVar>());
        return m_listes.back().get();
    }
    static CMacroVar* Reel(NCListeMacroVar* liste, const char* nom, double valeur)
    {
        CValeur initiale;
        initiale.SetValeur(valeur);
        auto* v =
            new CMacroVar(nullptr, 1, CValeur(), CValeur(), false, nom, CValeur::TYPE_REAL, 0, nullptr, &initiale);
        *liste->AjouteElement() = v;
        return v;
    }
    // An integer array whose elements hold 10, 11, 12 ... in row order.
    static CMacroVar* Tableau(NCListeMacroVar* liste, const char* nom, std::vector<int> tailles, int premier = 1)
    {
        auto* v = new CMacroVar(nullptr, premier, CValeur(), CValeur(), false, nom, CValeur::TYPE_INT,
                                int(tailles.size()), tailles.data(), nullptr);
        for (int i = 0; i < v->GetNombreElements(); ++i) v->GetElement(i)->SetValeur(10 + i);
        *liste->AjouteElement() = v;
        return v;
    }

private:
    std::vector<std::unique_ptr<NCListeMacroVar>> m_listes;
};

class FenetresVariables : public FenetreEssai {
protected:
    template <class F>
    void Cree(F& fenetre)
    {
        ASSERT_TRUE(fenetre.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_cadre, 4000));
        fenetre.MoveWindow(0, 0, 400, 300);
    }
    static std::string Images(NCFenetreVariables& f)
    {
        std::string t;
        for (int i = 0; i < f.GetNombreLignes(); ++i) t += std::to_string(f.GetImage(i));
        return t;
    }
    static void Selectionne(CListVariable& liste, int ligne)
    {
        liste.SetItemState(-1, 0, LVIS_SELECTED);
        liste.SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    Listes m_listes;
};

TEST_F(FenetresVariables, TheWatchWindowListsEveryRegisteredVariableUnderItsLocation)
{
    NCListeMacroVar* c1 = m_listes.Nouvelle();
    NCListeMacroVar* c2 = m_listes.Nouvelle();
    Listes::Reel(c1, "R1", 1.5);
    Listes::Tableau(c1, "T", {3});
    Listes::Reel(c2, "R1", -2);
    // A deleted variable keeps its slot, without elements: it is not listed.
    Listes::Reel(c2, "R9", 0)->LibereElements();
    {
        CVarWin watch;
        ASSERT_NO_FATAL_FAILURE(Cree(watch));
        watch.EnregistreListe(0, 0, c1);
        EXPECT_EQ(Rangees(watch), "R1=1.50000|T=[...]|   =   |");
        EXPECT_EQ(Images(watch), "010");
        EXPECT_TRUE(watch.IsMonoLocalisation());
    }
    // With both lists known first, every row names its location.
    CVarWin watch;
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.StockeListe(0, 1, c2);
    watch.EnregistreListe(0, 0, c1);
    watch.EnregistreListe(0, 1, c2);
    EXPECT_FALSE(watch.IsMonoLocalisation());
    EXPECT_EQ(Rangees(watch), "1/1: R1=1.50000|1/1: T=[...]|1/2: R1=-2.00000|   =   |");
    watch.Vide();
    EXPECT_EQ(Rangees(watch), "   =   |");
}

TEST_F(FenetresVariables, ATypedNameIsReadWithItsLocation)
{
    NCListeMacroVar* m1 = m_listes.Nouvelle();
    NCListeMacroVar* m2 = m_listes.Nouvelle();
    Listes::Reel(m1, "R1", 1);
    Listes::Reel(m2, "R1", 2);
    CVarSelectWin selection;
    ASSERT_NO_FATAL_FAILURE(Cree(selection));
    selection.EnregistreListe(0, 0, m1);
    selection.EnregistreListe(1, 0, m2);
    struct Cas {
        const char* texte;
        const char* nom;
        int machine, canal;
    } cas[] = {
        {"2 / 1 : R1 [3]", "R1", 1, 0},
        {"R1", "R1", 0, 0},
        {"3/1: R1", "R1", 0, 0}, // no third machine
        {"2/2: R1", "R1", 0, 0}, // machine 2 has one channel
        {"", "", 0, 0},
    };
    for (const Cas& c : cas) {
        int m = -1, k = -1;
        EXPECT_EQ(selection.AnalyseNom(c.texte, m, k), c.nom) << c.texte;
        EXPECT_EQ(m, c.machine) << c.texte;
        EXPECT_EQ(k, c.canal) << c.texte;
    }
    selection.Reconstruit();
    int m = 0, k = 0;
    const CMacroVar* trouvee = selection.ChercheVariable("2/1: R1", m, k);
    ASSERT_NE(trouvee, nullptr);
    EXPECT_EQ(trouvee->GetElement(0)->GetReel(), 2.0);
    EXPECT_EQ(m, 1);
}

TEST_F(FenetresVariables, ArraysUnfoldAndFoldOneDimensionAtATime)
{
    NCListeMacroVar* liste = m_listes.Nouvelle();
    Listes::Tableau(liste, "T", {2, 3});
    CVarWin watch;
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.EnregistreListe(0, 0, liste);
    watch.DeplieLigne(0);
    EXPECT_EQ(Rangees(watch), "T=[...]|T[1,...]=[...]|T[2,...]=[...]|   =   |");
    EXPECT_EQ(Images(watch), "2110");
    watch.DeplieLigne(2);
    EXPECT_EQ(Rangees(watch), "T=[...]|T[1,...]=[...]|T[2,...]=[...]|T[2,1]=13|T[2,2]=14|T[2,3]=15|   =   |");
    EXPECT_EQ(Images(watch), "2123340");
    EXPECT_EQ(watch.GetLigne(0)->affiches, 5);
    watch.DeplieLigne(1);
    EXPECT_EQ(watch.GetLigne(0)->affiches, 8);
    watch.DeplieLigne(1);
    EXPECT_EQ(watch.GetLigne(0)->affiches, 5);
    EXPECT_EQ(Rangees(watch), "T=[...]|T[1,...]=[...]|T[2,...]=[...]|T[2,1]=13|T[2,2]=14|T[2,3]=15|   =   |");
    watch.DeplieLigne(0);
    EXPECT_EQ(Rangees(watch), "T=[...]|   =   |");
    EXPECT_EQ(watch.GetLigne(0)->affiches, 0);

    // A first index of 0 and three dimensions: the outer indices go before each element.
    NCListeMacroVar* autre = m_listes.Nouvelle();
    Listes::Tableau(autre, "U", {2, 2, 2}, 0);
    watch.Vide();
    watch.EnregistreListe(0, 0, autre);
    watch.DeplieLigne(0);
    watch.DeplieLigne(2);
    watch.DeplieLigne(4);
    EXPECT_EQ(Rangees(watch), "U=[...]|U[0,...]=[...]|U[1,...]=[...]|U[1,0,...]=[...]|U[1,1,...]=[...]|"
                              "U[1,1,0]=16|U[1,1,1]=17|   =   |");
}

TEST_F(FenetresVariables, TheSelectionKeepsTheChosenVariablesAcrossRebuilds)
{
    NCListeMacroVar* liste = m_listes.Nouvelle();
    CMacroVar* r1 = Listes::Reel(liste, "R1", 1);
    Listes::Tableau(liste, "T", {2});
    CVarSelectWin selection;
    ASSERT_NO_FATAL_FAILURE(Cree(selection));
    selection.EnregistreListe(0, 0, liste);
    CListVariable& l = selection.GetListe();
    // A registered name typed into the blank row takes its value and a new blank row comes.
    ASSERT_TRUE(Tape(l, -1, 0, "R1"));
    EXPECT_EQ(Rangees(selection), "R1=1.00000|   =   |");
    // A name that does not resolve shows "?" and brings no new blank row.
    ASSERT_TRUE(Tape(l, -1, 0, "R7"));
    EXPECT_EQ(Rangees(selection), "R1=1.00000|R7=?|");
    selection.Vide(false);
    ASSERT_TRUE(Tape(l, -1, 0, "T[2]"));
    ASSERT_TRUE(Tape(l, -1, 0, "T"));
    EXPECT_EQ(Rangees(selection), "T[2]=[...]|T=[...]|   =   |");
    // The rows show the window's copies: the value at the rebuild, not the state's live one.
    r1->GetElement(0)->SetValeur(5.0);
    ASSERT_TRUE(Tape(l, -1, 0, "R1"));
    r1->GetElement(0)->SetValeur(6.0);
    selection.Reconstruit();
    // A name typed with an index is not chosen again.
    EXPECT_EQ(Rangees(selection), "T=[...]|R1=6.00000|   =   |");
    // A chosen variable the new position does not have stays, valued NULL.
    selection.OublieListes();
    selection.Reconstruit();
    EXPECT_EQ(Rangees(selection), "T=NULL|R1=NULL|   =   |");
    // Its value cannot be edited: it is a copy.
    l.EditeCellule(1, 1);
    EXPECT_EQ(l.GetEditeur(), nullptr);
    selection.Vide(true);
    EXPECT_EQ(selection.GetChoix().GetNombre(), 0u);
    EXPECT_EQ(Rangees(selection), "   =   |");
}

TEST_F(FenetresVariables, RowsSentFromTheWatchWindowAreRemovedWithTheirElementRows)
{
    NCListeMacroVar* c1 = m_listes.Nouvelle();
    NCListeMacroVar* c2 = m_listes.Nouvelle();
    Listes::Reel(c1, "R1", 1);
    Listes::Tableau(c2, "T", {3});
    CVarSelectWin selection;
    CVarWin watch(&selection);
    ASSERT_NO_FATAL_FAILURE(Cree(selection));
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.StockeListe(0, 1, c2);
    watch.EnregistreListe(0, 0, c1);
    watch.EnregistreListe(0, 1, c2);
    selection.EnregistreListe(0, 0, c1);
    selection.EnregistreListe(0, 1, c2);
    selection.Reconstruit();
    watch.DeplieLigne(1);
    Selectionne(watch.GetListe(), 1);
    watch.GetListe().SendMessage(WM_COMMAND, ID_VARIABLES_TRANSMET);
    Selectionne(watch.GetListe(), 0);
    watch.SelectionneVariables();
    EXPECT_EQ(Rangees(selection), "1/2: T=[...]|1/1: R1=1.00000|   =   |");
    selection.DeplieLigne(0);
    EXPECT_EQ(selection.GetNombreLignes(), 6);
    Selectionne(selection.GetListe(), 0);
    selection.SupprimeSelection();
    EXPECT_EQ(Rangees(selection), "1/1: R1=1.00000|   =   |");
    // The blank row stays where the next name is typed.
    Selectionne(selection.GetListe(), 1);
    selection.SupprimeSelection();
    EXPECT_EQ(Rangees(selection), "1/1: R1=1.00000|   =   |");
    // The watch window's current row goes with its element rows.
    Selectionne(watch.GetListe(), 1);
    ASSERT_TRUE(watch.IsLigneSelectionneeRacine());
    watch.SupprimeLigneSelectionnee();
    EXPECT_EQ(Rangees(watch), "1/1: R1=1.00000|   =   |");
}

TEST_F(FenetresVariables, TheWatchWindowRefusesValuesWithoutAController)
{
    NCListeMacroVar* liste = m_listes.Nouvelle();
    CMacroVar* r1 = Listes::Reel(liste, "R1", 3);
    CVarWin watch;
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.EnregistreListe(0, 0, liste);
    CListVariable& l = watch.GetListe();
    ASSERT_TRUE(Tape(l, 0, 1, "abc"));
    EXPECT_EQ(l.GetItemText(0, 1), "3.00000");
    EXPECT_EQ(r1->GetElement(0)->GetReel(), 3.0);
    ASSERT_TRUE(Tape(l, 0, 1, "7"));
    EXPECT_EQ(r1->GetElement(0)->GetReel(), 3.0);
    // Escape ends an edit with nothing reported: the cell keeps its text.
    ASSERT_TRUE(Tape(l, 0, 0, "R2", VK_ESCAPE));
    EXPECT_EQ(Rangees(watch), "R1=3.00000|   =   |");
    // A typed name never resolves here.
    ASSERT_TRUE(Tape(l, 1, 0, "R1"));
    EXPECT_EQ(Rangees(watch), "R1=3.00000|R1=?|");
}

TEST_F(FenetresVariables, HeaderClicksSortByNameOrValueTheBlankRowLast)
{
    NCListeMacroVar* liste = m_listes.Nouvelle();
    Listes::Reel(liste, "B", 3);
    Listes::Reel(liste, "a", 1);
    Listes::Tableau(liste, "T", {2});
    Listes::Reel(liste, "C", 2);
    CVarWin watch;
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.EnregistreListe(0, 0, liste);
    auto clique = [&](int colonne) {
        NMLISTVIEW n{};
        n.iSubItem = colonne;
        n.hdr.hwndFrom = watch.GetListe().m_hWnd;
        n.hdr.idFrom = CVarWin::ID_LISTE;
        n.hdr.code = LVN_COLUMNCLICK;
        watch.SendMessage(WM_NOTIFY, CVarWin::ID_LISTE, LPARAM(&n));
    };
    clique(1);
    EXPECT_EQ(Rangees(watch), "T=[...]|a=1.00000|C=2.00000|B=3.00000|   =   |");
    clique(1);
    EXPECT_EQ(Rangees(watch), "T=[...]|B=3.00000|C=2.00000|a=1.00000|   =   |");
    clique(0);
    EXPECT_EQ(Rangees(watch), "a=1.00000|B=3.00000|C=2.00000|T=[...]|   =   |");
    clique(0);
    EXPECT_EQ(Rangees(watch), "T=[...]|C=2.00000|B=3.00000|a=1.00000|   =   |");
}

TEST_F(FenetresVariables, TheListOpensEditorsAndMenusAsItsOwnerAllows)
{
    NCListeMacroVar* liste = m_listes.Nouvelle();
    Listes::Tableau(liste, "T", {2});
    Listes::Reel(liste, "R1", 1);
    CVarSelectWin selection;
    CVarWin watch(&selection);
    ASSERT_NO_FATAL_FAILURE(Cree(selection));
    ASSERT_NO_FATAL_FAILURE(Cree(watch));
    watch.EnregistreListe(0, 0, liste);
    CListVariable& l = watch.GetListe();
    auto clic = [&](UINT message, int ligne, int colonne, int dx) {
        CRect cellule;
        l.GetSubItemRect(ligne, colonne, LVIR_LABEL, cellule);
        l.SendMessage(message, 0, MAKELPARAM(cellule.left + dx, cellule.top + 2));
    };
    // A click on the image of an array row unfolds it and opens no editor.
    clic(WM_LBUTTONUP, 0, 0, 3);
    EXPECT_EQ(watch.GetNombreLignes(), 5);
    EXPECT_EQ(l.GetEditeur(), nullptr);
    // A first click on a cell selects it, a second opens its editor.
    clic(WM_LBUTTONUP, 3, 1, 40);
    EXPECT_EQ(l.GetEditeur(), nullptr);
    EXPECT_EQ(l.GetNextItem(-1, LVNI_SELECTED), 3);
    clic(WM_LBUTTONUP, 3, 1, 40);
    ASSERT_NE(l.GetEditeur(), nullptr);
    EXPECT_EQ(l.GetEditeur()->GetColonne(), 1);
    l.GetEditeur()->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    EXPECT_EQ(l.GetEditeur(), nullptr);
    // A double click opens it at once; an element row's name is not editable.
    clic(WM_LBUTTONDBLCLK, 1, 0, 40);
    EXPECT_EQ(l.GetEditeur(), nullptr);
    clic(WM_LBUTTONDBLCLK, 3, 0, 40);
    ASSERT_NE(l.GetEditeur(), nullptr);
    l.GetEditeur()->SendMessage(WM_CHAR, VK_ESCAPE, 0);

    // The context menus of the modes.
    auto items = [](const CListVariable& liste) {
        CMenu menu;
        liste.ConstruitMenu(menu);
        std::vector<UINT> ids;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) ids.push_back(menu.GetMenuItemID(int(i)));
        return ids;
    };
    EXPECT_EQ(items(l), std::vector<UINT>{ID_VARIABLES_TRANSMET});
    CListVariable& s = selection.GetListe();
    EXPECT_TRUE(items(s).empty());
    watch.SelectionneVariables();
    EXPECT_EQ(items(s), std::vector<UINT>{ID_VARIABLES_RETIRE_TOUT});
    Selectionne(s, 0);
    EXPECT_EQ(items(s), (std::vector<UINT>{ID_VARIABLES_RETIRE, ID_VARIABLES_RETIRE_TOUT}));
    l.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(items(l).empty());
    // The menu's remove-all reaches the selection window.
    s.SendMessage(WM_COMMAND, ID_VARIABLES_RETIRE_TOUT);
    EXPECT_EQ(Rangees(selection), "   =   |");

    // Moving the divider 30 pixels to the right narrows the value column by as much.
    l.SetColumnWidth(1, 200);
    l.DiviseurDeplace(200, 230);
    EXPECT_EQ(l.GetColumnWidth(1), 170);
}

} // namespace
