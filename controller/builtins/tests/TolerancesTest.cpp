// The machine tolerance built-ins.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/running/NCMachineCanal.h"

namespace {

using Tolerances = EnvironnementBuiltins;

TEST_F(Tolerances, NamesAddressTheirFieldsWithoutRegardToCase)
{
    // A reference to the channel's own tolerances, so values written by the built-in are seen here
    // without fetching them again.
    NCToleranceMachine& t = *m_machine.GetCanal(0)->GetTolerances();
    // Pairs a name with a pointer to the member it must reach, which lets one loop check that each
    // name writes its own field.
    struct Cas {
        const char* nom;
        float NCToleranceMachine::*champ;
    };
    const Cas cas[] = {
        {"G2G3", &NCToleranceMachine::m_fDecoupageG2G3},
        {"Linear_Move", &NCToleranceMachine::m_fDecoupageLineaireTricept},
        {"singularity", &NCToleranceMachine::m_fSingularite},
        {"nurbs_cordal_error", &NCToleranceMachine::m_fDecoupageNurbs},
        {"maximum_error_of_circular_interpolation", &NCToleranceMachine::m_fErreurMaxiInterpo},
        {"minimum_arc_length", &NCToleranceMachine::m_fMouvementMini},
        {"cutcom_radius_minimum_move", &NCToleranceMachine::m_fMouvementMiniCorrectionRayon},
        {"rotary_move", &NCToleranceMachine::m_fDecoupageRotatif},
    };
    for (const Cas& c : cas) {
        // The quotes make the name a string in the controller language; without them it would not
        // be passed as text.
        const std::string nom = std::string("\"") + c.nom + "\"";
        ASSERT_EQ(Execute("A=SetMachineTolerance(0,0," + nom + ",0.25)"), 0) << c.nom;
        // Setting answers 1 on success, so the call has to be read through a variable.
        EXPECT_EQ(Valeur("A"), "1");
        EXPECT_FLOAT_EQ(t.*c.champ, 0.25f) << c.nom;
        ASSERT_EQ(Execute("X=GetMachineTolerance(0,0," + nom + ")"), 0) << c.nom;
        EXPECT_EQ(Valeur("X"), "0.250000") << c.nom;
    }
    ASSERT_EQ(Execute("A=SetMachineTolerance(0,0,\"maximum_number_of_points\",12.9)"), 0);
    // The number of points is whole: 12.9 is cut to 12, not rounded to 13, and reads back as
    // 12.0000.
    EXPECT_EQ(t.m_nNombrePointsMax, 12);
    // The name is also accepted without its underscores.
    ASSERT_EQ(Execute("X=GetMachineTolerance(0,0,\"MaximumNumberOfPoints\")"), 0);
    EXPECT_EQ(Valeur("X"), "12.0000");
}

TEST_F(Tolerances, InvalidMachineChannelOrName)
{
    // Channels count from 0, so with one channel the number 1 is already past the end; -1 is
    // refused too.
    EXPECT_EQ(Execute("A=SetMachineTolerance(0,1,\"g2g3\",1)"), 3); // the channel count
    EXPECT_TRUE(Message("invalid chanel number"));
    EXPECT_EQ(Execute("A=SetMachineTolerance(0,-1,\"g2g3\",1)"), 3);
    EXPECT_EQ(Execute("A=SetMachineTolerance(1,0,\"g2g3\",1)"), 3);
    EXPECT_TRUE(Message("SetMachineTolerance : invalid machine number !"));
    EXPECT_EQ(Execute("X=GetMachineTolerance(0,0,\"tolerance\")"), 3);
    EXPECT_TRUE(Message("GetMachineTolerance : invalid tolerance name !"));
    // A missing name fails as an unknown one does, and so does text given as the value below.
    EXPECT_EQ(Execute("X=GetMachineTolerance(0,0)"), 3);
    EXPECT_EQ(Execute("A=SetMachineTolerance(0,0,\"g2g3\",\"x\")"), 3);
}

// Same environment with one option line added to the definition, which puts the controller in
// angle mode 2.
class TolerancesDegres : public EnvironnementBuiltins {
protected:
    std::string LignesDefinition() const override { return "OPTIONS=ANGDEC\n"; }
};

TEST_F(TolerancesDegres, RotaryTolerancesInDegrees)
{
    // Checked first because the conversions below depend on this mode.
    ASSERT_EQ(m_ulvo->GetDefinition().GetModeAngle(), 2);
    ASSERT_EQ(Execute("A=SetMachineTolerance(0,0,\"rotary_move\",1)"), 0);
    // One degree is stored in radians: pi / 180 = 0.0174533. Reading converts back, so the program
    // sees 1 again.
    EXPECT_NEAR(m_machine.GetCanal(0)->GetTolerances()->m_fDecoupageRotatif, 0.0174533f, 1e-7f);
    ASSERT_EQ(Execute("X=GetMachineTolerance(0,0,\"rotary_move\")"), 0);
    // Read as a number rather than as text, since the way through radians in single precision may
    // not return exactly 1.
    EXPECT_NEAR(Element("X")->GetReel(), 1.0, 1e-6);
    // The other tolerances are not angles.
    ASSERT_EQ(Execute("A=SetMachineTolerance(0,0,\"g2g3\",1)"), 0);
    EXPECT_FLOAT_EQ(m_machine.GetCanal(0)->GetTolerances()->m_fDecoupageG2G3, 1.0f);
}

} // namespace
