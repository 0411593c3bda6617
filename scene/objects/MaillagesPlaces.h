#pragma once
// The collision meshes of a list of scene objects, each with the frame it is exported in:
// a collision object with its own position frame; other objects give none.
#include "geometry/mesh/NCMaillagePlace.h"

class NCObjetGraphique;
template <class T>
class NCListe;

NCMaillagesPlaces MaillagesPlaces(NCListe<NCObjetGraphique*>& objets);
