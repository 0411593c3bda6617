// Swept volumes of flat, ball and torus cutters whose axis keeps its direction, and of a
// plunge along the axis for every tool.
#include <algorithm>
#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBEcriturePrimitives.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

using namespace zb;

namespace {

constexpr double PI = 3.14159265358979323846;

// One vertex written straight into a primitive the caller reserved.
void Pose(ZBPrimitive* p, const float* point, const float* normale)
{
    // Appends at p->n, so the caller must have set it to 0 before the first vertex.
    ZBSommet& s = p->sommets[p->n++];
    for (int i = 0; i < 3; ++i) {
        s.p[i] = point[i];
        s.n[i] = normale[i];
    }
}

// Room for n more primitives, the first of which is returned.
ZBPrimitive* Reserve(ZBOutilBalaye* o, int n)
{
    // nbPrimitives is not moved here: the caller adds what it has really written, which may be
    // less than it reserved.
    if (o->nbPrimitives + n > o->capacitePrimitives) return nullptr;
    return &o->primitives[o->nbPrimitives];
}

// N + 1 vertices over half a turn from the angle debut, both ends included, so that the polygon's
// closing side is the diameter.
void DemiDisque(ZBPrimitive* p, int N, const float* centre, const float* x, const float* y, const float* axe, float r,
                float z, double debut, int drapeau)
{
    p->n = 0;
    p->coupant = drapeau;
    p->rayon = 0.0f;
    float v[3], e[3];
    for (int k = 0; k <= N; ++k) {
        Direction(k * PI / N + debut, x, y, e);
        Combine(centre, z, axe, r, e, 0.0f, e, v);
        Pose(p, v, axe);
    }
}

} // namespace

void ZBDisque(ZBPrimitive* p, int nombre, const float* point, const float* x, const float* y, const float* axe, float r,
              float z, float facteur, int drapeau)
{
    p->n = 0;
    p->coupant = drapeau;
    p->rayon = 0.0f;
    float c[3], e[3], v[3];
    // The factor scales the centre as well as the radius, so the disc is scaled about the origin
    // and not about its own centre.
    for (int i = 0; i < 3; ++i) c[i] = facteur * (point[i] + z * axe[i]);
    // The first vertex is not repeated at the end, since the polygon closes itself.
    for (int i = 0; i < nombre; ++i) {
        Direction(2.0 * PI * i / nombre, x, y, e);
        Combine(c, facteur * r, e, 0.0f, e, 0.0f, e, v);
        Pose(p, v, axe);
    }
}

// Writes the half disc at p1 on the +x side (1), the one at p2 on the -x side (3), or the first
// with the rectangle reaching back to the diameter at p2 (2). The result is the number of
// primitives written and is what the caller adds to its count; room for two is needed in mode 2.
int ZBDemiDisques(int mode, ZBPrimitive* premiere, int N, const float* p1, const float* p2, const float* x,
                  const float* y, const float* axe, float r, float z, int drapeau)
{
    switch (mode) {
    case 1: DemiDisque(premiere, N, p1, x, y, axe, r, z, -PI / 2, drapeau); return 1;
    case 3: DemiDisque(premiere, N, p2, x, y, axe, r, z, PI / 2, drapeau); return 1;
    case 2: {
        DemiDisque(premiere, N, p1, x, y, axe, r, z, -PI / 2, drapeau);
        ZBPrimitive* q = premiere + 1;
        q->n = 0;
        q->coupant = drapeau;
        q->rayon = 0.0f;
        float d[3], n[3];
        Vect3Difference(p2, p1, d); // p1 - p2
        Vect3Vectoriel(y, d, n);
        Vect3Normalise(n);
        float v[3];
        // Both sides of the rectangle stand at r from the axis along y, and its edge at p1 is the
        // diameter that closes the half disc.
        Combine(p1, z, axe, r, y, 0.0f, y, v);
        Pose(q, v, n);
        Combine(p1, z, axe, -r, y, 0.0f, y, v);
        Pose(q, v, n);
        Combine(p2, z, axe, -r, y, 0.0f, y, v);
        Pose(q, v, n);
        Combine(p2, z, axe, r, y, 0.0f, y, v);
        Pose(q, v, n);
        return 2;
    }
    default: return 0;
    }
}

