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
