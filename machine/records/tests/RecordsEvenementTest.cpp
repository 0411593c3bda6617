/*
 * Applies event records (mounting, placement, carrying, variables, semaphores) and checks their
 * effect on the machine, the stocks and the channels. The fixture prepares a state from the test
 * machine and gives it two stocks; each test then adds records to the list, applies them and reads
 * back flags, supports or variables. Several cases are about records that must do nothing, because
 * a target does not exist or the channel's filter is absent or closed. Variable records are
 * applied straight to a channel with AppliqueCanal, which lets the test use a channel outside the
 * machine.
 */
#include "machine/records/RecordsEvenement.h"

#include <gtest/gtest.h>

#include "machine/values/CMacroVar.h"
#include "machine/values/CValeur.h"
#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;
using essai::Texte;

// Adds two stocks to the usual machine state, found in the tests as GetAttribut(2, 0) and
// GetAttribut(2, 1).
class Evenements : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.Prepare(etat);
        etat.DimensionneBruts(2);
        etat.GetBruts().Acces(1);
        // Comes last, once the stocks are in place, since the lists are brought up to date from
        // what the state then holds.
        etat.MiseAJourListes();
    }
    NCEtatMachine& M() { return *etat.GetEtatMachine(0u); }

    essai::MachineRecords m{true};
    NCEtat etat;
};

// The two times differ on purpose: the record carries 9, the state is at 4 and must stay there.
TEST_F(Evenements, MountChangesTheActiveFlagButNotTheTime)
{
    etat.SetTempsEtat(4);
    auto* montage = Ajoute<RecordMontage>(*m.liste, ELEMENT_MONTAGE);
    // Type 2 with element 1 designates the second stock, which the dump names "brut 1".
    montage->m_nTypeElement = 2;
    montage->m_nElement = 1;
    montage->m_bActif = 1;
    montage->SetTemps(9);
    montage->Applique(0, &etat);
    EXPECT_TRUE(etat.GetAttribut(2, 1)->IsActif());
    EXPECT_EQ(etat.GetTemps(), 4.0f);
    EXPECT_NE(Texte(montage).find(" activation : brut 1, "), std::string::npos);

    // An accessory: its element and everything it carries.
    auto* accessoire = Ajoute<RecordMontage>(*m.liste, ACCESSOIRE_DEMONTAGE);
    accessoire->m_nTypeElement = 1;
    // For type 1 the number is an attribute identifier, looked up with ChercheAttributId, not a
    // position in the list of entities.
    accessoire->m_nElement = 4; // Z carries B, which carries the head element and the head
    accessoire->m_bActif = 0;
    accessoire->Applique(0, &etat);
    EXPECT_FALSE(M().GetEntites().ChercheAttributId(4)->IsActif());
    // Attribute 5 and the head were not named by the record; they go inactive because the change
    // runs down through what element 4 carries.
    EXPECT_FALSE(M().GetEntites().ChercheAttributId(5)->IsActif());
    EXPECT_FALSE(M().GetTetes().Element(0)->IsActif());
    EXPECT_TRUE(M().GetEntites().ChercheAttributId(3)->IsActif()); // the table is elsewhere
    EXPECT_NE(Texte(accessoire).find(" desactivation : accessoire 4, "), std::string::npos);
}

