/*
 * Roughs out the area between two profiles in parallel passes, issued as linear and arc moves.
 * Both profiles sit one after the other in the cycle state held by the decoder: profile 1 first,
 * then the stock, as (x, z) points. CycleEbauchageTour alternates two steps: AvanceJusquAuProfil
 * goes straight along the pass axis to a profile, and SuitProfil follows that profile to the next
 * pass line. A step starts from the position the one before it returned, so their order matters.
 */
#include "legacy/decoder/EbauchageTour.h"

#include <cmath>
#include <cstring>

#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

constexpr float TOLERANCE = 0.001f;
constexpr double DEUX_PI = 6.283185307179586;

CycleTournage& T(NoyauAncien& k) { return Dec(k).in.tour; }

// The axis the passes run along (0 X, 1 Z) and the depth that steps them.
int AxePasse(NoyauAncien& k) { return T(k).orientation == 2 ? 1 : 0; }
float& Profondeur(NoyauAncien& k) { return T(k).orientation == 2 ? T(k).profondeur1 : T(k).profondeur2; }

bool Egal(float a, float b) { return std::fabs(a - b) <= TOLERANCE; }

struct Element {
    const float* p;
    const float* q;
    int genre; // 2 and 3 arcs, else a straight line
    float rayon;
    float centre[2];
    bool arc() const { return genre == 2 || genre == 3; }
};

// Element i runs from point i - 1 to point i, so i must be at least 1. A depth entry (kind 11 or
// 12) also takes a point slot, and the element after it starts at that entry's point.
Element Elt(NoyauAncien& k, int i)
{
    CycleTournage& t = T(k);
    Element e{t.points[i - 1], t.points[i], t.genres[i], t.valeurs[i], {0, 0}};
    if (e.arc()) CentreArcProfil(e.p, e.q, e.genre, e.rayon, e.centre);
    return e;
}

// The angle swept from a to b around c in the sense of the kind (2 counter-clockwise in x, z).
double Balayage(const float* c, const float* a, const float* b, int genre)
{
    // The result is brought into one turn, from 0 up to 2 pi. From (1, 0) to (0, 1) around the
    // origin, kind 2 gives pi / 2 and kind 3 gives 3 pi / 2.
    double d =
        std::atan2(double(b[1] - c[1]), double(b[0] - c[0])) - std::atan2(double(a[1] - c[1]), double(a[0] - c[0]));
    if (genre == 3) d = -d;
    while (d < 0) d += DEUX_PI;
    while (d >= DEUX_PI) d -= DEUX_PI;
    return d;
}

bool SurElement(const Element& e, const float* x)
{
    if (e.arc()) {
        if (!Egal(std::hypot(x[0] - e.centre[0], x[1] - e.centre[1]), e.rayon)) return false;
        // The start is accepted before any angle is compared: rounding could place it just behind
        // the start and give a sweep near a full turn.
        if (Egal(x[0], e.p[0]) && Egal(x[1], e.p[1])) return true;
        const double fin = Balayage(e.centre, e.p, e.q, e.genre);
        // The length tolerance becomes an angle: 0.001 on a radius of 10 allows 0.0001 radian past
        // the end.
        return Balayage(e.centre, e.p, x, e.genre) <= fin + double(TOLERANCE / std::max(e.rayon, TOLERANCE));
    }
    const float dx = e.q[0] - e.p[0], dz = e.q[1] - e.p[1];
    const float l = std::hypot(dx, dz);
    if (l < TOLERANCE) return Egal(x[0], e.p[0]) && Egal(x[1], e.p[1]);
    const float s = ((x[0] - e.p[0]) * dx + (x[1] - e.p[1]) * dz) / l;
    const float h = std::fabs((x[0] - e.p[0]) * dz - (x[1] - e.p[1]) * dx) / l;
    return h <= TOLERANCE && s >= -TOLERANCE && s <= l + TOLERANCE;
}

