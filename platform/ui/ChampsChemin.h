#pragma once
// An edit of a dialog that holds a path: it shows the path as the system writes it (the
// host's form, TexteAffiche), and what is typed there in either form is read back in the
// stored Windows form.
#include "platform/mfc/CString.h"

class CWnd;

void SetChampChemin(CWnd& dialogue, int id, const CString& chemin);
// A path as a person types or reads it (8-bit text, as every text of a control): one starting
// with '/' is a host path, given in the Windows form with its accents kept; any other text as
// it is.
CString CheminTape(const CString& texte);
// The text of the edit as a stored path: a text starting with '/' is a host path, in the
// Windows form (CheminWindows); any other text as it is. Blanks around it are dropped.
CString GetChampChemin(CWnd& dialogue, int id);
