#include "engines/zbuffer/sweep/ZBBalayageExact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if ZB_AVX2_MANUEL
#include <immintrin.h>
#endif

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBEclairage.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBMaxDessus.h"
#include "engines/zbuffer/tiles/ZBResumesLignes.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

// The steepest rise of the tip against its run across the view that is cut in closed form;
// steeper moves keep to the primitives, whose sums stay well conditioned there.
constexpr float PENTE_MAX = 50.0f;

// The interval [lo, hi] of x where a * x + b lies within [min, max]; false when empty.
[[maybe_unused]] bool Intervalle(float a, float b, float min, float max, float& lo, float& hi)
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
[[maybe_unused]] bool RangeeEmpreinte(const ZBMouvementExact& m, float y, float& lo, float& hi)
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

#if defined(__SSE2__)
// The interval of x where a * x + b lies within [min, max] for four values of b, as Intervalle
// gives each (a is the same for all four); the lanes where it is empty are cleared in the result.
__m128 Intervalle4(float a, __m128 b, float min, float max, __m128& lo, __m128& hi)
{
    if (std::fabs(a) < 1e-12f) {
        lo = _mm_set1_ps(-1e30f);
        hi = _mm_set1_ps(1e30f);
        return _mm_and_ps(_mm_cmpnlt_ps(b, _mm_set1_ps(min)), _mm_cmpngt_ps(b, _mm_set1_ps(max)));
    }
    const __m128 l = _mm_div_ps(_mm_sub_ps(_mm_set1_ps(min), b), _mm_set1_ps(a));
    const __m128 h = _mm_div_ps(_mm_sub_ps(_mm_set1_ps(max), b), _mm_set1_ps(a));
    lo = _mm_min_ps(h, l); // the two swapped when l > h
    hi = _mm_max_ps(l, h);
    return _mm_castsi128_ps(_mm_set1_epi32(-1));
}

// RangeeEmpreinte for the rows y0 .. y0 + 3 at once, with the same float operations lane by lane
// (the min and max operands in the order std::min and std::max use): their ranges in lo and hi,
// one bit a row that meets the footprint.
int RangeesEmpreinte4(const ZBMouvementExact& m, int y0, float* lo, float* hi)
{
    const __m128 y = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(y0), _mm_setr_epi32(0, 1, 2, 3)));
    const float R = m.R;
    const __m128 vR = _mm_set1_ps(R), vR2 = _mm_set1_ps(R * R);
    const __m128 signe = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    __m128 vlo = _mm_set1_ps(1e30f), vhi = _mm_set1_ps(-1e30f);
    auto choisit = [](__m128 oui, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(oui, a), _mm_andnot_ps(oui, b)); };
    auto disque = [&](float cx, float cy) {
        const __m128 dy = _mm_sub_ps(y, _mm_set1_ps(cy));
        const __m128 pres = _mm_cmpngt_ps(_mm_and_ps(dy, signe), vR);
        const __m128 c = _mm_sqrt_ps(_mm_sub_ps(vR2, _mm_mul_ps(dy, dy)));
        vlo = choisit(pres, _mm_min_ps(_mm_sub_ps(_mm_set1_ps(cx), c), vlo), vlo);
        vhi = choisit(pres, _mm_max_ps(_mm_add_ps(_mm_set1_ps(cx), c), vhi), vhi);
    };
    disque(m.ax, m.ay);
    if (m.longueur > 0.0f) {
        disque(m.ax + m.longueur * m.ux, m.ay + m.longueur * m.uy);
        __m128 l1, h1, l2, h2;
        const __m128 dy = _mm_sub_ps(y, _mm_set1_ps(m.ay));
        const __m128 b1 = _mm_sub_ps(_mm_mul_ps(dy, _mm_set1_ps(m.uy)), _mm_set1_ps(m.ax * m.ux));
        const __m128 b2 = _mm_add_ps(_mm_mul_ps(dy, _mm_set1_ps(m.ux)), _mm_set1_ps(m.ax * m.uy));
        const __m128 ok =
            _mm_and_ps(Intervalle4(m.ux, b1, 0.0f, m.longueur, l1, h1), Intervalle4(-m.uy, b2, -R, R, l2, h2));
        const __m128 l = _mm_max_ps(l2, l1), h = _mm_min_ps(h2, h1);
        const __m128 bande = _mm_and_ps(ok, _mm_cmple_ps(l, h));
        vlo = choisit(bande, _mm_min_ps(l, vlo), vlo);
        vhi = choisit(bande, _mm_max_ps(h, vhi), vhi);
    }
    _mm_storeu_ps(lo, vlo);
    _mm_storeu_ps(hi, vhi);
    return _mm_movemask_ps(_mm_cmple_ps(vlo, vhi));
}

// The footprint's rays of the rows of a tile row, whose first row is y0 and which has h rows,
// within xMin .. xMax, four rows at a time (RangeesEmpreinte4), each lane taking the operations
// of the rows' own loop: w.debut .. w.fin (none, 1 .. 0, for a row that misses the footprint or
// lies past h), the same as floats, and w.proche, the row's point nearest to the tips' path
// (PlusProcheRangee; 0 when none). True when some row has a ray.
bool RangeesEmpreinteTuile(const ZBMouvementExact& m, int y0, int h, int xMin, int xMax, ZBTravailCoupe& w)
{
    auto choisit = [](__m128i oui, __m128i a, __m128i b) {
        return _mm_or_si128(_mm_and_si128(oui, a), _mm_andnot_si128(oui, b));
    };
    const __m128 vxMin = _mm_set1_ps(float(xMin)), vxMax = _mm_set1_ps(float(xMax)), zero = _mm_setzero_ps();
    const __m128 ax = _mm_set1_ps(m.ax), ay = _mm_set1_ps(m.ay), ux = _mm_set1_ps(m.ux), uy = _mm_set1_ps(m.uy);
    const __m128 vL = _mm_set1_ps(m.longueur);
    const bool axe = m.longueur <= 0.0f || m.uy == 0.0f; // PlusProcheRangee's point is then the first tip's
    const __m128i bits = _mm_setr_epi32(1, 2, 4, 8), un = _mm_set1_epi32(1);
    __m128i touche = _mm_setzero_si128();
    for (int j0 = 0; j0 < ZB_RANGEES_BLOCS; j0 += 4) {
        __m128i dedans = _mm_setzero_si128(), a = un, b = _mm_setzero_si128();
        __m128 proche = zero;
        if (j0 < h) {
            float lo[4], hi[4];
            const int rangees = RangeesEmpreinte4(m, y0 + j0, lo, hi) & ((1 << std::min(4, h - j0)) - 1);
            dedans = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(rangees), bits), bits);
            // ceil(max(lo, xMin)) and floor(min(hi, xMax)) from the truncations, the operands in the
            // order std::max and std::min take them.
            const __m128 l = _mm_max_ps(vxMin, _mm_loadu_ps(lo)), r = _mm_min_ps(vxMax, _mm_loadu_ps(hi));
            const __m128i tl = _mm_cvttps_epi32(l), tr = _mm_cvttps_epi32(r);
            a = choisit(dedans, _mm_sub_epi32(tl, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(tl), l))), un);
            b = choisit(dedans, _mm_add_epi32(tr, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(tr), r))), b);
            proche = ax;
            if (!axe) {
                // std::clamp((y - ay) / uy, 0, L), as std::min(std::max(t, 0), L), then ax + t ux.
                const __m128 y = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(y0 + j0), _mm_setr_epi32(0, 1, 2, 3)));
                const __m128 t = _mm_min_ps(vL, _mm_max_ps(zero, _mm_div_ps(_mm_sub_ps(y, ay), uy)));
                proche = _mm_add_ps(ax, _mm_mul_ps(t, ux));
            }
            proche = _mm_and_ps(_mm_castsi128_ps(dedans), proche);
            touche = _mm_or_si128(touche, _mm_andnot_si128(_mm_cmpgt_epi32(a, b), dedans));
        }
        // The integer rays for the tile's rows only: the last four-row block holds two of them.
        static_assert(ZB_TAILLE_TUILE % 4 == 2);
        if (j0 + 4 <= ZB_TAILLE_TUILE) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w.debut + j0), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w.fin + j0), b);
        } else if (j0 < ZB_TAILLE_TUILE) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(w.debut + j0), a);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(w.fin + j0), b);
        }
        _mm_store_ps(w.debutX + j0, _mm_cvtepi32_ps(a));
        _mm_store_ps(w.finX + j0, _mm_cvtepi32_ps(b));
        _mm_store_ps(w.proche + j0, proche);
    }
    return _mm_movemask_epi8(touche) != 0;
}
#endif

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

// The thread sanitizer's start-up cannot run the clones' resolver, which runs before it; clang
// does not clone templates.
#if defined(__SANITIZE_THREAD__) || defined(__clang__)
#define ZB_CLONES_AVX2
#else
#define ZB_CLONES_AVX2 __attribute__((target_clones("avx2", "default")))
#endif

