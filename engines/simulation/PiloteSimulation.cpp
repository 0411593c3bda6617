/*
 * Starts, pauses, resumes and ends a plan's simulation thread from the interface side. The plan
 * holds the thread object from its launch until FinEchangeSimulation deletes it, and the commands
 * find it there through GetThreadSimulation. Commands travel as events, so the flags a woken
 * thread will read are written before the event is set. A stop takes two steps in order,
 * AbandonneSimulation and then FinEchangeSimulation, and the engine's results can be read between
 * them.
 */
#include "engines/simulation/PiloteSimulation.h"

#include <chrono>

#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/state/NCAttributMep.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/WinEvent.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCImageParam.h"

NCSimuThread* GetThreadSimulation(NCGammeSelection* gamme)
{
    return gamme ? dynamic_cast<NCSimuThread*>(gamme->GetThreadSimulation()) : nullptr;
}

bool AppliqueCouleurBrutSimulation(NCGamme* gamme, NCGammeElement* element)
{
    if (!gamme || !element || element->GetType() != NCGammeElement::TYPE_BRUT) return false;
    auto* thread = dynamic_cast<NCSimuThread*>(gamme->GetThreadSimulation());
    // The engine is taken only while the loop is not running, so the colour change does not meet a
    // step being computed.
    NCIterateurSimu* moteur = thread && !thread->IsEnCours() ? thread->GetIterateur() : nullptr;
    NCAttribut* attribut = nullptr;
    if (!moteur || !ChercherAttribut(gamme, element, attribut) || !attribut || attribut->GetType() != NCAttribut::BRUT)
        return false;
    auto* set = dynamic_cast<NCObjetSet*>(static_cast<NCAttributBrut*>(attribut)->GetObjet());
    return set && moteur->AppliqueCouleur(attribut, set->GetCouleur(0));
}

namespace {

// The plan's thread created suspended, at idle priority when asked, and let go; deleted and
// forgotten by the plan when the system refuses it.
NCSimuThread* DemarreThread(NCGammeSelection* gamme, NCSimuThread* thread, bool ralenti)
{
    // Suspended creation lets the priority be set before the thread runs its first instruction.
    if (!thread->CreateThread(CREATE_SUSPENDED)) {
        gamme->SetThreadSimulation(nullptr);
        delete thread;
        return nullptr;
    }
    if (ralenti) thread->SetThreadPriority(THREAD_PRIORITY_IDLE);
    thread->ResumeThread();
    return thread;
}

} // namespace

// Stores its thread in the plan without looking for an earlier one, so call it when the plan has
// none, as LanceUsinage does. The settings go in before DemarreThread, because the thread may read
// them as soon as it runs.
NCSimuThread* LanceThreadSimulation(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre, bool arrets)
{
    if (!gamme) return nullptr;
    auto* thread = new NCSimuThread(scene, gamme, cadre);
    gamme->SetThreadSimulation(thread);
    std::vector<NCVueProgramme*> vues;
    if (cadre) cadre->ListeVuesProgramme(vues);
    thread->SetSuiviProgrammes(!vues.empty() && gamme->GetGammeSimulation()->IsTypeDisponible());
    thread->SetReserveParam(gamme->GetReserveParam());
    thread->SetAlerteParam(gamme->GetAlerteParam());
    thread->SetArretParam(gamme->GetArretParam());
    thread->SetImageParam(gamme->GetImageParam());
    thread->SetArrets(arrets);
    thread->SetFilm(gamme->GetImageParam() && gamme->GetImageParam()->IsCapture());
    return DemarreThread(gamme, thread, true);
}

NCSimuThread* LanceThreadPasDynamique(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre)
{
    if (!gamme) return nullptr;
    auto* thread = new NCSimuThread(scene, gamme, cadre);
    gamme->SetThreadSimulation(thread);
    thread->SetSuiviProgrammes(true);
    thread->SetSelection(true);
    return DemarreThread(gamme, thread, true);
}

NCSimuThread* LanceUsinage(NCGammeSelection* gamme, CGL* scene, NCCadreSimulation* cadre, bool arrets)
{
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread) return LanceThreadSimulation(gamme, scene, cadre, arrets);
    // Only a run paused midway is resumed; a running one is returned untouched and keeps its
    // earlier stop flag. The flag is written before the event so that the woken loop reads the new
    // value.
    if (!thread->IsEnCours() && !thread->IsFini() && !thread->IsEnFin()) {
        thread->SetArrets(arrets);
        SetEvent(thread->GetEvenement(NCSimuThread::REPRISE));
    }
    return thread;
}

void DemandePauseSimulation(NCGammeSelection* gamme)
{
    if (NCSimuThread* thread = GetThreadSimulation(gamme)) SetEvent(thread->GetEvenement(NCSimuThread::DEMANDE_PAUSE));
}

