#pragma once
// Parameter functions written as numbered statements: the HEIDEN FN functions on Q
// parameters (arithmetic, trigonometry, conditional jumps to labels, calls of numbered
// sub-programs) and the SINUMERIK @ functions on R parameters (arithmetic, jumps, block
// transfers, axis moves; an unassigned number expands "@%d.mac").
struct NoyauAncien;

// The HEIDEN function n on the block's words after the FN word: 0, or nonzero when a
// conditional jump is not taken or the operands do not fit (nothing is then written).
int TraiteFonctionFN(NoyauAncien& k, int n);
// The SINUMERIK function n on the block's words after the @ word; errors are shown.
void TraiteFonctionArobase(NoyauAncien& k, int n);
// The comparison of a and b of kind 1 to 6 (not equal, equal, at most, below, at least,
// above, within 0.001 where it says so): 1 when it holds.
int CompareValeurs(int genre, float a, float b);
