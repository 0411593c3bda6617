#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCNoeudGrille.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

using Contour = NCListeTabFixe<NCFacetSommetBord>;
using Cle = std::pair<int, int>; // (0, first name) for boundary vertices, (1, second) for inner ones

Cle CleSommet(const NCSommetID& id) { return id.m_nId1 >= 0 ? Cle(0, id.m_nId1) : Cle(1, id.m_nId2); }

// A closed contour through the (u, v) corners, each side cut into `parCote` pieces, named
// from the part's counter, evaluated on the surface.
void Rectangle(Contour& c, NCSurface& s, float u0, float v0, float u1, float v1, int parCote, int& compteur,
               bool direct = true)
{
    std::vector<std::pair<float, float>> coins = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    if (!direct) coins = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    const int premier = compteur;
    for (int k = 0; k < 4; ++k) {
        const auto [ua, va] = coins[size_t(k)];
        const auto [ub, vb] = coins[size_t((k + 1) % 4)];
        for (int i = 0; i < parCote; ++i) {
            const float t = float(i) / float(parCote);
            NCFacetSommetBord p;
            p.m_ID = NCSommetID(compteur++, -1);
            p.m_UV.Set(ua + (ub - ua) * t, va + (vb - va) * t);
            s.CalculePoint(p.m_UV.x, p.m_UV.y, p.m_PN.m_Point, &p.m_PN.m_Normale);
            p.m_PN.m_Normale.NormaliseNonNul();
            AjouteCopie(c, p);
        }
    }
    NCFacetSommetBord fin = *c.Element(0);
    fin.m_ID = NCSommetID(premier, -1);
    AjouteCopie(c, fin);
}

// What a triangulation made: counts, the distinct vertices, the 3-D area, and whether the
// triangles form one consistently oriented sheet bounded by the given contours.
struct Bilan {
    UINT triangles = 0, inverses = 0;
    size_t sommets = 0;
    double aire = 0.0;
    int aretesDoublees = 0;             // a directed edge used twice: overlap or reversed triangle
    std::set<std::pair<Cle, Cle>> bord; // directed edges without their opposite
};

// Vertices at one place may be named apart (a contour point on a pole node); a key map
// makes them one for the sheet test, the triangles between them having no area.
using Fusion = std::map<Cle, Cle>;
Cle Fusionne(const Fusion& f, Cle k)
{
    const auto it = f.find(k);
    return it == f.end() ? k : it->second;
}

Bilan Mesure(NCTriangulation& t, const Fusion& fusion = {})
{
    Bilan b;
    b.triangles = t.m_pTriangles->m_Triangles.GetNombre();
    b.inverses = t.m_pTriangles->m_TrianglesInverses.GetNombre();
    std::set<Cle> sommets;
    std::map<std::pair<Cle, Cle>, int> aretes;
    for (NCListeTabFixe<NCFacetTri>* l : {&t.m_pTriangles->m_Triangles, &t.m_pTriangles->m_TrianglesInverses})
        for (UINT i = 0; i < l->GetNombre(); ++i) {
            const NCFacetTri& f = *l->Element(i);
            Cle k[3];
            for (int c = 0; c < 3; ++c) {
                k[c] = Fusionne(fusion, CleSommet(f.m_Sommets[c].m_ID));
                sommets.insert(k[c]);
            }
            for (int c = 0; c < 3; ++c) ++aretes[{k[c], k[(c + 1) % 3]}];
            const NCVecteur3D& p = f.m_Sommets[0].m_PN.m_Point;
            const NCVecteur3D& q = f.m_Sommets[1].m_PN.m_Point;
            const NCVecteur3D& r = f.m_Sommets[2].m_PN.m_Point;
            b.aire += 0.5 * double((q - p).ProduitVectoriel(r - p).Norme());
        }
    b.sommets = sommets.size();
    for (const auto& [e, n] : aretes) {
        if (n > 1) ++b.aretesDoublees;
        if (!aretes.count({e.second, e.first})) b.bord.insert(e);
    }
    return b;
}

// The directed edges of the contours as the triangles must leave them: the outer contour
// counter-clockwise, the holes clockwise.
std::set<std::pair<Cle, Cle>> Aretes(Contour* contours, int n, const Fusion& fusion = {})
{
    std::set<std::pair<Cle, Cle>> r;
    for (int k = 0; k < n; ++k)
        for (UINT i = 0; i + 1 < contours[k].GetNombre(); ++i)
            r.insert({Fusionne(fusion, CleSommet(contours[k].Element(i)->m_ID)),
                      Fusionne(fusion, CleSommet(contours[k].Element(i + 1)->m_ID))});
    return r;
}

