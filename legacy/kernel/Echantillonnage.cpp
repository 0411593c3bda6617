/*
 * Evaluates curves and patches at a parameter, finds how many samples keep a polyline close to its
 * curve, and solves small constructions on circles, lines and planes. Bezier and NURBS patches are
 * reduced to curves: one evaluation per row gives the points of an iso-curve, which is then
 * evaluated, or counted, as a curve of its own. The counters wrap an evaluator in a lambda and
 * raise the number of samples through Grandit until the chords pass the tolerance or a ceiling is
 * reached. The intersection functions return 0 on success and a nonzero code for a degenerate
 * case, before any output is written. Results go to buffers the caller owns, and nothing is kept
 * between calls.
 */
#include "legacy/kernel/Echantillonnage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "geometry/models/curves/NCNspline.h"
#include "legacy/kernel/Geometrie2D.h"

namespace {

// Ceiling for the Bezier and bicubic counts; the NURBS counters have their own limits.
constexpr int MAX_POINTS = 250;

// Grows by about a tenth, and the + 1 makes small counts move too: 3 gives 4, 10 gives 12, 100
// gives 111. The search loops rely on this strict growth to end.
int Grandit(int c) { return c + c / 10 + 1; }

// The chord test of a count on a curve over [t0, t1].
bool CordesPassent(const std::function<void(float, float*)>& C, float t0, float t1, int c, float tolerance)
{
    // One sample makes no chord, and c - 1 divides below.
    if (c < 2) return false;
    float P[3];
    C(t0, P);
    for (int i = 1; i <= c - 1; ++i) {
        float Q[3], M[3];
        // c counts points, so there are c - 1 chords: with c = 5 over [0, 1], chord 1 runs from 0
        // to 0.25 and is tested at 0.125.
        C(t0 + (t1 - t0) * float(i) / float(c - 1), Q);
        C(t0 + (t1 - t0) * (float(i) - 0.5f) / float(c - 1), M);
        float corde[3], pm[3], x[3];
        Vect3Difference(Q, P, corde);
        Vect3Normalise(corde);
        Vect3Difference(M, P, pm);
        // With a unit chord, the length of the cross product is the distance from M to the chord's
        // line. The curve is measured at the middle parameter of each chord and nowhere else.
        Vect3Vectoriel(corde, pm, x);
        if (Vect3Norme(x) > tolerance) return false;
        // The end of this chord starts the next one, which saves one evaluation per chord.
        std::memcpy(P, Q, sizeof P);
    }
    return true;
}

// Counts grown from the start until the chords pass (grown before the first test), at most
// the maximum.
int CompteCordes(const std::function<void(float, float*)>& C, float t0, float t1, int depart, float tolerance,
                 int maximum)
{
    int c = depart;
    for (;;) {
        c = Grandit(c);
        // The ceiling is returned without being tested, so a result equal to the maximum does not
        // prove that the tolerance is met.
        if (c > maximum) return maximum;
        if (CordesPassent(C, t0, t1, c, tolerance)) return c;
    }
}

// The basis of degree p at t of a complete knot vector (m knots), through the engine's NURBS
// basis on the stored form (without its first and last knot): the first control point and
// the values; false when the degree and counts do not agree.
bool Base(int p, int m, const float* U, float t, int& l, float* N, float* dN)
{
    // A complete vector of m knots at degree p carries m - p - 1 control points, and at least p +
    // 1 are needed for one span: degree 3 with 8 knots gives 4, the smallest case.
    const int P = m - p - 1;
    if (p < 1 || m < 2 || P < p + 1) return false;
    return NCNspline::BaseNurbs(U + 1, m - 2, P, p, t, l, N, dN);
}

} // namespace

