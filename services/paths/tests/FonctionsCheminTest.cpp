/*
 * Checks the path functions against literal inputs and expected texts, and the operations of
 * OperationsFichier against real files. The disk tests share the fixture FichiersTest, which
 * GoogleTest builds anew for each test, so names such as a.txt can recur without one test seeing
 * another's files. Win gives the name passed to the function under test, while m_dossier.Hote
 * gives the host path for direct system and std::filesystem calls. Some cases need special files
 * such as /dev/full and are left out where these do not exist.
 */
#include "services/paths/FonctionsChemin.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "core/containers/NCListeD.h"
#include "platform/win32/WinFile.h"
#include "services/paths/OperationsFichier.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// One table row: in both tables a is the base, b the path to convert and attendu the exact text
// expected.
struct Cas3 {
    const char* a;
    const char* b;
    const char* attendu;
};

TEST(CheminRelatifTest, ChaqueCas)
{
    // In the row "C:\a\b\c\" to "C:\a\b" the target's leaf b is not counted as shared, so the path
    // climbs out of c and b and names b again: "..\..\b". Rows with different drives or servers
    // expect the target unchanged.
    const Cas3 cas[] = {
        {"C:\\a\\b\\", "C:\\a\\c\\x.ovn", "..\\c\\x.ovn"},
        {"C:\\a\\b\\p.ovn", "C:\\a\\c\\x.ovn", "..\\c\\x.ovn"},
        {"C:\\a\\b\\", "C:\\a\\b\\x.ovn", "x.ovn"},
        {"C:\\a\\b\\", "D:\\a\\b\\x.ovn", "D:\\a\\b\\x.ovn"},
        {"C:\\a\\b\\c\\", "C:\\a\\b", "..\\..\\b"},
        {"c:\\A\\b\\", "C:\\a\\B\\x", "x"},
        {"\\\\srv\\s\\a\\", "\\\\srv\\s\\b\\y", "..\\b\\y"},
        {"\\\\srv\\s\\a\\", "\\\\other\\s\\b\\y", "\\\\other\\s\\b\\y"},
        {"\\\\srv\\s\\a\\", "C:\\s\\b\\y", "C:\\s\\b\\y"},
        {"", "C:\\x", "C:\\x"},
        {"C:\\a\\", "rel\\x", "rel\\x"},
        {"C:/a/b/", "C:/a/c/x.ovn", "..\\c\\x.ovn"},
    };
    // Both inputs are printed on failure, since the line number alone would not tell which row
    // failed.
    for (const auto& c : cas) EXPECT_EQ(CheminRelatif(c.a, c.b), c.attendu) << c.a << " -> " << c.b;
}

TEST(CheminAbsoluTest, ChaqueCas)
{
    // The last row mixes quotes and a slash: they must be cleaned before the path is cut, or
    // "q/y.ncp" would pass for a single leaf.
    const Cas3 cas[] = {
        {"C:\\a\\b\\p.ovn", "..\\c\\y.ncp", "C:\\a\\c\\y.ncp"},
        {"C:\\a\\b\\p.ovn", "sub\\y.ncp", "C:\\a\\b\\sub\\y.ncp"},
        {"C:\\a\\b\\p.ovn", "C:\\x\\y.ncp", "C:\\x\\y.ncp"},
        {"C:\\a\\b\\p.ovn", "y.ncp", "C:\\a\\b\\y.ncp"},
        {"C:\\a\\b\\", "y.ncp", "C:\\a\\b\\y.ncp"},
        {"C:\\a\\b\\p.ovn", "\\\\srv\\y", "\\\\srv\\y"},
        {"C:\\a\\b\\p.ovn", "", ""},
        // More steps than levels: bounded, no level is invented or read past.
        {"C:\\a\\p.ovn", "..\\..\\..\\..\\y.ncp", "y.ncp"},
        {"p.ovn", "..\\y", "y"},
        {"C:\\a\\b\\p.ovn", "\"..\\q/y.ncp\"", "C:\\a\\q\\y.ncp"},
    };
    for (const auto& c : cas) EXPECT_EQ(CheminAbsolu(c.a, c.b), c.attendu) << c.a << " + " << c.b;
}

