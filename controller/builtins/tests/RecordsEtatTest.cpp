// The channel state records: which changes are recorded, only when changed or always, and
// what the records carry.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"

namespace {

using namespace NCConsult;
using RecordsEtat = EnvironnementBuiltins;

// Each statement is run twice: the kinds that compare with the recorded copy give one record,
// the others two.
TEST_F(RecordsEtat, ChangedOnlyOrAlways)
{
    // The preparation runs once and the instruction twice; nombre is the total of records of that
    // type expected from the two runs.
    struct Cas {
        const char* preparation;
        const char* instruction;
        int type;
        int nombre;
    };
    // The rows share one controller and run in order, so each one leaves its state to the next.
    // SPINDL=NULL, for instance, runs after SPINDL=1000 and still adds nothing. TCOR and TCOR_MODE
    // both lead to CUTCOM, and each adds one record because its own change differs from the copy
    // once.
    const Cas cas[] = {
        {"FEEDMODE=13", "FEEDRAT=100", FEEDRAT, 2},
        {"", "TEMPO=2", TEMPO, 2},
        {"", "PHASE=\"ebauche\"", PHASE, 2},
        {"", "COOLNT[2]=1", ARROSAGE, 2},
        {"", "MOTOR=7", MOTEUR_PILOTE, 2},
        {"", "TABLE=1", TABLE, 2},
        {"HEAD=1", "HEADCHG()", HEAD, 2},
        {"", "MACHORG=1", ORIGIN, 2},
        {"", "ORG[1]=5", ORIGIN, 2},
        {"", "SPINDL=1000", SPINDL, 1},
        {"", "SPINDL=NULL", SPINDL, 0},
        {"", "TCOR=10", CUTCOM, 1},
        {"", "TCOR_MODE=29", CUTCOM, 1},
        {"RTCPM=1", "RTCP=1", RTCP, 1},
        {"", "NCOR[1]=1", CORR_LONGUEUR, 1},
        {"", "TLAXIS=1", TRIEDRE_LCOR, 1},
        {"", "CIRPLAN=17", TRIEDRE_CIR, 1},
    };
    // Origins added to the machine origins: none.
    for (int m = 0; m < 10; ++m) m_ulvo->GetDefinition().ElementSysteme(VS_ORGSADD, m)->SetValeur(0);
    for (const Cas& c : cas) {
        // An empty string means no preparation; its first character is then the terminating zero.
        if (*c.preparation) {
            ASSERT_EQ(Execute(c.preparation), 0) << c.preparation;
        }
        // Taken after the preparation, so records made by it are not counted.
        const UINT avant = m_records->GetNombre();
        ASSERT_EQ(Execute(c.instruction), 0) << c.instruction;
        ASSERT_EQ(Execute(c.instruction), 0) << c.instruction;
        EXPECT_EQ(Nombre(c.type, avant), c.nombre) << c.instruction;
    }
}

TEST_F(RecordsEtat, NothingIsRecordedOutsideRecordingButWhatAlwaysCounts)
{
    // With the flag off the statements below must still succeed; what changes is that they leave
    // no record.
    m_ulvo->GetDrapeaux().SetEnregistrement(false);
    const UINT avant = m_records->GetNombre();
    for (const char* i : {"FEEDRAT=100", "TEMPO=1", "SPINDL=100", "TCOR=10", "PHASE=\"x\"", "MOTOR=7"})
        ASSERT_EQ(Execute(i), 0) << i;
    // Looks at the whole list of types, so a record of an unexpected kind would fail here as well.
    EXPECT_TRUE(Types(avant).empty());
    // Coolant, origins and axis copies are recorded whatever the flag.
    ASSERT_EQ(Execute("COOLNT[1]=1"), 0);
    ASSERT_EQ(Execute("ORG[2]=1"), 0);
    EXPECT_EQ(Types(avant), (std::vector<int>{ARROSAGE, ORIGIN}));
}

TEST_F(RecordsEtat, FeedTakesItsModeAndAnUnreadableFeedKeepsItsRecord)
{
    ASSERT_EQ(Execute("FEEDMODE=15"), 0);
    ASSERT_EQ(Execute("FEEDRAT=0.2"), 0);
    auto* r = Dernier<RecordFeedrat>(FEEDRAT);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_avance.m_nMode, 15);
    EXPECT_FLOAT_EQ(r->m_avance.m_fAvanceMode, 0.2f);
    const UINT avant = m_records->GetNombre();
    // Text in place of a number is not an error of execution: the statement returns 0, a message
    // is given and a record is still added. Its mode is 9, not the 15 set by FEEDMODE above.
    ASSERT_EQ(Execute("FEEDRAT=\"vite\""), 0);
    EXPECT_EQ(Nombre(FEEDRAT, avant), 1);
    EXPECT_EQ(Dernier<RecordFeedrat>(FEEDRAT)->m_avance.m_nMode, 9);
    EXPECT_TRUE(Message("FEEDRAT"));
}

