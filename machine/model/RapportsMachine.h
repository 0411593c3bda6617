#pragma once
// Text reports of a machine for its user: the register table and the geometry of every head
// relative to every table in a simulation state, and the description of one element with its
// link. Labels come from the message catalogues; lines are formatted in the "C" locale.
#include "platform/mfc/CString.h"

class NCEtat;
class NCLiaison;
class NCMachine;
class NCMachineEntite;

// "axe Reg val" then one line a driven register ("name   register   value"), then, for every
// table and every head, the head's origin and tool axis in the table's frame; CR LF ends
// each line. The positions are those of the state's machine state of this machine (all zero
// when the state has none).
CString RapportRegistres(NCMachine& machine, NCEtat* etat);
// The element's name, identifier, register, channel, parent and link; empty for none.
CString DescriptionEntite(const NCMachineEntite* entite);
// The link's kind and the geometry of that kind; empty for none.
CString DescriptionLiaison(const NCLiaison* liaison);
