/*
 * Runs one APT statement at a time against the state held in k.apt, starting from
 * ExecuteInstructionApt, which picks the handler from the statement's code. Definitions reduce
 * their tokens to plain numbers and store them as entities, whose index later statements carry in
 * reference tokens. Motion statements work out a target and pass it to ExecuteMouvement, while
 * arcs take their own path; both leave the position from which the next statement starts. Contact
 * statements also need the direction left by the previous move. Sections replay a stretch of tape
 * by moving the tape position and composing the transformation at each pass.
 */
#include "legacy/kernel/Apt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/kernel/Echantillonnage.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;

// The one current statement, shared by all the handlers. Several of them empty and refill it
// before calling another handler, so its tokens must be read before that.
InstructionApt& I(NoyauAncien& k) { return k.apt.instruction; }
// The index is checked here, so callers can probe tokens past the end of the statement and simply
// get false.
bool Nombre(const InstructionApt& s, int i) { return i >= 0 && i < s.nombre && s.types[i] == JETON_NOMBRE; }
bool Ref(const InstructionApt& s, int i, int type) { return i >= 0 && i < s.nombre && s.types[i] == type; }

// The data of the entity a reference token names; null when it names none of that kind.
const float* Donnees(NoyauAncien& k, const InstructionApt& s, int i, int genre)
{
    // A reference token has type 10000 plus the entity's kind and carries the entity's index as
    // its value. The index and the kind are both checked again against the table.
    if (!Ref(s, i, 10000 + genre)) return nullptr;
    const int e = int(s.valeurs[i]);
    if (e < 0 || size_t(e) >= k.apt.entites.size() || k.apt.entites[size_t(e)].genre != genre) return nullptr;
    const std::vector<float>& d = k.apt.entites[size_t(e)].donnees;
    // The pointer leads into the entity's own storage, so it is to be used before that entity is
    // written again. An entity without values counts as absent.
    return d.empty() ? nullptr : d.data();
}

// Gives -1 in every case, so a handler can report and leave in one return. The number tells which
// check of the statement failed.
int ErreurApt(NoyauAncien& k, int message, int numero)
{
    char t[400];
    std::snprintf(t, sizeof t, "%s %d", TextePp(k, message), numero);
    EcritTrace(k, 3, t);
    return -1;
}

// The statement rewritten as plain numbers, then stored.
int Reecrit(NoyauAncien& k, const float* v, int n, int genre)
{
    // Callers pass a local array, so emptying the statement here does not lose the values.
    // StockeEntite then finds nothing but numbers.
    InstructionApt& s = I(k);
    s.nombre = 0;
    for (int i = 0; i < n; ++i) s.Ajoute(JETON_NOMBRE, v[i]);
    return StockeEntite(k, genre);
}

// A line is six floats, first point then second. The difference is not normalised: (0,0,0) to
// (40,0,0) gives (40,0,0), and callers rely on that length.
void Direction(const float* l, float* d)
{
    for (int i = 0; i < 3; ++i) d[i] = l[3 + i] - l[i];
}

// Left squared because most uses only compare two distances; callers that need a length take the
// root themselves.
float DistanceCarree(const float* a, const float* b)
{
    const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

// The two points where a circle (centre, radius in XY) meets the line through a and b.
int DroiteCercle(const float* a, const float* b, const float* c, float r, float* p, float* q)
{
    // Puts a + t(b - a) in the circle's equation and solves for t. With a (0,0), b (10,0), centre
    // (5,0) and radius 3: A = 100, B = -100, C = 16, D = 3600, so t is 0.2 and 0.8 and the points
    // are at X2 and X8.
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    const float A = dx * dx + dy * dy;
    // Two points that coincide in XY give no line, and A divides below.
    if (A < 1e-12f) return 1;
    const float fx = a[0] - c[0], fy = a[1] - c[1];
    const float B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - r * r;
    const float D = B * B - 4 * A * C;
    // A negative D means the line misses the circle. A tangent line gives D = 0 and the same point
    // twice, unless rounding takes D just under zero.
    if (D < 0) return 1;
    const float s = std::sqrt(D);
    // A is positive, so t1 is the smaller one: p is the point met first going from a towards b.
    // PointContact depends on that order. Neither t is limited to the segment, and both points
    // take the Z of a.
    const float t1 = (-B - s) / (2 * A), t2 = (-B + s) / (2 * A);
    p[0] = a[0] + t1 * dx, p[1] = a[1] + t1 * dy, p[2] = a[2];
    q[0] = a[0] + t2 * dx, q[1] = a[1] + t2 * dy, q[2] = a[2];
    return 0;
}

// The axis of the tool taken from values 3 to 5 when not null (normalised, axis given).
void AxeDe(NoyauAncien& k, const float* v, float* axe)
{
    float a[3] = {v[0], v[1], v[2]};
    // A vector this short has no usable direction: the axis and the flag both stay as they were.
    if (Vect3Norme(a) < 0.001f) return;
    Vect3Normalise(a);
    std::memcpy(axe, a, sizeof a);
    k.apt.axeDonne = 1;
}

// Finds the first tool bearing the number of the selected entry. The corner radius counts for
// kinds 1, 7 and 8; other kinds, no selected entry or an unknown number give 0, which makes the
// setback vanish.
float RayonCoinOutil(NoyauAncien& k)
{
    const int t = k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : -1;
    for (int i = 0; i < k.outils.nombre; ++i) {
        const OutilAncien& o = k.outils.outils[size_t(i)];
        if (o.numero == t) return (o.genre == 1 || o.genre == 7 || o.genre == 8) ? o.rayonCoin : 0.0f;
    }
    return 0.0f;
}

void ReculeOptionI(NoyauAncien& k, float* p, const float* axe)
{
    if (k.apt.optionI != 2) return;
    const float r = RayonCoinOutil(k);
    for (int i = 0; i < 3; ++i) p[i] -= r * axe[i];
}

} // namespace

// Accepts coordinates, a circle's centre or the crossing of two lines. When several such groups
// follow each other, each overwrites p and the last one is stored; a bad token stops before
// anything is stored.
int DefPoint(NoyauAncien& k)
{
    InstructionApt& s = I(k);
    float p[3] = {0, 0, 0};
    bool fait = false;
    for (int i = 0; i < s.nombre;) {
        if (Nombre(s, i)) {
            if (!Nombre(s, i + 1)) return ErreurApt(k, PP_APT_POINT, 1);
            p[0] = s.valeurs[i], p[1] = s.valeurs[i + 1];
            // A pair without a third number lies at the current Z level: 10 20 with niveauZ at 5
            // gives (10, 20, 5).
            p[2] = Nombre(s, i + 2) ? s.valeurs[i + 2] : k.apt.niveauZ;
            i += Nombre(s, i + 2) ? 3 : 2;
        } else if (s.types[i] == 2) {
            // The first three values of a circle entity are its centre.
            const float* c = Donnees(k, s, i + 1, 3);
            if (!c) return ErreurApt(k, PP_APT_POINT, 3);
            std::memcpy(p, c, sizeof p);
            i += 2;
        } else if (s.types[i] == 5) {
            const float* a = Donnees(k, s, i + 1, 2);
            const float* b = Donnees(k, s, i + 2, 2);
            if (!a || !b) return ErreurApt(k, PP_APT_POINT, 4);
            // Lines with no crossing end here with error 5.
            if (IntersecteDroitesApt(a, b, p) != 0) return ErreurApt(k, PP_APT_POINT, 5);
            i += 3;
        } else {
            return ErreurApt(k, PP_APT_POINT, 2);
        }
        fait = true;
    }
    // A statement without tokens never enters the loop, and would otherwise store the origin.
    if (!fait) return ErreurApt(k, PP_APT_POINT, 2);
    return Reecrit(k, p, 3, 1);
}