// Sweeps a motion along the axis, with the end's axis used for both positions. The volume is the
// profile at the end on the side towards which the tool moves, a cylinder of the greatest radius
// between the two positions, and a disc closing it at the start.
int ZBBalayageAxial(ZBOutilBalaye* o, const float* fin, const float* debut)
{
    const ZBPointProfil* pts = o->points;
    const int n = o->nbPoints;
    int i = 0;
    for (int j = 1; j < n; ++j)
        if (pts[j].r >= pts[i].r) i = j;
    const float Ri = pts[i].r, zi = pts[i].z;
    if (Ri < 0.001f) return 0;
    const float* P = fin;
    const float* Q = debut;
    const float* a = fin + 3;
    float u[3], v[3], d[3];
    ZBPerpendiculaire(a, u);
    Vect3Vectoriel(a, u, v);
    Vect3Difference(Q, P, d);
    // The profile's z grows from the tip along the axis, so a displacement against the axis goes
    // towards the tip; a zero product is counted there too.
    const bool versPointe = Vect3Scalaire(a, d) <= 0.0f;
    o->nbPrimitives = 0;
    ZBEnveloppeAxiale(P, Q, u, v, a, o, Ri, versPointe ? pts[0].z : pts[n - 1].z, zi);
    if (Ri > 0.001f) {
        if (ZBPrimitive* disque = Reserve(o, 1)) {
            ZBDisque(disque, 2 * o->N, Q, u, v, a, Ri, zi, 1.0f, 1);
            ++o->nbPrimitives;
        }
    }
    const Secteurs& secteurs = Secteurs::De(o->N);
    for (int k = 0; k < 2 * o->N; ++k) {
        float e0[3], e1[3];
        secteurs.Dir(k, 0, u, v, e0);
        secteurs.Dir(k + 1, 0, u, v, e1);
        // The cylinder side over one sector, from the end position to the start at the height of
        // the widest point. Its normals are the radial directions of the edges, shared with the
        // neighbouring sectors.
        auto cote = [&] {
            float q[4][3];
            Combine(P, Ri, e0, zi, a, 0.0f, a, q[0]);
            Combine(P, Ri, e1, zi, a, 0.0f, a, q[1]);
            Combine(Q, Ri, e1, zi, a, 0.0f, a, q[2]);
            Combine(Q, Ri, e0, zi, a, 0.0f, a, q[3]);
            ZBPrimitive* p = Nouvelle(o, int(pts[i].coupe));
            if (!p) return;
            Sommet(o, p, q[0], e0);
            Sommet(o, p, q[1], e1);
            Sommet(o, p, q[2], e1);
            Sommet(o, p, q[3], e0);
            Garde(o, p);
        };
        // Towards the tip, the profile below the widest point leads and is written at the end
        // position; away from it, the part above leads. The other part lies inside the volume or
        // behind the closing disc.
        if (versPointe) {
            for (int j = 0; j < i; ++j) Bande(o, j, P, a, e0, e1);
            cote();
        } else {
            cote();
            for (int j = i; j <= n - 2; ++j) Bande(o, j, P, a, e0, e1);
        }
    }
    return 1;
}

namespace {

// The cross-section of segment j at X across w: the +w side, then the -w side where the
// points are off the axis.
void Section(ZBOutilBalaye* o, int j, const float* X, const float* w, const float* a)
{
    const ZBPointProfil& p0 = o->points[j];
    const ZBPointProfil& p1 = o->points[j + 1];
    ZBPrimitive* q = Nouvelle(o, int(p0.coupe));
    if (!q) return;
    SommetProfil(o, q, X, 1.0f, w, a, p0);
    SommetProfil(o, q, X, 1.0f, w, a, p1);
    // On the axis the two sides coincide, so such a point is given once: a segment from radius 0
    // to radius 5 makes a triangle, one from 5 to 5 a quad.
    if (p1.r > 0.001f) SommetProfil(o, q, X, -1.0f, w, a, p1);
    if (p0.r > 0.001f) SommetProfil(o, q, X, -1.0f, w, a, p0);
    Garde(o, q);
}

// The band of segment j swept from Q to P on the side s.w (s = +1 or -1).
void BandeLaterale(ZBOutilBalaye* o, int j, const float* P, const float* Q, const float* w, const float* a, float s)
{
    const ZBPointProfil& p0 = o->points[j];
    const ZBPointProfil& p1 = o->points[j + 1];
    ZBPrimitive* q = Nouvelle(o, int(p0.coupe));
    if (!q) return;
    // The segment at the start, then the same segment backwards at the end, so that the outline
    // does not cross itself.
    SommetProfil(o, q, Q, s, w, a, p0);
    SommetProfil(o, q, Q, s, w, a, p1);
    SommetProfil(o, q, P, s, w, a, p1);
    SommetProfil(o, q, P, s, w, a, p0);
    Garde(o, q);
}

} // namespace

