#include "engines/zbuffer/sweep/ZBBalayageExact.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBEclairage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

// The steepest rise of the tip against its run across the view that is cut in closed form;
// steeper moves keep to the primitives, whose sums stay well conditioned there.
constexpr float PENTE_MAX = 50.0f;

// The interval [lo, hi] of x where a * x + b lies within [min, max]; false when empty.
bool Intervalle(float a, float b, float min, float max, float& lo, float& hi)
{
    if (std::fabs(a) < 1e-12f) {
        if (b < min || b > max) return false;
        lo = -1e30f;
        hi = 1e30f;
        return true;
    }
    lo = (min - b) / a;
    hi = (max - b) / a;
    if (lo > hi) std::swap(lo, hi);
    return true;
}

// The x range of row y that the footprint covers: the capsule of radius R about the tips'
// path across the view. False when the row misses it.
bool RangeeEmpreinte(const ZBMouvementExact& m, float y, float& lo, float& hi)
{
    lo = 1e30f;
    hi = -1e30f;
    const float R = m.R;
    auto disque = [&](float cx, float cy) {
        const float dy = y - cy;
        if (std::fabs(dy) > R) return;
        const float c = std::sqrt(R * R - dy * dy);
        lo = std::min(lo, cx - c);
        hi = std::max(hi, cx + c);
    };
    disque(m.ax, m.ay);
    if (m.longueur > 0.0f) {
        disque(m.ax + m.longueur * m.ux, m.ay + m.longueur * m.uy);
        // The band between the ends: s = (x - ax) ux + (y - ay) uy in [0, L] and
        // e = -(x - ax) uy + (y - ay) ux in [-R, R].
        float l1, h1, l2, h2;
        const float dy = y - m.ay;
        if (Intervalle(m.ux, dy * m.uy - m.ax * m.ux, 0.0f, m.longueur, l1, h1) &&
            Intervalle(-m.uy, dy * m.ux + m.ax * m.uy, -R, R, l2, h2)) {
            const float l = std::max(l1, l2), h = std::min(h1, h2);
            if (l <= h) {
                lo = std::min(lo, l);
                hi = std::max(hi, h);
            }
        }
    }
    return lo <= hi;
}

} // namespace

bool ZBFormeExacteOutil(ZBOutilBalaye* o)
{
    ZBFormeExacte& f = o->forme;
    f = ZBFormeExacte{};
    const int n = o->nbPoints;
    const ZBPointProfil* P = o->points;
    if (n < 4 || !P || o->nbParties != 0) return false;
    const float R = o->rmax, H = o->zmax;
    const float eps = 1e-4f * std::max(1.0f, R);
    if (R <= 0.001f || std::fabs(o->zmin) > eps) return false;
    if (std::fabs(P[0].r) > eps || std::fabs(P[0].z) > eps) return false;
    // Closed over the top: (R, H) then (0, H).
    if (std::fabs(P[n - 1].r) > eps || std::fabs(P[n - 1].z - H) > eps) return false;
    if (std::fabs(P[n - 2].r - R) > eps || std::fabs(P[n - 2].z - H) > eps) return false;
    // The end of the lower surface: the first point on the side.
    int i = 1;
    while (i < n - 2 && P[i].r < R - eps) ++i;
    if (i >= n - 2) return false;
    const float rc = P[i].z;
    if (rc < -eps || rc > R + eps || rc >= H) return false;
    const float R0 = R - rc;
    const int coupe = P[0].coupe != 0.0f ? 1 : 0;
    for (int k = 0; k <= i; ++k) {
        const ZBPointProfil& p = P[k];
        if (k < i && (p.coupe != 0.0f ? 1 : 0) != coupe) return false;
        if (p.z <= eps) {
            if (p.r > R0 + eps) return false; // the flat bottom
        } else if (rc <= eps || std::fabs(std::sqrt((p.r - R0) * (p.r - R0) + (p.z - rc) * (p.z - rc)) - rc) > eps ||
                   p.r < R0 - eps) {
            return false; // the corner arc
        }
    }
    // The side straight up to the closing points.
    for (int k = i; k < n - 2; ++k)
        if (std::fabs(P[k].r - R) > eps || P[k + 1].z < P[k].z - eps) return false;
    f.valide = 1;
    f.rayon = R;
    f.rayonCoin = rc <= eps ? 0.0f : std::min(rc, R);
    f.hauteur = H;
    f.coupeBas = coupe;
    f.coupeHaut = P[n - 2].coupe != 0.0f ? 1 : 0;
    return true;
}

