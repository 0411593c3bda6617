#pragma once
// Circular moves of the CL execution and the ISO block writers of simulated moves: a straight
// block (axis words that changed, the motion word) and a circular block (plane, sense, end
// point and centre words). The block writers time and close the move as the traced moves do.
struct NoyauAncien;

// Executes the current arc (Interpreteur::arc) into trace records; flag 2 marks an arc of
// the turning roughing.
void ExecuteArc(NoyauAncien& k, int drapeau);
// 1 when a block was written, 0 when no axis word changed and the motion mode stayed.
int EcritBlocLineaire(NoyauAncien& k);
int EcritBlocCirculaire(NoyauAncien& k);
// The spline collected by the translation (knots and weighted control points) executed: one
// spline a run of increasing knots, each moving the tool to its last control point and
// written as a spline record with its sampled points; one time for their summed length.
// 0 done, 1 no points, 3 a record could not be made.
int DeplacementSpline(NoyauAncien& k);
// The spline record of kind `genre` and its samples; the index of the spline record, -1 when
// none could be made. The length goes to the interpreter's spline length.
int EcritSpline(NoyauAncien& k, int genre, int ordre, int nbNoeuds, const float* noeuds, const float* points);
