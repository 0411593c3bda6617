/*
 * Simulates a recalculated plan without a window and prints what the run found. SimuleGamme
 * chooses the engine, hands the run a delay, an output and a stop test, then reads the figures
 * from the BilanSimulation and the journal from the frame. Program names come from the plan's call
 * records and are joined to the removed volumes by machine, channel and call number. The plan
 * needs its record list first: without one nothing is started.
 */
#include "apps/dev-gamme/SimulationGamme.h"

#include <map>
#include <tuple>

#include "apps/dev-gamme/RecalculGamme.h"
#include "engines/batch/SimulationSansFenetre.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "plan/current/NCGammeSelection.h"

namespace {

// The programs' names by machine, channel and call number.
std::map<std::tuple<int, int, int>, CString> NomsProgrammes(NCConsult::ListeRecords& liste)
{
    std::map<std::tuple<int, int, int>, CString> noms;
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const NCConsult::Record* r = liste.GetRecord(i);
        if (r->GetType() != NCConsult::PROG_CALL) continue;
        const auto* appel = static_cast<const NCConsult::RecordProgCall*>(r);
        // The type test above is what makes the cast valid. When a key comes twice, the later
        // record's name replaces the earlier one.
        noms[{appel->GetMachine(), appel->GetCanal(), appel->m_nAppel}] = NomProgrammeAppele(*appel);
    }
    return noms;
}

bool Interruption() { return SignalArret != 0; }

} // namespace

int SimuleGamme(NCGammeSelection& gamme, const ReglagesSimulation& reglages, FILE* sortie, CString& raison)
{
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    if (!liste) {
        raison = "the plan has no records to simulate";
        return GAMME_NON_CALCULEE;
    }
    // Kind 0 is a real engine, so only a negative type leaves the plan's own element as it is.
    if (reglages.type >= 0) ChoisitMoteurSimulation(gamme, reglages.type);

    NCCadreSansFenetre cadre(&gamme);
    ReglagesSimulationSansFenetre simulation;
    simulation.delai = reglages.delai;
    simulation.interruption = Interruption;
    simulation.sortie = sortie;
    BilanSimulation bilan;
    const bool simule = SimuleSansFenetre(gamme, cadre, simulation, bilan);
    // Printed whatever simule says: the verdict shows only in the return value and raison.
    std::fprintf(sortie, "  simulation: %s engine, %u records, cycle time %.3f s\n", NomMoteurSimulation(bilan.type),
                 bilan.records, bilan.tempsCycle);
    if (bilan.cellule > 0.0) std::fprintf(sortie, "  cells: %.4f mm\n", bilan.cellule);
    const auto noms = NomsProgrammes(*liste);
    std::fprintf(sortie, "  removed volume: %.3f mm3\n", bilan.volume);
    for (const NCRemovedVolume& v : bilan.volumes) {
        // A volume whose call has no name is still printed, with empty brackets.
        auto nom = noms.find({v.machine, v.canal, v.programme});
        std::fprintf(sortie, "    machine %d channel %d tool %d program %d (%s): %.3f mm3\n", v.machine, v.canal,
                     v.numero, v.programme, nom == noms.end() ? "" : nom->second.c_str(), v.volume);
    }
    std::fprintf(sortie, "  alerts: %u\n", bilan.alertes);
    std::fprintf(sortie, "  collisions: %u\n", bilan.collisions);
    for (const std::string& ligne : cadre.GetJournal()) std::fprintf(sortie, "    journal: %s\n", ligne.c_str());
    raison = bilan.erreur;
    return simule ? GAMME_CALCULEE : GAMME_NON_CALCULEE;
}
