/*
 * Checks contour lists that mix points, colour marks and stored integers: loop starts, normals,
 * frames, copying, fading with distance and tag lookup. Lists are filled through AjouteElement,
 * where Set stores a point with a type (3 starts a loop, 4 continues it, 5 closes it). Marks and
 * tags are elements too, so the expected indices count them along with the points.
 */
#include "geometry/mesh/NCListeFilPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

// Index 0 is a colour mark, 1 to 4 the first square, 5 a mark and 6 to 9 the second square.
// CalculeNormale leaves out the end of its range, so (6, 10) stops at the last element.
TEST(NCListeFilPointTest, LoopStartsColourMarksAndLoopNormal)
{
    NCListeFilPoint liste;
    liste.AjouteElement()->SetReference(4);
    const NCVecteur3D carre[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) liste.AjouteElement()->Set(carre[i], i == 0 ? 3 : 4);
    liste.AjouteElement()->SetReference(2);
    // Running the corners backwards makes this loop clockwise seen from +Z, hence its normal along
    // -Z.
    for (int i = 3; i >= 0; --i) liste.AjouteElement()->Set(carre[i] + NCVecteur3D(0, 0, 1), i == 3 ? 3 : 4);
    NCListeTabFixe<unsigned int> debuts(100), marques(100);
    liste.DebutsBoucles(debuts);
    liste.MarquesCouleur(marques);
    ASSERT_EQ(debuts.GetNombre(), 3u);
    EXPECT_EQ(*debuts.Element(0), 1u);
    EXPECT_EQ(*debuts.Element(1), 6u);
    EXPECT_EQ(*debuts.Element(2), 10u); // the end closes the last loop
    ASSERT_EQ(marques.GetNombre(), 2u);
    EXPECT_EQ(*marques.Element(1), 5u);
    NCVecteur3D n;
    ASSERT_TRUE(liste.CalculeNormale(1, 5, n));
    EXPECT_NEAR(n.z, 1.0f, 1e-6f);
    ASSERT_TRUE(liste.CalculeNormale(6, 10, n));
    EXPECT_NEAR(n.z, -1.0f, 1e-6f);
    // This range holds only the colour mark, and without points there is no normal to compute.
    EXPECT_FALSE(liste.CalculeNormale(0, 1, n));
}

