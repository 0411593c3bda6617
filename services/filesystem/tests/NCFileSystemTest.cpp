/*
 * Checks path text handling, file queries, listings, deletions and renames, and the string list
 * they return. The text tests run tables of input and expected output without a temporary folder;
 * the others build real files, call the object with Windows paths and look at the host files
 * afterwards. Listings hand over a heap list that Noms turns into a vector and deletes. The
 * listing fixture keeps a folder named outside, whose file must survive when links to that folder
 * are deleted.
 */
#include "services/filesystem/NCFileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Takes ownership: the list is deleted here, so it must come from the heap and must not be used
// afterwards. GetNext returns the current text and moves the position on, and a null position ends
// the loop.
std::vector<std::string> Noms(CStringList* l)
{
    std::vector<std::string> r;
    for (POSITION p = l->GetHeadPosition(); p;) r.push_back(l->GetNext(p).str());
    delete l;
    return r;
}

struct CasTexte {
    const char* entree;
    const char* attendu;
};

// A doubled backslash inside the path is reduced in one pass, pair by pair, so three in a row
// leave two. The leading pair of a share is kept, a single leading backslash is doubled to make
// that form, and a closing one is dropped.
TEST(NCFileSystemTexte, NormaliseCheminEnFormeFichier)
{
    const CasTexte cas[] = {
        {"", ""},
        {"\\\\server\\\\share\\dir\\", "\\\\server\\share\\dir"},
        {"C:\\a\\\\\\b", "C:\\a\\\\b"},
        {"\\a\\b", "\\\\a\\b"},
        {"C:\\a\\", "C:\\a"},
    };
    for (const auto& c : cas) {
        CString s(c.entree);
        EXPECT_EQ(NCFileSystem::NormaliseChemin(s), c.attendu) << c.entree;
    }
}

// The folder form turns slashes into backslashes and ends with exactly one, added if absent. An
// empty text stays empty; a lone backslash would name a root instead.
TEST(NCFileSystemTexte, NormaliseRepertoireEnFormeDossier)
{
    const CasTexte cas[] = {
        {"", ""},
        {"C:/a/b", "C:\\a\\b\\"},
        {"C:\\a\\\\b\\", "C:\\a\\b\\"},
        {"\\\\srv\\x", "\\\\srv\\x\\"},
    };
    for (const auto& c : cas) {
        CString s(c.entree);
        EXPECT_EQ(NCFileSystem::NormaliseRepertoire(s), c.attendu) << c.entree;
    }
}

TEST(NCFileSystemTexte, NormaliseRepertoireHoteAbsoluPrendSonLecteur)
{
    const ReglageEnvironnement lecteurs("ORVANIX_DRIVES", "C=/;D=/mnt/d");
    const CasTexte cas[] = {
        {"/tmp/a/b", "C:\\tmp\\a\\b\\"},  {"/mnt/d/x", "D:\\x\\"},     {"/mnt/d", "D:\\"},
        {"/tmp/a\\b", "C:\\tmp\\a\\b\\"}, {"//srv/x", "\\\\srv\\x\\"},
    };
    for (const auto& c : cas) {
        CString s(c.entree);
        EXPECT_EQ(NCFileSystem::NormaliseRepertoire(s), c.attendu) << c.entree;
    }
}

TEST(NCFileSystemTexte, PartiesDuChemin)
{
    struct Cas {
        const char* chemin;
        const char* extension;
        const char* sansExtension;
        const char* nom;
        const char* racine;
    };
    // The last dot of the last part marks the extension, so dir.x contributes none and a.tar.gz
    // gives gz. In "name." the extension is empty, yet the dot is still removed from the stem. A
    // colon does not separate parts: C:plan.ovn is a whole name, with root C:. A server name
    // without a share has no root, and a root keeps the slash it was written with.
    const Cas cas[] = {
        {"C:\\dir.x\\file", "", "file", "file", "C:\\"},
        {"a.tar.gz", "gz", "a.tar", "a.tar.gz", ""},
        {"name.", "", "name", "name.", ""},
        {"\\\\srv\\share\\x", "", "x", "x", "\\\\srv\\"},
        {"C:/x", "", "x", "x", "C:/"},
        {"C:plan.ovn", "ovn", "C:plan", "C:plan.ovn", "C:"},
        {"d/e\\f.txt", "txt", "f", "f.txt", ""},
        {"\\\\srv", "", "srv", "srv", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NCFileSystem::GetExtension(c.chemin), c.extension) << c.chemin;
        EXPECT_EQ(NCFileSystem::GetNomSansExtension(c.chemin), c.sansExtension) << c.chemin;
        EXPECT_EQ(NCFileSystem::GetNomFichier(c.chemin), c.nom) << c.chemin;
        EXPECT_EQ(NCFileSystem::GetRacine(c.chemin), c.racine) << c.chemin;
    }
}

