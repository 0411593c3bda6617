#include "machine/kinematics/NCTableCollision.h"

#include <gtest/gtest.h>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

namespace {

NCMachineEntite* Entite(NCMachine& m, int id, bool elements)
{
    NCMachineEntite* e = m.NouvelleEntite();
    e->SetId(id);
    if (elements) e->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    return e;
}

// Largest identifier 12; entities 3 and 7 have display elements, 12 has none, 5 has no id.
TEST(NCTableCollision, RowsOfTheSpecialPartsThenOfTheEntitiesWithElements)
{
    NCMachine m;
    Entite(m, 3, true);
    Entite(m, 12, false);
    Entite(m, -1, true);
    Entite(m, 7, true);
    m.InitialiseTableCollision();
    NCTableCollision& t = m.GetTableCollision();
    EXPECT_EQ(t.GetNombreLignes(), 6);
    int r = 0, c = 0;
    ASSERT_TRUE(t.Cherche(3, 7, r, c));
    EXPECT_EQ(r, 5);
    EXPECT_EQ(c, 4);
    ASSERT_TRUE(t.Cherche(16, 13, r, c));
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(t.Cherche(12, 3, r, c));

    EXPECT_FALSE(m.IsCollisionEntites(7, 3));
    m.SetCollision(7, 3, true);
    EXPECT_TRUE(m.IsCollisionEntites(3, 7));
    m.SetCollision(12, 3, true);
    EXPECT_FALSE(m.IsCollisionEntites(12, 3));
    m.SetCollisionSpeciale(2, 7, true);
    EXPECT_TRUE(m.IsCollisionBride(7));
    EXPECT_FALSE(m.IsCollisionBrut(7));
    EXPECT_FALSE(m.IsCollisionOutil(3));
    m.SetCollisionSpeciale(4, 3, true);
    EXPECT_TRUE(m.IsCollisionOutil(3));

    NCTableCollision vide;
    EXPECT_FALSE(vide.IsCollision(13, 14));
}

} // namespace
