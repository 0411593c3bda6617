// The stock's drawing in a scene: cut by its planes of the cut appearance, and capped, only
// where the scene allows cut display.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "machine/state/NCAttributMep.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/tests/VueEclairee.h"
#include "scene/sets/NCBrut.h"

namespace {

int Vert(DWORD p) { return int((p >> 8) & 0xFF); }

TEST(DessinBrutTest, AStockIsDrawnCutAndCappedByItsCutPlanesOnlyWhereTheSceneAllowsIt)
{
    NCContexteGLHorsEcran contexte;
    if (!contexte.Cree(32, 32)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    NCGL scene;
    scene.SetTaille(32, 32);
    scene.SetEtendueVue(20.0f);
    NCBrut brut;
    brut.AjouteBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    brut.SetCouleur(NCCouleur(255, 0, 0));
    NCAttributBrut attribut;
    attribut.SetObjet(&brut);
    attribut.SetActif(true);
    attribut.SetTypeAff(0, 2);
    NCPlansCoupe plan(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    plan.SetCouleur(NCCouleur(0, 255, 0));
    *brut.GetPlansCoupe().AjouteElement() = &plan;

    const struct {
        bool autorisee;
        int aspect;
        bool coupe;
    } cas[] = {
        {false, 0, false}, // no cut display: the whole stock
        {true, 0, true},   // the half x > 0 removed, the cut capped in the plane's green
        {true, 1, false},  // a section appearance is the kit's: the stock stays whole
    };
    for (const auto& c : cas) {
        plan.SetAspect(c.aspect);
        scene.SetCoupeAutorisee(c.autorisee);
        // From above: x > 0 is the removed half.
        PrepareVueEclairee(32, -10, 10, -10, 10);
        glEnable(GL_DEPTH_TEST);
        attribut.Dessiner(&scene);
        glFinish();
        EXPECT_EQ(contexte.LitPixel(21, 16) == 0u, c.coupe) << c.autorisee << "/" << c.aspect;
        EXPECT_NE(contexte.LitPixel(11, 16), 0u) << c.autorisee << "/" << c.aspect;
        // From +X the cut face shows the cap.
        PrepareVueEclairee(32, -10, 10, -10, 10);
        glEnable(GL_DEPTH_TEST);
        glRotatef(-70.0f, 0, 1, 0);
        attribut.Dessiner(&scene);
        glFinish();
        EXPECT_EQ(Vert(contexte.LitPixel(16, 16)) > 100, c.coupe) << c.autorisee << "/" << c.aspect;
        // The planes cut this stock only.
        EXPECT_EQ(scene.GetListePlansCoupe().GetPremier(), nullptr);
    }
    brut.GetPlansCoupe().Vide();
}

} // namespace
