/*
 * Checks the common part and the union of a tool profile with an axis-aligned rectangle. Each
 * table case runs one of the two operations, turns the resulting elements into a line of text with
 * Decrit and compares it with the expected text, so a wrong point, arc centre, direction or flag
 * shows in the failure message. A second test covers results that are empty, fall apart or come
 * from a flat rectangle.
 */
#include "geometry/profiles/ProfilRectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The flag defaults to 1, so the profiles below write it only where an element carries 0.
struct Point {
    float x, y;
    int flag = 1;
};

NCProfilEvolue Points(std::initializer_list<Point> pts)
{
    NCProfilEvolue p;
    for (const Point& q : pts) p.AjoutePoint(q.x, q.y, q.flag);
    return p;
}

// A ball-nose tool of radius 4 and length 10: a quarter circle from the tip to the side.
NCProfilEvolue Boule()
{
    NCProfilEvolue p;
    p.AjoutePoint(0, 0, 1);
    // The centre comes first, then the start and the end. Going from (0, 0) to (4, 4) about (0, 4)
    // with direction 0 is counterclockwise, which Decrit prints as "+".
    p.AjouteArc(NCVecteur2D(0, 4), NCVecteur2D(0, 0), NCVecteur2D(4, 4), 0, 1);
    p.AjoutePoint(4, 10, 0);
    p.AjoutePoint(0, 10, 0);
    return p;
}

std::string Nombre(float v)
{
    // A value that would round to zero is replaced by 0, since a small negative one would
    // otherwise print as "-0.000" and fail the text comparison.
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", std::fabs(v) < 5e-4f ? 0.0f : v);
    return b;
}

// Every element as "p x y/flag", or "a x y c cx cy +/-" for arcs ending at x y.
std::string Decrit(const NCProfilEvolue& p)
{
    std::string r;
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        const NCVecteur2DEvolue& e = p.At(i);
        const NCVecteur2D f = e.GetPointFin();
        if (!r.empty()) r += " | ";
        r += (e.m_type == 1 ? "a " : "p ") + Nombre(f.x) + " " + Nombre(f.y);
        if (e.m_type == 1)
            r += " c " + Nombre(e.m_arc.center.x) + " " + Nombre(e.m_arc.center.y) +
                 (e.m_arc.direction == 0 ? " +" : " -");
        r += "/" + std::to_string(e.coupant);
    }
    return r;
}

} // namespace

