/*
 * Evaluates curve records at a parameter and counts the samples needed to draw them. PointCourbe
 * picks the evaluator from the record code; NURBS records go through PointNspline, which checks
 * the counts and passes a shortened knot vector to PointBspline. The sample counters call the same
 * evaluator, so counts and points agree. The only state kept between calls is a per-thread work
 * table.
 */
#include "apps/cad-decoders/shared/GeometrieDecodeurs.h"

#include <algorithm>
#include <cmath>

#include "apps/cad-decoders/shared/VecteursPolynomes.h"

int IntersectionDroites(const double* p1, const double* d1, const double* p2, const double* d2, double* out)
{
    // b is the cross product of the XY directions, so the parallel threshold depends on their
    // lengths. With p1 = (0,0,0), d1 = (1,0,2), p2 = (3,-1,0), d2 = (0,1,0): b = 1, s = 3 and out
    // = (3,0,6); z comes from the first line alone.
    const double b = d1[0] * d2[1] - d1[1] * d2[0];
    if (std::fabs(b) < 0.001) return 0;
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
    const double s = (d2[1] * dx - d2[0] * dy) / b;
    for (int i = 0; i < 3; ++i) out[i] = p1[i] + s * d1[i];
    return 1;
}

void PointConique(const EntConique& c, double t, double* out)
{
    const double ct = std::cos(t), st = std::sin(t);
    for (int i = 0; i < 3; ++i) out[i] = c.c[i] + c.u[i] * ct + c.v[i] * st;
}

int NbPointsConique(const EntConique& c, double tolerance, int minimum)
{
    const double r = std::max(vec_len(c.u), vec_len(c.v));
    int n = 0;
    if (r > tolerance) {
        // A chord spanning this angle strays from a circle of radius r by exactly the tolerance.
        // With r = 10, tolerance 1 and a full turn, the step is about 0.902, the quotient about
        // 6.97, and the count 6 + 2 = 8.
        const double pas = 2.0 * std::acos((r - tolerance) / r);
        const double angle = std::fabs(c.a1 - c.a0);
        const double compte = pas > 0.0 ? std::floor(angle / pas) + 2.0 : (angle > 0.0 ? 1e6 : 2.0);
        // The cap is applied while the count is still a double, because converting a value too
        // large for int is undefined.
        n = compte < 1e6 ? int(compte) : 1000000;
    }
    return std::max(n, minimum);
}

namespace {

double Denominateur(double d) { return std::fabs(d) < 0.00001 ? 0.00001 : d; }

int SpanBspline(int p, int m, const double* u, int n, double x)
{
    int s = p - 1;
    while (s < m - 1 && u[s + 1] <= x) ++s;
    // At the end of the curve the scan runs past the last interval, so the search below goes back
    // to the last one that is not empty. For knots 0,0,1,1 with p = 2 and x = 1, s climbs to 4 and
    // comes back to 1, the interval from 0 to 1.
    if (s == m - 1) s = m;
    if (s >= m - p) {
        for (int t = m - 2; t >= 0; --t) {
            if (u[t] != u[m - 1]) {
                s = t;
                break;
            }
        }
    }
    return std::min(s, n - 1);
}

} // namespace

void PointBspline(int p, int m, const double* u, int n, const double* poles, double x, double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    // The limit of 49 comes from the table N, whose rows run to p and columns to p + 1.
    if (p < 1 || p > 49 || m < p + 1 || n < 1) return;
    // std::clamp needs its low bound not above its high one, hence the min and max of the two end
    // knots.
    x = std::clamp(x, std::min(u[p - 1], u[m - p]), std::max(u[p - 1], u[m - p]));
    const int s = SpanBspline(p, m, u, n, x);
    static thread_local double N[50][51];
    for (int k = 0; k <= p; ++k)
        for (int i = 0; i <= p + 1; ++i) N[k][i] = 0.0;
    N[0][p] = 1.0;
    for (int k = 1; k <= p; ++k) {
        for (int i = p - k; i <= p; ++i) {
            N[k][i] = 0.0;
            const int j = i - p + s;
            // Column i stands for the function starting at knot j. The left term is skipped at j =
            // -1, where it would read before the array; the right term then starts at u[0]. The
            // highest index read is s + p, which reaches m when s = n - 1 and the counts agree.
            if (i > p - k && j >= 0) N[k][i] = (x - u[j]) * N[k - 1][i] / Denominateur(u[j + k] - u[j]);
            if (i < p && j >= -1)
                N[k][i] += (u[j + k + 1] - x) * N[k - 1][i + 1] / Denominateur(u[j + k + 1] - u[j + 1]);
        }
    }
    double w = 0.0, a[3] = {};
    for (int i = 0; i <= p; ++i) {
        const int indice = s - p + 1 + i;
        if (indice < 0 || indice >= n) continue;
        const double* pole = poles + size_t(indice) * 4;
        // Poles hold plain coordinates, so the weight is multiplied in here and divided out at the
        // end.
        const double nw = N[p][i] * pole[3];
        w += nw;
        for (int c = 0; c < 3; ++c) a[c] += nw * pole[c];
    }
    if (w == 0.0) w = 0.0000001;
    for (int c = 0; c < 3; ++c) out[c] = a[c] / w;
}

