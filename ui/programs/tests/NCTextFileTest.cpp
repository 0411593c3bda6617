// Program text files read on demand: the sparse line index, reading row ranges, rewriting,
// searching, the growing log file and the annotation strippers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/programs/NCTextFile.h"
#include "ui/programs/NCTextFileExt.h"

namespace {

// Line i of a generated program reads "Ni G1 Xi", so a row read from anywhere can be checked
// against its own number. The tests write such texts into a temporary folder, load them with
// Charge, and let LitLignes append rows to a list that Textes turns into plain strings. Where a
// file is rewritten or appended to, the bytes on disk are compared as well. The last test needs no
// file: it calls the annotation strippers on strings.
std::string Programme(int lignes)
{
    std::string texte;
    for (int i = 0; i < lignes; ++i) texte += "N" + std::to_string(i) + " G1 X" + std::to_string(i) + "\n";
    return texte;
}

// One vector lets a single comparison check the number, order and text of the rows.
std::vector<std::string> Textes(NCListeProgString& lignes)
{
    std::vector<std::string> t;
    for (UINT i = 0; i < lignes.GetNombre(); ++i) t.push_back(lignes.Element(i)->texte.c_str());
    return t;
}

TEST(NCTextFile, AProgramOf2500LinesIsIndexedInThreeBlocksAndAnyRangeReadsRight)
{
    DossierTemporaire dossier;
    NCTextFile f;
    ASSERT_TRUE(f.Charge(dossier.Fichier("p.iso", Programme(2500)).c_str()));
    EXPECT_EQ(f.GetNbLignes(), 2500u);
    // A block holds at most 1000 lines, so 2500 lines give 1000, 1000 and 500.
    ASSERT_EQ(f.GetNbBlocs(), 3);
    EXPECT_EQ(f.GetBloc(0).nombre, 1000);
    EXPECT_EQ(f.GetBloc(1).nombre, 1000);
    EXPECT_EQ(f.GetBloc(2).nombre, 500);
    EXPECT_EQ(f.GetBloc(0).debut, 0);

    // The ranges aim at the block borders: 998 with 5 rows runs to 1002, 999 and 1000 lie on
    // either side of the first border, and 1995 with 10 crosses the second. From 2495 only 5 of
    // the 20 rows asked for exist.
    struct Cas {
        int premiere, nombre, lues;
    } cas[] = {{0, 5, 5},      {998, 5, 5},   {999, 1, 1},        {1000, 1, 1},
               {1995, 10, 10}, {2495, 20, 5}, {1500, 1000, 1000}, {-3, 2, 2}};
    for (const Cas& c : cas) {
        // The 50 is no limit on the rows: the case starting at 1500 puts 1000 into the list.
        NCListeProgString lignes(50);
        // Set on the file before the read, these two values come back on each row.
        f.niveau = 2;
        f.lien = 7;
        ASSERT_TRUE(f.LitLignes(c.premiere, c.nombre, lignes)) << c.premiere;
        ASSERT_EQ(int(lignes.GetNombre()), c.lues) << c.premiere;
        const int debut = c.premiere < 0 ? 0 : c.premiere;
        for (int j = 0; j < c.lues; ++j) {
            const NCProgString& r = *lignes.Element(UINT(j));
            const std::string attendu = "N" + std::to_string(debut + j) + " G1 X" + std::to_string(debut + j);
            ASSERT_EQ(std::string(r.texte.c_str()), attendu) << c.premiere << " + " << j;
            EXPECT_EQ(r.ligne, debut + j);
            EXPECT_EQ(r.niveau, 2);
            EXPECT_EQ(r.lien, 7);
        }
    }
    // A read that starts past the last line fails and appends nothing.
    NCListeProgString rien(10);
    EXPECT_FALSE(f.LitLignes(2500, 3, rien));
    EXPECT_EQ(rien.GetNombre(), 0u);
}

TEST(NCTextFile, CountsALastLineWithoutLineFeedReadsCrLfAndLongLinesWhole)
{
    DossierTemporaire dossier;
    const std::string longue(2500, 'X');
    NCTextFile f;
    // Both line endings occur in one file. The carriage return must not stay in the text of the
    // first row, and the last line counts although nothing ends it.
    ASSERT_TRUE(f.Charge(dossier.Fichier("p.iso", "G0 X1\r\n" + longue + "\nG1 Y2").c_str()));
    EXPECT_EQ(f.GetNbLignes(), 3u);
    NCListeProgString lignes(10);
    ASSERT_TRUE(f.LitLignes(0, 10, lignes));
    EXPECT_EQ(Textes(lignes), (std::vector<std::string>{"G0 X1", longue, "G1 Y2"}));

    NCTextFile vide;
    ASSERT_TRUE(vide.Charge(dossier.Fichier("vide.iso", "").c_str()));
    EXPECT_EQ(vide.GetNbLignes(), 0u);
    NCListeProgString aucune(10);
    EXPECT_TRUE(vide.LitLignes(0, 5, aucune));
    EXPECT_EQ(aucune.GetNombre(), 0u);

    NCTextFile absent;
    EXPECT_FALSE(absent.Charge(dossier.Win("absent.iso")));
    EXPECT_FALSE(absent.Charge(""));
}

TEST(NCTextFile, NumberedRowsCarryTheirLineNumber)
{
    DossierTemporaire dossier;
    NCTextFile f;
    ASSERT_TRUE(f.Charge(dossier.Fichier("p.iso", Programme(20)).c_str()));
    f.numerote = true;
    NCListeProgString lignes(10);
    ASSERT_TRUE(f.LitLignes(12, 1, lignes));
    // The number put in front is the zero-based index passed to LitLignes, here 12.
    EXPECT_EQ(std::string(lignes.Element(0)->texte.c_str()), "12 : N12 G1 X12");
}

TEST(NCTextFile, ReplacesLinesThroughATemporaryCopyAndStandsForTheOutput)
{
    DossierTemporaire dossier;
    NCTextFile f;
    ASSERT_TRUE(f.Charge(dossier.Fichier("p.iso", "A\nB\nC\n").c_str()));
    const std::string sortie = dossier.Hote("p_1.iso");
    // Index 2 is the third line, "C". The output gets CR LF endings although the source has bare
    // line feeds, and the source stays unchanged because the output has another name.
    ASSERT_TRUE(f.RemplaceLigne(2, "Z", sortie.c_str()));
    EXPECT_EQ(dossier.Lit("p_1.iso"), "A\r\nB\r\nZ\r\n");
    EXPECT_EQ(dossier.Lit("p.iso"), "A\nB\nC\n");
    EXPECT_EQ(std::string(f.GetNom().c_str()), sortie);

    NCListeProgString nouvelles(4);
    nouvelles.AjouteElement()->texte = "X";
    nouvelles.AjouteElement()->texte = "Y";
    // The object now stands for p_1.iso, so this call reads and writes the same file. One line
    // from index 0 gives way to two, which turns A, B, Z into X, Y, B, Z.
    ASSERT_TRUE(f.RemplaceLignes(0, 1, nouvelles, sortie.c_str()));
    EXPECT_EQ(dossier.Lit("p_1.iso"), "X\r\nY\r\nB\r\nZ\r\n");
    EXPECT_EQ(f.GetNbLignes(), 4u);

    EXPECT_FALSE(f.RemplaceLignes(0, 0, nouvelles, sortie.c_str()));
    EXPECT_FALSE(f.RemplaceLignes(3, 2, nouvelles, sortie.c_str()));
    EXPECT_FALSE(f.RemplaceLigne(4, "W", sortie.c_str()));
}

TEST(NCTextFile, ReplacementsOfTwoFilesAtOnceEachWriteTheirOwnTextAndLeaveNoOtherFile)
{
    DossierTemporaire dossier;
    const char* noms[2] = {"p.iso", "q.iso"};
    // Each thread writes only its own element, and the main thread reads them after the joins, so
    // no lock is needed.
    bool justes[2] = {true, true};
    std::vector<std::thread> fils;
    for (int k = 0; k < 2; ++k)
        fils.emplace_back([&, k] {
            NCTextFile f;
            const std::string source = dossier.Fichier(noms[k], Programme(200));
            for (int i = 0; i < 60 && justes[k]; ++i) {
                // The text starts with the file's own name, so a mix-up between the two threads'
                // temporary copies would show in the row read back.
                const std::string texte = std::string(noms[k]) + " " + std::to_string(i);
                justes[k] = f.Charge(source.c_str()) && f.RemplaceLigne(100, texte.c_str(), source.c_str());
                NCListeProgString lue(1);
                justes[k] = justes[k] && f.GetNbLignes() == 200 && f.LitLignes(100, 1, lue) &&
                            Textes(lue) == std::vector<std::string>{texte};
            }
        });
    for (std::thread& t : fils) t.join();
    EXPECT_TRUE(justes[0]);
    EXPECT_TRUE(justes[1]);
    std::vector<std::string> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(dossier.Racine()))
        fichiers.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before the comparison; a
    // leftover temporary file would appear as an extra entry.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"p.iso", "q.iso"}));
}

