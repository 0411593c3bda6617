#pragma once
// The third executor of a channel: replays the executed records not seen yet and compares the
// driven position of every axis register with the travel limits of the machine axis that
// carries it. The largest excess of a call is reported once, at its program line.
#include <vector>

#include "core/containers/NCTab.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/records/Indice.h"
#include "machine/state/NCEtat.h"

class CUlvo;
class NCMachineMove;
namespace NCConsult {
class ListeRecords;
class Record;
class RecordMouvementGroupe;
} // namespace NCConsult

class NCExecCourse {
public:
    NCExecCourse() = default;
    NCExecCourse(const NCExecCourse&) = delete;
    NCExecCourse& operator=(const NCExecCourse&) = delete;

    // Binds the executor; the limits of every register are taken now, once.
    void Initialise(int canal, NCMachineMove* move);
    void Execute();

    const NCConsult::Indice& GetCurseur() const { return cursor; }

private:
    // The record as a group whose points are all checked from its table after one replay of
    // its last point; null when its points must be replayed one by one.
    NCConsult::RecordMouvementGroupe* GroupeEntier(NCConsult::Record* r);

    NCMachineMove* machineMove = nullptr;
    int channel = 0;
    CUlvo* controller = nullptr;
    NCEtat state;
    NCEtatMachine* machineState = nullptr;
    NCEtatCanal* channelState = nullptr;
    NCConsult::ListeRecords* store = nullptr;
    NCConsult::Indice cursor;
    // Per register, the lower and upper travel limits of its axis, or none.
    NCTab<float*> lowLimits{0, 0};
    NCTab<float*> highLimits{0, 0};
    NCConsult::Record* currentRecord = nullptr;
    std::vector<int> columns; // per register, its column in the group being checked, or -1
    std::vector<UINT> moving; // the registers of that group, in register order
    NCRapportExecution m_rapport;
    NCConsult::PointsCercle* m_pPoints = nullptr; // the time executor's, computed before this one reads them
};
