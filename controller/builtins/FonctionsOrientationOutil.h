#pragma once
// The tool-direction built-ins of the controller language: VECTOANG turns a programmed tool
// direction into the angles of the channel's two rotary axes, ANGTOVEC does the reverse,
// DOMVTCOR checks a three-element vector.
#include "core/geometry/NCVecteur3D.h"
#include "machine/state/NCMachinePosition.h"

class NCMachineMove;
class NCEtatMachine;
class NCEtatCanal;

// What the two computations read of a channel: its running machine, its machine and channel
// states (head, table, principal trihedron), its current position (rotary values in
// degrees) and its two rotary registers.
struct NCOrientationCanal {
    NCMachineMove* machine = nullptr;
    NCEtatMachine* etat = nullptr;
    NCEtatCanal* canal = nullptr;
    const NCMachinePosition* position = nullptr;
    int r1 = -1, r2 = -1;
};

// The angles (degrees, r1's then r2's) that turn the tool along the programmed direction v:
// the number of solutions kept (0, 1 or 2), the one to write first in solutions[0]. Without
// limits (sansLimites) no solution is rejected; with the machine option the computation takes
// every register at 0. travail is the channel's working position. Throws NCMachineException
// when r1 and r2 are not both in the chain from the table to the head.
int CalculeAnglesOutil(const NCOrientationCanal& c, const NCVecteur3D& v, bool sansLimites, bool optionMachine,
                       NCMachinePosition& travail, float solutions[2][2]);
// The programmed tool direction for the angles a1 of r1 and a2 of r2 (degrees).
NCVecteur3D CalculeDirectionOutil(const NCOrientationCanal& c, float a1, float a2, bool optionMachine,
                                  NCMachinePosition& travail);
