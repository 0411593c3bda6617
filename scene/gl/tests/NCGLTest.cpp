/*
 * Covers what the scene base can answer without an OpenGL context, from pixel size to selection
 * mode. Each test builds its own scene, so they share no state.
 */
#include "scene/gl/NCGL.h"

#include <gtest/gtest.h>

namespace {

TEST(NCGLTest, PixelSizeIsExtentOverSmallerSide)
{
    NCGL scene;
    scene.SetEtendueVue(200.0f);
    scene.SetTaille(400, 100);
    // 200 / 100 = 2 units a pixel; the longer side plays no part.
    EXPECT_FLOAT_EQ(scene.GetTaillePixel(), 2.0f);
    scene.SetTaille(0, 0); // no window yet: one pixel
    EXPECT_FLOAT_EQ(scene.GetTaillePixel(), 200.0f);
}

TEST(NCGLTest, FrameStackPopsLastPushedAndIdentityWhenEmpty)
{
    NCGL scene;
    NCRepere3D a(NCVecteur3D(1, 2, 3));
    NCRepere3D b(NCVecteur3D(4, 5, 6));
    EXPECT_EQ(scene.AjouteCopie(a), 0);
    EXPECT_EQ(scene.AjouteCopie(b), 1);
    // Popping makes the removed frame current: b, then a. A third pop finds the stack empty and
    // gives the identity.
    scene.DepileRepere();
    EXPECT_EQ(scene.GetRepereCourant().GetOrigine().x, 4.0f);
    scene.DepileRepere();
    EXPECT_EQ(scene.GetRepereCourant().GetOrigine().x, 1.0f);
    scene.DepileRepere();
    EXPECT_TRUE(scene.GetRepereCourant().IsIdentite());
    EXPECT_EQ(scene.GetPileReperes().GetNombre(), 0u);
}

TEST(NCGLTest, ImageModesAreFifteenToTwenty)
{
    NCGL scene;
    const struct {
        int mode;
        bool image;
    } cas[] = {{14, false}, {15, true}, {20, true}, {21, false}};
    // The cases sit just inside and outside both limits.
    for (const auto& c : cas) {
        scene.SetModeAffichage(c.mode);
        EXPECT_EQ(scene.IsModeImage(), c.image) << c.mode;
    }
}

TEST(NCGLTest, NotInSelectionModeWithoutContext)
{
    NCGL scene;
    EXPECT_FALSE(scene.EstModeSelection());
}

} // namespace
