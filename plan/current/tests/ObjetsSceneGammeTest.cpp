/*
 * Tests what a plan shows and where its objects stand: program display flags, display types and
 * highlights, floors, machine placement, and the aspect shared by elements of one file. Plans are
 * built in memory by creating an element and then adding it to the same plan, after which free
 * functions are called and the objects read back. The program tests install a callback that counts
 * toolpath rebuilds instead of doing them, so an unneeded or absent rebuild shows up as a wrong
 * number. Tests on state objects must also give the plan a state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "machine/model/ChaineMachine.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/NCGamme.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"

namespace {

using E = NCGammeElement;

// Kept at namespace scope because the callback lambda captures nothing and still has to reach it.
int Reconstructions = 0;

// Installs the counting callback before each test and puts back a default set of callbacks
// afterwards, since they are set through a free function and would otherwise outlast the test.
class ProgrammesAffiches : public testing::Test {
protected:
    void SetUp() override
    {
        // The counter outlives each fixture object, so without this a test would start from the
        // rebuilds of the one before.
        Reconstructions = 0;
        NCFonctionsVuesGamme f;
        f.reconstruitTrajectoire = [](NCGamme*) { ++Reconstructions; };
        SetFonctionsVuesGamme(f);
    }
    void TearDown() override { SetFonctionsVuesGamme(NCFonctionsVuesGamme()); }

    // Returns the element after insertion, so that a test can pass the same pointer to the display
    // functions.
    NCGammeElement* Ajoute(NCGamme& gamme, int type)
    {
        NCGammeElement* e = gamme.CreerElement(type);
        gamme.AjouteElement(e);
        return e;
    }
};

TEST_F(ProgrammesAffiches, ToggleRebuildsTheDisplayOnlyWithSeveralIsoPrograms)
{
    NCGammeSelection une;
    // The machine takes the first place, so the program's place in the plan is not its rank among
    // programs. It also shows that a machine does not count as a displayed program at the end of
    // this block.
    Ajoute(une, E::TYPE_MACHINE);
    NCGammeElement* seul = Ajoute(une, E::TYPE_PROGRAMME_ISO);
    EXPECT_TRUE(IsProgrammeAffiche(&une, 0, seul));
    // The result says that the toggle was carried out, not the new state: it is true here although
    // the program becomes hidden.
    EXPECT_TRUE(BasculeProgrammeAffiche(&une, seul));
    EXPECT_FALSE(IsProgrammeAffiche(&une, 0, seul));
    // For a program element, general visibility gives the same answer as the program flag.
    EXPECT_FALSE(IsVisible(&une, 0, seul, 0));
    EXPECT_EQ(Reconstructions, 0);
    EXPECT_TRUE(AucunProgrammeAffiche(&une));

    NCGammeSelection deux;
    NCGammeElement* premier = Ajoute(deux, E::TYPE_PROGRAMME_ISO);
    NCGammeElement* second = Ajoute(deux, E::TYPE_PROGRAMME_ISO);
    // The general toggle acts on the program flag too, and with two ISO programs it asks for one
    // rebuild.
    EXPECT_TRUE(BasculeVisible(&deux, 0, second, 0));
    EXPECT_EQ(Reconstructions, 1);
    EXPECT_TRUE(IsProgrammeAffiche(&deux, 0, premier));
    EXPECT_FALSE(IsProgrammeAffiche(&deux, 0, second));
    // With one program shown and one hidden, neither "all" nor "none" holds, so the two questions
    // are not opposites.
    EXPECT_FALSE(TousProgrammesAffiches(&deux));
    EXPECT_FALSE(AucunProgrammeAffiche(&deux));
    // The flag is the entry of the element's place in the plan.
    EXPECT_FALSE(*deux.GetProgrammesAffiches().Element(deux.GetNumeroElement(second)));

    EXPECT_FALSE(BasculeProgrammeAffiche(&deux, nullptr));
}

TEST_F(ProgrammesAffiches, AllOnOrOffRebuildsWhenSomeFlagAlreadyHadTheValue)
{
    NCGammeSelection gamme;
    NCGammeElement* a = Ajoute(gamme, E::TYPE_PROGRAMME_ISO);
    Ajoute(gamme, E::TYPE_PROGRAMME_APT);
    EXPECT_TRUE(TousProgrammesAffiches(&gamme));

    // Every flag changes and there is no toolpath object: nothing to rebuild.
    EXPECT_TRUE(AfficheProgrammes(&gamme, false));
    // Both flags went from true to false, which the plan handles without the callback.
    EXPECT_EQ(Reconstructions, 0);
    EXPECT_TRUE(AucunProgrammeAffiche(&gamme));

    // The flags are already false, so this call changes none of them, yet it succeeds and asks for
    // a rebuild.
    EXPECT_TRUE(AfficheProgrammes(&gamme, false));
    EXPECT_EQ(Reconstructions, 1);

    // This toggle adds no rebuild, as the plan has one ISO program beside the APT one. Switching
    // everything on then finds this flag already true, which takes the count from 1 to 2.
    BasculeProgrammeAffiche(&gamme, a);
    EXPECT_TRUE(AfficheProgrammes(&gamme, true));
    EXPECT_EQ(Reconstructions, 2);
    EXPECT_TRUE(TousProgrammesAffiches(&gamme));
}

// With no flags to look at, "all shown" and "none shown" are both true, while a single program is
// reported as not shown and every change is refused without a rebuild.
TEST_F(ProgrammesAffiches, APlanThatIsNotTheCurrentPlanHasNoFlags)
{
    NCGamme gamme;
    NCGammeElement* p = Ajoute(gamme, E::TYPE_PROGRAMME_ISO);
    EXPECT_TRUE(TousProgrammesAffiches(&gamme));
    EXPECT_TRUE(AucunProgrammeAffiche(&gamme));
    EXPECT_FALSE(AfficheProgrammes(&gamme, false));
    EXPECT_FALSE(BasculeProgrammeAffiche(&gamme, p));
    EXPECT_FALSE(IsProgrammeAffiche(&gamme, 0, p));
    EXPECT_EQ(Reconstructions, 0);
}

TEST(ObjetsSceneGamme, StateObjectsOfMissingPlansOrElementsAreNone)
{
    NCGammeSelection gamme;
    NCGammeElement* brut = gamme.CreerElement(E::TYPE_BRUT);
    gamme.AjouteElement(brut);
    // Any non-null value will do: it is not dereferenced here, and it proves that a failed search
    // clears the output pointer.
    NCAttribut* objet = reinterpret_cast<NCAttribut*>(&gamme);
    EXPECT_EQ(ChercherAttribut(nullptr, brut, objet), 0);
    EXPECT_EQ(objet, nullptr);
    EXPECT_EQ(ChercherAttribut(&gamme, nullptr, objet), 0);
    // Not in the state yet.
    EXPECT_EQ(ChercherAttribut(&gamme, brut, objet), 0);
    // Type 2 is the answer when the element has no object in the state.
    EXPECT_EQ(GetTypeAffichage(&gamme, 0, brut), 2);
    EXPECT_FALSE(AppliqueAffichage(&gamme, 0, 1, brut, 0));
    EXPECT_FALSE(IsVisible(&gamme, 0, brut, 0));
    EXPECT_FALSE(BasculeVisible(&gamme, 0, brut, 0));
    // An attribute number that does not exist.
    int portee = -1;
    // The scope starts at -1, so the 2 read afterwards must have been written by the call, even
    // though it fails.
    EXPECT_FALSE(CibleAffichage(&gamme, nullptr, 77, portee, objet));
    EXPECT_EQ(portee, 2);
    // No element: the whole state.
    EXPECT_TRUE(CibleAffichage(&gamme, nullptr, 0, portee, objet));
    EXPECT_EQ(portee, 0);
}

TEST(ObjetsSceneGamme, FloorSizeIsTheNextHundredAboveOneAndAHalfDiagonals)
{
    // Each pair is a diagonal and the expected size. 1001 gives 1501.5 and so 1600, and 10 gives
    // 15 and so 100, but 200 gives exactly 300 and stays there: an exact hundred is not raised.
    const float cas[][2] = {{1000.0f, 1500.0f}, {1001.0f, 1600.0f}, {0.0f, 0.0f}, {10.0f, 100.0f}, {200.0f, 300.0f}};
    for (const auto& c : cas) EXPECT_FLOAT_EQ(TailleSol(c[0]), c[1]) << c[0];
}

TEST(ObjetsSceneGamme, FloorsWithoutAMachineStayWhereTheyAre)
{
    NCGamme gamme;
    auto* sol = static_cast<NCGammeSol*>(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(sol);
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_BRUT));
    auto* second = static_cast<NCGammeSol*>(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(second);
    // Remembered so that the refused placement below can be shown to leave the size alone.
    const float taille = sol->GetSol()->GetTaille();

    NCTab<NCSol*> sols(10, 10);
    NCTab<NCGammeElement*> elements(10, 10);
    // The two tables run in parallel: entry i of one is the floor of the element at entry i of the
    // other. The stock in between is skipped, so the second floor is at index 1.
    ASSERT_TRUE(ListeSols(&gamme, sols, elements));
    ASSERT_EQ(sols.GetNombre(), 2u);
    EXPECT_EQ(*sols.Element(0), sol->GetSol());
    EXPECT_EQ(*elements.Element(1), second);

    EXPECT_FALSE(PlaceSols(&gamme));
    EXPECT_EQ(sol->GetSol()->GetTaille(), taille);

    NCGamme vide;
    // The tables still hold the two floors of the first plan. A plan without floors must empty
    // them as well as return false.
    EXPECT_FALSE(ListeSols(&vide, sols, elements));
    EXPECT_EQ(sols.GetNombre(), 0u);
    EXPECT_FALSE(PlaceSols(&vide));
}

TEST(ObjetsSceneGamme, SceneObjectsRebuiltHoldOnePlacedFloorAUsedFloorElement)
{
    NCGamme gamme;
    auto* sol = static_cast<NCGammeSol*>(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(sol);
    auto* inutile = static_cast<NCGammeSol*>(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(inutile);
    inutile->SetUtilise(false);
    // The plan has no state yet, so there is nowhere to put the objects and the call fails.
    EXPECT_FALSE(ConstruitObjetsGamme(&gamme));
    gamme.SetEtat(0, new NCEtat);
    NCEtatObjet* objets = gamme.GetEtatObjet();
    ASSERT_NE(objets, nullptr);
    // A stale floor of an earlier load goes.
    objets->AjouteObjet(NCAttributObjet::ZERO_MACHINE, inutile->GetSol(), inutile, nullptr, 0, nullptr);

    // The second pass shows that rebuilding replaces the objects: if it added to them, index 1
    // would hold a second floor.
    for (int fois = 0; fois < 2; ++fois) {
        ASSERT_TRUE(ConstruitObjetsGamme(&gamme));
        ASSERT_NE(ChercheObjetType(objets, 0, NCAttributObjet::ZERO_MACHINE), nullptr);
        // The stale object carried the unused element's floor, so finding the used one at index 0
        // proves that the old entry went.
        EXPECT_EQ(ChercheObjetType(objets, 0, NCAttributObjet::ZERO_MACHINE)->GetObjetGraphique(), sol->GetSol());
        EXPECT_TRUE(ChercheObjetType(objets, 0, NCAttributObjet::ZERO_MACHINE)->IsActif());
        EXPECT_EQ(ChercheObjetType(objets, 1, NCAttributObjet::ZERO_MACHINE), nullptr);
    }
    EXPECT_FALSE(ConstruitObjetsGamme(nullptr));
}

// A machine element whose definition holds one plain entity with that box.
NCGammeMachine* MachineBoite(NCGamme& gamme, float zMin, float zMax, bool boite = true)
{
    auto* e = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    gamme.AjouteElement(e);
    NCMachine& m = *e->GetMachine();
    AjouteEntiteBase(m, "socle", 9999);
    if (boite) {
        NCMachineEntite* bati = essai::Entite(m, "bati", 1, 0, -1);
        bati->GetLiaison().SetType(NCLiaison::AUCUNE);
        bati->AjouteBoite(NCVecteur3D(-100, -100, zMin), NCVecteur3D(100, 100, zMax));
    }
    // The placement starts away from zero so that a reset can be told from no change. Rotations
    // are set in degrees and read back in radians: 30 here is pi/6 in the test below.
    NCMiseEnPosition& mep = e->GetMiseEnPosition();
    for (int i = 0; i < 3; ++i) {
        mep.SetRotation(i, 30.0f);
        mep.SetTranslation(i, 7.0f);
    }
    return e;
}

// The height is the first machine's lowest Z minus the machine's own: 0 - (-500) = 500 for the
// second, and 0 for the first itself. Alignment also clears the rotations and the X translation.
TEST(ObjetsSceneGamme, FurtherMachinesStandAtTheFloorOfTheFirst)
{
    NCGamme gamme;
    NCGammeMachine* premiere = MachineBoite(gamme, 0, 1000);
    NCGammeMachine* seconde = MachineBoite(gamme, -500, 100);
    NCGammeMachine* sansBoite = MachineBoite(gamme, 0, 0, false);
    struct Cas {
        NCGammeMachine* machine;
        bool aligne;
        float z, angle; // the placement's translation along Z and each rotation (radians) after the call
    } cas[] = {
        {premiere, true, 0.0f, 0.0f},
        {seconde, true, 500.0f, 0.0f},
        // Without a box nothing changes.
        {sansBoite, false, 7.0f, float(M_PI / 6)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(AligneMachine(&gamme, c.machine), c.aligne) << c.z;
        const NCMiseEnPosition& mep = c.machine->GetMiseEnPosition();
        EXPECT_FLOAT_EQ(mep.GetTranslation(0), c.aligne ? 0.0f : 7.0f);
        EXPECT_FLOAT_EQ(mep.GetTranslation(2), c.z);
        for (int i = 0; i < 3; ++i) {
            // Starts at a value no case expects, so an angle that was not written fails the
            // comparison.
            float angle = -1;
            mep.GetRotation(angle, i);
            EXPECT_FLOAT_EQ(angle, c.angle) << i;
        }
    }
    EXPECT_FALSE(AligneMachine(&gamme, nullptr));
}

TEST(ObjetsSceneGamme, ElementsOfOneFileShareTheColourAndViewsOfTheLastOther)
{
    NCGamme gamme;
    auto ajoute = [&](int type, const char* fichier, int couleur) {
        NCGammeElement* e = gamme.CreerElement(type);
        gamme.AjouteElement(e);
        // Each type reaches its graphic object through its own getter. Whatever is neither a part
        // nor a fixture is cast to a stock, so the lambda must be given only these three types.
        NCObjet* o = type == E::TYPE_PIECE   ? static_cast<NCObjet*>(static_cast<NCGammePiece*>(e)->GetObjetElement())
                     : type == E::TYPE_BRIDE ? static_cast<NCObjet*>(static_cast<NCGammeBride*>(e)->GetBride())
                                             : static_cast<NCObjet*>(static_cast<NCGammeBrut*>(e)->GetBrut());
        if (type == E::TYPE_PIECE)
            static_cast<NCGammePiece*>(e)->GetObjetElement()->SetNomFichier(fichier);
        else
            dynamic_cast<NCFile*>(o)->SetNomFichier(fichier);
        o->SetCouleur(NCCouleur::CouleurPalette(couleur));
        // The display type follows from the colour number, so one number identifies the source of
        // both: 5 gives colour 5 and type 5 % 3 = 2.
        o->SetTypeAff(0, couleur % 3);
        return std::make_pair(e, o);
    };
    auto [cible, objet] = ajoute(E::TYPE_BRIDE, "C:\\BRIDES\\ETAU.OVN", 1);
    ajoute(E::TYPE_BRIDE, "C:\\BRIDES\\ETAU.OVN", 2);
    ajoute(E::TYPE_BRIDE, "C:\\BRIDES\\etau.ovn", 3); // another name: exact comparison
    ajoute(E::TYPE_BRUT, "C:\\BRIDES\\ETAU.OVN", 4);  // another type
    ajoute(E::TYPE_BRIDE, "C:\\BRIDES\\ETAU.OVN", 5); // the last of the same file wins
    auto [piece, objetPiece] = ajoute(E::TYPE_PIECE, "C:\\PIECES\\P1.OVN", 6);

    ASSERT_TRUE(CopieAspectMemeFichier(&gamme, cible));
    EXPECT_EQ(objet->GetCouleur(0), NCCouleur::CouleurPalette(5));
    // The target began with type 1; 2 comes from the element made with number 5.
    EXPECT_EQ(objet->GetProprietes()->Element(0)->type_aff, 2);
    // Alone with its file, or of a type without a file, nothing changes.
    EXPECT_FALSE(CopieAspectMemeFichier(&gamme, piece));
    EXPECT_EQ(objetPiece->GetCouleur(0), NCCouleur::CouleurPalette(6));
    NCGammeElement* sol = gamme.CreerElement(E::TYPE_SOL);
    gamme.AjouteElement(sol);
    EXPECT_FALSE(CopieAspectMemeFichier(&gamme, sol));
    // Elements read from no file share nothing.
    auto [sansFichier, objetSans] = ajoute(E::TYPE_BRIDE, "", 7);
    ajoute(E::TYPE_BRIDE, "", 8);
    EXPECT_FALSE(CopieAspectMemeFichier(&gamme, sansFichier));
    EXPECT_EQ(objetSans->GetCouleur(0), NCCouleur::CouleurPalette(7));
}

} // namespace

// Two stocks of the plan's state, one highlighted grey in view 0 after a change of display type:
// reapplying highlights the one given and gives the other its type again, keeping its grey;
// resetting clears every highlight and keeps every type.
TEST(ObjetsSceneGamme, ReapplyingAndResettingTheDisplayKeepTheTypesAndSetTheHighlights)
{
    NCGamme gamme;
    gamme.SetEtat(0, new NCEtat);
    NCEtat& etat = *gamme.GetEtat(0);
    NCBrut a, b;
    // The stock table is given its size before the stocks are added, and the lists are updated
    // once both are in.
    etat.DimensionneBruts(2);
    NCAttribut* gris = etat.AjouteBrut(&a, nullptr, 0, nullptr);
    NCAttribut* choisi = etat.AjouteBrut(&b, nullptr, 0, nullptr);
    ASSERT_NE(gris, nullptr);
    ASSERT_NE(choisi, nullptr);
    etat.MiseAJourListes();
    for (int vue : {0, 1}) {
        // Two different types in a row leave 5 as the current type and 1 as the old one. Applying
        // 5 again turns the old type into 5, which is how the test detects a reapplication.
        gris->SetTypeAff(vue, 1);
        gris->SetTypeAff(vue, 5);
        gris->SetSurligneGris(vue, true);
        choisi->SetTypeAff(vue, 0);
    }

    ReappliqueAffichage(&gamme, choisi, 0);
    EXPECT_EQ(gris->GetTypeAff(0), 5);
    EXPECT_EQ(gris->GetOldTypeAff(0), 5) << "the type applied again";
    EXPECT_EQ(gris->GetOldTypeAff(1), 1) << "another view untouched";
    // The highlight reads 1 for grey, 0 for the chosen object and 2 for none.
    EXPECT_EQ(gris->GetSurlignage(0, true), 1);
    EXPECT_EQ(choisi->GetSurlignage(0, true), 0);
    EXPECT_EQ(choisi->GetSurlignage(1, true), 2);

    // This covers both views, so the old type in view 1, left at 1 by the call on view 0, now
    // becomes 5 as well.
    ReinitialiseAffichage(&gamme, NCVueProprieteObjet::TOUTES_VUES);
    for (int vue : {0, 1}) {
        EXPECT_EQ(gris->GetSurlignage(vue, true), 2) << vue;
        EXPECT_EQ(choisi->GetSurlignage(vue, true), 2) << vue;
        EXPECT_EQ(gris->GetTypeAff(vue), 5) << vue;
        EXPECT_EQ(gris->GetOldTypeAff(vue), 5) << vue;
        EXPECT_EQ(choisi->GetTypeAff(vue), 0) << vue;
    }
    // A null plan is accepted by both functions; these calls pass simply by returning.
    ReappliqueAffichage(nullptr, choisi, 0);
    ReinitialiseAffichage(nullptr, 0);
}
