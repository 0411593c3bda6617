// The OpenGL windows driven as a user drives them: presses, drags, wheel turns and keys reach
// the windows through the window layer and move the scene's saved view through the bindings.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "core/geometry/NCRepere3D.h"
#include "platform/gl/NCContexteGL.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/NCGL.h"
#include "ui/gl/CGLView.h"
#include "ui/gl/CGLWnd.h"

namespace {

// A scene of a 20-unit cube around the origin that counts what the windows ask of it.
class SceneEssai : public NCGL {
public:
    int invalides = 0;
    void Invalide() override { ++invalides; }
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int) override
    {
        minimum = NCVecteur3D(-10, -10, -10);
        maximum = NCVecteur3D(10, 10, 10);
        return true;
    }
};

// The parent of a dialog window: counts the button presses handed on to it.
class ParentEssai : public CWnd {
public:
    int appuisGauche = 0;
    void OnLButtonDown(UINT, CPoint) { ++appuisGauche; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ParentEssai, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class FenetreEssai : public CGLWnd {
public:
    SceneEssai scene;
    ~FenetreEssai() override { DestroyWindow(); }
    NCGL& GetScene() override { return scene; }
    int GetObjetScene() const override { return 0; }
};

class VueEssai : public CGLView {
public:
    SceneEssai scene;
    int menus = 0;
    NCGL& GetScene() override { return scene; }
    int GetObjetScene() const override { return 0; }
    void MenuContextuel(int, int) override { ++menus; }
};

// Installs the window contexts for the time of a test, as the application does.
class FabriqueFenetres {
public:
    FabriqueFenetres() { InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique); }
    ~FabriqueFenetres() { InstalleFabriqueContexteGL(nullptr); }
};

// Where the window's input arrives: its OpenGL surface when it has its own, else its widget.
QWindow* SurfaceDe(CGL& scene)
{
    if (auto* vue = dynamic_cast<NCContexteGLVue*>(scene.GetContexte())) return vue->GetContexteFenetre().GetSurface();
    return nullptr;
}

class Souris {
public:
    Souris(CWnd& fenetre, CGL& scene) : m_fenetre(fenetre), m_surface(SurfaceDe(scene)) {}

    void Appui(Qt::MouseButton b, QPoint p) { Envoie(QEvent::MouseButtonPress, b, p); }
    void Relache(Qt::MouseButton b, QPoint p) { Envoie(QEvent::MouseButtonRelease, b, p); }
    void Deplace(QPoint p) { Envoie(QEvent::MouseMove, Qt::NoButton, p); }
    void Molette(QPoint p, int delta, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        PlaceCurseur(p);
        QWheelEvent e(QPointF(p), QPointF(Global(p)), QPoint(), QPoint(0, delta), m_boutons, m, Qt::NoScrollPhase,
                      false);
        if (m_surface)
            QCoreApplication::sendEvent(m_surface, &e);
        else
            QCoreApplication::sendEvent(m_fenetre.GetWidget(), &e);
    }

private:
    QPoint Global(QPoint p) const
    {
        POINT g{p.x(), p.y()};
        m_fenetre.ClientToScreen(&g);
        return QPoint(g.x, g.y);
    }
    void PlaceCurseur(QPoint p) { QCursor::setPos(Global(p)); }
    void Envoie(QEvent::Type type, Qt::MouseButton b, QPoint p)
    {
        PlaceCurseur(p);
        if (type == QEvent::MouseButtonPress) m_boutons |= b;
        if (type == QEvent::MouseButtonRelease) m_boutons &= ~Qt::MouseButtons(b);
        QMouseEvent e(type, QPointF(p), QPointF(p), QPointF(Global(p)), b, m_boutons, Qt::NoModifier);
        if (m_surface)
            QCoreApplication::sendEvent(m_surface, &e);
        else
            QCoreApplication::sendEvent(m_fenetre.GetWidget(), &e);
    }

    CWnd& m_fenetre;
    QWindow* m_surface;
    Qt::MouseButtons m_boutons;
};

class CGLWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "hote", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 260, 220, nullptr, nullptr));
        ASSERT_TRUE(fenetre.Create(nullptr, "gl", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 180), &parent, 7));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.GetWidget()));
        if (QWindow* surface = SurfaceDe(fenetre.scene)) {
            ASSERT_TRUE(AttendQue([&] { return surface->isExposed(); }));
        }
        fenetre.scene.VueIsometrique();
    }
    FabriqueFenetres fabrique;
    ParentEssai parent;
    FenetreEssai fenetre;
};

