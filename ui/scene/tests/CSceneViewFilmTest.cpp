// The film of a scene view under the window layer's test display: every frame has the size of
// the view's OpenGL surface and shows what the scene drew, to its edges.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <vector>

#include "platform/vfw/WinVfw.h"
#include "scene/films/FilmImages.h"
#include "scene/gl/EcritImage.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class SceneFilm : public SimulationSceneEssai {
protected:
    // The scene's picture as the film stores one: BGR rows, the bottom row first.
    std::vector<BYTE> ImageScene()
    {
        CScene& scene = vue->GetScene();
        scene.ActiveContexte();
        return LitImageContexte(scene.GetLargeur(), scene.GetHauteur());
    }
    // The mean difference of the colour bytes between a film frame and the scene's picture,
    // their top left corners laid on each other, along the edges of the part they share (rows
    // and columns within 3 pixels of each side).
    static double EcartBords(const BYTE* image, int l, int h, const std::vector<BYTE>& scene, int ls, int hs)
    {
        const int lc = std::min(l, ls), hc = std::min(h, hs);
        long somme = 0, nombre = 0;
        for (int t = 0; t < hc; ++t)
            for (int x = 0; x < lc; ++x) {
                if (x > 2 && x < lc - 3 && t > 2 && t < hc - 3) continue;
                const BYTE* f = image + size_t(h - 1 - t) * size_t(PasLigne24(l)) + size_t(3 * x);
                const BYTE* s = scene.data() + size_t(hs - 1 - t) * size_t(PasLigneImage(ls)) + size_t(3 * x);
                for (int c = 0; c < 3; ++c) somme += std::abs(int(f[c]) - int(s[2 - c]));
                nombre += 3;
            }
        return double(somme) / double(nombre);
    }
    struct Attendue {
        std::vector<BYTE> image;
        int largeur, hauteur;
    };
    Attendue Scene()
    {
        CScene& scene = vue->GetScene();
        return {ImageScene(), scene.GetLargeur(), scene.GetHauteur()};
    }
    // The sample plan's scene in an isometric view starts a film there; its first frame is
    // the scene's picture.
    void DemarreFilm(const char* nom)
    {
        ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
        CScene& scene = vue->GetScene();
        scene.VueIsometrique();
        m_chemin = m_dossier.Hote(nom);
        ASSERT_TRUE(vue->DemarreFilm(m_chemin.c_str()));
        m_largeur = scene.GetLargeur();
        m_hauteur = scene.GetHauteur();
        m_attendues = {Scene()};
    }
    // The film stopped: one frame an expected picture, each of the film's first size and
    // showing its picture to the edges of the part they share.
    void VerifieFilm()
    {
        vue->ArreteFilm();
        PAVIFILE f = nullptr;
        ASSERT_EQ(AVIFileOpen(&f, m_chemin.c_str(), OF_READ, nullptr), AVIERR_OK);
        PAVISTREAM video = nullptr;
        ASSERT_EQ(AVIFileGetStream(f, &video, streamtypeVIDEO, 0), AVIERR_OK);
        ASSERT_EQ(AVIStreamLength(video), LONG(m_attendues.size()));
        PGETFRAME images = AVIStreamGetFrameOpen(video, nullptr);
        for (size_t k = 0; k < m_attendues.size(); ++k) {
            const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(images, LONG(k)));
            ASSERT_NE(b, nullptr) << k;
            ASSERT_EQ(b->biWidth, m_largeur) << k;
            ASSERT_EQ(b->biHeight, m_hauteur) << k;
            // Motion-JPEG shifts a colour by a few units; a black band is a hundred off the
            // background.
            const Attendue& a = m_attendues[k];
            EXPECT_LT(
                EcartBords(reinterpret_cast<const BYTE*>(b + 1), m_largeur, m_hauteur, a.image, a.largeur, a.hauteur),
                6.0)
                << "frame " << k;
        }
        AVIStreamGetFrameClose(images);
        AVIStreamRelease(video);
        AVIFileRelease(f);
    }

    std::string m_chemin;
    int m_largeur = 0, m_hauteur = 0;
    std::vector<Attendue> m_attendues;
};

} // namespace

TEST_F(SceneFilm, EveryFrameHasTheSurfaceSizeAndShowsTheSceneToItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(DemarreFilm("scene.avi"));
    CScene& scene = vue->GetScene();
    // Another view drawn, then the same frame taken twice, as a run's last step and its end
    // give it.
    scene.AjusteVueSur(scene.GetCentreScene(), scene.GetVue().m_fZoom * 0.5f);
    scene.Redessine();
    for (unsigned drapeaux : {1u, 2u}) {
        vue->AjouteImageFilm(drapeaux);
        m_attendues.push_back(Scene());
    }
    VerifieFilm();
}

TEST_F(SceneFilm, AFrameTakenAfterAResizeShowsTheSceneDrawnAtTheNewSize)
{
    ASSERT_NO_FATAL_FAILURE(DemarreFilm("redimensionne.avi"));
    CScene& scene = vue->GetScene();
    // The view made 40 pixels lower, as a progress bar shown beside it does during a run.
    CRect client;
    vue->GetWindowRect(&client);
    vue->GetParent()->ScreenToClient(&client);
    vue->MoveWindow(client.left, client.top, client.Width(), client.Height() - 40);
    Attend(50);
    ASSERT_EQ(scene.GetHauteur(), m_hauteur - 40);
    // A resized surface holds no picture until the scene draws again (its contents are
    // undefined; the test display happens to keep the old pixels, so they are cleared here).
    scene.ActiveContexte();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    vue->AjouteImageFilm(1);
    // What the frame should show: the scene drawn at the new size.
    scene.Redessine();
    m_attendues.push_back(Scene());
    VerifieFilm();
}
