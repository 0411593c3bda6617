#pragma once
// Tool-default files: per tool family, default values of twelve tool parameters and patterns
// that recognise tools in program comments. A comment that matches a pattern chooses the
// family and takes the values it carries; at the next tool change the missing parameters are
// completed from the family's defaults and from expressions between parameters, and the tool
// is defined in the tool table.
#include <string>

struct NoyauAncien;
struct ParametresOutil;

// The grammar folder (tool-default files), ending with '\'.
void DossierGrammaire(NoyauAncien& k, std::string& out);
// A line as the file compares it: control characters dropped; outside double quotes blanks
// dropped and letters lowered.
std::string NormaliseLigneOutil(const std::string& ligne);
// 0 when the text begins with one of the twelve keywords ("%diamtl" ...): its number 1 to 12
// and its length 7; else 1 with number 0.
int NumeroParametreOutil(const char* texte, int* numero, int* longueur);
// 1 when the text has at least 2 characters: out is it without its first and last one.
int SansGuillemets(std::string& out, const std::string& texte);
// Reads a tool-default file (a name in the grammar folder, or a path): 0, or 1 when it
// cannot be opened or holds a line outside a section or an unknown section (the tables are
// then emptied).
int LitDefautsOutil(NoyauAncien& k, const char* nom);
// Empties the tables: no family recognised, no file loaded.
void RazDefautsOutil(NoyauAncien& k);
// Evaluates a parameter expression from `debut`, strictly left to right: 0 nothing, 1 a
// number (valeur), 2 symbolic (texte: the expression rewritten with what is known), 3 a
// quoted text (texte), 4 a number followed by text (texte: the number, then the rest).
int EvalueExpressionOutil(const ParametresOutil& p, const std::string& texte, size_t debut, size_t* fin, float* valeur,
                          std::string* sortie);
// A comment's text against the patterns of every family: 0 when one matched, else 1.
int ReconnaitOutil(NoyauAncien& k, const char* texte);
// At a tool change: the pending expressions resolved and the tool defined; 1 when no
// recognition is under way, else 0.
int ResoutParametresOutil(NoyauAncien& k);
// The recognised tool into the tool table (its number's entry, or a new one); 0.
int DefinitOutilParDefauts(NoyauAncien& k);
