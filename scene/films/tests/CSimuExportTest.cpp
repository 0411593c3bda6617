/*
 * Writes small ".lpg" films into a temporary folder, exports them to AVI through CSimuExport and
 * reads the result back with the Video for Windows calls. A test closes its film writer first,
 * then calls OuvreFilm, CreeAVI and ExporteImage until it returns false, and FermeAVI before the
 * AVI is opened for reading. Message boxes are diverted to NoteBoite, whose global list lets the
 * tests tell reported damage from a silent refusal.
 */
#include "scene/films/CSimuExport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/films/tests/EcritureFilmImages.h"
#include "services/application/CrochetsApplication.h"

namespace {

// Global because the hook is a plain function with no fixture to write to; SetUp empties it so
// that counts do not carry over from the test before.
std::vector<std::string> g_boites;

// Answers IDOK at once, so a damaged film cannot leave the test waiting for a user. Only the text
// is kept; caption and flags are dropped.
int NoteBoite(const char* texte, const char*, UINT)
{
    g_boites.push_back(texte);
    return IDOK;
}

class CSimuExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_boites.clear();
        CrochetBoiteMessage = NoteBoite;
    }
    // The hook is global too: left in place, it would go on catching the boxes of tests outside
    // this fixture.
    void TearDown() override { CrochetBoiteMessage = nullptr; }

    // The pixel (x, y from the top) of the exporter's bottom-up picture, as blue, green, red.
    static std::array<int, 3> Pixel(const CSimuExport& e, int x, int y)
    {
        // In a picture 48 rows high with 192-byte rows, pixel (12, 22) lies in stored row 48 - 1 -
        // 22 = 25, at byte 25 * 192 + 36 = 4836.
        const BYTE* p = e.GetImage() + size_t(e.GetHauteur() - 1 - y) * size_t(e.GetPas()) + 3 * size_t(x);
        return {p[0], p[1], p[2]};
    }
    static bool Proche(std::array<int, 3> a, std::array<int, 3> b)
    {
        // JPEG is lossy, so a channel may be off by up to 6 and still match.
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 6) return false;
        return true;
    }

    // The labels and the number of frames of an AVI film.
    static std::vector<std::string> Libelles(const std::string& chemin, LONG* images)
    {
        std::vector<std::string> libelles;
        PAVIFILE f = nullptr;
        // A file that cannot be opened gives an empty list and leaves *images unwritten, which is
        // why the callers start it at 0.
        if (AVIFileOpen(&f, chemin.c_str(), OF_READ, nullptr) != AVIERR_OK) return libelles;
        PAVISTREAM video = nullptr, texte = nullptr;
        AVIFileGetStream(f, &video, streamtypeVIDEO, 0);
        AVIFileGetStream(f, &texte, streamtypeTEXT, 0);
        *images = AVIStreamLength(video);
        PGETFRAME lecteur = AVIStreamGetFrameOpen(video, nullptr);
        // The label stream drives the loop and the video is asked for the same index, so a label
        // without a decodable frame fails the test.
        for (LONG i = 0; i < AVIStreamLength(texte); ++i) {
            // The zeros end the text even when the stream stores no terminator.
            char t[200] = {};
            AVIStreamRead(texte, i, 1, t, sizeof t, nullptr, nullptr);
            libelles.push_back(t);
            EXPECT_NE(AVIStreamGetFrame(lecteur, i), nullptr) << i;
        }
        // The frame reader works on the video stream, so it is closed before that stream is
        // released.
        AVIStreamGetFrameClose(lecteur);
        AVIStreamRelease(texte);
        AVIStreamRelease(video);
        AVIFileRelease(f);
        return libelles;
    }

    DossierTemporaire m_dossier;
};

