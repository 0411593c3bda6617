#pragma once
// The parameters of a tool assembly by code, as the tool variables (TOOLDEF, TOOLDEF_FR,
// TOOLDEF_TR) and the tool-definition built-ins give them: the general list (identity,
// vectors, feed), the milling list and the turning list. Angles come in degrees. Nothing is
// changed or reported here.
#include "controller/values/CValeur.h"

class NCOutilLibElement;

// Codes 1 to 13; any other code gives an undefined value.
CValeur ValeurParametreOutil(const NCOutilLibElement& assemblage, int code);
// Codes 1 to 10 of a milling tool; undefined for a tool of another family.
CValeur ValeurParametreFraisage(const NCOutilLibElement& assemblage, int code);
// Codes 1 to 10 of a turning tool; undefined for a tool of another family.
CValeur ValeurParametreTournage(const NCOutilLibElement& assemblage, int code);
// An assembly without a cutting tool answers 0.0 to all three.
