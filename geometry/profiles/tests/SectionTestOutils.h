#pragma once
// Builders and checks shared by the section tests.
#include "geometry/profiles/NCProfil2D.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Sommets = std::vector<std::pair<float, float>>;

inline NCProfil2D Section(const Sommets& pts)
{
    NCProfil2D s;
    for (const auto& [x, y] : pts)
        *s.AjouteElement() = NCProfil2DElement(x, y);
    return s;
}

inline Sommets SommetsDe(const NCProfil2D& s)
{
    Sommets r;
    for (UINT i = 0; i < s.GetNombre(); ++i)
        r.emplace_back(s.At(i).x, s.At(i).y);
    return r;
}

inline void ExpectSommets(const Sommets& attendu, const NCProfil2D& s, float tol = 1e-4f)
{
    const Sommets obtenu = SommetsDe(s);
    ASSERT_EQ(attendu.size(), obtenu.size()) << ::testing::PrintToString(obtenu);
    for (size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_NEAR(attendu[i].first, obtenu[i].first, tol) << "vertex " << i;
        EXPECT_NEAR(attendu[i].second, obtenu[i].second, tol) << "vertex " << i;
    }
}

inline const Sommets kCarre = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