// The arc values follow from the circle of radius 4 about (0, 4). Cut at y = 2 it gives x =
// sqrt(16 - 4) = 3.464, and cut at x = 2 it gives y = 4 - sqrt(16 - 4) = 0.536.
TEST(ProfilRectangle, CommonPartAndUnionKeepLinesAndArcs)
{
    const NCProfilEvolue cylindre = Points({{0, 0}, {4, 0}, {4, 10}, {0, 10}});
    const NCProfilEvolue boule = Boule();
    // Cutting part of radius 4 up to 5, then a shank of radius 2 up to 20.
    const NCProfilEvolue col = Points({{0, 0}, {4, 0}, {4, 5}, {2, 5, 0}, {2, 20, 0}, {0, 20, 0}});
    // Clockwise and closed on itself.
    const NCProfilEvolue ferme = Points({{0, 0}, {0, 10}, {4, 10}, {4, 0}, {0, 0}});
    // In these expected texts an edge taken from the rectangle bears the flag of the element
    // before it: the cylinder cut at 6 closes with 1, the neck cut at 8 in the shank closes with
    // 0. The profile is held by reference, so the profiles must be declared before the table and
    // outlive it.
    struct Cas {
        const char* nom;
        const NCProfilEvolue& profil;
        NCVecteur2D min, max;
        bool unir;
        const char* attendu;
    } cas[] = {
        {"cylinder cut",
         cylindre,
         {0, 0},
         {4, 6},
         false,
         "p 0.000 0.000/1 | p 4.000 0.000/1 | p 4.000 6.000/1 | p 0.000 6.000/1"},
        {"arc cut across",
         boule,
         {0, 0},
         {4, 2},
         false,
         "p 0.000 0.000/1 | a 3.464 2.000 c 0.000 4.000 +/1 | p 0.000 2.000/1"},
        {"arc tangent to the side at the corner",
         boule,
         {0, 0},
         {4, 4},
         false,
         "p 0.000 0.000/1 | a 4.000 4.000 c 0.000 4.000 +/1 | p 0.000 4.000/1"},
        {"wholly inside, sides on the rectangle",
         boule,
         {0, 0},
         {4, 10},
         false,
         "p 0.000 0.000/1 | a 4.000 4.000 c 0.000 4.000 +/1 | p 4.000 10.000/0 | p 0.000 10.000/0"},
        {"arc tangent to a side inside the rectangle",
         boule,
         {-1, -1},
         {4, 11},
         false,
         "p 0.000 0.000/1 | a 4.000 4.000 c 0.000 4.000 +/1 | p 4.000 10.000/0 | p 0.000 10.000/0"},
        {"neck lengthened at full width",
         col,
         {0, 20},
         {4, 30},
         true,
         "p 0.000 0.000/1 | p 4.000 0.000/1 | p 4.000 5.000/1 | p 2.000 5.000/0 | p 2.000 20.000/0 | "
         "p 4.000 20.000/0 | p 4.000 30.000/0 | p 0.000 30.000/0"},
        {"neck cut in the shank",
         col,
         {0, 0},
         {4, 8},
         false,
         "p 0.000 0.000/1 | p 4.000 0.000/1 | p 4.000 5.000/1 | p 2.000 5.000/0 | p 2.000 8.000/0 | p 0.000 8.000/0"},
        {"arc lengthened",
         boule,
         {0, 10},
         {4, 15},
         true,
         "p 0.000 0.000/1 | a 4.000 4.000 c 0.000 4.000 +/1 | p 4.000 10.000/0 | p 4.000 15.000/0 | p 0.000 15.000/0"},
        {"closed clockwise profile keeps its sense",
         ferme,
         {0, 0},
         {4, 6},
         false,
         "p 0.000 0.000/1 | p 0.000 6.000/1 | p 4.000 6.000/1 | p 4.000 0.000/1 | p 0.000 0.000/1"},
        {"arc cut by a narrower rectangle",
         boule,
         {0, 0},
         {2, 10},
         false,
         "p 0.000 0.000/1 | a 2.000 0.536 c 0.000 4.000 +/1 | p 2.000 10.000/1 | p 0.000 10.000/0"},
    };
    for (const Cas& c : cas) {
        NCProfilEvolue r;
        const bool ok = c.unir ? UnionProfilRectangle(c.profil, c.min, c.max, r)
                               : IntersectionProfilRectangle(c.profil, c.min, c.max, r);
        EXPECT_TRUE(ok) << c.nom;
        EXPECT_EQ(c.attendu, Decrit(r)) << c.nom;
    }
}

TEST(ProfilRectangle, DisjointProfileHasNoCommonPartAndTheUnionKeepsTheLargerRegion)
{
    const NCProfilEvolue boule = Boule();
    // The result starts with one point to show that a call without a common part also empties it.
    NCProfilEvolue r = Points({{1, 1}});
    EXPECT_FALSE(IntersectionProfilRectangle(boule, NCVecteur2D(10, 0), NCVecteur2D(20, 5), r));
    EXPECT_EQ(0u, r.GetNombre());
    // Touching only along the profile's right side: nothing in common either.
    EXPECT_FALSE(IntersectionProfilRectangle(boule, NCVecteur2D(4, 4), NCVecteur2D(8, 10), r));

    // A union that falls apart keeps its larger region: here the rectangle of 10 x 20.
    ASSERT_TRUE(UnionProfilRectangle(boule, NCVecteur2D(10, 0), NCVecteur2D(20, 20), r));
    // The rectangle covers 200 against less than 40 for the profile. A left limit of 10 shows that
    // nothing of the profile, which lies between 0 and 4, was kept.
    EXPECT_FLOAT_EQ(10.0f, r.GetXMin());
    EXPECT_FLOAT_EQ(20.0f, r.GetYMax());

    // A degenerate rectangle gives nothing.
    EXPECT_FALSE(IntersectionProfilRectangle(boule, NCVecteur2D(0, 0), NCVecteur2D(4, 0), r));
}
