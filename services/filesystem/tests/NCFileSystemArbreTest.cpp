/*
 * Checks copies, backups, merges, replacements and moves of files and folder trees on a real
 * temporary folder. One fixture starts empty and serves the single-file operations; the other
 * starts with a small tree that has a hidden file, a nested folder and an empty folder. Results
 * are judged on the host side, by contents and by entry counts, so that a lost file or a leftover
 * temporary one shows up. The recurring rule is that a refused operation leaves its source, and an
 * existing target, as they were.
 */
#include "services/filesystem/NCFileSystem.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include "services/application/ObjetsProgramme.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Every test gets a new fixture object, hence an empty folder and a file system object with
// backups switched on.
class NCFileSystemCopie : public ::testing::Test {
protected:
    DossierTemporaire d;
    NCFileSystem fs{true};
};

// The source and target can be one file under two names. PLAN.OVN matches plan.ovn without regard
// to case, and other.ovn is a hard link, so comparing path texts is not enough: the entries'
// identity on disk has to be compared. Emptying the target before reading the source would destroy
// the contents.
TEST_F(NCFileSystemCopie, CopieSurLuiMemeSousUneAutreGraphieRefuseeEtIntacte)
{
    d.Ecrit("plan.ovn", "contents");
    EXPECT_FALSE(fs.CopieFichier(d.Win("plan.ovn"), d.Win("PLAN.OVN"), false));
    std::filesystem::create_hard_link(d.Hote("plan.ovn"), d.Hote("other.ovn"));
    EXPECT_FALSE(fs.CopieFichier(d.Win("plan.ovn"), d.Win("other.ovn"), false));
    EXPECT_EQ(d.Lit("plan.ovn"), "contents");
}

// The last argument decides about an existing target: true refuses it, false replaces it. Missing
// folders of the target path are created (deep/er), but a relative target is refused.
TEST_F(NCFileSystemCopie, CopieRemplaceOuRefuseSelonLeDrapeau)
{
    d.Ecrit("a.txt", "new");
    d.Ecrit("b.txt", "old");
    EXPECT_FALSE(fs.CopieFichier(d.Win("a.txt"), d.Win("b.txt"), true));
    EXPECT_EQ(d.Lit("b.txt"), "old");
    EXPECT_TRUE(fs.CopieFichier(d.Win("a.txt"), d.Win("b.txt"), false));
    EXPECT_EQ(d.Lit("b.txt"), "new");
    EXPECT_TRUE(fs.CopieFichier(d.Win("a.txt"), d.Win("deep/er/c.txt"), false));
    EXPECT_EQ(d.Lit("deep/er/c.txt"), "new");
    EXPECT_FALSE(fs.CopieFichier(d.Win("a.txt"), "relative\\c.txt", false));
}

