/*
 * Checks the reading, writing and recognition of GIF, TIFF, TGA and PCX pictures. Most tests
 * decode a picture into an NCBitmap, flatten it with Pixels and compare the list with that of a
 * reference BMP or with values written by hand. Damaged input must be refused and leave an empty
 * bitmap. Pictures come from fixture files, from byte arrays built in memory, or from files
 * written into a temporary directory by the test itself. The image hooks are global, so the test
 * that installs them also removes them.
 */
#include "core/colours/FormatsImage.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/colours/CrochetsImage.h"
#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

std::string Fixture(const std::string& nom)
{
    return std::string(ORVANIX_SOURCE_DIR) + "/core/colours/tests/data/formats/" + nom;
}

std::vector<uint8_t> Octets(const std::string& chemin)
{
    // The empty braces stand for the end-of-stream iterator. A file that cannot be opened gives an
    // empty vector, not an error.
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// The pixels of a picture, row by row from the top, as 0x00RRGGBB.
std::vector<DWORD> Pixels(const NCBitmap& b)
{
    std::vector<DWORD> p;
    // GetPixel counts y from the bottom row, so the loop runs downwards to list the top row first.
    for (int y = b.GetHauteur() - 1; y >= 0; --y)
        for (int x = 0; x < b.GetLargeur(); ++x) p.push_back(b.GetPixel(x, y));
    return p;
}

// The PNG's pixels, as ImageMagick wrote them to a 24-bit BMP (fabrique.sh).
const NCBitmap& Reference()
{
    // Loaded once, at the first call, and then shared by the tests. The lambda uses EXPECT_TRUE
    // because the ASSERT macros return without a value and do not compile in a function that
    // returns one.
    static const NCBitmap reference = [] {
        NCBitmap b;
        EXPECT_TRUE(b.ChargeFichier(Fixture("motif.bmp").c_str()));
        return b;
    }();
    return reference;
}

// Both the pixel comparison and the truncation test go through this list, so a file added here
// must show the same 13 × 7 picture and must be refused when its last 8 bytes are missing.
const char* const kFixtures[] = {"motif.gif",         "motif_entrelace.gif", "motif.tif",     "motif_lzw.tif",
                                 "motif_rgb.tif",     "motif.tga",           "motif_rle.tga", "motif_rgb.tga",
                                 "motif_rgb_rle.tga", "motif.pcx",           "motif_rgb.pcx"};

TEST(FormatsImageTest, PicturesOfImageMagickReadToThePixelsOfTheirPng)
{
    // The size is checked first, so that an unreadable reference stops the test here instead of
    // comparing empty lists. A 24-bit row of 13 pixels takes 39 bytes, padded to 40 in a DIB, so a
    // mistake in the padding would shift the pixels.
    ASSERT_EQ(Reference().GetLargeur(), 13);
    ASSERT_EQ(Reference().GetHauteur(), 7);
    const std::vector<DWORD> attendus = Pixels(Reference());
    for (const char* nom : kFixtures) {
        NCBitmap b;
        ASSERT_TRUE(LitImageFichier(Fixture(nom).c_str(), b)) << nom;
        // The reader must deliver 24 bits whatever depth the file stores.
        EXPECT_EQ(b.GetBits(), 24) << nom;
        EXPECT_EQ(b.GetLargeur(), 13) << nom;
        EXPECT_EQ(Pixels(b), attendus) << nom;
    }
}

TEST(FormatsImageTest, TruncatedPicturesAreRefusedAndLeaveABlankImage)
{
    DossierTemporaire d;
    for (const char* nom : kFixtures) {
        const std::vector<uint8_t> entier = Octets(Fixture(nom));
        // Covers an empty file, a cut near the start, one in the middle and one just before the
        // end. The subtraction is unsigned, so a fixture must hold at least 8 bytes.
        for (size_t longueur : {size_t(0), size_t(10), entier.size() / 2, entier.size() - 8}) {
            // The length goes in front of the name to keep the extension at the end, since a TGA
            // can be recognised by its name.
            const std::string coupe = d.Hote(std::to_string(longueur) + nom);
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before it is read.
            std::ofstream(coupe, std::ios::binary).write(reinterpret_cast<const char*>(entier.data()), long(longueur));
            NCBitmap b;
            // Starting from a 4 × 4 image shows that a failed read empties the bitmap: a width of
            // 4 afterwards would mean that the old picture had survived.
            b.Cree(4, 4);
            EXPECT_FALSE(LitImageFichier(coupe.c_str(), b)) << nom << " cut at " << longueur;
            EXPECT_EQ(b.GetLargeur(), 0) << nom;
        }
    }
}

TEST(FormatsImageTest, BitmapsLoadOtherFormatsThroughTheInstalledReader)
{
    InstalleCrochetsImage();
    NCBitmap b;
    EXPECT_TRUE(b.ChargeFichier(Fixture("motif_rle.tga").c_str()));
    // The hooks outlive the test, so they are reset here; the last check also depends on there
    // being no reader.
    LecteurImage = nullptr;
    EcrivainImage = nullptr;
    EXPECT_EQ(Pixels(b), Pixels(Reference()));
    EXPECT_FALSE(b.ChargeFichier(Fixture("motif.gif").c_str())); // no reader installed
}

// A picture of more colours than a GIF table holds.
NCBitmap Degrade()
{
    NCBitmap b;
    // Gives 40 × 17 = 680 different colours, since red fixes x and green fixes y. The highest
    // values are 234, 240 and 220, so no channel spills into the next.
    b.Cree(40, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 40; ++x) b.SetPixel(x, y, DWORD(x * 6) << 16 | DWORD(y * 15) << 8 | DWORD((x + y) * 4));
    return b;
}

TEST(FormatsImageTest, WrittenPicturesReadBackToTheirPixels)
{
    DossierTemporaire d;
    // The writer receives only a path and the picture, so the extension selects the format; the
    // upper-case one must work too.
    for (const char* nom : {"a.gif", "b.TIF", "c.tga", "d.pcx"}) {
        NCBitmap lu;
        // EcritImageFichier takes a non-const reference, hence the cast; later tests still compare
        // with this shared picture, so the writer must leave it unchanged.
        ASSERT_TRUE(EcritImageFichier(d.Hote(nom).c_str(), const_cast<NCBitmap&>(Reference()))) << nom;
        ASSERT_TRUE(LitImageFichier(d.Hote(nom).c_str(), lu)) << nom;
        EXPECT_EQ(Pixels(lu), Pixels(Reference())) << nom;
    }
    // Beyond 256 colours the GIF gets a quantised table: close, not exact.
    NCBitmap riche = Degrade(), lu;
    for (const char* nom : {"e.gif", "f.tif", "g.tga", "h.pcx"}) {
        ASSERT_TRUE(EcritImageFichier(d.Hote(nom).c_str(), riche)) << nom;
        ASSERT_TRUE(LitImageFichier(d.Hote(nom).c_str(), lu)) << nom;
        ASSERT_EQ(lu.GetLargeur(), 40);
        ASSERT_EQ(lu.GetHauteur(), 17);
        // Keeps the largest difference found in one channel of one pixel, so a single bad pixel is
        // enough to fail.
        int ecart = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 40; ++x)
                for (int decalage : {0, 8, 16})
                    ecart = std::max(ecart, std::abs(int((lu.GetPixel(x, y) >> decalage) & 0xFF) -
                                                     int((riche.GetPixel(x, y) >> decalage) & 0xFF)));
        EXPECT_LE(ecart, std::string(nom) == "e.gif" ? 40 : 0) << nom;
    }
}

