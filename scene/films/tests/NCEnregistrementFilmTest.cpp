/*
 * Records films with NCEnregistrementFilm, from an off-screen OpenGL context or from pictures in
 * memory, and reads the AVI back to check sizes, labels, compressed data and decoded colours.
 * Demarre opens the compressor through the shared NCCompressor, which stays busy until Arrete; the
 * film must be stopped before its file is read. Tests that need OpenGL use the fixture, the others
 * run without a context.
 */
#include "scene/films/NCEnregistrementFilm.h"

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <iterator>
#include <vector>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/films/FilmImages.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCImageParam.h"

namespace {

class NCEnregistrementFilmTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The buffer is larger than the films recorded here, so their rectangle lies inside it. A
        // machine without off-screen OpenGL skips these tests instead of failing them.
        if (!m_contexte.Cree(128, 80)) GTEST_SKIP() << "no off-screen OpenGL: " << m_contexte.GetErreur();
    }
    // Fills the frame buffer with one colour, which the next Demarre or AjouteImage then records.
    static void Efface(float r, float g, float b)
    {
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    }
    NCContexteGLHorsEcran m_contexte;
    DossierTemporaire m_dossier;
    NCCompressor m_compresseurs;
};

TEST(NCEnregistrementFilm, LabelCarriesTheFrameNumberAndTheFlags)
{
    EXPECT_EQ(NCEnregistrementFilm::Libelle(7, 3), CString("frame   7,flags=00000003"));
    // Four digits fill the field of four, so no spaces remain; the flags are unsigned, so the top
    // bit prints as a plain 8.
    EXPECT_EQ(NCEnregistrementFilm::Libelle(1234, 0x80000010u), CString("frame1234,flags=80000010"));
}

// A surface of 100 × 50 records 100 × 50 frames of what the frame buffer holds (rows padded
// to 4 bytes), labelled with their flags, read back frame by frame.
TEST_F(NCEnregistrementFilmTest, FilmOfTheClientAreaIsReadBackFrameByFrame)
{
    NCEnregistrementFilm film;
    NCImageParam reglages;
    reglages.SetQualite(9500);
    // Must come before Demarre, which takes frame 0 at once from whatever the buffer then holds.
    Efface(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(film.Demarre(m_dossier.Hote("film.avi").c_str(), RECT{0, 0, 100, 50}, m_compresseurs, &reglages));
    EXPECT_TRUE(film.IsEnregistrement());
    EXPECT_EQ(film.GetLargeur(), 100);
    EXPECT_EQ(film.GetHauteur(), 50);
    EXPECT_EQ(film.GetPas(), 300);
    EXPECT_EQ(m_compresseurs.CompteCompresseurs(), 0); // the compressor is in use
    Efface(0.0f, 0.0f, 1.0f);
    film.AjouteImage(3);
    Efface(0.0f, 1.0f, 0.0f);
    film.AjouteImage(0x80000009u);
    film.Arrete();
    // A second stop must find nothing left to free.
    film.Arrete();
    EXPECT_EQ(m_compresseurs.CompteCompresseurs(), 1);

    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, m_dossier.Hote("film.avi").c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM video = nullptr, libelles = nullptr;
    ASSERT_EQ(AVIFileGetStream(f, &video, streamtypeVIDEO, 0), AVIERR_OK);
    ASSERT_EQ(AVIFileGetStream(f, &libelles, streamtypeTEXT, 0), AVIERR_OK);
    AVISTREAMINFO info{};
    AVIStreamInfo(libelles, &info, sizeof info);
    EXPECT_EQ(info.fccHandler, mmioFOURCC('D', 'R', 'A', 'W'));
    EXPECT_EQ(info.rcFrame.bottom, 25);
    PGETFRAME images = AVIStreamGetFrameOpen(video, nullptr);
    // Frame 0 is the one Demarre took itself, hence its zero flags; the two AjouteImage calls
    // follow as 1 and 2.
    const char* attendus[] = {"frame   0,flags=00000000", "frame   1,flags=00000003", "frame   2,flags=80000009"};
    const BYTE couleurs[3][3] = {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}}; // blue, green, red
    ASSERT_EQ(AVIStreamLength(video), 3);
    for (int k = 0; k < 3; ++k) {
        char texte[200] = {};
        ASSERT_EQ(AVIStreamRead(libelles, k, 1, texte, sizeof texte, nullptr, nullptr), AVIERR_OK);
        EXPECT_STREQ(texte, attendus[k]);
        // The decoder returns a header directly followed by the pixels, as a 24-bit picture has no
        // colour table between them.
        const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(images, k));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->biWidth, 100);
        EXPECT_EQ(b->biHeight, 50);
        // Row 30 from the bottom, pixel 50: byte 30 * 300 + 150 = 9150, well inside the
        // single-coloured frame.
        const BYTE* p = reinterpret_cast<const BYTE*>(b + 1) + 30 * 300 + 3 * 50;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], couleurs[k][c], 8) << k << " " << c;
    }
    AVIStreamGetFrameClose(images);
    AVIStreamRelease(video);
    AVIStreamRelease(libelles);
    AVIFileRelease(f);
}

