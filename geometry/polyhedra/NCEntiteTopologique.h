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
// the tables of their polyhedron and point at each other without owning.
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

    // Marks the entity deleted and takes it out of its cells.
    virtual void Supprime();
    // Takes the entity out of every cell of its list and empties the list.
    virtual void RetireDesBoites() = 0;
    virtual ~NCEntiteTopologique() = default;

    // Forgets the cells without touching them: for a grid that emptied its lists itself.
    void OublieBoites() { boites.Vide(); }
    // Marks the slot free without clearing its links or cells (a slot held in reserve).
    void Desactive();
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
