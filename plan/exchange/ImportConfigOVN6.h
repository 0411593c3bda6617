#pragma once
// Conversion of a machining setup of the older version 6 (a ".cnf" configuration and the
// environment file whose XHM keys name the folders its files were found in) into a process
// plan of the user: the plan named after the configuration with its machine, stock,
// fixture, part, tool-library, initialisation and program elements, the stock, fixture and
// part files it names, copies of the CAD models and programs, and a tool library. Names read
// from the configuration that are absolute, climb out of their folder or land outside the
// user's folders are refused with a message.
#include <cstdint>

#include "platform/mfc/CString.h"

class CUser;

// The keyword texts of the older configuration (771 to 806) and fixture files (53, 301,
// 311); none for another number.
const char* MotCleOVN6(int numero);
// Whether a normalised fixture-file line begins with the keyword; position is then where its
// value starts.
bool CompareMotCleOVN6(const char* ligne, int numero, int& position);

// 1 when the plan was written (its path shown), 0 otherwise: a path shorter than 4, an
// existing plan the user does not replace, an unreadable data or configuration file.
int32_t ImporteConfigOVN6(CUser& utilisateur, const CString& configuration, const CString& environnement);
