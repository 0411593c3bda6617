// Grid cells and screen pixels: both ways for either sign and pixel sizes, and rectangles
// clipped to the screen or lying outside it.
#include "engines/zbuffer/tiles/ZBEcran.h"

#include <gtest/gtest.h>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"

using zbtest::RunNoyau;

// Each view is tried pixel to cell to pixel, then cell to pixel to cell. A direction is skipped
// when several inputs share one result, because such a mapping can't return the input it started
// from.
TEST(ZBEcran, PixelsAndCellsMapBackToThemselves)
{
    const ZBParametreVue cas[] = {
        {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, -1}, {0, 7, -3, 2, 1, -1}, {0, 7, -3, 2, 1, 1}, {0, -5, 4, 1, 3, 1}};
    for (const ZBParametreVue& p : cas) {
        RunNoyau noyau;
        noyau.k.ZBLargeurEcran = 640;
        noyau.k.ZBHauteurEcran = 480;
        noyau.k.ZBParametresVues[0] = p;
        for (int sx : {0, 17, 320, 639})
            for (int sy : {0, 240, 479}) {
                int x, y, bx, by;
                ZBDepuisEcran(noyau.k, 100, 50, sx, sy, &x, &y);
                ZBVersEcran(noyau.k, 100, 50, float(x), float(y), &bx, &by);
                if (p.taillePixel > 1) continue; // a cell covers several pixels
                EXPECT_EQ(bx, sx) << p.sens << " " << p.diviseur;
                EXPECT_EQ(by, sy) << p.sens << " " << p.diviseur;
            }
        if (p.diviseur > 1) continue; // several cells a pixel
        for (int x : {-20, 0, 33, 150})
            for (int y : {-7, 0, 41}) {
                int sx, sy, cx, cy;
                ZBVersEcran(noyau.k, 100, 50, float(x + 100), float(y + 50), &sx, &sy);
                ZBDepuisEcran(noyau.k, 100, 50, sx, sy, &cx, &cy);
                EXPECT_EQ(cx, x + 100) << p.sens << " " << p.taillePixel << " " << x;
                EXPECT_EQ(cy, y + 50) << p.sens << " " << p.taillePixel << " " << y;
                if (p.sens > 0) {
                    // The grid point passed as 100, 50 lands on the screen's centre, so only the
                    // offset from it is scaled. With shifts 7 and -3 and pixel size 2, offsets 33
                    // and 41 give column 320 + 7 + 66 = 393 and row 240 - 3 + 82 = 319.
                    EXPECT_EQ(sx, 320 + p.decalageH + x * p.taillePixel);
                    EXPECT_EQ(sy, 240 + p.decalageV + y * p.taillePixel);
                }
            }
    }
}

// Column 10 would fall on pixel 50 + 10 = 60 with a positive sign. Mirrored in a screen of columns
// 0 to 99 it falls on 99 - 60 = 39. Rows are not mirrored: 40 + 5 = 45.
TEST(ZBEcran, TheNegativeSignMirrorsTheColumns)
{
    RunNoyau noyau;
    noyau.k.ZBLargeurEcran = 100;
    noyau.k.ZBHauteurEcran = 80;
    noyau.k.ZBParametresVues[0] = ZBParametreVue{0, 0, 0, 1, 1, -1};
    int sx, sy;
    ZBVersEcran(noyau.k, 0, 0, 10, 5, &sx, &sy);
    EXPECT_EQ(sx, 39);
    EXPECT_EQ(sy, 45);
}

TEST(ZBEcran, RectanglesAreOrderedAndClippedOrFoundOutside)
{
    RunNoyau noyau;
    noyau.k.ZBLargeurEcran = 100;
    noyau.k.ZBHauteurEcran = 80;
    noyau.k.ZBParametresVues[0] = ZBParametreVue{0, 0, 0, 1, 1, 1};
    int r[4];
    // The corners come in descending order and map to (80, 60) and (-20, -20), so the result must
    // be both sorted and cut at 0.
    ASSERT_EQ(ZBRectangleEcran(noyau.k, 0, 0, 30, 20, -70, -60, r), 1);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[2], 80);
    EXPECT_EQ(r[3], 60);
    ASSERT_EQ(ZBRectangleEcran(noyau.k, 0, 0, -40, 0, 60, 10, r), 1);
    EXPECT_EQ(r[2], 100) << "clipped to width - pixel size + 1";
    EXPECT_EQ(ZBRectangleEcran(noyau.k, 0, 0, -90, 0, -60, 10, r), 0) << "left of column 0";
    // The rectangle is written even when the answer is 0, and its left edge is the unclipped 50 -
    // 90 = -40.
    EXPECT_EQ(r[0], -40);
}