int ZBBalayageExact(ZBOutilBalaye* o, const ZBGrilleTuiles* g, const float* fin, const float* debut)
{
    ZBMouvementExact& m = o->mouvement;
    m.actif = 0;
    if (!o->exact || o->genre < 1 || o->genre > 3 || o->nbParties != 0) return 0;
    if (!ZBFormeExacteOutil(o)) return 0;
    const ZBRepereVue* v = &g->vue;
    // The view frame must be a rotation, and the tool axis the view axis towards the viewer.
    const float* Rv = v->R;
    for (int a = 0; a < 3; ++a)
        for (int b = a; b < 3; ++b) {
            const float d = Rv[3 * a] * Rv[3 * b] + Rv[3 * a + 1] * Rv[3 * b + 1] + Rv[3 * a + 2] * Rv[3 * b + 2];
            if (std::fabs(d - (a == b ? 1.0f : 0.0f)) > 1e-5f) return 0;
        }
    float axe[3];
    ZBDirectionVersGrille(v, fin + 3, axe);
    if (std::fabs(axe[0]) > 1e-5f || std::fabs(axe[1]) > 1e-5f || axe[2] < 1.0f - 1e-5f) return 0;
    float A[3], B[3];
    ZBVersGrille(v, debut, A);
    ZBVersGrille(v, fin, B);
    if (A[2] > B[2]) std::swap(A, B);
    const float s = v->echelle;
    const float R = o->forme.rayon * s, rc = o->forme.rayonCoin * s;
    const float dx = B[0] - A[0], dy = B[1] - A[1], dz = B[2] - A[2];
    const float L = std::sqrt(dx * dx + dy * dy);
    m.ax = A[0];
    m.ay = A[1];
    m.zBas = A[2];
    m.zHaut = B[2];
    if (L < 1e-4f) {
        m.ux = 1.0f;
        m.uy = 0.0f;
        m.longueur = 0.0f;
        m.pente = 0.0f;
    } else {
        m.ux = dx / L;
        m.uy = dy / L;
        m.longueur = L;
        m.pente = dz < 1e-5f ? 0.0f : dz / L;
        if (m.pente > PENTE_MAX) return 0;
        // A torus on a rising move keeps to the primitives.
        if (m.pente > 0.0f && rc > 0.0f && rc < R) return 0;
    }
    m.k = std::sqrt(1.0f + m.pente * m.pente);
    m.ik2 = 1.0f / (1.0f + m.pente * m.pente);
    m.genre = rc <= 0.0f ? 1 : (rc >= R ? 2 : 3);
    m.R = R;
    m.rc = rc;
    m.R0 = m.genre == 2 ? 0.0f : R - rc;
    m.H = o->forme.hauteur * s;
    m.xmin = std::min(A[0], B[0]) - R;
    m.xmax = std::max(A[0], B[0]) + R;
    m.ymin = std::min(A[1], B[1]) - R;
    m.ymax = std::max(A[1], B[1]) + R;
    m.actif = 1;
    return 1;
}

