/*
 * Checks the functions that link a plan's elements to the objects of the simulation state: type
 * labels and icons, state object lookup, display type and visibility, and floor placement. Apart
 * from the label test, each test starts with Prepare, which recalculates a sample plan and plays
 * its records into state 0. The tests then work on that state, so the functions see the machine as
 * it stands when the run is over.
 */
#include <gtest/gtest.h>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/RequetesEtat.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSol.h"
#include "scene/objects/NCSol.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

using E = NCGammeElement;

class ObjetsScene : public InstallationEssai {
protected:
    // The sample plan recalculated, its simulation state bound as the document does.
    NCGammeSelection& Prepare(const char* plan)
    {
        NCGammeSelection& gamme = Recalcule(plan);
        // The state is updated before the records are played, because the loop below writes into
        // the object that GetEtat(0) returns.
        gamme.MetAJourEtatGamme();
        // The state at the end of the run, where the views stand after a recalculation.
        NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
        // Steps are applied in record order, each on top of the state left by the one before. A
        // null list skips the loop.
        for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
            NCConsult::Record* r = liste->GetRecord(i);
            for (UINT p = 0; p < r->GetNombrePas(); ++p) r->Applique(p, gamme.GetEtat(0));
        }
        return gamme;
    }
};

TEST_F(ObjetsScene, LabelsOfElementTypesComeFromTheCatalogue)
{
    // An element type, then the four numbers passed to GetMessage for its expected label. Types 9
    // and 44 share one message.
    struct Cas {
        int type;
        int a, b, c, d;
    };
    const Cas cas[] = {{2, 9, 1, 1, 0},  {1, 9, 2, 2, 7},   {5, 9, 2, 2, 3},   {8, 9, 2, 2, 0},
                       {9, 9, 2, 2, 17}, {44, 9, 2, 2, 17}, {42, 9, 2, 2, 31}, {43, 9, 2, 2, 32}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        const CString attendu = GetMessage(c.a, c.b, c.c, c.d);
        // Without this check, a missing message would let two empty strings compare equal.
        EXPECT_FALSE(attendu.IsEmpty());
        EXPECT_EQ(LibelleTypeElement(c.type), attendu);
    }
    EXPECT_EQ(IconeTypeElement(1), 11);
    EXPECT_EQ(IconeTypeElement(30), 12);
    EXPECT_EQ(IconeTypeElement(31), 16);
}

TEST_F(ObjetsScene, ElementsFindTheirStateObjects)
{
    NCGammeSelection& gamme = Prepare("fraiseuse3.ovn");
    NCAttribut* objet = nullptr;

    NCGammeElement* brut = gamme.GetPremierElement(E::TYPE_BRUT);
    ASSERT_NE(brut, nullptr);
    // The return value is the type under which the object was found, and the object itself comes
    // back through the last argument.
    ASSERT_EQ(ChercherAttribut(&gamme, brut, objet), E::TYPE_BRUT);
    EXPECT_EQ(objet->GetType(), NCAttribut::BRUT);
    EXPECT_EQ(objet->GetObjetAssocie(), brut);

    // A tool library finds the tool mounted from it, not an attribute associated with it.
    NCGammeElement* lib = gamme.GetPremierElement(E::TYPE_OUTIL_LIB);
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(ChercherAttribut(&gamme, lib, objet), E::TYPE_OUTIL_LIB);
    // The type must be confirmed before the static_cast below, which checks nothing at run time.
    ASSERT_EQ(objet->GetType(), NCAttribut::HEAD);
    NCOutilLibElement* outil = static_cast<NCAttributHead*>(objet)->GetOutil();
    ASSERT_NE(outil, nullptr);
    EXPECT_EQ(outil->GetChargement().m_nReserve, gamme.GetNumeroElement(lib));
    // The direct search returns 0 for the same library, which shows that the match above came
    // through the mounted tool.
    EXPECT_EQ(ChercherAttributElement(&gamme, lib, objet), 0);

    // A machine is the scope of its machine state.
    NCGammeElement* machine = gamme.GetPremierElement(E::TYPE_MACHINE);
    int portee = 0;
    ASSERT_TRUE(CibleAffichage(&gamme, machine, 0, portee, objet));
    EXPECT_EQ(portee, 1);
    EXPECT_EQ(objet->GetType(), NCAttribut::ENTITE);
}

TEST_F(ObjetsScene, DisplayTypeAndVisibilityOfAnElement)
{
    NCGammeSelection& gamme = Prepare("fraiseuse3.ovn");
    NCGammeElement* brut = gamme.GetPremierElement(E::TYPE_BRUT);
    // Setting 1 and then 0 makes at least one of the two calls a real change, whatever the
    // starting type was.
    ASSERT_TRUE(AppliqueAffichage(&gamme, 0, 1, brut, 0));
    EXPECT_EQ(GetTypeAffichage(&gamme, 0, brut), 1);
    ASSERT_TRUE(AppliqueAffichage(&gamme, 0, 0, brut, 0));
    EXPECT_EQ(GetTypeAffichage(&gamme, 0, brut), 0);

    // The starting visibility is read rather than assumed. One toggle must invert it and a second
    // must restore it.
    const bool visible = IsVisible(&gamme, 0, brut, 0);
    ASSERT_TRUE(BasculeVisible(&gamme, 0, brut, 0));
    EXPECT_NE(IsVisible(&gamme, 0, brut, 0), visible);
    ASSERT_TRUE(BasculeVisible(&gamme, 0, brut, 0));
    EXPECT_EQ(IsVisible(&gamme, 0, brut, 0), visible);
}

TEST_F(ObjetsScene, FloorsAreSizedAndPlacedUnderTheMachine)
{
    NCGammeSelection& gamme = Prepare("fraiseuse3.ovn");
    auto* element = static_cast<NCGammeSol*>(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(element);
    // The floor element has to be in the plan before this call, which sizes and places it.
    ASSERT_TRUE(PlaceSols(&gamme));

    auto* machine = static_cast<NCGammeMachine*>(gamme.GetPremierElement(E::TYPE_MACHINE));
    NCBoite3D boite;
    ASSERT_TRUE(GetBoiteTypeRepere(gamme.GetEtat(0), boite, 8, machine->GetMachine()->GetEntiteBase()->GetRepere()));
    const float diagonale = (boite.m_Max - boite.m_Min).Norme();
    // With a zero diagonal, the 1.5 ratio below would hold for a floor of any size.
    ASSERT_GT(diagonale, 0.0f);
    NCSol* sol = element->GetSol();
    EXPECT_FLOAT_EQ(sol->GetTaille(), TailleSol(diagonale));
    EXPECT_GE(sol->GetTaille(), 1.5f * diagonale);
    EXPECT_FLOAT_EQ(sol->GetPas(), 100.0f);
    const NCVecteur3D origine = sol->GetPosition().GetOrigine();
    // The floor lies one unit below the box and is centred on it. A box from x = -300 to 500 with
    // its lowest z at -200 gives an origin at x = 100, z = -201.
    EXPECT_FLOAT_EQ(origine.z, boite.m_Min.z - 1.0f);
    EXPECT_FLOAT_EQ(origine.x, 0.5f * (boite.m_Min.x + boite.m_Max.x));
    EXPECT_FLOAT_EQ(origine.y, 0.5f * (boite.m_Min.y + boite.m_Max.y));
}

} // namespace