void Revolution(NCSurfRevolution& s, NCCourbe* generatrice, float v0, float v1)
{
    s.m_X = NCVecteur3D(1, 0, 0);
    s.m_Y = NCVecteur3D(0, 1, 0);
    s.m_fAngles[0] = v0;
    s.m_fAngles[1] = v1;
    s.SetCourbe(generatrice);
}

// The arc C + r (cos t, 0, sin t) for t in [t0, t1], in the (x, z) half-plane of the axis Z.
NCConic* Arc(float cx, float r, float t0, float t1)
{
    NCConic* c = new NCConic;
    c->m_nDimension = 3;
    c->m_Centre = NCVecteur3D(cx, 0, 0);
    c->m_A = NCVecteur3D(r, 0, 0);
    c->m_B = NCVecteur3D(0, 0, r);
    c->m_fTheta[0] = t0;
    c->m_fTheta[1] = t1;
    return c;
}

NCLine* Ligne(NCVecteur3D a, NCVecteur3D b)
{
    NCLine* l = new NCLine;
    l->m_nDimension = 3;
    l->m_P1 = a;
    l->m_P2 = b;
    return l;
}

// The line counts the grid path starts from for a contour covering the whole domain: a
// surface curved both ways takes them for half the tolerance.
void Lignes(NCSurface& s, float tolerance, unsigned int& nu, unsigned int& nv)
{
    float du = 0.0f, dv = 0.0f;
    s.GetDiscretisation(nu, du, nv, dv, tolerance);
    if (nu > 2 && nv > 2) s.GetDiscretisation(nu, du, nv, dv, 0.5f * tolerance);
    nu = std::max(nu, 4u);
    nv = std::max(nv, 4u);
}

// The triangles form one sheet, consistently oriented, bounded by exactly the contours.
void AttendNappe(const Bilan& b, Contour* contours, int n, const Fusion& fusion = {})
{
    EXPECT_EQ(b.aretesDoublees, 0);
    EXPECT_EQ(b.bord, Aretes(contours, n, fusion));
}

} // namespace

TEST(TriangulationGrille, PlaneWithAndWithoutHolesIsOneSheetOverItsContourPoints)
{
    NCPlan s;
    s.m_Origine = NCVecteur3D(5, 5, 1);
    s.m_U = NCVecteur3D(1, 0, 0);
    s.m_V = NCVecteur3D(0, 1, 0);
    const float u[2] = {0, 10}, v[2] = {0, 8};
    s.SetBornesUV(u, v);
    struct Cas {
        int trous;
        UINT triangles;
        double aire;
    };
    // 16 outer points, 8 per hole; each bridge passes two vertices twice.
    for (const Cas& cas : {Cas{0, 14, 80.0}, Cas{1, 16 + 8 + 2 - 2, 76.0}, Cas{2, 16 + 16 + 4 - 2, 72.0}}) {
        SCOPED_TRACE(cas.trous);
        int compteur = 0;
        std::vector<Contour> c;
        for (int i = 0; i <= cas.trous; ++i) c.emplace_back(100);
        Rectangle(c[0], s, 0, 0, 10, 8, 4, compteur);
        if (cas.trous >= 1) Rectangle(c[1], s, 2, 2, 4, 4, 2, compteur, false);
        if (cas.trous >= 2) Rectangle(c[2], s, 6, 3, 8, 5, 2, compteur, false);
        NCTriangulation t(&s);
        t.TriangulationContours(int(c.size()), c.data(), 0.01f, 0, true);
        const Bilan b = Mesure(t);
        EXPECT_EQ(b.triangles, cas.triangles);
        EXPECT_EQ(b.inverses, 0u);
        EXPECT_EQ(b.sommets, size_t(compteur));
        EXPECT_NEAR(b.aire, cas.aire, 1e-3);
        EXPECT_EQ(t.m_nCompteurSommets, -1);
        AttendNappe(b, c.data(), int(c.size()));
    }
}

