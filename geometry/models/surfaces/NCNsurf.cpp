/*
 * Evaluates, samples and projects onto a rational B-spline surface. Alloue reserves arrays for
 * counts already set; once knots and points are filled in, CalculeDomaine can derive the domain
 * from them. Evalue computes points and derivatives directly, while IsoCourbe reduces the surface
 * to a curve at one fixed parameter, from which point counts, wireframe and facets are built.
 * GetFermeture samples a grid that Projette reuses to choose its starting point, and Libere
 * discards that grid together with the arrays.
 */
#include "geometry/models/surfaces/NCNsurf.h"

#include <cmath>

#include "geometry/mesh/NCMaillageCol.h"

NCNsurf::~NCNsurf() { Libere(); }

// The six counts and degrees are left as they are; only the arrays change, and they start at zero.
// A count of zero or less leaves its pointer null, which EstValide then reports as unusable.
void NCNsurf::Alloue()
{
    Libere();
    if (m_nNoeudsU > 0) m_pNoeudsU = new float[size_t(m_nNoeudsU)]();
    if (m_nNoeudsV > 0) m_pNoeudsV = new float[size_t(m_nNoeudsV)]();
    if (m_nPointsU > 0 && m_nPointsV > 0) m_pPoints = new float[size_t(m_nPointsU) * size_t(m_nPointsV) * 4]();
}

void NCNsurf::Libere()
{
    delete[] m_pNoeudsU;
    delete[] m_pNoeudsV;
    delete[] m_pPoints;
    m_pNoeudsU = m_pNoeudsV = m_pPoints = nullptr;
    // The grid holds points of the old control net, so it must go with it; otherwise Projette
    // would start from stale samples.
    m_Grille.clear();
    m_bGrille = 0;
}

// Gate for the evaluation code, whose basis tables hold DEGRE_MAX + 1 values. The usual knot count
// is points + degree + 1; two knots are not stored, hence points + degree - 1. Degree 3 with 4
// points needs 6 knots.
bool NCNsurf::EstValide() const
{
    const int pmax = NCNspline::DEGRE_MAX;
    return m_pNoeudsU && m_pNoeudsV && m_pPoints && m_nDegreU >= 1 && m_nDegreV >= 1 && m_nDegreU <= pmax &&
           m_nDegreV <= pmax && m_nPointsU >= m_nDegreU + 1 && m_nPointsV >= m_nDegreV + 1 &&
           m_nNoeudsU == m_nPointsU + m_nDegreU - 1 && m_nNoeudsV == m_nPointsV + m_nDegreV - 1;
}

// With degree 3 and the 6 knots 0 0 0 1 1 1, the start is index 2, value 0, and the end is index 6
// - 3 = 3, value 1. Invalid data leave the domain unchanged.
void NCNsurf::CalculeDomaine()
{
    if (!EstValide()) return;
    m_fDomaine[0] = m_pNoeudsU[m_nDegreU - 1];
    m_fDomaine[1] = m_pNoeudsV[m_nDegreV - 1];
    m_fDomaine[2] = m_pNoeudsU[m_nNoeudsU - m_nDegreU];
    m_fDomaine[3] = m_pNoeudsV[m_nNoeudsV - m_nDegreV];
}

// Consumes four floats in the order umin, vmin, umax, vmax and returns the position after them, so
// a caller can go on reading. Null leaves the domain unchanged.
const float* NCNsurf::SetBornes(const float* valeurs)
{
    if (!valeurs) return nullptr;
    for (int k = 0; k < 4; ++k) m_fDomaine[k] = valeurs[k];
    return valeurs + 4;
}

