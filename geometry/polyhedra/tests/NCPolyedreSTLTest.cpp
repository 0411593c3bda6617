/*
 * Checks how a polyhedron is read from and written to ASCII STL text, and how its statistics are
 * reported. Each STL test works in a directory of its own: it loads text with LitSTL, then
 * inspects the tables or calls EcritSTL and compares the resulting files as text. Normals live in
 * two places: LitSTL fills the normales table and leaves a facet's own normale at zero, while
 * EcritSTL prints normale, so it has to be set or computed between the two. The last test needs no
 * directory and compares the two outputs of NCPolyStat in memory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool {
namespace {

// gtest builds a new fixture for each test, so dossier is set afresh by SetUp and no file passes
// from one test to another.
class STL : public ::testing::Test {
protected:
    std::filesystem::path dossier;

    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps tests of one run apart, and the process id keeps apart runs going on
        // at the same time, since they share the same temporary directory.
        dossier = std::filesystem::path(::testing::TempDir()) /
                  (std::string("polyhedra_stl_") + info->name() + "_" + std::to_string(::getpid()));
        // A process id can come round again, so whatever an interrupted run left under the same
        // name is cleared first.
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    // Returns the full path, so a call can be nested in LitSTL(...c_str()): the temporary string
    // lives until that whole expression ends.
    std::string Ecrit(const char* nom, const std::string& texte)
    {
        const std::string chemin = (dossier / nom).string();
        // Binary mode keeps \r\n and \n just as the test spells them. The unnamed stream is
        // destroyed at the end of this statement, which flushes and closes the file before the
        // path is handed out.
        std::ofstream(chemin, std::ios::binary) << texte;
        return chemin;
    }
    // Reads the bytes without translating line ends, so comparisons are exact. A file that cannot
    // be opened gives an empty string.
    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// The stated normal agrees with the order of the corners: (1,0,0) x (0,1,0) = (0,0,1).
const char* const Triangle = "solid t\n"
                             "  facet normal 0 0 1\n"
                             "    outer loop\n"
                             "      vertex 0 0 0\n"
                             "      vertex 1 0 0\n"
                             "      vertex 0 1 0\n"
                             "    endloop\n"
                             "  endfacet\n"
                             "endsolid t\n";

TEST_F(STL, ReadsATriangleUnwelded)
{
    NCPolyedre p;
    const std::string texte = std::string(Triangle) + Triangle; // the second solid is not read
    ASSERT_TRUE(p.LitSTL(Ecrit("a.stl", texte).c_str()));
    EXPECT_EQ(p.NombreFacettes(), 1);
    EXPECT_EQ(p.NombreSommets(), 3);
    const NCFacette& f = p.tabFacettes->GetElements()[0];
    EXPECT_EQ(f.sommets[1]->x, 1.0f);
    EXPECT_EQ(f.sommets[2]->y, 1.0f);
    // Corners refer to normales by index, and the one normal read serves the whole facet: the
    // third corner holds 0, not 2.
    EXPECT_EQ(f.indicesNormales[2], 0);
    EXPECT_EQ(f.numero, 0);
    EXPECT_EQ(f.normale.z, 0.0f); // computed later by the repair, not read
    ASSERT_EQ(p.normales.GetNombre(), 1u);
    EXPECT_EQ(p.normales.GetElements()[0].z, 1.0f);
    // The bounding box is already up to date when LitSTL returns; no separate call computes it.
    EXPECT_EQ(p.boite.m_Max.x, 1.0f);
    EXPECT_EQ(p.boite.m_Min.y, 0.0f);
}

TEST_F(STL, KeywordsIgnoreCaseAndLeadingBlanksAndCommasAreDecimalPoints)
{
    // Besides case, tabs and \r\n, this leaves out endfacet and endsolid: the second facet line
    // follows EndLoop directly and still starts a new facet.
    const std::string texte = "SOLID X\r\n"
                              "\tFACET NORMAL 0 0 1\r\n"
                              "  OUTER LOOP\r\n"
                              "  Vertex 1,5 0 0\r\n"
                              "\t \tvertex 0 2,25 0\r\n"
                              "VERTEX 0 0 -3,5e1\r\n"
                              "  EndLoop\r\n"
                              "  facet normal 0,5 0,25 1\r\n"
                              "  vertex 0 0 0\n  vertex 1 0 0\n  vertex 1 1 0\n  endloop";
    NCPolyedre p;
    ASSERT_TRUE(p.LitSTL(Ecrit("b.stl", texte).c_str()));
    ASSERT_EQ(p.NombreFacettes(), 2);
    const NCFacette& f = p.tabFacettes->GetElements()[0];
    EXPECT_EQ(f.sommets[0]->x, 1.5f);
    EXPECT_EQ(f.sommets[1]->y, 2.25f);
    // The comma works together with an exponent: -3,5e1 is -3.5 x 10 = -35.
    EXPECT_EQ(f.sommets[2]->z, -35.0f);
    ASSERT_EQ(p.normales.GetNombre(), 2u);
    EXPECT_EQ(p.normales.GetElements()[0].z, 1.0f);
    // "0,5 0,25 1" has to give three numbers. Were the comma a separator, x would be 0 and y 5.
    EXPECT_EQ(p.normales.GetElements()[1].x, 0.5f);
    EXPECT_EQ(p.normales.GetElements()[1].y, 0.25f);
    // The last loop ends at the end of the file without a line end.
    EXPECT_EQ(p.tabFacettes->GetElements()[1].sommets[2]->y, 1.0f);
}

TEST_F(STL, UnparsableNumbersLeaveZero)
{
    // The three vertex lines are short, wordless of numbers, and signed with an exponent; each
    // still counts as a vertex, otherwise the loop would have fewer than three and make no facet.
    const std::string texte = "facet normal 1 x 5\n"
                              "vertex 4 5\n"
                              "vertex abc\n"
                              "vertex +2 -1 1e1\n"
                              "endloop\n";
    NCPolyedre p;
    ASSERT_TRUE(p.LitSTL(Ecrit("c.stl", texte).c_str()));
    ASSERT_EQ(p.NombreFacettes(), 1);
    const NCFacette& f = p.tabFacettes->GetElements()[0];
    EXPECT_EQ(f.sommets[0]->x, 4.0f);
    EXPECT_EQ(f.sommets[0]->y, 5.0f);
    EXPECT_EQ(f.sommets[0]->z, 0.0f);
    EXPECT_EQ(f.sommets[1]->x, 0.0f);
    EXPECT_EQ(f.sommets[2]->x, 2.0f);
    EXPECT_EQ(f.sommets[2]->z, 10.0f);
    const NCVecteur3D& n = p.normales.GetElements()[0];
    EXPECT_EQ(n.x, 1.0f);
    EXPECT_EQ(n.y, 0.0f);
    // Parsing stops at the first bad number: after the x, the valid 5 is not taken, neither as y
    // nor as z.
    EXPECT_EQ(n.z, 0.0f);
}

TEST_F(STL, LoopsAreFannedAndShortLoopsMakeNoFacet)
{
    // Loops of four, two and three vertices give 2 + 0 + 1 = 3 facets.
    const std::string texte = "facet normal 0 0 1\nouter loop\n"
                              "vertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\n"
                              "facet normal 0 1 0\nvertex 5 5 5\nvertex 6 6 6\nendloop\n"
                              "facet normal 1 0 0\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nendloop\n";
    NCPolyedre p;
    ASSERT_TRUE(p.LitSTL(Ecrit("d.stl", texte).c_str()));
    ASSERT_EQ(p.NombreFacettes(), 3);
    // 4 + 2 + 3 = 9: equal positions in different loops are stored again, not merged.
    EXPECT_EQ(p.NombreSommets(), 9);
    NCSommet* s = p.tabSommets->GetElements();
    const NCFacette* f = p.tabFacettes->GetElements();
    EXPECT_EQ(f[0].sommets[0], &s[0]);
    EXPECT_EQ(f[0].sommets[1], &s[1]);
    EXPECT_EQ(f[0].sommets[2], &s[2]);
    // A fan turns around the loop's first vertex: the quad 0-1-2-3 becomes 0-1-2 and 0-2-3, and
    // both facets use the loop's normal.
    EXPECT_EQ(f[1].sommets[0], &s[0]);
    EXPECT_EQ(f[1].sommets[1], &s[2]);
    EXPECT_EQ(f[1].sommets[2], &s[3]);
    EXPECT_EQ(f[1].indicesNormales[0], 0);
    // The two-vertex loop added its vertices and its normal.
    EXPECT_EQ(f[2].sommets[0], &s[6]);
    EXPECT_EQ(f[2].indicesNormales[0], 2);
    EXPECT_EQ(p.normales.GetNombre(), 3u);
}

TEST_F(STL, EmptyResultsAndFailures)
{
    NCPolyedre p;
    // A loop that never reaches endloop makes no facet, yet the read succeeds: an empty result is
    // not a failure.
    EXPECT_TRUE(p.LitSTL(Ecrit("e.stl", "solid x\nfacet normal 0 0 1\nvertex 1 1 1\nendsolid\n").c_str()));
    EXPECT_EQ(p.NombreFacettes(), 0);
    EXPECT_FALSE(p.LitSTL(""));
    EXPECT_FALSE(p.LitSTL((dossier / "absent.stl").string().c_str()));
    // EcritSTL does not create missing directories; it returns false.
    EXPECT_FALSE(p.EcritSTL((dossier / "pas" / "de" / "dossier.stl").string().c_str()));
    EXPECT_FALSE(std::filesystem::exists(dossier / "pas" / "de" / "dossier.stl.log"));
}

TEST_F(STL, LongLinesAreReadWhole)
{
    std::string texte = "facet normal 0 0 1\n";
    // The line is 6 + 200 + 5 = 211 characters long with its numbers at the very end, so a line
    // cut short would lose the 9 checked below.
    texte += "vertex" + std::string(200, ' ') + "7 8 9\n";
    texte += "vertex 1 0 0\nvertex 0 1 0\nendloop\n";
    NCPolyedre p;
    ASSERT_TRUE(p.LitSTL(Ecrit("f.stl", texte).c_str()));
    ASSERT_EQ(p.NombreFacettes(), 1);
    EXPECT_EQ(p.tabFacettes->GetElements()[0].sommets[0]->z, 9.0f);
}

TEST_F(STL, WritesActiveFacetsAndTheLogBesideThem)
{
    NCPolyedre p;
    // 1e-7 and 123456789 show the number format on output: six significant digits, with an
    // exponent where the value is very small or large.
    const std::string texte = "facet normal 0 0 1\nvertex 0 0 0\nvertex 1.5 0 0\nvertex 0 1e-7 123456789\nendloop\n"
                              "facet normal 0 0 1\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\n";
    ASSERT_TRUE(p.LitSTL(Ecrit("g.stl", texte).c_str()));
    // Differs on purpose from the 0 0 1 that was read, to show that the facet's normale is written
    // and not the entry in normales.
    p.tabFacettes->GetElements()[0].normale = NCVecteur3D(-1, 0.25f, 0);
    p.tabFacettes->GetElements()[1].Supprime();
    // Each entry of etapesFaites drives one line of the log in order: 0 and 3 turn the first and
    // fourth lines to OK, the others stay at erreur.
    p.etapesFaites[0] = 1;
    p.etapesFaites[3] = 1;
    p.stat.ok = 1;
    const std::string sortie = (dossier / "sortie.stl").string();
    ASSERT_TRUE(p.EcritSTL(sortie.c_str()));
    EXPECT_EQ(Lit(sortie), "solid NCPolyedre\n"
                           "  facet normal -1 0.25 0\n"
                           "    outer loop\n"
                           "      vertex 0 0 0\n"
                           "      vertex 1.5 0 0\n"
                           "      vertex 0 1e-07 1.23457e+08\n"
                           "    endloop\n"
                           "  endfacet\n"
                           "endsolid\n");
    const std::string log = Lit(sortie + ".log");
    EXPECT_EQ(log.rfind("Halvorn - NCPolyedre log file\n\n\n"
                        "factorisation sommets .......OK\n"
                        "supprime facettes nulles .......erreur\n"
                        "normale physique .......erreur\n"
                        "calcul voisin .......OK\n",
                        0),
              0u);
    EXPECT_NE(log.find("lissage normale .......erreur\n\n\npolyedre OK pour NCPolyedre : 1\n\n"), std::string::npos);
    // The log has to end with this line, so the comparison takes exactly its length from the end.
    const std::string fin = "\nnombre d'aretes frontiere dans le polyedre final : 0\n";
    EXPECT_EQ(log.substr(log.size() - fin.size()), fin);

    // Writing and reading again gives the same facets.
    NCPolyedre relu;
    ASSERT_TRUE(relu.LitSTL(sortie.c_str()));
    ASSERT_EQ(relu.NombreFacettes(), 1);
    EXPECT_EQ(relu.tabFacettes->GetElements()[0].sommets[1]->x, 1.5f);
    EXPECT_EQ(relu.normales.GetElements()[0].x, -1.0f);
}

TEST_F(STL, WritingWhatWasReadGivesTheSameText)
{
    // The values have at most six significant digits, so printing loses nothing and a second pass
    // can give the same text.
    const std::string texte = "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0.1 0.2 0.3\nvertex 10 0 -1e-05\n"
                              "vertex 3,25 4 1234.5\nvertex -2 5 0\nendloop\nendfacet\nendsolid s\n";
    NCPolyedre p;
    ASSERT_TRUE(p.LitSTL(Ecrit("h.stl", texte).c_str()));
    ASSERT_EQ(p.NombreFacettes(), 2);
    // Without this the normals would be written as zeros, because reading leaves normale unset.
    for (UINT i = 0; i < p.tabFacettes->GetNombre(); ++i) p.tabFacettes->GetElements()[i].CalculeNormale();
    const std::string premier = (dossier / "premier.stl").string();
    const std::string second = (dossier / "second.stl").string();
    ASSERT_TRUE(p.EcritSTL(premier.c_str()));
    NCPolyedre relu;
    ASSERT_TRUE(relu.LitSTL(premier.c_str()));
    for (UINT i = 0; i < relu.tabFacettes->GetNombre(); ++i) relu.tabFacettes->GetElements()[i].CalculeNormale();
    ASSERT_TRUE(relu.EcritSTL(second.c_str()));
    EXPECT_EQ(Lit(premier), Lit(second));
    EXPECT_NE(Lit(premier).find("      vertex 3.25 4 1234.5\n"), std::string::npos);
    EXPECT_NE(Lit(premier).find("      vertex 10 0 -1e-05\n"), std::string::npos);
    // The logs match although p holds 4 vertices and relu 6, its two facets being read as separate
    // loops: the log does not depend on how vertices are shared.
    EXPECT_EQ(Lit(premier + ".log"), Lit(second + ".log"));
}

TEST_F(STL, MeshWithoutActiveFacetsWritesOnlyTheFrame)
{
    // A polyhedron that was never filled can still be written, and its log shows the starting
    // state, with steps not done and OK at 0.
    NCPolyedre p;
    const std::string sortie = (dossier / "vide.stl").string();
    ASSERT_TRUE(p.EcritSTL(sortie.c_str()));
    EXPECT_EQ(Lit(sortie), "solid NCPolyedre\nendsolid\n");
    const std::string log = Lit(sortie + ".log");
    EXPECT_NE(log.find("reparation complexe .......erreur\n"), std::string::npos);
    EXPECT_NE(log.find("polyedre OK pour NCPolyedre : 0\n"), std::string::npos);
}

TEST(NCPolyStat, FileAndStringDifferOnlyByLineEnds)
{
    NCPolyStat s;
    s.nbSommetsInitial = 12;
    s.nbAretesFrontiereFinal = 3;
    s.nbFacettesFinal = 7;
    s.disjoint = 2; // printed as 0: only 1 prints 1
    CString texte;
    s.Texte(texte);
    std::string attendu = texte.str();
    // Erasing one character at i drops the \r and keeps the \n, so the next search can start again
    // from i.
    for (size_t i = attendu.find("\r\n"); i != std::string::npos; i = attendu.find("\r\n", i)) attendu.erase(i, 1);

    char* tampon = nullptr;
    size_t taille = 0;
    FILE* f = open_memstream(&tampon, &taille);
    s.Ecrit(f);
    // The buffer and size of open_memstream are only settled once the stream is flushed or closed,
    // so this must come before they are read; the buffer then belongs to the caller, who frees it.
    std::fclose(f);
    const std::string fichier(tampon, taille);
    std::free(tampon);
    EXPECT_EQ(fichier, attendu);
    EXPECT_EQ(std::count(fichier.begin(), fichier.end(), '\n'), 32);
    EXPECT_NE(fichier.find("nombre de sommets dans le polyedre initial : 12\n"), std::string::npos);
    EXPECT_NE(fichier.find("polyedre disjoint : 0\n"), std::string::npos);
    EXPECT_NE(fichier.find("dans le polyedre final : 7\nnombre d'aretes frontiere dans le polyedre final : 3\n"),
              std::string::npos);
    s.RAZ();
    CString vide;
    s.Texte(vide);
    // After RAZ no printed value begins with 1, so the count of 12 is gone and no flag is left at
    // 1.
    EXPECT_EQ(vide.str().find(": 1"), std::string::npos);
    EXPECT_EQ(vide.str().find("12"), std::string::npos);
}

} // namespace
} // namespace NCPolyTool
