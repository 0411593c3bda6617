/*
 * Finds whether two faceted bodies touch, at rest or over a move, and records where. The element
 * and object tests express the moving body in the fixed body's frame, reject the pair by boxes,
 * then pass pairs of polyhedra to ColTestePolyedres. That picks the exact or the margin test, and
 * both come down to ColIntersecteFacettes on two facets. Over a move, the surfaces swept by the
 * moving body's edges stand in for its facets. The search stops at the first hit, left in a
 * ResultatCollision. Facets need unit normals, centres and radii, and polyhedra need boxes and
 * edge lists, before they get here.
 */
#include "legacy/kernel/Collisions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

// a - b, a x b, a . b on float triples.
void Moins(const float* a, const float* b, float* out)
{
    for (int c = 0; c < 3; ++c) out[c] = a[c] - b[c];
}
void Croix(const float* a, const float* b, float* out)
{
    // All three components are worked out before out is written, so out may be a or b.
    const float x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    out[0] = x, out[1] = y, out[2] = z;
}
float Point(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
float Longueur(const float* a) { return std::sqrt(Point(a, a)); }

// M^T v (a normal placed by a rotation).
void Tourne(const float* M, const float* v, float* out)
{
    // A zero translation leaves only the rotation, since a normal is a direction and must not be
    // shifted.
    const float z[3] = {0, 0, 0};
    ColTransformePoint(M, z, v, out);
}

bool Recouvrent(const float* amin, const float* amax, const float* bmin, const float* bmax)
{
    // The comparison is strict: boxes that share only a face, such as 0..5 and 5..9 on one axis,
    // do not overlap. A NaN bound also gives false.
    for (int c = 0; c < 3; ++c)
        if (!(amax[c] > bmin[c] && bmax[c] > amin[c])) return false;
    return true;
}

// A facet with its own vertex storage (placed, offset or swept facets).
struct FacetteLocale {
    ZBFace f{};
    float p[4][3];
    // These pointers aim at the object's own p. The copy constructor leaves s out so that it is
    // set afresh here; copied pointers would aim into the other object's storage.
    const float* s[4] = {p[0], p[1], p[2], p[3]};
    FacetteLocale() = default;
    FacetteLocale(const FacetteLocale& o) : f(o.f) { std::memcpy(p, o.p, sizeof p); }
    FacetteLocale& operator=(const FacetteLocale&) = delete;
    // 0 when the plane of its n points could be had.
    int Plan(int n)
    {
        // The count must be set first, because ColPlanFacette takes the centre and radius over f.n
        // vertices.
        f.n = n;
        return ColPlanFacette(f, s);
    }
};

// The moving polyhedron placed at the start and, in the swept modes, at the end.
struct Mobile {
    // The polyhedron, R and t are held by reference, so they must outlive this object.
    const ZBListeFacettes& p;
    const float *R, *t;
    int mode;
    std::vector<std::array<float, 3>> v0, v1;

    Mobile(const ZBListeFacettes& poly, const float* R_, const float* t_, const float* R1, const float* t1, int m)
        : p(poly), R(R_), t(t_), mode(m)
    {
        // The vertices are placed once, in the order of p.sommets, so the facet and edge indices
        // of the polyhedron serve unchanged for v0 and v1.
        v0.resize(p.sommets.size());
        for (size_t i = 0; i < p.sommets.size(); ++i) ColTransformePoint(R, t, p.sommets[i].data(), v0[i].data());
        // R1 and t1 are read only for a sweep; in the static mode v1 stays empty and Balayage must
        // not be called.
        if (mode != COL_STATIQUE) {
            v1.resize(p.sommets.size());
            for (size_t i = 0; i < p.sommets.size(); ++i) ColTransformePoint(R1, t1, p.sommets[i].data(), v1[i].data());
        }
    }
    // Facet g at the start placement: normal turned, centre placed, vertices of the placed array.
    void Facette(int g, ZBFace& f, const float** s) const
    {
        // The copy keeps the vertex count, indices and radius, which a rotation and a shift do not
        // change. The pointers put in s lead into v0 and last only as long as this object.
        f = p.faces[size_t(g)];
        Tourne(R, p.faces[size_t(g)].normale, f.normale);
        ColTransformePoint(R, t, p.faces[size_t(g)].centre, f.centre);
        ColSommetsFacette(f, v0, s);
    }
    // The swept surfaces of edge e: one quad (mode 1) or two triangles (mode 2); false when
    // degenerate.
    bool Balayage(size_t e, FacetteLocale* q, int* nombre) const
    {
        const float *S0 = v0[size_t(p.aretesDebut[e])].data(), *E0 = v0[size_t(p.aretesFin[e])].data();
        const float *S1 = v1[size_t(p.aretesDebut[e])].data(), *E1 = v1[size_t(p.aretesFin[e])].data();
        if (mode == COL_TRANSLATION) {
            // Going start, end, moved end, moved start walks round the outline. Under a pure
            // translation the four points form a parallelogram, so one plane holds them.
            const float* c[4] = {S0, E0, E1, S1};
            for (int i = 0; i < 4; ++i) std::memcpy(q[0].p[i], c[i], sizeof q[0].p[i]);
            *nombre = 1;
            // An edge sliding along its own line sweeps no area: from x 0..10 to 5..15 the cross
            // product is zero, Plan fails and the edge is reported degenerate.
            return q[0].Plan(4) == 0;
        }
        // With a rotation the four points need not share a plane, so the surface is cut along the
        // diagonal from E0 to S1 into two triangles, which are flat by nature.
        const float* a[3] = {S0, E0, S1};
        const float* b[3] = {S1, E1, E0};
        for (int i = 0; i < 3; ++i) {
            std::memcpy(q[0].p[i], a[i], sizeof q[0].p[i]);
            std::memcpy(q[1].p[i], b[i], sizeof q[1].p[i]);
        }
        *nombre = 2;
        return q[0].Plan(3) == 0 && q[1].Plan(3) == 0;
    }
};

void Note(ResultatCollision& r, const ZBListeFacettes& fixe, const ZBListeFacettes& mobile, int f, int g, int e)
{
    // The result keeps the addresses of the polyhedra, not copies, so it can be read only while
    // they exist and stay in place. Callers pass -1 for whichever of facet g and edge e does not
    // apply.
    r.fixe = &fixe;
    r.mobile = &mobile;
    r.faceFixe = f;
    r.faceMobile = g;
    r.areteMobile = e;
}

// The strict overlap of the boxes: the moving one placed at the start (and the end), the fixed
// one widened by w.
bool BoitesRecouvrent(const ZBListeFacettes& fixe, const ZBListeFacettes& mobile, const float* R, const float* t,
                      const float* R1, const float* t1, int mode, float w)
{
    // The box starts inside out because ColBoiteTransformee only widens what it is given. Adding
    // the end placement makes it enclose the swept surfaces too, as their corners are vertices of
    // the two placements.
    float amin[3] = {100000, 100000, 100000}, amax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(R, t, mobile.min, mobile.max, amin, amax);
    if (mode != COL_STATIQUE) ColBoiteTransformee(R1, t1, mobile.min, mobile.max, amin, amax);
    // A negative w shrinks the fixed box instead.
    const float fmin[3] = {fixe.min[0] - w, fixe.min[1] - w, fixe.min[2] - w};
    const float fmax[3] = {fixe.max[0] + w, fixe.max[1] + w, fixe.max[2] + w};
    return Recouvrent(fmin, fmax, amin, amax);
}

// Facet f of the fixed polyhedron moved by d along its normal.
void Decale(const ZBListeFacettes& p, int f, float d, FacetteLocale& out)
{
    const ZBFace& x = p.faces[size_t(f)];
    // The normal, count and radius carry over as they are, since shifting a facet along its normal
    // alters none of them; only the vertices and the centre have to move.
    out.f = x;
    for (int i = 0; i < x.n; ++i)
        for (int c = 0; c < 3; ++c) out.p[i][c] = p.sommets[size_t(x.sommets[i])][c] + d * x.normale[c];
    for (int c = 0; c < 3; ++c) out.f.centre[c] = x.centre[c] + d * x.normale[c];
}

// The clearance rule on the two offset copies of a fixed facet against a moving facet.
bool RegleMarge(float a, const FacetteLocale& plus, const FacetteLocale& moins, const ZBFace& g, const float* const* sg,
                float* segment)
{
    // With a positive margin, meeting either copy is enough; with a negative one both must be met,
    // so the moving facet has to pass right through the slab. The early returns save the second
    // intersection when the first already decides.
    const bool hPlus = ColIntersecteFacettes(plus.f, plus.s, g, sg, segment) != 0;
    if (a > 0.0f && hPlus) return true;
    if (a < 0.0f && !hPlus) return false;
    const bool hMoins = ColIntersecteFacettes(moins.f, moins.s, g, sg, segment) != 0;
    return a > 0.0f ? hMoins : hMoins && hPlus;
}

// Whether the pair moved relative to each other between two relative placements: 0 not, 1
// translation only, 2 rotation.
int ModeBalayage(const PlacementCol& d, const PlacementCol& f)
{
    // Rotation is checked last so that it wins over translation: a shift of 5 along with a matrix
    // term changed by 0.01 gives mode 2. Changes up to 0.001 in a term count as no motion.
    int mode = 0;
    for (int c = 0; c < 3; ++c)
        if (std::fabs(d.T[c] - f.T[c]) > 0.001f) mode = COL_TRANSLATION;
    for (int c = 0; c < 9; ++c)
        if (std::fabs(d.M[c] - f.M[c]) > 0.001f) mode = COL_ROTATION;
    return mode;
}

// Filter 0 keeps only the given colour, 1 keeps the other colours, and further values let
// everything through.
bool PasseFiltre(int filtre, int couleur, int collision)
{
    if (filtre == 0) return couleur == collision;
    if (filtre == 1) return couleur != collision;
    return true;
}

} // namespace

