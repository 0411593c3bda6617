/*
 * Finds how far a point lies from a set of triangles, and on which side, by way of a uniform grid
 * of buckets. Prepare copies the triangles, sizes the grid and fills two index tables, one for the
 * 3D buckets and one for the XY columns, both stored as start offsets into a shared list of
 * triangle numbers. Distance searches the buckets in growing cubic rings around the point and
 * takes its sign from Dedans, which reads the column table. Both queries use the origin, step and
 * counts that Prepare left, so Prepare must run first.
 */
#include "engines/kit/dexel/NCDistanceDexel.h"

#include <algorithm>
#include <cmath>

namespace {

struct V {
    double x, y, z;
};
V Lit(const float* p) { return V{p[0], p[1], p[2]}; }
V Moins(V a, V b) { return V{a.x - b.x, a.y - b.y, a.z - b.z}; }
double Point(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The squared distance from p to triangle abc.
double Distance2(V p, V a, V b, V c)
{
    // The order of the tests matters: corner a, corner b, edge ab, corner c, edge ac, edge bc,
    // then the inside, and the first region that claims the projection gives the nearest point.
    // With a (0,0,0), b (1,0,0), c (0,1,0) and p (2,0,0), d1 is 2 so corner a is passed over, then
    // d3 is 1 and d4 is 0, so corner b answers with 1.
    const V ab = Moins(b, a), ac = Moins(c, a), ap = Moins(p, a);
    const double d1 = Point(ab, ap), d2 = Point(ac, ap);
    auto d = [&](V q) {
        const V e = Moins(p, q);
        return Point(e, e);
    };
    if (d1 <= 0 && d2 <= 0) return d(a);
    const V bp = Moins(p, b);
    const double d3 = Point(ab, bp), d4 = Point(ac, bp);
    if (d3 >= 0 && d4 <= d3) return d(b);
    // vc, vb and va are the projection's barycentric weights before scaling; one at or below zero
    // puts the projection beyond the edge opposite that corner.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const double v = d1 / (d1 - d3);
        return d(V{a.x + v * ab.x, a.y + v * ab.y, a.z + v * ab.z});
    }
    const V cp = Moins(p, c);
    const double d5 = Point(ab, cp), d6 = Point(ac, cp);
    if (d6 >= 0 && d5 <= d6) return d(c);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const double w = d2 / (d2 - d6);
        return d(V{a.x + w * ac.x, a.y + w * ac.y, a.z + w * ac.z});
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return d(V{b.x + w * (c.x - b.x), b.y + w * (c.y - b.y), b.z + w * (c.z - b.z)});
    }
    // No corner or edge claimed the projection, so it lies inside the triangle; scaling the
    // weights to a sum of 1 places it.
    const double denom = 1.0 / (va + vb + vc);
    const double v = vb * denom, w = vc * denom;
    return d(V{a.x + ab.x * v + ac.x * w, a.y + ab.y * v + ac.y * w, a.z + ab.z * v + ac.z * w});
}

} // namespace

void NCDistanceDexel::Prepare(const std::vector<float>& triangles)
{
    m_triangles = triangles;
    const size_t n = triangles.size() / 9;
    double max[3] = {-1e300, -1e300, -1e300};
    for (int a = 0; a < 3; ++a) m_min[a] = 1e300;
    for (size_t i = 0; i < 3 * n; ++i)
        for (int a = 0; a < 3; ++a) {
            m_min[a] = std::min(m_min[a], double(triangles[3 * i + size_t(a)]));
            max[a] = std::max(max[a], double(triangles[3 * i + size_t(a)]));
        }
    // Without triangles the tables stay as they were; both queries test m_triangles first and so
    // do not read them.
    if (n == 0) return;
    const double etendue = std::max({max[0] - m_min[0], max[1] - m_min[1], max[2] - m_min[2], 1e-6});
    // About a few triangles a bucket, at most 128 buckets a side.
    m_pas = std::max(etendue / 128.0, etendue / std::max(1.0, std::cbrt(double(n))));
    // The extra bucket holds the box's far face: a length of 10 with a step of 2 gives 5 + 1
    // buckets, and the coordinate at 10 falls in bucket 5.
    for (int a = 0; a < 3; ++a) m_n[a] = std::max(1, int(std::ceil((max[a] - m_min[a]) / m_pas)) + 1);
    const size_t cases = size_t(m_n[0]) * size_t(m_n[1]) * size_t(m_n[2]);
    auto bornes = [&](size_t t, int lo[3], int hi[3]) {
        for (int a = 0; a < 3; ++a) {
            double mn = 1e300, mx = -1e300;
            for (int s = 0; s < 3; ++s) {
                mn = std::min(mn, double(triangles[9 * t + 3 * size_t(s) + size_t(a)]));
                mx = std::max(mx, double(triangles[9 * t + 3 * size_t(s) + size_t(a)]));
            }
            lo[a] = std::clamp(int((mn - m_min[a]) / m_pas), 0, m_n[a] - 1);
            hi[a] = std::clamp(int((mx - m_min[a]) / m_pas), 0, m_n[a] - 1);
        }
    };
    // Counts go one place ahead of their bucket, so that the running sum gives starts and ends
    // together: counts of 2, 0 and 3 become 0, 2, 2, 5, and bucket b runs from entry b to entry b
    // + 1.
    m_debuts.assign(cases + 1, 0);
    m_debutsXY.assign(size_t(m_n[0]) * size_t(m_n[1]) + 1, 0);
    for (int passe = 0; passe < 2; ++passe) {
        std::vector<int> curseur(m_debuts.begin(), m_debuts.end() - 1),
            curseurXY(m_debutsXY.begin(), m_debutsXY.end() - 1);
        for (size_t t = 0; t < n; ++t) {
            int lo[3], hi[3];
            bornes(t, lo, hi);
            for (int j = lo[1]; j <= hi[1]; ++j)
                for (int i = lo[0]; i <= hi[0]; ++i) {
                    // The column is counted outside the loop over k, so that a triangle stands
                    // once in each column it covers. Listed twice, it would upset the parity that
                    // Dedans relies on.
                    const size_t c = size_t(i) + size_t(m_n[0]) * size_t(j);
                    if (passe == 0)
                        ++m_debutsXY[c + 1];
                    else
                        m_listeXY[size_t(curseurXY[c]++)] = int(t);
                    for (int k = lo[2]; k <= hi[2]; ++k) {
                        const size_t b = size_t(Case(i, j, k));
                        if (passe == 0)
                            ++m_debuts[b + 1];
                        else
                            m_liste[size_t(curseur[b]++)] = int(t);
                    }
                }
        }
        if (passe == 0) {
            for (size_t i = 1; i < m_debuts.size(); ++i) m_debuts[i] += m_debuts[i - 1];
            for (size_t i = 1; i < m_debutsXY.size(); ++i) m_debutsXY[i] += m_debutsXY[i - 1];
            m_liste.resize(size_t(m_debuts.back()));
            m_listeXY.resize(size_t(m_debutsXY.back()));
        }
    }
}