// Sums the weighted points A and the weights W over the (pu + 1) x (pv + 1) control points that
// the basis functions reach, then divides. The optional outputs may be null; degenere is written
// only when normale is requested too.
bool NCNsurf::Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D* du, NCVecteur3D* dv, NCVecteur3D* normale,
                     bool* degenere)
{
    if (!EstValide()) return false;
    const int pu = m_nDegreU, pv = m_nDegreV;
    float Nu[NCNspline::DEGRE_MAX + 1], dNu[NCNspline::DEGRE_MAX + 1];
    float Nv[NCNspline::DEGRE_MAX + 1], dNv[NCNspline::DEGRE_MAX + 1];
    int lu = 0, lv = 0;
    const bool derivees = du || dv || normale;
    // Derivative tables are filled only on request; without them dNu and dNv stay uninitialised,
    // so the code below must not read them when derivees is false.
    if (!NCNspline::BaseNurbs(m_pNoeudsU, m_nNoeudsU, m_nPointsU, pu, u, lu, Nu, derivees ? dNu : nullptr) ||
        !NCNspline::BaseNurbs(m_pNoeudsV, m_nNoeudsV, m_nPointsV, pv, v, lv, Nv, derivees ? dNv : nullptr))
        return false;
    float W = 0.0f, Wu = 0.0f, Wv = 0.0f;
    float A[3] = {0, 0, 0}, Au[3] = {0, 0, 0}, Av[3] = {0, 0, 0};
    for (int j = 0; j <= pv; ++j) {
        const int cj = lv + j;
        // Tested while the index is still signed: a negative value converted to size_t would
        // become a huge offset.
        if (cj < 0 || cj >= m_nPointsV) continue;
        for (int i = 0; i <= pu; ++i) {
            const int ci = lu + i;
            if (ci < 0 || ci >= m_nPointsU) continue;
            const float* q = m_pPoints + 4 * (size_t(ci) + size_t(cj) * size_t(m_nPointsU));
            // Coordinates are stored without their weight, so the weight q[3] enters here, once,
            // for both numerator and denominator.
            const float b = Nu[i] * Nv[j] * q[3];
            W += b;
            for (int d = 0; d < 3; ++d) A[d] += b * q[d];
            if (!derivees) continue;
            const float bu = dNu[i] * Nv[j] * q[3];
            const float bv = Nu[i] * dNv[j] * q[3];
            Wu += bu;
            Wv += bv;
            for (int d = 0; d < 3; ++d) {
                Au[d] += bu * q[d];
                Av[d] += bv * q[d];
            }
        }
    }
    // Keeps the divisions below finite when the weights cancel out.
    if (W == 0.0f) W = 1e-7f;
    point.x = A[0] / W;
    point.y = A[1] / W;
    point.z = A[2] / W;
    if (!derivees) return true;
    // Quotient rule: with S = A / W, the derivative is (Au - Wu S) / W. The point must therefore
    // be divided out before this step.
    const NCVecteur3D su((Au[0] - Wu * point.x) / W, (Au[1] - Wu * point.y) / W, (Au[2] - Wu * point.z) / W);
    const NCVecteur3D sv((Av[0] - Wv * point.x) / W, (Av[1] - Wv * point.y) / W, (Av[2] - Wv * point.z) / W);
    if (du) *du = su;
    if (dv) *dv = sv;
    if (normale) {
        NCVecteur3D n = su.ProduitVectoriel(sv);
        // The length has to be tested before normalising, which would hide that the tangents are
        // parallel or vanish.
        if (degenere) *degenere = n.Norme() < 0.0001f;
        n.NormaliseNonNul();
        *normale = n;
    }
    return true;
}

// With a normal, the point comes from Evalue; without one, it comes from the iso-curve at u,
// evaluated at v. Returns 1 when the surface cannot be evaluated and 0 otherwise.
int NCNsurf::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (normale) {
        NCVecteur3D su, sv;
        bool degenere = false;
        if (!Evalue(u, v, point, &su, &sv, normale, &degenere)) return 1;
        if (!degenere) return 0;
        // At a pole the normal is taken slightly inside the domain.
        const float mu = 0.001f * (m_fDomaine[2] - m_fDomaine[0]);
        const float mv = 0.001f * (m_fDomaine[3] - m_fDomaine[1]);
        // Moves the parameter inward only if it lies within 0.1% of an edge. On a domain [0, 2]
        // the margin is 0.002, so u = 0 becomes 0.002 while u = 1 stays.
        float ui = u < m_fDomaine[0] + mu ? m_fDomaine[0] + mu : u;
        if (ui > m_fDomaine[2] - mu) ui = m_fDomaine[2] - mu;
        float vi = v < m_fDomaine[1] + mv ? m_fDomaine[1] + mv : v;
        if (vi > m_fDomaine[3] - mv) vi = m_fDomaine[3] - mv;
        NCVecteur3D p;
        // The shifted position goes to p and is dropped: the caller keeps the exact point at (u,
        // v) and takes only the normal from here.
        Evalue(ui, vi, p, &su, &sv, normale, &degenere);
        return 0;
    }
    NCNspline iso;
    if (!IsoCourbe(0, u, iso)) return 1;
    iso.CalculePoint(v, point, nullptr);
    return 0;
}

