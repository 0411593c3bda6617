// Swept volumes of general profiles and of motions whose axis tilts: each end of the step
// has its own frame, and the profile is swept point by point.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBEcriturePrimitives.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

using namespace zb;

int ZBMin3(int a, int b, int c) { return std::min({a, b, c}); }

int ZBMax3(int a, int b, int c) { return std::max({a, b, c}); }

namespace {

// The frames (h, w, a) of both ends and the unit motion m; false for no motion at all.
struct Reperes {
    // P stands for the end of the step and Q for its start; at each of them w is square to the
    // axis and h = w x a.
    float hP[3], wP[3], hQ[3], wQ[3], m[3];
    // The raw displacement from start to end, P - Q, axial part included. Enveloppe reads its sign
    // along the axis, which the unit vector m does not give for a tilt in place.
    float d[3];
    float longueur;
};

// With a displacement, w = a x m is square to both axis and motion, and h = w x a is the motion
// stripped of its axial part. For the axis (0, 0, 1) and a motion along x, w is (0, 1, 0) and h is
// (1, 0, 0).
bool FaitReperes(const float* P, const float* aP, const float* Q, const float* aQ, Reperes& r)
{
    Vect3Difference(Q, P, r.d);
    r.longueur = Vect3Norme(r.d);
    if (r.longueur >= 0.001f) {
        for (int i = 0; i < 3; ++i) r.m[i] = r.d[i] / r.longueur;
        Vect3Vectoriel(aP, r.m, r.wP);
        Vect3Vectoriel(aQ, r.m, r.wQ);
        const bool echecP = Vect3Normalise(r.wP) != 0;
        const bool echecQ = Vect3Normalise(r.wQ) != 0;
        // An axis parallel to the motion gives no w. That end borrows the other end's, which is
        // square to the same motion and therefore to this axis too; if both fail, any direction
        // across the motion serves the two of them.
        if (echecP && echecQ) {
            ZBPerpendiculaire(r.m, r.wP);
            std::copy(r.wP, r.wP + 3, r.wQ);
        } else if (echecP) {
            std::copy(r.wQ, r.wQ + 3, r.wP);
        } else if (echecQ) {
            std::copy(r.wP, r.wP + 3, r.wQ);
        }
    } else {
        // A tilt in place: w is the hinge about which the axis turns, shared by both ends.
        // Parallel axes have no hinge, and without a displacement either there is nothing to
        // sweep.
        Vect3Vectoriel(aP, aQ, r.wP);
        if (Vect3Normalise(r.wP) != 0) return false;
        std::copy(r.wP, r.wP + 3, r.wQ);
        Vect3Vectoriel(r.wP, aP, r.m);
    }
    Vect3Vectoriel(r.wP, aP, r.hP);
    Vect3Vectoriel(r.wQ, aQ, r.hQ);
    return true;
}

void Enveloppe(ZBOutilBalaye* o, const float* P, const float* aP, const float* Q, const float* aQ, const Reperes& r,
               int mode)
{
    // Modes 2 and 3 pass the frame of the end alone, so they suit a step whose axis keeps its
    // direction; the remaining modes pass both frames.
    if (mode == 2) {
        ZBEnveloppePlane(P, Q, r.hP, r.wP, aP, o);
    } else if (mode == 3) {
        ZBEnveloppeOblique(P, Q, r.hP, r.wP, aP, o, Vect3Scalaire(aP, r.d) > 0.0f ? 1.0f : -1.0f);
    } else {
        ZBEnveloppeQuatre(P, Q, r.hP, r.wP, aP, r.hQ, r.wQ, aQ, o);
    }
}

// Discs of point j at both ends, the start's first.
void Disques(ZBOutilBalaye* o, int j, const float* P, const float* aP, const float* Q, const float* aQ,
             const Reperes& r)
{
    const ZBPointProfil& p = o->points[j];
    for (int fin = 0; fin < 2; ++fin) {
        // ZBDisque writes where it is told without looking at the capacity, so room is tested
        // before each disc.
        if (o->nbPrimitives >= o->capacitePrimitives) return;
        ZBPrimitive* d = &o->primitives[o->nbPrimitives];
        if (fin == 0)
            ZBDisque(d, 2 * o->N, Q, r.hQ, r.wQ, aQ, p.r, p.z, 1.0f, int(p.coupe));
        else
            ZBDisque(d, 2 * o->N, P, r.hP, r.wP, aP, p.r, p.z, 1.0f, int(p.coupe));
        ++o->nbPrimitives;
    }
}

// The directions of the two edges of sector k at both ends of the step.
struct Bords {
    float eP0[3], eP1[3], eQ0[3], eQ1[3];
    // On the last sector k + 1 equals 2N, which has to give the direction of edge 0 again for the
    // ring to close.
    Bords(const Secteurs& s, int k, const Reperes& r)
    {
        s.Dir(k, 0, r.hP, r.wP, eP0);
        s.Dir(k + 1, 0, r.hP, r.wP, eP1);
        s.Dir(k, 0, r.hQ, r.wQ, eQ0);
        s.Dir(k + 1, 0, r.hQ, r.wQ, eQ1);
    }
};

// The quad swept by segment i between the ends along the direction of sector k.
void Meridien(ZBOutilBalaye* o, int i, const float* P, const float* aP, const float* eP, const float* Q,
              const float* aQ, const float* eQ)
{
    const ZBPointProfil& p0 = o->points[i];
    const ZBPointProfil& p1 = o->points[i + 1];
    ZBPrimitive* q = Nouvelle(o, int(p0.coupe));
    if (!q) return;
    // Out along the segment at the end of the step, back along it at the start: the vertices go
    // round the quad, and another order could make its sides cross.
    SommetProfil(o, q, P, 1.0f, eP, aP, p0);
    SommetProfil(o, q, P, 1.0f, eP, aP, p1);
    SommetProfil(o, q, Q, 1.0f, eQ, aQ, p1);
    SommetProfil(o, q, Q, 1.0f, eQ, aQ, p0);
    Garde(o, q);
}

// The quad swept by the circle of point j over one sector.
void Cercle(ZBOutilBalaye* o, int j, const float* m, const float* P, const float* aP, const float* eP0,
            const float* eP1, const float* Q, const float* aQ, const float* eQ0, const float* eQ1)
{
    const ZBPointProfil& p = o->points[j];
    float nQ[3], nP[3], de[3];
    // The normal is m x (e0 - e1), square to both the motion and the sector's chord. Where the
    // chord runs along the motion the product nearly vanishes, and it is then left as it is
    // instead of being divided by almost zero.
    Vect3Difference(eQ1, eQ0, de);
    Vect3Vectoriel(m, de, nQ);
    if (Vect3Norme(nQ) >= 0.001f) Vect3Normalise(nQ);
    Vect3Difference(eP1, eP0, de);
    Vect3Vectoriel(m, de, nP);
    if (Vect3Norme(nP) >= 0.001f) Vect3Normalise(nP);
    ZBPrimitive* q = Nouvelle(o, int(p.coupe));
    if (!q) return;
    float v[3];
    Combine(Q, p.r, eQ0, p.z, aQ, 0.0f, aQ, v);
    Sommet(o, q, v, nQ);
    Combine(Q, p.r, eQ1, p.z, aQ, 0.0f, aQ, v);
    Sommet(o, q, v, nQ);
    Combine(P, p.r, eP1, p.z, aP, 0.0f, aP, v);
    Sommet(o, q, v, nP);
    Combine(P, p.r, eP0, p.z, aP, 0.0f, aP, v);
    Sommet(o, q, v, nP);
    Garde(o, q);
}

} // namespace