// The points of an element on the pass line (coordinate `b` equal to c): 0, 1 or 2.
int Intersections(const Element& e, int b, float c, float (*out)[2])
{
    const int a = 1 - b;
    int n = 0;
    if (e.arc()) {
        const float d = c - e.centre[b];
        if (std::fabs(d) > e.rayon + TOLERANCE) return 0;
        // The offset may exceed the radius by the tolerance; the clamp then gives 0 instead of the
        // root of a negative number. Radius 5 and offset 3 give h = 4, one candidate on each side
        // of the centre.
        const float h = std::sqrt(std::max(0.0f, e.rayon * e.rayon - d * d));
        for (float s : {-1.0f, 1.0f}) {
            float x[2];
            x[b] = c;
            x[a] = e.centre[a] + s * h;
            if (SurElement(e, x)) std::memcpy(out[n++], x, sizeof x);
        }
        return n;
    }
    const float db = e.q[b] - e.p[b];
    if (std::fabs(db) < 1e-9f) return 0;
    const float t = (c - e.p[b]) / db;
    float x[2];
    x[b] = c;
    x[a] = e.p[a] + t * (e.q[a] - e.p[a]);
    if (SurElement(e, x)) std::memcpy(out[n++], x, sizeof x);
    return n;
}

void Position(NoyauAncien& k, const float* x)
{
    Interpreteur& in = Dec(k).in;
    in.positionOutil[0] = x[0];
    in.positionOutil[1] = 0.0f;
    in.positionOutil[2] = x[1];
}

void Ligne(NoyauAncien& k, const float* x)
{
    Interpreteur& in = Dec(k).in;
    Position(k, x);
    in.modeMouvement = MODE_LINEAIRE;
    in.axesDonnes[1] = in.axesDonnes[3] = 1;
    ExecuteDeplacement(k);
}

// Along an element from `de` to `a`, forwards or backwards (the arc's sense reversed).
void Parcourt(NoyauAncien& k, const Element& e, const float* de, const float* a, bool arriere)
{
    if (Egal(de[0], a[0]) && Egal(de[1], a[1])) return;
    if (!e.arc()) {
        Ligne(k, a);
        return;
    }
    Interpreteur& in = Dec(k).in;
    // 5 - genre swaps 2 and 3, because an arc walked from its end to its start turns the other
    // way.
    const int genre = arriere ? 5 - e.genre : e.genre;
    DefinitionArc& arc = in.arc;
    arc = DefinitionArc{};
    arc.centre[0] = e.centre[0], arc.centre[2] = e.centre[1];
    arc.debut[0] = de[0], arc.debut[2] = de[1];
    arc.fin[0] = a[0], arc.fin[2] = a[1];
    arc.rayon = e.rayon;
    // Counter-clockwise in (x, z) turns about -Y.
    arc.axe[0] = 0, arc.axe[1] = genre == 2 ? -1.0f : 1.0f, arc.axe[2] = 0;
    in.modeMouvement = genre;
    ExecuteArc(k, 2);
}

void ChangeProfondeur(NoyauAncien& k, int i)
{
    CycleTournage& t = T(k);
    if (t.genres[i] == 11) t.profondeur1 = t.valeurs[i];
    if (t.genres[i] == 12) t.profondeur2 = t.valeurs[i];
}

bool Profondeur1112(NoyauAncien& k, int i) { return T(k).genres[i] == 11 || T(k).genres[i] == 12; }

} // namespace

// Of the two possible centres, takes the one that gives the asked sense over at most half a turn.
// From (5, 0) to (0, 5) with radius 5, c1 is (0, 0) and c2 is (5, 5): kind 2 takes c1, kind 3
// takes c2. Returns 1 with out untouched when the points coincide or the chord is too long for the
// radius.
int CentreArcProfil(const float* p, const float* q, int genre, float rayon, float* out)
{
    const float dx = q[0] - p[0], dz = q[1] - p[1];
    const float d = std::hypot(dx, dz);
    const float r = std::fabs(rayon);
    if (d < 1e-9f || d > 2.0f * r + TOLERANCE) return 1;
    const float m[2] = {(p[0] + q[0]) * 0.5f, (p[1] + q[1]) * 0.5f};
    const float h = std::sqrt(std::max(0.0f, r * r - d * d * 0.25f));
    const float c1[2] = {m[0] - h * dz / d, m[1] + h * dx / d};
    const float c2[2] = {m[0] + h * dz / d, m[1] - h * dx / d};
    const float croix = (p[0] - c1[0]) * (q[1] - c1[1]) - (p[1] - c1[1]) * (q[0] - c1[0]);
    const float* c = (croix < 0 && genre == 3) || (croix > 0 && genre == 2) ? c1 : c2;
    out[0] = c[0], out[1] = c[1];
    return 0;
}