TEST(TriangulationGrille, CylinderPatchIsGriddedAcrossItsStraightWay)
{
    // A straight generatrix gives a single u-step; the grid takes lines across it all the
    // same, so that its cells stay within the tolerance of the surface, refined or not.
    NCSurfRevolution s;
    Revolution(s, Ligne(NCVecteur3D(10, 0, 0), NCVecteur3D(10, 0, 20)), 0.0f, 1.5707964f);
    for (bool raffinement : {false, true}) {
        SCOPED_TRACE(raffinement);
        int compteur = 0;
        Contour c(100);
        Rectangle(c, s, 0, 0, 1, 1.5707964f, 4, compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.05f, 0, raffinement);
        const Bilan b = Mesure(t);
        EXPECT_EQ(b.inverses, 0u);
        AttendNappe(b, &c, 1);
        EXPECT_FLOAT_EQ(t.m_fPasU, 1.0f);
        EXPECT_GT(t.m_nCompteurSommets, -1);
        EXPECT_EQ(b.sommets, size_t(16 + t.m_nCompteurSommets + 1));
        const double aire = 20.0 * 10.0 * 1.5707964;
        EXPECT_NEAR(b.aire, aire, 0.02 * aire); // the contour's own chords are long
        // The cells between grid nodes stay within the tolerance of the surface.
        for (UINT i = 0; i < b.triangles; ++i) {
            const NCFacetTri& f = *t.m_pTriangles->m_Triangles.Element(i);
            if (f.m_Sommets[0].m_ID.m_nId1 >= 0 || f.m_Sommets[1].m_ID.m_nId1 >= 0 || f.m_Sommets[2].m_ID.m_nId1 >= 0)
                continue;
            const NCVecteur3D g =
                (f.m_Sommets[0].m_PN.m_Point + f.m_Sommets[1].m_PN.m_Point + f.m_Sommets[2].m_PN.m_Point) * (1.0f / 3);
            EXPECT_LE(10.0f - std::hypot(g.x, g.y), 0.05f * 1.001f) << i;
        }
    }
}

TEST(TriangulationGrille, CurvedRectangleIsCoveredByCellsAndAStrip)
{
    // A zone of a sphere of radius 10; the contour is the whole domain, 16 points.
    NCSurfRevolution s;
    Revolution(s, Arc(0, 10, -1.0f, 1.0f), 0.0f, 1.5f);
    unsigned int nu = 0, nv = 0;
    Lignes(s, 0.1f, nu, nv);
    ASSERT_GT(nu, 4u);
    ASSERT_GT(nv, 4u);
    // The first and last lines lie outside the contour: (nu - 2) x (nv - 2) inside nodes,
    // (nu - 3) x (nv - 3) covered cells, a ring of the border nodes, and a strip of
    // contour points + ring nodes triangles.
    const UINT noeuds = (nu - 2) * (nv - 2);
    const UINT anneau = 2 * (nu - 2) + 2 * (nv - 2) - 4;
    for (bool raffinement : {false, true}) {
        SCOPED_TRACE(raffinement);
        int compteur = 0;
        Contour c(100);
        Rectangle(c, s, -1, 0, 1, 1.5f, 4, compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.1f, 0, raffinement);
        const Bilan b = Mesure(t);
        EXPECT_EQ(b.inverses, 0u);
        AttendNappe(b, &c, 1);
        EXPECT_NEAR(b.aire, 100.0 * 1.5 * 2.0 * std::sin(1.0), 2.0);
        const UINT crees = UINT(t.m_nCompteurSommets + 1);
        if (!raffinement) {
            EXPECT_EQ(crees, noeuds);
            EXPECT_EQ(b.sommets, size_t(16 + noeuds));
            EXPECT_EQ(b.triangles, 2 * (nu - 3) * (nv - 3) + 16 + anneau);
        } else {
            // Link points are shared by the two strip polygons on either side.
            EXPECT_GT(crees, noeuds);
            EXPECT_EQ(b.sommets, size_t(16 + crees));
            EXPECT_EQ(b.triangles, 2 * (nu - 3) * (nv - 3) + 16 + anneau + 2 * (crees - noeuds));
        }
        EXPECT_EQ(t.m_pValeursU, nullptr);
        EXPECT_EQ(t.m_pNoeudsU, nullptr);
    }
}

