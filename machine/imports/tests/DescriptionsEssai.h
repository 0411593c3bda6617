#pragma once
// Test descriptions: a five-axis machine whose X, Y and rotary C axes carry the table and
// whose Z and rotary B axes carry the spindle, with ranges, tolerances, collisions, a
// machine zero and an RTCP definition, and what it must build.
#include <gtest/gtest.h>

#include <string>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/CubeEssai.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace essai {

inline void AttendVecteur(const NCVecteur3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

inline NCMachineEntite* Entite(NCMachine& m, const char* nom, int id, int parent, int registre)
{
    NCMachineEntite* e = m.NouvelleEntite();
    e->SetNom(nom);
    e->SetId(id);
    e->SetParentId(parent);
    e->SetRegistre(registre);
    m.MiseAJour();
    return e;
}

// A small closed ASCII STL cube.
inline void EcritCube(const DossierTemporaire& d, const std::string& nom) { d.Ecrit(nom, CubeStl()); }

// The models of the bedplate, the C table (its line's name is "1") and the B head, in the
// folder; only elements with a model take part in the collision table.
inline void EcritModelesCinqAxes(const DossierTemporaire& d, const std::string& dossier)
{
    for (const char* nom : {"bedplate.stl", "1.stl", "b.stl"}) EcritCube(d, dossier + "/" + nom);
}

inline std::string CinqAxes()
{
    return "* five-axis machine: X, Y and C carry the table, Z and B the spindle\n"
           "table=z,0,0,100\n"
           "rottable1=c,c,green,0,0,0\n"
           "axis2=y,y,green\n"
           "axis1=x,x,red\n"
           "bedplate=z,white\n"
           "axis3=z,z,blue\n"
           "headb=b,b,yellow,0,0,100\n"
           "spindle=z,red,0,0,0\n"
           "range x minimum=-400\n"
           "range x maximum=600\n"
           "range b minimum=-90\n"
           "range b maximum=30\n"
           "collisiontolerance=0.2\n"
           "machinetolerance=2\n"
           "collision model = tool\n"
           "collision headb = rottablec\n"
           "position=10,20,30,0,0,0\n"
           "rtcpdefinition1=b,c\n"
           "rtcpdefault=1\n";
}

// Entities in creation order: base, bedplate, x, y, c, table, z, b, spindle, with their
// registers and parents.
inline void VerifieCinqAxesStructure(NCMachine& m, const char* base = "kin")
{
    NCCinematique& c = m.GetCinematique();
    ASSERT_EQ(c.GetNombre(), 9u);
    const char* noms[9] = {base, "bedplate", "x", "y", "c", "table", "z", "b", "spindle"};
    const int registres[9] = {-1, -1, 0, 1, 5, -1, 2, 4, -1};
    const int parents[9] = {-1, 0, 1, 2, 3, 4, 1, 6, 7};
    for (UINT i = 0; i < 9; ++i) {
        SCOPED_TRACE(noms[i]);
        NCMachineEntite* e = c.GetEntiteIndice(i);
        EXPECT_EQ(e->GetNom(), noms[i]);
        EXPECT_EQ(e->GetId(), int(i));
        EXPECT_EQ(e->GetRegistre(), registres[i]);
        EXPECT_EQ(e->GetParentId(), parents[i]);
    }
    EXPECT_EQ(m.GetNbRegistres(), 6);
    EXPECT_TRUE(c.GetEntiteIndice(5)->IsTable());
    EXPECT_TRUE(c.GetEntiteIndice(8)->IsTete());
    EXPECT_EQ(m.GetNbTables(), 1u);
    EXPECT_EQ(m.GetNbTetes(), 1u);
}

// The whole machine the five-axis description builds.
inline void VerifieCinqAxes(NCMachine& m)
{
    VerifieCinqAxesStructure(m);
    NCCinematique& c = m.GetCinematique();
    if (c.GetNombre() != 9) return;

    // The work side is reversed: X, Y and C move the table the other way.
    const NCLiaison& x = c.GetEntiteIndice(2)->GetLiaison();
    AttendVecteur(x.GetDirection(), -1, 0, 0);
    EXPECT_EQ(x.GetCourseMin(0), -600.0f);
    EXPECT_EQ(x.GetCourseMax(0), 400.0f);
    AttendVecteur(c.GetEntiteIndice(4)->GetLiaison().GetDirection(), 0, 0, -1);
    const NCLiaison& b = c.GetEntiteIndice(7)->GetLiaison();
    EXPECT_EQ(b.GetType(), unsigned(NCLiaison::ROTATION));
    AttendVecteur(b.GetCentre(), 0, 0, 100);
    AttendVecteur(b.GetDirection(), 0, 1, 0);
    EXPECT_EQ(b.GetCourseMin(0), -90.0f);
    EXPECT_EQ(b.GetCourseMax(0), 30.0f);
    AttendVecteur(c.GetEntiteIndice(8)->GetLiaison().GetRepereFixe().GetAxeZ(), 0, 0, 1);

    EXPECT_FLOAT_EQ(m.GetToleranceCollision(), 0.2f);
    EXPECT_FLOAT_EQ(m.GetToleranceMachine(), 2.0f);

    // Machine zero: each axis keeps its value under its final register.
    NCMachinePosition& zero = m.GetZeroMachine();
    ASSERT_EQ(zero.GetNombre(), 6u);
    EXPECT_EQ(zero.Get(0), -10.0f);
    EXPECT_EQ(zero.Get(1), -20.0f);
    EXPECT_EQ(zero.Get(2), -30.0f);
    EXPECT_EQ(zero.Get(5), 0.0f);

    // Collisions: the stock, fixture and part with the tool; the B head with the C table.
    EXPECT_TRUE(m.IsCollision(9, 12));
    EXPECT_TRUE(m.IsCollision(10, 12));
    EXPECT_TRUE(m.IsCollision(11, 12));
    EXPECT_TRUE(m.IsCollision(7, 4));
    EXPECT_FALSE(m.IsCollision(7, 2));

    // RTCP: one configuration on B and C, pivot from the B centre to the spindle.
    ASSERT_EQ(m.GetListeRtcpConfig().GetNombre(), 1u);
    NCRtcpConfig* rtcp = m.GetListeRtcpConfig().GetConfig(0);
    EXPECT_EQ(rtcp->GetType(), 2u);
    EXPECT_EQ(rtcp->GetNumUlvo(), 1);
    ASSERT_EQ(rtcp->GetNomsAxes().GetNombre(), 2u);
    EXPECT_EQ(*rtcp->GetNomsAxes().Element(0), "b");
    EXPECT_EQ(*rtcp->GetNomsAxes().Element(1), "c");
    AttendVecteur(rtcp->GetPivot(), 0, 0, 100);
}

} // namespace essai
