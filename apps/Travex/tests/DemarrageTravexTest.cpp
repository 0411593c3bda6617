// The builder's start: the login, a machine named on the command line, its tree and view.
#include "apps/Travex/tests/Constructeur.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "machine/model/NCMachineEntite.h"

TEST_F(Constructeur, TheDemoUserOpensTheFiveAxisSampleAndSeesItsTree)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    ASSERT_NE(UtilisateurCourant, nullptr);
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_GT(machine->GetNbEntites(), 5);
    travex::NCMachineTree* arbre = m_document->GetArbre();
    ASSERT_NE(arbre, nullptr);
    EXPECT_GE(arbre->GetCount(), UINT(machine->GetNbEntites()));
    Attend(300);
    Capture("travex-fraiseuse5");
}
