/*
 * Turns a model's faces or polylines into the half outline that is revolved about an axis, and
 * stores it with its mesh in an ObjetNoyau. Points become pairs (u, r), the position along the
 * axis and the distance from it. Faces go through ZBEnveloppeProfil, which paints the segments on
 * a grid and follows the border; polylines go through ContourExterieur, which welds the segments
 * and walks along their outer side. Both ways end in StockeProfil, so the object is untouched when
 * no outline is found.
 */
#include "legacy/kernel/ProfilRevolution.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Axis indexes 0 to 2 are +X, +Y, +Z and 3 to 5 their opposites; the code is signed and starts at
// 1, so 2 gives 3 and 4 gives -2.
int CodeAxe(int axe) { return axe < 3 ? axe + 1 : -(axe - 2); }

void Axe(int axe, float* d)
{
    d[0] = d[1] = d[2] = 0.0f;
    d[axe % 3] = axe >= 3 ? -1.0f : 1.0f;
}

// Stores a profile of (u, r) doubles as the object's profile and rebuilds its mesh.
void StockeProfil(NoyauAncien& k, ObjetNoyau* objet, const std::vector<double>& points, int axe)
{
    ObjetLibere(k, objet, 0);
    objet->profil.assign(points.begin(), points.end());
    objet->genre = 6;
    objet->axe = CodeAxe(axe);
    ObjetMaillageRevolution(k, &objet->maillage, objet->axe, objet->NombreProfil(), objet->profil.data(), 1);
}

// The axis line through the origin meets the face's plane inside the face (a line within 0.01
// of parallel to the plane does not); the meeting point.
bool PerceFace(const ZBGroupeFaces& g, const ZBFace& f, int axe, float* point)
{
    float d[3];
    Axe(axe, d);
    const float c = Vect3Scalaire(f.normale, d);
    if (std::fabs(c) < 0.01f) return false;
    const float* a = g.sommets[size_t(f.sommets[0])].data();
    // A face in the plane z = 5 with axis 2 gives t = 5 / 1 and the point (0, 0, 5).
    const float t = Vect3Scalaire(f.normale, a) / c;
    for (int i = 0; i < 3; ++i) point[i] = t * d[i];
    for (int i = 0; i < f.n; ++i) {
        const float* p = g.sommets[size_t(f.sommets[i])].data();
        const float* q = g.sommets[size_t(f.sommets[(i + 1) % f.n])].data();
        float e[3], w[3], x[3];
        Vect3Difference(p, q, e);
        Vect3Difference(p, point, w);
        Vect3Vectoriel(e, w, x);
        // With corners counter-clockwise about the normal, a point outside an edge gives a
        // negative product; the tolerance keeps points on an edge inside. The test holds for
        // convex faces.
        if (Vect3Scalaire(x, f.normale) < -1e-6f) return false;
    }
    return true;
}

void Ajoute(std::vector<SegmentProfil>& s, const float* a, const float* b, int axe)
{
    SegmentProfil x;
    PointVersProfil(a, x.p, axe);
    PointVersProfil(b, x.q, axe);
    s.push_back(x);
}

// Drops exact repeats and the middle of three points whose legs are parallel within a sine of
// 0.001 or have no length. For (0, 0), (5, 0), (10, 0.001) the sine is 0.0002 and the middle point
// goes. A fold straight back also has sine 0, so spikes vanish too.
void Simplifie(std::vector<double>& p)
{
    std::vector<double> r;
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        if (r.size() >= 2 && p[i] == r[r.size() - 2] && p[i + 1] == r.back()) continue;
        r.push_back(p[i]);
        r.push_back(p[i + 1]);
        while (r.size() >= 6) {
            const size_t n = r.size();
            const double ux = r[n - 4] - r[n - 6], uy = r[n - 3] - r[n - 5];
            const double vx = r[n - 2] - r[n - 4], vy = r[n - 1] - r[n - 3];
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
            if (lu > 0.0 && lv > 0.0 && std::fabs((ux * vy - uy * vx) / lu / lv) >= 0.001) break;
            r.erase(r.end() - 4, r.end() - 2);
        }
    }
    p.swap(r);
}

} // namespace

