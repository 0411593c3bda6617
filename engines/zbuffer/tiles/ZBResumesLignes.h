#pragma once
// The summaries of four rows of a tile read as vectors, for the loops that take a tile's rows
// four or eight at a time: a summary is three words (flag, min, max), so three loads and a few
// shuffles sort four of them into one vector a field (two of them, the last two rows of a full
// tile's last block, two loads).
#include <cstddef>

#include "engines/zbuffer/tiles/ZBTuile.h"

#if defined(__SSE2__)
#include <emmintrin.h>

static_assert(sizeof(ZBLigneTuile) == 12 && offsetof(ZBLigneTuile, min) == 4 && offsetof(ZBLigneTuile, max) == 8);

// The summaries of the rows l[0 .. 3]: their flags' words (the flag in the low byte, the other
// bytes unread), their minima and their maxima.
inline void ZBResumesLignes4(const ZBLigneTuile* l, __m128& d, __m128& mn, __m128& mx)
{
    const float* f = reinterpret_cast<const float*>(l);
    const __m128 A = _mm_loadu_ps(f), B = _mm_loadu_ps(f + 4), C = _mm_loadu_ps(f + 8);
    const __m128 U = _mm_shuffle_ps(A, B, _MM_SHUFFLE(1, 0, 2, 1)); // min0 max0 min1 max1
    const __m128 V = _mm_shuffle_ps(B, C, _MM_SHUFFLE(2, 2, 3, 3)); // min2 min2 min3 min3
    mn = _mm_shuffle_ps(U, V, _MM_SHUFFLE(2, 0, 2, 0));
    mx = _mm_shuffle_ps(U, C, _MM_SHUFFLE(3, 0, 3, 1));
    const __m128 D01 = _mm_shuffle_ps(A, A, _MM_SHUFFLE(3, 0, 3, 0));
    const __m128 D23 = _mm_shuffle_ps(B, C, _MM_SHUFFLE(1, 1, 2, 2));
    d = _mm_shuffle_ps(D01, D23, _MM_SHUFFLE(2, 0, 1, 0));
}

// The summaries of the rows l[0 .. 1] in the low lanes, as ZBResumesLignes4 sorts them; the
// high lanes 0 (no material).
inline void ZBResumesLignes2(const ZBLigneTuile* l, __m128& d, __m128& mn, __m128& mx)
{
    const float* f = reinterpret_cast<const float*>(l);
    const __m128 A = _mm_loadu_ps(f), B = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(f + 4)));
    const __m128 U = _mm_shuffle_ps(A, B, _MM_SHUFFLE(1, 0, 2, 1)); // min0 max0 min1 max1
    const __m128 zero = _mm_setzero_ps();
    mn = _mm_shuffle_ps(U, zero, _MM_SHUFFLE(0, 0, 2, 0));
    mx = _mm_shuffle_ps(U, zero, _MM_SHUFFLE(0, 0, 3, 1));
    d = _mm_shuffle_ps(A, zero, _MM_SHUFFLE(0, 0, 3, 0));
}
#endif
