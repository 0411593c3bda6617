/*
 * Checks the free functions that search, number and measure a machine's entity tree, on machines
 * built in memory. The cases cover the base and bedplate, the overall box, register and identifier
 * shifts, anchors, and the "call_mu" numbers that decide which registers are free or which moves
 * are flagged. Several expectations depend on the order in which entities are added, so inserting
 * one in a test changes the indices and registers expected after it.
 */
#include <gtest/gtest.h>

#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

using essai::Entite;

TEST(ChaineMachine, BaseBedplateAndTheBoxOfTheMachine)
{
    NCMachine m;
    EXPECT_EQ(GetEntiteBase(m), nullptr);
    NCVecteur3D min, max;
    EXPECT_FALSE(GetBoiteMachine(m, min, max));
    NCMachineEntite* base = AjouteEntiteBase(m, "socle", 9999);
    EXPECT_EQ(GetEntiteBase(m), base);
    EXPECT_EQ(base->GetParentId(), -1);
    NCMachineEntite* a = Entite(m, "bati1", 1, 0, -1);
    NCMachineEntite* b = Entite(m, "bati2", 2, 0, -1);
    a->GetLiaison().SetType(NCLiaison::AUCUNE);
    b->GetLiaison().SetType(NCLiaison::AUCUNE);
    // Both entities qualify as bedplate once their link is AUCUNE; the one added last is returned.
    EXPECT_EQ(GetEntiteBati(m), b);
    a->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    b->AjouteBoite(NCVecteur3D(-5, 0, 0), NCVecteur3D(1, 20, 1));
    SetRepereBase(m, essai::Translation(100, 0, 0));
    EXPECT_EQ(base->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    EXPECT_EQ(base->GetLiaison().GetCourseMax(0), 0.0f);
    ASSERT_TRUE(GetBoiteMachine(m, min, max));
    // The two boxes join into (-5, 0, 0) to (10, 20, 10), and the base frame then moves the result
    // by 100 along X.
    EXPECT_TRUE(min.EgalAvecTolerance(NCVecteur3D(95, 0, 0), 1e-4f));
    EXPECT_TRUE(max.EgalAvecTolerance(NCVecteur3D(110, 20, 10), 1e-4f));
    bool trouve = false;
    EXPECT_EQ(ChercheIndiceEntite(m, b, trouve), 2);
    EXPECT_TRUE(trouve);
    NCMachineEntite etrangere;
    // For an entity of another machine the index is 3, the number of entities here, so callers
    // must test the flag before using it.
    EXPECT_EQ(ChercheIndiceEntite(m, &etrangere, trouve), 3);
    EXPECT_FALSE(trouve);
}

TEST(ChaineMachine, RegisterNumberingAndShifts)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    Entite(m, "X", 1, 0, 7)->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
    Entite(m, "fixe", 2, 0, -1);
    NCMachineEntite* libre = Entite(m, "libre", 3, 0, 3);
    libre->GetLiaison().SetType(NCLiaison::LIBRE);
    NCMachineEntite* ancre = Entite(m, "ancre", 4, 0, 9);
    ancre->GetLiaison().SetTranslation(NCVecteur3D(0, 1, 0), -1, 1);
    ancre->SetAncrageId(1);
    Entite(m, "Z", 5, 0, 1)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1, 1);
    m.MiseAJour();
    NumeroteRegistres(m);
    // Numbers are given in entity order: X takes 0, the free link takes the six from 1 to 6, and Z
    // gets 7. The entity without a register stays at -1, and the anchored one keeps 9 and uses up
    // no number.
    EXPECT_EQ(m.GetEntite(1)->GetRegistre(), 0);
    EXPECT_EQ(m.GetEntite(2)->GetRegistre(), -1);
    EXPECT_EQ(libre->GetRegistre(), 1);
    EXPECT_EQ(ancre->GetRegistre(), 9);
    EXPECT_EQ(m.GetEntite(5)->GetRegistre(), 7);
    DecaleRegistres(m, 7, 2);
    // Registers from 7 upwards move by 2, so Z goes from 7 to 9 while the free link at 1 stays.
    EXPECT_EQ(m.GetEntite(5)->GetRegistre(), 9);
    EXPECT_EQ(libre->GetRegistre(), 1);
    DecaleIdentifiants(m, 3, 10);
    // Identifiers from 3 upwards move by 10: 3 becomes 13 and 4 becomes 14. The anchor reference
    // to 1 lies below the limit and is unchanged.
    EXPECT_EQ(libre->GetId(), 13);
    EXPECT_EQ(m.GetEntite(14), ancre);
    EXPECT_EQ(ancre->GetAncrageId(), 1);
}

TEST(ChaineMachine, AnchorsParallelHeadsAndFreeRegisters)
{
    NCMachine m;
    essai::Tricept(m);
    EXPECT_TRUE(IsMachineParallele(m));
    EXPECT_FALSE(HasCallMu(m));
    NCMachineEntite* pied = m.GetEntite(4);
    EXPECT_TRUE(IsEntiteAncree(m, pied));
    EXPECT_EQ(GetEntiteAncrage(m, pied), m.GetEntite(3));
    EXPECT_FALSE(IsEntiteAncree(m, m.GetEntite(1)));
    EXPECT_EQ(GetEntiteAncrage(m, m.GetEntite(17)), nullptr);
    // Without any "call_mu" every driven register is free; a register nothing drives is not.
    EXPECT_TRUE(IsRegistreLibre(m, 4));
    EXPECT_FALSE(IsRegistreLibre(m, 40));
    // With one, the parallel head claims its jacks, itself and its carriers up to its base.
    m.GetEntite(17)->SetCallMu(1);
    EXPECT_FALSE(IsRegistreLibre(m, 4));
    EXPECT_FALSE(IsRegistreLibre(m, 2));
    EXPECT_FALSE(IsRegistreLibre(m, 0));
    EXPECT_TRUE(IsRegistreLibre(m, 21));
    EXPECT_TRUE(IsRegistreLibre(m, 22));
}

TEST(ChaineMachine, CallMuNumbersOfMovedEntities)
{
    NCMachine m;
    essai::CinqAxesTeteTable(m);
    NCListeTabFixe<bool> drapeaux(100);
    NCMachinePosition avant, apres;
    avant.SetNbRegistres(5);
    apres.SetNbRegistres(5);
    // A move of exactly the tolerance, and a move of an entity without number, flag nothing.
    apres.Set(3, 0.001f);
    apres.Set(0, 50);
    // The comparison with the tolerance is strict, and the 50 on register 0 raises nothing.
    EXPECT_FALSE(ChercheCallMuModifies(m, drapeaux, avant, apres, 0.001f));
    EXPECT_GE(drapeaux.GetNombre(), 10u);
    for (UINT i = 0; i < drapeaux.GetNombre(); ++i) EXPECT_FALSE(*drapeaux.Element(i));
    // The same list serves again, now with a move of 0.5, well beyond the tolerance.
    apres.Set(3, 0.5f);
    EXPECT_TRUE(ChercheCallMuModifies(m, drapeaux, avant, apres, 0.001f));
    EXPECT_TRUE(*drapeaux.Element(3));
    EXPECT_FALSE(*drapeaux.Element(1));
    EXPECT_TRUE(HasCallMu(m));
}

} // namespace
