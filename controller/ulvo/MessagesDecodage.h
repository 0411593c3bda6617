#pragma once
// The texts of the controller messages that block decoding, program execution, the code
// actions and the general built-ins report: a catalogue text when it takes the same
// arguments as the built-in text, else the built-in text (the macro language's texts
// otherwise).
#include "platform/mfc/CString.h"

CString TexteMessageDecodage(int numero);
CString TexteMessageDecodage(int groupe, int numero);