namespace {

// De Casteljau over n poles; the derivative from the last level but one.
template <typename T>
void BezierPointT(int n, const T* ctrl, T t, T* point, T* derivee)
{
    // The work array holds 50 poles; a larger n is evaluated on its first 50 alone.
    n = std::clamp(n, 1, 50);
    T q[50][3];
    // The blending overwrites its poles, so it runs on a copy and leaves the caller's control
    // points intact.
    std::memcpy(q, ctrl, size_t(n) * sizeof q[0]);
    T avant[2][3] = {};
    for (int niveau = n - 1; niveau > 0; --niveau) {
        // The last two intermediate points must be saved before the final blend overwrites q[0],
        // since their difference times the degree is the derivative. With poles 0, 1, 3 at t = 0.5
        // they are 0.5 and 2, so the point is 1.25 and the derivative 2 * 1.5 = 3.
        if (niveau == 1) std::memcpy(avant, q, 2 * sizeof q[0]);
        for (int i = 0; i < niveau; ++i)
            for (int c = 0; c < 3; ++c) q[i][c] = (1 - t) * q[i][c] + t * q[i + 1][c];
    }
    std::memcpy(point, q[0], sizeof q[0]);
    if (derivee)
        for (int c = 0; c < 3; ++c) derivee[c] = n > 1 ? T(n - 1) * (avant[1][c] - avant[0][c]) : T(0);
}

} // namespace

void BezierPoint(int n, const float* ctrl, float t, float* point, float* derivee)
{
    BezierPointT(n, ctrl, t, point, derivee);
}

void BezierPointDouble(int n, const double* ctrl, double t, double* point, double* derivee)
{
    BezierPointT(n, ctrl, t, point, derivee);
}

// Coefficients are triples in ascending powers, summed with a running power xi; n = 0 gives the
// origin.
void PolynomePoint(int n, const float* coeffs, float x, float* point)
{
    n = std::clamp(n, 0, 50);
    for (int c = 0; c < 3; ++c) {
        float s = 0.0f, xi = 1.0f;
        for (int i = 0; i < n; ++i, xi *= x) s += coeffs[3 * i + c] * xi;
        point[c] = s;
    }
}

void BezierIso(int m, int n, const float* grille, int direction, float t, float* points, float* derivees)
{
    // A row is n consecutive triples, so it can be evaluated in place.
    if (direction == 0) {
        for (int r = 0; r < m; ++r)
            BezierPoint(n, grille + 3 * n * r, t, points + 3 * r, derivees ? derivees + 3 * r : nullptr);
        return;
    }
    // Points of a column lie n triples apart, so each column is first gathered into a contiguous
    // buffer for BezierPoint.
    std::vector<float> colonne(size_t(m) * 3);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < m; ++r) std::memcpy(&colonne[size_t(3 * r)], grille + 3 * (n * r + c), 3 * sizeof(float));
        BezierPoint(m, colonne.data(), t, points + 3 * c, derivees ? derivees + 3 * c : nullptr);
    }
}

// The rows are first evaluated at s, giving m points and their s derivatives. Both sets are then
// treated as poles in r: the first gives the point and dr, the second gives ds. The result is the
// status of the normalisation, nonzero when the two tangents give no usable normal.
int BezierNormale(int m, int n, const float* grille, float s, float r, float* point, float* normale)
{
    std::vector<float> iso(size_t(m) * 3), diso(size_t(m) * 3);
    BezierIso(m, n, grille, 0, s, iso.data(), diso.data());
    float dr[3], ds[3];
    BezierPoint(m, iso.data(), r, point, dr);
    BezierPoint(m, diso.data(), r, ds, nullptr);
    Vect3Vectoriel(dr, ds, normale);
    return Vect3Normalise(normale);
}

void BicubiquePoint(int, int, const float* c, float a, float b, float* point, float* normale)
{
    float p[3] = {}, da[3] = {}, db[3] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Entry 4 * i + j is the coefficient of a^j * b^i, so a varies fastest in the table.
            const float* v = c + 3 * (4 * i + j);
            const float aj = std::pow(a, float(j)), bi = std::pow(b, float(i));
            // The constant term is set apart because at a = 0 the power -1 would be infinite, and
            // multiplying it by zero would give NaN.
            const float daj = j ? float(j) * std::pow(a, float(j - 1)) : 0.0f;
            const float dbi = i ? float(i) * std::pow(b, float(i - 1)) : 0.0f;
            for (int k = 0; k < 3; ++k) {
                p[k] += v[k] * aj * bi;
                da[k] += v[k] * daj * bi;
                db[k] += v[k] * aj * dbi;
            }
        }
    std::memcpy(point, p, sizeof p);
    // This normal keeps the length of the cross product; unlike BezierNormale, it is not scaled to
    // unit length.
    if (normale) Vect3Vectoriel(da, db, normale);
}

