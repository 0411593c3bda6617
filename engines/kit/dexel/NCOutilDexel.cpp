/*
 * Takes a tool body's sweep between two poses out of a tri-dexel solid, or looks whether that
 * sweep meets the material. A Prepare method stores the body as a revolved profile, a triangle
 * mesh or a turning section, and has to succeed before a sweep. Balaie then sends revolved bodies
 * to the kernel's sweep, or to CoupeLaterale for upright moves on the X and Y grids, and stamps
 * meshes pose by pose; turning sections have their own entry, BalaieTournage. The paths that
 * rasterise primitives or solve intervals build the tool's runs in a scratch tile shared through
 * the kernel, and compare or subtract them cell by cell. Each cut also tells the solid which rays,
 * tiles or box changed, which is what the mesh blocks are refreshed from. Contact is reported when
 * looking; a cut returns false.
 */
#include "engines/kit/dexel/NCOutilDexel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBBalayageExact.h"
#include "engines/zbuffer/sweep/ZBImageOutil.h"
#include "engines/zbuffer/sweep/ZBTravailCoupe.h"

namespace {

constexpr double PI = 3.14159265358979323846;

using Intervalles = std::vector<std::pair<double, double>>;

double Norme(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
double Scalaire(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void Vectoriel(const double* a, const double* b, double* out)
{
    // The result is built apart and then copied, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
}

// The scratch tile of the kernel's rasteriser, laid over a tile of the stock.
ZBTuile* Travail(ZBEtatNoyau& k, const ZBTuile& brut)
{
    // There is one scratch tile for the whole kernel, and each call empties it: what an earlier
    // call put there is lost, so a caller must finish with one tile of the stock before asking for
    // the next.
    ZBImageOutil& image = k.ZBImagesOutil[0];
    ZBTuile* t = &image.tuile;
    ZBCompteRendu compteRendu;
    if (!t->entrees && !ZBAlloueTuileTravail(&image, compteRendu)) return nullptr;
    // With the same origin and size as the stock's tile, cell c of the scratch tile and cell c of
    // the stock's tile are the same ray, which the comparisons and subtractions by index rely on.
    t->x0 = brut.x0;
    t->y0 = brut.y0;
    t->w = brut.w;
    t->h = brut.h;
    t->x1 = brut.x1;
    t->y1 = brut.y1;
    ZBVideTuile(t);
    return t;
}

// True when a list of the scratch tile overlaps the stock's list of the same cell by more
// than the tolerance.
bool Chevauche(const ZBTuile& brut, int tb, const ZBTuile& outil, int to, float tolerance)
{
    // A cell's list alternates top and bottom of a run of material, from the highest down, linked
    // by suivant until -1. Both walks go two entries at a time and stop at an entry without a
    // partner. A tool run 10 to 4 against a stock run 5 to 0 overlaps by min(10, 5) - max(4, 0) =
    // 1.
    for (int q = to; q >= 0;) {
        const int q2 = outil.entrees[q].suivant;
        if (q2 < 0) break;
        const float f0 = outil.entrees[q].profondeur, f1 = outil.entrees[q2].profondeur;
        for (int p = tb; p >= 0;) {
            const int p2 = brut.entrees[p].suivant;
            if (p2 < 0) break;
            const float d0 = brut.entrees[p].profondeur, d1 = brut.entrees[p2].profondeur;
            if (std::min(f0, d0) - std::max(f1, d1) > tolerance) return true;
            p = brut.entrees[p2].suivant;
        }
        q = outil.entrees[q2].suivant;
    }
    return false;
}

// Whether the move set up by ZBBalaieOutil through its primitives meets the grid's material.
bool ContactGrille(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o)
{
    // The range of tiles is half open: p[0], p[1] are the first column and row, p[2], p[3] one
    // past the last.
    int p[4];
    ZBPlageTuiles(k, g, o, p);
    const float tolerance = 0.001f * g->vue.echelle;
    for (int ty = p[1]; ty < p[3]; ++ty)
        for (int tx = p[0]; tx < p[2]; ++tx) {
            const ZBTuile& brut = g->tuiles[tx + ty * g->tuilesX];
            if (brut.nombre == 0 || !brut.tetes) continue;
            // The scratch tile is placed before the envelope is bounded, as ZBBornesEnveloppe
            // works on that tile. A tile whose depth range misses the move's is left before the
            // costlier filling of the polygons.
            ZBTuile* t = Travail(k, brut);
            if (!t) return false;
            float min = ZB_VIDE_MIN, max = ZB_VIDE_MAX;
            ZBBornesEnveloppe(t, o, &min, &max);
            if (max < brut.profondeurMin || min > brut.profondeurMax) continue;
            for (int i = 0; i < o->nbPrimitives; ++i) ZBRemplitPolygone(k, t, &o->primitives[i]);
            for (int c = 0; c < brut.w * brut.h; ++c)
                if (brut.tetes[c] >= 0 && t->tetes[c] >= 0 &&
                    Chevauche(brut, brut.tetes[c], *t, t->tetes[c], tolerance))
                    return true;
        }
    return false;
}

// The intervals of t in [t0, t1] where a t^2 + b t + c <= 0.
void QuadratiqueNegative(double a, double b, double c, double t0, double t1, Intervalles& out)
{
    // The terms are weighed at the far end of the range, so whether a counts as zero depends on
    // what a t^2 adds there and not on a alone. The floor of 1e-300 keeps the scale above zero
    // when the three coefficients are zero.
    out.clear();
    const double echelle = std::max({std::fabs(a) * std::max(t0 * t0, t1 * t1),
                                     std::fabs(b) * std::max(std::fabs(t0), std::fabs(t1)), std::fabs(c), 1e-300});
    if (std::fabs(a) * std::max(t0 * t0, t1 * t1) < 1e-12 * echelle) {
        // Linear.
        if (std::fabs(b) < 1e-300) {
            // With neither a slope nor a curve the sign of c decides for the whole range: all of
            // it or nothing.
            if (c <= 0) out.emplace_back(t0, t1);
            return;
        }
        // A rising line is negative before its root and a falling one after it. With b = 2, c = -6
        // on [0, 10] the root is 3 and the interval [0, 3]; with b = -2, c = 6 it is [3, 10].
        const double r = -c / b;
        if (b > 0) {
            if (r >= t0) out.emplace_back(t0, std::min(r, t1));
        } else if (r <= t1) {
            out.emplace_back(std::max(r, t0), t1);
        }
        return;
    }
    const double d = b * b - 4 * a * c;
    // Without real roots the sign is that of a over the whole range: negative everywhere when a <
    // 0, nowhere when a > 0.
    if (d < 0) {
        if (a < 0) out.emplace_back(t0, t1);
        return;
    }
    const double s = std::sqrt(d);
    // Roots without cancellation.
    const double q = -0.5 * (b + (b >= 0 ? s : -s));
    // The second root comes from the product of the roots, c / a. For t^2 - 4 on [0, 10]: s = 4, q
    // = -2, the roots are -2 and 2, and the interval kept is [0, 2]. When q is 0 both roots are 0,
    // and c / q must not be worked out.
    double r1 = q / a, r2 = q != 0 ? c / q : r1;
    if (r1 > r2) std::swap(r1, r2);
    if (a > 0) {
        if (r2 >= t0 && r1 <= t1) out.emplace_back(std::max(r1, t0), std::min(r2, t1));
    } else {
        // A parabola open downwards is negative outside its roots, so up to two intervals come
        // out, in rising order. They touch when the root is double.
        if (r1 >= t0) out.emplace_back(t0, std::min(r1, t1));
        if (r2 <= t1) out.emplace_back(std::max(r2, t0), t1);
    }
}

void Intersecte(const Intervalles& a, const Intervalles& b, Intervalles& out)
{
    // Both lists must be sorted and free of overlaps. The one whose current interval ends first
    // moves on, as nothing later in the other can meet that interval. [0, 5], [7, 9] with [3, 8]
    // give [3, 5], [7, 8]; stretches of no length are dropped. out must be neither a nor b, since
    // it is emptied first.
    out.clear();
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double lo = std::max(a[i].first, b[j].first), hi = std::min(a[i].second, b[j].second);
        if (hi > lo) out.emplace_back(lo, hi);
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
}

void Reunit(Intervalles& v)
{
    // Once sorted by their start, an interval either touches the last one kept, which it then
    // extends, or opens a new one. [0, 2], [1, 3], [5, 6] become [0, 3], [5, 6]: the sorted,
    // disjoint form that Intersecte needs.
    std::sort(v.begin(), v.end());
    Intervalles r;
    for (const auto& i : v) {
        if (!r.empty() && i.first <= r.back().second)
            r.back().second = std::max(r.back().second, i.second);
        else
            r.push_back(i);
    }
    v.swap(r);
}

// A convex polygon of the lathe's (r, z) half-plane as half-planes a r + b z <= c.
struct DemiPlan {
    // As DemiPlans fills them, (a, b) is the unit outward normal of an edge and c its distance
    // from the origin along that normal. A positive a bounds r from above, a negative one from
    // below, and a zero one bounds z alone.
    double a, b, c;
};

// The convex hull of 2-D points (counter-clockwise).
std::vector<std::array<double, 2>> Enveloppe(std::vector<std::array<double, 2>> p)
{
    // Sorting by r then z and removing equal points is what the two passes below need: the first
    // goes up the sorted points for the lower chain, the second comes back for the upper one.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<std::array<double, 2>> h(2 * p.size());
    auto croix = [](const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    // The last two points kept and the new one must turn left. A cross product of 0 also drops the
    // middle point, so points in line along an edge do not stay in the hull.
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && croix(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The bound t keeps the return pass from eating into the lower chain. The pass ends on the
    // starting point once more, which is why the last entry is cut off below.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && croix(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// The polygon kept where r >= 0.
std::vector<std::array<double, 2>> CoupeAxe(const std::vector<std::array<double, 2>>& p)
{
    std::vector<std::array<double, 2>> r;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        if (a[0] >= 0) r.push_back(a);
        if ((a[0] >= 0) != (b[0] >= 0)) {
            // An edge that changes side gives a point on the axis itself, with r set to exactly 0.
            // From (2, 0) to (-2, 4) t is 2 / 4 = 0.5 and the point is (0, 2).
            const double t = a[0] / (a[0] - b[0]);
            r.push_back({0.0, a[1] + t * (b[1] - a[1])});
        }
    }
    return r;
}

std::vector<DemiPlan> DemiPlans(const std::vector<std::array<double, 2>>& p)
{
    std::vector<DemiPlan> d;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        // Counter-clockwise: the outward normal of edge a -> b is (dy, -dx).
        const double nr = b[1] - a[1], nz = -(b[0] - a[0]);
        // Dividing by the length makes the half-planes comparable and the 1e-12 test on a
        // meaningful. The edge from (1, 0) to (1, 2) has normal (2, 0) and length 2, which gives a
        // = 1, b = 0, c = 1, that is r <= 1. An edge of almost no length has no direction and is
        // passed over.
        const double l = std::hypot(nr, nz);
        if (l < 1e-12) continue;
        d.push_back(DemiPlan{nr / l, nz / l, (nr * a[0] + nz * a[1]) / l});
    }
    return d;
}

// Where the ray p(t) = w0 + t d (relative to the lathe's origin) lies in the revolved
// polygon: z(t) = z0 + t zd, r(t)^2 = g0 + g1 t + g2 t^2.
void IntervallesRevolution(const std::vector<DemiPlan>& plans, double z0, double zd, double g0, double g1, double g2,
                           double t0, double t1, Intervalles& out, Intervalles& tmp, Intervalles& si, Intervalles& sj)
{
    // The range starts whole and each half-plane cuts it down, so the result is the part inside
    // all of them. A list is needed and not a single interval: a ray can cross the wall of a
    // hollow revolved shape twice.
    out.assign(1, {t0, t1});
    for (const DemiPlan& h : plans) {
        // The half-plane becomes a r(t) <= L(t), with L(t) = L0 + L1 t linear along the ray. As r
        // is a square root, the test is squared into a quadratic, and the sign of L has to be
        // followed apart because squaring loses it.
        const double L0 = h.c - h.b * z0, L1 = -h.b * zd;
        // L(t) >= 0 as an interval.
        Intervalles positif;
        QuadratiqueNegative(0.0, -L1, -L0, t0, t1, sj); // -L(t) <= 0
        positif = sj;
        if (std::fabs(h.a) < 1e-12) {
            si = positif;
        } else {
            const double a2 = h.a * h.a;
            // A t^2 + B t + C is a^2 r^2 - L^2. For the wall r <= 5 (a = 1, b = 0, c = 5), L0 is 5
            // and L1 is 0, which leaves g2 t^2 + g1 t + g0 - 25 <= 0.
            const double A = a2 * g2 - L1 * L1, B = a2 * g1 - 2 * L0 * L1, C = a2 * g0 - L0 * L0;
            if (h.a > 0) {
                QuadratiqueNegative(A, B, C, t0, t1, tmp);
                Intersecte(positif, tmp, si);
            } else {
                // r >= -L / a: always where L >= 0, else where a^2 r^2 - L^2 >= 0.
                QuadratiqueNegative(-A, -B, -C, t0, t1, tmp);
                si = positif;
                si.insert(si.end(), tmp.begin(), tmp.end());
                // The two lists can overlap and follow each other in any order, so they are merged
                // before Intersecte, which needs them sorted and disjoint.
                Reunit(si);
            }
        }
        Intersecte(out, si, tmp);
        out.swap(tmp);
        if (out.empty()) return;
    }
}

} // namespace

std::vector<std::array<double, 2>> NCContourDexel::Polyligne(double tolerance) const
{
    std::vector<std::array<double, 2>> p;
    if (elements.empty()) return p;
    // The first element gives the starting point alone: its angle is not read. Each later element
    // is its end point and the angle turned, in degrees, on the way there from the point before.
    p.push_back({elements[0].x, elements[0].y});
    for (size_t i = 1; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const std::array<double, 2> P = p.back(), Q = {e.x, e.y};
        const double c = std::hypot(Q[0] - P[0], Q[1] - P[1]);
        if (e.angle == 0.0 || c < 1e-12) {
            p.push_back(Q);
            continue;
        }
        const double theta = e.angle * PI / 180.0;
        // The chord is c = 2 R sin(theta / 2). The centre lies on the chord's perpendicular
        // bisector, to the left for a positive angle; past 180 degrees the cosine turns negative
        // and takes it to the other side. From (1, 0) to (0, 1) by 90 degrees: R = 1, d = 0.707,
        // and the centre is (0, 0).
        const double R = c / (2.0 * std::fabs(std::sin(theta / 2)));
        const double tx = (Q[0] - P[0]) / c, ty = (Q[1] - P[1]) / c;
        const double d = (theta > 0 ? 1.0 : -1.0) * R * std::cos(theta / 2);
        const double cx = (P[0] + Q[0]) / 2 - ty * d, cy = (P[1] + Q[1]) / 2 + tx * d;
        // A chord that spans an angle pas leaves the arc by R (1 - cos(pas / 2)), set here to the
        // tolerance. With R = 1 and a tolerance of 0.01, pas is 0.283, and 90 degrees (1.571) take
        // 6 chords. The clamp keeps the count from 1 to 4000.
        const double pas = 2.0 * std::acos(std::max(-1.0, 1.0 - std::max(tolerance, 1e-6) / R));
        const int n = std::clamp(int(std::ceil(std::fabs(theta) / std::max(pas, 1e-6))), 1, 4000);
        const double a0 = std::atan2(P[1] - cy, P[0] - cx);
        for (int k = 1; k < n; ++k) {
            const double a = a0 + theta * k / n;
            p.push_back({cx + R * std::cos(a), cy + R * std::sin(a)});
        }
        // The end point is stored as given and not worked out from the angle, so the next element
        // starts from it without rounding error.
        p.push_back(Q);
    }
    return p;
}

// The kernel is kept by address and must outlive the tool. The sweep record set up here is
// released by the destructor.
NCOutilDexel::NCOutilDexel(ZBEtatNoyau& noyau) : m_noyau(&noyau) { ZBInitOutilBalaye(&m_balaye); }

NCOutilDexel::~NCOutilDexel() { ZBLibereOutilBalaye(&m_balaye); }

bool NCOutilDexel::Reprepare()
{
    // The record is released before it is filled again, as this runs at each new profile or
    // tolerance. It reads m_profil, m_genreZB and m_tolerance, which the caller must have set.
    // After a false return the body must not be swept.
    ZBLibereOutilBalaye(&m_balaye);
    if (m_profil.size() < 2 || !ZBFixeProfil(&m_balaye, m_profil.data(), int(m_profil.size()))) return false;
    m_balaye.genre = m_genreZB;
    // The tool table has no row for the kit's bodies: the row only has to be valid.
    return ZBPrepareOutilBalaye(*m_noyau, 0, float(m_tolerance), &m_balaye, 1) == 1;
}

bool NCOutilDexel::PrepareFraise(double longueur, double rayon, double rayonCoin, double tolerance)
{
    m_genre = REVOLUTION;
    m_tolerance = std::max(tolerance, 1e-4);
    // The three dimensions are kept as given so that ChangeTolerance can build the profile again
    // from them; a radius above 0 there also tells a cutter from a free profile.
    m_fraise[0] = longueur;
    m_fraise[1] = rayon;
    m_fraise[2] = rayonCoin;
    ZBPointProfil points[512];
    int genre = 0;
    const int n = ZBProfilFraiseStandard(float(rayon), float(rayonCoin), float(longueur), float(m_tolerance), points,
                                         512, &genre);
    if (n < 2) return false;
    m_profil.assign(points, points + n);
    m_genreZB = genre;
    m_rayon = rayon;
    m_haut = std::max(longueur, rayonCoin);
    m_bas = 0.0;
    m_coupant = true;
    if (!Reprepare()) return false;
    // The closed-form shape is asked for last, once Reprepare has filled the record again.
    // CoupeLaterale reads it, and leaves the cut to the general sweep when it is not valid.
    ZBFormeExacteOutil(&m_balaye);
    return true;
}

bool NCOutilDexel::PrepareProfil(const NCContourDexel& contour, double tolerance, bool coupant)
{
    m_genre = REVOLUTION;
    m_tolerance = std::max(tolerance, 1e-4);
    m_contour = contour;
    m_coupant = coupant;
    // A zero radius makes ChangeTolerance come back here, with m_contour, and not to
    // PrepareFraise.
    m_fraise[1] = 0.0;
    std::vector<std::array<double, 2>> p = contour.Polyligne(m_tolerance);
    if (p.size() < 2) return false;
    // The profile has to run upwards, as the normals below take the outside to be on the right of
    // its direction. Radii are made positive, so a contour drawn on the other side of the axis
    // gives the same body. A profile that starts off the axis gets a point on it at the same
    // height, which closes the bottom with a flat disc.
    if (p.front()[1] > p.back()[1]) std::reverse(p.begin(), p.end());
    for (auto& q : p) q[0] = std::fabs(q[0]);
    if (p.front()[0] > 0.001) p.insert(p.begin(), {0.0, p.front()[1]});
    m_profil.clear();
    m_rayon = 0.0;
    m_haut = -1e300;
    m_bas = 1e300;
    const float drapeau = coupant ? 1.0f : 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double dr = p[i + 1][0] - p[i][0], dz = p[i + 1][1] - p[i][1];
        const double l = std::hypot(dr, dz);
        if (l < 1e-9) continue;
        // The normal (dz, -dr) / l points out of the body. From (0, 0) to (5, 0) it is (0, -1), a
        // bottom facing down; from (5, 0) to (5, 30) it is (1, 0), a wall. Both ends of a segment
        // are stored with its own normal, so a corner appears twice and its edge stays sharp. The
        // last value carries whether the body cuts.
        const float nr = float(dz / l), nz = float(-dr / l);
        m_profil.push_back(ZBPointProfil{float(p[i][0]), float(p[i][1]), nr, nz, drapeau});
        m_profil.push_back(ZBPointProfil{float(p[i + 1][0]), float(p[i + 1][1]), nr, nz, drapeau});
    }
    for (const auto& q : p) {
        m_rayon = std::max(m_rayon, q[0]);
        m_haut = std::max(m_haut, q[1]);
        m_bas = std::min(m_bas, q[1]);
    }
    m_genreZB = 0;
    return Reprepare();
}

bool NCOutilDexel::PrepareTournage(const NCContourDexel& contour, double tolerance)
{
    m_genre = TOURNAGE;
    m_tolerance = std::max(tolerance, 1e-4);
    m_contour = contour;
    std::vector<std::array<double, 2>> p = contour.Polyligne(m_tolerance);
    // A contour that closes on its first point would give an edge of no length, and a doubled
    // corner which the ear test below takes for a point inside.
    if (p.size() >= 2 && std::hypot(p.front()[0] - p.back()[0], p.front()[1] - p.back()[1]) < 1e-9) p.pop_back();
    if (p.size() < 3) return false;
    // Counter-clockwise, then cut into triangles by ear clipping.
    double aire = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        // Twice the signed area: negative means clockwise, and the points are then reversed,
        // because the ear test takes a left turn for a convex corner.
        aire += a[0] * b[1] - b[0] * a[1];
    }
    if (aire < 0) std::reverse(p.begin(), p.end());
    m_section.clear();
    std::vector<std::array<double, 2>> reste = p;
    auto croix = [](const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    // Each turn of the loop removes one point or ends it, so garde is a second bound on the number
    // of turns.
    size_t garde = 0;
    while (reste.size() > 3 && garde < 10 * p.size() * p.size()) {
        ++garde;
        bool coupe = false;
        for (size_t i = 0; i < reste.size() && !coupe; ++i) {
            const auto& a = reste[(i + reste.size() - 1) % reste.size()];
            const auto& b = reste[i];
            const auto& c = reste[(i + 1) % reste.size()];
            // A corner that turns right or goes straight is no ear. For the square (0, 0), (2, 0),
            // (2, 2), (0, 2) the first corner turns left, (2, 2) lies outside its triangle, and
            // (0, 2), (0, 0), (2, 0) is cut off.
            if (croix(a, b, c) <= 0) continue;
            bool vide = true;
            for (size_t j = 0; j < reste.size() && vide; ++j) {
                const auto& q = reste[j];
                // The three corners are told apart by address and not by value, so another point
                // at the same place still counts. A point on the triangle's border blocks the ear
                // as well.
                if (&q == &a || &q == &b || &q == &c) continue;
                if (croix(a, b, q) >= 0 && croix(b, c, q) >= 0 && croix(c, a, q) >= 0) vide = false;
            }
            if (!vide) continue;
            // a, b and c refer into reste: the triangle must be stored before the erase moves the
            // points.
            m_section.push_back({a[0], a[1], b[0], b[1], c[0], c[1]});
            reste.erase(reste.begin() + long(i));
            coupe = true;
        }
        if (!coupe) break;
    }
    if (reste.size() == 3)
        m_section.push_back({reste[0][0], reste[0][1], reste[1][0], reste[1][1], reste[2][0], reste[2][1]});
    m_rayon = 0.0;
    // The section's reach is taken from its own origin in every direction, as it has no axis of
    // revolution of its own here; the two heights follow from it.
    for (const auto& q : p) m_rayon = std::max(m_rayon, std::hypot(q[0], q[1]));
    m_haut = m_rayon;
    m_bas = -m_rayon;
    return !m_section.empty();
}

bool NCOutilDexel::PreparePolygone(const std::vector<float>& triangles)
{
    m_genre = POLYGONE;
    m_triangles = triangles;
    if (triangles.size() < 9) return false;
    m_rayon = 0.0;
    m_haut = -1e300;
    m_bas = 1e300;
    // Three floats a vertex, in the tool's frame with Z along its axis. The radius is measured
    // from that axis, and the two heights are those of the lowest and highest vertices.
    // BoiteBalayage and the step of BalaiePolygone both rest on these three values.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        m_rayon = std::max(m_rayon, std::hypot(double(triangles[i]), double(triangles[i + 1])));
        m_haut = std::max(m_haut, double(triangles[i + 2]));
        m_bas = std::min(m_bas, double(triangles[i + 2]));
    }
    return true;
}

bool NCOutilDexel::ChangeTolerance(double tolerance)
{
    // The same floor as in the Prepare methods, so that asking again for a tolerance below it
    // compares equal and builds nothing. Meshes do not depend on the tolerance, and a turning
    // section keeps the polyline it was prepared with.
    tolerance = std::max(tolerance, 1e-4);
    if (m_genre != REVOLUTION || tolerance == m_tolerance) return true;
    if (m_fraise[1] > 0.0) return PrepareFraise(m_fraise[0], m_fraise[1], m_fraise[2], tolerance);
    return PrepareProfil(m_contour, tolerance, m_coupant);
}

void NCOutilDexel::BoiteBalayage(const NCPoseDexel& a, const NCPoseDexel& b, double min[3], double max[3]) const
{
    for (int i = 0; i < 3; ++i) {
        min[i] = 1e300;
        max[i] = -1e300;
    }
    // The body lies within its radius of the axis between its two heights. When the axis
    // keeps its direction, the discs at the two heights reach r sqrt(1 - axe_i^2) along axis
    // i: a vertical tool's box ends at its tip. A turning axis takes the whole radius.
    const bool fixe = a.axe[0] == b.axe[0] && a.axe[1] == b.axe[1] && a.axe[2] == b.axe[2];
    double marge[3];
    for (int i = 0; i < 3; ++i)
        marge[i] = fixe ? m_rayon * std::sqrt(std::max(0.0, 1.0 - a.axe[i] * a.axe[i])) : m_rayon;
    for (const NCPoseDexel* q : {&a, &b})
        for (double h : {m_bas, m_haut})
            for (int i = 0; i < 3; ++i) {
                // The centre of the disc at one height of one pose; widening the four centres by
                // the margin gives the box. An upright tool of radius 5 with heights 0 and 30, its
                // tip at z = 10, spans 5 each way in x and y, and z from 10 to 40.
                const double v = q->p[i] + h * q->axe[i];
                min[i] = std::min(min[i], v - marge[i]);
                max[i] = std::max(max[i], v + marge[i]);
            }
}

bool NCOutilDexel::Balaie(NCSolideDexel& solide, const NCPoseDexel& debut, const NCPoseDexel& fin, uint32_t numero,
                          uint8_t materiau, bool coupe)
{
    if (!solide.IsDimensionne()) return false;
    bool touche = false;
    // The cuts that say which rays they changed mark the mesh blocks that read them; the
    // others mark every block of the move's box.
    bool boite = true;
    // A turning section matches neither branch: it is swept by BalaieTournage, which needs the
    // lathe's frame.
    if (m_genre == REVOLUTION) {
        boite = false;
        touche = BalaieRevolution(&m_balaye, solide, debut, fin, numero, materiau, coupe, boite);
    } else if (m_genre == POLYGONE) {
        touche = BalaiePolygone(solide, debut, fin, numero, materiau, coupe);
    }
    if (coupe && boite) {
        // Marking is for cuts alone: a look leaves the solid, and so its mesh, as it was.
        double min[3], max[3];
        BoiteBalayage(debut, fin, min, max);
        solide.NoteBoiteModifiee(min, max);
    }
    return touche;
}

namespace {

// The rows a closed-form cut changed, as the solid's changed rays.
struct SuiviSolide {
    NCSolideDexel* solide;
    int axe;
    static void Rangee(void* contexte, const ZBTuile* tuile, int ligne, int c0, int c1, float bas, float haut)
    {
        const SuiviSolide& s = *static_cast<const SuiviSolide*>(contexte);
        const ZBGrilleTuiles& g = *s.solide->Grille(s.axe);
        s.solide->NoteRayonsModifies(s.axe, c0, c1, g.ny - 1 - (tuile->y0 + ligne), bas, haut);
    }
};

} // namespace

bool NCOutilDexel::BalaieRevolution(ZBOutilBalaye* o, NCSolideDexel& solide, const NCPoseDexel& debut,
                                    const NCPoseDexel& fin, uint32_t numero, uint8_t materiau, bool coupe, bool& boite)
{
    // A body in parts is swept part by part through this same method. A look ends at the first
    // part that touches; a cut goes through all of them. boite is passed along and only ever set
    // to true, so one part cut through primitives is enough to mark the whole box.
    if (o->nbParties > 0) {
        bool touche = false;
        for (int i = 0; i < o->nbParties; ++i)
            if (BalaieRevolution(&o->parties[i], solide, debut, fin, numero, materiau, coupe, boite)) {
                touche = true;
                if (!coupe) return true;
            }
        return touche;
    }
    float a[6], b[6];
    for (int i = 0; i < 3; ++i) {
        a[i] = float(debut.p[i]);
        a[3 + i] = float(debut.axe[i]);
        b[i] = float(fin.p[i]);
        b[3 + i] = float(fin.axe[i]);
    }
    o->couleur = materiau;
    if (!coupe) {
        // Looking is done on one grid, through the primitives.
        const int exact = o->exact;
        o->exact = 0;
        const bool touche = ZBBalaieOutil(o, solide.Grille(2), b, a) && ContactGrille(*m_noyau, solide.Grille(2), o);
        o->exact = exact;
        return touche;
    }
    for (int axe = 0; axe < 3; ++axe) {
        ZBGrilleTuiles* g = solide.Grille(axe);
        // CoupeLaterale reads the shape of m_balaye, hence the test that o is that record and not
        // one of its parts. True means that the grid is done, even when nothing was removed; false
        // sends it to the general sweep below.
        if (axe < 2 && o == &m_balaye && CoupeLaterale(solide, axe, debut, fin, numero, materiau)) continue;
        if (!ZBBalaieOutil(o, g, b, a)) continue;
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        // The closed-form cut tells its changed rows; the primitives' cut does not.
        SuiviSolide contexte{&solide, axe};
        ZBSuiviCoupe suivi;
        suivi.rangee = &SuiviSolide::Rangee;
        suivi.contexte = &contexte;
        // Without an active closed-form move the cut goes through primitives, which do not call
        // suivi, and the changed rays stay unknown: Balaie then marks the box of the move.
        if (!o->mouvement.actif) boite = true;
        ZBCoupeGrille(*m_noyau, g, numero, o, &plage, &suivi);
        solide.NoteTuilesModifiees(axe, plage);
    }
    return false;
}

bool NCOutilDexel::CoupeLaterale(NCSolideDexel& solide, int axe, const NCPoseDexel& debut, const NCPoseDexel& fin,
                                 uint32_t numero, uint8_t materiau)
{
    const ZBFormeExacte& forme = m_balaye.forme;
    // The closed form gives one plain face at each end of the stretch, so it is refused for bodies
    // in parts and when alert marking is on, where the general cut has to handle the faces.
    if (!forme.valide || m_balaye.nbParties != 0 || !m_balaye.exact || m_noyau->ZBAlerteGrille != 0) return false;
    // The axis must point straight up, and the move must be level or a pure plunge. A ramp, say 10
    // across and 1 down, returns false: its section changes with the height along the way.
    for (const NCPoseDexel* q : {&debut, &fin})
        if (std::fabs(q->axe[0]) > 1e-9 || std::fabs(q->axe[1]) > 1e-9 || q->axe[2] < 1.0 - 1e-9) return false;
    const double dx = fin.p[0] - debut.p[0], dy = fin.p[1] - debut.p[1], dz = fin.p[2] - debut.p[2];
    const double lxy = std::hypot(dx, dy);
    const bool plongee = lxy < 1e-9;
    if (!plongee && std::fabs(dz) > 1e-9) return false;
    const NCReseauDexel& R = solide.Reseau();
    ZBGrilleTuiles* g = solide.Grille(axe);
    // A grid without tiles has nothing to cut, and that counts as done.
    if (!g->tuiles) return true;
    const double Rr = forme.rayon, rc = forme.rayonCoin, H = forme.hauteur;
    // The cutter's radius at a height above its tip.
    auto rayon = [&](double h) {
        if (h < 0.0 || h > H) return -1.0;
        // In the corner the radius follows a quarter circle from Rr - rc at the tip to Rr at
        // height rc. With Rr = 5, rc = 1 and h = 0.4: e = 0.6 and the radius is 4 + 0.8 = 4.8.
        // Outside the cutter -1 stands for no section.
        if (rc <= 0.0 || h >= rc) return Rr;
        const double e = rc - h;
        return Rr - rc + std::sqrt(std::max(0.0, rc * rc - e * e));
    };
    const double zBas = std::min(debut.p[2], fin.p[2]), zHaut = std::max(debut.p[2], fin.p[2]);
    // The rays across the move's box: u along the grid's columns, v along its rows.
    const int u = AxeU(axe), v = AxeV(axe);
    double bmin[3] = {std::min(debut.p[0], fin.p[0]) - Rr, std::min(debut.p[1], fin.p[1]) - Rr, zBas};
    double bmax[3] = {std::max(debut.p[0], fin.p[0]) + Rr, std::max(debut.p[1], fin.p[1]) + Rr, zHaut + H};
    // Rounding inwards keeps the rays that lie in the box: indices 3.2 to 7.8 give rays 4 to 7. An
    // empty range means that the move passes between rays or beside the solid, which counts as
    // done.
    const int iu0 = std::max(0, int(std::ceil(R.Indice(u, bmin[u])))),
              iu1 = std::min(R.n[u] - 1, int(std::floor(R.Indice(u, bmax[u]))));
    const int iv0 = std::max(0, int(std::ceil(R.Indice(v, bmin[v])))),
              iv1 = std::min(R.n[v] - 1, int(std::floor(R.Indice(v, bmax[v]))));
    if (iu0 > iu1 || iv0 > iv1) return true;
    // In the plane of a ray (its height z and its other coordinate w), the cutter's section
    // is a disc of the radius at that height swept along the move: the ray's stretch along
    // its axis follows in closed form.
    const int s = axe == 0 ? 0 : 1; // the coordinate the ray runs along (x or y)
    const int w = axe == 0 ? 1 : 0; // the other one across it
    const double As = debut.p[s], Aw = debut.p[w], Bs = fin.p[s], Bw = fin.p[w];
    auto troncon = [&](double z, double pw, double& t0, double& t1) {
        // During a plunge the ray meets the cutter at heights from z - zHaut to z - zBas, and the
        // radius does not shrink with height, so the greatest one gives the widest section. With H
        // = 30 and a tip going from 20 to 0, z = 35 is held to height 30.
        double r;
        if (plongee) {
            // The widest section the ray's height meets while the tip goes down.
            if (z < zBas || z - zHaut > H) return false;
            r = rayon(std::min(H, z - zBas));
        } else {
            r = rayon(z - zBas);
        }
        if (r <= 0.0) return false;
        // The section swept along the move is two end discs and the band between them, a convex
        // shape, so the lowest and highest bounds found make one stretch. With r = 5 and a ray 3
        // away from a centre, the disc gives 4 on each side of it.
        double lo = 1e300, hi = -1e300;
        for (const double* c : {debut.p, fin.p}) {
            const double e = pw - c[w];
            if (std::fabs(e) > r) continue;
            const double h = std::sqrt(r * r - e * e);
            lo = std::min(lo, c[s] - h);
            hi = std::max(hi, c[s] + h);
        }
        if (!plongee) {
            // The band along the move: the foot of the point within the segment and its
            // distance to the segment's line within r, both linear along the ray.
            const double ds = (Bs - As) / lxy, dw = (Bw - Aw) / lxy;
            double a0 = -1e300, a1 = 1e300;
            auto borne = [&](double k0, double k1, double m0, double m1) {
                // m0 <= k0 + k1 x <= m1
                if (std::fabs(k1) < 1e-15) {
                    // When the condition does not depend on x and fails, the range is emptied
                    // through a1. (ds, dw) has length 1, so at least one of the two calls does
                    // depend on x and raises a0 above that value.
                    if (k0 < m0 || k0 > m1) a1 = -1e300;
                    return;
                }
                double x0 = (m0 - k0) / k1, x1 = (m1 - k0) / k1;
                if (x0 > x1) std::swap(x0, x1);
                a0 = std::max(a0, x0);
                a1 = std::min(a1, x1);
            };
            // Projection: (x - As) ds + (pw - Aw) dw in [0, lxy]; offset: (pw - Aw) ds - (x - As) dw in [-r, r].
            borne(-As * ds + (pw - Aw) * dw, ds, 0.0, lxy);
            borne((pw - Aw) * ds + As * dw, -dw, -r, r);
            if (a0 <= a1) {
                lo = std::min(lo, a0);
                hi = std::max(hi, a1);
            }
        }
        if (lo > hi) return false;
        // The bounds leave model units here: depths in the grids are lattice indices along the
        // ray, fractions included.
        t0 = R.Indice(s, lo);
        t1 = R.Indice(s, hi);
        return true;
    };

    const float tol = 0.001f * g->vue.echelle;
    // One pair of faces, top then bottom, serves for all the rays; only the two depths change from
    // one to the next. The cut number keeps its low 24 bits: 0x01000005 is stored as 5.
    ZBEntree faces[2] = {};
    faces[0].identifiant = faces[1].identifiant = numero & 0x00FFFFFFu;
    faces[0].couleur = faces[1].couleur = materiau;
    faces[0].suivant = 1;
    faces[1].suivant = -1;
    ZBCompteRendu cr;
    const int gx0 = iu0, gx1 = iu1, gy0 = g->ny - 1 - iv1, gy1 = g->ny - 1 - iv0;
    const size_t nw = size_t(axe == 0 ? gx1 - gx0 + 1 : gy1 - gy0 + 1);
    // -1 is not worked out yet, 0 is no stretch, 1 is a stretch held in droit0 and droit1. The
    // index is the ray's place across: the column on the X grid, the row on the Y grid.
    std::vector<int8_t> droit(nw, -1);
    std::vector<double> droit0(nw), droit1(nw);
    for (int ty = gy0 / ZB_TAILLE_TUILE; ty <= gy1 / ZB_TAILLE_TUILE; ++ty)
        for (int tx = gx0 / ZB_TAILLE_TUILE; tx <= gx1 / ZB_TAILLE_TUILE; ++tx) {
            ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
            // Tiles and rows without material are passed over: a cut only removes, so they cannot
            // change.
            if (brut->nombre == 0 || !brut->tetes || !brut->lignes) continue;
            bool libere = false;
            for (int j = 0; j < brut->h; ++j) {
                const int gy = brut->y0 + j;
                if (gy < gy0 || gy > gy1) continue;
                ZBLigneTuile& rb = brut->lignes[j];
                if (!rb.drapeau) continue;
                const double cv = R.Coordonnee(v, g->ny - 1 - gy);
                ZBSuiviLigne suivi;
                // The row's rays whose faces moved, and between which depths.
                int r0 = INT_MAX, r1 = -1;
                float bas = HUGE_VALF, haut = -HUGE_VALF;
                for (int c = 0; c < brut->w; ++c) {
                    const int gx = brut->x0 + c;
                    if (gx < gx0 || gx > gx1) continue;
                    int16_t& tete = brut->tetes[j * brut->w + c];
                    if (tete < 0) continue;
                    const double cu = R.Coordonnee(u, gx);
                    // The ray's height and its coordinate across.
                    const double z = axe == 0 ? cv : cu;
                    const double pw = axe == 0 ? cu : cv;
                    double t0, t1;
                    // Across the cutter's straight part the stretch depends on the ray's
                    // coordinate across alone: it is worked out once for each.
                    const double h = z - zBas;
                    if (!plongee && h >= std::max(rc, 0.0) && h <= H) {
                        const size_t iw = size_t(axe == 0 ? gx - gx0 : gy - gy0);
                        if (droit[iw] < 0) droit[iw] = troncon(z, pw, droit0[iw], droit1[iw]) ? 1 : 0;
                        if (!droit[iw]) continue;
                        t0 = droit0[iw];
                        t1 = droit1[iw];
                    } else if (!troncon(z, pw, t0, t1)) {
                        continue;
                    }
                    // The top of the ray is read before the cut, because suivi needs the former
                    // one after the cell has changed.
                    const float g0 = brut->entrees[tete].profondeur;
                    // Nothing to do unless the stretch overlaps a run of material.
                    if (float(t0) >= g0 - tol) continue;
                    // The stretch's part that meets runs of material: only there faces move. Runs
                    // go from the highest down: below the stretch's bottom nothing more meets it.
                    float debutChange = HUGE_VALF, finChange = -HUGE_VALF;
                    // Only the parts of the stretch inside material widen the range. With runs 50
                    // to 40 and 30 to 10 and a stretch from 20 to 45, the first gives 40 to 45,
                    // the second 20 to 30, and the range is 20 to 45. A stretch that lies in a gap
                    // leaves the range empty, and the ray is skipped.
                    for (int e = tete; e >= 0;) {
                        const int f = brut->entrees[e].suivant;
                        if (f < 0 || brut->entrees[e].profondeur <= float(t0) + tol) break;
                        if (brut->entrees[f].profondeur < float(t1) - tol) {
                            debutChange = std::min(debutChange, std::max(float(t0), brut->entrees[f].profondeur));
                            finChange = std::max(finChange, std::min(float(t1), brut->entrees[e].profondeur));
                        }
                        e = brut->entrees[f].suivant;
                    }
                    if (debutChange > finChange) continue;
                    faces[0].profondeur = float(t1);
                    faces[1].profondeur = float(t0);
                    // When the stretch goes past the top of the material, lowering that top is
                    // tried first: a top at 50 and a stretch from 45 to 60 leave a top at 45. The
                    // full subtraction runs for the other stretches, and when the lowering does
                    // not apply.
                    const int r = faces[0].profondeur - g0 > tol && ZBAbaisseDessus(brut, tete, faces[1], tol, cr)
                                      ? ZB_CELLULE_DESSUS
                                      : ZBSoustraitCellule(brut, tete, faces, 0, tol, cr);
                    suivi.Note(r, g0, rb.max);
                    if (r == ZB_CELLULE_INTACTE) continue;
                    r0 = std::min(r0, gx);
                    r1 = std::max(r1, gx);
                    bas = std::min(bas, debutChange);
                    haut = std::max(haut, finChange);
                }
                if (suivi.Resume(brut, j)) libere = true;
                // The noted depths are widened by the tolerance, since faces closer than that to
                // the stretch may be treated as touching it.
                if (r0 <= r1) solide.NoteRayonsModifies(axe, r0, r1, g->ny - 1 - gy, bas - tol, haut + tol);
            }
            // The tile's bounds are worked out again and the tile released only after its last
            // row, because the loop still reads its rows and lists until then.
            if (libere && ZBBornesTuile(brut) == 1) ZBLibereTuile(brut);
        }
    ZBRapporte(*m_noyau, cr);
    return true;
}

namespace {

// Stamps triangles (model units) into a fresh solid on the stock's lattice and takes it
// from the stock, or looks whether it meets it.
bool Tampon(NCSolideDexel& solide, const std::vector<float>& triangles, uint32_t numero, uint8_t materiau, bool coupe)
{
    // The stamp shares the stock's lattice, so tile i and cell c mean the same rays in both solids
    // and can be paired by index alone.
    NCSolideDexel tampon(solide.Noyau());
    if (!tampon.Dimensionne(solide.Reseau())) return false;
    ZBCompteRendu compteRendu;
    tampon.RemplitTriangles(triangles.data(), triangles.size() / 9, materiau, numero);
    bool touche = false;
    for (int axe = 0; axe < 3; ++axe) {
        ZBGrilleTuiles* g = solide.Grille(axe);
        const ZBGrilleTuiles* t = tampon.Grille(axe);
        const float tolerance = 0.001f * g->vue.echelle;
        for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) {
            ZBTuile* brut = &g->tuiles[i];
            ZBTuile* outil = &t->tuiles[i];
            if (!outil->tetes || outil->nombre == 0 || !brut->tetes || brut->nombre == 0) continue;
            if (!coupe) {
                for (int c = 0; c < brut->w * brut->h; ++c)
                    if (brut->tetes[c] >= 0 && outil->tetes[c] >= 0 &&
                        Chevauche(*brut, brut->tetes[c], *outil, outil->tetes[c], tolerance))
                        return true;
                continue;
            }
            ZBSoustraitTuile(brut, outil, tolerance, compteRendu);
        }
        // One grid is enough to look for contact; a cut must go through all three, or they would
        // no longer describe the same solid.
        if (!coupe) break;
        // The range covers the whole grid: which tiles the stamp really changed is not followed
        // here.
        ZBPlageModifiee plage{0, 0, g->tuilesX, g->tuilesY};
        solide.NoteTuilesModifiees(axe, plage);
    }
    ZBRapporte(solide.Noyau(), compteRendu);
    return touche;
}

// The pose at fraction s between two poses (axes turned by their interpolation).
NCPoseDexel Interpole(const NCPoseDexel& a, const NCPoseDexel& b, double s)
{
    NCPoseDexel q;
    for (int i = 0; i < 3; ++i) {
        q.p[i] = a.p[i] + s * (b.p[i] - a.p[i]);
        q.axe[i] = a.axe[i] + s * (b.axe[i] - a.axe[i]);
        q.x[i] = a.x[i] + s * (b.x[i] - a.x[i]);
    }
    // Axes blended in a straight line get shorter on the way, so they are brought back to length
    // 1. When they cancel out, as opposite axes do halfway, there is no direction to restore and
    // the vector is left alone.
    const double n = Norme(q.axe);
    if (n > 1e-12)
        for (double& v : q.axe) v /= n;
    // X made perpendicular to the axis.
    const double d = Scalaire(q.x, q.axe);
    for (int i = 0; i < 3; ++i) q.x[i] -= d * q.axe[i];
    const double m = Norme(q.x);
    if (m > 1e-12)
        for (double& v : q.x) v /= m;
    return q;
}

} // namespace

