/*
 * Evaluates a rational B-spline and builds sampling, junction search, projection and wire-frame
 * output on that evaluation. Knots and weighted points must be allocated and filled, and degree,
 * counts and parameter range set, before evaluation. BaseNurbs finds the knot span and the basis
 * values, Evalue combines them with the weighted points, and the other methods go through it.
 * Basis tables live on the stack, so evaluation changes no member.
 */
#include "geometry/models/curves/NCNspline.h"

#include <cmath>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// Knot k of the complete vector (the stored one with its end values repeated once).
inline float Noeud(const float* u, int k, int nombre)
{
    // For stored knots 0, 0, 1, 1 the indices 0 to 5 read 0, 0, 0, 1, 1, 1, the full vector of a
    // quadratic with three points.
    if (k < 1) return u[0];
    if (k > nombre) return u[nombre - 1];
    return u[k - 1];
}

} // namespace

NCNspline::~NCNspline() { Libere(); }

void NCNspline::Alloue(int noeuds, int points)
{
    Libere();
    m_nNoeuds = noeuds > 0 ? noeuds : 0;
    m_nPoints = points > 0 ? points : 0;
    m_pNoeuds = m_nNoeuds ? new float[size_t(m_nNoeuds)]() : nullptr;
    m_pPoints = m_nPoints ? new float[size_t(m_nPoints) * 4]() : nullptr;
}

void NCNspline::Libere()
{
    delete[] m_pNoeuds;
    delete[] m_pPoints;
    // The counts keep their old values, so validity has to be judged by the pointers as well, as
    // EstValide does.
    m_pNoeuds = nullptr;
    m_pPoints = nullptr;
}

bool NCNspline::EstValide() const
{
    // Degree 2 with 3 points needs 3 + 2 - 1 = 4 knots. The upper limit on the degree matches the
    // fixed tables of the basis computation.
    return m_nDegre >= 1 && m_nDegre <= DEGRE_MAX && m_pNoeuds && m_pPoints && m_nPoints >= m_nDegre + 1 &&
           m_nNoeuds == m_nPoints + m_nDegre - 1;
}

bool NCNspline::BaseNurbs(const float* U, int K, int P, int p, float t, int& l, float* N, float* dN)
{
    if (p < 1 || p > DEGRE_MAX || !U || P < p + 1 || K != P + p - 1) return false;
    // The usable range runs from U[p - 1] to U[K - p], and t is clamped to it. For degree 2 and
    // knots 0, 0, 0.5, 0.5, 1, 1 these are entries 1 and 4, that is 0 and 1.
    const float lo = U[p - 1];
    const float hi = U[K - p];
    if (t < lo) t = lo;
    if (t > hi) t = hi;

    // Span i of the stored vector, i.e. span i + 1 of the complete one.
    int i = p - 1;
    bool trouve = false;
    for (; i < K - p; ++i) {
        // The second form accepts the right end of a span, so t = hi still finds one. An interior
        // knot is therefore evaluated in the span on its left, and spans of no length never match.
        if ((U[i] <= t && t < U[i + 1]) || (U[i] < t && t <= U[i + 1])) {
            trouve = true;
            break;
        }
    }
    float M[DEGRE_MAX + 2];
    for (int k = 0; k <= p; ++k) N[k] = 0.0f;
    for (int k = 0; k <= p + 1; ++k) M[k] = 0.0f;
    if (!trouve) {
        // No span matches when the whole range has no length; weight 1 then goes to control point
        // P - p, with zero derivatives.
        i = K - p;
        N[0] = 1.0f;
        l = i - p + 1;
        if (dN)
            for (int k = 0; k <= p; ++k) dN[k] = 0.0f;
        return true;
    }
    const int s = i + 1;
    float gauche[DEGRE_MAX + 2];
    float droite[DEGRE_MAX + 2];
    N[0] = 1.0f;
    // The loop below starts at degree 1, so for p = 1 the degree 0 value needed by the derivative
    // is stored here.
    if (p == 1) M[0] = 1.0f;
    // Raises the basis one degree per pass from the knot distances on both sides of t. For knots
    // 0, 0, 1, 1 and t = 0.5, N goes from 1 to 0.5, 0.5 and then to 0.25, 0.5, 0.25.
    for (int j = 1; j <= p; ++j) {
        gauche[j] = t - Noeud(U, s + 1 - j, K);
        droite[j] = Noeud(U, s + j, K) - t;
        float garde = 0.0f;
        for (int r = 0; r < j; ++r) {
            const float den = droite[r + 1] + gauche[j - r];
            // Repeated knots can make the denominator zero; such a term counts as zero.
            const float temp = den != 0.0f ? N[r] / den : 0.0f;
            N[r] = garde + droite[r + 1] * temp;
            garde = gauche[j - r] * temp;
        }
        N[j] = garde;
        if (j == p - 1)
            for (int k = 0; k <= j; ++k) M[k] = N[k];
    }
    l = i - p + 1;
    if (!dN) return true;
    // M[k] is the degree p - 1 function of control point l + k + 1.
    for (int k = 0; k <= p; ++k) {
        float d = 0.0f;
        if (k >= 1) {
            // The derivative is p times the difference of two lower-degree functions, each over
            // its knot distance. For knots 0, 0, 1, 1 at t = 0.5, M is 0.5, 0.5 and dN becomes -1,
            // 0, 1.
            const float den = Noeud(U, l + k + p, K) - Noeud(U, l + k, K);
            if (den != 0.0f) d += M[k - 1] / den;
        }
        if (k < p) {
            const float den = Noeud(U, l + k + p + 1, K) - Noeud(U, l + k + 1, K);
            if (den != 0.0f) d -= M[k] / den;
        }
        dN[k] = float(p) * d;
    }
    return true;
}

