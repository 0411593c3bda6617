#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/tessellation/NCSewError.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/SommetsCoin.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/tessellation/tests/PieceTestOutils.h"

using namespace piece_test;

namespace {

// A straight line discretised into a fixed number of evenly spaced points.
class LigneN : public NCLine {
public:
    int n;
    explicit LigneN(int nombre) : n(nombre) { m_nDimension = 2; }
    void Discretise(float, const float*) override
    {
        m_Points.Vide();
        for (int i = 0; i < n; ++i) {
            NCCourbePoint p;
            p.t = float(i) / float(n - 1);
            CalculePointCourbe(p);
            p.m_nMarque = i == 0 ? 1 : (i == n - 1 ? 2 : 0);
            *m_Points.AjouteElement() = p;
        }
    }
};

// The unit square of the plane's parameters, its bottom side (0, 0) - (1, 0) drawn by `bas`.
NCContour* AjouteCarre(NCPlan* plan, NCLine* bas)
{
    NCContour* c = plan->m_Contours.AjouteElement();
    bas->m_P1 = NCVecteur3D(0, 0, 0);
    bas->m_P2 = NCVecteur3D(1, 0, 0);
    c->m_Courbes.Ajoute(bas);
    c->m_Courbes.Ajoute(Ligne(1, 0, 1, 1));
    c->m_Courbes.Ajoute(Ligne(1, 1, 0, 1));
    c->m_Courbes.Ajoute(Ligne(0, 1, 0, 0));
    c->SetSurface(plan);
    c->Finalise();
    return c;
}

NCContourSegment* Segment(NCModel& m, int entite, int i)
{
    auto* s = static_cast<NCSurface*>(m.GetEntite(UINT(entite)));
    return s->m_Contours.GetPremier()->valeur.Segment(i);
}

void Prepare(NCTessellationPiece& t)
{
    t.Initialise();
    t.PrepareContours(0.01f);
}

NCModel* CubeOuvert(NCModel& m)
{
    Cube(m, 10.0f, true);
    return &m;
}

// A cube without its top, prepared and sewn: one chain of free segments round the hole.
struct BoiteOuverteCousue {
    NCModel m;
    Couches couches;
    NCTessellationPiece t;
    BoiteOuverteCousue() : t(CubeOuvert(m), couches.c)
    {
        Prepare(t);
        t.Couture(true);
    }
};

} // namespace

TEST(NCCouture, SameEdgeNumberSewsWithoutDistanceTestOnlyWhenPositive)
{
    for (int arete : {7, 0}) {
        NCModel m;
        // Two squares 100 apart whose facing sides carry the same edge number.
        m.AjouteEntite(Plan(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0), {-1, arete, -1, -1}));
        m.AjouteEntite(Plan(NCVecteur3D(100, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0), {-1, -1, -1, arete}));
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        Prepare(t);
        EXPECT_EQ(t.CoutureIdentite(), arete > 0 ? 6 : 8);
        NCContourSegment* a = Segment(m, 0, 1);
        NCContourSegment* b = Segment(m, 1, 3);
        if (arete <= 0) {
            EXPECT_EQ(a->m_pPartenaire, nullptr);
            continue;
        }
        ASSERT_EQ(a->m_pPartenaire, b);
        EXPECT_EQ(a->m_nOrientation, 1);
        // Both ends moved to their meeting points.
        EXPECT_NEAR(a->PointPremier().x, 55.0f, 1e-4f);
        EXPECT_NEAR(b->PointDernier().x, 55.0f, 1e-4f);
        EXPECT_NEAR(a->m_fDistances[0], 90.0f, 1e-4f);
    }
}

TEST(NCCouture, ALinkIsReplacedOnlyByABetterOne)
{
    struct Cas {
        float da, db;
        bool remplace;
    };
    const Cas cas[] = {{0.9f, 0.2f, false}, {0.6f, 0.1f, true}, {0.4f, 0.4f, true}, {0.5f, 0.5f, false}};
    for (const Cas& k : cas) {
        NCModel m;
        for (int i = 0; i < 3; ++i)
            m.AjouteEntite(Plan(NCVecteur3D(30.0f * float(i), 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0)));
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        Prepare(t);
        NCContourSegment* a = Segment(m, 0, 0);
        NCContourSegment* b = Segment(m, 1, 0);
        NCContourSegment* c = Segment(m, 2, 0);
        t.LieSegments(a, b, 0.5f, 0.5f, 0);
        EXPECT_EQ(t.CoudAvecRemplacement(a, c, k.da, k.db, 0), k.remplace);
        EXPECT_EQ(a->m_pPartenaire, k.remplace ? c : b);
        EXPECT_EQ(b->m_pPartenaire, k.remplace ? nullptr : a);
        EXPECT_EQ(b->m_pContour->m_nPartenaires, k.remplace ? 0 : 1);
        EXPECT_EQ(a->m_pContour->m_nPartenaires, 1);
    }
}

