/*
 * Checks a table of 17 tolerances: their defaults, the first and last keys, the clamping of stored
 * values to 0.001 through 10, and the handling of numbers outside 0 to 16. The last test goes
 * through the shared preferences object instead of a local table, so it must put back what it
 * changes.
 */
#include "core/preferences/NCTolDefautLib.h"

#include <gtest/gtest.h>

#include "core/preferences/NCPreferenceLib.h"

namespace {

TEST(NCTolDefautLibTest, DefaultsAndKeysInTableOrder)
{
    NCTolDefautLib t;
    const float defauts[17] = {1.0f, 0.5f, 0.1f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f,
                               1.0f, 2.0f, 0.2f, 0.5f, 1.0f, 2.0f, 0.5f, 1.0f};
    for (int i = 0; i < 17; ++i) EXPECT_FLOAT_EQ(t.GetTolerance(i), defauts[i]) << i;
    EXPECT_STREQ(NCTolDefautLib::GetCle(0), "NCTolOutilEbauche");
    EXPECT_STREQ(NCTolDefautLib::GetCle(16), "NCTolAccessoireRevol");
    EXPECT_FLOAT_EQ(t.GetToleranceMin(), 0.001f);
    EXPECT_FLOAT_EQ(t.GetToleranceMax(), 10.0f);
}

TEST(NCTolDefautLibTest, SetToleranceClampsToTheRange)
{
    NCTolDefautLib t;
    const struct {
        float valeur, apresSet;
    } cas[] = {{20, 10}, {0, 0.001f}, {10, 10}, {10.5f, 10}, {0.001f, 0.001f}, {0.0005f, 0.001f}, {3.5f, 3.5f}};
    for (const auto& c : cas) {
        t.SetTolerance(3, c.valeur);
        EXPECT_FLOAT_EQ(t.GetTolerance(3), c.apresSet) << c.valeur;
    }
}

TEST(NCTolDefautLibTest, NumbersOutsideTheTableAreRefused)
{
    NCTolDefautLib t;
    t.SetTolerance(17, 5);
    t.SetTolerance(-1, 5);
    // A read outside the table still answers, with 0.2.
    EXPECT_FLOAT_EQ(t.GetTolerance(17), 0.2f);
    EXPECT_FLOAT_EQ(t.GetTolerance(-1), 0.2f);
    // None of the defaults is 5, so a refused write that landed in some entry would show here.
    for (int i = 0; i < 17; ++i) EXPECT_NE(t.GetTolerance(i), 5.0f);
}

TEST(NCTolDefautLibTest, FreeFunctionsReadTheCurrentPreferences)
{
    // Stops the test here on a null pointer, which the next line would dereference.
    ASSERT_NE(PreferencesCourantes, nullptr);
    NCTolDefautLib* t = PreferencesCourantes->GetTolDefautLib();
    const float avant = t->GetTolerance(11);
    // 0.75 differs from the table default of entry 11, 0.2, so a function that returned the
    // default would fail.
    t->SetTolerance(11, 0.75f);
    float f = 0;
    InitToleranceDefaut(f, 11);
    EXPECT_FLOAT_EQ(f, 0.75f);
    EXPECT_FLOAT_EQ(GetToleranceDefaut(11), 0.75f);
    t->SetTolerance(11, avant);
}

} // namespace
