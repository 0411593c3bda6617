#pragma once
// The first executor of a channel: copies the decoded records into the executed store and
// replaces the motions made under cutter-radius compensation by the compensated motions, in
// the interpolation plane (corners, arcs, loop removal, reversal check), along the space
// vector or in five axes. Each call resumes at its cursor and handles what the controller
// appended since; every decoded record reaches the executed store once, either copied or as
// the compensated motions that replace it.
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "machine/exec/NCExecPoint.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/records/PointsCercle.h"
#include "machine/records/Indice.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCMachinePosition.h"

class CUlvo;
class NCOutilLibElement;
class NCMachine;
class NCMachineMove;
class NCTrajectoireMachine;
namespace NCConsult {
class ListeRecords;
class Record;
} // namespace NCConsult

class NCExecCorrection {
public:
    // The nose-centre offset of a tool assembly's turning tool (zero for any other tool),
    // which the tools install: the tools sit above the machine.
    typedef NCVecteur3D (*CentreBec)(const NCOutilLibElement* outil);
    static void SetCentreBec(CentreBec fonction);

    NCExecCorrection() = default;
    NCExecCorrection(const NCExecCorrection&) = delete;
    NCExecCorrection& operator=(const NCExecCorrection&) = delete;

    // Binds the executor to channel canal of the running machine: its stores, its states, its
    // settings and the executed store's motion builder.
    void Initialise(int canal, NCMachineMove* move);
    // One incremental run; with final set everything pending is emitted and an open
    // compensation is closed at the last point.
    void Execute(bool final);

    const NCConsult::Indice& GetCurseur() const { return cursorA; }
    // The points of the last compensating call (for inspection).
    UINT GetNombrePoints() const { return m_nPoints; }
    NCExecPoint& GetPoint(UINT i) { return i < NCTabExecPoint::kTailleBloc ? firstPoints[i] : *points.Element(i); }

private:
    // The compensation mode to run, false when nothing is to be compensated from cursorA.
    bool ModeCompensation(int& mode);
    // Every record from cursorA to the end copied (a record entered past its first sub-step
    // is not copied again) and executed into stateA; the ones that cannot switch the
    // compensation are executed only when stateA is next read beyond its compensation.
    void Transmet();
    // The records copied but not executed yet, executed into stateA.
    void RejoueA();
    // The record at cursorA applied completely to stateA, copied when the cursor is at its
    // first sub-step; cursorA on the next record.
    void ExecuteRecordA();
    // Records before the cursor executed into stateA (copied at their first sub-step).
    void ExecuteAvant(const NCConsult::Indice& jusqua);
    // The same sub-step by sub-step, motions not copied (the walk of the space and five-axis
    // modes, where every motion sub-step is a point).
    void ExecuteAvantPas(const NCConsult::Indice& jusqua);
    // Collects the motions from cursorC sub-step by sub-step; a motion made without
    // compensation ends the walk at the end of its record.
    void CollectePas(bool cinqAxes);
    NCConsult::Record* CopieRecord(const NCConsult::Record* r);

    // Each returns true when it closed the compensation on a point whose record switched it
    // off, the rest of the store then being handled from the start again.
    bool CorrigePlan(bool reprise);
    bool CorrigeEspace();
    bool Corrige5Axes();

    // Phase 1 of the look-ahead: stateC from stateA, the start point, or the continuation
    // point when the compensation was already on; false when the compensation does not start.
    bool DebutAnticipation(bool espace, bool cinqAxes);
    NCExecPoint& NouveauPoint();
    // The point where the last call stopped, the compensation being on: canal and etat are
    // those the look-ahead reads (stateC's as copied from stateA, or stateA's own).
    void PointReprise(bool espace, bool cinqAxes, const NCEtatCanal& canal, NCEtatMachine& etat);
    // The plane look-ahead of the last call taken up again: the points not emitted, after
    // the point where it stopped; false when it must be rebuilt.
    bool ReprendAnticipation();
    // Keeps the look-ahead for the next call when it may go on from it.
    void GardeAnticipation();
    // Phases 3 and 4 (directions, merging, start, corners, end) into the plane offsets or, for
    // five axes, the tool-point offsets; false when the start has no direction yet.
    bool CalculeDecalages(bool cinqAxes);
    void CalculeCoins(bool cinqAxes);
    void SupprimeBoucle();
    void VerifieInversions();
    // Phase 7 of the plane compensation: emits the ready points; true when all were emitted.
    bool EmetPoints();
    // The move positions at the start of an emission: the last target becomes the start, the
    // committed programmed and driven positions the target.
    void DebutEmission();
    // The builder writes the committed channel's program, line and motion code.
    void ProgrammeConstructeur();

