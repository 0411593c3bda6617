/*
 * Checks a plan in memory: the classes its factory makes, the numbering of elements by machine,
 * channel and level, the searches by type and rank, and the link between a plan and its simulation
 * states. A plan holds a main list and a second list; some queries cover both and others only the
 * main one, and the tests fix which. Most tests fill the main list through a helper and compare
 * results with the pointers it returned. Others follow ownership: elements made but not added and
 * elements removed belong to the caller, while the plan frees those it holds, except main
 * programs.
 */
#include "plan/process/NCGamme.h"

#include <gtest/gtest.h>

#include <functional>

#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "plan/elements/NCGammeActivationMachine.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeDemontage.h"
#include "plan/elements/NCGammeGamme.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeMarqueur.h"
#include "plan/elements/NCGammeMontage.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "plan/elements/NCGammeProgrammeApt.h"
#include "plan/elements/NCGammeSauvegarde.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/TypesElementGamme.h"

namespace {

using E = NCGammeElement;

// Appends elements of the given types to the main list; returns them in order.
std::vector<NCGammeElement*> Remplit(NCGamme& gamme, std::initializer_list<int> types)
{
    // The plan holds the elements; the vector only lends their addresses. A type the factory
    // cannot make is reported and skipped, which would shift the later indexes.
    std::vector<NCGammeElement*> elements;
    for (int t : types) {
        NCGammeElement* e = gamme.CreerElement(t);
        EXPECT_NE(e, nullptr) << "type " << t;
        if (!e) continue;
        gamme.AjouteElement(e);
        elements.push_back(e);
    }
    return elements;
}

template <class T>
bool Est(NCGammeElement* e)
{
    // A null element gives false, and an object of a derived class also passes, so the type code
    // is tested separately.
    return dynamic_cast<T*>(e) != nullptr;
}

TEST(NCGammeTypes, EachCodeMakesItsClassWithItsChapterName)
{
    struct Cas {
        int type;
        std::function<bool(NCGammeElement*)> classe; // none: the factory makes nothing
        const char* chapitre;
        int categorie;
        bool fichier;
        bool mep;
    };
    // The codes are plain numbers rather than the constants, so this table pins their values, on
    // which the chapter names depend. Codes with a name but no class, such as 8, keep their
    // chapter name, while 0 and 44 both fall back to "undef". The number after the name is the
    // category; the two flags tell whether the element has a file and whether it has a setup
    // position.
    const Cas cas[] = {
        {1, Est<NCGammeProgrammeIso>, "element gamme programme iso", 1, true, false},
        {2, Est<NCGammeProgrammeApt>, "element gamme programme apt", 1, true, false},
        {3, Est<NCGammePiece>, "element gamme piece", 1, true, true},
        {4, Est<NCGammeBride>, "element gamme bride", 1, true, true},
        {5, Est<NCGammeBrut>, "element gamme brut", 1, true, true},
        {6, Est<NCGammeOutilLib>, "element gamme librairie outils", 1, true, false},
        {7, Est<NCGammeMachine>, "element gamme machine", 1, true, true},
        {10, Est<NCGammeSol>, "element gamme sol", 1, false, false},
        {12, Est<NCGammeInitialisation>, "element gamme initialisation", 2, false, false},
        {13, Est<NCGammeChgPosition>, "element gamme chg position", 2, false, false},
        {14, Est<NCGammeMontage>, "element gamme montage", 2, false, false},
        {15, Est<NCGammeDemontage>, "element gamme demontage", 2, false, false},
        {16, Est<NCGammeSauvegarde>, "element gamme sauvegarde", 2, false, false},
        {28, Est<NCGammeLight>, "element gamme param light", 1, false, false},
        {30, Est<NCGammeSimulation>, "element gamme simulation", 3, false, false},
        {31, Est<NCGammePlansCoupe>, "element gamme plans coupe", 1, false, false},
        {32, Est<NCGammeGamme>, "element gamme gamme de gamme", 1, true, false},
        {34, Est<NCGammeDebSynchroMachine>, "element gamme debut synchro machine", 1, false, true},
        {35, Est<NCGammeFinSynchroMachine>, "element gamme fin   synchro machine", 1, false, true},
        {36, Est<NCGammeDebSynchroCanal>, "element gamme debut synchro canal", 1, false, true},
        {37, Est<NCGammeFinSynchroCanal>, "element gamme fin   synchro canal", 1, false, true},
        {38, Est<NCGammeDebMachine>, "element gamme debut machine", 1, false, false},
        {39, Est<NCGammeFinMachine>, "element gamme fin   machine", 1, false, false},
        {40, Est<NCGammeDebCanal>, "element gamme debut canal", 1, false, false},
        {41, Est<NCGammeFinCanal>, "element gamme fin   canal", 1, false, false},
        {42, Est<NCGammeSemaphore>, "element gamme semaphore", 1, false, false},
        {43, Est<NCGammeActivationMachine>, "element gamme activation machine", 1, false, false},
        {0, nullptr, "element gamme undef", 0, false, false},
        {8, nullptr, "element gamme armoire", 0, false, false},
        {9, nullptr, "element gamme variable", 0, false, false},
        {11, nullptr, "element gamme repere", 0, false, false},
        {17, nullptr, "element gamme simulation facette", 0, false, false},
        {26, nullptr, "element gamme thread exact", 0, false, false},
        {27, nullptr, "element gamme main programme", 0, false, false},
        {29, nullptr, "element gamme mesure", 0, false, false},
        {33, nullptr, "element gamme collision", 0, false, false},
        {44, nullptr, "element gamme undef", 0, false, false},
    };
    NCGamme gamme;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(NomChapitreElementGamme(c.type), c.chapitre);
        // A new element knows its plan but is in none of its lists, so the caller must free it;
        // here the unique_ptr does.
        std::unique_ptr<NCGammeElement> e(gamme.CreerElement(c.type));
        // A std::function built from nullptr is empty and tests as false.
        if (!c.classe) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(c.classe(e.get()));
        EXPECT_EQ(e->GetType(), c.type);
        EXPECT_EQ(e->GetCategorie(), c.categorie);
        EXPECT_EQ(e->IsFichier(), c.fichier);
        EXPECT_EQ(e->IsMep(), c.mep);
        EXPECT_EQ(e->GetGamme(), &gamme) << "attached";
        EXPECT_EQ(gamme.GetNombre(), 0u) << "but in no list";
        EXPECT_TRUE(e->IsUtilise());
        EXPECT_FALSE(e->IsCharge());
    }
    // Codes beyond either end of the range give null.
    EXPECT_EQ(gamme.CreerElement(45), nullptr);
    EXPECT_EQ(gamme.CreerElement(-1), nullptr);
    EXPECT_STREQ(NomsTypesElementGamme[35], "Fin   Synchro Machine");
    // Capitals are ignored when a chapter name is looked up, but the number of blanks is not.
    EXPECT_EQ(TypeElementDuChapitre("ELEMENT GAMME MACHINE"), 7);
    EXPECT_EQ(TypeElementDuChapitre("element gamme fin canal"), 0) << "three blanks are part of the name";
    EXPECT_EQ(TypeElementDuChapitre("element piece"), 0);
}

