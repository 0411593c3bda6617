#pragma once
// Symbolic strings: the text between the call brackets of a block. On a PLASMA controller it
// is a list of assignments, jumps and conditions that become words of the block; on every
// other controller it is handed to the sub-program generator Tarrow, started from the
// installation's programs folder with exactly four arguments (the sub-program to write, the
// memory folder, the tape folder, the string), whose sub-program the block then calls.
#include <string>

struct NoyauAncien;

void DecodeChaineSymbolique(NoyauAncien& k, const std::string& texte);
inline void LanceGenerateur(NoyauAncien& k, const std::string& texte) { DecodeChaineSymbolique(k, texte); }
// Left to right, no precedence; the position moves past what was read.
float EvalueExpressionSymbolique(NoyauAncien& k, const std::string& texte, size_t& position);
// The generator's host path: the decoder's setting, else the installation's programs folder.
std::string CheminGenerateur(NoyauAncien& k);