namespace {

constexpr float HORS = 1e30f; // the height of a ray outside the footprint

// The light as the closed-form cut reads it: its parts along and across the move and along
// the axis (grid normals meet ZBOmbre's direction as it is given).
struct LumiereMouvement {
    float s, e, z;
};

// The thread sanitizer's start-up cannot run the clones' resolver, which runs before it.
#if defined(__SANITIZE_THREAD__)
#define ZB_CLONES_AVX2
#else
#define ZB_CLONES_AVX2 __attribute__((target_clones("avx2", "default")))
#endif

// The heights of the swept cutter above the first end's tip over the rays x0 .. x0 + n - 1 of
// row y: its lower surface in bas (HORS outside the footprint), its top in haut, and the cosine
// of the lower surface's normal to the light in cosinus. Written without branches, one loop a
// shape, so that a row's rays go through in vector registers (eight at a time where the
// processor has AVX2). The flat bottom is shaded with the axis, like the discs of the kernels.
template <int Genre>
ZB_CLONES_AVX2 void HauteursRangee(const ZBMouvementExact& m, const LumiereMouvement& l, float y, int x0, int n,
                                   float* __restrict bas, float* __restrict haut, float* __restrict cosinus)
{
    const float R = m.R, R2 = R * R, L = m.longueur, p = m.pente, ux = m.ux, uy = m.uy;
    const float k = m.k, ik2 = m.ik2, iR = 1.0f / R;
    const float R0 = m.R0, rc = m.rc, rc2 = rc * rc, irc = rc > 0.0f ? 1.0f / rc : 0.0f;
    const float dessus = m.H + (L > 0.0f ? 0.0f : m.zHaut - m.zBas);
    const float dx0 = float(x0) - m.ax, dy = y - m.ay;
    const float s0 = dx0 * ux + dy * uy, e0 = dy * ux - dx0 * uy;
    for (int i = 0; i < n; ++i) {
        const float s = s0 + float(i) * ux, e = e0 - float(i) * uy;
        const float e2 = e * e;
        const float q = std::sqrt(std::max(0.0f, R2 - e2));
        float h, c;
        if constexpr (Genre == 2) {
            // The sphere's centre where it touches: the foot on its path of the lowest point of
            // the cylinder about that path, (w - p s)^2 = (1 + p^2) q^2, kept within the path;
            // the ray then meets that one sphere, whose centre gives the normal.
            const float w = p * s - k * q;
            const float t = std::clamp((s + p * w) * ik2, 0.0f, L);
            const float ds = s - t;
            h = R + p * t - std::sqrt(std::max(0.0f, R2 - ds * ds - e2));
            c = (ds * l.s + e * l.e + (h - R - p * t) * l.z) * iR;
        } else if constexpr (Genre == 1) {
            // The first position whose disc covers the ray; past the start, the ray meets the
            // swept rim at (q, e) from the axis, whose normal is (p q, p e, -q).
            const float t = std::max(0.0f, s - q);
            h = p * t;
            const float a = p * q, b = p * e;
            const float norme = std::sqrt(std::max(1e-12f, a * a + b * b + q * q));
            c = (t > 0.0f) & (p > 0.0f) ? (a * l.s + b * l.e - q * l.z) / norme : l.z;
        } else {
            // Level moves and plunges: the distance to the tips' path decides.
            const float t = std::clamp(s, 0.0f, L);
            const float ds = s - t;
            const float d = std::sqrt(ds * ds + e2);
            const float r = std::clamp(d - R0, 0.0f, rc);
            const float cc = std::sqrt(std::max(0.0f, rc2 - r * r));
            h = rc - cc;
            const float radial = r * irc / std::max(d, 1e-12f);
            c = d > R0 ? radial * (ds * l.s + e * l.e) - cc * irc * l.z : l.z;
        }
        const bool dedans = (e2 <= R2) & (s >= -q) & (s <= L + q);
        bas[i] = dedans ? h : HORS;
        haut[i] = dessus + p * std::min(L, s + q);
        cosinus[i] = c;
    }
}

// True when the lower surface lies higher than seuil over the rays x0 .. x1 of row y, found
// without the rays: the cutter's own lower surface at their least distance to the tips' path
// bounds it (the tip only rises along the move).
bool AuDessus(const ZBMouvementExact& m, float y, float x0, float x1, float seuil)
{
    if (m.genre == 1) return seuil < 0.0f;
    const float marge = m.rc - seuil; // above when the corner's depth there, sqrt(rc^2 - r^2), is less
    if (marge <= 0.0f) return false;
    const float bx = m.ax + m.longueur * m.ux, by = m.ay + m.longueur * m.uy;
    auto auChemin = [&](float px) { // squared distance of a ray of the row to the path
        const float t = std::clamp((px - m.ax) * m.ux + (y - m.ay) * m.uy, 0.0f, m.longueur);
        const float dx = px - (m.ax + t * m.ux), dy = y - (m.ay + t * m.uy);
        return dx * dx + dy * dy;
    };
    auto aLaRangee = [&](float px, float py) { // squared distance of a point to the rays
        const float dx = px - std::clamp(px, x0, x1), dy = py - y;
        return dx * dx + dy * dy;
    };
    float d2 = std::min(std::min(auChemin(x0), auChemin(x1)), std::min(aLaRangee(m.ax, m.ay), aLaRangee(bx, by)));
    // The path crossing the row between the rays.
    if ((m.ay - y) * (by - y) <= 0.0f && by != m.ay) {
        const float x = m.ax + (bx - m.ax) * (y - m.ay) / (by - m.ay);
        if (x >= x0 && x <= x1) return false;
    }
    const float rc2 = m.rc * m.rc;
    float r2 = std::min(d2, rc2); // the ball's corner starts on the axis
    if (m.R0 > 0.0f) {
        const float r = std::clamp(std::sqrt(d2) - m.R0, 0.0f, m.rc);
        r2 = r * r;
    }
    return rc2 - r2 < marge * marge;
}

} // namespace