// Expands along the first row of nine consecutive values.
float Determinant3(const float* m)
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Sums weighted positions and weights over the p + 1 control points active at t, then divides.
// Control points hold plain x, y, z beside w, so the weight is multiplied in here and must not be
// applied beforehand. If the basis is refused or the weights sum to zero, point and derivee keep
// their earlier contents.
void NurbsCourbePoint(int p, int m, const float* U, const float* ctrl, float t, float* point, float* derivee)
{
    float N[NCNspline::DEGRE_MAX + 1], dN[NCNspline::DEGRE_MAX + 1];
    int l = 0;
    if (!Base(p, m, U, t, l, N, derivee ? dN : nullptr)) return;
    // The sums run in double to limit rounding before the division, though inputs and results are
    // float.
    double S = 0, dS = 0, q[3] = {}, dq[3] = {};
    for (int k = 0; k <= p; ++k) {
        const float* c = ctrl + 4 * (l + k);
        const double w = c[3];
        S += N[k] * w;
        if (derivee) dS += dN[k] * w;
        for (int i = 0; i < 3; ++i) {
            q[i] += N[k] * w * c[i];
            if (derivee) dq[i] += dN[k] * w * c[i];
        }
    }
    if (S == 0.0) return;
    for (int i = 0; i < 3; ++i) point[i] = float(q[i] / S);
    // Quotient rule on q / S: the weight sum varies with t as well, so dq / S alone would be wrong
    // whenever the weights differ.
    if (derivee)
        for (int i = 0; i < 3; ++i) derivee[i] = float((S * dq[i] - dS * q[i]) / (S * S));
}

void NurbsCourbePoint4(int p, int m, const float* U, const float* ctrl, float t, float* out4)
{
    float N[NCNspline::DEGRE_MAX + 1];
    int l = 0;
    if (!Base(p, m, U, t, l, N, nullptr)) return;
    double S = 0, SW = 0, q[3] = {};
    for (int k = 0; k <= p; ++k) {
        const float* c = ctrl + 4 * (l + k);
        S += N[k] * c[3];
        SW += N[k] * c[3] * c[3];
        for (int i = 0; i < 3; ++i) q[i] += N[k] * c[3] * c[i];
    }
    if (S == 0.0) return;
    for (int i = 0; i < 3; ++i) out4[i] = float(q[i] / S);
    out4[3] = float(SW / S);
}

void NurbsIso(const IsoNurbs& iso)
{
    if (iso.direction == 0) {
        for (int r = 0; r < iso.nv; ++r)
            NurbsCourbePoint4(iso.pu, iso.mu, iso.Uu, iso.reseau + 4 * iso.nu * r, iso.parametre, iso.sortie + 4 * r);
        return;
    }
    // As in BezierIso, a column is gathered first because its points lie nu entries apart in the
    // net.
    std::vector<float> colonne(size_t(iso.nv) * 4);
    for (int c = 0; c < iso.nu; ++c) {
        for (int r = 0; r < iso.nv; ++r)
            std::memcpy(&colonne[size_t(4 * r)], iso.reseau + 4 * (iso.nu * r + c), 4 * sizeof(float));
        NurbsCourbePoint4(iso.pv, iso.mv, iso.Uv, colonne.data(), iso.parametre, iso.sortie + 4 * c);
    }
}

