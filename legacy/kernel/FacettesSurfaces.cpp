/*
 * Turns patches, NURBS, trimmed surfaces and extruded contours into facets of a ZBListeFacettes.
 * Untrimmed surfaces are sampled on a grid; trimmed ones and prism caps become boundary segments
 * that Remplit sweeps level by level, joining the bounds of neighbouring levels into bands. Both
 * ways end in ZBQuad, which handles collapsed sides and warped quads. The sweep has a fixed order:
 * segments, levels, crossings, then bounds, each step reading what the one before left.
 * ZBSurfaceTrimmeeVersModele runs the trimmed path for the current model slot and also records the
 * outline.
 */
#include "legacy/kernel/FacettesSurfaces.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <cstring>

#include "legacy/kernel/Echantillonnage.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// Levels and positions closer than this count as one in the sweep. It is absolute, in the units of
// the segments, whatever the size of the contour.
constexpr float EGAL = 0.00002f;

// Compares the squared distance, so points less than 0.001 apart count as one.
bool Nulle(const float* a, const float* b)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz < 1e-6f;
}

void Mix(const float* a, const float* b, float t, float* out)
{
    for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
}

// Grid facetting: an R x K array of points row by row, quadrilaterals between them.
void Grille(ZBListeFacettes* liste, const std::vector<float>& p, int R, int K, float tolerance, int mode)
{
    // Three floats a point, rows first: with K = 4, row 1 and column 2 is point 6, which starts at
    // float 18.
    auto P = [&](int r, int c) { return &p[size_t(3 * (r * K + c))]; };
    for (int r = 1; r < R; ++r)
        for (int c = 1; c < K; ++c) ZBQuad(liste, P(r - 1, c - 1), P(r - 1, c), P(r, c), P(r, c - 1), tolerance, mode);
}

} // namespace

// R is stored by columns: the first three values are the image of the X axis. A null placement
// leaves the point where it is.
void ZBPlacementPoint(const PlacementModeleNoyau* pl, const float* p, float* out)
{
    if (!pl) {
        std::memcpy(out, p, 3 * sizeof(float));
        return;
    }
    // The result is built aside because callers pass the same array as p and out; writing out
    // directly would change p before the later coordinates had read it.
    float q[3];
    for (int i = 0; i < 3; ++i) q[i] = p[0] * pl->R[i] + p[1] * pl->R[3 + i] + p[2] * pl->R[6 + i] + pl->t[i];
    std::memcpy(out, q, sizeof q);
}

// Corners run round the quad, and D may be null for a triangle. Mode 0 keeps one quad, mode 2 cuts
// it into two triangles along AC, and other modes cut a warped quad into strips until the
// tolerance is met.
void ZBQuad(ZBListeFacettes* liste, const float* A, const float* B, const float* C, const float* D, float tolerance,
            int mode)
{
    // When D is absent or falls on a neighbour, A, B and C hold the whole shape. The next test
    // does the same for a B that falls on A or C, leaving A, C and D.
    if (!D || Nulle(A, D) || Nulle(C, D)) {
        ZBAjouteFacette(liste, A, B, C, nullptr);
        return;
    }
    if (Nulle(B, A) || Nulle(C, B)) {
        ZBAjouteFacette(liste, A, C, D, nullptr);
        return;
    }
    if (mode == 0) {
        ZBAjouteFacette(liste, A, B, C, D);
        return;
    }
    if (mode == 2) {
        ZBAjouteFacette(liste, A, B, C, nullptr);
        ZBAjouteFacette(liste, C, D, A, nullptr);
        return;
    }
    // n is the normal of the plane through D, A and C, so h tells how far B lies off that plane.
    // When the three points line up there is no normal and no facet is added.
    float u[3], w[3], n[3], db[3];
    Vect3Difference(D, A, u);
    Vect3Difference(D, C, w);
    Vect3Vectoriel(u, w, n);
    if (Vect3Normalise(n) != 0) return;
    Vect3Difference(D, B, db);
    const float h = Vect3Scalaire(n, db);
    // One strip for each full tolerance of warp, plus one: h = 0.25 with a tolerance of 0.1 gives
    // 3. The floor of 1e-6 keeps a zero tolerance from dividing by zero.
    const int nombre = int(std::fabs(h) / std::max(tolerance, 1e-6f)) + 1;
    for (int i = 0; i < nombre; ++i) {
        float a[3], b[3], c[3], d[3];
        // Strips run from side DC to side AB, with a and b on edge DA, and c and d on edge CB.
        // Neighbouring strips use the same fraction for their shared side, so they meet without a
        // gap.
        Mix(D, A, float(i) / float(nombre), a);
        Mix(D, A, float(i + 1) / float(nombre), b);
        Mix(C, B, float(i + 1) / float(nombre), c);
        Mix(C, B, float(i) / float(nombre), d);
        ZBAjouteFacette(liste, a, b, c, d);
    }
}

// Corners are placed before ZBQuad sees them, so its tolerance applies to the placed shape. A null
// d stays null and still means a triangle.
void ZBQuadPlace(const PlacementModeleNoyau* pl, ZBListeFacettes* liste, const float* a, const float* b, const float* c,
                 const float* d, float tolerance, int mode)
{
    float pa[3], pb[3], pc[3], pd[3];
    ZBPlacementPoint(pl, a, pa);
    ZBPlacementPoint(pl, b, pb);
    ZBPlacementPoint(pl, c, pc);
    if (d) ZBPlacementPoint(pl, d, pd);
    ZBQuad(liste, pa, pb, pc, d ? pd : nullptr, tolerance, mode);
}

