// The film view stepping through AVI and frame films: the plan follows the frame shown,
// "every n-th" shows one frame in n, going to a record finds the last frame at or before it,
// a partial frame film is rebuilt from its last full frame, and films that are not films are
// refused.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/films/NCCompressor.h"
#include "scene/films/NCEnregistrementFilm.h"
#include "scene/films/tests/EcritureFilmImages.h"
#include "scene/settings/NCImageParam.h"
#include "ui/films/CImageView.h"

namespace {

constexpr int L = 64, H = 48;

class CImageViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_simulation = new NCGammeSimulation;
        m_gamme.SetGammeSimulation(m_simulation);
        SetGammeCourante(&m_gamme);
    }
    void TearDown() override { SetGammeCourante(nullptr); }

    // An AVI film through the Motion-JPEG compressor: frame k a grey of 30 k, its label
    // carrying drapeaux[k].
    std::string Avi(const std::vector<uint32_t>& drapeaux, const std::string& nom = "film.avi")
    {
        const std::string chemin = m_dossier.Hote(nom);
        NCCompressor compresseurs;
        NCEnregistrementFilm film;
        EXPECT_TRUE(film.Demarre(chemin.c_str(), RECT{0, 0, L - 1, H - 1}, compresseurs, nullptr, false));
        EXPECT_EQ(film.GetLargeur(), L);
        for (size_t k = 0; k < drapeaux.size(); ++k) {
            std::vector<BYTE> bits(size_t(PasLigne24(L)) * H, BYTE(30 * k));
            film.AjouteImageBits(bits.data(), L, H, PasLigne24(L), drapeaux[k]);
        }
        film.Arrete();
        return chemin;
    }
    UINT RecordGamme() const { return m_gamme.GetIndiceCourant().GetNumero(); }
    void ChaqueNieme(bool actif, unsigned int n)
    {
        m_simulation->GetImageParam()->SetPasImage(actif);
        m_simulation->GetImageParam()->SetValeurPasImage(n);
    }
    // Blue, green and red of the picture at (x, y) from the top.
    std::array<int, 3> Pixel(const CImageView& v, int x, int y) const
    {
        const BYTE* p = v.GetImage().data() + size_t(y) * size_t(v.GetPas()) + 3 * size_t(x);
        return {p[0], p[1], p[2]};
    }

    DossierTemporaire m_dossier;
    NCGammeSelection m_gamme;
    NCGammeSimulation* m_simulation = nullptr;
};

bool Proche(std::array<int, 3> a, std::array<int, 3> b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 12) return false;
    return true;
}

TEST_F(CImageViewTest, EveryNthFrameIsShownAndThePlanFollowsIt)
{
    const std::string avi = Avi({10, 20, 30, 40, 50, 60, 70});
    struct Cas {
        bool actif;
        unsigned int n;
        std::vector<uint32_t> montres; // the record shown after each press
    };
    for (const Cas& c : {Cas{true, 3, {10, 10, 40, 40, 40, 70}}, Cas{false, 3, {20, 30, 40, 50, 60, 70}},
                         Cas{true, 1, {20, 30, 40, 50, 60, 70}}}) {
        SCOPED_TRACE(testing::Message() << c.actif << " " << c.n);
        ChaqueNieme(c.actif, c.n);
        CImageView vue;
        ASSERT_TRUE(vue.OuvreFilm(avi.c_str()));
        m_gamme.SetRecordCourant(10);
        for (uint32_t record : c.montres) {
            EXPECT_TRUE(vue.Suivante());
            EXPECT_EQ(vue.GetDerniereAffichee().drapeaux, record);
            EXPECT_EQ(RecordGamme(), record);
        }
        EXPECT_TRUE(vue.IsFin());
        EXPECT_FALSE(vue.Suivante());
    }
}

TEST_F(CImageViewTest, GoingToARecordShowsTheLastFrameAtOrBeforeIt)
{
    const std::string avi = Avi({10, 20, 30, 40});
    const std::string majuscules = Avi({10, 20, 30, 40}, "FILM2.AVI");
    const std::string lpg = m_dossier.Hote("film.lpg");
    {
        EcritureFilmImages f(lpg);
        for (uint32_t r : {10u, 20u, 30u, 40u}) f.Ajoute(0, 0, L, H, r, BYTE(r), BYTE(r), BYTE(r));
    }
    struct Cas {
        UINT record;
        uint32_t montre;
    };
    for (const std::string& film : {avi, majuscules, lpg}) {
        CImageView vue;
        ASSERT_TRUE(vue.OuvreFilm(film.c_str())) << film;
        for (const Cas& c : {Cas{25, 20}, Cas{30, 30}, Cas{5, 10}, Cas{40, 40}}) {
            vue.AllerAuRecord(c.record);
            EXPECT_EQ(vue.GetDerniereAffichee().drapeaux, c.montre) << film << " " << c.record;
        }
    }
    // Beyond the last frame of a frame film the position stays.
    CImageView vue;
    ASSERT_TRUE(vue.OuvreFilm(lpg.c_str()));
    vue.AllerAuRecord(20);
    vue.AllerAuRecord(99);
    EXPECT_EQ(vue.GetDerniereAffichee().drapeaux, 20u);
    EXPECT_EQ(vue.GetNumeroImage(), 2);
}

