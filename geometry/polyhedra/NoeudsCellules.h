#pragma once
// The nodes of the lists of entities that the local passes build by the thousand (the edges
// and facets around a vertex, a star's vertices) come from a pool of their own: a mesh of a
// million facets makes and frees some millions of them, and the heap's own bookkeeping of so
// many small blocks (twice their size each, and the consolidation of its free lists) cost more
// than the lists' work. The pool hands nodes out of large slabs it keeps for the process's
// life; a freed node goes to the free list of the thread that frees it, and a thread that ends
// gives its free nodes back to a shared reserve.
#include <cstddef>

#include "core/containers/NCNoeudListe.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCSommet;

void* PrendNoeudCellule();
void RendNoeudCellule(void* noeud) noexcept;

// A list node of a pointer, from the pool (all such nodes have the same size).
template <class Noeud, class T>
struct NoeudDuPool : NCLien {
    T* valeur{};
    Noeud* Suivant() const { return static_cast<Noeud*>(suivant); }

    static void* operator new(std::size_t) { return PrendNoeudCellule(); }
    static void operator delete(void* noeud) noexcept { RendNoeudCellule(noeud); }
};

} // namespace NCPolyTool

namespace NCPolyTool {
template <class T>
using NoeudPointeur = NoeudDuPool<NCNoeudListeS<T*>, T>;
} // namespace NCPolyTool

template <>
struct NCNoeudListeS<NCPolyTool::NCSommet*> : NCPolyTool::NoeudPointeur<NCPolyTool::NCSommet> {
};
template <>
struct NCNoeudListeS<NCPolyTool::NCArete*> : NCPolyTool::NoeudPointeur<NCPolyTool::NCArete> {
};
template <>
struct NCNoeudListeS<NCPolyTool::NCFacette*> : NCPolyTool::NoeudPointeur<NCPolyTool::NCFacette> {
};
