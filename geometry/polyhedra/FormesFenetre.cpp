#include "geometry/polyhedra/FormesFenetre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/FormeFacette.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

// Why "apart" is safe. Each double-precision early answer that Intersection runs is, divided by
// the axis length it scales its margin with, a question on a unit axis w: does the vertex or
// edge lie beyond the facet's corners along w by more than the margin? Its own rounding (double,
// about 1e-15 of the coordinates, which the margin's 1e-5 of the coordinates dwarfs) moves the
// answer by less than 1e-8 of the margin. The float form keeps w rounded to a float (u, within
// 6e-8 of w) and the corners' span along it, rounded outward. For a point p within S (in each
// coordinate) of the form's origin o, the float projection fl(fl(p - o) . u) is within
// 2^-24 |p - o| (the differences) + 1.8e-7 |p - o| (the three-term sum) + 6e-8 |p - o| (u against
// w) of (p - o) . w, with |p - o| <= sqrt 3 S: under 6e-7 S. Adding the margin to a bound of the
// span (at most sqrt 3 S) rounds by under 2e-7 S + 6e-8 of the margin. So a float margin of the
// double one (taken from the pair's largest sides and coordinates, which bound the segment's)
// times 1.0001, plus 4e-6 S, with S the two facets' extents plus the distance of their origins,
// says "beyond" only where the exact projection is beyond by more than the double margin.
// For two edges the double test measures the distance of two points of the segments, at least
// their true distance less 1e-15 of the coordinates, and two segments are at least as far apart
// as their projections on a unit axis.
// The triangle test first rejects a pair when the three corners of one facet lie, by its
// unscaled normal n, on one side of the other's plane and outside the band |n . (q - p0)| <
// 1e-6. Its n and this form's are cross products of the same sides, each within 4e-15 of the
// squared longest side of the exact one: their directions differ by at most 8e-15 side^2 / |n|
// (the form's slope), and |n| is at least 1 - 4e-6 of this form's normal length, since a form
// exists only for corners with |n| > 1e-9 side^2. The products' rounding is under 1.3e-15 |n| of
// the coordinates. A corner farther from the plane than 1.0002e-6 / |n| + 1.3e-15 of the
// coordinates + the slope times sqrt 3 S, plus the float error above, is outside the band on its
// side, and three on one side end the test with no meeting.