#if ZB_AVX2_MANUEL
// The flat cutter's loop of HauteursRangees written for AVX2, for the laws it inlines: the same
// operations in the same order, lane by lane (std::max(0, v) as max(v, 0), std::min(L, v) as
// min(v, L), the halving as a product by 0.5, which is exact).
template <int Loi>
__attribute__((target("avx2"))) void HauteursPlatesAvx2(const float* S, const float* E, int rayons, float R2, float p,
                                                        float L, float dessus, float montee,
                                                        const ZBLumiereMouvement& l, float* __restrict bas,
                                                        float* __restrict haut, int32_t* __restrict ombres)
{
    const __m256 vR2 = _mm256_set1_ps(R2), vp = _mm256_set1_ps(p), vL = _mm256_set1_ps(L), zero = _mm256_setzero_ps();
    const __m256 vDessus = _mm256_set1_ps(dessus), vMontee = _mm256_set1_ps(montee), vHors = _mm256_set1_ps(HORS);
    const __m256 ls = _mm256_set1_ps(l.s), le = _mm256_set1_ps(l.e), lz = _mm256_set1_ps(l.z);
    const __m256 un = _mm256_set1_ps(1.0f), signe = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    for (int i = 0; i < rayons; i += 8) {
        const __m256 s = _mm256_load_ps(S + i), e = _mm256_load_ps(E + i);
        const __m256 e2 = _mm256_mul_ps(e, e);
        const __m256 q = _mm256_sqrt_ps(_mm256_max_ps(_mm256_sub_ps(vR2, e2), zero));
        const __m256 t = _mm256_max_ps(_mm256_sub_ps(s, q), zero);
        const __m256 h = _mm256_mul_ps(vp, t);
        const __m256 a = _mm256_mul_ps(vp, q), b = _mm256_mul_ps(vp, e);
        const __m256 carre =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a, a), _mm256_mul_ps(b, b)), _mm256_mul_ps(q, q));
        const __m256 norme = _mm256_sqrt_ps(_mm256_max_ps(carre, _mm256_set1_ps(1e-12f)));
        const __m256 bord = _mm256_div_ps(
            _mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(a, ls), _mm256_mul_ps(b, le)), _mm256_mul_ps(q, lz)), norme);
        const __m256 c = _mm256_blendv_ps(lz, bord, _mm256_cmp_ps(_mm256_mul_ps(t, vMontee), zero, _CMP_GT_OQ));
        const __m256 sq = _mm256_add_ps(s, q);
        __m256 dedans = _mm256_and_ps(_mm256_cmp_ps(e2, vR2, _CMP_LE_OQ),
                                      _mm256_cmp_ps(s, _mm256_xor_ps(q, _mm256_set1_ps(-0.0f)), _CMP_GE_OQ));
        dedans = _mm256_and_ps(dedans, _mm256_cmp_ps(s, _mm256_add_ps(vL, q), _CMP_LE_OQ));
        _mm256_store_ps(bas + i, _mm256_blendv_ps(vHors, h, dedans));
        _mm256_store_ps(haut + i, _mm256_add_ps(vDessus, _mm256_mul_ps(vp, _mm256_min_ps(sq, vL))));
        __m256 sc = c;
        if constexpr (Loi == ZB_LOI_CUBIQUE)
            sc = _mm256_mul_ps(_mm256_mul_ps(c, _mm256_add_ps(_mm256_mul_ps(c, c), un)), _mm256_set1_ps(0.5f));
        const __m256i o =
            _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(255.0f), _mm256_and_ps(sc, signe))),
                             _mm256_set1_epi32(255));
        const __m256 hors =
            _mm256_or_ps(_mm256_cmp_ps(c, _mm256_set1_ps(-1.0f), _CMP_LT_OQ), _mm256_cmp_ps(c, un, _CMP_GT_OQ));
        _mm256_store_si256(reinterpret_cast<__m256i*>(ombres + i), _mm256_andnot_si256(_mm256_castps_si256(hors), o));
    }
}
#endif

// The heights of the swept cutter above the first end's tip over the rays c0 .. c1 of the rows
// j of a tile whose bits rangees holds, c0 .. c1 the footprint's debutX[j] .. finX[j] within the
// tile's x0 .. x1 - 1, row after row from element rang[j], each row's readers taking whole
// blocks of eight from there (the next row's rays past its last): its
// lower surface in bas (HORS outside the footprint), its top in haut, and the cosine of the
// lower surface's normal to the light in cosinus. Each row's rays are placed from its own first
// ray, c0; then all the rows' rays go through one loop, without branches and one loop a shape,
// in vector registers (eight at a time where the processor has AVX2), the move's constants set
// up once. The flat bottom is shaded with the axis, like the discs of the kernels.
template <int Genre, int Loi>
ZB_CLONES_AVX2 void HauteursRangees(const ZBMouvementExact& m, const ZBLumiereMouvement& l, int y0, int x0, int x1,
                                    uint32_t rangees, const float* debutX, const float* finX, int* __restrict rang,
                                    float* __restrict bas, float* __restrict haut, float* __restrict cosinus,
                                    int32_t* __restrict ombres)
{
    const float R = m.R, R2 = R * R, L = m.longueur, p = m.pente, ux = m.ux, uy = m.uy;
    // The rays' distances along the move from the first end's tip and across it, a row's rays
    // at i from its first ray; a row writes a whole row of rays, the next row's over those past
    // its own.
    alignas(32) float S[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE], E[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE];
    alignas(32) float iux[ZB_RAYONS_RANGEE], iuy[ZB_RAYONS_RANGEE];
    for (int i = 0; i < ZB_RAYONS_RANGEE; ++i) {
        iux[i] = float(i) * ux;
        iuy[i] = float(i) * uy;
    }
    // Each row's ray count and its first ray's distances, for every row of the tile: the rays
    // as floats (exact), four rows at a time where the processor has SSE2, each lane with the
    // row's own operations.
    alignas(16) float S0[ZB_RANGEES_BLOCS], E0[ZB_RANGEES_BLOCS];
    alignas(16) int32_t N[ZB_RANGEES_BLOCS];
#if defined(__SSE2__)
    {
        const __m128 vx0 = _mm_set1_ps(float(x0)), vx1 = _mm_set1_ps(float(x1 - 1)), un = _mm_set1_ps(1.0f);
        const __m128 ax = _mm_set1_ps(m.ax), ay = _mm_set1_ps(m.ay), vux = _mm_set1_ps(ux), vuy = _mm_set1_ps(uy);
        for (int j0 = 0; j0 < ZB_TAILLE_TUILE; j0 += 4) {
            const __m128 c0 = _mm_max_ps(_mm_load_ps(debutX + j0), vx0);
            const __m128 n = _mm_add_ps(_mm_sub_ps(_mm_min_ps(_mm_load_ps(finX + j0), vx1), c0), un);
            const __m128 y = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(y0 + j0), _mm_setr_epi32(0, 1, 2, 3)));
            const __m128 dx0 = _mm_sub_ps(c0, ax), dy = _mm_sub_ps(y, ay);
            _mm_store_ps(S0 + j0, _mm_add_ps(_mm_mul_ps(dx0, vux), _mm_mul_ps(dy, vuy)));
            _mm_store_ps(E0 + j0, _mm_sub_ps(_mm_mul_ps(dy, vux), _mm_mul_ps(dx0, vuy)));
            _mm_store_si128(reinterpret_cast<__m128i*>(N + j0), _mm_cvttps_epi32(n));
        }
    }
#else
    for (int j = 0; j < ZB_TAILLE_TUILE; ++j) {
        const float c0 = std::max(debutX[j], float(x0));
        const float dx0 = c0 - m.ax, dy = float(y0 + j) - m.ay;
        S0[j] = dx0 * ux + dy * uy;
        E0[j] = dy * ux - dx0 * uy;
        N[j] = int(std::min(finX[j], float(x1 - 1)) - c0 + 1.0f);
    }
#endif
    int rayons = 0, lus = 0, ecrits = 0;
    for (; rangees; rangees &= rangees - 1) {
        const int j = __builtin_ctz(rangees);
        const int n = N[j];
        const float s0 = S0[j], e0 = E0[j];
        rang[j] = rayons;
        float* __restrict sj = S + rayons;
        float* __restrict ej = E + rayons;
        for (int i = 0; i < ZB_RAYONS_RANGEE; ++i) {
            sj[i] = s0 + iux[i];
            ej[i] = e0 - iuy[i];
        }
        lus = rayons + ((n + 7) & ~7);
        ecrits = rayons + ZB_RAYONS_RANGEE;
        rayons += n;
    }
    // The rows follow one another without a gap; the last row's readers take whole blocks of
    // eight from its first ray, which the loop below covers with rays of no row.
    rayons = (lus + 7) & ~7;
    for (int i = ecrits; i < rayons; ++i) {
        S[i] = 0.0f;
        E[i] = 0.0f;
    }
    const float k = m.k, ik2 = m.ik2, iR = 1.0f / R;
    const float R0 = m.R0, rc = m.rc, rc2 = rc * rc, irc = rc > 0.0f ? 1.0f / rc : 0.0f;
    const float dessus = m.H + (L > 0.0f ? 0.0f : m.zHaut - m.zBas);
    const float montee = p > 0.0f ? 1.0f : 0.0f;
#if ZB_AVX2_MANUEL
    if constexpr (Genre == 1 && Loi != ZB_LOI_AUTRE)
        if (ZBCoupeAvx2) {
            HauteursPlatesAvx2<Loi>(S, E, rayons, R2, p, L, dessus, montee, l, bas, haut, ombres);
            return;
        }
#endif
    // Whole blocks of eight rays, so that no ray goes through a scalar remainder: the rays past
    // a row's last are written but not read.
    for (int bloc = 0; bloc < rayons; bloc += 8)
        for (int voie = 0; voie < 8; ++voie) {
            const int i = bloc + voie;
            const float s = S[i], e = E[i];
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
                const float bord = (a * l.s + b * l.e - q * l.z) / norme;
                c = t * montee > 0.0f ? bord : l.z; // past the start of a rising move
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
            if constexpr (Loi == ZB_LOI_AUTRE) cosinus[i] = c; // the shade read from it, ray by ray
            if constexpr (Loi != ZB_LOI_AUTRE) {
                // The shade as ZBEclairage::OmbreCosinus gives it, for the laws it inlines.
                const float sc = Loi == ZB_LOI_CUBIQUE ? ZBLoiOmbrageCubique(c) : c;
                const int o = std::min(int(255.0f * std::fabs(sc)), 255);
                ombres[i] = ((c < -1.0f) | (c > 1.0f)) ? 0 : o;
            }
        }
}

// A point of row y nearest to the tips' path (the first tip's nearest when several are): the
// distance to the path, convex along the row, is least over any stretch of the row at that
// point brought into the stretch.
[[maybe_unused]] float PlusProcheRangee(const ZBMouvementExact& m, float y)
{
    if (m.longueur <= 0.0f || m.uy == 0.0f) return m.ax;
    const float t = std::clamp((y - m.ay) / m.uy, 0.0f, m.longueur);
    return m.ax + t * m.ux;
}

