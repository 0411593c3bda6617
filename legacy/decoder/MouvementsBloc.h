#pragma once
// The block's programmed end point as a motion command of the command record: a point move
// (9002) for rapid and linear modes, an arc (9003) for the circular modes and for arcs
// through three points; and the conversion of programmed values into machine axis values.
struct NoyauAncien;

// Fills the command record with the block's move, or leaves it empty (code 0).
void MouvementBlocVersCl(NoyauAncien& k);
// Programmed values (9 axes, then the centre words and further values: 27 in all) to the
// nine machine axis values and the further values (27 out).
void ProgrammeVersAxes(NoyauAncien& k, const float* programmes, float* out);
// Adds the origin offsets to nine axis values (nothing in a local frame).
void DecalagesOrigine(NoyauAncien& k, float* valeurs);
