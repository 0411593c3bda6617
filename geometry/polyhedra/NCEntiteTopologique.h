#pragma once

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/CellulesEntite.h"
#include "geometry/polyhedra/NoeudsCellules.h"
#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

class NCBox;
class NCPolyedre;

// Common part of the mesh entities (vertices, edges, facets): table number, deletion
// mark, work mark and the grid cells that list the entity. Entities live by value in
// the tables of their polyhedron and point at each other without owning. No virtual
// function: a million-facet repair holds several million entities, and a virtual table's
// pointer each would cost 8 bytes; each kind's Supprime and RetireDesBoites are its own, and
// where an entity of either kind is handed over its kind comes with it (NCFacette::Intersection).
class NCEntiteTopologique {
public:
    int numero = 0;
    BYTE actif = 1;
    BYTE marque = 0;
    // The number of the polyhedron whose table holds the entity (NCPolyedre::GetNumero),
    // stamped by that polyhedron on its slots; 0 for an entity outside any table. It
    // belongs to the slot: a copy does not take it, and an assignment keeps the slot's own.
    // Held in the padding after the marks, so that entities do not grow.
    unsigned short numeroPolyedre = 0;
    CellulesEntite boites;

    NCEntiteTopologique() = default;
    NCEntiteTopologique(const NCEntiteTopologique& autre);
    NCEntiteTopologique& operator=(const NCEntiteTopologique& autre);

    // Forgets the cells without touching them: for a grid that emptied its lists itself.
    void OublieBoites() { boites.Vide(); }
    // Marks the slot free without clearing its links or cells (a slot held in reserve).
    void Desactive();

protected:
    ~NCEntiteTopologique() = default;
    // The deletion of each kind (its Supprime): marks the entity deleted, takes it out of its
    // cells by the kind's own RetireDesBoites, and tells the polyhedron.
    template <class T>
    static void SupprimeEntite(T& entite)
    {
        const bool etaitActif = entite.actif;
        entite.actif = 0;
        entite.marque = 0;
        entite.RetireDesBoites();
        NoteSuppression(entite, etaitActif);
    }

private:
    static void NoteSuppression(const NCEntiteTopologique& entite, bool etaitActif);
};

// Tells the polyhedron whose table holds the entity that its slot became free, so that
// the next creation of its kind finds it (defined with the polyhedron).
void NoteEmplacementLibre(const NCEntiteTopologique& entite);
// Tells the polyhedron whose table holds the entity that the entity was deleted or
// deactivated, or its links changed (defined with the polyhedron).
void NoteChangementEntite(const NCEntiteTopologique& entite);
// Tells the polyhedron whose table holds the entity, while it follows its border
// edges, that the entity was created, deleted or retyped (defined with the polyhedron).
void NoteEntiteModifiee(const NCEntiteTopologique* entite);

} // namespace NCPolyTool
