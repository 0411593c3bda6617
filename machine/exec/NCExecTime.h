#pragma once
// The second executor of a channel: walks the executed store behind the compensation, replays
// every record and gives it its time, the channel's accumulated machining time in seconds at
// the end of the record. Motions are timed from the interpolation code, the feed unit and
// value, the spindle and the axis dynamics; inverse-time moves get a feed record with their
// equivalent feed. Each message is issued at most once per program block.
#include <cmath>
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/records/Indice.h"
#include "machine/records/PointsCercle.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCMachineFlag.h"
#include "machine/state/NCMachinePosition.h"

class CUlvo;
class NCMachine;
class NCMachineMove;
class NCMachineEntiteTime;
class NCMachineTime;
namespace NCConsult {
class ListeRecords;
class Record;
class RecordMouvementGroupe;
} // namespace NCConsult

class NCExecTime {
public:
    NCExecTime() = default;
    NCExecTime(const NCExecTime&) = delete;
    NCExecTime& operator=(const NCExecTime&) = delete;

    void Initialise(int canal, NCMachineMove* move);
    // Times every record from the cursor to the end of the store.
    void Execute();
    // The channel's program or line differs from the block of the last message, which it
    // becomes.
    bool IsNouveauBloc();

    // Registers whose travel does not count in the feed distance, and the switch that
    // applies them.
    void SetExclusion(bool active, const NCMachineFlag& registres);
    // The next record to time; the channel synchronisation reads up to it.
    const NCConsult::Indice& GetCurseur() const { return cursor; }
    float GetTotal() const { return total; }
    // The arc points this executor computes, which the travel-limit executor reads after it.
    NCConsult::PointsCercle& GetPointsCercle() { return m_points; }

private:
    class Muet;
    class Parle;

    // The positions, coordinates and spindle speed of the state before the current record.
    void RetientAvant();
    // Duration of the motion under the cursor; false when the record is skipped untimed.
    bool DureeMouvement();
    float DureeRapide(const NCMachinePosition& apres);
    float Delta(const NCMachinePosition& apres, UINT r) const { return apres.Get(r) - positionBefore.Get(r); }
    bool IsExclu(UINT r) const { return m_bExclusion && m_exclus.Get(r); }
    // The first register driven faster than its maximum speed over the duration, reported.
    void VerifieVitesses(const NCMachinePosition& apres);
    // The same for n registers moving by delta(r).
    template <class D>
    void VerifieVitesses(UINT n, D&& delta);
    // The duration of a feed per minute of length sqrt(somme) at feed f over n registers
    // moving by delta(r), with its reports.
    template <class D>
    void DureeAvanceMinute(float somme, float f, UINT n, D&& delta, bool vitesses = true);
    // Every one of the n registers' axes is faster than feed f with a margin over the
    // rounding of a duration: a feed at f then drives no axis too fast, whatever its moves.
    bool IsAxesPlusRapides(UINT n, float f) const;
    // The same, kept for the feed and count of the last question of the walk (the axes are
    // read once a walk).
    bool AxesPlusRapides(UINT n, float f);
    // Times the points premier to the one before the last of a group straight from its
    // values, as replaying them point by point would; false, and nothing done, when the
    // group's motion is not a plain feed per minute.
    bool TempsPoints(NCConsult::RecordMouvementGroupe& g, UINT premier);
    void Signale(int numero);
    void InsereAvance(float longueur);
    // The axis dynamics of every register, read once a walk.
    void ChargeAxes();
    const NCMachineEntiteTime* Axe(UINT r) const;

    NCMachineMove* machineMove = nullptr;
    NCMachine* machine = nullptr;
    CUlvo* controller = nullptr;
    int channel = 0;
    NCEtat stateAfter;
    NCEtatMachine* machineAfter = nullptr;
    NCEtatCanal* channelAfter = nullptr;
    float total = 0.0f;
    NCConsult::ListeRecords* store = nullptr;
    NCMachineTime* dynamics = nullptr;
    NCConsult::Indice cursor;
    int reportedProgram = -1;
    int reportedLine = -1;
    NCConsult::Record* currentRecord = nullptr;
    // The state before the current record: what the durations read of it (a copy of the
    // whole state for every record would cost far more than the timing itself).
    NCMachinePosition positionBefore;
    NCMachinePosition coordinatesBefore;
    float spindleBefore = 0.0f;
    float duration = 0.0f;
    NCVecteur3D pointBefore;
    NCVecteur3D pointAfter;
    float distance = 0.0f;
    int registre = -1;
    NCConsult::RecordMouvementGroupe* lastGroup = nullptr;

    bool m_bExclusion = false;
    NCMachineFlag m_exclus;
    NCMachinePosition m_travail;
    NCRapportExecution m_rapport;
    NCConsult::PointsCercle m_points;
    std::vector<const NCMachineEntiteTime*> m_axes;
    // TempsPoints: the registers around a group's point, the channel time at each point, and
    // the group's registers with their columns.
    std::vector<float> m_avant, m_apres, m_temps;
    struct Colonne {
        UINT registre;
        UINT colonne;
    };
    std::vector<Colonne> m_colonnes;
    float m_fAvanceRapide = NAN; // AxesPlusRapides' last feed (none at the start of a walk)
    UINT m_nRegistresRapides = 0;
    bool m_bAxesRapides = false;
    // The state before was taken after the last record of the last walk (no register
    // record ended it): the next walk starts from it as it stands.
    bool m_bAvantRetenu = false;
    bool m_bMuet = false;      // the walk has muted the controller
    bool m_bAvantMuet = false; // the controller's setting before it
};
