/*
 * Applies snapshot and equipment records to a prepared machine state and checks what each one
 * changes and what it must leave alone. The fixture builds the machine and the record list, then
 * prepares the live state; a test adds a record, fills its fields, calls Applique and reads the
 * state back. Dumps are checked beside the state because their wording depends on the same fields.
 * Within a test the state carries over from one record to the next, so the order of the steps
 * counts.
 */
#include "machine/records/RecordsEtat.h"

#include <gtest/gtest.h>

#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;
using essai::Texte;

// Members are destroyed in reverse order of declaration, so etat, which is prepared from m, goes
// before m.
class Etats : public ::testing::Test {
protected:
    void SetUp() override { m.Prepare(etat); }
    NCEtatMachine& M() { return *etat.GetEtatMachine(0u); }

    essai::MachineRecords m{true};
    NCEtat etat;
};

// Restoring a snapshot must also settle the positions waiting in the live state, otherwise the
// next motion would carry the axis away from the restored place.
TEST_F(Etats, StateSnapshotRestoresAndAFollowingMotionDoesNotMove)
{
    auto* snapshot = Ajoute<RecordEtat>(*m.liste, ETAT);
    // The state inside the record needs the same preparation as the live one before its machine
    // and channel can be reached.
    m.Prepare(snapshot->m_etat);
    snapshot->m_etat.GetEtatMachine(0u)->GetPosition().Set(1, 25);
    // 24 differs from the real position 25, so mixing up the two positions would be seen.
    snapshot->m_etat.GetEtatMachine(0u)->GetPositionProgrammee().Set(1, 24);
    snapshot->m_etat.GetEtatCanal(0, 0)->m_commentaire = "repris";
    // The record's own time is 3 and the saved state's 2.5. Applique gives the live state 2.5,
    // while the dump header prints 3.000s.
    snapshot->SetTemps(3);
    snapshot->m_etat.SetTempsEtat(2.5f);
    // Leftovers from before the restore. After the restore and one motion, axis 1 must read 25 and
    // 24, not 99 and 98.
    M().GetPositionAttente().Set(1, 99);
    M().GetPositionProgrammeeAttente().Set(1, 98);
    snapshot->Applique(0, &etat);
    EXPECT_EQ(etat.GetTemps(), 2.5f); // the saved state's time
    EXPECT_EQ(M().GetPosition().Get(1), 25.0f);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_commentaire, CString("repris"));
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT)->Applique(0, &etat);
    EXPECT_EQ(M().GetPosition().Get(1), 25.0f);
    EXPECT_EQ(M().GetPositionProgrammee().Get(1), 24.0f);
    EXPECT_EQ(Texte(snapshot), "t 6 : 3.000s :  NCEtat");

    RecordEtat copie;
    // Copie into a record made outside the list must bring the whole nested state along, not just
    // the header.
    copie.Copie(*snapshot);
    EXPECT_EQ(copie.m_etat.GetEtatMachine(0u)->GetPosition().Get(1), 25.0f);
}

// Two kinds share one class and must restore the same way, so one body serves for both.
TEST_F(Etats, SaveAndChannelSnapshotRestoreAlike)
{
    for (int type : {ETAT_CANAL, SAVE}) {
        auto* r = Ajoute<RecordEtatCanal>(*m.liste, type);
        r->m_etat.m_nTete = 2;
        r->m_etat.m_phase = "finition";
        r->SetProgrammeLigne(4, 9);
        NCEtatCanal* c = etat.GetEtatCanal(0, 0);
        // The state is kept between the two turns; without this reset the second turn would find
        // the 2 left by the first.
        c->m_nTete = 0;
        r->Applique(0, &etat);
        EXPECT_EQ(c->m_nTete, 2);
        EXPECT_EQ(c->m_phase, CString("finition"));
        EXPECT_NE(Texte(r).find(" NCEtatCanal"), std::string::npos);
    }
}