namespace NCPolyTool {

namespace {

using Forme = FormesFenetre::Forme;
using Double::PointD;

// x rounded outward to a float, without branches: moved out by a quarter of the float's
// relative precision (and by the least subnormal) first, it cannot round back past x.
float VersBas(double x) { return float(x - std::fabs(x) * 0x1p-22 - 0x1p-149); }
float VersHaut(double x) { return float(x + std::fabs(x) * 0x1p-22 + 0x1p-149); }

// The form of f, made from its double-precision form; false when it has none.
bool Construit(const NCFacette& f, Forme& r)
{
    r.valide = false;
    if (!f.actif || !f.sommets[0] || !f.sommets[1] || !f.sommets[2] || !Double::CotesCoherents(f)) return false;
    Double::FacetteD d;
    if (!d.Prepare(f)) return false;
    r.origine[0] = f.sommets[0]->x;
    r.origine[1] = f.sommets[0]->y;
    r.origine[2] = f.sommets[0]->z;
    PointD relatifs[3];
    double etendue = 0.0;
    for (int c = 0; c < 3; ++c) {
        relatifs[c] = Double::Moins(d.coins[c], d.coins[0]);
        etendue = std::max(etendue, Double::Grandeur(relatifs[c]));
    }
    for (int k = 0; k < 4; ++k) {
        const double l = 1.0 / d.longueurs[k];
        const PointD w = {d.axes[k].x * l, d.axes[k].y * l, d.axes[k].z * l};
        r.axes[k][0] = float(w.x);
        r.axes[k][1] = float(w.y);
        r.axes[k][2] = float(w.z);
        double bas = std::numeric_limits<double>::infinity(), haut = -bas;
        for (const PointD& c : relatifs) {
            const double v = Double::Scalaire(c, w);
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
        r.bas[k] = VersBas(bas - 1e-12 * etendue);
        r.haut[k] = VersHaut(haut + 1e-12 * etendue);
    }
    for (int c = 0; c < 3; ++c) {
        r.sommets[c] = f.sommets[c];
        r.coins[c][0] = f.sommets[c]->x;
        r.coins[c][1] = f.sommets[c]->y;
        r.coins[c][2] = f.sommets[c]->z;
        r.aretes[c] = f.aretes[c];
    }
    r.etendue = VersHaut(etendue);
    r.cote = VersHaut(2e-4 * d.taille);
    r.grandeur = VersHaut(d.grandeur);
    r.plan = VersHaut(1.0002e-6 / d.longueurs[0]);
    r.pente = VersHaut(8e-15 * d.taille * d.taille / d.longueurs[0]);
    // One value that is not finite makes the sum so.
    float somme = r.etendue + r.cote + r.grandeur + r.plan + r.pente;
    for (int k = 0; k < 4; ++k) somme += r.axes[k][0] + r.axes[k][1] + r.axes[k][2] + r.bas[k] + r.haut[k];
    r.valide = std::isfinite(somme);
    return r.valide;
}

// A point less a form's origin, in float.
struct Relatif {
    float x, y, z;
};

inline Relatif Moins(const float (&p)[3], const Forme& f)
{
    return {p[0] - f.origine[0], p[1] - f.origine[1], p[2] - f.origine[2]};
}

inline float Projection(const Relatif& v, const float (&u)[3]) { return v.x * u[0] + v.y * u[1] + v.z * u[2]; }

// Whether p and q both lie beyond [bas, haut] on one side by more than m.
inline bool Hors(float p, float q, float bas, float haut, float m)
{
    const float dessus = haut + m, dessous = bas - m;
    return (p > dessus && q > dessus) || (p < dessous && q < dessous);
}

// The scale of a pair of facets: both extents and the distance of the origins (S), and the
// largest coordinate of both.
struct Echelle {
    float s;
    float grandeur;
};

Echelle EchellePaire(const Forme& fa, const Forme& fb)
{
    const float d = std::max({std::fabs(fb.origine[0] - fa.origine[0]), std::fabs(fb.origine[1] - fa.origine[1]),
                              std::fabs(fb.origine[2] - fa.origine[2])}) *
                    1.000001f;
    return {fa.etendue + fb.etendue + d, std::max(fa.grandeur, fb.grandeur)};
}

// The float margins of a vertex or an edge beyond a side or the plane, and of two edges.
float MargeSegment(const Forme& fa, const Forme& fb, const Echelle& e, float constante)
{
    return (constante + std::max(fa.cote, fb.cote) + 1e-5f * e.grandeur) * 1.0001f + 4e-6f * e.s;
}

float MargeAretes(const Echelle& e, float constante)
{
    return (constante + 1e-5f * e.grandeur) * 1.0001f + 4e-6f * e.s;
}

// The segment p q (a point when they are one) beyond f along one of the axes, tried in order.
bool SegmentLoin(const Forme& f, const float (&p)[3], const float (&q)[3], float m, const int (&ordre)[4])
{
    const Relatif vp = Moins(p, f), vq = Moins(q, f);
    for (const int k : ordre)
        if (Hors(Projection(vp, f.axes[k]), Projection(vq, f.axes[k]), f.bas[k], f.haut[k], m)) return true;
    return false;
}

bool PointLoin(const Forme& f, const float (&p)[3], float m, const int (&ordre)[4])
{
    const Relatif v = Moins(p, f);
    for (const int k : ordre) {
        const float x = Projection(v, f.axes[k]);
        if (Hors(x, x, f.bas[k], f.haut[k], m)) return true;
    }
    return false;
}

// The edge opposite corner k of a form: its two ends (in either order: every test on them
// is symmetric).
struct Bouts {
    const float (&p)[3];
    const float (&q)[3];
};
inline Bouts BoutsArete(const Forme& g, int k) { return {g.coins[(k + 1) % 3], g.coins[(k + 2) % 3]}; }

// The edges x and y farther apart along axis k of f than m.
bool Ecartees(const Forme& f, int k, const Bouts& x, const Bouts& y, float m)
{
    const float x0 = Projection(Moins(x.p, f), f.axes[k]);
    const float x1 = Projection(Moins(x.q, f), f.axes[k]);
    const float y0 = Projection(Moins(y.p, f), f.axes[k]);
    const float y1 = Projection(Moins(y.q, f), f.axes[k]);
    return Hors(y0, y1, std::min(x0, x1), std::max(x0, x1), m);
}

// The three corners of g on one side of f's plane, outside the triangle test's zero band.
bool PlanSepare(const Forme& f, const Forme& g, const Echelle& e)
{
    const float marge = (f.plan + 2e-15f * e.grandeur) * 1.0001f + (2e-6f + 2.0f * f.pente) * e.s;
    const float dessus = f.haut[0] + marge, dessous = f.bas[0] - marge;
    const float p0 = Projection(Moins(g.coins[0], f), f.axes[0]);
    const float p1 = Projection(Moins(g.coins[1], f), f.axes[0]);
    const float p2 = Projection(Moins(g.coins[2], f), f.axes[0]);
    return (p0 > dessus && p1 > dessus && p2 > dessus) || (p0 < dessous && p1 < dessous && p2 < dessous);
}

} // namespace

void FormesFenetre::Reserve(size_t n)
{
    if (n <= m_place) return;
    m_formes.reset();
    m_place = 0;
    m_formes.reset(static_cast<Forme*>(std::malloc(n * sizeof(Forme))));
    if (!m_formes) throw std::bad_alloc();
    m_place = n;
}

void FormesFenetre::Prepare(const NCFacette* facettes, UINT debut, UINT fin, float tol)
{
    m_facettes = facettes;
    m_debut = debut;
    m_fin = std::max(debut, fin);
    m_margeSegment = VersHaut(2.5 * double(tol) + 1e-3);
    m_margeAretes = VersHaut(1.01 * double(tol) + 1e-3);
    const size_t n = size_t(m_fin - m_debut);
    Reserve(n);
    const bool valable = tol >= 0.0f && std::isfinite(tol);
    PourMorceaux(UINT(n), 4096, [&](UINT a, UINT b) {
        for (UINT k = a; k < b; ++k) {
            Forme& f = *new (&m_formes[k]) Forme;
            if (valable) Construit(facettes[size_t(debut) + k], f);
        }
    });
}

const FormesFenetre::Forme* FormesFenetre::De(const NCFacette& f) const
{
    if (!m_facettes) return nullptr;
    // One unsigned comparison for both ends of the run (whose length is the forms' count).
    const size_t k =
        size_t(reinterpret_cast<uintptr_t>(&f) - reinterpret_cast<uintptr_t>(m_facettes + m_debut)) / sizeof(NCFacette);
    if (k >= size_t(m_fin - m_debut) || &m_facettes[m_debut + k] != &f) return nullptr;
    const Forme& r = m_formes[k];
    return r.valide ? &r : nullptr;
}

// The same tests in the same order as Intersection, each answered "apart" or the pair left.
// A form's facet has three distinct corners and its edges are its sides, so an edge's ends are
// the two corners other than the one it faces.
bool FormesFenetre::Separees(const NCFacette&, const Forme& fa, const NCFacette& b) const
{
    const Forme* pb = De(b);
    return pb && Separees(fa, *pb);
}

bool FormesFenetre::CoinSeulCommun(const Forme& a, const Forme& b)
{
    int communs = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.sommets[i] == b.sommets[j]) ++communs;
    if (communs != 1) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.aretes[i] && a.aretes[i] == b.aretes[j]) return false;
    return true;
}

