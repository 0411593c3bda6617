#pragma once
// Machine computations that serve the solvers and the macro built-ins: an entity's link in
// the base frame at a position, and the two rotary-axis angles that bring a head's tool axis
// onto a wanted direction relative to a table.
#include "core/geometry/NCVecteur3D.h"
#include "machine/model/NCLiaison.h"

class NCMachine;
class NCMachineEntite;
class NCMachinePosition;

// A copy of the entity's link carried to where it is at the position, in the frame of the
// machine's base link.
NCLiaison CreeLiaisonPlacee(NCMachine& machine, NCMachinePosition& position, NCMachineEntite* entite);

// The angle pairs (a1, b1) and (a2, b2) of registers A and B that turn the tool axis of head
// `tete` onto the wanted axis in the frame of table `table`; nombre: 0 (also for a chain from
// the table to the head that is not valid), 1 or 2. Throws NCMachineException(1) when A and B
// are not both rotary axes of that chain, NCMachineException(2) for a singular table frame.
void AnglesDeuxAxesRotatifs(NCMachine& machine, NCMachinePosition& position, int tete, int table, int registreA,
                            int registreB, const NCVecteur3D& axeVoulu, float& a1, float& b1, float& a2, float& b2,
                            int& nombre);