TEST(DecomposeCheminTest, LecteurServeurEtRelatif)
{
    NCListeD<CString> l;
    // Starts as true so that the check after the first call proves the function really writes
    // false for a drive path.
    bool unc = true;
    ASSERT_TRUE(DecomposeChemin("c:\\a\\b\\", l, unc));
    EXPECT_FALSE(unc);
    // The four elements are "C:", "a", "b" and the empty text after the final backslash.
    ASSERT_EQ(l.GetNombre(), 4u);
    EXPECT_EQ(*l.Element(0), "C:");
    EXPECT_EQ(*l.Element(2), "b");
    EXPECT_EQ(*l.Element(3), "");
    // The list is reused without being cleared: a count of 2 rather than 6 shows that each call
    // empties it first.
    ASSERT_TRUE(DecomposeChemin("\\\\srv\\x", l, unc));
    EXPECT_TRUE(unc);
    EXPECT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(*l.Element(0), "srv");
    EXPECT_FALSE(DecomposeChemin("..\\x", l, unc));
    EXPECT_FALSE(DecomposeChemin("plain", l, unc));
    EXPECT_EQ(l.GetNombre(), 0u);
}

TEST(PartiesTest, ExtensionsEtNoms)
{
    // The last dot of the whole text is used, even when it belongs to a folder name.
    EXPECT_EQ(ExtensionFichier("C:\\data.old\\file", false), ".old\\file");
    EXPECT_EQ(ExtensionFichier("a.b.c", true), "c");
    EXPECT_EQ(ExtensionFichier("abc", true), "");
    EXPECT_EQ(SansExtension("a.b.c"), "a");
    EXPECT_EQ(AjouteExtension("PLAN.OVN", ".ovn"), "PLAN.OVN");
    EXPECT_EQ(AjouteExtension("plan", ".ovn"), "plan.ovn");
    EXPECT_EQ(AjouteExtension("plan", ""), "plan");
    EXPECT_EQ(ChangeExtension("a.b", "txt"), "a.txt");
    EXPECT_EQ(ChangeExtension("a.b", ".txt"), "a.txt");
    EXPECT_TRUE(IsFichierZip("x.zip"));
    // The comparison with "zip" is case-sensitive, unlike the one in AjouteExtension just above.
    EXPECT_FALSE(IsFichierZip("x.ZIP"));
    EXPECT_EQ(FiltreFichiers("*.ovn"), "(*.ovn)|*.ovn|(*)|*||");
    EXPECT_EQ(FiltreFichiers(""), "");
    EXPECT_EQ(DernierElement("C:\\a\\"), "");
    EXPECT_EQ(DernierElement("C:\\a/b"), "b");
    EXPECT_EQ(DernierElement("b"), "b");
    CString g("C:\\a\\b.txt");
    GardeNomFichier(g);
    EXPECT_EQ(g, "b.txt");
    CString s("C:/a/\"b\"");
    NormaliseSeparateurs(s);
    EXPECT_EQ(s, "C:\\a\\b");
}

TEST(JumeauxTest, DifferencesAvecLObjet)
{
    EXPECT_TRUE(IsCheminAbsolu("\\\\"));
    EXPECT_TRUE(IsCheminAbsolu("C:x"));
    EXPECT_FALSE(IsCheminAbsolu("x\\y"));
    CString r("C:/a//b");
    // Only the final backslash is added; the slashes, even the doubled one, stay.
    // NormaliseRepertoireSlash below converts them.
    EXPECT_EQ(NormaliseRepertoire(r), "C:/a//b\\");
    CString s("C:/a/b");
    EXPECT_EQ(NormaliseRepertoireSlash(s), "C:\\a\\b\\");
    CString c("C:\\a\\\\b\\");
    EXPECT_EQ(NormaliseChemin(c), "C:\\a\\b");
    EXPECT_EQ(CheminRelatifSimple("\\\\s\\x\\y", "\\\\s\\x\\"), "y");
}

