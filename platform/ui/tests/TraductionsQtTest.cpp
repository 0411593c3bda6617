// The language of Qt's own texts from a language name of our lists, and the translator it
// installs.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/TraductionsQt.h"

TEST(TraductionsQt, ALanguageIsFoundByItsNameInEnglishOrInItselfAccentsAndCaseAside)
{
    // The accented letters are single bytes, 0xE7 and 0xF1, not UTF-8. The first literal is cut
    // after \xe7 because a hexadecimal escape takes in every hex digit that follows, and the a of
    // "ais" is one.
    const struct {
        const char* nom;
        QLocale::Language langue;
    } cas[] = {{"Fran\xe7"
                "ais",
                QLocale::French},
               {"Francais", QLocale::French},
               {"FRENCH", QLocale::French},
               {" English ", QLocale::English},
               {"Deutsch", QLocale::German},
               {"Espa\xf1"
                "ol",
                QLocale::Spanish},
               {"fr_FR", QLocale::French},
               {"de", QLocale::German},
               {"Klingonais", QLocale::C},
               {"", QLocale::C}};
    // QLocale::C is the answer for a name that is not found, the empty one included.
    for (const auto& c : cas) EXPECT_EQ(LocaleDeLangue(c.nom).language(), c.langue) << c.nom;
}

// The installed translator belongs to the whole application, so the steps depend on their order:
// each starts from what the one before left.
TEST(TraductionsQt, TheTranslatorOfALanguageReplacesTheOneBeforeAndEnglishTakesItAway)
{
    ASSERT_TRUE(InstalleTraductionsQt("Fran\xe7"
                                      "ais"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    ASSERT_TRUE(InstalleTraductionsQt("Deutsch"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_FALSE(InstalleTraductionsQt("English"));
    // translate gives back the source text when no translator knows it, so this shows that the
    // German one is gone.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_FALSE(InstalleTraductionsQt("Klingonais"));
}
