#pragma once
// The fourth executor of a channel: shifts the times of the channel's timed records by the
// time the channel spent waiting at semaphores, so that the channels of a plan share one time
// line. A waiting channel resumes at the time the semaphore was set, or at its own time when
// that is later; the shift never decreases.
#include "machine/records/Indice.h"
#include "machine/state/ListeSemaphore.h"
#include "machine/state/NCEtat.h"

class CUlvo;
class NCMachine;
class NCMachineMove;
namespace NCConsult {
class ListeRecords;
class Record;
} // namespace NCConsult

class NCExecTimeEntreCanaux {
public:
    NCExecTimeEntreCanaux() = default;
    NCExecTimeEntreCanaux(const NCExecTimeEntreCanaux&) = delete;
    NCExecTimeEntreCanaux& operator=(const NCExecTimeEntreCanaux&) = delete;

    // Binds the executor; records are shifted only up to the cursor of the channel's time
    // executor, which must exist already.
    void Initialise(int canal, NCMachineMove* move);
    // The plan's semaphore list, shared with the executor's state.
    void SetSemaphores(NCConsult::ListeSemaphore* liste);
    bool IsEnAttente() const { return waiting != nullptr; }
    void Execute();

    float GetDecalage() const { return offset; }
    const NCConsult::Indice& GetCurseur() const { return cursor; }

private:
    NCMachineMove* machineMove = nullptr;
    NCMachine* machine = nullptr;
    CUlvo* controller = nullptr;
    int channel = 0;
    NCEtat state;
    NCEtatMachine* machineState = nullptr;
    NCEtatCanal* channelState = nullptr;
    NCConsult::Indice cursor;
    NCConsult::ListeRecords* store = nullptr;
    const NCConsult::Indice* timedEnd = nullptr;
    NCConsult::Semaphore* waiting = nullptr;
    NCConsult::ListeSemaphore* semaphores = nullptr;
    float offset = 0.0f;
    NCConsult::Record* currentRecord = nullptr;
};
