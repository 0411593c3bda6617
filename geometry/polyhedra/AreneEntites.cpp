#include "geometry/polyhedra/AreneEntites.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <new>

namespace NCPolyTool {

namespace AreneEntites {

namespace {

constexpr std::size_t Page = 4096;

std::size_t EnPages(std::size_t octets) { return (octets + Page - 1) / Page * Page; }

// The range's books, under one lock: the free pieces and the pieces handed out, by start.
struct Livres {
    std::mutex verrou;
    std::map<std::uintptr_t, std::size_t> libres;
    std::map<std::uintptr_t, std::size_t> pris;

    // Reserves the range on first use; its first page is never handed out, so that no entity
    // lies at step 0, the null link.
    void Reserve()
    {
        if (debut.load(std::memory_order_relaxed)) return;
        void* p = ::mmap(nullptr, Taille, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
        libres[a + Page] = Taille - Page;
        debut.store(a, std::memory_order_release);
    }
    // Returns a piece to the free ones, merged with its free neighbours.
    void Rend(std::uintptr_t a, std::size_t n)
    {
        auto suivant = libres.lower_bound(a);
        if (suivant != libres.end() && suivant->first == a + n) {
            n += suivant->second;
            suivant = libres.erase(suivant);
        }
        if (suivant != libres.begin()) {
            auto precedent = std::prev(suivant);
            if (precedent->first + precedent->second == a) {
                precedent->second += n;
                return;
            }
        }
        libres[a] = n;
    }
    // The first free piece of n bytes, taken from the books; 0 when none is left.
    std::uintptr_t Prend(std::size_t n)
    {
        for (auto i = libres.begin(); i != libres.end(); ++i) {
            if (i->second < n) continue;
            const std::uintptr_t a = i->first;
            const std::size_t reste = i->second - n;
            libres.erase(i);
            if (reste) libres[a + n] = reste;
            return a;
        }
        return 0;
    }
    // Pages given back to the system and closed again.
    static void Ferme(std::uintptr_t a, std::size_t n)
    {
        void* p = reinterpret_cast<void*>(a);
        ::madvise(p, n, MADV_DONTNEED);
        ::mprotect(p, n, PROT_NONE);
    }
    static bool Ouvre(std::uintptr_t a, std::size_t n)
    {
        return ::mprotect(reinterpret_cast<void*>(a), n, PROT_READ | PROT_WRITE) == 0;
    }
};

Livres& LesLivres()
{
    static Livres livres;
    return livres;
}

} // namespace

void* Alloue(std::size_t octets)
{
    if (!octets) return nullptr;
    const std::size_t n = EnPages(octets);
    Livres& l = LesLivres();
    std::lock_guard<std::mutex> garde(l.verrou);
    l.Reserve();
    const std::uintptr_t a = l.Prend(n);
    if (!a) throw std::bad_alloc();
    if (!Livres::Ouvre(a, n)) {
        l.Rend(a, n);
        throw std::bad_alloc();
    }
    l.pris[a] = n;
    return reinterpret_cast<void*>(a);
}

void Libere(void* stockage)
{
    if (!stockage) return;
    Livres& l = LesLivres();
    std::lock_guard<std::mutex> garde(l.verrou);
    auto i = l.pris.find(reinterpret_cast<std::uintptr_t>(stockage));
    if (i == l.pris.end()) return;
    Livres::Ferme(i->first, i->second);
    l.Rend(i->first, i->second);
    l.pris.erase(i);
}

void* Realloue(void* stockage, std::size_t octets)
{
    if (!stockage) return Alloue(octets);
    if (!octets) {
        Libere(stockage);
        return nullptr;
    }
    const std::size_t n = EnPages(octets);
    Livres& l = LesLivres();
    std::lock_guard<std::mutex> garde(l.verrou);
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(stockage);
    auto i = l.pris.find(a);
    if (i == l.pris.end()) throw std::bad_alloc();
    const std::size_t o = i->second;
    if (n == o) return stockage;
    if (n < o) {
        Livres::Ferme(a + n, o - n);
        l.Rend(a + n, o - n);
        i->second = n;
        return stockage;
    }
    // The pages move to a free piece (a piece grown where it lay would be a second mapping beside
    // the first, which the move of a later growth could not take whole); where the move fails, they
    // are copied.
    const std::uintptr_t b = l.Prend(n);
    if (!b) throw std::bad_alloc();
    void* q = ::mremap(stockage, o, n, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(b));
    if (q == MAP_FAILED) {
        if (!Livres::Ouvre(b, n)) {
            l.Rend(b, n);
            throw std::bad_alloc();
        }
        std::memcpy(reinterpret_cast<void*>(b), stockage, o);
        Livres::Ferme(a, o);
        l.Rend(a, o);
        l.pris.erase(i);
        l.pris[b] = n;
        return reinterpret_cast<void*>(b);
    }
    l.pris.erase(i);
    l.pris[b] = n;
    // The pages left the old addresses unmapped: they are reserved again for the range, unless
    // another mapping took them meanwhile (they are then lost to the range).
    void* r = ::mmap(stockage, o, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    if (r == stockage)
        l.Rend(a, o);
    else if (r != MAP_FAILED)
        ::munmap(r, o);
    return q;
}

} // namespace AreneEntites

void LienHorsArene(const void* p)
{
    std::fprintf(stderr, "a mesh entity link names %p, outside the entities' storage\n", p);
    std::abort();
}

} // namespace NCPolyTool
