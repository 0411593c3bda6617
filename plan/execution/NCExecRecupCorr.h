#pragma once
// Collects the radius corrections the programs asked for into the milling tools of the plan's
// tool libraries: for every effective cutter-radius compensation record, the difference
// between the radius the program used and the tool's own radius is stored in the tool in use,
// so that the simulation can use the corrected radius. The store is replayed up to its last
// effective compensation, and not at all without one.
class NCCompRayon;
class NCEtatCanal;
class NCOutil;
class NCOutilLib;
class PositionsRecords;
namespace NCConsult {
class ListeRecords;
}

class NCExecRecupCorr {
public:
    NCExecRecupCorr() = default;
    NCExecRecupCorr(const NCExecRecupCorr&) = delete;
    NCExecRecupCorr& operator=(const NCExecRecupCorr&) = delete;
    virtual ~NCExecRecupCorr() = default;

    // Resets the corrections of every milling tool of the current plan's libraries, then
    // walks the store; its compensations are found among the positions given when they hold
    // for it.
    void Recupere(NCConsult::ListeRecords& liste, const PositionsRecords* positions = nullptr);
    // The collected correction of every milling tool of the library := 0.
    static void RemetAZero(NCOutilLib& lib);
    // The correction of the current tool from a compensation and the current channel state.
    void Calcule(const NCCompRayon& compensation);

private:
    NCEtatCanal* m_pCanal = nullptr;
    NCOutil* m_pOutil = nullptr;
};
