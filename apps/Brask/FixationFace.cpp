/*
 * Converts the boundary curves of a face from 3-D into the parameters of its surface. FixFace
 * checks the support, turns the edges into polylines and replaces their points by parameter
 * triples, loop by loop. On surfaces of revolution the angle is followed from point to point
 * through a shared running state, so points must be visited in loop order. Parameter boxes then
 * show which loops go round the axis, and CutCycles joins two of them. A blend must have its spine
 * polyline and contacts before it comes here.
 */
#include "apps/Brask/FixationFace.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
constexpr double kEcartAngle = 0.00001;

enum class Genre { Plan, Sphere, Tore, Cylindre, Cone, Boule, BSurface, Autre };

Genre GenreDe(const char* nom)
{
    // A null name is treated like an unknown one, which FixFace accepts without touching the face.
    const std::string n = nom ? nom : "";
    if (n == "PLANE") return Genre::Plan;
    if (n == "SPHERE") return Genre::Sphere;
    if (n == "TORUS") return Genre::Tore;
    if (n == "CYLINDER") return Genre::Cylindre;
    if (n == "CONE") return Genre::Cone;
    if (n == "BLENDED_EDGE") return Genre::Boule;
    if (n == "B_SURFACE") return Genre::BSurface;
    return Genre::Autre;
}

const char* MessageEchec(Genre g)
{
    switch (g) {
    case Genre::Plan: return "*** cannot fix PLAN ***\n";
    case Genre::Sphere: return "*** cannot fix SPHERE ***\n";
    case Genre::Tore: return "*** cannot fix TORUS ***\n";
    case Genre::Cylindre:
    case Genre::Cone: return "*** cannot fix CYLINDER/CONE ***\n";
    case Genre::Boule: return "*** cannot fix BLENDED_EDGE ***\n";
    default: return "*** cannot fix NSURF ***\n";
    }
}

bool Revolution(Genre g) { return g == Genre::Sphere || g == Genre::Tore || g == Genre::Cylindre || g == Genre::Cone; }
// The sphere is left out: its loops are closed through the poles by Enroule instead of being
// looked for as cycles.
bool AvecBoites(Genre g) { return g == Genre::Tore || g == Genre::Cylindre || g == Genre::Cone; }

// The edge's curve made a polyline; false for a curve of another kind.
bool VersPolyligne(EntArete& a, double tolerance)
{
    if (a.courbe.Vide()) return false;
    switch (a.courbe.code) {
    case kEntLigne: {
        const EntLigne& l = *a.courbe.As<EntLigne>();
        // The points are copied out of l before the assignment releases the line.
        a.courbe = Polyligne({l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]});
        break;
    }
    case kEntConique: {
        std::vector<double> points = DiscretiseConic(*a.courbe.As<EntConique>(), tolerance);
        if (points.empty()) return false;
        a.courbe = Polyligne(std::move(points));
        break;
    }
    case kEntPolyligne: break;
    // A NURBS curve ends up here, which makes FixFace refuse the whole face.
    default: return false;
    }
    a.flag = (a.flag & ~3u) | 2u;
    return true;
}

// The state of the angle about the axis along the face's loops.
struct Angles {
    double O[3] = {}, X[3] = {}, Y[3] = {}, Z[3] = {};
    bool repere = false; // a radial frame exists
    double Xp[3] = {}, Yp[3] = {};
    double precedent = 0.0; // the previous point's angle
    double depart = 0.0;    // the angle last given by the absolute formula

