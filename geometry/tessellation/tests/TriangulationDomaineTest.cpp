/*
 * Runs TriangulationContours on whole domains and checks the triangles, areas and vertex names
 * that come out. SurfaceDomaine supplies a flat or paraboloid surface with chosen bounds, line
 * counts and creases, and can note the line lists a running triangulation holds. Remplit turns (u,
 * v) points into closed, numbered contours, which the call may reverse in place. Because x = u and
 * y = v on this surface, areas measured on the output points can be compared with areas worked out
 * by hand. The tests go from plain squares to holes and bridges, then to the grid, its border ring
 * and the fallback to the boundary path.
 */
#include "services/application/CrochetsApplication.h"
#include <string>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

// Takes the values out of the list, because the triangulation's own line pointers are null again
// once the call has returned.
std::vector<float> Copie(NCListeTabFixe<float>& l)
{
    std::vector<float> r;
    for (UINT i = 0; i < l.GetNombre(); ++i) r.push_back(*l.Element(i));
    return r;
}

// z = courbure * (u^2 + v^2) over a chosen domain, with chosen subdivision counts.
class SurfaceDomaine : public NCSurface {
public:
    float m_fCourbure = 0.0f;
    float m_U[2] = {0.0f, 10.0f};
    float m_V[2] = {0.0f, 10.0f};
    unsigned int m_nU = 2, m_nV = 2;
    // Creases in u only. GetRaccordU returns the first entry in list order strictly between a and
    // b, so several values must be given in ascending order for the nearest one to be found first.
    std::vector<float> m_Plis;
    // While a triangulation evaluates the surface, the lines it holds are noted here.
    NCTriangulation* m_pSuivie = nullptr;
    // Overwritten at each evaluation made while both line lists exist, so after the call they show
    // the lists as they stood at the last such evaluation.
    std::vector<float> m_VusU, m_VusV, m_NoeudsVusU;

    SurfaceDomaine() : NCSurface(6) {}
    int GetRaccordU(float a, float b, float& u) override
    {
        for (float k : m_Plis)
            if (k > a && k < b) {
                u = k;
                return 1;
            }
        return 0;
    }
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        if (m_pSuivie && m_pSuivie->m_pValeursU && m_pSuivie->m_pValeursV) {
            m_VusU = Copie(*m_pSuivie->m_pValeursU);
            m_VusV = Copie(*m_pSuivie->m_pValeursV);
            if (m_pSuivie->m_pNoeudsU) m_NoeudsVusU = Copie(*m_pSuivie->m_pNoeudsU);
        }
        point = NCVecteur3D(u, v, m_fCourbure * (u * u + v * v));
        // Cross product of the partial derivatives (1, 0, 2cu) and (0, 1, 2cv), with c the
        // curvature. Its z is 1 before normalising, so it is never null and always points to the
        // +z side.
        if (normale) {
            *normale = NCVecteur3D(-2 * m_fCourbure * u, -2 * m_fCourbure * v, 1);
            normale->NormaliseNonNul();
        }
        return 0;
    }
    void GetBornes(float u[2], float v[2]) override
    {
        u[0] = m_U[0];
        u[1] = m_U[1];
        v[0] = m_V[0];
        v[1] = m_V[1];
    }
    // Only the two counts are set; the float references keep whatever the caller put in them.
    void GetDiscretisation(unsigned int& nu, float&, unsigned int& nv, float&, float) override
    {
        nu = m_nU;
        nv = m_nV;
    }
};

using Contour = NCListeTabFixe<NCFacetSommetBord>;

