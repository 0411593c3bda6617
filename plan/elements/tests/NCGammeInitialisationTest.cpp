/*
 * Checks how a plan's initialisation element binds to a machine element, when it counts as loaded
 * and what a copy of it carries. The binding is made by Initialise or by Charge, and it gives the
 * element an environment tied to the machine's running part. The element then reports itself
 * loaded once that environment has the dimensions of the machine's started controller. To get
 * there, the fixture writes a machine file and its kinematics into the test folder, while a
 * replacement controller function table lets the channels start. Lookups by element index run with
 * the plan set as the current one.
 */
#include "plan/elements/NCGammeInitialisation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"

namespace {

using E = NCGammeElement;

// A controller layer of controllers with three origins that read any definition: enough for
// the running machine to start its channels.
class ControleursEssai {
public:
    // The initialiser list saves the function table in force before the body replaces it, so the
    // destructor can put it back.
    ControleursEssai() : m_precedent(NCMachineMove::GetFonctionsControleur())
    {
        NCFonctionsControleur f;
        // Each handle is the address of the same static int, cast to look like a controller. It
        // must never be dereferenced as a CUlvo, and since nothing is allocated, detruit has
        // nothing to free.
        f.cree = [](NCMachineMove*, int) { return reinterpret_cast<CUlvo*>(&s_jeton); };
        f.detruit = [](CUlvo*) {};
        // The definition is accepted without being opened, so the "c.lvo" named by the machine
        // file need not exist.
        f.litDefinition = [](CUlvo*, const char*, const char*) { return true; };
        // This 3 is the origin count that the environment's dimensions are compared with in the
        // loading test.
        f.nombreOrigines = [](const CUlvo*) { return 3; };
        NCMachineMove::SetFonctionsControleur(f);
    }
    ~ControleursEssai() { NCMachineMove::SetFonctionsControleur(m_precedent); }
    ControleursEssai(const ControleursEssai&) = delete;
    ControleursEssai& operator=(const ControleursEssai&) = delete;

private:
    static inline int s_jeton = 0;
    NCFonctionsControleur m_precedent;
};

// EcritMachine is called by the tests that need a machine file; in the others the machine elements
// have no file behind them.
class NCGammeInitialisationTest : public EnvironnementGamme {
protected:
    // The user's machine "fraiseuse3.mch" on the three-axis test machine, with a controller.
    void EcritMachine()
    {
        const std::string source = std::string(ORVANIX_SOURCE_DIR) + "/machine/model/tests/data/fraiseuse3/control.kin";
        // copy_file does not create missing folders, so the target folder has to exist first.
        std::filesystem::create_directories(m_dossier.Hote("machines/fraiseuse3"));
        std::filesystem::copy_file(source, m_dossier.Hote("machines/fraiseuse3/control.kin"),
                                   std::filesystem::copy_options::overwrite_existing);
        // The Cinematique value matches the name of the folder that received control.kin above.
        m_dossier.Ecrit("machines/fraiseuse3.mch", "[[Machine OrvanixXP]]\n[Version]\nVersion ft = 0.2\nVersion = "
                                                   "0.2\n[General]\nCinematique = fraiseuse3\nControleur = c.lvo\n");
    }
};

// The plan grows to the order avant, m0, apres, m1. With number -1, avant takes the last machine,
// m1, although it stands before both; apres takes m0, the machine ahead of it, and not m1, which
// comes later.
TEST_F(NCGammeInitialisationTest, BindsToTheMachineOfItsNumber)
{
    NCGamme gamme;
    auto* avant = static_cast<NCGammeInitialisation*>(gamme.CreerElement(E::TYPE_INITIALISATION));
    gamme.AjouteElement(avant);
    avant->Initialise();
    EXPECT_EQ(avant->GetElementMachine(), nullptr) << "a plan without machines";
    EXPECT_EQ(avant->GetEnvironnement(), nullptr);
    EXPECT_FALSE(avant->Charge());
    EXPECT_FALSE(avant->IsCharge());

    auto* m0 = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    gamme.AjouteElement(m0);
    auto* apres = static_cast<NCGammeInitialisation*>(gamme.CreerElement(E::TYPE_INITIALISATION));
    gamme.AjouteElement(apres);
    auto* m1 = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    gamme.AjouteElement(m1);
    // The first Initialise ran before any machine was in the plan and bound nothing, so the
    // binding has to be made again.
    avant->Initialise();
    EXPECT_EQ(avant->GetNumeroMachine(), -1);
    EXPECT_EQ(avant->GetElementMachine(), m1) << "machine -1 is the last machine";
    ASSERT_NE(avant->GetEnvironnement(), nullptr);
    EXPECT_EQ(avant->GetEnvironnement()->GetMachineMove(), m1->GetMachineMove());
    apres->Initialise();
    EXPECT_EQ(apres->GetElementMachine(), m0);
    EXPECT_EQ(apres->GetMachineMove(), m0->GetMachineMove());

    apres->Delie();
    EXPECT_EQ(apres->GetElementMachine(), nullptr);
    EXPECT_EQ(apres->GetEnvironnement(), nullptr);
    EXPECT_EQ(apres->GetMachineMove(), nullptr);
    EXPECT_FALSE(apres->Charge()) << "a load binds it again";
    EXPECT_EQ(apres->GetElementMachine(), m0);
    EXPECT_FALSE(apres->IsCharge()) << "the machine has no controller";
}

TEST_F(NCGammeInitialisationTest, LoadedWhenTheEnvironmentFitsItsMachine)
{
    // Declared before the plan so that it is destroyed after it: the replacement functions are
    // still in place while the plan's machine is torn down.
    ControleursEssai controleurs;
    EcritMachine();
    NCGamme gamme;
    auto* machine = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    machine->SetNom("fraiseuse3.mch");
    gamme.AjouteElement(machine);
    auto* init = static_cast<NCGammeInitialisation*>(gamme.CreerElement(E::TYPE_INITIALISATION));
    gamme.AjouteElement(init);
    // The machine is loaded first because the environment is compared with its started
    // controllers.
    ASSERT_TRUE(machine->Charge());
    ASSERT_TRUE(machine->GetMachineMove()->IsControleursDemarres());

    init->Initialise();
    ASSERT_NE(init->GetEnvironnement(), nullptr);
    EXPECT_TRUE(init->GetEnvironnement()->GetOrigines().IsDimension(3, machine->GetMachineMove()->GetNbRegistres()));
    // Charge returns whether older data was converted, not whether loading succeeded; IsCharge
    // gives that second answer.
    EXPECT_FALSE(init->Charge()) << "no older data converted";
    EXPECT_TRUE(init->IsCharge());

    // An environment sized for another controller no longer fits.
    init->SetCharge(false);
    // The register count stays right and only the origin count differs, 2 against the controller's
    // 3, which is enough to refuse the load.
    init->GetEnvironnement()->GetOrigines().Dimensionne(2, machine->GetMachineMove()->GetNbRegistres());
    EXPECT_FALSE(init->Charge());
    EXPECT_FALSE(init->IsCharge());

    // Preparing the run does not resize the environment, so the element stays unloaded until the
    // dimensions are put back to 3 below.
    gamme.PrepareExecution();
    EXPECT_FALSE(init->IsCharge());
    SetGammeCourante(&gamme);
    init->GetEnvironnement()->GetOrigines().Dimensionne(3, machine->GetMachineMove()->GetNbRegistres());
    // Index 1 is the initialisation element; the machine is element 0.
    ChargeInitialisation(1);
    EXPECT_TRUE(init->IsCharge());
    EXPECT_EQ(GetEnvironnementElement(1, 0, 0), init->GetEnvironnement());
    EXPECT_EQ(GetEnvironnementElement(1, 0, 1), nullptr) << "another channel";
    EXPECT_EQ(GetEnvironnementElement(1, 1, 0), nullptr) << "another machine";
    // A machine element answers with its own running environment, even for channel 5.
    EXPECT_EQ(GetEnvironnementElement(0, 0, 5), machine->GetMachineMove()->GetEnvironnement());
    EXPECT_EQ(GetEnvironnementElement(2, 0, 0), nullptr);
    // The plan is local to the test, so the current plan is cleared before it goes out of scope.
    SetGammeCourante(nullptr);
}

TEST_F(NCGammeInitialisationTest, CopiesCarryTheEnvironmentsValues)
{
    NCGamme gamme;
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_MACHINE));
    auto* init = static_cast<NCGammeInitialisation*>(gamme.CreerElement(E::TYPE_INITIALISATION));
    gamme.AjouteElement(init);
    init->Initialise();
    NCMachineEnviron& environ = *init->GetEnvironnement();
    environ.SetUseOrigines(true);
    ASSERT_TRUE(environ.GetOrigines().Dimensionne(2, 3));
    environ.GetOrigines().SetValeur(4, 12.5);
    environ.AjouteBloc("G54");
    environ.m_bNewTool = true;
    environ.m_nTool = 12;
    environ.m_prog = "O2000";

    // The copy is not added to the plan, so the test owns it and frees it.
    std::unique_ptr<NCGammeInitialisation> copie(static_cast<NCGammeInitialisation*>(init->Duplique()));
    ASSERT_NE(copie->GetEnvironnement(), nullptr);
    // Both elements share one machine but not one environment: a change in the copy's values must
    // not reach the original.
    EXPECT_NE(copie->GetEnvironnement(), &environ);
    EXPECT_EQ(copie->GetElementMachine(), init->GetElementMachine());
    const NCMachineEnviron& c = *copie->GetEnvironnement();
    EXPECT_TRUE(c.IsUseOrigines());
    EXPECT_TRUE(const_cast<NCMachineEnviron&>(c).GetOrigines().IsDimension(2, 3));
    EXPECT_DOUBLE_EQ(const_cast<NCMachineEnviron&>(c).GetOrigines().GetValeur(4)->GetReel(), 12.5);
    EXPECT_EQ(const_cast<NCMachineEnviron&>(c).GetNbBlocs(), 1);
    EXPECT_TRUE(c.m_bNewTool);
    EXPECT_EQ(c.m_nTool, 12);
    EXPECT_EQ(c.m_prog, "O2000");
}

} // namespace
