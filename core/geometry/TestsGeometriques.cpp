/*
 * Computes triangle normals, feet and distances of points on segments, nearest points of polygons,
 * and intersections of segments, lines, circles and boxes. The functions share no state but build
 * on one another: the polygon search uses the triangle normal and the segment foot, and the
 * segment intersection uses the foot when a segment has no length and the point distance when the
 * two are parallel. A non-zero result of Normalise marks a vector too short to give a direction.
 */
#include "core/geometry/TestsGeometriques.h"

#include <cmath>
#include <utility>

namespace {

// Unit (p2 - p1) x (p3 - p2); false and (1, 0, 0) when shorter than 0.001.
bool NormaleTriangle(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, NCVecteur3D& n)
{
    n = (p2 - p1).ProduitVectoriel(p3 - p2);
    return n.Normalise() == 0;
}

// Marks of the parallel case: the points of one segment lying within tol of the other.
int IntersectionParalleles(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c, const NCVecteur3D& d,
                           NCVecteur3D out[2], int mode, float tol)
{
    // The order a, b, c, d decides which two points are reported when more are marked; identical
    // segments give a and b. With AB from x = 0 to 10 and CD from x = 4 to 20 on one line, b and c
    // are marked and the result is 4.
    const NCVecteur3D* candidats[4] = {&a, &b, &c, &d};
    const bool marque[4] = {
        DistancePointSegment(a, c, d, mode) < tol,
        DistancePointSegment(b, c, d, mode) < tol,
        DistancePointSegment(c, a, b, mode) < tol,
        DistancePointSegment(d, a, b, mode) < tol,
    };
    int n = 0;
    for (int i = 0; i < 4 && n < 2; ++i) {
        if (!marque[i]) continue;
        out[n] = *candidats[i];
        ++n;
    }
    if (n == 0) return 0;
    return n == 1 ? 3 : 4;
}

} // namespace

NCVecteur3D NormalePlan(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3)
{
    NCVecteur3D n;
    NormaleTriangle(p1, p2, p3, n);
    return n;
}

void CalculeNormale(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, NCVecteur3D& n)
{
    // Built in a local first, so n may be the same object as one of the input points.
    NCVecteur3D r;
    NormaleTriangle(p1, p2, p3, r);
    n.Set(r.x, r.y, r.z);
}

void CalculeNormale4(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, const NCVecteur3D& p4,
                     NCVecteur3D& n)
{
    NCVecteur3D r;
    // The second try helps when p3 lies on the line p1 p2 or repeats a point, as a four-cornered
    // face with a collapsed edge does.
    if (!NormaleTriangle(p1, p2, p3, r)) NormaleTriangle(p1, p2, p4, r);
    n.Set(r.x, r.y, r.z);
}

bool ProjettePointSegment(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b, NCVecteur3D& out,
                          bool strict)
{
    NCVecteur3D u = b - a;
    const int r = strict ? u.NormaliseNonNul() : u.Normalise();
    if (r != 0) return false;
    // u has unit length, so t is a length measured from a. out is written before the range test,
    // so a false result can still carry a foot lying beyond the ends.
    const float t = (p - a).ProduitScalaire(u);
    out = a + u * t;
    const float l = (b - a).Norme();
    if (strict) return 0.0f <= t && t <= l;
    // A segment of length 10 accepts t from -0.1 to 10.1, one of length 0.5 from -0.025 to 0.525;
    // scaling the margin keeps it small beside short segments.
    const float marge = (l > 1.0f) ? 0.1f : 0.05f * l;
    return -marge <= t && t <= l + marge;
}

float DistancePointSegment(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b, int mode)
{
    const NCVecteur3D d = b - a;
    const float l = d.Norme();
    const NCVecteur3D va = a - p;
    const NCVecteur3D vb = b - p;
    const float da = va.Norme();
    const float db = vb.Norme();
    const float extremite = (da < db) ? da : db;
    if (l <= 1e-5f) return extremite;

    const NCVecteur3D u = d * (1.0f / l);
    // The cross product with a unit vector has the length of the perpendicular. In mode 1 it
    // counts only if the ends lie on opposite sides of the foot: with AB from (0, 0) to (10, 0),
    // the point (3, 4) gives 4, while (13, 4) gives 5, its distance to b.
    const float h = va.ProduitVectoriel(u).Norme();
    if (mode == 0) return h;
    if (mode != 1) return extremite;
    const float sa = (va.ProduitScalaire(u) > 0.0f) ? 1.0f : -1.0f;
    const float sb = (vb.ProduitScalaire(u) > 0.0f) ? 1.0f : -1.0f;
    return (sa != sb) ? h : extremite;
}

