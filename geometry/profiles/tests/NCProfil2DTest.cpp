/*
 * Checks the 2D section NCProfil2D and the free contour functions around it on small hand-made
 * shapes, comparing vertices, return codes and counts. A closed section is a vertex list whose
 * last vertex repeats the first, and many expected values depend on that closing copy. The contour
 * functions carry points between sections, plain point lists and profiles, and are checked on what
 * they add, drop or reorder. Containment gets a chain of wider checks: an angle sum written here
 * judges Contient over a grid, and Contient then serves as the reference for LocalisateurSection.
 */
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/LocalisateurSection.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"
#include "geometry/profiles/tests/SectionTestOutils.h"
#include "platform/win32/tests/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(NCProfil2D, UnitSquareAreaAndOrientation)
{
    NCProfil2D s = Section(kCarre);
    EXPECT_FLOAT_EQ(1.0f, s.CalculeAire());
    EXPECT_FLOAT_EQ(1.0f, s.GetAire());
    EXPECT_TRUE(s.EstDirect());
    // Reversal keeps vertex 0 in place and walks the square the other way, so vertex 1 becomes (0,
    // 1) instead of (1, 0). The area stays +1, so CalculeAire carries no sign and orientation has
    // to be asked of EstDirect.
    s.Inverse();
    EXPECT_FALSE(s.EstDirect());
    EXPECT_FLOAT_EQ(1.0f, s.CalculeAire());
    EXPECT_EQ(0.0f, s.At(1).x);
    EXPECT_EQ(1.0f, s.At(1).y);
}

TEST(NCProfil2D, EmptySectionExtremes)
{
    const NCProfil2D s;
    // With no vertices the minimum is above the maximum. Code that reads the extremes of a section
    // must allow for this inverted box.
    EXPECT_EQ(1e8f, s.GetXMin());
    EXPECT_EQ(-1e8f, s.GetXMax());
    EXPECT_EQ(1e8f, s.GetYMin());
    EXPECT_EQ(-1e8f, s.GetYMax());
    EXPECT_EQ(0, s.Contient(NCVecteur2D(0, 0), 0.001f));
    // An empty section has no vertex that could lie outside, so it counts as contained.
    EXPECT_TRUE(s.EstContenuDans(Section(kCarre), 0.001f));
}

TEST(NCProfil2D, ContientInsideOutsideBoundary)
{
    const NCProfil2D s = Section(kCarre);
    struct {
        float x, y;
        // Expected code from Contient: 0 outside, 1 inside, 2 within the tolerance of an edge or
        // vertex. Code 2 is also non-zero, so a plain truth test on the result takes the boundary
        // as inside.
        int attendu;
    } cas[] = {{0.5f, 0.5f, 1}, {2, 0.5f, 0}, {1, 0.5f, 2}, {0, 0, 2}, {-0.5f, 0.5f, 0}};
    for (const auto& c : cas) EXPECT_EQ(c.attendu, s.Contient(NCVecteur2D(c.x, c.y), 0.001f)) << c.x << "," << c.y;
    EXPECT_TRUE(Section({{0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.2f}}).EstContenuDans(s, 0.001f));
    EXPECT_FALSE(Section({{0.2f, 0.2f}, {1.8f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.2f}}).EstContenuDans(s, 0.001f));
}

TEST(NCProfil2D, InsereSommetInsertsOrMerges)
{
    NCProfil2D s = Section(kCarre);
    // The index is passed by reference and may be changed by the call. Here (1, 0.5) is far from
    // both neighbours, so it goes in at position 2 and the old vertex 2 moves to 3.
    UINT i = 2;
    EXPECT_TRUE(s.InsereSommet(i, NCProfil2DElement(1, 0.5f), 0.001f));
    ExpectSommets({{0, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0}}, s);
    NCProfil2D t = Section(kCarre);
    i = 2;
    // The new point is 0.0005 from vertex 2, under the 0.001 tolerance, so that vertex takes its
    // coordinates. False means that no vertex was added, not that the section is unchanged.
    EXPECT_FALSE(t.InsereSommet(i, NCProfil2DElement(1.0005f, 1), 0.001f));
    EXPECT_EQ(2u, i);
    ExpectSommets({{0, 0}, {1, 0}, {1.0005f, 1}, {0, 1}, {0, 0}}, t);
    // Near the vertex before: that one takes it and the index steps back (before 0: count - 2).
    i = 0;
    EXPECT_FALSE(t.InsereSommet(i, NCProfil2DElement(0, 1.0002f), 0.001f));
    EXPECT_EQ(3u, i);
    // Index 9 is past the five vertices of the section, and the insertion is refused with the same
    // false as a merge.
    i = 9;
    EXPECT_FALSE(t.InsereSommet(i, NCProfil2DElement(5, 5), 0.001f));
}

