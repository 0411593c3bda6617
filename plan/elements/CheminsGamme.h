#pragma once
// The file names a plan holds: resolved in the current user's folders, and checked before
// anything is written under them, so that no plan makes the program write outside the
// user's folders.
#include "platform/mfc/CString.h"
#include "services/users/RepertoiresUtilisateur.h"

// The name as a full path in the current user's folder n; an absolute name unchanged.
CString CheminGamme(int repertoire, const char* nom);

// The path with its separators made backslashes and its "." and ".." levels resolved (never
// above its root); empty for a relative path.
CString CheminCanonique(const char* chemin);

// True when the path, once canonical, lies inside one of the current user's folders.
bool IsEcritureAutorisee(const char* chemin);