// Both sources fail, one because it is missing and one because it is a pipe. The pipe has no
// writer, so a plain blocking open for reading would hang here instead of failing. The target must
// survive, and the folder must hold two entries, b.txt and fifo.
TEST_F(NCFileSystemCopie, CopieRateeLaisseLaCibleIntacte)
{
    d.Ecrit("b.txt", "old");
    ASSERT_EQ(::mkfifo(d.Hote("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(fs.CopieFichier(d.Win("missing.txt"), d.Win("b.txt"), false));
    EXPECT_FALSE(fs.CopieFichier(d.Win("fifo"), d.Win("b.txt"), false));
    EXPECT_EQ(d.Lit("b.txt"), "old");
    // Nothing temporary is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote()), {}), 2);
}

// The copy holds the same relative text as the link, so the link is neither followed nor turned
// into a full path.
TEST_F(NCFileSystemCopie, LienCopieCommeLien)
{
    d.Ecrit("target.txt", "t");
    std::filesystem::create_symlink("target.txt", d.Hote("link.txt"));
    EXPECT_TRUE(fs.CopieFichier(d.Win("link.txt"), d.Win("copy.txt"), false));
    EXPECT_TRUE(std::filesystem::is_symlink(d.Hote("copy.txt")));
    EXPECT_EQ(std::filesystem::read_symlink(d.Hote("copy.txt")), "target.txt");
}

TEST_F(NCFileSystemCopie, UneCibleSansFichierEstEcriteOuElleVaJamaisRemplacee)
{
    // A descriptor's name, a pipe and a device take the copy where they go; a disk's node is
    // refused; none is ever replaced by a file.
    d.Ecrit("src.txt", "contenu\n");
    // The descriptor stands after the 6 bytes of the first text when the copy starts. The copy
    // must continue from there: truncating the file or writing from its beginning would lose that
    // text.
    const int fd = ::open(d.Hote("redirige.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "debut\n", 6), 6);
    ASSERT_EQ(::mkfifo(d.Hote("tube").c_str(), 0600), 0);
    // Creating device nodes needs root, so the two device cases are skipped for other users. The
    // last check therefore expects 5 entries for root (src.txt, redirige.txt, tube, neant, disque)
    // and 3 otherwise.
    const bool racine = ::geteuid() == 0;
    if (racine) {
        ASSERT_EQ(::mknod(d.Hote("neant").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
        ASSERT_EQ(::mknod(d.Hote("disque").c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
    }
    // The reading end is opened before the copy, and without blocking, because a pipe opened for
    // writing waits or fails while it has no reader. Keeping it open also keeps the bytes in the
    // pipe until they are read below.
    const int lecture = ::open(d.Hote("tube").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(lecture, 0);
    struct Cas {
        std::string cible;
        bool copie;
        mode_t type; // what stays at the target's name; 0 for a descriptor's name
        bool superutilisateur;
    } cas[] = {
        {"/dev/fd/" + std::to_string(fd), true, 0, false},
        {d.Hote("tube"), true, S_IFIFO, false},
        {d.Hote("neant"), true, S_IFCHR, true},
        {d.Hote("disque"), false, S_IFBLK, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible);
        if (c.superutilisateur && !racine) continue;
        // The targets are given as host paths here, not in the Windows form used for the source.
        EXPECT_EQ(fs.CopieFichier(d.Win("src.txt"), c.cible.c_str(), false), c.copie);
        struct stat etat;
        // No type is checked for the descriptor's name; its result is verified through the
        // contents of redirige.txt.
        if (!c.type) continue;
        ASSERT_EQ(::lstat(c.cible.c_str(), &etat), 0);
        // lstat looks at the name itself, so a target swapped for a regular file would be seen
        // here.
        EXPECT_EQ(etat.st_mode & S_IFMT, c.type);
    }
    ::close(fd);
    // The buffer is zeroed and one byte is kept back from read, so the text stays terminated for
    // the comparison.
    char lu[64] = {};
    // The text is 7 letters and a line feed, 8 bytes in all.
    EXPECT_EQ(::read(lecture, lu, sizeof lu - 1), 8);
    ::close(lecture);
    EXPECT_STREQ(lu, "contenu\n");
    EXPECT_EQ(d.Lit("redirige.txt"), "debut\ncontenu\n");
    // Nothing temporary is left beside the targets.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote()), {}), racine ? 5 : 3);
}

// Three copies onto a taken name step through the candidates: the first has no number, the second
// finds it taken and uses (1), the third uses (2). A free target such as fresh.txt is used as
// given, without any added words.
TEST_F(NCFileSystemCopie, SansEcraserChoisitUnNomLibre)
{
    d.Ecrit("src.txt", "s");
    d.Ecrit("out/name.txt", "first");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fs.CopieFichierSansEcraser(d.Win("src.txt"), d.Win("out/name.txt"), "Copy", "of"));
    EXPECT_EQ(d.Lit("out/name.txt"), "first");
    EXPECT_EQ(d.Lit("out/Copy of name.txt"), "s");
    EXPECT_EQ(d.Lit("out/Copy (1) of name.txt"), "s");
    EXPECT_EQ(d.Lit("out/Copy (2) of name.txt"), "s");
    EXPECT_TRUE(fs.CopieFichierSansEcraser(d.Win("src.txt"), d.Win("out/fresh.txt"), "Copy", "of"));
    EXPECT_EQ(d.Lit("out/fresh.txt"), "s");
}

// This overload reads its two words from the global catalogue, so a message list has to be loaded
// and a language chosen before the first copy.
TEST_F(NCFileSystemCopie, SansEcraserPrendSesMotsAuCatalogue)
{
    std::string liste = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/messages8.txt";
    ASSERT_TRUE(CatalogueMessages.InitLangues(CheminWindows(liste.c_str())));
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
    d.Ecrit("src.txt", "s");
    d.Ecrit("name.txt", "first");
    EXPECT_TRUE(fs.CopieFichierSansEcraser(d.Win("src.txt"), d.Win("name.txt")));
    EXPECT_TRUE(fs.CopieFichierSansEcraser(d.Win("src.txt"), d.Win("name.txt")));
    EXPECT_EQ(d.Lit("Copy of name.txt"), "s");
    EXPECT_EQ(d.Lit("Copy (1) of name.txt"), "s");
}

// The leaf and its folder have the same text. Replacing that text throughout the path would also
// change the folder and aim at a place that does not exist; just the last part may change.
TEST_F(NCFileSystemCopie, SansEcraserNeRenommeQueLaFeuille)
{
    d.Ecrit("src", "s");
    d.Ecrit("plan/plan", "keep");
    EXPECT_TRUE(fs.CopieFichierSansEcraser(d.Win("src"), d.Win("plan/plan"), "Copy", "of"));
    EXPECT_EQ(d.Lit("plan/Copy of plan"), "s");
    EXPECT_EQ(d.Lit("plan/plan"), "keep");
}

// The size 4096 does not divide 100000: 24 full blocks make 98304 bytes and leave 1696, so a
// shorter last block must be copied too. An existing target is refused and keeps its contents.
TEST_F(NCFileSystemCopie, ParBlocsNeRemplaceRien)
{
    std::string grand(100000, 'x');
    // One odd byte in the middle makes the contents differ from a file of the same length filled
    // with x.
    grand[54321] = 'y';
    d.Ecrit("big.bin", grand);
    d.Ecrit("exists.bin", "old");
    EXPECT_FALSE(fs.CopieFichierParBlocs(d.Win("big.bin"), d.Win("exists.bin"), 4096));
    EXPECT_EQ(d.Lit("exists.bin"), "old");
    EXPECT_TRUE(fs.CopieFichierParBlocs(d.Win("big.bin"), d.Win("copy.bin"), 4096));
    EXPECT_EQ(d.Lit("copy.bin"), grand);
    EXPECT_TRUE(fs.CompareFichiers(d.Win("big.bin"), d.Win("copy.bin"), 1000));
    EXPECT_FALSE(fs.CompareFichiers(d.Win("big.bin"), d.Win("exists.bin"), 1000));
    d.Ecrit("other.bin", std::string(100000, 'x'));
    // The lengths are equal here, so the difference at offset 54321 can be found by reading the
    // contents alone; with pieces of 1000 bytes it lies 321 bytes into the piece that starts at
    // 54000.
    EXPECT_FALSE(fs.CompareFichiers(d.Win("big.bin"), d.Win("other.bin"), 1000));
}

// Numbers start at 0 and the first free one is taken, not the one after the highest. With _old1
// present the first backup becomes _old0; the second finds 0 and 1 taken and becomes _old2.
// mypart_old0 belongs to another file and must not count as a taken number.
TEST_F(NCFileSystemCopie, SauvegardePrendLePremierNumeroLibre)
{
    d.Ecrit("p/part.ovn", "current");
    d.Ecrit("p/part_old1.ovn", "older");
    d.Ecrit("p/mypart_old0.ovn", "unrelated");
    EXPECT_TRUE(fs.SauveAncienFichier(d.Win("p/part.ovn")));
    EXPECT_EQ(d.Lit("p/part_old0.ovn"), "current");
    EXPECT_EQ(d.Lit("p/part_old1.ovn"), "older");
    // The file is written anew because a backup renames it, leaving nothing at the original name.
    d.Ecrit("p/part.ovn", "again");
    EXPECT_TRUE(fs.SauveAncienFichier(d.Win("p/part.ovn")));
    EXPECT_EQ(d.Lit("p/part_old2.ovn"), "again");
    EXPECT_FALSE(d.Existe("p/part.ovn"));
}

// An empty folder is enough to occupy a number, so m becomes m_old1. The second call fails because
// m itself has moved away.
TEST_F(NCFileSystemCopie, SauvegardeDeDossier)
{
    d.Ecrit("m/a.txt", "a");
    d.CreeDossier("m_old0");
    EXPECT_TRUE(fs.SauveAncienRepertoire(d.Win("m/")));
    EXPECT_EQ(d.Lit("m_old1/a.txt"), "a");
    EXPECT_FALSE(fs.SauveAncienRepertoire(d.Win("m/")));
}

TEST_F(NCFileSystemCopie, AvecSauvegardeGardeLAncienFichier)
{
    d.Ecrit("src.txt", "new");
    d.Ecrit("dst/t.txt", "old");
    EXPECT_TRUE(fs.CopieFichierAvecSauvegarde(d.Win("src.txt"), d.Win("dst/t.txt")));
    EXPECT_EQ(d.Lit("dst/t.txt"), "new");
    EXPECT_EQ(d.Lit("dst/t_old0.txt"), "old");
    // A copy onto itself counts as success here, whereas CopieFichier reports it as a failure.
    EXPECT_TRUE(fs.CopieFichierAvecSauvegarde(d.Win("src.txt"), d.Win("SRC.TXT")));
    // The failed copy must not set the target aside first: that would create t_old1.txt, which the
    // last check of this test would find.
    EXPECT_FALSE(fs.CopieFichierAvecSauvegarde(d.Win("none.txt"), d.Win("dst/t.txt")));
    // With backups switched off the target is replaced without an _old copy.
    NCFileSystem sans(false);
    d.Ecrit("src.txt", "newer");
    EXPECT_TRUE(sans.CopieFichierAvecSauvegarde(d.Win("src.txt"), d.Win("dst/t.txt")));
    EXPECT_EQ(d.Lit("dst/t.txt"), "newer");
    EXPECT_FALSE(d.Existe("dst/t_old1.txt"));
}

// The tree has four entries at its top: a.txt, .hidden, sub and empty. Several tests below count
// against that number, so a new entry here changes their expected values.
class NCFileSystemArbre : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.Ecrit("src/a.txt", "a");
        d.Ecrit("src/.hidden", "h");
        d.Ecrit("src/sub/b.txt", "b");
        d.Ecrit("src/sub/skip.bak", "k");
        d.CreeDossier("src/empty");
    }
    DossierTemporaire d;
    NCFileSystem fs{true};
};

TEST_F(NCFileSystemArbre, CopieRepertoireSansFichiersCaches)
{
    EXPECT_TRUE(fs.CopieRepertoire(d.Win("src"), d.Win("dst")));
    EXPECT_EQ(d.Lit("dst/a.txt"), "a");
    EXPECT_EQ(d.Lit("dst/sub/b.txt"), "b");
    EXPECT_TRUE(d.Existe("dst/empty"));
    EXPECT_FALSE(d.Existe("dst/.hidden"));
    // Both sides agree on the .txt files. With mask -1 the next comparison also sees .hidden,
    // which was not copied, and so must report a difference.
    EXPECT_TRUE(fs.CompareRepertoires(d.Win("src/") + "*.txt", d.Win("dst/") + "*.txt", true, true, 128));
    EXPECT_FALSE(fs.CompareRepertoires(d.Win("src/") + "*.*", d.Win("dst/") + "*.*", true, true, -1));
}

// SRC/ names the source folder itself. The call succeeds without work, and the count of 4 shows
// that no renamed duplicates were added. A missing source is a failure instead.
TEST_F(NCFileSystemArbre, CopieRepertoireSurLuiMemeNeCopieRien)
{
    EXPECT_TRUE(fs.CopieRepertoire(d.Win("src"), d.Win("SRC/")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote("src")), {}), 4);
    EXPECT_FALSE(fs.CopieRepertoire(d.Win("missing"), d.Win("dst")));
}

TEST_F(NCFileSystemArbre, CopieRepertoireNEcrasePasEtExclutUneFin)
{
    d.Ecrit("dst/a.txt", "mine");
    // The excluded ending is compared without regard to case: .BAK leaves out skip.bak.
    EXPECT_TRUE(fs.CopieRepertoireSauf(d.Win("src"), d.Win("dst"), ".BAK"));
    EXPECT_FALSE(d.Existe("dst/sub/skip.bak"));
    // The existing file keeps its contents; the source's file goes in beside it under a free name.
    EXPECT_EQ(d.Lit("dst/a.txt"), "mine");
    EXPECT_EQ(d.Lit("dst/sub/b.txt"), "b");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote("dst")), {}), 4); // a, copy of a, sub, empty
}

// dst_old0 is taken, even though it is empty, so the old dst becomes dst_old1 and is not merged
// into it. The new dst then holds files from src alone, which is why old.txt must be gone.
TEST_F(NCFileSystemArbre, RemplaceGardeLAncienDossierSousUnNumeroLibre)
{
    d.Ecrit("dst/old.txt", "o");
    d.CreeDossier("dst_old0");
    EXPECT_TRUE(fs.RemplaceRepertoire(d.Win("src"), d.Win("dst")));
    EXPECT_EQ(d.Lit("dst_old1/old.txt"), "o");
    EXPECT_FALSE(d.Existe("dst/old.txt"));
    EXPECT_EQ(d.Lit("dst/sub/b.txt"), "b");
    EXPECT_TRUE(std::filesystem::is_empty(d.Hote("dst_old0")));
}

// Setting src aside would carry src/sub, the source, away with it. The refusal has to come before
// any rename, and both files must still be in place.
TEST_F(NCFileSystemArbre, RemplaceRefuseUnDossierQuiContientLaSource)
{
    EXPECT_FALSE(fs.RemplaceRepertoire(d.Win("src/sub"), d.Win("src")));
    EXPECT_EQ(d.Lit("src/sub/b.txt"), "b");
    EXPECT_EQ(d.Lit("src/a.txt"), "a");
}

// In contrast to a replacement, the target folder stays: own.txt has no counterpart in the source
// and is kept, while the overwritten a.txt lives on as a_old0.txt.
TEST_F(NCFileSystemArbre, FusionneGardeChaqueFichierRemplace)
{
    d.Ecrit("dst/a.txt", "mine");
    d.Ecrit("dst/own.txt", "own");
    EXPECT_TRUE(fs.FusionneRepertoire(d.Win("src"), d.Win("dst")));
    EXPECT_EQ(d.Lit("dst/a.txt"), "a");
    EXPECT_EQ(d.Lit("dst/a_old0.txt"), "mine");
    EXPECT_EQ(d.Lit("dst/own.txt"), "own");
    EXPECT_EQ(d.Lit("dst/sub/b.txt"), "b");
}

// The target does not exist and neither does its parent, which has to be created. Hidden files and
// links must arrive too, the link still as a link.
TEST_F(NCFileSystemArbre, DeplaceVersUnNouveauDossierEmporteTout)
{
    std::filesystem::create_symlink("a.txt", d.Hote("src/link"));
    EXPECT_TRUE(fs.DeplaceRepertoire(d.Win("src"), d.Win("new/place")));
    EXPECT_FALSE(d.Existe("src"));
    EXPECT_EQ(d.Lit("new/place/.hidden"), "h");
    EXPECT_EQ(d.Lit("new/place/sub/b.txt"), "b");
    EXPECT_TRUE(std::filesystem::is_symlink(d.Hote("new/place/link")));
}

// With a target folder already present the trees have to be merged, and the source is then
// removed. Whatever such a move leaves out is lost, so hidden files and links are carried along,
// unlike in CopieRepertoire, and a.txt of the target is not overwritten.
TEST_F(NCFileSystemArbre, DeplaceVersUnDossierExistantCopieAussiLesCaches)
{
    d.Ecrit("dst/a.txt", "mine");
    std::filesystem::create_symlink("a.txt", d.Hote("src/link"));
    EXPECT_TRUE(fs.DeplaceRepertoire(d.Win("src"), d.Win("dst")));
    EXPECT_FALSE(d.Existe("src"));
    EXPECT_EQ(d.Lit("dst/.hidden"), "h");
    EXPECT_EQ(d.Lit("dst/a.txt"), "mine");
    EXPECT_TRUE(std::filesystem::is_symlink(d.Hote("dst/link")));
    EXPECT_EQ(d.Lit("dst/sub/skip.bak"), "k");
}

TEST_F(NCFileSystemArbre, DeplaceRateLaisseLAncienDossierIntact)
{
    d.CreeDossier("dst");
    // A pipe cannot be copied, so the move fails somewhere inside the tree. The source may be
    // deleted after the whole copy has succeeded, not file by file, or the files handled before
    // the failure would be missing from it.
    ASSERT_EQ(::mkfifo(d.Hote("src/sub/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(fs.DeplaceRepertoire(d.Win("src"), d.Win("dst")));
    EXPECT_EQ(d.Lit("src/a.txt"), "a");
    EXPECT_EQ(d.Lit("src/.hidden"), "h");
    EXPECT_EQ(d.Lit("src/sub/b.txt"), "b");
    EXPECT_TRUE(d.Existe("src/sub/pipe"));
}

// A folder cannot move into its own descendant, since the target would lie inside the tree being
// moved. Moving it onto itself under another spelling is a success that changes nothing.
TEST_F(NCFileSystemArbre, DeplaceDansSonPropreSousDossierRefuse)
{
    EXPECT_FALSE(fs.DeplaceRepertoire(d.Win("src"), d.Win("src/sub/inner")));
    EXPECT_EQ(d.Lit("src/sub/b.txt"), "b");
    EXPECT_TRUE(fs.DeplaceRepertoire(d.Win("src"), d.Win("SRC/")));
    EXPECT_EQ(d.Lit("src/a.txt"), "a");
}

// Mask 128 with *.* picks a.txt alone, as .hidden is not a plain file and the folders are skipped.
// The two entries in out are its own a.txt and the copy under a free name, so a taken name is no
// failure.
TEST_F(NCFileSystemArbre, CopieFichiersDUnMotif)
{
    d.Ecrit("out/a.txt", "mine");
    EXPECT_TRUE(fs.CopieFichiers(d.Win("src/") + "*.*", d.Win("out"), false, 128));
    EXPECT_EQ(d.Lit("out/a.txt"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote("out")), {}), 2);
}

} // namespace
