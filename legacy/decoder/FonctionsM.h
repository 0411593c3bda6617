#pragma once
// The M functions of the block translation: the configuration maps each of 200 functions to
// the M number that calls it; an M word runs its function (stops, spindle, coolant, tool
// change, clamps, modal groups, cycle starts, sub-program call and return) as commands of the
// command record, or a built-in range (M1000 to M1241), or expands "M%d.mac".
#include <initializer_list>
#include <utility>

struct NoyauAncien;

// An M word: 0, or 1 for a negative M number (the trace is stopped).
int TraiteCodeM(NoyauAncien& k, float valeur);
// Sets the M-function states of `poses` and clears those of `effaces`.
void ModalM(NoyauAncien& k, std::initializer_list<int> poses, std::initializer_list<int> effaces);
// Writes a command of plain values and keywords (non-zero first: a keyword) and executes it.
void EmetCommande(NoyauAncien& k, int code, std::initializer_list<std::pair<int, float>> mots);
// The local variables of the local base become the arguments of the next level (released
// when `relache`); nothing without a local base.
void ArgumentsLocaux(NoyauAncien& k, bool relache);
// The saved-point toggle of MAHO cycle calls: 0 and 2 alternate; a saved point (state 1)
// becomes the current point again.
void BasculePointSauve(NoyauAncien& k);