TEST(NCCouture, LongEdgeFacingTwoShortEdgesIsSplitAtTheTJunction)
{
    for (int format : {0, 6}) {
        NCModel m;
        m.SetFormat(format);
        m.AjouteEntite(Plan(NCVecteur3D(0, 0, 0), NCVecteur3D(20, 0, 0), NCVecteur3D(0, 10, 0)));
        m.AjouteEntite(Plan(NCVecteur3D(0, -10, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0)));
        m.AjouteEntite(Plan(NCVecteur3D(10, -10, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0)));
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        Prepare(t);
        const int libres = t.Couture(true);
        NCContour& a = static_cast<NCSurface*>(m.GetEntite(0))->m_Contours.GetPremier()->valeur;
        if (format == 6) {
            // CATIA models skip the splitting step: the long edge stays free.
            EXPECT_EQ(libres, 10);
            EXPECT_EQ(a.GetNombreSegments(), 4);
            continue;
        }
        EXPECT_EQ(libres, 7);
        ASSERT_EQ(a.GetNombreSegments(), 5);
        NCContourSegment* gauche = a.Segment(0);
        NCContourSegment* droite = a.Segment(1);
        EXPECT_EQ(gauche->m_pPartenaire, Segment(m, 1, 2));
        EXPECT_EQ(droite->m_pPartenaire, Segment(m, 2, 2));
        EXPECT_NEAR(gauche->PointDernier().x, 10.0f, 1e-4f);
        // The T-junction is one vertex for the two pieces, both short edges and the sewn sides.
        const int id = gauche->m_SommetsBord.Element(gauche->m_SommetsBord.GetNombre() - 1)->m_ID.m_nId1;
        EXPECT_EQ(droite->m_SommetsBord.Element(0)->m_ID.m_nId1, id);
        EXPECT_EQ(Segment(m, 1, 2)->m_SommetsBord.Element(0)->m_ID.m_nId1, id);
        NCContourSegment* b2 = Segment(m, 2, 2);
        EXPECT_EQ(b2->m_SommetsBord.Element(b2->m_SommetsBord.GetNombre() - 1)->m_ID.m_nId1, id);
        EXPECT_EQ(Segment(m, 1, 1)->m_pPartenaire, Segment(m, 2, 3));
    }
}

TEST(NCCouture, LeadingSegmentHasMorePointsAndThinningKeepsOnlyTheEndsOfAStraightEdge)
{
    for (bool allegement : {false, true}) {
        NCModel m;
        auto* a = new NCPlan;
        a->m_U = NCVecteur3D(10, 0, 0);
        a->m_V = NCVecteur3D(0, 10, 0);
        auto* b = new NCPlan;
        b->m_U = NCVecteur3D(10, 0, 0);
        b->m_V = NCVecteur3D(0, 0, 10);
        for (auto [plan, n] : {std::pair{a, 10}, std::pair{b, 6}}) {
            AjouteCarre(plan, new LigneN(n));
            m.AjouteEntite(plan);
        }
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        t.m_bAllegement = allegement;
        Prepare(t);
        t.Couture(true);
        NCContourSegment* sa = Segment(m, 0, 0);
        NCContourSegment* sb = Segment(m, 1, 0);
        ASSERT_EQ(sa->m_pPartenaire, sb);
        const UINT attendu = allegement ? 2u : 10u;
        ASSERT_EQ(sa->m_SommetsBord.GetNombre(), attendu);
        ASSERT_EQ(sb->m_SommetsBord.GetNombre(), attendu);
        for (UINT i = 0; i < attendu; ++i) {
            const NCFacetSommetBord& x = *sa->m_SommetsBord.Element(i);
            const NCFacetSommetBord& y = *sb->m_SommetsBord.Element(i);
            EXPECT_EQ(x.m_ID.m_nId1, y.m_ID.m_nId1);
            EXPECT_EQ(x.m_PN.m_Point.x, y.m_PN.m_Point.x);
            // Each side keeps its own surface's (u, v) and normal.
            EXPECT_NEAR(x.m_UV.x, y.m_UV.x, 1e-5f);
            EXPECT_NEAR(x.m_PN.m_Normale.z, 1.0f, 1e-5f);
            EXPECT_NEAR(y.m_PN.m_Normale.y, -1.0f, 1e-5f);
        }
    }
}

