#pragma once
// The developer program's simulate mode: a recalculated plan's simulation element run to its
// end without a window, and what it found printed: the removed volume, per machine, channel,
// tool and program, the alerts and collisions of its journal, and the cycle time.
#include <cstdio>

#include "platform/mfc/CString.h"

class NCGammeSelection;

// The settings of the simulate mode: the engine kind (-1: the plan's own element), and how
// long a run may go without reaching a further record (ms).
struct ReglagesSimulation {
    int type = -1;
    unsigned int delai = 600000;
};

// Simulates the plan as the batch run does and prints what the run found and the batch's
// verdict: GAMME_CALCULEE when the plan is simulated, else GAMME_NON_CALCULEE (the run could
// not start, was stopped by a signal, stalled, or its engine failed or stopped early; raison
// says why).
int SimuleGamme(NCGammeSelection& gamme, const ReglagesSimulation& reglages, FILE* sortie, CString& raison);
