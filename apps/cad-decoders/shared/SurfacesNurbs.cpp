/*
 * Evaluates rational B-spline curves and surfaces with derivatives, and inverts them: from a
 * point, or a line, back to parameters. The inverse functions start from the nearest of a set of
 * samples and refine it with first derivatives. Surface work shares file-level state:
 * EvaluateNurbsSurface keeps its last basis values, and SurfaceClosure fills the sample grid that
 * SurfaceParametersOfPoint searches. So SurfaceClosure must run first, on the same surface and
 * box, and surface calls must not overlap between threads.
 */
#include "apps/cad-decoders/shared/SurfacesNurbs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "apps/cad-decoders/shared/GeometrieDecodeurs.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

// Sizes the basis tables, which hold degree + 1 values; both evaluators clamp the degree to it.
constexpr int kDegreMax = 19;
constexpr int kGrille = 20;

// Span and basis values with their first two derivatives in one direction.
struct Base {
    int span = 0;
    // n[k][j] is the k-th derivative of the function that weights pole span - p + j.
    double n[3][kDegreMax + 1] = {};
};

int Span(int p, int m, const double* U, double t)
{
    int s = p;
    while (s < m - 1 && U[s + 1] <= t) ++s;
    // U is the full knot vector here, so the last usable span is m - p - 2. For 0,0,0,1,1,1 with p
    // = 2 and t = 1 the scan reaches 5 and is brought back to 2, which lets the end of the curve
    // use the last interval.
    return std::max(p, std::min(s, m - p - 2));
}

// Basis functions and derivatives (up to the second) of degree p at t, on the span s.
void CalculeBase(int p, const double* U, int s, double t, Base& b)
{
    b.span = s;
    double ndu[kDegreMax + 1][kDegreMax + 1];
    double gauche[kDegreMax + 1], droite[kDegreMax + 1];
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        gauche[j] = t - U[s + 1 - j];
        droite[j] = U[s + j] - t;
        double reste = 0.0;
        for (int r = 0; r < j; ++r) {
            // ndu serves two purposes: knot differences go below the diagonal, function values on
            // and above it. The derivative step needs both.
            ndu[j][r] = droite[r + 1] + gauche[j - r];
            // Repeated knots give a zero difference; the term then counts as zero instead of
            // dividing by it.
            const double q = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
            ndu[r][j] = reste + droite[r + 1] * q;
            reste = gauche[j - r] * q;
        }
        ndu[j][j] = reste;
    }
    for (int j = 0; j <= p; ++j) {
        b.n[0][j] = ndu[j][p];
        b.n[1][j] = b.n[2][j] = 0.0;
    }
    // Only the coefficients of the previous derivative order are needed, so two rows take turns
    // and are swapped after each k.
    double a[2][kDegreMax + 1];
    for (int r = 0; r <= p; ++r) {
        int s1 = 0, s2 = 1;
        a[0][0] = 1.0;
        // A degree 1 basis has no second derivative; its row keeps the zeros set above.
        for (int k = 1; k <= std::min(2, p); ++k) {
            double dv = 0.0;
            const int rk = r - k, pk = p - k;
            if (r >= k) {
                a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
                dv = a[s2][0] * ndu[rk][pk];
            }
            // These limits keep the middle terms inside the triangle of ndu. For p = 3, r = 0, k =
            // 2: rk = -2, so j1 = 2 and j2 = 1, and the loop does nothing.
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
                dv += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
                dv += a[s2][k] * ndu[r][pk];
            }
            b.n[k][r] = dv;
            std::swap(s1, s2);
        }
    }
    // The factors are p, then p(p - 1): 3 and 6 for a cubic. The increment raises k before it
    // updates f, so the order of the two expressions matters.
    for (int k = 1, f = p; k <= 2; ++k, f *= (p - k + 1))
        for (int j = 0; j <= p; ++j) b.n[k][j] *= f;
}

