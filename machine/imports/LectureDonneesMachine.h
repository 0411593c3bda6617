#pragma once
// Reader of the neutral machine description: one record a recognised line, in file order.
// Lines are read whole; the blocks between "lvo<" and ">lvo" and the comment lines are
// skipped, and a line that fits no form of its keyword gives nothing.
#include <string>
#include <vector>

#include "core/containers/NCListeS.h"
#include "machine/imports/DATA_OVN6.h"

// Empties the list and appends one record a recognised line; false (the list empty) when
// the file cannot be opened.
bool LitDonneesMachine(const char* chemin, NCListeS<DATA_OVN6>& liste);
// The same over a text in memory.
void LitTexteDonneesMachine(const std::string& texte, NCListeS<DATA_OVN6>& liste);

// The line without the characters below the blank, the bytes of 128 or more, the blanks and
// the double quotes, A to Z lowered; false when nothing is left.
bool NormaliseLigne(const std::string& brute, std::string& normale);
// Splits a normalised line after its keyword at "," and "=" into its non-empty tokens; the
// number of tokens before the last "=" (-1 when the line has none).
int DecoupeLigne(const std::string& ligne, const char* keyword, std::vector<std::string>& tokens, int& nombre);
// A direction word ("x", "+x", "-x", "a" ... "h", "v"); false leaves the vector unchanged.
bool LitDirection(const std::string& mot, NCVecteur3D& direction);
// A colour word ("#" and hexadecimal digits, or a colour name); false leaves it unchanged.
bool LitCouleur(const std::string& mot, NCCouleurBase& couleur);
// Head kind of a letter: "L" and "T" 0, "R" 2, anything else 1.
int LitTypeTete(const std::string& lettre);
// "L", "T", "M" or "F" (any case).
bool IsLettreTypeTete(const std::string& lettre);
