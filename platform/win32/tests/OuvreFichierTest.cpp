/*
 * Checks opening, probing and resolving files whose paths may pass through Windows shortcuts (.lnk
 * files), and splitting paths into folder and leaf. The fixture builds a small tree in a temporary
 * folder that the code under test sees as drive T:. Its tests write files and shortcuts by host
 * path, then ask for them by Windows path. The tests of extension, splitting and parent folder
 * work on strings alone and need no files.
 */
#include "platform/win32/OuvreFichier.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcrivainRaccourci.h"

namespace {

// Reads from the current position to the end and closes the stream, so the caller must neither use
// nor close it afterwards. The stream must not be null.
std::string LitTout(FILE* f)
{
    std::string r;
    char tampon[256];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) r.append(tampon, n);
    std::fclose(f);
    return r;
}

// Bytes of a shortcut in which only the local target path is set; the other fields keep their
// defaults.
std::string Raccourci(const char* cible)
{
    RaccourciTest r;
    r.cheminLocal = cible;
    return OctetsRaccourci(r);
}

} // namespace

// T:\reel holds plans\p1.ovn; shortcuts elsewhere point into it.
class OuvreFichierTest : public testing::Test {
protected:
    // The file ends in CR LF so that a text read ("plan\n") and a binary read ("plan\r\n") can be
    // told apart.
    void SetUp() override
    {
        dossier.CreeDossier("reel/plans");
        dossier.CreeDossier("data");
        ASSERT_TRUE(EcritFichierHote(dossier.Hote("reel/plans/p1.ovn"), "plan\r\n"));
    }
    // The first argument is a host path below the temporary folder, .lnk included; the second is a
    // Windows path. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Lien(const std::string& relatif, const char* cible)
    {
        ASSERT_TRUE(EcritFichierHote(dossier.Hote(relatif), Raccourci(cible)));
    }
    DossierTemporaire dossier;
};

TEST_F(OuvreFichierTest, OpensThroughShortcutAtAnyFolderLevel)
{
    Lien("archive.lnk", "T:\\reel");
    Lien("data/plans.lnk", "T:\\reel\\plans");
    Lien("seul.ovn.lnk", "T:\\reel\\plans\\p1.ovn");
    // The same file by four ways: directly, through a folder shortcut at the root, through one a
    // level lower, and through a shortcut to the file itself, found by adding .lnk to the name
    // asked for.
    for (const char* chemin :
         {"T:\\reel\\plans\\p1.ovn", "T:\\archive\\plans\\p1.ovn", "T:\\data\\plans\\p1.ovn", "T:\\seul.ovn"}) {
        FILE* f = OuvreFichier(chemin, "rt");
        ASSERT_NE(f, nullptr) << chemin;
        EXPECT_EQ(LitTout(f), "plan\n") << chemin;
    }
    // Resolving the folder is not enough, the leaf must exist too; a folder with neither a
    // directory nor a shortcut, and a null path, also give null.
    EXPECT_EQ(OuvreFichier("T:\\archive\\plans\\absent.ovn", "rt"), nullptr);
    EXPECT_EQ(OuvreFichier("T:\\autre\\plans\\p1.ovn", "rt"), nullptr);
    EXPECT_EQ(OuvreFichier(nullptr, "rt"), nullptr);
}

TEST_F(OuvreFichierTest, WritesThroughAFolderShortcut)
{
    Lien("archive.lnk", "T:\\reel");
    // The file does not exist yet, so the folder shortcut has to be followed even though the leaf
    // cannot be found. Reading it back by its real path proves where it was created.
    FILE* f = OuvreFichier("T:\\archive\\plans\\neuf.txt", "wt");
    ASSERT_NE(f, nullptr);
    std::fputs("x\n", f);
    std::fclose(f);
    FILE* g = OuvreFichier("T:\\reel\\plans\\neuf.txt", "rb");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(LitTout(g), "x\n");
}

