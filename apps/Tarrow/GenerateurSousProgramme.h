#pragma once
// The sub-program generator: cuts a symbolic command string into tokens and writes the
// controller lines (CINCINNATI MILACRON dialect) of each command word.
#include <string>

// Buffer sizes of the data model: the joined string, one token, a CLS value before and
// after its letters are turned into parameter assignments.
constexpr int kLongueurChaineMax = 255;
constexpr int kLongueurJetonMax = 83;
constexpr int kLongueurClsMax = 255;

// Reads the next token of texte from position (moved past it). Bracket mode turns ( and )
// into [ and ] and never protects commas; sansBlancs drops the spaces outside quotes until
// a "!". 1 when the token holds a character other than spaces, quotes, "!" and brackets;
// 0 otherwise (the end of the string too). A § byte becomes a double quote in texte.
// Returns -1, the token cut at limite characters, when it would be longer.
int NextToken(std::string& texte, size_t& position, std::string& jeton, bool crochets, bool sansBlancs,
              size_t limite = kLongueurJetonMax);

// A CLS value with each parameter letter replaced by its assignment ([P2]= for X ...).
std::string ConvertitCls(const std::string& valeur);

// The program lines of the whole string; false, with a message in erreur, when the string
// holds a line break (CR or LF), or a token or a converted CLS value is longer than its buffer.
bool GenereSousProgramme(std::string texte, std::string& lignes, std::string& erreur);