// Pictures of a film made without a window: one the same as the last frame's (its row padding
// aside) gives that frame's data again, any other difference, even in one byte of the top or
// bottom row, a frame of its own; each frame decodes to its picture.
TEST(NCEnregistrementFilm, PictureLikeTheLastFrameGivesTheSameDataAndAnyChangeANewFrame)
{
    // A row has 144 bytes of pixels and 8 of padding, 152 in all. The film's own rows need no
    // padding, so a copy that ignored pas would shear the picture.
    constexpr int L = 48, H = 32, PAS = 3 * L + 8;
    auto image = [](int variante) {
        std::vector<BYTE> bits(size_t(PAS) * H, 0);
        // A gradient, so that a shifted row or column shows. The largest value is 2 * 47 + 3 * 31
        // + 40 = 227, which fits a byte.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < L; ++x)
                for (int c = 0; c < 3; ++c) bits[size_t(y) * PAS + size_t(3 * x + c)] = BYTE(2 * x + 3 * y + 20 * c);
        if (variante == 1) bits[0] ^= 0x40;                               // bottom row
        // The last pixel byte of the last row, 31 * 152 + 143 = 4855. With the first byte above,
        // both ends of the comparison are covered.
        if (variante == 2) bits[size_t(H - 1) * PAS + 3 * L - 1] ^= 0x40; // top row
        if (variante == 3)
            for (int y = 0; y < H; ++y) bits[size_t(y) * PAS + 3 * L + 1] = 0x77; // padding only
        return bits;
    };
    // The picture of each frame, and whether the frame's data must be the last frame's.
    const struct {
        // Variant 0 comes back after variant 2 and must count as new: the comparison is with the
        // last frame alone, not with earlier ones.
        int variante;
        bool pareille;
    } cas[] = {{0, false}, {0, true}, {3, true}, {1, false}, {1, true}, {2, false}, {0, false}, {0, true}};
    DossierTemporaire dossier;
    NCCompressor compresseurs;
    NCEnregistrementFilm film;
    const std::string chemin = dossier.Hote("fixe.avi");
    // The client size plus one is 48 × 32, already multiples of 16, so it matches the pictures
    // given. With false no frame is taken from OpenGL, and the first picture becomes frame 0.
    ASSERT_TRUE(film.Demarre(chemin.c_str(), RECT{0, 0, L - 1, H - 1}, compresseurs, nullptr, false));
    for (size_t k = 0; k < std::size(cas); ++k)
        film.AjouteImageBits(image(cas[k].variante).data(), L, H, PAS, 0x10u + k);
    film.Arrete();

    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, chemin.c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM video = nullptr, libelles = nullptr;
    ASSERT_EQ(AVIFileGetStream(f, &video, streamtypeVIDEO, 0), AVIERR_OK);
    ASSERT_EQ(AVIFileGetStream(f, &libelles, streamtypeTEXT, 0), AVIERR_OK);
    // A repeated picture still takes a frame of its own; only its compression is spared.
    ASSERT_EQ(AVIStreamLength(video), LONG(std::size(cas)));
    PGETFRAME images = AVIStreamGetFrameOpen(video, nullptr);
    ASSERT_NE(images, nullptr);
    std::vector<std::vector<BYTE>> donnees;
    for (size_t k = 0; k < std::size(cas); ++k) {
        // The first read, without a buffer, asks for the frame's size; the second fetches that
        // many bytes.
        LONG taille = 0;
        ASSERT_EQ(AVIStreamRead(video, LONG(k), 1, nullptr, 0, &taille, nullptr), AVIERR_OK);
        donnees.emplace_back(size_t(taille));
        ASSERT_EQ(AVIStreamRead(video, LONG(k), 1, donnees.back().data(), taille, nullptr, nullptr), AVIERR_OK);
        if (k > 0) {
            EXPECT_EQ(donnees[k] == donnees[k - 1], cas[k].pareille) << k;
        }
        char texte[64] = {};
        ASSERT_EQ(AVIStreamRead(libelles, LONG(k), 1, texte, sizeof texte, nullptr, nullptr), AVIERR_OK);
        // The flags change with k, so a repeated frame is seen to get its own label and not a copy
        // of the last one.
        EXPECT_EQ(CString(texte), NCEnregistrementFilm::Libelle(int(k), 0x10u + unsigned(k)));
        const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(images, LONG(k)));
        ASSERT_NE(b, nullptr);
        // Pixel (20, 10 from the bottom) is untouched by the variants and should be near 2 * 20 +
        // 3 * 10 = 70, then 90 and 110 for the other two channels.
        const BYTE* p = reinterpret_cast<const BYTE*>(b + 1) + size_t(PasLigne24(L)) * 10 + 3 * 20;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], 2 * 20 + 3 * 10 + 20 * c, 8) << k;
    }
    // The same picture compresses to the same data, written again or not.
    EXPECT_EQ(donnees[6], donnees[0]);
    AVIStreamGetFrameClose(images);
    AVIStreamRelease(video);
    AVIStreamRelease(libelles);
    AVIFileRelease(f);
}

