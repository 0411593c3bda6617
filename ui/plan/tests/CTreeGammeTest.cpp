// The plan tree built from a plan: hidden kinds left out, groups nested, file labels, state
// icons, and the way back from an item to its element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWnd.h"
#include "ui/plan/CTreeGamme.h"

namespace {

using E = NCGammeElement;

// Builds a plan by hand, lets the tree fill itself from it, and reads the items back as indented
// text, so that order, labels and nesting are compared in one go. Only a bare popup window stands
// behind the tree; no document or scene is opened.
class TreeGamme : public testing::Test {
protected:
    void SetUp() override
    {
        // The tree is a child window, so its parent has to exist first; TearDown destroys them in
        // the opposite order.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "plan", WS_POPUP, CRect(0, 0, 200, 300), nullptr, 0));
        ASSERT_TRUE(arbre.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), &parent, 1002));
    }
    void TearDown() override
    {
        arbre.DestroyWindow();
        parent.DestroyWindow();
    }

    NCGammeElement* Ajoute(int type, const char* nom = "")
    {
        NCGammeElement* e = gamme.CreerElement(type);
        // A kind the plan cannot create adds nothing, and the caller sees it by the null result.
        if (!e) return nullptr;
        e->SetNom(nom);
        gamme.AjouteElement(e);
        return e;
    }
    // The tree as text: one line an item, indented by its depth.
    std::vector<std::string> Lignes()
    {
        std::vector<std::string> lignes;
        Parcourt(arbre.GetRootItem(), 0, lignes);
        return lignes;
    }
    void Parcourt(HTREEITEM item, int profondeur, std::vector<std::string>& lignes)
    {
        // Siblings are walked by the loop and children by recursion; a null item ends both, so an
        // empty tree gives no lines.
        for (; item; item = arbre.GetNextSiblingItem(item)) {
            lignes.push_back(std::string(size_t(2 * profondeur), ' ') + arbre.GetItemText(item).c_str());
            Parcourt(arbre.GetChildItem(item), profondeur + 1, lignes);
        }
    }

    // Declared before the tree, hence destroyed after it: the items refer to this plan's elements.
    NCGamme gamme;
    CWnd parent;
    CTreeGamme arbre;
};

TEST_F(TreeGamme, GroupsNestTheirElementsAndHiddenKindsAreLeftOut)
{
    Ajoute(E::TYPE_MACHINE, "fraiseuse3.mch");
    // Kinds the tree does not show.
    for (int cache : {E::TYPE_REPERE, E::TYPE_MESURE, E::TYPE_PLANS_COUPE, E::TYPE_COLLISION}) Ajoute(cache, "cache");
    Ajoute(E::TYPE_DEB_MACHINE, "M1");
    Ajoute(E::TYPE_DEB_SYNCHRO_CANAL, "S");
    Ajoute(E::TYPE_PROGRAMME_ISO, "poche.iso");
    Ajoute(E::TYPE_FIN_SYNCHRO_CANAL);
    Ajoute(E::TYPE_BRUT, "C:\\ailleurs\\bloc.rgh");
    Ajoute(E::TYPE_FIN_MACHINE, "M1 fin");
    // An end of synchronisation without its begin closes nothing: the root stays.
    Ajoute(E::TYPE_FIN_SYNCHRO_MACHINE);
    NCGammeElement* dernier = Ajoute(E::TYPE_PROGRAMME_ISO, "contour.iso");

    arbre.RemplitGamme(&gamme);
    // The end of "M1" is shown as the group's last child, while the end of "S" gives no item. The
    // stock's folder is shortened to "../".
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"fraiseuse3.mch", "M1", "  S", "    poche.iso", "  ../bloc.rgh",
                                                  "  M1 fin", "contour.iso"}));
    HTREEITEM item = arbre.ChercheItem(dernier);
    ASSERT_NE(item, nullptr);
    // The position counts the plan's elements, hidden ones included, not the tree's items.
    EXPECT_EQ(arbre.GetPositionItem(item), int(gamme.GetNombre()) - 1);
    arbre.SelectItem(item);
    EXPECT_EQ(arbre.GetElementSelectionne(), dernier);
    // The state image's index sits in bits 12 to 15 of the item state, hence the shift.
    EXPECT_EQ(arbre.GetItemState(arbre.GetRootItem(), TVIS_STATEIMAGEMASK) >> 12, 1u);
    EXPECT_EQ(arbre.ChercheItem(nullptr), nullptr);
}

TEST_F(TreeGamme, AnEmptyPlanOrOneOfHiddenKindsGivesAnEmptyTree)
{
    arbre.RemplitGamme(&gamme);
    EXPECT_EQ(arbre.GetCount(), 0u);
    int caches = 0;
    for (int cache : {E::TYPE_REPERE, E::TYPE_MESURE, E::TYPE_PLANS_COUPE, E::TYPE_COLLISION, E::TYPE_SEMAPHORE})
        caches += Ajoute(cache) != nullptr;
    // Without at least one hidden element the second fill would only repeat the empty plan.
    ASSERT_GT(caches, 0);
    arbre.RemplitGamme(&gamme);
    EXPECT_EQ(arbre.GetCount(), 0u);
    EXPECT_EQ(arbre.GetElementSelectionne(), nullptr);
    // A null plan is accepted too; there is then no root item, and a null item has position -1.
    arbre.RemplitGamme(nullptr);
    EXPECT_EQ(arbre.GetPositionItem(arbre.GetRootItem()), -1);
}

TEST(CTreeGamme, ImagesOfTheShownKindsAndBack)
{
    // Pairs of element type and image: type 1 gives image 7, and 7 gives back 1. Types with -1
    // have no image, so the way back is not tried.
    const int cas[][2] = {{1, 7}, {2, 0}, {7, 4}, {10, 15}, {43, 26}, {11, -1}, {29, -1}};
    for (const auto& c : cas) {
        EXPECT_EQ(CTreeGamme::GetImageType(c[0]), c[1]) << c[0];
        if (c[1] >= 0) {
            EXPECT_EQ(CTreeGamme::GetTypeImage(c[1]), c[0]);
        }
    }
    EXPECT_EQ(CTreeGamme::GetTypeImage(99), 0);
}

} // namespace