// Looks for a hollow corner and picks the sweep to suit: the convex one drops surfaces by a
// silhouette test that a hollow profile would defeat, the concave one writes them all.
int ZBBalayageProfil(ZBOutilBalaye* o, const float* fin, const float* debut, int mode)
{
    const ZBPointProfil* p = o->points;
    for (int i = 0; i + 2 < o->nbPoints; ++i) {
        // Cross product of two successive segments in (r, z), positive for a left turn. From (0,
        // 0) to (5, 0) to (5, 20) it is 100, convex; from (5, 0) to (5, 5) to (8, 5) it is -15, a
        // step outwards, hence concave. Being an area and not an angle, it also shrinks with the
        // segments.
        const float c =
            (p[i + 2].z - p[i + 1].z) * (p[i + 1].r - p[i].r) - (p[i + 2].r - p[i + 1].r) * (p[i + 1].z - p[i].z);
        if (c < -0.001f) return ZBBalayageConcave(o, fin, debut, mode);
    }
    return ZBBalayageConvexe(o, fin, debut, mode);
}

int ZBBalayageConcave(ZBOutilBalaye* o, const float* fin, const float* debut, int mode)
{
    const float *P = fin, *aP = fin + 3, *Q = debut, *aQ = debut + 3;
    Reperes r;
    // Returning here leaves nbPrimitives as it was, since the reset comes later.
    if (!FaitReperes(P, aP, Q, aQ, r)) return 0;
    const ZBPointProfil* pts = o->points;
    const int n = o->nbPoints;
    o->nbPrimitives = 0;
    Enveloppe(o, P, aP, Q, aQ, r, mode);
    // The disc at the last but one point stands for the top segment, which is why the band loop
    // below stops at n - 3.
    if (n >= 2 && pts[n - 2].r > 0.001f) Disques(o, n - 2, P, aP, Q, aQ, r);
    int depart = 0;
    // A flat bottom is likewise written as one disc at each end, and the loop then skips segment 0
    // so as not to cover it twice.
    if (n >= 2 && std::fabs(pts[0].z - pts[1].z) < 0.001f && pts[1].r > 0.001f) {
        Disques(o, 1, P, aP, Q, aQ, r);
        depart = 1;
    }
    const Secteurs& secteurs = Secteurs::De(o->N);
    const int S = 2 * o->N;
    for (int j = depart; j <= n - 3; ++j) {
        if (LongueurSegment(pts[j], pts[j + 1]) < 0.001f) continue;
        for (int k = 0; k < S; ++k) {
            const Bords b(secteurs, k, r);
            // The segment's band as it stands at the start, then at the end, then the surface
            // swept by one edge of the sector. One edge is enough, since the next sector writes
            // the other.
            Bande(o, j, Q, aQ, b.eQ0, b.eQ1);
            Bande(o, j, P, aP, b.eP0, b.eP1);
            Meridien(o, j, P, aP, b.eP0, Q, aQ, b.eQ0);
        }
    }
    for (int j = 1; j < n; ++j) {
        // A point on the axis has no circle, and a repeated corner has already had its circle
        // swept.
        if (pts[j].r < 0.001f || LongueurSegment(pts[j], pts[j - 1]) < 0.001f) continue;
        for (int k = 0; k < S; ++k) {
            const Bords b(secteurs, k, r);
            Cercle(o, j, r.m, P, aP, b.eP0, b.eP1, Q, aQ, b.eQ0, b.eQ1);
        }
    }
    return 1;
}

