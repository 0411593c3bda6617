/*
 * Runs a list of text lines through files on disk: exact bytes are written with the fixture's
 * folder, loaded with Lit, checked line by line and written back with Ecrit. Besides its lines the
 * list carries a file name, used by the calls without an argument, and the flag read by
 * GetSansFinDeLigne, which records that the last line had no line feed. The tests pin down when
 * these two are set, kept, copied and cleared.
 */
#include "core/containers/NCListeDEvolue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

class NCListeDEvolueFichier : public testing::Test {
protected:
    std::string Chemin(const char* nom) const { return m_dossier.Hote(nom); }

    DossierTemporaire m_dossier;
};

struct CasTexte {
    const char* nom;
    std::string octets;
    // The lines expected from octets, without their line feeds.
    std::vector<std::string> lignes;
};

} // namespace

TEST_F(NCListeDEvolueFichier, ReadThenWriteLeavesTheFileUnchanged)
{
    const std::string longue(2000, 'x');
    // A line feed ends a line and does not separate two: "a\n\n" gives "a" and "", while an empty
    // file gives no line at all. "un\ndeux" also gives two lines, but its open end has to be
    // remembered or the copy would gain a byte.
    const CasTexte cas[] = {
        {"lines", "un\ndeux\ntrois\n", {"un", "deux", "trois"}},
        {"no final line feed", "un\ndeux", {"un", "deux"}},
        {"empty file", "", {}},
        {"empty lines", "\n\n\n", {"", "", ""}},
        {"empty line at the end", "a\n\n", {"a", ""}},
        {"line longer than 511", "avant\n" + longue + "\napres\n", {"avant", longue, "apres"}},
        {"long last line without line feed", longue, {longue}},
        {"8-bit text", "caf\xe9 \xab\xbb\n", {"caf\xe9 \xab\xbb"}},
    };
    for (const CasTexte& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string source = Chemin("source.txt");
        const std::string copie = Chemin("copie.txt");
        m_dossier.Ecrit("source.txt", c.octets);
        // Declared inside the loop so that neither the name nor the open end of one case reaches
        // the next.
        NCListeDEvolue<CString> l;
        ASSERT_TRUE(l.Lit(source.c_str()));
        // An assertion that stops the test, because the loop below indexes c.lignes by the list's
        // own count.
        ASSERT_EQ(l.GetNombre(), c.lignes.size());
        for (UINT i = 0; i < l.GetNombre(); ++i) EXPECT_EQ(l.Element(i)->str(), c.lignes[i]) << i;
        ASSERT_TRUE(l.Ecrit(copie.c_str()));
        EXPECT_EQ(m_dossier.Lit("copie.txt"), c.octets);
        // Read and written again: still the same.
        ASSERT_TRUE(l.Lit(copie.c_str()));
        ASSERT_TRUE(l.Ecrit(copie.c_str()));
        EXPECT_EQ(m_dossier.Lit("copie.txt"), c.octets);
    }
}

TEST_F(NCListeDEvolueFichier, CarriageReturnLineEndsAreReadAsLineFeeds)
{
    const std::string source = Chemin("dos.txt");
    m_dossier.Ecrit("dos.txt", "un\r\ndeux\r\n");
    NCListeDEvolue<CString> l;
    ASSERT_TRUE(l.Lit(source.c_str()));
    ASSERT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(*l.Element(0), "un");
    EXPECT_EQ(*l.Element(1), "deux");
    ASSERT_TRUE(l.Ecrit(source.c_str()));
    // Each \r\n counts as one line end and comes back as \n, so the 10 bytes read become 8.
    EXPECT_EQ(m_dossier.Lit("dos.txt"), "un\ndeux\n");
}

