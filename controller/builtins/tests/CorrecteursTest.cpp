// The corrector table as the correction built-ins write and read it, with the tool's own
// geometry as the fall-back.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/values/NCCorrector.h"
#include "tools/model/NCOutilTournage.h"

namespace {

class Correcteurs : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        Outils();
        ASSERT_EQ(Execute("TOOL=12"), 0);
    }
    UINT NombreCorrecteurs() { return m_ulvo->GetOutil().GetCorrecteurs().GetNombre(); }
};

TEST_F(Correcteurs, KindsAddressFieldsOfTheCurrentToolsCorrector)
{
    ASSERT_EQ(Execute("SETCORR(1,3,120.5)"), 0); // length: LZ
    ASSERT_EQ(Execute("X=GETCORR(4,3)"), 0);     // Z (lathe): LZ too
    EXPECT_EQ(Valeur("X"), "120.500");
    ASSERT_EQ(Execute("SETCORR(2,3,4)"), 0);
    ASSERT_EQ(Execute("SETCORR(3,3,-2)"), 0);
    ASSERT_EQ(Execute("SETCORR(5,3,2.7)"), 0);
    EXPECT_EQ(NombreCorrecteurs(), 1u); // one corrector for tool 12, number 3
    const NCCorrector& c = *m_ulvo->GetOutil().GetCorrecteurs().Element(0);
    EXPECT_EQ(c.m_outil.GetValeur(), 12u);
    EXPECT_FLOAT_EQ(c.m_valeurs[3].GetValeur(), 4.0f);
    EXPECT_FLOAT_EQ(c.m_valeurs[0].GetValeur(), -2.0f);
    EXPECT_EQ(c.m_entier.GetValeur(), 2u); // ITN truncated
    // Kind 6 changes nothing and reports nothing.
    ASSERT_EQ(Execute("SETCORR(6,3,1)"), 0);
    EXPECT_EQ(NombreCorrecteurs(), 1u);
    EXPECT_TRUE(m_lignes.empty());
    // Another tool with the same number makes a second corrector.
    ASSERT_EQ(Execute("TOOL=7"), 0);
    ASSERT_EQ(Execute("SETCORR(1,3,80)"), 0);
    EXPECT_EQ(NombreCorrecteurs(), 2u);
    ASSERT_EQ(Execute("X=GETCORR(1,3)"), 0);
    EXPECT_EQ(Valeur("X"), "80.0000");
}

TEST_F(Correcteurs, ReadingFallsBackToTheCurrentAssembly)
{
    ASSERT_EQ(Execute("X=17"), 0);
    ASSERT_EQ(Execute("X=GETCORR(2,9)"), 0);
    EXPECT_EQ(Valeur("X"), "NULL"); // no corrector, no tool mounted
    m_canal->m_pOutil = m_fraise;
    ASSERT_EQ(Execute("X=GETCORR(2,9)"), 0);
    EXPECT_EQ(Valeur("X"), "5.00000");
    m_canal->m_pOutil = m_foret;
    ASSERT_EQ(Execute("X=GETCORR(1,9)"), 0);
    EXPECT_EQ(Valeur("X"), "120.000");
    ASSERT_EQ(Execute("X=GETCORR(3,9)"), 0);
    EXPECT_EQ(Valeur("X"), "1.50000");
    ASSERT_EQ(Execute("A=GETCORR(5,9)"), 0);
    EXPECT_EQ(Valeur("A"), "0"); // not a turning tool
    ASSERT_EQ(Execute("X=GETCORR(7,9)"), 0);
    EXPECT_EQ(Valeur("X"), "NULL");
}

TEST_F(Correcteurs, AnyToolsCorrectorByField)
{
    ASSERT_EQ(Execute("SetCorrTool(2,7,1,3.5)"), 0); // LY of tool 7
    ASSERT_EQ(Execute("X=GetCorrTool(2,7,1)"), 0);
    EXPECT_EQ(Valeur("X"), "3.50000");
    // An unset field of an existing corrector falls back to the tool's gauge.
    ASSERT_EQ(Execute("X=GetCorrTool(1,7,1)"), 0);
    EXPECT_FLOAT_EQ(Element("X")->GetFloat(), 1.5f);
    // Wear fields have no fall-back; an unknown field or tool gives 0.
    for (const char* i : {"X=GetCorrTool(6,7,1)", "X=GetCorrTool(12,7,1)", "X=GetCorrTool(4,55,1)"}) {
        ASSERT_EQ(Execute(i), 0) << i;
        EXPECT_EQ(Valeur("X"), "0.00000") << i;
    }
    // A negative tool is reported and still written, without a tool number.
    ASSERT_EQ(Execute("SetCorrTool(4,-1,2,1)"), 0);
    EXPECT_EQ(m_lignes.size(), 1u);
    EXPECT_FALSE(m_ulvo->GetOutil().GetCorrecteurs().Element(1)->m_outil.IsValide());
    EXPECT_EQ(Execute("SetCorrTool(4,1,2)"), 3);
    EXPECT_EQ(Execute("X=GetCorrTool(\"4\",1,2)"), 3);
}

TEST_F(Correcteurs, DebuggerEvaluationMatchesByNumberAlone)
{
    ASSERT_EQ(Execute("SETCORR(2,4,6)"), 0);
    ASSERT_EQ(Execute("TOOL=7"), 0);
    ASSERT_EQ(Execute("X=GETCORR(2,4)"), 0);
    EXPECT_EQ(Valeur("X"), "NULL"); // tool 7 has no corrector 4
    m_ulvo->GetDrapeaux().SetEvaluationDebug(true);
    ASSERT_EQ(Execute("X=GETCORR(2,4)"), 0);
    EXPECT_EQ(Valeur("X"), "6.00000");
    // Written while evaluating: no tool number.
    ASSERT_EQ(Execute("SETCORR(2,8,1)"), 0);
    EXPECT_FALSE(m_ulvo->GetOutil().GetCorrecteurs().Element(1)->m_outil.IsValide());
}

TEST_F(Correcteurs, ArgumentErrorsStopTheBlock)
{
    for (const char* i : {"SETCORR(1,2)", "SETCORR(\"a\",2,3)", "X=GETCORR(1)", "X=GETCORR(1,2,3)"})
        EXPECT_EQ(Execute(i), 3) << i;
    EXPECT_EQ(m_lignes.size(), 4u);
    EXPECT_EQ(NombreCorrecteurs(), 0u);
}

} // namespace
