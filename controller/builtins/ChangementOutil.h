#pragma once
// The tool change of a channel and the corrections that follow the tool: the cutter-radius
// compensation value and the tool length correction, each recomputed from the current
// assembly, the correctors and the system variables, then recorded.
#include "plan/process/OutilsGamme.h"

class CUlvo;

// Mounts the assembly (none unmounts) on the channel's current head: CHG_TOOL records (a
// second one for a second head), the current assembly, NCOR's pending correctors applied,
// CURPOS refreshed. A missing tool of a number above 0 is reported and listed.
void ExecuteChangementOutil(CUlvo& ulvo, const NCOutilTrouve& outil, int numero);
// While the controller records: mode, type, corrector and value of the radius
// compensation; otherwise no compensation. Then CUTCOM when it changed.
void MetAJourCorrectionRayon(CUlvo& ulvo);
// The length correction from the corrector NCOR[1] and the assembly's gauge; then
// CORR_LONGUEUR when it changed.
void MetAJourCorrectionLongueur(CUlvo& ulvo, bool change);
