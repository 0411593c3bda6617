#pragma once
// The G functions of the block translation: the configuration maps each of 200 functions to
// the G number that calls it; a G word runs its function (motion mode, arc sense, plane,
// cutter compensation, canned cycles, units, absolute or incremental input, feed modes, frame
// rotation, origin preset, calls) or, when no function takes its number, expands the macro
// file "G%d.mac" of the channel's macro folder.
struct NoyauAncien;

// A G word: 0, or 1 for a negative G number (the trace is stopped).
int TraiteCodeG(NoyauAncien& k, float valeur);
// Closes the active cycle (n = 0) or starts cycle entry n.
void CycleFixe(NoyauAncien& k, int n);
// Closes an open profile capture (handing the profiles to the turning roughing) and, for a
// non-zero n, opens one with the capture flags n.
void ModeProfil(NoyauAncien& k, int n);
// The motion mode m, rapid and linear told apart by the feed when G0 has no number.
void FixeModeMouvement(NoyauAncien& k, int m);
// Data setting (G function 10): controller variables of the block's address and value words.
void ReglageDonnees(NoyauAncien& k);
// +1 when the programmed frame keeps its orientation in the working plane, -1 when mirrored.
int SensRepere(NoyauAncien& k);
// The programmed frame back to none (centre 0, identity).
void RazRepereProgramme(NoyauAncien& k);
// The programmed values of the axes recomputed from the current axis values.
void RecalculeProgrammes(NoyauAncien& k);
// The modal flag of a G function (its slot: its number, or itself for -1; never an unmapped one).
void PoseEtatG(NoyauAncien& k, int fonction, float valeur);
// Origin n of the origin table becomes the current one (0: the machine's own).
void ChoisitOrigine(NoyauAncien& k, int n);
// The 1-based position of v in the origin-number table; 0 when absent or v is 0.
int RangOrigine(NoyauAncien& k, float v);
// The radius of the tool in use: its entry of the tool table, else the cutter of the CL
// geometry; a negative radius is taken positive.
float RayonEnService(NoyauAncien& k);
