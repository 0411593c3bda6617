// The scene window's display references as the user meets them around a kit cut run: the run,
// started with the toolbar's Machine button, turns the scene to the table's frame, and the
// window's frame buttons say so while it goes (no idle pass updates them before its end).
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>

#include "platform/ui/CToolBar.h"
#include "scene/gl/NCGLVue.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/frames/NCCadreEnfantBarre.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/scene/CScene.h"

namespace {

class ReferencesScene : public Simulateur {
protected:
    // The sample plan with one scene window, its simulation element on the kit engine of that
    // kind, the idle pass done (the frame buttons show the machine's frame).
    void OuvrePourCoupe(unsigned type)
    {
        ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
        ASSERT_NO_FATAL_FAILURE(OuvreScene());
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(type);
        m_document->GetGamme()->SetGammeSimulation(simulation);
        Attend(100);
        ASSERT_EQ(Scene().GetVue().m_nReference, NCGLVue::REFERENCE_MACHINE);
    }
    CScene& Scene() { return GetSceneViewActive()->GetScene(); }
    CToolBar& BarreScene()
    {
        return dynamic_cast<NCCadreEnfantBarre&>(*GetSceneViewActive()->GetParentFrame()).GetBarre();
    }
    // What the button of the scene window's toolbar shows.
    bool Coche(UINT commande)
    {
        CToolBar& barre = BarreScene();
        QAction* action = barre.GetAction(barre.CommandToIndex(commande));
        return action && action->isChecked();
    }
    // The simulation toolbar's Machine button clicked, the plan computed: the run starts.
    void LanceParBouton()
    {
        CToolBar* barre = m_cadre->GetBarreOutils(IDW_BARRE_SIMULATION);
        ASSERT_NE(barre, nullptr);
        QWidget* bouton =
            barre->GetBarreQt()->widgetForAction(barre->GetAction(barre->CommandToIndex(ID_SIMULATION_USINER)));
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(AttendQue([&] { return !m_document->IsChargementEnCours() && bouton->isEnabled(); }, 30000));
        QTest::mouseClick(bouton, Qt::LeftButton);
        AttendQue([] { return GetSimulation() != nullptr; }, 30000);
        ASSERT_NE(GetSimulation(), nullptr) << "no run";
    }
};

} // namespace

// The rapid cut and the multi-cut runs.
class CoupeKit : public ReferencesScene, public testing::WithParamInterface<unsigned> {};

TEST_P(CoupeKit, ARunShowsTheTableFrameOnTheSceneButtonsAsItStarts)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePourCoupe(GetParam()));
    EXPECT_TRUE(Coche(ID_VUE_REPERE_MACHINE));
    ASSERT_NO_FATAL_FAILURE(LanceParBouton());
    EXPECT_EQ(Scene().GetVue().m_nReference, NCGLVue::REFERENCE_TABLE);
    EXPECT_TRUE(Coche(ID_VUE_REPERE_PIECE)) << "the table's frame shows unchecked";
    EXPECT_FALSE(Coche(ID_VUE_REPERE_MACHINE)) << "the machine's frame shows checked";
    EXPECT_FALSE(Coche(ID_VUE_STANDARD));
}

INSTANTIATE_TEST_SUITE_P(Moteurs, CoupeKit,
                         testing::Values(NCGammeSimulation::SIMULATION_COUPE_RAPIDE,
                                         NCGammeSimulation::SIMULATION_MULTI_COUPE),
                         [](const testing::TestParamInfo<unsigned>& i) {
                             return i.param == NCGammeSimulation::SIMULATION_COUPE_RAPIDE ? "CoupeRapide"
                                                                                          : "MultiCoupe";
                         });
