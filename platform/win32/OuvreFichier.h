#pragma once
// The file opener of every reader and writer, with its shortcut-aware companions, and the
// functions that cut a path into folder and leaf. Paths are Windows-form 8-bit texts
// (Windows-1252); they become host paths only inside the platform layer.
#include <cstdio>

#include "platform/mfc/CString.h"

// fopen(path, mode); when that fails, fopen of the path with its shortcut parts resolved.
// Modes as for fopen: "rt" (or "r") reads text with CR LF taken as LF, "rb" binary, "wt"/"w"
// writes LF line ends, "a" modes too.
FILE* OuvreFichier(const char* chemin, const char* mode);

// The path with a shortcut (".lnk") at the path itself or at one of its folder levels
// replaced by its target; the path itself when it is readable or no shortcut is found.
CString ResoudCheminRaccourci(const char* chemin);

// Opens through the wide-character file layer. The shortcut path + ".lnk" (or the path
// itself when it names a ".lnk") is tried first; folder levels are not searched.
FILE* OuvreFichierUnicode(const char* chemin, const char* mode);

// As _access (mode 0 exists, 2 write, 4 read, 6 both): 0 when access is granted, through the
// shortcut of the path when both the shortcut and its target grant it.
int AccesFichier(const char* chemin, int mode);

// True when the path is not empty and opens for reading (a folder does not). A pipe is not
// waited on for a writer.
bool FichierLisible(const char* chemin);

// Opens a host path for reading in binary mode when it names a regular file; null otherwise.
// A device is not even opened (opening one may act on it), and a pipe is never waited on: one
// made after the look, or reached through a link, is caught by the check of the open file.
// absent, when given, tells a missing name from one that is there and refused.
FILE* OuvreFichierRegulier(const char* cheminHote, bool* absent = nullptr);

// True when the text after the last '.' of the path is "lnk", without regard to case.
bool IsRaccourci(const char* chemin);

// The target of a Windows shortcut file, in Windows form; empty when it cannot be read.
CString ResoudRaccourci(const char* chemin);

// Cuts source at its last backslash or ':'. The folder (without a trailing backslash, a
// trailing ':' kept) goes to repertoire and the leaf to feuille, each when not null. The
// buffers must hold the source's length + 1.
void DecoupeCheminBase(const char* source, char* repertoire, char* feuille);

// The two parts of DecoupeCheminBase as texts; either output may be null.
void DecoupeChemin(const char* chemin, CString* repertoire, CString* feuille);

// The leaf of the path: the text after the last backslash or ':'.
CString NomFichierDuChemin(const char* chemin);

// The folder of the path: up to the last backslash or ':', without a trailing backslash.
CString RepertoireDuChemin(const char* chemin);

// The parent folder: one trailing backslash removed, then the text up to and including the
// last backslash or slash; empty when there is none.
CString RepertoireParent(const char* chemin);
