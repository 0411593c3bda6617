// Simulation states of running machines: set-up of heads and mounts, placement of every
// frame, interpolation, copies that stay independent, the stocks carried by a table, and the
// queries by pick number, kind, rank and scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "scene/objects/NCObjet.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"

namespace {

bool Proches(const NCRepere3D& a, const NCRepere3D& b, float tol = 1e-3f) { return a.IsEgal(b, tol); }

// The five-axis machine with three heads (the plain one, then two mounts on B, the second of
// which names the first mount as its master), two channels (Z on channel 1) and the plan
// made of it.
class EtatMachines : public ::testing::Test {
protected:
    void SetUp() override
    {
        NCMachine& m = *machine.GetMachine();
        essai::CinqAxesTeteTable(m);
        m.GetEntite(9)->SetIdTeteMaitre(8);
        m.GetEntite(6)->SetMoteur(true);
        m.MiseAJour();
        machine.MetAJourCanaux();
        machine.GetCanal(0)->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        MetAJourEtatGammeCourante(etat);
    }

    NCMachinePosition Position(float x, float y, float z, float b, float c)
    {
        return essai::Position(*machine.GetMachine(), {x, y, z, b, c});
    }

    NCMachineMove machine;
    essai::GammeEssai gamme{&machine};
    NCEtat etat;
};

TEST_F(EtatMachines, HeadsMountsAndChannelMasks)
{
    NCEtatMachine& m = *etat.GetEtatMachine(0u);
    ASSERT_EQ(m.GetTetes().GetNombre(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.GetAttributTete(i)->IsActif(), i == 0);
        EXPECT_EQ(m.GetAttributTete(i)->IsTeteCourante(), i == 0);
        EXPECT_EQ(m.GetAttributTete(i)->GetNumeroTete(), i);
    }
    // The mount of the first mounted head names it as master.
    EXPECT_TRUE(m.GetAttributTete(1)->IsTeteMaitre());
    EXPECT_FALSE(m.GetAttributTete(2)->IsTeteMaitre());
    // An inactive mounted head hides its mount.
    EXPECT_FALSE(m.GetTeteId(8)->IsActif());
    EXPECT_TRUE(m.GetTeteId(5)->IsActif());
    EXPECT_EQ(m.ChercheTete(9), m.GetAttributTete(2));
    EXPECT_EQ(m.ChercheTete(3), nullptr);
    EXPECT_EQ(m.GetAttributTete(3), nullptr);
    // Z (register 2) is driven by channel 1 only.
    EXPECT_FALSE(m.GetEtatCanal(0)->m_registresPilotes.Get(2));
    EXPECT_TRUE(m.GetEtatCanal(1)->m_registresPilotes.Get(2));
    EXPECT_TRUE(m.GetEtatCanal(0)->m_registresPilotes.Get(4));
    EXPECT_EQ(m.GetEtatCanal(0)->m_triedrePrincipal.GetAxe(2), 2);
    EXPECT_EQ(m.GetEtatCanal(1)->m_triedrePrincipal.GetAxe(0), -1);

    // A machine without registers still has positions of one register.
    NCMachineMove vide;
    essai::Entite(*vide.GetMachine(), "base", 0, -1, -1);
    vide.GetMachine()->MiseAJour();
    NCEtatMachine e(&vide);
    InitialiseEtatMachine(&e, &etat, &vide);
    EXPECT_EQ(e.GetPosition().GetNombre(), 1u);
}

TEST_F(EtatMachines, PlacedFramesAreTheMachineFramesAndCarriedObjectsFollow)
{
    NCObjet brut;
    NCAttributBrut* a = etat.AjouteBrut(&brut, nullptr, 0, &machine);
    ASSERT_NE(a, nullptr);
    etat.MiseAJourListes();
    NCEtatMachine& m = *etat.GetEtatMachine(0u);
    EXPECT_EQ(a->GetSupport(), m.GetTable(0));
    NCRepere3D dessus;
    dessus.SetOrigine(NCVecteur3D(0, 0, 20));
    a->SetRepere(dessus);
    NCMachine& def = *machine.GetMachine();
    std::mt19937 aleatoire(3);
    std::uniform_real_distribution<float> d(-200, 200);
    for (int k = 0; k < 20; ++k) {
        NCMachinePosition p = Position(d(aleatoire), d(aleatoire), d(aleatoire), d(aleatoire), d(aleatoire));
        m.GetPosition() = p;
        etat.PlaceObjets();
        for (UINT i = 0; i < m.GetEntites().GetNombre(); ++i) {
            NCAttributEntite* e = m.GetEntites().Element(i);
            EXPECT_TRUE(Proches(e->GetRepereGlobal(), def.GetRepereEntite(e->GetEntite(), p))) << i;
            EXPECT_TRUE(Proches(NCEtatMachine::GetRepereEntite(e, p), e->GetRepereGlobal())) << i;
        }
        EXPECT_TRUE(Proches(a->GetRepereGlobal(), m.GetTable(0)->GetRepereGlobal() * dessus));
        // The tool point in the table frame is the machine's.
        NCRepere3D outil;
        def.GetRepereOutil(p, NCVecteur3D(0, 0, 80), 0, 0, outil);
        EXPECT_TRUE(Proches(m.CalculeRepere(p, NCVecteur3D(0, 0, 80), 0, 0), outil));
        EXPECT_TRUE(Proches(GetRepereOutilEtat(m, p, NCVecteur3D(0, 0, 80), 0, 0), outil));
    }
    // A table or head that does not exist gives the identity.
    NCMachinePosition p = Position(1, 2, 3, 4, 5);
    EXPECT_TRUE(m.CalculeRepere(p, NCVecteur3D(), 0, 3).IsIdentite());
    EXPECT_TRUE(m.CalculeRepere(p, NCVecteur3D(), 7, 0).IsIdentite());
    // Registers outside the chain cannot orient the head.
    float a1, a2, b1, b2;
    int n;
    EXPECT_THROW(m.CalculeAnglesOrientation(p, 0, 0, 0, 4, NCVecteur3D(0, 0, 1), a1, a2, b1, b2, n),
                 NCMachineException);
    m.CalculeAnglesOrientation(p, 0, 0, 3, 4, NCVecteur3D(0, 0, 1), a1, a2, b1, b2, n);
    EXPECT_GE(n, 1);
    EXPECT_NEAR(a1, 0.0f, 1e-3f); // B stays at 0 for the vertical axis

    // No stock object: nothing added; a table the machine lacks: no carrier.
    EXPECT_EQ(etat.AjouteBrut(nullptr, nullptr, 0, &machine), nullptr);
    NCObjet bride;
    EXPECT_EQ(etat.AjouteBride(&bride, nullptr, 4, &machine)->GetSupport(), nullptr);
}

// Objects added beyond the plan's sizing (a second part added to a loaded plan, a stock for
// each further table): the attributes already there stay where they are and whole, so the
// flat table, the carriers and the stock's collision object still hold.
TEST_F(EtatMachines, ObjectsAddedBeyondThePlansSizingLeaveTheFirstOnesInPlace)
{
    NCObjet bruts[2];
    NCObjetElement pieces[2];
    etat.DimensionneBruts(1);
    etat.DimensionnePieces(1);
    NCAttributBrut* brut = etat.AjouteBrut(&bruts[0], nullptr, 0, &machine);
    NCAttributPiece* piece = etat.AjoutePiece(&pieces[0], nullptr, 0, &machine);
    ASSERT_TRUE(brut && piece);
    brut->SetOrdinal(3);
    NCObjetCol* collision = brut->CreeObjetCollision();
    etat.MiseAJourListes();
    NCAttributEntite* table = etat.GetEtatMachine(0u)->GetTable(0);
    ASSERT_EQ(brut->GetSupport(), table);
    const std::vector<NCAttribut*> avant(etat.GetAttributs().GetElements(),
                                         etat.GetAttributs().GetElements() + etat.GetAttributs().GetNombre());

    ASSERT_NE(etat.AjouteBrut(&bruts[1], nullptr, 0, &machine), nullptr);
    ASSERT_NE(etat.AjoutePiece(&pieces[1], nullptr, 0, &machine), nullptr);
    ASSERT_EQ(etat.GetBruts().Element(0), brut);
    ASSERT_EQ(etat.GetPieces().Element(0), piece);
    EXPECT_EQ(etat.GetBruts().GetNombre(), 2u);
    EXPECT_EQ(etat.GetPieces().GetNombre(), 2u);
    EXPECT_NE(std::find(avant.begin(), avant.end(), brut), avant.end());
    EXPECT_NE(std::find(avant.begin(), avant.end(), piece), avant.end());
    EXPECT_EQ(brut->GetObjet(), &bruts[0]);
    EXPECT_EQ(brut->GetSupport(), table);
    EXPECT_EQ(brut->GetEtat(), &etat);
    EXPECT_EQ(brut->GetOrdinal(), 3);
    EXPECT_EQ(brut->GetObjetCollision(), collision);
    EXPECT_EQ(piece->GetObjet(), &pieces[0]);
    EXPECT_EQ(piece->GetSupport(), table);
    // The flat table, not rebuilt yet, is walked as the scene walks it.
    etat.PlaceObjets();
    etat.MiseAJourListes();
    EXPECT_EQ(etat.GetAttributs().GetNombre(), avant.size() + 2);
}

TEST_F(EtatMachines, SingularTableFrameGivesTheIdentity)
{
    NCRepere3D plat;
    plat.m[2][2] = 0.0f; // the Z row of the table's fixed frame flattened
    machine.GetMachine()->GetEntite(3)->GetLiaison().SetFixe(plat);
    NCMachinePosition p = Position(10, 0, 0, 0, 0);
    EXPECT_TRUE(etat.GetEtatMachine(0u)->CalculeRepere(p, NCVecteur3D(), 0, 0).IsIdentite());
}

TEST_F(EtatMachines, ToolFrameMarkersUseAZeroPositionOfTheirOwn)
{
    NCEtatMachine& m = *etat.GetEtatMachine(0u);
    NCAttributObjet marqueTete, marqueOutil;
    m.SetMarqueTete(&marqueTete);
    m.SetMarqueOutil(&marqueOutil);
    m.GetPositionProgrammeeAttente() = Position(5, 6, 7, 8, 9);
    m.GetPosition() = Position(40, 0, 10, 0, 0);
    etat.PlaceObjets();
    // Without tool frames asked, the markers stay.
    EXPECT_TRUE(marqueTete.GetRepereGlobal().IsIdentite());
    etat.CreeFiltreRecords()->Set(NCFiltreRecords::REPERES_OUTIL, true);
    etat.PlaceObjets();
    NCMachinePosition zero = Position(0, 0, 0, 0, 0);
    EXPECT_TRUE(Proches(marqueTete.GetRepereGlobal(),
                        machine.GetMachine()->GetRepereEntite(machine.GetMachine()->GetTete(0), zero)));
    EXPECT_EQ(m.GetPositionProgrammeeAttente().Get(3), 8.0f);
    // The running machine's correspondences are not checked here: the programming frame
    // stays the identity trihedron.
    EXPECT_TRUE(Proches(m.GetEtatCanal(0)->m_repereOutil, marqueOutil.GetRepereGlobal()));
}

TEST_F(EtatMachines, InterpolationBetweenTwoStates)
{
    NCEtat a, b, cible;
    for (NCEtat* e : {&a, &b, &cible}) MetAJourEtatGammeCourante(*e);
    a.GetEtatMachine(0u)->GetPosition() = Position(0, 0, 0, 0, 0);
    b.GetEtatMachine(0u)->GetPosition() = Position(10, 20, -10, 90, 0);
    a.SetTempsEtat(1.0f);
    b.SetTempsEtat(3.0f);
    const struct {
        float t, x, temps;
    } cas[] = {{0.5f, 5.0f, 2.0f}, {-1.0f, 0.0f, 1.0f}, {0.25f, 2.5f, 1.5f}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.t);
        InterpoleEtat(c.t, a, b, cible);
        EXPECT_FLOAT_EQ(cible.GetEtatMachine(0u)->GetPosition().Get(0), c.x);
        EXPECT_FLOAT_EQ(cible.GetEtatMachine(0u)->GetPosition().Get(3), c.x * 9);
        EXPECT_FLOAT_EQ(cible.GetTemps(), c.temps);
    }
    cible.GetEtatMachine(0u)->GetPosition().Set(0, 77);
    InterpoleEtat(1.0f, a, b, cible);
    EXPECT_EQ(cible.GetEtatMachine(0u)->GetPosition().Get(0), 77.0f);
    InterpoleEtatSurPlace(0.5f, a, b);
    EXPECT_FLOAT_EQ(b.GetEtatMachine(0u)->GetPosition().Get(1), 10.0f);

