/*
 * Checks the GDI layer through its visible results: row sizes, header checks, stretching, palette
 * images, clipping and the bitmap resource tables. The drawing tests write or pass raw pixel
 * bytes, copy them into the 24-bit section of a Surface and read single pixels back with
 * LitPixelContexte. Those values read as 0xRRGGBB, so red is 0xFF0000, while the bytes in memory
 * run blue, green, red. Positive heights mean the first row in memory is the bottom one.
 */
#include "platform/gdi/WinGdi.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/RessourcesBitmap.h"

namespace {

BITMAPINFO EnTete(LONG l, LONG h, WORD bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = l;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bits;
    return info;
}

// A context drawing into a new 24-bit section of l × h pixels.
struct Surface {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    void* bits = nullptr;
    Surface(LONG l, LONG h)
    {
        BITMAPINFO info = EnTete(l, h, 24);
        // The pixel memory belongs to the section, so bits may be used only until the bitmap is
        // deleted.
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bitmap);
    }
    ~Surface()
    {
        // The context goes first because GDI does not delete a bitmap that is still selected into
        // one.
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

TEST(WinGdiTest, RowSizesArePaddedToFourBytes)
{
    // Rows round up to whole 32-bit words: 5 pixels of 24 bits take 15 bytes, hence 16, and 33
    // pixels of 1 bit take 5 bytes, hence 8.
    const struct {
        LONG l;
        WORD bits;
        DWORD attendu;
    } cas[] = {{1, 24, 4}, {3, 24, 12}, {5, 24, 16}, {9, 1, 4}, {33, 1, 8}, {3, 4, 4}, {5, 8, 8}, {2, 32, 8}};
    for (const auto& c : cas) EXPECT_EQ(TailleLigneDIB(c.l, c.bits), c.attendu) << c.l << " " << c.bits;
}

TEST(WinGdiTest, UnreadableHeadersAreRefused)
{
    BITMAPINFO bon = EnTete(4, 4, 24);
    EXPECT_TRUE(IsEnTeteDIBLisible(bon.bmiHeader));
    // The last two cases are about overflow. 100000 × 100000 × 4 bytes is 40,000,000,000, beyond
    // 32 bits, and a row of 0x40000000 pixels at 4 bytes is exactly 2^32, which would wrap to 0.
    BITMAPINFO cas[6] = {EnTete(4, 4, 16), EnTete(0, 4, 24),           EnTete(4, 0, 24),
                         EnTete(4, 4, 8),  EnTete(100000, 100000, 32), EnTete(0x40000000, 2, 32)};
    cas[3].bmiHeader.biClrUsed = 300; // more colours than 8 bits index
    for (auto& i : cas) {
        EXPECT_FALSE(IsEnTeteDIBLisible(i.bmiHeader));
        // Starts non-null so that the test sees the refused call reset the pointer.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, &i, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
}

TEST(WinGdiTest, HalftoneStretchAveragesTheSourceArea)
{
    // 4 × 2 source: left half black, right half white, bottom-up rows.
    Surface source(4, 2);
    BYTE* p = static_cast<BYTE*>(source.bits);
    // A row is 4 × 3 = 12 bytes, already a multiple of 4, so r * 12 needs no padding. The left
    // half stays at the zero bytes the section starts with.
    for (int r = 0; r < 2; ++r)
        for (int x = 2; x < 4; ++x) std::memset(p + r * 12 + x * 3, 255, 3);
    Surface cible(1, 1);
    SetStretchBltMode(cible.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(cible.dc, 0, 0, 1, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    // Four white pixels out of eight average 127.5, which rounds up to 128, or 0x80.
    EXPECT_EQ(LitPixelContexte(cible.dc, 0, 0), 0x808080u);

    Surface deux(2, 1);
    SetStretchBltMode(deux.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(deux.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(LitPixelContexte(deux.dc, 0, 0), 0x000000u);
    EXPECT_EQ(LitPixelContexte(deux.dc, 1, 0), 0xFFFFFFu);

    // A 3 × 1 target of a 4-pixel-wide source mixes fractional cells.
    Surface trois(3, 1);
    SetStretchBltMode(trois.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(trois.dc, 0, 0, 3, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    // Each target pixel covers 4/3 source pixels. The middle one spans 1.33 to 2.67, half black
    // and half white, hence 0x80 again.
    EXPECT_EQ(LitPixelContexte(trois.dc, 1, 0), 0x808080u);
}

TEST(WinGdiTest, SetDIBitsToDeviceReadsPaletteImagesBottomUpAndClips)
{
    // 2 × 2, 8 bits: bottom row indexes 0 1, top row 1 0.
    struct {
        // BITMAPINFO holds one palette entry, so the second lies in reste, directly after it.
        BITMAPINFO info;
        RGBQUAD reste[1];
    } info{EnTete(2, 2, 8), {}};
    info.info.bmiHeader.biClrUsed = 2;
    info.info.bmiColors[0] = {0, 0, 255, 0}; // red
    info.reste[0] = {255, 0, 0, 0};          // blue
    // Two index bytes and two padding bytes a row. The top row is the second group, so the pixel
    // drawn at (1, 1) has index 1, blue.
    const BYTE bits[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    Surface cible(3, 3);
    EXPECT_EQ(SetDIBitsToDevice(cible.dc, 1, 1, 2, 2, 0, 0, 0, 2, bits, &info.info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(LitPixelContexte(cible.dc, 1, 1), 0x0000FFu);
    EXPECT_EQ(LitPixelContexte(cible.dc, 2, 1), 0xFF0000u);
    EXPECT_EQ(LitPixelContexte(cible.dc, 1, 2), 0xFF0000u);
    EXPECT_EQ(LitPixelContexte(cible.dc, 0, 0), 0u);
    // Drawing partly outside the target writes only what is inside.
    EXPECT_EQ(SetDIBitsToDevice(cible.dc, -1, -1, 2, 2, 0, 0, 0, 2, bits, &info.info, DIB_RGB_COLORS), 2);
    // With the image moved to (-1, -1), its bottom-right pixel, index 1, lands at (0, 0). The call
    // still returns 2, the scan lines given and not those visible.
    EXPECT_EQ(LitPixelContexte(cible.dc, 0, 0), 0x0000FFu);
    EXPECT_EQ(LitPixelContexte(cible.dc, 5, 0), 0xFFFFFFFFu);
}

TEST(WinGdiTest, StretchDIBitsScalesWithNearestPixelByDefault)
{
    BITMAPINFO info = EnTete(2, 1, 24);
    const BYTE bits[8] = {0, 0, 255, 255, 0, 0, 0, 0}; // red, blue
    Surface cible(4, 2);
    // The result counts source lines, 1 here, although two target rows are written. Target columns
    // 0 and 1 take source pixel 0, columns 2 and 3 take pixel 1.
    EXPECT_EQ(StretchDIBits(cible.dc, 0, 0, 4, 2, 0, 0, 2, 1, bits, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(LitPixelContexte(cible.dc, 1, 1), 0xFF0000u);
    EXPECT_EQ(LitPixelContexte(cible.dc, 2, 0), 0x0000FFu);
    EXPECT_EQ(StretchDIBits(cible.dc, 0, 0, 0, 2, 0, 0, 2, 1, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(WinGdiTest, BitmapResourcesAreFoundByIdentifier)
{
    // The two arrays are told apart by address, which shows which table answered.
    static const BYTE a[1] = {1}, b[1] = {2};
    static const NCRessourceBitmap table[] = {{10, a, 1}, {11, b, 1}};
    static const NCRessourceBitmap remplace[] = {{11, a, 1}};
    EnregistreRessourcesBitmap(table, 2);
    ASSERT_NE(TrouveRessourceBitmap(10), nullptr);
    EXPECT_EQ(TrouveRessourceBitmap(11)->donnees, b);
    // Identifier 11 is now in both tables and the one registered last wins.
    EnregistreRessourcesBitmap(remplace, 1);
    EXPECT_EQ(TrouveRessourceBitmap(11)->donnees, a);
    EXPECT_EQ(TrouveRessourceBitmap(12), nullptr);
    // Registrations outlast the call that made them, so both tables are withdrawn before the test
    // ends.
    RetireRessourcesBitmap(remplace);
    RetireRessourcesBitmap(table);
    EXPECT_EQ(TrouveRessourceBitmap(10), nullptr);
}

} // namespace