// True when the cutter's lower surface passes above a tile's highest material (its
// profondeurMax, within the tolerance) at every ray of the tile, by margins far above the
// rounding of this test and of RangeesACouper's, which would then take none of the tile's rows.
// The corner's height at a lower bound of the rays' distance to the tips' path bounds that
// surface from below, as in RangeesACouper: the distance from the path of the box that holds
// the tile's rays in the move's frame (along it from the first tip, and across). A flat bottom
// lies at the tip's depth, which the tile's depth range already answers.
bool PasseAuDessusTuile(const ZBMouvementExact& m, const ZBTuile* brut, float tol)
{
    const float rc = m.rc;
    if (rc <= 0.0f) return false;
    const float lx = 0.5f * float(brut->x1 - brut->x0 - 1), ly = 0.5f * float(brut->y1 - brut->y0 - 1);
    const float cx = float(brut->x0) + lx - m.ax, cy = float(brut->y0) + ly - m.ay;
    const float ux = std::fabs(m.ux), uy = std::fabs(m.uy);
    const float s = cx * m.ux + cy * m.uy, e = std::fabs(cy * m.ux - cx * m.uy);
    const float demiS = ux * lx + uy * ly, demiE = uy * lx + ux * ly;
    const float ds = std::max({0.0f, s - demiS - m.longueur, -(s + demiS)}), de = std::max(0.0f, e - demiE);
    const float margeDistance = 1e-4f * (1.0f + std::fabs(m.ax) + std::fabs(m.ay) + std::fabs(cx) + std::fabs(cy));
    const float d = std::sqrt(ds * ds + de * de) - margeDistance;
    const float r = std::clamp(d - m.R0, 0.0f, rc);
    const float h = rc - std::sqrt(std::max(0.0f, rc * rc - r * r));
    const float margeHauteur = 0.1f + 1e-3f * rc + 1e-5f * (std::fabs(m.zBas) + std::fabs(brut->profondeurMax));
    return brut->profondeurMax - m.zBas + tol < h - margeHauteur;
}

// The rows of a stock tile that the cut must go through, one bit a row: the footprint covers
// some of the row's rays, the row may hold material within the cutter's depths, and the lower
// surface does not lie higher than the row's material (its maximum, within the tolerance) over
// those rays. That last test needs no ray: the cutter's own lower surface at the rays' least
// distance to the tips' path bounds it (the tip only rises along the move), and proche is a
// point of each row nearest to the path (PlusProcheRangee). The rows go four at a time without
// branches, so that the many rows the cutter passes above cost a few vector operations.
#if defined(__SSE2__)
// The summaries of the rows k .. h - 1 (fewer than a block of n, and not the two rows that end a
// full tile, which ZBResumesLignes2 reads) copied into arrays of a block, the rows past h with no
// material.
template <int N>
struct ResumesPartiels {
    alignas(32) float min[N] = {}, max[N] = {};
    alignas(32) int32_t matiere[N] = {};
    ResumesPartiels(const ZBLigneTuile* lignes, int k, int h)
    {
        for (int r = k; r < h; ++r) {
            min[r - k] = lignes[r].min;
            max[r - k] = lignes[r].max;
            matiere[r - k] = lignes[r].drapeau;
        }
    }
};
#endif

uint32_t RangeesACouper(const ZBMouvementExact& m, const ZBTuile* brut, const ZBTravailCoupe& w, float plusBas,
                        float plusHaut, float tol)
{
    const int h = brut->h;
    const float zBas = m.zBas, rc = m.rc, rc2 = rc * rc, R0 = m.R0, L = m.longueur;
    const bool plat = m.genre == 1, fond = R0 > 0.0f;
#if defined(__SSE2__)
    const __m128i octet = _mm_set1_epi32(0xFF);
    const __m128 tx0 = _mm_set1_ps(float(brut->x0)), tx1 = _mm_set1_ps(float(brut->x1 - 1));
    const __m128 vzBas = _mm_set1_ps(zBas), vTol = _mm_set1_ps(tol), vRc = _mm_set1_ps(rc), vRc2 = _mm_set1_ps(rc2);
    const __m128 vR0 = _mm_set1_ps(R0), vL = _mm_set1_ps(L), zero = _mm_setzero_ps();
    const __m128 vPlusBas = _mm_set1_ps(plusBas), vPlusHaut = _mm_set1_ps(plusHaut);
    const __m128 ax = _mm_set1_ps(m.ax), ay = _mm_set1_ps(m.ay), ux = _mm_set1_ps(m.ux), uy = _mm_set1_ps(m.uy);
    const __m128 vFond = _mm_castsi128_ps(_mm_set1_epi32(fond ? -1 : 0));
    uint32_t bits = 0;
    for (int k = 0; k < h; k += 4) {
        __m128 d, mn, mx;
        if (k + 4 <= h) {
            ZBResumesLignes4(brut->lignes + k, d, mn, mx);
        } else if (k + 2 == h) {
            ZBResumesLignes2(brut->lignes + k, d, mn, mx);
        } else {
            const ResumesPartiels<4> p(brut->lignes, k, h);
            mn = _mm_load_ps(p.min);
            mx = _mm_load_ps(p.max);
            d = _mm_castsi128_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(p.matiere)));
        }
        const __m128 a = _mm_max_ps(tx0, _mm_load_ps(w.debutX + k)), b = _mm_min_ps(tx1, _mm_load_ps(w.finX + k));
        const __m128i dedans = _mm_cmpgt_epi32(_mm_and_si128(_mm_castps_si128(d), octet), _mm_setzero_si128());
        __m128 prise = _mm_and_ps(_mm_cmple_ps(a, b), _mm_castsi128_ps(dedans));
        prise = _mm_and_ps(prise, _mm_cmpnlt_ps(mx, vPlusBas));
        prise = _mm_and_ps(prise, _mm_cmpngt_ps(mn, vPlusHaut));
        const __m128 seuil = _mm_add_ps(_mm_sub_ps(mx, vzBas), vTol);
        if (plat) {
            // A flat bottom lies at the tip's depth all over.
            bits |= uint32_t(_mm_movemask_ps(_mm_andnot_ps(_mm_cmplt_ps(seuil, zero), prise))) << k;
            continue;
        }
        const __m128 y = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(brut->y0 + k), _mm_setr_epi32(0, 1, 2, 3)));
        const __m128 marge = _mm_sub_ps(vRc, seuil); // above when the corner's depth there, sqrt(rc^2 - r^2), is less
        const __m128 px = _mm_min_ps(b, _mm_max_ps(a, _mm_load_ps(w.proche + k)));
        const __m128 s = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(px, ax), ux), _mm_mul_ps(_mm_sub_ps(y, ay), uy));
        const __m128 t = _mm_min_ps(vL, _mm_max_ps(zero, s));
        const __m128 dx = _mm_sub_ps(px, _mm_add_ps(ax, _mm_mul_ps(t, ux)));
        const __m128 dy = _mm_sub_ps(y, _mm_add_ps(ay, _mm_mul_ps(t, uy)));
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        const __m128 r = _mm_min_ps(vRc, _mm_max_ps(zero, _mm_sub_ps(_mm_sqrt_ps(d2), vR0)));
        // The ball's corner starts on the axis.
        const __m128 r2 = _mm_or_ps(_mm_and_ps(vFond, _mm_mul_ps(r, r)), _mm_andnot_ps(vFond, _mm_min_ps(vRc2, d2)));
        const __m128 dessus =
            _mm_and_ps(_mm_cmpgt_ps(marge, zero), _mm_cmplt_ps(_mm_sub_ps(vRc2, r2), _mm_mul_ps(marge, marge)));
        bits |= uint32_t(_mm_movemask_ps(_mm_andnot_ps(dessus, prise))) << k;
    }
    return bits;
#else
    uint32_t bits = 0;
    for (int j = 0; j < h; ++j) {
        const int c0 = std::max(w.debut[j], int(brut->x0)), c1 = std::min(w.fin[j], int(brut->x1) - 1);
        const ZBLigneTuile& rb = brut->lignes[j];
        if (c0 > c1 || !rb.drapeau || rb.max < plusBas || rb.min > plusHaut) continue;
        const float y = float(brut->y0 + j), seuil = rb.max - zBas + tol;
        const float marge = rc - seuil;
        const float px = std::clamp(w.proche[j], float(c0), float(c1));
        const float t = std::clamp((px - m.ax) * m.ux + (y - m.ay) * m.uy, 0.0f, L);
        const float dx = px - (m.ax + t * m.ux), dy = y - (m.ay + t * m.uy);
        const float d2 = dx * dx + dy * dy;
        const float r = std::clamp(std::sqrt(d2) - R0, 0.0f, rc);
        const float r2 = fond ? r * r : std::min(d2, rc2);
        const bool dessus = plat ? seuil < 0.0f : marge > 0.0f && rc2 - r2 < marge * marge;
        if (!dessus) bits |= 1u << j;
    }
    return bits;
#endif
}