bool NCOutilDexel::BalaiePolygone(NCSolideDexel& solide, const NCPoseDexel& debut, const NCPoseDexel& fin,
                                  uint32_t numero, uint8_t materiau, bool coupe)
{
    const double h = solide.Reseau().cellule;
    double d[3] = {fin.p[0] - debut.p[0], fin.p[1] - debut.p[1], fin.p[2] - debut.p[2]};
    double da[3] = {fin.axe[0] - debut.axe[0], fin.axe[1] - debut.axe[1], fin.axe[2] - debut.axe[2]};
    // The path's length adds to the tip's travel what the turning of the axis moves at the body's
    // reach. Stamps are at most about half a cell apart along it: a travel of 10 with cells of 0.5
    // makes 40 steps, so 41 stamps with both ends.
    const double portee = std::max({std::fabs(m_haut), std::fabs(m_bas), m_rayon});
    const double chemin = Norme(d) + Norme(da) * portee;
    const int pas = std::clamp(int(std::ceil(chemin / (0.5 * h))), 1, 100000);
    std::vector<float> t(m_triangles.size());
    bool touche = false;
    for (int s = 0; s <= pas; ++s) {
        const NCPoseDexel q = Interpole(debut, fin, double(s) / pas);
        double y[3];
        // The third direction is axis x X, which makes X, y and the axis a right-handed frame: the
        // triangles keep their orientation.
        Vectoriel(q.axe, q.x, y);
        for (size_t i = 0; i + 2 < m_triangles.size(); i += 3)
            for (int k = 0; k < 3; ++k)
                t[i + size_t(k)] =
                    float(q.p[k] + m_triangles[i] * q.x[k] + m_triangles[i + 1] * y[k] + m_triangles[i + 2] * q.axe[k]);
        if (Tampon(solide, t, numero, materiau, coupe)) {
            touche = true;
            if (!coupe) return true;
        }
    }
    return touche;
}

