/*
 * Draws two lit triangles in a window through NCContexteGLFenetre and checks pixels, selection
 * hits, size, shared lists and the hand-over between threads. The fixture makes a new window for
 * each test, and the window makes its context while it is being created. Dessine and Choisit run
 * the same Projection and Triangles, once for pixels and once for hit records; Choisit reads the
 * viewport that Dessine set, so Dessine comes first. OpenGL calls act on the calling thread's
 * current context, so RendCourant has to precede them.
 */
#include "platform/ui/NCContexteGLFenetre.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <thread>

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"

namespace {

// A window with an OpenGL context that draws two lit triangles: a large red one at the back
// (name 1) and a smaller green one in front (name 2) drawn first, so only the depth test
// keeps it in front.
class CFenetreGLEssai : public CWnd {
public:
    NCContexteGLFenetre contexte{this};
    int peintures = 0;

    // The context member is built with the CWnd, before there is a window, so Cree waits until
    // here. Returning -1 makes CreateEx fail, and SetUp then prints GetErreur.
    int OnCreate(LPCREATESTRUCT lpcs) override
    {
        if (CWnd::OnCreate(lpcs) == -1) return -1;
        return contexte.Cree() ? 0 : -1;
    }
    // The count goes up even when Dessine returns early: it tells that a paint message came, not
    // that pixels changed. Echange is left out of Dessine, so tests that call Dessine directly
    // read the pixels before any exchange.
    void OnPaint()
    {
        CPaintDC dc(this);
        ++peintures;
        Dessine(false);
        contexte.Echange();
    }
    // glOrtho multiplies the current matrix, so the caller first loads the identity, with a pick
    // matrix over it for selection. The move by -5 puts green (z 0.5) 4.5 from the eye and red (z
    // -0.5) 5.5, giving depths (4.5 - 1) / 9 = 0.39 and 0.5.
    void Projection()
    {
        glMatrixMode(GL_PROJECTION);
        glOrtho(-1, 1, -1, 1, 1, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -5);
    }
    // Names count only in selection mode and are ignored when rendering. glLoadName replaces the
    // top of the name stack, so the caller must have pushed one, and it is an error between
    // glBegin and glEnd.
    void Triangles()
    {
        glLoadName(2);
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        glColor3f(0, 1, 0);
        glVertex3f(-0.4f, -0.4f, 0.5f);
        glVertex3f(0.4f, -0.4f, 0.5f);
        glVertex3f(0.0f, 0.4f, 0.5f);
        glEnd();
        glLoadName(1);
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        glColor3f(1, 0, 0);
        glVertex3f(-0.9f, -0.9f, -0.5f);
        glVertex3f(0.9f, -0.9f, -0.5f);
        glVertex3f(0.0f, 0.9f, -0.5f);
        glEnd();
    }
    void Dessine(bool)
    {
        if (!contexte.RendCourant()) return;
        glViewport(0, 0, contexte.GetLargeur(), contexte.GetHauteur());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        // The fourth value, 0, makes the light directional, so the translation that an earlier
        // Projection left in the modelview matrix does not move it.
        const GLfloat direction[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        // With lighting on, glColor3f has no effect unless the material follows it; both triangles
        // would come out the same grey.
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        Projection();
        glInitNames();
        glPushName(0);
        Triangles();
        glFinish();
    }
    // The names hit around (x, y) of the window, nearest first.
    std::vector<GLuint> Choisit(int x, int y)
    {
        std::vector<GLuint> noms;
        if (!contexte.RendCourant()) return noms;
        GLuint tampon[64] = {};
        // The buffer must be set before selection mode starts. A hit with one name takes four
        // entries (name count, nearest depth, farthest depth, name), so two triangles need at most
        // eight.
        glSelectBuffer(64, tampon);
        glRenderMode(GL_SELECT);
        GLint vue[4];
        glGetIntegerv(GL_VIEWPORT, vue);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Must be multiplied in before glOrtho, to narrow the view to 3 x 3 pixels. Window rows
        // count down and OpenGL's count up: in a viewport 96 high, y = 86 becomes 10.
        gluPickMatrix(x, vue[3] - y, 3, 3, vue);
        Projection();
        glInitNames();
        glPushName(0);
        Triangles();
        // Gives the number of hits, or -1 if the buffer overflowed; the loop then does not run and
        // the result is empty.
        const GLint coups = glRenderMode(GL_RENDER);
        std::vector<std::pair<GLuint, GLuint>> trouves;
        for (GLint i = 0, k = 0; i < coups; ++i) {
            const GLuint nombre = tampon[k];
            const GLuint zMin = tampon[k + 1];
            if (nombre > 0) trouves.emplace_back(zMin, tampon[k + 3]);
            k += 3 + int(nombre);
        }
        std::sort(trouves.begin(), trouves.end());
        for (const auto& t : trouves) noms.push_back(t.second);
        return noms;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetreGLEssai, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

class NCContexteGLFenetreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            fenetre.CreateEx(0, nullptr, "gl", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 96, 96, nullptr, nullptr))
            << fenetre.contexte.GetErreur();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.GetWidget()));
        // Off screen there is no surface to wait for; otherwise it is a window of its own, whose
        // exposure is awaited besides the widget's.
        if (QWindow* surface = fenetre.contexte.GetSurface()) {
            ASSERT_TRUE(AttendQue([&] { return surface->isExposed(); }));
        }
    }
    CFenetreGLEssai fenetre;
};