// Cuts the edge with the plane through the origin at right angles to the axis: heights 2 and -6
// give t = 2 / 8 = 0.25. One end on the plane counts as a crossing, an edge lying in the plane
// does not; croisement is written when the answer is true.
bool CoupePlanAxe(const float* a, const float* b, int axe, float* croisement)
{
    const int i = axe % 3;
    const float da = a[i], db = b[i];
    if ((da > 0.0f && db > 0.0f) || (da < 0.0f && db < 0.0f) || da == db) return false;
    if (da == 0.0f && db == 0.0f) return false;
    const float t = da / (da - db);
    for (int c = 0; c < 3; ++c) croisement[c] = a[c] + t * (b[c] - a[c]);
    return true;
}

int ProfilRevolutionModele(NoyauAncien& k, GeometrieModele* m, int axe, ObjetNoyau* objet)
{
    CurseurAttente(k);
    if (!m->patches.empty() && !m->patches[0].faces.empty()) return ProfilRevolutionFacettes(k, m->patches, axe, objet);
    return ProfilRevolutionContour(k, m->items, axe, objet);
}

// A null mesh, or one with neither points nor patches, returns 0 and leaves the object as it was.
int ProfilRevolutionMaillage(NoyauAncien& k, const ZBMaillage* m, int axe, ObjetNoyau* objet)
{
    if (!m || (m->points.empty() && m->patches.empty())) return 0;
    if (!m->patches.empty() && !m->patches[0].faces.empty()) return ProfilRevolutionFacettes(k, m->patches, axe, objet);
    return ProfilRevolutionContour(k, m->points, axe, objet);
}

int ProfilRevolutionFacettes(NoyauAncien& k, const std::vector<ZBGroupeFaces>& patches, int axe, ObjetNoyau* objet)
{
    std::vector<SegmentProfil> s;
    size_t coins = 0;
    for (const ZBGroupeFaces& g : patches)
        for (const ZBFace& f : g.faces) coins += size_t(f.n);
    s.reserve(2 * coins + 1);
    // These start values survive when no piercing point is found, and the closing segment along
    // the axis is then left out.
    double uMin = 1e7, uMax = -1e7;
    for (const ZBGroupeFaces& g : patches)
        for (const ZBFace& f : g.faces) {
            float croisements[10][3];
            int nc = 0;
            for (int i = 0; i < f.n; ++i) {
                const float* a = g.sommets[size_t(f.sommets[(i + f.n - 1) % f.n])].data();
                const float* b = g.sommets[size_t(f.sommets[i])].data();
                float x[3];
                if (!CoupePlanAxe(a, b, axe, x)) {
                    Ajoute(s, a, b, axe);
                    continue;
                }
                Ajoute(s, a, x, axe);
                Ajoute(s, x, b, axe);
                if (nc < 10) std::memcpy(croisements[nc++], x, sizeof x);
                float p[3];
                // Where the axis goes through the face the outline must come down to r = 0, so the
                // edge's ends are joined to the piercing point and its u widens the axis segment.
                if (PerceFace(g, f, axe, p)) {
                    Ajoute(s, a, p, axe);
                    Ajoute(s, p, b, axe);
                    double q[2];
                    PointVersProfil(p, q, axe);
                    uMin = std::min(uMin, q[0]);
                    uMax = std::max(uMax, q[0]);
                }
            }
            for (int i = 1; i < nc; ++i)
                for (int j = 0; j < i; ++j) Ajoute(s, croisements[i], croisements[j], axe);
        }
    if (uMin != 1e7 && uMax != -1e7) s.push_back(SegmentProfil{{uMax, 0.0}, {uMin, 0.0}});

    // The raster is of unit cells: the segments are scaled so that a cell is the resolution.
    double etendue = 0.0;
    for (const SegmentProfil& x : s)
        etendue = std::max({etendue, std::fabs(x.p[0]), std::fabs(x.p[1]), std::fabs(x.q[0]), std::fabs(x.q[1])});
    // An extent of 50 gives cells of 0.05, while one of 10 stays at the floor of 0.02. The
    // segments so reach at most about 1000 cells from the origin, well under the grid size that
    // ZBEnveloppeProfil refuses.
    const double resolution = std::max(0.02, etendue / 1000.0);
    std::vector<SegmentProfil> grille = s;
    for (SegmentProfil& x : grille)
        x.p[0] /= resolution, x.p[1] /= resolution, x.q[0] /= resolution, x.q[1] /= resolution;
    std::vector<double> points;
    ZBEnveloppeProfil(grille, points);
    // Also the result of a refused grid; the object keeps its old profile.
    if (points.empty()) return 1;
    for (double& v : points) v *= resolution;
    StockeProfil(k, objet, points, axe);
    return 0;
}

