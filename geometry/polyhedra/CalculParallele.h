#pragma once
// Work spread over threads where the pieces are independent and the result does not depend
// on how they are cut: each thread takes one range of indices. The number of threads is the
// machine's (at most 8, or FilsCalculLarge for PourTranchesLarges), or ORVANIX_THREADS when set
// (1: everything on the calling thread).
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// The cap of PourTranchesLarges.
constexpr int FilsCalculLarge = 12;

int NombreFilsCalcul();
int NombreFilsCalculLarge();

// Runs tache(contexte, k) for each k of [0, n) on n threads kept from one call to the next, the
// calling thread waiting: starting and joining a thread costs tens of microseconds, and a mesh
// repair makes more than a thousand calls of the helpers below. False, with nothing run, when
// the kept threads are lent to another call (another thread's, or one made from inside a part)
// or cannot be had; the helpers then start threads of their own.
bool SurFilsGardes(int n, void (*tache)(void*, int), void* contexte);

template <class F>
bool SurFilsGardes(int n, F& f)
{
    return SurFilsGardes(
        n, [](void* c, int k) { (*static_cast<F*>(c))(k); }, &f);
}

// Calls f(debut, fin) on consecutive ranges covering [0, n), on at most filsMax threads; below
// some tens of thousands of items, once on the calling thread, where starting threads would
// cost more than it gains.
template <class F>
void PourTranches(UINT n, F f, int filsMax = NombreFilsCalcul())
{
    const UINT parFil = 16384;
    const int fils = std::min<int>(filsMax, int((n + parFil - 1) / parFil));
    if (fils <= 1) {
        f(UINT(0), n);
        return;
    }
    const UINT pas = (n + UINT(fils) - 1) / UINT(fils);
    // Every range runs on a thread of its own while the calling thread waits: a range worked on
    // the calling thread wrote its locals into the frame whose variables the other threads read
    // through f's references, and those cache lines went back and forth (the normals' corner walk
    // ran slower on four threads than on one). The ranges whose thread could not start run on
    // the calling thread.
    auto tranche = [&](int k) {
        const UINT debut = UINT(k) * pas, fin = std::min(n, debut + pas);
        if (debut < fin) f(debut, fin);
    };
    if (SurFilsGardes(fils, tranche)) return;
    std::vector<std::thread> travail;
    int lances = 0;
    try {
        travail.reserve(size_t(fils));
        for (; lances < fils; ++lances) {
            const UINT debut = UINT(lances) * pas, fin = std::min(n, debut + pas);
            if (debut < fin) travail.emplace_back([=, &f] { f(debut, fin); });
        }
    } catch (const std::exception&) {
    }
    for (int k = lances; k < fils; ++k) {
        const UINT debut = UINT(k) * pas, fin = std::min(n, debut + pas);
        if (debut < fin) f(debut, fin);
    }
    for (std::thread& t : travail) t.join();
}

// PourTranches for work that goes on gaining past eight threads: work of its own on each thread,
// read from memory shared by all and written to places of its own.
template <class F>
void PourTranchesLarges(UINT n, F f)
{
    PourTranches(n, f, NombreFilsCalculLarge());
}

// Calls f(debut, fin) on consecutive pieces of at most `morceau` indices covering [0, n), each
// taken in turn by the first of at most filsMax threads to be free: for work whose cost varies
// along the indices (a dense corner of a mesh) or when other processes hold cores, where one
// fixed range a thread leaves the step waiting for the slowest. No more threads start than
// there are pieces; a single piece runs on the calling thread.
template <class F>
void PourMorceaux(UINT n, UINT morceau, F f, int filsMax = NombreFilsCalculLarge())
{
    morceau = std::max(morceau, UINT(1));
    const UINT pieces = n / morceau + (n % morceau != 0);
    const int fils = std::min<int>(filsMax, int(std::min<UINT>(pieces, 1u << 16)));
    if (fils <= 1) {
        if (n > 0) f(UINT(0), n);
        return;
    }
    // The counter has a cache line of its own: the threads write it at every piece.
    struct alignas(64) Compteur {
        std::atomic<unsigned long long> suivant{0};
    } compteur;
    auto travaille = [&compteur, &f, n, morceau] {
        for (;;) {
            const unsigned long long debut = compteur.suivant.fetch_add(morceau, std::memory_order_relaxed);
            if (debut >= n) return;
            f(UINT(debut), UINT(debut) + std::min(morceau, n - UINT(debut)));
        }
    };
    // As in PourTranches, the calling thread only waits; if no thread starts, it works alone.
    auto part = [&](int) { travaille(); };
    if (SurFilsGardes(fils, part)) return;
    std::vector<std::thread> travail;
    try {
        travail.reserve(size_t(fils));
        for (int k = 0; k < fils; ++k) travail.emplace_back(travaille);
    } catch (const std::exception&) {
    }
    if (travail.empty()) travaille();
    for (std::thread& t : travail) t.join();
}

