#pragma once
// The collision meshes of a list of scene objects, each with the frame it is exported in:
// a collision object with its own position frame, an element of an object set through its
// collision object under its own frame, a set through each of its elements under the set's
// frame; other objects give none.
#include "geometry/mesh/NCMaillagePlace.h"

class NCObjetGraphique;
template <class T>
class NCListe;

NCMaillagesPlaces MaillagesPlaces(NCListe<NCObjetGraphique*>& objets);