void ZBFacettesPoles(ZBListeFacettes* liste, const PlacementModeleNoyau* pl, int nU, int nV, const float* bornes,
                     const float* poles, float tolerance, int mode)
{
    // A direction needs two poles to have any extent, and a parameter range of less than 0.0001
    // yields no facets.
    if (nU < 2 || nV < 2) return;
    const float umin = bornes[0], vmin = bornes[1], umax = bornes[2], vmax = bornes[3];
    if (umin + 0.0001f > umax || vmin + 0.0001f > vmax) return;
    int K = 2, R = 2;
    BezierCarreauNbPoints(nU, nV, poles, tolerance, &K, &R);
    // Two samples a direction is the least that makes a quad, and it keeps R - 1 and K - 1 from
    // being zero in the divisions below.
    K = std::max(K, 2), R = std::max(R, 2);
    std::vector<float> p(size_t(3 * R * K));
    std::vector<float> iso(size_t(3 * std::max(nU, nV)));
    for (int r = 0; r < R; ++r) {
        BezierIso(nU, nV, poles, 1, umin + (umax - umin) * float(r) / float(R - 1), iso.data(), nullptr);
        for (int c = 0; c < K; ++c) {
            BezierPoint(nU, iso.data(), vmin + (vmax - vmin) * float(c) / float(K - 1), &p[size_t(3 * (r * K + c))],
                        nullptr);
            ZBPlacementPoint(pl, &p[size_t(3 * (r * K + c))], &p[size_t(3 * (r * K + c))]);
        }
    }
    Grille(liste, p, R, K, tolerance, mode);
}

// Samples the full range of any kind that SurfacePoint knows, rows along u and columns along v,
// both ends included. Trim loops are not looked at here.
void ZBFacettesSurface(ZBListeFacettes* liste, const PlacementModeleNoyau* pl, int code, const void* s, float tolerance,
                       int mode)
{
    int R = 0, K = 0;
    float du, dv;
    SurfaceDensites(code, s, &R, &du, &K, &dv, tolerance);
    // Fewer than two points in a direction make no quad and would divide by zero in the steps
    // below.
    if (R < 2 || K < 2) return;
    float pu[2], pv[2];
    SurfaceBornes(code, s, pu, pv);
    std::vector<float> p(size_t(3 * R * K));
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < K; ++c) {
            float* q = &p[size_t(3 * (r * K + c))];
            SurfacePoint(code, s, pu[0] + (pu[1] - pu[0]) * float(r) / float(R - 1),
                         pv[0] + (pv[1] - pv[0]) * float(c) / float(K - 1), q, nullptr);
            ZBPlacementPoint(pl, q, q);
        }
    Grille(liste, p, R, K, tolerance, mode);
}

void ZBFacettesNurbs(const FacettesNurbs& n)
{
    int R = 2, K = 2;
    NurbsSurfaceNbPoints(n.pu, n.pv, n.mu, n.Uu, n.mv, n.Uv, n.nu, n.nv, n.reseau, n.tolerance, &R, &K);
    R = std::max(R, 2), K = std::max(K, 2);
    std::vector<float> p(size_t(3 * R * K));
    // Control points are x y z w, hence four floats each; the buffer fits the longer direction of
    // the net.
    std::vector<float> iso(size_t(4 * std::max(n.nu, n.nv)));
    for (int r = 0; r < R; ++r) {
        // Each row fixes u, reduces the net to one curve along v, then evaluates that curve at K
        // places. The range is the whole knot span, from the first knot to the last.
        const float u = n.Uu[0] + (n.Uu[n.mu - 1] - n.Uu[0]) * float(r) / float(R - 1);
        IsoNurbs i{n.pu, n.pv, n.mu, n.mv, n.Uu, n.Uv, n.nu, n.nv, n.reseau, 0, u, iso.data()};
        NurbsIso(i);
        for (int c = 0; c < K; ++c) {
            const float v = n.Uv[0] + (n.Uv[n.mv - 1] - n.Uv[0]) * float(c) / float(K - 1);
            float* q = &p[size_t(3 * (r * K + c))];
            NurbsCourbePoint(n.pv, n.mv, n.Uv, iso.data(), v, q, nullptr);
            ZBPlacementPoint(n.placement, q, q);
        }
    }
    Grille(n.liste, p, R, K, n.tolerance, n.mode);
}

int ZBSegmentsContours(const std::vector<BoucleTrim>& boucles, std::vector<SegmentBalayage>& segments)
{
    for (const BoucleTrim& b : boucles) {
        // Index of this loop's first segment, so that its links stay inside the loop and a loop
        // that is too short can be cut off again.
        const int premier = int(segments.size());
        float debut[2] = {0, 0}, dernier[2] = {0, 0};
        bool aPoint = false;
        for (const CourbeTrim& c : b)
            for (size_t i = 0; i + 1 < c.size(); i += 2) {
                const float p[2] = {c[i], c[i + 1]};
                if (!aPoint) {
                    // The loop's first segment ends at its first point; it starts where the
                    // loop closes.
                    debut[0] = dernier[0] = p[0], debut[1] = dernier[1] = p[1];
                    segments.push_back(SegmentBalayage{p[0], p[1], p[0], p[1], -1});
                    aPoint = true;
                    continue;
                }
                // All curves of a loop are read as one run of points, so the point repeated where
                // two curves meet is dropped here instead of becoming a segment without length.
                if (std::hypot(p[0] - dernier[0], p[1] - dernier[1]) < 0.001f) continue;
                segments.push_back(SegmentBalayage{dernier[0], dernier[1], p[0], p[1], int(segments.size()) - 1});
                dernier[0] = p[0], dernier[1] = p[1];
            }
        const int n = int(segments.size()) - premier;
        // A loop that collapses to one point bounds nothing, and its lone placeholder segment is
        // removed.
        if (n < 2) {
            segments.resize(size_t(premier));
            continue;
        }
        // An open loop is closed by its first segment, which then runs from the last point to the
        // first.
        if (std::hypot(dernier[0] - debut[0], dernier[1] - debut[1]) >= 0.001f) {
            segments[size_t(premier)].x0 = dernier[0];
            segments[size_t(premier)].y0 = dernier[1];
        } else {
            // The loop already comes back to its start, so its last segment is folded into the
            // first. Points A B C D A give the four segments DA, AB, BC and CD.
            const SegmentBalayage derniere = segments.back();
            segments.pop_back();
            segments[size_t(premier)].x0 = derniere.x0;
            segments[size_t(premier)].y0 = derniere.y0;
        }
        // Linking the first segment to the last makes a ring, which GenreSommet needs to look back
        // from the first vertex.
        segments[size_t(premier)].precedent = int(segments.size()) - 1;
    }
    return int(segments.size());
}

