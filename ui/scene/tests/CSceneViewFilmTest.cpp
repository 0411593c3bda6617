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
};

} // namespace

TEST_F(SceneFilm, EveryFrameHasTheSurfaceSizeAndShowsTheSceneToItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    CScene& scene = vue->GetScene();
    scene.VueIsometrique();
    const std::string chemin = m_dossier.Hote("scene.avi");
    ASSERT_TRUE(vue->DemarreFilm(chemin.c_str()));
    const int l = scene.GetLargeur(), h = scene.GetHauteur();
    std::vector<Attendue> attendues{Scene()};
    // Another view drawn, then the same frame taken twice, as a run's last step and its end
    // give it.
    scene.AjusteVueSur(scene.GetCentreScene(), scene.GetVue().m_fZoom * 0.5f);
    scene.Redessine();
    for (unsigned drapeaux : {1u, 2u}) {
        vue->AjouteImageFilm(drapeaux);
        attendues.push_back(Scene());
    }
    vue->ArreteFilm();

    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, chemin.c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM video = nullptr;
    ASSERT_EQ(AVIFileGetStream(f, &video, streamtypeVIDEO, 0), AVIERR_OK);
    ASSERT_EQ(AVIStreamLength(video), LONG(attendues.size()));
    PGETFRAME images = AVIStreamGetFrameOpen(video, nullptr);
    for (size_t k = 0; k < attendues.size(); ++k) {
        const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(images, LONG(k)));
        ASSERT_NE(b, nullptr) << k;
        ASSERT_EQ(b->biWidth, l) << k;
        ASSERT_EQ(b->biHeight, h) << k;
        // Motion-JPEG shifts a colour by a few units; a black band is a hundred off the
        // background.
        const Attendue& a = attendues[k];
        EXPECT_LT(EcartBords(reinterpret_cast<const BYTE*>(b + 1), l, h, a.image, a.largeur, a.hauteur), 6.0)
            << "frame " << k;
    }
    AVIStreamGetFrameClose(images);
    AVIStreamRelease(video);
    AVIFileRelease(f);
}
