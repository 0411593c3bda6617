/*
 * Checks the bitmap class, the texture class built on it, and the reader and writer that handle
 * JPEG through two global hooks. The tests build images in memory or load fixtures, push them
 * through load, save, convert, draw or resize, then compare single pixels. Pixels are read and
 * written as 0xRRGGBB with row 0 at the bottom, while device contexts count rows from the top. The
 * hooks are process-wide, so a test that installs them has to remove them again for the tests that
 * expect none.
 */
#include "core/colours/NCBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/colours/CrochetsImage.h"
#include "core/colours/ImagesFichier.h"
#include "core/colours/NCTexture.h"
#include "platform/gdi/RessourcesBitmap.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Built from the source directory macro, so the result does not depend on the directory the tests
// are started from.
std::string Fixture(const char* nom) { return std::string(ORVANIX_SOURCE_DIR) + "/core/colours/tests/data/" + nom; }

// A file that cannot be opened gives an empty vector, so two missing files would compare equal.
// Assert that the write succeeded before comparing contents.
std::vector<char> Contenu(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
}

// Installs the engine's image hooks for one test and removes them after.
struct CrochetsInstalles {
    CrochetsInstalles() { InstalleCrochetsImage(); }
    ~CrochetsInstalles()
    {
        // SaveWritesTheFileImageAndReadsBackTheSame expects saving a .jpg to fail because no
        // writer is installed. Hooks left in place here would make that test depend on the order
        // of execution.
        LecteurImage = nullptr;
        EcrivainImage = nullptr;
    }
};

// A gradient whose pixels can be told apart: red is x * 7 and green y * 5, both modulo 256, and
// blue is constant. Pixel (10, 4) is 0x461440. Since blue is never 0, no pixel is black.
NCBitmap Degrade(int l, int h)
{
    NCBitmap b;
    b.Cree(l, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) b.SetPixel(x, y, DWORD((x * 7) % 256) << 16 | DWORD((y * 5) % 256) << 8 | 0x40);
    return b;
}

TEST(NCBitmapTest, NewBitmapIsEmptyWithDefaultHeaders)
{
    NCBitmap b;
    EXPECT_TRUE(b.IsVide());
    EXPECT_EQ(b.GetLargeur(), 0);
    EXPECT_EQ(b.GetBits(), 24);
    // With no image at all the file size is 0, unlike the 54 bytes of headers that remain after a
    // refused Cree.
    EXPECT_EQ(b.GetTailleFichier(), 0u);
    // Reads outside the image return 0 instead of failing, even when there are no pixels and when
    // the coordinate is negative.
    EXPECT_EQ(b.GetPixel(-1, 0), 0u);
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    DossierTemporaire d;
    EXPECT_FALSE(b.EcritFichierBmp(d.Hote("vide.bmp").c_str()));
}

TEST(NCBitmapTest, CreeComputesPaddedRowsAndFileSize)
{
    NCBitmap b;
    b.Cree(5, 3);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, stored as 16. Three
    // rows give 48, and the 14 + 40 bytes of headers bring the file to 102.
    EXPECT_EQ(b.GetTailleLigne(), 16u);
    EXPECT_EQ(b.GetTailleImage(), 48u);
    EXPECT_EQ(b.GetTailleFichier(), 102u);
    b.SetPixel(4, 2, 0x123456);
    EXPECT_EQ(b.GetPixel(4, 2), 0x123456u);
    b.SetPixel(5, 0, 0xFFFFFF); // outside: ignored
    EXPECT_EQ(b.GetPixel(5, 0), 0u);

    // Rows of 2^32 bytes do not fit the headers' sizes: the image stays empty.
    b.Cree(0x40000000, 2, 32);
    // The refused call also drops the 5 × 3 image made before it, leaving only the 54 bytes of
    // headers.
    EXPECT_EQ(b.GetLargeur(), 0);
    EXPECT_EQ(b.GetTailleFichier(), 54u);
    EXPECT_EQ(b.GetPixel(1000, 1), 0u);
}

