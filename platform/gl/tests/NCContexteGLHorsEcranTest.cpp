/*
 * Exercises the off-screen context against a real driver: drawing and reading back in top-down
 * order, then refusal, creation and destruction. Where no such context can be made, the tests are
 * skipped with the reason given by GetErreur.
 */
#include "platform/gl/NCContexteGLHorsEcran.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

namespace {

TEST(NCContexteGLHorsEcranTest, ClearsAndReadsBackPixelsTopDown)
{
    NCContexteGLHorsEcran contexte;
    if (!contexte.Cree(8, 4)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    EXPECT_TRUE(IsContexteGLCourant());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The fixed pipeline: a green quad over the top half.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is 4 and top is 0, so y grows downwards and the quad from y = 0 to 2 covers the top
    // half.
    glOrtho(0, 8, 4, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0, 1, 0);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(8, 0);
    glVertex2f(8, 2);
    glVertex2f(0, 2);
    glEnd();
    glFinish();
    EXPECT_EQ(contexte.LitPixel(3, 0), 0x00FF00u);
    EXPECT_EQ(contexte.LitPixel(3, 3), 0xFF0000u);
    std::vector<BYTE> rgba;
    ASSERT_TRUE(contexte.LitPixels(rgba));
    ASSERT_EQ(rgba.size(), 8u * 4u * 4u);
    EXPECT_EQ(rgba[1], 255);             // top-left is green
    // Three rows of 8 pixels at 4 bytes come first, so the bottom-left pixel starts at byte 96,
    // with red leading.
    EXPECT_EQ(rgba[3 * 8 * 4 + 0], 255); // bottom-left is red
}

TEST(NCContexteGLHorsEcranTest, DestroyedContextIsNoLongerCurrent)
{
    NCContexteGLHorsEcran contexte;
    // The size is checked before EGL is touched, so this refusal holds even on a machine without
    // EGL.
    EXPECT_FALSE(contexte.Cree(0, 5));
    EXPECT_FALSE(contexte.GetErreur().empty());
    if (!contexte.Cree(4, 4)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    GLint profondeur = 0;
    glGetIntegerv(GL_DEPTH_BITS, &profondeur);
    EXPECT_EQ(profondeur, 24);
    contexte.Detruit();
    EXPECT_FALSE(IsContexteGLCourant());
    // Detruit clears the handle, so RendCourant and the reads built on it fail without calling
    // OpenGL.
    EXPECT_FALSE(contexte.RendCourant());
    std::vector<BYTE> rgba;
    EXPECT_FALSE(contexte.LitPixels(rgba));
}

} // namespace
