/*
 * Places points on support surfaces and on rolling-ball blends. FixBlend has to run first on a
 * blend: it turns the spine into a polyline and projects the spine's points onto the two supports,
 * which gives the contact polylines. ProjectOnBlend depends on that result, because it reads spine
 * and contacts by the same index. ProjectOnSurface picks the projection from the surface kind and
 * comes back to ProjectOnBlend when a support is itself a blend, so the spine of such a support
 * must already be a polyline.
 */
#include "apps/Brask/CongesBrask.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kDeuxPi = 6.283185307179586;

// The conic's point at b turned about the axis (through o along z) by the angle a.
void Tourne(const double p[3], const double o[3], const double z[3], double a, double out[3])
{
    double d[3], axe[3], radial[3], tangente[3];
    Difference(o, p, d);
    // z must have unit length, since h serves as a height and as a factor of z. With o = 0, z =
    // (0,0,1), p = (2,0,5) and a = pi/2, the axis foot is (0,0,5), radial is (2,0,0), tangente is
    // (0,2,0) and out becomes (0,2,5).
    const double h = Dot(d, z);
    for (int k = 0; k < 3; ++k) {
        axe[k] = o[k] + h * z[k];
        radial[k] = p[k] - axe[k];
    }
    Vectoriel(z, radial, tangente);
    for (int k = 0; k < 3; ++k) out[k] = axe[k] + std::cos(a) * radial[k] + std::sin(a) * tangente[k];
}

// A line is rebuilt at P's own angle; a conic is solved at angle 0 and its point turned by a
// afterwards. Q keeps the caller's value when the generatrix is missing or of another kind.
bool ProjetteRevolution(const EntSurfRevolution& s, const double P[3], double Q[3])
{
    double X[3], Y[3], Z[3], D[3], C[3], Pref[3], e[3];
    std::memcpy(X, s.x, sizeof X);
    std::memcpy(Y, s.y, sizeof Y);
    Normalise(X);
    Normalise(Y);
    Vectoriel(X, Y, Z);
    Difference(s.o, P, D);
    double a = std::atan2(Dot(D, Y), Dot(D, X));
    if (a < 0.0) a += kDeuxPi;
    const double h = Dot(D, Z);
    for (int k = 0; k < 3; ++k) C[k] = s.o[k] + h * Z[k];
    const double rho = Distance(P, C);
    for (int k = 0; k < 3; ++k) {
        // Pref is P brought back to angle 0 with its height and axis distance kept; e is the
        // radial direction at P's own angle.
        Pref[k] = C[k] + rho * X[k];
        e[k] = std::cos(a) * X[k] + std::sin(a) * Y[k];
    }
    if (s.generatrice.Vide()) return false;
    if (s.generatrice.code == kEntLigne) {
        const EntLigne& l = *s.generatrice.As<EntLigne>();
        double d01[3], H[3], A[3], B[3], h1[3];
        // Example with o = 0 and axis z: a line from (5,0,0) to (5,0,10) gives r0 = 5, dh = 10 and
        // r1 = 5. For P = (0,7,3), e is (0,1,0), so A = (0,5,0), B = (0,5,10) and the foot is
        // (0,5,3).
        const double r0 = Distance(l.a, s.o);
        Difference(l.a, l.b, d01);
        const double dh = Dot(d01, Z);
        for (int k = 0; k < 3; ++k) H[k] = s.o[k] + dh * Z[k];
        Difference(H, l.b, h1);
        const double r1 = Longueur(h1);
        for (int k = 0; k < 3; ++k) {
            A[k] = s.o[k] + r0 * e[k];
            B[k] = H[k] + r1 * e[k];
        }
        PiedSurDroite(A, B, P, Q);
        return true;
    }
    if (s.generatrice.code == kEntConique) {
        const EntConique& c = *s.generatrice.As<EntConique>();
        double Xc[3], Yc[3], W[3], G[3];
        std::memcpy(Xc, c.u, sizeof Xc);
        std::memcpy(Yc, c.v, sizeof Yc);
        Normalise(Xc);
        Normalise(Yc);
        Difference(c.c, Pref, W);
        double b = std::atan2(Dot(W, Yc), Dot(W, Xc));
        if (b < 0.0) b += kDeuxPi;
        // The angle b comes from unit axes, but c.u and c.v enter here at full length because they
        // carry the radii.
        for (int k = 0; k < 3; ++k) G[k] = c.c[k] + std::cos(b) * c.u[k] + std::sin(b) * c.v[k];
        Tourne(G, s.o, Z, a, Q);
        return true;
    }
    return false;
}