TEST(NCCouture, ChainFollowsVertexIdentitiesAndGivesUpOnBranchesAndOpenEnds)
{
    struct Cas {
        std::vector<std::pair<int, int>> segments; // first and last vertex identifiers
        int entrees;                               // 0: no chain
        std::vector<int> orientations;
    };
    const Cas cas[] = {
        {{{0, 1}, {1, 2}, {3, 2}, {3, 0}}, 4, {-1, 1, 1, 1}},
        {{{0, 1}, {1, 2}, {2, 3}}, 0, {}},
        {{{0, 1}, {1, 2}, {1, 3}, {0, 4}}, 0, {}},
        {{{5, 5}}, 1, {1}},
    };
    for (const Cas& k : cas) {
        std::vector<NCContourSegment> segments(k.segments.size());
        NCListeTabFixe<NCContourSegment*> libres(10);
        for (size_t i = 0; i < segments.size(); ++i) {
            for (int id : {k.segments[i].first, k.segments[i].second}) {
                NCFacetSommetBord* v = segments[i].m_SommetsBord.AjouteElement();
                v->m_ID = NCSommetID(id, -1);
            }
            *libres.AjouteElement() = &segments[i];
        }
        NCSewErrorChaine* c = ConstruitChaineErreur(nullptr, &segments[0], libres);
        if (k.entrees == 0) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->GetNombre(), k.entrees);
        // Walking the entries in their orientations is continuous and closes on itself.
        for (int i = 0; i < c->GetNombre(); ++i) {
            NCContourSegmentOrient* e = c->Entree(i);
            NCContourSegmentOrient* f = c->Entree((i + 1) % c->GetNombre());
            EXPECT_EQ(e->m_nOrientation, k.orientations[size_t(i)]) << i;
            const int fin = e->m_pSegment->m_SommetsBord.Element(e->m_nOrientation > 0 ? 1 : 0)->m_ID.m_nId1;
            const int suivant = f->m_pSegment->m_SommetsBord.Element(f->m_nOrientation > 0 ? 0 : 1)->m_ID.m_nId1;
            EXPECT_EQ(fin, suivant) << i;
        }
        delete c;
    }
}

TEST(NCCouture, PointAtArcLengthInterpolatesAlongThePolyline)
{
    NCListeTabFixe<NCVecteur3D> normales(4);
    NCListeTabFixe<NCVecteur2D> parametres(4);
    NCListeTabFixe<float> longueurs(4);
    *normales.AjouteElement() = NCVecteur3D(0, 0, 1);
    *normales.AjouteElement() = NCVecteur3D(0, 1, 0);
    *normales.AjouteElement() = NCVecteur3D(1, 0, 0);
    *parametres.AjouteElement() = NCVecteur2D(0, 0);
    *parametres.AjouteElement() = NCVecteur2D(1, 0);
    *parametres.AjouteElement() = NCVecteur2D(1, 3);
    *longueurs.AjouteElement() = 2.0f;
    *longueurs.AjouteElement() = 6.0f;
    struct Cas {
        float s, u, v, nx, ny, nz;
    };
    const Cas cas[] = {{0.0f, 0, 0, 0, 0, 1},          {-1.0f, 0, 0, 0, 0, 1}, {1.0f, 0.5f, 0, 0, 0.5f, 0.5f},
                       {5.0f, 1, 1.5f, 0.5f, 0.5f, 0}, {8.0f, 1, 3, 1, 0, 0},  {100.0f, 1, 3, 1, 0, 0}};
    for (const Cas& k : cas) {
        NCVecteur3D n;
        float u = -9, v = -9;
        PointAbscisse(k.s, normales, parametres, longueurs, n, u, v);
        EXPECT_NEAR(u, k.u, 1e-6f) << k.s;
        EXPECT_NEAR(v, k.v, 1e-6f) << k.s;
        EXPECT_NEAR(n.x, k.nx, 1e-6f) << k.s;
        EXPECT_NEAR(n.y, k.ny, 1e-6f) << k.s;
        EXPECT_NEAR(n.z, k.nz, 1e-6f) << k.s;
    }
}

