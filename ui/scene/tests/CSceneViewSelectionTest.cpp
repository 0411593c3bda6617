// A click in the scene window of the sample plan: on an element, the plan tree selects it, and
// a second click on it deselects it; a stock is never selectable.
#include <gtest/gtest.h>

#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "ui/document/CCommandesElement.h"
#include "ui/document/IdentifiantsDocument.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class SceneSelection : public SimulationSceneEssai {
protected:
    // The toolpath is built by the application's hook.
    void SetUp() override
    {
        SimulationSceneEssai::SetUp();
        InstalleFonctionsVues();
    }
    void TearDown() override
    {
        SimulationSceneEssai::TearDown();
        SetFonctionsVuesGamme(NCFonctionsVuesGamme());
    }
    // The vice, which stands in front of the block, not drawn.
    void CacheEtau()
    {
        CCommandesElement commandes;
        ASSERT_TRUE(commandes.SetTypeAffichage(document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRIDE),
                                               vue->GetObjetScene(), 0, 3));
        SynchroniseVues();
        vue->GetScene().Redessine();
    }
    NCGammeElement* SelectionArbre() { return document->GetArbreGamme()->GetElementSelection(); }
    // The first window point, on a coarse grid, where the pick names an attribute of that kind.
    bool ChercheType(int type, CPoint& point)
    {
        CScene& scene = vue->GetScene();
        for (int y = 8; y < scene.GetHauteur(); y += 16)
            for (int x = 8; x < scene.GetLargeur(); x += 16) {
                vue->Selectionne(x, y);
                NCAttribut* a = vue->GetAttributSelection();
                if (a && a->GetType() == type) {
                    point = CPoint(x, y);
                    return true;
                }
            }
        return false;
    }
};

TEST_F(SceneSelection, ASecondClickOnTheSelectedElementDeselectsIt)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    // Without a run the stock is an element like the others.
    for (const int type : {int(NCAttribut::ENTITE), int(NCAttribut::BRUT)}) {
        CPoint clic;
        ASSERT_TRUE(ChercheType(type, clic)) << type;
        vue->ActionPoint(clic.x, clic.y);
        NCGammeElement* element = vue->GetElementSelection();
        ASSERT_NE(element, nullptr) << type;
        EXPECT_EQ(SelectionArbre(), element) << type;
        vue->ActionPoint(clic.x, clic.y);
        EXPECT_EQ(SelectionArbre(), nullptr) << type;
        EXPECT_EQ(vue->GetElementSelection(), element) << "the pick itself stays";
        vue->ActionPoint(clic.x, clic.y);
        EXPECT_EQ(SelectionArbre(), element) << type;
    }
}

TEST_F(SceneSelection, OnlyAStockCannotBeSelected)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    NCEtat* etat = vue->GetScene().GetEtat();
    int compteur = 1;
    NumerotePourSelection(etat, compteur);
    NCAttribut* brut = etat->GetBruts().Element(0);
    ASSERT_NE(brut, nullptr);
    EXPECT_FALSE(vue->IsSelectionnable(brut->GetNumero()));
    NCAttribut* autre = nullptr;
    for (int n = 1; n < compteur && !autre; ++n)
        if (NCAttribut* a = ChercheAttributNumero(etat, n); a && a->GetType() != NCAttribut::BRUT) autre = a;
    ASSERT_NE(autre, nullptr);
    EXPECT_TRUE(vue->IsSelectionnable(autre->GetNumero()));
    EXPECT_TRUE(vue->IsSelectionnable(0)) << "nothing picked";
}

} // namespace