    // A machine state blended by its own time.
    NCEtatMachine& m = *cible.GetEtatMachine(0u);
    m.m_fTemps = 2.5f;
    a.GetEtatMachine(0u)->m_fTemps = 2.0f;
    b.GetEtatMachine(0u)->m_fTemps = 4.0f;
    m.Interpole(*a.GetEtatMachine(0u), *b.GetEtatMachine(0u));
    EXPECT_FLOAT_EQ(m.GetPosition().Get(0), 1.25f);
}

TEST_F(EtatMachines, ChangingACopyLeavesTheOriginal)
{
    NCObjet brut;
    etat.DimensionneBruts(1);
    etat.AjouteBrut(&brut, nullptr, 0, &machine);
    etat.MiseAJourListes();
    NCEtatMachine& m = *etat.GetEtatMachine(0u);
    m.GetPosition() = Position(1, 2, 3, 4, 5);
    m.GetEtatCanal(0)->m_nTete = 2;
    m.GetEtatCanal(0)->m_commentaire = "original";
    etat.PlaceObjets();
    const NCRepere3D tableAvant = m.GetTable(0)->GetRepereGlobal();

    NCEtat dynamique, entiere;
    MetAJourEtatGammeCourante(dynamique);
    // The dynamic copy makes the stock table it lacks; its stocks belong to it.
    dynamique.CopieEtat(etat);
    entiere = etat;
    entiere.MiseAJourListes();
    for (NCEtat* copie : {&dynamique, &entiere}) {
        NCEtatMachine& c = *copie->GetEtatMachine(0u);
        EXPECT_EQ(c.GetPosition().Get(4), 5.0f);
        EXPECT_EQ(c.GetEtatCanal(0)->m_commentaire, "original");
        c.GetPosition().Set(4, 50);
        c.GetEtatCanal(0)->m_nTete = 1;
        c.GetEtatCanal(0)->m_commentaire = "copie";
        copie->GetBruts().Element(0)->SetActif(false);
        copie->PlaceObjets();
    }
    // The dynamic copy's carriers are its own attributes.
    EXPECT_EQ(dynamique.GetBruts().Element(0)->GetSupport(), dynamique.GetEtatMachine(0u)->GetTable(0));
    EXPECT_EQ(m.GetPosition().Get(4), 5.0f);
    EXPECT_EQ(m.GetEtatCanal(0)->m_nTete, 2);
    EXPECT_EQ(m.GetEtatCanal(0)->m_commentaire, "original");
    EXPECT_TRUE(etat.GetBruts().Element(0)->IsActif());
    EXPECT_TRUE(m.GetTable(0)->GetRepereGlobal().IsEgal(tableAvant, 0));
}

