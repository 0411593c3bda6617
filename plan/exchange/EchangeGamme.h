#pragma once
// What the plan export and import share: the element types that travel with their files,
// the names they accept and their message boxes.
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

// ISO programs, parts, fixtures, stock, tool libraries and machines: the elements whose files
// travel with the plan.
bool IsTypeFichierEchange(int type);
// A name read from a plan or an archive that stays below the folder it is taken in: not
// empty, not absolute, no ".." level.
bool IsNomEchangeSur(const char* nom);
// The name an element's file takes inside an export folder: its leaf when the name is
// absolute or climbs out of its folder, else the name itself.
CString NomDansExport(const CString& nom);
// The path without its final backslashes.
CString SansSeparateur(const CString& chemin);

// The application's box (the caption is its title) with an OK button; the answer to a yes/no
// question.
void MessageEchange(const CString& texte, UINT icone = 0);
int QuestionEchange(const CString& texte);