TEST(NCGammeNumerotation, MachinesAndChannelBlocksNumberTheElements)
{
    NCGamme gamme;
    // A machine outside a block, then a machine block with two channels, a machine inside
    // the block, an activation of machine 0, and a last machine outside any block.
    auto e =
        Remplit(gamme, {E::TYPE_OUTIL_LIB, E::TYPE_MACHINE, E::TYPE_PROGRAMME_ISO, E::TYPE_DEB_MACHINE, E::TYPE_MACHINE,
                        E::TYPE_DEB_CANAL, E::TYPE_PROGRAMME_ISO, E::TYPE_FIN_CANAL, E::TYPE_PROGRAMME_ISO,
                        E::TYPE_DEB_CANAL, E::TYPE_PROGRAMME_ISO, E::TYPE_FIN_CANAL, E::TYPE_FIN_MACHINE,
                        E::TYPE_ACTIVATION_MACHINE, E::TYPE_PROGRAMME_ISO, E::TYPE_MACHINE, E::TYPE_PROGRAMME_ISO});
    gamme.NumeroteElements();
    struct Attendu {
        int machine, canal, niveau;
    };
    // An element before the first machine has machine -1. A start element keeps the level outside
    // its block and an end element the level inside: around the program at 6 the levels are 1, 2,
    // 2 and then 1. A machine takes its new number itself, but an activation changes only what
    // follows: 13 still has machine 1, 14 has machine 0. The channel number outlasts its block: 14
    // and 15 still show channel 1, and only the program after the last machine is back at 0.
    const Attendu attendu[] = {
        {-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 1},
        {1, 0, 1},  {1, 1, 2}, {1, 1, 2}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0},
    };
    ASSERT_EQ(e.size(), std::size(attendu));
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i]->GetNumeroMachine(), attendu[i].machine);
        EXPECT_EQ(e[i]->GetNumeroCanal(), attendu[i].canal);
        EXPECT_EQ(e[i]->GetNiveau(), attendu[i].niveau);
    }
    EXPECT_EQ(gamme.GetNbProgrammes(1, 1), 1);
    // The arguments are the rank counted from 1, the machine and the channel.
    EXPECT_EQ(gamme.GetProgramme(1, 1, 1), e[10]);
    // Programs outside a channel block count for channel 0, so on machine 1 the first is at 6 and
    // the second at 8.
    EXPECT_EQ(gamme.GetProgramme(2, 1, 0), e[8]);
    EXPECT_EQ(gamme.GetProgramme(3, 1, 0), nullptr);
    // Only the program at 16 belongs to the last machine; the machine element itself has another
    // type.
    EXPECT_EQ(gamme.CompteElements(E::TYPE_PROGRAMME_ISO, 2, 0), 1);
}