// Each word adds one or two points until the line's two ends are known. Words that start from a
// point (angle, parallel or perpendicular through it) use P[0], so the point has to come before
// them.
int DefDroite(NoyauAncien& k)
{
    InstructionApt& s = I(k);
    float P[2][3] = {};
    int n = 0; // points set
    // The length given to lines known by a direction along X or Y alone, which have no second
    // point of their own.
    const float L = k.apt.longueur;
    // Points after the second are counted but not kept, so the first two set the line.
    auto pose = [&](const float* p) {
        if (n < 2) std::memcpy(P[n], p, sizeof P[0]);
        ++n;
    };
    for (int i = 0; i < s.nombre;) {
        const int t = s.types[i];
        if (t == JETON_NOMBRE) {
            if (!Nombre(s, i + 1)) return ErreurApt(k, PP_APT_DROITE, 1);
            // Four tokens, or a point followed by two numbers, are read in pairs at the current Z
            // level: 0 0 40 0 is (0,0) to (40,0). Without this test the first pair would take the
            // third number as its Z. Six numbers are read in threes.
            const bool longueur = s.nombre == 4 || (s.nombre == 3 && Ref(s, 0, JETON_POINT));
            if (!longueur && i + 2 >= s.nombre) return ErreurApt(k, PP_APT_DROITE, 2);
            const bool deux = longueur || !Nombre(s, i + 2);
            const float p[3] = {s.valeurs[i], s.valeurs[i + 1], deux ? k.apt.niveauZ : s.valeurs[i + 2]};
            pose(p);
            i += deux ? 2 : 3;
        } else if (t == JETON_POINT) {
            const float* p = Donnees(k, s, i, 1);
            if (!p) return ErreurApt(k, PP_APT_DROITE, 3);
            pose(p);
            ++i;
        } else if (t == 1) {
            if (n < 1) return ErreurApt(k, PP_APT_DROITE, 4);
            if (!Nombre(s, i + 1)) return ErreurApt(k, PP_APT_DROITE, 5);
            // The angle is in degrees and turns the reference direction counter-clockwise in XY.
            // From (10,0), 90 degrees from X with a length of 100 puts the second point at
            // (10,100).
            const double A = s.valeurs[i + 1] * DEG;
            float d[3] = {0, 0, 0};
            // The token after the angle names the reference, X, Y or a line, so a plain number
            // there is refused.
            if (i + 2 >= s.nombre || Nombre(s, i + 2)) return ErreurApt(k, PP_APT_DROITE, 6);
            if (s.types[i + 2] == 84)
                d[0] = L;
            else if (s.types[i + 2] == 85)
                d[1] = L;
            else if (const float* l = Donnees(k, s, i + 2, 2))
                Direction(l, d);
            else
                return ErreurApt(k, PP_APT_DROITE, 7);
            const float q[3] = {float(P[0][0] + d[0] * std::cos(A) - d[1] * std::sin(A)),
                                float(P[0][1] + d[0] * std::sin(A) + d[1] * std::cos(A)), P[0][2]};
            pose(q);
            i += 3;
        } else if (t == 17) {
            const float* l = Donnees(k, s, i + 1, 2);
            if (!l) return ErreurApt(k, PP_APT_DROITE, 10);
            // With a point already set, the parallel goes through it. Otherwise the line itself is
            // shifted by a distance to a named side, and the shift supplies both points.
            if (n >= 1) {
                float d[3];
                Direction(l, d);
                const float q[3] = {P[0][0] + d[0], P[0][1] + d[1], P[0][2] + d[2]};
                pose(q);
                i += 2;
            } else {
                if (i + 2 >= s.nombre) return ErreurApt(k, PP_APT_DROITE, 11);
                const int c = s.types[i + 2];
                // The four side words become the signed codes DecaleDroite expects; 0 marks any
                // other word and is refused.
                const int cote = c == 31 ? 1 : c == 32 ? -1 : c == 35 ? 2 : c == 36 ? -2 : 0;
                if (!cote) return ErreurApt(k, PP_APT_DROITE, 12);
                if (!Nombre(s, i + 3)) return ErreurApt(k, PP_APT_DROITE, 13);
                float m[6];
                DecaleDroite(l, s.valeurs[i + 3], cote, m);
                pose(m);
                pose(m + 3);
                i += 4;
            }
        } else if (t == 18) {
            const float* l = Donnees(k, s, i + 1, 2);
            if (!l || n < 1) return ErreurApt(k, PP_APT_DROITE, 9);
            float d[3];
            Direction(l, d);
            // The line's direction turned a quarter turn counter-clockwise in XY, from (dx, dy) to
            // (-dy, dx). Through (5,5), a line along X of length 40 gives a second point at
            // (5,45).
            const float q[3] = {P[0][0] - d[1], P[0][1] + d[0], P[0][2]};
            pose(q);
            i += 2;
        } else if (t == 84 || t == 85) {
            // 84 gives a line along X at Y = v and 85 a line along Y at X = v, both at Z0: 84 with
            // 25 runs from (0,25) to (L,25).
            if (!Nombre(s, i + 1)) return ErreurApt(k, PP_APT_DROITE, t == 84 ? 7 : 8);
            const float v = s.valeurs[i + 1];
            const float a[3] = {t == 84 ? 0.0f : v, t == 84 ? v : 0.0f, 0},
                        b[3] = {t == 84 ? L : v, t == 84 ? v : L, 0};
            pose(a);
            pose(b);
            i += 2;
        } else {
            return ErreurApt(k, PP_APT_DROITE, 3);
        }
    }
    if (n < 2) return ErreurApt(k, PP_APT_DROITE, 4);
    const float v[6] = {P[0][0], P[0][1], P[0][2], P[1][0], P[1][1], P[1][2]};
    return Reecrit(k, v, 6, 2);
}