// Computes v x M + T with v as a row, so k runs over the columns of M. The result is built in p
// first, which lets out be the same array as v.
void ColTransformePoint(const float* M, const float* T, const float* v, float* out)
{
    float p[3];
    for (int k = 0; k < 3; ++k) p[k] = T[k] + M[k] * v[0] + M[3 + k] * v[1] + M[6 + k] * v[2];
    std::memcpy(out, p, sizeof p);
}

// Widens amin and amax to take in the placed box and never resets them, so the caller must start
// them inside out, and can call again to join several placements.
void ColBoiteTransformee(const float* M, const float* T, const float* min, const float* max, float* amin, float* amax)
{
    float bmin[3], bmax[3];
    // A diagonal this close to 1 is taken as no rotation, and the box is simply shifted without
    // going through its corners.
    if (M[0] > 0.999f && M[4] > 0.999f && M[8] > 0.999f) {
        for (int c = 0; c < 3; ++c) bmin[c] = min[c] + T[c], bmax[c] = max[c] + T[c];
    } else {
        std::fill(bmin, bmin + 3, 1e30f);
        std::fill(bmax, bmax + 3, -1e30f);
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the corner: i = 5, binary 101, takes max x, min y and max
            // z.
            const float coin[3] = {(i & 1) ? max[0] : min[0], (i & 2) ? max[1] : min[1], (i & 4) ? max[2] : min[2]};
            float p[3];
            ColTransformePoint(M, T, coin, p);
            for (int c = 0; c < 3; ++c) bmin[c] = std::min(bmin[c], p[c]), bmax[c] = std::max(bmax[c], p[c]);
        }
    }
    for (int c = 0; c < 3; ++c) amin[c] = std::min(amin[c], bmin[c]), amax[c] = std::max(amax[c], bmax[c]);
}