TEST(NCCouture, ContourCollapsingOntoItselfDropsOutAndItsPartnersAreSewnAcrossIt)
{
    NCModel m;
    // A sliver: out along y = 0, a short step up of 0.005, and back; below and above it two
    // squares whose edges name the sliver's long sides.
    auto* p = new NCPlan;
    p->m_U = NCVecteur3D(10, 0, 0);
    p->m_V = NCVecteur3D(0, 10, 0);
    AjouteContour(p, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 0.0005f, 0)}, {1, -1, 2});
    m.AjouteEntite(p);
    m.AjouteEntite(Plan(NCVecteur3D(0, -10, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0), {-1, -1, 1, -1}));
    m.AjouteEntite(Plan(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0), {2, -1, -1, -1}));
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    Prepare(t);
    t.Couture(true);
    NCContour& sliver = p->m_Contours.GetPremier()->valeur;
    EXPECT_EQ(sliver.m_bPrepare, 0);
    EXPECT_EQ(sliver.GetNombreSegments(), 2);
    EXPECT_EQ(sliver.m_nPartenaires, 0);
    NCContourSegment* dessous = Segment(m, 1, 2);
    NCContourSegment* dessus = Segment(m, 2, 0);
    ASSERT_EQ(dessous->m_pPartenaire, dessus);
    EXPECT_EQ(dessus->m_pPartenaire, dessous);
    EXPECT_EQ(dessous->m_nOrientation, 1);
    // The two squares now form one sheet with six free sides.
    EXPECT_EQ(t.CompteSegmentsLibres(), 6);
}

TEST(NCCouture, PatchOverAChainClosesTheHoleInTheFacetOutput)
{
    BoiteOuverteCousue boite;
    NCTessellationPiece& t = boite.t;
    ASSERT_EQ(t.ConstruitErreursCouture(), 1);
    t.TriangulationSurfaces(0.2f, false, false);
    // The host moves the record to its own list and closes the gap.
    *t.m_ErreursDeplacees.AjouteElement() = *t.m_Erreurs.Element(0);
    t.m_Erreurs.Vide();
    NCSewErrorChaine* c = (*t.m_ErreursDeplacees.Element(0))->GetChaine();
    c->ConstruitPiece();
    ASSERT_NE(c->m_pPiece, nullptr);
    EXPECT_EQ(c->m_pPiece->m_nCouche, -1);
    EXPECT_EQ(c->m_pPiece->m_pTriangulation->m_pTriangles->m_Triangles.GetNombre() +
                  c->m_pPiece->m_pTriangulation->m_pTriangles->m_TrianglesInverses.GetNombre(),
              2u);
    // The chain's segments now count as sewn (to themselves) and the patch is not an active surface.
    EXPECT_EQ(t.CompteSegmentsLibres(), 0);
    NCMaillageCol objet;
    t.SortieFacettes(&objet);
    EXPECT_EQ(objet.GetNombreFaces(), 12);
    t.VideErreurs(true);
    // The patch's contour left the context's list with the patch.
    EXPECT_EQ(t.m_Contours.GetNombre(), 5u);
}

TEST(NCCouture, ZippingASlitLinksItsFacingSidesFromTheSharpestCorner)
{
    NCModel m;
    // A thin triangle (a slit): two long sides meeting at a sharp tip and a short base.
    auto* p = new NCPlan;
    p->m_U = NCVecteur3D(10, 0, 0);
    p->m_V = NCVecteur3D(0, 10, 0);
    AjouteContour(p, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0.01f, 0), NCVecteur3D(0, 0.02f, 0)});
    m.AjouteEntite(p);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    t.Initialise();
    t.PrepareContours(0.001f);
    t.SetTolerances(0.001f, 0.1f, 1);
    EXPECT_EQ(t.Couture(true), 3);
    ASSERT_EQ(t.ConstruitErreursCouture(), 1);
    NCSewErrorChaine* c = (*t.m_Erreurs.Element(0))->GetChaine();
    ASSERT_EQ(c->GetNombre(), 3);
    c->Referme(0.05f);
    NCContour& k = p->m_Contours.GetPremier()->valeur;
    // The two long sides (equal within the tolerance) are linked to each other, opposite.
    NCContourSegment* a = k.Segment(0);
    NCContourSegment* b = k.Segment(1);
    ASSERT_EQ(a->m_pPartenaire, b);
    EXPECT_EQ(a->m_nOrientation, 1);
    EXPECT_EQ(k.Segment(2)->m_pPartenaire, nullptr);
}

