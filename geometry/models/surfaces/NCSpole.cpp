/*
 * Evaluates and facets a single polynomial piece in two forms. The Bezier form reduces its pole
 * net to a curve with IsoCourbes, then evaluates that curve at the other parameter; NCSpole2 sums
 * 16 power-basis coefficients directly in Evalue. The Bezier path writes its intermediate curves
 * into m_Ligne, m_C and m_D, so two evaluations of one object must not overlap, and m_C holds a
 * result only until the next evaluation.
 */
#include "geometry/models/surfaces/NCSpole.h"

#include <vector>

#include "geometry/mesh/NCMaillageCol.h"

NCSpole::~NCSpole() { delete[] m_pPoles; }

// Drops the old poles and provides m x n zeroed ones, three floats each. A size of zero or less
// leaves the piece empty with both counts at 0, the state the evaluators test for.
void NCSpole::Alloue(int m, int n)
{
    delete[] m_pPoles;
    m_pPoles = nullptr;
    m_nLignes = m_nColonnes = 0;
    if (m <= 0 || n <= 0) return;
    m_pPoles = new float[size_t(m) * size_t(n) * 3]();
    m_nLignes = m;
    m_nColonnes = n;
}

// A single pole is a constant curve, answered here with a zero derivative; other curves go to the
// general evaluation.
void NCSpole::EvalueBezier(NCCpole& courbe, float t, NCVecteur3D& point, NCVecteur3D* derivee)
{
    if (courbe.m_nPoles == 1 && courbe.m_pPoles) {
        point = NCVecteur3D(courbe.m_pPoles[0], courbe.m_pPoles[1], courbe.m_pPoles[2]);
        if (derivee) *derivee = NCVecteur3D();
        return;
    }
    courbe.CalculePoint(t, point, derivee);
}

// Evaluates each line of the net at parametre and gathers the results as poles of a new curve: C
// from the points, D from the derivatives. Evaluating C at the other parameter gives the surface
// point, and evaluating D there gives the partial derivative in the fixed direction. Direction 0
// fixes u, direction 1 fixes v.
void NCSpole::IsoCourbes(int direction, float parametre, NCCpole& C, NCCpole& D)
{
    const int m = m_nLignes, n = m_nColonnes;
    const bool enV = direction == 0;
    const int nombre = enV ? m : n;
    const int longueur = enV ? n : m;
    // Set before the early return, so callers see empty curves when the piece has no poles.
    C.m_nPoles = D.m_nPoles = 0;
    if (!m_pPoles || m <= 0 || n <= 0) return;
    C.AssureCapacite(nombre);
    D.AssureCapacite(nombre);
    C.m_nPoles = D.m_nPoles = nombre;
    m_Ligne.AssureCapacite(longueur);
    m_Ligne.m_nPoles = longueur;
    m_Ligne.m_fT0 = enV ? m_fDomaine[1] : m_fDomaine[0];
    m_Ligne.m_fT1 = enV ? m_fDomaine[3] : m_fDomaine[2];
    C.m_fT0 = D.m_fT0 = enV ? m_fDomaine[0] : m_fDomaine[1];
    C.m_fT1 = D.m_fT1 = enV ? m_fDomaine[2] : m_fDomaine[3];
    for (int a = 0; a < nombre; ++a) {
        for (int b = 0; b < longueur; ++b) {
            // Poles are stored row by row. With 4 columns, a = 1 and b = 2 read pole 1 * 4 + 2 = 6
            // for direction 0 and 2 * 4 + 1 = 9 for direction 1.
            const int indice = enV ? a * n + b : b * n + a;
            for (int c = 0; c < 3; ++c) m_Ligne.m_pPoles[3 * b + c] = m_pPoles[3 * indice + c];
        }
        NCVecteur3D q, dq;
        EvalueBezier(m_Ligne, parametre, q, &dq);
        C.m_pPoles[3 * a] = q.x;
        C.m_pPoles[3 * a + 1] = q.y;
        C.m_pPoles[3 * a + 2] = q.z;
        D.m_pPoles[3 * a] = dq.x;
        D.m_pPoles[3 * a + 1] = dq.y;
        D.m_pPoles[3 * a + 2] = dq.z;
    }
}