// Fills normal, centre and radius from the vertices. The normal comes from the first three, so
// their order sets its direction. Returns 1 and leaves f unchanged when they are nearly in line.
int ColPlanFacette(ZBFace& f, const float* const* s)
{
    float a[3], b[3], n[3];
    Moins(s[1], s[0], a);
    Moins(s[2], s[0], b);
    Croix(a, b, n);
    const float l = Longueur(n);
    // l is twice the area of the triangle; testing it here keeps the division below away from
    // zero.
    if (l < 0.001f) return 1;
    for (int c = 0; c < 3; ++c) f.normale[c] = n[c] / l;
    const int m = std::clamp(f.n, 3, 4);
    float centre[3] = {0, 0, 0};
    for (int i = 0; i < m; ++i)
        for (int c = 0; c < 3; ++c) centre[c] += s[i][c] / float(m);
    std::memcpy(f.centre, centre, sizeof centre);
    // The radius is the distance from the centre to the farthest vertex, so a sphere of that size
    // encloses the facet. The quick rejections in ColIntersecteFacettes rely on this.
    f.rayon = 0.0f;
    for (int i = 0; i < m; ++i) {
        float d[3];
        Moins(s[i], centre, d);
        f.rayon = std::max(f.rayon, Longueur(d));
    }
    return 0;
}

