/*
 * Checks what NCMachine derives from its tree of entities, on the small mill that
 * essai::MachineFraiseuse builds. Where the machine is moved, Position turns a list of register
 * values into an NCMachinePosition, from which frames, tool points and step counts are computed.
 * In the five-register form, registers 0, 1 and 2 are X, Y and Z, 3 is B and 4 is C, with angles
 * in degrees. X, Y and C carry the table while Z and B carry the head, so a table motion appears
 * reversed in the tool point.
 */
#include "machine/model/NCMachine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/model/tests/MachineEssai.h"

namespace {

// Compares each component on its own, so a failure names the coordinate that is off. The default
// tolerance absorbs the float rounding of the rotations.
void ExpectProche(const NCVecteur3D& a, const NCVecteur3D& b, float tol = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

using essai::Position;

TEST(NCMachine, DerivedDataFollowTheEntityTree)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    EXPECT_EQ(m.GetNbRegistres(), 5);
    EXPECT_EQ(m.GetNbCanaux(), 1);
    EXPECT_EQ(m.GetNbTables(), 1u);
    EXPECT_EQ(m.GetNbTetes(), 1u);
    EXPECT_EQ(m.GetTable(0)->GetNom(), CString("table"));
    EXPECT_EQ(m.GetTete(0)->GetNom(), CString("tete"));
    EXPECT_EQ(m.GetTable(1), nullptr);
    EXPECT_TRUE(m.IsRotatif(3));
    EXPECT_TRUE(m.IsRotatif(4));
    EXPECT_FALSE(m.IsRotatif(0));
    // The argument is a register, not an entity id: entity 7 is the rotary B, but the registers
    // stop at 4, so the answer is false.
    EXPECT_FALSE(m.IsRotatif(7));
    EXPECT_EQ(m.GetEntiteRegistre(3)->GetNom(), CString("B"));
    EXPECT_EQ(m.GetTempsAxe(3), m.GetEntiteRegistre(3)->GetTime());
    EXPECT_FLOAT_EQ(m.GetTempsAxe(0)->m_fVitesseSeconde, 100.00001f);
    EXPECT_EQ(m.GetTempsAxe(9), nullptr);
    EXPECT_EQ(m.GetEntite(5)->GetProfondeur(), 3); // tete -> B -> Z -> base
    // Parents come before children in the ordered chain.
    NCCinematique& ordre = m.GetChaineOrdonnee();
    EXPECT_EQ(ordre.GetNombre(), 8u);
    EXPECT_LT(ordre.Indice(m.GetEntite(4)), ordre.Indice(m.GetEntite(7)));
    EXPECT_EQ(m.GetNomCanal(0), CString("Canal 0"));
    // The machine has one channel, so index 2 gets a substitute name, numbered from one: 2 gives
    // 3.
    EXPECT_EQ(m.GetNomCanal(2), CString("_Canal 3"));

    NCCinematique chaine(&m);
    EXPECT_TRUE(m.GetChaineTable2Head(0, 0, chaine));
    // The base ends the table's branch and opens the head's, so it counts twice: 5 + 4 = 9 links
    // for 8 entities.
    EXPECT_EQ(chaine.GetNombre(), 9u); // table C Y X base | base Z B tete
    EXPECT_FALSE(m.GetChaineTable2Head(1, 0, chaine));
    // The chain held 9 links just before: a failed search empties it instead of leaving the old
    // path.
    EXPECT_EQ(chaine.GetNombre(), 0u);
}

TEST(NCMachine, MachineZeroOffsetsTheLinks)
{
    NCMachine m;
    essai::MachineFraiseuse(m);
    m.GetZeroMachine().Set(2, 10);
    m.MiseAJour();
    NCMachinePosition p = Position(m, {0, 0, 5});
    // The zero of 10 on register 2 adds to the register value 5, hence 15 along Z.
    ExpectProche(m.GetRepereEntite(m.GetTete(0), p).GetOrigine(), NCVecteur3D(0, 0, 15));
}

TEST(NCMachine, ToolPointInTheTableFrame)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    NCMachinePosition p = Position(m, {10, 20, 30, 0, 0});
    ExpectProche(m.GetPointOutil(p, NCVecteur3D(0, 0, 0), 0, 0), NCVecteur3D(10, 20, 30));
    // The tool point is the point -v of the head: a tool vector of 50 along Z puts it 50
    // below.
    ExpectProche(m.GetPointOutil(p, NCVecteur3D(0, 0, 50), 0, 0), NCVecteur3D(10, 20, -20));
    // B at 90 degrees swings the head (100 below the pivot) about Y.
    p.Set(3, 90);
    ExpectProche(m.GetPointOutil(p, NCVecteur3D(0, 0, 0), 0, 0), NCVecteur3D(10 - 100, 20, 30 + 100));
    // C turns the table under the tool: at 90 degrees the tool at machine X 10 is at table -Y.
    NCMachinePosition q = Position(m, {10, 0, 0, 0, 90});
    ExpectProche(m.GetPointOutil(q, NCVecteur3D(0, 0, 0), 0, 0), NCVecteur3D(0, -10, 0));
    NCRepere3D r;
    m.GetRepereOutil(p, NCVecteur3D(0, 0, 0), 0, 0, r);
    ExpectProche(r.GetAxeZ(), NCVecteur3D(1, 0, 0));
}