// The same object is loaded three times, so each load must replace the pixels and the colour table
// of the one before.
TEST(NCBitmapTest, ReadsPaletteImagesOfEveryDepth)
{
    NCBitmap b;
    ASSERT_TRUE(b.ChargeFichier(Fixture("gris8.bmp").c_str()));
    EXPECT_EQ(b.GetBits(), 8);
    // GetIndexPalette gives the raw index stored in the pixel, whereas GetPixel looks that index
    // up in the colour table.
    EXPECT_EQ(b.GetIndexPalette(2, 0), 2);
    EXPECT_EQ(b.GetPixel(0, 1), 0xB4B4B4u); // index 3: grey 180
    EXPECT_EQ(b.GetCouleurPalette(4), 0u);  // past the table's 4 entries

    ASSERT_TRUE(b.ChargeFichier(Fixture("pal4.bmp").c_str()));
    EXPECT_EQ(b.GetPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(b.GetPixel(1, 0), 0x00FF00u);
    EXPECT_EQ(b.GetPixel(2, 0), 0x0000FFu);

    ASSERT_TRUE(b.ChargeFichier(Fixture("pal1.bmp").c_str()));
    // Nine pixels at 1 bit each need a second byte, so the last one checks that the reader moves
    // on to it.
    const DWORD attendu[9] = {0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0, 0, 0xFFFFFF};
    for (int x = 0; x < 9; ++x) EXPECT_EQ(b.GetPixel(x, 0), attendu[x]) << x;
    EXPECT_EQ(b.GetIndexPalette(8, 0), 1);
}

TEST(NCBitmapTest, DamagedFilesAreRefusedAndLeaveAnEmptyImage)
{
    const char* fichiers[] = {"tronque.bmp", "offset_hors.bmp", "taille_image_hors.bmp", "dimensions_enormes.bmp",
                              "couleurs_trop.bmp", "table_hors.bmp", "entete_court.bmp", "compresse.bmp",
                              "table_implicite_courte.bmp",
                              // 32 bits, width 2^30: a row of 2^32 bytes must not wrap to 0 and pass the size checks
                              "ligne_debordante.bmp"};
    for (const char* f : fichiers) {
        NCBitmap b;
        // Start from a valid image, so that the checks below show a damaged file discarding the
        // old pixels and not merely failing to load.
        b.Cree(2, 2);
        EXPECT_FALSE(b.ChargeFichier(Fixture(f).c_str())) << f;
        EXPECT_TRUE(b.IsVide()) << f;
        EXPECT_EQ(b.GetPixel(0, 0), 0u) << f;
    }
}

// The counterpart of the damaged files: when there is no file to open, the load fails before it
// touches the image already held.
TEST(NCBitmapTest, MissingFileKeepsTheOldImage)
{
    NCBitmap b;
    b.Cree(2, 2);
    b.SetPixel(1, 1, 0xABCDEF);
    EXPECT_FALSE(b.ChargeFichier(Fixture("absent.bmp").c_str()));
    EXPECT_EQ(b.GetPixel(1, 1), 0xABCDEFu);
}

TEST(NCBitmapTest, SaveWritesTheFileImageAndReadsBackTheSame)
{
    DossierTemporaire d;
    NCBitmap b;
    ASSERT_TRUE(b.ChargeFichier(Fixture("gris8.bmp").c_str()));
    const std::string cible = d.Hote("copie.BMP");
    ASSERT_TRUE(b.Sauve(cible.c_str())); // upper-case extension: written directly
    // Compared byte for byte, so the headers, the colour table and the row padding must all
    // survive, not just the visible colours.
    EXPECT_EQ(Contenu(cible), Contenu(Fixture("gris8.bmp")));
    EXPECT_FALSE(b.Sauve(d.Hote("image.jpg").c_str())); // no writer hook
    EXPECT_FALSE(std::filesystem::exists(d.Hote("image.jpg")));
}

TEST(NCBitmapTest, ConvertitEn24BitsKeepsColours)
{
    NCBitmap b;
    ASSERT_TRUE(b.ChargeFichier(Fixture("gris8.bmp").c_str()));
    // Taken before the conversion, the copy serves as the reference for the colours and also shows
    // that converting one object leaves the other at 8 bits.
    NCBitmap copie(b);
    b.ConvertitEn24Bits();
    EXPECT_EQ(b.GetBits(), 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.GetPixel(x, y), copie.GetPixel(x, y));
    EXPECT_EQ(copie.GetBits(), 8); // the copy owns its own image
}

TEST(NCBitmapTest, RemplaceCouleurChangesMatchingPixelsAndTheGdiBitmap)
{
    NCBitmap b;
    b.Cree(2, 1);
    b.SetPixel(0, 0, 0xC0C0C0);
    b.SetPixel(1, 0, 0x102030);
    // Ask for the GDI bitmap before any colour changes, so that it already exists and
    // RemplaceCouleur has to update it too.
    ASSERT_NE(b.GetHBITMAP(), nullptr);
    // A COLORREF keeps red in its low byte, so this value is numerically 0x102030, the same number
    // as pixel (1, 0), which keeps red in the high byte. Comparing the two without swapping bytes
    // would match here by mistake.
    b.RemplaceCouleur(RGB(0x30, 0x20, 0x10) /* no pixel has it */, RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(1, 0), 0x102030u);
    b.RemplaceCouleur(RGB(0x10, 0x20, 0x30), RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(1, 0), 0x010203u);
    // Turns the 0xC0C0C0 pixel into the system's button face colour. The expected value is rebuilt
    // channel by channel because GetSysColor returns a COLORREF.
    b.RemplaceGrisFond();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(b.GetPixel(0, 0), DWORD(GetRValue(face)) << 16 | DWORD(GetGValue(face)) << 8 | GetBValue(face));
    // The GDI bitmap received the change.
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, b.GetHBITMAP());
    EXPECT_EQ(LitPixelContexte(dc, 1, 0), 0x010203u);
    DeleteDC(dc);
}

