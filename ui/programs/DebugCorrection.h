#pragma once
// The program views' radius-compensation debug mode of the current plan: while it is on, a
// click on a later line, the last-line command and the next-block step replay the records
// from the plan's position to the target instead of jumping there, so that the views follow
// the compensated path record by record.
#include "machine/records/Indice.h"

class NCGammeSelection;

bool IsDebugCorrection();
// The running simulation is asked to pause, then the mode is switched; nothing without a plan.
void BasculeDebugCorrection();
// In the mode and without a simulation thread: the plan's position becomes the start of the
// step settings' range and the target its end; when the target lies after the start, the
// active document starts or resumes the simulation and true is returned. False: the caller
// moves the plan itself.
bool RejoueJusqua(NCGammeSelection& gamme, const NCConsult::Indice& cible);