TEST(NCGammeRecherche, ElementsAreFoundByTypeAndRank)
{
    NCGamme gamme;
    // The stocks are at 0 and 3, the programs at 1, 5 and 7, the part at 2, the fixture at 4 and
    // the libraries at 6 and 8. The results below follow from these positions.
    auto e = Remplit(gamme, {E::TYPE_BRUT, E::TYPE_PROGRAMME_ISO, E::TYPE_PIECE, E::TYPE_BRUT, E::TYPE_BRIDE,
                             E::TYPE_PROGRAMME_ISO, E::TYPE_OUTIL_LIB, E::TYPE_PROGRAMME_ISO, E::TYPE_OUTIL_LIB});
    NCGammeElement* seconde = gamme.CreerElement(E::TYPE_BRUT);
    gamme.AjouteElement(seconde, true);

    // Rank -1 asks for the last element of the type, here the program at 7.
    EXPECT_EQ(gamme.GetElement(-1, E::TYPE_PROGRAMME_ISO), e[7]);
    EXPECT_EQ(gamme.GetElement(-1, E::TYPE_SOL), nullptr);
    EXPECT_EQ(gamme.GetElement(2, E::TYPE_BRUT), seconde) << "the second list follows the main list";
    EXPECT_EQ(gamme.GetNbElements(E::TYPE_BRUT), 3);
    EXPECT_EQ(gamme.ChercheElement(E::TYPE_BRUT, false), e[0]);
    EXPECT_EQ(gamme.GetDernierElement(E::TYPE_BRUT), seconde);

    EXPECT_EQ(gamme.GetNumeroElement(e[5]), 5);
    // The answer 0 is also the position of the first element, so it does not tell by itself
    // whether the element was found.
    EXPECT_EQ(gamme.GetNumeroElement(seconde), 0) << "not in the main list";
    EXPECT_EQ(seconde->GetNumero(), 0);
    // The two ranks of the same element differ by one, as the first counts from 0. The second
    // answers -1 for null and for an element outside the main list.
    EXPECT_EQ(gamme.GetRangDansType(e[5]), 1);
    EXPECT_EQ(gamme.GetRangDansTypeDepuisUn(e[5]), 2);
    EXPECT_EQ(gamme.GetRangDansTypeDepuisUn(seconde), -1);
    EXPECT_EQ(gamme.GetRangDansTypeDepuisUn(nullptr), -1);

    int position = -1;
    EXPECT_TRUE(gamme.GetElementNumero(1, E::TYPE_BRUT, position));
    EXPECT_EQ(position, 3);
    // On failure the position is set to 0, which is a valid position, so the result must be tested
    // first.
    EXPECT_FALSE(gamme.GetElementNumero(2, E::TYPE_BRUT, position));
    EXPECT_EQ(position, 0);

    int rang = -1, type = -1;
    // Only parts, stocks and fixtures count as objects. Object 3 is therefore the fixture at
    // position 4, and its rank is 0 because it is the first of its type.
    EXPECT_TRUE(gamme.GetTypeObjet(3, rang, type)); // brut, piece, brut, bride
    EXPECT_EQ(type, E::TYPE_BRIDE);
    EXPECT_EQ(rang, 0);
    EXPECT_TRUE(gamme.GetTypeObjet(2, rang, type));
    EXPECT_EQ(type, E::TYPE_BRUT);
    // Object 2 is the stock at position 3, the second stock, hence rank 1.
    EXPECT_EQ(rang, 1);
    // The stock of the second list is not counted as a fifth object.
    EXPECT_FALSE(gamme.GetTypeObjet(4, rang, type));
    EXPECT_TRUE(gamme.GetPositionObjet(2, position));
    EXPECT_EQ(position, 3);

    EXPECT_EQ(gamme.GetNbProgrammesIso(), 3);
    // The program at position 5 itself is left out; only the one at 1 comes before it.
    EXPECT_EQ(gamme.GetNbProgrammesIsoAvant(5), 1);
    EXPECT_EQ(gamme.GetOutilLibPremiere(), e[6]->GetOutilLib());
    EXPECT_EQ(gamme.GetOutilLibAvant(7), e[6]->GetOutilLib());
    // The position given is included: at 8 the library standing there is found, at 7 the one at 6,
    // and at 5 there is none yet.
    EXPECT_EQ(gamme.GetOutilLibAvant(8), e[8]->GetOutilLib());
    EXPECT_EQ(gamme.GetOutilLibAvant(5), nullptr);
    EXPECT_EQ(gamme.ChercheElementOutilLib(e[8]->GetOutilLib()), e[8]);

    // Both lists lose their stocks: two leave the main list, whose count falls from 9 to 7, and
    // one leaves the second.
    gamme.RetireTypeElements(E::TYPE_BRUT);
    EXPECT_EQ(gamme.GetNbElements(E::TYPE_BRUT), 0);
    EXPECT_EQ(gamme.GetNombre(), 7u);
    delete e[0]; // removed elements belong to the caller
    delete e[3];
    delete seconde;
}