// Basis values of the last evaluation in each direction, reused when the caller's flag says they
// are still valid.
Base g_baseU, g_baseV;
// Surface points at [k][l], k along U and l along V; the two arrays after it hold the matching
// parameters.
double g_grille[kGrille][kGrille][3];
double g_grilleU[kGrille], g_grilleV[kGrille];

double Distance2(const double* a, const double* b)
{
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

// One coordinate of the residue corrects the parameter, as the derivative allows.
void Corrige(const double* r, const double* D, double& t)
{
    // Uses the first coordinate with both a real residue and a large enough derivative. For r =
    // (0, 0.4, 0) and D = (1, 2, 0) x is skipped and t grows by 0.2. If no case fits, t stays as
    // it is.
    if (std::fabs(r[0]) > 0.001 && std::fabs(D[0]) > 0.01)
        t += r[0] / D[0];
    else if (std::fabs(r[1]) > 0.001 && std::fabs(D[1]) > 0.1)
        t += r[1] / D[1];
    else if (D[2] != 0.0)
        t += r[2] / D[2];
}

} // namespace

int EvaluateNurbsSurface(int d, int rationnel, int* uPret, int* vPret, int pu, int pv, int mu, int mv, const double* U,
                         const double* V, int nu, const double* poles, double u, double v, double* S, double* Su,
                         double* Sv, double* Suu, double* Svv, double* Suv, double* N)
{
    pu = std::clamp(pu, 0, kDegreMax);
    pv = std::clamp(pv, 0, kDegreMax);
    // A flag of 0 asks for the basis to be computed, and both flags come back as 1. A caller can
    // then keep u and change only v by clearing vPret. Clear a flag whenever its parameter, knots
    // or degree change, or after an evaluation for another surface, because the stored basis is
    // shared.
    if (!*uPret) CalculeBase(pu, U, Span(pu, mu, U, u), u, g_baseU);
    if (!*vPret) CalculeBase(pv, V, Span(pv, mv, V, v), v, g_baseV);
    *uPret = *vPret = 1;
    const int pas = d + 1;
    // Weighted sums A (d values) and W, with their derivatives: index [du][dv].
    double A[3][3][8] = {}, W[3][3] = {};
    for (int j = 0; j <= pv; ++j) {
        for (int i = 0; i <= pu; ++i) {
            // Poles are stored with U running fastest, nu to a row, and each holds d coordinates
            // followed by the weight when rational.
            const int indice = (g_baseV.span - pv + j) * nu + (g_baseU.span - pu + i);
            const double* pole = poles + size_t(indice) * size_t(pas);
            const double w = rationnel ? pole[d] : 1.0;
            for (int a = 0; a <= 2; ++a) {
                // Stops at total order 2, the highest that the outputs use.
                for (int b = 0; a + b <= 2; ++b) {
                    const double nn = g_baseU.n[a][i] * g_baseV.n[b][j] * w;
                    W[a][b] += nn;
                    for (int c = 0; c < d && c < 8; ++c) A[a][b][c] += nn * pole[c];
                }
            }
        }
    }
    // The work arrays hold eight coordinates; for a larger d the outputs past the eighth are left
    // untouched.
    const int dd = std::min(d, 8);
    double s[8], su[8], sv[8];
    for (int c = 0; c < dd; ++c) {
        const double w = W[0][0] != 0.0 ? W[0][0] : 1e-20;
        s[c] = A[0][0][c] / w;
        // Quotient rule on A / W. With A = 6, W = 2 and derivatives 5 and 1: (2 * 5 - 1 * 6) / 4 =
        // 1.
        su[c] = (w * A[1][0][c] - W[1][0] * A[0][0][c]) / (w * w);
        sv[c] = (w * A[0][1][c] - W[0][1] * A[0][0][c]) / (w * w);
        if (S) S[c] = s[c];
        if (Su) Su[c] = su[c];
        if (Sv) Sv[c] = sv[c];
        const double w2 = w * w, w3 = w2 * w;
        if (Suu)
            Suu[c] = A[2][0][c] / w - (W[2][0] * A[0][0][c] + 2 * W[1][0] * A[1][0][c]) / w2 +
                     2 * W[1][0] * W[1][0] * A[0][0][c] / w3;
        if (Svv)
            Svv[c] = A[0][2][c] / w - (W[0][2] * A[0][0][c] + 2 * W[0][1] * A[0][1][c]) / w2 +
                     2 * W[0][1] * W[0][1] * A[0][0][c] / w3;
        if (Suv)
            Suv[c] = A[1][1][c] / w - (W[1][1] * A[0][0][c] + W[1][0] * A[0][1][c] + W[0][1] * A[1][0][c]) / w2 +
                     2 * W[1][0] * W[0][1] * A[0][0][c] / w3;
    }
    // The normal is written only for three coordinates and when both Su and Sv are requested.
    if (N && Su && Sv && d == 3) {
        vec_pv(su, sv, N);
        vec_unit(N, 0.0);
    }
    return 1;
}