// Returns 1 for levels along the second coordinate and 0 for levels along the first. nu counts
// segments of constant first coordinate, nv those of constant second. With nu = 4 and nv = 1 the
// answer is 1; with 2 and 2 it is 0, as 2 / 2 is below 2. The extents decide only when both counts
// are zero.
int ZBChoisitSensBalayage(const std::vector<SegmentBalayage>& s)
{
    int nu = 0, nv = 0;
    float xmin = 1e7f, xmax = -1e7f, ymin = 1e7f, ymax = -1e7f;
    for (const SegmentBalayage& x : s) {
        if (std::fabs(x.x1 - x.x0) < 0.01f) ++nu;
        if (std::fabs(x.y1 - x.y0) < 0.01f) ++nv;
        xmin = std::min({xmin, x.x0, x.x1}), xmax = std::max({xmax, x.x0, x.x1});
        ymin = std::min({ymin, x.y0, x.y1}), ymax = std::max({ymax, x.y0, x.y1});
    }
    return nu / 2 >= nv && (nv / 2 < nu || ymax - ymin >= xmax - xmin) ? 1 : 0;
}

namespace {

// The level coordinate (1: the second, the ordinate as stored) and the position.
float Ord(const SegmentBalayage& s, int indice, bool fin)
{
    return indice == 1 ? (fin ? s.y1 : s.y0) : (fin ? s.x1 : s.x0);
}
// The coordinate that Ord leaves over. Swapping the two through indice lets the same sweep code
// serve both directions.
float Abs(const SegmentBalayage& s, int indice, bool fin)
{
    return indice == 1 ? (fin ? s.x1 : s.x0) : (fin ? s.y1 : s.y0);
}

// Classes the start vertex of segment i by where its two neighbours lie: 2 both above, -2 both
// below, 1 passing upwards, -1 passing downwards, 3 or -3 one level and the other above or below,
// 0 both level. A vertex at 0 with neighbours at 1 and 2 gives 2.
int GenreSommet(const std::vector<SegmentBalayage>& s, int i, int indice)
{
    const SegmentBalayage& x = s[size_t(i)];
    const SegmentBalayage& p = s[size_t(std::max(0, x.precedent))];
    float d = Ord(x, indice, true) - Ord(x, indice, false);
    float e = Ord(p, indice, false) - Ord(x, indice, false);
    const bool dLe = std::fabs(d) < EGAL, eLe = std::fabs(e) < EGAL;
    if (dLe) return eLe ? 0 : (e >= 0 ? 3 : -3);
    if (d > 0) return eLe ? 3 : (e > 0 ? 2 : 1);
    return eLe ? -3 : (e >= 0 ? -1 : -2);
}

} // namespace

// Makes one level for each distinct vertex height. Start points are enough, because in a closed
// ring each segment starts where the one before ends.
int ZBNiveauxBalayage(const std::vector<SegmentBalayage>& s, std::vector<NiveauBalayage>& niveaux, int indice)
{
    std::vector<NiveauBalayage> brut;
    for (int i = 0; i < int(s.size()); ++i) {
        NiveauBalayage n;
        n.ordonnee = Ord(s[size_t(i)], indice, false);
        n.croisements.push_back(Croisement{Abs(s[size_t(i)], indice, false), i, GenreSommet(s, i, indice)});
        brut.push_back(std::move(n));
    }
    std::stable_sort(brut.begin(), brut.end(),
                     [](const NiveauBalayage& a, const NiveauBalayage& b) { return a.ordonnee < b.ordonnee; });
    niveaux.clear();
    for (NiveauBalayage& n : brut) {
        // The comparison is with the first height put in the level, so a run of close values
        // cannot stretch a level: 0, 0.000015 and 0.00003 make two levels.
        if (!niveaux.empty() && std::fabs(n.ordonnee - niveaux.back().ordonnee) < EGAL) {
            niveaux.back().croisements.insert(niveaux.back().croisements.end(), n.croisements.begin(),
                                              n.croisements.end());
            continue;
        }
        niveaux.push_back(std::move(n));
    }
    return int(niveaux.size());
}