// Handles three forms: a bare list of numbers that opens a pending arc, a centre and radius given
// as numbers, and words collected in a loop then solved together afterwards.
int DefCercle(NoyauAncien& k)
{
    InstructionApt& s = I(k);
    EtatApt& a = k.apt;
    bool tousNombres = s.nombre > 0;
    for (int i = 0; i < s.nombre; ++i) tousNombres = tousNombres && Nombre(s, i);
    // Seven or eleven bare numbers define no entity: they are kept as a pending circle, and
    // CibleDePoint takes the next point statements as its start and end instead of moving. The -1
    // returned carries no message, as nothing was stored.
    if (s.champTete == 0 && tousNombres && (s.nombre == 7 || s.nombre == 11)) {
        std::copy(s.valeurs, s.valeurs + s.nombre, a.cercleCanonique);
        a.cercleLong = s.nombre == 11;
        a.etatCercle = 1;
        // Cleared so that the first end point of this new circle is recorded again.
        a.premiereFin = 0;
        return -1;
    }
    // Centre in 0 to 2, radius in 3, then two angles that default to 0 and 2 PI, a full turn. The
    // last three stay 0 and fill the nine values that a circle entity holds.
    float c[9] = {0, 0, 0, 0, 0, float(2 * PI), 0, 0, 0};
    if (Nombre(s, 0)) {
        if (!Nombre(s, 1)) return ErreurApt(k, PP_APT_CERCLE, 2);
        int i;
        // Three tokens are X, Y and radius at the current Z level: 10 20 5 is radius 5 about
        // (10,20). From four tokens on, the third one is Z and the radius follows it.
        if (s.nombre == 3) {
            c[0] = s.valeurs[0], c[1] = s.valeurs[1], c[2] = a.niveauZ;
            i = 2;
        } else {
            if (s.nombre < 3) return ErreurApt(k, PP_APT_CERCLE, 3);
            c[0] = s.valeurs[0], c[1] = s.valeurs[1], c[2] = s.valeurs[2];
            i = 3;
        }
        if (!Nombre(s, i)) return ErreurApt(k, PP_APT_CERCLE, 4);
        c[3] = s.valeurs[i];
        // Exactly six tokens bring their own pair of angles in place of the full turn.
        if (s.nombre == 6 && Nombre(s, 4) && Nombre(s, 5)) c[4] = s.valeurs[4], c[5] = s.valeurs[5];
        return Reecrit(k, c, 9, 3);
    }
    bool centre = false, rayon = false;
    int choix[2] = {0, 0}, nbChoix = 0;
    const float* tangente = nullptr;
    std::vector<const float*> droites;
    for (int i = 0; i < s.nombre;) {
        const int t = s.types[i];
        if (t == 2) {
            if (i + 1 >= s.nombre) return ErreurApt(k, PP_APT_CERCLE, 7);
            if (const float* p = Donnees(k, s, i + 1, 1)) {
                std::memcpy(c, p, 3 * sizeof(float));
                i += 2;
            } else if (Nombre(s, i + 1)) {
                if (!Nombre(s, i + 2)) return ErreurApt(k, PP_APT_CERCLE, 9);
                c[0] = s.valeurs[i + 1], c[1] = s.valeurs[i + 2];
                if (i + 3 >= s.nombre) return ErreurApt(k, PP_APT_CERCLE, 10);
                if (Nombre(s, i + 3)) {
                    c[2] = s.valeurs[i + 3];
                    i += 4;
                } else {
                    c[2] = a.niveauZ;
                    i += 3;
                }
            } else {
                return ErreurApt(k, PP_APT_CERCLE, 8);
            }
            centre = true;
        } else if (t == 23) {
            if (!Nombre(s, i + 1)) return ErreurApt(k, PP_APT_CERCLE, 6);
            c[3] = s.valeurs[i + 1];
            rayon = true;
            i += 2;
        } else if (t == 27) {
            tangente = Donnees(k, s, i + 1, 2);
            if (!tangente) return ErreurApt(k, PP_APT_CERCLE, 15);
            i += 2;
        } else if (t == 31 || t == 32 || t == 35 || t == 36) {
            // The side words are kept in the order met, as the first goes with the first line and
            // the second with the second. Any beyond two are dropped.
            if (nbChoix < 2) choix[nbChoix++] = t == 31 ? 1 : t == 32 ? -1 : t == 35 ? 2 : -2;
            ++i;
        } else if (t == JETON_POINT) {
            const float* p = Donnees(k, s, i, 1);
            // After a centre, a point lies on the circle and gives the radius: centre (0,0,0) and
            // point (3,4,0) give 5. Without a centre, three points in a row define the circle. The
            // order of the words therefore matters.
            if (centre && p) {
                c[3] = std::sqrt(DistanceCarree(c, p));
                rayon = true;
                ++i;
            } else {
                const float* q = Donnees(k, s, i + 1, 1);
                const float* r = Donnees(k, s, i + 2, 1);
                if (!q) return ErreurApt(k, PP_APT_CERCLE, 11);
                if (!r) return ErreurApt(k, PP_APT_CERCLE, 12);
                const float trois[9] = {p[0], p[1], p[2], q[0], q[1], q[2], r[0], r[1], r[2]};
                float rr, ang[2], nrm[3];
                if (CercleTroisPoints(trois, c, &rr, ang, nrm) != 0) return ErreurApt(k, PP_APT_CERCLE, 12);
                c[3] = rr, c[4] = 0.0f, c[5] = float(2 * PI);
                centre = rayon = true;
                i += 3;
            }
        } else if (t == JETON_DROITE) {
            const float* l = Donnees(k, s, i, 2);
            if (!l) return ErreurApt(k, PP_APT_CERCLE, 5);
            if (droites.size() >= 2) return ErreurApt(k, PP_APT_CERCLE, 14);
            droites.push_back(l);
            ++i;
        } else {
            return ErreurApt(k, PP_APT_CERCLE, 5);
        }
    }
    // The centre lies at one radius from both lines: each line is shifted by the radius to its
    // chosen side and the centre is where the shifted lines cross. Hence two sides and a radius
    // are required.
    if (droites.size() == 2) {
        if (nbChoix < 2) return ErreurApt(k, PP_APT_CERCLE, 16);
        if (!rayon) return ErreurApt(k, PP_APT_CERCLE, 19);
        float m1[6], m2[6];
        DecaleDroite(droites[0], c[3], choix[0], m1);
        DecaleDroite(droites[1], c[3], choix[1], m2);
        if (IntersecteDroitesApt(m1, m2, c) != 0) return ErreurApt(k, PP_APT_CERCLE, 18);
        centre = true;
    } else if (tangente) {
        if (nbChoix < 1) return ErreurApt(k, PP_APT_CERCLE, 17);
        if (!rayon) return ErreurApt(k, PP_APT_CERCLE, 19);
        float q[3];
        // The centre collected so far is an input to CentreTangent, so the result goes to q and
        // replaces it only after success.
        if (!centre || CentreTangent(c, tangente, c[3], choix[0], q) != 0) return ErreurApt(k, PP_APT_CERCLE, 18);
        std::memcpy(c, q, sizeof q);
    } else if (!centre || !rayon) {
        return ErreurApt(k, PP_APT_CERCLE, 5);
    }
    return Reecrit(k, c, 9, 3);
}

// A matrix is three rows of four values, row after row, with the translation at 3, 7 and 11. It
// starts as the identity, so a translation or a rotation fills in just the cells it concerns.
int DefMatrice(NoyauAncien& k)
{
    InstructionApt& s = I(k);
    float m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (s.nombre < 1) return ErreurApt(k, PP_APT_MATRICE, 0);
    const int t = s.types[0];
    if (t == JETON_NOMBRE) {
        for (int i = 0; i < s.nombre; ++i)
            if (!Nombre(s, i)) return ErreurApt(k, PP_APT_MATRICE, 2);
        if (s.nombre != 12) return ErreurApt(k, PP_APT_MATRICE, 0);
        std::copy(s.valeurs, s.valeurs + 12, m);
    } else if (t == 29) {
        if (s.nombre != 4) return ErreurApt(k, PP_APT_MATRICE, 0);
        for (int i = 1; i < 4; ++i)
            if (!Nombre(s, i)) return ErreurApt(k, PP_APT_MATRICE, 3);
        m[3] = s.valeurs[1], m[7] = s.valeurs[2], m[11] = s.valeurs[3];
    } else if (t == 34 || t == 38 || t == 42) {
        // 34, 38 and 42 turn about Z, X and Y, by an angle in degrees. With 34 and 90 degrees, the
        // point (1,0,0) goes to (0,1,0).
        if (s.nombre != 2) return ErreurApt(k, PP_APT_MATRICE, 0);
        if (!Nombre(s, 1)) return ErreurApt(k, PP_APT_MATRICE, t == 34 ? 4 : t == 38 ? 5 : 6);
        const float A = float(s.valeurs[1] * DEG), c = std::cos(A), n = std::sin(A);
        if (t == 34) {
            const float r[12] = {c, -n, 0, 0, n, c, 0, 0, 0, 0, 1, 0};
            std::copy(r, r + 12, m);
        } else if (t == 38) {
            const float r[12] = {1, 0, 0, 0, 0, c, -n, 0, 0, n, c, 0};
            std::copy(r, r + 12, m);
        } else {
            const float r[12] = {c, 0, n, 0, 0, 1, 0, 0, -n, 0, c, 0};
            std::copy(r, r + 12, m);
        }
    } else {
        // Any other first token: the token values are taken whatever their types, and missing
        // cells become 0, not those of the identity.
        for (int i = 0; i < 12; ++i) m[i] = i < s.nombre ? s.valeurs[i] : 0.0f;
    }
    return Reecrit(k, m, 12, 6);
}

