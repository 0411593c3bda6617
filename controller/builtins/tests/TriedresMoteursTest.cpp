// Trihedra, motors and the serial-kinematics helpers of the controller language: the
// trihedra the built-ins set and read, the motors' states, the automatic switches, the two
// rotations about two axes and the positions AddStatePosition keeps.
#include <cmath>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"

namespace {

using namespace NCConsult;

class Triedres : public EnvironnementBuiltins {
protected:
    std::string LignesDefinition() const override
    {
        return "DECLARE REAL U[3],V[3],D[3],T[3],A1,B1,A2,B2,P[5],Q[4],R[4,3]\nDECLARE INT NS\n";
    }
    static std::vector<int> Axes(const Triedre& t) { return {t.GetAxe(0), t.GetAxe(1), t.GetAxe(2)}; }
};

TEST_F(Triedres, CircularAndLengthTrihedraFromAxisNumbers)
{
    // Y and Z given: the third slot is completed with X, the principal axis left over.
    ASSERT_EQ(Execute("SETCIRAXE(2,3)"), 0);
    EXPECT_EQ(Axes(m_canal->m_triedreCir), (std::vector<int>{1, 2, 0}));
    // Signed axis numbers in slot order; the sign is the axis's sign in the trihedron.
    ASSERT_EQ(Execute("SETLONAXE(1,2,-3)"), 0) << (m_lignes.empty() ? "" : m_lignes.back());
    EXPECT_EQ(Axes(m_canal->m_triedreLCor), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_canal->m_triedreLCor.GetSigne(2), -1);
    EXPECT_EQ(m_canal->m_triedreLCor.GetSigne(0), 1);
    // One number fills slot 3 alone; the empty slots are no fault of the trihedron.
    ASSERT_EQ(Execute("SETLONAXE(-3)"), 0) << (m_lignes.empty() ? "" : m_lignes.back());
    EXPECT_EQ(Axes(m_canal->m_triedreLCor), (std::vector<int>{-1, -1, 2}));
    EXPECT_EQ(m_canal->m_triedreLCor.GetSigne(2), -1);
    EXPECT_EQ(m_canal->m_triedreLCor.GetSigne(0), 0);
    const RecordTriedre* r = Dernier<RecordTriedre>(TRIEDRE_LCOR);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Axes(r->m_triedre), (std::vector<int>{-1, -1, 2}));
    // The same axis twice is still refused.
    EXPECT_EQ(Execute("SETLONAXE(3,-3)"), 3);
    EXPECT_EQ(Execute("SETCIRAXE(1)"), 3);
    EXPECT_EQ(Execute("SETLONAXE(1,2,3,4)"), 3);
}

TEST_F(Triedres, SetAndGetByKindAndSlot)
{
    ASSERT_EQ(Execute("SetTriedre(4,3,1,2)"), 0);
    EXPECT_EQ(Axes(m_canal->m_triedreCir), (std::vector<int>{2, 0, 1}));
    ASSERT_EQ(Execute("A=GetTriedre(4,1)"), 0);
    EXPECT_EQ(Valeur("A"), "3");
    ASSERT_EQ(Execute("A=GetTriedre(1,2)"), 0);
    EXPECT_EQ(Valeur("A"), "2");
    ASSERT_EQ(Execute("A=GetTriedre(4,4)"), 0); // no slot 4
    EXPECT_EQ(Valeur("A"), "0");
    ASSERT_EQ(Execute("SetTriedre(9,1,2,3)"), 0);
    EXPECT_TRUE(Message("unknown trihedron kind"));
    EXPECT_EQ(Execute("GetTriedre(1)"), 3);
}

