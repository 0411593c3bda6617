#pragma once
// A recalculated plan simulated to its end without a window, and the verdict on it that the
// batch run and the developer program share, so that both judge a plan alike: a plan is
// simulated only when its engine ran to the end of the plan without an error; anything else
// (the thread not started, the run interrupted, stalled, failed or stopped early) is a
// failure with its reason. The caller never gets control back while the run's thread still
// uses the frame or the plan.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class NCCadreSansFenetre;
class NCGamme;
class NCGammeSelection;
class NCIterateurSimu;
class NCMachineMove;

struct ReglagesSimulationSansFenetre {
    // How long the run may go without reaching a further record, in milliseconds: a long
    // program runs as long as it advances.
    DWORD delai = 600000;
    // How long the stop of the run is waited for before it is waited for to its end, said.
    DWORD delaiArret = 30000;
    // Asked again and again: true stops the run at its next step.
    std::function<bool()> interruption;
    // Let through again and again while the run goes on (a window's message pump).
    std::function<void()> pompe;
    // Given the engine of a run that reached the end of the plan without an error, before
    // the run is stopped: what it machined can still be read.
    std::function<void(NCIterateurSimu&)> fin;
    // Where the progress goes (a line each tenth of the run); none: nowhere.
    FILE* sortie = nullptr;
    // A run asked to stop whose thread does not stop is left running, said, instead of being
    // waited for: the caller then keeps the plan and the frame, which the thread still uses,
    // for as long as the process lives. Otherwise it is waited for to its end.
    bool laisseSurInterruption = false;
};

struct BilanSimulation {
    bool reussi = false;
    CString erreur; // why the plan is not simulated; empty when it is
    int type = -1;  // the engine kind that ran
    UINT records = 0;
    double tempsCycle = 0.0; // s
    // The volume removed per machine, channel, tool and program, and their sum.
    std::vector<NCRemovedVolume> volumes;
    double volume = 0.0;
    // The edge of the Z-buffer's cells (mm), which its view of the stock gives; 0 for another
    // engine.
    double cellule = 0.0;
    UINT alertes = 0;
    UINT collisions = 0;
    // The run's thread did not stop and was left running (laisseSurInterruption).
    bool threadLaisse = false;
};

// The name of an engine kind ("Z-buffer" ...).
const char* NomMoteurSimulation(int type);

// Replaces the plan's simulation element by a new one of that engine kind with the cut
// checks on, keeping the display settings the plan simulates with (so a film follows the
// plan's display steps).
void ChoisitMoteurSimulation(NCGammeSelection& gamme, int type);

// Simulates the plan's records with its simulation element, the frame receiving the run's
// messages; the removed volume is computed. True when the plan is simulated.
bool SimuleSansFenetre(NCGammeSelection& gamme, NCCadreSansFenetre& cadre,
                       const ReglagesSimulationSansFenetre& reglages, BilanSimulation& bilan);

// The errors channel c of the machine reported while the plan was recalculated, through its
// controller or without one; and those of every channel of the plan.
int ErreursCanal(NCMachineMove& machine, int c);
int ErreursCanaux(NCGamme& gamme);
// Why a recalculated and simulated plan failed: the simulation's reason and its channels'
// errors, joined; empty when it did not fail.
CString RaisonEchecPlan(const CString& simulation, int erreursCanaux);

// Why a plan file did not load, from its load status.
CString RaisonChargementGamme(int statut, const NCGamme& gamme);
