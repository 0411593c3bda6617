/*
 * Exercises how a program state is built from a running set-up and then copied, comparing the copy
 * paths on what they carry over and what they leave out. The fixture prepares a machine with its
 * channels, MetAJourEtatGammeCourante builds states from it, and the tests change one state before
 * copying it into another. The central concern is pointers: carriers, filters, awaited semaphores
 * and back links have to refer to the receiving state, not to the source. The last tests take the
 * channel state, the record filter and the semaphore list alone, without a machine.
 */
#include "machine/state/NCEtat.h"

#include <gtest/gtest.h>

#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"

namespace {

// A running machine with the five-axis test machine and two channels (B and C on channel 1).
class EtatEssai : public ::testing::Test {
protected:
    // Channel numbers go onto the elements before MiseAJour and MetAJourCanaux run, so that the
    // channel of number 1 exists when states are built. The principal axes come last because they
    // are set on a channel fetched after that update.
    void SetUp() override
    {
        essai::MachineFraiseuse(*machine.GetMachine(), true);
        machine.GetMachine()->GetEntite(7)->SetCanal(1);
        machine.GetMachine()->GetEntite(6)->SetCanal(1);
        machine.GetMachine()->MiseAJour();
        machine.MetAJourCanaux();
        machine.GetCanal(0)->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
    }

    NCMachineMove machine;
    // Takes the address of machine, so it has to stay declared after it: members are built in
    // declaration order and destroyed in reverse.
    essai::GammeEssai gamme{&machine};
};

TEST_F(EtatEssai, PlanSetUpGivesOneAttributePerElementAndHeadAndOneStatePerChannel)
{
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    ASSERT_EQ(etat.GetNombreMachines(), 1u);
    NCEtatMachine* m = etat.GetEtatMachine(0u);
    EXPECT_EQ(m->GetMachineMove(), &machine);
    EXPECT_EQ(m->GetPosition().GetNombre(), 5u);
    EXPECT_EQ(m->GetEntites().GetNombre(), 8u);
    EXPECT_EQ(m->GetTetes().GetNombre(), 1u);
    EXPECT_EQ(m->GetCanaux().GetNombre(), 2u);
    EXPECT_EQ(etat.GetEtatMachine(1u), nullptr);
    EXPECT_TRUE(etat.IsValide());
    // 8 element attributes plus 1 head attribute give 9; the table is one of the elements and adds
    // nothing to the total.
    EXPECT_EQ(etat.GetAttributs().GetNombre(), 9u);
    EXPECT_EQ(etat.GetTables().GetNombre(), 1u);

    NCAttributEntite* table = m->GetTable(0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetEntite()->GetNom(), CString("table"));
    EXPECT_EQ(table->GetEntiteSupport()->GetNom(), CString("C"));
    // The support index is a position in the machine state's own element list, so following it has
    // to lead to the same carrier as GetEntiteSupport.
    EXPECT_EQ(m->GetEntites().Element(UINT(table->GetIndiceSupport()))->GetEntite()->GetNom(), CString("C"));
    NCAttributHead* tete = m->GetTetes().Element(0);
    EXPECT_TRUE(tete->IsActif());
    EXPECT_TRUE(tete->IsTeteCourante());
    EXPECT_EQ(tete->GetEntiteSupport()->GetNom(), CString("tete"));

    // Principal axes come from the channel settings; the register mask from the elements.
    NCEtatCanal* c0 = etat.GetEtatCanal(0, 0);
    // 256 becomes 0 and 257 becomes 1 once reduced to a byte, so this asks for machine 0, channel
    // 1.
    NCEtatCanal* c1 = etat.GetEtatCanal(256, 257); // numbers are taken as bytes
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->m_nCanal, 1);
    EXPECT_EQ(c0->m_triedrePrincipal, NCConsult::Triedre(0, 1, 2));
    EXPECT_TRUE(c0->m_registresPilotes.Get(0));
    // Register 3 belongs to an element that SetUp moved to channel 1, so channel 0 must not drive
    // it as well.
    EXPECT_FALSE(c0->m_registresPilotes.Get(3));
    EXPECT_TRUE(c1->m_registresPilotes.Get(3));
    EXPECT_EQ(c0->m_pEtatMachine, m);
}