// Gives the stretch of the line P0 + x L that lies within a facet, as the smallest and largest x
// where its outline crosses the line. W is perpendicular to L in the facet's plane. Returns 1,
// with intervalle untouched, when nothing crosses.
int ColIntervalleFacette(const float* P0, const float* L, const float* W, int n, const float* const* s,
                         float* intervalle)
{
    float pos[4], dist[4];
    n = std::clamp(n, 0, 4);
    for (int i = 0; i < n; ++i) {
        float d[3];
        Moins(s[i], P0, d);
        // pos is the place of the vertex along the line, dist its signed distance to the side; an
        // outline edge crosses where dist changes sign.
        pos[i] = Point(d, L);
        dist[i] = Point(d, W);
    }
    int croisements = 0;
    float mini = 0.0f, maxi = 0.0f;
    for (int i = 0; i < n; ++i) {
        // Each vertex is paired with the one before it, and the first with the last, which closes
        // the outline.
        const int j = i == 0 ? n - 1 : i - 1;
        // An edge parallel to the line would divide by almost zero. If it lies on the line, the
        // neighbouring edges still supply its ends.
        if (std::fabs(dist[j] - dist[i]) < 0.001f) continue;
        // For example dist 2 at i and -1 at j gives t = -2 / -3 = 0.667; with pos 0 and 3 the
        // crossing is at x = 2.
        const float t = -dist[i] / (dist[j] - dist[i]);
        // The small slack keeps crossings that fall on a vertex from being lost by rounding on
        // both edges that share it.
        if (t < -0.00001f || t > 1.00001f) continue;
        const float x = pos[i] + t * (pos[j] - pos[i]);
        mini = croisements ? std::min(mini, x) : x;
        maxi = croisements ? std::max(maxi, x) : x;
        ++croisements;
    }
    if (!croisements) return 1;
    intervalle[0] = mini, intervalle[1] = maxi;
    return 0;
}

// Intersects the two planes in a line, takes the stretch of that line inside each facet and
// compares them. Returns 1 and writes the two end points of the common part to segment, or returns
// 0 and leaves segment alone.
int ColIntersecteFacettes(const ZBFace& a, const float* const* sa, const ZBFace& b, const float* const* sb,
                          float* segment)
{
    float d[3];
    Moins(a.centre, b.centre, d);
    const float delta = Longueur(d);
    // The enclosing spheres are the cheapest rejection, so they come first.
    if (a.rayon + b.rayon < delta) return 0;
    if (delta > 0.001f) {
        float x[3];
        Croix(d, a.normale, x);
        // A disc of radius r seen along d reaches only r times the sine of the angle between d and
        // its normal. Two facets facing each other squarely therefore have no reach at all, and
        // any gap above 0.001 rejects them, even where their spheres overlap.
        const float eA = Longueur(x) * a.rayon / delta;
        Croix(d, b.normale, x);
        const float eB = Longueur(x) * b.rayon / delta;
        if (delta > eA + eB) return 0;
    }
    float m[3];
    Croix(a.normale, b.normale, m);
    const float lm = Longueur(m);
    // With unit normals lm is the sine of the angle between the planes. Parallel planes have no
    // single common line, so coplanar facets give no hit even when they overlap.
    if (lm < 0.001f) return 0;
    const float L[3] = {m[0] / lm, m[1] / lm, m[2] / lm};
    // h is the height of a's centre over b's along a's normal. WB lies in b's plane and gains lm
    // of that height per unit, so going h / lm along it from b's centre reaches a point on both
    // planes.
    const float h = Point(d, a.normale);
    float WB[3], WA[3];
    Croix(b.normale, L, WB);
    Croix(a.normale, L, WA);
    float P0[3];
    for (int c = 0; c < 3; ++c) P0[c] = b.centre[c] + h / lm * WB[c];
    float s[2], t[2];
    if (ColIntervalleFacette(P0, L, WB, b.n, sb, s) != 0) return 0;
    if (ColIntervalleFacette(P0, L, WA, a.n, sa, t) != 0) return 0;
    // Stretches that just touch count as a hit. Otherwise 0..4 and 3..6 share 3..4, which becomes
    // the segment.
    if (s[0] > t[1] || s[1] < t[0]) return 0;
    const float debut = std::max(s[0], t[0]), fin = std::min(s[1], t[1]);
    for (int c = 0; c < 3; ++c) {
        segment[c] = P0[c] + debut * L[c];
        segment[3 + c] = P0[c] + fin * L[c];
    }
    return 1;
}

