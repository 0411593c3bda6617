#include <gtest/gtest.h>

#include <random>

#include "core/geometry/NCAngle.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachineException.h"
#include "machine/model/ReperesMachine.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

using essai::Position;

NCVecteur3D AxeOutil(NCMachine& m, NCMachinePosition& p)
{
    NCRepere3D r;
    m.GetRepereOutil(p, NCVecteur3D(0, 0, 0), 0, 0, r);
    return r.GetAxeZ();
}

TEST(AnglesDeuxAxesRotatifs, AnglesTurnTheToolOntoTheWantedAxisInTheTableFrame)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    std::mt19937 alea(17);
    std::uniform_real_distribution<float> b(-80, 80), c(-179, 179);
    for (int essai = 0; essai < 200; ++essai) {
        NCMachinePosition p = Position(m, {10, -20, 30, b(alea), c(alea)});
        const NCVecteur3D voulu = AxeOutil(m, p);
        // Register A on the head side (B) or on the table side (C): A1 and A2 stay A's angles.
        const int paires[2][2] = {{3, 4}, {4, 3}};
        for (const int* registres : paires) {
            float a1, b1, a2, b2;
            int n = 0;
            NCMachinePosition depart = Position(m, {10, -20, 30, 55, 66});
            AnglesDeuxAxesRotatifs(m, depart, 0, 0, registres[0], registres[1], voulu, a1, b1, a2, b2, n);
            ASSERT_GE(n, 1) << essai;
            for (int k = 0; k < n; ++k) {
                NCMachinePosition q = depart;
                q.Set(UINT(registres[0]), (k ? a2 : a1) * NCRadiansVersDegres);
                q.Set(UINT(registres[1]), (k ? b2 : b1) * NCRadiansVersDegres);
                EXPECT_TRUE(AxeOutil(m, q).EgalAvecTolerance(voulu, 1e-3f)) << essai << " solution " << k;
            }
        }
    }
}

TEST(AnglesDeuxAxesRotatifs, RegistersMustBeRotaryAxesOfTheChain)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    NCMachinePosition p = Position(m, {0, 0, 0, 0, 0});
    float a1 = 9, b1 = 9, a2 = 9, b2 = 9;
    int n = 9;
    // X is in the chain but linear; nothing drives register 9; one register twice.
    EXPECT_THROW(AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 0, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n), NCMachineException);
    EXPECT_THROW(AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 9, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n), NCMachineException);
    EXPECT_THROW(AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 3, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n), NCMachineException);
    // A register far beyond the machine's is refused before anything is sized for it.
    EXPECT_THROW(AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 2000000000, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n),
                 NCMachineException);
    EXPECT_EQ(p.GetNombre(), 5u);
    // No chain from table 2: no solution, no exception.
    AnglesDeuxAxesRotatifs(m, p, 0, 2, 3, 4, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(a1, 0.0f);
    // A direction no pair of angles reaches: both axes cannot turn Z onto -Z... B can; along
    // C's axis every C is a solution, counted once.
    AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 4, NCVecteur3D(0, 0, 1), a1, b1, a2, b2, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(a1, 0.0f);
}

TEST(CreeLiaisonPlacee, LinksInTheBaseFrameAtAPosition)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    SetRepereBase(m, essai::Translation(500, 0, 0));
    NCMachinePosition p = Position(m, {0, 0, 30, 0, 0});
    // B's pivot, 100 above Z's origin, rides on Z; the base's own placement is taken out.
    const NCLiaison b = CreeLiaisonPlacee(m, p, m.GetEntite(7));
    EXPECT_TRUE(b.GetCentre().EgalAvecTolerance(NCVecteur3D(0, 0, 130), 1e-3f));
    EXPECT_TRUE(b.GetDirection().EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-4f));
    // C turned by 90 carries the translation direction of nothing; a linear link keeps its own.
    p.Set(4, 90);
    const NCLiaison x = CreeLiaisonPlacee(m, p, m.GetEntite(1));
    EXPECT_TRUE(x.GetDirection().EgalAvecTolerance(NCVecteur3D(-1, 0, 0), 1e-4f));
    // A head: its own frame is taken out before its placement.
    NCMachineEntite* tete = m.GetTete(0);
    tete->GetLiaison().SetFixe(essai::Translation(0, 0, -50));
    const NCLiaison h = CreeLiaisonPlacee(m, p, tete);
    EXPECT_TRUE(h.GetRepereFixe().GetOrigine().EgalAvecTolerance(NCVecteur3D(0, 0, -20), 1e-3f));
}

} // namespace
