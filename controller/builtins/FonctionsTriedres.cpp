// The trihedron built-ins and CALPTCIR.
#include "controller/builtins/FonctionsTriedres.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeuxPi = 6.283185307179586;

NCPointEspace Moins(const NCPointEspace& a, const NCPointEspace& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Scalaire(const NCPointEspace& a, const NCPointEspace& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norme(const NCPointEspace& a) { return std::sqrt(Scalaire(a, a)); }
NCPointEspace Vectoriel(const NCPointEspace& a, const NCPointEspace& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
NCPointEspace Unitaire(const NCPointEspace& a)
{
    const double l = Norme(a);
    return l > 0.0 ? NCPointEspace{a[0] / l, a[1] / l, a[2] / l} : a;
}

} // namespace

int CalculePointsCercle(const NCPointEspace& s, const NCPointEspace& c, const NCPointEspace& e, const NCPointEspace& n,
                        double tolerance, int maximum, std::vector<NCPointEspace>& points)
{
    points.clear();
    const double r1 = Norme(Moins(s, c)), r2 = Norme(Moins(e, c));
    if (std::fabs(r1 - r2) > 0.0001) return 0;
    const double r = (r1 + r2) / 2.0;
    if (r <= 0.0) return 0;
    const NCPointEspace x = Unitaire(Moins(s, c));
    const NCPointEspace z = Unitaire(n);
    const NCPointEspace y = Vectoriel(z, x);
    const NCPointEspace ec = Moins(e, c);
    double theta = std::atan2(Scalaire(ec, y), Scalaire(ec, x));
    if (theta < 0.0) theta += kDeuxPi;
    if (std::fabs(theta) < 0.0001) theta = kDeuxPi;
    // The step angle of a chord within the tolerance; a tolerance of nothing (or of more
    // than the diameter) takes the most points, or the fewest.
    const double pas = 2.0 * std::acos(std::clamp((r - tolerance) / r, -1.0, 1.0));
    int nombre = pas > 0.0 ? int(std::min(std::fabs(theta / pas), 1e9)) : maximum;
    nombre = std::max(nombre, 2);
    nombre = std::min(nombre, maximum);
    if (nombre < 1) return 0;
    points.resize(size_t(nombre));
    points[0] = s;
    for (int k = 2; k < nombre; ++k) {
        const double phi = (k - 1) * theta / (nombre - 1);
        const double a = r * std::cos(phi), b = r * std::sin(phi);
        for (int i = 0; i < 3; ++i)
            points[size_t(k - 1)][size_t(i)] = c[size_t(i)] + a * x[size_t(i)] + b * y[size_t(i)];
    }
    if (nombre > 1) points[size_t(nombre - 1)] = e;
    return nombre;
}
