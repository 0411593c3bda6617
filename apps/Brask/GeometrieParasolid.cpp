/*
 * Vector, box and conic helpers on plain double arrays, plus the edits that add or remove loops
 * and edges of a face. The vector functions pass through to the shared vec_ routines, and the four
 * normalising functions are one routine under two switches. No state is kept between calls, so the
 * order of calls is free. Failure is told by the return value, and its sense differs: the
 * normalising functions and PiedSurDroite give 0 on success, SegmentFoot gives 1.
 */
#include "apps/Brask/GeometrieParasolid.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "apps/cad-decoders/shared/GeometrieDecodeurs.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

void TraceBrask(const RunBrask& run, const char* format, ...)
{
    if (!run.trace) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(run.trace, format, args);
    va_end(args);
}

void BoxReset(BoiteParametres& b) { b = BoiteParametres(); }

void BoxAdd(double a, double b, BoiteParametres& boite)
{
    // On an empty box the first point sets both bounds, because the minimum starts above the
    // maximum.
    boite.min[0] = std::min(boite.min[0], a);
    boite.max[0] = std::max(boite.max[0], a);
    BoxAddV(b, boite);
}

void BoxAddV(double b, BoiteParametres& boite)
{
    boite.min[1] = std::min(boite.min[1], b);
    boite.max[1] = std::max(boite.max[1], b);
}

double Dot(const double a[3], const double b[3]) { return vec_ps(a, b); }
double Longueur(const double a[3]) { return vec_len(a); }
double Distance(const double a[3], const double b[3]) { return vec_len1(a, b); }
void Difference(const double a[3], const double b[3], double out[3]) { vec_diff(a, b, out); }
void Vectoriel(const double a[3], const double b[3], double out[3])
{
    // The product is formed apart, so out may be the same array as a or b.
    double r[3];
    vec_pv(a, b, r);
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

namespace {

int Unitaire(double a[3], bool exact, bool defaut)
{
    const double l = vec_len(a);
    // The exact form refuses only a length of 0; the other also refuses short vectors, whose
    // direction is mostly rounding noise.
    if (exact ? l != 0.0 : l >= 0.001) {
        for (int k = 0; k < 3; ++k) a[k] /= l;
        return 0;
    }
    if (defaut) {
        a[0] = 1.0;
        a[1] = a[2] = 0.0;
    }
    return 1;
}

} // namespace

int Normalise(double a[3]) { return Unitaire(a, false, false); }
int NormaliseExact(double a[3]) { return Unitaire(a, true, false); }
int NormaliseDefaut(double a[3]) { return Unitaire(a, false, true); }
int NormaliseExactDefaut(double a[3]) { return Unitaire(a, true, true); }

int PiedSurDroite(const double a[3], const double b[3], const double p[3], double out[3])
{
    double d[3], ap[3];
    vec_diff(a, b, d);
    const double l2 = vec_ps(d, d);
    if (l2 < 0.0001) return 1;
    vec_diff(a, p, ap);
    // t is a fraction of a b and is not clamped, so the foot may lie beyond either end. With a =
    // (0,0,0), b = (10,0,0) and p = (3,4,0), t = 30 / 100 = 0.3 and the foot is (3,0,0).
    const double t = vec_ps(ap, d) / l2;
    for (int k = 0; k < 3; ++k) out[k] = a[k] + t * d[k];
    return 0;
}

std::vector<double> DiscretiseConic(const EntConique& c, double tolerance)
{
    const double r = std::max(vec_len(c.u), vec_len(c.v));
    // A conic read with values no number holds has no points to give.
    bool fini = std::isfinite(c.a1 - c.a0) && std::isfinite(r) && std::isfinite(tolerance);
    for (int i = 0; i < 3; ++i) fini = fini && std::isfinite(c.c[i]);
    if (!fini) return {};
    long n = 3;
    if (r > tolerance) {
        // An arc of angle pas has its chord at most the tolerance away from a circle of radius r.
        // For r = 10 and a tolerance of 0.1, pas is about 0.283, and a full turn gives floor(22.2)
        // + 1 = 23 points.
        const double pas = 2.0 * std::acos((r - tolerance) / r);
        const double compte = pas > 0.0 ? std::floor((c.a1 - c.a0) / pas) + 1.0 : 3.0;
        // A tolerance far below the radius must not make the polyline endless.
        n = long(std::clamp(compte, 3.0, 1e6));
    }
    std::vector<double> points(size_t(3 * n));
    const double pas = (c.a1 - c.a0) / double(n - 1);
    for (long k = 0; k < n; ++k) {
        // The last point takes a1 itself, so rounding in k * pas cannot move the end of the arc.
        const double t = k == n - 1 ? c.a1 : c.a0 + double(k) * pas;
        for (int i = 0; i < 3; ++i) points[size_t(3 * k + i)] = c.c[i] + std::cos(t) * c.u[i] + std::sin(t) * c.v[i];
    }
    return points;
}

int SegmentFoot(const double p[3], const double a[3], const double b[3], double& distance)
{
    double d[3], ap[3];
    vec_diff(a, b, d);
    const double l = vec_len(d);
    // When a and b coincide d stays zero, t is 0 and the distance is the one from p to a.
    NormaliseExact(d);
    vec_diff(a, p, ap);
    const double t = vec_ps(ap, d);
    if (t < -0.001 || t > l + 0.001) return 0;
    double pied[3];
    for (int k = 0; k < 3; ++k) pied[k] = a[k] + t * d[k];
    distance = vec_len1(p, pied);
    return 1;
}

bool PointOnSegment(const double p[3], const double a[3], const double b[3], double foot[3], bool strict)
{
    double d[3], ap[3];
    vec_diff(a, b, d);
    if ((strict ? NormaliseExactDefaut(d) : NormaliseDefaut(d)) != 0) return false;
    vec_diff(a, p, ap);
    const double t = vec_ps(ap, d);
    for (int k = 0; k < 3; ++k) foot[k] = a[k] + t * d[k];
    const double l = vec_len1(a, b);
    if (strict) return t >= 0.0 && t <= l;
    // The margin is 5 % of a segment up to 1 long and 0.1 beyond: a length of 0.4 accepts t from
    // -0.02 to 0.42.
    const double e = l <= 1.0 ? 0.05 * l : 0.1;
    return t >= -e && t <= l + e;
}

void AppendLoop(EntSurfTrimmee& face) { face.boucles.emplace_back(); }

EntArete& AppendEdge(EntBoucle& boucle, uint32_t valeur)
{
    boucle.aretes.emplace_back();
    // The reference points into the loop's edge vector, so another edge appended to the same loop
    // may invalidate it.
    EntArete& a = boucle.aretes.back();
    a.flag = valeur + kAreteIdentifiants;
    return a;
}

void RemoveTwoLoops(EntSurfTrimmee& face, size_t i, size_t j)
{
    if (i == j || i >= face.boucles.size() || j >= face.boucles.size()) return;
    // The higher index goes first; erasing the lower one first would shift the other loop down by
    // one.
    face.boucles.erase(face.boucles.begin() + long(std::max(i, j)));
    face.boucles.erase(face.boucles.begin() + long(std::min(i, j)));
}

EntRef Polyligne(std::vector<double> points)
{
    auto p = std::make_unique<EntPolyligne>();
    p->dimension = 3;
    p->points = std::move(points);
    return EntRef(kEntPolyligne, std::move(p));
}
