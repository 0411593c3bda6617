/*
 * Checks that a light's number comes from the count of live lights, and that the fourth position
 * component and the attenuation depend on whether the light is positional.
 */
#include "scene/gl/NCLight.h"

#include <gtest/gtest.h>

namespace {

TEST(NCLightTest, LightsTakeTheLiveCountAsTheirNumber)
{
    // Compared relatively, since other lights may already be alive in the process.
    const int avant = NCLight::GetNombreLumieres();
    NCLight a;
    EXPECT_EQ(a.GetNumero(), avant);
    {
        NCLight b(a);
        EXPECT_EQ(b.GetNumero(), avant + 1);
        NCLight c;
        c = a; // assignment copies the number too
        EXPECT_EQ(c.GetNumero(), avant);
        EXPECT_EQ(NCLight::GetNombreLumieres(), avant + 3);
    }
    // b and c ended with the block, leaving only a.
    EXPECT_EQ(NCLight::GetNombreLumieres(), avant + 1);
}

TEST(NCLightTest, PositionAndAttenuationFollowThePositionalFlag)
{
    NCLight l;
    // The point (0, 3, 4) lies at distance 5, which gives the divisors 5 and 25 used below.
    l.SetPosition(0, 3, 4);
    EXPECT_EQ(l.GetPosition()[3], 0.0f);
    l.SetAttenuation(1, 10, 50);
    EXPECT_EQ(l.GetAttenuationUtilisee()[1], 10.0f);
    l.SetPositionnelle(true);
    l.SetPosition(0, 3, 4);
    EXPECT_EQ(l.GetPosition()[3], 1.0f);
    l.SetAttenuation(1, 10, 50);
    EXPECT_FLOAT_EQ(l.GetAttenuationUtilisee()[1], 2.0f); // 10 / 5
    EXPECT_FLOAT_EQ(l.GetAttenuationUtilisee()[2], 2.0f); // 50 / 25
    l.SetDiffuse(0.5f);
    EXPECT_EQ(l.GetDiffuse()[0], 0.5f);
    EXPECT_EQ(l.GetDiffuse()[3], 1.0f);
}

} // namespace