bool NCNspline::Evalue(float t, NCVecteur3D& point, float& poids, NCVecteur3D* derivee)
{
    if (!EstValide()) return false;
    const int p = m_nDegre;
    float N[DEGRE_MAX + 1];
    float dN[DEGRE_MAX + 1];
    int l = 0;
    if (!BaseNurbs(m_pNoeuds, m_nNoeuds, m_nPoints, p, t, l, N, derivee ? dN : nullptr)) return false;
    float W = 0.0f, A[3] = {0.0f, 0.0f, 0.0f};
    float Wd = 0.0f, Ad[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k <= p; ++k) {
        const int c = l + k;
        if (c < 0 || c >= m_nPoints) continue;
        const float* q = m_pPoints + 4 * c;
        // The stored coordinates are not multiplied by their weight, so this is done here for
        // numerator and denominator alike.
        const float nw = N[k] * q[3];
        W += nw;
        for (int d = 0; d < 3; ++d) A[d] += nw * q[d];
        if (!derivee) continue;
        const float dw = dN[k] * q[3];
        Wd += dw;
        for (int d = 0; d < 3; ++d) Ad[d] += dw * q[d];
    }
    // Keeps the divisions below finite when the weights cancel out.
    if (W == 0.0f) W = 1e-7f;
    point.x = A[0] / W;
    point.y = A[1] / W;
    point.z = A[2] / W;
    poids = W;
    if (!derivee) return true;
    // Quotient rule for A / W: the derivative is (A' - W' * point) / W, so the point must be
    // computed first.
    derivee->x = (Ad[0] - Wd * point.x) / W;
    derivee->y = (Ad[1] - Wd * point.y) / W;
    derivee->z = (Ad[2] - Wd * point.z) / W;
    return true;
}

void NCNspline::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    float w = 0.0f;
    Evalue(t, point, w, tangente);
}

void NCNspline::GetBornes(float bornes[2])
{
    bornes[0] = m_fT0;
    bornes[1] = m_fT1;
}

// Tries n equally spaced samples and fails as soon as the curve midway between two of them lies
// further than the tolerance from their chord.
bool NCNspline::Essai(unsigned int n, float tolerance)
{
    NCVecteur3D precedent;
    CalculePoint(m_fT0, precedent, nullptr);
    for (unsigned int i = 1; i < n; ++i) {
        NCVecteur3D p, m;
        CalculePoint(m_fT0 + (m_fT1 - m_fT0) * float(i) / float(n - 1), p, nullptr);
        CalculePoint(m_fT0 + (m_fT1 - m_fT0) * (float(i) - 0.5f) / float(n - 1), m, nullptr);
        NCVecteur3D D = precedent - p;
        D.NormaliseNonNul();
        if (D.ProduitVectoriel(precedent - m).Norme() > tolerance) return false;
        precedent = p;
    }
    return true;
}

