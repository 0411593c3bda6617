// The kit display of the scene under the window layer's test display: the sample plan cut
// by the kit engine is drawn by the kit alone in display mode 6, its groove read back from
// the window's depth buffer, and the live mode 3 renders again only when the view changed.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QTest>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/ui/CWinApp.h"
#include "platform/gl/NCContexteGL.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/NCGLVue.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCMultiDocTemplateScene.h"
#include "ui/frames/NCMultiDocTemplateView.h"
#include "ui/plan/CGammeView.h"
#include "ui/scene/CSceneView.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

// A point of the stock as the window shows it: pixel column and row from the top, and the
// depth the window's depth buffer holds there (0 near, 1 far).
struct PointFenetre {
    int x, y;
    float profondeur;
};

class SceneKit : public SimulationSceneEssai {
protected:
    // The sample plan with a scene window, cut to its end by the kit engine.
    void SimuleKit()
    {
        ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_KIT));
        // An isometric view on the 60 x 40 x 20 block.
        CScene& scene = vue->GetScene();
        scene.VueIsometrique();
        NCAttribut* brut = scene.GetEtat()->GetBruts().Element(0);
        centre = scene.GetEtat()->GetRepereVue(&scene).TransformePoint(
            brut->GetRepereGlobal().TransformePoint(NCVecteur3D(20, 10, -10)));
        scene.AjusteVueSur(centre, 40.0f);
    }
    // Where the stock's point (in the stock's own frame) falls in the window of the scene's
    // current view.
    PointFenetre Projette(const NCVecteur3D& pointBrut)
    {
        CScene& scene = vue->GetScene();
        NCAttribut* brut = scene.GetEtat()->GetBruts().Element(0);
        const NCVecteur3D p =
            scene.GetEtat()->GetRepereVue(&scene).TransformePoint(brut->GetRepereGlobal().TransformePoint(pointBrut));
        const float* m = scene.GetMatriceModeleGL();
        const float* pr = scene.GetMatriceProjectionGL();
        float oeil[4], clip[4];
        for (int l = 0; l < 4; ++l) oeil[l] = m[l] * p.x + m[4 + l] * p.y + m[8 + l] * p.z + m[12 + l];
        for (int l = 0; l < 4; ++l)
            clip[l] = pr[l] * oeil[0] + pr[4 + l] * oeil[1] + pr[8 + l] * oeil[2] + pr[12 + l] * oeil[3];
        const float l = float(scene.GetLargeur()), h = float(scene.GetHauteur());
        return {int((clip[0] / clip[3] + 1.0f) * 0.5f * l), int((1.0f - clip[1] / clip[3]) * 0.5f * h),
                (clip[2] / clip[3] + 1.0f) * 0.5f};
    }
    // The window's depth at a pixel (from the top).
    float Profondeur(int x, int y)
    {
        CScene& scene = vue->GetScene();
        scene.ActiveContexte();
        float d = -1.0f;
        glReadPixels(x, scene.GetHauteur() - 1 - y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
        return d;
    }
    // The pixels of the window that are not the background.
    int PixelsDessines()
    {
        CScene& scene = vue->GetScene();
        scene.ActiveContexte();
        const int l = scene.GetLargeur(), h = scene.GetHauteur();
        std::vector<float> d(size_t(l) * size_t(h));
        glReadPixels(0, 0, l, h, GL_DEPTH_COMPONENT, GL_FLOAT, d.data());
        int n = 0;
        for (float v : d) n += v < 1.0f ? 1 : 0;
        return n;
    }

    NCScriptBoites boites;
    NCVecteur3D centre; // the block's centre in the scene
};

} // namespace