TEST(NCTextFile, SearchesForwardBackwardWithCaseAndWholeWords)
{
    DossierTemporaire dossier;
    NCTextFile f;
    ASSERT_TRUE(f.Charge(dossier.Fichier("p.iso", "G10 X1\nG1X5\ng1 y2\nT1 M6\nG1 Z3\n").c_str()));
    // The start and end columns describe the match to continue from, -1 meaning none. A forward
    // search goes on after the end column, a backward one before the start column. The value
    // nombre limits how many lines are searched, with -1 for no limit.
    struct Cas {
        const char* texte;
        bool casse, motEntier, avant;
        int ligneDepart, debutDepart, finDepart, nombre;
        bool trouve;
        int ligne, debut;
    } cas[] = {
        {"G1", true, false, true, 0, -1, -1, -1, true, 0, 0},  // "G1" inside "G10"
        {"G1", true, true, true, 0, -1, -1, -1, true, 1, 0},   // a letter after the 1
        {"G1", false, true, true, 2, -1, 0, -1, true, 4, 0},   // past the match at column 0
        {"G1", false, true, true, 2, -1, -1, -1, true, 2, 0},  // without case, "g1 "
        {"G1", true, true, false, 4, 0, 0, -1, true, 1, 0},    // backward from the start of line 4
        {"G1", true, true, true, 0, -1, -1, 1, false, 0, 0},   // one line only
        {"M6", true, false, false, 4, -1, -1, -1, true, 3, 3}, // backward, whole line
        {"Q", true, false, true, 0, -1, -1, -1, false, 0, 0},
    };
    for (const Cas& c : cas) {
        // Recherche takes these by reference: they carry the starting place in and the match out,
        // so each case works on copies.
        int ligne = c.ligneDepart, debut = c.debutDepart, fin = c.finDepart;
        const bool trouve = f.Recherche(c.texte, c.casse, c.motEntier, c.avant, debut, fin, ligne, c.nombre);
        ASSERT_EQ(trouve, c.trouve) << c.texte << " from " << c.ligneDepart;
        if (!trouve) continue;
        EXPECT_EQ(ligne, c.ligne) << c.texte << " from " << c.ligneDepart;
        EXPECT_EQ(debut, c.debut) << c.texte;
        // The end column is that of the last matched character, not one past it: "M6" at column 3
        // ends at 4.
        EXPECT_EQ(fin, c.debut + int(std::string(c.texte).size()) - 1);
    }
}