TEST_F(OuvreFichierTest, ResolvesShortcutPartsOfAPath)
{
    Lien("archive.lnk", "T:\\reel");
    Lien("data/f.ovn.lnk", "T:\\reel\\plans\\p1.ovn");
    Lien("data/g.lnk", "T:\\reel\\plans\\p1.ovn");
    Lien("data/k.LNK.lnk", "T:\\reel\\plans\\p1.ovn");
    struct Cas {
        const char* chemin;
        const char* resolu;
    };
    // Where nothing can be resolved the path comes back unchanged. A folder shortcut is replaced
    // even if what follows is missing: archive\absent\x.ovn becomes reel\absent\x.ovn.
    const Cas cas[] = {
        {"T:\\reel\\plans\\p1.ovn", "T:\\reel\\plans\\p1.ovn"},
        {"T:\\archive\\plans\\p1.ovn", "T:\\reel\\plans\\p1.ovn"},
        {"T:\\archive\\absent\\x.ovn", "T:\\reel\\absent\\x.ovn"},
        {"T:\\data\\f.ovn", "T:\\reel\\plans\\p1.ovn"},
        {"T:\\data\\g.lnk", "T:\\data\\g.lnk"},         // a readable shortcut is a readable path
        {"T:\\data\\k.LNK", "T:\\reel\\plans\\p1.ovn"}, // not "lnk" exactly: ".lnk" added
        {"T:\\data\\k.lnk", "T:\\data\\k.lnk"},         // names itself, and is missing
        {"T:\\nulle\\part.ovn", "T:\\nulle\\part.ovn"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ResoudCheminRaccourci(c.chemin).str(), c.resolu) << c.chemin;
}

TEST_F(OuvreFichierTest, WideOpenerTriesTheShortcutFirst)
{
    // With no shortcut beside it, the file itself is opened.
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("data/f.txt"), "direct\r\n"));
    FILE* f = OuvreFichierUnicode("T:\\data\\f.txt", "rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LitTout(f), "direct\n");

    // Both f.txt and f.txt.lnk exist from here on, and the shortcut wins.
    Lien("data/f.txt.lnk", "T:\\reel\\plans\\p1.ovn");
    f = OuvreFichierUnicode("T:\\data\\f.txt", "rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LitTout(f), "plan\n");
    // Naming the .lnk itself also opens its target, not the shortcut's own bytes; binary mode
    // keeps the CR.
    f = OuvreFichierUnicode("T:\\data\\f.txt.lnk", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LitTout(f), "plan\r\n");

    Lien("archive.lnk", "T:\\reel");
    EXPECT_EQ(OuvreFichierUnicode("T:\\archive\\plans\\p1.ovn", "rt"), nullptr) << "folder levels are not searched";
}

TEST_F(OuvreFichierTest, AccessThroughShortcutOrPath)
{
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("data/f.txt"), "x"));
    Lien("data/lien.txt.lnk", "T:\\reel\\plans\\p1.ovn");
    // The shortcut exists but its target does not, so even the mere existence check (mode 0) has
    // to fail.
    Lien("data/casse.txt.lnk", "T:\\reel\\absent.ovn");
    EXPECT_EQ(AccesFichier("T:\\data\\f.txt", 4), 0);
    EXPECT_EQ(AccesFichier("T:\\data\\lien.txt", 4), 0);
    EXPECT_EQ(AccesFichier("T:\\data\\casse.txt", 0), -1);
    EXPECT_EQ(AccesFichier("T:\\data\\absent.txt", 0), -1);
}

// A folder exists but does not count as readable, and the case of the names does not matter.
TEST_F(OuvreFichierTest, ReadableMeansAFileThatOpens)
{
    EXPECT_TRUE(FichierLisible("T:\\reel\\plans\\p1.ovn"));
    EXPECT_TRUE(FichierLisible("T:\\REEL\\Plans\\P1.ovn"));
    EXPECT_FALSE(FichierLisible("T:\\reel\\plans"));
    EXPECT_FALSE(FichierLisible("T:\\reel\\absent"));
    EXPECT_FALSE(FichierLisible(""));
    EXPECT_FALSE(FichierLisible(nullptr));
}

