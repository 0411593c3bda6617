/*
 * Checks a pixel rectangle whose emptiness is read from its corners: Init gives inverted corners
 * for a picture size, Ajoute grows the rectangle, Set replaces it, and both hold the corners
 * inside the picture. The tests therefore compare the corners and IsVide side by side.
 */
#include "geometry/profiles/NCZonePixels.h"

#include <gtest/gtest.h>

static void ExpectZone(const NCZonePixels& z, int x0, int y0, int x1, int y1)
{
    EXPECT_EQ(x0, z.GetX0());
    EXPECT_EQ(y0, z.GetY0());
    EXPECT_EQ(x1, z.GetX1());
    EXPECT_EQ(y1, z.GetY1());
}

TEST(NCZonePixels, InitEmptiesAndAddsGrowAndClamp)
{
    NCZonePixels z;
    z.Init(100, 50);
    ExpectZone(z, 99, 49, 0, 0);
    EXPECT_TRUE(z.IsVide());
    z.Ajoute(10, 20, 30, 40);
    ExpectZone(z, 10, 20, 30, 40);
    EXPECT_FALSE(z.IsVide());
    // Each axis takes the minimum and maximum, held to 0..99 and 0..49: -5 becomes 0 and 200
    // becomes 99, while y0 stays 20 and y1 rises to 48.
    z.Ajoute(-5, 45, 200, 48);
    ExpectZone(z, 0, 20, 99, 48);
}

TEST(NCZonePixels, OneColumnRectangleIsIgnoredByAjouteButNotBySet)
{
    NCZonePixels z;
    z.Init(100, 50);
    z.Ajoute(10, 20, 10, 40);
    EXPECT_TRUE(z.IsVide());
    ExpectZone(z, 99, 49, 0, 0);
    z.Set(10, 20, 10, 40);
    EXPECT_FALSE(z.IsVide());
    ExpectZone(z, 10, 20, 10, 40);
}

TEST(NCZonePixels, SetClampsToPicture)
{
    NCZonePixels z;
    z.Init(100, 50);
    z.Set(-3, -3, 500, 500);
    ExpectZone(z, 0, 0, 99, 49);
}

TEST(NCZonePixels, OnePixelPictureEmptiedIsNotEmpty)
{
    NCZonePixels z;
    z.Init(1, 1);
    // The emptied corners (width - 1, height - 1) and (0, 0) coincide here, so x0 > x1 cannot
    // hold.
    ExpectZone(z, 0, 0, 0, 0);
    EXPECT_FALSE(z.IsVide());
}

TEST(NCZonePixels, AddingAnotherZoneUsesItsCorners)
{
    NCZonePixels a, b;
    a.Init(100, 50);
    b.Init(100, 50);
    a.Ajoute(b); // b is emptied: x0 > x1
    EXPECT_TRUE(a.IsVide());
    b.Set(5, 6, 7, 8);
    a.Ajoute(b);
    ExpectZone(a, 5, 6, 7, 8);
}

TEST(NCZonePixels, RAZKeepsCorners)
{
    NCZonePixels z;
    z.Init(100, 50);
    z.Set(1, 2, 3, 4);
    z.RAZ();
    EXPECT_EQ(0, z.GetLargeur());
    EXPECT_EQ(0, z.GetHauteur());
    ExpectZone(z, 1, 2, 3, 4);
}
