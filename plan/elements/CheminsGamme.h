#pragma once
// The file names a plan holds: resolved in the current user's folders, and checked before
// anything is read or written under them, so that no plan makes the program read or write
// outside the user's folders.
#include "platform/mfc/CString.h"
#include "services/users/RepertoiresUtilisateur.h"

// The name as a full path in the current user's folder n; an absolute name unchanged.
CString CheminGamme(int repertoire, const char* nom);

// The path with its separators made backslashes and its "." and ".." levels resolved (never
// above its root); empty for a relative path.
CString CheminCanonique(const char* chemin);

// True when the path, links and ".." resolved, lies inside one of the current user's folders
// (without a current user: once canonical, inside the temporary folder that stands for them).
bool IsEcritureAutorisee(const char* chemin);

// Whether the plan may read a file it names: always without a current user; with one, when
// the path, links and ".." resolved, lies inside his folders or the installation's shared
// folders. A refusal gives the text that says it, naming the file: the caller opens nothing.
bool IsLectureGammeAutorisee(const char* chemin, CString& refus);

// The check of a file an element of the plan loads: a refusal is also shown in a warning (the
// windows' plan load; a batch files the reason in the plan's output).
bool ControleLectureElement(const char* chemin, CString& raison);