TEST(NCBitmapTest, ResourcesBecomeFileImagesAndDamagedOnesAreRefused)
{
    // 2 × 1, 1 bit, two colours: a packed DIB.
    std::vector<BYTE> dib(40 + 8 + 4, 0);
    // The colour count field is 0, which at 1 bit per pixel means a full table of 2 entries of 4
    // bytes. The pixels therefore start at 40 + 8 = 48.
    BITMAPINFOHEADER e{40, 2, 1, 1, 1, 0, 4, 0, 0, 0, 0};
    std::memcpy(dib.data(), &e, 40);
    // Table entries are stored blue first, so the first byte of entry 1 is its blue.
    dib[40 + 4] = 0xFF; // colour 1: blue 255
    // 0x40 is 01000000 in binary and the leftmost pixel is the highest bit: pixel 0 uses colour 0,
    // pixel 1 colour 1.
    dib[48] = 0x40;     // pixels 0, 1
    static std::vector<BYTE> stockage;
    // The table keeps raw pointers into these vectors, so the data must stay alive and must not be
    // resized while the table is registered.
    stockage = dib;
    // Without its last 4 bytes the resource still has its header and colours but lacks its only
    // row of pixels.
    static std::vector<BYTE> court(dib.begin(), dib.end() - 4);
    static NCRessourceBitmap table[2];
    table[0] = {501, stockage.data(), stockage.size()};
    table[1] = {502, court.data(), court.size()};
    EnregistreRessourcesBitmap(table, 2);
    NCBitmap b;
    ASSERT_TRUE(b.ChargeRessource(501));
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    EXPECT_EQ(b.GetPixel(1, 0), 0x0000FFu);
    // A resource has no 14-byte file header, so one is added in front of the 48 bytes of header
    // and colours and the 4 bytes of pixels.
    EXPECT_EQ(b.GetTailleFichier(), 14u + 48u + 4u);
    EXPECT_FALSE(b.ChargeRessource(502));
    EXPECT_TRUE(b.IsVide());
    EXPECT_FALSE(b.ChargeRessource(503));
    RetireRessourcesBitmap(table);
}

