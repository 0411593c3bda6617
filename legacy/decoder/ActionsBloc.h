#pragma once
// The block's pending action and its move: frame changes (translation, rotation, scale,
// mirror), origin presets, jumps, calls of program sections copied into numbered section
// files (with a translation note in the command record), repeats and tool changes; then the
// block's comment as a PPRINT command and the block's move as a motion command, executed.
struct NoyauAncien;

// 1 when the block produced something (an action, a command or a move): call it again until
// it gives 0.
int ExecuteMouvementBloc(NoyauAncien& k);
