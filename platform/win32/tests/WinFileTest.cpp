/*
 * Checks the layer that lets Windows paths and C runtime open modes work on the host file system.
 * Paths are mapped by drive letter, separator, letter case and code page; the open, access and
 * stat tests then go through that mapping. Files are prepared by host path and opened by Windows
 * path, and written results are read back raw, so that a translation cannot hide an error.
 */
#include "platform/win32/WinFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcrivainRaccourci.h"

namespace {

// Leaves the stream open; the caller closes it.
std::string LitTout(FILE* f)
{
    std::string r;
    char tampon[1000];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) r.append(tampon, n);
    return r;
}

// Opens the host path directly in binary mode, so CR bytes show as stored; a missing file gives
// "<absent>", which differs from an empty one.
std::string LitHote(const std::string& chemin)
{
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return "<absent>";
    std::string r = LitTout(f);
    std::fclose(f);
    return r;
}

} // namespace

class WinFileTest : public testing::Test {
protected:
    DossierTemporaire dossier;
};

TEST_F(WinFileTest, HostPathMapsDriveSeparatorsAndCase)
{
    dossier.CreeDossier("Data/Plans");
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("Data/Plans/p1.ovn"), "x"));
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("caf\xC3\xA9.txt"), "x")); // "café.txt" in UTF-8
    const std::string r = dossier.Racine();
    struct Cas {
        const char* stocke;
        std::string hote;
    };
    // Parts that exist take the case they have on disk, and parts that do not keep the case given:
    // "T:\data\absent\x.ovn" gives "Data/absent/x.ovn". Code page bytes become UTF-8, and case is
    // ignored for accented letters too. An unmapped drive gives an empty path.
    const Cas cas[] = {
        {"T:\\Data\\Plans\\p1.ovn", r + "/Data/Plans/p1.ovn"},
        {"t:\\data\\PLANS\\P1.OVN", r + "/Data/Plans/p1.ovn"},
        {"T:/Data\\plans/p1.ovn", r + "/Data/Plans/p1.ovn"},
        {"T:\\DATA\\Plans\\nouveau.ovn", r + "/Data/Plans/nouveau.ovn"},
        {"T:\\data\\absent\\x.ovn", r + "/Data/absent/x.ovn"},
        {"T:Data", r + "/Data"},
        {"T:", r},
        {"T:\\Data\\", r + "/Data/"},
        {"T:\\caf\xE9.txt", r + "/caf\xC3\xA9.txt"},
        {"T:\\CAF\xC9.TXT", r + "/caf\xC3\xA9.txt"},
        {"Q:\\Data\\p1.ovn", ""},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(CheminHote(c.stocke).str(), c.hote) << c.stocke;
}

TEST_F(WinFileTest, DriveCIsTheRootUnlessTheTableNamesIt)
{
    EXPECT_EQ(CheminHote("C:\\").str(), "/");
    EXPECT_EQ(CheminHote("\\tmp").str(), "/tmp");
    EXPECT_EQ(RacineLecteur('c').str(), "/");
    // The setting replaces the whole table for the rest of the test, so T: is gone below. The
    // slash ending the root of C: is dropped.
    const ReglageEnvironnement lecteurs("ORVANIX_DRIVES", ("C=" + dossier.Racine() + "/;D=/mnt/d").c_str());
    EXPECT_EQ(RacineLecteur('C').str(), dossier.Racine());
    EXPECT_EQ(RacineLecteur('d').str(), "/mnt/d");
    EXPECT_EQ(RacineLecteur('T').str(), "");
}

TEST_F(WinFileTest, WindowsPathOfHostPathUsesLongestDrive)
{
    // The root of C: also contains this folder, but the longer root of T: has to win.
    EXPECT_EQ(CheminWindows((dossier.Racine() + "/a/b.txt").c_str()).str(), "T:\\a\\b.txt");
    EXPECT_EQ(CheminWindows(dossier.Racine().c_str()).str(), "T:\\");
    EXPECT_EQ(CheminWindows("/usr/caf\xC3\xA9").str(), "C:\\usr\\caf\xE9");
    // A relative path gets no drive, only its separators change.
    EXPECT_EQ(CheminWindows("rel/x").str(), "rel\\x");
}

