/*
 * Evaluates curves and surfaces through an entity code and an untyped pointer: the code picks the
 * struct the pointer is cast to, so the two must match. Callers take a range from CourbeBornes or
 * SurfaceBornes and a sample count or density from CourbeNbPoints or SurfaceDensites, then
 * evaluate with CourbePoint or SurfacePoint. Swept, ruled and offset kinds hold a base entity with
 * its own code and call the same functions again on it. The functions keep no state of their own
 * and only read the geometry.
 */
#include "legacy/kernel/EvaluationEntites.h"

#include "legacy/decoder/BSpline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "legacy/decoder/BSpline.h"
#include "legacy/kernel/Echantillonnage.h"
#include "legacy/kernel/Geometrie2D.h"

namespace {

// Codes in 0x1000 to 0x3FFF and 0x8000 to 0x8FFF lose their low bits so that one case serves a
// whole family: 0x2010 gives 0x2000. Other codes pass unchanged. The curve functions switch on the
// raw code instead, because ENT_COURBE_DECALEE is 0x3010 and would turn into ENT_DECALEE here.
int Famille(int code)
{
    if (code >= 0x1000 && code < 0x4000) return code & 0xF000;
    if (code >= 0x8000 && code < 0x9000) return 0x8000;
    return code;
}

// The piece of a walk over pieces of given lengths and the parameter left in it.
int Morceau(const CourbeMorceaux* c, float t, float* local)
{
    // Each piece passed takes its length off t, and the last piece is never passed. With lengths 2
    // and 3, t = 4 gives piece 1 with 2 left, while t = 2 stays at the end of piece 0 because the
    // test is strict. At least one piece must exist.
    int i = 0;
    while (i < c->nombre - 1 && t > c->morceaux[i].longueur) t -= c->morceaux[i++].longueur;
    // Caps the upper end only: a t beyond the total stops at the end of the last piece, while a
    // negative t stays negative in piece 0.
    if (t > c->morceaux[i].longueur) t = c->morceaux[i].longueur;
    *local = t;
    return i;
}

// Finds a patch by taking widths off u and heights off v, reading u1 and v1 as patch sizes. Widths
// come from the first row and heights from the first column, so patches are taken to line up
// across the grid. The local values are not scaled to 0..1, and values beyond the grid stop at its
// far edge.
void LocaliseGrille(const SurfaceCarreaux* g, float u, float v, int* i, int* j, float* lu, float* lv)
{
    int a = 0, b = 0;
    while (a < g->nu - 1 && u > g->carreaux[a].u1) u -= g->carreaux[a++].u1;
    if (u > g->carreaux[a].u1) u = g->carreaux[a].u1;
    while (b < g->nv - 1 && v > g->carreaux[b * g->nu].v1) v -= g->carreaux[b++ * g->nu].v1;
    if (v > g->carreaux[b * g->nu].v1) v = g->carreaux[b * g->nu].v1;
    *i = a, *j = b, *lu = u, *lv = v;
}

float Longueur(const float* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

} // namespace

// Writes the range and returns 0; an unknown code returns 1 and leaves plage as it was. An offset
// curve shares the parameter of its base, so its range is read from there.
int CourbeBornes(int code, const void* c, float* plage)
{
    switch (code) {
    case ENT_LIGNE: plage[0] = 0, plage[1] = 1; return 0;
    case ENT_CONIQUE: {
        const auto* k = static_cast<const CourbeConique*>(c);
        plage[0] = k->a0, plage[1] = k->a1;
        return 0;
    }
    case ENT_POLES: {
        const auto* k = static_cast<const CourbePoles*>(c);
        plage[0] = k->t0, plage[1] = k->t1;
        return 0;
    }
    case ENT_POLYNOMES:
    case ENT_SPLINE: {
        const auto* k = static_cast<const CourbeMorceaux*>(c);
        // The pieces lie end to end from 0, the layout Morceau walks, so lengths 2 and 3 give the
        // range 0 to 5.
        float s = 0;
        for (int i = 0; i < k->nombre; ++i) s += k->morceaux[i].longueur;
        plage[0] = 0, plage[1] = s;
        return 0;
    }
    case ENT_NURBS: {
        const auto* k = static_cast<const CourbeNurbs*>(c);
        plage[0] = k->t0, plage[1] = k->t1;
        return 0;
    }
    case ENT_COURBE_DECALEE: {
        const auto* k = static_cast<const CourbeDecalee*>(c);
        return CourbeBornes(k->code, k->base, plage);
    }
    default: return 1;
    }
}

// The result speaks of the tangent alone: 0 when none is asked for, 1 with tangente unwritten when
// the kind computes none (conic, poles, polynomial and spline pieces), otherwise what
// Vect3Normalise returns. An unknown code returns 0 and leaves p unwritten, so 0 does not prove
// that a point was made.
int CourbePoint(int code, const void* c, float t, float* p, float* tangente)
{
    float tg[3] = {0, 0, 0};
    bool ecrit = false;
    switch (code) {
    case ENT_LIGNE: {
        const auto* l = static_cast<const CourbeLigne*>(c);
        for (int i = 0; i < 3; ++i) p[i] = l->debut[i] + t * (l->fin[i] - l->debut[i]), tg[i] = l->fin[i] - l->debut[i];
        ecrit = true;
        break;
    }
    case ENT_CONIQUE: {
        const auto* k = static_cast<const CourbeConique*>(c);
        // t is an angle in radians, and u and v carry the radii as well as the directions: t = 0
        // gives centre + u, and perpendicular u and v of lengths 2 and 1 give an ellipse.
        for (int i = 0; i < 3; ++i) p[i] = k->centre[i] + std::cos(t) * k->u[i] + std::sin(t) * k->v[i];
        break;
    }
    case ENT_POLES: {
        const auto* k = static_cast<const CourbePoles*>(c);
        BezierPoint(k->nombre, k->poles, t, p, nullptr);
        break;
    }
    case ENT_POLYNOMES:
    case ENT_SPLINE: {
        const auto* k = static_cast<const CourbeMorceaux*>(c);
        // Morceau reads the first piece without a check, so an empty curve must leave here, with p
        // as the caller set it.
        if (k->nombre < 1) return 0;
        float local;
        const int i = Morceau(k, t, &local);
        const MorceauCourbe& m = k->morceaux[i];
        // Pieces are evaluated on 0..1 whatever their length: 1 left in a piece of length 4 gives
        // 0.25. A piece of zero length is taken at its start.
        const float x = m.longueur != 0.0f ? local / m.longueur : 0.0f;
        if (code == ENT_POLYNOMES)
            PolynomePoint(m.degre, m.coeffs, x, p);
        else
            BezierPoint(m.degre, m.coeffs, x, p, nullptr);
        break;
    }
    case ENT_NURBS: {
        const auto* k = static_cast<const CourbeNurbs*>(c);
        // The second argument is the knot count, points + degree + 1: a cubic with 7 points has 11
        // knots.
        NurbsCourbePoint(k->degre, k->nombre + k->degre + 1, k->noeuds, k->points, t, p, tg);
        ecrit = true;
        break;
    }
    case ENT_COURBE_DECALEE: {
        const auto* k = static_cast<const CourbeDecalee*>(c);
        float b[3], T[3];
        CourbePoint(k->code, k->base, t, b, T);
        float n[3];
        Vect3Vectoriel(k->reference, T, n);
        Vect3Normalise(n);
        for (int i = 0; i < 3; ++i) p[i] = b[i] + k->distance * n[i];
        std::memcpy(tg, T, sizeof tg);
        ecrit = true;
        break;
    }
    default: return 0;
    }
    if (!tangente) return 0;
    if (!ecrit) return 1;
    std::memcpy(tangente, tg, sizeof tg);
    return Vect3Normalise(tangente);
}

namespace {

// The adaptive count of a piecewise curve: grown by a tenth and one from 4 until every chord
// passes the tolerance at its mid parameter, at most 250.
void CourbeNbPointsMorceaux(int code, const CourbeMorceaux* c, float tolerance, int* nombre)
{
    float plage[2];
    CourbeBornes(code, c, plage);
    // The growth runs before the first test, so the counts tried are 5, 6, 7, 8, 9, 10, 12, 14 and
    // so on.
    int n = 4;
    for (;;) {
        n = n + n / 10 + 1;
        if (n > 250) {
            *nombre = 250;
            return;
        }
        float P[3];
        CourbePoint(code, c, plage[0], P, nullptr);
        bool passe = true;
        // n points make n - 1 chords, and the first chord that fails ends the round. With n = 5 on
        // a range of 0 to 1, chord 1 ends at 0.25 and is tested at 0.125.
        for (int i = 1; i <= n - 1 && passe; ++i) {
            float Q[3], Mi[3];
            CourbePoint(code, c, plage[0] + float(i) / float(n - 1) * (plage[1] - plage[0]), Q, nullptr);
            CourbePoint(code, c, plage[0] + (float(i) - 0.5f) / float(n - 1) * (plage[1] - plage[0]), Mi, nullptr);
            float d[3], w[3], x[3];
            Vect3Difference(P, Q, d);
            // With d of unit length, the norm of its cross product with w is the distance from the
            // middle point to the line of the chord.
            Vect3Normalise(d);
            Vect3Difference(P, Mi, w);
            Vect3Vectoriel(d, w, x);
            passe = Vect3Norme(x) <= tolerance;
            std::memcpy(P, Q, sizeof P);
        }
        if (passe) {
            *nombre = n;
            return;
        }
    }
}

} // namespace

void CourbeNbPointsSpline(const CourbeMorceaux* c, float tolerance, int* nombre)
{
    CourbeNbPointsMorceaux(ENT_SPLINE, c, tolerance, nombre);
}

void CourbeNbPointsPolynome(const CourbeMorceaux* c, float tolerance, int* nombre)
{
    CourbeNbPointsMorceaux(ENT_POLYNOMES, c, tolerance, nombre);
}

// Returns the point count and, through densite when it is not null, a factor that turns a
// parameter length into steps. A line gives density 0, so it asks for no extra cuts; an unknown
// code gives 0 points. An offset curve is counted as its base, whatever its distance.
int CourbeNbPoints(int code, const void* c, float tolerance, float* densite)
{
    int n = 0;
    switch (code) {
    case ENT_LIGNE: n = 2; break;
    case ENT_CONIQUE: {
        const auto* k = static_cast<const CourbeConique*>(c);
        n = NbSegmentsArc(k->a1 - k->a0, k->u, k->v, tolerance, 5);
        break;
    }
    case ENT_POLES: {
        const auto* k = static_cast<const CourbePoles*>(c);
        BezierNbPoints(k->nombre, k->poles, tolerance, &n);
        break;
    }
    case ENT_POLYNOMES: CourbeNbPointsPolynome(static_cast<const CourbeMorceaux*>(c), tolerance, &n); break;
    case ENT_SPLINE: CourbeNbPointsSpline(static_cast<const CourbeMorceaux*>(c), tolerance, &n); break;
    case ENT_NURBS: {
        const auto* k = static_cast<const CourbeNurbs*>(c);
        const float plage[2] = {k->t0, k->t1};
        NurbsCourbeNbPoints(k->degre, k->nombre + k->degre + 1, k->noeuds, k->nombre, k->points, plage, tolerance, &n);
        const float l = k->noeuds[k->nombre - 1] - k->noeuds[0];
        if (densite) *densite = l != 0.0f ? float(n) / l : 0.0f;
        return n;
    }
    case ENT_COURBE_DECALEE: {
        const auto* k = static_cast<const CourbeDecalee*>(c);
        return CourbeNbPoints(k->code, k->base, tolerance, densite);
    }
    default: n = 0; break;
    }
    if (densite) *densite = code == ENT_LIGNE ? 0.0f : float(n);
    return n;
}

void SurfacePatchLocalise(const SurfaceCarreaux* g, float u, float v, int* colonne, int* ligne, float* uLocal,
                          float* vLocal)
{
    LocaliseGrille(g, u, v, colonne, ligne, uLocal, vLocal);
}

void SurfaceBornes(int code, const void* s, float* pu, float* pv)
{
    // Clearing first lets the cases below set just the ends that differ from zero, and gives an
    // unknown code empty ranges.
    pu[0] = pu[1] = pv[0] = pv[1] = 0.0f;
    switch (Famille(code)) {
    case ENT_POLES_SURFACE:
    case ENT_BICUBIQUE: {
        const auto* k = static_cast<const SurfacePoles*>(s);
        pu[0] = k->u0, pu[1] = k->u1, pv[0] = k->v0, pv[1] = k->v1;
        return;
    }
    case ENT_GRILLE_POLES:
    case ENT_GRILLE_BICUBIQUE: {
        const auto* k = static_cast<const SurfaceCarreaux*>(s);
        // Each patch counts for 1 here: a 3 x 2 grid spans 0 to 3 and 0 to 2. LocaliseGrille
        // reaches the same edges when each patch has u1 and v1 equal to 1.
        pu[1] = float(k->nu), pv[1] = float(k->nv);
        return;
    }
    case ENT_GRILLE_ABSOLUE: {
        const auto* k = static_cast<const SurfaceCarreaux*>(s);
        // Patches hold absolute bounds in this kind: the far end in u is read from the last patch
        // of the first row, the far end in v from the first patch of the last row.
        pu[0] = k->carreaux[0].u0, pv[0] = k->carreaux[0].v0;
        pu[1] = k->carreaux[k->nu - 1].u1, pv[1] = k->carreaux[(k->nv - 1) * k->nu].v1;
        return;
    }
    case ENT_PLAN: pu[1] = pv[1] = 1.0f; return;
    case ENT_SURFACE_NURBS: {
        const auto* k = static_cast<const SurfaceNurbs*>(s);
        pu[0] = k->u0, pu[1] = k->u1, pv[0] = k->v0, pv[1] = k->v1;
        return;
    }
    case ENT_TABULEE: {
        const auto* k = static_cast<const SurfaceTabulee*>(s);
        CourbeBornes(k->code, k->courbe, pu);
        pv[0] = k->v0, pv[1] = k->v1;
        return;
    }
    case ENT_REVOLUTION: {
        const auto* k = static_cast<const SurfaceRevolution*>(s);
        CourbeBornes(k->code, k->profil, pu);
        pv[0] = k->a0, pv[1] = k->a1;
        return;
    }
    case ENT_DECALEE: {
        const auto* k = static_cast<const SurfaceDecalee*>(s);
        SurfaceBornes(k->code, k->base, pu, pv);
        return;
    }
    case ENT_REGLEE: {
        const auto* k = static_cast<const SurfaceReglee*>(s);
        pu[1] = 1.0f, pv[0] = k->v0, pv[1] = k->v1;
        return;
    }
    default: return;
    }
}

// normale is filled for ENT_SURFACE_NURBS only; the other kinds leave it as the caller set it. An
// unknown code leaves p untouched too, so a caller that needs a defined point must preset it.
void SurfacePoint(int code, const void* s, float u, float v, float* p, float* normale)
{
    switch (Famille(code)) {
    case ENT_POLES_SURFACE: {
        const auto* k = static_cast<const SurfacePoles*>(s);
        float n[3];
        BezierNormale(k->nu, k->nv, k->poles, u, v, p, n);
        return;
    }
    case ENT_BICUBIQUE: {
        const auto* k = static_cast<const SurfacePoles*>(s);
        BicubiquePoint(0, 0, k->poles, u, v, p, nullptr);
        return;
    }
    case ENT_GRILLE_POLES:
    case ENT_GRILLE_BICUBIQUE: {
        const auto* g = static_cast<const SurfaceCarreaux*>(s);
        int i, j;
        float lu, lv;
        LocaliseGrille(g, u, v, &i, &j, &lu, &lv);
        const SurfacePoles& c = g->carreaux[j * g->nu + i];
        float n[3];
        if (Famille(code) == ENT_GRILLE_POLES)
            BezierNormale(c.nu, c.nv, c.poles, lu, lv, p, n);
        else
            BicubiquePoint(0, 0, c.poles, lu, lv, p, nullptr);
        return;
    }
    case ENT_GRILLE_ABSOLUE: {
        const auto* g = static_cast<const SurfaceCarreaux*>(s);
        // Picks the first patch whose far bound is not below the value, then scales to 0..1 inside
        // it: u = 3 in a patch from 2 to 4 gives 0.5. A value beyond the last patch stays in that
        // patch and gives more than 1, as nothing is capped here.
        int i = 0, j = 0;
        while (i < g->nu - 1 && g->carreaux[i].u1 < u) ++i;
        while (j < g->nv - 1 && g->carreaux[j * g->nu].v1 < v) ++j;
        const SurfacePoles& c = g->carreaux[j * g->nu + i];
        const float lu = c.u1 != c.u0 ? (u - c.u0) / (c.u1 - c.u0) : 0.0f;
        const float lv = c.v1 != c.v0 ? (v - c.v0) / (c.v1 - c.v0) : 0.0f;
        BicubiquePoint(0, 0, c.poles, lu, lv, p, nullptr);
        return;
    }
    case ENT_PLAN: {
        const auto* k = static_cast<const SurfacePlan*>(s);
        for (int i = 0; i < 3; ++i) p[i] = k->o[i] + u * k->a[i] + v * k->b[i];
        return;
    }
    case ENT_SURFACE_NURBS: {
        const auto* k = static_cast<const SurfaceNurbs*>(s);
        if (!normale) {
            NurbsSurfacePoint(k->pu, k->pv, k->mu, k->Uu, k->mv, k->Uv, k->nu, k->nv, k->reseau, u, v, p);
            return;
        }
        // The point, its two derivatives and the unit normal of the rational surface. The net
        // holds rows along u, one a v: v is the first direction of the evaluator.
        CacheBSpline cacheV, cacheU;
        float dv[3], du[3];
        EvalueSurfaceBSpline(3, 1, &cacheV, &cacheU, k->pv, k->pu, k->mv, k->mu, k->Uv, k->Uu, k->nv, k->reseau, v, u,
                             p, dv, du, nullptr, nullptr, nullptr, normale);
        // Its normal is dv x du: the surface's is du x dv.
        for (int i = 0; i < 3; ++i) normale[i] = -normale[i];
        return;
    }
    case ENT_TABULEE: {
        const auto* k = static_cast<const SurfaceTabulee*>(s);
        CourbePoint(k->code, k->courbe, u, p, nullptr);
        for (int i = 0; i < 3; ++i) p[i] += v * k->d[i];
        return;
    }
    case ENT_REVOLUTION: {
        const auto* k = static_cast<const SurfaceRevolution*>(s);
        float q[3];
        CourbePoint(k->code, k->profil, u, q, nullptr);
        float z[3];
        // The axis is x cross y through o. x and y must be unit and perpendicular, or the profile
        // would not come back to itself at v = 0.
        Vect3Vectoriel(k->x, k->y, z);
        // The profile point in the frame (O; X, Y, X x Y), turned about the third axis.
        float l[3];
        for (int i = 0; i < 3; ++i) l[i] = q[i] - k->o[i];
        const float c[3] = {Vect3Scalaire(l, k->x), Vect3Scalaire(l, k->y), Vect3Scalaire(l, z)};
        float R[9], t[3];
        // v is in radians and is turned into degrees for the rotation: 1.5708 becomes 90.
        Mat33Rotation(3, v * 57.29577951308232f, R);
        Mat33Vecteur(R, c, t);
        for (int i = 0; i < 3; ++i) p[i] = k->o[i] + t[0] * k->x[i] + t[1] * k->y[i] + t[2] * z[i];
        return;
    }
    case ENT_DECALEE: {
        const auto* k = static_cast<const SurfaceDecalee*>(s);
        float n[3] = {0, 0, 1};
        SurfacePoint(k->code, k->base, u, v, p, n);
        for (int i = 0; i < 3; ++i) p[i] += k->distance * n[i];
        return;
    }
    case ENT_REGLEE: {
        const auto* k = static_cast<const SurfaceReglee*>(s);
        float b1[2], b2[2], a[3], b[3];
        // u runs over 0..1 and is spread over each curve's own range, so points pair at equal
        // fractions: ranges 0 to 2 and 0 to 5 at u = 0.5 give 1 and 2.5. v = 0 lies on c1 and v =
        // 1 on c2.
        CourbeBornes(k->code1, k->c1, b1);
        CourbeBornes(k->code2, k->c2, b2);
        CourbePoint(k->code1, k->c1, b1[0] + u * (b1[1] - b1[0]), a, nullptr);
        CourbePoint(k->code2, k->c2, b2[0] + u * (b2[1] - b2[0]), b, nullptr);
        for (int i = 0; i < 3; ++i) p[i] = a[i] + v * (b[i] - a[i]);
        return;
    }
    default: return;
    }
}

// The defaults, 2 points and density 0, stand for a straight direction: a plane keeps them both
// ways, tabulated and ruled surfaces keep them in v.
void SurfaceDensites(int code, const void* s, int* nu, float* du, int* nv, float* dv, float tolerance)
{
    *nu = *nv = 2;
    *du = *dv = 0.0f;
    switch (Famille(code)) {
    case ENT_POLES_SURFACE: {
        const auto* k = static_cast<const SurfacePoles*>(s);
        BezierCarreauNbPoints(k->nu, k->nv, k->poles, tolerance, nu, nv);
        *du = float(*nu), *dv = float(*nv);
        return;
    }
    case ENT_BICUBIQUE: {
        const auto* k = static_cast<const SurfacePoles*>(s);
        const float boite[4] = {k->u0, k->v0, k->u1, k->v1};
        // The v count is passed ahead of the u count here, unlike in the Bezier call above; the
        // grid case keeps the same order with &b and &a.
        BicubiqueNbPoints(k->nu, k->nv, k->poles, tolerance, nv, nu, boite);
        *du = float(*nu), *dv = float(*nv);
        return;
    }
    case ENT_GRILLE_POLES:
    case ENT_GRILLE_BICUBIQUE:
    case ENT_GRILLE_ABSOLUE: {
        const auto* g = static_cast<const SurfaceCarreaux*>(s);
        // The patch that needs most points in a direction sets the count for all columns or rows:
        // 4 and 6 points in u over 3 columns give 18.
        int mu = 0, mv = 0;
        for (int i = 0; i < g->nu * g->nv; ++i) {
            const SurfacePoles& c = g->carreaux[i];
            int a = 2, b = 2;
            if (Famille(code) == ENT_GRILLE_POLES) {
                BezierCarreauNbPoints(c.nu, c.nv, c.poles, tolerance, &a, &b);
            } else {
                const float boite[4] = {0, 0, 1, 1};
                BicubiqueNbPoints(4, 4, c.poles, tolerance, &b, &a, boite);
            }
            // In an absolute grid u1 is a bound, so the width is u1 - u0; in the other grids u1 is
            // itself the width.
            const float lu = Famille(code) == ENT_GRILLE_ABSOLUE ? c.u1 - c.u0 : c.u1;
            const float lv = Famille(code) == ENT_GRILLE_ABSOLUE ? c.v1 - c.v0 : c.v1;
            // The density follows the patch that raised the maximum: 5 points over a width of 0.5
            // give 10 per unit. A later patch with an equal count does not replace it.
            if (a > mu) mu = a, *du = lu != 0.0f ? float(a) / lu : 0.0f;
            if (b > mv) mv = b, *dv = lv != 0.0f ? float(b) / lv : 0.0f;
        }
        *nu = mu * g->nu;
        *nv = mv * g->nv;
        return;
    }
    case ENT_SURFACE_NURBS: {
        const auto* k = static_cast<const SurfaceNurbs*>(s);
        NurbsSurfaceNbPoints(k->pu, k->pv, k->mu, k->Uu, k->mv, k->Uv, k->nu, k->nv, k->reseau, tolerance, nu, nv);
        const float lu = k->Uu[k->mu - 1] - k->Uu[0], lv = k->Uv[k->mv - 1] - k->Uv[0];
        *du = lu != 0.0f ? float(*nu) / lu : 0.0f;
        *dv = lv != 0.0f ? float(*nv) / lv : 0.0f;
        return;
    }
    case ENT_TABULEE: {
        const auto* k = static_cast<const SurfaceTabulee*>(s);
        *nu = CourbeNbPoints(k->code, k->courbe, tolerance, du);
        return;
    }
    case ENT_REVOLUTION: {
        const auto* k = static_cast<const SurfaceRevolution*>(s);
        *nu = CourbeNbPoints(k->code, k->profil, tolerance, du);
        float plage[2];
        CourbeBornes(k->code, k->profil, plage);
        float z[3];
        Vect3Vectoriel(k->x, k->y, z);
        // The widest circle decides the angular count, since a chord over a given angle strays
        // further from the arc on a larger radius.
        float R = 0.0f;
        // A profile count of 0 or 1 still samples both ends, and the divisor never falls below 1.
        for (int i = 0; i < std::max(*nu, 2); ++i) {
            float q[3], l[3], x[3];
            CourbePoint(k->code, k->profil, plage[0] + (plage[1] - plage[0]) * float(i) / float(std::max(*nu - 1, 1)),
                        q, nullptr);
            Vect3Difference(k->o, q, l);
            Vect3Vectoriel(l, z, x);
            R = std::max(R, Longueur(x));
        }
        *nv = ArcNombrePas(k->a1 - k->a0, R, tolerance, 5);
        *dv = k->a1 != k->a0 ? float(*nv) / (k->a1 - k->a0) : 0.0f;
        return;
    }
    case ENT_DECALEE: {
        const auto* k = static_cast<const SurfaceDecalee*>(s);
        SurfaceDensites(k->code, k->base, nu, du, nv, dv, tolerance);
        return;
    }
    case ENT_REGLEE: {
        const auto* k = static_cast<const SurfaceReglee*>(s);
        float d1 = 0, d2 = 0;
        // Both edges share one u step, so the larger count is kept together with the density of
        // the same curve; on a tie that is c1.
        const int n1 = CourbeNbPoints(k->code1, k->c1, tolerance, &d1);
        const int n2 = CourbeNbPoints(k->code2, k->c2, tolerance, &d2);
        *nu = std::max(n1, n2);
        *du = n1 >= n2 ? d1 : d2;
        return;
    }
    default: return;
    }
}