TEST(NCBitmapTest, DessineCopiesStretchesAndTiles)
{
    NCBitmap b;
    ASSERT_TRUE(b.ChargeFichier(Fixture("rgb24.bmp").c_str())); // top: blue, white; bottom: red, green
    BITMAPINFO info{};
    info.bmiHeader = {40, 8, 8, 1, 24, 0, 0, 0, 0, 0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP cible = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, cible);

    // Width and height of -1 mean the image's own size. The 2 × 2 image covers (1, 1) to (2, 2),
    // with its top row, the bitmap's row 1, drawn first in the context.
    EXPECT_NE(b.Dessine(dc, 1, 1, -1, -1, 0), 0);
    EXPECT_EQ(LitPixelContexte(dc, 1, 1), 0x0000FFu);
    EXPECT_EQ(LitPixelContexte(dc, 2, 2), 0x00FF00u);

    // Stretched to 4 × 4, each source pixel covers a 2 × 2 block: (3, 4) falls in the top right
    // one, white, and (0, 7) in the bottom left one, red.
    EXPECT_NE(b.Dessine(dc, 0, 4, 4, 4, 1), 0);
    EXPECT_EQ(LitPixelContexte(dc, 3, 4), 0xFFFFFFu);
    EXPECT_EQ(LitPixelContexte(dc, 0, 7), 0xFF0000u);

    // A width of 0 and an unknown drawing mode both return 0.
    EXPECT_EQ(b.Dessine(dc, 0, 0, 0, 4, 1), 0);
    EXPECT_EQ(b.Dessine(dc, 0, 0, 4, 4, 3), 0);

    // Tiling a 2 × 2 image along an 8 × 1 strip: square tiles of 1 pixel... of the rectangle's
    // height, laid left to right.
    EXPECT_EQ(b.Dessine(dc, 0, 0, 8, 1, 2), TRUE);
    // The source has no black pixel, so a black one here would be a gap between tiles.
    for (int x = 0; x < 8; ++x) EXPECT_NE(LitPixelContexte(dc, x, 0), 0u) << x;

    // A very flat rectangle on a tall image still makes tiles of at least one pixel.
    NCBitmap haute = Degrade(1, 50);
    // In proportion, a tile 2 pixels high would be 2 * 1 / 50 wide, which rounds to 0, and a step
    // of 0 would never reach the right edge.
    EXPECT_EQ(haute.Dessine(dc, 0, 0, 8, 2, 2), TRUE);
    // Vertical tiling: tiles as wide as the rectangle, cut at the bottom.
    EXPECT_EQ(b.Dessine(dc, 0, 0, 3, 8, 2), TRUE);
    // The context goes first because GDI does not delete a bitmap that is still selected into one.
    DeleteDC(dc);
    DeleteObject(cible);
}

TEST(NCTextureTest, ChargeFichierMakesPowerOfTwoSquares)
{
    DossierTemporaire d;
    const struct {
        // 32 × 512 is kept although it is not square, since both sides are already powers of two.
        // The others become squares: 3 × 1 is raised to 64 and 640 × 480 brought down to 256.
        int l, h, attenduL, attenduH;
    } cas[] = {{100, 60, 64, 64}, {640, 480, 256, 256}, {256, 100, 256, 256}, {32, 512, 32, 512}, {3, 1, 64, 64}};
    for (const auto& c : cas) {
        const std::string chemin = d.Hote("t.bmp");
        ASSERT_TRUE(Degrade(c.l, c.h).EcritFichierBmp(chemin.c_str()));
        NCTexture t;
        ASSERT_TRUE(t.ChargeFichier(chemin.c_str()));
        EXPECT_EQ(t.GetLargeur(), c.attenduL) << c.l << "x" << c.h;
        EXPECT_EQ(t.GetHauteur(), c.attenduH) << c.l << "x" << c.h;
        // Holds because the result has 24 bits and so no colour table between the headers and the
        // pixels.
        EXPECT_EQ(t.GetTailleFichier(), t.GetTailleImage() + 54);
    }
    EXPECT_EQ(NCTexture::CoteCarre(640, 480, 128), 128);
}

TEST(NCTextureTest, PaletteTextureBecomesTwentyFourBitsWithTheSameGreys)
{
    NCTexture t;
    ASSERT_TRUE(t.ChargeFichier(Fixture("gris8.bmp").c_str()));
    EXPECT_EQ(t.GetBits(), 24);
    EXPECT_EQ(t.GetLargeur(), 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const DWORD c = t.GetPixel(x, y);
            // Scaling must treat the three channels alike, or the blended greys would pick up a
            // tint.
            EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
            EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
        }
    // Corners keep their own grey: bottom-left index 0, top-left index 3.
    EXPECT_EQ(t.GetPixel(0, 0), 0u);
    EXPECT_EQ(t.GetPixel(0, 63), 0xB4B4B4u);
}

