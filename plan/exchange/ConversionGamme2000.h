#pragma once
// What an imported plan of the older (2000) format needs beyond its loading: its simulation
// kind corrected, a default light element, and, when the older machine was oriented another
// way, its parts', fixtures', stocks' and position changes' placements turned into this
// version's orientation.
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"
#include "scene/objects/NCMiseEnPosition.h"

class CUser;
class NCGamme;

// The older machine's orientation (`GetTypeMachineOVN6`: 2 reference axis along X, 3 along Z)
// and the rotation that maps it.
struct ConversionOrientation {
    bool active = false;
    int orientation = 0;
    NCMiseEnPosition placement;
    NCVecteur3D axe; // the older revolution axis: (1,0,0) for 2, (0,1,0) for 3
    int indiceAxe = 0;
    // 2 and 3 set the rotation; any other code leaves the conversion off.
    void Prepare(int code);
};

// The simulation kind the older file holds: 5 becomes 4, a kind outside 0 to 4 becomes 1 (the
// loader reads a kind above 5 as 0).
void CorrigeTypeSimulation(NCGamme& plan, const CString& source);
// The first light element (one with an empty name first in the plan when there is none, its
// lights cleared) holds at least two lights: 80 % at 75°/75° and 30 % at 25°/75°.
void AjouteLumieresDefaut(NCGamme& plan);
// Turns the placements of the plan's parts, fixtures and stock whose files are among the
// installed ones (destinations, letter case ignored), and of its position changes. An object
// made only of boxes, revolutions about the older axis and cylinders along it from the origin
// is turned onto Z and saved; any other keeps its shape and its placement takes the inverse
// rotation as well.
void ConvertitOrientation(NCGamme& plan, CUser& utilisateur, const std::vector<CString>& installes,
                          const ConversionOrientation& conversion);