// A closed contour through the (u, v) points, named from the part's counter.
void Remplit(Contour& c, SurfaceDomaine& s, const std::vector<std::pair<float, float>>& pts, int& compteur)
{
    // The list must be empty on entry, since points are appended and Element(0) is taken as the
    // start. One counter shared by the contours of a part keeps names unique: a square filled
    // first gets 0 to 3, the next 4 to 7.
    const int premier = compteur;
    for (const auto& [u, v] : pts) {
        NCFacetSommetBord p;
        p.m_ID = NCSommetID(compteur++, -1);
        p.m_UV.Set(u, v);
        s.CalculePoint(u, v, p.m_PN.m_Point, &p.m_PN.m_Normale);
        AjouteCopie(c, p);
    }
    // The closing entry repeats the first point under the first name, so a square gives five
    // entries but four distinct vertices. It is copied by value before the list grows.
    NCFacetSommetBord fin = *c.Element(0);
    fin.m_ID = NCSommetID(premier, -1);
    AjouteCopie(c, fin);
}

// Both orders start at (u0, v0); direct runs counter-clockwise in (u, v), the other clockwise.
std::vector<std::pair<float, float>> Carre(float u0, float v0, float u1, float v1, bool direct = true)
{
    if (direct) return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
}

// Signed sum: a triangle clockwise in (u, v) counts negative. A total equal to the expected area
// therefore speaks against overlaps and gaps as well as against reversed triangles.
double AireUV(NCListeTabFixe<NCFacetTri>& l)
{
    double a = 0.0;
    for (UINT i = 0; i < l.GetNombre(); ++i) {
        const NCFacetTri& t = *l.Element(i);
        const NCVecteur3D& p = t.m_Sommets[0].m_PN.m_Point;
        const NCVecteur3D& q = t.m_Sommets[1].m_PN.m_Point;
        const NCVecteur3D& r = t.m_Sommets[2].m_PN.m_Point;
        a += 0.5 * ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    }
    return a;
}

// Shoelace sum over consecutive entries, relying on the repeated closing point for the last edge.
// Positive means counter-clockwise. Writing i + 1 < count keeps the unsigned bound from wrapping
// on an empty list.
double AireSignee(Contour& c)
{
    double a = 0.0;
    for (UINT i = 0; i + 1 < c.GetNombre(); ++i) {
        const NCVecteur2D& p = c.Element(i)->m_UV;
        const NCVecteur2D& q = c.Element(i + 1)->m_UV;
        a += 0.5 * (p.x * q.y - q.x * p.y);
    }
    return a;
}

} // namespace

TEST(TriangulationDomaine, PlanarSquareGoesThroughTheBoundaryPath)
{
    SurfaceDomaine s;
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        int compteur = 0;
        Contour c(10);
        Remplit(c, s, Carre(1, 1, 9, 9, direct), compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.01f, 0, true);
        // A polygon of n corners without added points gives n - 2 triangles, here 4 - 2. The area
        // is 8 x 8 = 64 for either input order.
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 2u);
        EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
        EXPECT_NEAR(AireUV(t.m_pTriangles->m_Triangles), 64.0, 1e-3);
        EXPECT_EQ(t.m_fPasU, 999999.875f);
        EXPECT_EQ(t.m_fPasV, 999999.875f);
        // Refinement is off even though the last argument was true: the planar treatment overrides
        // it.
        EXPECT_EQ(t.m_bRaffinement, 0);
        EXPECT_GT(AireSignee(c), 0.0); // the caller's list now runs counter-clockwise
        EXPECT_EQ(t.m_pValeursU, nullptr);
        // A second call starts again from empty lists.
        t.TriangulationContours(1, &c, 0.01f, 0, false);
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 2u);
    }
}

TEST(TriangulationDomaine, CoarseCurvedSurfaceIsTreatedAsPlanar)
{
    SurfaceDomaine s;
    s.m_fCourbure = 0.1f;
    int compteur = 0;
    Contour c(10);
    Remplit(c, s, Carre(1, 1, 9, 9), compteur);
    NCTriangulation t(&s);
    // Both counts keep their default of 2, and that alone brings the planar result: the surface is
    // clearly curved, rising from z = 0.2 at (1, 1) to 16.2 at (9, 9), far beyond the 0.01
    // tolerance, yet the square still gives two triangles.
    t.TriangulationContours(1, &c, 0.01f, 0, true);
    EXPECT_EQ(t.m_fPasU, 999999.875f);
    EXPECT_EQ(t.m_bRaffinement, 0);
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 2u);
}

