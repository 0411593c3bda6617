#include <gtest/gtest.h>

#include "machine/kinematics/NCCinematique.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

using essai::Entite;

void AttendPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-3f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

using essai::Position;

TEST(NCCinematique, EmptyAndSingleChains)
{
    NCMachine m;
    NCCinematique& c = m.GetCinematique();
    EXPECT_FALSE(c.IsChaineValide());
    EXPECT_EQ(c.GetDernierRegistre(), -1);
    EXPECT_EQ(c.GetIdMax(), -1);
    EXPECT_EQ(c.GetEntiteRegistre(0), nullptr);
    Entite(m, "base", 9999, -1, -1);
    EXPECT_TRUE(c.IsChaineValide());
    // 9999 counts as 0: the next entity inserted gets identifier 1.
    EXPECT_EQ(c.GetIdMax(), 0);
    NCMachineEntite* x = Entite(m, "X", 5, 9999, 0);
    x->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
    m.MiseAJour();
    NCMachineEntite* copie = m.InsereBranche(x, m.GetEntiteBase());
    EXPECT_EQ(copie->GetId(), 6);
    EXPECT_EQ(copie->GetRegistre(), 1);
    EXPECT_EQ(c.Retire(17), 3u);
}

TEST(NCCinematique, RegisterLookupCoversEveryDegreeOfFreedom)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    NCMachineEntite* rotule = Entite(m, "rotule", 1, 0, 4);
    rotule->GetLiaison().SetRotule(NCVecteur3D(), -1, 1, -1, 1, -1, 1);
    NCMachineEntite* x = Entite(m, "X", 2, 0, 2);
    x->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
    m.MiseAJour();
    for (int r : {4, 5, 6}) EXPECT_EQ(m.GetEntiteRegistre(r), rotule) << r;
    EXPECT_EQ(m.GetEntiteRegistre(3), nullptr);
    EXPECT_EQ(m.GetEntiteRegistre(7), nullptr);
    EXPECT_EQ(m.GetEntiteRegistre(-1), nullptr);
    EXPECT_EQ(m.GetDernierRegistre(), 6);
    EXPECT_EQ(m.GetNbRegistres(), 7);
}

TEST(NCCinematique, UniqueNamesKeepTheStem)
{
    const struct {
        const char* nom;
        const char* radical;
    } radicaux[] = {{"tete_2", "tete"}, {"tete_02", "tete_02"}, {"tete_x", "tete_x"},
                    {"tete_", "tete_"}, {"a_b_12", "a_b"},      {"tete", "tete"}};
    for (const auto& r : radicaux) EXPECT_EQ(NCCinematique::Radical(r.nom), CString(r.radical)) << r.nom;

    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    Entite(m, "tete", 1, 0, -1, NCMachineEntite::ELEMENT_Tete);
    NCMachineEntite* tete1 = Entite(m, "tete_1", 2, 0, -1, NCMachineEntite::ELEMENT_Tete);
    m.MiseAJour();
    EXPECT_EQ(m.InsereBranche(tete1, m.GetEntiteBase())->GetNom(), CString("tete_2"));
    EXPECT_EQ(m.InsereBranche(m.GetEntite(1), m.GetEntiteBase())->GetNom(), CString("tete_3"));
}

TEST(NCCinematique, FramesAndAxisDirectionsAtAPosition)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    // X, Y, Z = 10, 20, 30; B = 90 swings the head (100 below its pivot) about Y; C = 90 turns
    // the table.
    NCMachinePosition p = Position(m, {10, 20, 30, 90, 90});
    // Z at 30 carries B's pivot at (0, 0, 130); the head's origin 100 below it swings to -X.
    AttendPoint(m.GetRepereEntite(m.GetTete(0), p).GetOrigine(), -100, 0, 130);
    AttendPoint(m.GetRepereEntite(m.GetTete(0), p).GetAxeZ(), 1, 0, 0);
    // X and Y move the table the other way (directions -X and -Y); C turns it about Z.
    const NCRepere3D table = m.GetRepereEntite(m.GetTable(0), p);
    AttendPoint(table.GetOrigine(), -10, -20, 0);
    AttendPoint(table.GetAxeX(), 0, 1, 0);
    NCVecteur3D d;
    ASSERT_TRUE(m.GetDirectionAxe(p, 3, NCLiaison::ROTATION, d));
    AttendPoint(d, 0, 1, 0);
    EXPECT_FALSE(m.GetDirectionAxe(p, 3, NCLiaison::TRANSLATION, d));
    EXPECT_FALSE(m.GetDirectionAxe(p, 3, 2, d));
    EXPECT_FALSE(m.GetDirectionAxe(p, 9, NCLiaison::ROTATION, d));

    // An axis carried by a rotary one turns with it: the Tricept's second axis about X, carried
    // by the first about Y, points along -Z when the first is at 90.
    NCMachine t;
    essai::Tricept(t);
    NCMachinePosition q;
    q.SetNbRegistres(UINT(t.GetNbRegistres()));
    q.Set(0, 90);
    ASSERT_TRUE(t.GetDirectionAxe(q, 1, NCLiaison::ROTATION, d));
    AttendPoint(d, 0, 0, -1);
    // The parallel entity has no axis direction of its own.
    EXPECT_FALSE(t.GetDirectionAxe(q, 2, NCLiaison::TRANSLATION, d));
}

