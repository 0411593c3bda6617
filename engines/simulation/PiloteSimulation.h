#pragma once
// The interface's side of a simulation run: the thread factory of the current plan, the
// start, pause and stop commands, the end handshake, and the batch run that waits for the
// end while serving the frame's messages. Every wait here has a time-out, so a run that
// does not answer never hangs the interface; the thread's own waits watch the stop.
#include "platform/win32/WinTypes.h"

class CGL;
class NCCadreSimulation;
class NCGamme;
class NCGammeElement;
class NCGammeSelection;
class NCGammeSimulation;
class NCSimuThread;

// The default time-out of the interface's waits, in milliseconds.
constexpr DWORD DELAI_ARRET_SIMULATION = 30000;

// Builds the plan's simulation thread (stored in the plan), gives it the element's settings,
// creates it suspended at idle priority and lets it go; null when the system refuses the
// thread.
NCSimuThread* LanceThreadSimulation(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre, bool arrets);
// The program views' dynamic step run: the plan's thread, made as above with the engine on
// and the dynamic-step flag set and no run settings, replays the step range of the plan's
// step settings with the dynamic engine; null when the system refuses the thread.
NCSimuThread* LanceThreadPasDynamique(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre);
// The start commands: a paused run resumes with the new stop-points flag; without a thread
// a new one starts. A finished run waits for its stop and resumes nothing.
NCSimuThread* LanceUsinage(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre, bool arrets);
// The stop-machining command: the running loop pauses at its next step.
void DemandePauseSimulation(NCGammeSelection* gamme);
// The detail-window command: every reply and every request given at once, so a Z-buffer
// run paused starts again from its beginning. The resume comes last: the paused loop wakes
// to the abort and the restart already set, never to a resume alone.
void LibereAttentesSimulation(NCGammeSelection* gamme);
// The stop: abort, then resume and every reply, the abort acknowledged, then the end
// handshake; the thread object is deleted once its thread has ended. False when a wait ran
// out (the plan keeps the thread).
bool ArreteSimulation(NCGammeSelection* gamme, DWORD delai = DELAI_ARRET_SIMULATION);
// Its first half: abort, resume and every reply, the abort acknowledged. The thread then
// touches its engine no more until the end handshake, so what the engine holds can be read.
// False when the acknowledgment did not come in time.
bool AbandonneSimulation(NCGammeSelection* gamme, DWORD delai = DELAI_ARRET_SIMULATION);
// The interface's half of the end handshake: the stop position to the plan, end
// acknowledged, end released and the thread's end awaited, the thread forgotten.
bool FinEchangeSimulation(NCGammeSelection* gamme, DWORD delai = DELAI_ARRET_SIMULATION);
// A batch run of the plan's simulation element to its end: the frame's messages are served
// while the finished event is polled (a window-free frame is served here), then the run is
// stopped. False when the run did not finish within the delay.
bool SimuleGammeBatch(NCGammeSelection* gamme, NCCadreSimulation* cadre, CGL* scene, DWORD delai);
// Its two halves: the batch run started (null when the system refuses the thread), and the
// wait for its end while the frame is served; the run then waits for the stop, so that what
// its engine holds can be read first.
NCSimuThread* LanceSimulationBatch(NCGammeSelection* gamme, NCCadreSimulation* cadre, CGL* scene);
// A new simulation element of that engine kind with the cut checks on (cutting in rapid,
// with the spindle stopped, with a non-cutting part) and no stop: what a run without
// windows simulates when the plan asks for nothing else. The plan takes it over.
NCGammeSimulation* NouvelleSimulationControlee(unsigned type);
bool AttendFinSimulation(NCGammeSelection* gamme, NCCadreSimulation* cadre, DWORD delai);
// The plan's simulation thread, or null.
NCSimuThread* GetThreadSimulation(NCGammeSelection* gamme);
// A stock's machined colours reset: when the plan's run exists and its loop is not running,
// its engine gives the stock's body the colour of the stock's object set again. False for
// another element, without such a run, or when the engine holds no body for the stock.
bool AppliqueCouleurBrutSimulation(NCGamme* gamme, NCGammeElement* element);
