/*
 * Checks single surface pieces and grids of pieces: points, normals, derivatives, sample counts,
 * junctions and facets. Two helpers write small pole or coefficient arrays by hand, so that the
 * expected values can be worked out on paper. The single-piece tests cover degenerate and
 * undersized input, and the grid tests then join such pieces over a common domain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/models/entities/CreeEntite.h"
#include "geometry/models/surfaces/NCPatch.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

void ExpectPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// Bilinear Bezier piece over [x0, x0 + 1] x [y0, y0 + 1] at height z, local domain [0, 1]^2.
void Bilineaire(NCSpole& s, float x0, float y0, float z)
{
    s.Alloue(2, 2);
    // Poles are x, y, z triples with the u index running fastest, so m_pPoles[3] is the x of
    // P[0][1] and m_pPoles[11] the z of P[1][1].
    const float p[12] = {x0, y0, z, x0 + 1, y0, z, x0, y0 + 1, z, x0 + 1, y0 + 1, z};
    for (int k = 0; k < 12; ++k) s.m_pPoles[k] = p[k];
    s.m_fDomaine[2] = s.m_fDomaine[3] = 1.0f;
}

// S(u, v) = (x0 + a u, y0 + b v, u v) in power basis.
void Puissances(NCSpole2& s, float x0, float a, float y0, float b)
{
    s.Alloue(4, 4);
    auto coef = [&](int k, int l, float x, float y, float z) {
        // k is the power of v and l the power of u, four to a row: coef(1, 0) starts at float 12.
        // The twelve coefficients not written here have to be zero already after Alloue.
        float* c = s.m_pPoles + 3 * (4 * k + l);
        c[0] = x;
        c[1] = y;
        c[2] = z;
    };
    coef(0, 0, x0, y0, 0);
    coef(0, 1, a, 0, 0);
    coef(1, 0, 0, b, 0);
    coef(1, 1, 0, 0, 1);
    s.m_fDomaine[2] = s.m_fDomaine[3] = 1.0f;
}

} // namespace

TEST(NCSpole, BilinearCornersCountsAndFacets)
{
    NCSpole s;
    Bilineaire(s, 0, 0, 2);
    s.m_pPoles[11] = 3.0f; // P[1][1] raised
    NCVecteur3D p;
    s.CalculePoint(0, 0, p, nullptr);
    ExpectPoint(p, 0, 0, 2);
    s.CalculePoint(1, 1, p, nullptr);
    ExpectPoint(p, 1, 1, 3);
    s.CalculePoint(0.5f, 0.5f, p, nullptr);
    // Mean of the four corner heights: (2 + 2 + 2 + 3) / 4 = 2.25.
    ExpectPoint(p, 0.5f, 0.5f, 2.25f);
    // A bilinear piece needs two samples per direction whatever the tolerance, hence the single
    // face below.
    for (float tol : {0.001f, 0.5f}) {
        unsigned int nu = 0, nv = 0;
        float eu = 0, ev = 0;
        s.GetDiscretisation(nu, eu, nv, ev, tol);
        EXPECT_EQ(nu, 2u);
        EXPECT_EQ(nv, 2u);
    }
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 0);
    EXPECT_EQ(objet.GetListeConstruct()->Element(0)->m_nbSommetsFaces.GetNombre(), 1u);
}

TEST(NCSpole, NormalAtADegenerateCornerIsTakenInside)
{
    NCSpole s;
    Bilineaire(s, 0, 0, 0);
    // P[0][1] moved onto P[0][0]: the corner (0, 0) is degenerate.
    s.m_pPoles[3] = 0.0f;
    // With both poles of the edge v = 0 in one place the u derivative vanishes there, so the
    // normal has to come from slightly inside.
    NCVecteur3D p, n;
    s.CalculePoint(0, 0, p, &n);
    EXPECT_NEAR(n.Norme(), 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(n.z), 1.0f, 1e-4f);
    // The point is recomputed at the inner parameters.
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 0.01f);
}

TEST(NCSpole, OneRowAnswersWithoutDividingByZero)
{
    NCSpole s;
    // One row of two poles is only a segment from x = 0 to 4: v has no effect, and facetting adds
    // no record.
    s.Alloue(1, 2);
    const float p[6] = {0, 0, 0, 4, 0, 0};
    for (int k = 0; k < 6; ++k) s.m_pPoles[k] = p[k];
    s.m_fDomaine[2] = s.m_fDomaine[3] = 1.0f;
    NCVecteur3D q;
    s.CalculePoint(0.25f, 0.7f, q, nullptr);
    ExpectPoint(q, 1, 0, 0);
    unsigned int nu = 0, nv = 0;
    float eu = 0, ev = 0;
    s.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    EXPECT_EQ(nu, 2u);
    EXPECT_EQ(nv, 2u);
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 1);
    EXPECT_EQ(objet.GetListeConstruct(), nullptr);
}

TEST(NCSpole2, PowerSeriesPointAndDerivatives)
{
    NCSpole2 s;
    Puissances(s, 1, 2, 3, 4);
    NCVecteur3D p, du, dv, n;
    s.CalculePoint(0.5f, 0.25f, p, &n);
    // (1 + 2 * 0.5, 3 + 4 * 0.25, 0.5 * 0.25); the derivatives are (2, 0, v) and (0, 4, u).
    ExpectPoint(p, 2, 4, 0.125f);
    s.CalculeDerivees(0.5f, 0.25f, du, dv);
    ExpectPoint(du, 2, 0, 0.25f);
    ExpectPoint(dv, 0, 4, 0.5f);
    EXPECT_NEAR(n.Norme(), 1.0f, 1e-5f);
    // A 2 x 2 power piece is not evaluated, and the caller's point keeps its value.
    NCSpole2 court;
    court.Alloue(2, 2);
    NCVecteur3D q(5, 5, 5);
    court.CalculePoint(0.5f, 0.5f, q, nullptr);
    ExpectPoint(q, 5, 5, 5);
}

TEST(NCPatch, PiecesOfUnitLengthsGiveDomainJunctionsAndLastPieceClamping)
{
    NCPatch s;
    s.AlloueMorceaux(3, 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) Bilineaire(*s.GetMorceau(i, j), float(i), float(j), 0);
    float bu[2], bv[2];
    s.GetBornes(bu, bv);
    EXPECT_EQ(bu[1], 3.0f);
    EXPECT_EQ(bv[1], 2.0f);
    float r = 0.0f;
    // Gives the next junction strictly after the first argument; the end of the domain does not
    // count, so nothing follows 2.
    EXPECT_EQ(s.GetRaccordU(0.0f, 3.0f, r), 1);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(s.GetRaccordU(1.0f, 3.0f, r), 1);
    EXPECT_EQ(r, 2.0f);
    EXPECT_EQ(s.GetRaccordU(2.0f, 3.0f, r), 0);
    // Bit 1 stands for a junction in u and bit 2 for one in v, so a point on both gives 3.
    EXPECT_EQ(s.IsSurRaccord(2.0f, 1.0f), 3);
    EXPECT_EQ(s.IsSurRaccord(1.5f, 0.5f), 0);
    NCVecteur3D p, n;
    s.CalculePoint(2.25f, 1.5f, p, &n);
    ExpectPoint(p, 2.25f, 1.5f, 0);
    ExpectPoint(n, 0, 0, 1);
    // Beyond the domain the last piece answers at its end: u = 3.5 gives x = 3.
    s.CalculePoint(3.5f, 0.5f, p, nullptr);
    ExpectPoint(p, 3.0f, 0.5f, 0);
    unsigned int nu = 0, nv = 0;
    float eu = 0, ev = 0;
    s.GetDiscretisation(nu, eu, nv, ev, 0.01f);
    // Two samples for each of 3 and 2 pieces; the 6 x 4 grid then makes 5 x 3 = 15 faces.
    EXPECT_EQ(nu, 6u);
    EXPECT_EQ(nv, 4u);
    NCMaillageCol objet;
    s.Facettise(&objet, 0.01f, 1);
    EXPECT_EQ(objet.GetListeConstruct()->Element(0)->m_nbSommetsFaces.GetNombre(), 15u);
}

TEST(NCPatch3, PiecesOnGlobalRanges)
{
    std::unique_ptr<NCModelEntite> e(CreeEntite(10));
    NCPatch3* s = dynamic_cast<NCPatch3*>(e.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetClasse(), 9);
    s->AlloueMorceaux(2, 1);
    NCSpole2* a = static_cast<NCSpole2*>(s->GetMorceau(0, 0));
    NCSpole2* b = static_cast<NCSpole2*>(s->GetMorceau(1, 0));
    Puissances(*a, 0, 2, 0, 1);
    Puissances(*b, 2, 2, 0, 1);
    // Here the pieces carry their place in the global domain. These lines must follow Puissances,
    // which sets the upper bounds to 1.
    a->m_fDomaine[0] = 0;
    a->m_fDomaine[2] = 2;
    b->m_fDomaine[0] = 2;
    b->m_fDomaine[2] = 4;
    float bu[2], bv[2];
    s->GetBornes(bu, bv);
    EXPECT_EQ(bu[0], 0.0f);
    EXPECT_EQ(bu[1], 4.0f);
    NCVecteur3D p;
    // (3 - 2) / 2 = 0.5 inside the second piece.
    s->CalculePoint(3.0f, 0.5f, p, nullptr);
    ExpectPoint(p, 3.0f, 0.5f, 0.25f);
    float r = 0.0f;
    EXPECT_EQ(s->GetRaccordU(0.0f, 4.0f, r), 1);
    EXPECT_EQ(r, 2.0f);
    EXPECT_EQ(s->IsSurRaccord(2.0f, 0.3f), 1);
    EXPECT_EQ(s->IsSurRaccord(1.0f, 0.3f), 0);
}