TEST_F(EtatMachines, PickNumbersKindsRanksAndScopes)
{
    NCObjet bruts[3];
    etat.DimensionneBruts(3);
    for (NCObjet& b : bruts) etat.AjouteBrut(&b, nullptr, 0, &machine);
    etat.MiseAJourListes();
    // A toolpath among the placed objects is numbered after the attributes, and found by its
    // number; a marker (here the rotation centre) is not, so a click never picks a mark.
    NCObjet chemin;
    NCAttributObjet* trajet =
        etat.CreeEtatObjet()->AjouteObjet(NCAttributObjet::TRAJECTOIRE, &chemin, nullptr, nullptr, -1, nullptr);
    NCAttributObjet* marqueur =
        etat.GetEtatObjet()->AjouteObjet(NCAttributObjet::POINT_REFERENCE, nullptr, nullptr, nullptr, -1, nullptr);
    ASSERT_NE(trajet, nullptr);
    ASSERT_NE(marqueur, nullptr);
    const int n = int(etat.GetAttributs().GetNombre() + 1);
    int compteur = 100;
    NumerotePourSelection(&etat, compteur);
    NumerotePourSelection(&etat, compteur);
    EXPECT_EQ(compteur, 100 + 2 * n);
    EXPECT_EQ(ChercheAttributNumero(&etat, compteur - 1), trajet);
    EXPECT_NE(ChercheAttributNumero(&etat, marqueur->GetNumero()), marqueur);
    NCAttribut* premier = etat.GetAttributs().GetElements()[0];
    EXPECT_EQ(ChercheAttributNumero(&etat, 100 + n), premier);
    EXPECT_EQ(ChercheAttributNumero(&etat, 100), nullptr);
    premier->SetActif(false);
    EXPECT_EQ(ChercheAttributNumero(&etat, 100 + n), nullptr);
    EXPECT_EQ(ChercheAttributNumero(nullptr, 100 + n), nullptr);

    EXPECT_EQ(ChercheAttributType(&etat, 2, NCAttribut::BRUT), etat.GetBruts().Element(2));
    EXPECT_EQ(ChercheAttributType(&etat, 3, NCAttribut::BRUT), nullptr);
    EXPECT_EQ(ChercheAttributType(&etat, 0, NCAttributObjet::TRAJECTOIRE), nullptr);
    EXPECT_EQ(CompteAttributsType(&etat, NCAttribut::HEAD), 3);
    EXPECT_EQ(RangAttributType(&etat, etat.GetBruts().Element(2)), 2);
    NCAttributBrut etranger;
    EXPECT_EQ(RangAttributType(&etat, &etranger), 3);

    NCEtatMachine& m = *etat.GetEtatMachine(0u);
    // Carried by Y: C, the table and the three stocks on it.
    NCListeTabFixe<NCAttribut*> liste(100);
    NCAttributEntite* y = m.GetEntites().ChercheAttributId(2);
    EXPECT_EQ(ChercheAttributsPortes(&etat, y, liste), 2 + 3);
    EXPECT_EQ(*liste.Element(4), etat.GetBruts().Element(2));
    // Below Y's element: the elements only; below B: its three head elements; below a head
    // element: the head attribute it carries.
    EXPECT_EQ(ChercheAttributsEntite(&m, y, liste), 2);
    EXPECT_EQ(ChercheAttributsEntite(&m, m.GetEntites().ChercheAttributId(7), liste), 3);
    ASSERT_EQ(ChercheAttributsEntite(&m, m.GetEntites().ChercheAttributId(8), liste), 1);
    EXPECT_EQ(*liste.Element(0), m.GetAttributTete(1));
    EXPECT_EQ(GetEntiteRotation(etat.GetBruts().Element(0))->GetNom(), "C");
    EXPECT_EQ(GetEntiteRotation(m.GetAttributTete(0)), nullptr);

    // Display types by scope: the machine's elements show 1 and 2.
    for (UINT i = 0; i < m.GetEntites().GetNombre(); ++i) m.GetEntites().Element(i)->SetTypeAff(0, i == 3 ? 1 : 2);
    EXPECT_EQ(GetTypeAffPortee(&etat, 0, 1, y), 1);
    EXPECT_EQ(GetTypeAffPortee(&etat, 0, 2, y), 2);
    EXPECT_EQ(GetTypeAffPortee(&etat, 0, 1, &etranger), 10);
    EXPECT_EQ(GetTypeAffPortee(&etat, 0, 3, y), 10);
    EXPECT_EQ(GetTypeAffPortee(nullptr, 0, 0, y), 10);
    SetAffichePortee(&etat, 0, false, 1, y);
    EXPECT_FALSE(IsAffichePortee(&etat, 0, 1, y));
    EXPECT_TRUE(IsAffichePortee(&etat, 0, 0, y)); // the heads and stocks are still shown
    SetActifType(&etat, NCAttribut::BRUT, false);
    EXPECT_FALSE(IsActifType(&etat, NCAttribut::BRUT));
    EXPECT_TRUE(IsActifType(&etat, NCAttribut::ENTITE));
    EXPECT_TRUE(IsAfficheType(&etat, 0, NCAttribut::BRUT));
}

