// The builder's start: the login, a machine named on the command line, its tree and view.
#include "apps/Travex/tests/Constructeur.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCEtat.h"
#include "scene/sets/NCBrut.h"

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

// The stock choice places the stocks again once its dialog closes: the state keeps one stock a
// table, the very attributes it shows, however often they are placed.
TEST_F(Constructeur, ChoosingAStockAgainKeepsOneStockATable)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    NCEtat* etat = m_document->GetEtat();
    ASSERT_TRUE(machine && etat);
    const UINT tables = machine->GetNbTables();
    ASSERT_GT(tables, 0u);
    ASSERT_EQ(etat->GetBruts().GetNombre(), tables);
    NCAttributBrut* premier = etat->GetBruts().Element(0);
    for (int fois = 0; fois < 2; ++fois) m_document->PlaceBruts();
    EXPECT_EQ(etat->GetBruts().GetNombre(), tables);
    EXPECT_EQ(etat->GetBruts().Element(0), premier);
    EXPECT_EQ(premier->GetObjet(), static_cast<NCObjet*>(m_document->GetBruts().Element(0)->GetBrut()));
}
