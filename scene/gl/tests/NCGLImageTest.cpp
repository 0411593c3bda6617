/*
 * Tests an in-memory picture with its depths, then the JPEG writer. No test here opens an OpenGL
 * context: pixels and depths are filled by hand or by the background code, then read back. Prepare
 * comes first in each image test, because it gives the buffers their size and the dirty zone its
 * bounds. Zones are given with y counted from the bottom while the image is stored from the top,
 * so the expected rows are flipped.
 */
#include "scene/gl/NCGLImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/gl/EcritImage.h"

namespace {

TEST(NCGLImageTest, ImagesTakeTheViewsSizeInRowsOfFourPixels)
{
    // Widths round up to a multiple of 4 pixels: 301 becomes 304, so a 24-bit row takes 912 bytes
    // and ten rows 9120. The 8-bit image has no depths.
    const struct {
        int largeur, hauteur, bits;
        int largeurImage;
        size_t octets;
        bool profondeur;
    } cas[] = {{301, 10, 24, 304, 304u * 3 * 10, true},
               {300, 7, 24, 300, 300u * 3 * 7, true},
               {301, 10, 8, 304, 304u * 10, false},
               {1, 1, 24, 4, 12, true}};
    for (const auto& c : cas) {
        NCGLImage image;
        EXPECT_TRUE(image.Prepare(c.largeur, c.hauteur, c.bits, false));
        EXPECT_EQ(image.GetLargeur(), c.largeurImage);
        EXPECT_EQ(image.GetHauteur(), c.hauteur);
        EXPECT_EQ(image.GetEntete().biSizeImage, c.octets);
        EXPECT_EQ(image.GetHauteurEntete(), -c.hauteur); // top-down
        EXPECT_EQ(image.GetProfondeurs() != nullptr, c.profondeur);
        // The same size and depth again: nothing to do, unless asked.
        EXPECT_FALSE(image.Prepare(c.largeur, c.hauteur, c.bits, false));
        EXPECT_TRUE(image.Prepare(c.largeur, c.hauteur, c.bits, true));
    }
}

TEST(NCGLImageTest, DirtyRectangleIsFlippedAndBounded)
{
    NCGLImage image;
    image.Prepare(100, 50, 24, false);
    // Bounds are inclusive and row y becomes 49 - y: rows 0 to 9 from the bottom are rows 40 to 49
    // from the top. The last case is cut to columns 0 to 99 and rows 0 to 49.
    const struct {
        int x0, x1, y0, y1;
        bool vide;
        int colonne, ligne, finColonne, finLigne;
    } cas[] = {
        {10, 20, 0, 9, false, 10, 40, 20, 49}, // rows from the bottom become rows from the top
        {10, 5, 0, 0, true, 0, 0, 0, 0},       // reversed: empty but dirty
        {-5, 500, -3, 80, false, 0, 0, 99, 49},
    };
    for (const auto& c : cas) {
        // Lowering the flag first shows that SetZone itself raises it, even for a reversed
        // rectangle.
        image.SetZoneSale(false);
        image.SetZone(c.x0, c.x1, c.y0, c.y1);
        EXPECT_TRUE(image.IsZoneSale());
        EXPECT_EQ(image.GetZone().IsVide(), c.vide);
        if (c.vide) continue;
        EXPECT_EQ(image.GetZone().x0, c.colonne);
        EXPECT_EQ(image.GetZone().y0, c.ligne);
        EXPECT_EQ(image.GetZone().x1, c.finColonne);
        EXPECT_EQ(image.GetZone().y1, c.finLigne);
    }
    image.SetZone(10, 20, 0, 9);
    // Rows 20 to 25 flip to 24 to 29, so the union with rows 40 to 49 starts at row 24.
    image.AjouteZone(30, 40, 20, 25);
    EXPECT_EQ(image.GetZone().x1, 40);
    EXPECT_EQ(image.GetZone().y0, 24);
    image.AjouteZone(50, 50, 0, 10); // no width: unchanged
    EXPECT_EQ(image.GetZone().x1, 40);
}

TEST(NCGLImageTest, MergeTakesTheNearerPixelsOfTheOthersZone)
{
    NCGLImage a, b;
    a.Prepare(8, 4, 24, false);
    b.Prepare(8, 4, 24, false);
    for (int i = 0; i < 32; ++i) {
        a.GetProfondeurs()[i] = 1.0f;
        b.GetProfondeurs()[i] = i < 16 ? 1.0f : 2.0f; // equal on the first two rows, nearer after
        b.GetPixels()[3 * i] = 200;
    }
    // Covers the whole 8 x 4 image; the ends 8 and 4 lie one past the last column and row.
    b.SetZone(0, 8, 0, 4);
    a.Fusionne(b);
    // Pixel 5 is in row 0 and pixel 20 in row 2, one on each side of the change of depth at pixel
    // 16.
    EXPECT_EQ(a.GetPixels()[3 * 5], 0);    // equal depth: kept
    EXPECT_EQ(a.GetPixels()[3 * 20], 200); // nearer: taken
    // Only the colour came over: a keeps its own depth, although b has 2.0 there.
    EXPECT_EQ(a.GetProfondeurs()[20], 1.0f);
}

TEST(NCGLImageTest, PlainBackgroundIsThePaletteColour)
{
    NCPreferenceLib preferences;
    preferences.m_bCouleurFondDegrade = false;
    NCCouleurBase rouge(255, 0, 0);
    preferences.GetPalette()->SetCouleur(34, rouge);
    NCPreferenceLib* avant = PreferencesCourantes;
    PreferencesCourantes = &preferences;
    NCGLImage image;
    image.Prepare(4, 2, 24, false);
    image.EffaceFond(-1.0f);
    // The global is put back before the checks, since it points to a local object that dies with
    // this test.
    PreferencesCourantes = avant;
    // Bytes are stored blue, green, red, so pure red reads 0, 0, 255.
    EXPECT_EQ(image.GetPixels()[0], 0);
    EXPECT_EQ(image.GetPixels()[1], 0);
    EXPECT_EQ(image.GetPixels()[2], 255);
    EXPECT_EQ(image.GetProfondeurs()[7], -1.0f);
    // The graded background: almost white at the top left, the colour at the bottom right.
    BYTE hautGauche[3], basDroite[3];
    NCGLImage::FondDegrade(1.0f, 0.0f, 0.0f, 0, 0, 100, 100, hautGauche);
    NCGLImage::FondDegrade(1.0f, 0.0f, 0.0f, 99, 100, 100, 100, basDroite);
    // Byte 0 is blue, which pure red lacks: a high value here means near white.
    EXPECT_GT(hautGauche[0], 240);
    EXPECT_EQ(basDroite[2], 255);
    EXPECT_EQ(basDroite[0], 0);
}

TEST(EcritImageTest, JpegIsWrittenUprightAtItsSize)
{
    DossierTemporaire dossier;
    // A row of 21 pixels takes 63 bytes, padded to 64.
    const int largeur = 21, hauteur = 16, pas = PasLigneImage(largeur);
    EXPECT_EQ(PasLigneImage(1), 4);
    std::vector<BYTE> pixels(size_t(pas) * hauteur, 0);
    // Bottom-up memory: the last rows in memory are the picture's top half, red; the others blue.
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            BYTE* p = &pixels[size_t(y) * pas + size_t(3 * x)];
            // Red is byte 0 here, unlike in the images above, where blue comes first.
            p[y >= hauteur / 2 ? 0 : 2] = 255;
        }
    const CString chemin = dossier.Win("vue.jpg");
    ASSERT_EQ(EcritJpeg(pixels.data(), chemin, largeur, hauteur, pas, true), 1);
    NCBitmap lue;
    ASSERT_TRUE(LitImageFichier(chemin, lue));
    EXPECT_EQ(lue.GetLargeur(), largeur);
    EXPECT_EQ(lue.GetHauteur(), hauteur);
    // GetPixel counts rows from the bottom, so the top row is hauteur - 1. JPEG is lossy, hence
    // thresholds instead of exact colours.
    const DWORD haut = lue.GetPixel(2, hauteur - 1), bas = lue.GetPixel(2, 0);
    EXPECT_GT((haut >> 16) & 0xFF, 200u); // red on top
    EXPECT_GT(bas & 0xFF, 200u);          // blue below
    // The folder does not exist, and the writer returns 0.
    EXPECT_EQ(EcritJpeg(pixels.data(), dossier.Win("absent/vue.jpg"), largeur, hauteur, pas, true), 0);
}

} // namespace
