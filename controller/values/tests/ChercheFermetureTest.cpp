/*
 * Runs the closing-character search on small texts, comparing the offset returned.
 */
#include "controller/values/ChercheFermeture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ChercheFermeture, FindsTheClosingCharacter)
{
    struct Cas {
        const char* texte;
        int position; // -1: the end of the text
    };
    // Depth counts whatever the bracket's kind: in "[a(b]c)" the ] closes the (, so the answer is
    // 6.
    const Cas cas[] = {
        {"(a(b)c)d", 6},  {"[a(b]c)", 6}, {"(\")\")x", 4}, {"(')')x", 4}, {"\"a\\\"b\"c", 5},
        {"(a\"b)\"", -1}, {"(a", -1},     {"x(a)", 0},     {"\"abc", -1}, {"[1,(2,3)]+1", 8},
    };
    for (const Cas& c : cas) {
        const char* r = ChercheFermeture(c.texte);
        const int attendu = c.position < 0 ? int(std::string(c.texte).size()) : c.position;
        EXPECT_EQ(int(r - c.texte), attendu) << c.texte;
    }
}

} // namespace