TEST_F(Triedres, TwoRotationsAboutTwoAxes)
{
    // About Z then X, from X to Y: a quarter turn about Z.
    ASSERT_EQ(Execute("U[1]=0"), 0);
    for (const char* s : {"U[2]=0", "U[3]=1", "V[1]=1", "V[2]=0", "V[3]=0", "D[1]=1", "D[2]=0", "D[3]=0", "T[1]=0",
                          "T[2]=1", "T[3]=0", "A1=5", "B1=5", "A2=5", "B2=5", "NS=0"})
        ASSERT_EQ(Execute(s), 0) << s;
    ASSERT_EQ(Execute("FindAnglesAround2Axes(U,V,D,T,A1,B1,A2,B2,NS)"), 0);
    ASSERT_GE(Element("NS")->GetEntier(), 1);
    // The first solution turns D onto T (a about U, b about V, in either order).
    const float a = float(Element("A1")->GetReel()), b = float(Element("B1")->GetReel());
    auto tourne = [](const NCVecteur3D& v, const NCVecteur3D& k, float t) {
        return v * std::cos(t) + k.ProduitVectoriel(v) * std::sin(t) + k * (k.ProduitScalaire(v) * (1 - std::cos(t)));
    };
    const NCVecteur3D z(0, 0, 1), x(1, 0, 0), d(1, 0, 0);
    const NCVecteur3D p1 = tourne(tourne(d, x, b), z, a), p2 = tourne(tourne(d, z, a), x, b);
    EXPECT_TRUE(std::fabs(p1.y - 1.0f) < 1e-4f || std::fabs(p2.y - 1.0f) < 1e-4f) << a << " " << b;

    // The same direction: no rotation, one solution.
    ASSERT_EQ(Execute("T[1]=1"), 0);
    ASSERT_EQ(Execute("T[2]=0"), 0);
    ASSERT_EQ(Execute("FindAnglesAround2Axes(U,V,D,T,A1,B1,A2,B2,NS)"), 0);
    EXPECT_EQ(Valeur("NS"), "1");
    for (const char* n : {"A1", "B1", "A2", "B2"}) EXPECT_DOUBLE_EQ(Element(n)->GetReel(), 0.0) << n;
    // An output that holds no number.
    ASSERT_EQ(Execute("UNDEF(B2)"), 0);
    EXPECT_EQ(Execute("FindAnglesAround2Axes(U,V,D,T,A1,B1,A2,B2,NS)"), 3);
}

TEST_F(Triedres, RotationBetweenTwoDirectionsAboutAThird)
{
    for (const char* t : {"U[1]=1", "U[2]=0", "U[3]=0", "V[1]=1", "V[2]=0", "V[3]=0", "D[1]=0", "D[2]=0", "D[3]=1"})
        ASSERT_EQ(Execute(t), 0) << t;
    ASSERT_EQ(Execute("X=GetRotationMatrix(U,V,D,R)"), 0);
    EXPECT_DOUBLE_EQ(Element("X")->GetReel(), 0.0);
    EXPECT_DOUBLE_EQ(Element("R[1,1]")->GetReel(), 1.0);
    // Opposite directions: a half turn about the third.
    ASSERT_EQ(Execute("V[1]=-1"), 0);
    ASSERT_EQ(Execute("X=GetRotationMatrix(U,V,D,R)"), 0);
    EXPECT_NEAR(Element("X")->GetReel(), 3.1415927, 1e-6);
    EXPECT_NEAR(Element("R[1,1]")->GetReel(), -1.0, 1e-6);
    // Divided by two: the full angle, the rotation by half of it.
    ASSERT_EQ(Execute("X=GetRotationMatrix(U,V,D,R,2)"), 0);
    EXPECT_NEAR(Element("X")->GetReel(), 3.1415927, 1e-6);
    EXPECT_NEAR(Element("R[1,1]")->GetReel(), 0.0, 1e-6);
    EXPECT_EQ(Execute("X=GetRotationMatrix(U,V,D,R,0)"), 3);
    EXPECT_EQ(Execute("X=GetRotationMatrix(U,V,D)"), 3);
}

