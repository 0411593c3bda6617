// The OpenGL film view on a small picture film of whole, partial and tool-change frames:
// stepping both ways, going to a record rebuilds the picture from the last whole frame, the
// tool-change frames are found in turn, the film thread's step shows one frame in n, and a
// file that is no picture film is refused.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/settings/NCImageParam.h"
#include "ui/films/CImageView6.h"

namespace {

constexpr int L = 40, H = 20;
// The rectangle the partial frames repaint.
constexpr int X0 = 10, Y0 = 5, LR = 8, HR = 4;

using Couleur = std::array<BYTE, 3>;

// Red, green and blue all derive from the index, so each frame's colour can be told apart: 10
// gives {10, 245, 5}.
Couleur CouleurDe(int c) { return {BYTE(c), BYTE(255 - c), BYTE(c / 2)}; }

// Gives each test a new film in a temporary folder and a view set to read it, with a plan made
// current so that its record can be compared with the frame shown.
class CImageView6Test : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer is kept so that a test can change the image settings the view reads.
        m_simulation = new NCGammeSimulation;
        m_gamme.SetGammeSimulation(m_simulation);
        // The view is never handed the plan; it can only reach it as the current one, so this
        // comes before the view is used.
        SetGammeCourante(&m_gamme);
        EcritFilm();
        m_vue = std::make_unique<CImageView6>();
        m_vue->SetLieAuFichier(true);
        // The film on disk is essai.pic, so opening also depends on the view replacing the
        // extension of the name it is given.
        m_vue->SetNomImages(m_dossier.Win("essai.avi"));
    }
    void TearDown() override
    {
        // The view goes while a plan is still current; the global pointer is then cleared because
        // m_gamme ends with the fixture.
        m_vue.reset();
        SetGammeCourante(nullptr);
    }
    // Frames 1 (whole, colour 10), 5 (the rectangle in 20), 9 (tool change, whole, 30),
    // 12 (the rectangle in 40), 15 (tool change, whole, 50), then the last frame at 20.
    void EcritFilm()
    {
        ZBEtatNoyau k;
        ZBDemarreNoyau(k, nullptr);
        k.ZBPremiereEntreeLibre = 0;
        // Identity tables, so that a pixel written as c comes back from the film as CouleurDe(c).
        for (int i = 0; i < 256; ++i) k.ZBIndexPalette[i] = k.ZBIndexFilm[i] = i;
        for (int c : {10, 20, 30, 40, 50}) {
            const Couleur rgb = CouleurDe(c);
            k.ZBPaletteAffichage[c] = PALETTEENTRY{rgb[0], rgb[1], rgb[2], 0};
        }
        k.ZBNomFilm = m_dossier.Win("essai.pic").c_str();
        ZBImage* image = ZBCreeImage(k, L, H);
        ASSERT_NE(image, nullptr);
        // Paints over what the image already holds. With the rectangle asked for, only x 10 to 17
        // and y 5 to 8 change, so the image builds up in the same way as the film.
        const auto remplit = [&](int c, bool rectangle) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < L; ++x)
                    if (!rectangle || (x >= X0 && x < X0 + LR && y >= Y0 && y < Y0 + HR))
                        image->pixels[y * image->octetsLigne + x] = uint8_t(c);
        };
        ASSERT_EQ(ZBFilmCree(k), 0);
        const struct {
            int genre, numero, couleur;
            bool partielle;
        } trames[] = {{ZB_FILM_PREMIERE, 1, 10, false},
                      {ZB_FILM_PARTIELLE, 5, 20, true},
                      {ZB_FILM_CHANGEMENT_OUTIL, 9, 30, false},
                      {ZB_FILM_PARTIELLE, 12, 40, true},
                      {ZB_FILM_CHANGEMENT_OUTIL, 15, 50, false}};
        for (const auto& t : trames) {
            remplit(t.couleur, t.partielle);
            // A partial frame stores only its rectangle, the others the whole L by H area.
            ASSERT_EQ(t.partielle ? ZBEcritImageCompressee(k, t.genre, t.numero, X0, Y0, LR, HR, image)
                                  : ZBEcritImageCompressee(k, t.genre, t.numero, 0, 0, L, H, image),
                      0);
        }
        // The closing frame, numbered 20, shows what the screen image holds, here colour 50
        // everywhere. The image must therefore be set before the film is closed.
        k.ZBImageEcran = image;
        ASSERT_EQ(ZBFilmFerme(k, 20), 0);
        // Cleared before the image is freed, so that the kernel keeps no pointer to it.
        k.ZBImageEcran = nullptr;
        ZBLibereImage(&image);
        ZBFinNoyau(k);
    }
    // The colours shown outside and inside the rectangle.
    Couleur Dehors() const { return Pixel(1, 1); }
    // (11, 6) lies in the rectangle and (1, 1) outside it. Together they tell which partial frame
    // was painted and over which whole one.
    Couleur Dedans() const { return Pixel(X0 + 1, Y0 + 1); }
    Couleur Pixel(int x, int y) const
    {
        BYTE bgr[3];
        m_vue->GetCouleur(x, y, bgr);
        // The view gives blue first; the order is reversed to compare with CouleurDe.
        return {bgr[2], bgr[1], bgr[0]};
    }
    UINT RecordGamme() const { return m_gamme.GetIndiceCourant().GetNumero(); }

    DossierTemporaire m_dossier;
    NCGammeSelection m_gamme;
    NCGammeSimulation* m_simulation = nullptr;
    std::unique_ptr<CImageView6> m_vue;
};

} // namespace

