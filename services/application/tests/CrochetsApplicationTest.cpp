#include "services/application/CrochetsApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasBoite {
    const char* titre;
    const char* texte;
    const char* journal;
};

// Without a hook the box logs what it holds, in UTF-8, and nothing when it holds nothing; its
// answer is its default button whatever it logged.
TEST(BoiteMessageSansCrochet, JournalDeCeQueLaBoiteContient)
{
    ASSERT_EQ(CrochetBoiteMessage, nullptr);
    const CasBoite cas[] = {
        {"Orvanix8", "Fichier introuvable", "Orvanix8: Fichier introuvable\n"},
        {"Orvanix8", "", "Orvanix8\n"},
        {"", "Fichier introuvable", "Fichier introuvable\n"},
        {nullptr, "Fichier introuvable", "Fichier introuvable\n"},
        {"Orvanix8", nullptr, "Orvanix8\n"},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {"Orvanix8", "D\xe9j\xe0 install\xe9", "Orvanix8: D\u00e9j\u00e0 install\u00e9\n"},
    };
    for (const CasBoite& c : cas) {
        SCOPED_TRACE(std::string(c.titre ? c.titre : "(null)") + " / " + (c.texte ? c.texte : "(null)"));
        testing::internal::CaptureStderr();
        const int reponse = BoiteMessage(c.texte, c.titre, MB_YESNO | MB_DEFBUTTON2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.journal);
        EXPECT_EQ(reponse, IDNO);
    }
}

} // namespace