TEST_F(WinFileTest, ACommandLinePathIsTakenInEitherForm)
{
    // As a shell types it (UTF-8), or as a program of the suite hands a stored path on.
    EXPECT_EQ(CheminArgument((dossier.Racine() + "/caf\xC3\xA9 b/x.ncp").c_str()).str(), "T:\\caf\xE9 b\\x.ncp");
    // Here 0xE9 is followed by a space, which is not well-formed UTF-8, so the text is taken as
    // already being in the stored form.
    EXPECT_EQ(CheminArgument("T:\\caf\xE9 b\\x.ncp").str(), "T:\\caf\xE9 b\\x.ncp");
    EXPECT_EQ(CheminArgument("C:\\plain\\x.kin").str(), "C:\\plain\\x.kin");
    EXPECT_EQ(CheminArgument(nullptr).str(), "");
}

TEST_F(WinFileTest, TextReadDropsCrOfCrLfOnly)
{
    // Only the CR directly before an LF goes: "\r\r\n" keeps its first CR, and a lone CR stays
    // even at the end of the file.
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("t.txt"), "a\r\nb\r\n\rc\r\r\nd\r"));
    for (const char* mode : {"rt", "r"}) {
        FILE* f = WinFopen("T:\\t.txt", mode);
        ASSERT_NE(f, nullptr) << mode;
        EXPECT_EQ(LitTout(f), "a\nb\n\rc\r\nd\r") << mode;
        std::fclose(f);
    }
    FILE* f = WinFopen("T:\\t.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LitTout(f), "a\r\nb\r\n\rc\r\r\nd\r");
    std::fclose(f);
}

TEST_F(WinFileTest, TextReadHandlesCrLfAcrossBufferBoundaries)
{
    // CR LF pairs around every offset near the reader's 64 KiB block.
    std::string brut, attendu;
    // Each round adds one character to the expected text, and one or two bytes to the file. The
    // run of consecutive pairs leaves no ordinary character between line ends.
    for (int i = 0; i < 70000; ++i) {
        if (i % 997 == 0 || (i >= 65530 && i <= 65540)) {
            brut += "\r\n";
            attendu += "\n";
        } else {
            brut += char('a' + i % 26);
            attendu += char('a' + i % 26);
        }
    }
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("grand.txt"), brut));
    FILE* f = WinFopen("T:\\grand.txt", "rt");
    ASSERT_NE(f, nullptr);
    std::string lu;
    // Must be an int, so that EOF stays distinct from every byte value.
    int c;
    while ((c = std::fgetc(f)) != EOF) lu += char(c);
    std::fclose(f);
    EXPECT_EQ(lu, attendu);
}

TEST_F(WinFileTest, TextStreamWorksWithFormattedReadsAndSeeks)
{
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("n.txt"), "12 3.5\r\nligne deux\r\nfin\r\n"));
    FILE* f = WinFopen("T:\\n.txt", "rt");
    ASSERT_NE(f, nullptr);
    int entier = 0;
    double reel = 0;
    // The scan stops right after the number, so the next fgets gets only the rest of that line,
    // "\n".
    ASSERT_EQ(std::fscanf(f, "%d %lf", &entier, &reel), 2);
    EXPECT_EQ(entier, 12);
    EXPECT_EQ(reel, 3.5);
    char ligne[64];
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "\n");
    // Taken at the start of the second line, to be returned to after the end of the file has been
    // reached.
    long position = std::ftell(f);
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "ligne deux\n");
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "fin\n");
    EXPECT_EQ(std::fgets(ligne, sizeof ligne, f), nullptr);

    ASSERT_EQ(std::fseek(f, position, SEEK_SET), 0);
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "ligne deux\n");
    std::rewind(f);
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "12 3.5\n");
    ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
    // Positions count the translated text: 7 + 11 + 4 = 22 characters, not the 25 bytes stored.
    EXPECT_EQ(std::ftell(f), long(std::strlen("12 3.5\nligne deux\nfin\n")));
    std::fclose(f);
}