// Works out the storage from the kind, creates the entity under the statement's name, then fills
// it. It gives the entity's index, or -1. Poles and grids come here straight from the dispatcher,
// with references still among their tokens.
int StockeEntite(NoyauAncien& k, int genre)
{
    InstructionApt& s = I(k);
    auto erreur = [&]() {
        char t[400];
        std::snprintf(t, sizeof t, "%s %s", TextePp(k, PP_APT_ENTITE), s.texte.c_str());
        EcritTrace(k, 3, t);
        return -1;
    };
    // A count is a whole number an int holds, and a pole grid's product too; each point takes
    // at least one token, so a count past the statement's tokens is refused before storage.
    const auto compte = [&](int i, int& n) {
        return Nombre(s, i) && s.valeurs[i] >= 0 && EntierTient(s.valeurs[i], n);
    };
    size_t taille = 0;
    int premier = 0, points = 0, lignes = 0, colonnes = 0;
    switch (genre) {
    case 1: taille = 3, points = 1; break;
    case 2: taille = 6, points = 2; break;
    case 3: taille = 9, points = 3; break;
    case 4:
        // The count itself takes one token, hence the minus one: a count of 5 needs at least six
        // tokens.
        if (!compte(0, points) || points > s.nombre - 1) return erreur();
        taille = 1 + 3 * size_t(points), premier = 1;
        break;
    case 5:
        // Two counts come first, so two tokens are set aside. 2 and 3 make 6 points and 20 values:
        // the two counts, then 18 coordinates.
        if (!compte(0, lignes) || !compte(1, colonnes) || !ProduitTient(lignes, colonnes, points) ||
            points > s.nombre - 2)
            return erreur();
        taille = 2 + 3 * size_t(points), premier = 2;
        break;
    case 6: taille = 12; break;
    default: return erreur();
    }
    int indice = -1;
    if (CreeEntiteNommee(k, s.nom.c_str(), genre, taille, &indice) != 0) return -1;
    std::vector<float>& d = k.apt.entites[size_t(indice)].donnees;
    size_t o = 0;
    if (genre == 4) d[o++] = float(points);
    // The grid is stored columns first, the reverse of the statement: 2 rows and 3 columns begin
    // the data with 3, 2.
    if (genre == 5) d[o++] = float(colonnes), d[o++] = float(lignes);
    if (genre == 6) {
        for (int i = 0; i < 12; ++i) d[size_t(i)] = i < s.nombre ? s.valeurs[i] : 0.0f;
    } else {
        int i = premier;
        for (int p = 0; p < points; ++p) {
            if (i >= s.nombre) return erreur();
            // A point is one reference token or three numbers, freely mixed. The token total
            // checked earlier is therefore only a lower bound, and each point is checked again as
            // it is read.
            if (const float* r = Donnees(k, s, i, 1)) {
                std::copy(r, r + 3, d.begin() + long(o));
                ++i;
            } else {
                if (i + 3 > s.nombre || !Nombre(s, i) || !Nombre(s, i + 1) || !Nombre(s, i + 2)) return erreur();
                std::copy(s.valeurs + i, s.valeurs + i + 3, d.begin() + long(o));
                i += 3;
            }
            o += 3;
        }
    }
    // Unnamed entities and those whose name begins with TMP are stored like the others but not
    // announced.
    if (!s.nom.empty() && s.nom.compare(0, 3, "TMP") != 0) AnnonceEntite(k, indice);
    return indice;
}

int AllerEnregistrement(NoyauAncien&, const void*, int, int, int, int, int) { return 0; }

// Takes up to four thicknesses. Those not given keep their earlier value, and a fifth makes it
// return 1 with the first four already stored. PointContact adds number 1 to the tool radius for
// its first element and number 2 for its second.
int InstrEpaisseurs(NoyauAncien& k)
{
    DeclareArguments(k, {{0, 5}});
    AnalyseArguments(k);
    const ArgumentApt* a = Argument(k, 0);
    if (!a) return 0;
    for (size_t i = 0; i < a->valeurs.size(); ++i) {
        if (i >= 4) return 1;
        k.apt.epaisseurs[i] = a->valeurs[i];
    }
    return 0;
}

// Codes 6004, 6005 and 6006 arrive as 1, 2 and 3 and give 0, -1 and 1. InstrAllerDirection turns
// this sign into the side word of the contact.
int InstrCoteOutil(NoyauAncien& k, int n)
{
    k.apt.coteOutil = n == 1 ? 0 : n == 2 ? -1 : 1;
    return 0;
}

// Makes ExecuteMouvement take MouvementBout instead of MouvementSimple when no cycle applies.
int InstrOptionC(NoyauAncien& k)
{
    k.apt.optionC = 1;
    return 0;
}

namespace {

// The target of a point statement (3, 4, 6, 7 or 9 numbers, or a point): 0, or 1 when the
// statement holds neither.
int CibleDePoint(NoyauAncien& k, float* position, float* axe, bool* arrete)
{
    EtatApt& a = k.apt;
    *arrete = false;
    const ArgumentApt* n = Argument(k, 0);
    const ArgumentApt* p = Argument(k, JETON_POINT);
    const size_t c = n ? n->valeurs.size() : 0;
    // The count tells the layout: 3 is a point, 4 adds a feed, 6 an axis, 7 an axis and a feed.
    // With 9, the last three numbers are not read.
    if (c == 3 || c == 4 || c == 6 || c == 7 || c == 9) {
        const float* v = n->valeurs.data();
        float q[3];
        // Done before the pending circle is looked at, so the arc's start and end are placed by
        // the transformation like any other point.
        AppliqueTransformationApt(k, v, q, 3);
        // With a circle pending, the first point becomes its start. Each later one replaces its
        // end, while the very first end is also kept apart. None of them moves the tool.
        if (a.etatCercle == 1) {
            std::memcpy(a.debutCercle, q, sizeof q);
            a.etatCercle = 2;
            *arrete = true;
            return 0;
        }
        if (a.etatCercle == 2) {
            std::memcpy(a.finCercle, q, sizeof q);
            if (!a.premiereFin) std::memcpy(a.premiereFinCercle, q, sizeof q), a.premiereFin = 1;
            *arrete = true;
            return 0;
        }
        std::memcpy(position, q, sizeof q);
        if (c >= 6) {
            float d[3];
            // An axis goes through TransformeDirection and not the point's transformation, since a
            // direction must not be shifted.
            TransformeDirection(k, v + 3, d, 3);
            AxeDe(k, d, axe);
        }
        // The last number goes to the speed or to the feed according to modeAvance.
        if (c == 4 || c == 7) (a.modeAvance ? a.vitesse : a.avance) = v[c - 1];
        return 0;
    }
    // A referenced point is placed by the transformation too, but brings neither axis nor feed.
    if (p && p->entite >= 0 && size_t(p->entite) < a.entites.size() &&
        a.entites[size_t(p->entite)].donnees.size() >= 3) {
        AppliqueTransformationApt(k, a.entites[size_t(p->entite)].donnees.data(), position, 3);
        return 0;
    }
    return 1;
}

// The point and axis of a point statement into v (six floats, kept where the statement says
// nothing), moved back by option I: 0; 1 when it set a pending circle's point instead; -1,
// with the decoder message, when it holds no point.
int PointDuMouvement(NoyauAncien& k, float* v, int message)
{
    // Works on copies, so v is untouched when the statement holds no point or fed a pending
    // circle. The setback comes last because it follows the axis the statement may just have
    // given.
    bool arrete = false;
    float position[3], axe[3];
    std::memcpy(position, v, sizeof position);
    std::memcpy(axe, v + 3, sizeof axe);
    if (CibleDePoint(k, position, axe, &arrete) != 0) {
        EcritTrace(k, 3, TextePp(k, message));
        return -1;
    }
    if (arrete) return 1;
    ReculeOptionI(k, position, axe);
    std::memcpy(v, position, sizeof position);
    std::memcpy(v + 3, axe, sizeof axe);
    return 0;
}

} // namespace

