#pragma once
// Canned cycles of the CL execution: while a cycle is active every point move becomes one
// cycle at that point (approach, plunge at once or in pecks, bottom actions, return), each
// step an ordinary move; cycles the decoder does not model run the controller's macro
// "G%d.mac" instead. The levels of the cycle planes are signed distances along the cycle
// axis measured from the point.
struct NoyauAncien;

void ExecuteCycle(NoyauAncien& k);
// The cycle on axis words of the third group (U, V, W): the first block names the cycle's
// axes, the cycle position is modal per axis, and the third-group cycle axes follow the
// levels. The point move takes it when `CycleSurGroupe3`.
void ExecuteCycleAxesModaux(NoyauAncien& k);
bool CycleSurGroupe3(NoyauAncien& k);
// Tool position = base + x along the cycle axis; each third-group cycle axis = x + its value
// in base2 (none without base2).
void PlaceSurAxeCycle(NoyauAncien& k, const float* base, const float* base2, float x);
// The levels of the depth, the R plane, the return plane and the start from a position.
void PlansCycle(NoyauAncien& k, const float* position, float* profondeur, float* r, float* retour, float* depart);
// Circles of a circular pocket at the bottom of cycle entry 11: radii step, 2 step, ... below
// half the diameter, in circular mode 2 or 3.
void CyclePocheCirculaire(NoyauAncien& k, int mode, const float* centre, float diametre, float pas);
// The circular pocket of the MAHO cycle 79: circles of radii step, 2 step, ... up to the final
// radius (the pocket's half diameter less the tool radius), the step a percentage of the tool
// diameter; post-processor message 97 when the tool does not fit.
void CyclePocheCirculairePourcent(NoyauAncien& k, int mode, const float* centre);
// The slot of the MAHO cycle 78 (length along Y, width): closed oblongs at radii step,
// 2 step, ... up to the final radius; message 95 when the tool does not fit.
void CycleRainure(NoyauAncien& k, int mode, const float* centre);
// The rectangle pocket of the MAHO cycle 77 (length along Y, width, corner radius, stepover):
// the kernel's spiral of rounded rectangles, run by the decoder's moves; messages 96 and 59.
void CyclePoche77(NoyauAncien& k, int mode, const float* centre);
// A CL CYCLE statement, after the kernel read it: its kind (1 drilling to 9 boring) becomes
// the canned cycle of that entry, which the CL point moves then run, with its depth below
// the point, its clearance above it and its feed; CYCLE/OFF ends it.
void CycleCl(NoyauAncien& k);