const double* Point(const EntPolyligne& p, int i) { return &p.points[size_t(3 * i)]; }

} // namespace

// The record is cast on the strength of genre alone, so genre must match the real type of surface.
bool ProjectOnSurface(int genre, const EntEnregistrement* surface, const double P[3], double Q[3],
                      ContexteFace& contexte)
{
    if (!surface) return false;
    double d = 0.0;
    // One wrapper is taken off: kind and record become those of the base, and the distance is kept
    // for the B-surface inversion.
    if (genre == kGenreOffset) {
        const auto* o = static_cast<const EntSurfOffset*>(surface);
        genre = o->base.code;
        surface = o->base.rec.get();
        d = o->distance;
        if (!surface) return false;
    }
    // A kind that is not handled thus returns false with Q equal to P, while the null returns
    // above leave Q unwritten.
    std::memcpy(Q, P, 3 * sizeof(double));
    switch (genre) {
    case kGenrePlan: {
        const auto* p = static_cast<const EntPlan*>(surface);
        double D[3];
        Difference(p->o, P, D);
        // This is the foot on the plane only while u and v are perpendicular unit vectors.
        const double u = Dot(D, p->u), v = Dot(D, p->v);
        for (int k = 0; k < 3; ++k) Q[k] = p->o[k] + u * p->u[k] + v * p->v[k];
        return true;
    }
    case kGenreBSurface: {
        const auto* s = static_cast<const EntNurbsSurface*>(surface);
        // The grid must hold the samples of this very surface before a point is inverted on it.
        contexte.grille.SampleBSurface(*s);
        double u = 0.0, v = 0.0;
        return contexte.grille.InvertBSurface(*s, P, d, u, v, Q) == 0;
    }
    case kGenreBoule: {
        const auto* b = static_cast<const EntBouleRoulante*>(surface);
        if (b->epine.code != kEntPolyligne || b->contact1.Vide() || b->contact2.Vide() || b->epine.Vide()) return false;
        double sw[2];
        return ProjectOnBlend(*b, *b->epine.As<EntPolyligne>(), *b->contact1.As<EntPolyligne>(),
                              *b->contact2.As<EntPolyligne>(), P, sw, Q);
    }
    case kGenreRevolution: return ProjetteRevolution(*static_cast<const EntSurfRevolution*>(surface), P, Q);
    default: return false;
    }
}

