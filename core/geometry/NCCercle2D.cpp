/*
 * Intersects two circles of the plane, computing in double and rounding to float only for the
 * results.
 */
#include "core/geometry/NCCercle2D.h"

#include <cmath>

int NCCercle2D::Intersecte(const NCCercle2D& autre, NCVecteur2D& p1, NCVecteur2D& p2) const
{
    const double dx = double(autre.m_centre.x) - m_centre.x;
    const double dy = double(autre.m_centre.y) - m_centre.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double r0 = m_rayon;
    const double r1 = autre.m_rayon;
    // Rejects equal centres, which would divide by zero, circles too far apart and one circle
    // inside the other.
    if (d == 0.0 || d > r0 + r1 || d < std::fabs(r0 - r1)) return 0;
    // a: distance from this centre to the chord's foot along the line of the centres.
    const double a = (r0 * r0 - r1 * r1 + d * d) / (2.0 * d);
    const double h2 = r0 * r0 - a * a;
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    const double ux = dx / d, uy = dy / d;
    const double fx = m_centre.x + a * ux, fy = m_centre.y + a * uy;
    // Radii 5 and 5 with centres (0, 0) and (6, 0) give a = 3, h = 4, hence (3, -4) then (3, 4).
    p1 = NCVecteur2D(float(fx + h * uy), float(fy - h * ux));
    p2 = NCVecteur2D(float(fx - h * uy), float(fy + h * ux));
    return h == 0.0 ? 1 : 2;
}