TEST_F(NCContexteGLFenetreTest, DrawsALitDepthTestedTriangleAndReadsItBack)
{
    // A display gives the window its own QWindow surface; without one the context is off screen.
    EXPECT_EQ(fenetre.contexte.IsHorsEcran(), QGuiApplication::platformName() == QLatin1String("offscreen"));
    EXPECT_EQ(fenetre.contexte.GetSurface() != nullptr, !fenetre.contexte.IsHorsEcran());
    fenetre.Dessine(false);
    const int l = fenetre.contexte.GetLargeur(), h = fenetre.contexte.GetHauteur();
    ASSERT_GE(l, 64);
    ASSERT_GE(h, 64);
    // The centre is the green triangle in front, though drawn first; lit, it is bright.
    const DWORD centre = fenetre.contexte.LitPixel(l / 2, h / 2);
    // A pixel is read as 0xRRGGBB. The bounds leave room for the lighting instead of asking for an
    // exact 255.
    EXPECT_GT((centre >> 8) & 0xFF, 150u) << std::hex << centre;
    EXPECT_LT((centre >> 16) & 0xFF, 60u) << std::hex << centre;
    // Lower on the red triangle, outside the green one.
    const DWORD bas = fenetre.contexte.LitPixel(l / 2, h * 9 / 10);
    // Row h * 9 / 10 lies at y = 1 - 2 * 0.9 = -0.8, under green's base at -0.4 and above red's at
    // -0.9.
    EXPECT_GT((bas >> 16) & 0xFF, 150u) << std::hex << bas;
    EXPECT_LT((bas >> 8) & 0xFF, 60u) << std::hex << bas;
    // The corner is background.
    EXPECT_EQ(fenetre.contexte.LitPixel(1, 1), 0u);
    std::vector<BYTE> rgba;
    ASSERT_TRUE(fenetre.contexte.LitPixels(rgba));
    EXPECT_EQ(rgba.size(), size_t(l) * size_t(h) * 4);
    // A stencil buffer and a compatibility context with clip planes are there.
    GLint stencil = 0, plans = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    glGetIntegerv(GL_MAX_CLIP_PLANES, &plans);
    EXPECT_GE(stencil, 8);
    EXPECT_GE(plans, 6);
}