TEST(NCFileSystemTexte, RepertoiresEtConcatenation)
{
    // With a closing backslash the last folder itself is the part removed, so the result is its
    // parent.
    EXPECT_EQ(NCFileSystem::GetRepertoire("C:\\a\\b\\"), "C:\\a\\");
    EXPECT_EQ(NCFileSystem::GetRepertoire("C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(NCFileSystem::GetRepertoire("b.txt"), "");
    EXPECT_EQ(NCFileSystem::GetRepertoireFichier("C:\\a/b.txt", true), "C:\\a/");
    // Without the drive the result starts at the backslash after the colon.
    EXPECT_EQ(NCFileSystem::GetRepertoireFichier("C:\\a\\b.txt", false), "\\a\\");
    EXPECT_EQ(NCFileSystem::GetRepertoireFichier("b.txt", true), "");
    EXPECT_EQ(NCFileSystem::Concatene("C:\\a", "b"), "C:\\a\\b");
    // An existing slash at the end counts as a separator and is kept, so no backslash is added. An
    // empty folder adds none either, since that would turn a relative name into a rooted one.
    EXPECT_EQ(NCFileSystem::Concatene("C:\\a/", "b"), "C:\\a/b");
    EXPECT_EQ(NCFileSystem::Concatene("", "b"), "b");
    EXPECT_EQ(NCFileSystem::GetCheminRelatif("C:\\a\\b\\c.txt", "C:\\a\\"), "b\\c.txt");
    // A path outside the base comes back unchanged, as does the relative path in the next case,
    // although its text begins with the base.
    EXPECT_EQ(NCFileSystem::GetCheminRelatif("C:\\x\\c.txt", "C:\\a\\"), "C:\\x\\c.txt");
    EXPECT_EQ(NCFileSystem::GetCheminRelatif("a\\c.txt", "a\\"), "a\\c.txt");
}

// A letter and a colon at the start are enough, even without a backslash; a second colon later on
// does no harm. Two backslashes need a name after them. The .lnk ending is compared with its case
// and must close the path, not a folder within it.
TEST(NCFileSystemTexte, CheminAbsoluEtRaccourci)
{
    EXPECT_TRUE(NCFileSystem::IsCheminAbsolu("C:\\x"));
    EXPECT_TRUE(NCFileSystem::IsCheminAbsolu("c:x"));
    EXPECT_TRUE(NCFileSystem::IsCheminAbsolu("\\\\srv"));
    EXPECT_FALSE(NCFileSystem::IsCheminAbsolu("\\\\"));
    EXPECT_FALSE(NCFileSystem::IsCheminAbsolu(""));
    EXPECT_TRUE(NCFileSystem::IsCheminAbsolu("a:b:c\\x"));
    EXPECT_FALSE(NCFileSystem::IsCheminAbsolu("ab:c"));
    EXPECT_TRUE(NCFileSystem::IsRaccourci("C:\\d\\x.lnk"));
    EXPECT_FALSE(NCFileSystem::IsRaccourci("C:\\d\\x.LNK"));
    EXPECT_FALSE(NCFileSystem::IsRaccourci("C:\\d.lnk\\x"));
}

TEST(NCFileSystemTexte, TrieListeAvecEtSansCasse)
{
    CStringList l;
    for (const char* s : {"b", "A", "c", "a"}) l.AddTail(s);
    NCFileSystem::TrieListe(l, true);
    std::vector<std::string> r;
    for (POSITION p = l.GetHeadPosition(); p;) r.push_back(l.GetNext(p).str());
    EXPECT_EQ(r, (std::vector<std::string>{"A", "a", "b", "c"}));
    CStringList m;
    for (const char* s : {"b", "C", "a"}) m.AddTail(s);
    // Without case C sorts last. By byte value it would come first, as C is 67 and a is 97.
    NCFileSystem::TrieListe(m, false);
    r.clear();
    for (POSITION p = m.GetHeadPosition(); p;) r.push_back(m.GetNext(p).str());
    EXPECT_EQ(r, (std::vector<std::string>{"a", "b", "C"}));
}

TEST(NCFileSystemRequetes, CreeArborescenceCreeChaqueNiveau)
{
    DossierTemporaire d;
    NCFileSystem fs(true);
    CString c = d.Win("a\\b\\c");
    EXPECT_TRUE(fs.CreeArborescence(c));
    EXPECT_TRUE(fs.IsRepertoire(d.Win("a/b/c/")));
    // Success means that the last folder was newly created, so callers cannot read false as proof
    // that the folder is missing.
    EXPECT_FALSE(fs.CreeArborescence(c)); // the deepest level already existed
    EXPECT_FALSE(fs.CreeArborescence(""));
    EXPECT_TRUE(fs.CreeArborescence(d.Win("x/y/")));
    EXPECT_TRUE(fs.IsRepertoire(d.Win("x\\y")));
}

TEST(NCFileSystemRequetes, SousRepertoireEtExistence)
{
    DossierTemporaire d;
    d.Ecrit("a/b/c.txt", "x");
    NCFileSystem fs(true);
    EXPECT_TRUE(fs.IsSousRepertoire(d.Win("a\\b\\c.txt"), d.Win("a/")));
    // A folder is not its own subfolder, even when one of the two texts lacks the closing
    // separator.
    EXPECT_FALSE(fs.IsSousRepertoire(d.Win("a"), d.Win("a/")));
    EXPECT_TRUE(fs.Existe(d.Win("A\\B\\C.TXT"))); // case-insensitive, as on Windows
    EXPECT_FALSE(fs.IsRepertoire(d.Win("a\\b\\c.txt")));
    uint64_t taille = 0;
    EXPECT_TRUE(fs.GetTaille(d.Win("a\\b\\c.txt"), taille));
    EXPECT_EQ(taille, 1u);
    BYTE attributs = 0;
    EXPECT_TRUE(fs.GetAttributs(d.Win("a"), attributs));
    // Other attribute bits may be set as well, so just the folder bit is compared.
    EXPECT_EQ(attributs & NCFileSystem::AttrRepertoire, NCFileSystem::AttrRepertoire);
    time_t date = 0;
    EXPECT_TRUE(fs.GetDateModification(d.Win("a\\b\\c.txt"), date));
    EXPECT_GT(date, 0);
    EXPECT_FALSE(fs.GetDateModification(d.Win("nothing"), date));
    // This query takes a pattern and reports the first match, whereas the ones above are given one
    // path.
    EXPECT_TRUE(NCFileSystem::GetDateEcritureFichier(d.Win("a\\b\\*.txt"), date));
    // The single byte lies in a/b, so the sum is right if the walk goes below the first level.
    EXPECT_EQ(fs.TailleRepertoire(d.Win("a"), "*.*", true), 1);
}

TEST(NCFileSystemRequetes, CheminAbsoluResoutLesNiveaux)
{
    NCFileSystem fs(true);
    // Here .. removes b and . removes itself. Surplus .. steps stop at the root: a drive stays a
    // drive in the next case.
    EXPECT_EQ(fs.GetCheminAbsolu("C:\\a\\b\\..\\c\\.\\d.txt"), "C:\\a\\c\\d.txt");
    EXPECT_EQ(fs.GetCheminAbsolu("C:\\..\\..\\x"), "C:\\x");
    EXPECT_EQ(fs.GetCheminAbsolu("\\\\srv\\share\\a\\..\\b"), "\\\\srv\\share\\b");
    // An empty text stands for the current directory, which is the base for relative names.
    CString courant = fs.GetRepertoireAbsolu("");
    EXPECT_EQ(fs.GetCheminAbsolu("x.txt"), NCFileSystem::Concatene(courant, "x.txt"));
}

TEST(NCFileSystemRequetes, ProtectionEnEcritureSansToucherAUnFichierExistant)
{
    DossierTemporaire d;
    // This file has the name a write check might use for its trial file. It must be neither
    // overwritten nor deleted, and the count of 1 below shows that nothing else stays behind.
    d.Ecrit("xxxxtest.999", "precious");
    NCFileSystem fs(true);
    EXPECT_FALSE(fs.IsProtegeEnEcriture(d.Win()));
    EXPECT_EQ(d.Lit("xxxxtest.999"), "precious");
    EXPECT_EQ(Noms(fs.ListeFichiers(d.Win() + "*.*", -1, false)).size(), 1u);
    // A folder that does not exist cannot be written to, so it counts as protected.
    EXPECT_TRUE(fs.IsProtegeEnEcriture(d.Win("missing/")));
}

TEST(NCFileSystemRequetes, LecteurCourantEtDisque)
{
    NCFileSystem fs(true);
    EXPECT_EQ(fs.GetLecteurCourant(), "c:\\");
    EXPECT_TRUE(fs.IsLecteur("C:\\"));
    EXPECT_EQ(fs.GetTypeLecteur("c:\\"), 3);
    EXPECT_GT(fs.GetTailleDisque("C:\\"), 0u);
    // Sizes depend on the machine, so the test checks their relation and no fixed values.
    EXPECT_LE(fs.GetEspaceLibre("C:\\"), fs.GetTailleDisque("C:\\"));
}

class NCFileSystemListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.Ecrit("b.txt", "1");
        d.Ecrit("a.txt", "22");
        d.Ecrit(".cache", "h");
        d.Ecrit("sub/c.txt", "3");
        d.Ecrit("sub/deep/d.txt", "4");
        d.CreeDossier(".hid");
        d.Ecrit("outside/o.txt", "keep");
    }
    DossierTemporaire d;
    NCFileSystem fs{true};
};

