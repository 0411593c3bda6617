// Plans recalculated through their channel controllers: the sample three-axis mill's plan
// with its records, main program, error log and statistics; two machines that meet at the
// plan's barriers, run in turn by time, and merge into one store; a channel that waits for
// ever; comments that mount stock.
#include "controller/execution/tests/InstallationEssai.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeMachine.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

using namespace NCConsult;

class ExecutionGamme : public InstallationEssai {};

// Plan text: the given elements after the file's header.
std::string Plan(const std::string& elements)
{
    return "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n" + elements;
}

std::string Element(const char* type, const std::string& nom)
{
    std::string e = std::string("[element gamme ") + type + "]\n\nnom = " + nom + "\nm_use = 1\n";
    if (std::string(type) == "machine" || std::string(type) == "brut")
        e += "mep trans = 0.000000 0.000000 0.000000\nmep rotX = 0.000000\nmep rotY = 0.000000\nmep rotZ = "
             "0.000000\nNumero Table = 0\nNumero Machine = 0\n";
    return e + "\n\n";
}

std::vector<std::string> Textes(ListeRecords* liste, int genre)
{
    std::vector<std::string> t;
    if (genre == COMMENT)
        for (RecordComment* r : Records<RecordComment>(liste, COMMENT)) t.push_back(r->m_texte.c_str());
    if (genre == SEMAPHORE)
        for (RecordSemaphore* r : Records<RecordSemaphore>(liste, SEMAPHORE))
            t.push_back(std::string(r->m_nOperation ? "post " : "wait ") + r->m_nom.c_str());
    return t;
}

} // namespace

TEST_F(ExecutionGamme, SamplePlanRunsIntoTheChannelsStoreWithItsLogAndStatistics)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3.ovn");
    NCGammeMachine* element = gamme.GetMachine(0);
    ASSERT_NE(element, nullptr);
    NCMachineMove* machine = element->GetMachineMove();
    ASSERT_TRUE(machine->IsControleursDemarres());
    // One machine with one channel: the plan's store is the channel's timed store itself.
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste, machine->GetListeRecordsExecutee(0));
    EXPECT_EQ(gamme.GetListeRecords(), nullptr);

    // One line an element: the machine, the library, the program.
    EXPECT_EQ(Lit("Travail/main_0_0.apt"), "PPRINT/\"Machine  fraiseuse3.mch\"\n"
                                           "PPRINT/\"Load ToolLib = 0 \"\n"
                                           "NCTAPE/\"" +
                                               std::string(m_dossier.Win(Demo("ISO/poche.iso")).c_str()) + "\"\n");
    EXPECT_EQ(Records(liste, ETAT).size(), 1u);
    EXPECT_EQ(Records(liste, PROG_CALL).size(), 1u);
    EXPECT_EQ(Records(liste, PROG_RET).size(), 1u);
    EXPECT_EQ(Textes(liste, COMMENT), (std::vector<std::string>{"POCHE 40 X 30 - FRAISE 10", "PASSE 2"}));
    // T1 M6 mounts the library's first assembly, tool number 1.
    std::vector<RecordChgTool*> changements = Records<RecordChgTool>(liste, CHG_TOOL);
    ASSERT_EQ(changements.size(), 1u);
    ASSERT_NE(changements[0]->m_pOutil, nullptr);
    EXPECT_EQ(changements[0]->m_pOutil->GetOutil()->GetNum(), 1u);
    EXPECT_EQ(changements[0]->m_bPresent, 1);

    EXPECT_TRUE(Existe("Travail/nctape_errors_0_0.log"));
    EXPECT_EQ(Lit("Travail/nctape_errors_0_0.log"), "");
    EXPECT_EQ(Lit("Travail/stat_iso.txt"),
              "\nStatistique records\n\n\n\nnombre records : " + std::to_string(liste->GetNombre()) +
                  "\ntaille records : " + std::to_string(machine->GetStatistique(0)->m_nTailleRecords) + "\n");
}