int NurbsSurfacePoint(int pu, int pv, int mu, const float* Uu, int mv, const float* Uv, int nu, int nv,
                      const float* reseau, float u, float v, float* point, const void* extra)
{
    (void)extra; // the decoder's trimmed-surface record: its base surface answers here
    // Holds one four-float point per row of the net: the iso-curve at u, which is then evaluated
    // along v.
    std::vector<float> iso(size_t(std::max(nv, 1)) * 4);
    IsoNurbs r{pu, pv, mu, mv, Uu, Uv, nu, nv, reseau, 0, u, iso.data()};
    NurbsIso(r);
    NurbsCourbePoint(pv, mv, Uv, iso.data(), v, point, nullptr);
    return 0;
}

int NurbsSurfacePointDouble(int pu, int pv, int mu, const double* Uu, int mv, const double* Uv, int nu, int nv,
                            const double* reseau, double u, double v, double* point)
{
    // Knots, net and parameters are narrowed to float, so the result has float precision despite
    // its type. The copies are rebuilt on every call, which matters when many points are
    // evaluated.
    std::vector<float> fu(Uu, Uu + mu), fv(Uv, Uv + mv), fr(reseau, reseau + size_t(4 * nu * nv));
    float p[3] = {};
    const int r = NurbsSurfacePoint(pu, pv, mu, fu.data(), mv, fv.data(), nu, nv, fr.data(), float(u), float(v), p);
    for (int i = 0; i < 3; ++i) point[i] = p[i];
    return r;
}

// k is the order, not the degree, and m - k control points are expected.
void NurbsCourbePointTable(int k, int m, const float* U, const float* ctrl, float t, float* point)
{
    // At the first knot the first control point is copied as it stands, without a basis
    // evaluation.
    if (t == U[0]) {
        std::memcpy(point, ctrl, 3 * sizeof(float));
        return;
    }
    // Parameters outside the vector are brought to the ends of the range where the basis is
    // complete: with k = 4 and m = 8 these are U[3] and U[4].
    if (t < U[0]) t = U[k - 1];
    if (t > U[m - 1]) t = U[m - k];
    // The same basis as the direct evaluation (order k = degree + 1).
    NurbsCourbePoint(k - 1, m, U, ctrl, t, point, nullptr);
}

void BezierNbPoints(int n, const float* ctrl, float tolerance, int* nombre)
{
    // The search starts from at least 3 and grows before testing, so even a straight two-pole
    // curve gets 4 points.
    auto C = [&](float t, float* p) { BezierPoint(n, ctrl, t, p, nullptr); };
    *nombre = CompteCordes(C, 0.0f, 1.0f, std::max(n - 1, 3), tolerance, MAX_POINTS);
}

void BezierNbPointsDouble(int n, const double* ctrl, double tolerance, int* nombre)
{
    // Evaluates in double and rounds just the resulting point, as the chord test works in float.
    // With two poles the start is 1, so the first count tested is 2, and a straight line stays at
    // two points.
    auto C = [&](float t, float* p) {
        double q[3];
        BezierPointDouble(n, ctrl, t, q, nullptr);
        for (int i = 0; i < 3; ++i) p[i] = float(q[i]);
    };
    // The squared deviation against the squared tolerance: the same test.
    *nombre = CompteCordes(C, 0.0f, 1.0f, n < 5 ? n - 1 : 3, float(tolerance), MAX_POINTS);
}

void BezierCarreauNbPoints(int m, int n, const float* grille, float tolerance, int* nombreR, int* nombreS)
{
    std::vector<float> iso(size_t(std::max(m, n)) * 3);
    *nombreR = *nombreS = 0;
    // The R count is the largest need among n curves running along r, spread evenly over s from 0
    // to 1; the second loop does the same for S with the directions exchanged.
    for (int i = 0; i < n; ++i) {
        BezierIso(m, n, grille, 0, n > 1 ? float(i) / float(n - 1) : 0.0f, iso.data(), nullptr);
        int c;
        BezierNbPoints(m, iso.data(), tolerance, &c);
        *nombreR = std::max(*nombreR, c);
    }
    for (int i = 0; i < m; ++i) {
        BezierIso(m, n, grille, 1, m > 1 ? float(i) / float(m - 1) : 0.0f, iso.data(), nullptr);
        int c;
        BezierNbPoints(n, iso.data(), tolerance, &c);
        *nombreS = std::max(*nombreS, c);
    }
}