void PointNspline(const EntNurbsCourbe& nurbs, double t, double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    const int k = nurbs.NbNoeuds(), n = nurbs.NbPoles();
    if (k != n + nurbs.degre + 1 || k < 3) return;
    // Drops the first and last knots of the full vector: 0,0,0,1,1,1 becomes 0,0,1,1 with m = 4.
    // The dropped last knot still follows in memory and is the extra value PointBspline may read.
    PointBspline(nurbs.degre, k - 2, nurbs.noeuds.data() + 1, n, nurbs.poles.data(), t, out);
}

void NbPointsCourbe(int p, int m, const double* u, int n, const double* poles, double debut, double fin,
                    double tolerance, int* nombre)
{
    int compte = p + 5;
    double premier[3];
    PointBspline(p, m, u, n, poles, debut, premier);
    int reussites = 0;
    for (;;) {
        // The count grows by about a tenth until two successive counts pass. For degree 3 the
        // counts tried are 9, 10, 12 and so on; if 9 fails while 10 and 12 pass, the result is 12.
        compte = compte + compte / 10 + 1;
        if (compte > 1000) break;
        double prec[3] = {premier[0], premier[1], premier[2]};
        bool bon = true;
        for (int j = 1; j < compte && bon; ++j) {
            double q[3], milieu[3], d[3], e[3], x[3];
            PointBspline(p, m, u, n, poles, debut + (fin - debut) * j / (compte - 1), q);
            // Takes the curve point halfway in parameter between two samples; its distance from
            // their chord is what the tolerance limits.
            PointBspline(p, m, u, n, poles, debut + (fin - debut) * (2.0 * j - 1) / (2.0 * compte - 2), milieu);
            vec_diff(prec, q, d);
            vec_unit(d, 0.001);
            vec_diff(prec, milieu, e);
            vec_pv(d, e, x);
            if (vec_len(x) > tolerance) bon = false;
            std::copy(q, q + 3, prec);
        }
        reussites = bon ? reussites + 1 : 0;
        if (reussites == 2) break;
    }
    *nombre = compte;
}

void NbPointsNspline(const EntNurbsCourbe& nurbs, double tolerance, int* nombre)
{
    const int k = nurbs.NbNoeuds(), n = nurbs.NbPoles();
    if (k != n + nurbs.degre + 1 || k < 3) {
        *nombre = 0;
        return;
    }
    NbPointsCourbe(nurbs.degre, k - 2, nurbs.noeuds.data() + 1, n, nurbs.poles.data(), nurbs.t0, nurbs.t1, tolerance,
                   nombre);
}

namespace {

void PointSpline(const EntCourbeSpline& spline, double t, double* out)
{
    if (spline.segments.empty()) return;
    size_t i = 0;
    double reste = t;
    // t runs over the segments laid end to end, each as long as its t1. With t1 values 2 and 3, t
    // = 4 falls in the second segment at 2/3.
    while (i + 1 < spline.segments.size() && reste > spline.segments[i].t1) {
        reste -= spline.segments[i].t1;
        ++i;
    }
    const EntSegmentSpline& segment = spline.segments[i];
    if (i + 1 == spline.segments.size() && reste > segment.t1) reste = segment.t1;
    const double l = segment.t1;
    double derivee[3];
    vec_pole(segment.NbPoints(), segment.poles.data(), l != 0.0 ? reste / l : 0.0, out, derivee);
}

} // namespace

bool PointCourbe(const EntRef& courbe, double t, double* out)
{
    if (courbe.Vide()) return false;
    // As() is an unchecked cast, so the code must match the type of the record held.
    switch (courbe.code) {
    case kEntLigne: {
        const auto* l = courbe.As<EntLigne>();
        for (int i = 0; i < 3; ++i) out[i] = l->a[i] + t * (l->b[i] - l->a[i]);
        return true;
    }
    case kEntConique: {
        const auto* c = courbe.As<EntConique>();
        // t counts from the start of the arc: for a0 = 1 and a1 = 3 it runs from 0 to 2.
        PointConique(*c, t + c->a0, out);
        return true;
    }
    case kEntCourbeSpline: PointSpline(*courbe.As<EntCourbeSpline>(), t, out); return true;
    case kEntPolyligne: {
        const auto* p = courbe.As<EntPolyligne>();
        if (p->NbPoints() < 2) return false;
        for (int i = 0; i < 3; ++i)
            out[i] = p->points[size_t(i)] + t * (p->points[size_t(3 + i)] - p->points[size_t(i)]);
        return true;
    }
    case kEntNurbsCourbe: PointNspline(*courbe.As<EntNurbsCourbe>(), t, out); return true;
    case kEntCourbeOffset: return PointCourbeComposee(*courbe.As<EntCourbeOffset>(), t, out);
    default: return false;
    }
}

bool PointCourbeComposee(const EntCourbeOffset& composee, double t, double* out)
{
    // Refusing an offset curve built on another one keeps the recursion to a single level. The
    // point returned is that of the base curve; the offset values are not applied.
    if (composee.base.code == kEntCourbeOffset) return false;
    return PointCourbe(composee.base, t, out);
}

void Mat34Transforme(const double* m, const double* p, double* out)
{
    // Each row reads the whole of p, so writing straight to out would spoil the later rows when
    // they alias.
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[i * 4] * p[0] + m[i * 4 + 1] * p[1] + m[i * 4 + 2] * p[2] + m[i * 4 + 3];
    std::copy(r, r + 3, out);
}

int FseekBinaire(FILE* fichier, long position, int origine) { return std::fseek(fichier, position, origine); }
