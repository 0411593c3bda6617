// Recording of the traced variables of the local context: their creation and deletion as
// MACROVAR records, their values at program start and each write as VARIABLE records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controller/decoding/tests/CanalEssai.h"
#include "machine/records/RecordsEvenement.h"

using essai::CanalEssai;

namespace {

// R1 is traced, K is declared NOREC; A writes both, U writes R1 through a PDECODE text.
const char* const kDefinition = "NFORMAT2=0,4\n"
                                "SEQ=N,2\n"
                                "DECLARE REAL R1=2\n"
                                "DECLARE NOREC INT K\n"
                                "DECLARE INT T[2]\n"
                                "CODE,A=A,2,R1=LASTV,K=K+1\n"
                                "CODE,B=B,2,T[2]=LASTV\n"
                                "CODE,U=U,2,PDECODE(\"A9\")\n";

// The VARIABLE and MACROVAR records in order, as "name=value", "+name" and "-name".
std::string Variables(const NCConsult::ListeRecords& records)
{
    std::string t;
    for (UINT i = 0; i < records.GetNombre(); ++i) {
        const NCConsult::Record* r = records.GetRecord(i);
        if (r->GetType() == NCConsult::VARIABLE) {
            const CValeur* v = static_cast<const NCConsult::RecordVariable*>(r)->GetVariable();
            t += std::string(v->GetNom()) + "=" + v->Formate().c_str() + " ";
        } else if (r->GetType() == NCConsult::MACROVAR) {
            const auto* m = static_cast<const NCConsult::RecordMacroVar*>(r);
            t += m->GetMacroVar() ? std::string("+") + m->GetMacroVar()->GetTexteNomComplet() + " "
                                  : std::string("-") + (m->GetNom() ? m->GetNom() : "") + " ";
        }
    }
    return t;
}

TEST(VariablesTracees, ARunRecordsTheStartValuesAndEveryWriteOfTracedVariables)
{
    CanalEssai canal(kDefinition);
    ASSERT_TRUE(canal.charge) << canal.Journal();
    // Loading the definition recorded nothing.
    EXPECT_EQ(Variables(canal.records), "");
    canal.ulvo->GetDrapeaux().SetEnregistrement(true);
    ASSERT_GT(canal.Lance("main.iso", "N1 A5\nN2 A5\nN3 B4\nN4 U1\nN5 A7\n"), 0) << canal.Journal();
    EXPECT_EQ(canal.Valeur("K"), "4");
    EXPECT_EQ(canal.Valeur("R1"), "7.00000");
    // At start: each traced variable and the value of each element, then the writes of the
    // run's initialisation. A write of the same value is recorded again; the PDECODE text's
    // write is not; K is never recorded.
    EXPECT_EQ(Variables(canal.records), "+R1 R1=2.00000 +T T[1]=0 T[2]=0 R1=2.00000 T[1]=0 T[2]=0 "
                                        "R1=5.00000 R1=5.00000 T[2]=4 R1=7.00000 ");
}

TEST(VariablesTracees, NothingIsRecordedWhileTheControllerDoesNotRecord)
{
    CanalEssai canal(kDefinition);
    ASSERT_TRUE(canal.charge) << canal.Journal();
    ASSERT_GE(canal.Lance("main.iso", "N1 A5\n"), 0) << canal.Journal();
    EXPECT_EQ(canal.Valeur("R1"), "5.00000");
    EXPECT_EQ(Variables(canal.records), "");
}

TEST(VariablesTracees, ATracedVariableRecordsItsDeletionByFullName)
{
    CanalEssai canal(kDefinition);
    ASSERT_TRUE(canal.charge) << canal.Journal();
    canal.ulvo->GetDrapeaux().SetEnregistrement(true);
    CValeur prefixe, suffixe;
    prefixe.SetValeur("#");
    suffixe.SetValeur("_X");
    auto v = std::make_unique<CMacroVar>(canal.ulvo->GetContexteLocal(), 1, prefixe, suffixe, false, "P", 2, 0, nullptr,
                                         nullptr);
    canal.ulvo->TraceVariable(v.get());
    v->GetElement(0)->SetValeur(1.5);
    // A detached copy, as a record keeps, is not traced: deleting it records nothing.
    {
        CMacroVar copie(*v);
    }
    v.reset();
    EXPECT_EQ(Variables(canal.records), "+#P_X P=1.50000 -#P_X ");
    // Without recording, the deletion leaves no record.
    canal.ulvo->GetDrapeaux().SetEnregistrement(false);
    auto w = std::make_unique<CMacroVar>(canal.ulvo->GetContexteLocal(), 1, CValeur(), CValeur(), false, "W", 2, 0,
                                         nullptr, nullptr);
    canal.ulvo->TraceVariable(w.get());
    EXPECT_TRUE(w->IsTrace());
    w.reset();
    EXPECT_EQ(Variables(canal.records), "+#P_X P=1.50000 -#P_X ");
}

} // namespace
