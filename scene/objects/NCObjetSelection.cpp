/*
 * Copies a pickable object together with its identifier, and recognises a point marker by its
 * runtime type.
 */
#include "scene/objects/NCObjetSelection.h"

#include "scene/objects/NCObjetPoint.h"

NCObjetSelection& NCObjetSelection::operator=(const NCObjetSelection& autre)
{
    if (&autre == this) return *this;
    NCObjet::operator=(autre);
    m_nIdentifiant = autre.m_nIdentifiant;
    return *this;
}

bool NCObjetSelection::IsPoint() const { return dynamic_cast<const NCObjetPoint*>(this) != nullptr; }