TEST_F(RecordsEtat, MachineZeroOriginSetsEveryFlag)
{
    ASSERT_EQ(Execute("MACHORG=0"), 0);
    auto* r = Dernier<RecordOrigin>(ORIGIN);
    ASSERT_NE(r, nullptr);
    // Origin 0 carries no name; its registers are flagged as set with a value of zero, rather than
    // left unset.
    EXPECT_EQ(r->m_origine.m_nom, "");
    for (UINT j = 0; j < 5; ++j) {
        EXPECT_TRUE(r->m_origine.m_registres.Get(j)) << j;
        EXPECT_EQ(r->m_origine.m_position2.Get(j), 0.0f) << j;
    }
}

TEST_F(RecordsEtat, AxisCopyFollowsAnotherAxisAndUpdatesTheLastCopyRecord)
{
    NCEtatMachine& m = *m_ulvo->GetEtatMachine();
    // Indices count from 0 here and from 1 in the language: slot 1 is axis 2 at 20, and slot 3 is
    // axis 4 at 5.
    m.GetPositionProgrammee().Set(1, 20);
    m.GetPositionProgrammee().Set(3, 5);
    // The value names the source axis and its sign gives the factor, so axis 4 follows axis 2
    // reversed. The offset keeps axis 4 where it stands at that moment: -1 * 20 + 25 = 5.
    ASSERT_EQ(Execute("COPY_AXE[4]=-2"), 0);
    const NCCopieAxes& copie = m.GetCopieAxes();
    EXPECT_TRUE(copie.m_bActif);
    EXPECT_TRUE(copie.IsCopie(3));
    EXPECT_EQ(copie.GetSource(3), 1);
    EXPECT_EQ(copie.GetFacteur(3), -1.0f);
    EXPECT_EQ(copie.GetDecalage(3), 25.0f); // 5 - (-1) 20
    const UINT avant = m_records->GetNombre();
    // A source of 0 ends the copy of that axis.
    ASSERT_EQ(Execute("COPY_AXE[4]=0"), 0);
    EXPECT_EQ(m_records->GetNombre(), avant); // updated in place
    // The last COPY_AXE record already in the list shows the change, so its content must not be
    // taken as fixed once it is added.
    EXPECT_FALSE(Dernier<RecordCopyAxe>(COPY_AXE)->m_copie.IsCopie(3));
    // With copies active an origin change records the copy table after it.
    ASSERT_EQ(Execute("ORG[1]=3"), 0);
    // The table follows the origin even though the copy of axis 4 has just been cleared.
    EXPECT_EQ(Types(avant), (std::vector<int>{ORIGIN, COPY_AXE}));
}