TEST(NCGammeRecherche, SubPlansPositionChangesAndChannels)
{
    NCGamme gamme;
    auto e = Remplit(gamme, {E::TYPE_GAMME, E::TYPE_BRUT, E::TYPE_CHG_POSITION, E::TYPE_MACHINE});
    // The search for a sub-plan goes by the element's name, and an empty name finds nothing.
    e[0]->SetNom("sous.ovn");
    EXPECT_TRUE(gamme.ContientSousGamme());
    EXPECT_TRUE(gamme.ContientSousGammeNommee("sous.ovn"));
    EXPECT_FALSE(gamme.ContientSousGammeNommee("SOUS.ovn")) << "compared byte for byte";
    EXPECT_FALSE(gamme.ContientSousGammeNommee(""));

    auto* chg = static_cast<NCGammeChgPosition*>(e[2]);
    // The reference is the position of the element the change applies to, here the stock at 1, and
    // the frame is asked for by that same number.
    chg->SetReference(1);
    chg->GetMiseEnPosition().SetTranslation(0, 25.0f);
    NCRepere3D repere;
    EXPECT_TRUE(gamme.GetRepereChgPosition(1, repere));
    EXPECT_FLOAT_EQ(repere.GetOrigine().x, 25.0f);
    // When no change refers to the element, the frame is reset to identity, so the 25 read just
    // before does not remain in it.
    EXPECT_FALSE(gamme.GetRepereChgPosition(2, repere));
    EXPECT_TRUE(repere.IsIdentite());

    // A machine element without a model has 0 channels; a rank without a machine gives -1.
    EXPECT_EQ(gamme.GetNbCanaux(0), 0);
    EXPECT_EQ(gamme.GetNbCanaux(1), -1);
    EXPECT_FALSE(gamme.IsMultiCanal());
    NCMachine& machine = *static_cast<NCGammeMachine*>(e[3])->GetMachine();
    // The model is filled in place, inside the element already in the plan, so the channel count
    // of machine 0 rises to 1.
    essai::MachineFraiseuse(machine);
    EXPECT_EQ(gamme.GetNbCanaux(0), 1);
    EXPECT_FALSE(gamme.IsMultiCanal()) << "one machine of one channel";
    NCGammeMachine* seconde = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    // A machine of the second list counts in GetNbMachines() and for the multi-channel test, but
    // GetMachine() does not find it.
    gamme.AjouteElement(seconde, true);
    EXPECT_TRUE(gamme.IsMultiCanal()) << "two machines, one with a channel";
    EXPECT_EQ(gamme.GetNbMachines(), 2);
    EXPECT_EQ(gamme.GetPremierElementMachine(), e[3]);
    EXPECT_EQ(gamme.GetMachine(1), nullptr) << "machines by rank are in the main list";
}