void BicubiqueNbPoints(int na, int nb, const float* coeffs, float tolerance, int* nombreB, int* nombreA,
                       const float* boite)
{
    // The box is ordered a0, b0, a1, b1: first corner, then opposite corner.
    const float a0 = boite[0], b0 = boite[1], a1 = boite[2], b1 = boite[3];
    // Both counts carry over from one iso-curve to the next and never shrink. Unlike CompteCordes,
    // the loops test the current count before growing it.
    int ca = na < 5 ? na - 1 : 3, cb = nb < 5 ? nb - 1 : 3;
    for (int i = 0; i <= nb; ++i) {
        const float b = b0 + (b1 - b0) * float(i) / float(std::max(nb, 1));
        auto C = [&](float a, float* p) { BicubiquePoint(0, 0, coeffs, a, b, p, nullptr); };
        while (ca <= MAX_POINTS && !CordesPassent(C, a0, a1, ca, tolerance)) ca = Grandit(ca);
    }
    for (int j = 0; j <= na; ++j) {
        const float a = a0 + (a1 - a0) * float(j) / float(std::max(na, 1));
        auto C = [&](float b, float* p) { BicubiquePoint(0, 0, coeffs, a, b, p, nullptr); };
        while (cb <= MAX_POINTS && !CordesPassent(C, b0, b1, cb, tolerance)) cb = Grandit(cb);
    }
    *nombreA = std::min(ca, MAX_POINTS);
    *nombreB = std::min(cb, MAX_POINTS);
}

void NurbsCourbeNbPoints(int p, int m, const float* U, int nctrl, const float* ctrl, const float* plage,
                         float tolerance, int* nombre)
{
    auto C = [&](float t, float* q) { NurbsCourbePoint(p, m, U, ctrl, t, q, nullptr); };
    // Long control polygons start higher, which spares tests that would likely fail: 200 control
    // points start from 20, so 23 is tested first.
    int c = std::max(p, nctrl / 10);
    bool passe = false;
    for (;;) {
        c = Grandit(c);
        // The count that passes the limit is itself returned: 280 grows to 309, so the result can
        // exceed 300.
        if (c > 300) break;
        const bool ok = CordesPassent(C, plage[0], plage[1], c, tolerance);
        // Two successive counts must pass, because a single one can pass by chance when the curve
        // crosses its chord at the tested middle. A cubic with 4 control points passing at 4 and 5
        // returns 5.
        if (ok && passe) break;
        passe = ok;
    }
    *nombre = c;
}

int NurbsSurfaceNbPoints(int pu, int pv, int mu, const float* Uu, int mv, const float* Uv, int nu, int nv,
                         const float* reseau, float tolerance, int* nombreU, int* nombreV)
{
    // Up to 8 control points give one iso-curve each, and beyond that the number grows with the
    // square root: 24 points give 8 + 4 = 12 curves.
    auto isos = [](int n) { return n > 8 ? 8 + int(std::sqrt(float(n - 8))) : n; };
    *nombreU = *nombreV = 0;
    // Sized for the longer side, since the buffer receives nv points in direction 0 and nu in
    // direction 1.
    std::vector<float> iso(size_t(std::max(nu, nv)) * 4);
    // Direction 0: iso-curves at u along v (counted into v); 1: at v along u.
    for (int d = 0; d < 2; ++d) {
        const int n = isos(d == 0 ? nu : nv), m = d == 0 ? mu : mv, mc = d == 0 ? mv : mu;
        const float *U = d == 0 ? Uu : Uv, *Uc = d == 0 ? Uv : Uu;
        int* sortie = d == 0 ? nombreV : nombreU;
        for (int i = 0; i < n; ++i) {
            // The iso-curves are spread evenly from first to last knot; the max avoids a division
            // by zero when there is just one.
            const float t = U[0] + (U[m - 1] - U[0]) * float(i) / float(std::max(n - 1, 1));
            IsoNurbs r{pu, pv, mu, mv, Uu, Uv, nu, nv, reseau, d, t, iso.data()};
            NurbsIso(r);
            const float plage[2] = {Uc[0], Uc[mc - 1]};
            int c;
            NurbsCourbeNbPoints(d == 0 ? pv : pu, mc, Uc, d == 0 ? nv : nu, iso.data(), plage, tolerance, &c);
            *sortie = std::max(*sortie, c);
        }
    }
    return 0;
}