// Small files of the variants ImageMagick does not write by default: each decodes to the
// same 2 × 2 picture (top row red, green; bottom row blue, white) or, for grey, its grey.
struct CasVariante {
    // Only a label for failure messages; the bytes are decoded from memory.
    const char* nom;
    NCFormatImage format;
    std::vector<uint8_t> fichier;
    // In the order of Pixels: row by row from the top.
    std::vector<DWORD> attendus;
};

std::vector<uint8_t> EnTeteTga(uint8_t type, uint8_t bits, uint8_t descripteur)
{
    // An 18-byte header for a 2 × 2 picture without a colour table; width and height are
    // little-endian at offsets 12 and 14.
    return {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, bits, descripteur};
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> EnTetePcx(uint8_t bits, uint8_t plans, uint8_t octetsLigne, const std::vector<uint8_t>& table)
{
    std::vector<uint8_t> e(128, 0);
    // The corners in a PCX header are inclusive, so a maximum of 1 at offsets 8 and 10, with a
    // minimum of 0, makes 2 × 2 pixels. Offset 66 counts the bytes of one line in one plane.
    e[0] = 0x0A, e[1] = 5, e[2] = 1, e[3] = bits, e[8] = 1, e[10] = 1, e[65] = plans, e[66] = octetsLigne;
    // The header has room for 16 colours of 3 bytes from offset 16, so the table must not exceed
    // 48 bytes.
    std::copy(table.begin(), table.end(), e.begin() + 16);
    return e;
}

TEST(FormatsImageTest, HandMadeVariantsDecodeWithTheirOriginAndTables)
{
    const std::vector<DWORD> rvbb = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    // In the grey run-length case, 0x81 repeats 0x40 twice and 0x01 announces two plain pixels,
    // 0x80 and 0xC0. In PCX data a byte with its two top bits set is a run count, so a pixel byte
    // of 0xC0 has to be written as a run of one: 0xC1, 0xC0.
    const std::vector<CasVariante> cas = {
        // Rows stored from the top (descriptor bit 5), B G R.
        {"tga top-left 24", NCFormatImage::Tga,
         Concat(EnTeteTga(2, 24, 0x20), {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}), rvbb},
        // Rows from the bottom and from the right (bit 4), 16-bit 5-5-5.
        {"tga bottom-right 16", NCFormatImage::Tga,
         Concat(EnTeteTga(2, 16, 0x10), {0xFF, 0x7F, 0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C}), rvbb},
        {"tga grey rle",
         NCFormatImage::Tga,
         Concat(EnTeteTga(11, 8, 0x20), {0x81, 0x40, 0x01, 0x80, 0xC0}),
         {0x404040, 0x404040, 0x808080, 0xC0C0C0}},
        // One bit, two planes, the header's 16-colour table: index = bit of plane 0 + 2 × plane 1.
        {"pcx 1 bit 2 planes",
         NCFormatImage::Pcx,
         Concat(EnTetePcx(1, 2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}),
                {0x40, 0, 0x00, 0, 0x40, 0, 0xC1, 0xC0, 0}),
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"pcx 4 bits", NCFormatImage::Pcx,
         Concat(EnTetePcx(4, 1, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}), {0x01, 0, 0x23, 0}), rvbb},
    };
    for (const CasVariante& c : cas) {
        NCBitmap b;
        ASSERT_TRUE(LitImageFormat(c.format, c.fichier.data(), c.fichier.size(), b)) << c.nom;
        EXPECT_EQ(Pixels(b), c.attendus) << c.nom;
    }
}