bool MemeRepere(const NCRepere3D& a, const NCRepere3D& b) { return a.IsEgal(b, 1e-4f); }

TEST_F(CGLWndTest, PressDragAndWheelThroughTwoProfilesMoveTheSavedView)
{
    enum Geste { GLISSE, MOLETTE };
    enum Effet { ROTATION, ZOOM, TRANSLATION, RIEN };
    const struct Cas {
        const char* nom;
        int profil;
        Geste geste;
        Qt::MouseButton bouton;
        int etatPendant;
        Effet effet;
    } cas[] = {
        {"default profile: left drag turns about the box's longest axis", 1, GLISSE, Qt::LeftButton,
         NCGL::ETAT_ROTATION_AXE, ROTATION},
        {"default profile: middle drag zooms", 1, GLISSE, Qt::MiddleButton, NCGL::ETAT_ZOOM, ZOOM},
        {"default profile: the wheel has no binding", 1, MOLETTE, Qt::NoButton, NCGL::ETAT_REPOS, RIEN},
        {"profile 7: middle drag pans", 7, GLISSE, Qt::MiddleButton, NCGL::ETAT_TRANSLATION, TRANSLATION},
        {"profile 7: the wheel zooms one notch", 7, MOLETTE, Qt::NoButton, NCGL::ETAT_REPOS, ZOOM},
    };
    // Under a display the window draws and takes its input on its own OpenGL surface.
    EXPECT_EQ(SurfaceDe(fenetre.scene) != nullptr, QGuiApplication::platformName() != QLatin1String("offscreen"));
    Souris souris(fenetre, fenetre.scene);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The previous gesture's release pairs with a press for one click period.
        ASSERT_TRUE(AttendQue(
            [&] { return !fenetre.IsRelache(NCSourisGL::GAUCHE) && !fenetre.IsRelache(NCSourisGL::MILIEU); }));
        fenetre.GetEvenements().InitProfil(c.profil);
        fenetre.scene.VueIsometrique();
        const NCRepere3D avant = fenetre.scene.GetRepereObservateur();
        const float zoomAvant = fenetre.scene.GetZoom();
        const QPoint depart(120, 90), arrivee(150, 60);
        if (c.geste == GLISSE) {
            souris.Appui(c.bouton, depart);
            EXPECT_EQ(fenetre.scene.GetEtatManipulation(), c.etatPendant);
            souris.Deplace(QPoint(135, 75));
            souris.Deplace(arrivee);
            EXPECT_EQ(fenetre.scene.GetEtatManipulation(), c.etatPendant);
            souris.Relache(c.bouton, arrivee);
        } else {
            souris.Molette(depart, 120);
        }
        EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
        const NCRepere3D apres = fenetre.scene.GetRepereObservateur();
        const bool memeOrigine = (apres.GetOrigine() - avant.GetOrigine()).Norme() < 1e-4f;
        NCRepere3D rotationAvant = avant, rotationApres = apres;
        rotationAvant.SetOrigine(NCVecteur3D());
        rotationApres.SetOrigine(NCVecteur3D());
        const bool memeRotation = MemeRepere(rotationAvant, rotationApres);
        switch (c.effet) {
        case ROTATION: EXPECT_FALSE(memeRotation); break;
        case TRANSLATION:
            EXPECT_TRUE(memeRotation);
            EXPECT_FALSE(memeOrigine);
            break;
        case ZOOM:
            EXPECT_TRUE(MemeRepere(avant, apres));
            EXPECT_NE(fenetre.scene.GetZoom(), zoomAvant);
            break;
        case RIEN: EXPECT_TRUE(MemeRepere(avant, apres)); break;
        }
        if (c.effet != ZOOM) {
            EXPECT_FLOAT_EQ(fenetre.scene.GetZoom(), zoomAvant);
        } else if (c.geste == MOLETTE) {
            EXPECT_NEAR(fenetre.scene.GetZoom(), zoomAvant * 1.1f, 1e-3f);
        }
    }
}

