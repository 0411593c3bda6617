#include <gtest/gtest.h>

#include <cmath>

#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/tests/PieceTestOutils.h"

using piece_test::Ligne;

namespace {

// A circle of radius r about (cu, cv) drawn in parameter space, parameter [0, 2 pi].
class Cercle : public NCCourbe {
public:
    float cu, cv, r;
    Cercle(float u, float v, float rayon) : NCCourbe(30), cu(u), cv(v), r(rayon) { m_nDimension = 2; }
    void CalculePoint(float t, NCVecteur3D& p, NCVecteur3D*) override
    {
        p = NCVecteur3D(cu + r * std::cos(t), cv + r * std::sin(t), 0.0f);
    }
    void GetBornes(float b[2]) override
    {
        b[0] = 0.0f;
        b[1] = 6.2831853f;
    }
    unsigned int GetNombrePoints(float, float*) override { return 32; }
};

struct Plan10 {
    NCPlan plan;
    Plan10()
    {
        plan.m_U = NCVecteur3D(10, 0, 0);
        plan.m_V = NCVecteur3D(0, 10, 0);
    }
    NCContour* Contour(std::initializer_list<NCCourbe*> courbes)
    {
        NCContour* c = plan.m_Contours.AjouteElement();
        for (NCCourbe* k : courbes) c->m_Courbes.Ajoute(k);
        c->SetSurface(&plan);
        c->Finalise();
        return c;
    }
};

void VerifieCoinsExacts(NCContour* c)
{
    const int n = c->GetNombreSegments();
    for (int i = 0; i < n; ++i) {
        const NCVecteur3D& fin = c->Segment(i)->PointDernier();
        const NCVecteur3D& debut = c->Suivant(i)->PointPremier();
        EXPECT_EQ(fin.x, debut.x);
        EXPECT_EQ(fin.y, debut.y);
        EXPECT_EQ(fin.z, debut.z);
    }
}

// The invariants every operation keeps: indices, markers, segment numbers, increasing parameters.
void VerifieInvariants(NCContour* c)
{
    for (int i = 0; i < c->GetNombreSegments(); ++i) {
        NCContourSegment* s = c->Segment(i);
        ASSERT_EQ(s->m_nIndice, i);
        ASSERT_LT(s->m_nPremier, s->m_nDernier);
        EXPECT_EQ(s->m_pPremier->m_nMarque, 1);
        EXPECT_EQ(s->m_pDernier->m_nMarque, 2);
        EXPECT_LT(s->m_fTContour[0], s->m_fTContour[1]);
        for (int j = s->m_nPremier; j <= s->m_nDernier; ++j) EXPECT_EQ(s->Point(j)->m_nEntete, i);
        if (i > 0) {
            EXPECT_EQ(s->m_nPremier, c->Segment(i - 1)->m_nDernier + 1);
        }
    }
}

} // namespace

TEST(NCContourSegments, ShuffledLinesAreRechainedAndTheirCornersMadeExact)
{
    Plan10 p;
    // Bottom, top (drawn left to right), right, left.
    NCLine* bas = Ligne(0, 0, 1, 0);
    NCLine* haut = Ligne(0, 1, 1, 1);
    NCLine* droite = Ligne(1, 0, 1, 1);
    NCLine* gauche = Ligne(0, 1, 0, 0);
    NCContour* c = p.Contour({bas, haut, droite, gauche});
    ASSERT_TRUE(c->ConstruitSegments(0.01f));
    EXPECT_FALSE(c->m_bOuvert);
    ASSERT_EQ(c->GetNombreSegments(), 4);
    EXPECT_EQ(c->Segment(0)->m_pCourbe, bas);
    EXPECT_EQ(c->Segment(1)->m_pCourbe, droite);
    EXPECT_EQ(c->Segment(2)->m_pCourbe, haut);
    EXPECT_EQ(c->Segment(3)->m_pCourbe, gauche);
    EXPECT_TRUE(haut->m_bInverse);
    EXPECT_FALSE(bas->m_bInverse || droite->m_bInverse || gauche->m_bInverse);
    // The reversed top runs from (1, 1) to (0, 1), its curve parameters decreasing.
    EXPECT_NEAR(c->Segment(2)->PointPremier().x, 10.0f, 1e-5f);
    EXPECT_EQ(c->Segment(2)->m_fTCourbe[0], 1.0f);
    EXPECT_EQ(c->Segment(2)->m_fTCourbe[1], 0.0f);
    VerifieCoinsExacts(c);
    VerifieInvariants(c);
    EXPECT_NEAR(c->m_fLongueur, 40.0f, 1e-4f);
    for (NCNoeudListeD<NCCourbe*>* n = c->m_Courbes.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur->m_nMarqueContour, 1);
}