// Adds the segments that pass through the level to the vertices ZBNiveauxBalayage stored there,
// then sorts and merges them. It must run once for each level, before ZBBornesNiveau reads the
// list.
void ZBCroisementsNiveau(const std::vector<SegmentBalayage>& s, NiveauBalayage& n, int indice)
{
    const float y = n.ordonnee;
    for (int i = 0; i < int(s.size()); ++i) {
        const float a = Ord(s[size_t(i)], indice, false), b = Ord(s[size_t(i)], indice, true);
        // Strict on both sides: a segment that only touches the level is already present through
        // its vertex, and b - a cannot be zero below.
        if (!((a < y && b > y) || (a > y && b < y))) continue;
        // A segment from (0, 0) to (4, 2) crosses level 1 at t = 0.5, position 2, with kind 1
        // because it rises.
        const float t = (y - a) / (b - a);
        const float x =
            Abs(s[size_t(i)], indice, false) + t * (Abs(s[size_t(i)], indice, true) - Abs(s[size_t(i)], indice, false));
        n.croisements.push_back(Croisement{x, i, b > a ? 1 : -1});
    }
    std::stable_sort(n.croisements.begin(), n.croisements.end(),
                     [](const Croisement& a, const Croisement& b) { return a.abscisse < b.abscisse; });
    std::vector<Croisement> r;
    for (size_t i = 0; i < n.croisements.size();) {
        Croisement c = n.croisements[i];
        size_t j = i + 1;
        bool sommet = c.genre == 2 || c.genre == -2 || c.genre == 3 || c.genre == -3;
        // Rounding can put a crossing next to a vertex of the same level. They become one entry,
        // and a vertex of kind 2 or 3, either sign, wins over a plain crossing because it tells
        // how many edges leave on each side.
        for (; j < n.croisements.size() && n.croisements[j].abscisse - c.abscisse < EGAL; ++j) {
            const int g = n.croisements[j].genre;
            if (g == 2 || g == -2 || g == 3 || g == -3) {
                c = n.croisements[j];
                sommet = true;
            }
        }
        (void)sommet;
        r.push_back(c);
        i = j;
    }
    n.croisements.swap(r);
}

// Lists the positions where the contour is met just above the level (direction 1) or just below it
// (-1). A passing edge counts on both sides; a vertex counts once for each edge leaving on that
// side. The peak of a triangle at position 5 thus gives 5, 5 below, so the band under it narrows
// to a point.
int ZBBornesNiveau(const NiveauBalayage& n, int direction, std::vector<float>& bornes)
{
    bornes.clear();
    for (const Croisement& c : n.croisements) {
        switch (c.genre) {
        case 1:
        case -1: bornes.push_back(c.abscisse); break;
        case 2:
            if (direction > 0) bornes.push_back(c.abscisse), bornes.push_back(c.abscisse);
            break;
        case 3:
            if (direction > 0) bornes.push_back(c.abscisse);
            break;
        case -2:
            if (direction < 0) bornes.push_back(c.abscisse), bornes.push_back(c.abscisse);
            break;
        case -3:
            if (direction < 0) bornes.push_back(c.abscisse);
            break;
        default: break;
        }
    }
    // When fewer than two bounds face this side, the first and last crossings stand in, which
    // covers the whole width of the level.
    if (bornes.size() < 2 && !n.croisements.empty()) {
        bornes = {n.croisements.front().abscisse, n.croisements.back().abscisse};
    }
    return int(bornes.size());
}

// n points give n - 1 segments and no closing one, so the last point must repeat the first for the
// ring to be true. The first segment gets -1 as predecessor, replaced once the count is known.
int ZBSegmentsPolyligne(int nombre, const float* p, std::vector<SegmentBalayage>& s)
{
    s.clear();
    for (int i = 0; i + 1 < nombre; ++i)
        s.push_back(SegmentBalayage{p[2 * i], p[2 * i + 1], p[2 * i + 2], p[2 * i + 3], i - 1});
    if (!s.empty()) s[0].precedent = int(s.size()) - 1;
    return int(s.size());
}

// Thins a sampled curve: from an anchor, the chord is stretched until some point between strays
// too far, and then the point before the chord's end is kept and becomes the anchor. uv and pts
// describe the same points, two and three floats each. The first and last points are kept.
void ZBSimplifieContour(int nombre, const float* uv, const float* pts, float tolerance, CourbeTrim& sortie)
{
    sortie.clear();
    if (nombre < 1) return;
    auto garde = [&](int i) {
        sortie.push_back(uv[2 * i]);
        sortie.push_back(uv[2 * i + 1]);
    };
    garde(0);
    int ancre = 0;
    for (int i = 2; i < nombre; ++i) {
        float c3[3];
        Vect3Difference(pts + 3 * ancre, pts + 3 * i, c3);
        const float lc3 = Vect3Norme(c3);
        const float c2[2] = {uv[2 * i] - uv[2 * ancre], uv[2 * i + 1] - uv[2 * ancre + 1]};
        const float lc2 = std::hypot(c2[0], c2[1]);
        bool retient = false;
        // A chord shorter than 0.001 in space or in parameters has no usable direction, so nothing
        // is tested against it.
        if (lc3 >= 0.001f && lc2 >= 0.001f) {
            for (int j = ancre + 1; j < i && !retient; ++j) {
                float w[3], x[3];
                Vect3Difference(pts + 3 * ancre, pts + 3 * j, w);
                Vect3Vectoriel(c3, w, x);
                const float d3 = Vect3Norme(x) / lc3;
                const float w2[2] = {uv[2 * j] - uv[2 * ancre], uv[2 * j + 1] - uv[2 * ancre + 1]};
                const float d2 = (c2[0] * w2[1] - c2[1] * w2[0]) / lc2;
                // Two limits apply: the tolerance in space, and about 0.032 times the tolerance in
                // parameters, as 0.0316 squared is 0.001. The second keeps a bend of the trim
                // curve that hardly shows in space.
                retient = d3 > tolerance || d2 * d2 > tolerance * tolerance * 0.001f;
            }
        }
        if (retient) {
            garde(i - 1);
            ancre = i - 1;
        }
        // A point stored twice in a row marks a break in the curve and is kept as it is.
        if (i + 1 < nombre && uv[2 * i] == uv[2 * i + 2] && uv[2 * i + 1] == uv[2 * i + 3]) {
            garde(i);
            ancre = i;
        }
    }
    if (nombre > 1) garde(nombre - 1);
}