TEST_F(EtatEssai, DynamicCopyKeepsTheStructureAndRelinksCarriers)
{
    // Both states are built from the same set-up, so they have matching elements and channels
    // before the dynamic copy runs.
    NCEtat a, b;
    MetAJourEtatGammeCourante(a);
    MetAJourEtatGammeCourante(b);
    // Each state gets its own filter, which lets the test see that the copy does not replace b's
    // filter with a's.
    a.CreeFiltreRecords();
    b.CreeFiltreRecords();
    NCEtatMachine* ma = a.GetEtatMachine(0u);
    ma->GetPosition().Set(3, 45);
    ma->m_fTemps = 2.5f;
    ma->GetCopieAxes().m_bActif = 1;
    ma->GetCopieAxes().SetCopie(4, 3, -1, 10);
    ma->GetEntites().Element(1)->SetMoteur(7, 3);
    NCEtatCanal* ca = a.GetEtatCanal(0, 0);
    ca->m_nLigne = 12;
    ca->m_commentaire = "ebauche";
    ca->m_pqr = NCVecteur3D(0, 0, 1);
    ca->m_nNumSequence = 40;
    // Points into a's own semaphore list. A plain pointer copy would leave b waiting on a
    // semaphore owned by another state.
    ca->m_pSemaphoreAttendu = a.ChercheSemaphore("S1");
    a.ChercheSemaphore("S2");
    a.SetTempsEtat(3.0f);

    NCFiltreRecords* filtre = b.GetFiltreRecords();
    // Fetched before the copy so that the later comparison proves the channel state was filled in
    // place, not replaced. Code holding this pointer can go on using it after CopieEtat.
    NCEtatCanal* cb = b.GetEtatCanal(0, 0);
    b.CopieEtat(a);
    EXPECT_EQ(b.GetTemps(), 3.0f);
    NCEtatMachine* mb = b.GetEtatMachine(0u);
    EXPECT_EQ(mb->GetPosition().Get(3), 45.0f);
    EXPECT_EQ(mb->m_fTemps, 2.5f);
    EXPECT_TRUE(mb->GetCopieAxes().IsCopie(4));
    EXPECT_EQ(mb->GetEntites().Element(1)->GetEtatMoteur(), 7);
    // The table of b is carried by b's own C attribute, not by a's.
    EXPECT_EQ(mb->GetTable(0)->GetSupport(), mb->GetEntites().Element(UINT(ma->GetTable(0)->GetIndiceSupport())));
    // Structure, filter and channel addresses stay b's.
    EXPECT_EQ(b.GetEtatCanal(0, 0), cb);
    EXPECT_EQ(b.GetFiltreRecords(), filtre);
    EXPECT_EQ(cb->m_pFiltre, filtre);
    EXPECT_EQ(cb->m_pEtatMachine, mb);
    EXPECT_EQ(cb->m_nLigne, 12);
    EXPECT_EQ(cb->m_commentaire, CString("ebauche"));
    EXPECT_EQ(cb->m_pqr.z, 1.0f);
    EXPECT_EQ(cb->m_nNumSequence, 40);
    ASSERT_NE(cb->m_pSemaphoreAttendu, nullptr);
    // Looking the name up in b has to give the very pointer the channel waits on, which shows the
    // link was redone by name within b.
    EXPECT_EQ(cb->m_pSemaphoreAttendu, b.ChercheSemaphore("S1"));
    // The count is still 2 after the lookup above, so "S1" was found in b and not added by the
    // question.
    EXPECT_EQ(b.GetSemaphores().GetNombre(), 2u);

    // Changing the copy leaves the source alone.
    mb->GetPosition().Set(3, 0);
    EXPECT_EQ(ma->GetPosition().Get(3), 45.0f);
}

TEST_F(EtatEssai, AssignmentCopiesWholeStatesWithoutTheirLinks)
{
    NCEtat a;
    MetAJourEtatGammeCourante(a);
    a.GetEtatMachine(0u)->GetPosition().Set(0, 5);
    NCEtat b;
    // b is empty here, so assignment has to bring the machine structure as well as the values,
    // unlike the dynamic copy between two states already built.
    b = a;
    ASSERT_EQ(b.GetNombreMachines(), 1u);
    EXPECT_EQ(b.GetEtatMachine(0u)->GetPosition().Get(0), 5.0f);
    EXPECT_EQ(b.GetEtatMachine(0u)->GetEtat(), &b);
    // The back link to the owning state is set to b, but carriers are left null and the state
    // reports itself not valid.
    EXPECT_EQ(b.GetEtatMachine(0u)->GetTetes().Element(0)->GetSupport(), nullptr);
    EXPECT_FALSE(b.IsValide());
}

