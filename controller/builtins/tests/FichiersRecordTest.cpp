// The recording files of RECORD macros: one a call depth, each named by a PROG_CALL and
// closed with a PROG_RET, written in the user's temporary folder.
#include <cstdlib>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsModaux.h"

namespace {

using namespace NCConsult;

class FichiersRecord : public EnvironnementBuiltins {
protected:
    // The base SetUp reads these lines with the rest of the definition. EXTERNE prints before it
    // calls INTERNE, so one statement reaches two recording depths, each with its own text.
    std::string LignesDefinition() const override
    {
        return "MACRO=EXTERNE,RECORD\nPRINT(\"dehors\")\nINTERNE()\nENDMACRO\n"
               "MACRO=INTERNE,RECORD\nPRINT(\"dedans\")\nENDMACRO\n"
               "MACRO=UNEFOIS,RECORDONCE\nPRINT(\"une\")\nENDMACRO\n";
    }
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // Copied, because the text getenv points to may not survive the setenv below.
        m_tmp = tmp ? tmp : "";
        // Tells an unset variable from an empty one, which m_tmp alone cannot do.
        m_avait = tmp != nullptr;
        EnvironnementBuiltins::SetUp();
        ::setenv("TMPDIR", m_dossier.Hote("tmp").c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process: without this, later tests would inherit a
        // folder of this fixture.
        if (m_avait)
            ::setenv("TMPDIR", m_tmp.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        EnvironnementBuiltins::TearDown();
    }
    // Returns the matching records in the order they were appended; the pointers are those held by
    // m_records, not copies.
    std::vector<Record*> DeType(int type, UINT depuis) const
    {
        std::vector<Record*> r;
        for (UINT i = depuis; i < m_records->GetNombre(); ++i)
            if (m_records->GetRecord(i)->GetType() == type) r.push_back(m_records->GetRecord(i));
        return r;
    }
    std::string m_tmp;
    bool m_avait = false;
};

TEST_F(FichiersRecord, NestedRecordMacrosWriteOneFileADepth)
{
    // Writing any file here creates the tmp folder that TMPDIR names; SetUp only sets the path.
    m_dossier.Ecrit("tmp/garde", "");
    const UINT avant = m_records->GetNombre();
    const int appels = m_ulvo->GetPile().GetCompteurAppels();
    ASSERT_EQ(Execute("EXTERNE()"), 0);
    const std::vector<Record*> appelsRec = DeType(PROG_CALL, avant), retours = DeType(PROG_RET, avant);
    // These sizes must hold before the elements are indexed below, hence ASSERT.
    ASSERT_EQ(appelsRec.size(), 2u);
    ASSERT_EQ(retours.size(), 2u);
    const std::string un = static_cast<RecordProgCall*>(appelsRec[0])->m_nomProgramme.c_str();
    const std::string deux = static_cast<RecordProgCall*>(appelsRec[1])->m_nomProgramme.c_str();
    EXPECT_NE(un.find("record1.txt"), std::string::npos) << un;
    EXPECT_NE(deux.find("record2.txt"), std::string::npos) << deux;
    EXPECT_EQ(static_cast<RecordProgCall*>(appelsRec[1])->m_nNiveau,
              static_cast<RecordProgCall*>(appelsRec[0])->m_nNiveau + 1);
    // Each return carries the latest call number, also the one closing the first call.
    for (Record* r : retours) EXPECT_EQ(static_cast<RecordProgRet*>(r)->m_nAppel, appels + 2);
    // No recording file is left open, so the contents can be read back from disk.
    EXPECT_TRUE(m_ulvo->GetFichiersRecord().empty());
    EXPECT_NE(m_dossier.Lit("tmp/record1.txt").find("dehors"), std::string::npos);
    EXPECT_NE(m_dossier.Lit("tmp/record2.txt").find("dedans"), std::string::npos);
    // Output goes to the innermost file alone: what INTERNE prints is not repeated in its caller's
    // file.
    EXPECT_EQ(m_dossier.Lit("tmp/record1.txt").find("dedans"), std::string::npos);
}

TEST_F(FichiersRecord, AFileThatCannotBeOpenedStillBalancesItsCall)
{
    // No temporary folder: the file cannot be made.
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("INTERNE()"), 0);
    EXPECT_EQ(DeType(PROG_CALL, avant).size(), 1u);
    EXPECT_EQ(DeType(PROG_RET, avant).size(), 1u);
    // The failed opening must leave no entry behind either, even though the call and return were
    // recorded.
    EXPECT_TRUE(m_ulvo->GetFichiersRecord().empty());
}

TEST_F(FichiersRecord, ARecordOnceMacroRecordsItsFirstCallOnly)
{
    m_dossier.Ecrit("tmp/garde", "");
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("UNEFOIS()"), 0);
    ASSERT_EQ(Execute("UNEFOIS()"), 0);
    // Counted over both calls: the second still runs without a stop code but adds neither a
    // PROG_CALL nor a PROG_RET.
    EXPECT_EQ(DeType(PROG_CALL, avant).size(), 1u);
    EXPECT_EQ(DeType(PROG_RET, avant).size(), 1u);
}

} // namespace