// Finds where the line through the segment's two ends meets the plane of the facet, and returns 1
// if that point lies in the facet or on its outline. The position along the line is not limited to
// the span between the ends.
int ColSegmentFacette(const float* segment, const ZBFace& f, const ZBListeFacettes& p, float* out)
{
    // ColSommetsFacette falls back on the first vertex, so it needs a list that is not empty.
    if (p.sommets.empty()) return 0;
    const float* v[4];
    ColSommetsFacette(f, p.sommets, v);
    const int n = std::clamp(f.n, 3, 4);
    float u1[3], u2[3], nrm[3], D[3];
    Moins(v[1], v[0], u1);
    Moins(v[2], v[1], u2);
    // Unit edges keep the length of nrm independent of the facet's size, so the parallel test
    // below does not shift with it.
    Vect3Normalise(u1);
    Vect3Normalise(u2);
    Croix(u1, u2, nrm);
    Moins(segment + 3, segment, D);
    const float dn = Point(D, nrm);
    if (std::fabs(dn) <= 0.01f) return 0;
    float a0[3];
    Moins(segment, v[0], a0);
    // For a start 2 above the plane and an end 2 below, dn is -4 and k is -0.5, so out is the
    // start plus half of D, the middle.
    const float k = Point(a0, nrm) / dn;
    for (int c = 0; c < 3; ++c) out[c] = segment[c] - k * D[c];
    for (int i = 0; i < n; ++i) {
        float e1[3], e2[3], q[3], x[3], y[3];
        Moins(v[(i + n - 1) % n], v[i], e1);
        Moins(v[(i + 1) % n], v[i], e2);
        Moins(out, v[i], q);
        Croix(e1, q, x);
        Croix(q, e2, y);
        // At a corner, the two products point the same way when the point lies between its two
        // edges. The opposite angle passes as well, so the point is accepted only after every
        // corner has agreed. A zero, on an edge, passes.
        if (Point(x, y) < 0.0f) return 0;
    }
    return 1;
}

int ColAlloueFacettes(NoyauAncien& k, ZBListeFacettes* p, int n)
{
    // Storage that already exists is kept whatever n is, and counts as success.
    if (!p->faces.empty() || p->faces.capacity() > 0) return 1;
    p->sommets.clear();
    try {
        // A negative count converted to size_t would become enormous, hence the floor at zero.
        // Four vertices are reserved per facet, the most a facet uses.
        p->faces.reserve(size_t(std::max(n, 0)));
        p->sommets.reserve(4 * size_t(std::max(n, 0)));
    } catch (const std::bad_alloc&) {
        EcritTrace(k, 3, TexteMsgMenu(k, MNU_COLLISION_MODELE));
        return 0;
    }
    return 1;
}

// Always fills four pointers: a triangle repeats its third vertex in the last one. An index
// outside the list gives the first vertex, so the list must not be empty. The pointers go stale if
// the list is resized.
void ColSommetsFacette(const ZBFace& f, const std::vector<std::array<float, 3>>& sommets, const float** out)
{
    for (int i = 0; i < 4; ++i) {
        const int j = f.sommets[std::min(i, std::clamp(f.n, 3, 4) - 1)];
        out[i] = j >= 0 && size_t(j) < sommets.size() ? sommets[size_t(j)].data() : sommets.front().data();
    }
}

// Indices go to -1 because 0 is a valid facet or edge. The segment keeps its old values, so it
// means something only after a hit.
int ColRazResultat(ResultatCollision& r)
{
    r.genre = r.premier = r.second = 0;
    r.fixe = r.mobile = nullptr;
    r.faceFixe = r.faceMobile = r.areteFixe = r.areteMobile = -1;
    return -1;
}