void ZBCoupeExacte(ZBEtatNoyau& k, ZBGrilleTuiles* g, uint32_t mouvement, ZBOutilBalaye* o, ZBPlageModifiee* plage)
{
    const ZBMouvementExact& m = o->mouvement;
    if (!m.actif || !g->tuiles) return;
    const int px0 = std::clamp(int(m.xmin / ZB_TAILLE_TUILE), 0, g->tuilesX);
    const int py0 = std::clamp(int(m.ymin / ZB_TAILLE_TUILE), 0, g->tuilesY);
    const int px1 = std::clamp(int(m.xmax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesX);
    const int py1 = std::clamp(int(m.ymax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesY);
    if (px1 <= px0 || py1 <= py0) return;

    const float tol = 0.001f * g->vue.echelle;
    // The faces the move leaves: its lower surface and the top of the cutter.
    uint32_t masque, marque;
    ZBEntree bas{}, haut{};
    ZBMasquesFace(k, ZBDrapeauCoupe(k, o->forme.coupeBas), masque, marque);
    bas.identifiant = (mouvement & masque) | marque;
    ZBMasquesFace(k, ZBDrapeauCoupe(k, o->forme.coupeHaut), masque, marque);
    haut.identifiant = (mouvement & masque) | marque;
    bas.couleur = haut.couleur = uint8_t(o->couleur);
    bas.suivant = -1;
    haut.suivant = 1;
    // Grid normals meet the light as it is given: ZBOmbre's direction lives in the grid's frame.
    const ZBEclairage lumiere(k.ZBDirectionLumiere, k.ZBLoiOmbrage);
    haut.ombre = lumiere.Ombre(0.0f, 0.0f, 1.0f);
    const LumiereMouvement lm{m.ux * lumiere.L[0] + m.uy * lumiere.L[1], m.ux * lumiere.L[1] - m.uy * lumiere.L[0],
                              lumiere.L[2]};
    ZBEntree faces[2] = {haut, bas};
    ZBCompteRendu cr;

    const float plusBas = m.zBas - tol;         // nothing of the cutter lies lower than the tip's lowest
    const float plusHaut = m.zHaut + m.H + tol; // nor higher than the top's highest
    const int largeur = px1 - px0;
    thread_local std::vector<float> bas_, haut_, cosinus_;
    thread_local std::vector<uint8_t> actives, liberees;
    actives.resize(size_t(largeur));
    liberees.resize(size_t(largeur));
    const int xMax = int(std::ceil(m.xmax - m.xmin)) + 2;
    if (int(bas_.size()) < xMax) {
        bas_.resize(size_t(xMax));
        haut_.resize(size_t(xMax));
        cosinus_.resize(size_t(xMax));
    }
    auto hauteurs = [&](float y, int x0, int n) {
        if (m.genre == 2)
            HauteursRangee<2>(m, lm, y, x0, n, bas_.data(), haut_.data(), cosinus_.data());
        else if (m.genre == 1)
            HauteursRangee<1>(m, lm, y, x0, n, bas_.data(), haut_.data(), cosinus_.data());
        else
            HauteursRangee<3>(m, lm, y, x0, n, bas_.data(), haut_.data(), cosinus_.data());
    };

    for (int ty = py0; ty < py1; ++ty) {
        const ZBTuile& premiere = g->tuiles[ty * g->tuilesX];
        bool aucune = true;
        for (int tx = px0; tx < px1; ++tx) {
            const ZBTuile& t = g->tuiles[tx + ty * g->tuilesX];
            const bool active =
                t.nombre > 0 && t.tetes && t.lignes && !(t.profondeurMax < plusBas) && !(t.profondeurMin > plusHaut);
            actives[size_t(tx - px0)] = active;
            liberees[size_t(tx - px0)] = 0;
            aucune = aucune && !active;
        }
        if (aucune) continue;
        for (int j = 0; j < premiere.h; ++j) {
            const int y = premiere.y0 + j;
            float lo, hi;
            if (!RangeeEmpreinte(m, float(y), lo, hi)) continue;
            const int xa = int(std::ceil(std::max(lo, float(px0 * ZB_TAILLE_TUILE))));
            const int xb = int(std::floor(std::min(hi, float(std::min(g->nx, px1 * ZB_TAILLE_TUILE) - 1))));
            if (xa > xb || xb - xa + 1 > int(bas_.size())) continue;
            for (int tx = xa / ZB_TAILLE_TUILE; tx <= xb / ZB_TAILLE_TUILE; ++tx) {
                if (tx < px0 || tx >= px1 || !actives[size_t(tx - px0)]) continue;
                ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
                ZBLigneTuile& rb = brut->lignes[j];
                if (!rb.drapeau || rb.max < plusBas || rb.min > plusHaut) continue;
                const int c0 = std::max(xa, int(brut->x0)), c1 = std::min(xb, int(brut->x1) - 1);
                // The row's material all lies below the cutter's lowest over these rays: first
                // from their distance to the tips' path, then from the heights themselves.
                if (AuDessus(m, float(y), float(c0), float(c1), rb.max - m.zBas + tol)) continue;
                hauteurs(float(y), c0, c1 - c0 + 1);
                float plusBasRangee = HORS;
                for (int i = 0; i <= c1 - c0; ++i) plusBasRangee = std::min(plusBasRangee, bas_[size_t(i)]);
                if (rb.max < m.zBas + plusBasRangee - tol) continue;
                int16_t* tetes = brut->tetes + j * brut->w - brut->x0;
                ZBSuiviLigne suivi;
                for (int x = c0; x <= c1; ++x) {
                    int16_t& tete = tetes[x];
                    if (tete < 0) continue;
                    const float hb = bas_[size_t(x - c0)];
                    if (hb >= HORS) continue;
                    const float g0 = brut->entrees[tete].profondeur;
                    const float zb = m.zBas + hb, zh = m.zBas + haut_[size_t(x - c0)];
                    // The common case: the cutter passes over material already at its surface,
                    // or over none.
                    if (g0 < plusBas || (zh - g0 > tol && zb >= g0 - tol)) continue;
                    faces[0].profondeur = zh;
                    faces[1].profondeur = zb;
                    faces[1].ombre = lumiere.OmbreCosinus(cosinus_[size_t(x - c0)]);
                    // Mostly the first face only goes deeper.
                    const int r = ZBAbaisseDessus(brut, tete, faces[1], tol, cr)
                                      ? ZB_CELLULE_DESSUS
                                      : ZBSoustraitCellule(brut, tete, faces, 0, tol, cr);
                    suivi.Note(r, g0, rb.max);
                }
                if (suivi.Resume(brut, j)) liberees[size_t(tx - px0)] = 1;
            }
        }
        for (int tx = px0; tx < px1; ++tx) {
            ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
            if (liberees[size_t(tx - px0)] && ZBBornesTuile(brut) == 1) ZBLibereTuile(brut);
        }
    }
    ZBRapporte(k, cr);
    if (plage) {
        plage->x0 = std::min(plage->x0, px0);
        plage->y0 = std::min(plage->y0, py0);
        plage->x1 = std::max(plage->x1, px1);
        plage->y1 = std::max(plage->y1, py1);
    }
}