TEST(NCGammeRecherche, MachinesAreValidOnlyWhenThereAreSomeAndAllLoaded)
{
    NCGamme gamme;
    EXPECT_FALSE(gamme.IsMachinesValides()) << "no machine";
    auto e = Remplit(gamme, {E::TYPE_MACHINE});
    // This sets the flag alone and loads nothing, which is not enough for the machine to be valid.
    e[0]->SetCharge(true);
    EXPECT_FALSE(gamme.IsMachinesValides()) << "its running machine was never opened";
}

TEST(NCIterateurGamme, WalksTheMainListThenTheSecondList)
{
    NCGamme gamme;
    {
        NCIterateurGamme vide(gamme, true);
        EXPECT_TRUE(vide.EstFini());
        EXPECT_EQ(vide.GetElement(), nullptr);
    }
    NCGammeElement* s1 = gamme.CreerElement(E::TYPE_SOL);
    gamme.AjouteElement(s1, true);
    {
        // The iterator must pass over the empty main list when it is made, not only when it
        // advances.
        NCIterateurGamme it(gamme, true);
        ASSERT_FALSE(it.EstFini()) << "an empty main list starts on the second list";
        EXPECT_EQ(it.GetElement(), s1);
        EXPECT_EQ(it.GetNumero(), 0);
    }
    auto e = Remplit(gamme, {E::TYPE_BRUT, E::TYPE_PIECE});
    e[1]->SetNom("carter.prt");
    e[1]->SetCharge(true);
    std::vector<std::pair<int, int>> vus;
    for (NCIterateurGamme it(gamme, true); !it.EstFini(); it.Suivant()) vus.push_back({it.GetType(), it.GetNumero()});
    // The pairs are type and number. The number runs on across the lists: the floor is first in
    // the second list but gets 2, after the stock and the part.
    EXPECT_EQ(vus, (std::vector<std::pair<int, int>>{{5, 0}, {3, 1}, {10, 2}}));
    NCIterateurGamme principale(gamme, false);
    // With false the second list is left out, so the walk ends after two elements.
    principale.Suivant();
    EXPECT_EQ(principale.GetNom(), "carter.prt");
    EXPECT_TRUE(principale.EstCharge());
    principale.Suivant();
    EXPECT_TRUE(principale.EstFini());
    // A finished iterator can be started again from the first element.
    principale.Debut();
    EXPECT_EQ(principale.GetElement(), e[0]);
}