// A placement sets both the support and the frame of the stock. A table number that does not exist
// must leave the stock as it was.
TEST_F(Evenements, NewPlacementPutsTheStockOnTheTable)
{
    auto* r = Ajoute<RecordChgPos>(*m.liste, ELEMENT_CHGPOS);
    r->m_nTypeElement = 2;
    r->m_nElement = 0;
    r->m_position.SetTranslation(0, 10);
    r->m_position.SetRotation(2, 90);
    // The first number chooses the table: 0 here gives GetTable(0), and the 3 used further down
    // has no table.
    r->m_position.SetNumeros(0, 0);
    r->Applique(0, &etat);
    NCAttributMep* brut = etat.GetAttribut(2, 0);
    EXPECT_EQ(brut->GetSupport(), M().GetTable(0));
    // Compared within a tolerance because the 90 degree rotation goes through floating-point sines
    // and cosines.
    EXPECT_TRUE(brut->GetRepere().IsEgal(r->m_position.GetRepere(), 1e-6f));
    EXPECT_NE(Texte(r).find(" chg pos : brut 0, new_pos = table (0,0)"), std::string::npos);
    r->m_position.SetNumeros(3, 0); // no fourth table: nothing changes
    // Cleared by hand first, since the stock already stands on table 0: the support can then be
    // non-null only if the record wrongly set one.
    brut->SetSupport(nullptr);
    r->Applique(0, &etat);
    EXPECT_EQ(brut->GetSupport(), nullptr);
}

// The carrier number has two meanings: -1 detaches the accessory and makes it inactive, while 0 is
// a real carrier, the first entity, and makes it active again.
TEST_F(Evenements, AccessoryMoveDetachesWithANegativeCarrier)
{
    auto* r = Ajoute<RecordDeplacement>(*m.liste, ACCESSOIRE_DEPLACEMENT);
    r->m_nAccessoire = 2;
    r->m_nPorteur = -1;
    r->Applique(0, &etat);
    EXPECT_EQ(M().GetEntites().Element(2)->GetSupport(), nullptr);
    EXPECT_FALSE(M().GetEntites().Element(2)->IsActif());
    r->m_nPorteur = 0;
    r->Applique(0, &etat);
    EXPECT_EQ(M().GetEntites().Element(2)->GetSupport(), M().GetEntites().Element(0));
    EXPECT_TRUE(M().GetEntites().Element(2)->IsActif());
}

// Creation, assignment and deletion treat the filter differently. Creation works on a channel
// without one, assignment needs one, and a filter closed to variables stops creation but still
// lets the line through.
TEST_F(Evenements, VariablesFollowTheFilter)
{
    NCEtatCanal* c = etat.GetEtatCanal(0, 0);
    const int un[1] = {1};
    // One dimension of size 1 gives a single element, which the fatal check confirms before
    // GetElement(0) is used.
    CMacroVar scalaire(0, "R2", 0, 1, un, nullptr);
    ASSERT_EQ(scalaire.GetNombreElements(), 1);
    scalaire.GetElement(0)->SetValeur(1.0);

    auto* creation = Ajoute<RecordMacroVar>(*m.liste, MACROVAR);
    creation->SetMacroVar(&scalaire);
    creation->SetProgrammeLigne(1, 3);
    NCEtatCanal libre; // linked to no filter
    creation->AppliqueCanal(&libre);
    EXPECT_EQ(libre.GetMacroVars().GetNombre(), 1u);
    EXPECT_EQ(libre.m_nLigne, 3);
    EXPECT_NE(Texte(creation).find(" var CREATE : R2"), std::string::npos);

    auto* affectation = Ajoute<RecordVariable>(*m.liste, VARIABLE);
    // Copied from the channel's own element, so that v designates that element, and then given the
    // new value 5.
    CValeur v(*(*libre.GetMacroVars().Element(0))->GetElement(0));
    v.SetValeur(5.0);
    affectation->SetVariable(&v);
    affectation->SetProgrammeLigne(1, 4);
    // The record is skipped whole: the value stays 1 and the line stays 3, not 4.
    affectation->AppliqueCanal(&libre); // without a filter nothing happens
    EXPECT_EQ(libre.m_nLigne, 3);
    EXPECT_EQ((*libre.GetMacroVars().Element(0))->GetElement(0)->GetFloat(), 1.0f);
    NCFiltreRecords filtre;
    // A newly made filter lets variables through, so the same record now writes 5 and moves the
    // line to 4.
    libre.m_pFiltre = &filtre;
    affectation->AppliqueCanal(&libre);
    EXPECT_EQ((*libre.GetMacroVars().Element(0))->GetElement(0)->GetFloat(), 5.0f);
    EXPECT_EQ(libre.m_nLigne, 4);

    auto* suppression = Ajoute<RecordMacroVar>(*m.liste, MACROVAR);
    suppression->SetMacroVar(&scalaire);
    // Giving a name drops the variable set just before, and a record with a name and no variable
    // means deletion.
    suppression->SetNom("R2");
    EXPECT_EQ(suppression->GetMacroVar(), nullptr);
    EXPECT_NE(Texte(suppression).find(" var DELETE : R2"), std::string::npos);
    suppression->AppliqueCanal(&libre);
    // Deletion empties the entry but keeps its place in the list, so element 0 can still be read
    // and has no elements.
    EXPECT_EQ((*libre.GetMacroVars().Element(0))->GetNombreElements(), 0);
    // The freed slot takes the next variable made.
    creation->AppliqueCanal(&libre);
    EXPECT_EQ(libre.GetMacroVars().GetNombre(), 1u);
    // In a channel whose filter leaves variables out, a macro variable is not made.
    c->m_pFiltre->Set(NCFiltreRecords::VARIABLES, false);
    creation->AppliqueCanal(c);
    EXPECT_EQ(c->GetMacroVars().GetNombre(), 0u);
    EXPECT_EQ(c->m_nLigne, 3);
}