TEST(NCEtatCanal, AssignmentRestoreAndDynamicCopyDifferInWhatTheyCarry)
{
    NCEtatCanal source;
    source.m_nLigne = 7;
    source.m_pqr = NCVecteur3D(1, 2, 3);
    source.m_nNumSequence = 9;
    source.m_triedreCir2 = NCConsult::Triedre(3, 4, 5);
    // Any recognisable non-null address will do: the test only compares this pointer and never
    // reads a tool through it.
    source.m_pOutil = reinterpret_cast<NCOutilLibElement*>(&source);
    source.m_origine.m_nom = "G54";
    source.m_pCorrLongueur->m_nNumero = 3;

    NCEtatCanal a;
    // Assignment takes the line, origin and corrector values but leaves the vector, the sequence
    // number and the tool at their defaults.
    a = source;
    EXPECT_EQ(a.m_nLigne, 7);
    EXPECT_EQ(a.m_pqr.x, 0.0f);
    EXPECT_EQ(a.m_nNumSequence, 0);
    EXPECT_EQ(a.m_pOutil, nullptr);
    EXPECT_EQ(a.m_origine.m_nom, CString("G54"));
    EXPECT_EQ(a.m_pCorrLongueur->m_nNumero, 3);
    // Each channel state has its own corrector object: the number 3 is copied into it while the
    // address stays different.
    EXPECT_NE(a.m_pCorrLongueur, source.m_pCorrLongueur);

    NCEtatCanal r;
    // Restoring brings the tool pointer, which assignment drops, yet still leaves the vector out.
    r.Restaure(source);
    EXPECT_EQ(r.m_pOutil, source.m_pOutil);
    EXPECT_EQ(r.m_pqr.x, 0.0f);

    NCEtatCanal d;
    // The dynamic copy is the one of the three shown here to bring the vector and the sequence
    // number.
    d.CopieEtat(source);
    EXPECT_EQ(d.m_pqr.y, 2.0f);
    EXPECT_EQ(d.m_nNumSequence, 9);
    EXPECT_EQ(d.m_triedreCir2, NCConsult::Triedre(3, 4, 5));

    // A state that does not replay variables keeps its origin when restored from one that
    // does.
    NCFiltreRecords sans, avec;
    // Only the target's filter has variables switched off. The source's filter allows them, and
    // that is not enough for "G55" to be taken over.
    sans.Set(NCFiltreRecords::VARIABLES, false);
    NCEtatCanal cible, origine;
    cible.m_pFiltre = &sans;
    origine.m_pFiltre = &avec;
    origine.m_origine.m_nom = "G55";
    cible.Restaure(origine);
    EXPECT_TRUE(cible.m_origine.m_nom.IsEmpty());
}

TEST(NCFiltreRecords, SetTousLeavesTheFollowUpSwitchesOn)
{
    NCFiltreRecords f;
    EXPECT_TRUE(f.Get(0));
    EXPECT_TRUE(f.IsVariables());
    EXPECT_FALSE(f.IsDureesBloc());
    EXPECT_FALSE(f.IsRecalculPosition());
    // One call moves the two groups in opposite directions: record and variable switches go from
    // true to false, while IsDureesBloc and IsRecalculPosition go from false to true.
    f.SetTous(false);
    EXPECT_FALSE(f.Get(54));
    EXPECT_FALSE(f.IsVariables());
    EXPECT_FALSE(f.IsReperesOutil());
    EXPECT_TRUE(f.IsDureesBloc());
    EXPECT_TRUE(f.IsRecalculPosition());
}

TEST(ListeSemaphore, AskingMakesTheSemaphoreAndCopiesAreOwnedByTheirList)
{
    NCConsult::ListeSemaphore liste;
    EXPECT_FALSE(liste.IsPose("A"));
    // The question itself added "A", not set, so even a read changes the count.
    EXPECT_EQ(liste.GetNombre(), 1u);
    liste.Pose("B", 1, 2);
    EXPECT_TRUE(liste.IsPose("B"));
    EXPECT_FALSE(liste.IsPose("b")); // exact comparison
    // Copied, constructed as a copy, assigned or copied through the list interface alike.
    NCConsult::ListeSemaphore copie;
    copie.Copie(liste);
    NCConsult::ListeSemaphore construite(liste);
    NCConsult::ListeSemaphore affectee;
    affectee = liste;
    NCConsult::ListeSemaphore parListe;
    static_cast<NCListe<NCConsult::Semaphore>&>(parListe).Copie(liste);
    for (NCConsult::ListeSemaphore* l : {&copie, &construite, &affectee, &parListe}) {
        // The three entries are "A" and "b", created by being asked about, and "B", created by
        // Pose. "B" came second, hence index 1 below.
        ASSERT_EQ(l->GetNombre(), 3u);
        // The back link has to name the receiving list; one still naming the source would dangle
        // once the source is destroyed.
        EXPECT_EQ(l->Element(1)->m_pListe, l);
        EXPECT_EQ(l->Element(1)->m_nIndice, 1);
        EXPECT_EQ(l->Element(1)->m_nValeur2, 2);
    }
}

} // namespace