namespace {

enum { BASE_ANALYTIQUE, BASE_NURBS, BASE_POLES };

// What the sweep needs to turn its flat coordinates into facets. point hides which parameter is
// the level, so Bande and Remplit work in positions and levels only.
struct Remplissage {
    ZBListeFacettes* liste;
    const PlacementModeleNoyau* placement;
    float tolerance;
    int mode;
    int genreBase;
    int indice;                                      // the level coordinate index (1: v)
    std::function<void(float, float, float*)> point; // (position, level) to a 3-D point
};

void Quad(const Remplissage& r, float xa, float ya, float xb, float yb, float xc, float yc, float xd, float yd)
{
    float a[3], b[3], c[3], d[3];
    r.point(xa, ya, a);
    r.point(xb, yb, b);
    r.point(xc, yc, c);
    r.point(xd, yd, d);
    ZBQuadPlace(r.placement, r.liste, a, b, c, d, r.tolerance, r.mode);
}

// The band between a lower level y0 (ends l0, l1) and an upper level y1 (ends u0, u1).
void Bande(const Remplissage& r, float y0, float l0, float l1, float y1, float u0, float u1, float pas)
{
    // The band is split into a middle part, where both levels have the contour open, from
    // gaucheMax to droiteMin, and two slanted ends where just one of them does.
    const float gaucheMax = std::max(l0, u0), droiteMin = std::min(l1, u1), droiteMax = std::max(l1, u1);
    const float gaucheMin = std::min(l0, u0);
    float x = gaucheMax;
    float xl = l0, xu = u0;
    if (pas > 0.0f && r.genreBase != BASE_POLES) {
        float s = std::floor(gaucheMin / pas) * pas + pas;
        if (r.genreBase == BASE_NURBS) {
            if (s < gaucheMax && gaucheMax <= droiteMin) {
                Quad(r, xl, y0, xu, y1, gaucheMax, y1, gaucheMax, y0);
                xl = xu = gaucheMax;
            }
        } else {
            for (; s < gaucheMax; s += pas) {
                // The end that lies further left moves forward by steps while the other waits at
                // its own end, which makes a fan of triangles out of one corner.
                const float nl = l0 < u0 ? s : l0, nu = l0 < u0 ? u0 : s;
                Quad(r, xl, y0, xu, y1, nu, y1, nl, y0);
                xl = nl, xu = nu;
            }
        }
        xl = xu = gaucheMax;
    }
    if (pas > 0.0f) {
        // Cuts fall on multiples of pas, not at distances from the band's own end, so bands above
        // and below are cut at the same positions. With pas = 0.25 and a start at 0.3, the first
        // cut is at 0.5.
        for (float s = std::floor(gaucheMax / pas) * pas + pas; s < droiteMin; s += pas) {
            Quad(r, xl, y0, xu, y1, s, y1, s, y0);
            xl = xu = x = s;
        }
    }
    if (pas > 0.0f && r.genreBase != BASE_POLES && x < droiteMax && droiteMin > gaucheMax) {
        if (r.genreBase == BASE_NURBS) {
            Quad(r, xl, y0, xu, y1, droiteMin, y1, droiteMin, y0);
            xl = xu = droiteMin;
        } else {
            for (float s = std::floor(std::max(x, droiteMin) / pas) * pas + pas; s < droiteMax; s += pas) {
                // Mirrors the left side: the shorter of the two right ends stays in place while
                // the other moves on.
                const float nl = l1 < u1 ? l1 : s, nu = l1 < u1 ? s : u1;
                Quad(r, xl, y0, xu, y1, nu, y1, nl, y0);
                xl = nl, xu = nu;
            }
        }
    }
    // Closes the band at its true right ends. With pas at 0 no cut is made above, and this one
    // quad is the whole band.
    Quad(r, xl, y0, xu, y1, u1, y1, l1, y0);
}

void Remplit(const Remplissage& r, const std::vector<SegmentBalayage>& segments, float pas)
{
    std::vector<NiveauBalayage> niveaux;
    // All levels get their crossings before any band is made, because each inner level serves
    // twice, as the top of one band and the bottom of the next.
    ZBNiveauxBalayage(segments, niveaux, r.indice);
    for (NiveauBalayage& n : niveaux) ZBCroisementsNiveau(segments, n, r.indice);
    if (niveaux.size() < 2) return;
    for (size_t i = 0; i + 1 < niveaux.size(); ++i) {
        std::vector<float> bas, haut;
        // The lower level is read upwards and the upper one downwards, so both lists describe the
        // same open strip between them.
        ZBBornesNiveau(niveaux[i], 1, bas);
        ZBBornesNiveau(niveaux[i + 1], -1, haut);
        const size_t m = std::min(bas.size(), haut.size());
        if (m < 2) continue;
        // When the counts differ, the longer list is cut but keeps its outer end: 0, 2, 3, 9
        // against two bounds becomes 0, 9.
        if (bas.size() > m) bas[m - 1] = bas.back(), bas.resize(m);
        if (haut.size() > m) haut[m - 1] = haut.back(), haut.resize(m);
        // Bounds go in pairs, inside from the first to the second; the stretch from the second to
        // the third is a hole and is passed over.
        for (size_t j = 0; j + 1 < m; j += 2)
            Bande(r, niveaux[i].ordonnee, bas[j], bas[j + 1], niveaux[i + 1].ordonnee, haut[j], haut[j + 1], pas);
    }
}

} // namespace