unsigned int NCNspline::GetNombrePoints(float tolerance, float* estimation)
{
    if (estimation) *estimation = 0.0f;
    // The starting count grows with the degree so that a wavy curve is not accepted on too few
    // samples. A cubic starts at 8 and tries 9, then 10.
    const unsigned int depart = unsigned(m_nDegre > 0 ? m_nDegre : 0) + 5;
    unsigned int n = depart;
    unsigned int nombre = 0;
    int reussites = 0;
    bool echec = false;
    for (;;) {
        n = n + 1 + unsigned(0.1f * float(n));
        if (n > 300) {
            nombre = n;
            break;
        }
        if (Essai(n, tolerance)) {
            // Two passes in a row are required, because one sampling can meet the tolerance by
            // chance.
            if (++reussites >= 2) {
                nombre = n;
                break;
            }
        } else {
            reussites = 0;
            echec = true;
        }
    }
    // If no trial failed, the start was already generous, so the count is lowered one by one. A
    // straight cubic goes from 8 down to 2.
    if (!echec) {
        nombre = depart;
        while (nombre > 2 && Essai(nombre - 1, tolerance)) --nombre;
    }
    if (estimation && m_pNoeuds && m_nNoeuds > 0) {
        const float etendue = m_pNoeuds[m_nNoeuds - 1] - m_pNoeuds[0];
        // Points per unit of knot range: 2 points over a range of 1 give 2.
        if (etendue != 0.0f) *estimation = float(nombre) / etendue;
    }
    return nombre;
}

// Finds a knot strictly between a and b that is repeated often enough to break smoothness. Returns
// 0 for none, 1 for a smooth junction and 2 for a corner, with the knot in t for 1 and 2.
int NCNspline::GetRaccord(float a, float b, float* t)
{
    if (m_bSansRaccord || !m_pNoeuds || m_nNoeuds <= 0) return 0;
    const int p = m_nDegre;
    bool candidat = false;
    float c = 0.0f;
    float precedent = 0.0f;
    int serie = 0;
    for (int k = 0; k < m_nNoeuds; ++k) {
        const float v = m_pNoeuds[k];
        if (!(v > a && v < b)) continue;
        if (serie > 0 && v == precedent) {
            ++serie;
        } else {
            // A run of p - 1 equal knots is judged when a different knot within the range ends it,
            // and is reported as smooth without a tangent test.
            if (serie > 0 && p > 1 && serie >= p - 1) {
                *t = precedent;
                return 1;
            }
            precedent = v;
            serie = 1;
        }
        if (serie >= p) {
            candidat = true;
            c = v;
            break;
        }
    }
    if (!candidat) return 0;
    float d = c, e = c;
    // Finds the nearest different knots below and above c; they scale the two test parameters.
    for (int k = 0; k < m_nNoeuds; ++k) {
        const float v = m_pNoeuds[k];
        if (v < c && (d == c || v > d)) d = v;
        if (v > c && (e == c || v < e)) e = v;
    }
    // For c = 0.5 between 0 and 1 the curve is tested at 0.4995 and 0.5005.
    const float tm = c - (c - d) * 0.001f;
    const float tp = c + (e - c) * 0.001f;
    *t = c;
    if (m_nDimension == 2 && m_pSurface) {
        NCVecteur3D uvm, uvp, pm, pp, nm, np;
        CalculePoint(tm, uvm, nullptr);
        CalculePoint(tp, uvp, nullptr);
        m_pSurface->CalculePoint(uvm.x, uvm.y, pm, &nm);
        m_pSurface->CalculePoint(uvp.x, uvp.y, pp, &np);
        return nm.ProduitScalaire(np) >= 0.98f ? 1 : 2;
    }
    if (p <= 1) return 2;
    NCVecteur3D q, dm, dp;
    CalculePoint(tm, q, &dm);
    CalculePoint(tp, q, &dp);
    // Derivatives are not unit vectors, so they are scaled before the dot product; 0.98 then
    // allows a turn of about 11 degrees.
    dm.NormaliseNonNul();
    dp.NormaliseNonNul();
    return dm.ProduitScalaire(dp) >= 0.98f ? 1 : 2;
}

bool NCNspline::CalculeDerivees(float t, NCVecteur3D& point, NCVecteur3D* derivee)
{
    if (!EstValide() || t > m_pNoeuds[m_nNoeuds - 1]) return false;
    float w = 0.0f;
    return Evalue(t, point, w, derivee);
}