// Operation 0 waits and operation 1 raises the state to 1. Both records name "S" and must end up
// on the same semaphore.
TEST_F(Evenements, SemaphoresAreMadeOnFirstUse)
{
    auto* attente = Ajoute<RecordSemaphore>(*m.liste, SEMAPHORE);
    attente->m_nom = "S";
    attente->m_nOperation = 0;
    attente->Applique(0, &etat);
    Semaphore* s = etat.ChercheSemaphore("S");
    EXPECT_EQ(s->m_nEtat, 0);
    // Waiting also records in the channel which semaphore it is held by.
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_pSemaphoreAttendu, s);
    EXPECT_NE(Texte(attente).find(" semaphore : wait S"), std::string::npos);
    auto* pose = Ajoute<RecordSemaphore>(*m.liste, SEMAPHORE);
    pose->m_nom = "S";
    pose->m_nOperation = 1;
    pose->Applique(0, &etat);
    // Read through the pointer obtained before the second record, so the existing semaphore was
    // changed rather than replaced; the count of 1 confirms it.
    EXPECT_EQ(s->m_nEtat, 1);
    EXPECT_EQ(etat.GetSemaphores().GetNombre(), 1u);
}

// Checks wording for records whose dump is their main visible result, and the two sequence
// records, which also write a number into the channel.
TEST_F(Evenements, Dumps)
{
    auto* tag = Ajoute<RecordTagErreur>(*m.liste, TAG_ERREUR);
    tag->m_nErreur = 12;
    EXPECT_NE(Texte(tag).find(" tag erreur"), std::string::npos);
    auto* brut = Ajoute<RecordBrutTournage>(*m.liste, BRUT_TOURNAGE);
    brut->m_nCritere = 4;
    EXPECT_NE(Texte(brut).find(" Critere brut tournage BRUT_SURFACE_MIN"), std::string::npos);
    // 4 has a criterion name of its own; 9 comes out as BRUT_AUCUN.
    brut->m_nCritere = 9;
    EXPECT_NE(Texte(brut).find(" Critere brut tournage BRUT_AUCUN"), std::string::npos);
    auto* sequence = Ajoute<RecordNumSequence>(*m.liste, NUM_SEQUENCE);
    sequence->m_nNumero = 40;
    sequence->Applique(0, &etat);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nNumSequence, 40);
    EXPECT_NE(Texte(sequence).find(" seqno 40"), std::string::npos);
    auto* principale = Ajoute<RecordMainLigne>(*m.liste, MAIN_LIGNE);
    principale->m_nLigne = 17;
    principale->Applique(0, &etat);
    // The record's line goes to m_nMainLigne, which is separate from the channel's current line
    // m_nLigne.
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nMainLigne, 17);
}

} // namespace
