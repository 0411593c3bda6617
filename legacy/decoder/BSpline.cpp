/*
 * Evaluates B-spline curves and surfaces as sums of weighted control points divided by the sum of
 * the weights. Both evaluators follow the same path: Travee picks the knot span of the parameter,
 * Bases fills the p + 1 basis functions of that span with their derivatives, and the quotient rule
 * turns the weighted sums into the point and its derivatives. A surface can keep the span and
 * basis values of each direction in a CacheBSpline, so that a row of points with the same u
 * computes them once.
 */
#include "legacy/decoder/BSpline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "legacy/kernel/Geometrie2D.h"

namespace {

constexpr int DEGRE_MAX = 19;

// The basis functions of degree p on span s and their first and second derivatives
// (Cox-de Boor, derivatives after the usual recursion on the triangular table).
void Bases(int s, float u, int p, const float* U, float* N, float* D1, float* D2)
{
    // On and above the diagonal, table[r][j] holds the basis values of degree j; below it,
    // table[j][r] holds the knot differences they were divided by, which the derivatives need
    // again.
    double table[DEGRE_MAX + 1][DEGRE_MAX + 1] = {};
    double gauche[DEGRE_MAX + 1] = {}, droite[DEGRE_MAX + 1] = {};
    table[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        gauche[j] = u - U[s + 1 - j];
        droite[j] = U[s + j] - u;
        double reste = 0.0;
        for (int r = 0; r < j; ++r) {
            table[j][r] = droite[r + 1] + gauche[j - r];
            // Repeated knots give a zero difference; the quotient then counts as 0 instead of
            // dividing.
            const double t = table[j][r] != 0.0 ? table[r][j - 1] / table[j][r] : 0.0;
            table[r][j] = reste + droite[r + 1] * t;
            reste = gauche[j - r] * t;
        }
        table[j][j] = reste;
    }
    for (int j = 0; j <= p; ++j) N[j] = float(table[j][p]);
    // Derivatives up to order 2.
    double a[2][DEGRE_MAX + 1] = {};
    double ders[3][DEGRE_MAX + 1] = {};
    for (int r = 0; r <= p; ++r) {
        // The two rows of a hold the coefficients of the previous and the current order; the swap
        // after each order exchanges their roles.
        int s1 = 0, s2 = 1;
        a[0][0] = 1.0;
        for (int kk = 1; kk <= 2; ++kk) {
            double d = 0.0;
            const int rk = r - kk, pk = p - kk;
            if (r >= kk) {
                a[s2][0] = table[pk + 1][rk] != 0.0 ? a[s1][0] / table[pk + 1][rk] : 0.0;
                d = a[s2][0] * table[rk][pk];
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? kk - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = table[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / table[pk + 1][rk + j] : 0.0;
                d += a[s2][j] * table[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][kk] = table[pk + 1][r] != 0.0 ? -a[s1][kk - 1] / table[pk + 1][r] : 0.0;
                d += a[s2][kk] * table[r][pk];
            }
            ders[kk][r] = d;
            std::swap(s1, s2);
        }
    }
    // The recursion leaves out a factor: for degree 3 the first derivatives still have to be
    // multiplied by 3 and the second by 3 * 2 = 6.
    double facteur = p;
    for (int kk = 1; kk <= 2; ++kk) {
        for (int j = 0; j <= p; ++j) ders[kk][j] *= facteur;
        facteur *= p - kk;
    }
    for (int j = 0; j <= p; ++j) {
        if (D1) D1[j] = p >= 1 ? float(ders[1][j]) : 0.0f;
        if (D2) D2[j] = p >= 2 ? float(ders[2][j]) : 0.0f;
    }
}

// Finds the span s that holds u, kept so that the functions s - p to s exist. A curve changes span
// only once u is 0.0001 past a knot: with a knot at 1, u = 1.00005 still belongs to the span
// before it, while a surface already takes the next one.
int Travee(int p, int m, const float* U, float u, bool surface)
{
    int s = p;
    if (surface) {
        while (s < m - 1 && u >= U[s + 1]) ++s;
    } else {
        while (s < m - 1 && U[s + 1] + 0.0001f <= u) ++s;
    }
    // With knots 0 0 0 0 1 1 1 1, degree 3 and u = 1, the surface search runs up to 7 and this
    // brings it back to 3, the span from 0 to 1.
    if (s >= m - p - 1) s = m - p - 2;
    // At the last knot of a clamped vector the span above is empty: the last one of some
    // length takes the parameter.
    while (s > p && U[s + 1] <= U[s]) --s;
    return std::max(s, p);
}

} // namespace

int EvalueCourbeBSpline(int d, int e, int rationnel, int degre, int nbNoeuds, const float* noeuds, const float* points,
                        float u, float* point, float* derivee1, float* derivee2)
{
    if (u > noeuds[nbNoeuds - 1] + 0.0001f) return 0;
    const int p = std::min(degre, DEGRE_MAX);
    const int colonnes = d + e + 1;
    const int s = Travee(p, nbNoeuds, noeuds, u, false);
    float N[DEGRE_MAX + 1], D1[DEGRE_MAX + 1], D2[DEGRE_MAX + 1];
    Bases(s, u, p, noeuds, N, D1, D2);
    std::vector<double> A(size_t(d + e), 0.0), A1(size_t(d + e), 0.0), A2(size_t(d + e), 0.0);
    double W = 0.0, W1 = 0.0, W2 = 0.0;
    for (int j = 0; j <= p; ++j) {
        // A row keeps its weight column even when rationnel is 0; the column is then stepped over
        // and each weight counts as 1.
        const float* P = points + size_t(s - p + j) * size_t(colonnes);
        const double w = rationnel ? P[d + e] : 1.0;
        for (int c = 0; c < d + e; ++c) {
            A[size_t(c)] += N[j] * w * P[c];
            A1[size_t(c)] += D1[j] * w * P[c];
            A2[size_t(c)] += D2[j] * w * P[c];
        }
        W += N[j] * w;
        W1 += D1[j] * w;
        W2 += D2[j] * w;
    }
    for (int c = 0; c < d + e; ++c) {
        const double a = A[size_t(c)], a1 = A1[size_t(c)], a2 = A2[size_t(c)];
        if (point) point[c] = float(W != 0.0 ? a / W : a);
        if (derivee1) derivee1[c] = float(W != 0.0 ? (a1 * W - W1 * a) / (W * W) : 0.0);
        if (derivee2)
            derivee2[c] = float(p < 2 || W == 0.0
                                    ? 0.0
                                    : a2 / W - (2.0 * W1 * a1 + W2 * a) / (W * W) + 2.0 * a * W1 * W1 / (W * W * W));
    }
    return 1;
}

int EvalueSurfaceBSpline(int dimension, int rationnel, CacheBSpline* cacheU, CacheBSpline* cacheV, int degreU,
                         int degreV, int nbNoeudsU, int nbNoeudsV, const float* noeudsU, const float* noeudsV,
                         int nbPointsU, const float* points, float u, float v, float* point, float* du, float* dv,
                         float* duu, float* dvv, float* duv, float* normale)
{
    (void)nbPointsU;
    const int pu = std::min(degreU, DEGRE_MAX), pv = std::min(degreV, DEGRE_MAX);
    // The knot vectors extended by their first and last knots.
    std::vector<float> U(size_t(nbNoeudsU + 2)), V(size_t(nbNoeudsV + 2));
    // The extra knot at each end adds one function before and one after those that have control
    // points, so a point's index is its function's index minus 1. A cubic with 8 knots has 10
    // here, and 10 - 3 - 1 - 2 = 4 points.
    U[0] = noeudsU[0];
    std::copy(noeudsU, noeudsU + nbNoeudsU, U.begin() + 1);
    U.back() = noeudsU[nbNoeudsU - 1];
    V[0] = noeudsV[0];
    std::copy(noeudsV, noeudsV + nbNoeudsV, V.begin() + 1);
    V.back() = noeudsV[nbNoeudsV - 1];
    CacheBSpline locale[2];
    CacheBSpline* cu = cacheU ? cacheU : &locale[0];
    CacheBSpline* cv = cacheV ? cacheV : &locale[1];
    // A valid cache is used as it stands, without a look at the parameter, degree or knots: the
    // caller must set valide back to 0 when one of them changes.
    if (!cu->valide) {
        cu->travee = Travee(pu, int(U.size()), U.data(), u, true);
        Bases(cu->travee, u, pu, U.data(), cu->base, cu->derivee, cu->derivee2);
        cu->valide = 1;
    }
    if (!cv->valide) {
        cv->travee = Travee(pv, int(V.size()), V.data(), v, true);
        Bases(cv->travee, v, pv, V.data(), cv->base, cv->derivee, cv->derivee2);
        cv->valide = 1;
    }
    const int colonnes = dimension + 1;
    const int nbV = int(V.size()) - pv - 1 - 2; // points along v
    double S[6][4] = {};                        // point, du, dv, duu, dvv, duv (weighted) and weights
    for (int i = 0; i <= pu; ++i)
        for (int j = 0; j <= pv; ++j) {
            const int iu = cu->travee - pu + i - 1, jv = cv->travee - pv + j - 1;
            if (iu < 0 || jv < 0) continue;
            const float* P = points + (size_t(iu) * size_t(std::max(1, nbV)) + size_t(jv)) * size_t(colonnes);
            const double w = rationnel ? P[dimension] : 1.0;
            const double f[6] = {double(cu->base[i]) * cv->base[j],     double(cu->derivee[i]) * cv->base[j],
                                 double(cu->base[i]) * cv->derivee[j],  double(cu->derivee2[i]) * cv->base[j],
                                 double(cu->base[i]) * cv->derivee2[j], double(cu->derivee[i]) * cv->derivee[j]};
            for (int t = 0; t < 6; ++t) {
                for (int c = 0; c < std::min(dimension, 3); ++c) S[t][c] += f[t] * w * P[c];
                S[t][3] += f[t] * w;
            }
        }
    const double W = S[0][3];
    auto Quotient = [&](int t, float* out) {
        if (!out) return;
        for (int c = 0; c < std::min(dimension, 3); ++c) {
            const double a = S[0][c];
            double r = 0.0;
            if (t == 0) r = W != 0.0 ? a / W : a;
            if (t == 1 || t == 2) r = W != 0.0 ? (S[t][c] * W - S[t][3] * a) / (W * W) : 0.0;
            if (t >= 3) r = W != 0.0 ? (S[t][c] - S[t][3] * a / W) / W : 0.0;
            out[c] = float(r);
        }
    };
    Quotient(0, point);
    Quotient(1, du);
    Quotient(2, dv);
    // Below degree 2 the zeros fill three floats whatever the dimension, so these outputs need
    // room for three.
    if (duu) pu >= 2 ? Quotient(3, duu) : (void)std::fill(duu, duu + 3, 0.0f);
    if (dvv) pv >= 2 ? Quotient(4, dvv) : (void)std::fill(dvv, dvv + 3, 0.0f);
    if (duv) pu >= 1 && pv >= 1 ? Quotient(5, duv) : (void)std::fill(duv, duv + 3, 0.0f);
    // The normal is the cross product of the two first derivatives, so it is left unwritten unless
    // the caller asks for both.
    if (normale && du && dv) {
        Vect3Vectoriel(du, dv, normale);
        Vect3Normalise(normale);
    }
    return 1;
}