TEST_F(RecordsEtat, MissingRtcpConfigurationRecordsTheSwitchOff)
{
    // RTCPM itself accepts 4; the lack of such a configuration shows when RTCP is switched on.
    // That statement still returns 0, but the record and the channel both say off.
    ASSERT_EQ(Execute("RTCPM=4"), 0);
    ASSERT_EQ(Execute("RTCP=1"), 0);
    auto* r = Dernier<RecordRtcp>(RTCP);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_bRtcp, 0);
    // The record counts modes from 0, so RTCPM=4 is kept as 3, while the message names the 4 that
    // was programmed.
    EXPECT_EQ(r->m_nMode, 3);
    EXPECT_EQ(m_canal->m_bRtcp, 0);
    EXPECT_TRUE(Message("4"));
}

TEST_F(RecordsEtat, DrivenMotorAndAnUnreadableMotor)
{
    ASSERT_EQ(Execute("MOTOR=7"), 0);
    // The channel keeps a place in the list of entities, not the motor number: MOTOR=7 leads to
    // the entity whose id is 6.
    const int c = m_canal->m_nMoteurPilote;
    // Must hold before the cast to UINT below, which would turn -1 into a huge index.
    ASSERT_GE(c, 0);
    EXPECT_EQ(m_ulvo->GetEtatMachine()->GetEntites().Element(UINT(c))->GetEntite()->GetId(), 6);
    EXPECT_EQ(Dernier<RecordMoteurPilote>(MOTEUR_PILOTE)->m_nEntite, c);
    ASSERT_EQ(Execute("MOTOR=5"), 0); // no motor of that number
    // An unknown number clears the driven motor and records that as -1, unlike the unreadable
    // value below, which adds no record.
    EXPECT_EQ(Dernier<RecordMoteurPilote>(MOTEUR_PILOTE)->m_nEntite, -1);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("MOTOR=\"C\""), 0); // unreadable: reported, nothing recorded
    EXPECT_EQ(Nombre(MOTEUR_PILOTE, avant), 0);
    EXPECT_EQ(m_canal->m_nMoteurPilote, -1);
}

TEST_F(RecordsEtat, HeadsTablesAndTheAccessoriesOfAHead)
{
    // Head 2 is mounted on head 1: the main head is head 1.
    m_machine.GetMachine()->GetEntite(10)->SetIdTeteMaitre(5);
    // Switched on before the head change so that the change also mounts and removes accessories.
    m_ulvo->GetOutil().SetMontageAccessoires(true);
    const UINT avant = m_records->GetNombre();
    // HEAD gives the number and HEADCHG without an argument carries out the change to it, so the
    // two must come in this order.
    ASSERT_EQ(Execute("HEAD=2"), 0);
    ASSERT_EQ(Execute("HEADCHG()"), 0);
    auto* h = Dernier<RecordHead>(HEAD);
    ASSERT_NE(h, nullptr);
    // The record names the heads by their controller numbers, the replay by their places.
    EXPECT_EQ(h->m_nTete, 1);
    // Head 2 was asked for and stands as the trajectory head, while m_nTete holds head 1, which
    // carries it.
    EXPECT_EQ(h->m_nTeteTrajectoire, 2);
    // Places count from 0: head 1 is at 0 and head 2 at 1.
    EXPECT_EQ(h->m_nIndiceTete, 0);
    EXPECT_EQ(h->m_nIndiceTeteTrajectoire, 1);
    // Accessory 8 carries head 2: mounted; 9 in its place: taken off.
    std::vector<std::pair<int, int>> montages;
    for (UINT i = avant; i < m_records->GetNombre(); ++i)
        if (m_records->GetRecord(i)->GetType() == ACCESSOIRE_MONTAGE) {
            // The cast is valid only because the type was compared on the line before; GetRecord
            // returns the general record type.
            auto* r = static_cast<RecordMontage*>(m_records->GetRecord(i));
            montages.push_back({r->m_nElement, r->m_bActif});
        }
    // Compares the order as well as the content: the mounting of 8 is recorded before the removal
    // of 9.
    EXPECT_EQ(montages, (std::vector<std::pair<int, int>>{{8, 1}, {9, 0}}));
    // No such head or table: reported, nothing recorded.
    const UINT apres = m_records->GetNombre();
    ASSERT_EQ(Execute("HEAD=9"), 0);
    ASSERT_EQ(Execute("HEADCHG(0)"), 0);
    ASSERT_EQ(Execute("TABLE=4"), 0);
    // Counts cannot be negative, so a sum of 0 shows that neither kind was recorded.
    EXPECT_EQ(Nombre(HEAD, apres) + Nombre(TABLE, apres), 0);
    ASSERT_EQ(Execute("TABLE=1"), 0);
    EXPECT_EQ(Dernier<RecordTable>(TABLE)->m_nTable, 1);
    EXPECT_EQ(Dernier<RecordTable>(TABLE)->m_nIndiceTable, 0);
}