TEST_F(CImageView6Test, StepsBothWaysRebuildingPartialFramesAndThePlanFollows)
{
    ASSERT_TRUE(m_vue->OuvreImages());
    EXPECT_EQ(m_vue->GetNumeros(), (std::vector<int>{1, 5, 9, 12, 15, 20}));
    ASSERT_NE(m_vue->GetRaster(), nullptr);
    EXPECT_EQ(m_vue->GetRaster()->largeur, L) << "bound to its file, the raster takes the film's size";
    EXPECT_EQ(m_vue->GetPosition(), 1);
    EXPECT_EQ(RecordGamme(), 1u);
    EXPECT_EQ(Dehors(), CouleurDe(10));

    ASSERT_TRUE(m_vue->ImageSuivante());
    EXPECT_EQ(m_vue->GetPosition(), 5);
    EXPECT_EQ(RecordGamme(), 5u);
    EXPECT_EQ(Dedans(), CouleurDe(20)) << "the partial frame paints its rectangle";
    EXPECT_EQ(Dehors(), CouleurDe(10)) << "over what the whole frame left";
    ASSERT_TRUE(m_vue->ImagePrecedente());
    EXPECT_EQ(m_vue->GetPosition(), 1);
    EXPECT_EQ(Dedans(), CouleurDe(10)) << "going back rebuilds the picture";
    EXPECT_FALSE(m_vue->ImagePrecedente()) << "nothing before the first frame";
    // The refused step leaves the position as it was.
    EXPECT_EQ(m_vue->GetPosition(), 1);
}

TEST_F(CImageView6Test, GoingToARecordShowsTheLastFrameAtOrBeforeIt)
{
    ASSERT_TRUE(m_vue->OuvreImages());
    // Record 13 falls between frames 12 and 15: whole frame 9 gives 30 outside, and frame 12
    // paints 40 inside. Records 0 and 100 lie beyond the ends and show the first and last frames.
    // The list also goes backwards, from 13 to 4, so a picture left by the previous case cannot
    // pass for a rebuilt one.
    const struct {
        UINT record;
        int position;
        int dehors, dedans;
    } cas[] = {{0, 1, 10, 10}, {7, 5, 10, 20}, {9, 9, 30, 30}, {13, 12, 30, 40}, {4, 1, 10, 10}, {100, 20, 50, 50}};
    for (const auto& c : cas) {
        m_vue->AllerAuRecord(c.record);
        EXPECT_EQ(m_vue->GetPosition(), c.position) << c.record;
        EXPECT_EQ(Dehors(), CouleurDe(c.dehors)) << c.record;
        EXPECT_EQ(Dedans(), CouleurDe(c.dedans)) << c.record;
    }
    // Opening the film set the plan to record 1, and none of the jumps above has changed it.
    EXPECT_EQ(RecordGamme(), 1u) << "the caller moved the plan, not the view";
}

