#pragma once
// Small text routines of the controller language beside the built-ins: the path of a
// program name and the character classes of identifiers.
#include "platform/mfc/CString.h"

class CUlvo;

// The path of a program name. A name that begins with ".", "/" or "\" or whose second
// character is ":" is copied unchanged; otherwise kind 2 or 5 puts the controller's program
// folder before it and kind 3 its memory folder. Any other kind writes nothing and returns
// kind - 5; 0 otherwise.
int ConstruitChemin(const CUlvo* ulvo, CString& destination, const char* nom, int genre);

// Letters, digits, "_" and every code from 128 up.
bool IsCaractereIdentificateur(char c);
// The same without digits: a character that may begin an identifier.
bool IsDebutIdentificateur(char c);
// "_" or a code from 128 up.
bool IsCaractereSpecialIdentificateur(char c);
