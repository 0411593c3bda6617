#pragma once
// Move execution: every tool move of the CL execution ends here. The target tool position and
// axis become axis values (inverse kinematics), tool offsets and cutter compensation are
// applied, clamped rotary axes checked, the move timed, split into steps when rotary axes
// turn, and written as path records; the end of a move keeps its values for the next one.
struct NoyauAncien;

void ExecuteDeplacement(NoyauAncien& k);
void FinDeplacement(NoyauAncien& k);
void DeplacementRotatif(NoyauAncien& k);
void DeplacementRapide(NoyauAncien& k);
bool CycleActif(NoyauAncien& k);
int CompareTempsAxe(const void* a, const void* b);
// The point move of CL statements: the active cycle at the point, else a rapid move (by the
// rapid strategy) or a plain move.
void MouvementPoint(NoyauAncien& k);
// The axis values of the current tool position and axis: rotary axes from the tool axis,
// linear axes by the inverse kinematics, the further groups from the extra-axis values.
void AxesCibles(NoyauAncien& k);

// The kinematics of the current channel (no tool: tool points are program points placed by
// the origin): axis values (9, from X) to the tool point and axis, and back.
void CinematiqueDirecte(NoyauAncien& k, const float* axes, float* point, float* axe);
void CinematiqueInverse(NoyauAncien& k, const float* point, const float* rotatifs, float* axes);
// The rotary values (3) of a tool axis, and the tool axis of rotary values.
void RotatifsDepuisAxe(NoyauAncien& k, const float* axe, float* rotatifs);
void AxeOutilDepuisRotatifs(NoyauAncien& k, const float* rotatifs, float* axe);
// The programmed values of machine axis values (9 plus 17 further values) and back.
void AxesVersProgramme(NoyauAncien& k, const float* axes, float* programmes);
// The same in absolute values whatever the input mode (the ISO output writes its own).
void AxesVersProgrammeAbsolu(NoyauAncien& k, const float* axes, float* programmes);