// Takes the first element in list order with a meeting point ahead; distance decides only between
// two points of that element. Depth entries passed on the way are applied. With nothing ahead it
// returns 0, makes no move and leaves out unset, so callers must test the result.
int AvanceJusquAuProfil(NoyauAncien& k, const float* courant, int premier, int nombre, int direction, float* out)
{
    const int a = AxePasse(k), b = 1 - a;
    for (int i = premier + 1; i < premier + nombre; ++i) {
        if (Profondeur1112(k, i)) {
            ChangeProfondeur(k, i);
            continue;
        }
        float x[2][2];
        const int n = Intersections(Elt(k, i), b, courant[b], x);
        // The nearest meeting point ahead of the tool.
        int pris = -1;
        for (int j = 0; j < n; ++j) {
            const float avance = (x[j][a] - courant[a]) * float(direction);
            if (avance < -TOLERANCE) continue;
            if (pris < 0 || avance < (x[pris][a] - courant[a]) * float(direction)) pris = j;
        }
        if (pris < 0) continue;
        Ligne(k, x[pris]);
        out[0] = x[pris][0], out[1] = x[pris][1];
        return 1;
    }
    return 0;
}

int SuitProfil(NoyauAncien& k, const float* courant, int premier, int nombre, int direction, int passes, float* out)
{
    CycleTournage& t = T(k);
    const int a = AxePasse(k), b = 1 - a;
    // The target line is fixed here: from 50 with depth 2, two passes and direction -1, it is 46.
    // A depth entry met during the walk changes the depth for later calls, not this line.
    const float ligne = courant[b] + float(passes) * Profondeur(k) * float(direction);
    float cur[2] = {courant[0], courant[1]};
    out[0] = cur[0], out[1] = cur[1];
    // A pass line that does not move is never reached anew.
    if (float(passes) * Profondeur(k) == 0.0f) return 0;
    int i = premier + 1;
    for (int garde = 0; i < premier + nombre && garde < 4 * nombre + 10; ++garde) {
        if (Profondeur1112(k, i)) {
            ChangeProfondeur(k, i++);
            continue;
        }
        const Element e = Elt(k, i);
        if (!SurElement(e, cur)) {
            ++i;
            continue;
        }
        // An element that lies along the pass line is followed to its end.
        if (t.orientation == 1 && cur[1] == e.q[1] && cur[0] != e.q[0]) {
            Parcourt(k, e, cur, e.q, false);
            cur[0] = e.q[0], cur[1] = e.q[1];
            ++i;
            continue;
        }
        if (t.orientation == 2 && e.arc() && cur[1] == e.p[1] && cur[0] != e.p[0]) {
            Parcourt(k, e, cur, e.p, true);
            cur[0] = e.p[0], cur[1] = e.p[1];
            continue;
        }
        if (t.orientation == 2 && !e.arc() && cur[0] == e.q[0] && cur[1] != e.q[1]) {
            Parcourt(k, e, cur, e.q, false);
            cur[0] = e.q[0], cur[1] = e.q[1];
            ++i;
            continue;
        }
        float x[2][2];
        const int n = Intersections(e, b, ligne, x);
        if (n > 0) {
            // The meeting point nearest along the way the profile is walked.
            const float* vers = direction < 0 ? e.q : e.p;
            // vers is the element's far end in the walking direction, so the point farther from it
            // is the one met first. Equal distances keep the first.
            int pris = 0;
            if (n == 2 &&
                std::hypot(x[1][0] - vers[0], x[1][1] - vers[1]) > std::hypot(x[0][0] - vers[0], x[0][1] - vers[1]))
                pris = 1;
            Parcourt(k, e, cur, x[pris], direction > 0);
            out[0] = x[pris][0], out[1] = x[pris][1];
            return 1;
        }
        // No meeting: on to the element's far end.
        const float* bout = direction < 0 ? e.q : e.p;
        if (Egal(bout[0], cur[0]) && Egal(bout[1], cur[1])) {
            if (direction < 0) {
                ++i;
                continue;
            }
            break; // the start of the profile walked backwards
        }
        Parcourt(k, e, cur, bout, direction > 0);
        cur[0] = bout[0], cur[1] = bout[1];
        out[0] = cur[0], out[1] = cur[1];
        // Walking backwards, the next element stands earlier in the list, so the scan restarts
        // from the first one and finds the shared point as the end of the preceding element.
        i = direction > 0 ? premier + 1 : i + 1;
    }
    out[0] = cur[0], out[1] = cur[1];
    return 0;
}