TEST(TriangulationDomaine, CurvedSurfaceKeepsItsStepsAndRefinement)
{
    SurfaceDomaine s;
    s.m_fCourbure = 0.1f;
    s.m_nU = 6;
    s.m_nV = 3;
    int compteur = 0;
    Contour c(10);
    Remplit(c, s, Carre(1, 1, 9, 9), compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.01f, 0, true);
    // The step is the domain width over the count less one: 10 / (6 - 1) = 2 in u and 10 / (3 - 1)
    // = 5 in v. The domain counts here, not the 8 units covered by the contour.
    EXPECT_FLOAT_EQ(t.m_fPasU, 2.0f);
    EXPECT_FLOAT_EQ(t.m_fPasV, 5.0f);
    EXPECT_EQ(t.m_bRaffinement, 1);
    // Refined edges can leave triangles in either list, so both are summed; points added along a
    // straight (u, v) edge leave the covered area at 64.
    EXPECT_NEAR(AireUV(t.m_pTriangles->m_Triangles) + AireUV(t.m_pTriangles->m_TrianglesInverses), 64.0, 0.05);
    EXPECT_GE(t.m_pTriangles->m_Triangles.GetNombre(), 2u);
}

TEST(TriangulationDomaine, HoleIsBridgedWhateverTheOrderAndOrientation)
{
    SurfaceDomaine s;
    struct Cas {
        bool trouDabord, directs;
    };
    for (const Cas& cas : {Cas{false, true}, Cas{true, true}, Cas{false, false}, Cas{true, false}}) {
        SCOPED_TRACE(testing::Message() << cas.trouDabord << cas.directs);
        int compteur = 0;
        Contour c[2] = {Contour(10), Contour(10)};
        // The outer square is filled first whichever slot it takes, so it is always named 0 to 3
        // and the hole 4 to 7. Only the array order changes between cases.
        const int ext = cas.trouDabord ? 1 : 0;
        Remplit(c[ext], s, Carre(0, 0, 10, 10, cas.directs), compteur);
        Remplit(c[1 - ext], s, Carre(4, 4, 6, 6, cas.directs), compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(2, c, 0.01f, 0, false);
        // 8 vertices joined by one bridge: a polygon of 10 corners, 8 triangles.
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 8u);
        EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
        EXPECT_NEAR(AireUV(t.m_pTriangles->m_Triangles), 96.0, 1e-3);
        // Whatever came in, the lists end with the outer contour counter-clockwise and the hole
        // clockwise, so that the inside lies on the left of both.
        EXPECT_GT(AireSignee(c[ext]), 0.0);
        EXPECT_LT(AireSignee(c[1 - ext]), 0.0);
        // No triangle invents a vertex: every corner is one of the eight given.
        std::set<int> noms;
        for (UINT i = 0; i < t.m_pTriangles->m_Triangles.GetNombre(); ++i)
            for (const auto& x : t.m_pTriangles->m_Triangles.Element(i)->m_Sommets) noms.insert(x.m_ID.m_nId1);
        EXPECT_EQ(noms.size(), 8u);
        EXPECT_EQ(*noms.begin(), 0);
        EXPECT_EQ(*noms.rbegin(), 7);
    }
}

TEST(TriangulationDomaine, SeveralHolesAreAllBridged)
{
    SurfaceDomaine s;
    int compteur = 0;
    Contour c[4] = {Contour(10), Contour(10), Contour(10), Contour(10)};
    Remplit(c[0], s, Carre(0, 0, 20, 10), compteur);
    Remplit(c[1], s, Carre(2, 2, 4, 4, false), compteur);
    Remplit(c[2], s, Carre(5, 2, 7, 4, false), compteur);
    Remplit(c[3], s, Carre(12, 5, 17, 8, false), compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(4, c, 0.01f, 0, false);
    // 16 vertices, three bridges: 22 corners, 20 triangles.
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 20u);
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    EXPECT_NEAR(AireUV(t.m_pTriangles->m_Triangles), 200.0 - 4 - 4 - 15, 1e-3);
}

