#pragma once
// The position changes each stock, fixture and part receives during a Z-buffer run, found
// while the scene is built and counted while the run steps; and the frames they give.
#include <vector>

#include "core/geometry/NCRepere3D.h"

namespace NCConsult {
class RecordChgPos;
}

struct NCChgPosElement {
    const NCConsult::RecordChgPos* record = nullptr;
    unsigned int index = 0;
};

struct NCAttributChgPos {
    int type = 0;   // 2 stock, 3 fixture, 4 part
    int numero = 0; // the object's number in the records
    int nombre = 0; // the position changes stepped over so far
    std::vector<NCChgPosElement> changements;
};

typedef std::vector<NCAttributChgPos> NCListeChgPos;

NCAttributChgPos* ChercheChgPos(NCListeChgPos& liste, int type, int numero);
// The entry of the record's object (made when missing), with the record appended.
NCAttributChgPos* AjouteChgPos(NCListeChgPos& liste, const NCConsult::RecordChgPos* record, unsigned int index);
int NombreChgPos(NCListeChgPos& liste, int type, int numero);
// Whether the entry's n-th change (from 1) puts the object elsewhere than the change before it;
// the first change and a number out of the list count as moves.
bool IsDeplacement(const NCAttributChgPos& entree, int n);
// The placement of the entry's first change; the identity without one.
NCRepere3D RepereInitial(const NCAttributChgPos& entree);
NCRepere3D RepereInitialObjet(NCListeChgPos& liste, int type, int numero);
// The placements of the object's changes up to the record index, each applied first, times
// the inverse of the first one; the identity without an entry.
NCRepere3D RepereObjet(NCListeChgPos& liste, int type, int numero, unsigned int index);
