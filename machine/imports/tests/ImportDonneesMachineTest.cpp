/*
 * Each test writes a short machine description to a temporary folder, imports it and checks the
 * entities, registers, parents, travels and tolerances that result. Entities are reached by their
 * index in creation order: the base at 0, the bedplate at 1, then the work side from the bedplate
 * outwards, then the tool side. The larger five-axis case shares its text and its expectations
 * with the other tests through the essai helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/imports/ImportDonneesMachine.h"
#include "machine/imports/tests/DescriptionsEssai.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/RapportsMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"

namespace {

using essai::AttendVecteur;
using essai::Entite;

// Builds the description written in the folder "kin" of a fresh temporary folder.
class ImportDonnees : public testing::Test {
protected:
    // The model folder is the same "kin" folder, so a test must write its STL files before calling
    // this. A second call in one test overwrites the description and imports into the same
    // machine.
    bool Importe(const std::string& texte, CStringList* messages = nullptr)
    {
        m_dossier.Ecrit("kin/data", texte);
        return ImporteFichierDonneesMachine(m_machine, m_dossier.Win("kin").c_str(), "kin",
                                            m_dossier.Win("kin/data").c_str(), messages);
    }
    DossierTemporaire m_dossier;
    NCMachine m_machine;
};

TEST_F(ImportDonnees, AxesAfterTheBedplateChainTowardsTheToolWithTheirModels)
{
    essai::EcritCube(m_dossier, "kin/axis1.stl");
    essai::EcritCube(m_dossier, "kin/bedplate.stl");
    // The models are found by the keyword of the line, "axis1", while the entity takes the name
    // "x" given after it.
    ASSERT_TRUE(Importe("bedplate=z\naxis1=x,x,red\naxis2=y,y,green\naxis3=z,z,blue\n"));
    NCCinematique& c = m_machine.GetCinematique();
    ASSERT_EQ(c.GetNombre(), 5u);
    EXPECT_EQ(c.GetEntiteIndice(0)->GetNom(), "kin");
    EXPECT_TRUE(c.GetEntiteIndice(0)->IsBase0());
    EXPECT_EQ(c.GetEntiteIndice(1)->GetNom(), "bedplate");
    EXPECT_EQ(c.GetEntiteIndice(1)->GetLiaison().GetType(), unsigned(NCLiaison::AUCUNE));
    EXPECT_EQ(c.GetEntiteIndice(1)->GetNbElements(), 1u);
    const char* noms[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(UINT(i + 2));
        EXPECT_EQ(e->GetNom(), noms[i]);
        EXPECT_EQ(e->GetRegistre(), i);
        // Entity i + 2 must hang from entity i + 1, so x hangs from the bedplate, y from x and z
        // from y.
        EXPECT_EQ(e->GetParentId(), c.GetEntiteIndice(UINT(i + 1))->GetId());
        EXPECT_EQ(e->GetLiaison().GetType(), unsigned(NCLiaison::TRANSLATION));
        // No range line is given, so this is the default travel.
        EXPECT_EQ(e->GetLiaison().GetCourseMax(0), 1000.0f);
    }
    NCMachineEntite* x = c.GetEntiteIndice(2);
    ASSERT_EQ(x->GetNbElements(), 1u);
    EXPECT_EQ(x->GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_PIECE));
    EXPECT_EQ(x->GetElement(0)->GetNomFichier(), m_dossier.Win("kin/axis1.stl"));
    EXPECT_EQ(c.GetEntiteIndice(3)->GetNbElements(), 0u) << "no model axis2 in the folder";
}

TEST_F(ImportDonnees, FiveAxisHeadTableMachine)
{
    essai::EcritModelesCinqAxes(m_dossier, "kin");
    ASSERT_TRUE(Importe(essai::CinqAxes()));
    essai::VerifieCinqAxes(m_machine);
}

TEST_F(ImportDonnees, TheBuiltMachineFileReadsBackTheSame)
{
    essai::EcritModelesCinqAxes(m_dossier, "kin");
    ASSERT_TRUE(Importe(essai::CinqAxes()));
    m_dossier.CreeDossier("m");
    m_dossier.CreeDossier("m2");
    ASSERT_EQ(m_machine.SauveMachine(m_dossier.Win("m/control.kin")), 0);
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_dossier.Win("m/control.kin")), 0);
    essai::VerifieCinqAxes(relue);
    // The machine that was read back is written again to a second folder. Comparing the two texts
    // catches anything lost or altered in reading that the checks above do not look at.
    ASSERT_EQ(relue.SauveSous(m_dossier.Win("m2/control.kin")), 0);
    EXPECT_EQ(m_dossier.Lit("m2/control.kin"), m_dossier.Lit("m/control.kin"));
}

TEST_F(ImportDonnees, ReportsOfTheBuiltMachine)
{
    NCMachineMove mm;
    NCMachine& m = *mm.GetMachine();
    essai::EcritModelesCinqAxes(m_dossier, "kin");
    m_dossier.Ecrit("kin/data", essai::CinqAxes());
    ASSERT_TRUE(
        ImporteFichierDonneesMachine(m, m_dossier.Win("kin").c_str(), "kin", m_dossier.Win("kin/data").c_str()));
    NCEtat etat;
    etat.AjouteMachine(&mm);
    NCMachinePosition& p = etat.GetEtatMachine(0u)->GetPosition();
    // The position needs its six registers before register 4, the B axis, can be set.
    p.SetNbRegistres(6);
    p.Set(4, 90.0f);
    // The zero offsets move X, Y and Z by -10, -20 and -30; B at 90 degrees swings the spindle
    // about its pivot (0, 0, 70) towards -X.
    EXPECT_EQ(std::string(RapportRegistres(m, &etat).c_str()),
              "axe Reg val\r\n"
              "x   0   0\r\n"
              "y   1   0\r\n"
              "z   2   0\r\n"
              "b   4   90\r\n"
              "c   5   0\r\n"
              "position head 8 / table 5 :  -110.000, -20.000, -30.000\r\n"
              "axe outil 8 / table 5 :  1.000, 0.000, 0.000\r\n");
    const std::string b = DescriptionEntite(m.GetEntite(7)).c_str();
    EXPECT_NE(b.find(" : b\n"), std::string::npos);
    EXPECT_NE(b.find(" : 4\n"), std::string::npos);
    // The label is taken from the message table, so the check does not depend on its wording.
    EXPECT_NE(b.find(std::string(GetMessage(17, 0, 1, 8).c_str()) + " : 0, 0, 100\n"), std::string::npos) << b;
}

TEST_F(ImportDonnees, WithoutBedplateTheMachineHoldsItsBaseOnly)
{
    // The word "bedplate" without values fits no form of its keyword and gives no record. The
    // import fails, but the file was opened, so the machine has already been reduced to its base.
    EXPECT_FALSE(Importe("axis1=x,x,red\nbedplate\n"));
    EXPECT_EQ(m_machine.GetNbEntites(), 1);
    NCMachine autre;
    essai::Entite(autre, "a", 0, -1, -1);
    EXPECT_FALSE(ImporteFichierDonneesMachine(autre, "", "x", m_dossier.Win("absent").c_str()));
    EXPECT_EQ(autre.GetNbEntites(), 1) << "an unreadable file leaves the machine untouched";
}

TEST_F(ImportDonnees, WorkSideHangsFromTheBedplateAndIsReversed)
{
    // The lines before the bedplate are the work side and are chained from the last one back:
    // bedplate, y, table. The direction of y is reversed, so its travel of -100 to 300 becomes
    // -300 to 100.
    ASSERT_TRUE(Importe("table=z,0,0,50\naxis2=y,y,green\nbedplate=z\naxis3=z,z,blue\n"
                        "range y minimum=-100\nrange y maximum=300\n"));
    NCMachineEntite* y = m_machine.GetCinematique().GetEntiteIndice(2);
    NCMachineEntite* table = m_machine.GetCinematique().GetEntiteIndice(3);
    EXPECT_EQ(y->GetNom(), "y");
    EXPECT_EQ(y->GetParentId(), 1);
    EXPECT_EQ(table->GetParentId(), y->GetId());
    EXPECT_TRUE(table->IsTable());
    AttendVecteur(table->GetLiaison().GetRepereFixe().GetOrigine(), 0, 0, 50);
    AttendVecteur(y->GetLiaison().GetDirection(), 0, -1, 0);
    EXPECT_EQ(y->GetLiaison().GetCourseMin(0), -300.0f);
    EXPECT_EQ(y->GetLiaison().GetCourseMax(0), 100.0f);
}

TEST_F(ImportDonnees, RegistersByNameAndTurret)
{
    // Two axes claim the name x. The last one keeps register 0, and since the turret holds
    // register 2 the first moves to 3.
    ASSERT_TRUE(Importe("bedplate=z\naxisx=x,x,red\naxisx=x,y,red\nturret=-z,red,0,0,0\n"
                        "station1=z,red,0,0,100,90\n"));
    NCCinematique& c = m_machine.GetCinematique();
    NCMachineEntite* premier = c.GetEntiteIndice(2);
    NCMachineEntite* second = c.GetEntiteIndice(3);
    NCMachineEntite* tourelle = c.GetEntiteIndice(4);
    EXPECT_EQ(second->GetRegistre(), 0) << "the second x takes register 0";
    EXPECT_EQ(premier->GetRegistre(), 3) << "the first moves past the last register in use";
    EXPECT_EQ(tourelle->GetNom(), "turret");
    EXPECT_EQ(tourelle->GetRegistre(), 2) << "a turret along -Z keeps the register of its axis";
    NCMachineEntite* station = c.GetEntiteIndice(5);
    EXPECT_TRUE(station->IsTete());
    EXPECT_EQ(station->GetNom(), "station1");
    EXPECT_EQ(station->GetNumUlvo(), 1);
    EXPECT_EQ(station->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    AttendVecteur(station->GetLiaison().GetRepereFixe().GetOrigine(), 0, 0, 100);
}

TEST_F(ImportDonnees, TolerancesAndOrientationOfABedplateAlongX)
{
    // A machine tolerance of 0.5 in the description is raised to 1, while the same value for
    // collisions is kept.
    ASSERT_TRUE(Importe("bedplate=x\naxis1=x,x,red\nmachinetolerance=0.5\ncollisiontolerance=0.5\n"));
    EXPECT_EQ(m_machine.GetToleranceMachine(), 1.0f);
    EXPECT_EQ(m_machine.GetToleranceCollision(), 0.5f);
    NCMachineEntite* base = m_machine.GetEntiteBase();
    ASSERT_EQ(base->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    const NCVecteur3D axe = base->GetLiaison().GetRepereFixe().TourneVecteur(NCVecteur3D(1, 0, 0));
    // The absolute value accepts the axis pointing up or down.
    EXPECT_NEAR(std::fabs(axe.z), 1.0f, 1e-5f) << "the bedplate axis becomes vertical";
    NCListeS<DATA_OVN6> liste;
    const float tolerance = 0.3f;
    m_dossier.Ecrit("kin/data", "bedplate=z\nmachinetolerance=5\n");
    // A tolerance passed by the caller replaces the 5 of the description and is not raised to 1.
    // The second import into the same machine must also clear the turn that the X bedplate gave to
    // the base.
    ASSERT_TRUE(ImporteDonneesMachine(m_machine, m_dossier.Win("kin").c_str(), "kin", m_dossier.Win("kin/data").c_str(),
                                      liste, &tolerance));
    EXPECT_EQ(m_machine.GetToleranceMachine(), 0.3f);
    EXPECT_EQ(liste.GetNombre(), 2u);
    EXPECT_TRUE(m_machine.GetEntiteBase()->GetLiaison().GetRepereFixe().IsIdentite());
}

TEST_F(ImportDonnees, ModelNamesThatLeaveTheFolderAreRefusedWithTheirLine)
{
    // The file exists one level above the model folder, so an entity without elements proves that
    // the name was refused and not merely that no model was found.
    essai::EcritCube(m_dossier, "evil.stl");
    CStringList messages;
    ASSERT_TRUE(Importe("bedplate=z\n\naxis..\\evil=x,x,red\n", &messages));
    NCMachineEntite* x = m_machine.GetCinematique().GetEntiteIndice(2);
    EXPECT_EQ(x->GetNbElements(), 0u);
    ASSERT_EQ(messages.GetCount(), 1);
    const std::string texte = messages.GetHead().c_str();
    EXPECT_NE(texte.find("(3): ..\\evil"), std::string::npos) << texte;
    EXPECT_NE(texte.find("kin\\data"), std::string::npos) << texte;
}

} // namespace