int InstrAller(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    // The motion handlers share this order: declare the words, analyse the statement, then read
    // each word with Argument, which gives null for one that is absent.
    DeclareArguments(k, {{0, 9}, {JETON_POINT, 2}});
    AnalyseArguments(k);
    // Here the numbers go to the target as they stand, without transformation or setback; cells
    // not given keep their previous values.
    if (a.valeursTelles) {
        const ArgumentApt* n = Argument(k, 0);
        if (n)
            for (size_t i = 0; i < n->valeurs.size() && i < 12; ++i) a.cible[i] = n->valeurs[i];
        return ExecuteMouvement(k);
    }
    const int r = PointDuMouvement(k, a.cible, PP_APT_ALLER);
    // The 1 of a pending circle becomes 0: the statement succeeded, but there is no move to run.
    return r == 0 ? ExecuteMouvement(k) : (r < 0 ? -1 : 0);
}

// Sets the start without any motion. Position, axis, target and the kernel's tool point must all
// agree afterwards, since the next move starts from them. The start is kept in depart for
// InstrRetour.
int InstrDepart(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{0, 7}, {JETON_POINT, 2}});
    AnalyseArguments(k);
    const int r = PointDuMouvement(k, a.depart, PP_APT_DEPART);
    if (r != 0) return r < 0 ? -1 : 0;
    std::memcpy(a.position, a.depart, sizeof a.position);
    std::memcpy(a.axe, a.depart + 3, sizeof a.axe);
    std::memcpy(a.cible, a.depart, sizeof a.depart);
    std::memcpy(k.etat.pointOutil, a.depart, sizeof a.depart);
    for (int i = 0; i < 6; ++i) {
        float f = 1.0f;
        // The same six values in machine steps, axis ranks starting at 2. The factor f is not used
        // afterwards.
        a.pas[i] = ValeurEnPas(k, i + 2, a.depart[i], &f);
    }
    return 0;
}

// Adds an increment to the current position. The position is already placed, so the increment is
// only turned by the transformation: from (10,0,5) and without rotation, 0 0 20 aims at (10,0,25).
int InstrAllerDelta(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{0, 7}});
    AnalyseArguments(k);
    const ArgumentApt* n = Argument(k, 0);
    const size_t c = n ? n->valeurs.size() : 0;
    if (!(c == 3 || c == 4 || c == 6 || c == 7)) {
        EcritTrace(k, 3, TextePp(k, PP_POINT_MAL_FORME));
        return -1;
    }
    float d[3];
    TransformeDirection(k, n->valeurs.data(), d, 3);
    for (int i = 0; i < 3; ++i) a.cible[i] = a.position[i] + d[i];
    if (c >= 6) {
        float x[3];
        TransformeDirection(k, n->valeurs.data() + 3, x, 3);
        AxeDe(k, x, a.cible + 3);
    }
    return ExecuteMouvement(k);
}

// Moves by a signed distance along the axis that InstrCycle recorded, so a cycle statement has to
// come first. Clearing axeDonne keeps the tool axis, and kind 2 holds for this move, as
// ExecuteMouvement puts it back to 1 outside a cycle.
int InstrAllerAxe(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{0, 1}});
    AnalyseArguments(k);
    const ArgumentApt* n = Argument(k, 0);
    if (!n || n->valeurs.size() != 1) {
        EcritTrace(k, 3, TextePp(k, PP_POINT_MAL_FORME));
        return -1;
    }
    for (int i = 0; i < 3; ++i) a.cible[i] = a.position[i] + n->valeurs[0] * a.cycleAxe[i];
    a.axeDonne = 0;
    a.optionC = 1;
    a.genreMouvement = 2;
    return ExecuteMouvement(k);
}

// Goes back to the point and axis of InstrDepart. Extra tokens are reported but do not stop the
// move.
int InstrRetour(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    if (I(k).nombre > 0) EcritTrace(k, 3, TextePp(k, PP_GOHOME_SANS_ARGUMENT));
    a.optionC = 1;
    std::memcpy(a.cible, a.depart, sizeof a.depart);
    return ExecuteMouvement(k);
}

// The common end of the point moves. The target must be ready in a.cible, and the motion functions
// run while a.position still holds the starting point.
int ExecuteMouvement(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    const int g = MachineCourante(k).genre;
    // An open cycle that is not suspended turns the move into a cycle move, except on machine
    // kinds 5 and 6, where basculeCycle must also be set.
    const bool cycle = a.cycle != 0 && !a.cycleSuspendu && (a.basculeCycle || (g != 5 && g != 6));
    if (cycle) {
        if (a.cycle == 11) a.cible[2] = a.cycleValeurs[0];
        bool actif = false;
        // One value at or above 0 is enough for MouvementCycle1; all of them negative leads to
        // MouvementCycle2.
        for (float v : a.cycleValeurs) actif = actif || v >= 0.0f;
        if (actif)
            MouvementCycle1(k);
        else
            MouvementCycle2(k);
    } else {
        if (a.optionC == 1)
            MouvementBout(k);
        else
            MouvementSimple(k);
        a.genreMouvement = 1;
    }
    // Updated after the motion because increments, contacts and directions of later statements are
    // measured from here. The axis follows only when one was given.
    std::memcpy(a.position, a.cible, sizeof a.position);
    if (a.axeDonne) std::memcpy(a.axe, a.cible + 3, sizeof a.axe);
    if (a.suivi) {
        const float dp = std::sqrt(DistanceCarree(a.position, a.dernierePosition));
        const float da = std::sqrt(DistanceCarree(a.axe, a.dernierAxe));
        // The last followed point moves on only when the position or the axis changed by at least
        // 0.001. Smaller steps keep the same reference, so they add up until they count.
        if (dp < 0.001f && da < 0.001f) return 0;
        std::memcpy(a.dernierePosition, a.position, sizeof a.position);
        std::memcpy(a.dernierAxe, a.axe, sizeof a.axe);
    }
    return 0;
}