#if ZB_AVX2_MANUEL
// RangeesACouper eight rows at a time, for processors with AVX2: the same operations lane by lane.
__attribute__((target("avx2"))) uint32_t RangeesACouperAvx2(const ZBMouvementExact& m, const ZBTuile* brut,
                                                            const ZBTravailCoupe& w, float plusBas, float plusHaut,
                                                            float tol)
{
    const int h = brut->h;
    const float zBas = m.zBas, rc = m.rc, rc2 = rc * rc, R0 = m.R0, L = m.longueur;
    const bool plat = m.genre == 1, fond = R0 > 0.0f;
    const __m256i octet = _mm256_set1_epi32(0xFF);
    const __m256 tx0 = _mm256_set1_ps(float(brut->x0)), tx1 = _mm256_set1_ps(float(brut->x1 - 1));
    const __m256 vzBas = _mm256_set1_ps(zBas), vTol = _mm256_set1_ps(tol), vRc = _mm256_set1_ps(rc);
    const __m256 vRc2 = _mm256_set1_ps(rc2), vR0 = _mm256_set1_ps(R0), vL = _mm256_set1_ps(L);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 vPlusBas = _mm256_set1_ps(plusBas), vPlusHaut = _mm256_set1_ps(plusHaut);
    const __m256 ax = _mm256_set1_ps(m.ax), ay = _mm256_set1_ps(m.ay);
    const __m256 ux = _mm256_set1_ps(m.ux), uy = _mm256_set1_ps(m.uy);
    const __m256 vFond = _mm256_castsi256_ps(_mm256_set1_epi32(fond ? -1 : 0));
    uint32_t bits = 0;
    for (int k = 0; k < h; k += 8) {
        __m256 d, mn, mx;
        if (k + 8 <= h) {
            __m128 d0, mn0, mx0, d1, mn1, mx1;
            ZBResumesLignes4(brut->lignes + k, d0, mn0, mx0);
            ZBResumesLignes4(brut->lignes + k + 4, d1, mn1, mx1);
            d = _mm256_set_m128(d1, d0);
            mn = _mm256_set_m128(mn1, mn0);
            mx = _mm256_set_m128(mx1, mx0);
        } else if (k + 2 == h) {
            // A full tile's last block: its last two rows, the other lanes 0 (no material).
            __m128 d0, mn0, mx0;
            ZBResumesLignes2(brut->lignes + k, d0, mn0, mx0);
            d = _mm256_zextps128_ps256(d0);
            mn = _mm256_zextps128_ps256(mn0);
            mx = _mm256_zextps128_ps256(mx0);
        } else {
            const ResumesPartiels<8> p(brut->lignes, k, h);
            mn = _mm256_load_ps(p.min);
            mx = _mm256_load_ps(p.max);
            d = _mm256_castsi256_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(p.matiere)));
        }
        const __m256 a = _mm256_max_ps(tx0, _mm256_load_ps(w.debutX + k));
        const __m256 b = _mm256_min_ps(tx1, _mm256_load_ps(w.finX + k));
        const __m256i dedans =
            _mm256_cmpgt_epi32(_mm256_and_si256(_mm256_castps_si256(d), octet), _mm256_setzero_si256());
        __m256 prise = _mm256_and_ps(_mm256_cmp_ps(a, b, _CMP_LE_OQ), _mm256_castsi256_ps(dedans));
        prise = _mm256_and_ps(prise, _mm256_cmp_ps(mx, vPlusBas, _CMP_NLT_UQ));
        prise = _mm256_and_ps(prise, _mm256_cmp_ps(mn, vPlusHaut, _CMP_NGT_UQ));
        const __m256 seuil = _mm256_add_ps(_mm256_sub_ps(mx, vzBas), vTol);
        if (plat) {
            bits |= uint32_t(_mm256_movemask_ps(_mm256_andnot_ps(_mm256_cmp_ps(seuil, zero, _CMP_LT_OQ), prise))) << k;
            continue;
        }
        const __m256 y = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(brut->y0 + k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        const __m256 marge = _mm256_sub_ps(vRc, seuil);
        const __m256 px = _mm256_min_ps(b, _mm256_max_ps(a, _mm256_load_ps(w.proche + k)));
        const __m256 s =
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(px, ax), ux), _mm256_mul_ps(_mm256_sub_ps(y, ay), uy));
        const __m256 t = _mm256_min_ps(vL, _mm256_max_ps(zero, s));
        const __m256 dx = _mm256_sub_ps(px, _mm256_add_ps(ax, _mm256_mul_ps(t, ux)));
        const __m256 dy = _mm256_sub_ps(y, _mm256_add_ps(ay, _mm256_mul_ps(t, uy)));
        const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
        const __m256 r = _mm256_min_ps(vRc, _mm256_max_ps(zero, _mm256_sub_ps(_mm256_sqrt_ps(d2), vR0)));
        const __m256 r2 = _mm256_blendv_ps(_mm256_min_ps(vRc2, d2), _mm256_mul_ps(r, r), vFond);
        const __m256 dessus =
            _mm256_and_ps(_mm256_cmp_ps(marge, zero, _CMP_GT_OQ),
                          _mm256_cmp_ps(_mm256_sub_ps(vRc2, r2), _mm256_mul_ps(marge, marge), _CMP_LT_OQ));
        bits |= uint32_t(_mm256_movemask_ps(_mm256_andnot_ps(dessus, prise))) << k;
    }
    return bits;
}
#endif

template <int Genre>
void Hauteurs(const ZBCoupePreparee& f, const ZBTuile* brut, uint32_t rangees, ZBTravailCoupe& w)
{
    const ZBMouvementExact& m = f.mouvement;
    const int y0 = brut->y0, x0 = brut->x0, x1 = brut->x1;
    if (f.loi == ZB_LOI_CUBIQUE)
        HauteursRangees<Genre, ZB_LOI_CUBIQUE>(m, f.lm, y0, x0, x1, rangees, w.debutX, w.finX, w.rang, w.bas, w.haut,
                                               w.cosinus, w.ombres);
    else if (f.loi == ZB_LOI_LINEAIRE)
        HauteursRangees<Genre, ZB_LOI_LINEAIRE>(m, f.lm, y0, x0, x1, rangees, w.debutX, w.finX, w.rang, w.bas, w.haut,
                                                w.cosinus, w.ombres);
    else
        HauteursRangees<Genre, ZB_LOI_AUTRE>(m, f.lm, y0, x0, x1, rangees, w.debutX, w.finX, w.rang, w.bas, w.haut,
                                             w.cosinus, w.ombres);
}

// The heights of the rows rangees of a tile (HauteursRangees), for the move's shape.
void HauteursTuile(const ZBCoupePreparee& f, const ZBTuile* brut, uint32_t rangees, ZBTravailCoupe& w)
{
    if (f.mouvement.genre == 2)
        Hauteurs<2>(f, brut, rangees, w);
    else if (f.mouvement.genre == 1)
        Hauteurs<1>(f, brut, rangees, w);
    else
        Hauteurs<3>(f, brut, rangees, w);
}

// The rays of a row segment, one bit a ray each. lire: those whose lists must be read, because
// material lies at the ray, the footprint covers it, and its first-face depth does not already
// show the cutter passing at or above the material there. That test on an unknown depth (+inf)
// always reads the ray. abaisse: those of lire whose first face, known, goes down in place to
// the cutter's lower surface, which stays above the next face's bound; their first-face depths
// are written at once, and auMax holds those whose first face was at the row's maximum max.
// plusBas: the least of the lower surface over the n rays, above the tip. Taken four rays at a
// time without branches (the heads and the depths carry a margin past the tile's last cell, the
// heights are written in whole blocks). When the row's material all lies below plusBas the
// choice writes no depth: every ray known passes, and an unknown one is never lowered.
struct ChoixRayons {
    uint32_t lire = 0, abaisse = 0, auMax = 0;
    float plusBas = HORS;
};

#if ZB_AVX2_MANUEL
// The first-face depths a row segment of a tile without depth arrays reads: all unknown.
struct PlafondsInconnus {
    float v[ZB_RAYONS_SEGMENT];
    constexpr PlafondsInconnus() : v{}
    {
        for (float& x : v) x = ZB_PLAFOND_INCONNU;
    }
};
constexpr PlafondsInconnus PLAFONDS_INCONNUS;
#endif

ChoixRayons ChoisitRayons(const int16_t* tetes, float* plafonds, const float* suivantes, const float* bas,
                          const float* haut, int n, float zBas, float plusBas, float tol, float max)
{
    ChoixRayons choix;
#if defined(__SSE2__)
    const __m128 vzBas = _mm_set1_ps(zBas), vPlusBas = _mm_set1_ps(plusBas), vTol = _mm_set1_ps(tol);
    const __m128 vHors = _mm_set1_ps(HORS), vInconnu = _mm_set1_ps(ZB_PLAFOND_INCONNU), vMax = _mm_set1_ps(max);
    // The block's lanes within the n rays: those whose rank lies below the rays left.
    const __m128i rang = _mm_setr_epi32(0, 1, 2, 3), quatre = _mm_set1_epi32(4);
    __m128i restants = _mm_set1_epi32(n);
    __m128 plusBasRayons = vHors;
    for (int i = 0; i < n; i += 4) {
        const __m128 b = _mm_loadu_ps(bas + i);
        const __m128 dedans = _mm_castsi128_ps(_mm_cmplt_epi32(rang, restants));
        restants = _mm_sub_epi32(restants, quatre);
        plusBasRayons = _mm_min_ps(_mm_or_ps(_mm_and_ps(dedans, b), _mm_andnot_ps(dedans, vHors)), plusBasRayons);
        __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tetes + i));
        t = _mm_srai_epi32(_mm_unpacklo_epi16(t, t), 16);
        __m128 passe = _mm_or_ps(_mm_castsi128_ps(_mm_cmplt_epi32(t, _mm_setzero_si128())), _mm_cmpge_ps(b, vHors));
        const __m128 u = plafonds ? _mm_loadu_ps(plafonds + i) : vInconnu;
        const __m128 zb = _mm_add_ps(vzBas, b), zh = _mm_add_ps(vzBas, _mm_loadu_ps(haut + i));
        passe = _mm_or_ps(passe, _mm_cmplt_ps(u, vPlusBas));
        passe =
            _mm_or_ps(passe, _mm_and_ps(_mm_cmpgt_ps(_mm_sub_ps(zh, u), vTol), _mm_cmpge_ps(zb, _mm_sub_ps(u, vTol))));
        const __m128 lus = _mm_andnot_ps(passe, dedans);
        choix.lire |= uint32_t(_mm_movemask_ps(lus)) << i;
        if (!suivantes) continue;
        const __m128 v = _mm_loadu_ps(suivantes + i);
        __m128 abaisse = _mm_and_ps(_mm_cmplt_ps(u, vInconnu), _mm_cmpgt_ps(_mm_sub_ps(zb, v), vTol));
        abaisse = _mm_and_ps(lus, abaisse);
        _mm_storeu_ps(plafonds + i, _mm_or_ps(_mm_and_ps(abaisse, zb), _mm_andnot_ps(abaisse, u)));
        choix.abaisse |= uint32_t(_mm_movemask_ps(abaisse)) << i;
        choix.auMax |= uint32_t(_mm_movemask_ps(_mm_and_ps(abaisse, _mm_cmpge_ps(u, vMax)))) << i;
    }
    plusBasRayons = _mm_min_ps(plusBasRayons, _mm_movehl_ps(plusBasRayons, plusBasRayons));
    plusBasRayons = _mm_min_ss(plusBasRayons, _mm_shuffle_ps(plusBasRayons, plusBasRayons, 1));
    choix.plusBas = _mm_cvtss_f32(plusBasRayons);