namespace {

// Newton step on the first usable coordinate.
float Pas(const NCVecteur3D& cible, const NCVecteur3D& c, const NCVecteur3D& d, float seuilY)
{
    // Uses a coordinate that is still off target and changes fast enough to divide by. The last
    // resort, z, can divide by zero, so callers check that the step is finite.
    if (std::fabs(cible.x - c.x) > 0.001f && std::fabs(d.x) > 0.01f) return (cible.x - c.x) / d.x;
    if (std::fabs(cible.y - c.y) > 0.001f && std::fabs(d.y) > seuilY) return (cible.y - c.y) / d.y;
    return (cible.z - c.z) / d.z;
}

} // namespace

bool NCNspline::ProjettePoint(NCVecteur3D q, float* t)
{
    NCVecteur3D c;
    if (!CalculeDerivees(m_fT0, c, nullptr)) return false;
    float meilleur = (q - c).ProduitScalaire(q - c);
    float tc = m_fT0;
    // Eleven samples choose the start, since Newton steps from a distant parameter may settle
    // elsewhere or diverge.
    for (int i = 1; i <= 10; ++i) {
        const float ti = m_fT0 + (m_fT1 - m_fT0) * 0.1f * float(i);
        if (!CalculeDerivees(ti, c, nullptr)) continue;
        const float d = (q - c).ProduitScalaire(q - c);
        if (d < meilleur) {
            meilleur = d;
            tc = ti;
        }
    }
    for (int k = 0; k < 31; ++k) {
        NCVecteur3D d;
        if (!CalculeDerivees(tc, c, &d)) return false;
        // The limit applies to the squared distance, so a point within 0.01 is accepted.
        if ((q - c).ProduitScalaire(q - c) <= 0.0001f) {
            *t = tc;
            return true;
        }
        const float delta = Pas(q, c, d, 0.1f);
        if (!std::isfinite(delta)) return false;
        tc += delta;
    }
    return false;
}

bool NCNspline::ProjetteDirection(NCVecteur3D q, float* t, NCVecteur3D direction, NCVecteur3D& point)
{
    direction.Normalise();
    NCVecteur3D c;
    float tc = m_fT0;
    float meilleur = 0.0f;
    for (int i = 0; i <= 10; ++i) {
        const float ti = m_fT0 + (m_fT1 - m_fT0) * 0.1f * float(i);
        if (!CalculeDerivees(ti, c, nullptr)) return false;
        // The cross product with a unit direction is the distance from c to the line through q.
        const float d = (q - c).ProduitVectoriel(direction).Norme();
        if (i == 0 || d < meilleur) {
            meilleur = d;
            tc = ti;
        }
    }
    NCVecteur3D k;
    for (int n = 0; n < 31; ++n) {
        NCVecteur3D d;
        if (!CalculeDerivees(tc, c, &d)) return false;
        // The target k is recomputed from the tangent at c in each pass, unlike the fixed target
        // of ProjettePoint.
        IntersecteDroitesXY(c, d, q, direction, k);
        if ((k - c).ProduitScalaire(k - c) <= 0.0001f) {
            *t = tc;
            point = c;
            return true;
        }
        const float delta = Pas(k, c, d, 0.01f);
        if (!std::isfinite(delta)) return false;
        tc += delta;
    }
    return false;
}

void NCNspline::ConstruitFilaireTroncons(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour() || !m_pNoeuds) return;
    NCListeFilPoint* contour = objet->GetContour();
    const unsigned int n = GetNombrePoints(tolerance, nullptr);
    bool premier = true;
    for (int i = 0; i + 1 < m_nNoeuds; ++i) {
        // Skips repeated knots and spans too short to draw.
        if (m_pNoeuds[i + 1] - m_pNoeuds[i] < 0.001f) continue;
        const float debut = m_pNoeuds[i] < m_fT0 ? m_fT0 : m_pNoeuds[i];
        const float fin = m_pNoeuds[i + 1] > m_fT1 ? m_fT1 : m_pNoeuds[i + 1];
        NCVecteur3D p;
        if (n != 1) {
            for (unsigned int j = 0; j + 1 < n; ++j) {
                CalculePoint(debut + float(j) * (fin - debut) / float(n - 1), p, nullptr);
                // The first point of the whole wire gets type 3, later ones 4, and the end of each
                // drawn span 5. With n = 3, a span from 0 to 1 gives points at 0, 0.5 and 1.
                contour->AjouteElement()->Set(p, premier ? 3 : 4);
                premier = false;
            }
        }
        CalculePoint(fin, p, nullptr);
        contour->AjouteElement()->Set(p, 5);
    }
}