int EvaluateNurbsCurve(int d, int e, int rationnel, int p, int m, const double* knots, const double* poles, double t,
                       double* C, double* C1, double* C2)
{
    // Past the last knot the call gives 0 and leaves the outputs untouched. The test on m comes
    // first because knots[m - 1] is read next.
    if (m < 1 || t > knots[m - 1]) return 0;
    p = std::clamp(p, 0, kDegreMax);
    const std::vector<double> U(knots, knots + m);
    Base b;
    CalculeBase(p, U.data(), Span(p, m, U.data(), t), t, b);
    const int composantes = d + e;
    // A pole is d coordinates, the weight when rational, then e more values. With d = 3 and e = 1
    // that makes 5 values, and component 3 is read at pole[4], after the weight.
    const int pas = composantes + (rationnel ? 1 : 0);
    std::vector<double> A(size_t(composantes) * 3, 0.0);
    double W[3] = {};
    for (int i = 0; i <= p; ++i) {
        const double* pole = poles + size_t(b.span - p + i) * size_t(pas);
        const double w = rationnel ? pole[d] : 1.0;
        for (int k = 0; k <= 2; ++k) {
            const double nw = b.n[k][i] * w;
            W[k] += nw;
            for (int c = 0; c < composantes; ++c) {
                const double x = c < d ? pole[c] : pole[c + (rationnel ? 1 : 0)];
                A[size_t(k) * size_t(composantes) + size_t(c)] += nw * x;
            }
        }
    }
    const double w = W[0] != 0.0 ? W[0] : 1e-20;
    for (int c = 0; c < composantes; ++c) {
        const double a0 = A[size_t(c)], a1 = A[size_t(composantes + c)], a2 = A[size_t(2 * composantes + c)];
        const double c0 = a0 / w;
        // Each derivative is obtained from the lower ones already divided by the weight, so c0 and
        // c1 must be computed in this order.
        const double c1 = (a1 - W[1] * c0) / w;
        C[c] = c0;
        if (C1) C1[c] = c1;
        if (C2) C2[c] = (a2 - 2 * W[1] * c1 - W[2] * c0) / w;
    }
    return 1;
}

