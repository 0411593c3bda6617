/*
 * Exercises the cutting plane as a value: written to a text line and read back, read from lines
 * holding out-of-range values, copied, and counted in a list. The tests share no state; each
 * builds its own planes and compares exact values, apart from the plane's distance term, which
 * gets a tolerance.
 */
#include "scene/cutplanes/NCPlansCoupe.h"

#include <gtest/gtest.h>

namespace {

TEST(NCPlansCoupeTest, TextLineRoundTripsWithAnOwnColour)
{
    NCPlansCoupe plan;
    plan.SetPosition(0, NCVecteur3D(1.5f, -2, 3));
    // The normal is given with length 2 and expected as 0 0 1 in the line, so it is normalised on
    // the way.
    plan.SetNormale(3, NCVecteur3D(0, 0, 2));
    plan.SetAspect(2);
    plan.SetTypeAff(5);
    plan.SetIndiceBrut(4);
    plan.SetNumero(7);
    plan.SetTousBruts(true);
    // Red sits in the low byte of the packed colour: 10 + 20 * 256 + 30 * 65536 = 1971210.
    plan.SetCouleur(NCCouleur(10, 20, 30));
    CString ligne;
    plan.EcritValeur(ligne);
    EXPECT_STREQ(ligne, "1.500000 -2.000000 3.000000, 0.000000 0.000000 1.000000, 3 0 2 1971210 5 4 7 1");
    NCPlansCoupe lu;
    // One frame is added before reading, so the final count of 1 shows that LitValeur leaves the
    // list as it was.
    lu.GetReperes().AjouteElement();
    lu.LitValeur(ligne);
    EXPECT_EQ(lu.GetPoint().y, -2.0f);
    EXPECT_EQ(lu.GetNormale().z, 1.0f);
    // The plane's fourth term is minus the dot product of normal and point: -(0 * 1.5 + 0 * -2 + 1
    // * 3) = -3.
    EXPECT_NEAR(lu.GetPlan().GetD(), -3.0f, 1e-6f);
    EXPECT_EQ(lu.GetModeNormale(), 3);
    EXPECT_EQ(lu.GetModePosition(), 0);
    EXPECT_EQ(lu.GetAspect(), 2);
    EXPECT_EQ(lu.GetTypeAff(), 5);
    EXPECT_EQ(lu.GetIndiceBrut(), 4);
    EXPECT_EQ(lu.GetNumero(), 7);
    EXPECT_TRUE(lu.IsTousBruts());
    EXPECT_EQ(lu.GetCouleur().GetIndex(), 1);
    EXPECT_EQ(lu.GetCouleur().GetCouleurBase().GetPacked(), 1971210u);
    EXPECT_EQ(lu.GetCouleur().GetCouleurBase().GetDiffus(), NCCouleurBase().GetDiffus());
    EXPECT_EQ(lu.GetReperes().GetNombre(), 1u); // run-time frames are not in the line
}

TEST(NCPlansCoupeTest, ReadingBringsValuesBackIntoRange)
{
    const struct {
        const char* ligne;
        int aspect, type, numero;
        bool tous;
        NCVecteur3D normale;
    } cas[] = {
        {"0 0 0, 0 0 1, 4 1 3 0 2 0 5 1", 0, 2, 5, true, {0, 0, 1}},   // preview appearance
        {"0 0 0, 0 0 1, 4 1 -1 0 9 0 5 0", 0, 6, 5, false, {0, 0, 1}}, // display type 9
        {"0 0 0, 0 0 1, 4 1 1 0 -1 0", 1, 6, 0, false, {0, 0, 1}},     // twelve values
        {"0 0 0, 0 0 0, 4 1 1 0 2 0 1 1", 1, 2, 1, true, {1, 0, 0}},   // null normal
    };
    for (const auto& c : cas) {
        NCPlansCoupe plan;
        // Number and flag start away from their defaults, so the twelve-value row proves that
        // absent trailing values are reset to 0 and false.
        plan.SetNumero(9);
        plan.SetTousBruts(true);
        plan.LitValeur(c.ligne);
        EXPECT_EQ(plan.GetAspect(), c.aspect) << c.ligne;
        EXPECT_EQ(plan.GetTypeAff(), c.type) << c.ligne;
        EXPECT_EQ(plan.GetNumero(), c.numero) << c.ligne;
        EXPECT_EQ(plan.IsTousBruts(), c.tous) << c.ligne;
        EXPECT_EQ(plan.GetNormale().x, c.normale.x) << c.ligne;
        EXPECT_EQ(plan.GetNormale().z, c.normale.z) << c.ligne;
    }
}

TEST(NCPlansCoupeTest, CopiesCarryFramesAndCountByAppearance)
{
    NCPlansCoupe source(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 1, 0));
    EXPECT_EQ(source.GetAspect(), 3);
    EXPECT_EQ(source.GetCouleur().GetCouleurBase().GetPacked(), 0u);
    for (int i = 0; i < 3; ++i) *source.GetReperes().AjouteElement() = NCRepere3D(NCVecteur3D(float(i), 0, 0));
    NCPlansCoupe copie;
    copie = source;
    // Self-assignment must not empty the frame list before copying it; the three frames are
    // counted just after.
    copie = copie;
    ASSERT_EQ(copie.GetReperes().GetNombre(), 3u);
    EXPECT_EQ(copie.GetReperes().Element(2)->GetOrigine().x, 2.0f);
    EXPECT_EQ(copie.GetPoint().z, 3.0f);

    NCListeTabFixe<NCPlansCoupe> plans(10);
    plans.AjouteElement()->SetAspect(1);
    plans.AjouteElement();
    plans.AjouteElement()->SetAspect(1);
    EXPECT_EQ(CompteParAspect(1, plans), 2);
    EXPECT_EQ(CompteParAspect(0, plans), 1);
    EXPECT_EQ(CompteParAspect(2, plans), 0);
}

} // namespace
