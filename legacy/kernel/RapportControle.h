#pragma once
// The check of a recorded path: the path's motion records replayed from a start record to an
// end record, the machine brought to each position and the enabled checks run there, with
// intermediate positions where the tool moves further than the largest step; and the check
// report written to the kernel's log file (a header with date, machine, tape and settings,
// then a closing line).
struct NoyauAncien;

// A position of the replay: the target point, the current values, the second values and the
// delta from which the machine is placed.
struct PositionControle {
    float v[4][3] = {};
};

struct EtatControle {
    int debut = 0, sousEtapeDebut = 0; // the start record (0 means 1)
    int fin = 0x7fffffff, sousEtapeFin = 0;
    int genre = 0;       // the check kind: 0 at a recorded position, 1 after a tool change, 2 between
    int collision = 0;   // the collision flag of the last check
    int controles = 0;   // checks run
    int messages = 0;    // collisions reported
    int automatique = 1; // no questions asked
    int programmeAffiche = 0;
};

void EnteteRapport(NoyauAncien& k);
void FinRapport(NoyauAncien& k);
int RejouerTrajet(NoyauAncien& k);
int ControleEntre(NoyauAncien& k, const PositionControle& a, const PositionControle& b);
// Brings the machine to a position (its axes by the axis solver, its tool point).
void AmenePosition(NoyauAncien& k, const PositionControle& p);
// The check at the machine's current position with a check kind: the collision scan of the
// enabled switches; the collision flag set and the message written on a hit.
int ControlePosition(NoyauAncien& k, int genre);