TEST(NCGamme, ClearingKeepsMainProgramsWhichThePlanNeverDeletes)
{
    // A main program belongs to the machine element that plan execution gives it to.
    struct ProgrammePrincipal : NCGammeElement {
        explicit ProgrammePrincipal(bool& detruit) : NCGammeElement(TYPE_MAIN_PROGRAMME, 1, false), m_detruit(detruit)
        {
        }
        ~ProgrammePrincipal() override { m_detruit = true; }
        bool& m_detruit;
    };
    bool detruit = false;
    // The object lives on the stack and outlasts the plan, so a deletion by the plan would be an
    // error and would also set the flag.
    ProgrammePrincipal principal(detruit);
    {
        NCGamme gamme;
        gamme.AjouteElement(&principal);
        Remplit(gamme, {E::TYPE_BRUT});
        gamme.AjouteElement(gamme.CreerElement(E::TYPE_SOL), true);
        // The stock is freed and the main program only taken out of the list.
        gamme.Vide();
        EXPECT_EQ(gamme.GetNombre(), 0u);
        EXPECT_EQ(gamme.GetSecondeListe().GetNombre(), 1u) << "clearing leaves the second list";
        // Added again so that the plan's destructor, and not only Vide(), meets a main program.
        gamme.AjouteElement(&principal);
    }
    EXPECT_FALSE(detruit);
}

TEST(NCGamme, ReplacingTheSimulationElementFreesTheOneThePlanHeld)
{
    // The counter is a reference to a variable of the test, so it can still be read after the
    // elements are gone.
    struct Simulation : NCGammeSimulation {
        explicit Simulation(int& detruits) : m_detruits(detruits) {}
        ~Simulation() override { ++m_detruits; }
        int& m_detruits;
    };
    int detruits = 0;
    {
        NCGamme gamme;
        auto* lue = new Simulation(detruits);
        gamme.AjouteElement(lue);
        auto* nouvelle = new Simulation(detruits);
        // The plan frees the simulation it held and puts the new one in its place, so the count of
        // this type stays 1.
        gamme.SetGammeSimulation(nouvelle);
        EXPECT_EQ(detruits, 1);
        EXPECT_EQ(gamme.GetGammeSimulation(), nouvelle);
        // Without a check for the same element, this call would free the one the plan is about to
        // keep.
        gamme.SetGammeSimulation(nouvelle); // the same element again stays
        EXPECT_EQ(detruits, 1);
        EXPECT_EQ(gamme.GetNbElements(E::TYPE_SIMULATION), 1);
    }
    // The destructor of the plan frees the second simulation.
    EXPECT_EQ(detruits, 2);
}

TEST(NCGamme, TheCurrentPlanSetsUpStatesFromItsMachineElements)
{
    {
        NCGamme gamme;
        auto e = Remplit(gamme, {E::TYPE_MACHINE, E::TYPE_PROGRAMME_ISO, E::TYPE_MACHINE});
        auto* premiere = static_cast<NCGammeMachine*>(e[0]);
        auto* seconde = static_cast<NCGammeMachine*>(e[2]);
        essai::MachineFraiseuse(*premiere->GetMachine());
        // Built with the extra flag, this machine has a position of five values, which the state
        // must reflect below.
        essai::MachineFraiseuse(*seconde->GetMachine(), true);
        // This numbers the running machines. The second gets 1, its rank among machines, although
        // it is the third element of the plan.
        gamme.PrepareExecution();
        EXPECT_EQ(seconde->GetMachineMove()->GetNumeroMachine(), 1);
        NCEtat etat;
        // Without a current plan the update leaves the state without machines.
        MetAJourEtatGammeCourante(etat); // no current plan yet
        EXPECT_EQ(etat.GetNombreMachines(), 0u);
        SetGammeCourante(&gamme);
        EXPECT_EQ(GetMachineMoveGamme(1), seconde->GetMachineMove());
        // A number past the last machine gives null.
        EXPECT_EQ(GetMachineMoveGamme(2), nullptr);
        // The same call now finds a current plan and adds one machine state for each of its two
        // machine elements.
        MetAJourEtatGammeCourante(etat);
        ASSERT_EQ(etat.GetNombreMachines(), 2u);
        EXPECT_EQ(etat.GetEtatMachine(1u)->GetPosition().GetNombre(), 5u);
        EXPECT_TRUE(etat.IsValide());
    }
    EXPECT_EQ(GetGammeCourante(), nullptr); // a destroyed plan is no longer current
    NCTab<NCMachineMove*> machines(0, 0);
    // The list stays empty because the plan withdrew itself when it was destroyed; otherwise its
    // machines would be dangling pointers.
    ListeMachinesEnCours(machines);
    EXPECT_EQ(machines.GetNombre(), 0u);
}

