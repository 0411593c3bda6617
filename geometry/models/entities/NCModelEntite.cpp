/*
 * Supplies the default behaviour of an entity: empty operations that concrete classes override,
 * plus a shared route to facets.
 */
#include "geometry/models/entities/NCModelEntite.h"

#include "geometry/mesh/NCMaillageCol.h"

void NCModelEntite::Lit(NCLectureEntites&, int) {}

void NCModelEntite::ConstruitFilaire(NCMaillageCol*, float) {}

void NCModelEntite::AjouteFacettes(NCCollisionConstruct*, float) {}

void NCModelEntite::Facettise(NCMaillageCol* objet, float tolerance, int)
{
    if (!objet) return;
    // The record is requested before any facet is known, so an entity that emits none still leaves
    // an empty record.
    AjouteFacettes(objet->AjouterCollisionConstruct(), tolerance);
}

const float* NCModelEntite::SetBornes(const float*) { return nullptr; }

void NCModelEntite::AjusteBornes(int) {}

void NCModelEntite::ConstruitContours(NCMaillageCol*, float) {}
