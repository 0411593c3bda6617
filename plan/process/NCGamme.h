#pragma once
// The process plan. For now it answers the faceting tolerances of tools, keeps the running
// machines of its machine elements in plan order and its own record store, and brings a
// simulation state to its initial situation.
#include "core/containers/NCTab.h"

class NCOutilLib;
class NCMachineMove;
class NCEtat;
class NCStatistiqueCanal;
namespace NCConsult {
class ListeRecords;
}

class NCGamme {
public:
    NCGamme();
    NCGamme(const NCGamme&) = delete;
    NCGamme& operator=(const NCGamme&) = delete;
    ~NCGamme();

    // The plan's tolerance of the given kind for tools of this library when a plan is
    // current, the flag is set and the plan's tool library is this one; otherwise the
    // preferences' default of the kind.
    static float GetToleranceOutil(const NCOutilLib* lib, bool selonGamme, int typeTolerance);

    // The running machines of the plan's machine elements, in plan order; the machine
    // elements own them.
    void AjouteMachineMove(NCMachineMove* machine);
    UINT GetNombreMachines() const { return m_machines.GetNombre(); }
    NCMachineMove* GetMachineMove(UINT i) const
    {
        return i < m_machines.GetNombre() ? m_machines.GetElements()[i] : nullptr;
    }
    // Numbers the running machines 0, 1, 2 ... in plan order.
    void NumeroteMachines();

    // The plan's own store (machine 0, channel 0, direct recording), made anew.
    NCConsult::ListeRecords* CreeListeRecords();
    NCConsult::ListeRecords* GetListeRecords() const { return m_pListeRecords; }
    // Number of records of a store (the fourth counter) and their total size.
    static void CalculeStatistiques(NCConsult::ListeRecords& liste, NCStatistiqueCanal& statistique);

    // Brings the state to the plan's initial situation: emptied, machine states set up from
    // the running machines when the plan has any, flat tables rebuilt.
    void MetAJourEtat(NCEtat& etat);

private:
    NCTab<NCMachineMove*> m_machines{4, 4};
    NCConsult::ListeRecords* m_pListeRecords = nullptr;
};

// The current plan (the one the application has open, or a batch run's); null when none.
// Making a plan current also gives the machine states their access to it.
NCGamme* GetGammeCourante();
void SetGammeCourante(NCGamme* gamme);
// The running machines of the current plan in plan order; empty without a plan.
void GetListeMachineMove(NCTab<NCMachineMove*>& machines);