TEST_F(Etats, ToolHeadTableAndMotorRecords)
{
    NCEtatCanal* c = etat.GetEtatCanal(0, 0);
    c->m_nProgramme = 1;
    c->m_nLigne = 5;
    auto* outil = Ajoute<RecordChgTool>(*m.liste, CHG_TOOL);
    outil->m_nOutil = 12;
    outil->m_nPorteOutil = 3;
    outil->m_bPresent = 1;
    // Just an address to recognise afterwards, not a real tool. The test holds as long as neither
    // applying nor dumping the record reads through it.
    outil->m_pOutil = reinterpret_cast<NCOutilLibElement*>(&etat);
    outil->SetProgrammeLigne(7, 70);
    outil->Applique(0, &etat);
    EXPECT_EQ(c->m_pOutil, outil->m_pOutil);
    EXPECT_EQ(c->m_nLigne, 5); // a tool change sets only the tool of the channel
    EXPECT_EQ(M().GetTetes().Element(0)->GetReferenceOutil(), 12);
    EXPECT_TRUE(M().GetTetes().Element(0)->IsActif());
    EXPECT_NE(Texte(outil).find(" chg tool : head=0, outil=(3,12)"), std::string::npos);
    // With the flag cleared the same record takes the tool away: the head becomes inactive and the
    // dump gives -1, although m_nOutil is still 12.
    outil->m_bPresent = 0;
    outil->Applique(0, &etat);
    EXPECT_FALSE(M().GetTetes().Element(0)->IsActif());
    EXPECT_NE(Texte(outil).find(" chg tool : head=0, outil=-1"), std::string::npos);

    auto* table = Ajoute<RecordTable>(*m.liste, TABLE);
    table->m_nIndiceTable = 1;
    table->m_nIndiceTableTrajectoire = 2;
    table->SetProgrammeLigne(7, 71);
    table->Applique(0, &etat);
    // The channel receives the trajectory index 2, not the table index 1. The line stays 5
    // although the record carries 71.
    EXPECT_EQ(c->m_nTableTrajectoire, 2);
    EXPECT_EQ(c->m_nLigne, 5);
    auto* pilote = Ajoute<RecordMoteurPilote>(*m.liste, MOTEUR_PILOTE);
    pilote->m_nEntite = 3;
    pilote->SetProgrammeLigne(7, 72);
    pilote->Applique(0, &etat);
    EXPECT_EQ(c->m_nMoteurPilote, 3);
    // Unlike the tool and table records, this one also passes its line on to the channel.
    EXPECT_EQ(c->m_nLigne, 72);

    auto* tete = Ajoute<RecordHead>(*m.liste, HEAD);
    tete->m_nIndiceTete = 1;
    tete->m_nIndiceTeteTrajectoire = 5;
    tete->Applique(0, &etat);
    // Here the channel takes m_nIndiceTete, 1, and not the trajectory index 5.
    EXPECT_EQ(c->m_nTete, 1);
    EXPECT_FALSE(M().GetTetes().Element(0)->IsTeteCourante());

    auto* moteur = Ajoute<RecordMoteur>(*m.liste, MOTEUR);
    moteur->m_nEntite = 2;
    moteur->m_nEtat = 5;
    moteur->m_nValeur = 9;
    moteur->Applique(0, &etat);
    EXPECT_EQ(M().GetEntites().Element(2)->GetEtatMoteur(), 5);
    EXPECT_EQ(M().GetEntites().Element(2)->GetValeurMoteur(), 9);
    EXPECT_NE(Texte(moteur).find(" moteur : bug"), std::string::npos);
    // Only the dump is read after this change; state 5 prints "bug" and 7 prints "on clw".
    moteur->m_nEtat = 7;
    EXPECT_NE(Texte(moteur).find(" moteur : on clw"), std::string::npos);
    moteur->m_nEntite = 50; // no such attribute: nothing changes
    // No check follows: the point is that an index outside the entities returns quietly.
    moteur->Applique(0, &etat);

    auto* arrosage = Ajoute<RecordArrosage>(*m.liste, ARROSAGE);
    arrosage->m_nArrosage = 8;
    arrosage->Applique(0, &etat);
    EXPECT_EQ(M().m_nArrosage, 8);

    auto* pilotes = Ajoute<RecordTabRegistresPilotes>(*m.liste, TAB_REGISTRES_PILOTES);
    // Register 3 is set and 0 is not, so the pair of checks tells a real copy of the table from
    // one filled with a single value.
    pilotes->m_registres.Set(3, true);
    pilotes->Applique(0, &etat);
    EXPECT_TRUE(c->m_registresPilotes.Get(3));
    EXPECT_FALSE(c->m_registresPilotes.Get(0));
}

} // namespace