TEST(NCProfil2D, AjouteSommetMergesAlignedAndEqualVertices)
{
    NCProfil2D s = Section({{0, 0}, {1, 0}});
    s.At(1).m_marque = 7;
    NCProfil2DElement v(2, 0);
    v.m_marque = 5;
    // (0, 0), (1, 0) and (2, 0) are in line, so the last vertex moves to (2, 0) and the count
    // stays at 2. Neither the old mark 7 nor the new mark 5 survives: the merged vertex ends with
    // 0.
    s.AjouteSommet(v, 0.001f);
    ExpectSommets({{0, 0}, {2, 0}}, s);
    EXPECT_EQ(0u, s.At(1).m_marque);
    s.AjouteSommet(NCProfil2DElement(2, 0), 0.001f);
    EXPECT_EQ(2u, s.GetNombre());
    // The direction turns here, so the vertex is really appended.
    s.AjouteSommet(NCProfil2DElement(2, 3), 0.001f);
    ExpectSommets({{0, 0}, {2, 0}, {2, 3}}, s);
}

TEST(NCProfil2D, AretesEnListsEdgesOfEveryCopyOfTheVertex)
{
    // Two squares share the corner (2, 2), which is stored at indices 2 and 6. Asking for vertex 2
    // therefore gives the edges 1-2, 2-3, 5-6 and 6-7.
    NCProfil2D s = Section({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}, {0, 0}});
    NCListeD<NCProfil2DArete> aretes;
    EXPECT_EQ(4, s.AretesEn(2, aretes, 0.001f));
    EXPECT_EQ(1u, aretes.Element(0)->indexDebut);
    EXPECT_EQ(2u, aretes.Element(1)->indexDebut);
    EXPECT_EQ(3u, aretes.Element(1)->indexFin);
    EXPECT_EQ(5u, aretes.Element(2)->indexDebut);
    // The edge 5-6 ends on the copy at index 6, yet its end pointer refers to vertex 2, the one
    // that was asked for. Compare positions rather than addresses when telling copies apart.
    EXPECT_EQ(&s.At(2), aretes.Element(2)->fin);
    EXPECT_EQ(7u, aretes.Element(3)->indexFin);
    // The call returns 4, two edges for each copy. The list is refilled, not extended: its first
    // edge now starts at 7, the last vertex before the closing copy.
    EXPECT_EQ(2, s.AretesEn(0, aretes, 0.001f) - 2); // vertex 0 and its closing copy
    EXPECT_EQ(7u, aretes.Element(0)->indexDebut);
    EXPECT_EQ(1u, aretes.Element(3)->indexFin);
}

TEST(NCProfil2D, EcritWritesCountThenVertices)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(Section(kCarre).Ecrit(dossier.Hote("carre.txt").c_str()));
    // The count on the first line includes the closing vertex, hence 5 for a square.
    EXPECT_EQ("5\n0.000000 0.000000\n1.000000 0.000000\n1.000000 1.000000\n0.000000 1.000000\n0.000000 0.000000\n",
              dossier.Lit("carre.txt"));
    EXPECT_FALSE(Section(kCarre).Ecrit(""));
    // The folder does not exist and is not created, so writing fails.
    EXPECT_FALSE(Section(kCarre).Ecrit(dossier.Hote("absent/x.txt").c_str()));
}

TEST(NCProfil2D, DistancePointSegment)
{
    const NCVecteur2D a(0, 0), b(10, 0);
    EXPECT_FLOAT_EQ(1.0f, DistancePointSegment2D(a, b, NCVecteur2D(5, 1)));
    // The foot of the perpendicular falls before a, so the distance is measured to a itself:
    // sqrt(9 + 16) = 5.
    EXPECT_FLOAT_EQ(5.0f, DistancePointSegment2D(a, b, NCVecteur2D(-3, 4)));
    // A segment of zero length is treated as a point, which avoids dividing by its length.
    EXPECT_FLOAT_EQ(2.0f, DistancePointSegment2D(a, a, NCVecteur2D(0, 2)));
}