TEST_F(NCListeDEvolueFichier, BuiltListWritesOneLineEach)
{
    NCListeDEvolue<CString> l;
    l.Ajoute("var docmax = 1;");
    l.Ajoute("");
    l.Ajoute("fin");
    const std::string cible = Chemin("page.htm");
    ASSERT_TRUE(l.Ecrit(cible.c_str()));
    EXPECT_EQ(m_dossier.Lit("page.htm"), "var docmax = 1;\n\nfin\n");
    // A successful write under an explicit name also stores that name.
    EXPECT_EQ(l.GetNomFichier(), cible.c_str());
}

TEST_F(NCListeDEvolueFichier, LinesAddedAfterAnOpenLastLineKeepTheOpenEnd)
{
    const std::string source = Chemin("ouvert.txt");
    m_dossier.Ecrit("ouvert.txt", "a\nb");
    NCListeDEvolue<CString> l;
    ASSERT_TRUE(l.Lit(source.c_str()));
    EXPECT_TRUE(l.GetSansFinDeLigne());
    l.Ajoute("c");
    ASSERT_TRUE(l.Ecrit(source.c_str()));
    // The open end belongs to the list and not to the line "b": a line feed now follows "b", and
    // "c" is left without one.
    EXPECT_EQ(m_dossier.Lit("ouvert.txt"), "a\nb\nc");
    // Emptying forgets the open end.
    l.RAZ();
    EXPECT_FALSE(l.GetSansFinDeLigne());
    l.Ajoute("x");
    ASSERT_TRUE(l.Ecrit(source.c_str()));
    EXPECT_EQ(m_dossier.Lit("ouvert.txt"), "x\n");
}

TEST_F(NCListeDEvolueFichier, LitOfAMissingFileEmptiesTheListAndKeepsTheName)
{
    const std::string source = Chemin("liste.txt");
    m_dossier.Ecrit("liste.txt", "ligne\n");
    NCListeDEvolue<CString> l;
    ASSERT_TRUE(l.Lit(source.c_str()));
    EXPECT_EQ(l.GetNomFichier(), source.c_str());
    // A failed read drops the old lines but not the old name, so a later call without a name would
    // still go to liste.txt.
    EXPECT_FALSE(l.Lit(Chemin("absent.txt").c_str()));
    EXPECT_EQ(l.GetNombre(), 0u);
    EXPECT_EQ(l.GetNomFichier(), source.c_str());
}

TEST_F(NCListeDEvolueFichier, EcritIntoAMissingFolderFails)
{
    NCListeDEvolue<CString> l;
    l.Ajoute("a");
    EXPECT_FALSE(l.Ecrit(Chemin("absent/liste.txt").c_str()));
    // A failed write does not store its path, and the line stays in the list.
    EXPECT_TRUE(l.GetNomFichier().IsEmpty());
    EXPECT_EQ(l.GetNombre(), 1u);
}

TEST_F(NCListeDEvolueFichier, RememberedNameServesTheNamelessReadAndWrite)
{
    const std::string source = Chemin("memo.txt");
    m_dossier.Ecrit("memo.txt", "un\n");
    NCListeDEvolue<CString> l;
    // With no name stored yet, the read reports failure.
    EXPECT_FALSE(l.Lit());
    l.SetNomFichier(source.c_str());
    ASSERT_TRUE(l.Lit());
    *l.Element(0) = "modifie";
    ASSERT_TRUE(l.Ecrit());
    EXPECT_EQ(m_dossier.Lit("memo.txt"), "modifie\n");
}

TEST_F(NCListeDEvolueFichier, CopyKeepsLinesNameAndOpenEnd)
{
    const std::string source = Chemin("copie.txt");
    m_dossier.Ecrit("copie.txt", "a\nb");
    NCListeDEvolue<CString> l;
    ASSERT_TRUE(l.Lit(source.c_str()));
    NCListeDEvolue<CString> c(l);
    // The source is emptied before the checks, so the copy has to own its lines.
    l.Vide();
    ASSERT_EQ(c.GetNombre(), 2u);
    EXPECT_EQ(*c.Element(1), "b");
    EXPECT_EQ(c.GetNomFichier(), source.c_str());
    EXPECT_TRUE(c.GetSansFinDeLigne());
}