TEST_F(NCFileSystemListe, MasquesDAttributs)
{
    // Win() ends with a backslash, so the pattern can be appended directly. The results are full
    // paths in sorted order.
    CString m = d.Win() + "*.*";
    EXPECT_EQ(Noms(fs.ListeFichiers(m, 128, false)),
              (std::vector<std::string>{(d.Win() + "a.txt").str(), (d.Win() + "b.txt").str()}));
    // A mask other than -1, 0 or 128 accepts an entry that has one of its attributes, so the
    // hidden folder .hid is listed while .cache is absent from the plain files above.
    EXPECT_EQ(
        Noms(fs.ListeFichiers(m, 16, false)),
        (std::vector<std::string>{(d.Win() + ".hid").str(), (d.Win() + "outside").str(), (d.Win() + "sub").str()}));
    // All six entries are listed, without the . and .. entries of the folder.
    EXPECT_EQ(Noms(fs.ListeFichiers(m, -1, false)).size(), 6u);
    EXPECT_EQ(Noms(fs.ListeFichiers(d.Win() + "*.TXT", 128, false)).size(), 2u);
}

// Matches in a folder come before those of its subfolders: c.txt first, then deep/d.txt. Code that
// needs the files of the lower levels first cannot use this order as it is.
TEST_F(NCFileSystemListe, RecursifDossierAvantSousDossiers)
{
    std::vector<std::string> r = Noms(fs.ListeFichiers(d.Win("sub/") + "*.txt", 128, true));
    EXPECT_EQ(r, (std::vector<std::string>{(d.Win("sub/") + "c.txt").str(), (d.Win("sub/deep/") + "d.txt").str()}));
    EXPECT_EQ(Noms(fs.ListeFichiers2Motifs(d.Win() + "a.*", d.Win() + "b.*", 128, false)).size(), 2u);
    // The three are .hid, outside and sub; hidden folders are included.
    EXPECT_EQ(Noms(fs.ListeSousRepertoires(d.Win())).size(), 3u);
}

