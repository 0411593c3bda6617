// The machine-zero marker drawn off-screen: the same size on the screen at every zoom.
#include "machine/records/ObjetZeroMachine.h"

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <vector>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/tests/EmpreinteImage.h"

namespace {

constexpr int L = 160, H = 120;

// A scene of the marker alone inside a 1000-unit box.
class SceneZero : public NCGL {
public:
    NCConsult::ObjetZeroMachine zero;
    // Switched off for one image, so that the same scene also supplies the background the marker
    // is compared against.
    bool avecZero = true;
    void DessineScene() override
    {
        if (avecZero) zero.Dessiner(this);
    }
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int) override
    {
        // The box is constant, so the framing does not depend on whether the marker is drawn or
        // how large it is.
        minimum = NCVecteur3D(-500, -500, -500);
        maximum = NCVecteur3D(500, 500, 500);
        return true;
    }
    bool IsRepereCoinAffiche() const override { return false; }
};

TEST(ObjetZeroMachine, KeepsItsSizeOnTheScreenAtEveryZoom)
{
    NCContexteGLHorsEcran contexte;
    // Without an off-screen context the test is reported as skipped, not failed.
    if (!contexte.Cree(L, H)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    SceneZero scene;
    scene.SetTaille(L, H);
    scene.VueDeDessus();
    const auto image = [&] {
        scene.Redessine();
        // Waits until drawing has completed before the pixels are read back.
        glFinish();
        std::vector<BYTE> rgba;
        EXPECT_TRUE(contexte.LitPixels(rgba));
        return rgba;
    };
    scene.avecZero = false;
    const std::vector<BYTE> fond = image();
    scene.avecZero = true;
    const Empreinte proche = Differences(image(), fond, L, H);
    EXPECT_GT(proche.nombre, 200);
    // Read after image() has drawn the marker, and kept as the reference for the second zoom.
    const float echelle = scene.zero.GetEchelleDessin();
    scene.SetZoom(scene.GetZoom() * 3.0f);
    const Empreinte loin = Differences(image(), fond, L, H);
    // Tripling the zoom value triples the drawing scale, which keeps the marker's extent in
    // pixels.
    EXPECT_NEAR(scene.zero.GetEchelleDessin(), echelle * 3.0f, echelle * 1e-3f) << "scaled by the pixel size";
    // The pixel count may differ by a tenth, rounded down: 255 pixels would allow 25.
    EXPECT_NEAR(loin.nombre, proche.nombre, proche.nombre / 10);
    // Nothing in the shadow-volume pass.
    scene.SetModeAffichage(22);
    scene.zero.Dessiner(&scene);
    EXPECT_NEAR(scene.zero.GetEchelleDessin(), echelle * 3.0f, echelle * 1e-3f);
}

} // namespace