TEST(TriangulationDomaine, RefinedBridgeSharesItsPointsOnBothSides)
{
    SurfaceDomaine s;
    s.m_fCourbure = 0.05f;
    s.m_nU = s.m_nV = 5;
    int compteur = 0;
    Contour c[2] = {Contour(10), Contour(10)};
    Remplit(c[0], s, Carre(0, 0, 10, 10), compteur);
    Remplit(c[1], s, Carre(4, 4, 6, 6, false), compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(2, c, 0.01f, 0, true);
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    // Eight triangles is the count without any added point, as for the flat square with one hole;
    // more than that shows the edges were refined.
    ASSERT_GT(l.GetNombre(), 8u);
    NCListeTabFixe<NCFacetTri>& r = t.m_pTriangles->m_TrianglesInverses;
    EXPECT_NEAR(AireUV(l) + AireUV(r), 96.0, 0.05);
    // Every vertex made inside the surface is a proper surface point.
    int nouveaux = 0;
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const auto& x : l.Element(i)->m_Sommets)
            if (x.m_ID.m_nId1 < 0) {
                // Given vertices have a first number of 0 or more; those made during the
                // triangulation are named (-1, n), so a negative first number picks them out.
                ++nouveaux;
                EXPECT_GE(x.m_ID.m_nId2, 0);
                const NCVecteur3D& p = x.m_PN.m_Point;
                EXPECT_NEAR(p.z, 0.05f * (p.x * p.x + p.y * p.y), 1e-3);
            }
    EXPECT_GT(nouveaux, 0);
    // Both sides of the bridge use the same points: one position, one name.
    std::vector<const NCFacetTriSommet*> coins;
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const auto& x : l.Element(i)->m_Sommets) coins.push_back(&x);
    // Compares each pair of corners once. Two corners at the same place under different names
    // would mean that the two passages along the bridge had made their points separately.
    for (size_t i = 0; i < coins.size(); ++i)
        for (size_t k = i + 1; k < coins.size(); ++k)
            if (coins[i]->m_PN.m_Point.Distance(coins[k]->m_PN.m_Point) < 1e-6f) {
                EXPECT_TRUE(coins[i]->m_ID.MemeSommet(coins[k]->m_ID));
            }
}

TEST(TriangulationDomaine, DomainsTooWideOrTooNarrowGiveNothing)
{
    struct Cas {
        float u0, u1, v0, v1;
    };
    // Widths of 2000000 in u and 2500000 in v, then a zero width in each direction. The contour is
    // the same ordinary square throughout, so the domain alone causes the empty result.
    for (const Cas& cas : {Cas{0, 2000000, 0, 10}, Cas{0, 10, -1500000, 1000000}, Cas{0, 0, 0, 10}, Cas{0, 10, 3, 3}}) {
        SurfaceDomaine s;
        s.m_U[0] = cas.u0;
        s.m_U[1] = cas.u1;
        s.m_V[0] = cas.v0;
        s.m_V[1] = cas.v1;
        int compteur = 0;
        Contour c(10);
        Remplit(c, s, Carre(1, 1, 9, 9), compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.01f, 0, false);
        EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 0u);
        EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    }
}