namespace {

// A plane whose normal carries the u it was evaluated at, with a knot line of full
// multiplicity along u = 0.
class PlanNoeud : public NCPlan {
public:
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        NCPlan::CalculePoint(u, v, point, normale);
        if (normale) *normale = NCVecteur3D(u, 0, 1);
        return 1;
    }
    int IsSurRaccord(float u, float) override { return u == 0.0f ? 1 : 0; }
};

// A line of (u, v) whose v bulges by 0.1 sin(pi t), discretised into n points.
class Bosse : public LigneN {
public:
    explicit Bosse(int nombre) : LigneN(nombre) {}
    void CalculePoint(float t, NCVecteur3D& p, NCVecteur3D* tangente) override
    {
        NCLine::CalculePoint(t, p, tangente);
        p.y += 0.1f * std::sin(3.14159265f * t);
    }
};

} // namespace

TEST(NCCouture, NormalOnAKnotLineIsTakenALittleInsideTheSegment)
{
    NCModel m;
    auto* p = new PlanNoeud;
    p->m_U = NCVecteur3D(10, 0, 0);
    p->m_V = NCVecteur3D(0, 10, 0);
    AjouteContour(p, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)});
    m.AjouteEntite(p);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    Prepare(t);
    t.Couture(true);
    NCContour& c = p->m_Contours.GetPremier()->valeur;
    // Bottom (0,0)->(1,0): its start on the knot line is evaluated 0.001 of the way along.
    EXPECT_NEAR(c.Segment(0)->m_SommetsBord.Element(0)->m_PN.m_Normale.x, 0.001f, 1e-6f);
    EXPECT_NEAR(c.Segment(0)->m_SommetsBord.Element(1)->m_PN.m_Normale.x, 1.0f, 1e-6f);
    // Top (1,1)->(0,1): its end, likewise, from the other side.
    EXPECT_NEAR(c.Segment(2)->m_SommetsBord.Element(1)->m_PN.m_Normale.x, 0.001f, 1e-6f);
    // Left edge: along the knot line itself nothing moves.
    EXPECT_EQ(c.Segment(3)->m_SommetsBord.Element(0)->m_PN.m_Normale.x, 0.0f);
}

TEST(NCCouture, FollowerOfADifferentLengthTakesItsParametersFromProjections)
{
    NCModel m;
    // Unit axes, so that the planes' projection is the inverse of their evaluation.
    auto* a = new NCPlan; // z = 0, straight shared edge of 2 points
    a->m_U = NCVecteur3D(1, 0, 0);
    a->m_V = NCVecteur3D(0, 1, 0);
    AjouteContour(a, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)});
    auto* b = new NCPlan; // y = 0, the shared edge bulging up to z = 0.1 over 9 points
    b->m_U = NCVecteur3D(1, 0, 0);
    b->m_V = NCVecteur3D(0, 0, 1);
    NCContour* cb = AjouteCarre(b, new Bosse(9));
    m.AjouteEntite(a);
    m.AjouteEntite(b);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    t.m_bAllegement = 0;
    Prepare(t);
    NCContourSegment* sa = Segment(m, 0, 0);
    NCContourSegment* sb = Segment(m, 1, 0);
    ASSERT_GT(sb->m_fLongueur, 1.01f * sa->m_fLongueur);
    t.LieSegments(sa, sb, 0.0f, 0.0f, 0);
    t.PlaceSommetsSegment(b, cb, sb, 0.05f);
    ASSERT_EQ(sa->m_SommetsBord.GetNombre(), 9u);
    for (UINT i = 1; i + 1 < 9; ++i) {
        const NCFacetSommetBord& v = *sa->m_SommetsBord.Element(i);
        // Projected onto the straight edge (or, where the bulge lies beyond the tolerance,
        // onto the plane): u = x, not the arc-length interpolation along the bulge.
        EXPECT_NEAR(v.m_UV.x, v.m_PN.m_Point.x, 1e-5f) << i;
        EXPECT_NEAR(v.m_UV.y, 0.0f, 1e-6f) << i;
    }
}