TEST(TriangulationGrille, PoleNodesShareOneVertex)
{
    // An arc through the axis turned about it: the middle u-line runs through the pole.
    NCSurfRevolution s;
    Revolution(s, Arc(5, 5, 1.5707964f, 4.712389f), 0.0f, 1.5f);
    unsigned int nu = 0, nv = 0;
    Lignes(s, 0.1f, nu, nv);
    ASSERT_EQ(nu % 2, 1u);
    ASSERT_GT(nv, 4u);
    int compteur = 0;
    Contour c(100);
    Rectangle(c, s, 1.5707964f, 0, 4.712389f, 1.5f, 4, compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.1f, 0, false);
    // The contour's two points on the pole coincide with the pole node: triangles between
    // them would have no area and are left out, so the sheet is checked with them one.
    Fusion fusion;
    Cle noeudPole(-1, -1);
    for (UINT i = 0; i < t.m_pTriangles->m_Triangles.GetNombre(); ++i)
        for (const NCFacetTriSommet& x : t.m_pTriangles->m_Triangles.Element(i)->m_Sommets)
            if (x.m_PN.m_Point.Norme() < 1e-4f && x.m_ID.m_nId1 < 0) noeudPole = CleSommet(x.m_ID);
    int pointsAuPole = 0;
    for (UINT i = 0; i + 1 < c.GetNombre(); ++i)
        if (c.Element(i)->m_PN.m_Point.Norme() < 1e-4f) {
            fusion[CleSommet(c.Element(i)->m_ID)] = noeudPole;
            ++pointsAuPole;
        }
    EXPECT_EQ(pointsAuPole, 2);
    const Bilan b = Mesure(t, fusion);
    AttendNappe(b, &c, 1, fusion);
    // The nv - 2 nodes on the pole line are one vertex; the cells beside it lose a corner
    // and give one triangle each; the strip loses the two triangles at each contour point
    // on the pole.
    const UINT noeuds = (nu - 2) * (nv - 2) - (nv - 3);
    const UINT anneau = 2 * (nu - 2) + 2 * (nv - 2) - 4;
    EXPECT_EQ(UINT(t.m_nCompteurSommets + 1), noeuds);
    EXPECT_EQ(b.sommets, size_t(16 - 2 + noeuds));
    EXPECT_EQ(b.triangles + b.inverses, 2 * (nu - 3) * (nv - 3) - 2 * (nv - 3) + 16 + anneau - 4);
    std::set<int> auPole;
    auto pole = [](const NCFacetTriSommet& x) { return x.m_PN.m_Point.Norme() < 1e-4f; };
    for (UINT i = 0; i < b.triangles; ++i)
        for (const NCFacetTriSommet& x : t.m_pTriangles->m_Triangles.Element(i)->m_Sommets)
            if (pole(x) && x.m_ID.m_nId1 < 0) auPole.insert(x.m_ID.m_nId2);
    EXPECT_EQ(auPole.size(), 1u);
    // Only triangles flattened at the pole can disagree with the normals.
    for (UINT i = 0; i < b.inverses; ++i) {
        const NCFacetTri& f = *t.m_pTriangles->m_TrianglesInverses.Element(i);
        EXPECT_TRUE(pole(f.m_Sommets[0]) || pole(f.m_Sommets[1]) || pole(f.m_Sommets[2])) << i;
    }
}

TEST(TriangulationGrille, CreaseOfFullMultiplicityKnotsGetsItsOwnLineWithoutNormals)
{
    // Biquadratic patch over [0, 10] x [0, 10] with a double knot at u = 0.5: a crease
    // along x = 5, which no regular line hits for an even line count.
    NCNsurf s;
    s.m_nDegreU = 2;
    s.m_nDegreV = 2;
    const std::vector<float> ku = {0, 0, 0.5f, 0.5f, 1, 1}, kv = {0, 0, 1, 1};
    s.m_nNoeudsU = int(ku.size());
    s.m_nNoeudsV = int(kv.size());
    s.m_nPointsU = 5;
    s.m_nPointsV = 3;
    s.Alloue();
    for (size_t i = 0; i < ku.size(); ++i) s.m_pNoeudsU[i] = ku[i];
    for (size_t i = 0; i < kv.size(); ++i) s.m_pNoeudsV[i] = kv[i];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            float* p = s.m_pPoints + 4 * (i + 5 * j);
            p[0] = 2.5f * float(i);
            p[1] = 5.0f * float(j);
            p[2] = (i == 1 || i == 3 ? 1.0f : 0.0f) + (j == 1 ? 4.0f : 0.0f);
            p[3] = 1.0f;
        }
    s.CalculeDomaine();
    unsigned int nu = 0, nv = 0;
    Lignes(s, 0.15f, nu, nv);
    ASSERT_EQ(nu % 2, 0u);
    ASSERT_GT(nv, 4u);
    int compteur = 0;
    Contour c(100);
    Rectangle(c, s, 0, 0, 1, 1, 4, compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.15f, 0, false);
    const Bilan b = Mesure(t);
    EXPECT_EQ(b.inverses, 0u);
    AttendNappe(b, &c, 1);
    const UINT NU = nu + 1; // the crease line
    const UINT noeuds = (NU - 2) * (nv - 2);
    EXPECT_EQ(UINT(t.m_nCompteurSommets + 1), noeuds);
    EXPECT_EQ(b.sommets, size_t(16 + noeuds));
    EXPECT_EQ(b.triangles, 2 * (NU - 3) * (nv - 3) + 16 + 2 * (NU - 2) + 2 * (nv - 2) - 4);
    // Every cell triangle at a crease node carries its own flat normal at all three corners.
    int surPli = 0;
    for (UINT i = 0; i < b.triangles; ++i) {
        const NCFacetTri& f = *t.m_pTriangles->m_Triangles.Element(i);
        bool pli = false, cellule = true;
        for (const NCFacetTriSommet& x : f.m_Sommets) {
            cellule &= x.m_ID.m_nId1 < 0;
            pli |= std::fabs(x.m_PN.m_Point.x - 5.0f) < 1e-4f;
        }
        if (!pli || !cellule) continue;
        ++surPli;
        NCVecteur3D ab = f.m_Sommets[1].m_PN.m_Point - f.m_Sommets[0].m_PN.m_Point;
        NCVecteur3D ac = f.m_Sommets[2].m_PN.m_Point - f.m_Sommets[0].m_PN.m_Point;
        ab.NormaliseNonNul();
        ac.NormaliseNonNul();
        NCVecteur3D plat = ab.ProduitVectoriel(ac);
        plat.NormaliseNonNul();
        for (const NCFacetTriSommet& x : f.m_Sommets) EXPECT_LT((x.m_PN.m_Normale - plat).Norme(), 1e-5f) << i;
    }
    EXPECT_EQ(surPli, int(4 * (nv - 3)));
}

