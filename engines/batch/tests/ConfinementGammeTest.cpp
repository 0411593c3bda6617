// A plan's run reads only its user's files: a sub-program its program calls is opened inside
// the user's folders and the installation's shared ones only.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "plan/process/JournalGamme.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

std::vector<std::string> LignesJournal;

class ConfinementGamme : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        LignesJournal.clear();
        SetCrochetJournalGamme([](const char* texte) { LignesJournal.push_back(texte); });
    }
    void TearDown() override
    {
        SetCrochetJournalGamme(nullptr);
        InstallationEssai::TearDown();
    }
};

// fraiseuse3's program calls O1000 (M98 P1000) from the programs folder. Made a link to a file
// outside, the call is refused with a line of the plan's journal naming the sub-program's path
// and where it leads, and no line of that file lands in any file of the installation; the
// sub-program of the user's own folder runs as before, refused nowhere.
TEST_F(ConfinementGamme, ASubProgramCalledThroughALinkOutOfTheUsersFoldersIsNotRead)
{
    namespace fs = std::filesystem;
    const std::string racine = m_dossier.Racine();
    const std::string marque = "MARQUE-SOUS-PROGRAMME-93c1";
    const std::string refus = GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_LU_HORS_REPERTOIRES, 0).str();
    ASSERT_FALSE(refus.empty());

    Recalcule("fraiseuse3.ovn");
    for (const std::string& ligne : LignesJournal) EXPECT_EQ(ligne.find(refus), std::string::npos) << ligne;
    const size_t records = m_gamme->GetListeRecordsCourante() ? m_gamme->GetListeRecordsCourante()->GetNombre() : 0;
    ASSERT_GT(records, 0u);

    m_dossier.Ecrit("dehors/O1000.iso", "(" + marque + ")\nN10 G91 G1 Z-12 F100\n" + marque + "\nN40 M99\n");
    fs::remove(m_dossier.Hote(Demo("ISO/O1000.iso")));
    fs::create_symlink(m_dossier.Hote("dehors/O1000.iso"), m_dossier.Hote(Demo("ISO/O1000.iso")));
    LignesJournal.clear();
    Recalcule("fraiseuse3.ovn");
    std::string journal;
    for (const std::string& ligne : LignesJournal) journal += ligne + "\n";
    EXPECT_NE(journal.find(refus + " " + m_dossier.Hote(Demo("ISO/O1000.iso")) + " (" +
                           m_dossier.Hote("dehors/O1000.iso") + ")"),
              std::string::npos)
        << journal;
    EXPECT_EQ(journal.find(marque), std::string::npos) << journal;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        if (!e.is_regular_file() || e.is_symlink() || e.path() == m_dossier.Hote("dehors/O1000.iso")) continue;
        std::ifstream f(e.path(), std::ios::binary);
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(texte.find(marque), std::string::npos) << e.path();
    }
}

} // namespace