// Code 1 starts a polyline, codes 2 and 3 draw to the point from the one before. Other codes are
// passed over without breaking the line, and drawing before a start is ignored, so codes 1, 2, 3
// give two edges.
int ProfilRevolutionContour(NoyauAncien& k, const std::vector<PointMaillage>& items, int axe, ObjetNoyau* objet)
{
    std::vector<SegmentProfil> s;
    const PointMaillage* precedent = nullptr;
    for (const PointMaillage& it : items) {
        if (it.code == 1) {
            precedent = &it;
            continue;
        }
        if ((it.code != 2 && it.code != 3) || !precedent) continue;
        const float a[3] = {precedent->x, precedent->y, precedent->z}, b[3] = {it.x, it.y, it.z};
        float x[3];
        if (CoupePlanAxe(a, b, axe, x)) {
            Ajoute(s, a, x, axe);
            Ajoute(s, x, b, axe);
        } else {
            Ajoute(s, a, b, axe);
        }
        precedent = &it;
    }
    return ContourExterieurPolyligne(k, s, axe, objet);
}

int ContourExterieurPolyligne(NoyauAncien& k, const std::vector<SegmentProfil>& segments, int axe, ObjetNoyau* objet)
{
    // Copied because ContourExterieur moves segment ends while welding.
    std::vector<SegmentProfil> s = segments;
    return ContourExterieur(k, s, axe, objet);
}

// Reuses the first inactive entry before growing. The two vectors share their index, so they must
// keep the same length.
void SegmentsAjoute(std::vector<SegmentProfil>& segments, std::vector<int>& actifs, const double* p, const double* q)
{
    for (size_t i = 0; i < actifs.size(); ++i)
        if (!actifs[i]) {
            segments[i] = SegmentProfil{{p[0], p[1]}, {q[0], q[1]}};
            actifs[i] = 1;
            return;
        }
    segments.push_back(SegmentProfil{{p[0], p[1]}, {q[0], q[1]}});
    actifs.push_back(1);
}

void SegmentsSoude(std::vector<SegmentProfil>& s, std::vector<int>& actifs, double t)
{
    const size_t n = s.size();
    auto proche = [&](const double* a, const double* b, double d) {
        return std::fabs(a[0] - b[0]) <= d && std::fabs(a[1] - b[1]) <= d;
    };
    // An end within 20 t of another segment's end in both coordinates is moved onto it, so that a
    // near miss becomes one corner; t = 0.0005 makes that 0.01. Ends that already agree to 1e-10
    // are left alone.
    for (size_t j = 0; j < n; ++j) {
        if (!actifs[j]) continue;
        for (size_t k = 0; k < n; ++k) {
            if (k == j || !actifs[k]) continue;
            double* bj[2] = {s[j].p, s[j].q};
            const double* bk[2] = {s[k].p, s[k].q};
            for (double* a : bj)
                for (const double* b : bk)
                    if (proche(a, b, 20 * t) && !proche(a, b, 1e-10)) a[0] = b[0], a[1] = b[1];
        }
    }
    for (size_t j = 0; j < n; ++j) {
        if (!actifs[j]) continue;
        // Segments this short give no dependable direction for the walk. They are switched off and
        // not erased, so indexes stay valid.
        if (std::hypot(s[j].q[0] - s[j].p[0], s[j].q[1] - s[j].p[1]) < 10 * t) {
            actifs[j] = 0;
            continue;
        }
    }
    for (size_t j = 0; j < n; ++j) {
        if (!actifs[j]) continue;
        for (size_t k = 0; k < n; ++k) {
            if (k == j || !actifs[k]) continue;
            if (proche(s[k].p, s[j].p, 0.1 * t)) s[k].p[0] = s[j].q[0], s[k].p[1] = s[j].q[1];
            if (proche(s[k].q, s[j].p, 0.1 * t)) s[k].q[0] = s[j].q[0], s[k].q[1] = s[j].q[1];
        }
    }
}