void CycleEbauchageTour(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    CycleTournage& t = in.tour;
    // n2 is limited to the room left after profile 1. Requiring at least one stock point also
    // keeps index n1, read below for the depth, inside the tables.
    const int n1 = std::min(t.nb1, NB_POINTS_PROFIL), n2 = std::min(t.nb2, NB_POINTS_PROFIL - n1);
    if (n1 < 2 || n2 < 1) return;
    // One pass depth: the one given, with the value stored after profile 1.
    if (t.profondeur1 != 0.0f) {
        t.profondeur2 = 0.0f;
        t.profondeur1 = t.valeurs[n1];
    } else if (t.profondeur2 != 0.0f) {
        t.profondeur1 = 0.0f;
        t.profondeur2 = t.valeurs[n1];
    }
    // The allowances are added to the stored points themselves, so a second run on the same points
    // would add them again. The last point keeps its x and the first its z.
    if (t.surepaisseur1 > 0.001f)
        for (int i = 0; i <= n1 - 2; ++i) t.points[i][0] += t.surepaisseur1;
    if (t.surepaisseur2 > 0.001f)
        for (int i = 1; i <= n1 - 1; ++i) t.points[i][1] += t.surepaisseur2;
    // The start on the stock profile.
    int j;
    if (t.orientation == 2) {
        j = n1 + n2 - 1;
        while (j - 1 >= n1 && t.points[j - 1][0] < t.points[j][0] && Egal(t.points[j - 1][1], t.points[j][1])) --j;
    } else {
        j = n1;
        while (j + 1 < n1 + n2 && t.points[j + 1][0] > t.points[j][0] && Egal(t.points[j + 1][1], t.points[j][1])) ++j;
    }
    float cur[2] = {t.points[j][0], t.points[j][1]}, x[2];
    Ligne(k, cur);
    if (AvanceJusquAuProfil(k, cur, 0, n1, -1, x)) cur[0] = x[0], cur[1] = x[1];
    // The result is not tested because SuitProfil sets x even when it stops early, unlike
    // AvanceJusquAuProfil.
    SuitProfil(k, cur, 0, n1, -1, 1, x);
    cur[0] = x[0], cur[1] = x[1];
    if (AvanceJusquAuProfil(k, cur, n1, n2, 1, x)) {
        cur[0] = x[0], cur[1] = x[1];
        int r = 0, passes = 0;
        // Each full round gains one depth. With depth 2 and the pass line at 48, the stock is
        // followed back to 50, the tool returns to profile 1 along 50, follows it two depths to 46
        // and crosses to the stock again. The loop ends when profile 1 does not reach its next
        // line, or after 10000 rounds.
        do {
            SuitProfil(k, cur, n1, n2, 1, 1, x);
            cur[0] = x[0], cur[1] = x[1];
            if (AvanceJusquAuProfil(k, cur, 0, n1, -1, x)) cur[0] = x[0], cur[1] = x[1];
            r = SuitProfil(k, cur, 0, n1, -1, 2, x);
            cur[0] = x[0], cur[1] = x[1];
            if (AvanceJusquAuProfil(k, cur, n1, n2, 1, x)) cur[0] = x[0], cur[1] = x[1];
        } while (r == 1 && ++passes < 10000);
    }
    in.modeMouvement = MODE_RAPIDE;
    // Must run before the copy below, which keeps the axis values of the last tool position in
    // axesDepart.
    AxesCibles(k);
    for (int i = 0; i < 9; ++i) t.axesDepart[i] = in.axes[1 + i];
    FinDeplacement(k);
}
