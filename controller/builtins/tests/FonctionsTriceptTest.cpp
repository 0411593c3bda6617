// The Tricept built-ins on a running machine with a Tricept head: the solver made and kept
// by InitTricept, its parameters and frame, and what the others do without it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/kinematics/NCTricept5.h"
#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Each test runs controller statements as text through Execute and reads the results back from
// controller variables with Reel.
class Tricept : public testing::Test {
protected:
    void SetUp() override
    {
        essai::Tricept(*m_machine.GetMachine());
        m_machine.MetAJourCanaux();
        m_ulvo = new CUlvo(&m_machine, 0);
        m_machine.SetUlvo(0, m_ulvo);
        m_ulvo->SetJournal(Journal, &m_lignes);
        // The definition must be written before LitDefinition reads it; it declares each variable
        // the statements use, N taking the results of the built-ins.
        m_dossier.Ecrit("control.lvo",
                        "NAXE=3,A,1,B,2,C,3\nDECLARE REAL P1[3],P2[3],L1,L2,L3,L4,R[4,3]\nDECLARE INT N\n");
        ASSERT_TRUE(m_ulvo->LitDefinition(m_dossier.Hote("control.lvo").c_str(), m_dossier.Hote().c_str()));
    }
    // Gives 0 when the statement runs to its end, or the code carried by the CArret that stopped
    // it. ExecuteAction takes a writable buffer, hence the copy.
    int Execute(const std::string& texte)
    {
        std::string copie = texte;
        try {
            m_ulvo->ExecuteAction(copie.data());
        } catch (const CArret& arret) {
            return arret.code;
        }
        return 0;
    }
    // An unknown or non-numeric variable gives -1e9, far from the values expected here, so a
    // misspelt name fails a comparison with 0 instead of passing it.
    double Reel(const std::string& nom)
    {
        std::string texte = nom;
        char* reste = nullptr;
        CValeur* e = nullptr;
        if (m_ulvo->GetContexteLocal()->TrouveVariable(texte.data(), &reste, &e) < 0 || !e || !e->IsNumerique())
            return -1e9;
        return e->GetReel();
    }

    // Static so that it can serve as a plain callback: d is the address of m_lignes given to
    // SetJournal.
    static void Journal(void* d, int, const char* t) { static_cast<std::vector<std::string>*>(d)->push_back(t); }
    std::string Dernier() const { return m_lignes.empty() ? "" : m_lignes.back(); }
    std::vector<std::string> m_lignes;
    DossierTemporaire m_dossier;
    NCMachineMove m_machine;
    CUlvo* m_ulvo = nullptr;
};

const char* const kParametres = "N=GetTriceptParameters(0,1,2,21,22,18,P1,P2,L1,L2,L3,L4)";

TEST_F(Tricept, WithoutTheSolverTheBuiltinsAnswerZero)
{
    // A known value in L1 shows whether the call below touches its output arguments.
    ASSERT_EQ(Execute("L1=5"), 0);
    ASSERT_EQ(Execute(kParametres), 0) << Dernier();
    EXPECT_EQ(Reel("N"), 0);
    EXPECT_EQ(Reel("L1"), 5); // nothing written
    ASSERT_EQ(Execute("N=GetTriceptFrame(0,1,2,21,22,18,R)"), 0);
    EXPECT_EQ(Reel("N"), 0);
}

TEST_F(Tricept, InitMakesTheSolverOnceAndItsParametersAreReadAndWritten)
{
    // The refusal comes back in N: the statement itself still completes with code 0.
    ASSERT_EQ(Execute("N=InitTricept(1,0,2,21,22,18)"), 0); // the central rotations swapped
    EXPECT_EQ(Reel("N"), 0);
    ASSERT_EQ(Execute("N=InitTricept(0,1,2,21,22,18)"), 0);
    EXPECT_EQ(Reel("N"), 1);
    NCCinematiqueComplexe* s = m_machine.GetMachine()->GetCinematiqueComplexe();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetType(), NCCinematiqueComplexe::TYPE_Tricept5);
    // A second initialisation keeps the solver as it is.
    ASSERT_EQ(Execute("N=InitTricept(0,1,2,21,22,18)"), 0);
    EXPECT_EQ(Reel("N"), 1);
    EXPECT_EQ(m_machine.GetMachine()->GetCinematiqueComplexe(), s);

    ASSERT_EQ(Execute(kParametres), 0);
    EXPECT_EQ(Reel("N"), 1);
    // Kept in C++ because the statements below overwrite the controller's L1.
    const double l1 = Reel("L1");
    EXPECT_GT(l1, 0);
    // P1 and P2 are where the central axis meets the planes of the jacks' feet and ends, the
    // reference axis of the inverse model: the initialisation has found them.
    const NCTricept5& tricept = *static_cast<NCTricept5*>(s);
    const NCVecteur3D p1 = tricept.GetPointPlanPieds(), p2 = tricept.GetPointPlanBouts();
    EXPECT_GT(std::fabs(p2.z - p1.z), 1.0f);
    const char* composantes[] = {"P1[1]", "P1[2]", "P1[3]", "P2[1]", "P2[2]", "P2[3]"};
    const float attendues[] = {p1.x, p1.y, p1.z, p2.x, p2.y, p2.z};
    // Controller arrays count from 1, so P1[1] is compared with p1.x.
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Reel(composantes[k]), attendues[k], 1e-3) << composantes[k];
    ASSERT_EQ(Execute("L1=L1+10"), 0);
    // P1, P2 and the other lengths go back as they were read, so L1 is the only value changed.
    ASSERT_EQ(Execute("N=SetTriceptParameters(0,1,2,21,22,18,P1,P2,L1,L2,L3,L4)"), 0);
    // Clearing the variable proves that the l1 + 10 read next comes from the solver and not from
    // what L1 still held.
    ASSERT_EQ(Execute("L1=0"), 0);
    ASSERT_EQ(Execute(kParametres), 0);
    EXPECT_NEAR(Reel("L1"), l1 + 10, 1e-3);
    ASSERT_EQ(Execute("N=GetTriceptFrame(0,1,2,21,22,18,R)"), 0);
    EXPECT_EQ(Reel("N"), 1);
    // Without the array for the frame the statement stops with code 3, unlike a missing solver,
    // which only puts 0 in N.
    EXPECT_EQ(Execute("N=GetTriceptFrame(0,1,2,21,22,18)"), 3);
}

} // namespace
