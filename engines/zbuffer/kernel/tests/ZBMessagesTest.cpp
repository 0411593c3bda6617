// Kernel message lookup, the report path of kernel texts and the loading-error exports.
#include "engines/zbuffer/kernel/ZBMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "services/application/CrochetsApplication.h"

namespace {

// These answers hold only while no table has been loaded in the process; number 0 and negative
// numbers get the same default.
TEST(ZBMessages, TablesThatNothingLoadedAnswerTheirDefault)
{
    EXPECT_STREQ(ZBMessage(657), "[?]");
    EXPECT_STREQ(ZBMessage(0), "[?]"); // the not-loaded test comes first
    EXPECT_STREQ(ZBMessageTexte(0), "[?]");
    EXPECT_STREQ(ZBMessageTexte(-4), "[?]");
}

TEST(ZBMessages, ALoadedTableAnswersItsTextsAndNamesTheMissingOnes)
{
    // Four entries with text in number 2 alone: 0 and 3 are empty, and 900 is past the end.
    ZBTableMessages table;
    table.nonCharge = 0;
    table.textes.resize(4);
    table.textes[2] = std::string("ecriture impossible");
    // In order: the answer for a table not loaded, the answer for number 0, and the format that
    // receives a missing number.
    const ZBFormatsMessages formats{"[?]", " ", "%d empty file msg.mnu"};
    EXPECT_STREQ(ZBChercheMessage(table, 2, formats), "ecriture impossible");
    EXPECT_STREQ(ZBChercheMessage(table, 0, formats), " ");
    EXPECT_STREQ(ZBChercheMessage(table, 3, formats), "3 empty file msg.mnu");
    EXPECT_STREQ(ZBChercheMessage(table, 900, formats), "900 empty file msg.mnu");
    // The text of entry 2 is still there, so this shows that the flag is tested before the entry.
    table.nonCharge = 1;
    EXPECT_STREQ(ZBChercheMessage(table, 2, formats), "[?]");
}

TEST(ZBMessages, FailuresCarryTheirNumberAndShowNothingWithoutAHook)
{
    // A lambda that converts to a plain function pointer cannot capture, so the text it receives
    // goes into a static.
    static std::string vu;
    ZBEtatNoyau k;
    // With no hook installed, the number is still recorded.
    ZBEchec(k, 954, "essai");
    EXPECT_EQ(k.ZBDernierMessage, 954);
    ZBCrochetAffichage = [](const char* texte, const char* origine) { vu = std::string(origine) + ":" + texte; };
    ZBEchec(k, 757, "ouverture");
    EXPECT_EQ(vu, "ouverture:[?]");
    ZBCrochetAffichage = nullptr;
}

TEST(ZBMessages, ReportsGoToTheLogOrToTheSuppressedBox)
{
    static int boites = 0;
    CrochetBoiteMessage = [](const char*, const char*, UINT) {
        ++boites;
        return IDCANCEL;
    };
    testing::internal::CaptureStderr();
    // Code 0 writes its text and a newline to stderr. The captured output holds that line alone,
    // so the question, the beep and the empty or null texts add nothing to it.
    EXPECT_EQ(ZBSignale(0, "outil 12 refuse"), 0);
    EXPECT_EQ(ZBSignale(11, "question"), 1); // boxes are switched off: OK at once
    EXPECT_EQ(ZBSignale(3, "bip"), 0);
    EXPECT_EQ(ZBSignale(11, ""), 0);
    EXPECT_EQ(ZBSignale(0, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "outil 12 refuse\n");
    EXPECT_EQ(boites, 0);
    // The switch and the hook are global; both are put back below so that later tests open no box.
    ZBBoitesSupprimees = 0;
    EXPECT_EQ(ZBBoiteMessage("titre", "texte", true), 0); // the hook answered Cancel
    EXPECT_EQ(boites, 1);
    ZBBoitesSupprimees = 1;
    CrochetBoiteMessage = nullptr;
}

TEST(ZBMessages, CursorTypeThreeSelectsTheFirstCursor)
{
    ZBEtatNoyau k;
    ZBCurseur(k, 3);
    EXPECT_EQ(k.ZBCurseurActif, 0);
    ZBCurseur(k, 1);
    EXPECT_EQ(k.ZBCurseurActif, 1);
}

TEST(ZBMessages, LoadingErrorExportsCountAndCopyAtMost255Bytes)
{
    // The error count is shared by the whole process, so the test starts from a reset.
    OVN_ResetErreurChargement();
    // A null buffer is accepted and asks for the count alone.
    EXPECT_EQ(OVN_GetErreurChargement(nullptr), 0);
    EXPECT_EQ(EnregistreErreurChargement("premier"), 1);
    const std::string long_(400, 'x');
    EXPECT_EQ(EnregistreErreurChargement(long_.c_str()), 2);
    char tampon[256];
    // Filled with '#', the buffer has no terminator of its own. A length of 255 therefore proves
    // that the copy cut the 400 characters and wrote the final zero in byte 256.
    std::memset(tampon, '#', sizeof tampon);
    EXPECT_EQ(OVN_GetErreurChargement(tampon), 2);
    EXPECT_EQ(std::strlen(tampon), 255u);
    EXPECT_EQ(OVN_GetErreurChargement(nullptr), 2);
    // The reset clears the count but not the last text, so a caller must go by the count to know
    // whether an error is pending.
    OVN_ResetErreurChargement();
    EXPECT_EQ(OVN_GetErreurChargement(tampon), 0);
    EXPECT_EQ(std::string(tampon), std::string(255, 'x')); // the text stays
}

} // namespace