    // Tool point of a position read through the channel state's trihedra (nose offset on the
    // length-compensation registers, then the radius-compensation registers).
    NCVecteur3D PointOutil(const NCMachinePosition& position, const NCEtatCanal& canal, bool nez = true);
    // Tool point of five-axis compensation: the point -val of the head in the table frame.
    NCVecteur3D PointOutil5Axes(NCMachinePosition& position, const NCEtatCanal& canal);
    void CalculeReperes(NCExecPoint& x, NCEtatMachine& machineEtat, const NCEtatCanal& canal);
    NCRepere3D Permutation(const NCEtatCanal& canal) const;
    // Its inverse; a permutation without one is reported and the identity taken.
    NCRepere3D PermutationInverse(const NCEtatCanal& canal);
    NCVecteur3D NezOutil(const NCEtatCanal& canal) const;
    // v added on the three registers of a trihedron.
    static void AjouteSurRegistres(NCMachinePosition& p, const NCConsult::Triedre& t, const NCVecteur3D& v);
    static void EcritSurRegistres(NCMachinePosition& p, const NCConsult::Triedre& t, const NCVecteur3D& v);
    static NCVecteur3D LitRegistres(const NCMachinePosition& p, const NCConsult::Triedre& t);

    // The move positions shift; the target is machineA's programmed position with the offset
    // on the radius-compensation registers (on the principal ones when asked).
    void SetCible(const NCVecteur3D& decalage, const NCExecPoint* x, bool principaux = false);
    void EmetMouvement();
    void ContourneAngle(const NCExecPoint& x, bool avecEntree);
    void CorrigeCercle(const NCExecPoint& prev, const NCExecPoint& cur);
    // The change of the three principal linear registers that moves the tool point by offset.
    void SetMovePoint5Axes(const NCVecteur3D& offset, NCVecteurPlat& result);

    NCCorrectionRayonMachine settings;
    NCMachineMove* machineMove = nullptr;
    NCMachine* machine = nullptr;
    CUlvo* controller = nullptr;
    int channel = 0;
    NCConsult::ListeRecords* inputStore = nullptr;
    NCConsult::ListeRecords* outputStore = nullptr;
    NCTrajectoireMachine* builder = nullptr;
    NCEtatCanal* liveChannelState = nullptr;
    NCEtat stateA;
    NCEtatCanal* channelA = nullptr;
    NCEtatMachine* machineA = nullptr;
    NCMachinePosition fromProgrammed;
    NCMachinePosition toProgrammed;
    NCMachinePosition fromCompensated;
    NCMachinePosition toCompensated;
    // Where the tool stands, on the radius-compensation registers: the end of the last move
    // emitted (kept from call to call), or the start of the compensation. An arc starts there.
    NCVecteur3D toolStands;
    NCVecteur3D lastCorner;
    NCVecteur3D lastOutgoing;
    NCVecteur3D lastIncomingDirection;
    NCConsult::Indice cursorA;
    // Records before cursorA copied but not executed into stateA yet: replayCount of them
    // from record replayFirst (cursorA at the first sub-step of the next one). They change
    // nothing of the state's compensation, which alone is read until they are executed.
    UINT replayFirst = 0;
    UINT replayCount = 0;
    NCEtat stateC;
    NCEtatCanal* channelC = nullptr;
    NCEtatMachine* machineC = nullptr;
    bool finalCall = false;
    NCMachinePosition arcCentre;
    NCMachinePosition arcStart;
    NCMachinePosition arcEnd;
    NCTabExecPoint points;
    // The table's first chunk, read without the chunk lookup: a look-ahead rarely goes past it.
    NCExecPoint* firstPoints = points.Element(NCTabExecPoint::kTailleBloc - 1) - (NCTabExecPoint::kTailleBloc - 1);
    NCMachinePosition scratchPosition;
    std::vector<float> arcOffsets;    // compensated points of an arc, three floats a point (keeps its storage)
    std::vector<float> arcProgrammed; // its programmed points
    // The programmed points of the arcs compensated, computed once an arc: an arc is read
    // point by point several times over.
    NCConsult::PointsCercle arcPoints;
    // The frames last computed, by their inputs: the points of a contour share their tool
    // frame and trihedra, and the inversions are computed once for them.
    bool framesKnown = false;
    NCRepere3D framesTool, framesDirect, framesInverse;
    NCConsult::Triedre framesRCor, framesPrincipal;
    bool permutationKnown = false;
    NCRepere3D permutationKey, permutationInverse;
    NCVecteur3D noseOffset;
    NCConsult::Record* currentRecord = nullptr;
    NCConsult::Record* copiedRecord = nullptr;
    NCConsult::Indice cursorC;

    UINT m_nPoints = 0; // points of the table in use (the table keeps its storage)
    // The plane look-ahead a call leaves for the next one: stateC and cursorC at the end of
    // the store as it then was (its count and last record), the points as collected (before
    // their offsets), of which the first ones up to lookAheadEmitted were emitted. The
    // points start at lookAheadFirst in their vector.
    bool lookAheadKept = false;
    UINT lookAheadRecords = 0;
    const NCConsult::Record* lookAheadLast = nullptr;
    std::vector<NCExecPoint> lookAheadPoints;
    size_t lookAheadFirst = 0;
    UINT lookAheadEmitted = 0;
    UINT firstNotEmitted = 1;
    NCConsult::Triedre lookAheadLCor; // the length trihedron the arcs were read with
    bool lookAheadMultiStep = false;  // stateC took the first step of a record of several
    bool permutationReported = false; // the look-ahead's collection reported a permutation
    NCRapportExecution m_rapport;
};
