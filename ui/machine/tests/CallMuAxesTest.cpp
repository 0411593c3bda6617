// The axis positions dialog and the machine's inverse model: on a small five-axis machine
// whose X carries macro number 1, the controller's CALL_MU makes Y follow twice X. A move of
// X in the dialog runs it and Y takes the computed value; a value already held, an axis
// without a number, or a machine that names no inverse model run nothing.
#include <gtest/gtest.h>

#include <memory>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "controller/execution/NCCanalUlvo.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace {

class CallMuAxes : public EnvironnementBuiltins {
protected:
    std::string LignesDefinition() const override
    {
        return "DECLARE REAL P[5],Q[5],AVANT\nDECLARE INT APPELS,NUMERO\n"
               "MACRO=CALL_MU(K)\nNUMERO=K\nAPPELS=APPELS+1\nGetStatePosition(Q,P)\nAVANT=Q[1]\n"
               "P[2]=P[1]*2\nAddStatePosition(P)\nENDMACRO\n";
    }
    void SetUp() override
    {
        InstalleControleurs();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        EnvironnementBuiltins::SetUp();
        m_machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(1);
        m_machine.GetMachine()->SetNomMGI("modele.mgi");
        dialogue = new CPositionAxeInitDlg(&m_etat, &m_machine);
        ASSERT_TRUE(dialogue->CreeFenetre(1));
    }
    void TearDown() override
    {
        if (dialogue) dialogue->DestroyWindow(); // deletes it
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        EnvironnementBuiltins::TearDown();
    }
    int Ligne(const char* nom)
    {
        for (int i = 0; i < dialogue->GetNombreLignes(); ++i)
            if (dialogue->GetEntite(i)->GetNom() == nom) return i;
        ADD_FAILURE() << nom;
        return 0;
    }
    float Registre(UINT r) { return dialogue->GetEtatMachine()->GetPosition().Get(r); }

    CPositionAxeInitDlg* dialogue = nullptr;
};

TEST_F(CallMuAxes, AMoveOfAnAxisWithANumberTakesThePositionTheMacroComputes)
{
    const int x = Ligne("X"), y = Ligne("Y");
    dialogue->SetValeurAxe(x, 10);
    EXPECT_FLOAT_EQ(Registre(0), 10.0f);
    EXPECT_FLOAT_EQ(Registre(1), 20.0f);
    EXPECT_DOUBLE_EQ(Reel("NUMERO"), 1);
    EXPECT_DOUBLE_EQ(Reel("APPELS"), 1);
    // The value it already holds runs nothing; the next move sees the last one as previous.
    dialogue->SetValeurAxe(x, 10);
    EXPECT_DOUBLE_EQ(Reel("APPELS"), 1);
    dialogue->SetValeurAxe(x, 30);
    EXPECT_DOUBLE_EQ(Reel("AVANT"), 10);
    EXPECT_FLOAT_EQ(Registre(1), 60.0f);
    // Y has no number: it moves alone.
    dialogue->SetValeurAxe(y, 5);
    EXPECT_FLOAT_EQ(Registre(1), 5.0f);
    EXPECT_DOUBLE_EQ(Reel("APPELS"), 2);
    // Without an inverse model the macro is not run.
    m_machine.GetMachine()->SetNomMGI("");
    dialogue->SetValeurAxe(x, 40);
    EXPECT_FLOAT_EQ(Registre(0), 40.0f);
    EXPECT_FLOAT_EQ(Registre(1), 5.0f);
    EXPECT_DOUBLE_EQ(Reel("APPELS"), 2);
}

TEST_F(CallMuAxes, TheAnimationRunsTheMacroOfTheMovedAxes)
{
    dialogue->DemarreAnimation();
    dialogue->AnimeUnPas();
    dialogue->ArreteAnimation();
    EXPECT_DOUBLE_EQ(Reel("APPELS"), 1);
    EXPECT_NE(Registre(0), 0.0f);
    EXPECT_FLOAT_EQ(Registre(1), 2 * Registre(0));
}

class SansCallMu : public CallMuAxes {
protected:
    std::string LignesDefinition() const override { return "DECLARE INT APPELS\n"; }
};

TEST_F(SansCallMu, AControllerWithoutTheMacroLeavesTheMove)
{
    dialogue->SetValeurAxe(Ligne("X"), 10);
    EXPECT_FLOAT_EQ(Registre(0), 10.0f);
    EXPECT_FLOAT_EQ(Registre(1), 0.0f);
    NCMachinePosition p = dialogue->GetEtatMachine()->GetPosition();
    EXPECT_FALSE(dialogue->AppelleCallMu(p, 1));
}

} // namespace