#else
    for (int i = 0; i < n; ++i) {
        choix.plusBas = std::min(choix.plusBas, bas[i]);
        if (tetes[i] < 0 || bas[i] >= HORS) continue;
        const float zb = zBas + bas[i], zh = zBas + haut[i];
        const float u = plafonds ? plafonds[i] : ZB_PLAFOND_INCONNU;
        if (u < plusBas || (zh - u > tol && zb >= u - tol)) continue;
        choix.lire |= 1u << i;
        if (!suivantes || !(u < ZB_PLAFOND_INCONNU) || !(zb - suivantes[i] > tol)) continue;
        plafonds[i] = zb;
        choix.abaisse |= 1u << i;
        if (u >= max) choix.auMax |= 1u << i;
    }
#endif
    return choix;
}

#if ZB_AVX2_MANUEL
// The rays tetes[0 .. 7], lower surfaces b and first-face depths u that the choice passes over
// (in the lanes' signs): no material, outside the footprint, the material below the cutter, or
// the cutter's surface at or above the first face; and zb, that surface's depth.
__attribute__((target("avx2"))) inline __m256 PasseRayonsAvx2(const int16_t* tetes, __m256 b, __m256 u,
                                                              const float* haut, __m256 vzBas, __m256 vPlusBas,
                                                              __m256 vTol, __m256 vHors, __m256& zb)
{
    const __m256i t = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tetes)));
    __m256 passe = _mm256_or_ps(_mm256_castsi256_ps(t), _mm256_cmp_ps(b, vHors, _CMP_GE_OQ));
    zb = _mm256_add_ps(vzBas, b);
    const __m256 zh = _mm256_add_ps(vzBas, _mm256_loadu_ps(haut));
    passe = _mm256_or_ps(passe, _mm256_cmp_ps(u, vPlusBas, _CMP_LT_OQ));
    return _mm256_or_ps(passe, _mm256_and_ps(_mm256_cmp_ps(_mm256_sub_ps(zh, u), vTol, _CMP_GT_OQ),
                                             _mm256_cmp_ps(zb, _mm256_sub_ps(u, vTol), _CMP_GE_OQ)));
}

// ChoisitRayons eight rays at a time, for processors with AVX2: the same comparisons lane by
// lane.
__attribute__((target("avx2"))) ChoixRayons ChoisitRayonsAvx2(const int16_t* tetes, float* plafonds,
                                                              const float* suivantes, const float* bas,
                                                              const float* haut, int n, float zBas, float plusBas,
                                                              float tol, float max)
{
    ChoixRayons choix;
    const __m256 vzBas = _mm256_set1_ps(zBas), vPlusBas = _mm256_set1_ps(plusBas), vTol = _mm256_set1_ps(tol);
    const __m256 vHors = _mm256_set1_ps(HORS), vInconnu = _mm256_set1_ps(ZB_PLAFOND_INCONNU);
    const __m256 vMax = _mm256_set1_ps(max);
    // Without depth arrays every first-face depth is unknown; only the masks' signs are read,
    // so a head's own sign (-1 for no material) serves as its mask.
    const float* lus = plafonds ? plafonds : PLAFONDS_INCONNUS.v;
    const __m256i rang = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), huit = _mm256_set1_epi32(8);
    __m256i restants = _mm256_set1_epi32(n);
    __m256 plusBasRayons = vHors;
    for (int i = 0; i < n; i += 8) {
        const __m256 b = _mm256_loadu_ps(bas + i);
        const __m256 dedans = _mm256_castsi256_ps(_mm256_cmpgt_epi32(restants, rang));
        restants = _mm256_sub_epi32(restants, huit);
        plusBasRayons = _mm256_min_ps(_mm256_blendv_ps(vHors, b, dedans), plusBasRayons);
        const __m256 u = _mm256_loadu_ps(lus + i);
        __m256 zb;
        const __m256 passe = PasseRayonsAvx2(tetes + i, b, u, haut + i, vzBas, vPlusBas, vTol, vHors, zb);
        const __m256 lus = _mm256_andnot_ps(passe, dedans);
        choix.lire |= uint32_t(_mm256_movemask_ps(lus)) << i;
        if (!suivantes) continue;
        const __m256 v = _mm256_loadu_ps(suivantes + i);
        __m256 abaisse = _mm256_and_ps(_mm256_cmp_ps(u, vInconnu, _CMP_LT_OQ),
                                       _mm256_cmp_ps(_mm256_sub_ps(zb, v), vTol, _CMP_GT_OQ));
        abaisse = _mm256_and_ps(lus, abaisse);
        _mm256_storeu_ps(plafonds + i, _mm256_blendv_ps(u, zb, abaisse));
        choix.abaisse |= uint32_t(_mm256_movemask_ps(abaisse)) << i;
        choix.auMax |= uint32_t(_mm256_movemask_ps(_mm256_and_ps(abaisse, _mm256_cmp_ps(u, vMax, _CMP_GE_OQ)))) << i;
    }
    __m128 m = _mm_min_ps(_mm256_castps256_ps128(plusBasRayons), _mm256_extractf128_ps(plusBasRayons, 1));
    m = _mm_min_ps(m, _mm_movehl_ps(m, m));
    m = _mm_min_ss(m, _mm_shuffle_ps(m, m, 1));
    choix.plusBas = _mm_cvtss_f32(m);
    return choix;
}

#endif

// Row j's heights as HauteursTuile wrote them.
struct HauteursRangee {
    const float *bas, *haut, *cosinus;
    const int32_t* ombres;
    HauteursRangee(const ZBTravailCoupe& w, int j)
        : bas(w.bas + w.rang[j]), haut(w.haut + w.rang[j]), cosinus(w.cosinus + w.rang[j]), ombres(w.ombres + w.rang[j])
    {
    }
};

// The rays bits of a row segment take as their first face, in place, the face whose first eight
// bytes (identifier, colour, shade, spare) are debut, with each ray's own shade, at the
// first-face depths the choice wrote: what ZBPoseDessus writes, the identifier and colour in one
// store with the face's shade, which the ray's own then replaces (the spare bytes after them take
// the face's; nothing reads them).
inline void PoseRayons(ZBEntree* e, const int16_t* tetes, const float* plafonds, const int32_t* ombres, uint64_t debut,
                       uint32_t bits)
{
    static_assert(offsetof(ZBEntree, couleur) == 4 && offsetof(ZBEntree, ombre) == 5);
    for (uint64_t reste = bits; reste; reste &= reste - 1) {
        const size_t i = size_t(__builtin_ctzll(reste));
        ZBEntree& d = e[tetes[i]];
        std::memcpy(&d, &debut, sizeof debut);
        d.ombre = uint8_t(ombres[i]);
        d.profondeur = plafonds[i];
        d.morceau = 0;
    }
}

// The rays abaisse of a row segment (ChoisitRayons) take the cutter's lower surface as their
// first face, in place, at the first-face depths the choice wrote.
inline void AbaisseRayons(ZBEntree* e, const int16_t* tetes, const float* plafonds, uint32_t abaisse,
                          const ZBCoupePreparee& f, const HauteursRangee& r)
{
    ZBEntree face = f.bas;
    if (f.loi == ZB_LOI_AUTRE) {
        const float zBas = f.mouvement.zBas;
        for (uint32_t bits = abaisse; bits; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            face.profondeur = zBas + r.bas[i];
            face.ombre = f.lumiere.OmbreCosinus(r.cosinus[i]);
            ZBPoseDessus(e[tetes[i]], face);
        }
        return;
    }
    uint64_t debut;
    std::memcpy(&debut, &face, sizeof debut);
    PoseRayons(e, tetes, plafonds, r.ombres, debut, abaisse);
}

#if ZB_AVX2_MANUEL
// The entries q[0 .. 7] of eight rays take the lowered face whose first two words are mot0 and
// mot1 (the shade's byte clear), with the rays' shades and first-face depths, two entries a
// store: the same bytes PoseRayons writes, each entry's next index and last spare byte kept.
__attribute__((target("avx2"))) inline void PoseBlocAvx2(ZBEntree* e, const int32_t* ombres, const float* plafonds,
                                                         __m256i mot0, __m256i mot1)
{
    static_assert(offsetof(ZBEntree, profondeur) == 8 && offsetof(ZBEntree, suivant) == 12 &&
                  offsetof(ZBEntree, morceau) == 14);
    const __m256i zero = _mm256_setzero_si256();
    // The bytes an entry keeps: its next index and its last spare byte.
    const __m256i garde = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, -1, -1, 0, -1);
    // Each entry's first four words (identifier, colour and shade, depth, 0), two entries a
    // vector: the words go by halves of the vectors, which the last step puts in order.
    const __m256i o =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ombres)), _mm256_set1_epi32(0xFF));
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plafonds));
    const __m256i m1 = _mm256_or_si256(mot1, _mm256_slli_epi32(o, 8));
    const __m256i a = _mm256_unpacklo_epi32(mot0, m1), b = _mm256_unpackhi_epi32(mot0, m1);
    const __m256i c = _mm256_unpacklo_epi32(p, zero), d = _mm256_unpackhi_epi32(p, zero);
    const __m256i e04 = _mm256_unpacklo_epi64(a, c), e15 = _mm256_unpackhi_epi64(a, c);
    const __m256i e26 = _mm256_unpacklo_epi64(b, d), e37 = _mm256_unpackhi_epi64(b, d);
    const __m256i paires[4] = {_mm256_permute2x128_si256(e04, e15, 0x20), _mm256_permute2x128_si256(e26, e37, 0x20),
                               _mm256_permute2x128_si256(e04, e15, 0x31), _mm256_permute2x128_si256(e26, e37, 0x31)};
    __m256i* q = reinterpret_cast<__m256i*>(e);
    for (int k = 0; k < 4; ++k)
        _mm256_storeu_si256(q + k, _mm256_blendv_epi8(paires[k], _mm256_loadu_si256(q + k), garde));
}