// du and dv keep their former values when Evalue refuses the data.
void NCNsurf::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    NCVecteur3D p;
    Evalue(u, v, p, &du, &dv, nullptr, nullptr);
}

void NCNsurf::GetBornes(float u[2], float v[2])
{
    GetBornesStandard(u, v, m_fDomaine[0], m_fDomaine[2], m_fDomaine[1], m_fDomaine[3]);
}

// Blends the control points along the fixed direction with the basis at parametre, which leaves
// one control point per index of the free direction. Degree and knots of the free direction carry
// over unchanged, so the result is an exact curve of the surface. The contents of courbe are
// replaced; false is returned before it is touched.
bool NCNsurf::IsoCourbe(int direction, float parametre, NCNspline& courbe)
{
    if (!EstValide()) return false;
    const bool enV = direction == 0;
    const int pFixe = enV ? m_nDegreU : m_nDegreV;
    const int kFixe = enV ? m_nNoeudsU : m_nNoeudsV;
    const int nFixe = enV ? m_nPointsU : m_nPointsV;
    const float* nFixes = enV ? m_pNoeudsU : m_pNoeudsV;
    const int nLibre = enV ? m_nPointsV : m_nPointsU;
    float N[NCNspline::DEGRE_MAX + 1];
    int l = 0;
    if (!NCNspline::BaseNurbs(nFixes, kFixe, nFixe, pFixe, parametre, l, N, nullptr)) return false;

    courbe.m_nDegre = enV ? m_nDegreV : m_nDegreU;
    courbe.Alloue(enV ? m_nNoeudsV : m_nNoeudsU, nLibre);
    const float* libres = enV ? m_pNoeudsV : m_pNoeudsU;
    for (int k = 0; k < courbe.m_nNoeuds; ++k) courbe.m_pNoeuds[k] = libres[k];
    courbe.m_fT0 = enV ? m_fDomaine[1] : m_fDomaine[0];
    courbe.m_fT1 = enV ? m_fDomaine[3] : m_fDomaine[2];
    courbe.m_nDimension = 3;
    for (int j = 0; j < nLibre; ++j) {
        float W = 0.0f, A[3] = {0, 0, 0};
        for (int k = 0; k <= pFixe; ++k) {
            const int i = l + k;
            if (i < 0 || i >= nFixe) continue;
            // i runs over the fixed direction and j over the free one. With 5 points in u, i = 2
            // and j = 3 give 2 + 3 * 5 = 17 for direction 0 and 3 + 2 * 5 = 13 for direction 1.
            const size_t indice =
                enV ? size_t(i) + size_t(j) * size_t(m_nPointsU) : size_t(j) + size_t(i) * size_t(m_nPointsU);
            const float* q = m_pPoints + 4 * indice;
            const float b = N[k] * q[3];
            W += b;
            for (int d = 0; d < 3; ++d) A[d] += b * q[d];
        }
        float* c = courbe.m_pPoints + 4 * j;
        // The point is divided by its weight because the curve, like the surface, stores plain
        // coordinates beside the weight. Only the divisor is protected against zero; the stored
        // weight stays W.
        const float w = W != 0.0f ? W : 1e-7f;
        c[0] = A[0] / w;
        c[1] = A[1] / w;
        c[2] = A[2] / w;
        c[3] = W;
    }
    return true;
}

