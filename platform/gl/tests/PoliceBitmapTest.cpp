/*
 * Checks a bitmap font's metrics, glyph bits and OpenGL display lists. The plain tests read glyphs
 * of the shared default font and need no context. The fixture tests first create a small
 * off-screen context, then compile lists from the same glyphs and compare drawn pixels with
 * GetBit, so the bit layout proved by the plain tests is what the drawing is held to.
 */
#include "platform/gl/PoliceBitmap.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/gl/NCContexteGLHorsEcran.h"

namespace {

// When no default font exists this records a non-fatal failure and returns an empty static font,
// so callers still hold a valid reference and go on to fail their own checks.
const PoliceBitmap& Police()
{
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    if (!police) {
        ADD_FAILURE() << "the default font is not installed";
        static PoliceBitmap vide;
        return vide;
    }
    return *police;
}

// A glyph of width 0 counts as complete, because the loop finds no unset bit.
bool LigneComplete(const GlyphePolice& g, int y)
{
    for (int x = 0; x < g.largeur; ++x)
        if (!g.GetBit(x, y)) return false;
    return true;
}

TEST(PoliceBitmapTest, DefaultFontIsMonospacedWithCellMetrics)
{
    const PoliceBitmap& police = Police();
    ASSERT_TRUE(police.IsChargee());
    EXPECT_GT(police.GetAscendant(), 0);
    EXPECT_GT(police.GetDescendant(), 0);
    EXPECT_EQ(police.GetHauteur(), police.GetAscendant() + police.GetDescendant());
    const int avance = police.GetAvance('M');
    EXPECT_GT(avance, 0);
    for (int c = 0x20; c < 0x7F; ++c) EXPECT_EQ(police.GetAvance(BYTE(c)), avance) << c;
    // Text is measured byte by byte: 0xE9 is one character here, so four bytes give four advances.
    EXPECT_EQ(police.GetLargeurTexte("abc\xE9"), 4 * avance);
    EXPECT_EQ(police.GetLargeurTexte(nullptr), 0);
}

TEST(PoliceBitmapTest, LoadFailsCleanlyForMissingFamilyOrBadSize)
{
    const struct {
        const char* famille;
        double taille;
    } cas[] = {
        {"Orvanix No Such Family", 13.0},
        {nullptr, 13.0},
        {"", 13.0},
        {PoliceBitmap::FamilleParDefaut, 0.0},
    };
    for (const auto& c : cas) {
        PoliceBitmap police;
        // A good load comes first so that the failing one has something to clear; the checks below
        // would prove little on a font that was empty from the start.
        ASSERT_TRUE(police.Charge(PoliceBitmap::FamilleParDefaut, 10.0));
        EXPECT_FALSE(police.Charge(c.famille, c.taille)) << (c.famille ? c.famille : "(null)");
        EXPECT_FALSE(police.IsChargee());
        EXPECT_FALSE(police.GetErreur().empty());
        EXPECT_TRUE(police.GetGlyphe('A').bits.empty()); // nothing left of the earlier font
        EXPECT_FALSE(police.CreeListes(0, 256, 1000));
    }
}

TEST(PoliceBitmapTest, ControlAndUndefinedCodesAreEmptyWithTheSpaceAdvance)
{
    const PoliceBitmap& police = Police();
    const int espace = police.GetAvance(' ');
    ASSERT_GT(espace, 0);
    // Control codes, the space, and the five codes Windows-1252 leaves undefined (0x81, 0x8D,
    // 0x8F, 0x90, 0x9D).
    for (int c : {0x00, 0x09, 0x1F, 0x20, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const GlyphePolice& g = police.GetGlyphe(BYTE(c));
        EXPECT_EQ(g.largeur, 0) << c;
        EXPECT_TRUE(g.bits.empty()) << c;
        EXPECT_EQ(int(g.avance), espace) << c;
    }
    // The rest of the 0x80-0x9F range holds printable characters in Windows-1252.
    for (int c : {0x80, 0x85, 0x8A, 0x99, 0x9F, 0xA9, 0xE9, 0xFF})
        EXPECT_FALSE(police.GetGlyphe(BYTE(c)).bits.empty()) << c;
}

TEST(PoliceBitmapTest, GlyphRowsRunBottomUpFromTheBaseline)
{
    const PoliceBitmap& police = Police();
    const GlyphePolice& L = police.GetGlyphe('L');
    ASSERT_GT(L.hauteur, 4);
    EXPECT_TRUE(LigneComplete(L, 0));              // the foot is the first row
    EXPECT_FALSE(LigneComplete(L, L.hauteur - 1)); // the top is the stem only
    EXPECT_TRUE(L.GetBit(0, L.hauteur - 1));
    EXPECT_FALSE(L.GetBit(L.largeur - 1, L.hauteur - 1)); // leftmost pixel in the high bit
    EXPECT_EQ(L.origineY, 0.0f);                          // sits on the baseline

    const GlyphePolice& H = police.GetGlyphe('H');
    bool barre = false;
    for (int y = 0; y < H.hauteur; ++y) {
        EXPECT_TRUE(H.GetBit(0, y) && H.GetBit(H.largeur - 1, y)) << y;
        barre = barre || LigneComplete(H, y);
    }
    EXPECT_TRUE(barre);
    EXPECT_EQ(H.hauteur, police.GetGlyphe('L').hauteur);

    // A positive origineY puts the baseline that many rows above the bitmap's first row.
    EXPECT_GT(police.GetGlyphe('g').origineY, 0.0f); // descends below the baseline
    const GlyphePolice& e = police.GetGlyphe('e');
    const GlyphePolice& eAigu = police.GetGlyphe(0xE9);
    EXPECT_GT(eAigu.hauteur, e.hauteur); // the accent sits above the letter
    EXPECT_EQ(eAigu.origineY, e.origineY);
}

class PoliceBitmapGLTest : public testing::Test {
protected:
    static constexpr int L = 48;
    static constexpr int H = 40;
    NCContexteGLHorsEcran contexte;

    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the bodies can rely on a current
        // context.
        if (!contexte.Cree(L, H)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per pixel with y upwards, so raster position (10, 15) is window pixel (10, 15).
        glOrtho(0, L, 0, H, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

TEST_F(PoliceBitmapGLTest, ListsDrawTheGlyphBitsAtTheRasterPosition)
{
    const PoliceBitmap& police = Police();
    // A caller's unpack state must neither spoil the glyphs nor be lost.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
    ASSERT_TRUE(police.CreeListes(0, 256, 1000));
    GLint alignement = 0, lsb = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignement);
    glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsb);
    EXPECT_EQ(alignement, 8);
    EXPECT_EQ(lsb, GL_TRUE);
    // Base 1000 plus 256 codes fills lists 1000 to 1255; 1256 must stay free.
    EXPECT_TRUE(glIsList(1255));
    EXPECT_FALSE(glIsList(1256));

    const int x0 = 10, y0 = 15;
    for (int c : {int('F'), int('g'), 0xE9, 0x80}) {
        const GlyphePolice& g = police.GetGlyphe(BYTE(c));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glRasterPos2i(x0, y0);
        glCallList(1000 + GLuint(c));
        glFinish();
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        EXPECT_EQ(position[0], float(x0 + police.GetAvance(BYTE(c)))) << c;
        int allumes = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < L; ++x) {
                // Converts a window pixel to a glyph bit: with origineY 3, row 0 is expected at y
                // = 12. The loop covers the whole window, so GetBit must give false outside the
                // glyph.
                const bool attendu = g.GetBit(x - x0 + int(g.origineX), y - y0 + int(g.origineY));
                // LitPixel counts rows from the top, OpenGL from the bottom: y = 0 is read as row
                // 39.
                const bool lu = contexte.LitPixel(x, H - 1 - y) == 0xFFFFFFu;
                allumes += lu;
                ASSERT_EQ(lu, attendu) << "character " << c << " at " << x << "," << y;
            }
        }
        // Without this an empty glyph on a black window would pass.
        EXPECT_GT(allumes, 0) << c;
    }
}

TEST_F(PoliceBitmapGLTest, ListCreationRefusesBadRangesAndNestedCompilation)
{
    const PoliceBitmap& police = Police();
    const struct {
        DWORD premier, nombre, base;
    } cas[] = {{256, 1, 3000}, {200, 57, 3000}, {0, 0, 3000}, {0, 10, 0}, {0, 2, 0xFFFFFFFFu}};
    for (const auto& c : cas) {
        EXPECT_FALSE(police.CreeListes(c.premier, c.nombre, c.base)) << c.premier << " " << c.nombre;
        EXPECT_FALSE(glIsList(3000));
    }
    // OpenGL forbids opening a list inside another. The refusal must come before any such call, or
    // the glGetError check below would see an error.
    glNewList(5, GL_COMPILE);
    EXPECT_FALSE(police.CreeListes(65, 1, 3000));
    glEndList();
    EXPECT_FALSE(glIsList(3000));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Lists are numbered from the first code asked for: 65 gives 3000 and 66 gives 3001.
    EXPECT_TRUE(police.CreeListes(65, 2, 3000)); // 'A' and 'B'
    EXPECT_TRUE(glIsList(3001));
    EXPECT_FALSE(glIsList(3002));

    contexte.Detruit();
    EXPECT_FALSE(police.CreeListes(0, 256, 1000));
}

} // namespace
