/*
 * Checks the geometric predicates on which triangulation decisions rest: angles at a corner, point
 * in triangle, point in loop, loop orientation, distance to the next crossing and the sector of a
 * grid node. Expected values are exact angles or distances, except for PointDansTriangle, which is
 * also compared with an angle sum over many generated points. Loops repeat their first point under
 * the same identifier, and several checks rely on that. Points on a boundary get the most
 * attention, because the answer there is a convention that callers depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

// The normal points along +z, so an angle taken about it turns the same way as the angle in the
// (u, v) plane.
NCSommet Sommet(float u, float v)
{
    NCSommet s;
    s.m_UV.Set(u, v);
    s.m_PN.m_Point = NCVecteur3D(u, v, 0);
    s.m_PN.m_Normale = NCVecteur3D(0, 0, 1);
    return s;
}

NCFacetSommetBord Point(float u, float v, int id)
{
    NCFacetSommetBord p;
    p.m_ID = NCSommetID(id, -1);
    p.m_UV.Set(u, v);
    p.m_PN.m_Point = NCVecteur3D(u, v, 0);
    return p;
}

// A closed loop (first point repeated) of the given (u, v) points, named 0, 1, 2 ...
void Boucle(NCListeTabFixe<NCFacetSommetBord>& l, const std::vector<NCVecteur2D>& pts)
{
    // Identifiers follow the order of the points, which lets the tests read a reversal from the
    // names alone. The closing point takes 0 again.
    int id = 0;
    for (const NCVecteur2D& p : pts) AjouteCopie(l, Point(p.x, p.y, id++));
    AjouteCopie(l, Point(pts[0].x, pts[0].y, 0));
}

// Counter-clockwise, the sense that OrienteDirect leaves as it is.
const std::vector<NCVecteur2D> CarreDirect = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

TEST(AngleDepuisSinus, QuadrantsAndClamping)
{
    struct Cas {
        NCVecteur2D t, w;
        float s, angle;
    };
    // The sine alone cannot tell 0 from 180 degrees or 45 from 135, so the two vectors decide
    // between them. A sine of 2.0, outside the domain of the arcsine, must be clamped to 1 and
    // give 90.
    const Cas cas[] = {
        {{1, 0}, {0, 1}, 1.0f, 90.0f},           {{1, 0}, {0, -1}, -1.0f, 270.0f},
        {{1, 0}, {-1, 0}, 0.0f, 180.0f},         {{1, 0}, {1, 0}, 0.0f, 0.0f},
        {{1, 0}, {0, 1}, 2.0f, 90.0f},           {{1, 0}, {-1, 1}, 0.7071068f, 135.0f},
        {{1, 0}, {-1, -1}, -0.7071068f, 225.0f},
    };
    for (const Cas& c : cas) EXPECT_NEAR(AngleDepuisSinus(c.t, c.w, c.s), c.angle, 1e-3f) << c.angle;
}

TEST(AngleSommet, InteriorAngleInPlaneAndAboutTheNormal)
{
    const NCSommet p = Sommet(0, 0), v = Sommet(1, 0), n = Sommet(1, 1);
    for (int mode : {0, 3}) {
        EXPECT_NEAR(AngleSommet(p, v, n, mode), 90.0f, 1e-3f) << mode;
        // Exchanging the neighbours gives the angle on the other side of the corner, 360 - 90 =
        // 270.
        EXPECT_NEAR(AngleSommet(n, v, p, mode), 270.0f, 1e-3f) << mode;
    }
    // A normal lying in the corner's plane: the (u, v) angle is taken.
    NCSommet w = v;
    // About this normal the turn has no sign, so the 3-D measure cannot separate 90 from 270.
    w.m_PN.m_Normale = NCVecteur3D(1, 0, 0);
    EXPECT_NEAR(AngleSommet(n, w, p, 3), 270.0f, 1e-3f);
    // Without a valid normal the 3-D angle never exceeds 180.
    w.m_PN.m_bNormaleValide = 0;
    EXPECT_NEAR(AngleSommet(n, w, p, 3), 90.0f, 1e-3f);
    // 3-D measure differs from the plane one when the (u, v) map is stretched.
    NCSommet q = Sommet(0, 0), x = Sommet(1, 0), y = Sommet(1, 1);
    // Moves the point in space but not in (u, v). From the corner (1, 0) the arms become (-1, 0)
    // and (1, 1), which are 135 degrees apart, while the plane angle remains 90.
    y.m_PN.m_Point = NCVecteur3D(2, 1, 0);
    EXPECT_NEAR(AngleSommet(q, x, y, 3), 135.0f, 1e-3f);
    EXPECT_NEAR(AngleSommet(q, x, y, 0), 90.0f, 1e-3f);
}

TEST(AngleEntreEtOriente, UnsignedAndAboutTheNormal)
{
    NCPointNormale a, o, b;
    a.m_Point = NCVecteur3D(0, 1, 0);
    b.m_Point = NCVecteur3D(1, 0, 0);
    o.m_Normale = NCVecteur3D(0, 0, 1);
    EXPECT_NEAR(AngleEntre(a, o, b), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleEntre(b, o, a), 90.0f, 1e-3f);
    // The angle is counted counter-clockwise about the normal from the last point to the first:
    // from +x to +y is 90, and the exchange gives 270. Without a valid normal it falls back to the
    // unsigned angle.
    EXPECT_NEAR(AngleOriente(a, o, b), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleOriente(b, o, a), 270.0f, 1e-3f);
    o.m_bNormaleValide = 0;
    EXPECT_NEAR(AngleOriente(b, o, a), 90.0f, 1e-3f);
}

TEST(TourneAGauche, CounterClockwiseOnly)
{
    EXPECT_TRUE(TourneAGauche({0, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(TourneAGauche({1, 1}, {1, 0}, {0, 0}));
    // Three aligned points do not count as a left turn.
    EXPECT_FALSE(TourneAGauche({0, 0}, {1, 1}, {2, 2}));
}

TEST(PointDansTriangle, SideInsideCornerOutside)
{
    const NCVecteur2D a(0, 0), b(2, 0), c(0, 2);
    struct Cas {
        NCVecteur2D p;
        bool dedans;
    };
    // A point on a side counts as inside but a corner does not.
    const Cas cas[] = {
        {{1, 0}, true}, {{0, 0}, false}, {{0.6667f, 0.6667f}, true}, {{2, 2}, false}, {{-0.1f, 1}, false}};
    for (const Cas& k : cas) {
        EXPECT_EQ(PointDansTriangle(k.p, a, b, c), k.dedans) << k.p.x << "," << k.p.y;
        // The same answer is required when the corners are given clockwise.
        EXPECT_EQ(PointDansTriangle(k.p, a, c, b), k.dedans) << "clockwise " << k.p.x << "," << k.p.y;
    }
}

namespace {

// The float angle sum PointDansTriangle answers by, as it stood before its sign shortcut.
bool ReferenceDansTriangle(NCVecteur2D p, NCVecteur2D a, NCVecteur2D b, NCVecteur2D c)
{
    const NCVecteur2D coins[4] = {a, b, c, a};
    float somme = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const NCVecteur2D x = coins[i] - p, y = coins[i + 1] - p;
        const float produit = x.ProduitScalaire(x) * y.ProduitScalaire(y);
        // A zero product means that the point is on a corner, where no angle is defined, so that
        // side adds nothing.
        if (produit == 0.0f) continue;
        const float k = x.ProduitScalaire(y) / std::sqrt(produit);
        const float signe = x.x * y.y - x.y * y.x >= 0.0f ? 1.0f : -1.0f;
        // The two directions are opposite, so the point lies on this side between its ends and
        // counts as inside.
        if (k <= -1.0f) return true;
        // Rounding can push the cosine to 1 or above. The angle is then taken as zero and acos is
        // not called outside its domain.
        if (k < 1.0f) somme += signe * std::acos(k);
    }
    // The sum is near 2 pi in size for a point inside and near 0 outside, so pi separates them.
    // The absolute value makes the sense of the corners irrelevant.
    return std::fabs(double(somme)) > 3.141592653589793;
}

} // namespace

// Points everywhere around triangles of every shape and scale, the hard ones near sides,
// corners and the sides' lines, answer as the angle sum.
TEST(PointDansTriangle, AnswersAsTheAngleSumNearSidesAndCorners)
{
    struct Cas {
        const char* nom;
        NCVecteur2D a, b, c;
    };
    // The shapes put the float arithmetic under strain. In the huge one, two squared lengths of
    // 1.6e19 multiply to 2.56e38, close to the largest float, about 3.4e38. The last two have no
    // area.
    const Cas cas[] = {
        {"unit", {0, 0}, {1, 0}, {0, 1}},
        {"clockwise", {0, 0}, {0, 1}, {1, 0}},
        {"thin", {0, 0}, {100, 0}, {50, 0.01f}},
        {"far from the origin", {10000, 20000}, {10000.5f, 20000}, {10000.25f, 20000.4f}},
        {"tiny", {1e-6f, 1e-6f}, {3e-6f, 1e-6f}, {2e-6f, 4e-6f}},
        {"huge", {0, 0}, {4e9f, 0}, {0, 4e9f}},
        {"collinear", {0, 0}, {1, 1}, {2, 2}},
        {"two corners equal", {0, 0}, {1, 0}, {1, 0}},
    };
    // A fixed seed, so that a failing point comes back on the next run.
    std::mt19937 alea(11);
    std::uniform_real_distribution<float> unite(0.0f, 1.0f);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const NCVecteur2D coins[3] = {k.a, k.b, k.c};
        std::vector<NCVecteur2D> points;
        const float u0 = std::min({k.a.x, k.b.x, k.c.x}), u1 = std::max({k.a.x, k.b.x, k.c.x});
        const float v0 = std::min({k.a.y, k.b.y, k.c.y}), v1 = std::max({k.a.y, k.b.y, k.c.y});
        // The factor runs from -0.2 to 1.2, which spreads the points over the triangle's box and a
        // margin of a fifth around it.
        for (int n = 0; n < 2000; ++n)
            points.emplace_back(u0 + (u1 - u0) * (1.4f * unite(alea) - 0.2f),
                                v0 + (v1 - v0) * (1.4f * unite(alea) - 0.2f));
        // Adds 75 points per side: the corner, its two closest float neighbours and 8 positions
        // along the side's line at 9 offsets from it. Positions -0.5 and 1.5 lie on the line but
        // beyond the ends.
        for (int i = 0; i < 3; ++i) {
            const NCVecteur2D a = coins[i], b = coins[(i + 1) % 3];
            const NCVecteur2D d = b - a;
            // Not scaled to unit length, so the offsets are relative to the side: 1e-3 moves the
            // point by 0.1 on a side of length 100.
            const NCVecteur2D normale(-d.y, d.x);
            points.push_back(a);
            points.emplace_back(std::nextafter(a.x, 1e30f), a.y);
            points.emplace_back(a.x, std::nextafter(a.y, -1e30f));
            for (float t : {-0.5f, 0.0f, 1e-4f, 0.3f, 0.5f, 0.9999f, 1.0f, 1.5f})
                for (float e : {0.0f, 1e-7f, -1e-7f, 1e-5f, -1e-5f, 1e-3f, -1e-3f, 0.05f, -0.05f})
                    points.emplace_back(a.x + t * d.x + e * normale.x, a.y + t * d.y + e * normale.y);
        }
        for (const NCVecteur2D& p : points) {
            const bool attendu = ReferenceDansTriangle(p, k.a, k.b, k.c);
            ASSERT_EQ(PointDansTriangle(p, k.a, k.b, k.c), attendu) << p.x << ", " << p.y;
        }
    }
    // A corner that is not a number must give a plain refusal.
    EXPECT_FALSE(PointDansTriangle({0.2f, 0.2f}, {0, 0}, {NAN, 0}, {0, 1}));
}

TEST(PointDansContour, WindingOnAClosedLoop)
{
    NCListeTabFixe<NCFacetSommetBord> l(100);
    // An L shape: the notch (1.5, 1.5) is outside.
    Boucle(l, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(PointDansContour(0.5f, 0.5f, l));
    EXPECT_TRUE(PointDansContour(0.5f, 1.5f, l));
    EXPECT_FALSE(PointDansContour(1.5f, 1.5f, l));
    EXPECT_FALSE(PointDansContour(3.0f, 0.5f, l));
    // A loop point counts as inside here, unlike a triangle's corner in PointDansTriangle.
    EXPECT_TRUE(PointDansContour(1.0f, 1.0f, l)); // on a loop point
    EXPECT_TRUE(PointDansContour(1.0f, 0.0f, l)); // on a side
}

TEST(OrienteDirect, ReversesOnlyTheWrongSense)
{
    NCListeTabFixe<NCFacetSommetBord> l(100);
    Boucle(l, CarreDirect);
    OrienteDirect(l);
    EXPECT_EQ(l.Element(1)->m_ID.m_nId1, 1);
    OrienteIndirect(l);
    ASSERT_EQ(l.GetNombre(), 5u);
    // The closing point keeps its role after the reversal: the loop still starts and ends with 0
    // and its length is unchanged.
    const int attendu[] = {0, 3, 2, 1, 0};
    for (UINT i = 0; i < 5; ++i) EXPECT_EQ(l.Element(i)->m_ID.m_nId1, attendu[i]);
    // A second call finds the loop already clockwise and must not turn it back.
    OrienteIndirect(l);
    EXPECT_EQ(l.Element(1)->m_ID.m_nId1, 3);
    OrienteDirect(l);
    EXPECT_EQ(l.Element(1)->m_ID.m_nId1, 1);
}

TEST(OrienteDirectNoeuds, ReversalExchangesTheSides)
{
    NCListeTabFixe<NCContourNode> l(2000);
    const NCVecteur2D pts[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}; // clockwise
    for (const NCVecteur2D& p : pts) {
        NCContourNode n;
        n.m_UV = p;
        // Different values for the two sides make an exchange visible.
        n.m_nCoteEntree = 1;
        n.m_nCoteSortie = 4;
        AjouteCopie(l, n);
    }
    OrienteIndirectNoeuds(l);
    EXPECT_EQ(l.Element(1)->m_UV.y, 1.f);
    EXPECT_EQ(l.Element(1)->m_nCoteEntree, 1);
    OrienteDirectNoeuds(l);
    EXPECT_EQ(l.Element(1)->m_UV.x, 1.f);
    EXPECT_EQ(l.Element(1)->m_UV.y, 0.f);
    for (UINT i = 0; i < l.GetNombre(); ++i) {
        // Walking the loop backwards enters a node through the side by which it used to leave, so
        // the two sides change places along with the order.
        EXPECT_EQ(l.Element(i)->m_nCoteEntree, 4);
        EXPECT_EQ(l.Element(i)->m_nCoteSortie, 1);
    }
}

TEST(DistanceCroisement, NearestCrossingForwardAndBackward)
{
    NCListeTabFixe<NCFacetSommetBord> l(100);
    Boucle(l, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // The identifier 99 belongs to no loop point, so all sides are taken into account. Forward in
    // u the square's side at 4 is 3 away, backward the one at 0 is 1 away.
    const NCFacetSommetBord p = Point(1, 1, 99);
    EXPECT_NEAR(DistanceCroisementU(l, p, 1), 3.0f, 1e-4f);
    EXPECT_NEAR(DistanceCroisementU(l, p, -1), 1.0f, 1e-4f);
    EXPECT_NEAR(DistanceCroisementV(l, p, 1), 3.0f, 1e-4f);
    // The sense 0 searches backward, as -1 does in the calls for u.
    EXPECT_NEAR(DistanceCroisementV(l, p, 0), 1.0f, 1e-4f);
    // Outside the loop: no crossing ahead.
    const NCFacetSommetBord loin = Point(5, 1, 98);
    // The value returned when no side is met.
    EXPECT_EQ(DistanceCroisementU(l, loin, 1), 9999999.0f);
    // A point that is the loop's own vertex ignores the two sides at that vertex.
    const NCFacetSommetBord coin = Point(4, 4, 2);
    EXPECT_NEAR(DistanceCroisementU(l, coin, -1), 4.0f, 1e-4f);
    EXPECT_EQ(DistanceCroisementU(l, coin, 1), 9999999.0f);
    NCListeTabFixe<NCFacetSommetBord> un(100);
    AjouteCopie(un, Point(0, 0, 0));
    // A loop of one point has no side to cross.
    EXPECT_EQ(DistanceCroisementV(un, p, 1), 9999999.0f);
}

TEST(SecteurNoeud, CodesOfTheSideTable)
{
    NCContourNode n;
    n.m_UV.Set(1, 1);
    struct Cas {
        int entree, sortie;
        NCVecteur2D p;
        int code;
    };
    // The code depends on the pair of sides and on where the point lies relative to the node at
    // (1, 1): the pair 1 and 4 alone yields 1, 2 and 3. Equal sides and numbers outside 1 to 4
    // give 0.
    const Cas cas[] = {
        {1, 2, {1, 0}, 3},      {1, 2, {1, 2}, 0}, {1, 3, {0, 0}, 3}, {1, 3, {2, 0}, 0}, {1, 4, {0, 0}, 1},
        {1, 4, {2, 2}, 2},      {1, 4, {2, 0}, 3}, {2, 1, {1, 2}, 3}, {2, 3, {0, 2}, 3}, {2, 4, {2, 2}, 3},
        {3, 1, {2, 2}, 3},      {3, 1, {1, 2}, 2}, {3, 2, {2, 0}, 3}, {3, 4, {2, 1}, 3}, {4, 1, {0, 2}, 3},
        {4, 2, {0, 2}, 1},      {4, 3, {0, 1}, 3}, {1, 1, {0, 0}, 0}, {0, 2, {1, 0}, 0}, {5, 1, {0, 0}, 0},
        {1, 2, {1, 0.999f}, 0}, // within a hundredth of the step
    };
    for (const Cas& c : cas) {
        n.m_nCoteEntree = c.entree;
        n.m_nCoteSortie = c.sortie;
        // Starts at a value found in no case, which shows that the code is written even when the
        // answer is false.
        int code = -5;
        const bool r = SecteurNoeud(Point(c.p.x, c.p.y, 0), n, 1.0f, 1.0f, code);
        EXPECT_EQ(code, c.code) << c.entree << c.sortie << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(r, c.code != 0);
    }
}
