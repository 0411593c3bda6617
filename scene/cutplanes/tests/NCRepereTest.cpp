// The displayable axis frame: its on-screen length whatever the zoom, its styles and passes,
// and its box.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCRepere.h"
#include "scene/gl/NCGL.h"

namespace {

class SceneRepere : public NCGL {
public:
    explicit SceneRepere(NCRepere& r) : m_r(r) {}
    bool IsCentreRotation() const override { return false; }
    bool IsRepereCoinAffiche() const override { return false; }
    void DessineScene() override { m_r.Dessiner(this); }
    bool GetBoite(NCVecteur3D& a, NCVecteur3D& b, int) override
    {
        a = NCVecteur3D(-50, -50, -50);
        b = NCVecteur3D(50, 50, 50);
        return true;
    }

private:
    NCRepere& m_r;
};

struct Image {
    int l, h;
    std::vector<BYTE> rgba;
    const BYTE* Pixel(int x, int y) const { return rgba.data() + 4 * (size_t(y) * size_t(l) + size_t(x)); }
    // Pixels of the row through y (and its neighbours) that are pure red.
    int Rouges(int y) const
    {
        int n = 0;
        for (int x = 0; x < l; ++x) {
            bool rouge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                const BYTE* q = Pixel(x, y + dy);
                rouge = rouge || (q[0] > 200 && q[1] < 60 && q[2] < 60);
            }
            n += rouge ? 1 : 0;
        }
        return n;
    }
};

TEST(NCRepereTest, AxesKeepTheirLengthOnScreenWhateverTheZoom)
{
    NCContexteGLHorsEcran contexte;
    constexpr int L = 240, H = 240;
    if (!contexte.Cree(L, H)) GTEST_SKIP() << contexte.GetErreur();
    NCRepere repere;
    SceneRepere scene(repere);
    scene.SetTaille(L, H);
    scene.VueDeDessus();
    std::vector<int> longueurs;
    for (const float zoom : {1.0f, 2.5f}) {
        SCOPED_TRACE(zoom);
        scene.SetZoom(zoom);
        scene.Redessine();
        glFinish();
        Image image{L, H, {}};
        ASSERT_TRUE(contexte.LitPixels(image.rgba));
        const NCVecteur3D o = scene.SceneVersFenetre(NCVecteur3D(0, 0, 0));
        // The X axis is size x pixel size long in the scene.
        const NCVecteur3D x = scene.SceneVersFenetre(NCVecteur3D(80 * scene.GetTaillePixel(), 0, 0));
        longueurs.push_back(image.Rouges(int(std::lround(o.y))));
        EXPECT_NEAR(longueurs.back(), x.x - o.x, 3);
    }
    EXPECT_NEAR(longueurs[0], longueurs[1], 2);
    // Size 80 draws axes of 40 pixels.
    EXPECT_NEAR(longueurs[0], 40, 2);
    // Another style, one nothing draws, and the transparent pass draw no red axis.
    for (const int style : {2, 7}) {
        repere.SetStyle(style);
        scene.Redessine();
        glFinish();
        Image image{L, H, {}};
        ASSERT_TRUE(contexte.LitPixels(image.rgba));
        const NCVecteur3D o = scene.SceneVersFenetre(NCVecteur3D(0, 0, 0));
        EXPECT_EQ(image.Rouges(int(std::lround(o.y))), 0) << style;
    }
}

TEST(NCRepereTest, TheBoxSpansTwiceTheSizeAboutTheOrigin)
{
    NCRepere repere;
    NCVecteur3D a, b;
    ASSERT_TRUE(repere.GetExtremites(a, b, false));
    EXPECT_FLOAT_EQ(a.x, -160);
    EXPECT_FLOAT_EQ(b.z, 160);
    NCRepere3D place;
    place.SetOrigine(NCVecteur3D(10, 0, 0));
    repere.SetPosition(place);
    ASSERT_TRUE(repere.GetExtremites(a, b, true));
    EXPECT_FLOAT_EQ(a.x, -150);
    EXPECT_FLOAT_EQ(b.x, 170);
}

} // namespace
