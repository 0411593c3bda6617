#pragma once
// The texts of the controller messages that the macro language, the built-in dispatcher
// and the program files report: a catalogue text when it takes the same arguments as the
// built-in text, else the built-in text (the controller's own messages otherwise).
#include "platform/mfc/CString.h"

CString TexteMessageMacro(int numero);
CString TexteMessageMacro(int groupe, int numero);