TEST(NCMachine, LinearRegistersSolvedForAToolPoint)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    for (float b : {0.0f, 30.0f, -75.0f}) {
        for (float c : {0.0f, 45.0f, 200.0f}) {
            NCMachinePosition p = Position(m, {12, -7, 40, b, c});
            const NCVecteur3D v(0, 0, -25);
            // With B and C at 0 the head is at (12, -7, 40), and -v adds 25 along Z, so the target
            // is (12, -7, 65).
            const NCVecteur3D pointe = m.GetPointOutil(p, v, 0, 0);
            NCMachinePosition q = p;
            // Only the linear registers are cleared. B and C keep their values, since X, Y and Z
            // are solved for given angles.
            q.Set(0, 0);
            q.Set(1, 0);
            q.Set(2, 0);
            const NCVecteur3D xyz = m.RecherchePosOutil2Machine(q, v, 0, 0, 0, 1, 2, pointe);
            EXPECT_NEAR(xyz.x, 12, 1e-2) << b << " " << c;
            EXPECT_NEAR(xyz.y, -7, 1e-2) << b << " " << c;
            EXPECT_NEAR(xyz.z, 40, 1e-2) << b << " " << c;
        }
    }
    NCMachinePosition p = Position(m, {0, 0, 0, 0, 0});
    // Register 3 is the rotary B, which cannot be solved as a linear axis.
    EXPECT_THROW(m.RecherchePosOutil2Machine(p, NCVecteur3D(), 0, 0, 0, 1, 3, NCVecteur3D()), NCMachineException);
}

TEST(NCMachine, StepCountsOfRotaryAndLinearRegisters)
{
    NCMachine m;
    essai::MachineFraiseuse(m, true);
    const NCMachinePosition a = Position(m, {0, 0, 0, 0, 0});
    // 0.5 degree steps (in radians): 10 degrees on B gives 20, 3 on C gives 6.
    EXPECT_EQ(m.GetNbPasRotatifs(a, Position(m, {100, 0, 0, 10, 3}), 0.008726646f), 20);
    EXPECT_EQ(m.GetNbPasRotatifs(a, Position(m, {100, 0, 0, 0, 0}), 0.008726646f), 1);
    // B's 90 degrees are left out, or the count would be far higher. The X move of 10 in steps of
    // 4 gives 2.5, and the result is not rounded up.
    EXPECT_EQ(m.GetNbPasLineaires(a, Position(m, {10, 0, 4.5f, 90, 0}), 4.0f), 2);
    EXPECT_EQ(m.GetNbPasLineaires(a, a, 4.0f), 1);
}

} // namespace
