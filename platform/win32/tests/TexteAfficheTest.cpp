/*
 * Checks that Windows paths inside a displayed text are turned into host paths while the words
 * around them stay as they are.
 */
#include "platform/win32/TexteAffiche.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/tests/DossierTemporaire.h"

TEST(TexteAffiche, ShownTextHasItsStoredPathsInHostForm)
{
    DossierTemporaire dossier;
    const std::string r = dossier.Racine();
    struct Cas {
        const char* stocke;
        std::string affiche;
    };
    // A path needs a mapped drive letter standing alone, so "Q:" and "ABC:" stay. It ends at a
    // line break: the backslash after "Gammes" is kept.
    const Cas cas[] = {
        {"Cannot start the program: \"C:\\opt\\bin\\Travex.exe\"", "Cannot start the program: \"/opt/bin/Travex.exe\""},
        {"ORVANIX 8 - [C:\\home\\ana\\Mes plans\\p.ovn]", "ORVANIX 8 - [/home/ana/Mes plans/p.ovn]"},
        {"T:\\Gammes\\p.ovn", r + "/Gammes/p.ovn"},
        {"c:/tmp/x, T:\\y\nGammes\\z.ovn", "/tmp/x, " + r + "/y\nGammes\\z.ovn"},
        {"Q:\\unmapped\\x", "Q:\\unmapped\\x"},
        {"http://host/a and ABC:\\x and 12:30", "http://host/a and ABC:\\x and 12:30"},
        {"caf\xE9 C:\\caf\xE9\\x <C:\\a|b>", "caf\xE9 /caf\xE9/x </a|b>"},
        {"C:\\", "/"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteAffiche(c.stocke).str(), c.affiche) << c.stocke;
}