// Sweeps a convex profile while leaving out what lies inside the volume. It first finds, direction
// by direction, where the outline seen along the motion touches the profile; the end surfaces are
// then kept on their outer side of that line, and swept surfaces near it alone.
int ZBBalayageConvexe(ZBOutilBalaye* o, const float* fin, const float* debut, int mode)
{
    const float *P = fin, *aP = fin + 3, *Q = debut, *aQ = debut + 3;
    Reperes r;
    if (!FaitReperes(P, aP, Q, aQ, r)) return 0;
    const ZBPointProfil* pts = o->points;
    const int n = o->nbPoints;
    o->nbPrimitives = 0;

    float g[3];
    if (r.longueur >= 0.001f) {
        std::copy(r.m, r.m + 3, g);
    } else {
        // Without a displacement, the way the axis tip moves, aP - aQ, stands in for the motion.
        Vect3Difference(aQ, aP, g);
        Vect3Normalise(g);
    }
    // Tells whether the axis points along the motion (1), against it (-1) or across it (0); the
    // choice of bands at each end rests on this.
    auto sens = [&](const float* a) {
        const float c = Vect3Scalaire(a, g);
        return c > 0.001f ? 1 : (c < -0.001f ? -1 : 0);
    };
    const int sP = sens(aP), sQ = sens(aQ);

    const int S = 2 * o->N;
    std::vector<int> iP, iQ, loP, hiP, loQ, hiQ;
    try {
        iP.resize(size_t(S));
        iQ.resize(size_t(S));
        loP.resize(size_t(S));
        hiP.resize(size_t(S));
        loQ.resize(size_t(S));
        hiQ.resize(size_t(S));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const Secteurs& secteurs = Secteurs::De(o->N);
    // The profile point that reaches furthest across the motion, direction by direction (the
    // lowest of equals), and the last point of the run that follows it at the same reach: a
    // part keeps its repeated corners and the points of its straight pieces, and a flank
    // that runs along the silhouette is swept whole.
    std::vector<int> jP, jQ;
    try {
        jP.resize(size_t(S));
        jQ.resize(size_t(S));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Reach is measured along oo = g x (e x a), which lies in the meridian plane, square to the
    // motion, and is turned to the side of e. Moving along the axis, oo is e and reach is the
    // radius: the profile (0, 0), (5, 0), (5, 20), (0, 20) returns 1 and sets fin to 2, so the
    // whole flank is included.
    auto silhouette = [&](const float* e, const float* a, int& fin) {
        float ea[3], oo[3];
        Vect3Vectoriel(e, a, ea);
        Vect3Vectoriel(g, ea, oo);
        if (Vect3Scalaire(oo, e) < 0.0f)
            for (float& c : oo) c = -c;
        const float pe = Vect3Scalaire(e, oo), pa = Vect3Scalaire(a, oo);
        int meilleur = 0;
        float max = pts[0].r * pe + pts[0].z * pa;
        for (int i = 1; i < n; ++i) {
            const float v = pts[i].r * pe + pts[i].z * pa;
            if (v > max) {
                max = v;
                meilleur = i;
            }
        }
        fin = meilleur;
        while (fin + 1 < n && pts[fin + 1].r * pe + pts[fin + 1].z * pa >= max - 1e-5f) ++fin;
        return meilleur;
    };
    for (int k = 0; k < S; ++k) {
        float eP[3], eQ[3];
        secteurs.Dir(k, 0, r.hP, r.wP, eP);
        secteurs.Dir(k, 0, r.hQ, r.wQ, eQ);
        iP[size_t(k)] = silhouette(eP, aP, jP[size_t(k)]);
        iQ[size_t(k)] = silhouette(eQ, aQ, jQ[size_t(k)]);
    }
    for (int k = 0; k < S; ++k) {
        // A sector lies between two edges whose silhouettes may differ, so its window takes in
        // both neighbours. Adding S - 1 instead of subtracting 1 keeps the index positive: with S
        // = 8, sector 0 uses 7 and 1.
        const size_t a = size_t((k + S - 1) % S), b = size_t(k), c = size_t((k + 1) % S);
        loP[b] = ZBMin3(iP[a], iP[b], iP[c]);
        hiP[b] = ZBMax3(jP[a], jP[b], jP[c]);
        loQ[b] = ZBMin3(iQ[a], iQ[b], iQ[c]);
        hiQ[b] = ZBMax3(jQ[a], jQ[b], jQ[c]);
    }
    Enveloppe(o, P, aP, Q, aQ, r, mode);
    if (n >= 2 && pts[n - 2].r > 0.001f) Disques(o, n - 2, P, aP, Q, aQ, r);

    // A segment or point counts as near the silhouette if it falls in the window at either end,
    // because the swept surface joins the two.
    auto fenetre = [&](int i, int k) {
        const size_t s = size_t(k);
        return (loP[s] <= i && i <= hiP[s]) || (loQ[s] <= i && i <= hiQ[s]);
    };
    for (int i = 0; i <= n - 2; ++i) {
        if (LongueurSegment(pts[i], pts[i + 1]) < 0.001f) continue;
        for (int k = 0; k < S; ++k) {
            const Bords b(secteurs, k, r);
            const size_t s = size_t(k);
            // At the start the surface facing away from the motion is kept. If the axis points
            // along the motion that is the tip side, up to the window's top; if against, the upper
            // side; if across, the sectors turned backwards. The end uses the mirror image, and
            // the windows overlap so that no gap opens at the silhouette.
            const bool arriere =
                (sQ == 1 && i <= hiQ[s]) || (sQ == -1 && i >= loQ[s]) || (sQ == 0 && Vect3Scalaire(b.eQ0, g) <= 0.001f);
            const bool avant = (sP == -1 && i <= hiP[s]) || (sP == 1 && i >= loP[s]) ||
                               (sP == 0 && Vect3Scalaire(b.eP0, g) >= -0.001f);
            if (arriere) Bande(o, i, Q, aQ, b.eQ0, b.eQ1);
            if (avant) Bande(o, i, P, aP, b.eP0, b.eP1);
        }
    }
    for (int i = 0; i <= n - 2; ++i) {
        if (LongueurSegment(pts[i], pts[i + 1]) < 0.001f) continue;
        for (int k = 0; k < S; ++k) {
            if (!fenetre(i, k)) continue;
            float eP0[3], eQ0[3];
            secteurs.Dir(k, 0, r.hP, r.wP, eP0);
            secteurs.Dir(k, 0, r.hQ, r.wQ, eQ0);
            Meridien(o, i, P, aP, eP0, Q, aQ, eQ0);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < S; ++k) {
            if (!fenetre(i, k)) continue;
            const Bords b(secteurs, k, r);
            Cercle(o, i, r.m, P, aP, b.eP0, b.eP1, Q, aQ, b.eQ0, b.eQ1);
        }
    return 1;
}
