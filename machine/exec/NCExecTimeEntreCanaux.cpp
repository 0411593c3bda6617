#include "machine/exec/NCExecTimeEntreCanaux.h"

#include "machine/exec/EtatExecution.h"
#include "machine/exec/NCExecTime.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"

void NCExecTimeEntreCanaux::Initialise(int canal, NCMachineMove* move)
{
    machineMove = move;
    channel = canal;
    if (!move) return;
    machine = move->GetMachine();
    controller = move->GetUlvo(canal);
    store = move->GetListeRecordsExecutee(canal);
    cursor = NCConsult::Indice(store, 0, 0);
    waiting = nullptr;
    offset = 0.0f;
    NCExecTime* temps = move->GetExecTime(canal);
    timedEnd = temps ? &temps->GetCurseur() : nullptr;
    PrepareEtatExecution(state, move, false);
    machineState = state.GetEtatMachine(UINT(move->GetNumeroMachine()));
    channelState = state.GetEtatCanal(move->GetNumeroMachine(), canal);
    semaphores = &state.GetSemaphores();
}

void NCExecTimeEntreCanaux::SetSemaphores(NCConsult::ListeSemaphore* liste)
{
    if (!liste) return;
    semaphores = liste;
    state.SetSemaphoresPartages(liste);
}

void NCExecTimeEntreCanaux::Execute()
{
    if (!store || !timedEnd || !semaphores) return;
    if (waiting) {
        if (waiting->m_nEtat != 1) return;
        // The waiting record resumes at the time the semaphore was set, when that is later.
        currentRecord = cursor.GetRecord();
        float d = waiting->m_fTemps - currentRecord->GetTempsRecord();
        if (d < 0.0f) d = 0.0f;
        if (d > offset) offset = d;
        waiting = nullptr;
        currentRecord->SetTemps(currentRecord->GetTempsRecord() + offset);
        cursor.Suivant();
    }
    while (cursor < *timedEnd) {
        currentRecord = cursor.GetRecord();
        // Only the semaphores of the state are read, here and by the other channels: the
        // records whose replay writes nothing else but the state's own fields need none.
        const bool mouvement = cursor.IsMouvement();
        if (!mouvement && !IsRejeuLocal(currentRecord)) currentRecord->Applique(cursor.GetPas(), &state);
        if (currentRecord->GetType() == NCConsult::SEMAPHORE) {
            const auto* s = static_cast<const NCConsult::RecordSemaphore*>(currentRecord);
            if (s->m_nOperation == 0) {
                waiting = semaphores->Cherche(s->m_nom);
                return;
            }
            if (s->m_nOperation == 1)
                semaphores->Cherche(s->m_nom)->m_fTemps = offset + currentRecord->GetTempsRecord();
        }
        // Every sub-step of a group record is shifted with the record, once.
        if (cursor.GetPas() == 0) {
            currentRecord->SetTemps(currentRecord->GetTempsRecord() + offset);
            const int type = currentRecord->GetType();
            if (offset != 0.0f && (type == NCConsult::GROUPE || type == NCConsult::CIRCULAIRE ||
                                   type == NCConsult::RESET_POSITION || type == NCConsult::PASSANT)) {
                static_cast<NCConsult::RecordMouvementGroupe*>(currentRecord)->DecaleTempsPoints(offset);
            }
        }
        if (mouvement) {
            // The later sub-steps of a motion have nothing to do here.
            NCConsult::Indice suivant = cursor;
            suivant.RecordSuivant();
            cursor = *timedEnd < suivant ? *timedEnd : suivant;
            continue;
        }
        cursor.Suivant();
    }
}