TEST_F(Triedres, ToolDirectionToRotaryAnglesAndBack)
{
    EXPECT_EQ(Execute("VECTOANG(D,T)"), 3); // no rotary axes set
    ASSERT_EQ(Execute("SetRotary(4,5)"), 0);
    // 30 degrees off the spindle axis in XZ: two solutions, the nearer (C at 0) first.
    for (const char* t : {"D[1]=0.5", "D[2]=0", "D[3]=0.8660254"}) ASSERT_EQ(Execute(t), 0) << t;
    ASSERT_EQ(Execute("NS=VECTOANG(D,T,U)"), 0);
    EXPECT_EQ(Valeur("NS"), "2");
    EXPECT_NEAR(std::fabs(Element("T[1]")->GetReel()), 30.0, 1e-3);
    EXPECT_NEAR(Element("T[2]")->GetReel(), 0.0, 1e-3);
    EXPECT_NEAR(std::fabs(Element("U[2]")->GetReel()), 180.0, 1e-3);
    // Back from the angles: the direction again.
    ASSERT_EQ(Execute("ANGTOVEC(T,V)"), 0);
    EXPECT_NEAR(Element("V[1]")->GetReel(), 0.5, 1e-4);
    EXPECT_NEAR(Element("V[3]")->GetReel(), 0.8660254, 1e-4);
    EXPECT_EQ(Execute("SetRotary(1,2)"), 3); // linear axes
}

TEST_F(Triedres, SerialSolversCheckTheirArguments)
{
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(Execute("P[" + std::to_string(i) + "]=0"), 0);
    // A position array shorter than the machine's registers names its argument.
    EXPECT_EQ(Execute("A=IK_RRP(1,2,3,4,0,1,Q)"), 3);
    EXPECT_TRUE(Message("7")) << (m_lignes.empty() ? "" : m_lignes.back());
    // Registers whose axes are not rotary, rotary, linear: the solver refuses them.
    ASSERT_EQ(Execute("A=7"), 0);
    EXPECT_EQ(Execute("A=IK_RRP(1,2,0,1,2,3,P)"), 3);
    EXPECT_TRUE(Message("IK_RRP error"));
    EXPECT_EQ(Execute("A=IK_RRP(1,2,3)"), 3);
}

TEST_F(Triedres, StatePositionsNeedAWholeMachinePosition)
{
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(Execute("P[" + std::to_string(i) + "]=" + std::to_string(i * 10)), 0);
    ASSERT_EQ(Execute("AddStatePosition(P)"), 0);
    ASSERT_EQ(m_ulvo->GetEtatModal().GetPositionsEtat().GetNombre(), 1u);
    EXPECT_FLOAT_EQ(m_ulvo->GetEtatModal().GetPositionsEtat().Element(0)->Get(4), 50.0f);
    EXPECT_EQ(Execute("AddStatePosition(Q)"), 3); // four elements for five registers
    EXPECT_EQ(m_ulvo->GetEtatModal().GetPositionsEtat().GetNombre(), 1u);
}

TEST_F(Triedres, MotorsAndAutomaticSwitches)
{
    // The table's motor is C (controller number 7), the head's is Z (number 3).
    ASSERT_EQ(Execute("A=GetMotorTable()"), 0);
    EXPECT_EQ(Valeur("A"), "7");
    ASSERT_EQ(Execute("A=GetMotorHead()"), 0);
    EXPECT_EQ(Valeur("A"), "3");
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("SetMotorOn(7,8)"), 0);
    EXPECT_EQ(Nombre(MOTEUR, avant), 1);
    ASSERT_EQ(Execute("A=GetMotorOn(7)"), 0);
    EXPECT_EQ(Valeur("A"), "8");
    ASSERT_EQ(Execute("SetMotorOn(7,3)"), 0); // any other state is 7
    ASSERT_EQ(Execute("A=GetMotorOn(7)"), 0);
    EXPECT_EQ(Valeur("A"), "7");
    ASSERT_EQ(Execute("SetMotorOn(99,8)"), 0);
    EXPECT_TRUE(Message("no such motor"));

    ASSERT_EQ(Execute("SetAuto(2,1)"), 0);
    EXPECT_TRUE(m_ulvo->GetOutil().IsMoteurAutoTable());
    EXPECT_FALSE(m_ulvo->GetOutil().IsMoteurAutoTete());
    ASSERT_EQ(Execute("SetAuto(0,1)"), 0);
    EXPECT_TRUE(m_ulvo->GetOutil().IsMontageAccessoires());
    EXPECT_EQ(Execute("SetAuto(3,1)"), 3);
}

} // namespace