// On disk the letter é takes two bytes (C3 A9), in the program's texts one (E9). The pattern uses
// the capital É (C9), so ignoring case has to work for accented letters too, not just for ASCII
// ones.
TEST_F(NCFileSystemListe, NomsAccentuesEnWindows1252)
{
    d.Ecrit("Caf\xc3\xa9.txt", "c"); // UTF-8 on the host
    std::vector<std::string> r = Noms(fs.ListeFichiers(d.Win() + "caf\xc9*", 128, false));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (d.Win() + "Caf\xe9.txt").str());
    EXPECT_TRUE(fs.Existe(d.Win() + "Caf\xe9.txt"));
}

TEST_F(NCFileSystemListe, LienVersDossierNEstPasSuivi)
{
    std::filesystem::create_directory_symlink(d.Hote("outside"), d.Hote("sub/link"));
    EXPECT_EQ(Noms(fs.ListeFichiers(d.Win("sub/") + "*.*", 16, false)).size(), 1u); // only deep
    // The five are a.txt, b.txt, c.txt, d.txt and outside/o.txt. Following sub/link would list
    // o.txt a second time and give 6.
    EXPECT_EQ(Noms(fs.ListeFichiers(d.Win() + "*.txt", 128, true)).size(), 5u);
    // The link sits inside the deleted tree. It has to be removed as an entry; descending into it
    // would delete o.txt.
    EXPECT_TRUE(fs.SupprimeRepertoire(d.Win("sub/"), true));
    EXPECT_FALSE(d.Existe("sub"));
    EXPECT_EQ(d.Lit("outside/o.txt"), "keep");
}