TEST_F(CGLWndTest, AWheelTurnWithAModifierCountsAsATurnWithoutButton)
{
    // Profile 7 zooms on the wheel alone; Shift makes the key state inexact, so the turn with
    // the left button and Shift is a turn alone.
    fenetre.GetEvenements().InitProfil(7);
    const float zoom = fenetre.scene.GetZoom();
    fenetre.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON | MK_SHIFT, WORD(short(-120))), 0);
    EXPECT_NEAR(fenetre.scene.GetZoom(), zoom * 0.9f, 1e-3f);
    // The left button alone makes the pair (1, 6), which profile 7 does not bind.
    fenetre.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, WORD(short(-120))), 0);
    EXPECT_NEAR(fenetre.scene.GetZoom(), zoom * 0.9f, 1e-3f);
}

TEST_F(CGLWndTest, APressNoBindingTakesGoesOnToTheParent)
{
    // Profile 7 binds the left button to picking, which is off.
    fenetre.GetEvenements().InitProfil(7);
    Souris souris(fenetre, fenetre.scene);
    souris.Appui(Qt::LeftButton, QPoint(50, 50));
    EXPECT_EQ(parent.appuisGauche, 1);
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
    souris.Relache(Qt::LeftButton, QPoint(50, 50));
    // The default profile takes the left press: the parent hears nothing more.
    fenetre.GetEvenements().InitProfil(1);
    souris.Appui(Qt::LeftButton, QPoint(50, 50));
    souris.Relache(Qt::LeftButton, QPoint(50, 50));
    EXPECT_EQ(parent.appuisGauche, 1);
}

TEST_F(CGLWndTest, AChordOfTwoButtonsStartsItsBindingAndItsLastReleaseIsTheChords)
{
    // Profile 6 pans with the left button held and the right one pressed.
    fenetre.GetEvenements().InitProfil(6);
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    fenetre.SendMessage(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_TRANSLATION);
    EXPECT_TRUE(fenetre.IsAccord(NCSourisGL::GAUCHE));
    fenetre.SendMessage(WM_RBUTTONUP, MK_LBUTTON, MAKELPARAM(60, 60));
    fenetre.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
    EXPECT_FALSE(fenetre.IsAccord(NCSourisGL::GAUCHE));
    EXPECT_FALSE(fenetre.IsBas(NCSourisGL::GAUCHE));
    // The chord's release set no recent release of its own.
    EXPECT_FALSE(fenetre.IsRelache(NCSourisGL::GAUCHE));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
}

TEST_F(CGLWndTest, PressesThatMakeNoNewGestureLeaveTheManipulationAlone)
{
    // Profile 6 binds the left button then the right one (1, 2), not the right then the left
    // (2, 1): that press starts nothing and, with no manipulation running, reaches the parent.
    fenetre.GetEvenements().InitProfil(6);
    fenetre.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 60));
    const int droit = fenetre.scene.GetEtatManipulation();
    const int appuis = parent.appuisGauche;
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(60, 60));
    EXPECT_NE(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    EXPECT_EQ(parent.appuisGauche, appuis + (droit == NCGL::ETAT_REPOS ? 1 : 0));
    fenetre.SendMessage(WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(60, 60));
    fenetre.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(60, 60));

    // A second left press before the release leaves the left button's rotation running.
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 70));
    ASSERT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 70));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    fenetre.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(70, 70));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
}

TEST_F(CGLWndTest, ARecentReleaseLastsOneClickPeriod)
{
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    fenetre.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
    EXPECT_TRUE(fenetre.IsRelache(NCSourisGL::GAUCHE));
    EXPECT_TRUE(AttendQue([&] { return !fenetre.IsRelache(NCSourisGL::GAUCHE); }));
}

TEST_F(CGLWndTest, ADoubleClickInTheAxesCornerSnapsTheOrientationToThirtyDegrees)
{
    const float degre = 0.017453292f;
    NCRepere3D repere = fenetre.scene.GetRepereObservateur();
    repere.SetAnglesEuler(44 * degre, 46 * degre, -46 * degre);
    fenetre.scene.SetRepereObservateur(repere);
    CRect r;
    fenetre.GetClientRect(&r);
    fenetre.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, r.Height() - 3));
    float psi = 0, theta = 0, phi = 0;
    fenetre.scene.GetRepereObservateur().GetAnglesEuler(psi, theta, phi);
    EXPECT_NEAR(psi / degre, 30, 1e-3);
    EXPECT_NEAR(theta / degre, 60, 1e-3);
    EXPECT_NEAR(phi / degre, -60, 1e-3);
    // Outside the corner the same double-click leaves the view as it is.
    repere.SetAnglesEuler(44 * degre, 46 * degre, -46 * degre);
    fenetre.scene.SetRepereObservateur(repere);
    fenetre.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.Width() / 2, r.Height() / 2));
    EXPECT_TRUE(MemeRepere(fenetre.scene.GetRepereObservateur(), repere));
}

