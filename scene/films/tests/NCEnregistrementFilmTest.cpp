#include "scene/films/NCEnregistrementFilm.h"

#include <gtest/gtest.h>

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCImageParam.h"

namespace {

class NCEnregistrementFilmTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_contexte.Cree(128, 80)) GTEST_SKIP() << "no off-screen OpenGL: " << m_contexte.GetErreur();
    }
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
    EXPECT_EQ(NCEnregistrementFilm::Libelle(1234, 0x80000010u), CString("frame1234,flags=80000010"));
}

// A client area of 100 × 50 records 112 × 64 frames of what the frame buffer holds, labelled
// with their flags, read back frame by frame.
TEST_F(NCEnregistrementFilmTest, FilmOfTheClientAreaIsReadBackFrameByFrame)
{
    NCEnregistrementFilm film;
    NCImageParam reglages;
    reglages.SetQualite(9500);
    Efface(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(film.Demarre(m_dossier.Hote("film.avi").c_str(), RECT{0, 0, 100, 50}, m_compresseurs, &reglages));
    EXPECT_TRUE(film.IsEnregistrement());
    EXPECT_EQ(film.GetLargeur(), 112);
    EXPECT_EQ(film.GetHauteur(), 64);
    EXPECT_EQ(film.GetPas(), 336);
    EXPECT_EQ(m_compresseurs.CompteCompresseurs(), 0); // the compressor is in use
    Efface(0.0f, 0.0f, 1.0f);
    film.AjouteImage(3);
    Efface(0.0f, 1.0f, 0.0f);
    film.AjouteImage(0x80000009u);
    film.Arrete();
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
    const char* attendus[] = {"frame   0,flags=00000000", "frame   1,flags=00000003", "frame   2,flags=80000009"};
    const BYTE couleurs[3][3] = {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}}; // blue, green, red
    ASSERT_EQ(AVIStreamLength(video), 3);
    for (int k = 0; k < 3; ++k) {
        char texte[200] = {};
        ASSERT_EQ(AVIStreamRead(libelles, k, 1, texte, sizeof texte, nullptr, nullptr), AVIERR_OK);
        EXPECT_STREQ(texte, attendus[k]);
        const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(images, k));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->biWidth, 112);
        const BYTE* p = reinterpret_cast<const BYTE*>(b + 1) + 30 * 336 + 3 * 50;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], couleurs[k][c], 8) << k << " " << c;
    }
    AVIStreamGetFrameClose(images);
    AVIStreamRelease(video);
    AVIStreamRelease(libelles);
    AVIFileRelease(f);
}

TEST_F(NCEnregistrementFilmTest, IndexBeyondTheCatalogueTakesTheFirstCompressor)
{
    NCImageParam reglages;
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
    EXPECT_EQ(info.rcFrame.right, 32);
    AVIStreamRelease(video);
    AVIFileRelease(f);
}

TEST_F(NCEnregistrementFilmTest, WithoutUsableCompressorNoFilmStartsAndFramesAreIgnored)
{
    HIC hic = nullptr;
    ICINFO info{};
    BITMAPINFOHEADER* format = nullptr;
    bool configurable = false;
    ASSERT_TRUE(m_compresseurs.OuvreCompresseur(0, hic, info, format, configurable)); // another user holds it
    NCEnregistrementFilm film;
    EXPECT_FALSE(film.Demarre(m_dossier.Hote("rien.avi").c_str(), RECT{0, 0, 99, 49}, m_compresseurs, nullptr));
    film.AjouteImage(1);
    film.Arrete();
    EXPECT_FALSE(film.IsEnregistrement());
    EXPECT_FALSE(m_dossier.Existe("rien.avi"));
    ICClose(hic);
    m_compresseurs.Libere();
}

} // namespace