TEST(NCTextureTest, RedimensionneAveragesAreas)
{
    NCTexture t;
    t.Cree(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t.SetPixel(x, y, (x + y) % 2 ? 0xFFFFFF : 0);
    t.Redimensionne(2, 2);
    EXPECT_EQ(t.GetLargeur(), 2);
    // Each 2 × 2 block of the chequerboard holds two white and two black pixels: 510 / 4 = 127.5,
    // rounded to 0x80. Picking a single source pixel would give 0 or 0xFF.
    EXPECT_EQ(t.GetPixel(1, 1), 0x808080u);
    NCTexture vide;
    vide.Redimensionne(8, 8);
    EXPECT_TRUE(vide.IsVide());
}

TEST(ImagesFichierTest, JpegRoundTripThroughTheHooks)
{
    CrochetsInstalles crochets;
    DossierTemporaire d;
    NCBitmap b = Degrade(16, 8);
    const std::string jpg = d.Hote("image.jpg");
    ASSERT_TRUE(b.Sauve(jpg.c_str()));
    // Saving as JPEG must not leave a BMP of the same stem behind.
    EXPECT_FALSE(std::filesystem::exists(d.Hote("image.bmp")));
    NCBitmap lu;
    ASSERT_TRUE(lu.ChargeFichier(jpg.c_str()));
    ASSERT_EQ(lu.GetLargeur(), 16);
    ASSERT_EQ(lu.GetHauteur(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const DWORD a = b.GetPixel(x, y), c = lu.GetPixel(x, y);
            // JPEG is lossy, so each channel may differ by up to 12 levels. The shift k takes
            // blue, then green, then red.
            for (int k = 0; k < 24; k += 8)
                EXPECT_NEAR(int((a >> k) & 0xFF), int((c >> k) & 0xFF), 12) << x << "," << y;
        }
    NCTexture t;
    ASSERT_TRUE(t.ChargeFichier(jpg.c_str()));
    EXPECT_EQ(t.GetLargeur(), 16);
}

TEST(ImagesFichierTest, ReaderRefusesMissingDamagedAndOtherFormats)
{
    DossierTemporaire d;
    const std::string faux = d.Hote("faux.jpg");
    {
        std::ofstream f(faux, std::ios::binary);
        // Starts with the two bytes that open a JPEG, so it passes a signature check and has to
        // fail in decoding. The braces close the stream, which flushes the bytes before they are
        // read.
        f << "\xFF\xD8 not really a jpeg";
    }
    const std::string texte = d.Hote("texte.gif");
    std::ofstream(texte) << "GIF89a";
    // The 8-bit fixture is a valid BMP that NCBitmap loads itself, yet this reader refuses it.
    // Below, it accepts the 24-bit one.
    for (const std::string& nom : {d.Hote("absent.jpg"), faux, texte, Fixture("gris8.bmp")}) {
        NCBitmap b;
        b.Cree(3, 3);
        EXPECT_FALSE(LitImageFichier(nom.c_str(), b)) << nom;
        // A refused read leaves a 24-bit image of width 0 that does not count as IsVide, unlike a
        // failed ChargeFichier.
        EXPECT_FALSE(b.IsVide());
        EXPECT_EQ(b.GetLargeur(), 0) << nom;
        EXPECT_EQ(b.GetBits(), 24);
    }
    NCBitmap b;
    EXPECT_TRUE(LitImageFichier(Fixture("rgb24.bmp").c_str(), b));
    EXPECT_EQ(b.GetPixel(1, 0), 0x00FF00u);
}

TEST(ImagesFichierTest, WriterWritesOnlyTheFileAskedForAndRefusesOtherFormats)
{
    DossierTemporaire d;
    NCBitmap b = Degrade(3, 2);
    ASSERT_TRUE(EcritImageFichier(d.Hote("a.dib").c_str(), b));
    ASSERT_TRUE(EcritImageFichier(d.Hote("b.BMP").c_str(), b));
    EXPECT_EQ(Contenu(d.Hote("a.dib")), Contenu(d.Hote("b.BMP")));
    EXPECT_FALSE(d.Existe("a.bmp"));

    // A refused format writes nothing and leaves a picture of the same stem as it was.
    std::ofstream(d.Hote("x.bmp")) << "kept";
    EXPECT_FALSE(EcritImageFichier(d.Hote("x.png").c_str(), b));
    EXPECT_EQ(Contenu(d.Hote("x.bmp")), (std::vector<char>{'k', 'e', 'p', 't'}));
    EXPECT_FALSE(EcritImageFichier(d.Hote("y.jpeg").c_str(), b));
    EXPECT_FALSE(EcritImageFichier(d.Hote("a.webp").c_str(), b));
    ASSERT_TRUE(EcritImageFichier(d.Hote("z.jpg").c_str(), b));
    NCBitmap vide;
    // An image with no pixels is refused before any file is created, so v.jpg is missing from the
    // list below.
    EXPECT_FALSE(EcritImageFichier(d.Hote("v.jpg").c_str(), vide));
    std::vector<std::string> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(d.Racine())) fichiers.push_back(e.path().filename());
    // The directory iterator promises no order, so sort before comparing the whole list. That
    // comparison shows that the refused calls left nothing behind.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"a.dib", "b.BMP", "x.bmp", "z.jpg"}));
}

} // namespace
