#pragma once
// Writing primitives into a swept-tool record within the room its preparation reserved: the
// first four primitives hold 2N + 2 vertices, every later one four. A primitive that would
// not fit is dropped.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

namespace zb {

inline int PlaceSommets(const ZBOutilBalaye* o, int index) { return index < 4 ? 2 * o->N + 2 : 4; }

// The next primitive, emptied, or null when the record is full.
inline ZBPrimitive* Nouvelle(ZBOutilBalaye* o, int drapeau)
{
    if (o->nbPrimitives >= o->capacitePrimitives) return nullptr;
    ZBPrimitive* p = &o->primitives[o->nbPrimitives];
    p->n = 0;
    p->coupant = drapeau;
    p->rayon = 0.0f;
    return p;
}

// Keeps the primitive just filled; false when it has too few vertices.
inline bool Garde(ZBOutilBalaye* o, ZBPrimitive* p, int minimum = 3)
{
    if (!p || p->n < minimum) return false;
    ++o->nbPrimitives;
    return true;
}

inline void Sommet(const ZBOutilBalaye* o, ZBPrimitive* p, const float* point, const float* normale)
{
    if (p->n >= PlaceSommets(o, int(p - o->primitives))) return;
    ZBSommet& s = p->sommets[p->n++];
    for (int i = 0; i < 3; ++i) {
        s.p[i] = point[i];
        s.n[i] = normale[i];
    }
}

// x + a.u + b.v + c.w
inline void Combine(const float* x, float a, const float* u, float b, const float* v, float c, const float* w,
                    float* out)
{
    for (int i = 0; i < 3; ++i) out[i] = x[i] + a * u[i] + b * v[i] + c * w[i];
}

// cos(angle).x + sin(angle).y
inline void Direction(double angle, const float* x, const float* y, float* out)
{
    const float c = float(std::cos(angle)), s = float(std::sin(angle));
    for (int i = 0; i < 3; ++i) out[i] = c * x[i] + s * y[i];
}

// The directions of a half-turn subdivision: angle k.pi/N, optionally turned by a quarter
// turn back (decalage -1) or forward (+1), on the frame (x, y).
class Secteurs {
public:
    explicit Secteurs(int N) : m_N(N)
    {
        const double pi = 3.14159265358979323846;
        for (int k = 0; k <= 2 * N && k < TAILLE; ++k) {
            m_c[k] = float(std::cos(k * pi / N));
            m_s[k] = float(std::sin(k * pi / N));
        }
    }
    void Dir(int k, int decalage, const float* x, const float* y, float* out) const
    {
        k %= 2 * m_N;
        if (k < 0) k += 2 * m_N;
        float c = m_c[k], s = m_s[k];
        if (decalage < 0) {
            const float t = c;
            c = s;
            s = -t;
        } else if (decalage > 0) {
            const float t = c;
            c = -s;
            s = t;
        }
        for (int i = 0; i < 3; ++i) out[i] = c * x[i] + s * y[i];
    }

    // The subdivision of N sectors a half turn (N at most 49), computed once a thread: a
    // scratch cache of values that depend on N alone.
    static const Secteurs& De(int N)
    {
        thread_local std::unique_ptr<Secteurs> tables[50];
        N = std::clamp(N, 1, 49);
        if (!tables[N]) tables[N] = std::make_unique<Secteurs>(N);
        return *tables[N];
    }

private:
    static constexpr int TAILLE = 2 * 49 + 2;
    int m_N;
    float m_c[TAILLE] = {};
    float m_s[TAILLE] = {};
};

inline float LongueurSegment(const ZBPointProfil& a, const ZBPointProfil& b)
{
    return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.z - a.z) * (b.z - a.z));
}

// The vertex X + r.e + z.a of profile point p (e the radius direction, turned by sens = +1,
// or -1 for the mirrored side), with the point's normal in that frame.
inline void SommetProfil(const ZBOutilBalaye* o, ZBPrimitive* q, const float* X, float sens, const float* e,
                         const float* a, const ZBPointProfil& p)
{
    float v[3], n[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = X[i] + sens * p.r * e[i] + p.z * a[i];
        n[i] = sens * p.nr * e[i] + p.nz * a[i];
    }
    Sommet(o, q, v, n);
}

// The band of segment j over one sector at X: a quad, or a triangle where the segment
// touches the axis. Skipped for a segment shorter than 0.001.
inline void Bande(ZBOutilBalaye* o, int j, const float* X, const float* a, const float* e0, const float* e1,
                  bool toujoursQuatre = false)
{
    const ZBPointProfil& p0 = o->points[j];
    const ZBPointProfil& p1 = o->points[j + 1];
    if (LongueurSegment(p0, p1) < 0.001f) return;
    ZBPrimitive* q = Nouvelle(o, int(p0.coupe));
    if (!q) return;
    SommetProfil(o, q, X, 1.0f, e0, a, p0);
    SommetProfil(o, q, X, 1.0f, e0, a, p1);
    if (toujoursQuatre || p1.r > 0.001f) SommetProfil(o, q, X, 1.0f, e1, a, p1);
    if (toujoursQuatre || p0.r > 0.001f) SommetProfil(o, q, X, 1.0f, e1, a, p0);
    Garde(o, q);
}

// A quad with one normal for its four vertices.
inline void Quad(ZBOutilBalaye* o, int drapeau, const float (*v)[3], const float* normale)
{
    ZBPrimitive* q = Nouvelle(o, drapeau);
    if (!q) return;
    for (int i = 0; i < 4; ++i) Sommet(o, q, v[i], normale);
    Garde(o, q);
}

} // namespace zb
