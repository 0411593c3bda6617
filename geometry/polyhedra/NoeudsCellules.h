#pragma once
// The nodes of the cell lists of the mesh entities come from a pool of their own: a mesh of a
// million facets makes and frees some millions of them, one or two an entity, and the heap's
// own bookkeeping of so many small blocks (twice their size each, and the consolidation of
// its free lists) cost more than the lists' work. The pool hands nodes out of large slabs it
// keeps for the process's life; a freed node goes to the free list of the thread that frees
// it, and a thread that ends gives its free nodes back to a shared reserve.
#include <cstddef>

#include "core/containers/NCNoeudListe.h"

namespace NCPolyTool {

class NCBox;

void* PrendNoeudCellule();
void RendNoeudCellule(void* noeud) noexcept;

} // namespace NCPolyTool

template <>
struct NCNoeudListeS<NCPolyTool::NCBox*> : NCLien {
    NCPolyTool::NCBox* valeur{};
    NCNoeudListeS* Suivant() const { return static_cast<NCNoeudListeS*>(suivant); }

    static void* operator new(std::size_t) { return NCPolyTool::PrendNoeudCellule(); }
    static void operator delete(void* noeud) noexcept { NCPolyTool::RendNoeudCellule(noeud); }
};
