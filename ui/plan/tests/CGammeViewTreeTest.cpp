// The plan tree's hover tooltips on the sample plan: one record an element in plan order, with
// the element's name or its kind's text; a hover shows the element's box on its item for five
// ticks and hides it at the sixth.
#include <gtest/gtest.h>

#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class CCadreArbre : public SECMDIFrameWnd, public NCCadreDocument {};

using BullesArbre = PlanSceneEssai<CCadreArbre>;

TEST_F(BullesArbre, EachElementHasItsTextAndAHoverShowsItOnItsItem)
{
    CGammeViewTree* arbre = document->GetArbreGamme();
    ASSERT_NE(arbre, nullptr);
    NCGammeSelection* gamme = document->GetGamme();
    CMFECToolTip& bulles = arbre->GetToolTip();
    ASSERT_EQ(bulles.GetNombreInfos(), int(gamme->GetListe().GetNombre()));
    for (UINT i = 0; i < gamme->GetListe().GetNombre(); ++i) {
        NCGammeElement* element = *gamme->GetListe().Element(i);
        const ToolTipInfo& info = bulles.GetInfo(int(i));
        ASSERT_EQ(info.lignes.size(), 1u);
        EXPECT_EQ(info.controle, UINT(CGammeViewTree::ID_ARBRE));
        EXPECT_EQ(info.fond, RGB(255, 255, 220));
        const int type = element->GetType();
        const CString attendu = type == NCGammeElement::TYPE_MACHINE || type == NCGammeElement::TYPE_PROGRAMME_ISO
                                    ? element->GetNom()
                                    : LibelleTypeElement(type);
        EXPECT_EQ(info.lignes[0], attendu) << type;
    }
    NCGammeElement* machine = gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(CGammeViewTree::TexteBulle(gamme, machine), machine->GetNom());

    // The root item is the machine: hovering it shows the machine's name on the item.
    CTreeGamme& tree = arbre->GetTree();
    CRect item;
    ASSERT_TRUE(tree.GetItemRect(tree.GetRootItem(), &item, TRUE));
    tree.ClientToScreen(&item);
    arbre->ScreenToClient(&item);
    arbre->SurvoleArbre(item.CenterPoint());
    EXPECT_EQ(arbre->GetElementSurvole(), gamme->GetNumeroElement(machine));
    EXPECT_EQ(bulles.GetBoite(), nullptr); // not before the first tick
    for (int tick = 1; tick <= 5; ++tick) {
        arbre->TickBulle();
        ASSERT_NE(bulles.GetBoite(), nullptr) << tick;
        EXPECT_EQ(bulles.GetTexteBoite(), machine->GetNom());
    }
    arbre->TickBulle();
    EXPECT_EQ(bulles.GetBoite(), nullptr);
    // Moving off every item hides the box and forgets the element.
    arbre->SurvoleArbre(CPoint(item.right + 400, item.bottom + 400));
    EXPECT_EQ(arbre->GetElementSurvole(), -1);
}

} // namespace
