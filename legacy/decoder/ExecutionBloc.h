#pragma once
// The execution step of the decoder: the words of the decoded block carried out one after
// the other from the execution cursor (axis targets, arc centres and radius, feed, spindle,
// tool, sequence numbers, G and M codes, jumps), then the block's move written as path
// records (straight moves, rapid moves, arcs cut into steps) and its pending jump taken.
struct NoyauAncien;

// A G word: 0, or 1 for a negative G number (the trace is stopped). The motion, plane,
// unit and absolute/incremental functions act here; a G number no function takes is
// reported once a run.
int TraiteCodeG(NoyauAncien& k, float valeur);
// An M word: the end-of-program functions stop the trace; spindle functions set their state.
int TraiteCodeM(NoyauAncien& k, float valeur);
// Carries out the words from the cursor; 1 when it returned after a G or M word (call it
// again), 0 when the block's words are done.
int ExecuteMotsBloc(NoyauAncien& k);
// The block's move from its programmed values: 1 when a move was written.
int ExecuteMouvementBloc(NoyauAncien& k);
// After the block's move: the pending jump of the block (GOTO); 1 when the tape moved.
int FinBlocExecution(NoyauAncien& k);
// Clears the programmed words of the block (after its move).
void RazMotsProgrammes(NoyauAncien& k);
