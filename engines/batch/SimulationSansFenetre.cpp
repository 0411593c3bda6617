/*
 * Runs a recalculated plan's simulation on a thread, watches it from the calling thread and turns
 * the way it ended into a BilanSimulation, where an empty erreur means success.
 * ChoisitMoteurSimulation, when used, must come before SimuleSansFenetre, which works with the
 * simulation element the plan has at that moment. Control passes through the start, a polled wait,
 * a three-step stop and the verdict; the engine's figures are read between the second and third
 * steps. ErreursCanaux and RaisonEchecPlan let a caller add the channels' errors to that verdict,
 * while RaisonChargementGamme words the failure of a plan that did not load.
 */
#include "engines/batch/SimulationSansFenetre.h"

#include <algorithm>
#include <chrono>

#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "controller/ulvo/CUlvo.h"
#include "core/files/NCFile.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

using Horloge = std::chrono::steady_clock;

// The progress of the run, a line each tenth.
struct Progres {
    FILE* sortie;
    // The last tenth printed; starting at 0, it keeps a 0% line from appearing.
    int dixiemes = 0;

    void Montre(const NCCadreSansFenetre& cadre)
    {
        const int debut = cadre.GetProgresDebut(), fin = cadre.GetProgresFin(), position = cadre.GetProgresPosition();
        // An empty range has no percentage and would divide by zero below.
        if (!sortie || fin <= debut) return;
        // The 64-bit product cannot overflow on long programs. With records 0 to 250 and position
        // 130, 1300 / 250 gives 5, printed as 50%.
        const int d = int(10LL * (position - debut) / (fin - debut));
        // Each tenth is printed once at most; a jump from 20% to 50% prints only the 50% line.
        if (d <= dixiemes || d > 10) return;
        dixiemes = d;
        std::fprintf(sortie, "  simulating: %d%% (record %d of %d)\n", 10 * d, position, fin);
    }
};

// Adds to the volumes already in bilan, so it needs one freshly reset, and an engine that is still
// alive. The cell edge and the collisions keep their 0 when the engine is of another kind.
void LitResultats(NCIterateurSimu& moteur, BilanSimulation& bilan)
{
    if (NCLiRemovedVolume* volumes = moteur.GetVolumes() ? moteur.GetVolumes()->GetEnleves() : nullptr)
        for (UINT i = 0; i < volumes->GetNombre(); ++i) {
            bilan.volumes.push_back(*volumes->Element(i));
            bilan.volume += volumes->Element(i)->volume;
        }
    bilan.alertes = moteur.GetAlertes().GetNombre();
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(&moteur)) bilan.cellule = zb->GetCellule();
    if (auto* dynamique = dynamic_cast<NCIterateurSimuDynamic*>(&moteur))
        bilan.collisions = dynamique->GetCollisions().GetNombre();
}

} // namespace

const char* NomMoteurSimulation(int type)
{
    // Indexed by the engine kind, so the order is fixed: 4 must stay "Z-buffer".
    static const char* const noms[] = {"dynamic", "solid kit", "kit multi-cut", "kit rapid cut", "Z-buffer", "none"};
    return type >= 0 && type <= 5 ? noms[type] : "unknown";
}

void ChoisitMoteurSimulation(NCGammeSelection& gamme, int type)
{
    NCGammeSimulation* simulation = NouvelleSimulationControlee(unsigned(type));
    // Copied before the replacement, since afterwards GetGammeSimulation would no longer give the
    // old element. A plan without one keeps the new element's own settings.
    if (NCGammeSimulation* avant = gamme.GetGammeSimulation())
        *simulation->GetAffichageParam() = *avant->GetAffichageParam();
    gamme.SetGammeSimulation(simulation);
}