// Takes the nearest of 11 even samples on [t0, t1], then corrects it at most 30 times. Gives 1 and
// sets *t once the curve is within 0.01 of P, otherwise 0 with *t untouched. The corrections are
// not held to [t0, t1], so check the range if it matters.
int CurveParameterOfPoint(int p, int m, const double* knots, int n, const double* poles, const double* P, double* t,
                          double t0, double t1)
{
    (void)n;
    double C[3], D[3];
    double meilleur = t0, distance = -1.0;
    for (int k = 0; k <= 10; ++k) {
        const double x = t0 + k * (t1 - t0) / 10;
        if (!EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, nullptr, nullptr)) continue;
        const double d2 = Distance2(C, P);
        if (distance < 0 || d2 < distance) {
            distance = d2;
            meilleur = x;
        }
    }
    double x = meilleur;
    EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, D, nullptr);
    for (int i = 0; i < 30; ++i) {
        double r[3];
        vec_diff(C, P, r);
        // r is compared squared, so 0.0001 means a distance of 0.01.
        if (vec_ps(r, r) <= 0.0001) {
            *t = x;
            return 1;
        }
        Corrige(r, D, x);
        EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, D, nullptr);
    }
    return 0;
}

int IntersectCurveLine(int p, int m, const double* knots, int n, const double* poles, const double* Q, double* t,
                       double t0, double t1, const double* L, double* point)
{
    (void)n;
    double l[3] = {L[0], L[1], L[2]};
    // The unit copy makes the cross product below a true distance to the line, and leaves the
    // caller's L alone.
    vec_unit(l, 0.0);
    auto distance = [&](const double* C) {
        double q[3], x[3];
        vec_diff(C, Q, q);
        vec_pv(q, l, x);
        return vec_len(x);
    };
    double C[3], D[3];
    double meilleur = t0, ecart = -1.0;
    for (int k = 0; k <= 10; ++k) {
        const double x = t0 + k * (t1 - t0) / 10;
        if (!EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, nullptr, nullptr)) continue;
        const double d = distance(C);
        if (ecart < 0 || d < ecart) {
            ecart = d;
            meilleur = x;
        }
    }
    double x = meilleur;
    EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, D, nullptr);
    // IntersectionDroites leaves X untouched when the directions are parallel in XY, so it needs a
    // value beforehand.
    double X[3] = {C[0], C[1], C[2]};
    // Each step aims at the point where the curve's tangent crosses the line, seen in XY; the
    // search ends when that target is within 0.01 of the curve point.
    IntersectionDroites(C, D, Q, l, X);
    for (int i = 0; i < 30; ++i) {
        double r[3];
        vec_diff(C, X, r);
        if (vec_ps(r, r) <= 0.0001) {
            *t = x;
            std::memcpy(point, C, sizeof C);
            return 1;
        }
        Corrige(r, D, x);
        EvaluateNurbsCurve(3, 0, 1, p, m, knots, poles, x, C, D, nullptr);
        IntersectionDroites(C, D, Q, l, X);
    }
    return 0;
}