void PointPlusProchePolygone(const NCVecteur3D& p, unsigned int n, const NCVecteur3D* const* sommets, NCVecteur3D& out)
{
    if (n < 3 || sommets == nullptr) return;
    NCVecteur3D normale;
    NormaleTriangle(*sommets[0], *sommets[1], *sommets[2], normale);
    const NCVecteur3D q = p - normale * (p - *sommets[0]).ProduitScalaire(normale);
    out = q;

    bool dedans = true;
    for (unsigned int i = 0; i < n && dedans; ++i) {
        const NCVecteur3D& s = *sommets[i];
        const NCVecteur3D& precedent = *sommets[(i == 0) ? n - 1 : i - 1];
        const NCVecteur3D& suivant = *sommets[(i + 1 == n) ? 0 : i + 1];
        const NCVecteur3D e1 = precedent - s;
        const NCVecteur3D e2 = suivant - s;
        const NCVecteur3D w = q - s;
        // For a point between the two edges of a convex corner both cross products point the same
        // way and the product is positive. The wedge opposite the corner passes too, and it is the
        // other corners that reject it, hence the walk round the whole outline.
        if (e1.ProduitVectoriel(w).ProduitScalaire(w.ProduitVectoriel(e2)) < 0.0f) dedans = false;
    }
    if (dedans) return;

    // out already holds the foot on the plane, and a candidate must be nearer than 1e6 to replace
    // it. Vertices are tried beside the edges because an edge whose foot falls past its ends
    // offers nothing.
    float meilleur = 1e6f;
    for (unsigned int j = 0; j < n; ++j) {
        const NCVecteur3D& s = *sommets[j];
        const NCVecteur3D& suivant = *sommets[(j + 1 == n) ? 0 : j + 1];
        NCVecteur3D pied;
        if (ProjettePointSegment(p, s, suivant, pied, false)) {
            const float dist = (p - pied).Norme();
            if (dist < meilleur) {
                meilleur = dist;
                out = pied;
            }
        }
        const float distSommet = (p - s).Norme();
        if (distSommet < meilleur) {
            meilleur = distSommet;
            out = s;
        }
    }
}

int IntersecteSegments(NCVecteur3D a, NCVecteur3D b, NCVecteur3D c, NCVecteur3D d, NCVecteur3D out[2], int borneAB,
                       int borneCD, float tol)
{
    const float tolN = (tol < 0.001f) ? tol : 0.001f;
    out[0].Set(0.0f, 0.0f, 0.0f);
    out[1].Set(0.0f, 0.0f, 0.0f);

    NCVecteur3D u = b - a;
    if (u.Normalise() != 0) {
        out[0] = a;
        const bool r = ProjettePointSegment(a, c, d, out[1], false);
        if (r && borneCD == 1 && (c - out[1]).ProduitScalaire(d - out[1]) > tolN) return 0;
        return 3;
    }
    NCVecteur3D v = d - c;
    if (v.Normalise() != 0) {
        out[1] = c;
        const bool r = ProjettePointSegment(c, a, b, out[0], false);
        if (r && borneAB == 1 && (a - out[0]).ProduitScalaire(b - out[0]) > tolN) return 0;
        return 3;
    }

    // u and v are unit vectors, so the length of uv is the sine of their angle; below tolN, at
    // most 0.001, the lines count as parallel.
    const NCVecteur3D uv = u.ProduitVectoriel(v);
    // The second segment's flag serves as the distance mode of all four tests.
    if (uv.ProduitScalaire(uv) < tolN * tolN) return IntersectionParalleles(a, b, c, d, out, borneCD, tol);

    NCVecteur3D normale = uv;
    if (normale.Normalise() != 0) return 0;
    // m is square to AB and leans the way v points, so hD - hC is positive and needs no absolute
    // value. CD crosses AB where the height along m is zero: a = (0, 0, 0), b = (10, 0, 0), c =
    // (4, -2, 3), d = (4, 6, 3) give heights -2 and 6, t = 0.25, and the points (4, 0, 0) and (4,
    // 0, 3).
    const NCVecteur3D m = normale.ProduitVectoriel(u);
    const float hC = (c - a).ProduitScalaire(m);
    const float hD = (d - a).ProduitScalaire(m);
    const float sC = (c - a).ProduitScalaire(u);
    const float sD = (d - a).ProduitScalaire(u);
    if (hD - hC < tolN) return 0;

    const float t = -hC / (hD - hC);
    out[1] = c * (1.0f - t) + d * t;
    const float s = sC + t * (sD - sC);
    out[0] = a + u * s;

    // Both ends seen in the same direction from the point put it outside the segment; a point
    // within 1e-4 of an end is accepted before that sign matters.
    if (borneAB == 1) {
        const NCVecteur3D ea = a - out[0];
        const NCVecteur3D eb = b - out[0];
        if (ea.NormeInfinie() >= 1e-4f && eb.NormeInfinie() >= 1e-4f && ea.ProduitScalaire(eb) > 0.0f) return 0;
    }
    if (borneCD == 1) {
        const NCVecteur3D ec = c - out[1];
        const NCVecteur3D ed = d - out[1];
        if (ec.NormeInfinie() >= 1e-4f && ed.NormeInfinie() >= 1e-4f && ec.ProduitScalaire(ed) > 0.0f) return 0;
    }
    return ((out[0] - out[1]).Norme() < tol) ? 2 : 3;
}