// AbaisseRayons for processors with AVX2. The leading blocks of eight rays all lowered whose
// first entries follow one another in the tile (as a fresh stock's do) are written two entries a
// store, the same bytes PoseRayons writes, each entry's next index and last spare byte kept as
// they were, and so are two such rays that are all that is left; the other rays one by one.
__attribute__((target("avx2"))) inline void AbaisseRayonsAvx2(ZBEntree* e, const int16_t* tetes, const float* plafonds,
                                                              uint32_t abaisse, const ZBCoupePreparee& f,
                                                              const HauteursRangee& r)
{
    if (f.loi == ZB_LOI_AUTRE || (abaisse & 0xFF) != 0xFF) {
        AbaisseRayons(e, tetes, plafonds, abaisse, f, r);
        return;
    }
    ZBEntree face = f.bas;
    uint64_t debut;
    std::memcpy(&debut, &face, sizeof debut);
    const __m256i rang = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), octet = _mm256_set1_epi32(0xFF);
    const __m256i mot0 = _mm256_set1_epi32(int32_t(uint32_t(debut))), zero = _mm256_setzero_si256();
    const __m256i mot1 = _mm256_set1_epi32(int32_t(uint32_t(debut >> 32) & 0xFFFF00FFu));
    // The bytes an entry keeps: its next index and its last spare byte.
    const __m256i garde = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, -1, -1, 0, -1);
    // The leading blocks of eight rays all lowered whose entries follow one another.
    int i = 0;
    for (; i < 32 && ((abaisse >> i) & 0xFF) == 0xFF; i += 8) {
        const int t0 = tetes[i];
        const __m256i t = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tetes + i)));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(t, _mm256_add_epi32(_mm256_set1_epi32(t0), rang))) != -1) break;
        PoseBlocAvx2(e + t0, r.ombres + i, plafonds + i, mot0, mot1);
    }
    if (i >= 32) return;
    const uint32_t reste = abaisse >> i << i;
    if (reste == 3u << i && tetes[i + 1] == tetes[i] + 1) {
        // The two rays that end a full tile's row (or a row of ten) after its blocks: one store.
        const __m128i o = _mm_and_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r.ombres + i)),
                                        _mm256_castsi256_si128(octet));
        const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(plafonds + i));
        const __m128i m1 = _mm_or_si128(_mm256_castsi256_si128(mot1), _mm_slli_epi32(o, 8));
        const __m128i a = _mm_unpacklo_epi32(_mm256_castsi256_si128(mot0), m1);
        const __m128i c = _mm_unpacklo_epi32(p, _mm256_castsi256_si128(zero));
        const __m256i paire = _mm256_set_m128i(_mm_unpackhi_epi64(a, c), _mm_unpacklo_epi64(a, c));
        __m256i* q = reinterpret_cast<__m256i*>(e + tetes[i]);
        _mm256_storeu_si256(q, _mm256_blendv_epi8(paire, _mm256_loadu_si256(q), garde));
        return;
    }
    PoseRayons(e, tetes, plafonds, r.ombres, debut, reste);
}
#endif

// The rays lire of a row segment read one by one, as CoupeRangee says: each calls for nothing,
// because the cutter's surface passes at or above the material there; for its first face going
// deeper in place (ZBAbaisseDessus), because that surface stays above the next face, which is
// done at once (in dessus, and in auMax when that face was the row's maximum max); or for the
// whole subtraction of the cell, left to the caller (in reste, the first face's depth in w.g0).
// Each ray read has its first-face depth and, when it reads it, its next-face depth written.
template <bool AvecPlafonds>
inline void LitRayons(ZBEntree* e, const int16_t* tetes, float* plafonds, float* suivantes, uint32_t lire,
                      const ZBCoupePreparee& f, ZBTravailCoupe& w, const HauteursRangee& r, float max, uint32_t& dessus,
                      uint32_t& auMax, uint32_t& reste)
{
    const float tol = f.tol, zBas = f.mouvement.zBas, plusBas = zBas - tol;
    const bool autreLoi = f.loi == ZB_LOI_AUTRE;
    const float *bas = r.bas, *haut = r.haut, *cosinus = r.cosinus;
    const int32_t* ombres = r.ombres;
    ZBEntree face = f.bas;
    for (uint32_t bits = lire; bits; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        ZBEntree& d = e[tetes[i]];
        const float g0 = d.profondeur;
        const float zb = zBas + bas[i];
        float plafond = g0;
        if (!(g0 < plusBas || (zBas + haut[i] - g0 > tol && zb >= g0 - tol))) {
            const int s = d.suivant;
            if (s >= 0 && zb - e[s].profondeur > tol) {
                if (AvecPlafonds && suivantes) suivantes[i] = e[s].profondeur;
                face.profondeur = zb;
                face.ombre = autreLoi ? f.lumiere.OmbreCosinus(cosinus[i]) : uint8_t(ombres[i]);
                ZBPoseDessus(d, face);
                plafond = zb;
                dessus |= 1u << i;
                if (g0 >= max) auMax |= 1u << i;
            } else {
                w.g0[i] = g0;
                reste |= 1u << i;
            }
        }
        if constexpr (AvecPlafonds) plafonds[i] = plafond;
    }
}

// Cuts the rays c0 .. c1 of row j of a stock tile, whose heights HauteursTuile found; the rays
// whose faces moved, bit i for ray c0 + i (0 when none did).
// A form of the ray choice: ChoisitRayons, or ChoisitRayonsAvx2.
using ChoixRangee = ChoixRayons (*)(const int16_t*, float*, const float*, const float*, const float*, int, float, float,
                                    float, float);

// A form of the lowering: AbaisseRayons, or AbaisseRayonsAvx2.
using AbaisseRangee = void (*)(ZBEntree*, const int16_t*, const float*, uint32_t, const ZBCoupePreparee&,
                               const HauteursRangee&);

// What the cut of a tile's rows reads for every row, taken once a tile: local copies, which the
// row's stores (entries, depths, shades) cannot change, so that the rows do not load them again.
// Not the entries, which a whole subtraction may move.
struct TuileCoupee {
    int16_t* tetes;
    float *plafonds, *suivantes; // suivantes only with plafonds
    int largeur, x0, xDernier;
    float zBas, tol, plusBas; // nothing of the cutter lies lower than the tip's lowest, plusBas
    const ZBSuiviCoupe* suivi;
    TuileCoupee(ZBTuile* brut, const ZBCoupePreparee& f, const ZBTravailCoupe& w)
        : tetes(brut->tetes), plafonds(brut->plafonds), suivantes(brut->plafonds ? brut->suivantes : nullptr),
          largeur(brut->w), x0(brut->x0), xDernier(brut->x1 - 1), zBas(f.mouvement.zBas), tol(f.tol),
          plusBas(zBas - tol), suivi(w.suivi)
    {
    }
};

// The rest of the cut of row j (CoupeRangee) once its rays are chosen, the row's segment from
// tetes, plafonds and suivantes, the row's maximum max.
template <ZBFormeMaxPlafonds MaxPlafonds, AbaisseRangee Abaisse>
inline __attribute__((always_inline)) uint32_t FinitRangee(ZBTuile* brut, const TuileCoupee& t, int j, int16_t* tetes,
                                                           float* plafonds, float* suivantes, const ChoixRayons& choix,
                                                           float max, const ZBCoupePreparee& f, ZBTravailCoupe& w,
                                                           const HauteursRangee& hauteurs)
{
    const float tol = t.tol, zBas = t.zBas;
    const float *bas = hauteurs.bas, *haut = hauteurs.haut;
    uint32_t dessus = choix.abaisse, auMax = choix.auMax, reste = 0;
    if (dessus) Abaisse(brut->entrees, tetes, plafonds, dessus, f, hauteurs);
    // Fresh material leaves no ray to read once the choice lowered its rays.
    const uint32_t lire = choix.lire & ~choix.abaisse;
    if (lire && plafonds)
        LitRayons<true>(brut->entrees, tetes, plafonds, suivantes, lire, f, w, hauteurs, max, dessus, auMax, reste);
    else if (lire)
        LitRayons<false>(brut->entrees, tetes, plafonds, suivantes, lire, f, w, hauteurs, max, dessus, auMax, reste);
    if (!(dessus | reste)) return 0;
    // What ZBSuiviLigne::Note makes of the faces gone deeper in place.
    ZBSuiviLigne suivi;
    if (dessus) {
        ZBMarqueDessus(brut, f.bas, w.compteRendu);
        suivi.libere = true;
        suivi.dessus = auMax != 0;
    }
    uint32_t changes = dessus;
    if (reste) {
        const bool autreLoi = f.loi == ZB_LOI_AUTRE;
        ZBEntree faces[2] = {f.haut, f.bas};
        for (uint32_t bits = reste; bits; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            int16_t& tete = tetes[i];
            faces[0].profondeur = zBas + haut[i];
            faces[1].profondeur = zBas + bas[i];
            faces[1].ombre = autreLoi ? f.lumiere.OmbreCosinus(hauteurs.cosinus[i]) : uint8_t(hauteurs.ombres[i]);
            const int r = ZBSoustraitCellule(brut, tete, faces, 0, tol, w.compteRendu);
            suivi.Note(r, w.g0[i], max);
            if (r != ZB_CELLULE_INTACTE) changes |= 1u << i;
        }
    }
    return suivi.Resume<ZBMaxDessusForme<MaxPlafonds>>(brut, j) ? changes : 0u;
}

template <ChoixRangee Choisit, ZBFormeMaxPlafonds MaxPlafonds, AbaisseRangee Abaisse>
inline __attribute__((always_inline)) uint32_t CoupeRangee(ZBTuile* brut, const TuileCoupee& t, int j, int c0, int c1,
                                                           const ZBCoupePreparee& f, ZBTravailCoupe& w)
{
    const float tol = t.tol, zBas = t.zBas, plusBas = t.plusBas;
    ZBLigneTuile& rb = brut->lignes[j];
    const int n = c1 - c0 + 1;
    const float max = rb.max;
    const HauteursRangee hauteurs(w, j);
    const float *bas = hauteurs.bas, *haut = hauteurs.haut;
    const int decalage = j * t.largeur + (c0 - t.x0);
    int16_t* tetes = t.tetes + decalage;
    float* plafonds = t.plafonds ? t.plafonds + decalage : nullptr;
    float* suivantes = t.suivantes ? t.suivantes + decalage : nullptr;
    // The first faces that only go deeper are written first, those known from the depth arrays
    // then those read from the lists; the whole subtractions come after, and the marks of the
    // tile are set once for the row.
    const ChoixRayons choix = Choisit(tetes, plafonds, suivantes, bas, haut, n, zBas, plusBas, tol, max);
    // The row's material all lies below the cutter's lowest over these rays.
    if (max < zBas + choix.plusBas - tol) return 0;
    return FinitRangee<MaxPlafonds, Abaisse>(brut, t, j, tetes, plafonds, suivantes, choix, max, f, w, hauteurs);
}