bool ProjectOnBlend(const EntBouleRoulante& boule, const EntPolyligne& epine, const EntPolyligne& contact1,
                    const EntPolyligne& contact2, const double P[3], double sw[2], double Q[3])
{
    const int n = epine.NbPoints();
    // Every spine point has its contact points.
    if (n < 2 || contact1.NbPoints() < n || contact2.NbPoints() < n) return false;
    // The start value is also the reach of the search: a point farther than this from the whole
    // spine leaves i at -1, and the function returns false with sw and Q unwritten.
    double meilleur = 99999.9, F[3] = {}, f = 0.0;
    int i = -1;
    double s = 0.0;
    for (int k = 1; k < n; ++k) {
        double pied[3];
        if (PiedSurDroite(Point(epine, k - 1), Point(epine, k), P, pied) != 0) continue;
        double a[3], b[3];
        Difference(Point(epine, k - 1), pied, a);
        Difference(Point(epine, k - 1), Point(epine, k), b);
        const double t = Dot(a, b) / Dot(b, b);
        if (t < 0.0 || t > 1.0) continue;
        const double e = Distance(pied, P);
        // A foot on a vertex shared by two segments is found twice at the same distance. The later
        // segment wins with f = 0, and s is the same number either way.
        if (e <= meilleur) {
            meilleur = e;
            i = k - 1;
            f = Distance(pied, Point(epine, i)) / Distance(Point(epine, i + 1), Point(epine, i));
            std::memcpy(F, pied, sizeof F);
            s = double(i) + f;
        }
    }
    // At an outer corner the foot can miss both neighbouring segments, so the vertices compete as
    // well.
    for (int k = 0; k < n; ++k) {
        const double e = Distance(Point(epine, k), P);
        if (e < meilleur) {
            meilleur = e;
            s = double(k);
            i = k;
            f = 0.0;
            std::memcpy(F, Point(epine, k), sizeof F);
        }
    }
    if (i < 0) return false;
    // The last vertex begins no segment, so it is expressed as the end of the one before. With n =
    // 4 and vertex 3 nearest, i becomes 2 and f 1, while s stays 3.
    if (i == n - 1) {
        i = n - 2;
        f = 1.0;
    }
    double K1[3], K2[3], e1[3], e2[3], nn[3], ep[3], p[3];
    for (int k = 0; k < 3; ++k) {
        K1[k] = Point(contact1, i)[k] + f * (Point(contact1, i + 1)[k] - Point(contact1, i)[k]);
        K2[k] = Point(contact2, i)[k] + f * (Point(contact2, i + 1)[k] - Point(contact2, i)[k]);
    }
    Difference(F, K1, e1);
    Difference(F, K2, e2);
    Normalise(e1);
    Normalise(e2);
    Vectoriel(e1, e2, nn);
    Normalise(nn);
    // ep is perpendicular to e1 in the section plane, on the side of contact 2, so theta is not
    // negative.
    Vectoriel(nn, e1, ep);
    const double theta = std::atan2(Dot(e2, ep), Dot(e2, e1));
    Difference(F, P, p);
    Normalise(p);
    // With e1 and e2 at a right angle and P halfway between them, phi = pi/4 and theta = pi/2 give
    // w = 0.5. The fraction is not clamped: a point outside the arc gets a negative w or one above
    // 1.
    const double phi = std::atan2(Dot(p, ep), Dot(p, e1));
    sw[0] = s;
    // A cross-section without opening places every point at its first contact.
    sw[1] = theta != 0.0 ? phi / theta : 0.0;
    const double r = std::fabs(boule.rayon1);
    for (int k = 0; k < 3; ++k) Q[k] = F[k] + r * (std::cos(phi) * e1[k] + std::sin(phi) * ep[k]);
    return true;
}

bool FixBlend(EntBouleRoulante& b, ContexteFace& contexte)
{
    if (b.epine.Vide()) return false;
    if (b.epine.code == kEntLigne) {
        const EntLigne& l = *b.epine.As<EntLigne>();
        // The new polyline is built from l before the assignment releases the line that l refers
        // to.
        b.epine = Polyligne({l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]});
    } else if (b.epine.code == kEntConique) {
        std::vector<double> points = DiscretiseConic(*b.epine.As<EntConique>(), contexte.run.tolerance);
        if (points.empty()) {
            if (contexte.run.trace) std::fprintf(contexte.run.trace, "*** cannot fix BLENDED ***\n");
            return false;
        }
        b.epine = Polyligne(std::move(points));
    } else if (b.epine.code != kEntPolyligne) {
        if (contexte.run.trace) std::fprintf(contexte.run.trace, "*** cannot fix BLENDED ***\n");
        return false;
    }
    b.genreEpine = kEntPolyligne;
    const EntPolyligne& epine = *b.epine.As<EntPolyligne>();
    std::vector<double> c1, c2;
    bool reussi = true;
    // The spine point is the ball's centre, so its nearest point on a support is the contact
    // there. After a failure at point i, contact2 holds just i points, and ProjectOnBlend refuses
    // such a blend because the count is below the spine's.
    for (int i = 0; i < epine.NbPoints() && reussi; ++i) {
        double q[3];
        reussi = ProjectOnSurface(b.genreSupport1, b.support1.rec.get(), Point(epine, i), q, contexte);
        if (reussi) c1.insert(c1.end(), q, q + 3);
        if (reussi) reussi = ProjectOnSurface(b.genreSupport2, b.support2.rec.get(), Point(epine, i), q, contexte);
        if (reussi) c2.insert(c2.end(), q, q + 3);
    }
    b.contact1 = Polyligne(std::move(c1));
    b.contact2 = Polyligne(std::move(c2));
    return reussi;
}