TEST(Contours2D, ContourDepuisProfilFollowsSegmentEnds)
{
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {10, 0}, {10, 5}});
    NCProfil2D s;
    ContourDepuisProfil(p, s);
    // Two segments give five vertices: the contour opens with the end of the first segment and
    // closes on that same point.
    ExpectSommets({{10, 0}, {0, 0}, {10, 0}, {10, 5}, {10, 0}}, s, 0.0f);
}

TEST(Contours2D, ProfilDepuisContourStartsOnTheAxis)
{
    NCProfilEvolue p;
    // The closing copy is dropped: five vertices in, four profile points out. The last argument
    // becomes the cutting flag of the points.
    ProfilDepuisContour(Section({{0, 0}, {5, 0}, {5, 10}, {0, 10}, {0, 0}}), p, 1);
    ExpectPoints({{0, 0}, {5, 0}, {5, 10}, {0, 10}}, p, 0.0f);
    EXPECT_EQ(1, p.At(2).coupant);
    // This contour stays at x = 2, so points at (0, 0) and (0, 10) are added to make the profile
    // start and end on the axis x = 0.
    ProfilDepuisContour(Section({{2, 0}, {5, 0}, {5, 10}, {2, 10}, {2, 0}}), p, 0);
    ExpectPoints({{0, 0}, {2, 0}, {5, 0}, {5, 10}, {2, 10}, {0, 10}}, p, 0.0f);
    // Rotated to its lowest axis vertex.
    ProfilDepuisContour(Section({{5, 0}, {5, 10}, {0, 10}, {0, 0}, {5, 0}}), p, 0);
    ExpectPoints({{0, 0}, {5, 0}, {5, 10}, {0, 10}}, p, 0.0f);
    // An empty contour still clears the target, which held four points from the call before.
    ProfilDepuisContour(NCProfil2D(), p, 0);
    EXPECT_EQ(0u, p.GetNombre());
}

TEST(Contours2D, SimplifieContour2DCases)
{
    // The cases run in this order: an open contour gets closed; an aligned vertex goes; an aligned
    // start vertex goes and the contour closes on the next one; ends closer than the tolerance
    // count as closed and keep their own coordinates; a there-and-back line stays; of two close
    // vertices at the start, the later one is kept.
    struct Cas {
        Sommets entree;
        float t;
        Sommets attendu;
    } cas[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.001f, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0.001f, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}, 0.001f, {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}},
        {{{0.001f, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}}, 0.01f, {{0.001f, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}}},
        {{{0, 0}, {5, 0}, {0, 0}}, 0.001f, {{0, 0}, {5, 0}, {0, 0}}},
        {{{0, 0}, {0.0001f, 0}, {5, 0}, {5, 5}, {0, 0}}, 0.001f, {{0.0001f, 0}, {5, 0}, {5, 5}, {0, 0}}},
    };
    for (const Cas& c : cas) {
        NCProfil2D s = Section(c.entree);
        SimplifieContour2D(s, c.t);
        ExpectSommets(c.attendu, s, 0.0f);
        // The same input goes through the plain point version, where only the number of points is
        // compared.
        NCProfil<NCVecteur2D> p;
        for (const auto& [x, y] : c.entree) *p.AjouteElement() = NCVecteur2D(x, y);
        SimplifieContour2D(p, c.t);
        ASSERT_EQ(c.attendu.size(), p.GetNombre());
    }
}

TEST(Contours2D, SimplifieContour2DOfAFlatContourStopsBeforeEmptying)
{
    NCProfil2D s = Section({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}});
    SimplifieContour2D(s, 0.001f);
    // The vertices are all in line, so each is a candidate for removal. At least one must remain;
    // which one is left open.
    EXPECT_GE(s.GetNombre(), 1u);
}

namespace {
// Copies the points as given and adds no closing vertex, so callers write it themselves when they
// want one.
NCProfil<NCVecteur2D> Contour(const Sommets& pts)
{
    NCProfil<NCVecteur2D> p;
    for (const auto& [x, y] : pts) *p.AjouteElement() = NCVecteur2D(x, y);
    return p;
}
} // namespace