TEST(TriangulationGrille, ContourTooNarrowForAnyCellGoesToTheBoundaryPath)
{
    // A thin band across the sphere zone's whole domain: no cell fits, even with the lines
    // doubled twice; the boundary path triangulates the contour.
    NCSurfRevolution s;
    Revolution(s, Arc(0, 10, -1.0f, 1.0f), 0.0f, 1.5f);
    const std::vector<std::pair<float, float>> bande = {{-1, 0},   {-0.98f, 0},   {1, 1.48f},
                                                        {1, 1.5f}, {0.98f, 1.5f}, {-1, 0.02f}};
    int compteur = 0;
    Contour c(100);
    for (const auto& [u, v] : bande) {
        NCFacetSommetBord p;
        p.m_ID = NCSommetID(compteur++, -1);
        p.m_UV.Set(u, v);
        s.CalculePoint(u, v, p.m_PN.m_Point, &p.m_PN.m_Normale);
        p.m_PN.m_Normale.NormaliseNonNul();
        AjouteCopie(c, p);
    }
    NCFacetSommetBord fin = *c.Element(0);
    AjouteCopie(c, fin);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.1f, 0, false);
    const Bilan b = Mesure(t);
    EXPECT_EQ(b.triangles, 4u);
    EXPECT_EQ(b.inverses, 0u);
    EXPECT_EQ(b.sommets, 6u);
    AttendNappe(b, &c, 1);
    // The abandoned attempts numbered their nodes; those numbers are not used again.
    EXPECT_GE(t.m_nCompteurSommets, int(b.sommets));
}

