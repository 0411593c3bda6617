#pragma once
// The block decoder: one line of an NC program into the block record (its words with their
// values, its comment, the text that no reader accepted), with the controller syntax that
// lies between reading words and running them (block skips, program start, comments and
// messages, IF/THEN/ELSE on one line, declarations, variables, NUM branches), then the run
// flags of the block, the code resolution and the evaluation of its expressions. Beside it:
// the run flags, the frame statement, the NUM branch statements and the reset of the block.
#include <string>

struct NoyauAncien;

// Decodes a line (changed in place); with scan set (label indexing) the declaration messages
// are not reported.
void DecodeBloc(NoyauAncien& k, std::string& texte, int scan);
// Compares a word with the text, blanks and control characters of the text passed over;
// the characters passed, or -1.
int ChercheMot(const char* texte, const char* mot, int n);
// The comment-opening word at the text: its length and index, or -1.
int ChercheMotComment(NoyauAncien& k, const char* texte, int* indice);

// The run flags of the block: 0 when nothing is to be done, else 1 + the word where the
// block's action starts.
int DrapeauxBloc(NoyauAncien& k, int* drapeaux);
// The frame statement of the block (translation and matrix, 12 floats out when given).
void RepereBloc(NoyauAncien& k, int applique, float* repere);
// The NUM branch statements between call brackets: 1 read, 0 not one, -1 cut short.
int LitBranchementNum(NoyauAncien& k, const std::string& texte);
// Clears the block record and the per-block state; with `execute` the block was run (the
// motion mode of the next block is decided and the position registers refreshed).
void ResetBloc(NoyauAncien& k, int execute = 1);
