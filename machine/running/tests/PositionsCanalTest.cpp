// Programmed and machine positions of a channel on the five-axis test machine: X (-x) and Y
// (-y) carry the C table about Z; Z carries the B head about Y through (0, 0, 100). The RTCP
// configuration compensates B and C with the pivot (0, 0, -100).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/EnvironnementMachine.h"
#include "machine/state/NCEtatCanal.h"

namespace {

class PositionsCanal : public EnvironnementMachine {
protected:
    void SetUp() override
    {
        EnvironnementMachine::SetUp();
        essai::CinqAxesTeteTable(*m_machine.GetMachine());
        m_machine.MetAJourCanaux();
        m_canal.m_triedrePrincipal = NCConsult::Triedre(0, 1, 2);
        m_canal.m_triedreLCor = NCConsult::Triedre(0, 1, 2, 0, 0, 1);
        m_canal.m_origine.m_position.SetNbRegistres(5);
        m_canal.m_pCorrLongueur->m_nNumero = -1;
    }

    NCMachinePosition Position(float x, float y, float z, float b, float c)
    {
        return essai::Position(*m_machine.GetMachine(), {x, y, z, b, c});
    }

    void AttendProche(const NCMachinePosition& a, const NCMachinePosition& b, float tol)
    {
        ASSERT_GE(a.GetNombre(), 5u);
        ASSERT_GE(b.GetNombre(), 5u);
        for (UINT r = 0; r < 5; ++r) EXPECT_NEAR(a.Get(r), b.Get(r), tol) << "register " << r;
    }

    // A working plane turned about Z and X, with an origin.
    static NCRepere3D PlanIncline()
    {
        NCRepere3D r, x;
        r.SetRotationAutour(NCVecteur3D(0, 0, 1), 0.4f);
        x.SetRotationAutour(NCVecteur3D(1, 0, 0), -0.3f);
        r = x * r;
        r.SetOrigine(NCVecteur3D(12, -7, 30));
        return r;
    }

