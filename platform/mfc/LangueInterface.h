#pragma once
// The language of the program's interface texts, as its message catalogue has loaded it: the
// window layer follows it for the texts it draws itself (its folder chooser, the standard
// buttons of boxes). One language a process, as the system's user-interface language is;
// the catalogue announces it, the application object installs the hook.
#include "platform/mfc/CString.h"

// The language by its name in the catalogue's language list ("English" ...), 8-bit text.
typedef void (*NCCrochetLangueInterface)(const char* langue);
extern NCCrochetLangueInterface CrochetLangueInterface;

// Records the language and tells the hook, when one is installed.
void AnnonceLangueInterface(const char* langue);
// The language last announced; empty before any.
CString GetLangueInterface();