// Named pipes where shortcuts are looked for: a missing name whose shortcut, or one of whose
// folders' shortcut, is a pipe is missing, at once. (After a long while a writer comes to
// every pipe, so that a lookup waiting for one fails the test instead of hanging it.)
TEST_F(OuvreFichierTest, APipeNamedAsAShortcutIsNoShortcutAndIsNotWaitedOn)
{
    // Opening a pipe for reading normally blocks until a writer opens it, which is the wait this
    // test looks for. The three pipes stand for a file's shortcut, a folder's shortcut and a
    // shortcut named directly.
    ASSERT_EQ(::mkfifo(dossier.Hote("data/tube.txt.lnk").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dossier.Hote("tubes.lnk").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dossier.Hote("data/seul.lnk").c_str(), 0600), 0);
    std::atomic<bool> fini{false}, attendu{false};
    std::thread ecrivain([&] {
        for (int i = 0; !fini; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // 100 rounds of 50 ms leave the lookups about five seconds before the first writer
            // comes.
            if (i < 100) continue;
            for (const char* tube : {"data/tube.txt.lnk", "tubes.lnk", "data/seul.lnk"}) {
                // Without blocking, a pipe opens for writing only if someone has it open for
                // reading. Success therefore means that a lookup is stuck on it, and this open
                // also releases it.
                const int fd = ::open(dossier.Hote(tube).c_str(), O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                attendu = true;
                ::close(fd);
            }
        }
    });
    // Keep these checks as EXPECT: an ASSERT would return while the thread is still joinable, and
    // destroying it then ends the whole program.
    EXPECT_EQ(ResoudCheminRaccourci("T:\\data\\tube.txt").str(), "T:\\data\\tube.txt");
    EXPECT_EQ(ResoudCheminRaccourci("T:\\tubes\\a.txt").str(), "T:\\tubes\\a.txt");
    EXPECT_EQ(OuvreFichier("T:\\data\\tube.txt", "r"), nullptr);
    EXPECT_EQ(OuvreFichierUnicode("T:\\data\\tube.txt", "rb"), nullptr);
    EXPECT_EQ(ResoudRaccourci("T:\\data\\seul.lnk").str(), "");
    EXPECT_EQ(AccesFichier("T:\\data\\tube.txt", 4), -1);
    // The pipe itself opens for reading, without a writer.
    EXPECT_TRUE(FichierLisible("T:\\data\\seul.lnk"));
    // This one takes a host path, and refuses the pipe because it is not a regular file.
    EXPECT_EQ(OuvreFichierRegulier(dossier.Hote("data/seul.lnk").c_str()), nullptr);
    // Must come before the join, as the writer loops until it is set; the other flag is read only
    // once the thread has ended.
    fini = true;
    ecrivain.join();
    EXPECT_FALSE(attendu) << "a lookup waited for a pipe's writer";
}

// A file that is not a shortcut, like an empty path, gives an empty target rather than an error.
TEST_F(OuvreFichierTest, ResolveShortcutReadsTheTarget)
{
    Lien("archive.lnk", "T:\\reel");
    EXPECT_EQ(ResoudRaccourci("T:\\archive.lnk").str(), "T:\\reel");
    EXPECT_EQ(ResoudRaccourci("T:\\reel\\plans\\p1.ovn").str(), "");
    EXPECT_EQ(ResoudRaccourci("").str(), "");
}

TEST(IsRaccourci, ExtensionOfWholePathWithoutCase)
{
    struct Cas {
        const char* chemin;
        bool raccourci;
    };
    // Only the end of the whole path counts: the .lnk of a folder in "C:\d.lnk\f" does not.
    const Cas cas[] = {
        {"a.lnk", true},         {"C:\\d\\a.LNK", true}, {"a.Lnk", true}, {"a.lnk.txt", false},
        {"C:\\d.lnk\\f", false}, {"sans", false},        {"a.", false},   {"", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(IsRaccourci(c.chemin), c.raccourci) << c.chemin;
}

TEST(DecoupeChemin, FolderAndLeaf)
{
    struct Cas {
        const char* chemin;
        const char* dossier;
        const char* feuille;
    };
    // The last backslash splits and is dropped; without one, a drive colon splits and stays with
    // the folder. So "C:plan.ovn" and "C:\p.ovn" both give "C:". A forward slash is no separator
    // here.
    const Cas cas[] = {
        {"C:\\data\\p.ovn", "C:\\data", "p.ovn"},
        {"C:plan.ovn", "C:", "plan.ovn"},
        {"C:\\p.ovn", "C:", "p.ovn"},
        {"C:\\data\\", "C:\\data", ""},
        {"\\\\srv\\part\\f", "\\\\srv\\part", "f"},
        {"\\f", "", "f"},
        {"p.ovn", "", "p.ovn"},
        {"a/b/c", "", "a/b/c"},
        {"a:b\\c", "a:b", "c"},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        // Filled beforehand so that an output left untouched shows up, above all where an empty
        // string is expected.
        CString dossier("avant"), feuille("avant");
        DecoupeChemin(c.chemin, &dossier, &feuille);
        EXPECT_EQ(dossier.str(), c.dossier) << c.chemin;
        EXPECT_EQ(feuille.str(), c.feuille) << c.chemin;
        EXPECT_EQ(RepertoireDuChemin(c.chemin).str(), c.dossier) << c.chemin;
        EXPECT_EQ(NomFichierDuChemin(c.chemin).str(), c.feuille) << c.chemin;
        char bDossier[64] = "x", bFeuille[64] = "x";
        DecoupeCheminBase(c.chemin, bDossier, bFeuille);
        EXPECT_STREQ(bDossier, c.dossier) << c.chemin;
        EXPECT_STREQ(bFeuille, c.feuille) << c.chemin;
    }
    // Either output may be null when only the other part is wanted.
    char seul[16];
    DecoupeCheminBase("C:\\a\\b", nullptr, seul);
    EXPECT_STREQ(seul, "b");
    DecoupeCheminBase("C:\\a\\b", seul, nullptr);
    EXPECT_STREQ(seul, "C:\\a");
}

TEST(RepertoireParent, UpToTheLastSeparator)
{
    struct Cas {
        const char* chemin;
        const char* parent;
    };
    // The cut falls after the last separator that is not the final character, and that separator
    // is kept: "C:\a\b\" and "C:\a\b" both give "C:\a\". Here both kinds of slash count.
    const Cas cas[] = {
        {"C:\\a\\b\\", "C:\\a\\"},
        {"C:\\a\\b", "C:\\a\\"},
        {"C:/a/b", "C:/a/"},
        {"C:\\a/b\\", "C:\\a/"},
        {"nom", ""},
        {"", ""},
        {"C:\\", ""},
        {"\\\\", "\\"},
    };
    for (const Cas& c : cas) EXPECT_EQ(RepertoireParent(c.chemin).str(), c.parent) << c.chemin;
}