TEST(NCCinematique, TableToHeadChains)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    NCMachineEntite* table = Entite(m, "table", 1, 0, -1, NCMachineEntite::ELEMENT_Table);
    Entite(m, "tete", 2, 0, -1, NCMachineEntite::ELEMENT_Tete);
    // Two tables: the first met from the base is table 0, whatever the file order.
    Entite(m, "tete2", 4, 3, -1, NCMachineEntite::ELEMENT_Tete);
    Entite(m, "table2", 3, 0, -1, NCMachineEntite::ELEMENT_Table);
    // An entity whose parent does not exist is neither a table nor a head of the machine.
    Entite(m, "orpheline", 5, 77, -1, NCMachineEntite::ELEMENT_Table);
    m.MiseAJour();
    EXPECT_EQ(m.GetNbTables(), 2u);
    EXPECT_EQ(m.GetTable(0), table);
    EXPECT_EQ(m.GetTete(1)->GetNom(), CString("tete2"));
    NCCinematique chaine(&m);
    // Both carried by the base: the base is in the chain twice and the chain is valid.
    ASSERT_TRUE(m.GetChaineTable2Head(0, 0, chaine));
    ASSERT_EQ(chaine.GetNombre(), 4u);
    EXPECT_EQ(chaine.GetEntiteIndice(1), m.GetEntiteBase());
    EXPECT_EQ(chaine.GetEntiteIndice(2), m.GetEntiteBase());
    EXPECT_TRUE(m.GetChaineTable2Head(1, 1, chaine));
    EXPECT_EQ(chaine.GetNombre(), 5u);
    EXPECT_FALSE(m.GetChaineTable2Head(2, 0, chaine));
    EXPECT_EQ(chaine.GetNombre(), 0u);
}

TEST(NCCinematique, DeletingRemovesTheBranchOnly)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    Entite(m, "A", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
    Entite(m, "B", 2, 1, 1)->GetLiaison().SetTranslation(NCVecteur3D(0, 1, 0), -1, 1);
    Entite(m, "C", 3, 2, -1, NCMachineEntite::ELEMENT_Tete);
    Entite(m, "D", 4, 0, 2)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1, 1);
    m.MiseAJour();
    NCCinematique branche(&m);
    EXPECT_EQ(m.GetDescendants(m.GetEntite(1), branche), 2u);
    m.SupprimeEntite(m.GetEntite(1));
    EXPECT_EQ(m.GetNbEntites(), 2);
    EXPECT_NE(m.GetEntite(4), nullptr);
    EXPECT_EQ(m.GetEntite(2), nullptr);
    EXPECT_EQ(m.GetNbTetes(), 0u);
    // D keeps its register; the highest register is now 2.
    EXPECT_EQ(m.GetNbRegistres(), 3);
}

TEST(NCCinematique, InsertingACopyOfABranch)
{
    NCMachine m;
    essai::CinqAxesTeteTable(m);
    NCMachineEntite* b = m.GetEntite(7);
    NCMachineEntite* z = m.GetEntite(4);
    const int idMax = m.GetIdMax();
    NCMachineEntite* copie = m.InsereBranche(b, z);
    m.MiseAJour();
    EXPECT_EQ(copie->GetId(), idMax + 1);
    EXPECT_EQ(copie->GetRegistre(), 5);
    EXPECT_EQ(copie->GetNom(), CString("B_1"));
    EXPECT_EQ(copie->GetParent(), z);
    // Its three heads follow, carried by the copy, with new identifiers and unique names.
    NCCinematique enfants(&m);
    ASSERT_EQ(m.GetEnfants(copie, enfants), 3u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_GT(enfants.GetEntiteIndice(i)->GetId(), idMax + 1);
        EXPECT_EQ(enfants.GetEntiteIndice(i)->GetParent(), copie);
    }
    EXPECT_EQ(enfants.GetEntiteIndice(0)->GetNom(), CString("tete_1"));
    EXPECT_EQ(m.GetNbRegistres(), 6);
    EXPECT_EQ(m.GetNbTetes(), 6u);
    EXPECT_TRUE(m.IsRotatif(5));
    // The copy moves like its source on its own register.
    NCMachinePosition p = Position(m, {0, 0, 0, 90, 0, 90});
    AttendPoint(m.GetRepereEntite(enfants.GetEntiteIndice(0), p).GetOrigine(),
                m.GetRepereEntite(m.GetEntite(5), p).GetOrigine().x,
                m.GetRepereEntite(m.GetEntite(5), p).GetOrigine().y,
                m.GetRepereEntite(m.GetEntite(5), p).GetOrigine().z);
    // Inserting under itself ends.
    const int avant = m.GetNbEntites();
    m.InsereBranche(copie, copie);
    EXPECT_EQ(m.GetNbEntites(), avant + 4);
}

TEST(NCCinematique, InsertingAnotherMachine)
{
    NCMachine hote;
    essai::FraiseuseTroisAxes(hote);
    NCMachine invite;
    essai::MachineFraiseuse(invite);
    const int m = hote.GetIdMax();
    const int r = hote.GetDernierRegistre() + 1;
    NCMachineEntite* attache = hote.GetEntite(4);
    ASSERT_TRUE(hote.InsereCinematique(invite, attache));
    EXPECT_FALSE(hote.InsereCinematique(invite, nullptr));
    NCMachine vide;
    EXPECT_FALSE(hote.InsereCinematique(vide, attache));
    EXPECT_EQ(hote.GetNbEntites(), 6 + 5);
    // Identifiers shifted by m + 1, registers by r; what the other base carried hangs on the
    // attach entity.
    NCMachineEntite* x = hote.GetEntite(1 + m + 1);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetNom(), CString("X_1"));
    EXPECT_EQ(x->GetParent(), attache);
    EXPECT_EQ(x->GetRegistre(), r);
    EXPECT_EQ(hote.GetEntite(4 + m + 1)->GetParent(), attache);
    EXPECT_EQ(hote.GetEntite(2 + m + 1)->GetParent(), x);
    EXPECT_EQ(hote.GetNbRegistres(), 6);
    EXPECT_EQ(hote.GetNbTables(), 2u);
}

} // namespace
