// The two context files: the user function's (blank-coded, read whole and bounded) and the
// window's saved contexts, and the write through a temporary file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "platform/win32/tests/DossierTemporaire.h"

// Each context struct is turned into text, the text is compared byte for byte, then read back and
// compared with the struct, so an error shared by writer and reader cannot cancel out. The two
// readers differ in strictness: the user function's returns false with a reason, while the saved
// context's takes lines already split by DecoupeLignes and tells in champs how far it got. Each
// test that touches the disk makes its own DossierTemporaire, so the tests share no files and need
// no order.
TEST(ContexteCatia, TheUserFunctionContextCarriesBlanksAsPlusMinus)
{
    ContexteFonction c;
    c.fichier = "PIECES.MODELES";
    c.modele = "BLOC A TROU";
    c.filtre = "DESSUS";
    c.ddn = "PIECES";
    c.filtres = {"ALL", "DESSUS", "LE DESSOUS"};
    const std::string texte = TexteContexteFonction(c);
    // The literals are split after \xB1 because a hex escape takes every hex digit that follows:
    // the A of "A TROU" or the D of "DESSOUS" would otherwise join it.
    EXPECT_EQ(texte, "PIECES.MODELES\nBLOC\xB1"
                     "A\xB1TROU\nDESSUS\n3\nPIECES\nALL\nDESSUS\nLE\xB1"
                     "DESSOUS\n");
    const DossierTemporaire d;
    ContexteFonction lu;
    std::string raison;
    ASSERT_TRUE(LitContexteFonction(d.Fichier("ctx", texte), lu, raison)) << raison;
    EXPECT_EQ(lu.modele, "BLOC A TROU");
    EXPECT_EQ(lu.filtres, c.filtres);
    EXPECT_EQ(lu.ddn, "PIECES");
}

TEST(ContexteCatia, AUserFunctionContextOutOfItsBoundsIsRefused)
{
    const std::string tete = "F\nM\nALL\n";
    struct Cas {
        const char* nom;
        std::string texte;
        const char* raison;
    };
    const Cas cas[] = {
        {"four lines", tete + "1\n", "ends before its fifth line"},
        {"count not a number", tete + "x\nDD\nALL\n", "is not a number from 1 to 999"},
        {"count zero", tete + "0\nDD\n", "is not a number from 1 to 999"},
        {"count above the table", tete + "1000\nDD\n", "line 4 is too long"},
        {"fewer filters than counted", tete + "3\nDD\nALL\nF1\n", "ends before its 3 filters"},
        {"DD name of nine characters", tete + "1\nDDNAME123\nALL\n", "line 5 is too long"},
        {"filter name of 72 characters", tete + "2\nDD\nALL\n" + std::string(72, 'F') + "\n", "filter 2 is longer"},
        {"name of 81 characters", std::string(81, 'F') + "\nM\nALL\n1\nDD\nALL\n", "line 1 is longer than 80"},
    };
    const DossierTemporaire d;
    for (const Cas& c : cas) {
        ContexteFonction lu;
        std::string raison;
        EXPECT_FALSE(LitContexteFonction(d.Fichier("ctx", c.texte), lu, raison)) << c.nom;
        EXPECT_NE(raison.find(c.raison), std::string::npos) << c.nom << ": " << raison;
    }
    ContexteFonction lu;
    std::string raison;
    EXPECT_FALSE(LitContexteFonction(d.Hote("absent"), lu, raison));
}

TEST(ContexteCatia, SavedContextsKeepTheFieldsTheyHold)
{
    ContexteSauve c;
    c.fichier = "PIECES.MODELES";
    c.modele = "BLOC";
    c.recherche = "BL";
    c.filtres = {"F1", "F2", "F3"};
    c.sortie = "/tmp/bloc.bin";
    const std::string texte = TexteContexteSauve(c);
    EXPECT_EQ(texte, "PIECES.MODELES\nBLOC\nBL\n 3\nF1\nF2\nF3\n/tmp/bloc.bin\n");
    std::vector<std::string> lignes;
    std::string raison;
    ASSERT_TRUE(DecoupeLignes(texte, 255, 1004, lignes, raison));
    // Each shorter file keeps the fields before its end.
    const int champs[] = {0, 1, 2, 3, 4, 4, 4, 5, 6};
    // Eight lines give nine prefixes, the empty one included. With 4, 5 or 6 lines the three
    // counted filters are incomplete and champs stays at 4; the seventh line makes it 5, the
    // output name 6.
    for (size_t n = 0; n <= lignes.size(); ++n) {
        const ContexteSauve lu = LitContexteSauve(std::vector<std::string>(lignes.begin(), lignes.begin() + long(n)));
        EXPECT_EQ(lu.champs, champs[n]) << n << " lines";
        if (lu.champs == 6) {
            EXPECT_EQ(lu.filtres, c.filtres);
            EXPECT_EQ(lu.sortie, c.sortie);
        }
    }
    // An empty third line still counts as a field; the unreadable count ends the reading at 3.
    EXPECT_EQ(LitContexteSauve({"F", "M", "", "x"}).champs, 3);
}

TEST(ContexteCatia, AWriteThroughATemporaryFileReplacesTheTargetWholeOrNotAtAll)
{
    const DossierTemporaire d;
    const std::string cible = d.Fichier("ctx", "ancien");
    std::string raison;
    ASSERT_TRUE(EcritParTemporaire(cible, "nouveau\n", raison)) << raison;
    EXPECT_EQ(d.Lit("ctx"), "nouveau\n");
    EXPECT_FALSE(EcritParTemporaire(d.Hote("absent/ctx"), "x", raison));
    EXPECT_FALSE(raison.empty());
    // One success and one failure must leave the target alone in the directory, with no temporary
    // file beside it.
    size_t fichiers = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Racine())) ++fichiers;
    EXPECT_EQ(fichiers, 1u);
}
