#pragma once
// The current plan and its simulation thread as the windows ask for them: each answers null
// or false, and does nothing, when the plan or thread is missing.
class CWnd;
class NCGammeSelection;
class NCSimuThread;

// The current plan as the document's plan class; null when none.
NCGammeSelection* GetGammeSelection();
CWnd* GetFenetrePrincipale();

NCSimuThread* GetSimulation();
bool IsSimulationEnCours();
bool IsSimulationEnPause();
bool IsSimulationTerminee();
void DemandePauseSimulation();
void ReprendSimulation();
void LibereAttentesSimulation();
