// Axis data, machine entity and link queries and tool definitions as the controller language
// reads them.
#include <cmath>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "controller/ulvo/MessagesMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

class EntitesOutils : public EnvironnementBuiltins {
protected:
    std::string LignesDefinition() const override { return "DECLARE REAL P[5],R[4,3],PETIT[4]\nDECLARE DEF[13]\n"; }
};

TEST_F(EntitesOutils, AxisDataOfTheMachineDefinition)
{
    struct Cas {
        const char* appel;
        double valeur;
    } cas[] = {
        {"X=GetAxisInfo(\"kinaxe\",5)", 4},
        {"X=GetAxisInfo(\"COURSE_MAX\",1)", 1000},
        {"X=GetAxisInfo(\"course min\",2)", -1000},
        {"X=GetAxisInfo(\"is_rotatif\",4)", 1},
        {"X=GetAxisInfo(\"is rotatif\",3)", 0},
        {"X=GetAxisInfo(\"feed_max\",5)", 2500},
        {"X=GetAxisInfo(\"rtcp\",4,0)", 1},
        {"X=GetAxisInfo(\"rtcp\",1,0)", 0},
        {"X=IsAxisExist(3)", 1},
        {"X=IsAxisExist(9)", 0},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(Execute(c.appel), 0) << c.appel;
        EXPECT_DOUBLE_EQ(Reel("X"), c.valeur) << c.appel;
    }
    EXPECT_EQ(Execute("X=GetAxisInfo(\"course_max\",9)"), 3);
    EXPECT_EQ(Execute("X=GetAxisInfo(\"special\",1)"), 3);
    EXPECT_EQ(Execute("X=GetAxisInfo(\"rtcp\",1,5)"), 3);
}

TEST_F(EntitesOutils, CutterCompensationParameters)
{
    ASSERT_EQ(Execute("SetParamCutterComp(\"look_ahead_block\",4)"), 0);
    ASSERT_EQ(Execute("A=GetParamCutterComp(\"look_ahead_block\")"), 0);
    EXPECT_EQ(Valeur("A"), "4");
    ASSERT_EQ(Execute("SetParamCutterComp(\"limit\",1.5707963)"), 0);
    ASSERT_EQ(Execute("X=GetParamCutterComp(\"limite_contournement\")"), 0);
    EXPECT_NEAR(Reel("X"), 90.0, 1e-4);
    EXPECT_EQ(Execute("X=GetParamCutterComp(\"Look_ahead_block\")"), 3); // names are exact
}

TEST_F(EntitesOutils, EntityFramesAndLinks)
{
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(Execute("P[" + std::to_string(i) + "]=0"), 0);
    ASSERT_EQ(Execute("P[1]=25"), 0);
    ASSERT_EQ(Execute("P[3]=40"), 0);
    // The head (identifier 5) hangs 50 below B, which Z carries up by 40; X moves by 25.
    ASSERT_EQ(Execute("A=GetPositionMachineEntiteId(5,P,R)"), 0);
    EXPECT_EQ(Valeur("A"), "1");
    EXPECT_NEAR(Reel("R[4,1]"), 0.0, 1e-4);
    EXPECT_NEAR(Reel("R[4,3]"), -10.0, 1e-4);
    ASSERT_EQ(Execute("A=GetPositionMachineEntiteRegistre(0,P,R)"), 0);
    EXPECT_NEAR(Reel("R[4,1]"), 25.0, 1e-4);
    ASSERT_EQ(Execute("A=GetPositionMachineEntiteId(77,P,R)"), 0);
    EXPECT_EQ(Valeur("A"), "0");
    // B's link: a rotation about Y through (0, 0, 100).
    ASSERT_EQ(Execute("A=GetLink(3,R)"), 0);
    EXPECT_EQ(Valeur("A"), "1");
    EXPECT_NEAR(Reel("R[4,3]"), 100.0, 1e-4);
    EXPECT_EQ(Execute("A=GetLink(3,P)"), 3); // not a frame array
    EXPECT_EQ(Execute("A=GetPositionMachineEntiteRegistre(0,PETIT,R)"), 3);
}

TEST_F(EntitesOutils, ToolDefinitionsByNumberNameAndRow)
{
    Outils();
    ASSERT_EQ(Execute("GETTOOLDEF(12,DEF)"), 0);
    EXPECT_EQ(Valeur("DEF[1]"), "1"); // a milling tool
    const std::string fraise = Valeur("DEF[2]");
    ASSERT_EQ(Execute("GETTOOLDEF(\"Foret-8\",DEF)"), 0);
    const std::string foret = Valeur("DEF[2]");
    EXPECT_NE(foret, fraise);
    ASSERT_EQ(Execute("GETTOOLDEF(\"num\",12,DEF)"), 0);
    EXPECT_EQ(Valeur("DEF[2]"), fraise);
    ASSERT_EQ(Execute("GETTOOLDEF(\"name\",\"Foret-8\",DEF)"), 0);
    EXPECT_EQ(Valeur("DEF[2]"), foret);
    ASSERT_EQ(Execute("GETTOOLDEF(\"row\",0,DEF)"), 0);
    EXPECT_EQ(Valeur("DEF[2]"), fraise);
    // A tool no library holds: the elements become undefined, without a message.
    ASSERT_EQ(Execute("GETTOOLDEF(55,DEF)"), 0);
    EXPECT_FALSE(Element("DEF[1]")->IsDefinie());
    EXPECT_FALSE(Message("GETTOOLDEF"));
    // An assembly without a cutting tool counts as no tool, as for TOOLDEF: 0.0 in every
    // element, and it is said.
    m_fraise->SetOutil(nullptr);
    ASSERT_EQ(Execute("GETTOOLDEF(\"row\",0,DEF)"), 0);
    for (const char* e : {"DEF[1]", "DEF[7]", "DEF[13]"}) {
        ASSERT_TRUE(Element(e)->IsDefinie()) << e;
        EXPECT_DOUBLE_EQ(Element(e)->GetReel(), 0.0) << e;
    }
    EXPECT_TRUE(Message(TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TOOLDEF_SANS_OUTIL).c_str()));
    EXPECT_EQ(Execute("GETTOOLDEF(12,PETIT)"), 3); // fewer than 13 elements
    EXPECT_EQ(Execute("GETTOOLDEF(\"rang\",1,DEF)"), 3);
}

} // namespace