TEST(NCCouture, RemovingAChainsSegmentsShortensTheirContours)
{
    BoiteOuverteCousue boite;
    NCTessellationPiece& t = boite.t;
    ASSERT_EQ(t.ConstruitErreursCouture(), 1);
    NCSewErrorChaine* c = (*t.m_Erreurs.Element(0))->GetChaine();
    EXPECT_EQ(c->RetireSegments(), 4);
    EXPECT_EQ(c->GetNombre(), 0);
    EXPECT_EQ(t.CompteSegmentsLibres(), 0);
    for (UINT i = 1; i < 5; ++i)
        EXPECT_EQ(static_cast<NCSurface*>(boite.m.GetEntite(i))->m_Contours.GetPremier()->valeur.GetNombreSegments(),
                  3);
}

namespace {

// A line of the parameter space bowed sideways by 0.3 at its middle.
class LigneBombee : public NCLine {
public:
    void CalculePoint(float t, NCVecteur3D& p, NCVecteur3D* tangente) override
    {
        NCLine::CalculePoint(t, p, tangente);
        p.y += 0.3f * std::sin(3.14159265f * t);
    }
};

// A plane whose one contour is a straight line and a bowed line back: two segments facing
// each other across a gap that the sewing leaves open, so one error chain of two entries.
struct FenteBombee {
    NCModel modele;
    NCContour* contour = nullptr;
    int couches[256];
    std::unique_ptr<NCTessellationPiece> t;

    FenteBombee()
    {
        auto* p = new NCPlan;
        p->m_U = NCVecteur3D(10, 0, 0);
        p->m_V = NCVecteur3D(0, 10, 0);
        contour = p->m_Contours.AjouteElement();
        contour->m_Courbes.Ajoute(piece_test::Ligne(0, 0, 1, 0));
        auto* b = new LigneBombee;
        b->m_nDimension = 2;
        b->m_P1 = NCVecteur3D(1, 0, 0);
        b->m_P2 = NCVecteur3D(0, 0, 0);
        contour->m_Courbes.Ajoute(b);
        contour->SetSurface(p);
        contour->Finalise();
        modele.AjouteEntite(p);
        for (int& c : couches) c = 1;
        t = std::make_unique<NCTessellationPiece>(&modele, couches);
        t->Initialise();
        t->PrepareContours(0.01f);
        t->Couture(true);
    }

    NCSewErrorChaine* Chaine()
    {
        if (t->ConstruitErreursCouture() < 1) return nullptr;
        return (*t->m_Erreurs.Element(0))->GetChaine();
    }
};

} // namespace

TEST(NCSewErrorChaine, RemovingAZippedChainRemovesEachSegmentOnce)
{
    FenteBombee f;
    NCSewErrorChaine* chaine = f.Chaine();
    ASSERT_NE(chaine, nullptr);
    ASSERT_EQ(chaine->GetNombre(), 2);
    chaine->Referme(0.05f);
    // The two entries are now partners: removing the first takes the second with it.
    ASSERT_EQ(chaine->Entree(0)->m_pSegment->m_pPartenaire, chaine->Entree(1)->m_pSegment);
    EXPECT_EQ(chaine->RetireSegments(), 2);
    EXPECT_EQ(f.contour->GetNombreSegments(), 0);
}

TEST(NCSewErrorChaine, DroppedPatchLeavesItsSegmentsFreeAgain)
{
    FenteBombee f;
    NCSewErrorChaine* chaine = f.Chaine();
    ASSERT_NE(chaine, nullptr);
    const int libres = f.t->CompteSegmentsLibres();
    ASSERT_GT(libres, 0);
    chaine->ConstruitPiece();
    // Sewing again drops the patch with the old error list: the gap is reported again.
    f.t->RecoudEtComplete();
    EXPECT_EQ(f.t->CompteSegmentsLibres(), libres);
    EXPECT_GE(f.t->m_Erreurs.GetNombre(), 1u);
}