TEST(Contours2D, OrientationConcavityAndMean)
{
    EXPECT_TRUE(EstSensTrigo2D(Contour(kCarre)));
    EXPECT_FALSE(EstSensTrigo2D(Contour({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})));
    // Here the first of the lowest vertices is (1, 0), in the middle of the bottom edge. The turn
    // there is straight, and that gives false.
    EXPECT_FALSE(EstSensTrigo2D(Contour({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0}})));
    // Two points have no turn to measure and give true.
    EXPECT_TRUE(EstSensTrigo2D(Contour({{0, 0}, {1, 0}})));
    EXPECT_FALSE(EstContourConcave(Contour(kCarre)));
    EXPECT_TRUE(EstContourConcave(Contour({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}})));
    // A vertex in the middle of a straight edge is enough for the contour to count as concave.
    EXPECT_TRUE(EstContourConcave(Contour({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}})));
    // The closing copy must stay out of the mean: over five points x would be 2 / 5 = 0.4, not
    // 0.5.
    const NCVecteur2D m = BarycentreContour2D(Contour(kCarre));
    EXPECT_FLOAT_EQ(0.5f, m.x);
    EXPECT_FLOAT_EQ(0.5f, m.y);
    // A lone point is taken for the closing copy, which leaves nothing to average, and the result
    // is 0 rather than 3.
    EXPECT_EQ(0.0f, BarycentreContour2D(Contour({{3, 3}})).x);
    EXPECT_FLOAT_EQ(0.5f, BarycentreContour2D(Section(kCarre)).y);
}