// An empty piece returns 0 without writing anything. Otherwise the point and the v tangent come
// from m_C and the u tangent from m_D; the normal is their product, u tangent first.
int NCSpole::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (!m_pPoles || m_nLignes <= 0 || m_nColonnes <= 0) return 0;
    IsoCourbes(0, u, m_C, m_D);
    NCVecteur3D T, Du;
    EvalueBezier(m_C, v, point, &T);
    EvalueBezier(m_D, v, Du, nullptr);
    if (!normale) return 0;
    NCVecteur3D n = Du.ProduitVectoriel(T);
    if (n.Norme() < 0.0001f) {
        // At a degenerate corner the normal and the point are taken slightly inside.
        const float mu = 0.001f * (m_fDomaine[2] - m_fDomaine[0]);
        const float mv = 0.001f * (m_fDomaine[3] - m_fDomaine[1]);
        float ui = u < m_fDomaine[0] + mu ? m_fDomaine[0] + mu : u;
        if (ui > m_fDomaine[2] - mu) ui = m_fDomaine[2] - mu;
        float vi = v < m_fDomaine[1] + mv ? m_fDomaine[1] + mv : v;
        if (vi > m_fDomaine[3] - mv) vi = m_fDomaine[3] - mv;
        // Both curves depend on u, so they are rebuilt before being evaluated at vi.
        IsoCourbes(0, ui, m_C, m_D);
        EvalueBezier(m_C, vi, point, &T);
        EvalueBezier(m_D, vi, Du, nullptr);
        n = Du.ProduitVectoriel(T);
    }
    n.Normalise();
    *normale = n;
    return 0;
}

void NCSpole::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (!m_pPoles || m_nLignes <= 0 || m_nColonnes <= 0) return;
    // One call serves both results: D at v is the derivative in u, and the derivative of C at v is
    // the one in v.
    IsoCourbes(0, u, m_C, m_D);
    NCVecteur3D p;
    EvalueBezier(m_D, v, du, nullptr);
    EvalueBezier(m_C, v, p, &dv);
}

void NCSpole::GetBornes(float u[2], float v[2])
{
    GetBornesStandard(u, v, m_fDomaine[0], m_fDomaine[2], m_fDomaine[1], m_fDomaine[3]);
}

// Measures as many iso-curves in each direction as the net has rows or columns and keeps the
// largest count. Curves at fixed v run along u and determine nu, and the reverse for nv. An empty
// piece gives zero counts.
void NCSpole::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV, float tolerance)
{
    nu = nv = 0;
    densiteU = densiteV = 0.0f;
    if (!m_pPoles || m_nLignes <= 0 || m_nColonnes <= 0) return;
    const int m = m_nLignes, n = m_nColonnes;
    NCCpole C, D;
    // One row or column: the single iso-line at parameter 0.
    for (int b = 0; b < m; ++b) {
        IsoCourbes(1, m > 1 ? float(b) / float(m - 1) : 0.0f, C, D);
        // A curve with a single pole is a point and is not measured; it counts as 2.
        const unsigned int k = C.m_nPoles > 1 ? C.GetNombrePoints(tolerance, nullptr) : 2u;
        if (k > nu) nu = k;
    }
    for (int c = 0; c < n; ++c) {
        IsoCourbes(0, n > 1 ? float(c) / float(n - 1) : 0.0f, C, D);
        const unsigned int k = C.m_nPoles > 1 ? C.GetNombrePoints(tolerance, nullptr) : 2u;
        if (k > nv) nv = k;
    }
    densiteU = float(nu);
    densiteV = float(nv);
}

// Samples a grid of points and passes its cells to FacettiseMaille. Pieces with a single row or
// column, or with a domain narrower than 0.0001 either way, produce nothing.
void NCSpole::Facettise(NCMaillageCol* objet, float tolerance, int mode)
{
    if (!objet) return;
    const float umin = m_fDomaine[0], vmin = m_fDomaine[1], umax = m_fDomaine[2], vmax = m_fDomaine[3];
    if (m_nLignes <= 1 || m_nColonnes <= 1 || umin + 0.0001f > umax || vmin + 0.0001f > vmax) return;
    NCCollisionConstruct* collecteur = objet->AjouterCollisionConstruct();
    unsigned int nu = 0, nv = 0;
    float eu = 0.0f, ev = 0.0f;
    GetDiscretisation(nu, eu, nv, ev, tolerance);
    // At least two samples are needed, or the divisors nu - 1 and nv - 1 would be zero.
    if (nu < 2) nu = 2;
    if (nv < 2) nv = 2;
    std::vector<NCVecteur3D> grille(size_t(nu) * nv);
    for (unsigned int i = 0; i < nu; ++i) {
        // Fills m_C once for this u; the inner loop then only evaluates that curve, so nothing in
        // between may call an evaluator that rewrites m_C.
        IsoCourbes(0, umin + (umax - umin) * float(i) / float(nu - 1), m_C, m_D);
        for (unsigned int j = 0; j < nv; ++j)
            EvalueBezier(m_C, vmin + (vmax - vmin) * float(j) / float(nv - 1), grille[size_t(i) * nv + j], nullptr);
    }
    auto G = [&](unsigned int i, unsigned int j) -> const NCVecteur3D& { return grille[size_t(i) * nv + j]; };
    for (unsigned int i = 1; i < nu; ++i)
        for (unsigned int j = 0; j + 1 < nv; ++j)
            FacettiseMaille(collecteur, G(i - 1, j), G(i - 1, j + 1), G(i, j + 1), &G(i, j), tolerance, mode);
}

