/*
 * Evaluates, samples and inverts two surfaces generated from curves: one joins two curves by
 * straight segments, the other slides one curve along a fixed vector. In the first, points,
 * derivatives and projection go through Evalue, which brings both curves to a common u in [0, 1].
 * The second passes u straight to its curve, and its projection branches on the class of that
 * curve. Both delete the curves they hold, so a curve handed to a setter must not be deleted
 * elsewhere. Without its curves a surface leaves the point and derivative outputs as they were.
 */
#include "geometry/models/surfaces/NCSurfReglee.h"

#include <cmath>
#include <initializer_list>

#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNspline.h"

NCSurfReglee::~NCSurfReglee()
{
    delete m_pCourbe1;
    delete m_pCourbe2;
}

void NCSurfReglee::SetCourbes(NCCourbe* c1, NCCourbe* c2)
{
    // A curve already in the same slot is kept alive, so one side can be replaced while the other
    // is handed back unchanged; null empties the slot.
    if (c1 != m_pCourbe1) delete m_pCourbe1;
    if (c2 != m_pCourbe2) delete m_pCourbe2;
    m_pCourbe1 = c1;
    m_pCourbe2 = c2;
}

bool NCSurfReglee::Evalue(float u, NCVecteur3D& p1, NCVecteur3D& t1, NCVecteur3D& p2, NCVecteur3D& t2)
{
    if (!m_pCourbe1 || !m_pCourbe2) return false;
    float b1[2] = {0, 0}, b2[2] = {0, 0};
    m_pCourbe1->GetBornes(b1);
    m_pCourbe2->GetBornes(b2);
    // Both curves are run over their own bounds by the same fraction: with bounds [2, 6], u = 0.25
    // evaluates the curve at 3.
    m_pCourbe1->CalculePoint(b1[0] + (b1[1] - b1[0]) * u, p1, &t1);
    m_pCourbe2->CalculePoint(b2[0] + (b2[1] - b2[0]) * u, p2, &t2);
    return true;
}

int NCSurfReglee::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    NCVecteur3D p1, t1, p2, t2;
    if (!Evalue(u, p1, t1, p2, t2)) return 0;
    point = p1 + (p2 - p1) * v;
    if (normale) {
        NCVecteur3D r = p2 - p1;
        r.Normalise();
        // The end tangents are blended with the same weights as the point, so this is t1 at v = 0
        // and t2 at v = 1.
        const NCVecteur3D tu = t1 * (1.0f - v) + t2 * v;
        *normale = tu.ProduitVectoriel(r);
        normale->Normalise();
    }
    return 0;
}

void NCSurfReglee::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    NCVecteur3D p1, t1, p2, t2;
    if (!Evalue(u, p1, t1, p2, t2)) return;
    du = t1 * (1.0f - v) + t2 * v;
    dv = p2 - p1;
}

void NCSurfReglee::GetBornes(float u[2], float v[2]) { GetBornesStandard(u, v, 0.0f, 1.0f, 0.0f, 1.0f); }

void NCSurfReglee::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                     float tolerance)
{
    // Rulings are straight, so two points across are enough whatever the tolerance.
    nv = 2;
    densiteV = 0.0f;
    nu = 2;
    densiteU = 0.0f;
    if (!m_pCourbe1 || !m_pCourbe2) return;
    float e1 = 0.0f, e2 = 0.0f;
    const unsigned int k1 = m_pCourbe1->GetNombrePoints(tolerance, &e1);
    const unsigned int k2 = m_pCourbe2->GetNombrePoints(tolerance, &e2);
    // Both edges share one u grid, so the curve needing more points decides and the density comes
    // from that same curve: 12 and 7 points give nu = 12 with e1.
    nu = k1 > k2 ? k1 : k2;
    densiteU = k1 > k2 ? e1 : e2;
}

int NCSurfReglee::Projette(NCVecteur3D point, float uv[2], float)
{
    // Walks u by the sign of the offset that remains along the surface tangent, in steps of 0.1 at
    // first.
    float u = 0.0f, pas = 0.1f, w = 0.0f;
    int signePrecedent = 1;
    // The search ends when the halved step no longer moves u; the cap only guards it.
    for (int k = 0; k < 10000; ++k) {
        NCVecteur3D p1, t1, p2, t2;
        if (!Evalue(u, p1, t1, p2, t2)) return 1;
        NCVecteur3D r = p2 - p1;
        const float longueur = r.Norme();
        r.NormaliseNonNul();
        const float l = r.ProduitScalaire(point - p1);
        const NCVecteur3D pied = p1 + r * l;
        w = longueur > 0.0f ? l / longueur : 0.0f;
        // The foot lies on the endless line of the ruling, but w is held to [0, 1] so that the
        // blended tangent and the returned v stay between the two curves.
        if (w < 0.0f) w = 0.0f;
        if (w > 1.0f) w = 1.0f;
        const NCVecteur3D tu = t1 * (1.0f - w) + t2 * w;
        const float g = (point - pied).ProduitScalaire(tu);
        if (std::fabs(g) < 0.01f) break;
        const int signe = g > 0.0f ? 1 : -1;
        const float suivant = u + float(signe) * pas;
        // A step that would leave [0, 1] ends the search on the bound it crosses.
        if (suivant < 0.0f) {
            u = 0.0f;
            break;
        }
        if (suivant > 1.0f) {
            u = 1.0f;
            break;
        }
        if (suivant == u) break;
        u = suivant;
        // The step is halved only after the turn has been made with the old one. For a root at
        // 0.25, u goes 0, 0.1, 0.2, 0.3, back to 0.2 by the full step, then to 0.25 by 0.05.
        if (signe != signePrecedent) pas *= 0.5f;
        signePrecedent = signe;
    }
    uv[0] = u;
    uv[1] = w;
    return 1;
}