void NurbsTableNbPoints(int k, int m, const float* U, const float* ctrl, float tolerance, int* nombre, int maximum)
{
    auto C = [&](float t, float* q) { NurbsCourbePointTable(k, m, U, ctrl, t, q); };
    // One less than the number of control points, so the first count tested is at least that
    // number.
    int c = m - k - 1;
    for (;;) {
        c = Grandit(c);
        // As in CompteCordes, the ceiling is given back untested.
        if (c > maximum) {
            *nombre = maximum;
            return;
        }
        bool passe = true;
        float P[3];
        C(0.0f, P);
        for (int i = 1; i < c && passe; ++i) {
            const float a = U[0] + (U[m - 1] - U[0]) * float(i - 1) / float(c - 1);
            const float b = U[0] + (U[m - 1] - U[0]) * float(i) / float(c - 1);
            float A[3], B[3];
            C(a, A);
            C(b, B);
            float d[3];
            Vect3Difference(A, B, d);
            Vect3Normalise(d);
            // Ten samples per chord, from b at j = 0 back to a at j = 9, so a bulge away from the
            // middle is caught too. This costs far more evaluations than CordesPassent.
            for (int j = 0; j < 10 && passe; ++j) {
                float M[3], am[3], x[3];
                C(b - (b - a) * float(j) / 9.0f, M);
                Vect3Difference(A, M, am);
                Vect3Vectoriel(d, am, x);
                passe = Vect3Norme(x) <= tolerance;
            }
        }
        if (passe) {
            *nombre = c;
            return;
        }
    }
}

// Intersects in XY. Both lines are treated as unbounded: e is not limited to [0, 1], so the point
// may lie beyond p0 and p1. For (0,0)-(2,0) and (1,-1)-(1,1), c = 4 and e = 0.5, giving (1,0). Z
// is interpolated along the first line, and the height of the second is ignored.
int IntersecteSegmentDroite(const float* p0, const float* p1, const float* q0, const float* q1, float* out)
{
    const float d1[2] = {p1[0] - p0[0], p1[1] - p0[1]}, d2[2] = {q1[0] - q0[0], q1[1] - q0[1]};
    const float c = d1[0] * d2[1] - d1[1] * d2[0];
    // c is the product of both lengths and the sine of the angle, so very short inputs are refused
    // as well as parallel ones.
    if (std::fabs(c) < 0.001f) return 1;
    const float e = ((q0[0] - p0[0]) * d2[1] - (q0[1] - p0[1]) * d2[0]) / c;
    for (int i = 0; i < 3; ++i) out[i] = p0[i] + e * (p1[i] - p0[i]);
    return 0;
}

int IntersecteDroitePlan(const float* point, const float* normale, const float* q0, const float* q1, float* out)
{
    float d[3], w[3];
    Vect3Difference(q0, q1, d);
    const float c = Vect3Scalaire(normale, d);
    if (std::fabs(c) < 0.001f) return 1;
    Vect3Difference(q0, point, w);
    // t is 0 at q0 and 1 at q1 but is not limited to that range; normale need not have unit
    // length, as its length cancels in the division.
    const float t = Vect3Scalaire(normale, w) / c;
    for (int i = 0; i < 3; ++i) out[i] = q0[i] + t * d[i];
    return 0;
}

