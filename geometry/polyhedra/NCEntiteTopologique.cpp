/*
 * Copying carries an entity's number, marks and cell list but leaves the slot's polyhedron stamp
 * alone; freeing a slot is reported each time, a change only when the entity was active.
 */
#include "geometry/polyhedra/NCEntiteTopologique.h"

namespace NCPolyTool {

NCEntiteTopologique::NCEntiteTopologique(const NCEntiteTopologique& autre)
    : numero(autre.numero), actif(autre.actif), marque(autre.marque), boites(autre.boites)
{
}

NCEntiteTopologique& NCEntiteTopologique::operator=(const NCEntiteTopologique& autre)
{
    numero = autre.numero;
    actif = autre.actif;
    marque = autre.marque;
    // Self-assignment would hand the list to itself as source.
    if (this != &autre) boites = autre.boites;
    return *this;
}

void NCEntiteTopologique::NoteSuppression(const NCEntiteTopologique& entite, bool etaitActif)
{
    NoteEmplacementLibre(entite);
    if (etaitActif) NoteChangementEntite(entite);
}

void NCEntiteTopologique::Desactive()
{
    const bool etaitActif = actif;
    actif = 0;
    NoteEmplacementLibre(*this);
    if (etaitActif) NoteChangementEntite(*this);
}

} // namespace NCPolyTool
