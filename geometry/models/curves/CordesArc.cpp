/*
 * Converts a radius and chord tolerance into half a step angle, then a sweep and step into a
 * bounded chord count.
 */
#include "geometry/models/curves/CordesArc.h"

#include <algorithm>
#include <cmath>

double DemiAngleCorde(double rayon, double tolerance)
{
    if (!(rayon > tolerance) || !std::isfinite(rayon)) return 0.0;
    const double resolution = rayon * std::ldexp(1.0, -23);
    const double t = std::max(tolerance, resolution);
    return std::acos(std::clamp((rayon - t) / rayon, -1.0, 1.0));
}

unsigned int NombreCordes(double ouverture, double pas)
{
    const double q = std::fabs(ouverture) / pas;
    if (!(pas > 0.0) || !std::isfinite(q)) return 0;
    // The minimum is taken in double, so the conversion to unsigned stays in range.
    return unsigned(std::min(q, double(kCordesMax)));
}