TEST(NCTextFileExt, AppendsLinesUnchangedAndFollowsTheTail)
{
    DossierTemporaire dossier;
    NCTextFileExt f;
    ASSERT_TRUE(f.Cree(dossier.Win("journal.log")));
    f.visibles = 3;
    ASSERT_TRUE(f.AjouteLigne("100% done\n"));
    // A text without a line feed gets one, a text that already ends in one gets no second, and
    // percent signs are written as they stand.
    ASSERT_TRUE(f.AjouteLigne("%s %d"));
    EXPECT_EQ(dossier.Lit("journal.log"), "100% done\n%s %d\n");
    EXPECT_EQ(f.GetNbLignes(), 2u);
    EXPECT_EQ(f.premiere, 0);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(f.AjouteLigne("ligne"));
    EXPECT_EQ(f.premiere, 4); // six lines, three shown, the end kept in sight
    NCListeProgString lignes(10);
    f.premiere = 0;
    f.RemplitAffichage(lignes);
    EXPECT_EQ(Textes(lignes), (std::vector<std::string>{"100% done", "%s %d", "ligne"}));
    f.PageSuivante();
    // A page moves by two with three rows shown, so the last row of one page is the first of the
    // next.
    EXPECT_EQ(f.premiere, 2);
    f.LigneSuivante();
    f.LigneSuivante();
    EXPECT_EQ(f.premiere, 4);

    // Cree does not make missing folders; it fails.
    NCTextFileExt impossible;
    EXPECT_FALSE(impossible.Cree(dossier.Win("absent/dossier/journal.log")));
}

TEST(TexteProgramme, StripsBracketAndBraceAnnotations)
{
    // With tous false only the first pair goes. The spaces on both sides stay, hence the double
    // spaces, and a bracket without its partner in the right order is left alone.
    struct Cas {
        const char* texte;
        bool tous;
        const char* crochets;
    } cas[] = {{"G1 [a] X1 [b] Y2", false, "G1  X1 [b] Y2"},
               {"G1 [a] X1 [b] Y2", true, "G1  X1  Y2"},
               {"G1 ]a[ X1", true, "G1 ]a[ X1"},
               {"G1 [a X1", true, "G1 [a X1"}};
    for (const Cas& c : cas) {
        CString t = c.texte;
        SupprimeCrochets(t, c.tous);
        EXPECT_EQ(std::string(t.c_str()), c.crochets) << c.texte;
    }
    CString t = "G1 {a} X1 {b} Y2 {c";
    // There is no flag here: all complete pairs go, while the unclosed "{c" remains.
    SupprimeAccolades(t);
    EXPECT_EQ(std::string(t.c_str()), "G1  X1  Y2 {c");
}

} // namespace
