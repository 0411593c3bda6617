/*
 * Checks the archive reader on small zips built in a temporary folder: names are listed in Windows
 * form, entries are extracted by index, and unusable names, links and archives are turned down.
 * Each test writes its archive with EcritZip, opens it, then compares the extracted files with
 * what was put in. The fixture gives each test its own folder and removes it afterwards, so tests
 * share no files.
 */
#include "platform/zip/CZipArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/zip/tests/EcritZip.h"

namespace fs = std::filesystem;

namespace {

class CZipArchiveTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's, so this must be a modifiable array and
        // not a pointer to a literal.
        char modele[] = "/tmp/orvanix_zip_XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Lit(const fs::path& p) const
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path dossier;
};

TEST_F(CZipArchiveTest, NamesWithBackslashesAndEntriesExtractedUnderTheirFolders)
{
    const std::string zip = (dossier / "m.zip").string();
    const std::string gros(200000, 'x');
    ASSERT_TRUE(
        EcritZip(zip, std::vector<EntreeEssai>{{"Mod/a.dll", "binaire"}, {"Mod/sub/", ""}, {"Mod/sub/b.txt", gros}}));
    CZipArchive a;
    ASSERT_TRUE(a.Open(zip.c_str()));
    ASSERT_EQ(a.GetCount(), 3);
    CZipFileHeader e;
    ASSERT_TRUE(a.GetFileInfo(e, 2));
    EXPECT_EQ(e.m_szFileName, CString("Mod\\sub\\b.txt"));
    // The header gives the size before compression, so it must match the 200000 bytes put in
    // however small the stored data is.
    EXPECT_EQ(e.m_uUncomprSize, gros.size());
    EXPECT_TRUE(a.GetFileInfo(e, 1) && e.m_bDossier);
    // Indexes run from 0 to 2 for three entries; 3 is the first one past the end.
    EXPECT_FALSE(a.GetFileInfo(e, 3));

    const std::string sortie = (dossier / "out").string();
    // A small buffer makes the copy go round many times.
    EXPECT_TRUE(a.ExtractFile(2, sortie.c_str(), "deep\\sub\\b.txt", 4096));
    EXPECT_EQ(Lit(dossier / "out/deep/sub/b.txt"), gros);
    EXPECT_TRUE(a.ExtractFile(0, sortie.c_str(), "a.dll"));
    EXPECT_EQ(Lit(dossier / "out/a.dll"), "binaire");
    // A folder entry creates the folder itself under the name given, and no file.
    EXPECT_TRUE(a.ExtractFile(1, sortie.c_str(), "sub"));
    EXPECT_TRUE(fs::is_directory(dossier / "out/sub"));
    // The copy goes through a temporary file beside the target, which must be gone once the
    // extraction has succeeded.
    EXPECT_FALSE(fs::exists(dossier / "out/a.dll.partiel"));
}

// Names with accents as archivers store them: marked as UTF-8, in UTF-8 without the mark, in
// the OEM code page (as Windows archivers do, 0x82 for an e acute): the same letters, and
// the same host folder.
TEST_F(CZipArchiveTest, EntryNamesAreReadAsTheLettersTheirArchiverMeant)
{
    const std::string zip = (dossier / "m.zip").string();
    // The literal is split because a \x escape takes every hexadecimal digit that follows:
    // unsplit, the "e" of "es" would be read as part of \xA9.
    EntreeEssai marque("Donn\xC3\xA9"
                       "es/\xC3\xA9t\xC3\xA9.txt",
                       "u");
    marque.utf8 = true;
    ASSERT_TRUE(EcritZip(zip, std::vector<EntreeEssai>{marque,
                                                       {"Donn\xC3\xA9"
                                                        "es/printemps.txt",
                                                        "p"},
                                                       {"Donn\x82"
                                                        "es/hiver.txt",
                                                        "h"}}));
    CZipArchive a;
    ASSERT_TRUE(a.Open(zip.c_str()));
    // Expected names are in Windows-1252, where an e acute is the single byte E9, whichever of the
    // three forms the archive held.
    const char* const noms[] = {"Donn\xE9"
                                "es\\\xE9t\xE9.txt",
                                "Donn\xE9"
                                "es\\printemps.txt",
                                "Donn\xE9"
                                "es\\hiver.txt"};
    for (int i = 0; i < 3; ++i) {
        CZipFileHeader e;
        ASSERT_TRUE(a.GetFileInfo(e, i));
        EXPECT_EQ(e.m_szFileName, CString(noms[i]));
        ASSERT_TRUE(a.ExtractFile(i, (dossier / "out").c_str(), e.m_szFileName));
    }
    EXPECT_EQ(Lit(dossier / "out/Donn\xC3\xA9"
                            "es/\xC3\xA9t\xC3\xA9.txt"),
              "u");
    EXPECT_EQ(Lit(dossier / "out/Donn\xC3\xA9"
                            "es/printemps.txt"),
              "p");
    EXPECT_EQ(Lit(dossier / "out/Donn\xC3\xA9"
                            "es/hiver.txt"),
              "h");
}

