/*
 * Checks the archive functions against real files in a temporary folder: packing a folder or one
 * file, extracting, looking up entries and telling failures apart by result code. The fixture
 * swaps the global message box hook for one that records the texts, so tests can assert which
 * failures speak to the user and which stay silent. Paths go in as Windows texts from Win(), while
 * contents are read back through the host path.
 */
#include "services/filesystem/ArchivesZip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/zip/CUnzipper.h"
#include "services/application/CrochetsApplication.h"

namespace {

// The hook is process-wide state, so it is saved before it is replaced and put back in TearDown;
// otherwise later tests would run with this recorder.
class ArchivesZipTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_avant = CrochetBoiteMessage;
        // A lambda without captures is needed to convert to a plain function pointer, so it cannot
        // reach the fixture object and writes to a static list instead.
        CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
            Boites().push_back(texte);
            return IDOK;
        };
        // The list outlives a test because it is static; without this clear, texts of an earlier
        // test would break the empty() checks.
        Boites().clear();
    }
    void TearDown() override { CrochetBoiteMessage = m_avant; }
    static std::vector<std::string>& Boites()
    {
        static std::vector<std::string> boites;
        return boites;
    }
    DossierTemporaire d;
    NCCrochetBoiteMessage m_avant = nullptr;
};

TEST_F(ArchivesZipTest, AFolderArchiveLiesBesideItAndExtractsBackUnderItsName)
{
    d.Ecrit("x/Plan.v2/a.ovn", "plan");
    d.Ecrit("x/Plan.v2/Texture/t.bmp", "bmp");
    // The folder name keeps its own dot: Plan.v2 gives Plan.v2.zip, not Plan.zip.
    EXPECT_EQ(ArchiveRepertoire(d.Win("x/Plan.v2/"), "zip"), kZipFait);
    ASSERT_TRUE(d.Existe("x/Plan.v2.zip"));
    EXPECT_TRUE(ArchiveContientExtension(d.Win("x/Plan.v2.zip"), "OVN"));
    EXPECT_FALSE(ArchiveContientExtension(d.Win("x/Plan.v2.zip"), "kin"));
    // T.BMP finds Texture/t.bmp, so the lookup ignores case and needs no folder part.
    EXPECT_TRUE(ArchiveContientFichier(d.Win("x/Plan.v2.zip"), "T.BMP"));

    EXPECT_EQ(ExtraitArchiveZip(d.Win("x/Plan.v2.zip"), d.Win("y/")), kZipFait);
    EXPECT_EQ(d.Lit("y/Plan.v2/a.ovn"), "plan");
    EXPECT_EQ(d.Lit("y/Plan.v2/Texture/t.bmp"), "bmp");
    // Without a destination the archive's own folder takes it.
    EXPECT_EQ(ExtraitArchiveZip(d.Win("x/Plan.v2.zip"), ""), kZipFait);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(ArchivesZipTest, ResultCodesTellAnEmptyPathAndAFileThatIsNoArchive)
{
    EXPECT_EQ(ArchiveRepertoire("", "zip"), kZipCheminVide);
    EXPECT_EQ(ExtraitArchiveZip("", d.Win("y/")), kZipCheminVide);
    EXPECT_TRUE(Boites().empty());
    d.Ecrit("faux.zip", "just text");
    EXPECT_EQ(ExtraitArchiveZip(d.Win("faux.zip"), d.Win("y/")), kZipPasUneArchive);
    // Exactly one box for the bad archive; the empty paths above returned their code without any.
    EXPECT_EQ(Boites(), std::vector<std::string>{"_Not a valid zip file"});
    EXPECT_EQ(ArchiveRepertoire(d.Win("absent/"), "zip"), kZipEchec);
    d.Ecrit("f", "x");
    // x.zip does not exist, and a missing archive gives the same code as a file that is not one.
    EXPECT_EQ(ExtraitArchiveZip(d.Win("x.zip"), d.Win("f")), kZipPasUneArchive);
}

TEST_F(ArchivesZipTest, AFolderThatCannotBeAddedLeavesTheOldArchiveWhole)
{
    d.Ecrit("x/Plan/a.ovn", "plan");
    ASSERT_EQ(ArchiveRepertoire(d.Win("x/Plan/"), "zip"), kZipFait);
    // The whole archive is kept as bytes, so the comparison below also catches a rewrite with
    // equal entries.
    const std::string ancienne = d.Lit("x/Plan.zip");
    std::filesystem::remove_all(d.Hote("x/Plan"));
    EXPECT_EQ(ArchiveRepertoire(d.Win("x/Plan/"), "zip"), kZipEchec);
    EXPECT_EQ(d.Lit("x/Plan.zip"), ancienne);
    // Nothing of the abandoned archive is left beside it.
    std::vector<std::string> restes;
    // The source folder was removed above, so the old archive must be the single entry left in x.
    for (const auto& e : std::filesystem::directory_iterator(d.Hote("x"))) restes.push_back(e.path().filename());
    EXPECT_EQ(restes, std::vector<std::string>{"Plan.zip"});
    EXPECT_TRUE(ArchiveContientFichier(d.Win("x/Plan.zip"), "a.ovn"));
}

TEST_F(ArchivesZipTest, OneFileArchivesReplaceOrFollow)
{
    d.Ecrit("doc/rapport.txt", "r");
    EXPECT_TRUE(ZippeFichier(d.Win("doc/rapport.txt"), "zip"));
    // The archive already exists from the call before, and adding the same file again must still
    // succeed.
    EXPECT_EQ(AjouteFichierArchive(d.Win("doc/rapport.txt"), "zip"), kZipFait);
    EXPECT_EQ(AjouteFichierArchive("", "zip"), kZipCheminVide);
    CUnzipper z(d.Win("doc/rapport.zip"));
    ASSERT_TRUE(z.PremierFichier());
    InfoFichierZip info;
    // The entry carries the bare leaf name, without doc, which is why extraction puts it directly
    // under plat.
    EXPECT_TRUE(z.GetInfoFichier(info) && info.szNomFichier == CString("rapport.txt"));
    EXPECT_TRUE(ExtraitArchive(d.Win("doc/rapport.zip"), d.Win("plat/"), true));
    EXPECT_EQ(d.Lit("plat/rapport.txt"), "r");
}

} // namespace