    // The angle of P; premier: the first point of a loop. C gets the axis foot.
    double Angle(const double P[3], bool premier, bool sphere, double C[3])
    {
        double D[3], radial[3];
        Difference(O, P, D);
        const double h = Dot(D, Z);
        for (int k = 0; k < 3; ++k) C[k] = O[k] + h * Z[k];
        Difference(C, P, radial);
        double a = 0.0;
        // The first point of a loop gets an angle between 0 and 2 pi. Points that follow before a
        // frame exists get one too, and depart moves along with them.
        if (premier || !repere) {
            a = std::atan2(Dot(D, Y), Dot(D, X));
            if (a < 0.0) a += kDeuxPi;
            depart = a;
        } else {
            // The step is measured from the previous frame: after 6.2, a point lying at 0.1 gets
            // 6.2 + 0.183 = 6.383. A step can be told apart only up to half a turn.
            a = precedent + std::atan2(Dot(D, Yp), Dot(D, Xp));
        }
        precedent = a;
        // The frame at this point, for the next one.
        if (!sphere || Longueur(radial) >= 0.001) {
            double x[3], y[3];
            std::memcpy(x, radial, sizeof x);
            Vectoriel(Z, radial, y);
            if (Normalise(x) == 0 && Normalise(y) == 0) {
                std::memcpy(Xp, x, sizeof x);
                std::memcpy(Yp, y, sizeof y);
                repere = true;
            }
        }
        return a;
    }
    // The step atan2 of P in the current frame (for the pole test on the sphere).
    double Pas(const double P[3]) const
    {
        // This reads the frame without changing it, so it has to be called before Angle, which
        // replaces the frame by that of P.
        double D[3];
        Difference(O, P, D);
        return std::atan2(Dot(D, Yp), Dot(D, Xp));
    }
};

// A loop on the sphere that winds once round the axis: its first pole crossing (two points
// of one edge half a turn apart) turned the other way, so that the loop closes in the
// parameters.
void Enroule(EntBoucle& boucle, double depart)
{
    std::vector<std::pair<size_t, double*>> angles; // (edge, angle) in loop order
    for (size_t e = 0; e < boucle.aretes.size(); ++e) {
        EntPolyligne* p = boucle.aretes[e].courbe.As<EntPolyligne>();
        if (!p) continue;
        // The pointers reach into the polylines, so no point may be inserted while they are in
        // use.
        for (size_t i = 0; i < size_t(p->NbPoints()); ++i) angles.emplace_back(e, &p->points[3 * i + 1]);
    }
    // The loop is left alone unless its last angle ends a full turn away from its start.
    if (angles.empty() || std::fabs(std::fabs(*angles.back().second - depart) - kDeuxPi) > kEcartAngle) return;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // The two points of a pole crossing are inserted into one edge, so pairs across two edges
        // do not count.
        if (angles[i].first != angles[i + 1].first) continue;
        const double ecart = *angles[i + 1].second - *angles[i].second;
        if (std::fabs(std::fabs(ecart) - M_PI) > kEcartAngle) continue;
        // With depart 0.5, last angle 6.783 and a jump from 1.0 to 4.142, the later angles drop by
        // 2 pi: the jump goes to -2.142 and the loop ends at 0.5 again.
        for (size_t k = i + 1; k < angles.size(); ++k) *angles[k].second -= 2.0 * ecart;
        return;
    }
}

} // namespace