TEST(TriangulationGrille, ContoursOfEveryShapeAreCoveredOnceInTheParameterPlane)
{
    // On the sphere zone (u the latitude, v the longitude) the (u, v) of every corner is
    // found back from its point, so the triangles can be laid back on the domain.
    NCSurfRevolution s;
    Revolution(s, Arc(0, 10, -1.0f, 1.0f), 0.0f, 1.5f);
    struct Forme {
        const char* nom;
        std::vector<std::pair<float, float>> pts;
    };
    std::vector<Forme> formes;
    Forme ellipse{"ellipse", {}};
    for (int i = 0; i < 40; ++i) {
        const float a = 6.2831855f * float(i) / 40.0f;
        ellipse.pts.push_back({0.9f * std::cos(a), 0.75f + 0.7f * std::sin(a)});
    }
    formes.push_back(ellipse);
    formes.push_back({"L", {{-1, 0}, {1, 0}, {1, 0.5f}, {-0.2f, 0.5f}, {-0.2f, 1.5f}, {-1, 1.5f}}});
    formes.push_back({"notch", {{-1, 0}, {1, 0}, {1, 0.7f}, {-0.5f, 0.75f}, {1, 0.8f}, {1, 1.5f}, {-1, 1.5f}}});
    formes.push_back({"diamond", {{0, 0}, {1, 0.75f}, {0, 1.5f}, {-1, 0.75f}}});
    for (const Forme& f : formes)
        for (bool raffinement : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.nom << " " << raffinement);
            int compteur = 0;
            Contour c(100);
            double aireContour = 0.0;
            for (size_t i = 0; i < f.pts.size(); ++i) {
                const auto [u, v] = f.pts[i];
                const auto [u2, v2] = f.pts[(i + 1) % f.pts.size()];
                aireContour += 0.5 * (double(u) * v2 - double(u2) * v);
                NCFacetSommetBord p;
                p.m_ID = NCSommetID(compteur++, -1);
                p.m_UV.Set(u, v);
                s.CalculePoint(u, v, p.m_PN.m_Point, &p.m_PN.m_Normale);
                p.m_PN.m_Normale.NormaliseNonNul();
                AjouteCopie(c, p);
            }
            NCFacetSommetBord fin = *c.Element(0);
            AjouteCopie(c, fin);
            NCTriangulation t(&s);
            t.TriangulationContours(1, &c, 0.1f, 0, raffinement);
            const Bilan b = Mesure(t);
            AttendNappe(b, &c, 1);
            double aire = 0.0;
            int retournes = 0, cellules = 0;
            for (NCListeTabFixe<NCFacetTri>* l : {&t.m_pTriangles->m_Triangles, &t.m_pTriangles->m_TrianglesInverses})
                for (UINT i = 0; i < l->GetNombre(); ++i) {
                    const NCFacetTri& x = *l->Element(i);
                    double u[3], v[3];
                    bool grille = true;
                    for (int k = 0; k < 3; ++k) {
                        const NCVecteur3D& p = x.m_Sommets[k].m_PN.m_Point;
                        u[k] = std::asin(std::clamp(double(p.z) / 10.0, -1.0, 1.0));
                        v[k] = std::atan2(double(p.y), double(p.x));
                        grille &= x.m_Sommets[k].m_ID.m_nId1 < 0;
                    }
                    const double a = 0.5 * ((u[1] - u[0]) * (v[2] - v[0]) - (u[2] - u[0]) * (v[1] - v[0]));
                    aire += a;
                    if (a < 0.0) ++retournes;
                    if (grille) ++cellules;
                }
            EXPECT_NEAR(aire, aireContour, 1e-4);
            EXPECT_EQ(retournes, 0);
            EXPECT_GT(cellules, 0); // the grid path covered cells
        }
}

namespace {

// A grid of lines u and v whose nodes carry their (u, v) and the given inside flags.
struct GrilleEssai {
    std::vector<float> u, v;
    std::vector<NCNoeudGrille> noeuds;

    GrilleEssai(std::vector<float> lu, std::vector<float> lv) : u(std::move(lu)), v(std::move(lv))
    {
        noeuds.resize(u.size() * v.size());
        for (size_t i = 0; i < u.size(); ++i)
            for (size_t j = 0; j < v.size(); ++j) {
                noeuds[i * v.size() + j].m_UV.Set(u[i], v[j]);
                noeuds[i * v.size() + j].m_bInterieur = 1;
            }
    }
};

// The cut-cell decisions made by testing every edge of every contour for every cell.
std::vector<int> CoupesToutesAretes(const GrilleEssai& g, int n, Contour* const* contours)
{
    const int NU = int(g.u.size()), NV = int(g.v.size());
    std::vector<int> coupes(size_t(NU) * size_t(NV), 0);
    auto N = [&](int i, int j) -> const NCNoeudGrille& { return g.noeuds[size_t(i) * size_t(NV) + size_t(j)]; };
    for (int i = 0; i + 1 < NU; ++i)
        for (int j = 0; j + 1 < NV; ++j) {
            const NCNoeudGrille &a = N(i, j), &b = N(i + 1, j), &c = N(i + 1, j + 1), &d = N(i, j + 1);
            if (!a.m_bInterieur || !b.m_bInterieur || !c.m_bInterieur || !d.m_bInterieur) continue;
            const float u0 = g.u[size_t(i)], u1 = g.u[size_t(i + 1)];
            const float v0 = g.v[size_t(j)], v1 = g.v[size_t(j + 1)];
            const NCSegment2D cotes[4] = {NCSegment2D(a.m_UV, b.m_UV), NCSegment2D(b.m_UV, c.m_UV),
                                          NCSegment2D(c.m_UV, d.m_UV), NCSegment2D(d.m_UV, a.m_UV)};
            int coupe = 0;
            for (int k = 0; k < n && !coupe; ++k) {
                Contour& ct = *contours[k];
                for (UINT m = 0; m + 1 < ct.GetNombre() && !coupe; ++m) {
                    const NCVecteur2D& p = ct.Element(m)->m_UV;
                    const NCVecteur2D& q = ct.Element(m + 1)->m_UV;
                    if ((p.x < u0 && q.x < u0) || (p.x > u1 && q.x > u1) || (p.y < v0 && q.y < v0) ||
                        (p.y > v1 && q.y > v1))
                        continue;
                    const NCSegment2D arete(p, q);
                    NCVecteur2D x;
                    for (const NCSegment2D& cote : cotes)
                        if (IntersectionSegments2D(arete, cote, x)) {
                            coupe = k + 1;
                            break;
                        }
                }
            }
            coupes[size_t(i) * size_t(NV) + size_t(j)] = coupe;
        }
    return coupes;
}

void Polyligne(Contour& c, const std::vector<std::pair<float, float>>& points)
{
    for (const auto& [u, v] : points) {
        NCFacetSommetBord p;
        p.m_UV.Set(u, v);
        AjouteCopie(c, p);
    }
}

std::vector<int> Coupes(const GrilleEssai& g, int n, Contour* const* contours)
{
    std::vector<int> coupes;
    CoupesCellulesGrille(g.u, g.v, g.noeuds, n, contours, coupes);
    return coupes;
}

} // namespace

