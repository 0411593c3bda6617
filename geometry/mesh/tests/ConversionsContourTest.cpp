/*
 * Checks the conversions between plane profiles and contours of typed points, in both directions,
 * and the splitting of a profile that crosses itself. The cases build small shapes by hand,
 * convert them, then compare counts, point types and turning direction. Closed shapes repeat their
 * first point at the end.
 */
#include "geometry/mesh/ConversionsContour.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/NCVecteur2D.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "geometry/profiles/Contours2D.h"

namespace {

NCProfil<NCVecteur2D> Profil(std::initializer_list<NCVecteur2D> points)
{
    NCProfil<NCVecteur2D> p;
    for (const NCVecteur2D& v : points) *p.AjouteElement() = v;
    return p;
}

TEST(ConversionsContour, AProfileBecomesOnePolylineOfThePlane)
{
    NCListeFilPoint c;
    ContourDepuisProfil(Profil({{0, 0}, {4, 0}, {4, 3}, {0, 0}}), c);
    ASSERT_EQ(c.GetNombre(), 4u);
    // Type 3 opens the polyline, 4 continues it and 5 ends it.
    const int types[] = {3, 4, 4, 5};
    for (UINT i = 0; i < 4; ++i) EXPECT_EQ(c.Element(i)->GetType(), types[i]);
    EXPECT_TRUE(c.Element(2)->GetPoint().EgalAvecTolerance(NCVecteur3D(4, 3, 0), 1e-6f));
    // The same contour is filled again: a count of 1 shows that the four earlier points were
    // replaced.
    ContourDepuisProfil(Profil({{1, 2}}), c);
    ASSERT_EQ(c.GetNombre(), 1u);
    EXPECT_EQ(c.Element(0)->GetType(), 3);
}

TEST(ConversionsContour, ContourLoopsComeBackCounterClockwise)
{
    NCListeFilPoint c;
    c.AjouteElement()->Set(NCVecteur3D(9, 9, 0), 4); // before any polyline: dropped
    for (const auto& boucle : {std::vector<NCVecteur3D>{{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}},        // clockwise
                               std::vector<NCVecteur3D>{{10, 0, 0}, {15, 0, 0}, {15, 5, 0}, {10, 5, 0}}}) { // counter
        for (size_t i = 0; i < boucle.size(); ++i) c.AjouteElement()->Set(boucle[i], i == 0 ? 3 : 4);
        c.AjouteElement()->Set(boucle.front(), 5);
    }
    NCListeTabFixe<NCProfil<NCVecteur2D>> profils(10);
    ProfilsDepuisContour(c, profils, 0.001f);
    ASSERT_EQ(profils.GetNombre(), 2u);
    for (UINT i = 0; i < 2; ++i) EXPECT_TRUE(EstSensTrigo2D(*profils.Element(i))) << i;
    EXPECT_EQ(profils.Element(1)->Element(0)->x, 10.0f) << "the counter-clockwise loop is kept in its order";
}

TEST(ConversionsContour, OnlyProfilesThatAreNotConvexAreNormalised)
{
    NCListeTabFixe<NCProfil<NCVecteur2D>> profils(10);
    // This extra profile is a witness: the count stays at 1 when a call returns 0 without touching
    // the list.
    profils.AjouteElement();
    EXPECT_EQ(NormaliseProfil(Profil({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}), profils, 0.001f), 0);
    EXPECT_EQ(NormaliseProfil(Profil({{0, 0}, {4, 0}}), profils, 0.001f), 0);
    EXPECT_EQ(profils.GetNombre(), 1u) << "left untouched";
    // A figure eight comes back as its two loops, each counter-clockwise.
    const int n = NormaliseProfil(Profil({{0, 0}, {4, 4}, {4, 0}, {0, 4}, {0, 0}}), profils, 0.001f);
    // The crossing is at (2, 2). The loop through (4, 4) and (4, 0) is drawn clockwise, so it has
    // to be reversed to pass.
    ASSERT_EQ(n, 2);
    for (UINT i = 0; i < 2; ++i) EXPECT_TRUE(EstSensTrigo2D(*profils.Element(i))) << i;
}

} // namespace
