// Synchronisation between channels and the axes they drive: what SetSynchro and WaitSynchro
// record on two channels of one machine, the driven flags of UseAxes and NoUseAxes.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsEvenement.h"

namespace {

using namespace NCConsult;

class Synchronisation : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        // A second controller on channel 1 with its own store, reading the same definition.
        m_second = std::make_unique<CUlvo>(&m_machine, 1);
        m_second->SetListeRecords(&m_records2);
        m_second->SetJournal(Journal, &m_lignes);
        ASSERT_TRUE(m_second->LitDefinition(m_dossier.Hote("control.lvo").c_str(), m_dossier.Hote().c_str()));
        m_second->GetDrapeaux().SetEnregistrement(true);
    }
    int ExecuteSur(CUlvo& u, const std::string& texte)
    {
        std::string copie = texte;
        try {
            u.ExecuteAction(copie.data());
        } catch (const CArret& arret) {
            return arret.code;
        }
        return 0;
    }
    static RecordSemaphore* Semaphore(ListeRecords& l)
    {
        for (UINT i = l.GetNombre(); i-- > 0;)
            if (l.GetRecord(i)->GetType() == SEMAPHORE) return static_cast<RecordSemaphore*>(l.GetRecord(i));
        return nullptr;
    }
    ListeRecords m_records2;
    std::unique_ptr<CUlvo> m_second;
};

TEST_F(Synchronisation, ASetAndItsWaitNameTheSameSemaphoreOnTwoChannels)
{
    struct Cas {
        const char* set;    // on channel 0
        const char* attend; // on channel 1
        const char* nom;
    } cas[] = {
        {"A=SetSynchro(7)", "WaitSynchro(0,7)", "Synchronisation 0 7"},
        {"A=SetSynchro(\"ARRET\")", "WaitSynchro(\"ARRET\")", "ARRET"},
        {"A=SetSynchro(\"ARRET\")", "WaitSynchro(0,\"ARRET\")", "ARRET"},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(Execute(c.set), 0) << c.set;
        ASSERT_EQ(ExecuteSur(*m_second, c.attend), 0) << c.attend;
        RecordSemaphore* pose = Semaphore(*m_records);
        RecordSemaphore* attente = Semaphore(m_records2);
        ASSERT_NE(pose, nullptr);
        ASSERT_NE(attente, nullptr);
        EXPECT_EQ(pose->m_nOperation, 1);
        EXPECT_EQ(attente->m_nOperation, 0);
        EXPECT_STREQ(pose->m_nom.c_str(), c.nom) << c.set;
        EXPECT_STREQ(attente->m_nom.c_str(), c.nom) << c.attend;
    }
    EXPECT_EQ(Valeur("A"), "1");
    // The second channel's own set carries its own number.
    ASSERT_EQ(ExecuteSur(*m_second, "A=SetSynchro(3)"), 0);
    EXPECT_STREQ(Semaphore(m_records2)->m_nom.c_str(), "Synchronisation 1 3");
    EXPECT_EQ(ExecuteSur(*m_second, "WaitSynchro(1,2,3)"), 3);
    // One numeric argument is not a name: the wrong type is said, and the channel stops.
    EXPECT_EQ(ExecuteSur(*m_second, "WaitSynchro(5)"), 3);
    EXPECT_TRUE(Message("WaitSynchro: argument 1 has the wrong type"));
}

TEST_F(Synchronisation, UsedAxesMarkTheirRegistersAndAreRecorded)
{
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("UseAxes(0,1,2)"), 0);
    EXPECT_TRUE(m_canal->m_registresPilotes.Get(0));
    EXPECT_TRUE(m_canal->m_registresPilotes.Get(1));
    ASSERT_EQ(Execute("UseAxes(1,3)"), 0);
    EXPECT_FALSE(m_canal->m_registresPilotes.Get(2));
    ASSERT_EQ(Execute("NoUseAxes(0,2)"), 0);
    EXPECT_FALSE(m_canal->m_registresPilotes.Get(1));
    EXPECT_EQ(Nombre(TAB_REGISTRES_PILOTES, avant), 3);
    EXPECT_EQ(Execute("UseAxes(0,9)"), 3);
    EXPECT_TRUE(Message("_UseAxes : axe inexistant"));
}

TEST_F(Synchronisation, ProgramAndLineOfTheCurrentLine)
{
    // The line the controller locates (no program: its call number, line 0).
    int appel = -1, ligne = -1;
    m_ulvo->PositionProgramme(appel, ligne);
    ASSERT_EQ(Execute("GetProgLine(A,N)"), 0);
    EXPECT_EQ(Valeur("A"), std::to_string(appel));
    EXPECT_EQ(Valeur("N"), std::to_string(ligne));
    // A program being written stands for the one read.
    NCGestionNouveauPrgElement& e = *m_ulvo->GetPile().GetNouveauxProgrammes().AjouteFin();
    e.m_fichier = stdout;
    e.m_numeroProgramme = 9;
    e.m_nombreLignes = 3;
    ASSERT_EQ(Execute("GetProgLine(A,N)"), 0);
    EXPECT_EQ(Valeur("A"), "9");
    EXPECT_EQ(Valeur("N"), "3");
    e.m_fichier = nullptr;
}

} // namespace
