// The function palette: its ten items and their drop kinds, what it refuses to drop on a
// plan tree, the hand-over to another tree, and the keys it ignores.
#include <gtest/gtest.h>

#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/app/tests/InstallationApplication.h"
#include "platform/ui/WinTouches.h"
#include "ui/trees/CTreeFonctions.h"
#include "ui/plan/CTreeGamme.h"
#include "ui/trees/tests/Recepteur.h"

namespace {

// The palette's texts are the catalogue's names of the element types.
class Palette : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        // Labels are compared with LibelleTypeElement throughout these tests, so the catalogues
        // are loaded before the palette window is created.
        ASSERT_TRUE(InitialiseCatalogues());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "espace", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(palette.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), &parent, 102));
        ASSERT_TRUE(plan.Create(WS_CHILD | WS_VISIBLE, CRect(200, 0, 200, 300), &parent, 1002));
        ASSERT_TRUE(autre.Create(WS_CHILD | WS_VISIBLE, CRect(200, 0, 200, 300), &parent, 1003));
    }
    void TearDown() override
    {
        // The three child windows go before their parent, and the base class tears the
        // installation down last, the reverse of SetUp.
        palette.DestroyWindow();
        plan.DestroyWindow();
        autre.DestroyWindow();
        parent.DestroyWindow();
        InstallationApplication::TearDown();
    }
    // Finds an item by its label among the roots, since the palette is flat. Once an item's text
    // has been changed, the search for its type returns nullptr.
    HTREEITEM Item(int type)
    {
        for (HTREEITEM h = palette.GetRootItem(); h; h = palette.GetNextSiblingItem(h))
            if (palette.GetItemText(h) == LibelleTypeElement(type)) return h;
        return nullptr;
    }
    // The order of the calls is the order of the elements in the plan; the plan tree shows them
    // only after RemplitGamme.
    NCGammeElement* Ajoute(int type, const char* nom)
    {
        NCGammeElement* e = gamme.CreerElement(type);
        e->SetNom(nom);
        gamme.AjouteElement(e);
        return e;
    }
    // Puts the palette by hand in the state of a copy drag hovering over the plan tree, so that
    // PeutDeposer can be asked without moving the mouse.
    bool PeutDeposerSurPlan(int type, HTREEITEM cible)
    {
        palette.m_fenetre_survol = &plan;
        palette.m_mode_copie = true;
        palette.m_mode_deplacement = false;
        return palette.PeutDeposer(Item(type), cible);
    }

    CWnd parent;
    CTreeFonctions palette;
    CTreeGamme plan;
    Recepteur autre;
    NCGamme gamme;
};

TEST_F(Palette, TenBoldItemsInOrderEachWithThePlanTreesImageOfItsType)
{
    // The two arrays run in parallel: the item at index i has type types[i] and drop kind
    // kinds[i]. Type 30 at index 4 gives kind 13, which the drop test expects again.
    const int types[] = {13, 14, 15, 16, 30, 12, 10, 34, 36, 43};
    const int kinds[] = {9, 10, 11, 12, 13, 14, 15, 18, 20, 26};
    HTREEITEM h = palette.GetRootItem();
    for (int i = 0; i < 10; ++i, h = palette.GetNextSiblingItem(h)) {
        ASSERT_NE(h, nullptr) << i;
        EXPECT_EQ(palette.GetItemText(h), LibelleTypeElement(types[i])) << i;
        EXPECT_EQ(palette.GetKindItem(h), kinds[i]) << i;
        EXPECT_TRUE(palette.GetItemState(h, TVIS_BOLD) & TVIS_BOLD) << i;
        EXPECT_EQ(palette.GetChildItem(h), nullptr) << i;
    }
    // After ten steps the walk must have run out of siblings, so an eleventh item fails here.
    EXPECT_EQ(h, nullptr);
    // A text that names no type any more has no kind and is not dropped elsewhere.
    palette.SetItemText(Item(16), "renamed");
    // Item(16) can no longer find the item by its label, so it is reached by place: type 16 is at
    // index 3, three steps from the root.
    HTREEITEM renomme = palette.GetRootItem();
    for (int i = 0; i < 3; ++i) renomme = palette.GetNextSiblingItem(renomme);
    EXPECT_EQ(palette.GetKindItem(renomme), -1);
    palette.m_fenetre_survol = &autre;
    EXPECT_FALSE(palette.PeutDeposer(renomme, nullptr));
}

TEST_F(Palette, InitialisationsAndActivationsNeedAMachineBeforeTheirPlace)
{
    // The plan is program, machine, program: the first item has no machine before it, the last one
    // has.
    Ajoute(NCGammeElement::TYPE_PROGRAMME_ISO, "a.iso");
    Ajoute(NCGammeElement::TYPE_MACHINE, "m.mch");
    Ajoute(NCGammeElement::TYPE_PROGRAMME_ISO, "b.iso");
    plan.RemplitGamme(&gamme);
    HTREEITEM premier = plan.GetRootItem();
    HTREEITEM machine = plan.GetNextSiblingItem(premier);
    HTREEITEM dernier = plan.GetNextSiblingItem(machine);
    ASSERT_NE(dernier, nullptr);
    EXPECT_FALSE(PeutDeposerSurPlan(12, premier));
    EXPECT_FALSE(PeutDeposerSurPlan(43, premier));
    EXPECT_FALSE(PeutDeposerSurPlan(12, machine)); // it would go before the machine
    EXPECT_TRUE(PeutDeposerSurPlan(12, dernier));
    EXPECT_TRUE(PeutDeposerSurPlan(43, dernier));
    // Kinds that need nothing are accepted anywhere.
    EXPECT_TRUE(PeutDeposerSurPlan(14, premier));
}

TEST_F(Palette, ADropHandsTheItemsTextAndKindToTheOtherTreeOnce)
{
    ASSERT_TRUE(palette.CommenceGlisser(Item(30)));
    palette.DeposeSur(&autre, nullptr);
    ASSERT_EQ(autre.depots.size(), 1u);
    EXPECT_EQ(autre.depots[0].texte, std::string(LibelleTypeElement(30).c_str()));
    EXPECT_EQ(autre.depots[0].type, 13);
    // With a single item handed over, its one deposit carries both flags.
    EXPECT_TRUE(autre.depots[0].reinitialiser);
    EXPECT_TRUE(autre.depots[0].rafraichir);
    EXPECT_FALSE(palette.m_glisse_en_cours);

    // Dropped inside the palette, nothing changes.
    ASSERT_TRUE(palette.CommenceGlisser(Item(30)));
    palette.DeposeSur(&palette, Item(13));
    // Ten items are still there, and the receiver still holds just the deposit of the first half.
    EXPECT_EQ(palette.GetCount(), 10u);
    EXPECT_EQ(autre.depots.size(), 1u);
}

TEST_F(Palette, DeleteIsIgnored)
{
    palette.SelectItem(Item(10));
    palette.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(palette.GetCount(), 10u);
    EXPECT_NE(Item(10), nullptr);
}

} // namespace
