#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

namespace {

// A scene of a fixed box that counts its redraws and view changes.
class SceneBoite : public NCGL {
public:
    NCVecteur3D min{-10, -20, -5}, max{30, 20, 15};
    int avant = 0, apres = 0;
    bool encore = false;
    bool GetBoite(NCVecteur3D& a, NCVecteur3D& b, int) override
    {
        a = min;
        b = max;
        return true;
    }
    bool AvantChangementVue() override
    {
        ++avant;
        return true;
    }
    bool ApresChangementVue() override
    {
        ++apres;
        return encore;
    }
};

void ExpectProche(const NCVecteur3D& a, const NCVecteur3D& b, float tol = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class NCGLVueModeleTest : public testing::Test {
protected:
    NCContexteGLHorsEcran contexte;
    SceneBoite scene;
    void SetUp() override
    {
        if (!contexte.Cree(64, 64)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    }
    // The orthographic box of the current projection (left, right, bottom, top).
    void Boite(float& l, float& r, float& b, float& t)
    {
        const float* p = scene.GetMatriceProjectionGL();
        l = (-1 - p[12]) / p[0];
        r = (1 - p[12]) / p[0];
        b = (-1 - p[13]) / p[5];
        t = (1 - p[13]) / p[5];
    }
};

TEST_F(NCGLVueModeleTest, OrthographicBoxFollowsTheZoomAndTheWindowsLongerSide)
{
    struct Cas {
        int l, h;
        float gauche, droite, bas, haut;
    } cas[] = {{800, 400, -20, 20, -10, 10}, {400, 800, -10, 10, -20, 20}, {500, 500, -10, 10, -10, 10}};
    for (const Cas& c : cas) {
        scene.SetTaille(c.l, c.h);
        scene.GetVue().m_fZoom = 10.0f;
        scene.AppliqueVue(true);
        float l, r, b, t;
        Boite(l, r, b, t);
        EXPECT_NEAR(l, c.gauche, 1e-3) << c.l << "x" << c.h;
        EXPECT_NEAR(r, c.droite, 1e-3);
        EXPECT_NEAR(b, c.bas, 1e-3);
        EXPECT_NEAR(t, c.haut, 1e-3);
    }
    // Depth: three scene radii on each side (the box's half diagonal is 30).
    const float* p = scene.GetMatriceProjectionGL();
    EXPECT_NEAR(-2.0f / p[10], 180.0f, 1e-2);
    // The pixel size is the zoom over the smaller side.
    EXPECT_FLOAT_EQ(scene.GetTaillePixel(), 10.0f / 500.0f);
}

TEST_F(NCGLVueModeleTest, StandardViewsShowTheirAxesCentreTheSceneAndAreFitted)
{
    scene.SetTaille(200, 100);
    const int redessins = scene.GetNombreRedessins();
    scene.VueDeFace();
    EXPECT_TRUE(scene.GetVue().m_bAjustee);
    EXPECT_FLOAT_EQ(scene.GetVue().m_fZoom, 30.0f);
    EXPECT_EQ(scene.GetNombreRedessins(), redessins + 1);
    EXPECT_EQ(scene.avant, 1);
    EXPECT_EQ(scene.apres, 1);
    const NCRepere3D& o = scene.GetVue().m_repereObservateur;
    // The box centre (10, 0, 5) at the eye origin; scene X to the right, scene Z up.
    ExpectProche(o.TransformePoint(NCVecteur3D(10, 0, 5)), NCVecteur3D(0, 0, 0));
    ExpectProche(o.TourneVecteur(NCVecteur3D(1, 0, 0)), NCVecteur3D(1, 0, 0));
    ExpectProche(o.TourneVecteur(NCVecteur3D(0, 0, 1)), NCVecteur3D(0, 1, 0));
    scene.VueDeCote();
    ExpectProche(scene.GetVue().m_repereObservateur.TourneVecteur(NCVecteur3D(0, 1, 0)), NCVecteur3D(1, 0, 0));
    scene.VueDeDessus();
    ExpectProche(scene.GetVue().m_repereObservateur.TourneVecteur(NCVecteur3D(0, 1, 0)), NCVecteur3D(0, 1, 0));

    // A view change that asks for one more redraw gets it.
    scene.encore = true;
    const int avantIso = scene.GetNombreRedessins();
    scene.VueIsometrique();
    EXPECT_EQ(scene.GetNombreRedessins(), avantIso + 2);
    // The viewer looks from (1, -1, 1) towards the scene, scene Z up.
    const NCRepere3D& iso = scene.GetVue().m_repereObservateur;
    ExpectProche(iso.TourneVecteur(NCVecteur3D(0.5773500f, -0.5773500f, 0.5773500f)), NCVecteur3D(0, 0, 1));
    EXPECT_NEAR(iso.TourneVecteur(NCVecteur3D(1, 1, 0)).y, 0.0f, 1e-4);
    EXPECT_GT(iso.TourneVecteur(NCVecteur3D(0, 0, 1)).y, 0.8f);
}

TEST_F(NCGLVueModeleTest, AnUnfittedViewBecomesIsometricAtItsFirstRedrawAndAnEmptySceneGetsZoomOne)
{
    scene.SetTaille(100, 100);
    EXPECT_FALSE(scene.GetVue().m_bAjustee);
    scene.AjusteEtRedessine();
    EXPECT_TRUE(scene.GetVue().m_bAjustee);
    EXPECT_FLOAT_EQ(scene.GetVue().m_fZoom, 30.0f);
    // Already fitted: only redrawn, the view kept.
    scene.GetVue().m_fZoom = 12.0f;
    const int redessins = scene.GetNombreRedessins();
    scene.AjusteEtRedessine();
    EXPECT_EQ(scene.GetNombreRedessins(), redessins + 1);
    EXPECT_FLOAT_EQ(scene.GetVue().m_fZoom, 12.0f);

    scene.min = scene.max = NCVecteur3D(1, 1, 1);
    scene.AjusteVue();
    EXPECT_FLOAT_EQ(scene.GetVue().m_fZoom, 1.0f);
}

TEST_F(NCGLVueModeleTest, WindowPointsGoToTheSceneAndBack)
{
    scene.SetTaille(200, 100);
    scene.VueDeDessus();
    scene.AppliqueVue(true);
    // The window centre is the scene centre in the XY plane; the top left corner lies at
    // -2 zoom to the left and +zoom up of it (zoom 30, aspect 2).
    const NCVecteur3D centre = scene.FenetreVersScene(NCVecteur3D(100, 50, 0));
    EXPECT_NEAR(centre.x, 10.0f, 1e-2);
    EXPECT_NEAR(centre.y, 0.0f, 1e-2);
    const NCVecteur3D coin = scene.FenetreVersScene(NCVecteur3D(0, 0, 0));
    EXPECT_NEAR(coin.x, 10.0f - 60.0f, 1e-2);
    EXPECT_NEAR(coin.y, 30.0f, 1e-2);
    ExpectProche(scene.SceneVersFenetre(NCVecteur3D(25, -5, 5)) * 1.0f,
                 scene.SceneVersFenetre(scene.FenetreVersScene(scene.SceneVersFenetre(NCVecteur3D(25, -5, 5)))));
    const NCVecteur3D f = scene.SceneVersFenetre(NCVecteur3D(10, 0, 5));
    EXPECT_NEAR(f.x, 100.0f, 1e-2);
    EXPECT_NEAR(f.y, 50.0f, 1e-2);
}

TEST_F(NCGLVueModeleTest, FittingKeepsTheOrientationAndLeavesTheFittedFlag)
{
    scene.SetTaille(100, 100);
    scene.VueDeFace();
    scene.GetVue().m_bAjustee = false;
    scene.AjusteVueSur(NCVecteur3D(1, 2, 3), 7.0f);
    EXPECT_FALSE(scene.GetVue().m_bAjustee);
    EXPECT_FLOAT_EQ(scene.GetVue().m_fZoom, 7.0f);
    const NCRepere3D& o = scene.GetVue().m_repereObservateur;
    ExpectProche(o.TransformePoint(NCVecteur3D(1, 2, 3)), NCVecteur3D());
    ExpectProche(o.TourneVecteur(NCVecteur3D(0, 0, 1)), NCVecteur3D(0, 1, 0));
}

} // namespace