// Finds where the tool centre stands when it touches one element, or two at once, coming from the
// point depuis. It gives 0 with the point in out, or a number naming the failed check, which the
// callers print.
int PointContact(NoyauAncien& k, int mode, float* out, const float* depuis)
{
    EtatApt& a = k.apt;
    const InstructionApt& s = I(k);
    if (s.nombre < 2) return 55 * 0 + 1;
    // Sides become 1, -1 or 0, where 0 puts the tool centre on the element itself. 27 counts as a
    // side for the second element only, and 99 marks any other word.
    auto cote = [](int t, bool second) {
        if (t == 69) return 1;
        if (t == 70) return -1;
        if (t == 71 || (second && t == 27)) return 0;
        return 99;
    };
    const int c1 = cote(s.types[0], false);
    if (c1 == 99) return 2;
    const int t1 = s.types[1];
    if (t1 != JETON_DROITE && t1 != JETON_CERCLE) return 3;
    int c2 = 0, t2 = 0, i2 = -1;
    // Two tokens describe one element and four describe two. Six tokens hold a number and the word
    // 5 in front of the second element, which the computation below does not use.
    if (s.nombre == 4) {
        c2 = cote(s.types[2], true);
        if (c2 == 99) return 5;
        t2 = s.types[3], i2 = 3;
    } else if (s.nombre == 6) {
        c2 = cote(s.types[2], true);
        if (c2 == 99) return 5;
        if (!Nombre(s, 3) || s.types[4] != 5) return 4;
        t2 = s.types[5], i2 = 5;
    } else if (s.nombre != 2) {
        return 4;
    }
    if (i2 >= 0 && t2 != JETON_DROITE && t2 != JETON_CERCLE) return 6;
    a.cotePris = c1 != 0 ? 1 : 0;
    // The distance from tool centre to element is the tool radius plus the thickness: diameter 10
    // and thickness 0.5 give 5.5, and side 0 gives 0.
    const float d1 = (a.diametre / 2 + a.epaisseurs[1]) * float(c1);
    const float d2 = (a.diametre / 2 + a.epaisseurs[2]) * float(c2);
    // The elements moved to the tool's side; false for an entity with fewer values than a
    // line (two points) or a circle (centre and radius) holds.
    auto element = [&](int type, int i, float d, float* l, float* c, float* r) {
        const float v = s.valeurs[i];
        const size_t dernier = a.entites.size() - 1;
        // The index is bounded while still a float, since converting a value outside the integer's
        // range is undefined. The negated test also sends a NaN to 0.
        const size_t indice = !(v > 0.0f) ? 0 : v >= float(dernier) ? dernier : size_t(v);
        const std::vector<float>& e = a.entites[indice].donnees;
        if (e.size() < (type == JETON_DROITE ? 6u : 4u)) return false;
        if (type == JETON_DROITE) {
            // The size of d alone is passed on; the position of depuis is handed over for choosing
            // the side.
            DecaleDroiteContact(e.data(), std::fabs(d), depuis, l);
        } else {
            std::memcpy(c, e.data(), 3 * sizeof(float));
            *r = RayonDecale(c, e[3], depuis, std::fabs(d));
        }
        return true;
    };
    // Must precede the first use of element, which takes the number of entities minus one.
    if (a.entites.empty()) return 3;
    float l1[6] = {}, c1p[3] = {}, r1 = 0, l2[6] = {}, c2p[3] = {}, r2 = 0;
    if (!element(t1, 1, d1, l1, c1p, &r1)) return 10;
    if (i2 >= 0 && !element(t2, i2, d2, l2, c2p, &r2)) return 10;
    // One line alone: the foot of the perpendicular from depuis on the moved line, not limited to
    // its ends. For the line (0,0) to (40,0) and depuis (10,20), t = 400 / 1600 = 0.25 and the
    // point is (10,0). A line of zero length gives its first point.
    if (t1 == JETON_DROITE && i2 < 0) {
        float u[3], w[3];
        Direction(l1, u);
        const float n2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
        for (int i = 0; i < 3; ++i) w[i] = depuis[i] - l1[i];
        const float t = n2 > 0 ? (w[0] * u[0] + w[1] * u[1] + w[2] * u[2]) / n2 : 0.0f;
        for (int i = 0; i < 3; ++i) out[i] = l1[i] + t * u[i];
        return 0;
    }
    if (t1 == JETON_DROITE && t2 == JETON_DROITE) return IntersecteDroitesApt(l1, l2, out) != 0 ? 7 : 0;
    float p[3], q[3];
    if (t1 == JETON_CERCLE && (i2 < 0 || t2 == JETON_DROITE)) {
        // A circle alone is cut by the line from depuis to its centre. From (20,0), radius 5 about
        // the origin gives (5,0) first and (-5,0) second.
        const float* a0 = i2 < 0 ? depuis : l2;
        const float* b0 = i2 < 0 ? c1p : l2 + 3;
        if (DroiteCercle(a0, b0, c1p, r1, p, q) != 0) return 9;
        // Mode 0 takes the meeting point nearer to depuis. Mode 1 keeps the first one along the
        // line, except when the current direction is at right angles to the way there and contact
        // is 1.
        if (mode == 0) {
            std::memcpy(out, DistanceCarree(p, depuis) <= DistanceCarree(q, depuis) ? p : q, 3 * sizeof(float));
        } else {
            float v[3];
            for (int i = 0; i < 3; ++i) v[i] = p[i] - depuis[i];
            const float t = Vect3Scalaire(a.direction, v);
            if (std::fabs(t) < 0.001f && a.contact == 1)
                std::memcpy(out, DistanceCarree(p, c1p) <= DistanceCarree(q, c1p) ? p : q, 3 * sizeof(float));
            else
                std::memcpy(out, p, 3 * sizeof(float));
        }
        return 0;
    }
    if (t1 == JETON_DROITE && t2 == JETON_CERCLE) {
        if (DroiteCercle(l1, l1 + 3, c2p, r2, p, q) != 0) return 8;
        std::memcpy(out, DistanceCarree(p, depuis) <= DistanceCarree(q, depuis) ? p : q, 3 * sizeof(float));
        return 0;
    }
    return 4; // two circles: no point
}

// Moves to the contact point and leaves the direction of that move for the InstrAllerDirection
// statements that follow. The direction is taken first, as the move changes the position.
int InstrAllerDepart(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    float p[3];
    const int e = PointContact(k, 0, p, a.position);
    if (e != 0) {
        char t[300];
        std::snprintf(t, sizeof t, "%s %d", TextePp(k, PP_APT_ALLER_DEPART), e);
        EcritTrace(k, 3, t);
        return -1;
    }
    for (int i = 0; i < 3; ++i) a.direction[i] = p[i] - a.position[i];
    InstructionApt& s = I(k);
    s.nombre = 0;
    // The point is in machine coordinates: back to the program's.
    float q[3];
    // InstrAller will apply the transformation again, so it is undone here; otherwise the point
    // would be placed twice.
    PointProgramme(k, p, q, 3);
    for (float v : q) s.Ajoute(JETON_NOMBRE, v);
    return InstrAller(k);
}

// Follows an element from the direction of the last move. Codes 9006 to 9009 arrive as 1 to 4:
// left, right, straight on and back. Direction (1,0,0) becomes (0,1,0) for 1, (0,-1,0) for 2 and
// (-1,0,0) for 4, while 3 leaves it.
int InstrAllerDirection(NoyauAncien& k, int n)
{
    EtatApt& a = k.apt;
    float* d = a.direction;
    const float dx = d[0], dy = d[1], dz = d[2];
    if (n == 1) d[0] = -dy, d[1] = dx, d[2] = dz;
    if (n == 2) d[0] = dy, d[1] = -dx, d[2] = dz;
    if (n == 4) d[0] = -dx, d[1] = -dy, d[2] = -dz;
    InstructionApt& s = I(k);
    if (s.nombre <= 2) {
        char t[300];
        std::snprintf(t, sizeof t, "%s %d", TextePp(k, PP_APT_ALLER_DIRECTION), 1);
        EcritTrace(k, 3, t);
        return -1;
    }
    // The side word in front of the statement's tokens.
    InstructionApt copie = s;
    s.nombre = 0;
    s.Ajoute(a.coteOutil == 0 ? 71 : (a.coteOutil > 0 ? 69 : 70), 0.0f);
    for (int i = 0; i < copie.nombre; ++i) s.Ajoute(copie.types[i], copie.valeurs[i]);
    // The element: the first reference after the statement's side word.
    int e = 1;
    while (e < s.nombre && s.types[e] != JETON_DROITE && s.types[e] != JETON_CERCLE) ++e;
    if (e >= s.nombre) return -1;
    const int type = s.types[e];
    const float ev = s.valeurs[e];
    // Reduced to the side word and the element followed, the two-token form of PointContact. The
    // other tokens are dropped.
    s.nombre = 0;
    s.Ajoute(a.coteOutil == 0 ? 71 : (a.coteOutil > 0 ? 69 : 70), 0.0f);
    s.Ajoute(type, ev);
    float p[3];
    const int err = PointContact(k, 1, p, a.position);
    if (err != 0) {
        char t[300];
        std::snprintf(t, sizeof t, "%s %d", TextePp(k, PP_APT_ALLER_DEPART), err);
        EcritTrace(k, 3, t);
        return -1;
    }
    if (type == JETON_DROITE) {
        // Saved because InstrAller moves a.position, and the new direction is the difference
        // between the two points.
        const float avant[3] = {a.position[0], a.position[1], a.position[2]};
        s.nombre = 0;
        for (float v : p) s.Ajoute(JETON_NOMBRE, v);
        const float sauveR[9] = {a.rotation[0], a.rotation[1], a.rotation[2], a.rotation[3], a.rotation[4],
                                 a.rotation[5], a.rotation[6], a.rotation[7], a.rotation[8]};
        float sauveT[3];
        std::memcpy(sauveT, a.translation, sizeof sauveT);
        // The contact point is already placed: the move takes it as it is.
        Mat33Identite(a.rotation);
        std::fill(std::begin(a.translation), std::end(a.translation), 0.0f);
        const int r = InstrAller(k);
        // Put back before returning whatever the move gave, or the following statements would lose
        // their transformation.
        std::memcpy(a.rotation, sauveR, sizeof sauveR);
        std::memcpy(a.translation, sauveT, sizeof sauveT);
        for (int i = 0; i < 3; ++i) d[i] = p[i] - avant[i];
        return r;
    }
    const std::vector<float>& c = a.entites[size_t(std::clamp(int(ev), 0, int(a.entites.size()) - 1))].donnees;
    // The radius of the tool's path, measured to the contact point and thus with the offset
    // included, not the radius stored in the entity.
    float centre[3] = {c[0], c[1], c[2]}, h = std::sqrt(DistanceCarree(centre, p));
    float v[3], axe[3];
    for (int i = 0; i < 3; ++i) v[i] = a.position[i] - centre[i];
    // The axis carries the sense of the arc. At (25,0) from the centre and moving along +Y, d x v
    // gives (0,0,-1). When the move points straight at the centre or away from it the product is
    // null, and +Z is used.
    Vect3Vectoriel(d, v, axe);
    if (Vect3Normalise(axe) != 0) axe[0] = 0, axe[1] = 0, axe[2] = 1;
    float u[3] = {v[0], v[1], v[2]};
    Vect3Normalise(u);
    // The current position brought onto the path's circle along its own radius, so that start and
    // end lie at the same distance from the centre.
    const float debut[3] = {centre[0] + h * u[0], centre[1] + h * u[1], centre[2] + h * u[2]};
    // Rebuilds the statement with the words InstrArc looks for: centre and radius, axis, start,
    // end. InstrArc reads the first three numbers of the centre word.
    s.nombre = 0;
    s.Ajoute(2, 0);
    for (float x : centre) s.Ajoute(JETON_NOMBRE, x);
    s.Ajoute(JETON_NOMBRE, h);
    s.Ajoute(3003, 0);
    for (float x : axe) s.Ajoute(JETON_NOMBRE, x);
    s.Ajoute(57, 0);
    for (float x : debut) s.Ajoute(JETON_NOMBRE, x);
    s.Ajoute(58, 0);
    for (float x : p) s.Ajoute(JETON_NOMBRE, x);
    const int r = InstrArc(k);
    float pc[3];
    for (int i = 0; i < 3; ++i) pc[i] = p[i] - centre[i];
    // The tangent at the end, for the next statement. Ending at (0,25) from the centre with axis
    // (0,0,-1) gives (-25,0,0), the same sense as the arc.
    Vect3Vectoriel(pc, axe, d);
    return r;
}