namespace {

// Counter-clockwise angle from r to e in [0, 2 pi); above 2 pi - 0.001 counts as 0.
double AngleDepuis(const double* r, const double* e)
{
    double a = Angle0a2Pi(r, e);
    // A direction a rounding error short of a full turn is the reference direction itself; left
    // near 2 pi it would win the searches for the largest angle.
    if (a > 2 * PI - 0.001) a = 0.0;
    return a;
}

// The end with the largest r lies on the outer outline, which makes it a start for the walk. Ties
// keep the first one found; with no active segment the answer is -1 and point is not written.
int PlusGrandRayon(const std::vector<SegmentProfil>& s, const std::vector<int>& actifs, double* point)
{
    int meilleur = -1;
    double r = -1e300;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!actifs[i]) continue;
        for (const double* p : {s[i].p, s[i].q})
            if (p[1] > r) {
                r = p[1];
                point[0] = p[0], point[1] = p[1];
                meilleur = int(i);
            }
    }
    return meilleur;
}

} // namespace

// From the highest point S the ways on go sideways or down. Their angles are counter-clockwise
// from -u, so left is 0, down 90 and right 180 degrees; the largest wins, and the walk sets out
// toward growing u with the outside on its left. point receives the far end of the chosen segment.
int SegmentDepart(const std::vector<SegmentProfil>& s, const std::vector<int>& actifs, const double* S, double t,
                  double* point)
{
    const double gauche[2] = {-1.0, 0.0};
    double meilleur = -1.0;
    int r = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!actifs[i]) continue;
        const double* ends[2] = {s[i].p, s[i].q};
        for (int e = 0; e < 2; ++e) {
            const double* a = ends[e];
            const double* b = ends[1 - e];
            if (std::fabs(a[0] - S[0]) > t || std::fabs(a[1] - S[1]) > t) continue;
            const double d[2] = {b[0] - S[0], b[1] - S[1]};
            if (std::hypot(d[0], d[1]) <= t) continue;
            const double angle = AngleDepuis(gauche, d);
            if (angle > meilleur) {
                meilleur = angle;
                r = int(i);
                point[0] = b[0], point[1] = b[1];
            }
        }
    }
    return r;
}

// Finds where the walk leaves the edge that runs from P along d, and by which segment. Angles are
// counter-clockwise from the way back: heading +u, a leg upward has 270 degrees, straight on 180
// and downward 90, so the largest is the outermost turn. point receives the turning place and
// direction the vector to the new segment's end; -1 means no way on.
int SegmentSuivant(const std::vector<SegmentProfil>& s, const std::vector<int>& actifs, const double* P,
                   const double* d, double* point, double* direction, double t)
{
    const double rho[2] = {-d[0], -d[1]};
    double L2 = d[0] * d[0] + d[1] * d[1];
    const double L0 = L2;
    double o = 0.0;
    bool debut = true;
    int resultat = -1;
    point[0] = P[0] + d[0], point[1] = P[1] + d[1];
    direction[0] = -d[0], direction[1] = -d[1];
    const double bout[2] = {P[0] + d[0], P[1] + d[1]};
    for (size_t i = 0; i < s.size(); ++i) {
        if (!actifs[i]) continue;
        const double* A = s[i].p;
        const double* B = s[i].q;
        const double l1[4] = {A[0], A[1], B[0], B[1]}, l2[4] = {P[0], P[1], bout[0], bout[1]};
        double X[2];
        const int r = IntersecteDroites2D(l1, l2, X);
        if (r == 0) continue;
        if (r == -1) X[0] = bout[0], X[1] = bout[1];
        // The product is negative when X lies between A and B; the margin of 4 t admits a crossing
        // just past an end.
        if (!((X[0] - A[0]) * (X[0] - B[0]) + (X[1] - A[1]) * (X[1] - B[1]) < 4 * t)) continue;
        // D is the place along the edge scaled by its squared length, 0 at P and L2 at the far
        // end. For d = (2, 0) a crossing halfway has D = 2 against L2 = 4; a negative D lies
        // behind P.
        const double D = (X[0] - P[0]) * d[0] + (X[1] - P[1]) * d[1];
        if (D < 0.0) continue;
        const bool auBout = D >= (1 - t) * L2 && D <= (1 + t) * L2;
        const double* base = debut && auBout ? bout : X;
        const double e1[2] = {A[0] - base[0], A[1] - base[1]}, e2[2] = {B[0] - base[0], B[1] - base[1]};
        // The segment being walked needs no exclusion: seen from its far end it lies along the way
        // back, so its angle is 0 and cannot win.
        double a1 = AngleDepuis(rho, e1), a2 = AngleDepuis(rho, e2);
        if (std::hypot(e1[0], e1[1]) <= 10 * t || a1 < 0.001) a1 = 0.0;
        if (std::hypot(e2[0], e2[1]) <= 10 * t || a2 < 0.001) a2 = 0.0;
        auto prend = [&](const double* e, double a, bool pointX) {
            o = a;
            resultat = int(i);
            direction[0] = e[0], direction[1] = e[1];
            if (pointX) point[0] = X[0], point[1] = X[1];
        };
        if (auBout) {
            if (a1 > a2 && a1 > o) {
                prend(e1, a1, false);
                if (D < L2) point[0] = X[0], point[1] = X[1], debut = false;
            } else if (a2 > a1 && a2 > o) {
                prend(e2, a2, false);
                if (D < L2) point[0] = X[0], point[1] = X[1], debut = false;
            }
            continue;
        }
        // Once an outer branch is held, a crossing short of the end must lie nearer to P to
        // replace it, since the walk would meet it first; L2 shrinks to the crossing for that.
        if (o > PI) {
            if (!(D > 0.01 && D <= (1 - t) * L2)) continue;
            if (a1 > a2 && a1 > PI)
                prend(e1, a1, true), L2 = D, debut = false;
            else if (a2 > a1 && a2 > PI)
                prend(e2, a2, true), L2 = D, debut = false;
        } else if (D <= (1 + t) * L2 || D > L0 + t) {
            // The lower bound keeps the corner at P, where the walk has just turned, from being
            // taken again.
            if (!(D > 100 * t && D <= (1 - t) * L2)) continue;
            if (a1 > a2 && a1 >= PI)
                prend(e1, a1, true), L2 = D, debut = false;
            else if (a2 > a1 && a2 >= PI)
                prend(e2, a2, true), L2 = D, debut = false;
        } else if (a2 > 0.0) {
            prend(e2, a2, true), L2 = D, debut = false;
        }
    }
    return resultat;
}

