#include "geometry/models/entities/NCModelEntite.h"

#include "scene/objects/NCObjetCol.h"

void NCModelEntite::Lit(FILE*, unsigned char, int) {}

void NCModelEntite::ConstruitFilaire(NCObjetCol*, float) {}

void NCModelEntite::AjouteFacettes(NCCollisionConstruct*, float) {}

void NCModelEntite::Facettise(NCObjetCol* objet, float tolerance, int)
{
    if (!objet) return;
    AjouteFacettes(objet->AjouterCollisionConstruct(), tolerance);
}

const float* NCModelEntite::SetBornes(const float*) { return nullptr; }

void NCModelEntite::AjusteBornes(int) {}

void NCModelEntite::ConstruitContours(NCObjetCol*, float) {}
