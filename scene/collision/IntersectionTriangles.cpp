/*
 * Decides whether two triangles meet by cutting each with the other's plane and comparing the two
 * intervals left on the planes' common line. Plane distances come first, since their signs reject
 * most separated pairs cheaply and tell which vertex stands alone. When all distances of a
 * triangle are zero, control passes to a 2D test in a projection plane. The contact segment is
 * computed separately, from the same distances, and does not itself check that the triangles meet.
 * The functions share no state.
 */
#include "scene/collision/IntersectionTriangles.h"

#include <algorithm>
#include <cmath>

#include "geometry/mesh/NCFacetteCollision.h"

namespace {

const double EPSILON = 1e-6;

inline float Coordonnee(const NCVecteur3D& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The interval of a triangle on the line of the two planes, in the unnormalised form a +
// b·x1·... of the method: false when the triangle lies in the other's plane.
bool Intervalles(float vv0, float vv1, float vv2, float d0, float d1, float d2, float d0d1, float d0d2, float& a,
                 float& b, float& c, float& x0, float& x1)
{
    // The vertex alone on its side is taken as the reference, so x0 and x1 are non-zero with equal
    // signs. The interval ends are a + b/x0 and a + c/x1. With coordinates 0, 4, 2 and distances
    // 1, 1, -1, a = 2, b = 2, c = -2 and x0 = x1 = -2, giving 1 and 3.
    if (d0d1 > 0.0f) {
        a = vv2, b = (vv0 - vv2) * d2, c = (vv1 - vv2) * d2, x0 = d2 - d0, x1 = d2 - d1;
    } else if (d0d2 > 0.0f) {
        a = vv1, b = (vv0 - vv1) * d1, c = (vv2 - vv1) * d1, x0 = d1 - d0, x1 = d1 - d2;
    } else if (d1 * d2 > 0.0f || d0 != 0.0f) {
        // A vertex on the plane with the other two on one side also lands here: b and c are then 0
        // and the interval shrinks to that vertex.
        a = vv0, b = (vv1 - vv0) * d0, c = (vv2 - vv0) * d0, x0 = d0 - d1, x1 = d0 - d2;
    } else if (d1 != 0.0f) {
        a = vv1, b = (vv0 - vv1) * d1, c = (vv2 - vv1) * d1, x0 = d1 - d0, x1 = d1 - d2;
    } else if (d2 != 0.0f) {
        a = vv2, b = (vv0 - vv2) * d2, c = (vv1 - vv2) * d2, x0 = d2 - d0, x1 = d2 - d1;
    } else {
        return false;
    }
    return true;
}

// Signed distances of the three points to the plane (n, d), small ones taken as 0.
void Distances(const NCVecteur3D& n, float d, const NCVecteur3D t[3], float r[3])
{
    for (int i = 0; i < 3; ++i) {
        r[i] = n.ProduitScalaire(t[i]) + d;
        // The normals are not unit length, so the threshold applies to the distance times the
        // normal's length. An exact 0 is what the callers' sign and equality tests rely on.
        if (std::fabs(double(r[i])) < EPSILON) r[i] = 0.0f;
    }
}

// The edge v0-v1 against the edge u0-u1 in the projection plane (i0, i1); touching counts.
bool AretesSeCoupent(float ax, float ay, const NCVecteur3D& v0, const NCVecteur3D& u0, const NCVecteur3D& u1, int i0,
                     int i1)
{
    const float bx = Coordonnee(u0, i0) - Coordonnee(u1, i0), by = Coordonnee(u0, i1) - Coordonnee(u1, i1);
    const float cx = Coordonnee(v0, i0) - Coordonnee(u0, i0), cy = Coordonnee(v0, i1) - Coordonnee(u0, i1);
    // The crossing lies at d/f along the v edge and e/f along the u edge; comparing with f avoids
    // the division. With v from (0,0) to (2,0) and u from (1,-1) to (1,1), f = 4 and d = e = 2:
    // both are cut at their middle. Parallel edges give f = 0 and count as not crossing.
    const float f = ay * bx - ax * by;
    const float d = by * cx - bx * cy;
    if ((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f)) {
        const float e = ax * cy - ay * cx;
        if (f > 0) return e >= 0 && e <= f;
        return e <= 0 && e >= f;
    }
    return false;
}

bool AreteContreTriangle(const NCVecteur3D& v0, const NCVecteur3D& v1, const NCVecteur3D u[3], int i0, int i1)
{
    const float ax = Coordonnee(v1, i0) - Coordonnee(v0, i0), ay = Coordonnee(v1, i1) - Coordonnee(v0, i1);
    return AretesSeCoupent(ax, ay, v0, u[0], u[1], i0, i1) || AretesSeCoupent(ax, ay, v0, u[1], u[2], i0, i1) ||
           AretesSeCoupent(ax, ay, v0, u[2], u[0], i0, i1);
}

// Strictly inside means the same sign against the three edges, whichever way the triangle winds. A
// point on an edge gives 0 and is refused, so the edge tests must come first to catch touching.
bool PointDansTriangle(const NCVecteur3D& p, const NCVecteur3D u[3], int i0, int i1)
{
    float d[3];
    for (int k = 0; k < 3; ++k) {
        const NCVecteur3D& a = u[k];
        const NCVecteur3D& b = u[(k + 1) % 3];
        const float ea = Coordonnee(b, i1) - Coordonnee(a, i1);
        const float eb = -(Coordonnee(b, i0) - Coordonnee(a, i0));
        const float ec = -ea * Coordonnee(a, i0) - eb * Coordonnee(a, i1);
        d[k] = ea * Coordonnee(p, i0) + eb * Coordonnee(p, i1) + ec;
    }
    return d[0] * d[1] > 0.0f && d[0] * d[2] > 0.0f;
}

// The two axes kept when the largest component of the normal is dropped.
void AxesProjection(const NCVecteur3D& n, int& i0, int& i1)
{
    // The projected area is proportional to the dropped component, so dropping the largest keeps a
    // triangle from collapsing to a line. A normal (0, 0, 5) keeps x and y.
    const float a0 = std::fabs(n.x), a1 = std::fabs(n.y), a2 = std::fabs(n.z);
    if (a0 > a1) {
        if (a0 > a2)
            i0 = 1, i1 = 2;
        else
            i0 = 0, i1 = 1;
    } else {
        if (a2 > a1)
            i0 = 0, i1 = 1;
        else
            i0 = 0, i1 = 2;
    }
}

// The part of a triangle's outline on the other's plane (distances d): the ends of the
// segment where it crosses the plane; false when it does not reach it.
bool SegmentSurPlan(const NCVecteur3D t[3], const float d[3], NCVecteur3D& a, NCVecteur3D& b)
{
    NCVecteur3D points[3];
    int n = 0;
    for (int i = 0; i < 3 && n < 3; ++i) {
        const int j = (i + 1) % 3;
        if (d[i] == 0.0f) points[n++] = t[i];
        // Strict signs keep a vertex on the plane from being added again by its edges. Distances 1
        // and -3 give s = 0.25, a quarter of the way from t[i].
        if ((d[i] < 0.0f && d[j] > 0.0f) || (d[i] > 0.0f && d[j] < 0.0f)) {
            const float s = d[i] / (d[i] - d[j]);
            points[n++] = t[i] + (t[j] - t[i]) * s;
        }
    }
    if (n == 0) return false;
    a = points[0];
    // A triangle that touches the plane at one vertex gives a segment of zero length.
    b = n > 1 ? points[1] : points[0];
    return true;
}

} // namespace

int IntersecteTrianglesCoplanaires(const NCVecteur3D& n, const NCVecteur3D t1[3], const NCVecteur3D t2[3])
{
    int i0, i1;
    AxesProjection(n, i0, i1);
    for (int k = 0; k < 3; ++k)
        if (AreteContreTriangle(t1[k], t1[(k + 1) % 3], t2, i0, i1)) return 1;
    // With no edges crossing, the triangles are either apart or one holds the other whole, so one
    // vertex of each is enough.
    if (PointDansTriangle(t1[0], t2, i0, i1)) return 1;
    if (PointDansTriangle(t2[0], t1, i0, i1)) return 1;
    return 0;
}

int IntersecteTriangles(const NCVecteur3D t1[3], const NCVecteur3D t2[3])
{
    const NCVecteur3D n1 = (t1[1] - t1[0]).ProduitVectoriel(t1[2] - t1[0]);
    const NCVecteur3D n2 = (t2[1] - t2[0]).ProduitVectoriel(t2[2] - t2[0]);
    return IntersecteTrianglesPlans(t1, n1, -n1.ProduitScalaire(t1[0]), t2, n2, -n2.ProduitScalaire(t2[0]));
}

int IntersecteTrianglesPlans(const NCVecteur3D t1[3], const NCVecteur3D& n1, float d1, const NCVecteur3D t2[3],
                             const NCVecteur3D& n2, float d2)
{
    float du[3];
    Distances(n1, d1, t2, du);
    const float du0du1 = du[0] * du[1], du0du2 = du[0] * du[2];
    // Two positive products mean three non-zero distances of one sign. A vertex on the plane makes
    // a product 0 and lets the test go on.
    if (du0du1 > 0.0f && du0du2 > 0.0f) return 0;

    float dv[3];
    Distances(n2, d2, t1, dv);
    const float dv0dv1 = dv[0] * dv[1], dv0dv2 = dv[0] * dv[2];
    if (dv0dv1 > 0.0f && dv0dv2 > 0.0f) return 0;

    // D runs along the common line. Its largest component picks the coordinate that stands for
    // position on it, which keeps the order of points without a full projection.
    const NCVecteur3D D = n1.ProduitVectoriel(n2);
    int indice = 0;
    float maximum = std::fabs(D.x);
    if (std::fabs(D.y) > maximum) maximum = std::fabs(D.y), indice = 1;
    if (std::fabs(D.z) > maximum) indice = 2;
    const float vp[3] = {Coordonnee(t1[0], indice), Coordonnee(t1[1], indice), Coordonnee(t1[2], indice)};
    const float up[3] = {Coordonnee(t2[0], indice), Coordonnee(t2[1], indice), Coordonnee(t2[2], indice)};

    float a, b, c, x0, x1, d, e, f, y0, y1;
    if (!Intervalles(vp[0], vp[1], vp[2], dv[0], dv[1], dv[2], dv0dv1, dv0dv2, a, b, c, x0, x1))
        return IntersecteTrianglesCoplanaires(n1, t1, t2);
    if (!Intervalles(up[0], up[1], up[2], du[0], du[1], du[2], du0du1, du0du2, d, e, f, y0, y1))
        return IntersecteTrianglesCoplanaires(n1, t1, t2);

    // Both intervals are multiplied by the same positive xxyy, which removes the divisions and
    // keeps their order. The ends 1 and 3 above, with xx = 4 and yy = 1, become 4 and 12.
    const float xx = x0 * x1, yy = y0 * y1, xxyy = xx * yy;
    float tmp = a * xxyy;
    float i1[2] = {tmp + b * x1 * yy, tmp + c * x0 * yy};
    tmp = d * xxyy;
    float i2[2] = {tmp + e * xx * y1, tmp + f * xx * y0};
    if (i1[0] > i1[1]) std::swap(i1[0], i1[1]);
    if (i2[0] > i2[1]) std::swap(i2[0], i2[1]);
    // Strict comparisons make intervals that share just an end count as meeting.
    if (i1[1] < i2[0] || i2[1] < i1[0]) return 0;
    return 1;
}

void SegmentContact(const NCVecteur3D t1[3], const NCVecteur3D t2[3], NCVecteur3D& a, NCVecteur3D& b)
{
    const NCVecteur3D n1 = (t1[1] - t1[0]).ProduitVectoriel(t1[2] - t1[0]);
    const NCVecteur3D n2 = (t2[1] - t2[0]).ProduitVectoriel(t2[2] - t2[0]);
    float du[3], dv[3];
    Distances(n1, -n1.ProduitScalaire(t1[0]), t2, du);
    Distances(n2, -n2.ProduitScalaire(t2[0]), t1, dv);
    const NCVecteur3D D = n1.ProduitVectoriel(n2);
    NCVecteur3D a1, b1, a2, b2;
    // Parallel planes have no common line, so D vanishes and positions along it would mean
    // nothing.
    if (D.Norme() > 1e-12f && SegmentSurPlan(t1, dv, a1, b1) && SegmentSurPlan(t2, du, a2, b2)) {
        // Both segments lie on the line of the two planes: their overlap is the contact.
        float s[4] = {D.ProduitScalaire(a1), D.ProduitScalaire(b1), D.ProduitScalaire(a2), D.ProduitScalaire(b2)};
        if (s[0] > s[1]) std::swap(a1, b1), std::swap(s[0], s[1]);
        if (s[2] > s[3]) std::swap(a2, b2), std::swap(s[2], s[3]);
        // The overlap runs from the later start to the earlier end: spans [1, 5] and [3, 8] give
        // a2 at 3 and b1 at 5.
        a = s[0] >= s[2] ? a1 : a2;
        b = s[1] <= s[3] ? b1 : b2;
        return;
    }
    a = (t1[0] + t1[1] + t1[2]) * (1.0f / 3.0f);
    b = (t2[0] + t2[1] + t2[2]) * (1.0f / 3.0f);
}

bool IntervalleFacetteDroite(const NCVecteur3D& O, const NCVecteur3D& U, const NCVecteur3D& V,
                             const NCFacetteCollision& facette, float intervalle[2])
{
    const UINT n = facette.GetNombre();
    float u[4], v[4];
    for (UINT i = 0; i < n && i < 4; ++i) {
        // u is the position along the line and v the offset across it, both from O; u is a true
        // distance only when U has unit length.
        u[i] = U.ProduitScalaire(facette.Point(i) - O);
        v[i] = V.ProduitScalaire(facette.Point(i) - O);
    }
    float croisements[4];
    int nombre = 0;
    for (UINT i = 0; i < n && i < 4; ++i) {
        const UINT j = i == 0 ? n - 1 : i - 1;
        // An edge nearly parallel to the line would divide by almost 0.
        if (std::fabs(v[j] - v[i]) < 1e-4f) continue;
        const float s = -v[i] / (v[j] - v[i]);
        // The slack keeps a line through a vertex from slipping between two edges. A vertex
        // counted twice does not change the minimum or maximum.
        if (s < -1e-4f || s > 1.0f + 1e-4f) continue;
        croisements[nombre++] = u[i] + s * (u[j] - u[i]);
    }
    // The interval is left unwritten here, so callers must read it only after false.
    if (nombre == 0) return true;
    intervalle[0] = *std::min_element(croisements, croisements + nombre);
    intervalle[1] = *std::max_element(croisements, croisements + nombre);
    return false;
}