bool NCOutilDexel::BalaieTournage(NCSolideDexel& solide, const NCTourDexel& tour, const double debut[3],
                                  const double fin[3], const double axeX[2], const double axeY[2], uint32_t numero,
                                  uint8_t materiau, bool coupe)
{
    if (m_genre != TOURNAGE || !solide.IsDimensionne()) return false;
    // The section at both ends in the lathe's (r, z) half-plane, each triangle swept into a
    // convex polygon, kept where r >= 0.
    auto place = [&](const double* P, double x, double y) -> std::array<double, 2> {
        // The radius is the distance to the lathe's axis, so an offset P[1] across the half-plane
        // counts too: 3 along r and 4 across give r = 5. It is never negative.
        return {std::hypot(P[0] + x * axeX[0] + y * axeY[0], P[1]), P[2] + x * axeX[1] + y * axeY[1]};
    };
    std::vector<std::vector<DemiPlan>> polygones;
    double rmax = 0.0, zmin = 1e300, zmax = -1e300;
    // The hull is taken triangle by triangle: one hull around the whole section would fill in its
    // hollows. The union of the intervals further down puts the pieces together again.
    for (const auto& tr : m_section) {
        std::vector<std::array<double, 2>> pts;
        for (const double* P : {debut, fin})
            for (int k = 0; k < 3; ++k) pts.push_back(place(P, tr[2 * size_t(k)], tr[2 * size_t(k) + 1]));
        std::vector<std::array<double, 2>> h = CoupeAxe(Enveloppe(pts));
        if (h.size() < 3) continue;
        for (const auto& q : h) {
            rmax = std::max(rmax, q[0]);
            zmin = std::min(zmin, q[1]);
            zmax = std::max(zmax, q[1]);
        }
        polygones.push_back(DemiPlans(h));
    }
    if (polygones.empty()) return false;

    const NCReseauDexel& R = solide.Reseau();
    const double hcell = R.cellule;
    // The box of the revolved volume in the stock's frame.
    double bmin[3], bmax[3];
    for (int i = 0; i < 3; ++i) {
        // A disc of radius rmax square to the axis reaches rmax sqrt(1 - axe_i^2) along coordinate
        // i; the box holds the discs at both ends of the volume.
        const double e = rmax * std::sqrt(std::max(0.0, 1.0 - tour.axe[i] * tour.axe[i]));
        const double z1 = tour.origine[i] + zmin * tour.axe[i], z2 = tour.origine[i] + zmax * tour.axe[i];
        bmin[i] = std::min(z1, z2) - e;
        bmax[i] = std::max(z1, z2) + e;
    }
    bool touche = false;
    ZBCompteRendu compteRendu;
    Intervalles ray, tmp, si, sj, uni, ir;
    for (int axe = 0; axe < 3 && !(touche && !coupe); ++axe) {
        const int u = AxeU(axe), v = AxeV(axe);
        ZBGrilleTuiles* g = solide.Grille(axe);
        const int iu0 = std::max(0, int(std::floor(R.Indice(u, bmin[u])))),
                  iu1 = std::min(R.n[u] - 1, int(std::ceil(R.Indice(u, bmax[u]))));
        const int iv0 = std::max(0, int(std::floor(R.Indice(v, bmin[v])))),
                  iv1 = std::min(R.n[v] - 1, int(std::ceil(R.Indice(v, bmax[v]))));
        if (iu0 > iu1 || iv0 > iv1) continue;
        // Intervals are sought a little past the volume, by one more cell on each side, but within
        // the grid. An empty range means that the volume lies outside the solid along this
        // direction.
        const double t0 = std::max(0.0, std::floor(R.Indice(axe, bmin[axe])) - 1);
        const double t1 = std::min(double(R.n[axe] - 1), std::ceil(R.Indice(axe, bmax[axe])) + 1);
        if (t0 >= t1) continue;
        // The tiles over the rays, in grid columns and rows (rows run down v).
        const int gx0 = iu0, gx1 = iu1, gy0 = g->ny - 1 - iv1, gy1 = g->ny - 1 - iv0;
        const size_t nw = size_t(axe == 0 ? gx1 - gx0 + 1 : gy1 - gy0 + 1);
        std::vector<int8_t> droit(nw, -1);
        std::vector<double> droit0(nw), droit1(nw);
        const float tolerance = 0.001f * g->vue.echelle;
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        for (int ty = gy0 / ZB_TAILLE_TUILE; ty <= gy1 / ZB_TAILLE_TUILE; ++ty)
            for (int tx = gx0 / ZB_TAILLE_TUILE; tx <= gx1 / ZB_TAILLE_TUILE; ++tx) {
                ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
                if (brut->nombre == 0 || !brut->tetes) continue;
                // The scratch tile holds the revolved volume's runs for this one tile, and is
                // emptied when the next tile asks for it.
                ZBTuile* trav = Travail(*m_noyau, *brut);
                if (!trav) return touche;
                ZBRemplitEntrees(trav, materiau, numero);
                bool rempli = false;
                for (int cy = 0; cy < brut->h; ++cy) {
                    const int gy = brut->y0 + cy;
                    if (gy < gy0 || gy > gy1) continue;
                    const int iv = g->ny - 1 - gy;
                    for (int cx = 0; cx < brut->w; ++cx) {
                        const int gx = brut->x0 + cx;
                        if (gx < gx0 || gx > gx1 || brut->tetes[cy * brut->w + cx] < 0) continue;
                        double P0[3], d[3] = {0, 0, 0};
                        P0[u] = R.Coordonnee(u, gx);
                        P0[v] = R.Coordonnee(v, iv);
                        // The ray starts at the lattice's origin and advances one cell for each
                        // unit of t, so the ends of the intervals are depths of the grid with no
                        // conversion.
                        P0[axe] = R.origine[axe];
                        d[axe] = hcell;
                        double w0[3] = {P0[0] - tour.origine[0], P0[1] - tour.origine[1], P0[2] - tour.origine[2]};
                        const double z0 = Scalaire(w0, tour.axe), zd = Scalaire(d, tour.axe);
                        // r^2 is the squared distance to the lathe's origin less z^2. With the
                        // lathe's axis along Z, cells of 1 and w0 = (-10, 3, 0), a ray along X has
                        // g0 = 109, g1 = -20, g2 = 1: at t = 10 r^2 is 9, so r = 3.
                        const double g0 = Scalaire(w0, w0) - z0 * z0, g1 = 2 * (Scalaire(w0, d) - z0 * zd),
                                     g2 = Scalaire(d, d) - zd * zd;
                        uni.clear();
                        for (const auto& pl : polygones) {
                            IntervallesRevolution(pl, z0, zd, g0, g1, g2, t0, t1, ir, tmp, si, sj);
                            uni.insert(uni.end(), ir.begin(), ir.end());
                        }
                        if (uni.empty()) continue;
                        // The pieces of neighbouring triangles overlap or touch. Merged, they give
                        // the sorted separate runs that the list below and the row's bounds, taken
                        // from the first and last run, both need.
                        Reunit(uni);
                        // The intervals into the scratch tile's cell, the highest first.
                        int16_t* tete = &trav->tetes[cy * trav->w + cx];
                        // Ends are added from the lowest to the highest, each linked to the one
                        // before, so the last one added becomes the head: runs 2 to 5 and 8 to 9
                        // read 9, 8, 5, 2.
                        int16_t precedent = -1;
                        for (const auto& i : uni)
                            for (double prof : {i.first, i.second}) {
                                const int n = ZBAlloueEntree(trav, compteRendu);
                                if (n < 0) break;
                                ZBEntree& e = trav->entrees[n];
                                e.identifiant = numero;
                                e.couleur = materiau;
                                e.ombre = 0;
                                e.morceau = 0;
                                e.profondeur = float(prof);
                                e.suivant = precedent;
                                precedent = int16_t(n);
                            }
                        *tete = precedent;
                        ZBLigneTuile& l = trav->lignes[cy];
                        l.drapeau = 1;
                        l.min = std::min(l.min, float(uni.front().first));
                        l.max = std::max(l.max, float(uni.back().second));
                        rempli = true;
                    }
                }
                if (!rempli) continue;
                // The rows were filled by hand, so the tile's own bounds are brought up to date
                // before it is compared or subtracted.
                ZBBornesTuile(trav);
                if (!coupe) {
                    for (int c = 0; c < brut->w * brut->h; ++c)
                        if (brut->tetes[c] >= 0 && trav->tetes[c] >= 0 &&
                            Chevauche(*brut, brut->tetes[c], *trav, trav->tetes[c], tolerance)) {
                            touche = true;
                            break;
                        }
                    if (touche) break;
                    continue;
                }
                ZBSoustraitTuile(brut, trav, tolerance, compteRendu);
                // The range grows by each tile cut, its upper ends one past the last tile. It
                // starts empty for each grid, and a grid the volume misses notes nothing.
                plage.x0 = std::min(plage.x0, tx);
                plage.y0 = std::min(plage.y0, ty);
                plage.x1 = std::max(plage.x1, tx + 1);
                plage.y1 = std::max(plage.y1, ty + 1);
            }
        if (coupe) solide.NoteTuilesModifiees(axe, plage);
    }
    if (coupe) solide.NoteBoiteModifiee(bmin, bmax);
    ZBRapporte(*m_noyau, compteRendu);
    return touche;
}