TEST_F(CGLWndTest, KeysHandedOverByTheDialogDriveTheirBindings)
{
    // The default profile: F4 turns the rotation centre off; Shift held makes a left press zoom.
    fenetre.scene.SetCentreRotationActif(true);
    CRect r;
    fenetre.GetClientRect(&r);
    POINT dedans{r.Width() / 2, r.Height() / 2};
    fenetre.ClientToScreen(&dedans);
    MSG f4{fenetre.GetSafeHwnd(), WM_KEYDOWN, 115, 0, 0, dedans};
    EXPECT_TRUE(fenetre.TraiteClavier(&f4));
    EXPECT_FALSE(fenetre.scene.IsCentreRotation());
    MSG maj{fenetre.GetSafeHwnd(), WM_KEYDOWN, 16, 0, 0, dedans};
    EXPECT_TRUE(fenetre.TraiteClavier(&maj));
    fenetre.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(60, 60));
    EXPECT_EQ(fenetre.scene.GetEtatManipulation(), NCGL::ETAT_ZOOM);
    fenetre.SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(60, 60));
    // Outside the window the dialog keeps its keys.
    POINT dehors{r.Width() + 50, r.Height() + 50};
    fenetre.ClientToScreen(&dehors);
    MSG loin{fenetre.GetSafeHwnd(), WM_KEYDOWN, 115, 0, 0, dehors};
    EXPECT_FALSE(fenetre.TraiteClavier(&loin));
}

class CGLViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            cadre.CreateEx(0, nullptr, "cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 260, 220, nullptr, nullptr));
        vue = new VueEssai;
        ASSERT_TRUE(vue->Create(nullptr, "vue", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 180), &cadre, 8));
        vue->OnInitialUpdate();
    }
    // A release pairs with the next press for one click period.
    void AttendFinClic()
    {
        ASSERT_TRUE(
            AttendQue([&] { return !vue->IsRelache(NCSourisGL::GAUCHE) && !vue->IsRelache(NCSourisGL::DROIT); }));
    }
    FabriqueFenetres fabrique;
    CWnd cadre;
    VueEssai* vue = nullptr; // deleted with its window
};

TEST_F(CGLViewTest, OverAComputedImageOnlyPicksAndMenusRemain)
{
    vue->scene.SetMode(18);
    vue->scene.SetModeAffichage(21);
    ASSERT_TRUE(vue->scene.IsImage());
    vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(vue->scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
    AttendFinClic();
    // The right button's context menu (group 60) still opens in a live kit display.
    vue->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(vue->menus, 1);
    vue->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(60, 60));
    AttendFinClic();
    // Back to an ordinary display, the left button turns the view again; a second press
    // before the release leaves the turn running.
    vue->scene.SetMode(0);
    vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(vue->scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    EXPECT_EQ(vue->scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
}

TEST_F(CGLViewTest, F5WithoutABindingRefreshesTheScene)
{
    const int redessins = vue->scene.GetNombreRedessins();
    MSG f5{vue->GetSafeHwnd(), WM_KEYDOWN, 116, 0, 0, POINT{0, 0}};
    EXPECT_TRUE(vue->PreTranslateMessage(&f5));
    EXPECT_EQ(vue->scene.invalides, 1);
    EXPECT_GT(vue->scene.GetNombreRedessins(), redessins);
}

TEST_F(CGLViewTest, TheZoomBoxModeZoomsToTheDraggedBoxOnce)
{
    vue->SetModeLoupe();
    const float zoom = vue->scene.GetZoom();
    vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 70));
    EXPECT_EQ(vue->scene.GetEtatManipulation(), NCGL::ETAT_REPOS);
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(140, 100));
    AttendFinClic();
    EXPECT_FALSE(vue->IsModeLoupe());
    EXPECT_LT(vue->scene.GetZoom(), zoom);
    // The next drag is an ordinary gesture again.
    vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 70));
    EXPECT_EQ(vue->scene.GetEtatManipulation(), NCGL::ETAT_ROTATION_AXE);
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 70));
}

} // namespace