int CercleTroisPoints(const float* p, float* centre, float* rayon, float* angles, float* normale)
{
    const float ax = p[0], ay = p[1], bx = p[3], by = p[4], cx = p[6], cy = p[7];
    // Four times the signed area of the triangle in XY; near zero the points are aligned and no
    // circle exists.
    const float d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(d) < 0.001f) return 1;
    const float a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    centre[0] = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    centre[1] = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    centre[2] = p[2];
    *rayon = std::hypot(ax - centre[0], ay - centre[1]);
    const float deuxPi = 6.28318530718f;
    float a0 = std::atan2(ay - centre[1], ax - centre[0]);
    float am = std::atan2(by - centre[1], bx - centre[0]);
    float a1 = std::atan2(cy - centre[1], cx - centre[0]);
    while (am < a0) am += deuxPi;
    while (a1 < a0) a1 += deuxPi;
    // The angles must describe a counterclockwise arc through the middle point. For (1,0), (0,-1),
    // (-1,0) they are 0, 3pi/2 and pi: the middle falls after the end, so the ends are exchanged
    // and the arc runs from pi to 2pi. The normal can therefore stay +Z.
    if (am > a1) {
        std::swap(a0, a1);
        while (a1 < a0) a1 += deuxPi;
    }
    angles[0] = a0;
    angles[1] = a1;
    normale[0] = normale[1] = 0.0f;
    normale[2] = 1.0f;
    return 0;
}

int NbSegmentsArc(float balayage, const float* r1, const float* r2, float tolerance, int minimum)
{
    const float r = std::max(Vect3Norme(r1), Vect3Norme(r2));
    int n = 0;
    // A segment spanning 2 * acos((r - tolerance) / r) departs from the arc by exactly the
    // tolerance. With r = 10, tolerance 0.1 and a quarter turn, 1.571 / 0.283 truncates to 5, and
    // 2 more give 7. A radius within the tolerance falls back to the minimum.
    if (r > tolerance) n = int(std::fabs(balayage) / (2 * std::acos((r - tolerance) / r))) + 2;
    return std::max(n, minimum);
}

int IntersecteCercles2D(const float* c1, float r1, const float* c2, float r2, float* out)
{
    const float dx = c2[0] - c1[0], dy = c2[1] - c1[1];
    const float d = std::hypot(dx, dy);
    if (d < 0.001f) return 1;
    const float ux = dx / d, uy = dy / d;
    // Distance from c1, along the line of centres, to the chord joining both intersections. Radii
    // 5 and 5 with centres 6 apart give a = 3 and h = 4.
    const float a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const float h2 = r1 * r1 - a * a;
    // Negative when the circles are too far apart or one lies inside the other; tangent circles
    // give the same point twice.
    if (h2 < 0.0f) return 2;
    const float h = std::sqrt(h2);
    out[0] = c1[0] + a * ux - h * uy, out[1] = c1[1] + a * uy + h * ux, out[2] = c1[2];
    out[3] = c1[0] + a * ux + h * uy, out[4] = c1[1] + a * uy - h * ux, out[5] = c1[2];
    return 0;
}

int IntersecteCercles3D(const float* normale, const float* c1, float r1, const float* c2, float r2, float* out)
{
    float u[3];
    Vect3Difference(c1, c2, u);
    const float d = Vect3Norme(u);
    if (d < 0.001f) return 1;
    for (float& x : u) x /= d;
    const float a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    float h2 = r1 * r1 - a * a;
    // Absorbs rounding near tangency, so circles that barely miss each other still give a double
    // point; the 2D version has no such margin.
    if (std::fabs(h2) < 0.001f) h2 = 0.0f;
    if (h2 < 0.0f) return 2;
    const float h = std::sqrt(h2);
    float cote[3];
    Vect3Vectoriel(u, normale, cote);
    // Fails when the line of centres is parallel to the normal, which leaves no side direction.
    if (Vect3Normalise(cote) != 0) return 3;
    for (int i = 0; i < 3; ++i) {
        out[i] = c1[i] + a * u[i] + h * cote[i];
        out[3 + i] = c1[i] + a * u[i] - h * cote[i];
    }
    return 0;
}

int DecaleSegment2D(const float* s, float distance, float* out)
{
    const float dx = s[3] - s[0], dy = s[4] - s[1];
    const float l = std::hypot(dx, dy);
    if (l < 0.001f) return 1;
    // A positive distance shifts to the left of the direction of travel: (0,0)-(10,0) with
    // distance 2 moves to y = 2. Heights are kept.
    const float nx = -dy / l * distance, ny = dx / l * distance;
    out[0] = s[0] + nx, out[1] = s[1] + ny, out[2] = s[2];
    out[3] = s[3] + nx, out[4] = s[4] + ny, out[5] = s[5];
    return 0;
}