TEST(TriangulationDomaine, ContoursPastTheLimitAreLeftOut)
{
    SurfaceDomaine s;
    s.m_U[1] = s.m_V[1] = 1000;
    int compteur = 0;
    // One contour more than the limit: the outer square plus NCONT_MAX holes, of which the last is
    // left out.
    const int n = NCTriangulation::NCONT_MAX + 1;
    std::vector<Contour> c;
    // Reserving first keeps emplace_back from moving contours already built.
    c.reserve(n);
    for (int i = 0; i < n; ++i) c.emplace_back(6);
    Remplit(c[0], s, Carre(0, 0, 900, 900), compteur);
    for (int i = 1; i < n; ++i) {
        // Holes of 2 x 2 stand 40 apart, twenty to a row. Row 22 ends at v = 892, the last one
        // inside the 900 square, so this layout holds at most 460 holes; a larger NCONT_MAX needs
        // a tighter one.
        const float u = 10.0f + 40.0f * float((i - 1) % 20);
        const float v = 10.0f + 40.0f * float((i - 1) / 20);
        Remplit(c[i], s, Carre(u, v, u + 2, v + 2, false), compteur);
    }
    // Static so that the lambda below can reach it without a capture: a capturing lambda does not
    // convert to a plain function pointer. Clearing it keeps a repeated run from seeing old
    // messages.
    static std::vector<std::string> boites;
    boites.clear();
    NCCrochetBoiteMessage ancien = CrochetBoiteMessage;
    CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
        boites.push_back(texte);
        return int(IDOK);
    };
    NCTriangulation t(&s);
    t.TriangulationContours(n, c.data(), 0.01f, 0, false);
    // Restored before the assertions, because a failing ASSERT_EQ returns from the test and would
    // leave the hook in place for the others.
    CrochetBoiteMessage = ancien;
    EXPECT_EQ(t.m_nContoursIgnores, 1);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0], "NCONT_MAX reached !");
    // Every hole but the last reaches the triangles through its bridge.
    std::set<int> noms;
    for (NCListeTabFixe<NCFacetTri>* l : {&t.m_pTriangles->m_Triangles, &t.m_pTriangles->m_TrianglesInverses})
        for (UINT i = 0; i < l->GetNombre(); ++i)
            for (const auto& x : l->Element(i)->m_Sommets) noms.insert(x.m_ID.m_nId1);
    // Each contour has four names, so the n - 1 contours kept use 0 to 4(n - 1) - 1, and the one
    // left out would begin at 4(n - 1). The last two checks sit on either side of that border.
    EXPECT_EQ(noms.size(), size_t(4 * (n - 1)));
    EXPECT_EQ(noms.count(4 * (n - 1)), 0u);
    EXPECT_EQ(noms.count(4 * (n - 1) - 1), 1u);
}

TEST(TriangulationDomaine, LineCountsFollowThePartOfTheDomainCovered)
{
    struct Cas {
        unsigned int n;
        float contour, domaine;
        unsigned int attendu;
    };
    // The expected values follow n * |contour| / domaine cut to a whole number, with a floor of 2:
    // 5 * 5 / 10 = 2.5 gives 2, 2 * 1 / 10 = 0.2 is raised to 2, and 7 * 8 / 10 = 5.6 gives 5
    // despite the negative extent.
    for (const Cas& c : {Cas{5, 5, 10, 2}, Cas{5, 8, 10, 4}, Cas{40, 10, 10, 40}, Cas{2, 1, 10, 2}, Cas{9, 0.5f, 10, 2},
                         Cas{7, -8, 10, 5}})
        EXPECT_EQ(NCTriangulation::CompteLignesEchelle(c.n, c.contour, c.domaine), c.attendu)
            << c.n << " " << c.contour;
}

