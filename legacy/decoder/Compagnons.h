#pragma once
// Companion words: a configuration line can say that a head word (for a G or M head, with
// its number) needs companion words in the same block; the block check reports the first
// companion that is missing.
#include <string>

struct NoyauAncien;

// Reads one definition from the rest of a configuration line ("HEAD:COMP,COMP..."). A G or M
// number no int holds defines nothing: its text goes to horsPlage (when empty), for the line
// to be reported.
void LitDefinition586(NoyauAncien& k, const char* texte, std::string& horsPlage);
int RazDefinitions586(NoyauAncien& k);
// The code slot whose letters begin the text (the longest, then the lowest slot), with the
// length matched; -1 when none.
int SlotMotAuDebut(NoyauAncien& k, const char* texte, int* longueur);