TEST(NCContourSegments, ContourWithAGapStaysOpenWithoutClosing)
{
    Plan10 p;
    NCContour* c = p.Contour({Ligne(0, 0, 1, 0), Ligne(1, 0, 1, 1), Ligne(1, 1, 0, 1), Ligne(0, 1, 0, 0.5f)});
    c->ConstruitSegments(0.01f);
    EXPECT_TRUE(c->m_bOuvert);
    ASSERT_EQ(c->GetNombreSegments(), 4);
    EXPECT_NEAR(c->Segment(3)->PointDernier().y, 5.0f, 1e-5f);
    EXPECT_NEAR(c->Segment(0)->PointPremier().y, 0.0f, 1e-5f);
}

TEST(NCContourSegments, SingleCircleIsSplitIntoTwoHalves)
{
    Plan10 p;
    NCContour* c = p.Contour({new Cercle(0.5f, 0.5f, 0.25f)});
    c->ConstruitSegments(0.01f);
    ASSERT_EQ(c->GetNombreSegments(), 2);
    VerifieInvariants(c);
    const float demi = c->Segment(0)->m_fLongueur;
    EXPECT_NEAR(demi, c->Segment(1)->m_fLongueur, 0.05f * demi);
    EXPECT_NEAR(c->Segment(0)->m_fTContour[1], 3.14159265f, 1e-3f);
    EXPECT_EQ(c->Segment(0)->m_nHistorique, 1u);
    EXPECT_EQ(c->Segment(1)->m_nHistorique, 6u);
    // The halves meet at the split point and at the closed circle's start.
    VerifieCoinsExacts(c);
    // The split point is the circle's own point, not one of a chord: the same circle
    // bounding a neighbour is cut at the same place.
    const NCCourbePoint* x = c->Segment(0)->m_pDernier;
    EXPECT_NEAR(x->p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(x->p.y, 5.0f, 1e-5f);
    EXPECT_NEAR(x->uv.x, 0.25f, 1e-6f);
    EXPECT_NEAR(x->uv.y, 0.5f, 1e-6f);
}

// A torus: every corner of its parameter domain is one point in space. A writer may list
// the four boundary lines in an order whose parameter ends jump across the domain (the
// seam first, as OpenCASCADE does); the contour chains them in parameter space.
TEST(NCContourSegments, LinesOfASurfaceClosedBothWaysAreChainedInParameterSpace)
{
    NCSurfRevolution tore;
    tore.m_X = NCVecteur3D(1, 0, 0);
    tore.m_Y = NCVecteur3D(0, 1, 0);
    tore.m_fAngles[0] = 0.0f;
    tore.m_fAngles[1] = 6.2831853f;
    auto* cercle = new NCConic;
    cercle->m_nDimension = 3;
    cercle->m_Centre = NCVecteur3D(30, 0, 0);
    cercle->m_A = NCVecteur3D(8, 0, 0);
    cercle->m_B = NCVecteur3D(0, 0, 8);
    cercle->m_fTheta[0] = 0.0f;
    cercle->m_fTheta[1] = 6.2831853f;
    tore.SetCourbe(cercle);
    const float P = 6.2831853f;
    NCContour* c = tore.m_Contours.AjouteElement();
    for (NCLine* l : {Ligne(P, 0, P, P), Ligne(0, 0, P, 0), Ligne(0, P, 0, 0), Ligne(P, P, 0, P)})
        c->m_Courbes.Ajoute(l);
    c->SetSurface(&tore);
    c->Finalise();
    ASSERT_TRUE(c->ConstruitSegments(0.01f));
    EXPECT_FALSE(c->m_bOuvert);
    const int n = c->GetNombreSegments();
    ASSERT_GE(n, 4);
    for (int i = 0; i < n; ++i) {
        const NCVecteur3D& fin = c->Segment(i)->m_pDernier->uv;
        const NCVecteur3D& debut = c->Suivant(i)->m_pPremier->uv;
        EXPECT_NEAR(fin.x, debut.x, 1e-4f) << i;
        EXPECT_NEAR(fin.y, debut.y, 1e-4f) << i;
    }
    VerifieInvariants(c);
}

TEST(NCContourSegments, SplitGivesHistoriesOneAndSixAndUndoingMergesBack)
{
    Plan10 p;
    NCContour* c = p.Contour({Ligne(0, 0, 1, 0), Ligne(1, 0, 1, 1), Ligne(1, 1, 0, 1), Ligne(0, 1, 0, 0)});
    c->ConstruitSegments(0.01f);
    const UINT points = c->m_Points.GetNombre();
    // Contour parameter 0.5 lies in the middle of the bottom edge: two points are added.
    NCContourSegment* n = c->Decoupe(0.5f);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(c->m_Points.GetNombre(), points + 2);
    EXPECT_EQ(c->GetNombreSegments(), 5);
    EXPECT_EQ(n->m_nIndice, 1);
    EXPECT_NEAR(c->Segment(0)->m_fLongueur, 5.0f, 1e-4f);
    EXPECT_NEAR(n->m_fLongueur, 5.0f, 1e-4f);
    EXPECT_EQ(c->Segment(0)->m_nHistorique, 1u);
    EXPECT_EQ(n->m_nHistorique, 6u);
    VerifieInvariants(c);
    EXPECT_EQ(c->Decoupe(0.5f), nullptr); // a segment end, held by no segment strictly inside
    // Near the first point of a two-point edge the first part would be a single point.
    EXPECT_EQ(c->Decoupe(1.0005f), nullptr);
    EXPECT_EQ(c->GetNombreSegments(), 5);

    c->AnnuleDecoupe(1);
    EXPECT_EQ(c->GetNombreSegments(), 4);
    EXPECT_EQ(c->Segment(0)->m_nHistorique, 1u);
    VerifieInvariants(c);
    EXPECT_NEAR(c->m_fLongueur, 40.0f, 1e-3f);
}

TEST(NCContourSegments, SplitWithinAHundredthOfAPointReusesIt)
{
    Plan10 p;
    NCContour* c = p.Contour({new Cercle(0.5f, 0.5f, 0.25f)});
    c->ConstruitSegments(0.01f);
    NCContourSegment* s = c->Segment(0);
    ASSERT_GT(s->GetNombrePoints(), 4);
    const int j = s->m_nPremier + 2;
    const NCVecteur3D point = s->Point(j)->p;
    const UINT points = c->m_Points.GetNombre();
    // 0.001 of parameter is 0.0025 along the circle of radius 2.5.
    NCContourSegment* n = c->Decoupe(s->Point(j)->t + 0.001f);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(c->m_Points.GetNombre(), points + 1);
    EXPECT_EQ(s->m_nDernier, j);
    EXPECT_EQ(s->PointDernier().x, point.x);
    EXPECT_EQ(n->PointPremier().x, point.x);
    EXPECT_EQ(n->PointPremier().y, point.y);
    VerifieInvariants(c);
}

TEST(NCContourSegments, LocatingAParameterSnapsToNearbyPoints)
{
    Plan10 p;
    NCContour* c = p.Contour({Ligne(0, 0, 1, 0), Ligne(1, 0, 1, 1), Ligne(1, 1, 0, 1), Ligne(0, 1, 0, 0)});
    c->ConstruitSegments(0.01f);
    struct Cas {
        float t;
        bool trouve;
        float x, debut;
    };
    const Cas cas[] = {{0.25f, true, 2.5f, 2.5f},
                       {0.0005f, true, 0.0f, 0.0f},
                       {0.9995f, true, 10.0f, 10.0f},
                       {0.0f, false, 0, 0},
                       {4.5f, false, 0, 0}};
    for (const Cas& k : cas) {
        float debut = -1, fin = -1;
        NCVecteur3D x;
        ASSERT_EQ(c->LocaliseParametre(k.t, debut, fin, x), k.trouve) << k.t;
        if (!k.trouve) continue;
        EXPECT_NEAR(x.x, k.x, 1e-4f) << k.t;
        EXPECT_NEAR(debut, k.debut, 1e-4f) << k.t;
        EXPECT_NEAR(debut + fin, 10.0f, 1e-4f) << k.t;
    }
}

TEST(NCContourSegments, RemovingASegmentMakesItsNeighboursMeet)
{
    // A square with a notch edge between bottom and right: a small (u, v) gap is shared by
    // both neighbours, one of more than 2 % of the domain (a seam jump) moves them in 3-D only.
    struct Cas {
        float cran;
        float uFinBas, vDebutDroite;
    };
    for (const Cas& k : {Cas{0.01f, 0.995f, 0.005f}, Cas{0.1f, 0.9f, 0.1f}}) {
        Plan10 p;
        const float a = 1.0f - k.cran;
        NCContour* c = p.Contour(
            {Ligne(0, 0, a, 0), Ligne(a, 0, 1, k.cran), Ligne(1, k.cran, 1, 1), Ligne(1, 1, 0, 1), Ligne(0, 1, 0, 0)});
        c->ConstruitSegments(0.001f);
        ASSERT_EQ(c->GetNombreSegments(), 5);
        const float fin = c->Segment(4)->m_fTContour[1];
        c->RetireSegment(c->Segment(1));
        ASSERT_EQ(c->GetNombreSegments(), 4);
        VerifieInvariants(c);
        VerifieCoinsExacts(c);
        const float m = 10.0f * (1.0f - 0.5f * k.cran);
        EXPECT_NEAR(c->Segment(0)->PointDernier().x, m, 1e-4f);
        EXPECT_NEAR(c->Segment(0)->PointDernier().y, 10.0f - m, 1e-4f);
        EXPECT_NEAR(c->Segment(0)->m_pDernier->uv.x, k.uFinBas, 1e-5f);
        EXPECT_NEAR(c->Segment(1)->m_pPremier->uv.y, k.vDebutDroite, 1e-5f);
        // Later parameters close the removed segment's span.
        EXPECT_NEAR(c->Segment(3)->m_fTContour[1], fin - 1.0f, 1e-5f);
    }
}