// Sweeps a motion across an axis that keeps its direction: m is used directly as the first
// direction of the frame, which holds only if it is square to the axis. The volume starts at the
// flat cross-section through the start's axis, runs along two side walls, and ends in the front
// half of the tool.
int ZBBalayagePlan(ZBOutilBalaye* o, const float* fin, const float* debut)
{
    const float* P = fin;
    const float* Q = debut;
    const float* a = fin + 3;
    float m[3], w[3];
    Vect3Difference(Q, P, m);
    if (Vect3Normalise(m) != 0) return 0;
    // A motion along the axis has no sideways direction and is refused here; ZBBalayageAxial
    // handles that case.
    Vect3Vectoriel(a, m, w);
    if (Vect3Normalise(w) != 0) return 0;
    const ZBPointProfil* pts = o->points;
    const int n = o->nbPoints;
    if (n < 4) return 0;
    o->nbPrimitives = 0;
    ZBEnveloppePlane(P, Q, m, w, a, o);
    // The top at the last but one point: half a disc at the end and the rectangle back to the
    // start. Segment n - 2 is covered by it, so the loop below stops before it.
    if (pts[n - 2].r > 0.001f)
        if (ZBPrimitive* p = Reserve(o, 2))
            o->nbPrimitives +=
                ZBDemiDisques(2, p, o->N, P, Q, m, w, a, pts[n - 2].r, pts[n - 2].z, int(pts[n - 2].coupe));
    int debutSegments = 0;
    // A flat bottom gets the same two primitives and its segment is skipped. On a ball profile
    // point 1 repeats the tip at radius 0, so this test fails and the zero-length segment is
    // passed over in the loop.
    if (std::fabs(pts[0].z - pts[1].z) < 0.001f && pts[1].r > 0.001f) {
        if (ZBPrimitive* p = Reserve(o, 2))
            o->nbPrimitives += ZBDemiDisques(2, p, o->N, P, Q, m, w, a, pts[1].r, pts[1].z, int(pts[1].coupe));
        debutSegments = 1;
    }
    const Secteurs& secteurs = Secteurs::De(o->N);
    for (int j = debutSegments; j <= n - 3; ++j) {
        if (LongueurSegment(pts[j], pts[j + 1]) < 0.001f) continue;
        Section(o, j, Q, w, a);
        BandeLaterale(o, j, P, Q, w, a, 1.0f);
        BandeLaterale(o, j, P, Q, w, a, -1.0f);
        // N sectors out of 2N, the half of the tool at the end that faces the motion; the half
        // behind lies inside the volume.
        for (int k = 0; k < o->N; ++k) {
            float e0[3], e1[3];
            secteurs.Dir(k, -1, m, w, e0);
            secteurs.Dir(k + 1, -1, m, w, e1);
            Bande(o, j, P, a, e0, e1);
        }
    }
    return 1;
}