TEST(Contours2D, SectionOrientationIgnoresMarkedVertices)
{
    // Vertex 0 is marked: the bottom corner used is (1, 0), where the turn is straight.
    NCProfil2D s = Section({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    EXPECT_TRUE(EstSensTrigo2D(s));
    s.At(0).m_marque = 1;
    EXPECT_FALSE(EstSensTrigo2D(s));
}

TEST(Contours2D, DiscretiseAndPointsVersProfil)
{
    const NCProfilEvolue p = ProfilDePoints({{0, 0}, {0.001f, 0}, {5, 0}});
    NCProfil<NCVecteur2D> c;
    *c.AjouteElement() = NCVecteur2D(9, 9);
    // The point (9, 9) already in the list is discarded, and the first two profile points, 0.001
    // apart, become one under the 0.1 tolerance.
    DiscretiseProfil(p, c, 0.1f);
    ASSERT_EQ(2u, c.GetNombre());
    EXPECT_EQ(5.0f, c.Element(1)->x);
    NCProfilEvolue q = ProfilDePoints({{7, 7}});
    // Unlike ProfilDepuisContour, this keeps the closing vertex, so five points come out. The
    // earlier (7, 7) is replaced.
    PointsVersProfil(Section(kCarre), q, 0);
    ExpectPoints(kCarre, q, 0.0f);
    EXPECT_EQ(0, q.At(4).coupant);
}

TEST(Contours2D, ExtraitPoints2DCopiesCoordinates)
{
    NCProfil<NCVecteur2DCoupant> source;
    for (int i = 0; i < 60; ++i) {
        NCVecteur2DCoupant& e = *source.AjouteElement();
        e.x = float(i);
        e.y = float(2 * i);
        e.coupant = i % 2;
    }
    NCProfil<NCVecteur2D> d;
    *d.AjouteElement() = NCVecteur2D(-1, -1);
    ExtraitPoints2D(source, d);
    ASSERT_EQ(60u, d.GetNombre());
    // The source elements carry a flag besides x and y. Checking the last of the 60 shows that the
    // coordinates stay matched to their index to the end.
    EXPECT_EQ(59.0f, d.Element(59)->x);
    EXPECT_EQ(118.0f, d.Element(59)->y);
}

namespace {
// The containment rule written out: 2 near an edge, else the sum of the signed angles under
// which the point sees the edges, against a full turn.
int ContientParAngles(const NCProfil2D& s, const NCVecteur2D& p, float tol)
{
    const UINT n = s.GetNombre();
    if (n <= 1) return 0;
    double somme = 0.0;
    // Walks consecutive pairs without wrapping, so the last edge exists only if the section
    // repeats its first vertex.
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCVecteur2D a = s.At(i).GetPoint(), b = s.At(i + 1).GetPoint();
        const double ux = double(a.x) - p.x, uy = double(a.y) - p.y;
        const double vx = double(b.x) - p.x, vy = double(b.y) - p.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        // Must come before the division below: with a positive tolerance it also removes the zero
        // lengths that would make lu * lv zero.
        if (lu < tol || lv < tol || DistancePointSegment2D(a, b, p) < tol) return 2;
        // Sine and cosine together give a signed angle. From the centre of a unit square each of
        // the four edges adds a quarter turn, a full turn in total; from outside, the angles
        // cancel.
        somme += std::atan2((ux * vy - uy * vx) / (lu * lv), (ux * vx + uy * vy) / (lu * lv));
    }
    // The absolute value accepts both directions of travel, and >= accepts a point that is circled
    // twice.
    return std::fabs(somme) >= 6.2831855f - tol ? 1 : 0;
}
} // namespace

TEST(NCProfil2D, ContientAgreesWithTheAngleSum)
{
    // A star-shaped, non-convex section with a loop that winds twice around its middle.
    NCProfil2D s;
    for (int i = 0; i < 40; ++i) {
        const double a = 4.0 * M_PI * i / 40.0;
        // The angle covers two turns in 40 steps. The radius runs 5, 7, 5, 3 on the first turn and
        // is 1.5 larger on the second, so the inner region is circled twice.
        const double r = 5.0 + 2.0 * std::sin(5.0 * a) + (i < 20 ? 0.0 : 1.5);
        *s.AjouteElement() = NCProfil2DElement(float(r * std::cos(a)), float(r * std::sin(a)));
    }
    *s.AjouteElement() = s.At(0);
    int vus[3] = {0, 0, 0};
    for (int i = -40; i <= 40; ++i) {
        for (int j = -40; j <= 40; ++j) {
            const NCVecteur2D p(0.21f * i, 0.19f * j);
            for (float tol : {0.001f, 0.3f}) {
                const int attendu = ContientParAngles(s, p, tol);
                ASSERT_EQ(attendu, s.Contient(p, tol)) << p.x << "," << p.y << " tol " << tol;
                ++vus[attendu];
            }
        }
    }
    // Each of the three answers must have occurred, or the agreement above would prove little.
    EXPECT_GT(vus[0], 0);
    EXPECT_GT(vus[1], 0);
    EXPECT_GT(vus[2], 0);
}

TEST(NCProfil2D, LocalisateurAnswersAsContient)
{
    NCProfil2D s;
    for (int i = 0; i < 300; ++i) {
        const double a = 2.0 * M_PI * i / 300.0;
        const double r = 5.0 + 2.0 * std::sin(7.0 * a);
        *s.AjouteElement() = NCProfil2DElement(float(r * std::cos(a)), float(r * std::sin(a)));
    }
    *s.AjouteElement() = s.At(0);
    for (float tol : {0.0001f, 0.05f}) {
        // The tolerance is fixed when the locator is built, so each tolerance needs its own.
        LocalisateurSection l(s, tol);
        for (int i = -50; i <= 50; ++i)
            for (int j = -50; j <= 50; ++j) {
                const NCVecteur2D p(0.157f * i, 0.149f * j);
                ASSERT_EQ(s.Contient(p, tol), l.Contient(p)) << p.x << "," << p.y;
            }
        // Grid points seldom fall on the outline, so every seventh vertex is also asked for
        // directly and must answer 2.
        for (UINT i = 0; i < s.GetNombre(); i += 7) EXPECT_EQ(2, l.Contient(s.At(i).GetPoint()));
    }
    LocalisateurSection vide(NCProfil2D(), 0.001f);
    EXPECT_EQ(0, vide.Contient(NCVecteur2D(0, 0)));
}

TEST(NCProfil2D, AClosedPolylineCrossesItselfWhenTwoEdgesApartMeet)
{
    struct Cas {
        const char* quoi;
        Sommets sommets;
        bool coupe;
    };
    // Neighbouring edges share a vertex without counting as a crossing, so the square and triangle
    // pass. The bow tie crosses at (0.5, 0.5), and a mere touch at (2, 0) is enough. With two
    // distinct points the edges lie on each other, which counts too.
    const Cas cas[] = {
        {"a square", kCarre, false},
        {"a triangle", {{0, 0}, {2, 0}, {1, 1}, {0, 0}}, false},
        {"a bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}, true},
        {"a vertex touching an edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}, {0, 0}}, true},
        {"two distinct points", {{0, 0}, {1, 0}, {0, 0}}, true},
    };
    for (const Cas& c : cas) EXPECT_EQ(Section(c.sommets).SeCoupe(0.0001f), c.coupe) << c.quoi;
}