class FichiersTest : public ::testing::Test {
protected:
    CString Win(const std::string& nom) const { return m_dossier.Win(nom); }
    void Ecrit(const std::string& nom, const std::string& contenu) const { m_dossier.Ecrit(nom, contenu); }
    std::string Lit(const std::string& nom) const { return m_dossier.Lit(nom); }
    DossierTemporaire m_dossier;
};

TEST_F(FichiersTest, CopieFichierSurLuiMemeRefuseeEtIntacte)
{
    Ecrit("a.txt", "data");
    EXPECT_FALSE(CopieFichier(Win("a.txt"), Win("a.txt")));
    // The two names differ as text, so only the device and inode comparison can refuse this copy.
    // The link below is caught the same way.
    EXPECT_FALSE(CopieFichier(Win("a.txt"), Win("A.TXT")));
    std::filesystem::create_symlink(m_dossier.Hote("a.txt"), m_dossier.Hote("l.txt"));
    EXPECT_FALSE(CopieFichier(Win("a.txt"), Win("l.txt")));
    EXPECT_EQ(Lit("a.txt"), "data");
    EXPECT_FALSE(CopieFichier("", Win("b.txt")));
    EXPECT_FALSE(CopieFichier(Win("none.txt"), Win("b.txt")));
    std::string grand(5000, 'z');
    Ecrit("g.bin", grand);
    EXPECT_TRUE(CopieFichier(Win("g.bin"), Win("b.txt")));
    EXPECT_EQ(Lit("b.txt"), grand);
}

TEST_F(FichiersTest, CopieFichierSignaleUneErreurDEcriture)
{
    // /dev/full opens normally but fails each write as a full disk would, which tests the error
    // path without filling anything.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Ecrit("a.txt", std::string(5000, 'x'));
    EXPECT_FALSE(CopieFichier(Win("a.txt"), CheminWindows("/dev/full")));
}

TEST_F(FichiersTest, CopieFichierRemplaceUnLienSansEcrireAuTravers)
{
    Ecrit("a.txt", "data");
    Ecrit("autre.txt", "keep");
    std::filesystem::create_symlink(m_dossier.Hote("autre.txt"), m_dossier.Hote("lien.txt"));
    EXPECT_TRUE(CopieFichier(Win("a.txt"), Win("lien.txt")));
    EXPECT_EQ(Lit("autre.txt"), "keep");
    // symlink_status examines the link itself, whereas status would follow it and could not show
    // that the link has been replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(m_dossier.Hote("lien.txt"))));
    EXPECT_EQ(Lit("lien.txt"), "data");
}

TEST_F(FichiersTest, CopieFichierQuiEchoueLaisseLAncienneCibleEntiere)
{
    Ecrit("ancien.txt", "old target");
    Ecrit("grand.bin", std::string(200000, 'g'));
    // A size limit below the source's size makes the copy fail part-way, as a full disk does.
    struct rlimit avant;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. Once ignored,
    // the write simply returns an error that CopieFichier can report.
    auto* signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = avant;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again afterwards.
    limite.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The result is kept and checked only after the limit and the signal handler are restored, so
    // the test's own output and the later tests do not run under the 1000-byte limit.
    const bool copie = CopieFichier(Win("grand.bin"), Win("ancien.txt"));
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    EXPECT_FALSE(copie);
    EXPECT_EQ(Lit("ancien.txt"), "old target");
    // An unreadable source (its first read fails) leaves the target as it was too.
    if (::access("/proc/self/mem", R_OK) == 0) {
        EXPECT_FALSE(CopieFichier(CheminWindows("/proc/self/mem"), Win("ancien.txt")));
        EXPECT_EQ(Lit("ancien.txt"), "old target");
    }
    // No temporary file is left beside it.
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(m_dossier.Hote("")))
        noms.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"ancien.txt", "grand.bin"}));
}

