#pragma once
// The toolpath filter: marks the motion points of a record store that can be left out of
// the display and the replay, those inside a run of points whose tool tips and spindle
// points all lie within the tool's tolerance of the run's chord while no other axis moves.
// The flags live on the records; a store is filtered again only when the plan's tool
// tolerances change. Built on the stack, Filtre called once.
#include <vector>

#include "core/containers/NCTab.h"
#include "machine/records/Indice.h"
#include "machine/state/NCEtat.h"

class NCMachineMove;
namespace NCConsult {
class ListeRecords;
}

class NCExecFiltreTraj {
public:
    NCExecFiltreTraj();
    virtual ~NCExecFiltreTraj() = default;

    void Filtre(NCConsult::ListeRecords& liste);
    // Whether the candidate lies on the chord from the anchor to the current point on every
    // channel of every running machine.
    bool EstAligne(NCEtat& ancre, NCEtat& candidat, NCEtat& courant);
    // The useful-point flag of the sub-step at the cursor (motion records only).
    static void MarquePoint(const NCConsult::Indice& indice, bool utile);

private:
    NCTab<NCMachineMove*> m_machines{0, 0};
    NCEtat m_courant, m_ancre, m_candidat, m_accepte;
    // Per running machine: the registers driven by the tested channels.
    std::vector<NCTab<bool>> m_axesCanal;
    std::vector<NCTab<bool>> m_axesTous;
};