TEST_F(EtatMachines, FramesOfATableOrAnObjectInTwoStates)
{
    NCRepere3D premier, second;
    NCEtatMachine& a = *etat.GetEtatMachine(0u);
    NCEtat autre;
    MetAJourEtatGammeCourante(autre);
    NCEtatMachine& b = *autre.GetEtatMachine(0u);
    a.GetPosition() = Position(10, 0, 0, 0, 0);
    b.GetPosition() = Position(0, 20, 0, 0, 90);
    etat.PlaceObjets();
    autre.PlaceObjets();
    EXPECT_TRUE(GetReperesEntite(0, &a, &b, premier, second));
    EXPECT_TRUE(Proches(second, a.GetTable(0)->GetRepereGlobal()));
    EXPECT_TRUE(Proches(premier, b.GetTable(0)->GetRepereGlobal()));
    EXPECT_TRUE(GetReperesEntite(0, &a, nullptr, premier, second));
    EXPECT_TRUE(Proches(premier, second));
    EXPECT_FALSE(GetReperesEntite(-1, &a, &b, premier, second));
    EXPECT_TRUE(GetReperesEntite(1, &a, &b, premier, second)); // no second table: identities
    EXPECT_TRUE(premier.IsIdentite() && second.IsIdentite());
    EXPECT_FALSE(GetReperesObjet(5, 0, &etat, &autre, premier, second));
    EXPECT_FALSE(GetReperesObjet(NCAttribut::BRUT, 0, &etat, &autre, premier, second));
    EXPECT_TRUE(premier.IsIdentite() && second.IsIdentite());
}

