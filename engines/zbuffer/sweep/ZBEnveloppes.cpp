// Hulls of the swept volumes (edge by edge, station by station: point c.n + k is station k of
// edge c) and the flank of a cylinder swept sideways.
#include <cmath>

#include "engines/zbuffer/sweep/ZBEcriturePrimitives.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

using zb::Combine;

namespace {

// Writes x + a.u + b.v + c.w into hull point i. Nothing here checks i against nbEnveloppe, so each
// builder must fill exactly the points it announces.
void Point(ZBOutilBalaye* o, int i, const float* x, float a, const float* u, float b, const float* v, float c,
           const float* w)
{
    Combine(x, a, u, b, v, c, w, o->enveloppe[i]);
}

} // namespace

// A box with two stations an edge: station 0 lies r behind A along u and station 1 lies r beyond
// B, so u has to point from A towards B for the box to hold both ends. Edges 0 and 2 are on the +v
// side, 1 and 3 on the -v side; ZBPlageTuiles joins the edges in the order 0, 1, 3, 2 and relies
// on this layout.
void ZBEnveloppePlane(const float* B, const float* A, const float* u, const float* v, const float* w, ZBOutilBalaye* o)
{
    const float r = o->rmax, zl = o->zmin, zh = o->zmax;
    o->nbEnveloppe = 8;
    for (int e = 0; e < 2; ++e) {
        const float h = e == 0 ? zl : zh;
        // For e = 1 the base is 4, so base + 3 = 7 is station 1 of edge 3: B, +u, -v, at zmax.
        const int base = 4 * e; // edges 0, 1 then 2, 3
        Point(o, base + 0, A, -r, u, r, v, h, w);
        Point(o, base + 1, B, r, u, r, v, h, w);
        Point(o, base + 2, A, -r, u, -r, v, h, w);
        Point(o, base + 3, B, r, u, -r, v, h, w);
    }
}

// Here the stations run across the tool from -u to +u, while edges 0 and 1 lie at A and edges 2
// and 3 at B. The caller's radius and heights replace rmax, zmin and zmax.
void ZBEnveloppeAxiale(const float* B, const float* A, const float* u, const float* v, const float* w, ZBOutilBalaye* o,
                       float rayon, float hauteurB, float hauteurA)
{
    const float p = rayon;
    o->nbEnveloppe = 8;
    Point(o, 0, A, -p, u, p, v, hauteurA, w);
    Point(o, 1, A, p, u, p, v, hauteurA, w);
    Point(o, 2, A, -p, u, -p, v, hauteurA, w);
    Point(o, 3, A, p, u, -p, v, hauteurA, w);
    Point(o, 4, B, -p, u, p, v, hauteurB, w);
    Point(o, 5, B, p, u, p, v, hauteurB, w);
    Point(o, 6, B, -p, u, -p, v, hauteurB, w);
    Point(o, 7, B, p, u, -p, v, hauteurB, w);
}

void ZBEnveloppeOblique(const float* B, const float* A, const float* u, const float* v, const float* w,
                        ZBOutilBalaye* o, float signe)
{
    const float r = o->rmax, zh = o->zmax;
    o->nbEnveloppe = 12;
    Point(o, 0, A, -r, u, r, v, 0.0f, w);
    Point(o, 2, B, r, u, r, v, 0.0f, w);
    Point(o, 3, A, -r, u, -r, v, 0.0f, w);
    Point(o, 5, B, r, u, -r, v, 0.0f, w);
    Point(o, 6, A, -r, u, r, v, zh, w);
    Point(o, 8, B, r, u, r, v, zh, w);
    Point(o, 9, A, -r, u, -r, v, zh, w);
    Point(o, 11, B, r, u, -r, v, zh, w);
    // The middle station makes the outline convex. With r = 1, zh = 10, A at (0, 0) and B at (5,
    // 3) in (u, w), the second branch gives the lower line (-1, 0), (1, 0), (6, 3) and the upper
    // line (-1, 10), (4, 13), (6, 13). When B lies lower than A the corners swap roles, as in the
    // first branch.
    if (signe <= 0.0f) {
        Point(o, 1, B, -r, u, r, v, 0.0f, w);
        Point(o, 4, B, -r, u, -r, v, 0.0f, w);
        Point(o, 7, A, r, u, r, v, zh, w);
        Point(o, 10, A, r, u, -r, v, zh, w);
    } else {
        Point(o, 1, A, r, u, r, v, 0.0f, w);
        Point(o, 4, A, r, u, -r, v, 0.0f, w);
        Point(o, 7, B, -r, u, r, v, zh, w);
        Point(o, 10, B, -r, u, -r, v, zh, w);
    }
}

