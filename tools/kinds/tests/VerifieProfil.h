#pragma once
// Compares a profile's element ends, and their cutting flags where given, with the expected
// points.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/profiles/NCProfilEvolue.h"

struct PointProfil {
    float x, y;
    int coupant = -1; // -1: the flag is not compared
};

inline void VerifieProfil(const NCProfilEvolue* profil, const std::vector<PointProfil>& attendus)
{
    ASSERT_NE(profil, nullptr);
    ASSERT_EQ(profil->GetNombre(), attendus.size());
    for (UINT i = 0; i < attendus.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        EXPECT_NEAR(profil->At(i).GetPointFin().x, attendus[i].x, 1e-3);
        EXPECT_NEAR(profil->At(i).GetPointFin().y, attendus[i].y, 1e-3);
        if (attendus[i].coupant >= 0) {
            EXPECT_EQ(profil->At(i).coupant, attendus[i].coupant);
        }
    }
}