// Needs centre, axis, start and end, each with three values, and an axis that is not null. Called
// by the dispatcher and by InstrAllerDirection, which writes its statement itself.
int InstrArc(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{2, 7}, {3003, 3}, {3017, 3}, {57, 6}, {58, 6}, {28, 1}});
    AnalyseArguments(k);
    const ArgumentApt *c = Argument(k, 2), *x = Argument(k, 3003), *d = Argument(k, 57), *f = Argument(k, 58);
    if (!c || c->valeurs.size() < 3 || !x || x->valeurs.size() < 3 || !d || d->valeurs.size() < 3 || !f ||
        f->valeurs.size() < 3) {
        EcritTrace(k, 3, TextePp(k, PP_APT_ARC));
        return -1;
    }
    float centre[3] = {c->valeurs[0], c->valeurs[1], c->valeurs[2]};
    float axe[3] = {x->valeurs[0], x->valeurs[1], x->valeurs[2]};
    float debut[3] = {d->valeurs[0], d->valeurs[1], d->valeurs[2]};
    float fin[3] = {f->valeurs[0], f->valeurs[1], f->valeurs[2]};
    if (Vect3Normalise(axe) != 0) {
        EcritTrace(k, 3, TextePp(k, PP_APT_ARC));
        return -1;
    }
    if (f->valeurs.size() >= 6) a.axeDonne = 1;
    if (a.optionI == 2) {
        const float r = RayonCoinOutil(k);
        // The three points move by the same vector, so the arc keeps its shape.
        for (int i = 0; i < 3; ++i) centre[i] -= r * axe[i], debut[i] -= r * axe[i], fin[i] -= r * axe[i];
    }
    MouvementArcApt(k, centre, axe, debut, fin);
    // The arc does not go through ExecuteMouvement, so the target and position are brought to its
    // end here.
    std::memcpy(a.cible, fin, sizeof fin);
    std::memcpy(a.position, fin, sizeof fin);
    return 0;
}

// Word 71 keeps the cycle in force, which must exist, and 72 closes it and leaves at once. Any
// other statement opens a cycle. The options that follow apply to both the kept and the opened
// cycle, and a trajectory record is left.
int InstrCycle(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{71, 0},  {72, 0},  {163, 3}, {153, 3}, {168, 3}, {82, 3},  {288, 0},
                         {278, 0}, {246, 0}, {158, 0}, {281, 1}, {280, 1}, {295, 1}, {66, 3},
                         {279, 3}, {315, 1}, {316, 1}, {73, 1},  {74, 1},  {256, 1}, {294, 1}});
    AnalyseArguments(k);
    if (Argument(k, 71)) {
        if (a.cycle == 0) {
            EcritTrace(k, 3, TextePp(k, PP_APT_CYCLE));
            return -1;
        }
    } else if (Argument(k, 72)) {
        if (a.cycle != 0) FermeCycle(k);
        return 0;
    } else {
        int genre = -1;
        const ArgumentApt* m = nullptr;
        // The first kind word found in this order decides. 82 is refined by a companion word: 278
        // gives 6, 246 gives 8, 158 gives 9 and none gives 5.
        if ((m = Argument(k, 163)))
            genre = 1;
        else if ((m = Argument(k, 153)))
            genre = 3;
        else if ((m = Argument(k, 168)))
            genre = 4;
        else if ((m = Argument(k, 82)))
            genre = Argument(k, 278) ? 6 : Argument(k, 246) ? 8 : Argument(k, 158) ? 9 : 5;
        else if (Argument(k, 288))
            genre = 7;
        // Values are taken by pairs or threes; with fewer than two, those of the previous cycle
        // remain.
        if (m && m->valeurs.size() >= 2) a.cycleValeurs[0] = m->valeurs[0], a.cycleValeurs[1] = m->valeurs[1];
        if (m && m->valeurs.size() >= 3) a.cycleValeurs[2] = m->valeurs[2];
        a.cycle = genre;
    }
    if (const ArgumentApt* x = Argument(k, 281)) a.cycleRetrait = x->valeurs.empty() ? 0 : int(x->valeurs[0]);
    if (const ArgumentApt* x = Argument(k, 66); x && !x->valeurs.empty())
        a.cyclePaire[0] = x->valeurs[0], a.cyclePaire[1] = x->valeurs.size() > 1 ? x->valeurs[1] : x->valeurs[0];
    if (const ArgumentApt* x = Argument(k, 279); x && !x->valeurs.empty()) {
        // The limit is capped at cycleMaximum: 1500 with a maximum of 1000 is kept as 1000. A
        // limit also turns cycle 1 into cycle 2.
        a.cycleLimite = std::min(x->valeurs[0], a.cycleMaximum);
        if (a.cycle == 1) a.cycle = 2;
    }
    if (Argument(k, 315) || Argument(k, 73)) a.cycleSens = 0;
    if (Argument(k, 316) || Argument(k, 74)) a.cycleSens = 1;
    // The place and the axis where the cycle was called; InstrAllerAxe moves along this axis.
    std::memcpy(a.cycleReference, a.position, sizeof a.position);
    std::memcpy(a.cycleAxe, a.axe, sizeof a.axe);
    EnregistrementTrajet* e = nullptr;
    // The pointer can stay null, in which case the cycle is in force but leaves no record.
    NouvelEnregistrement(k, &e);
    if (e) {
        e->genre = ENR_CYCLE_APT;
        e->code = int16_t(a.cycle);
        std::memcpy(e->valeurs, a.position, sizeof e->valeurs);
    }
    return 0;
}