TEST_F(SceneKit, TheKitDrawsTheCutStockWhereTheSceneShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(SimuleKit());
    CScene& scene = vue->GetScene();
    scene.SetMode(6);
    scene.Redessine();
    ASSERT_GT(PixelsDessines(), 100) << "the kit drew the stock (mode 6 draws no OpenGL model)";

    // The 10 mm cutter went twice round the 40 x 30 outline, 4 mm deep: its groove along
    // y = 0, the untouched top inside the outline.
    struct Cas {
        NCVecteur3D point;
        const char* quoi;
    };
    for (const Cas& c :
         {Cas{NCVecteur3D(20, 15, 0), "the top inside the outline"}, Cas{NCVecteur3D(20, 0, -4), "the groove's floor"},
          Cas{NCVecteur3D(-8, 15, 0), "the top outside the outline"}}) {
        const PointFenetre f = Projette(c.point);
        EXPECT_NEAR(Profondeur(f.x, f.y), f.profondeur, 0.0003f) << c.quoi;
    }
    // 4 mm along the view are about 0.001 of the depth range here.
    const PointFenetre dessus = Projette(NCVecteur3D(20, 0, 0));
    EXPECT_GT(Profondeur(dessus.x, dessus.y) - dessus.profondeur, 0.0007f) << "no material left above the groove";
}

TEST_F(SceneKit, TheLiveKitImageIsRenderedAgainOnlyWhenTheViewChanged)
{
    ASSERT_NO_FATAL_FAILURE(SimuleKit());
    CScene& scene = vue->GetScene();
    scene.SetMode(3);
    scene.Redessine();
    EXPECT_TRUE(scene.IsImageKitDessinee());
    EXPECT_FALSE(scene.IsImageKitPerimee());
    const int dessines = PixelsDessines();
    EXPECT_GT(dessines, 100);

    // Same view, image still good: the kit is not asked again (what the window holds, here
    // cleared behind the scene's back, stays).
    scene.ActiveContexte();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.Redessine();
    EXPECT_EQ(PixelsDessines(), 0);
    // Marked out of date, or with another view, it is drawn again.
    scene.Invalide();
    scene.Redessine();
    EXPECT_EQ(PixelsDessines(), dessines);
    scene.ActiveContexte();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.AjusteVueSur(centre, 30.0f);
    EXPECT_GT(PixelsDessines(), dessines) << "nearer, the stock covers more of the window";
}

TEST_F(SceneKit, WithoutASimulationThreadTheLiveModesDrawNothing)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    CScene& scene = vue->GetScene();
    for (int mode : {5, 6, 9}) {
        scene.SetMode(mode);
        scene.Redessine();
        EXPECT_FALSE(scene.IsImageKitDessinee()) << mode;
    }
}

TEST_F(SceneKit, ARapidCutRunShowsItsStockInTheViewItStartedWith)
{
    // Started from the plan as the program starts it, the run turns the scene to the table's
    // frame, and its screens (mode 9) draw in the view that frame gets.
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_COUPE_RAPIDE));
    CScene& scene = vue->GetScene();
    EXPECT_GT(scene.GetVue().m_fZoom, 0.0f) << "the run's view has no extent";
    scene.SetMode(9);
    scene.Redessine();
    // The view is fitted on the objects on the table, in the table's frame: the block's centre
    // lies in the middle of the window.
    const PointFenetre milieu = Projette(NCVecteur3D(20, 10, -10));
    EXPECT_NEAR(milieu.x, scene.GetLargeur() / 2, scene.GetLargeur() / 6);
    EXPECT_NEAR(milieu.y, scene.GetHauteur() / 2, scene.GetHauteur() / 6);
    struct Cas {
        NCVecteur3D point;
        const char* quoi;
    };
    for (const Cas& c : {Cas{NCVecteur3D(20, 15, 0), "the top inside the outline"},
                         Cas{NCVecteur3D(-8, 15, 0), "the top outside the outline"}}) {
        const PointFenetre f = Projette(c.point);
        ASSERT_TRUE(f.x >= 0 && f.x < scene.GetLargeur() && f.y >= 0 && f.y < scene.GetHauteur()) << c.quoi;
        // The depth range spans the machine here: 0.002 of it is about 1 mm.
        EXPECT_NEAR(Profondeur(f.x, f.y), f.profondeur, 0.002f) << c.quoi;
    }
}