// Here m_pPoles holds coefficients, not poles: entry 4 k + l multiplies u^l v^k, so entry 6
// belongs to u^2 v. At least 16 must be present; otherwise false is returned and the outputs are
// untouched.
bool NCSpole2::Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D* du, NCVecteur3D* dv)
{
    if (!m_pPoles || m_nLignes * m_nColonnes < 16) return false;
    const float pu[4] = {1.0f, u, u * u, u * u * u};
    const float pv[4] = {1.0f, v, v * v, v * v * v};
    NCVecteur3D s, su, sv;
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l) {
            const float* a = m_pPoles + 3 * (4 * k + l);
            const NCVecteur3D c(a[0], a[1], a[2]);
            s += c * (pu[l] * pv[k]);
            // Derivative of u^l is l u^(l - 1): for l = 2 and u = 3 the factor is 6. The constant
            // term is skipped, which also keeps the index l - 1 from going negative.
            if (l > 0) su += c * (float(l) * pu[l - 1] * pv[k]);
            if (k > 0) sv += c * (float(k) * pu[l] * pv[k - 1]);
        }
    point = s;
    if (du) *du = su;
    if (dv) *dv = sv;
    return true;
}

int NCSpole2::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    NCVecteur3D su, sv;
    if (!Evalue(u, v, point, &su, &sv)) return 0;
    if (normale) {
        *normale = su.ProduitVectoriel(sv);
        normale->Normalise();
    }
    return 0;
}

void NCSpole2::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    NCVecteur3D p;
    Evalue(u, v, p, &du, &dv);
}

void NCSpole2::Facettise(NCMaillageCol* objet, float tolerance, int mode)
{
    // The inherited version would treat the coefficients as Bezier poles through IsoCourbes, so
    // the general surface version is called instead.
    NCSurface::Facettise(objet, tolerance, mode);
}

void NCSpole2::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV, float tolerance)
{
    const int m = m_nLignes, n = m_nColonnes;
    nu = m <= 4 && m > 0 ? unsigned(m - 1) : 3u;
    nv = n <= 4 && n > 0 ? unsigned(n - 1) : 3u;
    const float umin = m_fDomaine[0], vmin = m_fDomaine[1], umax = m_fDomaine[2], vmax = m_fDomaine[3];
    // The first count from `depart` whose chords along the line stay within the tolerance.
    auto compte = [&](unsigned int depart, auto point) {
        unsigned int c = depart;
        for (;;) {
            // Grows by one plus a tenth, before the first test: starting from 3 the first count
            // tried is 4, and 10 is followed by 12. Beyond 250 the search gives up and answers
            // 250.
            c = c + 1 + unsigned(0.1f * float(c));
            if (c > 250) return 250u;
            NCVecteur3D precedent = point(0.0f);
            bool passe = true;
            for (unsigned int i = 1; i < c && passe; ++i) {
                const NCVecteur3D p = point(float(i) / float(c - 1));
                const NCVecteur3D q = point((float(i) - 0.5f) / float(c - 1));
                NCVecteur3D D = p - precedent;
                D.Normalise();
                // D has unit length, so the product's norm is the distance from the mid-parameter
                // point to the chord. For D = (1, 0, 0) and an offset of (0.5, 0.02, 0) it is
                // 0.02.
                if (D.ProduitVectoriel(q - precedent).Norme() > tolerance) passe = false;
                precedent = p;
            }
            if (passe) return c;
        }
    };
    if (m_pPoles && m * n >= 16) {
        for (int k = 0; k <= n && n > 0; ++k) {
            const float v = vmin + (vmax - vmin) * float(k) / float(n);
            // The search starts from the count reached so far, so nu can only grow from one line
            // to the next.
            const unsigned int c = compte(nu, [&](float r) {
                NCVecteur3D p;
                Evalue(umin + (umax - umin) * r, v, p, nullptr, nullptr);
                return p;
            });
            if (c > nu) nu = c;
        }
        for (int k = 0; k <= m && m > 0; ++k) {
            const float u = umin + (umax - umin) * float(k) / float(m);
            const unsigned int c = compte(nv, [&](float r) {
                NCVecteur3D p;
                Evalue(u, vmin + (vmax - vmin) * r, p, nullptr, nullptr);
                return p;
            });
            if (c > nv) nv = c;
        }
    }
    densiteU = float(nu);
    densiteV = float(nv);
}