TEST(NCGamme, ItsDisplayTypeGoesToEveryObjectOfItsState)
{
    NCGamme gamme;
    gamme.SetTypeAff(2, 5); // no state: nothing happens
    auto e = Remplit(gamme, {E::TYPE_MACHINE});
    essai::MachineFraiseuse(*static_cast<NCGammeMachine*>(e[0])->GetMachine());
    auto* etat = new NCEtat();
    // The plan takes over the state, which the test never deletes.
    gamme.SetEtat(0, etat);
    // The plan is current only for this update, which gives the state the objects of the machine.
    // SetTypeAff() then works from the plan's own state, with no current plan.
    SetGammeCourante(&gamme);
    MetAJourEtatGammeCourante(*etat);
    SetGammeCourante(nullptr);
    // Asserted because the loop below would check nothing on an empty list.
    ASSERT_GT(etat->GetAttributs().GetNombre(), 1u);
    gamme.SetTypeAff(2, 5);
    for (UINT i = 0; i < etat->GetAttributs().GetNombre(); ++i) {
        EXPECT_EQ(etat->GetAttributs().GetElements()[i]->GetTypeAff(2), 5) << i;
        // The other views must keep their type; view 1 stands for them.
        EXPECT_NE(etat->GetAttributs().GetElements()[i]->GetTypeAff(1), 5) << i;
    }
    // This value in place of a view number sets the type in all views, so view 0 changes too.
    gamme.SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 1);
    EXPECT_EQ(etat->GetAttributs().GetElements()[0]->GetTypeAff(0), 1);
}

TEST(NCGamme, PlanStoreRecordsDirectlyAndItsStatistics)
{
    NCGamme gamme;
    NCConsult::ListeRecords* liste = gamme.CreeListeRecords();
    EXPECT_EQ(gamme.GetListeRecordsCourante(), liste);
    // A list made by the plan records directly and is tied to no machine.
    EXPECT_TRUE(liste->IsEnregistrementDirect());
    EXPECT_EQ(liste->GetMachine(), nullptr);
    NCMachinePosition a, b;
    a.SetNbRegistres(3);
    b.SetNbRegistres(3);
    // The two positions differ only in register 1, so the movement must produce a single record,
    // of the register type.
    b.Set(1, 4);
    NCEtatCanal canal;
    liste->AjouteMouvement(a, b, canal);
    ASSERT_EQ(liste->GetNombre(), 1u);
    EXPECT_EQ(liste->GetRecord(0)->GetType(), NCConsult::REGISTRE);
    NCStatistiqueCanal statistique;
    // The statistics are computed from the list alone, without a plan object.
    NCGamme::CalculeStatistiques(*liste, statistique);
    EXPECT_EQ(statistique.m_compteurs[3], 1);
    // With one record in the list, the total size is that of one register record.
    EXPECT_EQ(statistique.m_nTailleRecords, int(sizeof(NCConsult::RecordRegistre)));
}

} // namespace