// Records the kind and the pair that met, leaving the facets and segment noted by the tests as
// they are. It returns 1, the value the tests give for a hit.
int ColNoteResultat(ResultatCollision& r, int genre, int premier, int second)
{
    r.genre = genre, r.premier = premier, r.second = second;
    return 1;
}

int ColTestePolyedres(ResultatCollision& r, const float* R, const float* t, float marge, const ZBListeFacettes& fixe,
                      const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode)
{
    // Margins smaller than 0.05 either way count as none: -0.03 takes the exact test, 0.05 the
    // margin one.
    if (std::fabs(marge) >= 0.05f) return ColTesteAvecMarge(r, R, t, marge, fixe, mobile, R1, t1, mode);
    return ColTesteExact(r, R, t, marge, fixe, mobile, R1, t1, mode);
}

// At rest, facets are tested against facets. In a sweep only the surfaces drawn by the moving
// edges are tested, not the facets at the start. The margin is accepted but not used, which keeps
// the signature the same as that of ColTesteAvecMarge.
int ColTesteExact(ResultatCollision& r, const float* R, const float* t, float, const ZBListeFacettes& fixe,
                  const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode)
{
    if (fixe.faces.empty() || mobile.faces.empty() || mobile.sommets.empty() || fixe.sommets.empty()) return 0;
    if (!BoitesRecouvrent(fixe, mobile, R, t, R1, t1, mode, 0.0f)) return 0;
    const Mobile m(mobile, R, t, R1, t1, mode);
    for (size_t f = 0; f < fixe.faces.size(); ++f) {
        const float* sf[4];
        ColSommetsFacette(fixe.faces[f], fixe.sommets, sf);
        if (mode == COL_STATIQUE) {
            for (size_t g = 0; g < mobile.faces.size(); ++g) {
                ZBFace placee;
                const float* sg[4];
                m.Facette(int(g), placee, sg);
                if (ColIntersecteFacettes(fixe.faces[f], sf, placee, sg, r.segment)) {
                    Note(r, fixe, mobile, int(f), int(g), -1);
                    return 1;
                }
            }
            continue;
        }
        for (size_t e = 0; e < mobile.aretesDebut.size() && e < mobile.aretesFin.size(); ++e) {
            FacetteLocale q[2];
            int n = 0;
            if (!m.Balayage(e, q, &n)) continue;
            for (int i = 0; i < n; ++i)
                if (ColIntersecteFacettes(fixe.faces[f], sf, q[i].f, q[i].s, r.segment)) {
                    Note(r, fixe, mobile, int(f), -1, int(e));
                    return 1;
                }
        }
    }
    return 0;
}

// Replaces each fixed facet by two copies shifted by a to either side. The start placement is
// tested facet by facet, then a sweep adds the surfaces of the moving edges under the same rule.
int ColTesteAvecMarge(ResultatCollision& r, const float* R, const float* t, float a, const ZBListeFacettes& fixe,
                      const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode)
{
    if (fixe.faces.empty() || mobile.faces.empty() || mobile.sommets.empty() || fixe.sommets.empty()) return 0;
    if (!BoitesRecouvrent(fixe, mobile, R, t, R1, t1, mode, a)) return 0;
    const Mobile m(mobile, R, t, R1, t1, mode);
    // The start position, in every mode.
    for (size_t f = 0; f < fixe.faces.size(); ++f) {
        FacetteLocale plus, moins;
        Decale(fixe, int(f), a, plus);
        Decale(fixe, int(f), -a, moins);
        for (size_t g = 0; g < mobile.faces.size(); ++g) {
            ZBFace placee;
            const float* sg[4];
            m.Facette(int(g), placee, sg);
            bool touche = RegleMarge(a, plus, moins, placee, sg, r.segment);
            // The side quads of the slab around the facet.
            const int n = fixe.faces[f].n;
            // A small facet can enter the slab through its rim without meeting either copy, so
            // each outline edge is closed by a quad joining the copies. A negative margin needs
            // both copies met, so the rim does not count there.
            for (int i = 0; i < n && !touche && a >= 0.0f; ++i) {
                FacetteLocale cote;
                const int j = (i + 1) % n;
                std::memcpy(cote.p[0], plus.p[i], sizeof cote.p[0]);
                std::memcpy(cote.p[1], plus.p[j], sizeof cote.p[1]);
                std::memcpy(cote.p[2], moins.p[j], sizeof cote.p[2]);
                std::memcpy(cote.p[3], moins.p[i], sizeof cote.p[3]);
                // Plan must run first, as the intersection reads the normal, centre and radius it
                // sets; a quad too thin for a plane is passed over.
                touche = cote.Plan(4) == 0 && ColIntersecteFacettes(cote.f, cote.s, placee, sg, r.segment);
            }
            if (touche) {
                Note(r, fixe, mobile, int(f), int(g), -1);
                return 1;
            }
        }
    }
    if (mode == COL_STATIQUE) return 0;
    for (size_t e = 0; e < mobile.aretesDebut.size() && e < mobile.aretesFin.size(); ++e) {
        FacetteLocale q[2];
        int n = 0;
        if (!m.Balayage(e, q, &n)) continue;
        for (size_t f = 0; f < fixe.faces.size(); ++f) {
            FacetteLocale plus, moins;
            Decale(fixe, int(f), a, plus);
            Decale(fixe, int(f), -a, moins);
            for (int i = 0; i < n; ++i)
                if (RegleMarge(a, plus, moins, q[i].f, q[i].s, r.segment)) {
                    Note(r, fixe, mobile, int(f), -1, int(e));
                    return 1;
                }
        }
    }
    return 0;
}