TEST_F(CImageViewTest, APartialFrameFilmIsRebuiltFromItsLastFullFrame)
{
    // A red full frame, a green corner, a blue corner at a tool change, then a green band.
    const std::string lpg = m_dossier.Hote("partiel.lpg");
    {
        EcritureFilmImages f(lpg);
        f.Ajoute(0, 0, L, H, 1, 0, 0, 200);
        f.Ajoute(0, 0, 16, 16, 2, 0, 200, 0);
        f.Ajoute(32, 16, 16, 16, 3 | DRAPEAU_CHANGEMENT_OUTIL, 200, 0, 0);
        f.Ajoute(0, 40, L, 8, 4, 0, 200, 0);
    }
    const std::array<int, 3> rouge{0, 0, 200}, vert{0, 200, 0}, bleu{200, 0, 0};
    CImageView vue;
    ASSERT_TRUE(vue.OuvreFilm(lpg.c_str()));
    EXPECT_TRUE(vue.ChangementOutilSuivant());
    EXPECT_EQ(vue.GetDerniereAffichee().drapeaux, 3u | DRAPEAU_CHANGEMENT_OUTIL);
    EXPECT_EQ(RecordGamme(), 3u);
    EXPECT_TRUE(Proche(Pixel(vue, 40, 20), bleu));
    EXPECT_TRUE(Proche(Pixel(vue, 8, 8), rouge)); // frame 1 was skipped, not painted
    ASSERT_TRUE(vue.Suivante());
    EXPECT_TRUE(Proche(Pixel(vue, 8, 44), vert));

    // Back one frame: frames 0 to 2 painted again, frame 3's band gone.
    EXPECT_TRUE(vue.Precedente());
    EXPECT_EQ(vue.GetDerniereAffichee().drapeaux, 3u | DRAPEAU_CHANGEMENT_OUTIL);
    EXPECT_TRUE(Proche(Pixel(vue, 8, 8), vert));
    EXPECT_TRUE(Proche(Pixel(vue, 40, 20), bleu));
    EXPECT_TRUE(Proche(Pixel(vue, 8, 44), rouge));
    vue.AllerAuRecord(2);
    EXPECT_TRUE(Proche(Pixel(vue, 8, 8), vert));
    EXPECT_TRUE(Proche(Pixel(vue, 40, 20), rouge));
}

TEST_F(CImageViewTest, FilesThatAreNoFilmsAreRefused)
{
    // A video stream alone.
    const std::string sansTexte = m_dossier.Hote("video.avi");
    {
        PAVIFILE f = nullptr;
        ASSERT_EQ(AVIFileOpen(&f, sansTexte.c_str(), OF_CREATE | OF_WRITE, nullptr), AVIERR_OK);
        AVISTREAMINFO iv{};
        iv.fccType = streamtypeVIDEO;
        iv.fccHandler = mmioFOURCC('D', 'I', 'B', ' ');
        iv.dwScale = 1;
        iv.dwRate = 12;
        iv.rcFrame = {0, 0, L, H};
        PAVISTREAM video = nullptr;
        ASSERT_EQ(AVIFileCreateStream(f, &video, &iv), AVIERR_OK);
        BITMAPINFOHEADER format{};
        format.biSize = sizeof format;
        format.biWidth = L;
        format.biHeight = H;
        format.biPlanes = 1;
        format.biBitCount = 24;
        format.biSizeImage = DWORD(PasLigne24(L) * H);
        ASSERT_EQ(AVIStreamSetFormat(video, 0, &format, sizeof format), AVIERR_OK);
        std::vector<BYTE> pixels(format.biSizeImage, 90);
        ASSERT_EQ(AVIStreamWrite(video, 0, 1, pixels.data(), LONG(pixels.size()), AVIIF_KEYFRAME, nullptr, nullptr),
                  AVIERR_OK);
        AVIStreamRelease(video);
        AVIFileRelease(f);
    }
    const std::string tronque = m_dossier.Fichier("tronque.lpg", std::string("\x20\0\0\0", 4));
    for (const std::string& chemin : {sansTexte, tronque, m_dossier.Hote("absent.avi")}) {
        CImageView vue;
        EXPECT_FALSE(vue.OuvreFilm(chemin.c_str())) << chemin;
        EXPECT_FALSE(vue.IsOuvert()) << chemin;
        EXPECT_TRUE(vue.IsFin()) << chemin;
    }
}

} // namespace
