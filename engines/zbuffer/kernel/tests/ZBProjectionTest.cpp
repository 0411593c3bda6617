// Model points projected into the kernel's screen and back, screen segments clipped to it, and
// model segments drawn through the screen depth or buffered as lines.
#include "engines/zbuffer/kernel/ZBProjection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

class Projection : public testing::Test {
protected:
    Projection()
    {
        k.ZBLargeurEcran = 640;
        k.ZBHauteurEcran = 480;
        vue.echelle = 1.0f;
        Mat33Identite(vue.R);
        Mat33Identite(vue.Rinv);
    }

    zbtest::RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
    ZBRepereVue vue{};
};

TEST_F(Projection, APointReachesItsPixelAndComesBack)
{
    int px[2];
    const float origine[3] = {0, 0, 0}, p[3] = {10, 20, 5};
    ZBProjette(k, &vue, origine, px);
    EXPECT_EQ(px[0], 320);
    EXPECT_EQ(px[1], 240);
    ZBProjette(k, &vue, p, px);
    EXPECT_EQ(px[0], 330);
    EXPECT_EQ(px[1], 220);

    // A turned, scaled and shifted view: the projected point, less half the screen, is the
    // point's grid position, which the view maps back to the point.
    Mat33Rotation(1, 30.0f, vue.R);
    ZBInverse33(vue.R, vue.Rinv);
    vue.echelle = 2.5f;
    vue.ox = 7.0f;
    vue.oy = -3.0f;
    vue.oz = 11.0f;
    const float q[3] = {-12.5f, 4.25f, 9.0f};
    float e[3];
    ZBProjetteProfondeur(k, &vue, q, e);
    ZBProjette(k, &vue, q, px);
    EXPECT_EQ(px[0], int(e[0]));
    EXPECT_EQ(px[1], int(e[1]));
    const float grille[3] = {e[0] - 320.0f, e[1] - 240.0f, e[2]};
    float retour[3];
    ZBVersModele(&vue, grille, retour);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(retour[i], q[i], 1e-4f) << i;
}

TEST_F(Projection, SegmentsAreClippedToTheScreen)
{
    const struct {
        int a[2], b[2];
        int reponse;
        int attendu[4];
    } cas[] = {
        {{-10, 100}, {10, 100}, 1, {0, 100, 10, 100}},
        {{100, 50}, {200, 60}, 1, {100, 50, 200, 60}},      // inside: unchanged
        {{-20, 10}, {-5, 300}, 0, {}},                      // wholly left
        {{320, -100}, {320, 100}, 1, {320, 0, 320, 100}},   // above
        {{600, 240}, {700, 240}, 1, {600, 240, 639, 240}},  // right
        {{-100, -100}, {100, 100}, 1, {0, 0, 100, 100}},    // across a corner
        {{320, 240}, {320, 1000}, 1, {320, 240, 320, 479}}, // below
    };
    for (const auto& c : cas) {
        int s[4];
        EXPECT_EQ(ZBCoupeSegment(k, c.a, c.b, s), c.reponse) << c.a[0] << "," << c.a[1];
        if (!c.reponse) continue;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], c.attendu[i]) << c.a[0] << "," << c.a[1] << " " << i;
    }
}

TEST_F(Projection, AModelSegmentIsDrawnThroughTheDepthOrBufferedAsALine)
{
    k.ZBLargeurEcran = 64;
    k.ZBHauteurEcran = 48;
    k.ZBCouleursNommees = {ZBCouleurNommee{"red", 4}};
    ASSERT_TRUE(ZBDessineEcrans(k));
    k.ZBVueCourante = vue;
    auto pixel = [&](int x, int y) { return k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]; };
    const int fond = pixel(0, 0);

    // From x -10 to -2 at y 5 and depth 3: pixels 22 to 29 of row 19.
    const float a[3] = {-10, 5, 3}, b[3] = {-2, 5, 3};
    k.ZBModeDessin = ZB_DESSIN_PROFONDEUR;
    ZBTraceSegment3D(k, a, b, 0);
    for (int x = 22; x < 30; ++x) {
        EXPECT_EQ(pixel(x, 19), ZBIndexCouleur(k, 4)) << x;
        EXPECT_EQ(k.ZBProfondeurEcran[19 * 64 + x], 3.0f);
    }
    EXPECT_EQ(pixel(30, 19), fond);
    EXPECT_EQ(k.ZBNbSegments, 0);

    // Out of the depth mode the clipped segment goes to the line buffer.
    k.ZBModeDessin = 0;
    const float c[3] = {-100, -10, 0}, d[3] = {0, -10, 0};
    ZBTraceSegment3D(k, c, d, 0);
    ASSERT_EQ(k.ZBNbSegments, 1);
    EXPECT_EQ(k.ZBSegments[0].x1, 0);
    EXPECT_EQ(k.ZBSegments[0].y1, 34);
    EXPECT_EQ(k.ZBSegments[0].x2, 32);
    EXPECT_EQ(k.ZBSegments[0].y2, 34);
    const float e[3] = {-100, 0, 0}, f[3] = {-50, 0, 0};
    ZBTraceSegment3D(k, e, f, 0);
    EXPECT_EQ(k.ZBNbSegments, 1) << "a segment off the screen is dropped";
}

} // namespace
