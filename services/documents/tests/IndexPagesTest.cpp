/*
 * Writes small index pages to a temporary folder, runs the update on them and compares the file
 * read back from disk. The fixture holds the documents, which a test adds before it calls
 * MetAJour; a test that adds none checks the empty list. The last test covers the copy of a
 * text-line list to another file name.
 */
#include "services/documents/IndexPages.h"

#include <gtest/gtest.h>

#include "core/containers/NCListeDEvolue.h"
#include "core/containers/NCListeTabFixe.h"
#include "services/documents/NomFichier.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

class IndexPagesTest : public ::testing::Test {
protected:
    // Makes the full round through the disk: write the page, update it through the list's member,
    // read the file again.
    std::string MetAJour(const std::string& contenu)
    {
        d.Ecrit("index.htm", contenu);
        NCListeDEvolue<CString> page;
        page.SetNomFichier(d.Win("index.htm"));
        page.MetAJourIndexPages(documents);
        return d.Lit("index.htm");
    }
    DossierTemporaire d;
    NCListeTabFixe<NomFichier> documents;
};

TEST_F(IndexPagesTest, DeuxDocumentsRemplacentLesDeclarations)
{
    *documents.AjouteElement() = NomFichier("C:\\a\\doc1.htm", "C:\\m\\mod1.xml", "Tools");
    *documents.AjouteElement() = NomFichier("doc2.htm", "mod2.xml", "Times");
    // The first declaration has capitals and extra blanks to show that both are ignored when the
    // lines are recognised.
    std::string r = MetAJour("<script>\n  VAR  DocLst=[\"old\"];\nvar modlst = [];\nvar docmax = 7;\n"
                             "var docpages = [];\n</script>\n<select>\n<OPTION VALUE='page0'>Old\n</select>\n");
    EXPECT_EQ(r, "<script>\n"
                 "var doclst = [\"doc1.htm\",\"doc2.htm\"];\n"
                 "var modlst = [\"mod1.xml\",\"mod2.xml\"];\n"
                 "var docmax = 1;\n"
                 "var docpages = [\"Tools\",\"Times\"];\n"
                 "</script>\n<select>\n"
                 "<OPTION VALUE='page0'>Tools\n<OPTION VALUE='page1'>Times\n\n"
                 "</select>\n");
}

TEST_F(IndexPagesTest, ListeVideEtOptionsSuivantesVidees)
{
    std::string r = MetAJour("var doclst = [\"x\"];\nvar docmax = 3;\n<option value='page0'>a\n"
                             "<OPTION VALUE='page1'>b\n<OPTION VALUE='page2'>c\nend\n");
    // Without documents the block of choices is empty too, so the three option lines become three
    // blank lines and docmax is 0 - 1.
    EXPECT_EQ(r, "var doclst = [];\nvar docmax = -1;\n\n\n\nend\n");
}

TEST_F(IndexPagesTest, NomsEtLibellesEchappes)
{
    *documents.AjouteElement() = NomFichier("C:\\a\\x\"</script>.htm", "m.xml", "A & <b>'s\"");
    std::string r = MetAJour("var doclst = [];\nvar docpages = [];\n<OPTION VALUE='page0'>\n");
    // The name holds a closing script tag; it must not appear in the result, as the input page has
    // none of its own.
    EXPECT_EQ(r.find("</script>"), std::string::npos);
    EXPECT_NE(r.find("var doclst = [\"x\\\"\\x3C/script\\x3E.htm\"];"), std::string::npos) << r;
    EXPECT_NE(r.find("var docpages = [\"A \\x26 \\x3Cb\\x3E\\'s\\\"\"];"), std::string::npos) << r;
    EXPECT_NE(r.find("<OPTION VALUE='page0'>A &amp; &lt;b&gt;&#39;s&quot;\n"), std::string::npos) << r;
}

TEST_F(IndexPagesTest, PageAbsenteEcriteVide)
{
    NCListeDEvolue<CString> page;
    // The file is not created first, so reading fails and the page is written with no lines.
    page.SetNomFichier(d.Win("missing.htm"));
    page.MetAJourIndexPages(documents);
    EXPECT_TRUE(d.Existe("missing.htm"));
    EXPECT_EQ(d.Lit("missing.htm"), "");
}

TEST_F(IndexPagesTest, CopieFichierSousUnAutreNom)
{
    d.Ecrit("modele.htm", "line 1\nline 2\n");
    NCListeDEvolue<CString> page;
    page.SetNomFichier(d.Win("modele.htm"));
    EXPECT_TRUE(page.CopieFichier(d.Win("copie.htm")));
    EXPECT_EQ(d.Lit("copie.htm"), "line 1\nline 2\n");
    // After a copy the list remembers the new file, and a later write would go there.
    EXPECT_EQ(page.GetNomFichier(), d.Win("copie.htm"));
    EXPECT_EQ(d.Lit("modele.htm"), "line 1\nline 2\n");
    NCListeDEvolue<CString> absente;
    absente.SetNomFichier(d.Win("none.htm"));
    EXPECT_FALSE(absente.CopieFichier(d.Win("other.htm")));
    // A source that cannot be read must leave no empty target behind.
    EXPECT_FALSE(d.Existe("other.htm"));
}

} // namespace
