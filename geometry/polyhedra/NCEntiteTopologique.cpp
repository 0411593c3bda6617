#include "geometry/polyhedra/NCEntiteTopologique.h"

#include <cstdlib>
#include <new>

#include "geometry/polyhedra/CalculParallele.h"

namespace NCPolyTool {

void* NCEntiteTopologique::operator new[](std::size_t octets)
{
    void* p = std::malloc(octets ? octets : 1);
    if (!p) throw std::bad_alloc();
    constexpr std::size_t Page = 4096, Seuil = std::size_t(16) << 20;
    if (octets < Seuil) return p;
    // One write a page; the constructors then write the whole table over it.
    volatile unsigned char* c = static_cast<unsigned char*>(p);
    const UINT pages = UINT((octets + Page - 1) / Page);
    PourTranches(pages, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) c[std::min(octets - 1, std::size_t(i) * Page)] = 0;
    });
    return p;
}

void NCEntiteTopologique::operator delete[](void* p) noexcept { std::free(p); }

NCEntiteTopologique::NCEntiteTopologique(const NCEntiteTopologique& autre)
    : numero(autre.numero), actif(autre.actif), marque(autre.marque), boites(autre.boites)
{
}

NCEntiteTopologique& NCEntiteTopologique::operator=(const NCEntiteTopologique& autre)
{
    numero = autre.numero;
    actif = autre.actif;
    marque = autre.marque;
    if (this != &autre) boites = autre.boites;
    return *this;
}

void NCEntiteTopologique::Supprime()
{
    actif = 0;
    marque = 0;
    RetireDesBoites();
    NoteEmplacementLibre(*this);
}

void NCEntiteTopologique::Desactive()
{
    actif = 0;
    NoteEmplacementLibre(*this);
}

} // namespace NCPolyTool
