#pragma once
// Small builders and checks shared by the profile tests.
#include "geometry/profiles/NCProfilEvolue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Points = std::vector<std::pair<float, float>>;

inline NCProfilEvolue ProfilDePoints(const Points& pts, int coupant = 1)
{
    NCProfilEvolue p;
    for (const auto& [x, y] : pts)
        p.AjoutePoint(x, y, coupant);
    return p;
}

inline Points PointsDe(const NCProfilEvolue& p)
{
    Points r;
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        const NCVecteur2DEvolue& e = p.At(i);
        r.emplace_back(e.GetPointDebut().x, e.GetPointDebut().y);
    }
    return r;
}

inline void ExpectPoints(const Points& attendu, const NCProfilEvolue& p, float tol = 1e-4f)
{
    const Points obtenu = PointsDe(p);
    ASSERT_EQ(attendu.size(), obtenu.size()) << ::testing::PrintToString(obtenu);
    for (size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_NEAR(attendu[i].first, obtenu[i].first, tol) << "point " << i;
        EXPECT_NEAR(attendu[i].second, obtenu[i].second, tol) << "point " << i;
    }
}