// Takes the largest count needed by a set of sample curves in each direction. Curves at fixed u
// run along v and so determine nv, and the reverse for nu. On failure it returns 1 and both counts
// stay at 2.
int NCNsurf::NombresPoints(float tolerance, unsigned int& nu, unsigned int& nv)
{
    nu = nv = 2;
    if (!EstValide()) return 1;
    // Limits the number of sample curves on large nets: 8 points give 8 curves, 24 points give
    // sqrt(16) + 8 = 12.
    auto echantillons = [](int n) { return n <= 8 ? n : int(std::sqrt(float(n - 8))) + 8; };
    const float u0 = m_pNoeudsU[0], u1 = m_pNoeudsU[m_nNoeudsU - 1];
    const float v0 = m_pNoeudsV[0], v1 = m_pNoeudsV[m_nNoeudsV - 1];
    const int cu = echantillons(m_nPointsU);
    const int cv = echantillons(m_nPointsV);
    NCNspline iso;
    unsigned int maxV = 0, maxU = 0;
    for (int i = 0; i < cu; ++i) {
        const float u = cu > 1 ? u0 + (u1 - u0) * float(i) / float(cu - 1) : u0;
        if (!IsoCourbe(0, u, iso)) return 1;
        // IsoCourbe sets the ends from m_fDomaine; counting must cover the whole stored knot
        // range, as Facettise does.
        iso.m_fT0 = v0;
        iso.m_fT1 = v1;
        const unsigned int n = iso.GetNombrePoints(tolerance, nullptr);
        if (n > maxV) maxV = n;
    }
    for (int j = 0; j < cv; ++j) {
        const float v = cv > 1 ? v0 + (v1 - v0) * float(j) / float(cv - 1) : v0;
        if (!IsoCourbe(1, v, iso)) return 1;
        iso.m_fT0 = u0;
        iso.m_fT1 = u1;
        const unsigned int n = iso.GetNombrePoints(tolerance, nullptr);
        if (n > maxU) maxU = n;
    }
    nu = maxU;
    nv = maxV;
    return 0;
}

void NCNsurf::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV, float tolerance)
{
    // The status is ignored because a failure still leaves the usable counts 2 and 2.
    NombresPoints(tolerance, nu, nv);
    densiteU = densiteV = 0.0f;
    if (!EstValide()) return;
    const float eu = m_pNoeudsU[m_nNoeudsU - 1] - m_pNoeudsU[0];
    const float ev = m_pNoeudsV[m_nNoeudsV - 1] - m_pNoeudsV[0];
    // Points per unit of parameter: 12 points over knots from 0 to 4 give 3. A zero extent keeps
    // the density at 0.
    if (eu != 0.0f) densiteU = float(nu) / eu;
    if (ev != 0.0f) densiteV = float(nv) / ev;
}

// Draws the four border curves, two at the end knots of u and two at those of v.
void NCNsurf::ConstruitFilaire(NCMaillageCol* objet, float tolerance)
{
    if (!EstValide()) return;
    NCNspline iso;
    const float us[2] = {m_pNoeudsU[0], m_pNoeudsU[m_nNoeudsU - 1]};
    const float vs[2] = {m_pNoeudsV[0], m_pNoeudsV[m_nNoeudsV - 1]};
    for (float u : us)
        if (IsoCourbe(0, u, iso)) iso.ConstruitFilaireTroncons(objet, tolerance);
    for (float v : vs)
        if (IsoCourbe(1, v, iso)) iso.ConstruitFilaireTroncons(objet, tolerance);
}

// Samples an nu x nv grid over the knot range and passes each cell to FacettiseMaille. One
// iso-curve serves a whole line of constant u, so the basis in u is computed once per line.
void NCNsurf::Facettise(NCMaillageCol* objet, float tolerance, int mode)
{
    if (!objet || !EstValide()) return;
    NCCollisionConstruct* collecteur = objet->AjouterCollisionConstruct();
    unsigned int nu = 0, nv = 0;
    // Counts under 2 would make the divisors nu - 1 or nv - 1 zero below.
    if (NombresPoints(tolerance, nu, nv) != 0 || nu < 2 || nv < 2) return;
    const float u0 = m_pNoeudsU[0], u1 = m_pNoeudsU[m_nNoeudsU - 1];
    const float v0 = m_pNoeudsV[0], v1 = m_pNoeudsV[m_nNoeudsV - 1];
    std::vector<NCVecteur3D> grille(size_t(nu) * nv);
    NCNspline iso;
    for (unsigned int i = 0; i < nu; ++i) {
        if (!IsoCourbe(0, u0 + (u1 - u0) * float(i) / float(nu - 1), iso)) return;
        for (unsigned int j = 0; j < nv; ++j)
            iso.CalculePoint(v0 + (v1 - v0) * float(j) / float(nv - 1), grille[size_t(i) * nv + j], nullptr);
    }
    auto P = [&](unsigned int i, unsigned int j) -> const NCVecteur3D& { return grille[size_t(i) * nv + j]; };
    for (unsigned int i = 1; i < nu; ++i)
        for (unsigned int j = 0; j + 1 < nv; ++j)
            FacettiseMaille(collecteur, P(i - 1, j), P(i - 1, j + 1), P(i, j + 1), &P(i, j), tolerance, mode);
}