// False means that the face could not be converted. Edges handled before the failure stay
// converted, so the face is then a mixture of 3-D points and parameters.
bool FixFace(EntSurfTrimmee& face, const char* typeNom, ContexteFace& contexte)
{
    const Genre genre = GenreDe(typeNom);
    if (genre == Genre::Autre) return true;
    FILE* trace = contexte.run.trace;
    auto echec = [&]() {
        if (trace) std::fprintf(trace, "%s", MessageEchec(genre));
        return false;
    };
    // The support: the offset wrapper's base, with its distance.
    EntRef* support = &face.surface;
    // The distance is handed to the B-surface inversion; the other kinds are computed on the base
    // surface.
    double d = 0.0;
    if (support->code == kGenreOffset && !support->Vide()) {
        auto* o = support->As<EntSurfOffset>();
        d = o->distance;
        support = &o->base;
    }
    if (support->Vide()) return echec();

    Angles angles;
    EntSurfRevolution* rev = nullptr;
    double rSphere = 0.0, Cg[3] = {}, Xg[3] = {}, Yg[3] = {}, P0[3] = {}, Dg[3] = {};
    if (Revolution(genre)) {
        if (support->code != kGenreRevolution) return echec();
        rev = support->As<EntSurfRevolution>();
        std::memcpy(angles.O, rev->o, sizeof angles.O);
        std::memcpy(angles.X, rev->x, sizeof angles.X);
        std::memcpy(angles.Y, rev->y, sizeof angles.Y);
        Normalise(angles.X);
        Normalise(angles.Y);
        Vectoriel(angles.X, angles.Y, angles.Z);
        if (genre == Genre::Cylindre || genre == Genre::Cone) Normalise(angles.Z);
        if (rev->generatrice.Vide()) return echec();
        if (genre == Genre::Sphere || genre == Genre::Tore) {
            if (rev->generatrice.code != kEntConique) return echec();
            const EntConique& g = *rev->generatrice.As<EntConique>();
            // The conic's axis vector carries the radius, so its length is taken before the copy
            // is normalised.
            rSphere = Longueur(g.u);
            std::memcpy(Cg, g.c, sizeof Cg);
            std::memcpy(Xg, g.u, sizeof Xg);
            std::memcpy(Yg, g.v, sizeof Yg);
            Normalise(Xg);
            Normalise(Yg);
        } else {
            if (rev->generatrice.code != kEntLigne) return echec();
            const EntLigne& g = *rev->generatrice.As<EntLigne>();
            // P0 and Dg keep the original line, because its ends are overwritten when the
            // generatrix is cut to the face. With Dg of unit length, t is a length in millimetres.
            std::memcpy(P0, g.a, sizeof P0);
            Difference(g.a, g.b, Dg);
            NormaliseExact(Dg);
        }
    }
    EntPlan* plan = genre == Genre::Plan && support->code == kGenrePlan ? support->As<EntPlan>() : nullptr;
    if (genre == Genre::Plan && !plan) return echec();
    EntBouleRoulante* boule =
        genre == Genre::Boule && support->code == kGenreBoule ? support->As<EntBouleRoulante>() : nullptr;
    if (genre == Genre::Boule &&
        (!boule || boule->epine.code != kEntPolyligne || boule->contact1.Vide() || boule->contact2.Vide()))
        return echec();
    EntNurbsSurface* nurbs =
        genre == Genre::BSurface && support->code == kGenreBSurface ? support->As<EntNurbsSurface>() : nullptr;
    if (genre == Genre::BSurface) {
        if (!nurbs) return echec();
        // One sampling serves the inversions of all the face's points.
        contexte.grille.SampleBSurface(*nurbs);
    }

    BoiteParametres boiteFace;
    int cycles[2] = {-1, -1};
    for (size_t li = 0; li < face.boucles.size(); ++li) {
        EntBoucle& boucle = face.boucles[li];
        BoiteParametres boiteBoucle;
        // This is reset per loop and not per edge, so angle and t continue across the edges of a
        // loop.
        bool premierPoint = true;
        double tPrecedent = 0.0, Qprecedent[3] = {};
        for (EntArete& arete : boucle.aretes) {
            if (!VersPolyligne(arete, contexte.run.tolerance)) return echec();
            EntPolyligne& ligne = *arete.courbe.As<EntPolyligne>();
            // The output is collected separately because a sphere edge can gain points at a pole
            // and become longer than its source.
            const std::vector<double> source = ligne.points;
            std::vector<double> sortie;
            BoiteParametres boiteArete;
            for (int i = 0; i < ligne.NbPoints(); ++i) {
                const double* P = &source[size_t(3 * i)];
                double premiere = 0.0, seconde = 0.0;
                if (genre == Genre::Plan) {
                    double D[3];
                    Difference(plan->o, P, D);
                    premiere = Dot(D, plan->u);
                    seconde = Dot(D, plan->v);
                } else if (genre == Genre::Boule) {
                    // sw starts at zero, and a point without a spine position keeps it and is
                    // stored as (0, 0).
                    double sw[2] = {0.0, 0.0}, Q[3];
                    ProjectOnBlend(*boule, *boule->epine.As<EntPolyligne>(), *boule->contact1.As<EntPolyligne>(),
                                   *boule->contact2.As<EntPolyligne>(), P, sw, Q);
                    premiere = sw[0];
                    seconde = sw[1];
                } else if (genre == Genre::BSurface) {
                    contexte.grille.InvertBSurface(*nurbs, P, d, premiere, seconde);
                } else {
                    const bool absolu = premierPoint || !angles.repere;
                    // The previous angle and the step are read before the call to Angle, which
                    // overwrites both the angle and the frame they depend on.
                    const double precedent = angles.precedent;
                    const double pas = absolu ? 0.0 : angles.Pas(P);
                    double C[3], D[3];
                    const double a = angles.Angle(P, premierPoint, genre == Genre::Sphere, C);
                    Difference(angles.O, P, D);
                    const double rho = Distance(P, C);
                    double t = 0.0;
                    if (genre == Genre::Sphere) {
                        // t is 0 at the pole against Z, pi/2 at the equator and pi at the other
                        // pole. For radius 10 and height 5, c = -0.5 and t = 2.094. The clamp
                        // keeps rounding from pushing acos out of its range.
                        const double c = rSphere > 0.0 ? -Dot(D, angles.Z) / rSphere : 0.0;
                        t = std::acos(std::max(-1.0, std::min(1.0, c)));
                        // A polyline through a pole: the pole's two points before the point.
                        if (!absolu && std::fabs(std::fabs(pas) - M_PI) <= kEcartAngle) {
                            // A step of half a turn means that the segment passes over a pole, the
                            // one nearer to the previous point. From angle 1 with t below pi/2,
                            // (0, 1) and (0, 4.142) are inserted, so the path reaches the pole,
                            // crosses along it and leaves on the far side.
                            const double p = tPrecedent <= M_PI / 2 ? 0.0 : M_PI;
                            sortie.insert(sortie.end(), {p, precedent, 0.0, p, precedent + pas, 0.0});
                        }
                    } else if (genre == Genre::Tore) {
                        double Q[3], W[3];
                        // Q is P turned back to the half-plane of X, where the generating circle
                        // lies.
                        for (int k = 0; k < 3; ++k)
                            Q[k] = angles.O[k] + rho * angles.X[k] + Dot(D, angles.Z) * angles.Z[k];
                        Difference(Cg, Q, W);
                        if (premierPoint) {
                            t = std::atan2(Dot(W, Yg), Dot(W, Xg));
                            if (t < 0.0) t += kDeuxPi;
                        } else {
                            double Xt[3], Yt[3];
                            Difference(Cg, Qprecedent, Xt);
                            Normalise(Xt);
                            const double x = Dot(Xt, angles.X), z = Dot(Xt, angles.Z);
                            // Yt is Xt turned a quarter from X towards Z, so the step in t is
                            // signed and t runs on past a full turn, like the angle.
                            for (int k = 0; k < 3; ++k) Yt[k] = x * angles.Z[k] - z * angles.X[k];
                            t = tPrecedent + std::atan2(Dot(W, Yt), Dot(W, Xt));
                        }
                        std::memcpy(Qprecedent, Q, sizeof Q);
                    } else if (genre == Genre::Cylindre) {
                        double E[3];
                        Difference(P0, P, E);
                        // Dg runs along the axis here, so the radial part of E drops out and P
                        // need not be turned first.
                        t = Dot(E, Dg);
                    } else {
                        double E[3];
                        // The cone's line is slanted, so P is first brought back to angle 0, at
                        // distance rho along X from its axis foot.
                        for (int k = 0; k < 3; ++k) E[k] = rho * angles.X[k] + C[k] - P0[k];
                        t = Dot(E, Dg);
                    }
                    tPrecedent = t;
                    premiere = t;
                    seconde = a;
                    // The box holds the angle first and t second, the reverse of the order in the
                    // stored triples. The tests below read index 0 as angle and index 1 as t.
                    BoxAdd(a, t, boiteArete);
                }
                premierPoint = false;
                sortie.insert(sortie.end(), {premiere, seconde, 0.0});
            }
            ligne.points = std::move(sortie);
            if (AvecBoites(genre)) {
                BoxAdd(boiteArete.min[0], boiteArete.min[1], boiteBoucle);
                BoxAdd(boiteArete.max[0], boiteArete.max[1], boiteBoucle);
            }
        }
        // The whole loop must be converted first, as the test compares its last angle with its
        // start.
        if (genre == Genre::Sphere) Enroule(boucle, angles.depart);
        if (AvecBoites(genre)) {
            // A loop whose angles span a full turn, for example 0.3 to 6.583, goes round the axis.
            // Two such loops are remembered; a further one is reported and still counts for the t
            // range.
            if (std::fabs(boiteBoucle.max[0] - boiteBoucle.min[0] - kDeuxPi) <= kEcartAngle) {
                if (cycles[0] < 0)
                    cycles[0] = int(li);
                else if (cycles[1] < 0)
                    cycles[1] = int(li);
                else if (trace)
                    std::fprintf(trace, "*** > 2 cycles dans 1 CYLINDRE ***\n");
                // A cycle contributes just its t range, since its angles cover the whole turn
                // anyway.
                BoxAddV(boiteBoucle.min[1], boiteFace);
                BoxAddV(boiteBoucle.max[1], boiteFace);
            } else {
                BoxAdd(boiteBoucle.min[0], boiteBoucle.min[1], boiteFace);
                BoxAdd(boiteBoucle.max[0], boiteBoucle.max[1], boiteFace);
            }
        }
    }
    const int nombreCycles = (cycles[0] >= 0) + (cycles[1] >= 0);
    if (genre == Genre::Tore) {
        // A torus face with one cycle is accepted as it is, unlike a cylinder or cone.
        if (nombreCycles == 2 && !CutCycles(face, size_t(cycles[0]), size_t(cycles[1]), contexte)) return echec();
        return true;
    }
    if (genre == Genre::Cylindre || genre == Genre::Cone) {
        const double tmin = boiteFace.min[1], tmax = boiteFace.max[1];
        // The generatrix is cut to the face's t range and t rescaled to match: with tmin = 2 and
        // tmax = 12 the line runs from P0 + 2 Dg to P0 + 12 Dg, and t = 7 becomes 0.5. The test
        // also rules out a division by zero.
        if (tmax > tmin) {
            EntLigne& g = *rev->generatrice.As<EntLigne>();
            for (int k = 0; k < 3; ++k) {
                g.a[k] = P0[k] + tmin * Dg[k];
                g.b[k] = P0[k] + tmax * Dg[k];
            }
            for (EntBoucle& b : face.boucles)
                for (EntArete& a : b.aretes)
                    for (size_t i = 0; i < a.courbe.As<EntPolyligne>()->points.size(); i += 3) {
                        double& t = a.courbe.As<EntPolyligne>()->points[i];
                        t = (t - tmin) / (tmax - tmin);
                    }
        }
        if (nombreCycles == 1) {
            if (trace) std::fprintf(trace, "*** < 2 cycles dans 1 CYLINDRE ***\n");
            return echec();
        }
        // A face without extent along its generatrix has nothing to cut it to.
        if (!(tmax > tmin)) return echec();
        // The cut comes after the rescaling, because CutCycles interpolates its seam points from
        // the stored t and drops the two original loops.
        if (nombreCycles == 2 && !CutCycles(face, size_t(cycles[0]), size_t(cycles[1]), contexte)) return echec();
    }
    return true;
}