TEST(FormatsImageTest, DamagedHeadersAreRefusedBeforeAnyPixelIsMade)
{
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cas = {
        // 65535 × 65535 announced by a file of a few bytes.
        {"tga huge", {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 24, 0, 0xFF, 1, 2, 3}},
        // A colour index beyond the file's two-entry table.
        {"tga index beyond table", {0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0, 9, 9, 9, 5}},
        {"tga unknown type", Concat(EnTeteTga(4, 24, 0), std::vector<uint8_t>(12, 0))},
        {"pcx line shorter than width", Concat(EnTetePcx(8, 3, 1, {}), std::vector<uint8_t>(12, 0))},
    };
    for (const auto& [nom, fichier] : cas) {
        NCBitmap b;
        // The first letter of the label selects the format, so a TGA case must have a label
        // starting with t; other labels are read as PCX.
        const NCFormatImage format = nom[0] == 't' ? NCFormatImage::Tga : NCFormatImage::Pcx;
        EXPECT_FALSE(LitImageFormat(format, fichier.data(), fichier.size(), b)) << nom;
        EXPECT_EQ(b.GetLargeur(), 0) << nom;
    }
}

TEST(FormatsImageTest, FormatIsKnownBySignatureThenByTgaFooterOrName)
{
    const uint8_t gif[] = "GIF89a....", tif[] = "MM\0*....", pcx[] = {0x0A, 5, 1, 8, 0, 0};
    // The name says PCX here, but the signature wins.
    EXPECT_EQ(ReconnaitFormatImage(gif, 10, "x.pcx"), NCFormatImage::Gif);
    EXPECT_EQ(ReconnaitFormatImage(tif, 8, "x"), NCFormatImage::Tiff);
    EXPECT_EQ(ReconnaitFormatImage(pcx, 6, "x.tga"), NCFormatImage::Pcx);
    const uint8_t autre[] = {0, 0, 2, 0};
    // These bytes match no signature, so the name decides, whatever its case; the same bytes under
    // a .png name stay unknown.
    EXPECT_EQ(ReconnaitFormatImage(autre, 4, "C:\\IMAGES\\FOND.TGA"), NCFormatImage::Tga);
    EXPECT_EQ(ReconnaitFormatImage(autre, 4, "fond.png"), NCFormatImage::Inconnu);
    // BigTIFF by its signature, either byte order; a wrong version is no TIFF.
    const uint8_t grandII[] = {'I', 'I', 0x2B, 0, 8, 0, 0, 0}, grandMM[] = {'M', 'M', 0, 0x2B, 0, 8, 0, 0},
                  mauvais[] = {'I', 'I', 0, 0x2A, 8, 0, 0, 0};
    EXPECT_EQ(ReconnaitFormatImage(grandII, 8, "x"), NCFormatImage::Tiff);
    EXPECT_EQ(ReconnaitFormatImage(grandMM, 8, "x"), NCFormatImage::Tiff);
    // II announces little-endian numbers, so the bytes 0, 0x2A read as 0x2A00 and not as the
    // version 42.
    EXPECT_EQ(ReconnaitFormatImage(mauvais, 8, "x"), NCFormatImage::Inconnu);
}

