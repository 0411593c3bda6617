#pragma once
// The developer program's simulate mode: a recalculated plan's simulation element run to its
// end without a window, and what it found printed: the removed volume, per machine, channel,
// tool and program, the alerts and collisions of its journal, and the cycle time.
#include <cstdio>

class NCGammeSelection;

// The settings of the simulate mode: the engine kind (-1: the plan's own element), and how
// long a run may take.
struct ReglagesSimulation {
    int type = -1;
    unsigned int delai = 600000;
};

// Simulates the plan; GAMME_CALCULEE, or GAMME_NON_CALCULEE when the run could not start,
// did not end in time or its journal reports an error.
int SimuleGamme(NCGammeSelection& gamme, const ReglagesSimulation& reglages, FILE* sortie);
