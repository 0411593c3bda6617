/*
 * Checks the result and the exponent together, including the halvings counted before a refusal.
 */
#include "core/system/PuissancesDe2.h"

#include <gtest/gtest.h>

TEST(PuissancesDe2, HalvingsOfWholeNumbers)
{
    const struct {
        unsigned int n;
        bool resultat;
        unsigned int e;
    } cas[] = {{0, false, 0},  {1, false, 0}, {2, true, 1},    {8, true, 3},
               {12, false, 2}, {3, false, 0}, {1024, true, 10}};
    for (const auto& c : cas) {
        // Starts at 99 to show that e is written even for 0 and 1.
        unsigned int e = 99;
        EXPECT_EQ(EstPuissanceDe2(c.n, e), c.resultat) << c.n;
        EXPECT_EQ(e, c.e) << c.n;
    }
}
