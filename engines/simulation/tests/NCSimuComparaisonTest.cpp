// The plan's comparison on the Z-buffer engine: the sample plan's pocket machined 0.5 mm
// below its part shows as a -0.5 deviation in its band, the run reports its phases to its
// follower, and a stop asked midway ends it cleanly so that the next run completes.
#include "engines/simulation/NCSimuComparaison.h"

#include <vector>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/tests/PiecePocheEssai.h"
#include "engines/simulation/tests/SimulationEssai.h"
#include "engines/zbuffer/solid/NCEcranZB.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/settings/NCComparParam.h"

namespace {

// Records what a run reports; asks to stop after that many polls (never when negative).
struct Suivi : NCSuiviComparaison {
    explicit Suivi(int arret = -1) : m_nArret(arret) {}
    void NombrePhases(int n) override { phases = n; }
    void DebutPhase(int total, int texte) override
    {
        debuts.push_back(texte);
        totaux.push_back(total);
    }
    void Progression(int fait) override { dernier = fait; }
    void FinPhase() override { ++fins; }
    bool Interruption() override { return m_nArret >= 0 && ++polls > m_nArret; }
    int phases = 0, fins = 0, dernier = 0, polls = 0;
    std::vector<int> debuts, totaux;
    int m_nArret;
};

class SimuComparaison : public SimulationEssai {
protected:
    // The sample block with the pocket 0.5 mm shallower than machined, as a part of the state.
    void AjoutePiece(NCIterateurSimuZb& zb)
    {
        PiecePoche(*m_element.GetObjetCol());
        ASSERT_NE(PosePiece(zb, m_element), nullptr);
    }
    NCObjetElement m_element;
};

} // namespace

TEST_F(SimuComparaison, ThePocketMachinedBelowThePartShowsItsDeviationAndAStopEndsTheRunCleanly)
{
    NCSimuComparaison comparaison;
    NCComparParam parametres;
    parametres.SetMode(1);
    parametres.SetDegrade(false);
    Suivi sansMoteur;
    Recalcule("fraiseuse3.ovn");
    EXPECT_FALSE(comparaison.Calcule(*m_gamme, parametres, &sansMoteur)) << "no Z-buffer run";
    EXPECT_EQ(sansMoteur.phases, 0);

    auto* zb = SimuleAvec<NCIterateurSimuZb>("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    comparaison.SetBrutPiece(0, 0);
    Suivi sansPiece;
    EXPECT_FALSE(comparaison.Calcule(*m_gamme, parametres, &sansPiece)) << "the plan has no part";
    AjoutePiece(*zb);

    // Stopped during the distance map: nothing reported as done, not busy afterwards.
    Suivi arrete(3);
    EXPECT_FALSE(comparaison.Calcule(*m_gamme, parametres, &arrete));
    EXPECT_TRUE(comparaison.IsInterrompu());
    EXPECT_FALSE(comparaison.IsOccupe());
    EXPECT_EQ(arrete.debuts, (std::vector<int>{NCSimuComparaison::TEXTE_BRUT, NCSimuComparaison::TEXTE_PIECE,
                                               NCSimuComparaison::TEXTE_COMPARAISON}));
    EXPECT_EQ(arrete.fins, 3);

    Suivi suivi;
    ASSERT_TRUE(comparaison.Calcule(*m_gamme, parametres, &suivi));
    EXPECT_FALSE(comparaison.IsInterrompu());
    EXPECT_EQ(suivi.phases, NCSimuComparaison::PHASES);
    EXPECT_EQ(suivi.fins, NCSimuComparaison::PHASES);
    const ZBGrilleTuiles* g = zb->GetSession(0).GetGrille(0);
    EXPECT_EQ(suivi.totaux[2], g->nx);
    EXPECT_GT(suivi.dernier, 0) << "the comparison phase made progress";

    NCEcranZB* ecran =
        comparaison.GetGestion().GetGestionEcrans().GetEcran(const_cast<NCImageProfondeur*>(&comparaison.GetImage()));
    ASSERT_NE(ecran, nullptr);
    int px = 0, py = 0;
    PixelPoche(*zb, px, py);
    const float cellule = 1.0f / g->vue.echelle;
    const float ecart = ecran->GetSolideReference()->GetEcarts()[size_t(px + py * g->nx)];
    EXPECT_NEAR(ecart, -0.5f, cellule + 0.02f) << "the pocket floor lies 0.5 mm into the part";
    const uint8_t* o = &comparaison.GetImage().couleurs[3 * size_t(px + py * g->nx)];
    const NCCouleurBase c = parametres.GetCouleurEcart(-0.5f).GetCouleurBase();
    EXPECT_EQ(o[2], uint8_t(float(c.GetPacked() & 0xFF) / 255.0f * 200.0f)) << "the pocket floor in its band";

    comparaison.Efface();
    EXPECT_EQ(
        comparaison.GetGestion().GetGestionEcrans().GetEcran(const_cast<NCImageProfondeur*>(&comparaison.GetImage())),
        nullptr);
}
