/*
 * Decides whether a triangle meets an axis-aligned box and whether two triangles meet. The box
 * test, in float, moves the triangle into the box's frame and tries thirteen axes, ending at the
 * first that separates them; mere contact counts as overlap. The triangle test, in double, first
 * checks each triangle against the other's plane, then compares the intervals the two cut on the
 * planes' common line. Triangles lying in one plane go to a 2-D test of edges and containment
 * instead. Nothing is kept between calls.
 */
#include "geometry/polyhedra/ChevauchementsTriangles.h"

#include <cmath>

namespace {

inline void Soustrait(float r[3], const float a[3], const float b[3])
{
    r[0] = a[0] - b[0];
    r[1] = a[1] - b[1];
    r[2] = a[2] - b[2];
}

// r must not be a or b: its first components are written while the operands are still being read.
inline void Croise(float r[3], const float a[3], const float b[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

inline float Scalaire(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Two projections of the triangle on one axis against the box radius on it.
inline bool Separe(float pa, float pb, float rayon)
{
    const float mini = pa < pb ? pa : pb;
    const float maxi = pa < pb ? pb : pa;
    return mini > rayon || maxi < -rayon;
}

// Axes box-x cross edge (a = edge z, b = edge y): projections a.vy - b.vz.
inline bool SepareX(float a, float b, float fa, float fb, const float va[3], const float vb[3], const float h[3])
{
    return Separe(a * va[1] - b * va[2], a * vb[1] - b * vb[2], fa * h[1] + fb * h[2]);
}

// Axes box-y cross edge (a = edge z, b = edge x): projections -a.vx + b.vz.
inline bool SepareY(float a, float b, float fa, float fb, const float va[3], const float vb[3], const float h[3])
{
    return Separe(-a * va[0] + b * va[2], -a * vb[0] + b * vb[2], fa * h[0] + fb * h[2]);
}

// Axes box-z cross edge (a = edge y, b = edge x): projections a.vx - b.vy.
inline bool SepareZ(float a, float b, float fa, float fb, const float va[3], const float vb[3], const float h[3])
{
    return Separe(a * va[0] - b * va[1], a * vb[0] - b * vb[1], fa * h[0] + fb * h[1]);
}

inline void Min3Max3(float a, float b, float c, float& mini, float& maxi)
{
    mini = maxi = a;
    if (b < mini) mini = b;
    if (b > maxi) maxi = b;
    if (c < mini) mini = c;
    if (c > maxi) maxi = c;
}

inline void SoustraitD(double r[3], const double a[3], const double b[3])
{
    r[0] = a[0] - b[0];
    r[1] = a[1] - b[1];
    r[2] = a[2] - b[2];
}

inline void CroiseD(double r[3], const double a[3], const double b[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

inline double ScalaireD(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Compared with a distance multiplied by the length of the normal, which is never brought to unit
// length: that factor is twice the triangle's area.
constexpr double EpsilonCoplanaire = 1e-6;

// Snapping to exactly 0 sends a vertex almost in the plane to the zero cases of CalculeIntervalle.
// It also keeps the product of two remaining values near 1e-12 or above, so its sign is not lost
// to underflow.
inline double Arrondit(double d) { return std::fabs(d) < EpsilonCoplanaire ? 0.0 : d; }

// The division-free interval of one triangle on the intersection line: the triangle
// crosses the other plane between the point a + b/x0 and a + c/x1. False when the
// three distances are zero (coplanar triangles).
struct Intervalle {
    double a = 0.0, b = 0.0, c = 0.0, x0 = 0.0, x1 = 0.0;
};

// Finds the vertex alone on its side of the plane and takes the two edges leaving it. With vv = 0,
// 4, 2 and d = 1, 1, -1, vertex 2 is alone: a = 2, b = 2, c = -2, x0 = x1 = -2, so the interval
// runs from 2 - 1 = 1 to 2 + 1 = 3. In each branch x0 and x1 are nonzero and of one sign.
bool CalculeIntervalle(double vv0, double vv1, double vv2, double d0, double d1, double d2, double d0d1, double d0d2,
                       Intervalle& r)
{
    if (d0d1 > 0.0) {
        // d0 and d1 on one side, d2 on the other or on the plane.
        r = {vv2, (vv0 - vv2) * d2, (vv1 - vv2) * d2, d2 - d0, d2 - d1};
    } else if (d0d2 > 0.0) {
        r = {vv1, (vv0 - vv1) * d1, (vv2 - vv1) * d1, d1 - d0, d1 - d2};
    } else if (d1 * d2 > 0.0 || d0 != 0.0) {
        r = {vv0, (vv1 - vv0) * d0, (vv2 - vv0) * d0, d0 - d1, d0 - d2};
    } else if (d1 != 0.0) {
        // Here d0 is 0 and d1, d2 are not on one side: x0 equals d1, so the first end is vv0
        // itself.
        r = {vv1, (vv0 - vv1) * d1, (vv2 - vv1) * d1, d1 - d0, d1 - d2};
    } else if (d2 != 0.0) {
        // Only d2 is off the plane: the ends are vv0 and vv1, the edge lying in it.
        r = {vv2, (vv0 - vv2) * d2, (vv1 - vv2) * d2, d2 - d0, d2 - d1};
    } else {
        return false;
    }
    return true;
}

inline void Trie(double i[2])
{
    if (i[0] > i[1]) {
        const double t = i[0];
        i[0] = i[1];
        i[1] = t;
    }
}

// The 2-D test of the edge v0 v1 (direction ax, ay) against the edge u0 u1.
bool AreteContreArete(double ax, double ay, const double v0[3], const double u0[3], const double u1[3], int i0, int i1)
{
    const double bx = u0[i0] - u1[i0];
    const double by = u0[i1] - u1[i1];
    const double cx = v0[i0] - u0[i0];
    const double cy = v0[i1] - u0[i1];
    // The edges cross at d/f along v0 v1 and e/f along u0 u1; both must lie in [0, 1], checked
    // without dividing, hence the two signs of f. For (0,0)-(2,2) against (0,2)-(2,0), f = -8 and
    // d = e = -4: they cross at their middles. Parallel edges give f = 0 and are refused.
    const double f = ay * bx - ax * by;
    const double d = by * cx - bx * cy;
    if (!((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f))) return false;
    const double e = ax * cy - ay * cx;
    if (f > 0) return e >= 0 && e <= f;
    return e <= 0 && e >= f;
}

bool AreteContreTriangle(const double v0[3], const double v1[3], const double u0[3], const double u1[3],
                         const double u2[3], int i0, int i1)
{
    const double ax = v1[i0] - v0[i0];
    const double ay = v1[i1] - v0[i1];
    return AreteContreArete(ax, ay, v0, u0, u1, i0, i1) || AreteContreArete(ax, ay, v0, u1, u2, i0, i1) ||
           AreteContreArete(ax, ay, v0, u2, u0, i0, i1);
}

// Signed side of v against the 2-D line through a and b.
inline double Cote(const double v[3], const double a[3], const double b[3], int i0, int i1)
{
    const double ea = b[i1] - a[i1];
    const double eb = -(b[i0] - a[i0]);
    const double ec = -ea * a[i0] - eb * a[i1];
    return ea * v[i0] + eb * v[i1] + ec;
}

bool PointDansTriangle(const double v[3], const double u0[3], const double u1[3], const double u2[3], int i0, int i1)
{
    const double d0 = Cote(v, u0, u1, i0, i1);
    const double d1 = Cote(v, u1, u2, i0, i1);
    const double d2 = Cote(v, u2, u0, i0, i1);
    // Equal signs suffice, so either winding of the triangle works. A point on an edge gives a 0
    // and is not inside.
    return d0 * d1 > 0.0 && d0 * d2 > 0.0;
}

} // namespace

int ChevauchementPlanBoite(const float n[3], float d, const float h[3])
{
    float vmin[3];
    float vmax[3];
    for (int q = 0; q < 3; ++q) {
        // vmin is the corner furthest against the normal, vmax the one furthest along it; the
        // plane cuts the box when they are not strictly on one side. With n = (0,0,1) and h =
        // (1,1,1), d = -2 gives -3 and -1, a miss, while d = -1 gives -2 and 0, a contact that
        // counts.
        if (n[q] > 0.0f) {
            vmin[q] = -h[q];
            vmax[q] = h[q];
        } else {
            vmin[q] = h[q];
            vmax[q] = -h[q];
        }
    }
    if (Scalaire(n, vmin) + d > 0.0f) return 0;
    if (Scalaire(n, vmax) + d >= 0.0f) return 1;
    return 0;
}

int ChevauchementTriangleBoite(const float c[3], const float h[3], const float p0[3], const float p1[3],
                               const float p2[3])
{
    float v0[3], v1[3], v2[3];
    // With the box centred on the origin, its projection on an axis is [-radius, radius], which
    // Separe relies on.
    Soustrait(v0, p0, c);
    Soustrait(v1, p1, c);
    Soustrait(v2, p2, c);
    float e0[3], e1[3], e2[3];
    Soustrait(e0, v1, v0);
    Soustrait(e1, v2, v1);
    Soustrait(e2, v0, v2);

    // The nine axes box axis x triangle edge.
    float fx = std::fabs(e0[0]), fy = std::fabs(e0[1]), fz = std::fabs(e0[2]);
    // Both ends of an edge project to the same value on an axis perpendicular to it, so two
    // vertices are enough: one end and the opposite vertex. The pair passed must change with the
    // edge.
    if (SepareX(e0[2], e0[1], fz, fy, v0, v2, h)) return 0;
    if (SepareY(e0[2], e0[0], fz, fx, v0, v2, h)) return 0;
    if (SepareZ(e0[1], e0[0], fy, fx, v1, v2, h)) return 0;

    fx = std::fabs(e1[0]), fy = std::fabs(e1[1]), fz = std::fabs(e1[2]);
    if (SepareX(e1[2], e1[1], fz, fy, v0, v2, h)) return 0;
    if (SepareY(e1[2], e1[0], fz, fx, v0, v2, h)) return 0;
    if (SepareZ(e1[1], e1[0], fy, fx, v0, v1, h)) return 0;

    fx = std::fabs(e2[0]), fy = std::fabs(e2[1]), fz = std::fabs(e2[2]);
    if (SepareX(e2[2], e2[1], fz, fy, v0, v1, h)) return 0;
    if (SepareY(e2[2], e2[0], fz, fx, v0, v1, h)) return 0;
    if (SepareZ(e2[1], e2[0], fy, fx, v1, v2, h)) return 0;

    // The three box axes.
    float mini = 0.0f, maxi = 0.0f;
    for (int q = 0; q < 3; ++q) {
        Min3Max3(v0[q], v1[q], v2[q], mini, maxi);
        if (mini > h[q] || maxi < -h[q]) return 0;
    }

    // The triangle's plane.
    float normale[3];
    // A zero normal, from a triangle without area, gives d = 0 and passes this step: the earlier
    // axes alone decide.
    Croise(normale, e0, e1);
    const float d = -Scalaire(normale, v0);
    return ChevauchementPlanBoite(normale, d, h);
}

int IntersectionTrianglesCoplanaires(const double n[3], const double p0[3], const double p1[3], const double p2[3],
                                     const double q0[3], const double q1[3], const double q2[3])
{
    const double ax = std::fabs(n[0]);
    const double ay = std::fabs(n[1]);
    const double az = std::fabs(n[2]);
    int i0 = 0;
    int i1 = 1;
    // Drops the coordinate where the normal is largest, so that the projected triangles keep the
    // most area: n = (5,1,2) keeps y and z, n = (0,-3,1) keeps x and z.
    if (ax > ay) {
        if (ax > az) {
            i0 = 1;
            i1 = 2;
        }
    } else if (!(az > ay)) {
        i1 = 2;
    }

    if (AreteContreTriangle(p0, p1, q0, q1, q2, i0, i1)) return 1;
    if (AreteContreTriangle(p1, p2, q0, q1, q2, i0, i1)) return 1;
    if (AreteContreTriangle(p2, p0, q0, q1, q2, i0, i1)) return 1;
    // When no edges cross, one triangle can only hold the other whole, so one vertex of each is
    // enough.
    if (PointDansTriangle(p0, q0, q1, q2, i0, i1)) return 1;
    if (PointDansTriangle(q0, p0, p1, p2, i0, i1)) return 1;
    return 0;
}

// i1 and i2 are written only when the interval comparison is reached; a return by the planes or
// the coplanar test leaves them untouched.
int IntersectionTriangles(const double p0[3], const double p1[3], const double p2[3], const double q0[3],
                          const double q1[3], const double q2[3], double i1[2], double i2[2])
{
    double e1[3], e2[3];
    double n1[3], n2[3];

    // Plane of the first triangle and the distances of the second to it.
    SoustraitD(e1, p1, p0);
    SoustraitD(e2, p2, p0);
    CroiseD(n1, e1, e2);
    const double d1 = -ScalaireD(n1, p0);
    const double du0 = Arrondit(ScalaireD(n1, q0) + d1);
    const double du1 = Arrondit(ScalaireD(n1, q1) + d1);
    const double du2 = Arrondit(ScalaireD(n1, q2) + d1);
    const double du0du1 = du0 * du1;
    const double du0du2 = du0 * du2;
    // Both products positive means three distances of one sign, so no contact. A zero distance
    // makes a product 0 and the test goes on.
    if (du0du1 > 0.0 && du0du2 > 0.0) return 0;

    // Plane of the second triangle and the distances of the first to it.
    SoustraitD(e1, q1, q0);
    SoustraitD(e2, q2, q0);
    CroiseD(n2, e1, e2);
    const double d2 = -ScalaireD(n2, q0);
    const double dv0 = Arrondit(ScalaireD(n2, p0) + d2);
    const double dv1 = Arrondit(ScalaireD(n2, p1) + d2);
    const double dv2 = Arrondit(ScalaireD(n2, p2) + d2);
    const double dv0dv1 = dv0 * dv1;
    const double dv0dv2 = dv0 * dv2;
    if (dv0dv1 > 0.0 && dv0dv2 > 0.0) return 0;

    // Projection on the coordinate axis along which the intersection line runs most.
    double direction[3];
    // Comparing plain coordinates on this axis replaces projecting on the line itself: the order
    // of points along the line is kept, or reversed for both triangles alike.
    CroiseD(direction, n1, n2);
    int index = 0;
    double maxi = std::fabs(direction[0]);
    if (std::fabs(direction[1]) > maxi) {
        maxi = std::fabs(direction[1]);
        index = 1;
    }
    if (std::fabs(direction[2]) > maxi) index = 2;

    Intervalle ip;
    if (!CalculeIntervalle(p0[index], p1[index], p2[index], dv0, dv1, dv2, dv0dv1, dv0dv2, ip))
        return IntersectionTrianglesCoplanaires(n1, p0, p1, p2, q0, q1, q2);
    Intervalle iq;
    if (!CalculeIntervalle(q0[index], q1[index], q2[index], du0, du1, du2, du0du1, du0du2, iq))
        return IntersectionTrianglesCoplanaires(n1, p0, p1, p2, q0, q1, q2);

    // Both intervals are multiplied by xxyy to avoid the divisions: (a + b/x0) times x0 x1 yy is a
    // xxyy + b x1 yy. The factor is common and positive, so the comparison holds, but i1 and i2
    // are scaled values, not coordinates.
    const double xx = ip.x0 * ip.x1;
    const double yy = iq.x0 * iq.x1;
    const double xxyy = xx * yy;
    double t = ip.a * xxyy;
    i1[0] = t + ip.b * ip.x1 * yy;
    i1[1] = t + ip.c * ip.x0 * yy;
    t = iq.a * xxyy;
    i2[0] = t + iq.b * xx * iq.x1;
    i2[1] = t + iq.c * xx * iq.x0;
    Trie(i1);
    Trie(i2);
    // Intervals sharing just an end count as an intersection.
    return (i1[1] >= i2[0] && i2[1] >= i1[0]) ? 1 : 0;
}
