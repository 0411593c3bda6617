#pragma once
// The word readers of the block decoder: the address of the next word (the longest address
// name of the code table, with the dialects' labels, statements, calls and declared variables),
// its value (numbers, bracketed expressions, variable references, null marks, system words,
// texts), a bracketed expression read as a small block of its own, and the rewriting of the
// structured statements of the NUM and Siemens dialects into plain words. The block text is
// rewritten in place; positions end on the last character used.
#include <string>

struct NoyauAncien;

// Results: 0 no address, 1 a word whose value follows, 2 read again from before the
// position, 3 a complete word, 4 the rest of the text consumed.
int LitAdresseMot(NoyauAncien& k, std::string& texte, int& position, int silencieux);
// Results: 0 a system value, 1 a mark without number, 2 no value, 3 a number, 4 a text,
// 5 a text followed by a comma.
int LitValeurMot(NoyauAncien& k, std::string& texte, int& position, int garderDrapeau, int mode);
// Mode 0 a bracket at the position, 1 the same with strings skipped and end characters
// honoured, 2 the whole rest of the text.
float EvalueCrochets(NoyauAncien& k, std::string& texte, int& position, int masque, int mode);
// Rewrites a structured statement whose address name matched; 2 when the text is to be read
// again from its start, else 0 (nothing done) or 1.
int RecritInstruction(NoyauAncien& k, std::string& texte, int& position, int longueur);

// The declared variable of a name visible at the current level, or -1.
int ChercheDeclaree(NoyauAncien& k, const std::string& nom);
// Adds a character to the block's unread text.
void AjouteNonLu(NoyauAncien& k, char c);