TEST_F(FichiersTest, CopieFichierVersUnDescripteurNommeEcritOuIlVa)
{
    Ecrit("a.txt", "data");
    // The descriptor stays open during the copy because /dev/fd/N exists only as long as it does.
    // Here the data must go through to the open file, unlike the ordinary link above, which is
    // replaced.
    const int fd = ::open(m_dossier.Hote("redirige.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const bool copie = CopieFichier(Win("a.txt"), CheminWindows(("/dev/fd/" + std::to_string(fd)).c_str()));
    ::close(fd);
    EXPECT_TRUE(copie);
    EXPECT_EQ(Lit("redirige.txt"), "data");
}

TEST_F(FichiersTest, CompteLignes)
{
    struct Cas {
        const char* contenu;
        int lignes;
    };
    // "a\nb\nc" has two line feeds plus an unterminated last line, so 3; "a\nb\n" ends with its
    // line feed, so 2.
    const Cas cas[] = {{"", 0}, {"a\nb\nc", 3}, {"a\nb\n", 2}, {"\n", 1}, {"x", 1}};
    for (const auto& c : cas) {
        Ecrit("c.txt", c.contenu);
        // Starts at -1 so that the 0 expected for the empty file must have been written by the
        // call.
        int n = -1;
        EXPECT_TRUE(CompteLignesFichier(Win("c.txt"), n));
        EXPECT_EQ(n, c.lignes) << c.contenu;
    }
    // The line feed is the last byte of the first 1000-byte read and "b" arrives alone in the
    // second. The function must judge the final line by the second read: one line feed plus one
    // open line gives 2.
    std::string mille(1000, 'a');
    mille[999] = '\n';
    Ecrit("c.txt", mille + "b");
    int n = 0;
    EXPECT_TRUE(CompteLignesFichier(Win("c.txt"), n));
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(CompteLignesFichier(Win("none.txt"), n));
    // The count is reset even when the file cannot be opened, so the previous 2 does not remain.
    EXPECT_EQ(n, 0);
}

TEST_F(FichiersTest, LitFichierTexteLignesEntieresAvecBlancs)
{
    std::string longue(600, 'L');
    // Four entries are expected: "one" with a single blank, a blank for the empty line, the 600
    // characters in one piece with a blank, and "last" without one because no line feed follows
    // it.
    Ecrit("t.txt", "one\r\n\r\n" + longue + "\nlast");
    CStringList l;
    EXPECT_TRUE(LitFichierTexte(Win("t.txt"), &l));
    ASSERT_EQ(l.GetCount(), 4);
    EXPECT_EQ(l.GetHead(), "one ");
    EXPECT_EQ(l.GetAt(l.FindIndex(1)), " ");
    EXPECT_EQ(l.GetAt(l.FindIndex(2)), CString(longue.c_str()) + " ");
    EXPECT_EQ(l.GetTail(), "last");
    EXPECT_FALSE(LitFichierTexte(Win("t.txt"), nullptr));
    EXPECT_FALSE(LitFichierTexte(Win("none.txt"), &l));
    time_t date = 0;
    EXPECT_TRUE(DateFichier(Win("t.txt"), date));
    EXPECT_FALSE(DateFichier(Win("none.txt"), date));
}

TEST(LitValeurCleTest, SansBlancsEtEnMinuscules)
{
    NCListeD<CString> l;
    l.Ajoute("Other = x\n");
    // Without blanks and in lower case this becomes "mode=fastrun" and matches the key "Mode". The
    // next entry matches too, but the first one wins.
    l.Ajoute("Mode = Fast Run\n");
    l.Ajoute("mode=second\n");
    EXPECT_EQ(LitValeurCle(l, "Mode"), "fastrun");
    // A missing key gives an empty text, which a caller cannot tell from a key whose value is
    // empty.
    EXPECT_EQ(LitValeurCle(l, "missing"), "");
}

} // namespace
