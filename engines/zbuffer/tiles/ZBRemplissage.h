#pragma once
// Scan conversion of the convex polygons that fill depth tiles and grids.
#include <algorithm>
#include <cmath>

namespace zb {

// floor and ceil of a float as an int, without the library call.
inline int Plancher(float v)
{
    const int i = int(v);
    return i - (v < float(i) ? 1 : 0);
}
inline int Plafond(float v)
{
    const int i = int(v);
    return i + (v > float(i) ? 1 : 0);
}

// Scans a convex polygon of n vertices over the rays of the cells [cx0, cx1) x [cy0, cy1).
// Vertex i is read through sommet(i, x, y, z, s). For every row y, the cells x with
// xa < x <= xb between the crossings of the two chains from the top vertex to the bottom one
// receive the depth and shade interpolated between the crossings; an edge covers the rows
// ya <= y < yb. A crossing is computed from the upper end of its edge, so two polygons that
// share an edge meet it at the same x and a ray on it is counted once. Each row's run of cells
// goes to ligne(y, x0, x1, z, pz, s, ps): depth z and shade s at x0, their rates along x.
template <class S, class F>
void BalayeConvexe(int n, S&& sommet, int cx0, int cx1, int cy0, int cy1, F&& ligne)
{
    if (n < 3) return;
    struct P {
        float x, y, z, s;
    };
    auto lit = [&](int i) {
        P p;
        sommet(i, p.x, p.y, p.z, p.s);
        return p;
    };
    int haut = 0, bas = 0;
    float yh, yb;
    {
        P p = lit(0);
        yh = yb = p.y;
        for (int i = 1; i < n; ++i) {
            const P q = lit(i);
            if (q.y < yh) {
                yh = q.y;
                haut = i;
            }
            if (q.y > yb) {
                yb = q.y;
                bas = i;
            }
        }
    }
    const int y0 = std::max(cy0, Plafond(yh));
    const int y1 = std::min(cy1 - 1, Plafond(yb) - 1);
    if (y0 > y1) return;

    // One chain: its current edge (from vertex a to vertex b, a above b) and the rates along it.
    struct Chaine {
        int a, b, pas;
        P h, l;
        float ix, iz, is;
    };
    auto prepare = [&](Chaine& c) {
        c.h = lit(c.a);
        c.l = lit(c.b);
        const float dy = c.l.y - c.h.y;
        const float inv = dy > 0.0f ? 1.0f / dy : 0.0f;
        c.ix = (c.l.x - c.h.x) * inv;
        c.iz = (c.l.z - c.h.z) * inv;
        c.is = (c.l.s - c.h.s) * inv;
    };
    // Next vertex forward (pas 1) or backward (pas -1), around the polygon.
    auto suivant = [n](int i, int pas) { return pas > 0 ? (i + 1 == n ? 0 : i + 1) : (i == 0 ? n - 1 : i - 1); };
    Chaine g{haut, suivant(haut, 1), 1, {}, {}, 0, 0, 0};
    Chaine d{haut, suivant(haut, -1), -1, {}, {}, 0, 0, 0};
    prepare(g);
    prepare(d);
    auto avance = [&](Chaine& c, float y) {
        while (y >= c.l.y) {
            if (c.b == bas) return false;
            c.a = c.b;
            c.b = suivant(c.b, c.pas);
            prepare(c);
        }
        return true;
    };
    for (int y = y0; y <= y1; ++y) {
        const float fy = float(y);
        if (!avance(g, fy) || !avance(d, fy)) break;
        float xa = g.h.x + (fy - g.h.y) * g.ix, za = g.h.z + (fy - g.h.y) * g.iz, sa = g.h.s + (fy - g.h.y) * g.is;
        float xb = d.h.x + (fy - d.h.y) * d.ix, zb = d.h.z + (fy - d.h.y) * d.iz, sb = d.h.s + (fy - d.h.y) * d.is;
        if (xb < xa) {
            std::swap(xa, xb);
            std::swap(za, zb);
            std::swap(sa, sb);
        }
        int x0 = Plancher(xa) + 1;
        int x1 = Plancher(xb);
        if (x1 < cx0 || x0 >= cx1) continue;
        x0 = std::max(x0, cx0);
        x1 = std::min(x1, cx1 - 1);
        const float dx = xb - xa;
        const float inv = dx > 1e-12f ? 1.0f / dx : 0.0f;
        const float pz = (zb - za) * inv, ps = (sb - sa) * inv;
        const float u = float(x0) - xa;
        ligne(y, x0, x1, za + u * pz, pz, sa + u * ps, ps);
    }
}

} // namespace zb