TEST_F(RecordsEtat, StatesAppendedUnconditionally)
{
    m_canal->m_pqr = NCVecteur3D(0, 0, 1);
    const UINT avant = m_records->GetNombre();
    // These calls skip the comparison with the recorded copy: CUTCOM asked for twice with nothing
    // changed in between gives two records.
    for (int k : {SPACE_PQR, CUTCOM, CUTCOM, CORR_LONGUEUR, TAB_REGISTRES_PILOTES}) m_ulvo->AjouteRecordEtat(k);
    EXPECT_EQ(Types(avant), (std::vector<int>{SPACE_PQR, CUTCOM, CUTCOM, CORR_LONGUEUR, TAB_REGISTRES_PILOTES}));
    // The record takes the vector put in the channel at the top of the test.
    EXPECT_EQ(Dernier<RecordPQR>(SPACE_PQR)->m_pqr.z, 1.0f);
    // A kind it does not append is reported.
    m_ulvo->AjouteRecordEtat(TEMPO);
    EXPECT_EQ(Nombre(TEMPO, avant), 0);
    EXPECT_TRUE(Message("23"));
}

TEST_F(RecordsEtat, CommentsGoToTheHook)
{
    std::vector<std::string> commentaires;
    // The lambda captures nothing and gets its vector through the void pointer. The cast must
    // therefore match the type of &commentaires, and the vector must outlive the calls below.
    m_ulvo->GetPile().SetRappelCommentaire(
        [](void* d, CUlvo*, const char* t) { static_cast<std::vector<std::string>*>(d)->push_back(t); }, &commentaires);
    ASSERT_EQ(Execute("COMMENT=\"usinage\""), 0);
    EXPECT_EQ(Nombre(COMMENT), 0); // assigning COMMENT records nothing itself
    // The text is read from the state left by the assignment. Asking twice with the same text
    // gives two records and two calls of the hook.
    m_ulvo->EnregistreEtat(COMMENT);
    m_ulvo->EnregistreEtat(COMMENT);
    EXPECT_EQ(Nombre(COMMENT), 2);
    EXPECT_EQ(Dernier<RecordComment>(COMMENT)->m_texte, "usinage");
    EXPECT_EQ(commentaires, (std::vector<std::string>{"usinage", "usinage"}));
}

TEST_F(RecordsEtat, MacroVariablesWhileRecording)
{
    CMacroVar v(0, "OUTIL_X", 0, 0, nullptr, nullptr);
    // The first argument differs between the two calls, yet both add a record of the same type,
    // MACROVAR.
    m_ulvo->EnregistreMacroVar(1, &v);
    m_ulvo->EnregistreMacroVar(2, &v);
    ASSERT_EQ(Nombre(MACROVAR), 2);
    EXPECT_STREQ(Dernier<RecordMacroVar>(MACROVAR)->GetNom(), "OUTIL_X");
    m_ulvo->GetDrapeaux().SetEnregistrement(false);
    m_ulvo->EnregistreMacroVar(1, &v);
    // The count stays at 2: with recording off the third call adds nothing.
    EXPECT_EQ(Nombre(MACROVAR), 2);
}

} // namespace