// Tells the cut's caller which rays of row j changed (bit i for ray c0 + i) and between which
// depths their faces moved: from the cutter's lowest over them up to the highest of their
// first faces before the cut (w.g0, +inf when not known), within the row's highest before it.
// A ray loses no face above its first, and a whole subtraction none above the cutter's
// highest; a first face lowered in place (its depth now the cutter's lower surface) went down
// from where it was, even when the cutter's top lies below it.
void RapporteRangee(const ZBTravailCoupe& w, const ZBTuile* brut, int j, int c0, uint32_t changes, float zBas,
                    float avant, float tol)
{
    const float *bas = w.bas + w.rang[j], *haut = w.haut + w.rang[j];
    const float* apres = brut->plafonds ? brut->plafonds + j * brut->w + (c0 - brut->x0) : nullptr;
    float plusBas = HUGE_VALF, plusHaut = -HUGE_VALF;
    for (uint32_t bits = changes; bits; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        plusBas = std::min(plusBas, bas[i]);
        const bool abaisse = !apres || apres[i] == zBas + bas[i];
        plusHaut = std::max(plusHaut, abaisse ? w.g0[i] : std::min(w.g0[i], zBas + haut[i]));
    }
    w.suivi->rangee(w.suivi->contexte, brut, j, c0 + __builtin_ctz(changes), c0 + 31 - __builtin_clz(changes),
                    zBas + plusBas - tol, std::min(avant, plusHaut) + tol);
}

// The first-face depths of rays c0 .. c1 of row j before the cut, for its report: from the
// tile's depth arrays, unknown (+inf) without them. The cut itself writes those of the rays it
// subtracts whole, read from their lists.
void NoteDessusAvant(ZBTravailCoupe& w, const ZBTuile* brut, int j, int c0, int c1)
{
    const int n = c1 - c0 + 1;
    if (n <= 0) return;
    if (brut->plafonds)
        std::memcpy(w.g0, brut->plafonds + j * brut->w + (c0 - brut->x0), sizeof(float) * size_t(n));
    else
        std::fill(w.g0, w.g0 + n, ZB_PLAFOND_INCONNU);
}

#if ZB_AVX2_MANUEL
constexpr int ZB_RAYONS_TUILE = ZB_TAILLE_TUILE * ZB_TAILLE_TUILE;

// The rays of a whole tile, every row cut over the tile's width and its heights right after the
// row before's, chosen as ChoisitRayonsAvx2 chooses each row's but in one loop over the tile,
// each ray with its row's maximum: per ray, a bit of lire, abaisse and auMax, and of
// dessous, the row's maximum lying below the cutter's lower surface there less the tolerance. A
// row's material all lies below the cutter's lowest over it when dessous holds at each of its
// rays: the roundings of that bound keep the order of the heights, so that the bound at the
// least height is the least of the bounds.
struct ChoixTuile {
    // A byte a block of eight rays, and the bytes a row's last word reads past the last block.
    static constexpr int OCTETS = (ZB_RAYONS_TUILE + 7) / 8 + 3;
    uint8_t lire[OCTETS], abaisse[OCTETS], auMax[OCTETS], dessous[OCTETS];
    // The bits of row j.
    static uint32_t Rangee(const uint8_t* octets, int j)
    {
        const int i = j * ZB_TAILLE_TUILE;
        uint32_t v;
        std::memcpy(&v, octets + (i >> 3), sizeof v);
        return (v >> (i & 7)) & ((1u << ZB_TAILLE_TUILE) - 1);
    }
};
static_assert(ZB_TAILLE_TUILE + 7 <= 32);

__attribute__((target("avx2"))) void ChoisitTuileAvx2(const int16_t* tetes, float* plafonds, const float* suivantes,
                                                      const float* bas, const float* haut, const ZBLigneTuile* lignes,
                                                      float zBas, float plusBas, float tol, ChoixTuile& c)
{
    // Each ray's row maximum: a row's three blocks, the last one's lanes past the row the next
    // row's, which that row writes over.
    alignas(32) float maxRayons[ZB_RAYONS_TUILE + 16];
    for (int j = 0; j < ZB_TAILLE_TUILE; ++j) {
        const __m256 max = _mm256_set1_ps(lignes[j].max);
        for (int i = 0; i < ZB_TAILLE_TUILE; i += 8) _mm256_storeu_ps(maxRayons + j * ZB_TAILLE_TUILE + i, max);
    }
    const __m256 vzBas = _mm256_set1_ps(zBas), vPlusBas = _mm256_set1_ps(plusBas), vTol = _mm256_set1_ps(tol);
    const __m256 vHors = _mm256_set1_ps(HORS), vInconnu = _mm256_set1_ps(ZB_PLAFOND_INCONNU);
    for (uint8_t* octets : {c.lire, c.abaisse, c.auMax, c.dessous}) std::memset(octets + ChoixTuile::OCTETS - 3, 0, 3);
    for (int i = 0; i < ZB_RAYONS_TUILE; i += 8) {
        // The last block's lanes past the tile's rays: their bits are never read.
        const __m256 b = _mm256_loadu_ps(bas + i);
        const __m256 u = _mm256_loadu_ps(plafonds + i);
        __m256 zb;
        const __m256 passe = PasseRayonsAvx2(tetes + i, b, u, haut + i, vzBas, vPlusBas, vTol, vHors, zb);
        const __m256 v = _mm256_loadu_ps(suivantes + i);
        __m256 abaisse = _mm256_and_ps(_mm256_cmp_ps(u, vInconnu, _CMP_LT_OQ),
                                       _mm256_cmp_ps(_mm256_sub_ps(zb, v), vTol, _CMP_GT_OQ));
        abaisse = _mm256_andnot_ps(passe, abaisse);
        _mm256_storeu_ps(plafonds + i, _mm256_blendv_ps(u, zb, abaisse));
        const __m256 max = _mm256_loadu_ps(maxRayons + i);
        const int k = i >> 3;
        c.lire[k] = uint8_t(_mm256_movemask_ps(passe) ^ 0xFF);
        c.abaisse[k] = uint8_t(_mm256_movemask_ps(abaisse));
        c.auMax[k] = uint8_t(_mm256_movemask_ps(_mm256_and_ps(abaisse, _mm256_cmp_ps(u, max, _CMP_GE_OQ))));
        c.dessous[k] = uint8_t(_mm256_movemask_ps(_mm256_cmp_ps(max, _mm256_sub_ps(zb, vTol), _CMP_LT_OQ)));
    }
}

// True when the choice lowers every ray of the tile and keeps every row, as fresh material does.
bool AbaisseToute(const ChoixTuile& c)
{
    constexpr int pleins = ZB_RAYONS_TUILE / 8, reste = ZB_RAYONS_TUILE % 8;
    static_assert(pleins % 8 == 0);
    uint64_t toutes = ~uint64_t(0);
    for (int k = 0; k < pleins; k += 8) {
        uint64_t v;
        std::memcpy(&v, c.abaisse + k, sizeof v);
        toutes &= v;
    }
    if (toutes != ~uint64_t(0) || (c.abaisse[pleins] & ((1u << reste) - 1)) != (1u << reste) - 1) return false;
    for (int j = 0; j < ZB_TAILLE_TUILE; ++j)
        if (ChoixTuile::Rangee(c.dessous, j) == (1u << ZB_TAILLE_TUILE) - 1) return false;
    return true;
}

// Every ray of a whole tile lowered in place (AbaisseRayonsAvx2 on each of its rows), its
// shades one row after another, when its first entries follow one another: the blocks of eight
// as AbaisseRayonsAvx2 writes them, the last rays one by one. False, and nothing written, when
// they do not.
__attribute__((target("avx2"))) bool AbaisseTuileAvx2(ZBEntree* e, const int16_t* tetes, const float* plafonds,
                                                      const int32_t* ombres, const ZBCoupePreparee& f)
{
    constexpr int pleins = ZB_RAYONS_TUILE / 8 * 8;
    const int t0 = tetes[0];
    __m256i suite = _mm256_add_epi32(_mm256_set1_epi32(t0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i egales = _mm256_set1_epi32(-1);
    for (int i = 0; i < pleins; i += 8) {
        const __m256i t = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tetes + i)));
        egales = _mm256_and_si256(egales, _mm256_cmpeq_epi32(t, suite));
        suite = _mm256_add_epi32(suite, _mm256_set1_epi32(8));
    }
    bool suivent = _mm256_movemask_epi8(egales) == -1;
    for (int i = pleins; suivent && i < ZB_RAYONS_TUILE; ++i) suivent = tetes[i] == t0 + i;
    if (!suivent) return false;
    ZBEntree face = f.bas;
    uint64_t debut;
    std::memcpy(&debut, &face, sizeof debut);
    const __m256i mot0 = _mm256_set1_epi32(int32_t(uint32_t(debut)));
    const __m256i mot1 = _mm256_set1_epi32(int32_t(uint32_t(debut >> 32) & 0xFFFF00FFu));
    for (int i = 0; i < pleins; i += 8) PoseBlocAvx2(e + t0 + i, ombres + i, plafonds + i, mot0, mot1);
    PoseRayons(e, tetes + pleins, plafonds + pleins, ombres + pleins, debut, (1u << (ZB_RAYONS_TUILE - pleins)) - 1);
    return true;
}
#endif

