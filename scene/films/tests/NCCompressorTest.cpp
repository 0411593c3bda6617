/*
 * Checks which of the video library's compressors NCCompressor lists, how opening one reserves the
 * catalogue, and which formats TesteCompresseur accepts. After a successful OuvreCompresseur the
 * catalogue is busy and counts no compressors; the caller closes the handle with ICClose and then
 * calls Libere to make it available again.
 */
#include "scene/films/NCCompressor.h"

#include <gtest/gtest.h>

namespace {

TEST(NCCompressorTest, OnlyCompressorsWithASettableQualityAreListed)
{
    NCCompressor catalogue;
    // Of the library's two compressors, the full frames have nothing to set.
    EXPECT_EQ(catalogue.CompteCompresseurs(), 1);
    CString nom;
    bool trouve = false;
    catalogue.GetNomCompresseur(0, nom, trouve);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(nom, CString("Motion JPEG (libjpeg)"));
    catalogue.GetNomCompresseur(1, nom, trouve);
    EXPECT_FALSE(trouve);
    EXPECT_TRUE(nom.IsEmpty());
    HIC hic = nullptr;
    ICINFO info{};
    BITMAPINFOHEADER autre{};
    // Points at a real header beforehand, so the null found afterwards proves that the failed call
    // cleared it.
    BITMAPINFOHEADER* format = &autre;
    bool configurable = false;
    EXPECT_FALSE(catalogue.OuvreCompresseur(1, hic, info, format, configurable));
    EXPECT_EQ(hic, nullptr);
    EXPECT_EQ(format, nullptr);
    EXPECT_FALSE(catalogue.IsOccupe());
}

TEST(NCCompressorTest, OpenCompressorKeepsTheCatalogueBusyUntilReleased)
{
    NCCompressor catalogue;
    HIC hic = nullptr;
    ICINFO info{};
    BITMAPINFOHEADER* format = nullptr;
    bool configurable = false;
    ASSERT_TRUE(catalogue.OuvreCompresseur(0, hic, info, format, configurable));
    ASSERT_NE(hic, nullptr);
    EXPECT_EQ(info.fccHandler, FOURCC_MJPG);
    EXPECT_TRUE(configurable);
    EXPECT_TRUE(catalogue.IsOccupe());
    EXPECT_EQ(catalogue.CompteCompresseurs(), 0);
    CString nom;
    // Starts as true so that the false below can come only from the call.
    bool trouve = true;
    catalogue.GetNomCompresseur(0, nom, trouve);
    EXPECT_FALSE(trouve);
    HIC second = nullptr;
    EXPECT_FALSE(catalogue.OuvreCompresseur(0, second, info, format, configurable));
    ICClose(hic);
    catalogue.Libere();
    EXPECT_EQ(catalogue.CompteCompresseurs(), 1);
}

TEST(NCCompressorTest, BusyMainFrameHidesTheCatalogue)
{
    bool occupe = true;
    // The lambda holds occupe by reference and is asked again at each count, so changing the
    // variable is enough to bring the catalogue back.
    NCCompressor catalogue([&occupe] { return occupe; });
    EXPECT_EQ(catalogue.CompteCompresseurs(), 0);
    occupe = false;
    EXPECT_EQ(catalogue.CompteCompresseurs(), 1);
}

TEST(NCCompressorTest, GivenFormatMustBeCompressedAndDecompressed)
{
    ICINFO info{};
    ASSERT_TRUE(ICInfo(ICTYPE_VIDEO, 0, &info));
    HIC hic = ICOpen(ICTYPE_VIDEO, info.fccHandler, ICMODE_COMPRESS);
    BITMAPINFOHEADER b{};
    b.biSize = sizeof b;
    b.biWidth = 112;
    b.biHeight = 64;
    b.biPlanes = 1;
    b.biBitCount = 24;
    EXPECT_FALSE(NCCompressor::TesteCompresseur(info, hic, &b)); // a raw picture is not a Motion-JPEG frame
    b.biCompression = FOURCC_MJPG;
    EXPECT_FALSE(NCCompressor::TesteCompresseur(info, hic, &b)); // nor is a frame a picture to compress
    EXPECT_TRUE(NCCompressor::TesteCompresseur(info, hic, nullptr));
    ICINFO autre = info;
    // With no format given, the type alone decides: the same compressor passes as video and fails
    // as audio.
    autre.fccType = mmioFOURCC('a', 'u', 'd', 'c');
    EXPECT_FALSE(NCCompressor::TesteCompresseur(autre, hic, nullptr));
    ICClose(hic);
}

} // namespace