// Sweeps a motion oblique to an axis that keeps its direction, for the standard profile layout.
// The loops count on that layout: the corner arc occupies points 1 to n - 4, and the last three
// points belong to the side and the top, which are written separately from R, rho and zmax.
int ZBBalayageOblique(ZBOutilBalaye* o, const float* fin, const float* debut)
{
    const float* P = fin;
    const float* Q = debut;
    const float* a = fin + 3;
    float m[3], w[3], h[3];
    Vect3Difference(Q, P, m);
    if (Vect3Normalise(m) != 0) return 0;
    Vect3Vectoriel(a, m, w);
    if (Vect3Normalise(w) != 0) return 0;
    // h is the motion brought back square to the axis, for the rims are drawn in the plane across
    // the axis while the sweep itself follows m.
    Vect3Vectoriel(w, a, h);
    const ZBPointProfil* pts = o->points;
    const int n = o->nbPoints;
    if (n < 6) return 0;
    const float R = o->rmax;
    // Point 1 ends the flat bottom at R minus the corner radius, so the difference gives that
    // radius back: with R = 10 and a first arc point at 8, rho is 2. A flat end gives 0 and a ball
    // gives R.
    const float rho = R - pts[1].r;
    const int s = Vect3Scalaire(a, m) > 0.0f ? 1 : -1;
    const int N = o->N;
    o->nbPrimitives = 0;
    ZBEnveloppeOblique(P, Q, h, w, a, o, float(s));

    // Going towards the tip, the whole bottom shows at the end, and at the start the rear half at
    // the top of the corner. Going away from it, the front half of the bottom at the start bounds
    // the volume.
    if (s < 0) {
        if (ZBPrimitive* p = Reserve(o, 2)) {
            o->nbPrimitives += ZBDemiDisques(3, p, N, P, Q, h, w, a, R, rho, 1);
            // p + 1 is free because mode 3 writes exactly one primitive.
            ZBDisque(p + 1, 2 * N, P, h, w, a, pts[1].r, 0.0f, 1.0f, 1);
            ++o->nbPrimitives;
        }
    } else if (ZBPrimitive* p = Reserve(o, 1)) {
        o->nbPrimitives += ZBDemiDisques(1, p, N, Q, P, h, w, a, pts[1].r, 0.0f, 1);
    }
    if (ZBPrimitive* p = Reserve(o, 2)) o->nbPrimitives += ZBDemiDisques(2, p, N, P, Q, h, w, a, R, o->zmax, 0);
    if (ZBPrimitive* p = Reserve(o, N + 3)) o->nbPrimitives += ZBFlancCylindre(N, P, Q, h, w, a, p, R, rho, o->zmax);

    const Secteurs& secteurs = Secteurs::De(N);
    // Swept circles of the corner zone, on the half that bounds the volume.
    for (int j = 1; j <= n - 4; ++j) {
        if (pts[j].r < 0.001f || LongueurSegment(pts[j], pts[j - 1]) < 0.001f) continue;
        for (int k = 0; k < N; ++k) {
            float e0[3], e1[3], de[3], nm[3];
            secteurs.Dir(k, -s, h, w, e0);
            secteurs.Dir(k + 1, -s, h, w, e1);
            Vect3Difference(e1, e0, de); // e0 - e1
            Vect3Vectoriel(m, de, nm);
            // Where the chord runs along the motion the quad has no area and no normal, so it is
            // left out.
            if (Vect3Normalise(nm) != 0) continue;
            float q[4][3];
            Combine(Q, pts[j].r, e0, pts[j].z, a, 0.0f, a, q[0]);
            Combine(Q, pts[j].r, e1, pts[j].z, a, 0.0f, a, q[1]);
            Combine(P, pts[j].r, e1, pts[j].z, a, 0.0f, a, q[2]);
            Combine(P, pts[j].r, e0, pts[j].z, a, 0.0f, a, q[3]);
            Quad(o, 1, q, nm);
        }
    }
    // The corner arc: swept meridians, the cross-section, the bands at both ends.
    for (int j = 1; j <= n - 5; ++j) {
        const ZBPointProfil& p0 = pts[j];
        const ZBPointProfil& p1 = pts[j + 1];
        if (LongueurSegment(p0, p1) < 0.001f) continue;
        const int drapeau = int(p0.coupe);
        // N sectors have N + 1 edges, and this half circle does not close on itself, so the last
        // edge is swept as well.
        for (int k = 0; k <= N; ++k) {
            float e[3], q[4][3], d01[3], nm[3];
            secteurs.Dir(k, -s, h, w, e);
            Combine(P, p0.r, e, p0.z, a, 0.0f, a, q[0]);
            Combine(P, p1.r, e, p1.z, a, 0.0f, a, q[1]);
            Combine(Q, p1.r, e, p1.z, a, 0.0f, a, q[2]);
            Combine(Q, p0.r, e, p0.z, a, 0.0f, a, q[3]);
            Vect3Difference(q[1], q[0], d01); // first - second
            Vect3Vectoriel(m, d01, nm);
            if (Vect3Normalise(nm) != 0) continue;
            Quad(o, drapeau, q, nm);
        }
        // Moving away from the tip, the volume opens at a flat cross-section through the start's
        // axis, which has to be closed.
        if (s > 0) Section(o, j, Q, w, a);
        for (int k = 0; k < N; ++k) {
            float e0[3], e1[3];
            secteurs.Dir(k, -s, h, w, e0);
            secteurs.Dir(k + 1, -s, h, w, e1);
            Bande(o, j, Q, a, e0, e1, true);
        }
        // Going away from the tip, the front half at the end is enough; going towards it, the
        // corner shows all round.
        const int K = s > 0 ? N : 2 * N;
        for (int k = 0; k < K; ++k) {
            float e0[3], e1[3];
            secteurs.Dir(k, -1, h, w, e0);
            secteurs.Dir(k + 1, -1, h, w, e1);
            Bande(o, j, P, a, e0, e1, true);
        }
    }
    return 1;
}

