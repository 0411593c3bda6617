/*
 * Checks that a catalogue text may replace a built-in format only when its conversions fit the
 * same arguments, and that a missing text gives the built-in one.
 */
#include "services/messages/MessagesInterpreteur.h"

#include <gtest/gtest.h>

namespace {

TEST(MessagesInterpreteur, CatalogueTextMustConvertLikeTheBuiltInText)
{
    struct Cas {
        const char* texte;
        const char* modele;
        bool compatible;
    };
    // Width, flags and plain words may differ, but the number, order and kind of the conversions
    // may not. %*d, %n, %p and a lone final % are refused.
    const Cas cas[] = {
        {"Ligne %d : %s", "Line %d: %s", true},
        {"Line %5d: %-20s (100%%)", "Line %d: %s", true},
        {"Line %s: %d", "Line %d: %s", false},
        {"Line %d", "Line %d: %s", false},
        {"Line %d: %s %s", "Line %d: %s", false},
        {"Line %ld", "Line %d", false},
        {"Value %g", "Value %f", true},
        {"Char %c", "Number %d", true},
        {"%*d", "%d", false},
        {"%n%d", "%d", false},
        {"%p", "%p", false},
        {"ends with %", "ends with", false},
        {"no conversion", "none either", true},
    };
    for (const Cas& c : cas) EXPECT_EQ(ConversionsCompatibles(c.texte, c.modele), c.compatible) << c.texte;
}

TEST(MessagesInterpreteur, MissingTextFallsBackToTheBuiltInText)
{
    EXPECT_EQ(TexteMessageSur(0, 60000, "built-in %d"), "built-in %d");
}

} // namespace
