// The decoder's message catalogue and the helpers of output names and folders.
#include <string>

#include <gtest/gtest.h>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/DialogueTerminal.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

// Each line of the text tries one rule of the loader, and the highest number stands before the
// duplicate so that it is loaded.
TEST(CatalogueCatia, MessageLinesCommentsPlaceholdersAndDuplicates)
{
    text_info info;
    const std::string texte = "- a comment [5] that is no message\n"
                              "[1]  two blanks kept\n"
                              "text before [27]the highest\n"
                              "[x]no number\n"
                              "no bracket at all\n"
                              "[2]second\n"
                              "[2]again\n"
                              "[3]after the duplicate\n";
    // The duplicate is reported on the standard output, so only the loading is captured.
    testing::internal::CaptureStdout();
    ChargeCatalogue(info, texte, "catiav4.text");
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(info.absent);
    // Numbers index the table directly: 27 as the highest gives 28 entries, 0 included.
    EXPECT_EQ(info.textes.size(), 28u);
    EXPECT_STREQ(g_str(info, 1), "  two blanks kept");
    EXPECT_STREQ(g_str(info, 27), "the highest");
    // The first text of a number wins over the later one.
    EXPECT_STREQ(g_str(info, 2), "second");
    // Loading stopped at the duplicate: 3 has no text, nor has 5 (a comment) or 40.
    EXPECT_STREQ(g_str(info, 3), " 3 empty msg.MENU ");
    EXPECT_STREQ(g_str(info, 5), " 5 empty msg.MENU ");
    EXPECT_STREQ(g_str(info, 40), " 40 empty msg.MENU ");
    // The whole output is compared, which also shows that the lines without a number or a bracket
    // are passed over in silence.
    EXPECT_EQ(sortie, " duplicate message ([2]again) in catiav4.text\n");
}

TEST(CatalogueCatia, TheFolderOfTheLanguageHoldsTheCatalogue)
{
    const DossierTemporaire d;
    d.Ecrit("fr/catiav4.text", "[1]Bonjour\n");
    const ReglageEnvironnement dossier("XAPPLRESDIR", d.Racine().c_str());
    text_info info;
    {
        const ReglageEnvironnement langue("LANG", "fr");
        message_main(info, "catiav4.text");
        EXPECT_STREQ(g_str(info, 1), "Bonjour");
    }
    struct Cas {
        const char* langue;
        std::string message;
    };
    const Cas cas[] = {
        {nullptr, "Erreur : variable d'environnement LANG non definie\n"},
        {"de", "file " + d.Racine() + "/de/catiav4.text does not exist\n"},
    };
    // The same record is used again after a successful load: each failure must replace "Bonjour"
    // with the "[?]" of a missing catalogue.
    for (const Cas& c : cas) {
        const ReglageEnvironnement langue("LANG", c.langue);
        testing::internal::CaptureStdout();
        message_main(info, "catiav4.text");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_STREQ(g_str(info, 1), "[?]");
    }
}

TEST(CatalogueCatia, OutputNamesGetTheirExtensionInTheModelFolder)
{
    EXPECT_EQ(i_extension("model", ".bin", 1), "model.bin");
    EXPECT_EQ(i_extension("model.bin", ".bin", 1), "model.bin");
    // A name that is nothing but the extension is not longer than it, so it counts as having none
    // and gets it appended.
    EXPECT_EQ(i_extension(".bin", ".bin", 1), ".bin.bin");
    EXPECT_EQ(i_extension("model.bin", ".bin", 0), "model");
    EXPECT_EQ(i_extension("model", ".bin", 0), "model");
    // Set throughout the next block, to show that XHMODEL goes before it when both exist.
    const ReglageEnvironnement chemin("XHMPATH", "/data/path");
    {
        const ReglageEnvironnement modele("XHMODEL", "/data/models");
        EXPECT_EQ(model_dir(), "/data/models/");
    }
    const ReglageEnvironnement modele("XHMODEL", nullptr);
    EXPECT_EQ(model_dir(), "/data/path/");
    // With neither variable left, the current folder is the last resort.
    const ReglageEnvironnement aucun("XHMPATH", nullptr);
    EXPECT_EQ(model_dir(), "./");
}
