#pragma once
// Texts as a person reads them. Paths are held in the Windows form inside (WinFile.h); what
// is shown gives them in the host's form.
#include "platform/mfc/CString.h"

// A text (Windows-1252 in and out) with each absolute stored path in it (a drive letter, ':'
// and a separator) in the host's form: "C:\home\ana\x.ovn" as "/home/ana/x.ovn". A path runs
// up to a character no path holds (a quote, '<', '>', '|', '*', '?', a control character) or
// the next such path. Paths on drives the table does not map, and the rest of the text, stay
// as they are. For what is shown only: a stored value is never replaced by it.
CString TexteAffiche(const char* texte);
