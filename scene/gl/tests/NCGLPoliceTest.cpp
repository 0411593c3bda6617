/*
 * Draws text with the scene's bitmap font in a 64 x 40 off-screen window and reads the pixels
 * back. The font is two blocks of 256 display lists, one for the glyphs and one for the boxes
 * behind them, built when first needed and recognised later by their list numbers. Most checks
 * count pixels of an exact colour inside and outside the rectangle the text should fill. Window
 * rows count from the top but raster positions from the bottom, so the tests convert with H - y.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/gl/PoliceBitmap.h"
#include "scene/gl/NCGL.h"

namespace {

constexpr DWORD Fond = 0x0000FF; // blue, as LitPixel reads it (0x00RRGGBB)
constexpr DWORD Blanc = 0xFFFFFF;
// The colour DessineTexte gives its glyphs.
constexpr DWORD GrisTexte = 0xFAFAFA;

// Gives each test its own context and scene, so that no display list is left over from another
// test.
class NCGLPoliceTest : public testing::Test {
protected:
    static constexpr int L = 64;
    static constexpr int H = 40;
    // Declared before the scene, so the context is destroyed after it.
    NCContexteGLHorsEcran contexte;
    NCGL scene;

    void SetUp() override
    {
        // A missing font fails the test, while a machine without OpenGL only skips it.
        ASSERT_NE(PoliceBitmap::Defaut(), nullptr) << "the default font is not installed";
        if (!contexte.Cree(L, H)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
        scene.SetTaille(L, H);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, L, 0, H, -1, 1); // one unit a pixel, y up
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const PoliceBitmap& Police() const { return *PoliceBitmap::Defaut(); }

    // Pixels of the colour inside and outside a rectangle of window pixels.
    void Compte(const RECT& r, DWORD couleur, int& dedans, int& dehors)
    {
        dedans = dehors = 0;
        glFinish();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < L; ++x)
                if (contexte.LitPixel(x, y) == couleur)
                    ++(x >= r.left && x < r.right && y >= r.top && y < r.bottom ? dedans : dehors);
    }
};

TEST_F(NCGLPoliceTest, PreparationBuildsCharacterAndBoxListsOnce)
{
    EXPECT_FALSE(glIsList(NCGL::BaseListesPolice));
    ASSERT_TRUE(scene.PreparePolice());
    for (GLuint i : {0u, 65u, 255u}) {
        EXPECT_TRUE(glIsList(NCGL::BaseListesPolice + i)) << i;
        EXPECT_TRUE(glIsList(NCGL::BaseListesBoites + i)) << i;
    }
    EXPECT_FALSE(glIsList(NCGL::BaseListesBoites + 256));

    // A list 1000 that exists is taken as the font: nothing is compiled again.
    static const GLubyte vide = 0;
    // Replaces the glyph of character 0 with an empty bitmap that only moves the raster position
    // by 77. If the font were compiled again, this list would be overwritten and the x read below
    // would differ.
    glNewList(NCGL::BaseListesPolice, GL_COMPILE);
    glBitmap(0, 0, 0, 0, 77, 0, &vide);
    glEndList();
    EXPECT_TRUE(scene.PreparePolice());
    EXPECT_TRUE(scene.CreePolices());
    glRasterPos2i(0, 0);
    glCallList(NCGL::BaseListesPolice);
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    EXPECT_EQ(position[0], 77.0f);
}

TEST_F(NCGLPoliceTest, ListsAreNotBuiltWhileCompilingOrOverOtherLists)
{
    scene.SetCompilationListe(true);
    glNewList(5, GL_COMPILE);
    // glNewList cannot be nested, so the font must not be built here; the text is recorded as
    // calls to lists that do not exist yet.
    scene.DessineTexte("A");
    glEndList();
    // List 5 is closed by now, but the scene's flag alone is enough to refuse.
    EXPECT_FALSE(scene.PreparePolice());
    scene.SetCompilationListe(false);
    EXPECT_FALSE(glIsList(NCGL::BaseListesPolice));
    EXPECT_FALSE(glIsList(NCGL::BaseListesBoites));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // A list of some other drawing at 2100 is left as it is, and no font is built over it.
    glNewList(NCGL::BaseListesBoites + 100, GL_COMPILE);
    glColor3f(0, 1, 0);
    glEndList();
    // One occupied number in the box block stops both blocks from being built.
    EXPECT_FALSE(scene.PreparePolice());
    EXPECT_FALSE(glIsList(NCGL::BaseListesPolice));
    glDeleteLists(NCGL::BaseListesBoites + 100, 1);
    // The refusal is not remembered: once the number is free, the next call succeeds.
    EXPECT_TRUE(scene.PreparePolice());

    // The list compiled above calls the font once it exists.
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos2i(10, 10);
    glCallList(5);
    glFinish();
    int dedans = 0, dehors = 0;
    Compte(RECT{0, 0, L, H}, GrisTexte, dedans, dehors);
    EXPECT_GT(dedans, 0);
}

TEST_F(NCGLPoliceTest, ScreenTextDrawsGlyphOverItsBlackBox)
{
    const RECT r = scene.DessineTexteEcran("H", 10, 12, 0x000000, 0xFFFFFF);
    const int hauteur = Police().GetHauteur();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 10 + Police().GetAvance('H'));
    // The box goes a third of the font height below the baseline, in whole pixels. With a height
    // of 15, its bottom is 40 - (12 - 5) = 33 and its top 33 - 16 = 17.
    EXPECT_EQ(r.bottom, H - (12 - hauteur / 3));
    EXPECT_EQ(r.bottom - r.top, hauteur + 1);

    int blancDedans = 0, blancDehors = 0, noirDedans = 0, noirDehors = 0, fondDedans = 0, fondDehors = 0;
    Compte(r, Blanc, blancDedans, blancDehors);
    Compte(r, 0x000000, noirDedans, noirDehors);
    Compte(r, Fond, fondDedans, fondDehors);
    EXPECT_GT(blancDedans, 0);
    EXPECT_EQ(blancDehors, 0);
    EXPECT_GT(noirDedans, 0);
    EXPECT_EQ(noirDehors, 0);
    EXPECT_EQ(fondDedans, 0); // the box covers the whole rectangle
    // Each pixel is either glyph or box, with no blended shades between them.
    EXPECT_EQ(blancDedans + noirDedans, (r.right - r.left) * (r.bottom - r.top));

    // The glyph stands on the baseline: lit pixels only at rows above raster y 12.
    const GlyphePolice& g = Police().GetGlyphe('H');
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
            if (contexte.LitPixel(x, y) == Blanc) {
                // Row 27 gives H - y = 13, the first row above the baseline; row 28 gives 12 and
                // must stay unlit.
                EXPECT_LE(H - y, 12 + g.hauteur) << x << "," << y;
                EXPECT_GT(H - y, 12) << x << "," << y;
            }
}

TEST_F(NCGLPoliceTest, CharactersBeyondAsciiDrawTheirGlyphs)
{
    // 'é' has the accent more than 'e'; 0x80 is the euro sign in this code page.
    int lit[3] = {0, 0, 0};
    // Escapes keep these single bytes independent of the encoding of the source file.
    const char* textes[3] = {"e", "\xE9", "\x80"};
    for (int i = 0; i < 3; ++i) {
        // Without this, pixels of the previous glyph would be counted too.
        glClear(GL_COLOR_BUFFER_BIT);
        const RECT r = scene.DessineTexteEcran(textes[i], 20, 12, 0xFF0000, 0x00FF00);
        int dehors = 0;
        Compte(r, 0x00FF00, lit[i], dehors);
        EXPECT_EQ(dehors, 0) << i;
    }
    EXPECT_GT(lit[0], 0);
    EXPECT_GT(lit[1], lit[0]);
    EXPECT_GT(lit[2], 0);
}

TEST_F(NCGLPoliceTest, TextAtOriginIgnoresLightingAndDepthAndRestoresState)
{
    // The text starts at the origin of the current frame, here pixel 5 with its baseline at 8.
    glTranslatef(5, 8, 0);
    glEnable(GL_LIGHTING); // no light: a lit raster colour would be black
    glEnable(GL_DEPTH_TEST);
    // With the depth test on, GL_NEVER would reject every fragment, so visible text proves it was
    // off while drawing.
    glDepthFunc(GL_NEVER);
    // An arbitrary base, to show that drawing through the font lists puts the caller's value back.
    glListBase(42);
    scene.DessineTexte("AB");
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(base, 42);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);

    const SIZE taille = scene.GetTailleTexte("AB");
    // Holds for "AB" only because A and B have the same advance in this font.
    EXPECT_EQ(taille.cx, 2 * Police().GetAvance('A'));
    EXPECT_EQ(taille.cy, Police().GetHauteur());
    const LONG basGL = 8 - Police().GetHauteur() / 3;
    const RECT r{5, H - (basGL + taille.cy + 1), 5 + taille.cx, H - basGL};
    int grisDedans = 0, grisDehors = 0, noirDedans = 0, noirDehors = 0;
    Compte(r, GrisTexte, grisDedans, grisDehors);
    Compte(r, 0x000000, noirDedans, noirDehors);
    EXPECT_GT(grisDedans, 0);
    EXPECT_EQ(grisDehors, 0);
    EXPECT_EQ(noirDehors, 0);
    EXPECT_EQ(grisDedans + noirDedans, taille.cx * (taille.cy + 1));
}

TEST_F(NCGLPoliceTest, NothingDrawnForEmptyTextOrClippedPosition)
{
    const RECT vide = scene.DessineTexteEcran("", 10, 10, 0, 0xFFFFFF);
    EXPECT_EQ(vide.right - vide.left, 0);
    // A raster position outside the view is invalid and OpenGL then drops the bitmaps, so the
    // rectangle returned must be empty too.
    const RECT dehors = scene.DessineTexteEcran("H", -500, 10, 0, 0xFFFFFF);
    EXPECT_EQ(dehors.right - dehors.left, 0);
    int fond = 0, autre = 0;
    Compte(RECT{0, 0, L, H}, Fond, fond, autre);
    EXPECT_EQ(fond, L * H);
    EXPECT_EQ(scene.GetTailleTexte("").cx, 0);
}

// Uses plain TEST to run without the fixture's context; the suite has its own name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(NCGLPoliceSansContexteTest, NoContextBuildsAndDrawsNothing)
{
    NCGL scene;
    EXPECT_FALSE(scene.PreparePolice());
    EXPECT_FALSE(scene.CreePolices());
    const RECT r = scene.DessineTexteEcran("H", 0, 0, 0, 0xFFFFFF);
    EXPECT_EQ(r.right - r.left, 0);
}

} // namespace
