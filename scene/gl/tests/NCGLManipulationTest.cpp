// The mouse manipulation of the scene base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

namespace {

// A scene of a fixed box that counts its redraws.
class SceneBoite : public NCGL {
public:
    NCVecteur3D minimum{-10, -10, -10}, maximum{10, 10, 10};
    int dessins = 0;
    bool redessineApres = false;
    bool GetBoite(NCVecteur3D& a, NCVecteur3D& b, int) override
    {
        a = minimum;
        b = maximum;
        return true;
    }
    int Redessine() override
    {
        ++dessins;
        return 1;
    }
    bool ApresChangementVue() override { return redessineApres; }
};

// The angle in degrees between the images of a vector by two observer frames.
float Angle(const NCRepere3D& avant, const NCRepere3D& apres, const NCVecteur3D& v)
{
    NCVecteur3D a = avant.TourneVecteur(v), b = apres.TourneVecteur(v);
    a.Normalise();
    b.Normalise();
    return float(std::acos(std::clamp(a.ProduitScalaire(b), -1.0f, 1.0f)) * 180.0 / M_PI);
}

TEST(NCGLManipulationTest, DragsTurnPanAndZoomFromTheirStart)
{
    const struct {
        int etat, l, h;
        int x0, y0, x1, y1;
        NCVecteur3D axe; // a vector the motion turns, for the angle
        float angle;     // degrees
    } rotations[] = {
        {NCGL::ETAT_ORBITE, 600, 400, 100, 100, 250, 100, {1, 0, 0}, 90.0f},
        {NCGL::ETAT_ROTATION_X, 600, 400, 100, 0, 100, 300, {0, 1, 0}, 180.0f},
        {NCGL::ETAT_ROTATION_ORIGINE, 600, 600, 300, 300, 600, 300, {1, 0, 0}, 127.279f},
    };
    for (const auto& c : rotations) {
        SceneBoite s;
        s.SetTaille(c.l, c.h);
        s.SetZoom(10);
        const NCRepere3D avant = s.GetRepereObservateur();
        if (c.etat == NCGL::ETAT_ORBITE) s.DebutOrbite(c.x0, c.y0);
        if (c.etat == NCGL::ETAT_ROTATION_X) s.DebutRotationX(c.x0, c.y0);
        if (c.etat == NCGL::ETAT_ROTATION_ORIGINE) s.DebutRotationOrigine(c.x0, c.y0);
        EXPECT_EQ(s.GetEtatManipulation(), c.etat);
        // Intermediate moves change nothing of the result: each is computed from the start.
        s.DeplaceSouris((c.x0 + c.x1) / 3, (c.y0 + c.y1) / 3);
        EXPECT_EQ(s.DeplaceSouris(c.x1, c.y1), 1);
        EXPECT_NEAR(Angle(avant, s.GetRepereObservateur(), c.axe), c.angle, 0.05f) << c.etat;
        s.FinManipulation(c.x1, c.y1);
        EXPECT_EQ(s.GetEtatManipulation(), 0);
    }
    // The pan follows the cursor: 100 pixels with zoom 10 in an 800 x 400 window is 5 units.
    SceneBoite s;
    s.SetTaille(800, 400);
    s.SetZoom(10);
    s.AppliqueVue(true); // aspect factors
    s.DebutTranslation(400, 200);
    s.DeplaceSouris(500, 200);
    EXPECT_NEAR(s.GetRepereObservateur().GetOrigine().x, 5.0f, 1e-4f);
    s.SetInverse(true);
    EXPECT_EQ(s.DeplaceSouris(500, 200), -1);
    EXPECT_NEAR(s.GetRepereObservateur().GetOrigine().x, -5.0f, 1e-4f);
    s.FinTranslation(0, 0);
    s.SetInverse(false);
    // Dragging up by 100 pixels doubles the zoom; the zoom never goes below 0.02.
    s.DebutZoom(0, 300);
    s.DeplaceSouris(0, 200);
    EXPECT_FLOAT_EQ(s.GetZoom(), 20.0f);
    s.DeplaceSouris(0, 2000);
    EXPECT_FLOAT_EQ(s.GetZoom(), NCGL::ZOOM_MINIMUM);
    s.FinZoom(0, 0);
}

TEST(NCGLManipulationTest, WheelNotchesAndZoomBox)
{
    SceneBoite s;
    s.SetTaille(1000, 1000);
    s.SetZoom(10);
    float attendu = 10;
    for (int i = 0; i < 10; ++i) {
        s.DebutZoom(0, 0);
        s.DeplaceMolette(120, 0.1f, 1);
        s.FinZoom(0, 0);
        attendu *= 1.1f;
    }
    EXPECT_NEAR(s.GetZoom(), attendu, 1e-3f);
    s.DebutZoom(0, 0);
    s.DeplaceMolette(0, 0.1f, 1); // no delta, no change
    s.FinZoom(0, 0);
    EXPECT_NEAR(s.GetZoom(), attendu, 1e-3f);
    // A notch of 120 in a rotation state turns by 120 / W * 360 degrees.
    SceneBoite r;
    r.SetTaille(800, 600);
    r.DebutRotationZ(0, 0);
    r.DeplaceMolette(120, 0.1f, 1);
    EXPECT_NEAR(Angle(NCRepere3D(), r.GetRepereObservateur(), NCVecteur3D(1, 0, 0)), 54.0f, 0.01f);
    r.FinManipulation(0, 0);
    // The zoom box of the whole window keeps the view; a tiny one stops at the minimum zoom.
    s.SetZoom(10);
    s.AppliqueVue(true);
    s.Loupe(0, 0, 1000, 1000);
    EXPECT_FLOAT_EQ(s.GetZoom(), 10.0f);
    EXPECT_TRUE(s.GetRepereObservateur().GetOrigine().EgalAvecTolerance(NCVecteur3D(), 1e-4f));
    EXPECT_EQ(s.GetEtatManipulation(), 0);
    s.SetZoom(0.05f);
    s.Loupe(100, 100, 110, 110);
    EXPECT_FLOAT_EQ(s.GetZoom(), NCGL::ZOOM_MINIMUM);
}

TEST(NCGLManipulationTest, PivotLiesOnTheBoxsLongestAxisAcrossTheEye)
{
    const struct {
        NCVecteur3D maximum;
        float oeil; // x of the scene point at the eye origin
        NCVecteur3D pivot;
    } cas[] = {
        {{100, 10, 10}, 30, {30, 5, 5}},
        {{100, 10, 10}, 250, {100, 5, 5}}, // beyond the end: clamped
        {{10, 100, 100}, 4, {4, 50, 50}},  // Y and Z equal and largest: X is taken
    };
    for (const auto& c : cas) {
        SceneBoite s;
        s.minimum = NCVecteur3D(0, 0, 0);
        s.maximum = c.maximum;
        s.SetTaille(100, 100);
        s.SetRepereObservateur(NCRepere3D(NCVecteur3D(-c.oeil, 0, 0)));
        s.DebutRotationAxe(50, 50);
        const NCVecteur3D p = s.PivotAxe(true);
        EXPECT_TRUE(p.EgalAvecTolerance(c.pivot, 1e-3f)) << p.x << " " << p.y << " " << p.z;
    }
}

} // namespace