// Lays out the profile from the tip upwards as radius, height, normal and cutting flag. The result
// is the number of points, 0 for a radius or length that makes no tool; points beyond capacite are
// not written.
int ZBProfilFraiseStandard(float rayon, float rayonCoin, float longueur, float tolerance, ZBPointProfil* points,
                           int capacite, int* genre)
{
    const float R = rayon;
    const float rho = std::clamp(rayonCoin, 0.0f, R);
    if (R <= 0.001f || longueur <= 0.0f) return 0;
    int n = 0;
    auto ajoute = [&](float r, float z, float nr, float nz) {
        if (n < capacite) points[n++] = ZBPointProfil{r, z, nr, nz, 1.0f};
    };
    ajoute(0.0f, 0.0f, 0.0f, -1.0f);
    if (rho <= 0.001f) {
        // The corner of a flat end appears twice, here with the normal of the bottom and below
        // with that of the side, which keeps the edge sharp.
        ajoute(R, 0.0f, 0.0f, -1.0f);
    } else {
        // The corner arc about (R - rho, rho), from the bottom (R - rho, 0) up to (R, rho).
        const int m = ZBNombrePasArc(float(PI / 2), rho, tolerance, 3);
        for (int k = 0; k < m; ++k) {
            // Dividing by m - 1 puts points on both ends of the arc. With R = 10, rho = 2 and m =
            // 3 they are (8, 0), (9.414, 0.586) and (10, 2), with normals turning from straight
            // down to straight out.
            const double t = (PI / 2) * k / (m - 1);
            const float sn = float(std::sin(t)), cs = float(std::cos(t));
            ajoute(R - rho + rho * sn, rho - rho * cs, sn, -cs);
        }
    }
    // A length shorter than the corner radius is raised to it, so the side never runs downwards.
    const float haut = std::max(longueur, rho);
    ajoute(R, rho, 1.0f, 0.0f);
    ajoute(R, haut, 1.0f, 0.0f);
    if (genre) *genre = rho <= 0.001f ? 1 : (rho >= R - 0.001f ? 2 : 3);
    return n;
}