// Samples the loops finely enough to follow the surface, thins them, turns them into segments and
// sweeps the inside. The loops in s are only read, and facets are added to liste without clearing
// it.
void ZBFacettesSurfaceTrimmee(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, const SurfaceTrimmee& s,
                              float tolerance, int mode)
{
    int nu, nv;
    float du = 0, dv = 0;
    SurfaceDensites(s.code, s.base, &nu, &du, &nv, &dv, tolerance);
    // Loop sampling: each point pair cut into steps by the densities, then simplified.
    std::vector<BoucleTrim> boucles;
    for (const BoucleTrim& b : s.boucles) {
        BoucleTrim nb;
        for (const CourbeTrim& c : b) {
            std::vector<float> uv, pts;
            for (size_t i = 0; i + 1 < c.size(); i += 2) {
                if (i == 0) {
                    uv.push_back(c[0]), uv.push_back(c[1]);
                    continue;
                }
                const float u0 = c[i - 2], v0 = c[i - 1], u1 = c[i], v1 = c[i + 1];
                // Steps for both directions add up, plus one so that a short pair still yields its
                // end point. A change of 0.55 in u at density 10 and 0.3 in v at density 5 gives 5
                // + 1 + 1 = 7.
                const int M = int(std::fabs(u1 - u0) * du) + int(std::fabs(v1 - v0) * dv) + 1;
                for (int P = 1; P <= M; ++P) {
                    uv.push_back(u0 + (u1 - u0) * float(P) / float(M));
                    uv.push_back(v0 + (v1 - v0) * float(P) / float(M));
                }
            }
            for (size_t i = 0; i + 1 < uv.size(); i += 2) {
                // Preset because SurfacePoint leaves the point untouched for a code it does not
                // know.
                float p[3] = {};
                SurfacePoint(s.code, s.base, uv[i], uv[i + 1], p, nullptr);
                pts.insert(pts.end(), p, p + 3);
            }
            CourbeTrim simple;
            ZBSimplifieContour(int(uv.size() / 2), uv.data(), pts.data(), tolerance, simple);
            nb.push_back(std::move(simple));
        }
        boucles.push_back(std::move(nb));
    }
    std::vector<SegmentBalayage> segments;
    ZBSegmentsContours(boucles, segments);
    if (segments.empty()) return;
    const int base =
        s.code == ENT_SURFACE_NURBS ? BASE_NURBS : (s.code == ENT_POLES_SURFACE ? BASE_POLES : BASE_ANALYTIQUE);
    const int sens = base == BASE_POLES ? 1 : ZBChoisitSensBalayage(segments);
    // The step along a level is the one of the position parameter.
    const float densitePosition = sens == 1 ? du : dv;
    // A density near zero means a straight direction: pas = 0 then asks Bande for no cuts. Density
    // 20 gives a step of 0.05.
    const float pas = densitePosition >= 0.001f ? 1.0f / densitePosition : 0.0f;
    Remplissage r{liste, placement, tolerance, mode, base, sens, nullptr};
    r.point = [&](float x, float y, float* p) {
        p[0] = p[1] = p[2] = 0.0f;
        if (sens == 1)
            SurfacePoint(s.code, s.base, x, y, p, nullptr);
        else
            SurfacePoint(s.code, s.base, y, x, p, nullptr);
    };
    // The segments store (u, v): with levels along u the roles are exchanged by the index.
    Remplit(r, segments, pas);
}

// Makes the side walls first, one quad for each pair of neighbouring points, then the two caps by
// the sweep. No wall joins the last point to the first, so the contour must repeat its first point
// to be closed.
void ZBFacettesPrisme(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, const ContourExtrude& c,
                      float tolerance)
{
    const int n = int(c.points.size() / 3);
    if (n < 3) return;
    const float* P = c.points.data();
    const float* E = c.extrusion;
    for (int i = 1; i < n; ++i) {
        const float* a = P + 3 * (i - 1);
        const float* b = P + 3 * i;
        const float ae[3] = {a[0] + E[0], a[1] + E[1], a[2] + E[2]};
        const float be[3] = {b[0] + E[0], b[1] + E[1], b[2] + E[2]};
        ZBQuadPlace(placement, liste, a, ae, be, b, tolerance, 2);
    }
    // g and h are unit axes in the plane of the contour, g along the first edge. If the first two
    // points coincide there is no g, and just the walls are made.
    float g[3];
    Vect3Difference(P, P + 3, g);
    if (Vect3Normalise(g) != 0) return;
    float h[3] = {0, 0, 0};
    bool trouve = false;
    // Crossing twice with g leaves the part of w at right angles to it. The first point off the
    // line of g settles h; when all points line up the caps have no area and are left out.
    for (int k = 2; k < n && !trouve; ++k) {
        float w[3], hp[3];
        Vect3Difference(P, P + 3 * k, w);
        Vect3Vectoriel(g, w, hp);
        Vect3Vectoriel(hp, g, h);
        trouve = Vect3Normalise(h) == 0;
    }
    if (!trouve) return;
    std::vector<float> plan;
    for (int i = 0; i < n; ++i) {
        float w[3];
        Vect3Difference(P, P + 3 * i, w);
        // Flat coordinates are measured from the first point: with g along X and h along Y, a
        // point 2 and 3 away becomes (2, 3).
        plan.push_back(Vect3Scalaire(w, g));
        plan.push_back(Vect3Scalaire(w, h));
    }
    std::vector<SegmentBalayage> segments;
    ZBSegmentsPolyligne(n, plan.data(), segments);
    // Both caps use the same segments; the second pass only adds the extrusion to each point. A
    // step of 0 is enough because the caps are flat.
    for (int dessus = 0; dessus < 2; ++dessus) {
        Remplissage r{liste, placement, tolerance, 2, BASE_ANALYTIQUE, 1, nullptr};
        r.point = [&](float x, float y, float* p) {
            for (int i = 0; i < 3; ++i) p[i] = P[i] + x * g[i] + y * h[i] + (dessus ? E[i] : 0.0f);
        };
        Remplit(r, segments, 0.0f);
    }
}

