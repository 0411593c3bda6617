#include "geometry/polyhedra/NoeudsCellules.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace NCPolyTool {

namespace {

using Noeud = NCNoeudListeS<NCSommet*>;
static_assert(sizeof(Noeud) == 2 * sizeof(void*));
// The slabs serve the nodes of every pointer list of the pool alike.
static_assert(sizeof(NCNoeudListeS<NCArete*>) == sizeof(Noeud) && sizeof(NCNoeudListeS<NCFacette*>) == sizeof(Noeud));

constexpr std::size_t NoeudsParBloc = 4096;

// The slabs (never freed: a node may be in use anywhere) and the free nodes of ended threads.
struct Reserve {
    std::mutex verrou;
    std::vector<void*> blocs;
    NCLien* libres = nullptr;
};

Reserve& LaReserve()
{
    static Reserve* reserve = new Reserve;
    return *reserve;
}

struct Libres {
    NCLien* premier = nullptr;
    ~Libres()
    {
        if (!premier) return;
        NCLien* dernier = premier;
        while (dernier->suivant) dernier = dernier->suivant;
        Reserve& r = LaReserve();
        const std::lock_guard<std::mutex> garde(r.verrou);
        dernier->suivant = r.libres;
        r.libres = premier;
        premier = nullptr;
    }
};

thread_local Libres libres;

// Refills the thread's free list: the reserve's nodes, else a new slab.
void Remplit()
{
    Reserve& r = LaReserve();
    const std::lock_guard<std::mutex> garde(r.verrou);
    if (r.libres) {
        libres.premier = r.libres;
        r.libres = nullptr;
        return;
    }
    auto* bloc = static_cast<Noeud*>(std::malloc(NoeudsParBloc * sizeof(Noeud)));
    if (!bloc) throw std::bad_alloc();
    r.blocs.push_back(bloc);
    NCLien* suite = nullptr;
    for (std::size_t i = NoeudsParBloc; i-- > 0;) {
        NCLien* n = static_cast<NCLien*>(static_cast<void*>(&bloc[i]));
        n->suivant = suite;
        suite = n;
    }
    libres.premier = suite;
}

} // namespace

void* PrendNoeudCellule()
{
    if (!libres.premier) Remplit();
    NCLien* n = libres.premier;
    libres.premier = n->suivant;
    return n;
}

void RendNoeudCellule(void* noeud) noexcept
{
    if (!noeud) return;
    NCLien* n = static_cast<NCLien*>(noeud);
    n->suivant = libres.premier;
    libres.premier = n;
}

} // namespace NCPolyTool