// The path ends with a separator, which on the host would resolve to the folder behind the link.
// Even so the link has to go and its target has to stay.
TEST_F(NCFileSystemListe, SupprimeRepertoireLienSupprimeLeLienSeul)
{
    std::filesystem::create_directory_symlink(d.Hote("outside"), d.Hote("link"));
    EXPECT_TRUE(fs.SupprimeRepertoire(d.Win("link/"), true));
    EXPECT_FALSE(d.Existe("link"));
    EXPECT_EQ(d.Lit("outside/o.txt"), "keep");
}

// Without recursion a folder that still has entries is refused and none of them is touched.
// Deleting by pattern then removes the .txt files and leaves .cache, which does not match.
TEST_F(NCFileSystemListe, SupprimeRepertoireNonRecursifRefuseUnDossierPlein)
{
    EXPECT_FALSE(fs.SupprimeRepertoire(d.Win("sub/"), false));
    EXPECT_EQ(d.Lit("sub/c.txt"), "3");
    EXPECT_TRUE(fs.SupprimeFichiers(d.Win() + "*.txt", 128));
    EXPECT_FALSE(d.Existe("a.txt"));
    EXPECT_TRUE(d.Existe(".cache"));
}

// A taken name is refused for files and folders alike, and both entries keep their contents.
// Renaming a file to its own name is no conflict and succeeds, while a missing source fails.
// Folder names may end with a separator on both sides.
TEST_F(NCFileSystemListe, RenommageNeRemplaceJamais)
{
    EXPECT_FALSE(fs.RenommeFichier(d.Win("a.txt"), d.Win("b.txt")));
    EXPECT_EQ(d.Lit("b.txt"), "1");
    EXPECT_EQ(d.Lit("a.txt"), "22");
    EXPECT_TRUE(fs.RenommeFichier(d.Win("a.txt"), d.Win("a.txt")));
    EXPECT_FALSE(fs.RenommeFichier(d.Win("none.txt"), d.Win("z.txt")));
    EXPECT_TRUE(fs.RenommeFichier(d.Win("a.txt"), d.Win("z.txt")));
    EXPECT_EQ(d.Lit("z.txt"), "22");
    EXPECT_FALSE(fs.RenommeRepertoire(d.Win("sub"), d.Win("outside")));
    EXPECT_EQ(d.Lit("sub/c.txt"), "3");
    EXPECT_TRUE(fs.RenommeRepertoire(d.Win("sub/"), d.Win("moved/")));
    EXPECT_EQ(d.Lit("moved/deep/d.txt"), "4");
}

// A folder given as a file is refused with its contents intact. B.TXT then removes b.txt, as paths
// match without regard to case.
TEST_F(NCFileSystemListe, SupprimeFichierRefuseUnDossier)
{
    EXPECT_FALSE(fs.SupprimeFichier(d.Win("sub")));
    EXPECT_TRUE(d.Existe("sub/c.txt"));
    EXPECT_TRUE(fs.SupprimeFichier(d.Win("B.TXT")));
    EXPECT_FALSE(d.Existe("b.txt"));
}

TEST(CStringListe, PositionsEtInsertions)
{
    CStringList l;
    l.AddTail("b");
    l.AddHead("a");
    // The position returned by AddTail stays usable for a later insertion in front of that
    // element.
    POSITION pc = l.AddTail("d");
    l.InsertBefore(pc, "c");
    // A null position appends at the end, hence e after d.
    l.InsertAfter(nullptr, "e");
    std::vector<std::string> r;
    for (POSITION p = l.GetHeadPosition(); p;) r.push_back(l.GetNext(p).str());
    EXPECT_EQ(r, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Indexes start at 0, so 2 is c. The list has five elements, and index 5 is one past the end
    // and gives null.
    EXPECT_EQ(l.GetAt(l.FindIndex(2)), "c");
    EXPECT_EQ(l.FindIndex(5), nullptr);
    l.RemoveAt(l.Find("c"));
    EXPECT_EQ(l.RemoveHead(), "a");
    EXPECT_EQ(l.RemoveTail(), "e");
    // Of the five elements c, a and e were removed, which leaves b and d.
    EXPECT_EQ(l.GetCount(), 2);
    EXPECT_EQ(l.GetHead(), "b");
    EXPECT_EQ(l.GetTail(), "d");
}

} // namespace
