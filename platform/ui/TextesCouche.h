#pragma once
// The window layer's own texts (refusals of the data exchange, a document's save question,
// the folder chooser's labels) in the interface's language, as the framework's resource
// strings are: the program's string table gives a text under its id; otherwise the layer's
// own text, in French when the interface speaks French (GetLangueInterface), else in English.
#include "platform/mfc/CString.h"
#include <initializer_list>

#include "platform/win32/WinTypes.h"

CString TexteCouche(UINT id, const char* anglais, const char* francais);

// The text with "%1", "%2" ... replaced by the arguments in order; a text of a string table
// holds no printf directive that could read what is not given.
CString RemplitTexte(CString texte, std::initializer_list<CString> arguments);
