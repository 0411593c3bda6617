#pragma once
// A row's maximum from the first faces of its cells, in a header so that the closed-form cut
// takes it in line in each of its forms instead of calling ZBMaxDessus and its dispatch for
// every row whose highest face went deeper.
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engines/zbuffer/tiles/ZBTuile.h"

#if ZB_AVX2_MANUEL
#include <immintrin.h>
#endif

// The greatest first-face depth over the w cells of a row with material, from their heads and
// first-face depths (+inf when one is unknown), four cells at a time; the heads and the depths
// carry a margin past the tile's last cell.
inline float ZBMaxPlafonds(const int16_t* tetes, const float* plafonds, int w)
{
#if defined(__SSE2__)
    const __m128i rang = _mm_setr_epi32(0, 1, 2, 3), vw = _mm_set1_epi32(w);
    const __m128 vide = _mm_set1_ps(ZB_VIDE_MAX);
    __m128 m = vide;
    for (int x = 0; x < w; x += 4) {
        __m128i h = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tetes + x));
        h = _mm_srai_epi32(_mm_unpacklo_epi16(h, h), 16);
        const __m128i dedans = _mm_cmplt_epi32(_mm_add_epi32(_mm_set1_epi32(x), rang), vw);
        const __m128 prise = _mm_castsi128_ps(_mm_andnot_si128(_mm_cmplt_epi32(h, _mm_setzero_si128()), dedans));
        m = _mm_max_ps(m, _mm_or_ps(_mm_and_ps(prise, _mm_loadu_ps(plafonds + x)), _mm_andnot_ps(prise, vide)));
    }
    m = _mm_max_ps(m, _mm_movehl_ps(m, m));
    m = _mm_max_ss(m, _mm_shuffle_ps(m, m, 1));
    return _mm_cvtss_f32(m);
#else
    float max = ZB_VIDE_MAX;
    for (int x = 0; x < w; ++x)
        if (tetes[x] >= 0) max = std::max(max, plafonds[x]);
    return max;
#endif
}

#if ZB_AVX2_MANUEL
// ZBMaxPlafonds eight cells at a time, for processors with AVX2. Local to each file, so that
// gcc takes it in line at its one call there, where the caller is built for AVX2 (a default
// caller in between, as ZBMaxDessusForme is before it is taken in line itself, cannot). A cell
// without material, or past the row, takes ZB_VIDE_MAX by the sign of its head (-1), and a
// full tile's row goes in two blocks and a pair with no loop.
__attribute__((target("avx2"))) static inline __m256 ZBPlafondsBloc(const int16_t* tetes, const float* plafonds,
                                                                    __m256i hors)
{
    const __m256i h = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tetes)));
    return _mm256_blendv_ps(_mm256_loadu_ps(plafonds), _mm256_set1_ps(ZB_VIDE_MAX),
                            _mm256_castsi256_ps(_mm256_or_si256(h, hors)));
}

__attribute__((target("avx2"))) static inline float ZBMaxPlafondsAvx2(const int16_t* tetes, const float* plafonds,
                                                                      int w)
{
    __m256 m;
    if (w == ZB_TAILLE_TUILE) {
        static_assert(ZB_TAILLE_TUILE == 18);
        const __m256i zero = _mm256_setzero_si256();
        m = _mm256_max_ps(ZBPlafondsBloc(tetes, plafonds, zero), ZBPlafondsBloc(tetes + 8, plafonds + 8, zero));
        m = _mm256_max_ps(m,
                          ZBPlafondsBloc(tetes + 16, plafonds + 16, _mm256_setr_epi32(0, 0, -1, -1, -1, -1, -1, -1)));
    } else {
        const __m256i rang = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), dernier = _mm256_set1_epi32(w - 1);
        m = _mm256_set1_ps(ZB_VIDE_MAX);
        for (int x = 0; x < w; x += 8)
            m = _mm256_max_ps(
                m, ZBPlafondsBloc(tetes + x, plafonds + x,
                                  _mm256_cmpgt_epi32(_mm256_add_epi32(_mm256_set1_epi32(x), rang), dernier)));
    }
    __m128 r = _mm_max_ps(_mm256_castps256_ps128(m), _mm256_extractf128_ps(m, 1));
    r = _mm_max_ps(r, _mm_movehl_ps(r, r));
    r = _mm_max_ss(r, _mm_shuffle_ps(r, r, 1));
    return _mm_cvtss_f32(r);
}
#endif

// A form of ZBMaxPlafonds: itself, or ZBMaxPlafondsAvx2.
using ZBFormeMaxPlafonds = float (*)(const int16_t*, const float*, int);

// ZBMaxDessus with the given form of the vector loop.
template <ZBFormeMaxPlafonds MaxPlafonds>
inline __attribute__((always_inline)) void ZBMaxDessusForme(ZBTuile* t, int ligne)
{
    ZBLigneTuile& r = t->lignes[ligne];
    const int16_t* tetes = t->tetes + ligne * t->w;
    // From the first-face depths when every cell with material knows its own; a maximum of zero
    // goes through the lists, where the first of +0 and -0 met is kept.
    if (t->plafonds) {
        const float max = MaxPlafonds(tetes, t->plafonds + ligne * t->w, t->w);
        if (max < ZB_PLAFOND_INCONNU && max != 0.0f) {
            r.max = max;
            return;
        }
    }
    float max = ZB_VIDE_MAX;
    for (int x = 0; x < t->w; ++x)
        if (tetes[x] >= 0) max = std::max(max, t->entrees[tetes[x]].profondeur);
    r.max = max;
}