NCSurfTabulee::~NCSurfTabulee() { delete m_pCourbe; }

void NCSurfTabulee::SetCourbe(NCCourbe* courbe)
{
    if (courbe != m_pCourbe) delete m_pCourbe;
    m_pCourbe = courbe;
}

int NCSurfTabulee::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (!m_pCourbe) return 0;
    NCVecteur3D c, t;
    m_pCourbe->CalculePoint(u, c, &t);
    const NCVecteur3D s = c + m_Direction * v;
    point.Set(s.x, s.y, s.z);
    if (normale) {
        *normale = t.ProduitVectoriel(m_Direction);
        normale->Normalise();
    }
    return 0;
}

void NCSurfTabulee::CalculeDerivees(float u, float, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (!m_pCourbe) return;
    NCVecteur3D c;
    // Sliding the curve does not change its tangent, so v plays no part in either derivative.
    m_pCourbe->CalculePoint(u, c, &du);
    dv = m_Direction;
}

void NCSurfTabulee::GetBornes(float u[2], float v[2])
{
    // Bounds set on the surface itself win over the range of the curve and the stored v pair.
    if (BornesDefinies()) {
        GetBornesU(u);
        GetBornesV(v);
        return;
    }
    u[0] = u[1] = 0.0f;
    if (m_pCourbe) m_pCourbe->GetBornes(u);
    v[0] = m_fV[0];
    v[1] = m_fV[1];
}

void NCSurfTabulee::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                      float tolerance)
{
    nu = 2;
    densiteU = 0.0f;
    if (m_pCourbe) nu = m_pCourbe->GetNombrePoints(tolerance, &densiteU);
    nv = 2;
    densiteV = 0.0f;
}

namespace {

float Composante(const NCVecteur3D& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

} // namespace

int NCSurfTabulee::Projette(NCVecteur3D point, float uv[2], float)
{
    if (!m_pCourbe) return 0;
    const NCVecteur3D& D = m_Direction;
    float b[2] = {0, 0};
    m_pCourbe->GetBornes(b);
    switch (m_pCourbe->GetClasse()) {
    case NCLine::CLASSE: {
        NCVecteur3D A, B;
        m_pCourbe->CalculePoint(b[0], A, nullptr);
        m_pCourbe->CalculePoint(b[1], B, nullptr);
        // Solves W + u L + v D = 0. The cross product with L removes u and leaves v (D x L) = L x
        // W. With A = (0, 0, 0), B = (2, 0, 0), D = (0, 0, 5) and the point (1, 0, 10), the y
        // components give v = 20 / 10 = 2, then x gives u = 1 / 2.
        const NCVecteur3D L = B - A;
        const NCVecteur3D W = A - point;
        const NCVecteur3D lw = L.ProduitVectoriel(W);
        const NCVecteur3D dl = D.ProduitVectoriel(L);
        float v = uv[1];
        // When no component exceeds 0.01, as for a direction parallel to the line, v keeps the
        // value the caller had in uv[1].
        for (int k : {2, 0, 1}) {
            if (std::fabs(Composante(dl, k)) > 0.01f) {
                v = Composante(lw, k) / Composante(dl, k);
                break;
            }
        }
        int k = 2;
        for (int c : {0, 1, 2})
            if (std::fabs(Composante(L, c)) > 0.01f) {
                k = c;
                break;
            }
        const float lk = Composante(L, k);
        // A degenerate directrix leaves u at its start.
        uv[0] = lk != 0.0f ? (-Composante(D, k) * v - Composante(W, k)) / lk : 0.0f;
        uv[1] = v;
        return 0;
    }
    case NCConic::CLASSE: {
        NCConic* conique = static_cast<NCConic*>(m_pCourbe);
        NCVecteur3D depart;
        conique->CalculePoint(b[0], depart, nullptr);
        NCVecteur3D d = D;
        d.Normalise();
        const float v = (point - depart).ProduitScalaire(d);
        // The point brought back along the direction into the plane of the start point.
        float u = conique->GetParametre(point - d * v, NCVecteur3D());
        // Snapping must come before the turn is added: with a start bound of 3, u = 2.99995
        // becomes 3 instead of jumping to about 9.283, while u = 0.5 does move up to about 6.783.
        if (std::fabs(u - b[0]) < 0.0001f)
            u = b[0];
        else if (std::fabs(u - b[1]) < 0.0001f)
            u = b[1];
        else if (u < b[0])
            u += 6.2831855f;
        else if (u > b[1])
            u -= 6.2831855f;
        uv[0] = u;
        uv[1] = v;
        return 0;
    }
    case NCNspline::CLASSE: {
        float t = 0.0f;
        NCVecteur3D K;
        // Here 1 reports a failed projection, with uv zeroed; success returns 0 as the other cases
        // do.
        if (!static_cast<NCNspline*>(m_pCourbe)->ProjetteDirection(point, &t, D, K)) {
            uv[0] = uv[1] = 0.0f;
            return 1;
        }
        // The point is K + v D, so one component is enough for v, and taking one above 0.01 avoids
        // a near-zero divisor. With D = (0, 0, 5), a point at z = 12 and K at z = 2 give v = 2.
        int k = 2;
        for (int c : {0, 1, 2})
            if (std::fabs(Composante(D, c)) > 0.01f) {
                k = c;
                break;
            }
        const float dk = Composante(D, k);
        uv[0] = t;
        uv[1] = dk != 0.0f ? (Composante(point, k) - Composante(K, k)) / dk : 0.0f;
        return 0;
    }
    // Other curve classes leave uv untouched and still return 0.
    default: return 0;
    }
}