int ContourExterieur(NoyauAncien& k, std::vector<SegmentProfil>& s, int axe, ObjetNoyau* objet)
{
    std::vector<int> actifs(s.size(), 1);
    double S[2];
    if (PlusGrandRayon(s, actifs, S) < 0) return 1;
    // The tolerance follows the size: a top radius of 50 gives 0.0005. The floor keeps it above 0
    // for a profile lying on the axis.
    const double t = std::max(1e-12, 1e-5 * std::fabs(S[1]));
    SegmentsSoude(s, actifs, t);
    // Searched again because welding may have moved the end that gave S or switched its segment
    // off.
    if (PlusGrandRayon(s, actifs, S) < 0) return 1;
    // Bounds a walk that does not meet S again: 4 active segments give 5, and the loop stops at 6
    // points with the outline it has.
    size_t place = 1;
    for (int a : actifs) place += size_t(a);
    std::vector<double> marche = {S[0], S[1]};
    double p[2];
    if (SegmentDepart(s, actifs, S, t, p) < 0) return 1;
    marche.push_back(p[0]);
    marche.push_back(p[1]);
    double d[2] = {p[0] - S[0], p[1] - S[1]};
    double courant[2] = {p[0], p[1]};
    for (;;) {
        if (marche.size() / 2 >= place + 1) break;
        double suivant[2], direction[2];
        if (SegmentSuivant(s, actifs, courant, d, suivant, direction, t) < 0) return 1;
        // The next edge passes over the start.
        const double ab[2] = {suivant[0] - courant[0], suivant[1] - courant[1]};
        const double as[2] = {S[0] - courant[0], S[1] - courant[1]};
        const double lab = std::hypot(ab[0], ab[1]);
        // S may lie inside the next edge and not at its end. From (0, 2) to (10, 2) with S at (4,
        // 2) the product is 4 * -6 = -24, so S is between them and closes the outline there.
        if (lab > 0.0 && std::fabs(ab[0] * as[1] - ab[1] * as[0]) / lab < 0.001 &&
            (S[0] - courant[0]) * (S[0] - suivant[0]) + (S[1] - courant[1]) * (S[1] - suivant[1]) < 0.0 &&
            marche.size() > 4) {
            marche.push_back(S[0]);
            marche.push_back(S[1]);
            break;
        }
        marche.push_back(suivant[0]);
        marche.push_back(suivant[1]);
        if (std::fabs(suivant[0] - S[0]) <= 0.001 && std::fabs(suivant[1] - S[1]) <= 0.001) break;
        d[0] = direction[0], d[1] = direction[1];
        courant[0] = suivant[0], courant[1] = suivant[1];
    }
    Simplifie(marche);
    std::vector<double> inverse;
    // The walk went clockwise, with u to the right and r up. Taking the pairs from the back makes
    // the stored profile counter-clockwise, the way ZBEnveloppeProfil traces its own.
    for (size_t i = marche.size(); i >= 2; i -= 2) {
        inverse.push_back(marche[i - 2]);
        inverse.push_back(marche[i - 1]);
    }
    StockeProfil(k, objet, inverse, axe);
    return 0;
}

