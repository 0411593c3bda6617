#pragma once
// Points of equal positions found on several threads: each point takes the first point (the
// lowest index) of its class, through an open table of the positions whose slots hold the
// first index met so far and are lowered as lower ones come. Which thread takes which index
// changes no answer.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/TamponsEtapes.h"

namespace NCPolyTool {

// A hash of three 64-bit keys.
inline uint64_t MelangeCles(int64_t x, int64_t y, int64_t z)
{
    uint64_t h = uint64_t(x) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(y) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
    h ^= uint64_t(z) * 0x165667B19E3779F9ull + (h >> 31);
    return h ^ (h >> 32);
}

// The smallest power of two, at least 64, above n.
inline size_t TailleTablePositions(size_t n)
{
    size_t t = 64;
    while (t < n + 1) t *= 2;
    return t;
}

// For every index c below n that garde(c) keeps (n below 2^31), premiers[c] gets the lowest kept
// index whose position (three 4-byte values) is the same bit for bit; the other indices are left
// as they are. The work goes in pieces of `morceau` indices; the table and the slots found come
// from the store. Returns the number of classes (the indices that are their own first).
template <class Position, class Garde>
size_t PremiersEgaux(size_t n, const Position* positions, Garde garde, int* premiers, TamponsEtapes& tampons,
                     UINT morceau)
{
    static_assert(sizeof(Position) == 12 && std::is_trivially_copyable_v<Position>);
    auto hache = [](const Position& p) {
        uint32_t b[3];
        std::memcpy(b, &p, sizeof b);
        return MelangeCles(int64_t(b[0]), int64_t(b[1]), int64_t(b[2]));
    };
    auto egales = [](const Position& a, const Position& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const size_t masque = TailleTablePositions(n) - 1;
    const TamponsEtapes::Tampon<int> cases = tampons.Prend<int>(masque + 1);
    PourMorceaux(UINT(masque + 1), morceau,
                 [&](UINT debut, UINT fin) { std::fill(cases.get() + debut, cases.get() + fin, 0); });
    const TamponsEtapes::Tampon<uint32_t> places = tampons.Prend<uint32_t>(n);
    PourMorceaux(UINT(n), morceau, [&](UINT debut, UINT fin) {
        for (size_t c = debut; c < fin; ++c) {
            if (!garde(c)) continue;
            const Position& p = positions[c];
            size_t i = size_t(hache(p)) & masque;
            for (;;) {
                std::atomic_ref<int> k(cases[i]);
                int r = k.load(std::memory_order_relaxed);
                if (r == 0) {
                    if (k.compare_exchange_weak(r, int(c) + 1, std::memory_order_relaxed)) break;
                    continue;
                }
                if (egales(positions[size_t(r - 1)], p)) {
                    while (int(c) + 1 < r && !k.compare_exchange_weak(r, int(c) + 1, std::memory_order_relaxed)) {}
                    break;
                }
                i = (i + 1) & masque;
            }
            places[c] = uint32_t(i);
        }
    });
    std::atomic<size_t> classes{0};
    PourMorceaux(UINT(n), morceau, [&](UINT debut, UINT fin) {
        size_t k = 0;
        for (size_t c = debut; c < fin; ++c) {
            if (!garde(c)) continue;
            premiers[c] = std::atomic_ref<int>(cases[places[c]]).load(std::memory_order_relaxed) - 1;
            k += premiers[c] == int(c) ? 1 : 0;
        }
        classes.fetch_add(k, std::memory_order_relaxed);
    });
    return classes.load();
}

} // namespace NCPolyTool
