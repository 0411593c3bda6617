#pragma once
// Lists of (x, y) pairs and their comparison, shared by the profile and section tests.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Coordonnees = std::vector<std::pair<float, float>>;

// Same count, then each pair within tol; failures name the place ("point 3", "vertex 3").
inline void ExpectCoordonnees(const Coordonnees& attendu, const Coordonnees& obtenu, float tol, const char* nom)
{
    ASSERT_EQ(attendu.size(), obtenu.size()) << ::testing::PrintToString(obtenu);
    for (size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_NEAR(attendu[i].first, obtenu[i].first, tol) << nom << " " << i;
        EXPECT_NEAR(attendu[i].second, obtenu[i].second, tol) << nom << " " << i;
    }
}