TEST_F(WinFileTest, TextUpdateModeWritesAtTheReadPosition)
{
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("u.txt"), "un\r\ndeux\r\n"));
    FILE* f = WinFopen("T:\\u.txt", "r+t");
    ASSERT_NE(f, nullptr);
    char ligne[16];
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    // C requires a positioning call between reading and writing on an update stream, even one that
    // moves nowhere.
    ASSERT_EQ(std::fseek(f, 0, SEEK_CUR), 0);
    std::fputs("DE", f);
    std::fclose(f);
    // Three characters were read but four bytes lie before "deux", so the write must land at byte
    // 4; the CRs around it survive.
    EXPECT_EQ(LitHote(dossier.Hote("u.txt")), "un\r\nDEux\r\n");
}

TEST_F(WinFileTest, WriteModesWriteLfAndAppend)
{
    FILE* f = WinFopen("T:\\w.txt", "wt");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "a\nb\n");
    std::fclose(f);
    // The name in another case must reach the existing file, not create a second one beside it.
    f = WinFopen("T:\\W.TXT", "a");
    ASSERT_NE(f, nullptr);
    std::fputs("c\n", f);
    std::fclose(f);
    EXPECT_EQ(LitHote(dossier.Hote("w.txt")), "a\nb\nc\n");

    // Opening for writing empties the file, and binary mode stores the CR as given.
    f = WinFopen("T:\\w.txt", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite("x\r\n", 1, 3, f);
    std::fclose(f);
    EXPECT_EQ(LitHote(dossier.Hote("w.txt")), "x\r\n");
}

TEST_F(WinFileTest, OpenFailsForFoldersBadModesAndUnmappedDrives)
{
    dossier.CreeDossier("sous");
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("f.txt"), "x"));
    // On Linux a plain fopen can open a folder for reading, so the refusal has to come from
    // WinFopen.
    EXPECT_EQ(WinFopen("T:\\sous", "r"), nullptr);
    EXPECT_EQ(WinFopen("T:\\sous", "rb"), nullptr);
    EXPECT_EQ(WinFopen("T:\\f.txt", "q"), nullptr);
    EXPECT_EQ(WinFopen("T:\\f.txt", ""), nullptr);
    EXPECT_EQ(WinFopen("T:\\absent.txt", "r"), nullptr);
    EXPECT_EQ(WinFopen("Q:\\f.txt", "w"), nullptr);
    EXPECT_EQ(WinFopen(nullptr, "r"), nullptr);
    // Extra letters and a ccs part after a valid mode are accepted.
    FILE* f = WinFopen("T:\\f.txt", "rtc, ccs=UNICODE");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST_F(WinFileTest, WideOpenConvertsThePath)
{
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("caf\xC3\xA9.txt"), "l1\r\nl2\r\n"));
    // The wide capital É has to match the é stored in UTF-8 on disk.
    FILE* f = WinWfopen(L"T:\\CAF\u00C9.txt", L"rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LitTout(f), "l1\nl2\n");
    std::fclose(f);
    EXPECT_EQ(WinWfopen(L"T:\\absent.txt", L"r"), nullptr);
}

TEST_F(WinFileTest, AccessAndStatGoThroughTheSeam)
{
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("Stat.bin"), "12345"));
    dossier.CreeDossier("Rep");
    // Modes follow the C runtime: 0 asks for existence, 4 for reading, 6 for reading and writing.
    // A folder passes the existence check.
    EXPECT_EQ(WinAccess("T:\\stat.bin", 0), 0);
    EXPECT_EQ(WinAccess("T:\\stat.bin", 4), 0);
    EXPECT_EQ(WinAccess("T:\\rep", 0), 0);
    EXPECT_EQ(WinAccess("T:\\absent", 0), -1);
    EXPECT_EQ(WinAccess("Q:\\stat.bin", 0), -1);
    EXPECT_EQ(WinAccessW(L"T:\\STAT.BIN", 6), 0);
    struct stat st;
    ASSERT_EQ(WinStat("T:\\STAT.bin", &st), 0);
    EXPECT_EQ(st.st_size, 5);
    // Folders are found as well, and told apart by their mode bits.
    ASSERT_EQ(WinStat("T:\\rep", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(WinStat("T:\\absent", &st), -1);
}