bool NCDistanceDexel::Dedans(const double p[3]) const
{
    if (m_triangles.empty()) return false;
    const int i = int(std::floor((p[0] - m_min[0]) / m_pas)), j = int(std::floor((p[1] - m_min[1]) / m_pas));
    // A point beside the grid in X or Y has no triangle above it, so it is outside.
    if (i < 0 || j < 0 || i >= m_n[0] || j >= m_n[1]) return false;
    const size_t c = size_t(i) + size_t(m_n[0]) * size_t(j);
    int croisements = 0;
    // A vertical ray upwards; the point is nudged off the vertices and edges of the mesh.
    const double px = p[0] + 1.234567e-7, py = p[1] + 2.345678e-7;
    for (int l = m_debutsXY[c]; l < m_debutsXY[c + 1]; ++l) {
        const float* t = &m_triangles[9 * size_t(m_listeXY[size_t(l)])];
        const double x0 = t[0], y0 = t[1], x1 = t[3], y1 = t[4], x2 = t[6], y2 = t[7];
        const double d = (y1 - y2) * (x0 - x2) + (x2 - x1) * (y0 - y2);
        // A triangle seen edge-on from above has no area in XY and cannot be crossed by the
        // vertical ray.
        if (std::fabs(d) < 1e-300) continue;
        const double a = ((y1 - y2) * (px - x2) + (x2 - x1) * (py - y2)) / d;
        const double b = ((y2 - y0) * (px - x2) + (x0 - x2) * (py - y2)) / d;
        const double cc = 1 - a - b;
        if (a < 0 || b < 0 || cc < 0) continue;
        const double z = a * t[2] + b * t[5] + cc * t[8];
        if (z > p[2]) ++croisements;
    }
    // An odd count means inside: from within a box the ray leaves once, from below it goes in and
    // out.
    return croisements & 1;
}

double NCDistanceDexel::Distance(const double p[3], double portee) const
{
    if (m_triangles.empty()) return portee + 1.0;
    double meilleur = (portee + 1.0) * (portee + 1.0);
    const V q{p[0], p[1], p[2]};
    int c[3];
    for (int a = 0; a < 3; ++a) c[a] = int(std::floor((p[a] - m_min[a]) / m_pas));
    const int anneaux = int(std::ceil(portee / m_pas)) + 1;
    for (int r = 0; r <= anneaux; ++r) {
        // Buckets of ring r cannot hold anything nearer than (r - 1) steps.
        if (r > 0 && (double(r - 1) * m_pas) * (double(r - 1) * m_pas) > meilleur) break;
        for (int k = c[2] - r; k <= c[2] + r; ++k)
            for (int j = c[1] - r; j <= c[1] + r; ++j)
                for (int i = c[0] - r; i <= c[0] + r; ++i) {
                    // Takes the shell of ring r alone; the buckets within it were searched by the
                    // smaller rings.
                    if (std::max({std::abs(i - c[0]), std::abs(j - c[1]), std::abs(k - c[2])}) != r) continue;
                    if (i < 0 || j < 0 || k < 0 || i >= m_n[0] || j >= m_n[1] || k >= m_n[2]) continue;
                    const size_t b = size_t(Case(i, j, k));
                    for (int l = m_debuts[b]; l < m_debuts[b + 1]; ++l) {
                        const float* t = &m_triangles[9 * size_t(m_liste[size_t(l)])];
                        // A triangle that spans several buckets may be measured more than once,
                        // which leaves the minimum unchanged.
                        meilleur = std::min(meilleur, Distance2(q, Lit(t), Lit(t + 3), Lit(t + 6)));
                    }
                }
    }
    const double d = std::sqrt(meilleur);
    return Dedans(p) ? -d : d;
}