// Makes each loop a chain in which every curve starts where the one before ends: optional
// thinning, then bridges over gaps, then reordering. Returns 1 when a loose end finds no partner
// or a loop has more than 20 gap entries; loops handled before that keep their changes.
int ContoursRepare(SurfaceTrimmee& s, int nettoie)
{
    auto point = [&](float u, float v, float* p) {
        p[0] = p[1] = p[2] = 0.0f;
        SurfacePoint(s.code, s.base, u, v, p, nullptr);
    };
    auto d2 = [](float au, float av, float bu, float bv) { return (au - bu) * (au - bu) + (av - bv) * (av - bv); };
    if (nettoie) {
        for (BoucleTrim& b : s.boucles) {
            for (CourbeTrim& c : b) {
                if (c.size() < 6) continue;
                float K[3];
                point(c[0], c[1], K);
                // m stays put after a removal because the next point has moved into its place. The
                // bound keeps the last point of the curve from being removed.
                for (size_t m = 2; m + 3 < c.size();) {
                    float I[3], F[3], ki[3], kf[3], x[3];
                    point(c[m], c[m + 1], I);
                    point(c[m + 2], c[m + 3], F);
                    Vect3Difference(I, K, ki);
                    Vect3Difference(F, K, kf);
                    Vect3Vectoriel(ki, kf, x);
                    if (Vect3Scalaire(x, x) < 0.001f)
                        c.erase(c.begin() + long(m), c.begin() + long(m) + 2);
                    else
                        m += 2;
                }
            }
            b.erase(std::remove_if(b.begin(), b.end(),
                                   [](const CourbeTrim& c) { return c.size() == 4 && c[0] == c[2] && c[1] == c[3]; }),
                    b.end());
        }
    }
    for (BoucleTrim& b : s.boucles) {
        std::vector<std::array<float, 4>> trous;
        // Tells whether another curve of the loop ends at this place in parameters. The limit is
        // on the squared distance, so it is about 0.0032.
        auto jointe = [&](size_t e, float u, float v) {
            for (size_t j = 0; j < b.size(); ++j) {
                if (j == e || b[j].size() < 2) continue;
                const CourbeTrim& c = b[j];
                if (d2(c[0], c[1], u, v) < 0.00001f || d2(c[c.size() - 2], c.back(), u, v) < 0.00001f) return true;
            }
            return false;
        };
        // Looks for the partner in space instead of parameters: on a closed surface the two sides
        // of the seam are far apart in u, v but meet in space. finDabord chooses which end of each
        // curve is tried first.
        auto cherche = [&](size_t e, float u, float v, bool finDabord, float* q) {
            float P[3];
            point(u, v, P);
            for (size_t j = 0; j < b.size(); ++j) {
                if (j == e || b[j].size() < 2) continue;
                const CourbeTrim& c = b[j];
                const float bouts[2][2] = {{c[0], c[1]}, {c[c.size() - 2], c.back()}};
                for (int t = 0; t < 2; ++t) {
                    const float* x = bouts[finDabord ? 1 - t : t];
                    float X[3];
                    point(x[0], x[1], X);
                    if (Distance2(P, X) < 0.001f) {
                        q[0] = x[0], q[1] = x[1];
                        return true;
                    }
                }
            }
            return false;
        };
        for (size_t e = 0; e < b.size(); ++e) {
            const CourbeTrim& c = b[e];
            if (c.size() < 2) continue;
            const float U[2] = {c[0], c[1]}, V[2] = {c[c.size() - 2], c.back()};
            if (!jointe(e, U[0], U[1])) {
                float q[2];
                if (!cherche(e, U[0], U[1], false, q)) return 1;
                // Gaps are only noted here. Adding curves to b during the walk could move its
                // storage and leave c pointing at nothing.
                trous.push_back({U[0], U[1], q[0], q[1]});
            }
            if (!jointe(e, V[0], V[1])) {
                float q[2];
                if (!cherche(e, V[0], V[1], true, q)) return 1;
                trous.push_back({V[0], V[1], q[0], q[1]});
            }
            if (trous.size() > 20) return 1;
        }
        for (size_t i = 0; i < trous.size(); ++i) {
            bool double_ = false;
            // The same gap is usually seen from both of its ends, so an entry equal to an earlier
            // one, or to its reverse, adds no second bridge.
            for (size_t j = 0; j < i && !double_; ++j)
                double_ = trous[j] == trous[i] || (trous[j][0] == trous[i][2] && trous[j][1] == trous[i][3] &&
                                                   trous[j][2] == trous[i][0] && trous[j][3] == trous[i][1]);
            if (!double_) b.push_back(CourbeTrim{trous[i][0], trous[i][1], trous[i][2], trous[i][3]});
        }
    }
    for (BoucleTrim& b : s.boucles) {
        for (size_t n = 1; n < b.size(); ++n) {
            if (b[n - 1].size() < 2) continue;
            const float L[2] = {b[n - 1][b[n - 1].size() - 2], b[n - 1].back()};
            for (size_t j = n; j < b.size(); ++j) {
                CourbeTrim& c = b[j];
                if (c.size() < 2) continue;
                const bool premier = d2(c[0], c[1], L[0], L[1]) < 0.00001f;
                // A match at the far end means the curve runs the wrong way and has to be turned
                // round after the swap.
                const bool dernier = !premier && d2(c[c.size() - 2], c.back(), L[0], L[1]) < 0.00001f;
                if (!premier && !dernier) continue;
                std::swap(b[n], c);
                CourbeTrim& x = b[n];
                const bool fermee = d2(x[0], x[1], x[x.size() - 2], x.back()) < 0.00001f;
                if (dernier && !fermee) {
                    CourbeTrim r;
                    // Pairs are copied from the back with u and v kept in order: 1 2 3 4 becomes 3
                    // 4 1 2. A closed curve is not turned, since it starts and ends at the same
                    // place.
                    for (size_t i = x.size(); i >= 2; i -= 2) r.push_back(x[i - 2]), r.push_back(x[i - 1]);
                    x.swap(r);
                }
                break;
            }
        }
    }
    return 0;
}

