// The scene drawn into a buffer of its own for reading back: the depth read is the scene's
// whatever the window's buffers hold, and the window is left as it was.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QTest>
#include <QWindow>

#include "platform/gl/NCContexteGL.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/NCGL.h"
#include "ui/gl/CGLWnd.h"
#include "ui/gl/NCDessinHorsFenetre.h"

namespace {

// A green square over the middle half of the window, at depth 0.5, unlit.
class SceneCarre : public NCGL {
public:
    void DessineScene() override
    {
        if (m_nModeAffichage != 0) return;
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor3ub(0, 255, 0);
        glBegin(GL_QUADS);
        glVertex3f(-0.5f, -0.5f, 0.0f);
        glVertex3f(0.5f, -0.5f, 0.0f);
        glVertex3f(0.5f, 0.5f, 0.0f);
        glVertex3f(-0.5f, 0.5f, 0.0f);
        glEnd();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
    }
};

class FenetreCarre : public CGLWnd {
public:
    SceneCarre scene;
    ~FenetreCarre() override { DestroyWindow(); }
    NCGL& GetScene() override { return scene; }
    int GetObjetScene() const override { return 0; }
};

class DessinHorsFenetreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique);
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "hote", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 260, 220, nullptr, nullptr));
        ASSERT_TRUE(fenetre.Create(nullptr, "gl", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 180), &parent, 7));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.GetWidget()));
    }
    void TearDown() override { InstalleFabriqueContexteGL(nullptr); }
    CWnd parent;
    FenetreCarre fenetre;
};

} // namespace

TEST_F(DessinHorsFenetreTest, ReadsGiveTheScenesDrawingAndLeaveTheWindowAsItWas)
{
    SceneCarre& scene = fenetre.scene;
    scene.ActiveContexte();
    ASSERT_TRUE(IsContexteGLCourant());
    const int l = scene.GetLargeur(), h = scene.GetHauteur();
    ASSERT_GT(l, 8);
    ASSERT_GT(h, 8);
    // The window's buffers hold something else, as after a swap or under another window.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    GLint avant = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &avant);
    {
        NCDessinHorsFenetre dessin(scene);
        EXPECT_FALSE(dessin.IsDessine());
        EXPECT_EQ(dessin.LitProfondeur(l / 2, h / 2), 1.0f) << "nothing drawn yet";
        ASSERT_TRUE(dessin.Dessine());
        EXPECT_TRUE(scene.IsPresentation()) << "shown again once drawn";
        ASSERT_EQ(dessin.GetLargeur(), l);
        ASSERT_EQ(dessin.GetHauteur(), h);
        EXPECT_NEAR(dessin.LitProfondeur(l / 2, h / 2), 0.5f, 0.001f);
        struct Cas {
            int x, y;
        };
        for (const Cas& c : {Cas{1, 1}, Cas{l - 2, h - 2}, Cas{-1, 0}, Cas{0, h}})
            EXPECT_EQ(dessin.LitProfondeur(c.x, c.y), 1.0f) << c.x << ", " << c.y;
    }
    GLint apres = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &apres);
    EXPECT_EQ(apres, avant);
    EXPECT_TRUE(scene.IsPresentation());
    // Neither drawn into nor swapped: the window still holds its red.
    BYTE p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(l / 2, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    EXPECT_EQ(int(p[0]), 255);
    EXPECT_EQ(int(p[1]), 0);
}