TEST(CoupesCellulesGrille, CellTakesTheFirstContourCrossingItsSides)
{
    GrilleEssai g({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4});
    g.noeuds[3 * 5 + 3].m_bInterieur = 0; // the cells around node (3, 3) are not tested
    Contour c1(10), c2(10), c3(10);
    Polyligne(c1, {{0.5f, 0.5f}, {2.5f, 0.5f}});               // crosses u = 1 and u = 2 in row 0
    Polyligne(c2, {{1.5f, 0.2f}, {1.5f, 3.5f}});               // crosses v = 1, 2, 3 in column 1
    Polyligne(c3, {{3.5f, 1.5f}, {3.5f, 1.5f}, {3.5f, 2.5f}}); // a repeated point, then across v = 2
    Contour* contours[3] = {&c1, &c2, &c3};
    std::vector<int> attendu(25, 0);
    auto cellule = [&](int i, int j) -> int& { return attendu[size_t(i * 5 + j)]; };
    cellule(0, 0) = cellule(1, 0) = cellule(2, 0) = 1;
    cellule(1, 1) = cellule(1, 2) = cellule(1, 3) = 2;
    cellule(3, 1) = 3; // cell (3, 2) has node (3, 3) outside
    EXPECT_EQ(Coupes(g, 3, contours), attendu);
    EXPECT_EQ(CoupesToutesAretes(g, 3, contours), attendu);
}

TEST(CoupesCellulesGrille, EdgesOnLinesThroughNodesAndOddGridsDecideAsTestingEveryEdge)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Cas {
        std::vector<float> u, v;
        std::vector<std::pair<float, float>> contour;
    };
    const std::vector<Cas> cas = {
        // along grid lines and through nodes
        {{0, 1, 2, 3}, {0, 1, 2, 3}, {{1, 0}, {1, 3}, {0, 2}, {3, 1}, {2, 2}, {1, 0}}},
        // a diagonal through every node, ending on the last line
        {{0, 1, 2, 3}, {0, 1, 2, 3}, {{0, 0}, {3, 3}}},
        // uneven and repeated lines
        {{0, 0.1f, 0.1f, 2, 7}, {-1, 0, 0, 0.5f, 3}, {{0.1f, -2}, {0.1f, 4}, {5, 0.25f}, {-1, 0}}},
        // lines out of order: every column is searched
        {{0, 2, 1, 3}, {0, 1, 2, 3}, {{1.5f, -1}, {1.5f, 4}, {0.5f, 2.5f}, {2.5f, 0.5f}}},
        // a NaN point
        {{0, 1, 2, 3}, {0, 1, 2, 3}, {{0.5f, 0.5f}, {nan, 1.5f}, {2.5f, 2.5f}, {0.5f, 2.5f}}},
        // a contour reaching beyond the grid on both sides
        {{0, 1, 2, 3}, {0, 1, 2, 3}, {{-5, 1.5f}, {8, 1.7f}, {8, -4}, {-5, 2.5f}}},
    };
    for (size_t k = 0; k < cas.size(); ++k) {
        GrilleEssai g(cas[k].u, cas[k].v);
        Contour c(10);
        Polyligne(c, cas[k].contour);
        Contour* contours[1] = {&c};
        EXPECT_EQ(Coupes(g, 1, contours), CoupesToutesAretes(g, 1, contours)) << "case " << k;
    }
}