// f(cell) for every cell of a grid (NCBox3), the cells shared out over several threads: for work
// that touches each cell's own lists only.
template <class Grille, class F>
void PourCellules(Grille& grille, F f)
{
    if (!grille.grille) return;
    const UINT parPlan = UINT(grille.ny) * UINT(grille.nz);
    PourMorceaux(UINT(grille.nx) * parPlan, 4096, [&](UINT debut, UINT fin) {
        for (UINT c = debut; c < fin; ++c)
            f(grille.Cellule(int(c / parPlan), int(c % parPlan / UINT(grille.nz)), int(c % UINT(grille.nz))));
    });
}

// Calls f(k) for each k of [0, n), part k on a thread of its own: for work already cut into parts of similar size.
template <class F>
void PourParts(int n, F f)
{
    if (n == 1) {
        f(0);
        return;
    }
    // As in PourTranches, the calling thread only waits.
    if (n > 1 && SurFilsGardes(n, f)) return;
    std::vector<std::thread> travail;
    int lances = 0;
    try {
        travail.reserve(size_t(std::max(n, 0)));
        for (; lances < n; ++lances) travail.emplace_back([=, &f] { f(lances); });
    } catch (const std::exception&) {
    }
    for (int k = lances; k < n; ++k) f(k);
    for (std::thread& t : travail) t.join();
}

// Numbers the indices of [0, n) where garde(i) holds, from 0 in index order, on several
// threads (a count a part, then each part's numbers): numeros[i] gets the number of such an
// index, the others are left as they are. Returns how many were numbered.
template <class Garde>
UINT NumeroteSi(size_t n, Garde garde, int* numeros)
{
    const int parts = n < 65536 ? 1 : std::max(1, NombreFilsCalcul());
    const size_t pas = (n + size_t(parts) - 1) / size_t(parts);
    std::vector<UINT> debuts(size_t(parts) + 1, 0);
    PourParts(parts, [&](int p) {
        UINT compte = 0;
        for (size_t i = size_t(p) * pas; i < std::min(n, size_t(p + 1) * pas); ++i) compte += garde(i) ? 1 : 0;
        debuts[size_t(p) + 1] = compte;
    });
    for (size_t p = 0; p < size_t(parts); ++p) debuts[p + 1] += debuts[p];
    PourParts(parts, [&](int p) {
        int k = int(debuts[size_t(p)]);
        for (size_t i = size_t(p) * pas; i < std::min(n, size_t(p + 1) * pas); ++i)
            if (garde(i)) numeros[i] = k++;
    });
    return debuts[size_t(parts)];
}

// The indices below n for which garde(i) is true, in order: garde runs on several threads
// (PourTranches), each on a range of its own.
template <class Garde>
std::vector<UINT> IndicesRetenus(UINT n, Garde garde)
{
    std::mutex verrou;
    std::vector<std::pair<UINT, std::vector<UINT>>> tranches;
    PourTranches(n, [&](UINT debut, UINT fin) {
        std::vector<UINT> liste;
        for (UINT i = debut; i < fin; ++i)
            if (garde(i)) liste.push_back(i);
        std::lock_guard<std::mutex> tenu(verrou);
        tranches.emplace_back(debut, std::move(liste));
    });
    std::sort(tranches.begin(), tranches.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<UINT> tout;
    for (const auto& t : tranches) tout.insert(tout.end(), t.second.begin(), t.second.end());
    return tout;
}

} // namespace NCPolyTool
