// The screen prepared for a redraw, points of the pixel size, and the tool marker drawn about
// a model point.
#include "engines/zbuffer/kernel/ZBMarqueurs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/kernel/ZBProjection.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

class Marqueurs : public testing::Test {
protected:
    Marqueurs()
    {
        k.ZBLargeurEcran = 128;
        k.ZBHauteurEcran = 128;
        k.ZBCouleurFond = 1;
        k.ZBCouleursNommees = {ZBCouleurNommee{"red", 4}};
        k.ZBCouleurDessin = 0;
        k.ZBVueCourante.echelle = 1.0f;
        Mat33Identite(k.ZBVueCourante.R);
        Mat33Identite(k.ZBVueCourante.Rinv);
    }

    int Pixel(int x, int y) const { return k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]; }
    int Fond() const { return ZBIndexCouleur(k, 1); }
    int Trait() const { return ZBIndexCouleur(k, 4); }
    int Traces() const
    {
        int n = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) n += Pixel(x, y) == Trait();
        return n;
    }

    zbtest::RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

TEST_F(Marqueurs, TheScreenIsPreparedOnlyWithColours)
{
    ASSERT_EQ(ZBPrepareImage(k), 1);
    ASSERT_NE(k.ZBImageEcran, nullptr);
    EXPECT_EQ(Pixel(5, 7), Fond());
    EXPECT_EQ(k.ZBProfondeurEcran[7 * 128 + 5], ZB_VIDE_MAX);
    k.ZBProfondeurEcran[0] = 3.0f;
    k.ZBImageEcran->pixels[0] = uint8_t(Trait());
    ASSERT_EQ(ZBPrepareImage(k), 1);
    EXPECT_EQ(Pixel(0, 0), Fond());
    EXPECT_EQ(k.ZBProfondeurEcran[0], ZB_VIDE_MAX);

    // At 1 bit a pixel there is no picture to draw into; the depth is still reset.
    k.ZBProfondeurEcran[0] = 3.0f;
    k.ZBProfondeurCouleur = 1;
    EXPECT_EQ(ZBPrepareImage(k), 0);
    EXPECT_EQ(k.ZBImageEcran, nullptr);
    EXPECT_EQ(k.ZBProfondeurEcran[0], ZB_VIDE_MAX);
}

TEST_F(Marqueurs, APointCoversTheCurrentPixelSize)
{
    ASSERT_EQ(ZBPrepareImage(k), 1);
    k.ZBParametresVues[0].taillePixel = 3;
    ZBPosePoint(k, 10, 20, Trait());
    EXPECT_EQ(Traces(), 9);
    EXPECT_EQ(Pixel(12, 22), Trait());
    EXPECT_EQ(Pixel(13, 22), Fond());
    k.ZBParametresVues[0].taillePixel = 1;
    ZBPosePoint(k, 127, 127, Trait());
    ZBPosePoint(k, 128, 5, Trait()); // off the screen
    EXPECT_EQ(Traces(), 10);
}

TEST_F(Marqueurs, AToolMarkerIsDrawnAboutItsPoint)
{
    ASSERT_EQ(ZBPrepareImage(k), 1);
    // A point seen from above with its axis towards the viewer: the square of 45 pixels each
    // way about the point's pixel, the arrows seen end on at the point itself.
    const float p[3] = {2.0f, 3.0f, 7.0f}, z[3] = {0.0f, 0.0f, 2.0f};
    int px[2];
    ZBProjette(k, &k.ZBVueCourante, p, px);
    ASSERT_EQ(px[0], 66);
    ASSERT_EQ(px[1], 61);
    ZBDessineMarqueOutil(k, p, z);
    for (int d = -45; d <= 45; d += 15) {
        EXPECT_EQ(Pixel(px[0] + d, px[1] - 45), Trait()) << d;
        EXPECT_EQ(Pixel(px[0] + d, px[1] + 45), Trait()) << d;
        EXPECT_EQ(Pixel(px[0] - 45, px[1] + d), Trait()) << d;
        EXPECT_EQ(Pixel(px[0] + 45, px[1] + d), Trait()) << d;
    }
    EXPECT_EQ(Pixel(px[0], px[1]), Trait());
    EXPECT_EQ(Pixel(px[0] + 10, px[1] + 10), Fond());
    EXPECT_EQ(Pixel(px[0] + 44, px[1]), Fond());

    // Twice the scale: the marker keeps its size on the screen.
    ASSERT_EQ(ZBPrepareImage(k), 1);
    k.ZBVueCourante.echelle = 2.0f;
    ZBProjette(k, &k.ZBVueCourante, p, px);
    ZBDessineMarqueOutil(k, p, z);
    EXPECT_EQ(Pixel(px[0] + 45, px[1]), Trait());
    EXPECT_EQ(Pixel(px[0] + 46, px[1]), Fond());
}

TEST_F(Marqueurs, AnAxisAcrossTheViewShowsItsArrow)
{
    ASSERT_EQ(ZBPrepareImage(k), 1);
    // Axis along x: the square stands edge on (a column through the point), the arrow runs
    // 50 pixels along x with its bar at 35 and its tip at 50.
    const float p[3] = {0.0f, 0.0f, 0.0f}, x[3] = {1.0f, 0.0f, 0.0f};
    ZBDessineMarqueOutil(k, p, x);
    EXPECT_EQ(Pixel(64, 64 - 45), Trait());
    EXPECT_EQ(Pixel(64, 64 + 45), Trait());
    EXPECT_EQ(Pixel(64 + 20, 64), Trait()) << "the shaft";
    EXPECT_EQ(Pixel(64 + 35, 64 - 10), Trait()) << "the bar";
    EXPECT_EQ(Pixel(64 + 50, 64), Trait()) << "the tip";
    EXPECT_EQ(Pixel(64 + 51, 64), Fond());
    EXPECT_EQ(Pixel(64 - 5, 64), Fond()) << "nothing behind the point";
}

TEST_F(Marqueurs, NoMarkerWithoutAnAxisOrAPicture)
{
    ASSERT_EQ(ZBPrepareImage(k), 1);
    const float p[3] = {0, 0, 0}, nul[3] = {0.0f, 0.0005f, 0.0f}, z[3] = {0, 0, 1};
    ZBDessineMarqueOutil(k, p, nul);
    EXPECT_EQ(Traces(), 0);
    k.ZBProfondeurCouleur = 1;
    ZBPrepareImage(k);
    ZBDessineMarqueOutil(k, p, z); // no picture: nothing to draw into, and no crash
    EXPECT_EQ(k.ZBImageEcran, nullptr);
}

} // namespace
