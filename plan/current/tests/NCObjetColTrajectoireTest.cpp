// The toolpath object: arrows along its polylines, and its coloured polylines read back from
// an off-screen buffer.
#include "plan/current/NCObjetColTrajectoire.h"

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <cmath>
#include <vector>

#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "plan/current/tests/SceneTrajectoireEssai.h"
#include "scene/gl/NCGL.h"

namespace {

// A polyline start, then points, as the builder appends them.
void Polyligne(NCObjetColTrajectoire& t, std::initializer_list<NCVecteur3D> points)
{
    int type = 3;
    for (const NCVecteur3D& p : points) {
        t.AjoutePoint(p, type);
        type = 4;
    }
}

TEST(NCObjetColTrajectoireTest, ArrowsFallEveryStepAlongEachPolyline)
{
    const struct {
        float distance;
        std::vector<float> x; // arrow positions along the first polyline
    } cas[] = {
        {2.0f, {2, 4, 6, 8}},                // the 2.5 + 7.5 segments: the remainder carries over
        {0.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, // spacing below 1 is 1; 10 itself is not past the step
        {20.0f, {}},                         // a polyline shorter than the spacing has none
    };
    for (const auto& c : cas) {
        NCObjetColTrajectoire t;
        Polyligne(t, {{0, 0, 0}, {2.5f, 0, 0}, {10, 0, 0}});
        t.AjouteMarqueRecord(7); // marks and colour switches are passed over
        t.AjouteCouleur(NCObjetColTrajectoire::COULEUR_RAPIDE);
        Polyligne(t, {{0, 5, 0}, {0.8f, 5, 0}});
        t.CalculeFleches(c.distance);
        NCListeTabFixe<NCRepere3D>& f = t.GetReperesFleches();
        ASSERT_EQ(f.GetNombre(), c.x.size()) << c.distance;
        for (UINT i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(f.Element(i)->GetOrigine().x, c.x[i], 1e-4f) << c.distance << " " << i;
            // Each arrow's Z axis points along its segment.
            EXPECT_TRUE(
                f.Element(i)->TourneVecteur(NCVecteur3D(0, 0, 1)).EgalAvecTolerance(NCVecteur3D(1, 0, 0), 1e-4f));
        }
    }
}

TEST(NCObjetColTrajectoireTest, RapidAndFeedStretchesAreDrawnInTheirColours)
{
    NCContexteGLHorsEcran contexte;
    constexpr int L = 120, H = 120;
    if (!contexte.Cree(L, H)) GTEST_SKIP() << contexte.GetErreur();
    ASSERT_NE(PreferencesCourantes, nullptr);
    const PaletteRougeVert palette;

    NCObjetColTrajectoire t;
    t.AjouteCouleur(NCObjetColTrajectoire::COULEUR_RAPIDE);
    Polyligne(t, {{0, 0, 0}, {20, 0, 0}});
    t.AjouteCouleur(NCObjetColTrajectoire::COULEUR_TRAVAIL);
    Polyligne(t, {{20, 0, 0}, {20, 20, 0}});
    SceneTrajectoire scene(t, 2);
    scene.SetTaille(L, H);
    scene.VueDeDessus();
    scene.Redessine();
    glFinish();
    std::vector<BYTE> rgba;
    ASSERT_TRUE(contexte.LitPixels(rgba));
    // The colour at a scene point, rows of the read-back top-down.
    const auto couleur = [&](const NCVecteur3D& p) {
        const NCVecteur3D f = scene.SceneVersFenetre(p);
        const int x = int(std::lround(f.x)), y = int(std::lround(f.y));
        const BYTE* q = rgba.data() + 4 * (size_t(y) * L + size_t(x));
        return std::vector<int>{q[0], q[1], q[2]};
    };
    const std::vector<int> r = couleur(NCVecteur3D(10, 0, 0)), v = couleur(NCVecteur3D(20, 10, 0)),
                           fond = couleur(NCVecteur3D(10, 10, 0));
    EXPECT_GT(r[0], 200);
    EXPECT_LT(r[1], 60);
    EXPECT_LT(v[0], 60);
    EXPECT_GT(v[1], 200);
    EXPECT_NE(fond, r);
    EXPECT_NE(fond, v);
}

} // namespace