TEST(TriangulationDomaine, BoundaryPathSplitsAtTheRawLines)
{
    SurfaceDomaine s;
    s.m_fCourbure = 0.01f;
    s.m_nU = 5;
    s.m_nV = 5;
    s.m_Plis = {5.0f};
    int compteur = 0;
    Contour c[2] = {Contour(10), Contour(10)};
    Remplit(c[0], s, Carre(1, 1, 9, 9), compteur);
    Remplit(c[1], s, Carre(4, 4, 4.5f, 4.5f, false), compteur);
    NCTriangulation t(&s);
    // Set only after Remplit has evaluated the surface, and cleared before t goes out of scope, so
    // that the surface never follows a dead triangulation.
    s.m_pSuivie = &t;
    t.TriangulationContours(2, c, 0.01f, 0, true);
    s.m_pSuivie = nullptr;
    // 5 lines over a domain of 10, the contour covering 8 of it: 4 lines 8/3 apart, the
    // outer two moved out by a tenth of a step; the crease is held apart from them.
    const float du = 8.0f / 3.0f;
    // In numbers: 0.733, 3.667, 6.333 and 9.267. The small hole from 4 to 4.5 falls between two
    // lines in both directions.
    const std::vector<float> attendu = {1 - 0.1f * du, 1 + du, 1 + 2 * du, 9 + 0.1f * du};
    ASSERT_EQ(s.m_VusU.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) EXPECT_NEAR(s.m_VusU[i], attendu[i], 1e-4) << i;
    EXPECT_EQ(s.m_VusV.size(), 4u);
    EXPECT_EQ(s.m_NoeudsVusU, std::vector<float>{5.0f});
    EXPECT_EQ(t.m_pValeursU, nullptr);
    EXPECT_EQ(t.m_pNoeudsU, nullptr);
    // Two squares and one bridge give 8 triangles when nothing is split; a larger count shows that
    // edges were cut.
    EXPECT_GT(t.m_pTriangles->m_Triangles.GetNombre(), 8u);
}

TEST(TriangulationDomaine, NarrowBayAddsTwoLines)
{
    SurfaceDomaine s;
    s.m_fCourbure = 0.01f;
    s.m_nU = 5;
    s.m_nV = 5;
    int compteur = 0;
    Contour c(10);
    // A notch from the +u side whose tip lies 2 from the opposite side, closer than a step.
    Remplit(c, s, {{0, 0}, {10, 0}, {10, 4.9f}, {2, 5}, {10, 5.1f}, {10, 10}, {0, 10}}, compteur);
    NCTriangulation t(&s);
    s.m_pSuivie = &t;
    t.TriangulationContours(1, &c, 0.01f, 0, true);
    s.m_pSuivie = nullptr;
    // The contour covers the whole domain, so all 5 lines stay, 2.5 apart, with the outer two
    // moved out by 0.25. The gap of 2 before the notch tip is cut in three, which adds 0.667 and
    // 1.333. The v lines remain five.
    const std::vector<float> attendu = {-0.25f, 2.0f - 2.0f * 2 / 3, 2.0f - 2.0f / 3, 2.5f, 5.0f, 7.5f, 10.25f};
    ASSERT_EQ(s.m_VusU.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) EXPECT_NEAR(s.m_VusU[i], attendu[i], 1e-4) << i;
    EXPECT_EQ(s.m_VusV.size(), 5u);
    // The seven corners alone would give 5 triangles.
    EXPECT_GT(t.m_pTriangles->m_Triangles.GetNombre(), 5u);
}

TEST(TriangulationDomaine, HolesChainedThroughOneVertexKeepTheirOrientation)
{
    // Four small holes in a 2 x 2 layout: the bridges chain them so that one hole vertex
    // ends two bridges, the second leaving from its other passage.
    SurfaceDomaine s;
    s.m_U[1] = s.m_V[1] = 1000;
    int compteur = 0;
    Contour c[5] = {Contour(6), Contour(6), Contour(6), Contour(6), Contour(6)};
    Remplit(c[0], s, Carre(0, 0, 900, 900), compteur);
    for (int i = 0; i < 4; ++i) {
        const float u = 10.0f + 40.0f * float(i % 2);
        const float v = 10.0f + 40.0f * float(i / 2);
        Remplit(c[i + 1], s, Carre(u, v, u + 2, v + 2, false), compteur);
    }
    NCTriangulation t(&s);
    t.TriangulationContours(5, c, 0.01f, 0, false);
    // 20 vertices and four bridges: 28 corners, 26 triangles, none reversed.
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    EXPECT_EQ(t.m_pTriangles->m_Triangles.GetNombre(), 26u);
    // The square less four holes of 2 x 2.
    EXPECT_NEAR(AireUV(t.m_pTriangles->m_Triangles), 900.0 * 900.0 - 16.0, 1e-2);
}