// Gives 1 when the U ends of the box meet, 2 when the V ends meet, and 0 otherwise; a surface
// closed both ways gives 1. The box is u min, u max, v min, v max.
int SurfaceClosure(int pu, int pv, int mu, int mv, const double* U, const double* V, int nu, int nv,
                   const double* poles, const double* boite)
{
    (void)nv;
    for (int k = 0; k < kGrille; ++k) {
        // Twenty samples make 19 steps, so the first and last fall exactly on the box edges, which
        // the closure tests compare.
        g_grilleU[k] = boite[0] + (boite[1] - boite[0]) * k / (kGrille - 1);
        for (int l = 0; l < kGrille; ++l) {
            g_grilleV[l] = boite[2] + (boite[3] - boite[2]) * l / (kGrille - 1);
            // Cleared for each sample, since every evaluation leaves them at 1 and would otherwise
            // reuse the previous basis.
            int pretU = 0, pretV = 0;
            EvaluateNurbsSurface(3, 1, &pretU, &pretV, pu, pv, mu, mv, U, V, nu, poles, g_grilleU[k], g_grilleV[l],
                                 g_grille[k][l], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        }
    }
    auto proches = [](const double* a, const double* b) {
        return std::fabs(a[0] - b[0]) <= 0.01 && std::fabs(a[1] - b[1]) <= 0.01 && std::fabs(a[2] - b[2]) <= 0.01;
    };
    bool ferme = true;
    for (int l = 0; l < kGrille && ferme; ++l) ferme = proches(g_grille[0][l], g_grille[kGrille - 1][l]);
    if (ferme) return 1;
    ferme = true;
    for (int k = 0; k < kGrille && ferme; ++k) ferme = proches(g_grille[k][0], g_grille[k][kGrille - 1]);
    return ferme ? 2 : 0;
}

// Gives 0 when a point within 0.01 of P is found in the box and 1 otherwise, the reverse of the
// curve searches above. u and v are set in both cases.
int SurfaceParametersOfPoint(int pu, int pv, int mu, int mv, const double* U, const double* V, int nu, int nv,
                             const double* poles, const double* P, double* u, double* v, const double* boite)
{
    (void)nv;
    int ki = 0, li = 0;
    double distance = -1.0;
    for (int k = 0; k < kGrille; ++k) {
        for (int l = 0; l < kGrille; ++l) {
            const double d2 = Distance2(g_grille[k][l], P);
            if (distance < 0 || d2 < distance) {
                distance = d2;
                ki = k;
                li = l;
            }
        }
    }
    double x = g_grilleU[ki], y = g_grilleV[li];
    double S[3], Su[3], Sv[3], r[3];
    auto evalue = [&] {
        int pretU = 0, pretV = 0;
        EvaluateNurbsSurface(3, 1, &pretU, &pretV, pu, pv, mu, mv, U, V, nu, poles, x, y, S, Su, Sv, nullptr, nullptr,
                             nullptr, nullptr);
        vec_diff(S, P, r);
    };
    evalue();
    // A residue almost square to both tangents would give steps close to nil, so u restarts from
    // the middle of the box while v is kept.
    if (std::fabs(vec_ps(Su, r)) < 0.001 && std::fabs(vec_ps(Sv, r)) < 0.001) {
        x = (boite[0] + boite[1]) / 2;
        evalue();
    }
    const double du = boite[1] - boite[0], dv = boite[3] - boite[2];
    int pas = 0;
    while (vec_ps(r, r) > 0.0001) {
        // After 400 steps the nearest grid sample is returned as the best answer available.
        if (++pas > 400) {
            *u = g_grilleU[ki];
            *v = g_grilleV[li];
            return 1;
        }
        const double suu = vec_ps(Su, Su), svv = vec_ps(Sv, Sv);
        // Each parameter moves by the residue's projection on its own tangent: Su = (2,0,0) and r
        // = (1,0,0) give 2 / 4 = 0.5. A zero tangent leaves its parameter alone.
        if (suu > 0.0) x += vec_ps(Su, r) / suu;
        if (svv > 0.0) y += vec_ps(Sv, r) / svv;
        // The search may stray one full box width outside before it is put back on the edge. For a
        // box from 0 to 1, 1.5 is kept and 2.5 becomes 1.
        if (x > boite[1] + du) x = boite[1];
        if (x < boite[0] - du) x = boite[0];
        if (y > boite[3] + dv) y = boite[3];
        if (y < boite[2] - dv) y = boite[2];
        evalue();
    }
    bool dehors = false;
    // Puts the result on or inside the box and records a real overshoot. For a box from 0 to 1,
    // 0.9995 and 1.005 both become 1 and are accepted, while 1.02 becomes 1 but makes the function
    // give 1.
    auto borne = [&dehors](double& t, double bas, double haut) {
        if (t < bas) {
            dehors = dehors || bas - t > 0.01;
            t = bas;
        } else if (t - bas < 0.001) {
            t = bas;
        }
        if (t > haut) {
            dehors = dehors || t - haut > 0.01;
            t = haut;
        } else if (haut - t < 0.001) {
            t = haut;
        }
    };
    borne(x, boite[0], boite[1]);
    borne(y, boite[2], boite[3]);
    *u = x;
    *v = y;
    return dehors ? 1 : 0;
}