namespace {

// The eight neighbours counter-clockwise from the one below, listed twice so that a search can
// start at any of the first eight and run through eight entries without a modulo.
constexpr int VOISINS[16][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
                                {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

bool Marquee(const GrilleEnveloppe& g, int x, int y)
{
    return x >= 0 && y >= 0 && x < g.largeur && y < g.hauteur && g.cellules[size_t(y) * size_t(g.largeur) + size_t(x)];
}

double ArrondiX(double v) { return v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

} // namespace

// Marks the cells of a convex polygon row by row: one rising and one falling edge bound the single
// span of a row. Marks are added and none is cleared, so bands can overlap. Fewer than three
// points or a polygon without area marks nothing.
void ZBRemplitPolygoneGrille(GrilleEnveloppe& g, int n, const float (*c)[3])
{
    if (n < 3) return;
    float u[3], w[3], nrm[3];
    Vect3Difference(c[0], c[1], u);
    Vect3Difference(c[0], c[2], w);
    Vect3Vectoriel(u, w, nrm);
    if (Vect3Normalise(nrm) != 0 || std::fabs(nrm[2]) < 0.001f) return;
    float ymin = c[0][1], ymax = c[0][1];
    for (int i = 1; i < n; ++i) ymin = std::min(ymin, c[i][1]), ymax = std::max(ymax, c[i][1]);
    const int y0 = std::max(0, int(ymin)), y1 = std::min(g.hauteur - 1, int(ymax));
    for (int y = y0; y <= y1; ++y) {
        const float fy = float(y);
        bool a = false, b = false;
        float gauche = 0, droite = 0;
        for (int i = 0; i < n; ++i) {
            const float* p = c[i];
            const float* q = c[(i + 1) % n];
            if (std::fabs(q[1] - p[1]) < 0.001f) continue;
            const float x = p[0] + (fy - p[1]) * (q[0] - p[0]) / (q[1] - p[1]);
            if (!a && p[1] <= fy && fy <= q[1])
                a = true, gauche = x;
            else if (!b && q[1] <= fy && fy <= p[1])
                b = true, droite = x;
        }
        if (!a || !b) continue;
        int x0, x1;
        // Which side is the left one depends on the polygon's turn. The lower bound is excluded
        // and the upper included, so 2.0 to 5.0 marks cells 3, 4 and 5.
        if (droite > gauche)
            x0 = int(std::floor(gauche)) + 1, x1 = int(std::floor(droite));
        else
            x0 = int(std::floor(droite)) + 1, x1 = int(std::floor(gauche));
        for (int x = std::max(0, x0); x <= std::min(g.largeur - 1, x1); ++x)
            g.cellules[size_t(y) * size_t(g.largeur) + size_t(x)] = 1;
    }
}

// Works in cell units, so the caller scales the segments first and the result back. sortie stays
// empty without segments or when the grid would pass 4.0e7 cells.
void ZBEnveloppeProfil(const std::vector<SegmentProfil>& segments, std::vector<double>& sortie)
{
    sortie.clear();
    double xmin = 1e6, xmax = -1e6, ymin = 1e6, ymax = -1e6;
    for (const SegmentProfil& s : segments)
        for (const double* p : {s.p, s.q}) {
            xmin = std::min(xmin, p[0]), xmax = std::max(xmax, p[0]);
            ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
        }
    if (segments.empty() || xmax < xmin || ymax < ymin) return;
    GrilleEnveloppe g;
    // The ten spare cells on each side leave room for the bands, which reach past the segments.
    g.x0 = int(xmin - 10), g.y0 = int(ymin - 10);
    const int x1 = int(xmax + 10), y1 = int(ymax + 10);
    g.largeur = x1 - g.x0;
    g.hauteur = y1 - g.y0;
    if (g.largeur <= 0 || g.hauteur <= 0 || double(g.largeur) * g.hauteur > 4.0e7) return;
    g.cellules.assign(size_t(g.largeur) * size_t(g.hauteur), 0);
    for (const SegmentProfil& s : segments) {
        double d[2] = {s.q[0] - s.p[0], s.q[1] - s.p[1]};
        const double l = std::hypot(d[0], d[1]);
        if (l < 0.001)
            d[0] = 1.0, d[1] = 0.0;
        else
            d[0] /= l, d[1] /= l;
        const double nx = -d[1], ny = d[0];
        // Widens the segment to a band reaching one cell to each side and past each end, so that
        // bands of adjoining segments overlap and the tracing meets no gap. The outline comes to
        // lie about a cell outside the segments.
        const double coins[4][2] = {{s.p[0] - d[0] + nx, s.p[1] - d[1] + ny},
                                    {s.p[0] - d[0] - nx, s.p[1] - d[1] - ny},
                                    {s.q[0] + d[0] - nx, s.q[1] + d[1] - ny},
                                    {s.q[0] + d[0] + nx, s.q[1] + d[1] + ny}};
        float c[4][3];
        for (int i = 0; i < 4; ++i) {
            // Cell i has its centre at x0 + i + 0.5, hence the half taken off here and added back
            // when the trace is read.
            c[i][0] = float(ArrondiX(coins[i][0] - g.x0 - 0.5));
            c[i][1] = float(coins[i][1] - g.y0 - 0.5);
            c[i][2] = 0.0f;
        }
        // A band seen from below has its normal along -Z; the filler takes either side.
        ZBRemplitPolygoneGrille(g, 4, c);
    }
    int sx = -1, sy = -1;
    // The lowest marked cell of the leftmost marked column is sure to be on the outer border.
    for (int x = 0; x < g.largeur && sx < 0; ++x)
        for (int y = 0; y < g.hauteur; ++y)
            if (Marquee(g, x, y)) {
                sx = x, sy = y;
                break;
            }
    if (sx < 0) return;
    std::vector<int> trace = {sx, sy};
    int x = sx, y = sy, derniere = -1;
    for (int i = 0; i < 8; ++i)
        if (Marquee(g, x + VOISINS[i][0], y + VOISINS[i][1])) {
            derniere = i;
            break;
        }
    if (derniere >= 0) {
        x += VOISINS[derniere][0], y += VOISINS[derniere][1];
        for (size_t garde = 0; !(x == sx && y == sy) && garde < g.cellules.size() * 2; ++garde) {
            trace.push_back(x);
            trace.push_back(y);
            // Starts one step past the way back: after a move right, entry 2, the way back is 6
            // and the search starts at 7. Turning counter-clockwise from there keeps the outside
            // on the right hand.
            const int debut = (derniere + 5) % 8;
            int trouve = -1;
            for (int i = debut; i < debut + 8; ++i)
                if (Marquee(g, x + VOISINS[i][0], y + VOISINS[i][1])) {
                    trouve = i % 8;
                    break;
                }
            if (trouve < 0) break;
            derniere = trouve;
            x += VOISINS[trouve][0], y += VOISINS[trouve][1];
        }
    }
    for (size_t i = 0; i + 1 < trace.size(); i += 2) {
        sortie.push_back(g.x0 + trace[i] + 0.5);
        sortie.push_back(g.y0 + trace[i + 1] + 0.5);
        while (sortie.size() >= 6) {
            const size_t n = sortie.size();
            const double ux = sortie[n - 4] - sortie[n - 6], uy = sortie[n - 3] - sortie[n - 5];
            const double vx = sortie[n - 2] - sortie[n - 4], vy = sortie[n - 1] - sortie[n - 3];
            // The coordinates are whole numbers plus 0.5, so the product is exact and can be
            // compared with 0.
            if (ux * vy - uy * vx != 0.0) break;
            sortie.erase(sortie.end() - 4, sortie.end() - 2);
        }
    }
    // Bands along the axis reach below r = 0; their points are put back on it.
    for (size_t i = 1; i < sortie.size(); i += 2)
        if (sortie[i] < 0.0) sortie[i] = 0.0;
}
