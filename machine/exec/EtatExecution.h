#pragma once
// The work states the executors of a channel replay records into.
class NCEtat;
class NCMachineMove;

// The machines of the current plan (and this running machine at its number when the plan
// does not list it, so an executor works outside a plan run too), their flat tables, and a
// filter with every record kind, no variables in channel copies and the position
// recomputation as asked.
void PrepareEtatExecution(NCEtat& etat, NCMachineMove* machine, bool recalculPosition);