// Word 58 puts back the saved transformation, and a matrix saves the present one and then composes
// itself with it. With both words the restore comes first. There is one saved level, so a second
// matrix overwrites what the first had saved.
int InstrTransformation(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{58, 0}, {JETON_MATRICE, 1}});
    AnalyseArguments(k);
    if (Argument(k, 58)) {
        std::memcpy(a.rotation, a.rotationSauvee, sizeof a.rotation);
        std::memcpy(a.translation, a.translationSauvee, sizeof a.translation);
    }
    if (const ArgumentApt* m = Argument(k, JETON_MATRICE)) {
        if (m->entite < 0 || size_t(m->entite) >= a.entites.size() || a.entites[size_t(m->entite)].donnees.size() < 12)
            return -1;
        std::memcpy(a.rotationSauvee, a.rotation, sizeof a.rotation);
        std::memcpy(a.translationSauvee, a.translation, sizeof a.translation);
        const float* d = a.entites[size_t(m->entite)].donnees.data();
        ComposeTransformation(k, d);
        // The translation column of the matrix alone, not of the composed transformation.
        k.etat.axes[17] = d[3], k.etat.axes[18] = d[7], k.etat.axes[19] = d[11];
    }
    return 0;
}

// Marks the start of a numbered section and, with word 58, its end. A section belongs to the tape
// where it was met. At the end of a section being copied, this is also what sends the tape back
// for another pass.
int InstrIndex(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{0, 1}, {58, 0}});
    AnalyseArguments(k);
    const ArgumentApt* n = Argument(k, 0);
    if (!n || n->valeurs.empty()) {
        EcritTrace(k, 3, TextePp(k, PP_APT_INDEX));
        return -1;
    }
    const int numero = int(n->valeurs[0]);
    SectionApt* s = nullptr;
    for (SectionApt& x : a.sections)
        if (x.numero == numero && x.bande == a.bande) s = &x;
    if (!s) {
        // At most twenty sections; one more stops the run.
        if (a.sections.size() >= 20) {
            EcritTrace(k, 3, TextePp(k, PP_BLOCS_NOMMES_AGRANDIR));
            a.arrete = 1;
            return -1;
        }
        a.sections.push_back(SectionApt{numero, 0, a.positionBande, a.bande, a.ligneBande, 0, 0, 0, {}});
        s = &a.sections.back();
    }
    if (Argument(k, 58)) {
        s->fin = a.positionBande;
        if (s->active) {
            // InstrCopie has already composed the matrix once for the first pass. With 3
            // repetitions, the first two ends compose it again and replay, and the third restores
            // the transformation and returns after the copy: three passes, with the matrix applied
            // one, two and three times.
            if (--s->restantes <= 0) {
                s->active = 0;
                std::memcpy(a.rotation, a.rotationSauvee, sizeof a.rotation);
                std::memcpy(a.translation, a.translationSauvee, sizeof a.translation);
                a.positionBande = s->retour;
            } else {
                ComposeTransformation(k, s->transformation);
                a.positionBande = s->debut;
            }
        }
    }
    return 0;
}

// Starts the replay of a closed section under a matrix built from a rotation about Z, a matrix
// entity, a translation or a mix of them. It returns the number of repetitions, not 0, or -1 when
// it cannot start.
int InstrCopie(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    DeclareArguments(k, {{0, 2}, {34, 2}, {55, 1}, {JETON_MATRICE, 2}, {29, 4}, {54, 1}});
    AnalyseArguments(k);
    const ArgumentApt* n = Argument(k, 0);
    int numero = -1, repetitions = -1;
    if (n && !n->valeurs.empty()) numero = int(n->valeurs[0]);
    if (n && n->valeurs.size() >= 2) repetitions = int(n->valeurs[1]);
    float m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (const ArgumentApt* r = Argument(k, 34); r && !r->valeurs.empty()) {
        const float A = float(r->valeurs[0] * DEG);
        const float z[12] = {std::cos(A), -std::sin(A), 0, 0, std::sin(A), std::cos(A), 0, 0, 0, 0, 1, 0};
        std::copy(z, z + 12, m);
        if (r->valeurs.size() >= 2) repetitions = int(r->valeurs[1]);
    }
    if (const ArgumentApt* r = Argument(k, JETON_MATRICE);
        r && r->entite >= 0 && size_t(r->entite) < a.entites.size()) {
        const std::vector<float>& d = a.entites[size_t(r->entite)].donnees;
        if (d.size() >= 12) std::copy(d.begin(), d.begin() + 12, m);
        if (!r->valeurs.empty()) repetitions = int(r->valeurs[0]);
    }
    if (const ArgumentApt* r = Argument(k, 29); r && r->valeurs.size() >= 3) {
        // Written into the matrix in place, so a rotation given in the same statement is kept.
        m[3] = r->valeurs[0], m[7] = r->valeurs[1], m[11] = r->valeurs[2];
        if (r->valeurs.size() >= 4) repetitions = int(r->valeurs[3]);
    }
    // Read last, so this count wins over one given with the number, the rotation, the matrix or
    // the translation.
    if (const ArgumentApt* r = Argument(k, 54); r && !r->valeurs.empty()) repetitions = int(r->valeurs[0]);
    if (numero < 0 || repetitions < 0) {
        EcritTrace(k, 3, TextePp(k, PP_APT_COPIE));
        return -1;
    }
    SectionApt* s = nullptr;
    for (SectionApt& x : a.sections)
        if (x.numero == numero) s = &x;
    if (!s) {
        EcritTrace(k, 3, TextePp(k, PP_BLOCS_NOMMES_AGRANDIR));
        a.arrete = 1;
        return -1;
    }
    // The end is written when InstrIndex meets word 58, so 0 means the section is not closed yet
    // and there is nothing to replay.
    if (s->fin == 0) {
        char t[300];
        std::snprintf(t, sizeof t, " (%d)  %s", numero, TextePp(k, PP_APT_COPIE_NUMERO));
        EcritTrace(k, 3, t);
        a.arrete = 1;
        return -1;
    }
    s->active = 1;
    // Taken before the tape position jumps to the section's start, as this is where the last pass
    // comes back. The transformation is likewise saved before the matrix is composed, since
    // InstrIndex restores it.
    s->retour = a.positionBande;
    s->restantes = repetitions;
    std::copy(m, m + 12, s->transformation);
    std::memcpy(a.rotationSauvee, a.rotation, sizeof a.rotation);
    std::memcpy(a.translationSauvee, a.translation, sizeof a.translation);
    ComposeTransformation(k, m);
    a.positionBande = s->debut;
    return repetitions;
}

// What comes back depends on the statement: a definition gives the entity's index, a copy its
// repetitions, most others 0; -1 is a refusal and -2 a code that is not handled here.
int ExecuteInstructionApt(NoyauAncien& k)
{
    if (!VerifieFilNoyau(k, "ExecuteInstructionApt")) return -1;
    switch (I(k).code) {
    case 10001: return DefPoint(k);
    case 10002: return DefDroite(k);
    case 10003: return DefCercle(k);
    case 10004: return StockeEntite(k, 4);
    case 10005: return StockeEntite(k, 5);
    case 10006: return DefMatrice(k);
    case 6003: return InstrEpaisseurs(k);
    case 6004:
    case 6005:
    case 6006: return InstrCoteOutil(k, I(k).code - 6003);
    case 9001: return InstrDepart(k);
    case 9002: return InstrAller(k);
    case 9003: return InstrArc(k);
    case 9004: return InstrAllerDelta(k);
    case 9005: return InstrAllerDepart(k);
    case 9006:
    case 9007:
    case 9008:
    case 9009: return InstrAllerDirection(k, I(k).code - 9005);
    case 1071: return InstrAllerAxe(k);
    case 17: return InstrRetour(k);
    case 5: return InstrOptionC(k);
    case 1054: return InstrCycle(k);
    case 1038: return InstrTransformation(k);
    case 1039: return InstrIndex(k);
    case 1040: return InstrCopie(k);
    default: return -2;
    }
}