bool FormesFenetre::SansCoinCommun(const Forme& a, const Forme& b)
{
    for (const NCSommet* s : a.sommets)
        if (s == b.sommets[0] || s == b.sommets[1] || s == b.sommets[2]) return false;
    return true;
}

// The triangle test's first or second plane rejects the pair.
bool FormesFenetre::SepareesSansCoin(const Forme& fa, const Forme& fb) const
{
    const Echelle e = EchellePaire(fa, fb);
    return PlanSepare(fb, fa, e) || PlanSepare(fa, fb, e);
}

bool FormesFenetre::Separees(const Forme& fa, const Forme& fb) const
{
    const Echelle e = EchellePaire(fa, fb);
    // The common corners, the first in Intersection's order. Both facets' edges are their
    // sides, so a common edge joins two common corners.
    int communs = 0, ci = 0, cj = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (fa.sommets[i] == fb.sommets[j] && communs++ == 0) {
                ci = i;
                cj = j;
            }

    if (communs == 0) return SepareesSansCoin(fa, fb);

    // A common edge: neither far vertex folds onto the other facet, and the other edges are
    // apart (along the side of either).
    for (int i = 0; i < 3 && communs > 1; ++i) {
        for (int j = 0; j < 3; ++j) {
            const NCArete* c = fa.aretes[i];
            if (!c || c != fb.aretes[j]) continue;
            const float m = MargeSegment(fa, fb, e, m_margeSegment);
            if (!PointLoin(fa, fb.coins[j], m, Double::OrdreArete[i]) ||
                !PointLoin(fb, fa.coins[i], m, Double::OrdreArete[j]))
                return false;
            const float ma = MargeAretes(e, m_margeAretes);
            for (int ix = 0; ix < 3; ++ix) {
                const NCArete* x = fa.aretes[ix];
                if (!x || x == c) continue;
                const NCSommet* x0 = fa.sommets[(ix + 1) % 3];
                const NCSommet* x1 = fa.sommets[(ix + 2) % 3];
                for (int iy = 0; iy < 3; ++iy) {
                    const NCArete* y = fb.aretes[iy];
                    const NCSommet* y0 = fb.sommets[(iy + 1) % 3];
                    const NCSommet* y1 = fb.sommets[(iy + 2) % 3];
                    if (!y || y == c || y0 == x0 || y1 == x0 || y0 == x1 || y1 == x1) continue;
                    if (y == x) return false;
                    if (!Ecartees(fa, 1 + (ix + 1) % 3, BoutsArete(fa, ix), BoutsArete(fb, iy), ma) &&
                        !Ecartees(fb, 1 + (iy + 1) % 3, BoutsArete(fa, ix), BoutsArete(fb, iy), ma))
                        return false;
                }
            }
            return true;
        }
    }

    // A common vertex: each far edge beyond the other facet.
    const float m = MargeSegment(fa, fb, e, m_margeSegment);
    if (fb.aretes[cj]) {
        const Bouts eb = BoutsArete(fb, cj);
        if (!SegmentLoin(fa, eb.p, eb.q, m, Double::OrdreCoin[ci])) return false;
    }
    if (fa.aretes[ci]) {
        const Bouts ea = BoutsArete(fa, ci);
        if (!SegmentLoin(fb, ea.p, ea.q, m, Double::OrdreCoin[cj])) return false;
    }
    return true;
}

} // namespace NCPolyTool