void LibereAttentesSimulation(NCGammeSelection* gamme)
{
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread) return;
    for (int i = 0; i < NB_REPONSES_SIMULATION; ++i) SetEvent(thread->GetReponse(i));
    // The restart is set before the abort: a finished run wakes on the abort and looks at the
    // restart at once, so the other order could end the run instead of starting it again.
    for (int e : {NCSimuThread::REDEMARRAGE, NCSimuThread::DEMANDE_PAUSE, NCSimuThread::ABANDON, NCSimuThread::REPRISE})
        SetEvent(thread->GetEvenement(e));
}

bool FinEchangeSimulation(NCGammeSelection* gamme, DWORD delai)
{
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread) return true;
    NCIterateurSimu* moteur = thread->GetIterateur();
    // Read before the end is acknowledged, while the thread leaves its engine alone. A step-range
    // run gives the engine's current position, another run the start of its copy.
    gamme->SetIndiceArret(thread->IsSelection() && moteur ? moteur->GetCourant() : thread->GetDebutCopie());
    SetEvent(thread->GetEvenement(NCSimuThread::FIN_ACQUITTEE));
    // On a time-out the object stays in the plan, since a thread that may still run needs it;
    // deletion waits until Attend has returned.
    if (WaitForSingleObject(thread->GetEvenement(NCSimuThread::FIN_LIBEREE), delai) != WAIT_OBJECT_0) return false;
    thread->Attend();
    gamme->SetThreadSimulation(nullptr);
    delete thread;
    return true;
}

bool AbandonneSimulation(NCGammeSelection* gamme, DWORD delai)
{
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread) return true;
    thread->SetNombreFenetres(0);
    // The abort is set before the resume, so a paused loop finds it on waking. The replies are
    // given too, because the thread may be waiting for an answer instead of a resume.
    SetEvent(thread->GetEvenement(NCSimuThread::ABANDON));
    thread->DemandeArret();
    SetEvent(thread->GetEvenement(NCSimuThread::REPRISE));
    for (int i = 0; i < NB_REPONSES_SIMULATION; ++i) SetEvent(thread->GetReponse(i));
    return WaitForSingleObject(thread->GetEvenement(NCSimuThread::ABANDON_ACQUITTE), delai) == WAIT_OBJECT_0;
}

bool ArreteSimulation(NCGammeSelection* gamme, DWORD delai)
{
    // The handshake is skipped when the abort is not acknowledged. Each half has the whole delay,
    // so with 30000 the two timed waits can add up to 60 seconds.
    return AbandonneSimulation(gamme, delai) && FinEchangeSimulation(gamme, delai);
}

// A thread the plan already has is returned as it is, without the batch flag, frame or scene given
// here.
NCSimuThread* LanceSimulationBatch(NCGammeSelection* gamme, NCCadreSimulation* cadre, CGL* scene)
{
    if (NCSimuThread* thread = GetThreadSimulation(gamme)) return thread;
    auto* thread = new NCSimuThread(scene, gamme, cadre);
    thread->SetBatch(true);
    gamme->SetThreadSimulation(thread);
    return DemarreThread(gamme, thread, false);
}

bool AttendFinSimulation(NCGammeSelection* gamme, NCCadreSimulation* cadre, DWORD delai)
{
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread) return false;
    auto* sansFenetre = dynamic_cast<NCCadreSansFenetre*>(cadre);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai);
    for (;;) {
        // Served on each turn because the thread may be waiting for the frame's answer; without
        // this both sides could stand still until the time-out.
        if (sansFenetre) sansFenetre->Sert(0);
        if (WaitForSingleObject(thread->GetEvenement(NCSimuThread::TERMINE), 5) == WAIT_OBJECT_0 || thread->IsEnFin())
            break;
        // Checked after the wait, so even a delay of 0 gives the frame one turn and the event one
        // look.
        if (std::chrono::steady_clock::now() > fin) return false;
    }
    if (sansFenetre) sansFenetre->Sert(0);
    return true;
}

bool SimuleGammeBatch(NCGammeSelection* gamme, NCCadreSimulation* cadre, CGL* scene, DWORD delai)
{
    if (!LanceSimulationBatch(gamme, cadre, scene)) return false;
    const bool termine = AttendFinSimulation(gamme, cadre, delai);
    // Called whether or not the run finished, so the two results are combined only afterwards; a
    // run that timed out must be stopped too.
    const bool arrete = ArreteSimulation(gamme, delai);
    return termine && arrete;
}

NCGammeSimulation* NouvelleSimulationControlee(unsigned type)
{
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(type);
    NCAlerteParam* alertes = simulation->GetAlerteParam();
    alertes->SetRapide(true);
    alertes->SetBroche(true);
    alertes->SetNonCoupant(true);
    return simulation;
}