int QuatrePointsCoplanaires(const float* p, const float* q, const float* r, const float* s)
{
    float a[3], b[3], c[3], n1[3], n2[3];
    Vect3Difference(s, p, a);
    Vect3Difference(s, q, b);
    Vect3Difference(s, r, c);
    Vect3Vectoriel(a, b, n1);
    Vect3Vectoriel(b, c, n2);
    // If s is aligned with p and q, or with q and r, one normal cannot be formed and the answer is
    // 0.
    if (Vect3Normalise(n1) != 0 || Vect3Normalise(n2) != 0) return 0;
    // The absolute value accepts normals that point opposite ways; 0.999 allows about 2.6 degrees
    // between the two planes.
    return std::fabs(Vect3Scalaire(n1, n2)) > 0.999f ? 1 : 0;
}

// The squared length, without a root: (3, 4, 0) gives 25. Compare it with squared limits.
float Norme2(const float* v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

float Distance2(const float* a, const float* b)
{
    float d[3];
    Vect3Difference(a, b, d);
    return Norme2(d);
}

float Distance3(const float* a, const float* b) { return std::sqrt(Distance2(a, b)); }

float DistancePointDroite(const float* p, const float* a, const float* d)
{
    float w[3], u[3] = {d[0], d[1], d[2]};
    // Without a usable direction the line shrinks to its point a.
    if (Vect3Normalise(u) != 0) return Distance3(p, a);
    Vect3Difference(a, p, w);
    const float t = Vect3Scalaire(w, u);
    const float q[3] = {a[0] + t * u[0], a[1] + t * u[1], a[2] + t * u[2]};
    return Distance3(p, q);
}

namespace {

// Returns 0 when the n points after o run straight to the last one, and 1 otherwise. n must be at
// least 1, since the last point is read before the loop.
int Droite(int n, const float* o, const float* pts, float tolerance, bool xy)
{
    float d[3];
    Vect3Difference(o, pts + 3 * (n - 1), d);
    // A path that ends where it began has no direction to test against, so it counts as not
    // straight.
    if (Vect3Norme(d) < 0.001f) return 1;
    float dir[3] = {d[0], d[1], xy ? 0.0f : d[2]};
    if (Vect3Normalise(dir) != 0) return 1;
    const float* precedent = o;
    for (int i = 0; i < n; ++i) {
        const float* p = pts + 3 * i;
        float w[3], pas[3];
        Vect3Difference(o, p, w);
        Vect3Difference(precedent, p, pas);
        if (xy) {
            w[2] = 0.0f, pas[2] = 0.0f;
            // Height must climb in equal shares per point, whatever their spacing in XY: with n =
            // 4 and a total rise of 8, the second point is expected 4 above o. The margin is a
            // tenth of the XY tolerance.
            const float hz = (p[2] - o[2]) - d[2] * (i + 1.0f) / float(n);
            if (std::fabs(hz) > tolerance / 10.0f) return 1;
        }
        // A step backwards is refused even when it stays on the line, since dropping the points
        // between would lose that movement.
        if (Vect3Scalaire(pas, dir) < 0.0f) return 1;
        float x[3];
        Vect3Vectoriel(dir, w, x);
        if (Vect3Norme(x) > tolerance) return 1;
        precedent = p;
    }
    return 0;
}

} // namespace

// Measures the deviation in space, with no condition on how height is shared among the points.
int PolyligneDroite(int n, const float* origine, const float* points, float tolerance)
{
    return Droite(n, origine, points, tolerance, false);
}

// Measures the deviation in XY and checks height apart, so a purely vertical path is answered with
// 1.
int PolyligneDroiteXY(int n, const float* origine, const float* points, float tolerance)
{
    return Droite(n, origine, points, tolerance, true);
}
