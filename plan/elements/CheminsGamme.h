#pragma once
// The file names a plan holds: resolved in the current user's folders, and checked before
// anything is written under them, so that no plan makes the program write outside the
// user's folders.
#include "platform/mfc/CString.h"

// The user's folders the plan's elements look in.
enum {
    REPERTOIRE_APT = 1,
    REPERTOIRE_BRIDES = 4,
    REPERTOIRE_BRUTS = 5,
    REPERTOIRE_MACHINES = 7,
    REPERTOIRE_OUTILS = 9,
    REPERTOIRE_PIECES = 10,
    REPERTOIRE_ISO = 11,
    REPERTOIRE_SAUVEGARDES = 12,
    REPERTOIRE_TRAVAIL = 14,
};

// The name as a full path in the current user's folder n; an absolute name unchanged.
CString CheminGamme(int repertoire, const char* nom);

// The path with its separators made backslashes and its "." and ".." levels resolved (never
// above its root); empty for a relative path.
CString CheminCanonique(const char* chemin);

// True when the path, once canonical, lies inside one of the current user's folders.
bool IsEcritureAutorisee(const char* chemin);