// Expresses b's placement in a's frame. A point p of b is at p x Mb + Tb, and undoing a gives p x
// Mb x Ma^-1 + (Tb - Ta) x Ma^-1. Unrotated, a at x 100 and b at 130 give 30. Returns 1 when a's
// matrix has no inverse.
int ColPlacementRelatif(const PlacementCol& a, const PlacementCol& b, PlacementCol& out)
{
    float inverse[9];
    if (Mat33Inverse(a.M, inverse) != 0) return 1;
    Mat33Produit(b.M, inverse, out.M);
    float d[3];
    Moins(b.T, a.T, d);
    VecteurMat33(d, inverse, out.T);
    return 0;
}

// Here a is the fixed element and b the moving one, whatever really moves, since only relative
// placements are used. Empty elements, or a placement of a that cannot be inverted, give 0.
int ColTesteElements(ResultatCollision& r, const ElementCol* a, float marge, const PlacementCol& a0,
                     const PlacementCol& a1, const ElementCol* b, const PlacementCol& b0, const PlacementCol& b1,
                     int balaye)
{
    if (!a || !b || a->polyedres.empty() || b->polyedres.empty()) return 0;
    PlacementCol d, f;
    if (ColPlacementRelatif(a0, b0, d) != 0) return 0;
    int mode = COL_STATIQUE;
    if (balaye) {
        if (ColPlacementRelatif(a1, b1, f) != 0) return 0;
        mode = ModeBalayage(d, f);
        // A sweep without relative motion ends here untested, so a caller that wants the standing
        // position checked must ask with balaye at 0.
        if (mode == COL_STATIQUE) return 0;
    }
    const float amin[3] = {a->min[0] - marge, a->min[1] - marge, a->min[2] - marge};
    const float amax[3] = {a->max[0] + marge, a->max[1] + marge, a->max[2] + marge};
    float bmin[3] = {100000, 100000, 100000}, bmax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(d.M, d.T, b->min, b->max, bmin, bmax);
    // f is computed only for a sweep; at rest it keeps its default and the tests below do not read
    // it.
    if (mode != COL_STATIQUE) ColBoiteTransformee(f.M, f.T, b->min, b->max, bmin, bmax);
    if (!Recouvrent(amin, amax, bmin, bmax)) return 0;
    for (const ZBListeFacettes& pa : a->polyedres)
        for (const ZBListeFacettes& pb : b->polyedres)
            if (ColTestePolyedres(r, d.M, d.T, marge, pa, pb, f.M, f.T, mode)) return 1;
    return 0;
}

void ColPlacementSlot(NoyauAncien& k, int slot, PlacementCol& out)
{
    // An out of range slot leaves this default placement in out rather than an error.
    out = PlacementCol{};
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return;
    const int genre = MachineCourante(k).genre;
    // Each slot holds two placements; the second applies only on kinds 1 and 5 while tournage is
    // set.
    const int i = (genre == 1 || genre == 5) && k.tournage ? 1 : 0;
    const PlacementSlot& p = k.slots.placements[slot];
    std::memcpy(out.M, p.matrices[i], sizeof out.M);
    std::memcpy(out.T, p.vecteurs[i], sizeof out.T);
}

