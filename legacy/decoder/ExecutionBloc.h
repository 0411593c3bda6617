#pragma once
// The execution step of the decoder: the words of the decoded block carried out one after
// the other from the execution cursor (axis targets, arc centres and radius, feed, spindle,
// tool, cycle and turning words, sequence numbers, G and M codes, jumps); the block's
// action and move follow (ActionsBloc), then its pending jump is taken.
struct NoyauAncien;

// Carries out the words from the cursor; 1 when it returned after a G or M word (call it
// again), 0 when the block's words are done.
int ExecuteMotsBloc(NoyauAncien& k);
// After the block's move: the pending jump of the block (GOTO); 1 when the tape moved.
int FinBlocExecution(NoyauAncien& k);
// The level ends: each loop still open on it is an error of the run, reported with the line
// of its WHILE, and forgotten.
void FermeBouclesNiveau(NoyauAncien& k, int niveau);
// Clears the programmed words of the block (after its move).
void RazMotsProgrammes(NoyauAncien& k);