void ZBSurfaceTrimmeeVersModele(NoyauAncien& k, int couleur, SurfaceTrimmee& s, const PlacementModeleNoyau* repere)
{
    // Surfaces of revolution: continuous angles, and an angle range that holds the loops.
    SurfaceRevolution revolution{};
    if ((s.code & 0xF000) == ENT_REVOLUTION && s.base && k.slots.genreModeleCourant != 2) {
        revolution = *static_cast<const SurfaceRevolution*>(s.base);
        constexpr float TOUR = 6.2831855f;
        std::vector<float> mins, maxs;
        for (BoucleTrim& b : s.boucles) {
            float precedent = 0.0f, mn = 1e30f, mx = -1e30f;
            bool premier = true;
            for (CourbeTrim& c : b)
                for (size_t i = 1; i < c.size(); i += 2) {
                    float& a = c[i];
                    // A jump of more than half a turn is taken as a pass over the seam and undone
                    // by one turn: 0.1 after 6.2 becomes 6.383. precedent holds the corrected
                    // value, so the correction carries on through the loop.
                    if (!premier && std::fabs(a - precedent) > 3.142592653589793f)
                        a += precedent >= 3.141592653589793f ? TOUR : -TOUR;
                    precedent = a;
                    premier = false;
                    mn = std::min(mn, a), mx = std::max(mx, a);
                }
            mins.push_back(mn), maxs.push_back(mx);
        }
        if (!mins.empty()) {
            float debut = mins[0], fin = maxs[0];
            bool trouve = false;
            // Tries each loop's lowest angle as the start of a full turn that holds all loops,
            // each of which may shift by one turn either way. The window opens 0.0001 early to
            // absorb rounding.
            for (size_t j = 0; j < mins.size() && !trouve; ++j) {
                const float w0 = mins[j] - 0.0001f, w1 = w0 + 6.283285f;
                trouve = true;
                for (size_t i = 0; i < mins.size() && trouve; ++i) {
                    bool loge = false;
                    for (float d : {0.0f, 6.283185307179586f, -6.283185307179586f})
                        loge = loge || (mins[i] + d >= w0 && maxs[i] + d <= w1);
                    trouve = loge;
                }
                if (trouve) debut = mins[j], fin = mins[j] + 6.283185307179586f;
            }
            const float milieu = 0.5f * (debut + fin);
            for (size_t i = 0; i < s.boucles.size(); ++i) {
                // Moves the whole loop by the turn that brings its middle closest to the middle of
                // the range: with a middle of 3.2, a loop centred on -2 moves to about 4.28.
                const float m = 0.5f * (mins[i] + maxs[i]);
                float decalage = 0.0f;
                if (std::fabs(m + TOUR - milieu) < std::fabs(m - milieu)) decalage = TOUR;
                if (std::fabs(m - TOUR - milieu) < std::fabs(m + decalage - milieu)) decalage = -TOUR;
                // When no single turn holds the loops, the range grows to take in this one. That
                // must come before the clamp, which would otherwise flatten the loop on the old
                // ends.
                if (!trouve) debut = std::min(debut, mins[i] + decalage), fin = std::max(fin, maxs[i] + decalage);
                for (CourbeTrim& c : s.boucles[i])
                    for (size_t p = 1; p < c.size(); p += 2) c[p] = std::clamp(c[p] + decalage, debut, fin);
            }
            revolution.a0 = debut, revolution.a1 = fin;
            s.base = &revolution;
        }
    }
    int nu, nv;
    float du = 0, dv = 0;
    // The density for the outline uses the display tolerance; the facets below are made with
    // ZBToleranceOutil. It is computed after the angle range is settled, because the count for a
    // revolution depends on that range.
    SurfaceDensites(s.code, s.base, &nu, &du, &nv, &dv, k.zb.ZBToleranceAffichage);
    ContoursRepare(s, k.slots.genreModeleCourant == 9 ? 1 : 0);
    GeometrieModele& g = k.slots.geometries[std::clamp(k.slots.slotCourant, 0, NB_SLOTS_OBJETS - 1)];
    // Adds one placed point to the outline. Code 1 starts a curve, 2 continues it and 3 ends it.
    auto trace = [&](int code, float u, float v) {
        float p[3] = {};
        SurfacePoint(s.code, s.base, u, v, p, nullptr);
        ZBPlacementPoint(repere, p, p);
        g.items.push_back(PointMaillage{int16_t(code), int16_t(couleur), p[0], p[1], p[2]});
    };
    for (const BoucleTrim& b : s.boucles)
        for (const CourbeTrim& c : b) {
            if (c.size() < 2) continue;
            trace(1, c[0], c[1]);
            for (size_t i = 2; i + 1 < c.size(); i += 2) {
                const float u0 = c[i - 2], v0 = c[i - 1], u1 = c[i], v1 = c[i + 1];
                const int n = int(std::fabs(u1 - u0) * du) + int(std::fabs(v1 - v0) * dv) + 1;
                // Code 3 goes to the last step of the last pair only, so each curve of two or more
                // points is closed off once.
                for (int j = 1; j <= n; ++j)
                    trace(i + 2 == c.size() && j == n ? 3 : 2, u0 + (u1 - u0) * float(j) / float(n),
                          v0 + (v1 - v0) * float(j) / float(n));
            }
        }
    // Facets join the last patch that exists; the colour is set just for a patch created here.
    if (g.patches.empty()) {
        g.patches.emplace_back();
        g.patches.back().couleur = int16_t(couleur);
    }
    ZBFacettesSurfaceTrimmee(&g.patches.back(), repere, s, k.zb.ZBToleranceOutil, 1);
}