    NCMachineMove m_machine;
    NCEtatCanal m_canal;
};

TEST_F(PositionsCanal, LengthCompensationAlongZWithoutRtcp)
{
    m_canal.m_pCorrLongueur->m_nNumero = 1;
    m_canal.m_pCorrLongueur->m_val = NCVecteur3D(0, 0, 100);
    m_canal.m_pCorrLongueur->m_th = NCVecteur3D(5, 5, 5); // not used without RTCP
    NCMachinePosition m, p;
    m_machine.ProgrammeVersMachine(Position(10, 20, 30, 15, 45), m, m_canal);
    AttendProche(m, Position(10, 20, 130, 15, 45), 1e-5f);
    m_machine.MachineVersProgramme(m, p, m_canal);
    AttendProche(p, Position(10, 20, 30, 15, 45), 1e-5f);
    // Without a corrector the tool adds nothing.
    m_canal.m_pCorrLongueur->m_nNumero = -1;
    m_machine.ProgrammeVersMachine(Position(10, 20, 30, 15, 45), m, m_canal);
    AttendProche(m, Position(10, 20, 30, 15, 45), 1e-5f);
}

TEST_F(PositionsCanal, WorkingPlaneAndOriginBothWays)
{
    m_canal.m_planIncline = PlanIncline();
    m_canal.m_origine.m_position.Set(0, 100);
    m_canal.m_origine.m_position.Set(2, -50);
    m_canal.m_origine.m_position.Set(4, 10);
    m_canal.m_pCorrLongueur->m_nNumero = 2;
    m_canal.m_pCorrLongueur->m_val = NCVecteur3D(3, -4, 80);
    m_canal.m_triedreLCor = NCConsult::Triedre(0, 1, 2, 1, -1, 1);
    NCMachinePosition m, p;
    m_machine.ProgrammeVersMachine(Position(0, 0, 0, 0, 0), m, m_canal);
    // The programmed zero is the plane's origin, then the origin offsets, then the tool
    // vector turned by the plane (no translation).
    const NCVecteur3D u = m_canal.m_planIncline.TourneVecteur(NCVecteur3D(3, -4, 80));
    AttendProche(m, Position(12 + 100 + u.x, -7 - u.y, 30 - 50 + u.z, 0, 10), 1e-4f);
    std::mt19937 aleatoire(7);
    std::uniform_real_distribution<float> d(-300, 300);
    for (int k = 0; k < 50; ++k) {
        const NCMachinePosition programme =
            Position(d(aleatoire), d(aleatoire), d(aleatoire), d(aleatoire) / 4, d(aleatoire));
        m_machine.ProgrammeVersMachine(programme, m, m_canal);
        m_machine.MachineVersProgramme(m, p, m_canal);
        AttendProche(p, programme, 2e-3f);
    }
}

// The tool tip in the frame of table 0 at a machine position.
NCVecteur3D PointOutil(NCMachineMove& mm, NCMachinePosition& m, const NCVecteur3D& th)
{
    return mm.GetMachine()->GetPointOutil(m, th, 0, 0);
}

TEST_F(PositionsCanal, RtcpHoldsTheToolPointWhileTheRotaryAxesTurn)
{
    m_canal.m_bRtcp = 1;
    m_canal.m_nModeRtcp = 0;
    m_canal.m_pCorrLongueur->m_nNumero = 1;
    m_canal.m_pCorrLongueur->m_th = NCVecteur3D(0, 0, 150);
    NCMachinePosition m;
    m_machine.ProgrammeVersMachine(Position(40, -25, 60, 0, 0), m, m_canal);
    const NCVecteur3D reference = PointOutil(m_machine, m, NCVecteur3D(0, 0, 150));
    const NCMachinePosition droit = m;
    for (auto [b, c] : {std::pair{30.0f, 0.0f}, {-45.0f, 90.0f}, {60.0f, -135.0f}, {0.0f, 200.0f}}) {
        SCOPED_TRACE(testing::Message() << "B " << b << " C " << c);
        m_machine.ProgrammeVersMachine(Position(40, -25, 60, b, c), m, m_canal);
        EXPECT_EQ(m.Get(3), b);
        EXPECT_EQ(m.Get(4), c);
        // The linear axes move to compensate.
        EXPECT_GT(std::fabs(m.Get(0) - droit.Get(0)) + std::fabs(m.Get(1) - droit.Get(1)) +
                      std::fabs(m.Get(2) - droit.Get(2)),
                  1.0f);
        // The tool tip stays on the same point of the table, which turns with C.
        const NCVecteur3D p = PointOutil(m_machine, m, NCVecteur3D(0, 0, 150));
        EXPECT_NEAR(p.x, reference.x, 1e-2f);
        EXPECT_NEAR(p.y, reference.y, 1e-2f);
        EXPECT_NEAR(p.z, reference.z, 1e-2f);
    }
}

TEST_F(PositionsCanal, RandomPositionsBothWaysWithOriginsPlaneCompensationAndRtcp)
{
    m_canal.m_bRtcp = 1;
    m_canal.m_planIncline = PlanIncline();
    m_canal.m_origine.m_position.Set(0, -20);
    m_canal.m_origine.m_position.Set(1, 35);
    m_canal.m_pCorrLongueur->m_nNumero = 3;
    m_canal.m_pCorrLongueur->m_th = NCVecteur3D(0, 0, 120);
    std::mt19937 aleatoire(11);
    std::uniform_real_distribution<float> lineaire(-250, 250), b(-80, 80), c(-180, 180);
    NCMachinePosition m, p;
    for (int k = 0; k < 200; ++k) {
        const NCMachinePosition programme =
            Position(lineaire(aleatoire), lineaire(aleatoire), lineaire(aleatoire), b(aleatoire), c(aleatoire));
        m_machine.ProgrammeVersMachine(programme, m, m_canal);
        m_machine.MachineVersProgramme(m, p, m_canal);
        AttendProche(p, programme, 5e-3f);
        // Back and forth from the machine side too.
        NCMachinePosition m2;
        m_machine.ProgrammeVersMachine(p, m2, m_canal);
        AttendProche(m2, m, 5e-3f);
    }
}

TEST_F(PositionsCanal, RtcpPivotIsRemovedAfterTheSearch)
{
    NCRtcpConfig* config = m_machine.GetMachine()->GetListeRtcpConfig().GetConfig(0);
    m_canal.m_bRtcp = 1;
    NCMachinePosition m, p, p2;
    const NCMachinePosition machine = Position(10, 20, 30, 20, 40);
    m_machine.MachineVersProgramme(machine, p, m_canal);
    config->SetPivot(NCVecteur3D(0, 0, 50));
    m_machine.MachineVersProgramme(machine, p2, m_canal);
    // The pivot of the first configuration is (0, 0, -100): 150 more is taken off Z.
    EXPECT_NEAR(p2.Get(2), p.Get(2) - 150, 1e-3f);
    EXPECT_NEAR(p2.Get(0), p.Get(0), 1e-3f);
}

TEST_F(PositionsCanal, MissingRtcpConfigurationIsReportedAndLeavesThePosition)
{
    m_machine.OuvreFichierErreurs(0);
    m_canal.m_bRtcp = 1;
    m_canal.m_nModeRtcp = 4;
    NCMachinePosition m;
    const NCMachinePosition programme = Position(1, 2, 3, 4, 5);
    m_machine.AppliqueOutil(programme, m, m_canal);
    AttendProche(m, programme, 0);
    m_machine.FermeFichiersErreurs();
    EXPECT_FALSE(m_Dossier.Lit("travail/nctape_errors_0_0.log").empty());
}

TEST_F(PositionsCanal, SignedAxisFrameOfTheTableToHeadChain)
{
    NCRepere3D r;
    NCMachinePosition zero = Position(0, 0, 0, 0, 0);
    m_machine.GetRepereAxes(r, zero, m_canal);
    // X and Y move the table (their directions are -x and -y, taken with the table side's
    // sign -1), Z moves the head up.
    EXPECT_TRUE(r.IsEgal(NCRepere3D(), 1e-6f));
    NCMachinePosition tourne = Position(0, 0, 0, 0, 90);
    m_machine.GetRepereAxes(r, tourne, m_canal);
    EXPECT_TRUE(r.IsEgal(NCRepere3D(), 1e-6f)); // C sits below X and Y
}

TEST_F(PositionsCanal, ParallelAxesAndTrihedra)
{
    NCMachine& m = *m_machine.GetMachine();
    // A second Z-parallel axis W (register 5) on the base.
    NCMachineEntite* w = essai::Entite(m, "W", 20, 0, 5);
    w->GetLiaison().SetTranslation(NCVecteur3D(0, 0, -1), -100, 100);
    NCMachineEntite* v = essai::Entite(m, "V", 21, 0, 6);
    v->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 2), -100, 100);
    m.MiseAJour();
    const int axes[3] = {0, 1, 2};
    int resultat[3];
    const int deuxPourZ[3] = {5, 6, 0};
    EXPECT_FALSE(m_machine.ChercheAxesParalleles(axes, deuxPourZ, resultat));
    EXPECT_EQ(resultat[2], 6); // the later candidate
    EXPECT_EQ(resultat[0], 0);
    EXPECT_EQ(resultat[1], -1);
    const int complets[3] = {1, 5, 0};
    EXPECT_TRUE(m_machine.ChercheAxesParalleles(axes, complets, resultat));
    EXPECT_EQ(resultat[2], 5);

    int candidats[6] = {5, -1, -1, 0, 0, 0};
    EXPECT_TRUE(m_machine.CompleteAxesParalleles(axes, candidats));
    EXPECT_EQ(candidats[1], 0);
    EXPECT_EQ(candidats[2], 1);
    EXPECT_EQ(candidats[4], 1);
    EXPECT_EQ(candidats[3], 0);
    int trop[6] = {-1, -1, -1, 0, 0, 0};
    int unSeul[6] = {5, 6, -1, 0, 0, 0};
    EXPECT_TRUE(m_machine.CompleteAxesParalleles(axes, trop));
    EXPECT_FALSE(m_machine.CompleteAxesParalleles(axes, unSeul)); // two unmatched, one free

    const int xyz[3] = {0, 1, 2}, xyMoinsZ[3] = {0, 1, 5}, xxz[3] = {0, 0, 2}, avecRotatif[3] = {0, 1, 3};
    EXPECT_TRUE(m_machine.IsTriedre(xyz));
    EXPECT_TRUE(m_machine.IsTriedre(xyMoinsZ));
    EXPECT_FALSE(m_machine.IsTriedre(xxz));
    EXPECT_FALSE(m_machine.IsTriedre(avecRotatif));
}

} // namespace
