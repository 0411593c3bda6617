/*
 * Checks when the step counter asks for a report and what it returns between reports. A helper
 * collects the reporting steps of a run, while the other tests read the flag and the returned
 * value call by call.
 */
#include "core/system/NCDefilClassBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The steps (1-based) at which Avance reports, over n steps after Init(total).
std::vector<int> StepsRapportes(int total, int n)
{
    NCDefilClassBase defil;
    defil.Init(total, 0);
    std::vector<int> steps;
    for (int i = 1; i <= n; ++i) {
        bool rapport = false;
        defil.Avance(&rapport);
        if (rapport) steps.push_back(i);
    }
    return steps;
}

} // namespace

TEST(NCDefilClassBase, NewCounterIsNotStartedWithTotal1000)
{
    NCDefilClassBase defil;
    EXPECT_FALSE(defil.IsDemarre());
    EXPECT_EQ(defil.GetCompte(), 0);
    EXPECT_EQ(defil.GetTotal(), 1000);
}

TEST(NCDefilClassBase, InitStartsAndReturnsTotal)
{
    NCDefilClassBase defil;
    // A step before Init, so that the zero count below proves Init resets it.
    defil.Avance();
    EXPECT_EQ(defil.Init(250, 77), 250);
    EXPECT_TRUE(defil.IsDemarre());
    EXPECT_EQ(defil.GetCompte(), 0);
    EXPECT_EQ(defil.GetTotal(), 250);
}

TEST(NCDefilClassBase, Total100ReportsEveryThirdStepWithPercentOtherwise)
{
    NCDefilClassBase defil;
    defil.Init(100, 0);
    struct Attendu {
        bool rapport;
        int resultat;
    };
    // Step 3 reaches 3 percent and returns the step count; step 4 is measured from step 3 and
    // returns 1 percent.
    const Attendu attendus[] = {{false, 1}, {false, 2}, {true, 3}, {false, 1}, {false, 2}, {true, 6}};
    for (const Attendu& a : attendus) {
        // Preset to the opposite of what is expected, so the check passes only if Avance writes
        // the flag.
        bool rapport = !a.rapport;
        EXPECT_EQ(defil.Avance(&rapport), a.resultat);
        EXPECT_EQ(rapport, a.rapport);
    }
}

TEST(NCDefilClassBase, FirstReportStepDependsOnTotal)
{
    EXPECT_EQ(StepsRapportes(1000, 60), (std::vector<int>{30, 60}));
    // With a total of 10 one step is already 10 percent, so each step reports.
    EXPECT_EQ(StepsRapportes(10, 3), (std::vector<int>{1, 2, 3}));
}

TEST(NCDefilClassBase, NullFlagStillCountsSteps)
{
    NCDefilClassBase defil;
    defil.Init(100, 0);
    EXPECT_EQ(defil.Avance(), 1);
    EXPECT_EQ(defil.Avance(nullptr), 2);
    bool rapport = false;
    // Calls without a flag leave the last report at 0, so this third step measures 3 percent and
    // reports.
    EXPECT_EQ(defil.Avance(&rapport), 3);
    EXPECT_TRUE(rapport);
}

TEST(NCDefilClassBase, TotalZeroOrNegativeCountsAsOne)
{
    for (int total : {0, -5}) {
        NCDefilClassBase defil;
        EXPECT_EQ(defil.Init(total, 0), total);
        bool rapport = false;
        EXPECT_EQ(defil.Avance(&rapport), 1);
        EXPECT_TRUE(rapport) << total;
    }
}

TEST(NCDefilClassBase, LongRunBetweenReportsDoesNotOverflow)
{
    NCDefilClassBase defil;
    defil.Init(2000000000, 0);
    bool rapport = true;
    int resultat = 0;
    // The product reaches 30000000 * 100 = 3000000000, beyond a 32-bit int; divided by 2000000000
    // it truncates to 1.
    for (int i = 0; i < 30000000; ++i) resultat = defil.Avance(&rapport);
    EXPECT_FALSE(rapport);
    EXPECT_EQ(resultat, 1);
}
