#pragma once
// The multi-cut engine (kind 2): the rapid-cut engine's design in the kit's multi-cut
// session, attached to the scene's window; a tool change also releases the heads' tools.
#include "engines/simulation/NCIterateurSimuRapidCut.h"

class NCIterateurSimuMultiCut : public NCIterateurSimuRapidCut {
public:
    NCIterateurSimuMultiCut(NCGammeSelection* gamme, CGL* scene);
};
