/*
 * Joins two loops that each run once round an axis into one closed loop in the plane of t and
 * angle. The edges of a cycle are first merged into one polyline, then the cycle is cut where it
 * meets angle 1, and the two opened cycles are strung together with their ends facing along the
 * cut. The points must already be triples of t, angle and 0, as FixFace leaves them. If the result
 * runs clockwise it is built again with one cycle moved by a turn in t.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "apps/Brask/CyclesRevolution.h"

namespace {

constexpr double kDeuxPi = 6.283185307179586;

double Reduit(double a)
{
    // fmod keeps the sign of a, so a negative remainder needs one turn more: -1 becomes 5.283.
    a = std::fmod(a, kDeuxPi);
    return a < 0.0 ? a + kDeuxPi : a;
}

// One opened cycle: coupe is the index of the point before the cut, or -1 while none is found,
// direction is the sign of the angle's travel, and tCoupe is the t at the cut.
struct Cycle {
    EntPolyligne* polyligne = nullptr;
    int coupe = -1;
    int direction = 0;
    double tCoupe = 0.0;
};

// Appends the cycle's part of the joined loop, its t moved by decalage.
void AjouteCycle(const Cycle& c, double decalage, std::vector<double>& joint)
{
    const std::vector<double>& p = c.polyligne->points;
    const int n = c.polyligne->NbPoints();
    auto ajoute = [&](double t, double a) { joint.insert(joint.end(), {t + decalage, a, 0.0}); };
    // The cut point comes first because suivant takes the previous angle from the end of joint. A
    // falling cycle starts at 1 + 2 pi and ends at 1, a rising one the other way round.
    ajoute(c.tCoupe, c.direction < 0 ? 1.0 + kDeuxPi : 1.0);
    auto suivant = [&](int i) {
        double a = Reduit(p[size_t(3 * i + 1)]);
        const double precedent = joint[joint.size() - 2];
        // The angle is moved to within half a turn of its predecessor: after 7.283, a point at 0.9
        // is stored as 7.183.
        if (a - precedent > M_PI) a -= kDeuxPi;
        if (a - precedent < -M_PI) a += kDeuxPi;
        ajoute(p[size_t(3 * i)], a);
    };
    for (int i = c.coupe + 1; i < n; ++i) suivant(i);
    // Point 0 is skipped because it repeats the cycle's last point.
    for (int i = 1; i <= c.coupe; ++i) suivant(i);
    ajoute(c.tCoupe, c.direction < 0 ? 1.0 : 1.0 + kDeuxPi);
}

} // namespace

bool PolylineIsCcw(int nombre, const double* p)
{
    if (nombre < 2) return true;
    double somme = 0.0;
    // This is twice the signed area: the closed unit square (0,0), (1,0), (1,1), (0,1), (0,0) sums
    // to 2. A closed polyline must repeat its first point.
    for (int i = 0; i + 1 < nombre; ++i) somme += p[3 * i] * p[3 * (i + 1) + 1] - p[3 * (i + 1)] * p[3 * i + 1];
    return somme >= 0.0;
}

// A false return can leave the face changed, with edges already merged and an empty loop appended.
bool CutCycles(EntSurfTrimmee& face, size_t cycle1, size_t cycle2, ContexteFace& contexte)
{
    Cycle cycles[2];
    const size_t indices[2] = {cycle1, cycle2};
    for (int c = 0; c < 2; ++c) {
        EntBoucle& boucle = face.boucles[indices[c]];
        if (boucle.aretes.empty() || boucle.aretes[0].courbe.code != kEntPolyligne) return false;
        EntPolyligne& premiere = *boucle.aretes[0].courbe.As<EntPolyligne>();
        for (size_t e = 1; e < boucle.aretes.size(); ++e) {
            const EntPolyligne* p = boucle.aretes[e].courbe.As<EntPolyligne>();
            if (boucle.aretes[e].courbe.code != kEntPolyligne || !p) continue;
            for (int i = 1; i < p->NbPoints(); ++i) {
                // Steps of the angle are added instead of the angles themselves, so the merged
                // polyline continues without a jump where an edge starts a turn away. The first
                // point of the edge is left out, as it is the end of the edge before.
                const double pas = p->points[size_t(3 * i + 1)] - p->points[size_t(3 * i - 2)];
                const double a = premiere.points[premiere.points.size() - 2] + pas;
                premiere.points.insert(premiere.points.end(), {p->points[size_t(3 * i)], a, 0.0});
            }
        }
        boucle.aretes.resize(1);
        cycles[c].polyligne = &premiere;
    }
    AppendLoop(face);
    EntArete& arete = AppendEdge(face.boucles.back(), 2);
    arete.id1 = arete.id2 = -1;
    arete.courbe = Polyligne({});
    // The loops may have moved with the append.
    for (int c = 0; c < 2; ++c) cycles[c].polyligne = face.boucles[indices[c]].aretes[0].courbe.As<EntPolyligne>();

    for (Cycle& c : cycles) {
        const std::vector<double>& p = c.polyligne->points;
        for (int k = 0; k + 1 < c.polyligne->NbPoints(); ++k) {
            // The segment's start is reduced but its step is kept, so the cut may have to be
            // sought one turn away. From 6.0 to 7.5 the cut is 7.283; with t going from 2 to 5,
            // tCoupe is 2 + 3 * 1.283 / 1.5 = 4.566. When several segments meet the cut, the last
            // one counts.
            const double a = Reduit(p[size_t(3 * k + 1)]);
            const double delta = p[size_t(3 * k + 4)] - p[size_t(3 * k + 1)];
            const double b = a + delta;
            const double lo = std::min(a, b), hi = std::max(a, b);
            auto contient = [&](double x) { return lo <= x && x <= hi; };
            double coupe = 0.0;
            if (delta <= 0.0) {
                if (!contient(1.0) && !contient(1.0 - kDeuxPi)) continue;
                c.direction = -1;
                coupe = a >= 1.0 ? 1.0 : 1.0 - kDeuxPi;
            } else {
                if (!contient(1.0) && !contient(1.0 + kDeuxPi)) continue;
                c.direction = 1;
                coupe = a <= 1.0 ? 1.0 : 1.0 + kDeuxPi;
            }
            c.coupe = k;
            const double t0 = p[size_t(3 * k)], t1 = p[size_t(3 * k + 3)];
            c.tCoupe = delta != 0.0 ? t0 + (t1 - t0) * (coupe - a) / delta : t0;
        }
        if (c.coupe < 0) {
            if (contexte.run.trace) std::fprintf(contexte.run.trace, "*** impossible couper cycle en V ***\n");
            return false;
        }
    }

    std::vector<double> joint;
    auto construit = [&](int decale, double decalage) {
        joint.clear();
        AjouteCycle(cycles[0], decale == 0 ? decalage : 0.0, joint);
        // The first point is copied out, because the insertion below may move the storage of
        // joint.
        const double debut[3] = {joint[0], joint[1], joint[2]};
        AjouteCycle(cycles[1], decale == 1 ? decalage : 0.0, joint);
        joint.insert(joint.end(), debut, debut + 3);
    };
    construit(-1, 0.0);
    // Moving the cycle with the larger cut t down by a turn takes it to the other side: cuts at 1
    // and 4 become 1 and -2.283, which reverses the orientation.
    if (!PolylineIsCcw(int(joint.size() / 3), joint.data()))
        construit(cycles[1].tCoupe > cycles[0].tCoupe ? 1 : 0, -kDeuxPi);
    face.boucles.back().aretes[0].courbe.As<EntPolyligne>()->points = joint;
    RemoveTwoLoops(face, cycle1, cycle2);

    // The reference direction turned by 1 rad; the stored parameters stay.
    if (face.surface.code == kGenreRevolution || face.surface.code == kGenreOffset) {
        EntEnregistrement* r = face.surface.rec.get();
        // The base of an offset is taken to be a surface of revolution; the caller must have
        // checked that.
        if (face.surface.code == kGenreOffset) r = static_cast<EntSurfOffset*>(r)->base.rec.get();
        auto* s = static_cast<EntSurfRevolution*>(r);
        double X[3], Y[3], Z[3], nx[3];
        std::memcpy(X, s->x, sizeof X);
        std::memcpy(Y, s->y, sizeof Y);
        Normalise(X);
        Normalise(Y);
        Vectoriel(X, Y, Z);
        Normalise(Z);
        for (int k = 0; k < 3; ++k) nx[k] = std::cos(1.0) * X[k] + std::sin(1.0) * Y[k];
        // Both reference vectors are unit vectors afterwards, whatever their length was.
        std::memcpy(s->x, nx, sizeof nx);
        Vectoriel(Z, nx, s->y);
    }
    return true;
}
