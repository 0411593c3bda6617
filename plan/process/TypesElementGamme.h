#pragma once
// The names of the 45 element type codes, as written and, in lower case, as the plan file's
// element chapters use them ("element gamme " followed by the name).
#include "platform/mfc/CString.h"

extern const char* const NomsTypesElementGamme[45];

// The lower-case name of a type code; empty outside 0 to 44.
const CString& GetNomTypeElementGamme(int type);
// The chapter name of an element of that type: "element gamme " and the lower-case name.
CString NomChapitreElementGamme(int type);
// The first type code from 0 to 43 whose chapter name equals the given name, without regard
// to case; 0 when none does.
int TypeElementDuChapitre(const CString& nom);
// The number of the user's folder that holds the files of an element type: 1 ISO program 11,
// 2 APT program 1, 3 part 10, 4 fixture 4, 5 stock 5, 6 tool library 9, 7 machine 7,
// 8 controller cabinet 2, 9 variables 13, 30 simulation 12, any other 16.
int GetRepertoireTypeElement(int type);