// Cuts the rows rangees of a stock tile (CoupeRangee), reporting each changed one; true when
// some changed. Written once and compiled for each form of the ray choice and of the row's
// maximum, which it then takes in line instead of calling them for every row. With ParTuile
// (the AVX2 forms), a whole tile without a report has its rays chosen in one loop
// (ChoisitTuileAvx2), then each row cut on from its bits.
template <ChoixRangee Choisit, ZBFormeMaxPlafonds MaxPlafonds, AbaisseRangee Abaisse, bool ParTuile = false>
inline __attribute__((always_inline)) bool CoupeRangees(ZBTuile* brut, uint32_t rangees, const ZBCoupePreparee& f,
                                                        ZBTravailCoupe& w)
{
    bool libere = false;
    const TuileCoupee t(brut, f, w);
#if ZB_AVX2_MANUEL
    if constexpr (ParTuile) {
        bool entiere = !t.suivi && t.suivantes && brut->w == ZB_TAILLE_TUILE && brut->h == ZB_TAILLE_TUILE &&
                       rangees == (1u << ZB_TAILLE_TUILE) - 1;
        for (int j = 0; entiere && j < ZB_TAILLE_TUILE; ++j) entiere = w.debut[j] <= t.x0 && w.fin[j] >= t.xDernier;
        if (entiere) {
            ChoixTuile c;
            ChoisitTuileAvx2(t.tetes, t.plafonds, t.suivantes, w.bas, w.haut, brut->lignes, t.zBas, t.plusBas, t.tol,
                             c);
            // Fresh material: the whole tile's first faces lowered at once.
            if (f.loi != ZB_LOI_AUTRE && AbaisseToute(c) &&
                AbaisseTuileAvx2(brut->entrees, t.tetes, t.plafonds, w.ombres, f)) {
                // What FinitRangee then does for each row: the tile's marks, and the row's maximum
                // found again where a lowered face held it.
                ZBMarqueDessus(brut, f.bas, w.compteRendu);
                for (int j = 0; j < ZB_TAILLE_TUILE; ++j)
                    if (ChoixTuile::Rangee(c.auMax, j)) ZBMaxDessusForme<MaxPlafonds>(brut, j);
                return true;
            }
            for (int j = 0; j < ZB_TAILLE_TUILE; ++j) {
                if (ChoixTuile::Rangee(c.dessous, j) == (1u << ZB_TAILLE_TUILE) - 1) continue;
                ChoixRayons choix;
                choix.lire = ChoixTuile::Rangee(c.lire, j);
                choix.abaisse = ChoixTuile::Rangee(c.abaisse, j);
                choix.auMax = ChoixTuile::Rangee(c.auMax, j);
                const int decalage = j * ZB_TAILLE_TUILE;
                const HauteursRangee hauteurs(w, j);
                if (FinitRangee<MaxPlafonds, Abaisse>(brut, t, j, t.tetes + decalage, t.plafonds + decalage,
                                                      t.suivantes + decalage, choix, brut->lignes[j].max, f, w,
                                                      hauteurs))
                    libere = true;
            }
            return libere;
        }
    }
#endif
    for (; rangees; rangees &= rangees - 1) {
        const int j = __builtin_ctz(rangees);
        const int c0 = std::max(w.debut[j], t.x0), c1 = std::min(w.fin[j], t.xDernier);
        const float avant = brut->lignes[j].max;
        if (t.suivi) NoteDessusAvant(w, brut, j, c0, c1);
        const uint32_t changes = CoupeRangee<Choisit, MaxPlafonds, Abaisse>(brut, t, j, c0, c1, f, w);
        if (!changes) continue;
        libere = true;
        if (t.suivi) RapporteRangee(w, brut, j, c0, changes, t.zBas, avant, t.tol);
    }
    return libere;
}

bool CoupeRangeesSse2(ZBTuile* brut, uint32_t rangees, const ZBCoupePreparee& f, ZBTravailCoupe& w)
{
    return CoupeRangees<ChoisitRayons, ZBMaxPlafonds, AbaisseRayons>(brut, rangees, f, w);
}

#if ZB_AVX2_MANUEL
__attribute__((target("avx2"))) bool CoupeRangeesAvx2(ZBTuile* brut, uint32_t rangees, const ZBCoupePreparee& f,
                                                      ZBTravailCoupe& w)
{
    return CoupeRangees<ChoisitRayonsAvx2, ZBMaxPlafondsAvx2, AbaisseRayonsAvx2, true>(brut, rangees, f, w);
}
#endif

} // namespace

ZBCoupePreparee::ZBCoupePreparee(const ZBEtatNoyau& k, const ZBGrilleTuiles* g, const ZBOutilBalaye* o,
                                 uint32_t identifiantMouvement)
    : mouvement(o->mouvement), lumiere(k.ZBDirectionLumiere, k.ZBLoiOmbrage)
{
    const ZBMouvementExact& m = mouvement;
    tol = 0.001f * g->vue.echelle;
    // The faces the move leaves: its lower surface and the top of the cutter.
    uint32_t masque, marque;
    ZBMasquesFace(k, ZBDrapeauCoupe(k, o->forme.coupeBas), masque, marque);
    bas.identifiant = (identifiantMouvement & masque) | marque;
    ZBMasquesFace(k, ZBDrapeauCoupe(k, o->forme.coupeHaut), masque, marque);
    haut.identifiant = (identifiantMouvement & masque) | marque;
    bas.couleur = haut.couleur = uint8_t(o->couleur);
    bas.suivant = -1;
    haut.suivant = 1;
    // Grid normals meet the light as it is given: ZBOmbre's direction lives in the grid's frame.
    haut.ombre = lumiere.Ombre(0.0f, 0.0f, 1.0f);
    lm = ZBLumiereMouvement{m.ux * lumiere.L[0] + m.uy * lumiere.L[1], m.ux * lumiere.L[1] - m.uy * lumiere.L[0],
                            lumiere.L[2]};
    loi = lumiere.cubique ? ZB_LOI_CUBIQUE : (lumiere.loi ? ZB_LOI_AUTRE : ZB_LOI_LINEAIRE);
    px0 = std::clamp(int(m.xmin / ZB_TAILLE_TUILE), 0, g->tuilesX);
    py0 = std::clamp(int(m.ymin / ZB_TAILLE_TUILE), 0, g->tuilesY);
    px1 = std::clamp(int(m.xmax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesX);
    py1 = std::clamp(int(m.ymax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesY);
}

void ZBCoupeExacteTuiles(ZBGrilleTuiles* g, const ZBCoupePreparee& f, ZBTravailCoupe& w, const ZBRegionTuiles& region)
{
    const ZBMouvementExact& m = f.mouvement;
    const int px0 = std::max(f.px0, region.x0), py0 = std::max(f.py0, region.y0);
    const int px1 = std::min(f.px1, region.x1), py1 = std::min(f.py1, region.y1);
    if (!m.actif || !g->tuiles || px1 <= px0 || py1 <= py0) return;
    const float plusBas = m.zBas - f.tol;         // nothing of the cutter lies lower than the tip's lowest
    const float plusHaut = m.zHaut + m.H + f.tol; // nor higher than the top's highest
    const int xMin = px0 * ZB_TAILLE_TUILE, xMax = std::min(g->nx, px1 * ZB_TAILLE_TUILE) - 1;
    for (int ty = py0; ty < py1; ++ty) {
        // The footprint's rays of each row of the tile row, found once for all its tiles.
        const ZBTuile& premiere = g->tuiles[ty * g->tuilesX];
#if defined(__SSE2__)
        const bool rangee = RangeesEmpreinteTuile(m, premiere.y0, premiere.h, xMin, xMax, w);
#else
        bool rangee = false;
        for (int j = 0; j < ZB_RANGEES_BLOCS; ++j) {
            int xa = 1, xb = 0;
            float lo, hi;
            w.proche[j] = 0.0f;
            if (j < premiere.h && RangeeEmpreinte(m, float(premiere.y0 + j), lo, hi)) {
                w.proche[j] = PlusProcheRangee(m, float(premiere.y0 + j));
                xa = int(std::ceil(std::max(lo, float(xMin))));
                xb = int(std::floor(std::min(hi, float(xMax))));
                rangee = rangee || xa <= xb;
            }
            if (j < ZB_TAILLE_TUILE) {
                w.debut[j] = xa;
                w.fin[j] = xb;
            }
            w.debutX[j] = float(xa);
            w.finX[j] = float(xb);
        }
#endif
        if (!rangee) continue;
        // Each tile's depth lists are walked once, row after row.
        for (int tx = px0; tx < px1; ++tx) {
            ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
            if (brut->nombre <= 0 || !brut->tetes || !brut->lignes || brut->profondeurMax < plusBas ||
                brut->profondeurMin > plusHaut)
                continue;
            if (ZBControlePlafonds && !ZBPlafondsCoherents(brut)) {
                std::fprintf(stderr, "ZBCoupeExacteTuiles: the depth arrays of tile (%d, %d) disagree with its lists\n",
                             int(brut->x0), int(brut->y0));
                std::abort();
            }
            if (PasseAuDessusTuile(m, brut, f.tol)) continue;
#if ZB_AVX2_MANUEL
            const uint32_t rangees = ZBCoupeAvx2 ? RangeesACouperAvx2(m, brut, w, plusBas, plusHaut, f.tol)
                                                 : RangeesACouper(m, brut, w, plusBas, plusHaut, f.tol);
#else
            const uint32_t rangees = RangeesACouper(m, brut, w, plusBas, plusHaut, f.tol);
#endif
            if (!rangees) continue;
            HauteursTuile(f, brut, rangees, w);
#if ZB_AVX2_MANUEL
            const bool libere =
                ZBCoupeAvx2 ? CoupeRangeesAvx2(brut, rangees, f, w) : CoupeRangeesSse2(brut, rangees, f, w);
#else
            const bool libere = CoupeRangeesSse2(brut, rangees, f, w);
#endif
            if (libere && ZBBornesTuile(brut) == 1) ZBLibereTuile(brut);
        }
    }
}

void ZBCoupePreparee::EtendPlage(ZBPlageModifiee* plage) const
{
    if (!plage || px1 <= px0 || py1 <= py0) return;
    plage->x0 = std::min(plage->x0, px0);
    plage->y0 = std::min(plage->y0, py0);
    plage->x1 = std::max(plage->x1, px1);
    plage->y1 = std::max(plage->y1, py1);
}

void ZBCoupeExacte(ZBEtatNoyau& k, ZBGrilleTuiles* g, uint32_t mouvement, ZBOutilBalaye* o, ZBPlageModifiee* plage,
                   const ZBSuiviCoupe* suivi)
{
    if (!o->mouvement.actif || !g->tuiles) return;
    const ZBCoupePreparee coupe(k, g, o, mouvement);
    if (coupe.px1 <= coupe.px0 || coupe.py1 <= coupe.py0) return;
    ZBTravailCoupe& w = ZBTravail(k, 0);
    w.compteRendu = ZBCompteRendu{};
    w.suivi = suivi && suivi->rangee ? suivi : nullptr;
    ZBCoupeExacteTuiles(g, coupe, w, ZBRegionTuiles{});
    w.suivi = nullptr;
    ZBRapporte(k, w.compteRendu);
    coupe.EtendPlage(plage);
}
