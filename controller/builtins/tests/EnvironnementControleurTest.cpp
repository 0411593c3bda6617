// The controller environment applied to a channel: origins, variables, table, head, tool and
// RTCP, each recorded or reported.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/running/NCMachineEnviron.h"

namespace {

using namespace NCConsult;

using Environnement = EnvironnementBuiltins;

TEST_F(Environnement, OriginsAreTheMachineOriginPlusTheAddedOnes)
{
    NCMachineEnviron env(&m_machine);
    env.SetUseOrigines(true);
    ASSERT_TRUE(env.GetOrigines().Dimensionne(2, 5));
    for (int r = 0; r < 5; ++r) {
        env.GetOrigines().SetValeur(r, 10.0 + r);      // origin 1
        env.GetOrigines().SetValeur(5 + r, 100.0 * r); // origin 2
    }
    env.GetOrigines().SetMachorg(2);
    ASSERT_EQ(Execute("ORGSADD[1]=1"), 0);
    const UINT avant = m_records->GetNombre();
    m_ulvo->AppliqueEnvironnement(&env);
    EXPECT_DOUBLE_EQ(Reel("MACHORG"), 2);
    EXPECT_DOUBLE_EQ(Reel("ORGS[2,3]"), 200);
    EXPECT_DOUBLE_EQ(Reel("ORG[1]"), 10);
    EXPECT_DOUBLE_EQ(Reel("ORG[3]"), 212);
    EXPECT_EQ(Nombre(ORIGIN, avant), 1);

    // The machine itself has no environment: origins are not changed by one.
    ASSERT_EQ(Execute("A=IsChangeOrigin()"), 0);
    EXPECT_EQ(Valeur("A"), "0");
    // Origin 0: every ORG at 0.
    env.GetOrigines().SetMachorg(0);
    m_ulvo->AppliqueEnvironnement(&env);
    EXPECT_DOUBLE_EQ(Reel("ORG[3]"), 0);
    m_ulvo->AppliqueEnvironnement(nullptr);
}

TEST_F(Environnement, VariablesHeadToolAndRtcp)
{
    NCMachineEnviron env(&m_machine);
    CValeur x("X");
    x.SetValeur(2.5);
    env.SetVariable(x);
    env.m_bNewHead = true;
    env.m_nHead = 9;
    env.m_bNewTool = true;
    env.m_nTool = 99;
    env.m_bNewRtcp = true;
    env.m_nRtcp = -1;
    m_canal->m_bRtcp = 1;
    const UINT avant = m_records->GetNombre();
    m_ulvo->AppliqueEnvironnement(&env);
    EXPECT_DOUBLE_EQ(Reel("X"), 2.5);
    EXPECT_TRUE(Message("has no head 9"));
    EXPECT_EQ(Nombre(HEAD, avant), 0);
    EXPECT_DOUBLE_EQ(Reel("TOOL"), 0); // no library holds tool 99
    EXPECT_EQ(m_canal->m_bRtcp, 0);
    EXPECT_EQ(Nombre(RTCP, avant), 1);

    // A configuration no one has: reported, nothing recorded; head 1 exists.
    env.m_nRtcp = 42;
    env.m_nHead = 1;
    env.m_bNewTool = false;
    const UINT ensuite = m_records->GetNombre();
    m_ulvo->AppliqueEnvironnement(&env);
    EXPECT_TRUE(Message("42"));
    EXPECT_EQ(Nombre(RTCP, ensuite), 0);
    EXPECT_EQ(Nombre(HEAD, ensuite), 1);
}

} // namespace