// A BigTIFF picture written by libtiff reads to its pixels through the image hook.
TEST(FormatsImageTest, BigTiffPicturesRead)
{
    DossierTemporaire d;
    const std::string chemin = d.Hote("grand.tif");
    // The 8 in the mode asks libtiff for a BigTIFF file.
    TIFF* t = TIFFOpen(chemin.c_str(), "w8");
    ASSERT_NE(t, nullptr);
    // TIFFSetField takes variable arguments and cannot convert them, so the sizes must already be
    // 32-bit.
    const uint32_t l = 3, h = 2;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, l);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, h);
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t ligne[9];
        // Red follows x, green follows y and blue is constant, so swapped axes or channels would
        // change the values checked below.
        for (uint32_t x = 0; x < l; ++x)
            ligne[3 * x] = uint8_t(80 * x), ligne[3 * x + 1] = uint8_t(100 * y), ligne[3 * x + 2] = 7;
        ASSERT_GE(TIFFWriteScanline(t, ligne, y, 0), 0);
    }
    // Closing completes the file, so it must come before the read.
    TIFFClose(t);
    NCBitmap b;
    ASSERT_TRUE(LitImageFichier(chemin.c_str(), b));
    ASSERT_EQ(b.GetLargeur(), 3);
    ASSERT_EQ(b.GetHauteur(), 2);
    // Rows top to bottom in the file, bottom to top in the bitmap.
    EXPECT_EQ(b.GetPixel(2, 1), DWORD(160) << 16 | 0 << 8 | 7);
    // Row 0 of the bitmap is row 1 of the file: red 80 × 1, green 100 × 1.
    EXPECT_EQ(b.GetPixel(1, 0), DWORD(80) << 16 | DWORD(100) << 8 | 7);
}

} // namespace