// The end frames differ, so stations 0 and 1 span the tool at A in A's axes and stations 2 and 3
// span it at B in B's axes.
void ZBEnveloppeQuatre(const float* B, const float* A, const float* uB, const float* vB, const float* wB,
                       const float* uA, const float* vA, const float* wA, ZBOutilBalaye* o)
{
    const float r = o->rmax, zh = o->zmax;
    o->nbEnveloppe = 16;
    for (int e = 0; e < 4; ++e) {
        const float sv = (e == 0 || e == 2) ? r : -r;
        const bool haut = e >= 2;
        const float hA = haut ? zh : -r, hB = haut ? zh : -r;
        Point(o, 4 * e + 0, A, -r, uA, sv, vA, hA, wA);
        Point(o, 4 * e + 1, A, r, uA, sv, vA, hA, wA);
        Point(o, 4 * e + 2, B, -r, uB, sv, vB, hB, wB);
        Point(o, 4 * e + 3, B, r, uB, sv, vB, hB, wB);
    }
}

// Returns the number of primitives written: 3, or pas + 3 with the rounded front, so the array
// needs that much room. Heights c and d are measured along w.
int ZBFlancCylindre(int pas, const float* B, const float* A, const float* q, const float* u, const float* w,
                    ZBPrimitive* primitives, float rayon, float c, float d)
{
    const float p = rayon;
    float moinsU[3] = {-u[0], -u[1], -u[2]};
    auto quad = [&](ZBPrimitive& prim, const float(*points)[3], const float* const* normales) {
        prim.n = 4;
        prim.coupant = 1;
        prim.rayon = 0.0f;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                prim.sommets[i].p[j] = points[i][j];
                prim.sommets[i].n[j] = normales[i][j];
            }
    };
    float pts[4][3];
    Combine(A, p, u, c, w, 0.0f, w, pts[0]);
    Combine(A, p, u, d, w, 0.0f, w, pts[1]);
    Combine(A, -p, u, d, w, 0.0f, w, pts[2]);
    Combine(A, -p, u, c, w, 0.0f, w, pts[3]);
    // The normals go from u to -u across this flat face, so its shade varies as on a round back.
    const float* n0[4] = {u, u, moinsU, moinsU};
    quad(primitives[0], pts, n0);
    for (int cote = 0; cote < 2; ++cote) {
        const float sp = cote == 0 ? p : -p;
        Combine(A, sp, u, c, w, 0.0f, w, pts[0]);
        Combine(A, sp, u, d, w, 0.0f, w, pts[1]);
        Combine(B, sp, u, d, w, 0.0f, w, pts[2]);
        Combine(B, sp, u, c, w, 0.0f, w, pts[3]);
        const float* n = cote == 0 ? u : moinsU;
        const float* ns[4] = {n, n, n, n};
        quad(primitives[1 + cote], pts, ns);
    }
    if (pas < 1) return 3;
    const double pi = 3.14159265358979323846;
    for (int h = 0; h < pas; ++h) {
        // e(th) = sin th.u + cos th.q, th from -pi/2 (the -u side) to pi/2 through q.
        float e0[3], e1[3];
        // With pas = 4 the first strip runs from -90 to -45 degrees. The end of one strip and the
        // start of the next come from the same expression, so neighbours share their edge without
        // a gap.
        const double t0 = h * pi / pas - pi / 2, t1 = (h + 1) * pi / pas - pi / 2;
        for (int i = 0; i < 3; ++i) {
            e0[i] = float(std::sin(t0)) * u[i] + float(std::cos(t0)) * q[i];
            e1[i] = float(std::sin(t1)) * u[i] + float(std::cos(t1)) * q[i];
        }
        Combine(B, p, e0, c, w, 0.0f, w, pts[0]);
        Combine(B, p, e0, d, w, 0.0f, w, pts[1]);
        Combine(B, p, e1, d, w, 0.0f, w, pts[2]);
        Combine(B, p, e1, c, w, 0.0f, w, pts[3]);
        const float* ns[4] = {e0, e0, e1, e1};
        quad(primitives[3 + h], pts, ns);
    }
    return pas + 3;
}
