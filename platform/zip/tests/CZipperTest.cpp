/*
 * Checks the zip writer and the walking reader together, with the folder and date helpers they
 * rely on. Most tests build a small tree or archive under a temporary root, run the writer or
 * reader on it, then compare entry names or the whole resulting tree with what is expected. A
 * writer's archive is read back only after Ferme, since the file appears under its own name at
 * that point. Some archives come from EcritZip instead, to hold names, links or comments chosen by
 * the test, and python3, where installed, serves as an independent reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"
#include "platform/zip/CUnzipper.h"
#include "platform/zip/CZipArchive.h"
#include "platform/zip/CZipper.h"
#include "platform/zip/DestinationZip.h"
#include "platform/zip/FichiersZip.h"
#include "platform/zip/tests/EcritZip.h"

namespace fs = std::filesystem;

namespace {

class CZipperTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, hence a local array rather than a literal.
        char modele[] = "/tmp/orvanix_zipper_XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        racine = modele;
    }
    void TearDown() override { fs::remove_all(racine); }
    static void Ecrit(const fs::path& p, const std::string& texte)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << texte;
    }
    static std::string Lit(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Every path below the folder (links not followed) with the content of its files.
    static std::map<std::string, std::string> Arbre(const fs::path& dossier)
    {
        std::map<std::string, std::string> arbre;
        // The link test must come first: is_regular_file follows links, so a link to a file would
        // otherwise be recorded with its target's content. Links show as "->" and their target,
        // folders as "/", which lets one map comparison cover names, kinds and contents.
        for (const auto& e : fs::recursive_directory_iterator(dossier))
            arbre[fs::relative(e.path(), dossier).string()] = e.is_symlink() ? "->" + fs::read_symlink(e).string()
                                                              : e.is_regular_file() ? Lit(e.path())
                                                                                    : "/";
        return arbre;
    }
    static std::vector<std::string> Noms(const char* archive)
    {
        std::vector<std::string> noms;
        CUnzipper z(archive);
        InfoFichierZip info;
        // Walks in archive order, so the expected lists also fix the order of entries. An entry
        // whose information cannot be read is left out and makes the comparison fail.
        for (bool ok = z.PremierFichier(); ok; ok = z.FichierSuivant())
            if (z.GetInfoFichier(info)) noms.push_back(info.szNomFichier.str());
        return noms;
    }
    fs::path racine;
};

TEST_F(CZipperTest, AFolderTreeIsStoredUnderItsNameAndExtractedWithItsDates)
{
    Ecrit(racine / "x/Plan/a.ovn", "plan");
    Ecrit(racine / "x/Plan/Texture/t.bmp", std::string(100000, 't')); // many blocks
    Ecrit(racine / "x/Plan/.cache", "hidden");
    // An old date tells a restored time from the time of extraction. It falls on an even second,
    // because DOS times count in steps of two seconds and an odd one would not come back equal.
    utimbuf ancienne{946684800, 946684800}; // 2000-01-01
    utime((racine / "x/Plan/a.ovn").c_str(), &ancienne);

    const std::string archive = (racine / "x/Plan.zip").string();
    {
        CZipper zip(archive.c_str(), (racine / "x").c_str());
        EXPECT_EQ(zip.GetRacine(), CheminWindows((racine / "x").c_str()) + "\\") << "the root gets its backslash";
        ASSERT_TRUE(zip.AjouteRepertoire((racine / "x/Plan").c_str()));
        const InfoArchiveZip info = zip.GetInfo();
        // The dot file is not counted: two files remain, of 4 + 100000 = 100004 bytes, and two
        // folders, Plan itself and Texture.
        EXPECT_EQ(info.nFichiers, 2);
        EXPECT_EQ(info.nRepertoires, 2);
        EXPECT_EQ(info.nOctets, 100004);
        EXPECT_TRUE(zip.Ferme());
    }
    EXPECT_EQ(Noms(archive.c_str()),
              (std::vector<std::string>{"Plan\\", "Plan\\a.ovn", "Plan\\Texture\\", "Plan\\Texture\\t.bmp"}));

    const fs::path sortie = racine / "y";
    // A file already at the target must be overwritten, so its old text may not survive the
    // extraction.
    Ecrit(sortie / "Plan/a.ovn", "older content");
    CUnzipper unzip(archive.c_str());
    // Until another one is set, the output folder is the one that holds the archive.
    EXPECT_EQ(unzip.GetRepertoireSortie(), CheminWindows((racine / "x").c_str()) + "\\");
    // Folder entries count here too: two folders and two files.
    EXPECT_EQ(unzip.GetNombreFichiers(), 4);
    ASSERT_TRUE(unzip.ExtraitVers(sortie.c_str()));
    EXPECT_EQ(Arbre(sortie), (std::map<std::string, std::string>{{"Plan", "/"},
                                                                 {"Plan/a.ovn", "plan"},
                                                                 {"Plan/Texture", "/"},
                                                                 {"Plan/Texture/t.bmp", std::string(100000, 't')}}));
    // The date has gone from the file into the archive and back, both times as local time, so the
    // result does not depend on the time zone.
    EXPECT_EQ(fs::last_write_time(sortie / "Plan/a.ovn"), fs::last_write_time(racine / "x/Plan/a.ovn"));
}

TEST_F(CZipperTest, AnotherToolSeesTheFoldersOfAnArchiveWeWrite)
{
    const std::string python = ChercheProgramme("python3");
    if (python.empty()) GTEST_SKIP() << "python3 is not installed";
    Ecrit(racine / "x/Plan/a.ovn", "plan");
    Ecrit(racine / "x/Plan/Texture/t.bmp", "bmp");
    const std::string archive = (racine / "x/Plan.zip").string();
    {
        CZipper zip(archive.c_str(), (racine / "x").c_str());
        ASSERT_TRUE(zip.AjouteRepertoire((racine / "x/Plan").c_str()));
        // The inner folder is given with mixed separators and with one at each end; the stored
        // name must come out as "Docs/Copies/a.ovn", with neither a leading nor a doubled
        // separator.
        ASSERT_TRUE(zip.AjouteFichierDans((racine / "x/Plan/a.ovn").c_str(), "\\Docs/Copies\\"));
        ASSERT_TRUE(zip.Ferme());
    }
    // Python's is_dir goes by a final '/' in the name, so "=dir" shows that folder entries are
    // stored with forward slashes.
    const std::string script = "import sys, zipfile\n"
                               "z = zipfile.ZipFile(sys.argv[1])\n"
                               "print(' '.join(i.filename + ('=dir' if i.is_dir() else '') for i in z.infolist()))\n"
                               "z.extractall(sys.argv[2])\n";
    std::string sortie;
    ASSERT_EQ(ExecuteProcessusHote(python, {"-c", script, archive, (racine / "y").string()}, sortie), 0) << sortie;
    // Docs and Docs/Copies have no entries of their own: AjouteFichierDans stores just the file,
    // and the extracting tool makes the folders from its name.
    EXPECT_EQ(sortie, "Plan/=dir Plan/a.ovn Plan/Texture/=dir Plan/Texture/t.bmp Docs/Copies/a.ovn\n");
    EXPECT_EQ(Arbre(racine / "y"), (std::map<std::string, std::string>{{"Docs", "/"},
                                                                       {"Docs/Copies", "/"},
                                                                       {"Docs/Copies/a.ovn", "plan"},
                                                                       {"Plan", "/"},
                                                                       {"Plan/a.ovn", "plan"},
                                                                       {"Plan/Texture", "/"},
                                                                       {"Plan/Texture/t.bmp", "bmp"}}));
}

// Archives of ours written before stored their names with backslashes; both readers take them
// as they take '/'.
TEST_F(CZipperTest, ArchivesWrittenWithBackslashesStayReadable)
{
    const std::string archive = (racine / "ancien.zip").string();
    ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{{"Plan\\", ""},
                                                           {"Plan\\P1.ovn", "plan"},
                                                           {"Plan\\Texture\\", ""},
                                                           {"Plan\\Texture\\t.bmp", "bmp"}}));
    const std::vector<std::string> noms = {"Plan\\", "Plan\\P1.ovn", "Plan\\Texture\\", "Plan\\Texture\\t.bmp"};
    EXPECT_EQ(Noms(archive.c_str()), noms);
    CUnzipper z(archive.c_str());
    InfoFichierZip info;
    // Entry 2 is "Plan\Texture\": a final backslash marks a folder as a final '/' does.
    EXPECT_TRUE(z.GetInfoFichier(2, info) && info.bRepertoire);
    // The search ignores case and takes either separator, although the stored name has
    // backslashes.
    EXPECT_TRUE(z.VaAuFichier("plan/texture/T.BMP"));
    // With true, only the last component of each name is compared, so the folder may be left out.
    EXPECT_TRUE(z.VaAuFichier("t.bmp", true));
    ASSERT_TRUE(z.ExtraitVers((racine / "y").c_str()));
    const std::map<std::string, std::string> arbre = {
        {"Plan", "/"}, {"Plan/P1.ovn", "plan"}, {"Plan/Texture", "/"}, {"Plan/Texture/t.bmp", "bmp"}};
    EXPECT_EQ(Arbre(racine / "y"), arbre);

    CZipArchive a;
    ASSERT_TRUE(a.Open(archive.c_str()));
    CZipFileHeader e;
    for (int i = 0; i < a.GetCount(); ++i) {
        ASSERT_TRUE(a.GetFileInfo(e, i));
        EXPECT_EQ(e.m_szFileName.str(), noms[size_t(i)]);
        // Checks the folder mark against the expected name: it must be set exactly for the names
        // that end in a backslash.
        EXPECT_EQ(e.m_bDossier, noms[size_t(i)].back() == '\\') << noms[size_t(i)];
        EXPECT_TRUE(a.ExtractFile(i, (racine / "z").c_str(), e.m_szFileName)) << noms[size_t(i)];
    }
    EXPECT_EQ(Arbre(racine / "z"), arbre);
}

// Accented names as standard archivers store them (marked as UTF-8, or UTF-8 without the
// mark) and as our writer stored them before (Windows-1252, unmarked): the same letters
// inside, the same host folder on extraction, by the walk and by the index the plan import
// uses.
TEST_F(CZipperTest, AccentedNamesAreReadAsTheLettersTheirArchiverMeant)
{
    // The letters in UTF-8 (host names, standard archivers) and in Windows-1252 (inside).
    const std::string donnees = "Donn\u00e9es", ete = "\u00e9t\u00e9.txt";
    // An e acute takes two bytes in UTF-8 and one in Windows-1252, so the folder name has 8 bytes
    // in donnees and 7 in donnees1252. Comparing against both forms shows that a conversion really
    // took place.
    const std::string donnees1252 = Utf8VersCp1252(donnees), ete1252 = Utf8VersCp1252(ete);
    const std::string ancien = (racine / "x/ancien.zip").string();
    fs::create_directories(racine / "x");
    ASSERT_TRUE(EcritZip(ancien, std::vector<EntreeEssai>{{donnees1252 + "/hiver.txt", "h"}}));
    const std::string archive = (racine / "accents.zip").string();
    EntreeEssai marque(donnees + "/" + ete, "u");
    marque.utf8 = true;
    ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{marque, {donnees + "/printemps.txt", "p"}}));

    EXPECT_EQ(Noms(ancien.c_str()), std::vector<std::string>{donnees1252 + "\\hiver.txt"});
    EXPECT_EQ(Noms(archive.c_str()),
              (std::vector<std::string>{donnees1252 + "\\" + ete1252, donnees1252 + "\\printemps.txt"}));
    CUnzipper z(archive.c_str());
    // The ignored case covers accented letters too: the capital E acute must match the small one,
    // which a comparison of ASCII letters alone would miss.
    EXPECT_TRUE(z.VaAuFichier(Utf8VersCp1252("DONN\u00c9ES/\u00c9T\u00c9.TXT").c_str()));
    ASSERT_TRUE(z.ExtraitVers((racine / "y").c_str()));
    const std::map<std::string, std::string> arbre = {
        {donnees, "/"}, {donnees + "/" + ete, "u"}, {donnees + "/printemps.txt", "p"}};
    EXPECT_EQ(Arbre(racine / "y"), arbre);

    std::vector<EntreeIndexZip> index;
    ASSERT_TRUE(z.Indexe(index));
    DestinationZip d((racine / "z").c_str());
    // The largest value leaves no limit that these one-byte entries could reach.
    uint64_t reste = UINT64_MAX;
    for (const EntreeIndexZip& e : index) EXPECT_TRUE(z.ExtraitEntree(e, d, reste)) << e.info.szNomFichier.str();
    EXPECT_EQ(Arbre(racine / "z"), arbre);

    CUnzipper a(ancien.c_str());
    ASSERT_TRUE(a.ExtraitVers((racine / "w").c_str()));
    // The unmarked Windows-1252 bytes are not well-formed UTF-8, so they are read in the code page
    // and the folder on the host still gets its UTF-8 name.
    EXPECT_EQ(Arbre(racine / "w"), (std::map<std::string, std::string>{{donnees, "/"}, {donnees + "/hiver.txt", "h"}}));
}

// The names our writer stores with letters beyond ASCII are marked as UTF-8: another tool,
// the module installer's reader (which takes unmarked names for the OEM code page) and our
// own reader all see the letters; a plain ASCII name stays unmarked.
TEST_F(CZipperTest, AccentedNamesWeWriteAreSeenByEveryReader)
{
    // The euro sign is byte 80 in Windows-1252 but has no place in Latin-1, so a conversion that
    // confused the two would fail here.
    const std::string donnees = "Donn\u00e9es \u20ac", ete = "\u00e9t\u00e9.txt";
    Ecrit(racine / "x" / donnees / ete, "e");
    Ecrit(racine / "x/plain.txt", "p");
    const std::string archive = (racine / "x/accents.zip").string();
    {
        CZipper zip(archive.c_str(), (racine / "x").c_str());
        ASSERT_TRUE(zip.AjouteRepertoire(CheminWindows((racine / "x" / donnees).c_str())));
        ASSERT_TRUE(zip.AjouteFichier(CheminWindows((racine / "x/plain.txt").c_str())));
        ASSERT_TRUE(zip.Ferme());
    }
    // Both readers must give these Windows-1252 names, although the archive stores the accented
    // ones in UTF-8.
    const std::vector<std::string> noms = {Utf8VersCp1252(donnees) + "\\", Utf8VersCp1252(donnees + "\\" + ete),
                                           "plain.txt"};
    EXPECT_EQ(Noms(archive.c_str()), noms);
    CZipArchive a;
    ASSERT_TRUE(a.Open(archive.c_str()));
    ASSERT_EQ(a.GetCount(), 3);
    for (int i = 0; i < a.GetCount(); ++i) {
        CZipFileHeader e;
        ASSERT_TRUE(a.GetFileInfo(e, i));
        EXPECT_EQ(e.m_szFileName.str(), noms[size_t(i)]);
    }
    CUnzipper z(archive.c_str());
    InfoFichierZip info;
    ASSERT_TRUE(z.GetInfoFichier(2, info));
    // Bit 11 of the general purpose flags says that a name is in UTF-8. Entry 2 is plain.txt,
    // whose ASCII bytes read the same either way.
    EXPECT_EQ(info.dwFlags & (1u << 11), 0u) << "an ASCII name is stored as before";

    const std::string python = ChercheProgramme("python3");
    // The skip comes after the checks on our own readers, so those run even where Python is
    // absent.
    if (python.empty()) GTEST_SKIP() << "python3 is not installed";
    // The names are encoded explicitly and written to the byte stream, so the output is UTF-8
    // whatever the locale of the child process.
    const std::string script = "import sys, zipfile\n"
                               "z = zipfile.ZipFile(sys.argv[1])\n"
                               "sys.stdout.buffer.write('|'.join(i.filename for i in z.infolist()).encode())\n";
    std::string sortie;
    ASSERT_EQ(ExecuteProcessusHote(python, {"-c", script, archive}, sortie), 0) << sortie;
    EXPECT_EQ(sortie, donnees + "/|" + donnees + "/" + ete + "|plain.txt");
}

TEST_F(CZipperTest, FilesOutsideTheRootOrAboveItAreNotAdded)
{
    Ecrit(racine / "x/a.txt", "a");
    Ecrit(racine / "autre/b.txt", "b");
    // No root is given, so the archive's own folder, x, serves as root and relative names start
    // from there.
    CZipper zip((racine / "x/z.zip").c_str());
    // These climb out of x towards a file that exists, so the first is refused for where it leads
    // and not because nothing is there. The next two hide the ".." behind another component.
    EXPECT_FALSE(zip.AjouteFichier("..\\autre\\b.txt"));
    EXPECT_FALSE(zip.AjouteFichier("x\\..\\..\\autre\\b.txt"));
    EXPECT_FALSE(zip.AjouteFichier(".\\..\\autre\\b.txt"));
    EXPECT_FALSE(zip.AjouteFichier((racine / "autre/b.txt").c_str()));
    EXPECT_TRUE(zip.AjouteFichier(".\\a.txt"));
    EXPECT_TRUE(zip.AjouteFichier((racine / "autre/b.txt").c_str(), true)) << "leaf name only";
    EXPECT_TRUE(zip.AjouteFichierDans((racine / "x/a.txt").c_str(), "\\Docs"));
    // A drive in the inner folder would give an absolute entry name, so the file is refused even
    // though it lies under the root.
    EXPECT_FALSE(zip.AjouteFichierDans((racine / "x/a.txt").c_str(), "C:\\Docs"));
    // Refused files leave the totals alone: only the three accepted ones count.
    EXPECT_EQ(zip.GetInfo().nFichiers, 3);
    zip.Ferme();
    EXPECT_EQ(Noms((racine / "x/z.zip").c_str()), (std::vector<std::string>{"a.txt", "b.txt", "Docs\\a.txt"}));
}

TEST_F(CZipperTest, AnAppendedArchiveFollowsTheFileOnlyWhenItExists)
{
    Ecrit(racine / "a.txt", "a");
    const std::string archive = (racine / "new.zip").string();
    // Appending is asked for while no file exists yet; a new archive must then be started instead
    // of the opening failing.
    CZipper zip(archive.c_str(), nullptr, true);
    ASSERT_TRUE(zip.AjouteFichier("a.txt"));
    ASSERT_TRUE(zip.Ferme());
    // minizip's create-after mode writes a whole archive after the bytes already there.
    const std::string avant = Lit(archive);
    // The same object is opened again after Ferme, this time on an existing file.
    ASSERT_TRUE(zip.Ouvre(archive.c_str(), nullptr, true));
    ASSERT_TRUE(zip.AjouteFichier("a.txt"));
    ASSERT_TRUE(zip.Ferme());
    // The earlier bytes must remain untouched as a prefix, with the second archive after them.
    EXPECT_EQ(Lit(archive).compare(0, avant.size(), avant), 0);
    EXPECT_GT(Lit(archive).size(), avant.size());
}

TEST_F(CZipperTest, AnArchiveReplacesItsOldFileOnlyOnceClosedWhole)
{
    Ecrit(racine / "a.txt", std::string(300000, 'a'));
    const std::string archive = (racine / "z.zip").string();
    {
        CZipper zip(archive.c_str());
        ASSERT_TRUE(zip.AjouteFichier("a.txt"));
        ASSERT_TRUE(zip.Ferme());
    }
    const std::string ancienne = Lit(archive);
    // Midway, the old archive is whole; a process stopped there leaves it so.
    for (const bool arret : {true, false}) {
        SCOPED_TRACE(arret ? "stopped midway" : "closed");
        // Rewritten before the fork, so that the child finds the file ready when it adds it.
        Ecrit(racine / "b.txt", arret ? "b" : "bb");
        // The writer runs in a child process so that it can be cut off for real. The child leaves
        // through _exit, which runs no destructors: an unclosed CZipper gets no chance to finish
        // its archive, and the child never reaches the fixture's TearDown, which would delete the
        // folder the parent still uses.
        const pid_t enfant = fork();
        if (enfant == 0) {
            CZipper zip(archive.c_str());
            const bool ajoute = zip.AjouteFichier("b.txt") && zip.AjouteFichier("a.txt");
            // Both entries have been added but Ferme has not run, so the old bytes must still be
            // at the archive's path. Status 2 reports a failure here, and 3 a failure to close.
            if (!ajoute || Lit(archive) != ancienne) _exit(2);
            _exit(arret ? 0 : zip.Ferme() ? 0 : 3);
        }
        int statut = 0;
        ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
        // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first; a
        // child killed by a signal fails the test as well.
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
        if (arret) {
            EXPECT_EQ(Lit(archive), ancienne);
        } else {
            EXPECT_EQ(Noms(archive.c_str()), (std::vector<std::string>{"b.txt", "a.txt"}));
        }
    }
    // A folder by the archive's name is no archive to replace.
    fs::create_directory(racine / "dossier.zip");
    EXPECT_FALSE(CZipper().Ouvre((racine / "dossier.zip").c_str()));
    EXPECT_TRUE(fs::is_directory(racine / "dossier.zip"));
    // An archive that cannot be started beside its file (the folder refuses new files)
    // leaves it too.
    if (::geteuid() != 0) {
        // Root passes over permission bits, so this case is left to other users. Without write
        // permission on the folder no new file can be made in it, while the existing archive stays
        // readable.
        fs::permissions(racine, fs::perms::owner_read | fs::perms::owner_exec);
        CZipper zip;
        EXPECT_FALSE(zip.Ouvre(archive.c_str()));
        // Write permission comes back before the checks, as TearDown could not empty the folder
        // without it.
        fs::permissions(racine, fs::perms::owner_all);
        EXPECT_EQ(Noms(archive.c_str()), (std::vector<std::string>{"b.txt", "a.txt"}));
    }
}

TEST_F(CZipperTest, EntriesAreFoundByExtensionAndByNameWithoutRegardToCase)
{
    const std::string archive = (racine / "a.zip").string();
    ASSERT_TRUE(EcritZip(
        archive,
        std::vector<EntreeEssai>{{"Plan/", ""}, {"Plan/P1.OVN", "1"}, {"Plan/m.kin", "k"}, {"Plan/sub/p2.ovn", "2"}}));
    CUnzipper z(archive.c_str());
    InfoFichierZip info;
    // The extension is given without its dot and compared without regard to case: "ovn" finds
    // P1.OVN. The folder entry before it is passed over.
    ASSERT_TRUE(z.PremierFichier("ovn"));
    ASSERT_TRUE(z.GetInfoFichier(info));
    EXPECT_EQ(info.szNomFichier, CString("Plan\\P1.OVN"));
    // The search goes on from the current entry, so m.kin is skipped and the next match is p2.ovn;
    // after that the walk ends with false.
    ASSERT_TRUE(z.FichierSuivant("ovn"));
    EXPECT_TRUE(z.GetInfoFichier(info) && info.szNomFichier == CString("Plan\\sub\\p2.ovn"));
    EXPECT_FALSE(z.FichierSuivant("ovn"));
    EXPECT_FALSE(z.PremierFichier("xyz"));

    EXPECT_TRUE(z.VaAuFichier("plan\\M.KIN"));
    EXPECT_TRUE(z.VaAuFichier("plan/p1.ovn"));
    // Without the second argument the whole stored name must match, and here it is
    // "Plan\sub\p2.ovn".
    EXPECT_FALSE(z.VaAuFichier("P2.OVN"));
    ASSERT_TRUE(z.VaAuFichier("P2.OVN", true));
    EXPECT_TRUE(z.GetInfoFichier(info) && info.szNomFichier == CString("Plan\\sub\\p2.ovn"));
    EXPECT_TRUE(z.GetInfoFichier(0, info) && info.bRepertoire);
    // Four entries have indexes 0 to 3, so 4 and -1 are both out of range and must be refused.
    EXPECT_FALSE(z.VaAuFichier(4));
    EXPECT_FALSE(z.VaAuFichier(-1));
}

TEST_F(CZipperTest, AnEntryCommentLongerThanItsRoomIsCutToIt)
{
    const std::string archive = (racine / "c.zip").string();
    ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{{"a.txt", "a", false, std::string(300, 'c')},
                                                           {"b.txt", "b", false, "court"}}));
    CUnzipper z(archive.c_str());
    InfoFichierZip info;
    ASSERT_TRUE(z.GetInfoFichier(0, info));
    // Of the 300 characters the first 255 are kept, and the entry still reads successfully.
    EXPECT_EQ(info.szCommentaire.str(), std::string(255, 'c'));
    // The same structure is filled again: the short comment must fully replace the 255 characters
    // left by the entry before.
    ASSERT_TRUE(z.GetInfoFichier(1, info));
    EXPECT_EQ(info.szCommentaire, CString("court"));
}

TEST_F(CZipperTest, HostileEntriesChangeNothingOutsideTheDestination)
{
    const fs::path dest = racine / "dest";
    const fs::path dehors = racine / "dehors";
    Ecrit(dehors / "victime.txt", "intact");
    fs::create_directories(dest);
    // Through this link "sortie/nouveau.txt" would land in dehors, although its name holds no
    // "..": checking the name alone is not enough, the resolved path has to be checked too.
    fs::create_directory_symlink(dehors, dest / "sortie"); // a link already in the destination
    fs::create_symlink(dehors / "victime.txt", dest / "lien.txt");
    // The snapshot covers the whole root, both the destination and the folder outside it, and is
    // taken before any archive is written there.
    const auto avant = Arbre(racine);

    struct Cas {
        const char* nom;
        bool lien;
    };
    const Cas cas[] = {
        {"../victime.txt", false},
        {"Plan/../../dehors/victime.txt", false},
        {"/tmp/victime.txt", false},
        {"\\victime.txt", false},
        {"C:\\victime.txt", false},
        {"sortie/victime.txt", false},
        {"sortie/nouveau.txt", false},
        {"Plan/lien", true},
        {"sortie/", false},
    };
    for (const Cas& c : cas) {
        const std::string archive = (racine / "h.zip").string();
        fs::remove(archive);
        // A link entry holds its target as its content. From dest/Plan, "../../dehors" would lead
        // to the outside folder.
        ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{{c.nom, c.lien ? "../../dehors" : "piege", c.lien}}));
        CUnzipper z(archive.c_str());
        ASSERT_TRUE(z.PremierFichier());
        // Extracting a refused entry by itself reports failure, whereas extracting the whole
        // archive passes over it and still succeeds.
        EXPECT_FALSE(z.ExtraitFichier(dest.c_str())) << c.nom;
        EXPECT_TRUE(z.ExtraitVers(dest.c_str())) << c.nom;
        // The archive lies inside the root, so it must go before the tree is compared with the
        // snapshot.
        fs::remove(archive);
        // Equality also shows that a refusal leaves nothing behind in the destination: "Plan/lien"
        // must not even create its Plan folder.
        EXPECT_EQ(Arbre(racine), avant) << c.nom;
    }

    // A file entry over an existing link replaces the link, never what it points to.
    const std::string archive = (racine / "h.zip").string();
    ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{{"lien.txt", "nouveau"}}));
    CUnzipper z(archive.c_str());
    // The new file is renamed over lien.txt, which replaces the link itself; opening the path for
    // writing would have followed it into victime.txt.
    ASSERT_TRUE(z.PremierFichier() && z.ExtraitFichier(dest.c_str()));
    EXPECT_FALSE(fs::is_symlink(dest / "lien.txt"));
    EXPECT_EQ(Lit(dest / "lien.txt"), "nouveau");
    EXPECT_EQ(Lit(dehors / "victime.txt"), "intact");
}

TEST_F(CZipperTest, ADamagedEntryLeavesNoFile)
{
    const std::string archive = (racine / "a.zip").string();
    ASSERT_TRUE(EcritZip(archive, std::vector<EntreeEssai>{{"Plan/a.txt", std::string(5000, 'a')}}));
    // Spoil a byte of the deflated data: the CRC check fails.
    std::string octets = Lit(archive);
    // A local header has 30 fixed bytes, followed by the name. "Plan/a.txt" has 10 characters, so
    // the data starts at offset 40 and the byte changed is at 43.
    const size_t debut = 30 + std::string("Plan/a.txt").size();
    // An exclusive or with a nonzero value changes the byte whatever it was.
    octets[debut + 3] = char(octets[debut + 3] ^ 0x55);
    std::ofstream(archive, std::ios::binary) << octets;
    CUnzipper z(archive.c_str());
    ASSERT_TRUE(z.PremierFichier());
    EXPECT_FALSE(z.ExtraitFichier((racine / "out").c_str()));
    // The parent folder was made before the copy failed and stays, but neither the target nor the
    // temporary file beside it may remain.
    EXPECT_TRUE(fs::is_empty(racine / "out/Plan"));
}

TEST_F(CZipperTest, FoldersAreCreatedWithTheirParentsButNotOverFiles)
{
    EXPECT_FALSE(CreeRepertoireRecursif(""));
    EXPECT_TRUE(CreeRepertoireRecursif((racine / "a/b/c").c_str()));
    EXPECT_TRUE(fs::is_directory(racine / "a/b/c"));
    // A folder that already exists counts as success, so the call may be repeated.
    EXPECT_TRUE(CreeRepertoireRecursif((racine / "a/b/c").c_str()));
    Ecrit(racine / "f", "x");
    EXPECT_FALSE(CreeRepertoireRecursif((racine / "f").c_str()));
    // "f/g" does not exist, so the recursion turns to its parent "f", finds a file there and fails
    // before anything is created.
    EXPECT_FALSE(CreeRepertoireRecursif((racine / "f/g").c_str()));
    EXPECT_FALSE(CreeRepertoireParent("sansbarre.txt"));
    // Only the part before the last separator is made: p and q become folders, and r.txt is not
    // created.
    EXPECT_TRUE(CreeRepertoireParent((racine / "p/q/r.txt").c_str()));
    EXPECT_TRUE(fs::is_directory(racine / "p/q"));

    CUnzipper z;
    EXPECT_FALSE(z.SetRepertoireSortie((racine / "f").c_str()));
    // Setting the output folder also creates it with its parents, which is why a path taken by a
    // file is refused above.
    EXPECT_TRUE(z.SetRepertoireSortie((racine / "s/t").c_str()));
    EXPECT_TRUE(fs::is_directory(racine / "s/t"));
    EXPECT_FALSE(z.Ouvre(""));
    EXPECT_FALSE(z.Ouvre((racine / "f").c_str()));
    // After failed openings the reader holds no archive: it counts no entries and refuses to
    // extract.
    EXPECT_EQ(z.GetNombreFichiers(), 0);
    EXPECT_FALSE(z.ExtraitVers((racine / "s").c_str()));
}

TEST_F(CZipperTest, DosDateTimesGoBothWays)
{
    Ecrit(racine / "f", "x");
    std::tm t{};
    t.tm_year = 2019 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 17;
    t.tm_hour = 13;
    t.tm_min = 45;
    t.tm_sec = 30;
    const uint32_t dos = DateHeureDos(t);
    // The year counts from 1980, so 2019 gives 39, and June is 5 in tm but 6 in the DOS form.
    EXPECT_EQ(dos >> 16, uint32_t((39 << 9) | (6 << 5) | 17));
    // Seconds are stored halved, 30 as 15. The even value lets the round trip below come back
    // exact; 31 would return as 30.
    EXPECT_EQ(dos & 0xFFFF, uint32_t((13 << 11) | (45 << 5) | 15));
    ASSERT_TRUE(AppliqueDateFichier((racine / "f").c_str(), dos));
    struct stat etat {};
    ASSERT_EQ(::stat((racine / "f").c_str(), &etat), 0);
    // The stamp was set as local time and is read back as local time, so it must equal the
    // starting value in whatever time zone the test runs.
    EXPECT_EQ(DateHeureDosFichier(etat), dos);
}

} // namespace