// A search for a tool change goes on from the frame shown, so repeated calls move from 1 to 9 and
// then 15, while a search for ZB_FILM_PREMIERE returns to the start from any position.
TEST_F(CImageView6Test, TheToolChangeFramesAreFoundInTurn)
{
    ASSERT_TRUE(m_vue->OuvreImages());
    ASSERT_TRUE(m_vue->CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL));
    EXPECT_EQ(m_vue->GetPosition(), 9);
    EXPECT_EQ(RecordGamme(), 9u);
    EXPECT_EQ(Dehors(), CouleurDe(30));
    ASSERT_TRUE(m_vue->CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL));
    EXPECT_EQ(m_vue->GetPosition(), 15);
    ASSERT_TRUE(m_vue->CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL));
    EXPECT_EQ(m_vue->GetPosition(), 20) << "after the last tool change, the film's last picture";
    EXPECT_FALSE(m_vue->CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL)) << "then nothing";
    EXPECT_EQ(m_vue->GetPosition(), 20);
    ASSERT_TRUE(m_vue->CherchePremiere(ZB_FILM_PREMIERE));
    EXPECT_EQ(m_vue->GetPosition(), 1) << "back to the first";
}

TEST_F(CImageView6Test, TheFilmThreadsStepShowsOneFrameInN)
{
    ASSERT_TRUE(m_vue->OuvreImages());
    NCImageParam& images = *m_simulation->GetImageParam();
    // With one frame in 3, the step from index 0 of {1, 5, 9, 12, 15, 20} lands on index 3, frame
    // 12. The next would be index 6, past the end, so the last frame, 20, is shown instead. With
    // the option off, n = 3 has no effect.
    const struct {
        bool chaqueNieme;
        unsigned int n;
        std::vector<int> positions; // after each step, until none is left
    } cas[] = {{false, 3, {5, 9, 12, 15, 20}}, {true, 3, {12, 20}}, {true, 1, {5, 9, 12, 15, 20}}};
    for (const auto& c : cas) {
        images.SetPasImage(c.chaqueNieme);
        images.SetValeurPasImage(c.n);
        // The previous case ran to the end of the film, so each case goes back to frame 1 first.
        ASSERT_TRUE(m_vue->CherchePremiere(ZB_FILM_PREMIERE));
        std::vector<int> vues;
        while (m_vue->Suivante()) vues.push_back(m_vue->GetPosition());
        EXPECT_EQ(vues, c.positions) << c.chaqueNieme << " " << c.n;
    }
}

TEST_F(CImageView6Test, AFileThatIsNoPictureFilmIsRefused)
{
    // This file exists under the right extension but holds only text; absent.avi below has no
    // picture file at all.
    m_dossier.Ecrit("autre.pic", std::string(64, 'x'));
    m_vue->SetNomImages(m_dossier.Win("autre.lpg"));
    EXPECT_FALSE(m_vue->OuvreImages());
    EXPECT_FALSE(m_vue->IsOuvert());
    EXPECT_FALSE(m_vue->ImageSuivante());
    EXPECT_FALSE(m_vue->CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL));
    // With no film open this does nothing, and the plan stays at record 0.
    m_vue->AllerAuRecord(5);
    EXPECT_EQ(RecordGamme(), 0u);
    m_vue->SetNomImages(m_dossier.Win("absent.avi"));
    EXPECT_FALSE(m_vue->OuvreImages());
}
