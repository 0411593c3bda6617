/*
 * Finds the current plan and its simulation thread anew on each call and keeps nothing, so an
 * answer holds only for that moment. The state queries read the thread's flags; the commands act
 * on the plan or signal the thread.
 */
#include "ui/controls/AccesseursSimulation.h"

#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinEvent.h"

NCGammeSelection* GetGammeSelection() { return dynamic_cast<NCGammeSelection*>(GetGammeCourante()); }

CWnd* GetFenetrePrincipale() { return AfxGetMainWnd(); }

NCSimuThread* GetSimulation() { return GetThreadSimulation(GetGammeSelection()); }

bool IsSimulationEnCours()
{
    NCSimuThread* thread = GetSimulation();
    return thread && thread->IsEnCours();
}

bool IsSimulationEnPause()
{
    NCSimuThread* thread = GetSimulation();
    // Not running is not enough: a thread that has finished or is finishing counts as ended, not
    // paused.
    return thread && !thread->IsEnCours() && !thread->IsFini() && !thread->IsEnFin();
}

bool IsSimulationTerminee()
{
    NCSimuThread* thread = GetSimulation();
    return thread && !thread->IsEnCours() && (thread->IsFini() || thread->IsEnFin());
}

void DemandePauseSimulation() { DemandePauseSimulation(GetGammeSelection()); }

void ReprendSimulation()
{
    // Signals the thread's resume event, without checking that it is paused.
    if (NCSimuThread* thread = GetSimulation()) SetEvent(thread->GetEvenement(NCSimuThread::REPRISE));
}

void LibereAttentesSimulation() { LibereAttentesSimulation(GetGammeSelection()); }