namespace {

// The radius, corner radius, height and top of the cutting side (model units) of a profile
// that is a flat, ball or torus cutter; false for any other shape.
bool FormeStandard(const ZBPointProfil* P, int n, float ecart, float& R, float& rc, float& H, float& coupe)
{
    if (n < 2) return false;
    int m = n;
    // The top back to the axis closes the shape; the standard layout closes it itself.
    R = 0.0f;
    H = 0.0f;
    for (int k = 0; k < n; ++k) {
        R = std::max(R, P[k].r);
        H = std::max(H, P[k].z);
    }
    // The tolerance grows with the tool: 0.05 for R = 50, but no less than 0.001 for small ones.
    const float eps = 1e-3f * std::max(1.0f, R);
    if (R <= 0.001f || std::fabs(P[0].r) > eps || std::fabs(P[0].z) > eps) return false;
    if (P[m - 1].r <= eps) {
        if (std::fabs(P[m - 1].z - H) > eps) return false;
        --m;
    }
    // The side starts where the radius is reached, closer than the last steps of an arc.
    int i = 1;
    while (i < m && P[i].r < R - 1e-5f * std::max(1.0f, R)) ++i;
    if (i >= m) return false;
    rc = P[i].z;
    if (rc < -eps || rc > R + eps) return false;
    const float R0 = R - rc;
    // Off the flat bottom, the points and the chords between them follow the corner arc
    // within the chordal tolerance.
    auto surArc = [&](float r, float z, float ecart) {
        return rc > eps && r >= R0 - eps && std::fabs(std::hypot(r - R0, z - rc) - rc) <= ecart;
    };
    auto surFond = [&](const ZBPointProfil& p) { return p.z <= eps && p.r <= R0 + eps; };
    for (int k = 0; k <= i; ++k) {
        const ZBPointProfil& p = P[k];
        if (k < i && p.coupe == 0.0f) return false; // the tip cuts
        if (!surFond(p) && !surArc(p.r, p.z, eps)) return false;
        // Checking the points alone would let a chamfer through. From (5, 0) to (10, 5) both ends
        // fit an arc of radius 5 about (5, 5), but the middle (7.5, 2.5) is 3.54 from that centre,
        // 1.46 off. The chord's own sag is what the wider limit allows for.
        if (k > 0 && !(surFond(p) && surFond(P[k - 1])) &&
            !surArc(0.5f * (p.r + P[k - 1].r), 0.5f * (p.z + P[k - 1].z), 2.0f * ecart + eps))
            return false;
    }
    // The side straight up, cutting up to a height and not above it.
    coupe = H;
    bool nonCoupant = false;
    for (int k = i; k < m; ++k) {
        if (std::fabs(P[k].r - R) > eps || (k > i && P[k].z < P[k - 1].z - eps)) return false;
        // A flag covers the segment that starts at its point, so that of the last point is not
        // looked at.
        if (k + 1 >= m) break;
        // The first flag of 0 sets the cutting height. A cutting stretch above it cannot be
        // described by one height, and the profile is refused.
        if (P[k].coupe == 0.0f && !nonCoupant) {
            nonCoupant = true;
            coupe = P[k].z;
        } else if (P[k].coupe != 0.0f && nonCoupant) {
            return false;
        }
    }
    return std::fabs(P[m - 1].z - H) <= eps;
}

} // namespace

// Rebuilds a recognised cutter in the standard layout with its own arc steps, and copies any other
// profile unchanged with genre 0. The result is the number of points, 0 if they do not fit.
int ZBProfilBalayage(const ZBPointProfil* profil, int nombre, float ecart, float tolerance, ZBPointProfil* points,
                     int capacite, int* genre)
{
    float R = 0.0f, rc = 0.0f, H = 0.0f, coupe = 0.0f;
    if (!FormeStandard(profil, nombre, ecart, R, rc, H, coupe)) {
        if (genre) *genre = 0;
        if (nombre > capacite) return 0;
        std::copy(profil, profil + nombre, points);
        return nombre;
    }
    int n = ZBProfilFraiseStandard(R, rc, H, tolerance, points, capacite, genre);
    if (n < 2 || coupe >= H - 1e-3f * std::max(1.0f, R)) return n;
    // The side from (R, rc) to the top: its stretch above the cutting height does not cut.
    ZBPointProfil& haut = points[n - 1];
    haut.coupe = 0.0f;
    // Nothing of the side cuts, so clearing the flag at its lower point is enough and no point is
    // added.
    if (coupe <= rc + 1e-3f * std::max(1.0f, R)) {
        points[n - 2].coupe = 0.0f;
        return n;
    }
    if (n >= capacite) return 0;
    // The top must be moved up before its old place is overwritten, as haut refers to that place.
    // With R = 5, rc = 1, a cutting height of 20 and a top at 30, the side becomes (5, 1), (5,
    // 20), (5, 30): it cuts from 1 to 20 and not above.
    points[n] = haut;
    points[n - 1] = ZBPointProfil{R, coupe, 1.0f, 0.0f, 0.0f};
    return n + 1;
}