TEST_F(NCContexteGLFenetreTest, SelectionPicksTheNearestName)
{
    fenetre.Dessine(false);
    const int l = fenetre.contexte.GetLargeur(), h = fenetre.contexte.GetHauteur();
    // Selection takes no account of the depth test, so the hidden red triangle is hit too and
    // comes second by its depth.
    EXPECT_EQ(fenetre.Choisit(l / 2, h / 2), (std::vector<GLuint>{2, 1}));
    EXPECT_EQ(fenetre.Choisit(l / 2, h * 9 / 10), std::vector<GLuint>{1});
    EXPECT_TRUE(fenetre.Choisit(2, 2).empty());
}

TEST_F(NCContexteGLFenetreTest, PaintMessageDrawsThroughTheContext)
{
    fenetre.peintures = 0;
    fenetre.Invalidate();
    ASSERT_TRUE(AttendQue([&] { return fenetre.peintures > 0; }));
    // The window follows its size.
    fenetre.MoveWindow(20, 20, 120, 80);
    // Off screen the wait ends at once; the size is checked only after Dessine has made the
    // context current.
    ASSERT_TRUE(AttendQue([&] { return fenetre.contexte.GetLargeur() == 120 || fenetre.contexte.IsHorsEcran(); }));
    fenetre.Dessine(false);
    EXPECT_EQ(fenetre.contexte.GetLargeur(), 120);
    EXPECT_EQ(fenetre.contexte.GetHauteur(), 80);
}

TEST_F(NCContexteGLFenetreTest, SharedContextsSeeTheSameDisplayLists)
{
    ASSERT_TRUE(fenetre.contexte.RendCourant());
    const GLuint liste = glGenLists(1);
    glNewList(liste, GL_COMPILE);
    glEndList();
    // Declared before the two contexts that point to it, so it is destroyed after them.
    CFenetreGLEssai autre;
    ASSERT_TRUE(autre.CreateEx(0, nullptr, "gl2", WS_OVERLAPPEDWINDOW, 0, 0, 32, 32, nullptr, nullptr));
    NCContexteGLFenetre partage(&autre);
    ASSERT_TRUE(partage.Cree(NCContexteGLFenetre::Format(), &fenetre.contexte)) << partage.GetErreur();
    ASSERT_TRUE(partage.RendCourant());
    EXPECT_TRUE(glIsList(liste));
    // The counterpart: a context created without sharing does not know the list, so the result
    // above comes from the sharing.
    NCContexteGLFenetre seul(&autre);
    ASSERT_TRUE(seul.Cree());
    ASSERT_TRUE(seul.RendCourant());
    EXPECT_FALSE(glIsList(liste));
}

TEST_F(NCContexteGLFenetreTest, AnotherThreadDrawsOnceTheContextIsGivenToIt)
{
    // A context can be current in only one thread at a time, so this thread lets go before the
    // other takes it.
    fenetre.contexte.Cede();
    EXPECT_FALSE(fenetre.contexte.IsCourant());
    DWORD lu = 0xFFFFFFFF;
    bool pris = false;
    // The thread only records its results; join orders its writes before the checks, which can
    // then end the test with ASSERT.
    std::thread dessinateur([&] {
        pris = fenetre.contexte.Prend() && fenetre.contexte.RendCourant();
        if (pris) {
            glViewport(0, 0, fenetre.contexte.GetLargeur(), fenetre.contexte.GetHauteur());
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glFinish();
            lu = fenetre.contexte.LitPixel(3, 3);
        }
        fenetre.contexte.Cede();
    });
    dessinateur.join();
    ASSERT_TRUE(pris);
    EXPECT_EQ(lu, 0x0000FFu);
    // Taken back so that the context is with this thread again when the fixture destroys the
    // window.
    ASSERT_TRUE(fenetre.contexte.Prend());
    EXPECT_TRUE(fenetre.contexte.RendCourant());
}

} // namespace