TEST_F(CZipArchiveTest, NamesLeavingTheFolderAreRefused)
{
    // A ".." counts as a whole component only, after either separator: "a\..\..\x" is refused,
    // while "..a\b" and "a..\b" merely contain dots and pass.
    for (const char* nom : {"..\\x", "a\\..\\..\\x", "/etc/x", "\\x", "C:\\x", "", "a/../../x"})
        EXPECT_FALSE(NomEntreeSur(nom)) << nom;
    for (const char* nom : {"a", "a\\b.txt", "..a\\b", "a..\\b", "a/b"}) EXPECT_TRUE(NomEntreeSur(nom)) << nom;

    const std::string zip = (dossier / "m.zip").string();
    ASSERT_TRUE(EcritZip(zip, std::vector<EntreeEssai>{{"../evil.txt", "x"}}));
    CZipArchive a;
    ASSERT_TRUE(a.Open(zip.c_str()));
    CZipFileHeader e;
    ASSERT_TRUE(a.GetFileInfo(e, 0));
    EXPECT_FALSE(a.ExtractFile(0, (dossier / "out").c_str(), e.m_szFileName));
    EXPECT_FALSE(fs::exists(dossier / "evil.txt"));

    // A link is marked as such and never written, not even as a file of its target's name.
    ASSERT_TRUE(EcritZip(zip, std::vector<EntreeEssai>{{"lien", "/etc", true}}));
    // The same object is opened again on the rewritten file; its entries must now be those of the
    // new archive.
    ASSERT_TRUE(a.Open(zip.c_str()));
    ASSERT_TRUE(a.GetFileInfo(e, 0));
    EXPECT_TRUE(e.m_bLien);
    EXPECT_FALSE(a.ExtractFile(0, (dossier / "out").c_str(), "lien"));
    // symlink_status looks at the link itself. A plain exists on the path would follow it and miss
    // a link whose target is absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dossier / "out/lien")));
}

TEST_F(CZipArchiveTest, AMissingOrDamagedArchiveDoesNotOpen)
{
    CZipArchive a;
    EXPECT_FALSE(a.Open((dossier / "absent.zip").c_str()));
    std::ofstream((dossier / "faux.zip").string()) << "not a zip archive";
    EXPECT_FALSE(a.Open((dossier / "faux.zip").c_str()));
    EXPECT_TRUE(a.IsClosed());
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_FALSE(a.ExtractFile(0, dossier.c_str(), "x"));

    // A central directory damaged after its first entry: the archive is refused, not taken as
    // the one entry read before the damage.
    const std::string zip = (dossier / "abime.zip").string();
    ASSERT_TRUE(EcritZip(zip, std::vector<EntreeEssai>{{"a.dll", "a"}, {"b.dll", "b"}, {"c.dll", "c"}}));
    std::string octets = Lit(zip);
    const size_t premiere = octets.find("PK\x01\x02");
    const size_t seconde = octets.find("PK\x01\x02", premiere + 1);
    ASSERT_NE(seconde, std::string::npos);
    // Only the second record's signature is spoiled, so a.dll can still be read and the failure
    // comes in the middle of the directory.
    octets[seconde + 2] = 'X';
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << octets;
    EXPECT_FALSE(a.Open(zip.c_str()));
    EXPECT_EQ(a.GetCount(), 0);
}

} // namespace