// Like ColTesteElements, with the slot's polyhedra as the fixed side and its placement composed
// from its carrier. The hit goes to k.collisions.resultat, and the colour filter looks at the
// element's polyhedra only.
int ColTesteObjetElement(NoyauAncien& k, int slot, const float* min, const float* max, float marge,
                         const std::vector<ZBListeFacettes>& polyedres, const PlacementCol& porteur0,
                         const PlacementCol& porteur1, const ElementCol* e, const PlacementCol& e0,
                         const PlacementCol& e1, int filtre, int balaye)
{
    if (polyedres.empty() || !e || e->polyedres.empty()) return 0;
    auto monde = [&](const PlacementCol& porteur, PlacementCol& o) { ColRepereSlot(k, slot, porteur, o); };
    PlacementCol o0, o1, d, f;
    monde(porteur0, o0);
    if (ColPlacementRelatif(o0, e0, d) != 0) return 0;
    int mode = COL_STATIQUE;
    if (balaye) {
        monde(porteur1, o1);
        if (ColPlacementRelatif(o1, e1, f) != 0) return 0;
        mode = ModeBalayage(d, f);
        if (mode == COL_STATIQUE) return 0;
    }
    const float smin[3] = {min[0] - marge, min[1] - marge, min[2] - marge};
    const float smax[3] = {max[0] + marge, max[1] + marge, max[2] + marge};
    float bmin[3] = {100000, 100000, 100000}, bmax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(d.M, d.T, e->min, e->max, bmin, bmax);
    if (mode != COL_STATIQUE) ColBoiteTransformee(f.M, f.T, e->min, e->max, bmin, bmax);
    if (!Recouvrent(smin, smax, bmin, bmax)) return 0;
    for (const ZBListeFacettes& ps : polyedres)
        for (const ZBListeFacettes& pe : e->polyedres) {
            if (!PasseFiltre(filtre, pe.couleur, k.collisions.couleur)) continue;
            if (ColTestePolyedres(k.collisions.resultat, d.M, d.T, marge, ps, pe, f.M, f.T, mode)) return 1;
        }
    return 0;
}

// For row vectors the rotation applies the machine's orientation, then the slot's matrix, then the
// carrier's. The slot's offset is turned by the orientation and the carrier but not by its own
// matrix. The carrier's offset is added last, unturned; changing the order of the products changes
// the result.
void ColRepereSlot(NoyauAncien& k, int slot, const PlacementCol& porteur, PlacementCol& o)
{
    PlacementCol q;
    ColPlacementSlot(k, slot, q);
    float bq[9], bm[3];
    Mat33Produit(k.machine.orientation, q.M, bq);
    Mat33Produit(bq, porteur.M, o.M);
    VecteurMat33(q.T, k.machine.orientation, bm);
    VecteurMat33(bm, porteur.M, o.T);
    for (int c = 0; c < 3; ++c) o.T[c] += porteur.T[c];
}

void ColCorpsDeMaillage(const ZBMaillage& m, ElementCol& e)
{
    e.polyedres.clear();
    // Empty groups are dropped, so a body of empty groups ends with present at 0.
    for (const ZBGroupeFaces& g : m.patches)
        if (!g.faces.empty()) e.polyedres.push_back(g);
    float mn[3] = {100000, 100000, 100000}, mx[3] = {-100000, -100000, -100000};
    for (ZBListeFacettes& p : e.polyedres) {
        // The group's box must be ready before it is merged below. Edges are built only if
        // missing; the sweep walks them, so a polyhedron without any would never hit in that mode.
        ZBBoiteGroupe(&p);
        if (p.aretesDebut.empty()) ZBAretesGroupe(&p);
        for (int c = 0; c < 3; ++c) mn[c] = std::min(mn[c], p.min[c]), mx[c] = std::max(mx[c], p.max[c]);
    }
    // With no polyhedra the box stays inside out, 100000 to -100000, and overlaps nothing.
    std::memcpy(e.min, mn, sizeof mn);
    std::memcpy(e.max, mx, sizeof mx);
    e.present = e.polyedres.empty() ? 0 : 1;
}
