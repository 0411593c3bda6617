#pragma once
// The work states the executors of a channel replay records into.
#include "machine/records/Record.h"

class NCEtat;
class NCMachineMove;

// The machines of the current plan (and this running machine at its number when the plan
// does not list it, so an executor works outside a plan run too), their flat tables, and a
// filter with every record kind, no variables in channel copies and the position
// recomputation as asked.
void PrepareEtatExecution(NCEtat& etat, NCMachineMove* machine, bool recalculPosition);
// The record's replay writes only a state's positions and its channel's fields other than
// the cutter-radius compensation, and nothing shared with other states: motions and
// registers, feeds, dwells, spindle speeds, comments, phases, calls and returns, sequence
// numbers, main lines, markers and tags.
inline bool IsRejeuLocal(const NCConsult::Record* r)
{
    switch (r->GetType()) {
    case NCConsult::MOUVEMENT:
    case NCConsult::MOUVEMENT_GLOBAL:
    case NCConsult::REGISTRE:
    case NCConsult::CIRCULAIRE:
    case NCConsult::GROUPE:
    case NCConsult::RESET_POSITION:
    case NCConsult::PASSANT:
    case NCConsult::FEEDRAT:
    case NCConsult::TEMPO:
    case NCConsult::SPINDL:
    case NCConsult::COMMENT:
    case NCConsult::PHASE:
    case NCConsult::PROG_CALL:
    case NCConsult::PROG_RET:
    case NCConsult::NUM_SEQUENCE:
    case NCConsult::MAIN_LIGNE:
    case NCConsult::BALISE:
    case NCConsult::TAG_ERREUR: return true;
    default: return false;
    }
}
