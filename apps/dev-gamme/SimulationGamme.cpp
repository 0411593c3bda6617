#include "apps/dev-gamme/SimulationGamme.h"

#include <map>
#include <tuple>

#include "apps/dev-gamme/RecalculGamme.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "engines/simulation/PiloteSimulation.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCArretParam.h"

namespace {

const char* NomMoteur(int type)
{
    static const char* const noms[] = {"dynamic", "solid kit", "kit multi-cut", "kit rapid cut", "Z-buffer", "none"};
    return type >= 0 && type <= 5 ? noms[type] : "unknown";
}

// The programs' names by machine, channel and call number.
std::map<std::tuple<int, int, int>, CString> NomsProgrammes(NCConsult::ListeRecords& liste)
{
    std::map<std::tuple<int, int, int>, CString> noms;
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const NCConsult::Record* r = liste.GetRecord(i);
        if (r->GetType() != NCConsult::PROG_CALL) continue;
        const auto* appel = static_cast<const NCConsult::RecordProgCall*>(r);
        noms[{appel->GetMachine(), appel->GetCanal(), appel->m_nAppel}] = NomProgrammeAppele(*appel);
    }
    return noms;
}

} // namespace

int SimuleGamme(NCGammeSelection& gamme, const ReglagesSimulation& reglages, FILE* sortie)
{
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    if (!liste) {
        std::fprintf(sortie, "  simulation: no records to simulate\n");
        return GAMME_NON_CALCULEE;
    }
    if (reglages.type >= 0) {
        gamme.SetGammeSimulation(NouvelleSimulationControlee(unsigned(reglages.type)));
    }
    NCGammeSimulation* simulation = gamme.GetGammeSimulation();
    simulation->GetAffichageParam()->SetCalculVolume(true);
    const int type = int(simulation->GetTypeSimulation());

    NCCadreSansFenetre cadre(&gamme);
    NCSimuThread* thread = LanceSimulationBatch(&gamme, &cadre, nullptr);
    if (!thread) {
        std::fprintf(sortie, "  simulation: the simulation thread cannot be started\n");
        return GAMME_NON_CALCULEE;
    }
    const bool termine = AttendFinSimulation(&gamme, &cadre, reglages.delai);
    const bool fini = thread->IsFini() || type == NCGammeSimulation::SIMULATION_AUCUNE;
    std::fprintf(sortie, "  simulation: %s engine, %u records, cycle time %.3f s\n", NomMoteur(type),
                 liste->GetNombre(), double(liste->GetTempsFin()));
    NCIterateurSimu* moteur = thread->GetIterateur();
    if (moteur) {
        const auto noms = NomsProgrammes(*liste);
        NCLiRemovedVolume* volumes = moteur->GetVolumes() ? moteur->GetVolumes()->GetEnleves() : nullptr;
        double total = 0.0;
        for (UINT i = 0; volumes && i < volumes->GetNombre(); ++i) total += volumes->Element(i)->volume;
        std::fprintf(sortie, "  removed volume: %.3f mm3\n", total);
        for (UINT i = 0; volumes && i < volumes->GetNombre(); ++i) {
            const NCRemovedVolume& v = *volumes->Element(i);
            auto nom = noms.find({v.machine, v.canal, v.programme});
            std::fprintf(sortie, "    machine %d channel %d tool %d program %d (%s): %.3f mm3\n", v.machine, v.canal,
                         v.numero, v.programme, nom == noms.end() ? "" : nom->second.c_str(), v.volume);
        }
        std::fprintf(sortie, "  alerts: %u\n", moteur->GetAlertes().GetNombre());
        auto* dynamique = dynamic_cast<NCIterateurSimuDynamic*>(moteur);
        std::fprintf(sortie, "  collisions: %u\n", dynamique ? dynamique->GetCollisions().GetNombre() : 0u);
    }
    for (const std::string& ligne : cadre.GetJournal()) std::fprintf(sortie, "    journal: %s\n", ligne.c_str());
    if (!termine) std::fprintf(sortie, "  simulation: not finished in time\n");
    const bool arrete = ArreteSimulation(&gamme, reglages.delai);
    if (!arrete) std::fprintf(sortie, "  simulation: the run did not stop\n");
    return termine && fini && arrete ? GAMME_CALCULEE : GAMME_NON_CALCULEE;
}