bool IntersecteDroitesXY(NCVecteur3D a, NCVecteur3D u, NCVecteur3D b, NCVecteur3D v, NCVecteur3D& out)
{
    const NCVecteur3D d = b - a;
    const float det = u.x * v.y - v.x * u.y;
    // Written as a negated comparison so that a NaN determinant is refused too. The determinant
    // grows with the lengths of u and v, so the limit is a pure angle only for unit directions.
    if (!(std::fabs(det) >= 0.001f)) return false;
    const float t = (v.y * d.x - v.x * d.y) / det;
    out = a + u * t;
    return true;
}

bool IntersecteDroiteCercle2D(const NCVecteur2D& p, const NCVecteur2D& d, const NCVecteur2D& c, float r,
                              NCVecteur2D out[2])
{
    const NCVecteur2D n(-d.y, d.x);
    // h is the signed distance of the line from the centre. With p = (0, 3), d = (1, 0), c = (0,
    // 0) and r = 5, h is 3, the half chord is 4, and the points are (4, 3) then (-4, 3), the one
    // further along d first.
    const float h = n.ProduitScalaire(p - c);
    const NCVecteur2D pied = (h == 0.0f) ? c : c + n * h;
    const float ah = std::fabs(h);
    if (ah - 1e-5f < r) {
        // h may exceed r by up to 1e-5 here; the absolute value keeps the root real.
        const float k = std::sqrt(std::fabs(r * r - h * h));
        if (k == 0.0f) {
            out[0] = pied;
            out[1] = pied;
        } else {
            out[0] = pied + d * k;
            out[1] = pied - d * k;
        }
        return true;
    }
    if (ah - 0.001f < r) {
        out[0] = pied;
        out[1] = pied;
        return true;
    }
    return false;
}

bool CoupeIntervalleBoite(const float* o, const float* d, const float* min, const float* max, int axes, float& t0,
                          float& t1, float parallele)
{
    // t0 and t1 must hold the caller's range on entry, and may already be narrowed when the result
    // is false. From 0 to 100, the line (0, 5) + t.(1, 0) against the box (2, 0) to (4, 10) ends
    // as 2 to 4. An interval shrunk to one value still counts as a hit.
    for (int a = 0; a < axes && a < 3; ++a) {
        if (std::fabs(d[a]) < parallele) {
            if (o[a] < min[a] || o[a] > max[a]) return false;
            continue;
        }
        float ta = (min[a] - o[a]) / d[a], tb = (max[a] - o[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        if (ta > t0) t0 = ta;
        if (tb < t1) t1 = tb;
        if (t0 > t1) return false;
    }
    return true;
}