TEST(NCAttributObjet, OwnedObjectsAreDuplicatedSharedOnesShared)
{
    NCObjetCol forme;
    NCAttributObjet partage(NCAttributObjet::TRAJECTOIRE, &forme);
    EXPECT_EQ(partage.GetObjetGraphique(), &forme);
    NCAttributObjet possede;
    possede.SetObjet(new NCObjetCol, true);
    NCObjetGraphique* propre = possede.GetObjetGraphique();
    possede.SetObjet(propre, true);
    EXPECT_EQ(possede.GetObjetGraphique(), propre); // its own object is kept
    possede = partage;
    EXPECT_NE(possede.GetObjetGraphique(), &forme); // a duplicate of the shared object
    EXPECT_NE(possede.GetObjetGraphique(), nullptr);
    EXPECT_TRUE(possede.IsPossedeObjet());
    NCAttributObjet autre;
    autre = partage;
    EXPECT_EQ(autre.GetObjetGraphique(), &forme);

    // A light's box is a cube about the origin through the farthest coordinate.
    NCObjetCol lampe;
    lampe.ConstruireBoite(NCVecteur3D(1, -2, 3), NCVecteur3D(4, 5, 6));
    lampe.CalculerBoite();
    NCAttributObjet lumiere(NCAttributObjet::LUMIERE, &lampe);
    lumiere.SetActif(true);
    NCVecteur3D min, max;
    EXPECT_TRUE(lumiere.GetBoiteVue(0, min, max, true));
    EXPECT_EQ(min.x, -6.0f);
    EXPECT_EQ(max.y, 6.0f);
}

TEST(NCAttribut, AssignmentAndDynamicCopyOfCarriedAttributes)
{
    NCAttributEntite porteur;
    NCAttributBrut a;
    a.SetSupport(&porteur);
    a.SetNumeroMachine(3);
    a.SetNumeroBrut(2);
    a.SetNumero(12);
    NCAttributBrut b;
    b.SetNumeroMachine(7);
    b = a;
    EXPECT_EQ(b.GetSupport(), nullptr);
    EXPECT_EQ(b.GetEtat(), nullptr);
    EXPECT_EQ(b.GetNumeroMachine(), 7);
    EXPECT_EQ(b.GetNumero(), 12);
    // A carrier that is not in a machine state's element table gives no carrier.
    NCEtat etat;
    NCAttributBrut c;
    c.SetEtat(&etat);
    c.SetSupport(&porteur);
    c.CopieEtat(a);
    EXPECT_EQ(c.GetSupport(), nullptr);
    EXPECT_EQ(c.GetNumeroBrut(), 2);
}

} // namespace