TEST(CoupesCellulesGrille, RandomContoursDecideAsTestingEveryEdge)
{
    std::mt19937 alea(20261218);
    std::uniform_real_distribution<float> unite(0.0f, 1.0f);
    int coupees = 0, parLaSuite = 0;
    for (int essai = 0; essai < 150; ++essai) {
        // Uneven sorted lines over [0, 10], some nodes outside.
        auto lignes = [&](int n) {
            std::vector<float> l = {0.0f};
            for (int k = 1; k < n; ++k) l.push_back(l.back() + 0.05f + unite(alea));
            const float e = 10.0f / l.back();
            for (float& x : l) x *= e;
            return l;
        };
        GrilleEssai g(lignes(3 + int(alea() % 30)), lignes(3 + int(alea() % 30)));
        for (NCNoeudGrille& n : g.noeuds) n.m_bInterieur = unite(alea) < 0.9f;
        // Wavy loops of random size and place, some with long chords.
        const int n = 1 + int(alea() % 4);
        std::vector<std::unique_ptr<Contour>> listes;
        Contour* contours[4] = {};
        for (int k = 0; k < n; ++k) {
            listes.push_back(std::make_unique<Contour>(100));
            const int points = 3 + int(alea() % 200);
            const float cu = 10.0f * unite(alea), cv = 10.0f * unite(alea), r = 0.5f + 6.0f * unite(alea);
            const float onde = 0.3f * r * unite(alea), frequence = float(alea() % 20);
            std::vector<std::pair<float, float>> pts;
            for (int m = 0; m < points; ++m) {
                const float a = 6.2831853f * float(m) / float(points);
                const float rr = r + onde * std::sin(frequence * a);
                pts.emplace_back(cu + rr * std::cos(a), cv + rr * std::sin(a));
            }
            if (alea() % 4 == 0) pts.emplace_back(10.0f * unite(alea), 10.0f * unite(alea));
            pts.push_back(pts.front());
            Polyligne(*listes.back(), pts);
            contours[k] = listes.back().get();
        }
        const std::vector<int> attendu = CoupesToutesAretes(g, n, contours);
        ASSERT_EQ(Coupes(g, n, contours), attendu) << "trial " << essai;
        for (int c : attendu) {
            coupees += c != 0;
            parLaSuite += c > 1;
        }
    }
    // The trials do reach cut cells, and cells cut by a later contour only.
    EXPECT_GT(coupees, 1000);
    EXPECT_GT(parLaSuite, 50);
}

namespace {

// A cylinder (u, v) -> (R sin(u / R), v, R cos(u / R)) curved across u, asking for the
// line counts it is given whatever the tolerance.
class CylindreLignes : public NCSurface {
public:
    unsigned int m_nU = 20, m_nV = 2;

    CylindreLignes() : NCSurface(6) {}
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        const float a = u / 100.0f;
        point = NCVecteur3D(100.0f * std::sin(a), v, 100.0f * std::cos(a));
        if (normale) *normale = NCVecteur3D(std::sin(a), 0.0f, std::cos(a));
        return 0;
    }
    void GetBornes(float u[2], float v[2]) override
    {
        u[0] = v[0] = 0.0f;
        u[1] = 300.0f;
        v[1] = 50.0f;
    }
    void GetDiscretisation(unsigned int& nu, float&, unsigned int& nv, float&, float) override
    {
        nu = m_nU;
        nv = m_nV;
    }
};

} // namespace

TEST(TriangulationGrille, GridsPastTheirLineOrWorkBoundGiveWayToTheBoundaryPath)
{
    // A grid of thousands of lines one way is not tried; a ring whose pairs with the contour
    // pass the work bound stops within it. Both domains go to the boundary path, which
    // covers them as one sheet.
    struct Cas {
        const char* nom;
        unsigned int nu;
        int parCote;
        bool grille; // the grid path tested pairs
    };
    const Cas cas[] = {
        {"a few lines", 20, 10, true},
        {"lines past the limit one way", NCTriangulation::LIGNES_GRILLE_MAX + 1000, 10, false},
        {"ring and contour pairs past the bound", 3000, 2000, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        CylindreLignes s;
        s.m_nU = k.nu;
        int compteur = 0;
        Contour c(1000);
        Rectangle(c, s, 0.0f, 0.0f, 300.0f, 50.0f, k.parCote, compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.1f, 0, false);
        EXPECT_LE(t.m_fTravailGrille, NCTriangulation::TRAVAIL_GRILLE_MAX);
        EXPECT_EQ(t.m_fTravailGrille > 0.0, k.grille);
        const Bilan b = Mesure(t);
        EXPECT_GT(b.triangles, 0u);
        AttendNappe(b, &c, 1);
    }
}
