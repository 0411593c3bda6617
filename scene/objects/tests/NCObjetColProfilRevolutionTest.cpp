/*
 * Checks the outline that CalculerProfilRevolution finds when an object is swept about the Z axis
 * of a frame, given as points of radius and height. Points copies the result into a plain vector
 * and Contient searches it, so AttendContour can test extents and corners whatever the number or
 * order of the points. The tests take the outline from facets or, with the last flag set, from the
 * object's contour lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"

namespace {

std::vector<NCVecteur2D> Points(const NCProfilEvolue& profil)
{
    std::vector<NCVecteur2D> v;
    for (UINT i = 0; i < profil.GetNombre(); ++i) v.push_back(profil.At(i).m_point);
    return v;
}

// The tolerance is inclusive and applies to each coordinate apart, so a match may lie a little
// farther off along the diagonal.
bool Contient(const std::vector<NCVecteur2D>& points, const NCVecteur2D& p, float tolerance)
{
    for (const NCVecteur2D& q : points)
        if (std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance) return true;
    return false;
}

// Outline of the object about the Z axis of the frame, by both envelope methods.
void AttendContour(NCObjetCol& objet, const NCRepere3D& repere, const std::vector<NCVecteur2D>& coins, float rayon,
                   float hauteurMin, float hauteurMax)
{
    for (bool methode : {false, true}) {
        NCProfilEvolue profil;
        objet.CalculerProfilRevolution(profil, repere, methode, false);
        const std::vector<NCVecteur2D> p = Points(profil);
        // A fatal failure here returns from this helper only; the calling test goes on. More
        // points than corners are accepted.
        ASSERT_GE(p.size(), coins.size()) << "method " << methode;
        EXPECT_NEAR(profil.GetXMax(), rayon, 1e-3f) << "method " << methode;
        EXPECT_NEAR(profil.GetXMin(), 0.0f, 1e-3f) << "method " << methode;
        EXPECT_NEAR(profil.GetYMin(), hauteurMin, 1e-3f) << "method " << methode;
        EXPECT_NEAR(profil.GetYMax(), hauteurMax, 1e-3f) << "method " << methode;
        for (const NCVecteur2D& c : coins)
            EXPECT_TRUE(Contient(p, c, 2e-3f)) << c.x << "," << c.y << " method " << methode;
    }
}

TEST(NCObjetColProfilRevolutionTest, BoxOnTheAxisGivesARectangleToItsFarthestCorner)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(-1, -1, 0), NCVecteur3D(1, 1, 3));
    // The corner (1, 1) is sqrt(1 + 1) = 1.414 from the axis, so the swept radius is larger than
    // the half side 1.
    const float r = std::sqrt(2.0f);
    AttendContour(boite, NCRepere3D(), {{0, 0}, {r, 0}, {r, 3}, {0, 3}}, r, 0, 3);
    // The same box seen from a frame lifted by 1 along Z and turned about it.
    NCRepere3D leve(NCVecteur3D(0, 0, 1));
    // A turn about Z changes no distance to the axis, so only the lift shows: heights 0 to 3
    // become -1 to 2.
    leve.SetRotationAxe(2, 0.3f);
    AttendContour(boite, leve, {{0, -1}, {r, -1}, {r, 2}, {0, 2}}, r, -1, 2);
}

TEST(NCObjetColProfilRevolutionTest, CylinderAndConeFromTheBuilders)
{
    NCObjetCol cylindre;
    cylindre.ConstruireCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 1, 6, 0, 3, 0.01f);
    AttendContour(cylindre, NCRepere3D(), {{0, 1}, {3, 1}, {3, 6}, {0, 6}}, 3, 1, 6);

    NCProfil<NCVecteur2D> generatrice;
    for (const NCVecteur2D& v : {NCVecteur2D(0, 0), NCVecteur2D(4, 0), NCVecteur2D(0, 6)})
        *generatrice.AjouteElement() = v;
    NCObjetCol cone;
    cone.TournerProfil(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), generatrice, 0.01f);
    AttendContour(cone, NCRepere3D(), {{0, 0}, {4, 0}, {0, 6}}, 4, 0, 6);
    // No point of the outline lies outside the cone's own generatrix.
    NCProfilEvolue profil;
    cone.CalculerProfilRevolution(profil, NCRepere3D(), false, false);
    // The bound is the line from (4, 0) to (0, 6): at height 3 the radius may reach 4 * (1 - 0.5)
    // = 2, plus the margin.
    for (const NCVecteur2D& p : Points(profil)) EXPECT_LE(p.x, 4.0f * (1.0f - p.y / 6.0f) + 2e-3f) << p.x << "," << p.y;
}

TEST(NCObjetColProfilRevolutionTest, ContourLinesAreChainedWhenAsked)
{
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(-5, -5, 0), NCVecteur3D(5, 5, 1));
    // A closed loop in the plane y = 0 with a colour mark inside it.
    NCListeFilPoint& contour = *objet.GetContour();
    // Kind 3 starts a line, 4 continues it and 5 ends it.
    contour.AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    contour.AjouteElement()->Set(NCVecteur3D(2, 0, 0), 4);
    // The mark stands between two points of one line, so the chaining has to pass over it without
    // cutting the line.
    contour.AjouteElement()->SetReference(1);
    // This point is on the Y axis at distance 2, so it appears in the outline as (2, 4): the
    // radius counts, not x.
    contour.AjouteElement()->Set(NCVecteur3D(0, 2, 4), 4);
    contour.AjouteElement()->Set(NCVecteur3D(0, 0, 4), 4);
    contour.AjouteElement()->Set(NCVecteur3D(0, 0, 0), 5);
    NCProfilEvolue profil;
    objet.CalculerProfilRevolution(profil, NCRepere3D(), false, true);
    const std::vector<NCVecteur2D> p = Points(profil);
    ASSERT_GE(p.size(), 4u);
    for (const NCVecteur2D& c : {NCVecteur2D(0, 0), NCVecteur2D(2, 0), NCVecteur2D(2, 4), NCVecteur2D(0, 4)})
        EXPECT_TRUE(Contient(p, c, 1e-5f)) << c.x << "," << c.y;
    // The box alone would reach 7.07, so a maximum of 2 shows that its facets were left out.
    EXPECT_NEAR(profil.GetXMax(), 2.0f, 1e-5f);

    // Two open segments (kinds 3, 4, 4) are chained too: the outline stays on them.
    NCObjetCol ouvert;
    ouvert.ConstruireBoite(NCVecteur3D(-5, -5, 0), NCVecteur3D(5, 5, 1));
    ouvert.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    ouvert.GetContour()->AjouteElement()->Set(NCVecteur3D(2, 0, 0), 4);
    // No kind 5 follows: the line ends with the list.
    ouvert.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 2, 4), 4);
    NCProfilEvolue chaine;
    ouvert.CalculerProfilRevolution(chaine, NCRepere3D(), false, true);
    ASSERT_GT(chaine.GetNombre(), 0u);
    EXPECT_NEAR(chaine.GetXMax(), 2.0f, 1e-5f);

    // Without the contour flag the facets of the box are used.
    NCProfilEvolue facettes;
    objet.CalculerProfilRevolution(facettes, NCRepere3D(), false, false);
    EXPECT_NEAR(facettes.GetXMax(), std::sqrt(50.0f), 1e-3f);

    // A singular frame gives no outline.
    NCRepere3D plat;
    plat.m[2][2] = 0.0f;
    // The profile still holds the outline of the call before, so the count of 0 shows that a
    // refused frame empties it.
    objet.CalculerProfilRevolution(facettes, plat, false, false);
    EXPECT_EQ(facettes.GetNombre(), 0u);
}

} // namespace