TEST_F(NCEnregistrementFilmTest, IndexBeyondTheCatalogueTakesTheFirstCompressor)
{
    NCImageParam reglages;
    // The catalogue lists a single compressor, so index 5 is beyond it.
    reglages.SetIndiceCompresseur(5);
    reglages.SetQualite(100);
    NCEnregistrementFilm film;
    Efface(0.5f, 0.5f, 0.5f);
    ASSERT_TRUE(film.Demarre(m_dossier.Hote("defaut.avi").c_str(), RECT{0, 0, 31, 31}, m_compresseurs, &reglages));
    film.Arrete();
    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, m_dossier.Hote("defaut.avi").c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM video = nullptr;
    ASSERT_EQ(AVIFileGetStream(f, &video, streamtypeVIDEO, 0), AVIERR_OK);
    AVISTREAMINFO info{};
    AVIStreamInfo(video, &info, sizeof info);
    EXPECT_EQ(info.fccHandler, FOURCC_MJPG);
    // The rectangle's own 31 is kept: a film of the frame buffer is not rounded to 16.
    EXPECT_EQ(info.rcFrame.right, 31);
    AVIStreamRelease(video);
    AVIFileRelease(f);
}

TEST_F(NCEnregistrementFilmTest, WithoutUsableCompressorNoFilmStartsAndFramesAreIgnored)
{
    HIC hic = nullptr;
    ICINFO info{};
    BITMAPINFOHEADER* format = nullptr;
    bool configurable = false;
    // Holding the one compressor makes the catalogue count none, which is how Demarre is left
    // without any.
    ASSERT_TRUE(m_compresseurs.OuvreCompresseur(0, hic, info, format, configurable)); // another user holds it
    NCEnregistrementFilm film;
    EXPECT_FALSE(film.Demarre(m_dossier.Hote("rien.avi").c_str(), RECT{0, 0, 99, 49}, m_compresseurs, nullptr));
    film.AjouteImage(1);
    film.Arrete();
    EXPECT_FALSE(film.IsEnregistrement());
    // The refusal has to come before the file is created, or an empty film would be left behind.
    EXPECT_FALSE(m_dossier.Existe("rien.avi"));
    ICClose(hic);
    m_compresseurs.Libere();
}

} // namespace