// Finds the first knot strictly inside both (a, b) and (lo, hi) that is repeated at least degre
// times, where the surface may have a crease. For degree 2, knots 0 0 1 1 2 2 and the interval (0,
// 2), the second 1 brings the run to 2 and r becomes 1. Returns 0 and leaves r alone if there is
// none.
int NCNsurf::Raccord(const float* noeuds, int nombre, int degre, float a, float b, float lo, float hi, float& r)
{
    if (!noeuds) return 0;
    int serie = 0;
    float precedent = 0.0f;
    for (int k = 0; k < nombre; ++k) {
        const float x = noeuds[k];
        if (!(x > a && x < b)) continue;
        // Knots are in ascending order, so equal values are adjacent and a run length counts the
        // multiplicity.
        serie = (serie > 0 && x == precedent) ? serie + 1 : 1;
        precedent = x;
        if (serie >= degre && x > lo && x < hi) {
            r = x;
            return 1;
        }
    }
    return 0;
}

int NCNsurf::GetRaccordU(float a, float b, float& u)
{
    return Raccord(m_pNoeudsU, m_nNoeudsU, m_nDegreU, a, b, m_fDomaine[0], m_fDomaine[2], u);
}

int NCNsurf::GetRaccordV(float a, float b, float& v)
{
    return Raccord(m_pNoeudsV, m_nNoeudsV, m_nDegreV, a, b, m_fDomaine[1], m_fDomaine[3], v);
}

namespace {

// At least `degre` consecutive knots equal to x.
bool SurNoeudMultiple(const float* noeuds, int nombre, int degre, float x)
{
    if (!noeuds) return false;
    int serie = 0;
    for (int k = 0; k < nombre; ++k) {
        // Comparison is exact, so x should be a knot value itself, such as one obtained from
        // GetRaccordU or GetRaccordV.
        serie = noeuds[k] == x ? serie + 1 : 0;
        if (serie >= degre) return true;
    }
    return false;
}

} // namespace

// Bit 1 marks a joint in u and bit 2 one in v, so 3 means both. The ends of the domain are
// excluded.
int NCNsurf::IsSurRaccord(float u, float v)
{
    int r = 0;
    if (u > m_fDomaine[0] && u < m_fDomaine[2] && SurNoeudMultiple(m_pNoeudsU, m_nNoeudsU, m_nDegreU, u)) r |= 1;
    if (v > m_fDomaine[1] && v < m_fDomaine[3] && SurNoeudMultiple(m_pNoeudsV, m_nNoeudsV, m_nDegreV, v)) r |= 2;
    return r;
}

// Returns 1 if the edges v = vmin and v = vmax coincide, 2 if the edges in u do, and 0 if neither.
// The v test comes first, so a surface closed both ways answers 1. The whole grid is resampled on
// each call and kept for Projette.
int NCNsurf::GetFermeture()
{
    const int n = GRILLE;
    m_Grille.assign(size_t(n) * n, NCVecteur3D());
    for (int j = 0; j < n; ++j) {
        const float v = m_fDomaine[1] + (m_fDomaine[3] - m_fDomaine[1]) * float(j) / float(n - 1);
        for (int i = 0; i < n; ++i) {
            const float u = m_fDomaine[0] + (m_fDomaine[2] - m_fDomaine[0]) * float(i) / float(n - 1);
            Evalue(u, v, m_Grille[size_t(i) + size_t(n) * j], nullptr, nullptr, nullptr, nullptr);
        }
    }
    m_bGrille = 1;
    auto proches = [](const NCVecteur3D& a, const NCVecteur3D& b) {
        return std::fabs(a.x - b.x) <= 0.01f && std::fabs(a.y - b.y) <= 0.01f && std::fabs(a.z - b.z) <= 0.01f;
    };
    bool fermeV = true;
    // Sample (i, j) sits at i + 40 j, so this compares the first 40 entries with the last 40, each
    // coordinate within 0.01.
    for (int i = 0; i < n && fermeV; ++i)
        fermeV = proches(m_Grille[size_t(i)], m_Grille[size_t(i) + size_t(n) * (n - 1)]);
    if (fermeV) return 1;
    bool fermeU = true;
    for (int j = 0; j < n && fermeU; ++j)
        fermeU = proches(m_Grille[size_t(n) * j], m_Grille[size_t(n - 1) + size_t(n) * j]);
    return fermeU ? 2 : 0;
}