TEST_F(CSimuExportTest, FirstFrameSizeIsRoundedUpToSixteen)
{
    {
        // The braces matter: the writer's destructor closes the file, so its last bytes are on
        // disk before the exporter opens it.
        EcritureFilmImages film(m_dossier.Hote("un.lpg"));
        film.Ajoute(0, 0, 100, 50, 0, 10, 20, 30);
    }
    CSimuExport e;
    ASSERT_TRUE(e.OuvreFilm(m_dossier.Hote("un.lpg").c_str()));
    // 100 rounds up to 7 * 16 = 112 and 50 to 4 * 16 = 64; a row of 112 pixels takes 336 bytes,
    // already a multiple of 4.
    EXPECT_EQ(e.GetLargeur(), 112);
    EXPECT_EQ(e.GetHauteur(), 64);
    EXPECT_EQ(e.GetPas(), 336);
    ASSERT_TRUE(e.CreeAVI(m_dossier.Hote("un.avi").c_str()));
    // The film's single frame reaches the AVI without a successful ExporteImage, so the first call
    // already finds nothing more.
    EXPECT_FALSE(e.ExporteImage());
    e.FermeAVI();
    LONG images = 0;
    // The literal is split because 'b' is a hexadecimal digit and would otherwise be read as part
    // of the \xE9 escape.
    EXPECT_EQ(Libelles(m_dossier.Hote("un.avi"), &images), std::vector<std::string>{"d\xE9"
                                                                                    "but"});
    EXPECT_EQ(images, 1);
}

// Three frames back to back: the second only repaints a rectangle at (10, 20), which is all
// that changes; every frame is found right after the JPEG stream before it.
TEST_F(CSimuExportTest, PartialFramesRepaintOnlyTheirRectangle)
{
    {
        EcritureFilmImages film(m_dossier.Hote("trois.lpg"));
        film.Ajoute(0, 0, 64, 48, 0, 200, 0, 0);
        film.Ajoute(10, 20, 8, 6, 5, 0, 200, 0);
        film.Ajoute(0, 0, 16, 16, 9, 0, 0, 200);
    }
    CSimuExport e;
    ASSERT_TRUE(e.OuvreFilm(m_dossier.Hote("trois.lpg").c_str()));
    ASSERT_TRUE(e.CreeAVI(m_dossier.Hote("trois.avi").c_str()));
    ASSERT_TRUE(e.ExporteImage());
    // The rectangle covers x 10 to 17 and y 20 to 25: (12, 22) is inside, (9, 22) one column to
    // its left and (12, 26) one row below it.
    EXPECT_TRUE(Proche(Pixel(e, 12, 22), {0, 200, 0}));
    EXPECT_TRUE(Proche(Pixel(e, 9, 22), {200, 0, 0}));
    EXPECT_TRUE(Proche(Pixel(e, 12, 26), {200, 0, 0}));
    EXPECT_TRUE(Proche(Pixel(e, 40, 40), {200, 0, 0}));
    ASSERT_TRUE(e.ExporteImage());
    // The third frame covers 0 to 15 both ways. (17, 22) lies outside it and keeps the second
    // frame's green, so the frames add up on one picture.
    EXPECT_TRUE(Proche(Pixel(e, 12, 14), {0, 0, 200}));
    EXPECT_TRUE(Proche(Pixel(e, 17, 22), {0, 200, 0}));
    EXPECT_FALSE(e.ExporteImage());
    EXPECT_TRUE(e.EstFinFichier());
    e.FermeAVI();
    LONG images = 0;
    EXPECT_EQ(Libelles(m_dossier.Hote("trois.avi"), &images), (std::vector<std::string>{"d\xE9"
                                                                                        "but",
                                                                                        "frame   1", "frame   2"}));
    EXPECT_EQ(images, 3);
    // Starting over reads the first frame again.
    ASSERT_TRUE(e.Relance());
    // The frame read by Relance counts, so the number is 1 and not 0.
    EXPECT_EQ(e.GetNombreImages(), 1);
    EXPECT_FALSE(e.EstFinFichier());
}

TEST_F(CSimuExportTest, DamagedStreamInTheMiddleLeavesTheFramesBeforeItInAClosedFilm)
{
    {
        EcritureFilmImages film(m_dossier.Hote("abime.lpg"));
        film.Ajoute(0, 0, 32, 32, 0, 1, 2, 3);
        film.Ajoute(0, 0, 32, 32, 1, 4, 5, 6);
        // The header is consistent, but the bytes do not begin with the JPEG marker FF D8, so it
        // is the decoding that fails.
        film.AjouteBrut(0, 0, 32, 32, 2, std::vector<BYTE>(300, 0x55));
        film.Ajoute(0, 0, 32, 32, 3, 7, 8, 9);
    }
    CSimuExport e;
    ASSERT_TRUE(e.OuvreFilm(m_dossier.Hote("abime.lpg").c_str()));
    ASSERT_TRUE(e.CreeAVI(m_dossier.Hote("abime.avi").c_str()));
    EXPECT_TRUE(e.ExporteImage());
    EXPECT_FALSE(e.ExporteImage());
    // A failure lasts: the second try neither skips ahead to the good fourth frame nor shows
    // another message.
    EXPECT_FALSE(e.ExporteImage());
    ASSERT_EQ(g_boites.size(), 1u);
    EXPECT_NE(g_boites[0].find("abime.lpg"), std::string::npos);
    e.FermeAVI();
    LONG images = 0;
    EXPECT_EQ(Libelles(m_dossier.Hote("abime.avi"), &images).size(), 2u);
    EXPECT_EQ(images, 2);
}