bool SimuleSansFenetre(NCGammeSelection& gamme, NCCadreSansFenetre& cadre,
                       const ReglagesSimulationSansFenetre& reglages, BilanSimulation& bilan)
{
    bilan = BilanSimulation();
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    if (!liste) {
        bilan.erreur = "the plan has no records to simulate";
        return false;
    }
    NCGammeSimulation* simulation = gamme.GetGammeSimulation();
    // The plan must have a simulation element by now. The setting is made before the thread
    // starts, so that the run computes the volumes LitResultats reads.
    simulation->GetAffichageParam()->SetCalculVolume(true);
    bilan.type = int(simulation->GetTypeSimulation());
    bilan.records = liste->GetNombre();
    bilan.tempsCycle = double(liste->GetTempsFin());

    NCSimuThread* thread = LanceSimulationBatch(&gamme, &cadre, nullptr);
    if (!thread) {
        bilan.erreur = "the simulation thread cannot be started";
        return false;
    }
    // The run goes on as long as it reaches further records.
    const auto delai = std::chrono::milliseconds(reglages.delai);
    // A limit on standing still, not on the whole run: each change of position moves it on by the
    // full delay.
    auto limite = Horloge::now() + delai;
    int position = cadre.GetProgresPosition();
    Progres progres{reglages.sortie};
    bool termine = false, interrompu = false;
    while (!termine) {
        if (reglages.interruption && reglages.interruption()) {
            interrompu = true;
            break;
        }
        // Short waits keep the interruption and the pump served; with a pump they are shorter
        // still.
        termine = AttendFinSimulation(&gamme, &cadre, reglages.pompe ? 20 : 100);
        if (reglages.pompe) reglages.pompe();
        progres.Montre(cadre);
        if (cadre.GetProgresPosition() != position) {
            position = cadre.GetProgresPosition();
            limite = Horloge::now() + delai;
        } else if (!termine && Horloge::now() > limite) {
            // Leaves termine and interrompu both false, which the verdict below reads as a stall.
            break;
        }
    }
    // The results are read once the thread, past its acknowledgement of the stop, has written
    // the last volumes and ended its film: at its end handshake it no longer touches its
    // engine, which lives until that handshake ends.
    // A run asked to stop that may leave its thread waits a few seconds at most for each step.
    const DWORD attente =
        interrompu && reglages.laisseSurInterruption ? std::min<DWORD>(reglages.delaiArret, 5000) : reglages.delaiArret;
    // The stop is asked for even after a normal end. Its steps are ordered, each tried only once
    // the one before succeeded: acknowledgement, end of the run, end handshake.
    bool acquitte = AbandonneSimulation(&gamme, attente);
    const bool abandonne = acquitte && AttendFinSimulation(&gamme, &cadre, attente);
    // The failure text and the end state are taken now, because the thread object is not to be
    // used after the handshake or its destruction below.
    const CString echec = thread->GetEchec();
    const bool fini =
        termine && echec.IsEmpty() && (thread->IsFini() || bilan.type == NCGammeSimulation::SIMULATION_AUCUNE);
    // An interrupted or stalled run that stopped properly still gives its partial figures; only a
    // finished one reaches the fin callback.
    if (NCIterateurSimu* moteur = abandonne ? thread->GetIterateur() : nullptr) {
        LitResultats(*moteur, bilan);
        if (fini && reglages.fin) reglages.fin(*moteur);
    }

    // A thread that does not stop in time is waited for: nothing it uses may go before it.
    bool arrete = abandonne && FinEchangeSimulation(&gamme, attente);
    if (!arrete) {
        if (reglages.sortie) std::fprintf(reglages.sortie, "  the simulation does not stop: waiting for its end\n");
        if (!reglages.laisseSurInterruption) {
            // arrete stays false here, so even a run that reached its end is reported as not
            // stopped.
            gamme.DetruitThreadSimulation();
        } else {
            // Waited for, step by step of its stop, as long as the run is not asked to stop; then
            // left to the process.
            bool fin = abandonne;
            // Resumes at the step that timed out: if the stop was acknowledged but the end was not
            // reached, it starts with AttendFinSimulation.
            for (;;) {
                if (!acquitte)
                    acquitte = AbandonneSimulation(&gamme, 50);
                else if (!fin)
                    fin = AttendFinSimulation(&gamme, &cadre, 50);
                else if ((arrete = FinEchangeSimulation(&gamme, 50)))
                    break;
                if (reglages.interruption && reglages.interruption()) {
                    interrompu = bilan.threadLaisse = true;
                    if (reglages.sortie)
                        std::fprintf(reglages.sortie, "  the simulation does not stop: it is left running\n");
                    break;
                }
                if (reglages.pompe) reglages.pompe();
            }
        }
    }
    // The first matching reason wins, so the order matters: a thread left running also counts as
    // interrupted, and an interrupted wait usually leaves termine false too.
    if (bilan.threadLaisse) {
        bilan.erreur = "the run was interrupted while its simulation did not stop";
    } else if (interrompu) {
        bilan.erreur = "the run was interrupted";
    } else if (!termine) {
        bilan.erreur.Format("the simulation reached no further record for %u s", unsigned(reglages.delai / 1000));
    } else if (!echec.IsEmpty()) {
        bilan.erreur = echec;
    } else if (!fini) {
        bilan.erreur = "the simulation stopped before the end of the plan";
    } else if (!arrete) {
        bilan.erreur = "the simulation did not stop";
    }
    // Success is derived from the text alone, so a new failure case must set erreur.
    bilan.reussi = bilan.erreur.IsEmpty();
    return bilan.reussi;
}

int ErreursCanal(NCMachineMove& machine, int c)
{
    // Two separate counts are added, and a channel lacking either source simply adds nothing for
    // it.
    int n = 0;
    if (const CUlvo* u = machine.GetUlvo(c)) n += u->GetDrapeaux().GetNombreErreurs();
    if (const NCStatistiqueCanal* s = machine.GetStatistique(c)) n += s->m_nErreurs;
    return n;
}

int ErreursCanaux(NCGamme& gamme)
{
    int n = 0;
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m)
        if (NCMachineMove* machine = e->GetMachineMove())
            for (int c = 0; c < machine->GetNbCanaux(); ++c) n += ErreursCanal(*machine, c);
    return n;
}

CString RaisonEchecPlan(const CString& simulation, int erreursCanaux)
{
    // Channel errors fail a plan even when its simulation succeeded. "the run was interrupted"
    // with 3 errors gives "the run was interrupted; 3 errors in the channels' logs".
    if (erreursCanaux <= 0) return simulation;
    CString texte;
    texte.Format("%d errors in the channels' logs", erreursCanaux);
    return simulation.IsEmpty() ? texte : simulation + "; " + texte;
}

// For a failed load only: a status without its own case gets the missing header message.
CString RaisonChargementGamme(int statut, const NCGamme& gamme)
{
    switch (statut) {
    case NCFile::STATUT_NonOuvert: return "it cannot be opened";
    case NCFile::STATUT_VersionFormat: {
        const CString version = gamme.GetVersionFichier();
        return GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::VERSION_ILLISIBLE, 0) + " " +
               (version.IsEmpty() ? CString("(none)") : version);
    }
    case NCFile::STATUT_LigneHorsChapitre: return "a line stands before the plan's first chapter";
    case NCFile::STATUT_SansVersion: return "it has no [Version] chapter, or chapters no plan element reads";
    case NCFile::STATUT_Valeurs: return "it holds values that cannot be right";
    default: return "it does not begin with the plan header [[gamme]]";
    }
}