TEST(TriangulationDomaine, GridRingPassesTwiceThroughAPinchNode)
{
    // Two squares overlapping at one corner: their covered cells meet only at the grid node
    // (4.5, 4.5), which the border ring enters twice.
    SurfaceDomaine s;
    s.m_fCourbure = 0.01f;
    s.m_nU = s.m_nV = 12;
    int compteur = 0;
    Contour c(10);
    Remplit(c, s,
            {{0.5f, 0.5f},
             {4.8f, 0.5f},
             {4.8f, 4.2f},
             {8.5f, 4.2f},
             {8.5f, 8.5f},
             {4.2f, 8.5f},
             {4.2f, 4.8f},
             {0.5f, 4.8f}},
            compteur);
    NCTriangulation t(&s);
    // Extent 8 of a domain of 10 keeps 12 * 8 / 10 = 9.6, so 9 lines, 1 apart. Each square holds 4
    // x 4 nodes and 3 x 3 cells; sharing (4.5, 4.5) leaves 31 nodes, while the ring counts that
    // node twice: 12 + 12 entries.
    t.TriangulationContours(1, &c, 0.01f, 0, false);
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    // Lines 1 apart at 1.5 ... 7.5 (and just outside the contour): 31 inside nodes, 18
    // covered cells, a ring of 24 entries; the strip gives contour points + ring entries.
    EXPECT_EQ(t.m_nCompteurSommets + 1, 31);
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    // 36 triangles from the cells and 32 from the strip, 68 in all.
    EXPECT_EQ(l.GetNombre(), 18u * 2 + 8 + 24);
    EXPECT_NEAR(AireUV(l), 4.3 * 4.3 * 2 - 0.6 * 0.6, 1e-3);
    std::set<std::pair<int, int>> noms;
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const auto& x : l.Element(i)->m_Sommets) noms.insert({x.m_ID.m_nId1, x.m_ID.m_nId2});
    // The pinch node has one name although the ring passes it twice, so the names are the 8
    // contour points and the 31 nodes.
    EXPECT_EQ(noms.size(), 8u + 31u);
}

TEST(TriangulationDomaine, GridRingThatNeverClosesGivesWayToTheBoundaryPath)
{
    // Two squares joined by a thin neck: their covered cells stay two islands however the
    // lines are refined, so the ring never holds every border node; after the fourth
    // attempt the contour is triangulated on its own.
    SurfaceDomaine s;
    s.m_fCourbure = 0.01f;
    s.m_nU = s.m_nV = 12;
    int compteur = 0;
    Contour c(20);
    Remplit(c, s,
            {{0.5f, 0.5f},
             {4, 0.5f},
             {4, 2},
             {6, 2},
             {6, 0.5f},
             {9.5f, 0.5f},
             {9.5f, 4},
             {6, 4},
             {6, 2.05f},
             {4, 2.05f},
             {4, 4},
             {0.5f, 4}},
            compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.01f, 0, false);
    NCListeTabFixe<NCFacetTri>& l = t.m_pTriangles->m_Triangles;
    // Twelve corners give 10 triangles, and the area is two squares of 3.5 plus the neck, 2 long
    // and 0.05 high: 24.6. Any grid node left in the result would raise the count and show a
    // negative first number below.
    EXPECT_EQ(l.GetNombre(), 10u);
    EXPECT_EQ(t.m_pTriangles->m_TrianglesInverses.GetNombre(), 0u);
    EXPECT_NEAR(AireUV(l), 2 * 3.5 * 3.5 + 2 * 0.05, 1e-3);
    for (UINT i = 0; i < l.GetNombre(); ++i)
        for (const auto& x : l.Element(i)->m_Sommets) EXPECT_GE(x.m_ID.m_nId1, 0);
    // The abandoned attempts numbered their inside nodes all the same.
    EXPECT_GT(t.m_nCompteurSommets, 12);
}