TEST(NCListeFilPointTest, ContourFrameSkipsLoopsWithoutAPlaneAndCentreCountsPolylinePoints)
{
    NCListeFilPoint liste;
    NCRepere3D repere;
    EXPECT_FALSE(liste.Repere(repere));
    // A first loop of points in line has no plane; the second lies in x + z = 2.
    const NCVecteur3D ligne[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    for (int i = 0; i < 3; ++i) liste.AjouteElement()->Set(ligne[i], i == 0 ? 3 : 4);
    EXPECT_FALSE(liste.Repere(repere));
    const NCVecteur3D plan[4] = {{2, 0, 0}, {2, 4, 0}, {0, 4, 2}, {2, 0, 0}};
    for (int i = 0; i < 4; ++i) liste.AjouteElement()->Set(plan[i], i == 0 ? 3 : i == 3 ? 5 : 4);
    liste.AjouteElement()->Set(NCVecteur3D(100, 100, 100), 6); // a marker, not in the centre
    ASSERT_TRUE(liste.Repere(repere));
    const NCVecteur3D z = repere.GetAxeZ();
    // Edges (0, 4, 0) and (-2, 0, 2) have the cross product (8, 0, 8), so x and z are equal with
    // magnitude 0.7071. The absolute value leaves the side the normal points to open.
    EXPECT_NEAR(std::fabs(z.x), 0.7071068f, 1e-5f);
    EXPECT_NEAR(z.y, 0.0f, 1e-6f);
    EXPECT_NEAR(z.x, z.z, 1e-6f);
    EXPECT_NEAR(repere.GetOrigine().Norme(), 0.0f, 1e-6f);
    const NCVecteur3D c = liste.Centre();
    // Seven points count, the repeated closing one included: x sums to 0+1+2+2+2+0+2 = 9. Taking
    // in the type 6 marker would give 109 / 8 instead.
    EXPECT_NEAR(c.x, 9.0f / 7.0f, 1e-5f);
    EXPECT_NEAR(c.y, 8.0f / 7.0f, 1e-5f);
    EXPECT_NEAR(c.z, 2.0f / 7.0f, 1e-5f);
    EXPECT_TRUE(liste.ContientSegment());
}

TEST(NCListeFilPointTest, CopyAppendAndOpacities)
{
    NCListeFilPoint a;
    a.AjouteElement()->Set(NCVecteur3D(1, 2, 3), 3);
    a.AlloueOpacites(1);
    NCListeFilPoint b(a);
    EXPECT_EQ(b.GetOpacites(), nullptr);
    b.Ajoute(a);
    ASSERT_EQ(b.GetNombre(), 2u);
    // Different addresses show that appending copies the point, so clearing a later leaves b its
    // own.
    EXPECT_NE(b.Element(1)->GetPointPropre(), a.Element(0)->GetPointPropre());
    EXPECT_EQ(a.GetOpacites()[0], 1.0f);
    a.RAZ();
    EXPECT_EQ(a.GetOpacites(), nullptr);
    EXPECT_EQ(a.GetNombre(), 0u);
}

TEST(NCListeFilPointTest, PointsFadeWithTheirDistanceToTheReferenceWhateverTheSide)
{
    // Reference at the eye-space origin, extent 10: in front, behind, beside, and within.
    NCListeFilPoint c;
    const NCVecteur3D points[] = {{0, 0, 25}, {0, 0, -25}, {25, 0, 0}, {0, 0, 5}, {0, 20, 0}, {40, 0, 0}};
    for (const NCVecteur3D& p : points) c.AjouteElement()->Set(p, 4);
    c.AjouteElement()->SetEntier(7); // no own point: no factor
    c.CalculeTransparence(NCRepere3D(), NCVecteur3D(0, 0, 0), 10.0f);
    ASSERT_NE(c.GetOpacites(), nullptr);
    // The values fit (30 - d) / 20 held between 0.05 and 1: distance 25 gives 0.25, 5 would give
    // 1.25 and stops at 1, 40 would give -0.5 and stops at 0.05.
    const float attendus[] = {0.25f, 0.25f, 0.25f, 1.0f, 0.5f, 0.05f};
    for (size_t i = 0; i < std::size(attendus); ++i) EXPECT_NEAR(c.GetOpacites()[i], attendus[i], 1e-6f) << i;
    // The model-view frame carries the points into eye space first.
    NCRepere3D recul;
    // Moves the point from distance 0, which would give 1, to distance 25.
    recul.SetOrigine(NCVecteur3D(0, 0, -25));
    NCListeFilPoint un;
    un.AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    un.CalculeTransparence(recul, NCVecteur3D(0, 0, 0), 10.0f);
    EXPECT_NEAR(un.GetOpacites()[0], 0.25f, 1e-6f);
}

TEST(NCListeFilPointTest, TheTagBeforeAnIndexIsTheNearestStoredIntegerAtOrBeforeIt)
{
    // 0 colour, 1 point, 2 tag 7, 3 point, 4 point, 5 tag 9, 6 point
    NCListeFilPoint liste;
    liste.AjouteElement()->SetReference(1);
    liste.AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    liste.AjouteElement()->SetEntier(7);
    liste.AjouteElement()->Set(NCVecteur3D(1, 0, 0), 4);
    liste.AjouteElement()->Set(NCVecteur3D(2, 0, 0), 4);
    liste.AjouteElement()->SetEntier(9);
    liste.AjouteElement()->Set(NCVecteur3D(3, 0, 0), 5);
    const struct {
        unsigned indice;
        bool trouve;
        int balise;
    } cas[] = {{0, false, -1}, {1, false, -1}, {2, true, 7}, {4, true, 7}, {5, true, 9}, {6, true, 9}, {40, true, 9}};
    // A colour mark is not a tag, so indices 0 and 1 find nothing and must leave the -1 untouched.
    // Index 40 lies past the end and still finds the last tag.
    for (const auto& c : cas) {
        int balise = -1;
        EXPECT_EQ(liste.BaliseAvant(c.indice, balise), c.trouve) << c.indice;
        EXPECT_EQ(balise, c.balise) << c.indice;
    }
    NCListeFilPoint vide;
    int balise = -1;
    EXPECT_FALSE(vide.BaliseAvant(0, balise));
    // Asking never grows the list.
    EXPECT_EQ(liste.GetNombre(), 7u);
}

} // namespace
