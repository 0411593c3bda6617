#pragma once
// The texts of the messages the machine built-ins report: the catalogue text when it takes
// the same arguments as the built-in text, else the built-in text; the macro language's
// texts for every other number.
#include "platform/mfc/CString.h"

CString TexteMessageMachine(int groupe, int numero);
inline CString TexteMessageMachine(int numero) { return TexteMessageMachine(0, numero); }