// Headers that lie about their sizes are refused with a message, without reading beyond the
// file or the picture.
TEST_F(CSimuExportTest, LyingHeadersAreRefused)
{
    // The rectangle and length are what the header claims; the JPEG stream itself is a sound 32 ×
    // 32 picture in each case.
    struct Cas {
        const char* nom;
        int x, y, l, h;
        int32_t longueur; // 0: the stream's own
    };
    const Cas cas[] = {
        {"JPEG longer than the file", 0, 0, 32, 32, 1 << 30},
        {"picture too large", 0, 0, 100000, 32, 0},
        {"negative rectangle", -4, 0, 32, 32, 0},
    };
    for (const Cas& c : cas) {
        g_boites.clear();
        {
            EcritureFilmImages film(m_dossier.Hote("faux.lpg"));
            std::vector<BYTE> jpeg;
            std::vector<BYTE> pixels(size_t(PasLigne24(32)) * 32, 90);
            CompresseJpeg(pixels.data(), 32, 32, size_t(PasLigne24(32)), false, 90, jpeg);
            film.AjouteBrut(c.x, c.y, c.l, c.h, 0, jpeg);
        }
        if (c.longueur) {
            std::string octets = m_dossier.Lit("faux.lpg");
            // The header is eight 4-byte little-endian integers and the length is the third, at
            // byte 8. For 1 << 30 the bytes written are 00, 00, 00, 40 in hexadecimal.
            for (int i = 0; i < 4; ++i) octets[size_t(8 + i)] = char((uint32_t(c.longueur) >> (8 * i)) & 0xFF);
            m_dossier.Ecrit("faux.lpg", octets);
        }
        CSimuExport e;
        EXPECT_FALSE(e.OuvreFilm(m_dossier.Hote("faux.lpg").c_str())) << c.nom;
        EXPECT_EQ(g_boites.size(), 1u) << c.nom;
    }
    // A later frame whose rectangle leaves the picture.
    g_boites.clear();
    {
        EcritureFilmImages film(m_dossier.Hote("sort.lpg"));
        film.Ajoute(0, 0, 32, 32, 0, 1, 2, 3);
        // The first frame fixes a picture 32 wide, so a rectangle from x = 40 is wholly outside.
        // Opening still succeeds, as the fault is met when the second frame is exported.
        film.Ajoute(40, 0, 16, 16, 1, 4, 5, 6);
    }
    CSimuExport e;
    ASSERT_TRUE(e.OuvreFilm(m_dossier.Hote("sort.lpg").c_str()));
    EXPECT_FALSE(e.ExporteImage());
    EXPECT_EQ(g_boites.size(), 1u);
    // A missing film is no damage: no message.
    g_boites.clear();
    EXPECT_FALSE(e.OuvreFilm(m_dossier.Hote("absent.lpg").c_str()));
    EXPECT_TRUE(g_boites.empty());
}

TEST_F(CSimuExportTest, CancelledChoiceOrRefusingCompressorLeavesTheTargetUntouched)
{
    {
        EcritureFilmImages film(m_dossier.Hote("un.lpg"));
        film.Ajoute(0, 0, 32, 32, 0, 1, 2, 3);
    }
    m_dossier.Ecrit("ancien.avi", "old");
    // Returning FALSE plays a user who cancels the compressor dialog.
    SetCrochetChoixCompresseur([](HWND, UINT, const BITMAPINFO*, COMPVARS*, const char*) { return BOOL(FALSE); });
    {
        CSimuExport e;
        ASSERT_TRUE(e.OuvreFilm(m_dossier.Hote("un.lpg").c_str()));
        EXPECT_FALSE(e.CreeAVI(m_dossier.Hote("ancien.avi").c_str()));
        // Closing after a failed CreeAVI must not touch the target either.
        e.FermeAVI();
    }
    // The hook outlives the test unless it is taken away here.
    SetCrochetChoixCompresseur(nullptr);
    EXPECT_EQ(m_dossier.Lit("ancien.avi"), "old");
}

} // namespace