// Searches for parameters whose surface point lies at |distance| from the given point, within
// 0.01. It starts at the nearest grid sample and follows the tangents. Returns 0 with uv written
// on success; when the data are invalid or the steps run out it returns 1 and uv is not written.
int NCNsurf::Projette(NCVecteur3D point, float uv[2], float distance)
{
    if (!EstValide()) return 1;
    if (!m_bGrille || m_Grille.size() != size_t(GRILLE) * GRILLE) GetFermeture();
    const float umin = m_fDomaine[0], vmin = m_fDomaine[1], umax = m_fDomaine[2], vmax = m_fDomaine[3];
    const int n = GRILLE;
    float u = umin, v = vmin;
    float meilleur = 0.0f;
    bool premier = true;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const NCVecteur3D d = point - m_Grille[size_t(i) + size_t(n) * j];
            const float q = d.ProduitScalaire(d);
            if (premier || q < meilleur) {
                premier = false;
                meilleur = q;
                u = umin + (umax - umin) * float(i) / float(n - 1);
                v = vmin + (vmax - vmin) * float(j) / float(n - 1);
            }
        }
    NCVecteur3D S, Su, Sv;
    Evalue(u, v, S, &Su, &Sv, nullptr, nullptr);
    NCVecteur3D d = point - S;
    // When the offset is already perpendicular to both tangents, the steps below would hardly
    // move, so the search starts from the middle of the domain instead.
    if (std::fabs(d.ProduitScalaire(Su)) < 0.001f && std::fabs(d.ProduitScalaire(Sv)) < 0.001f) {
        u = (umin + umax) * 0.5f;
        Evalue(u, v, S, &Su, &Sv, nullptr, nullptr);
    }
    for (int k = 0; k < 401; ++k) {
        d = point - S;
        if (std::fabs(d.Norme() - std::fabs(distance)) <= 0.01f) {
            int j = 0;
            // Parameters within 0.001 of an edge are set exactly on it, so that later comparisons
            // with the domain ends hold.
            if (u < umin + 0.001f) {
                if (u < umin - 0.01f) ++j;
                u = umin;
            }
            if (u > umax - 0.001f) {
                if (u > umax + 0.01f) ++j;
                u = umax;
            }
            if (v < vmin + 0.001f) {
                if (v < vmin - 0.01f) ++j;
                v = vmin;
            }
            if (v > vmax - 0.001f) {
                if (v > vmax + 0.01f) ++j;
                v = vmax;
            }
            uv[0] = u;
            uv[1] = v;
            return j != 0 ? 1 : 0;
        }
        const float nu2 = Su.ProduitScalaire(Su);
        const float nv2 = Sv.ProduitScalaire(Sv);
        // First-order step along each tangent: with Su = (2, 0, 0) and an offset of (1, 0, 0), u
        // grows by 2 / 4 = 0.5. A vanished tangent skips its step and avoids a division by zero.
        if (nu2 > 0.0f) u += d.ProduitScalaire(Su) / nu2;
        if (nv2 > 0.0f) v += d.ProduitScalaire(Sv) / nv2;
        // Keeps the next evaluation inside the domain, so the search can slide along an edge.
        if (u < umin) u = umin;
        if (u > umax) u = umax;
        if (v < vmin) v = vmin;
        if (v > vmax) v = vmax;
        Evalue(u, v, S, &Su, &Sv, nullptr, nullptr);
    }
    return 1;
}
