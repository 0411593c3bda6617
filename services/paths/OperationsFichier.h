#pragma once
// Small file operations: copy, line count, reading a text file into a string list, the
// modification date, and the lookup of key=value lines in a list of texts.
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"

template <class T>
class NCListeD;

// Copies source to cible. False when either name is empty, both are equal, they name the same
// file under another spelling, either cannot be opened, or a read, write or close fails. The
// copy is written beside the target and renamed over it (see FichierSortie): a failed copy
// leaves the old target whole, and a link at the target is replaced, not written through.
bool CopieFichier(const char* source, const char* cible);

// The number of lines of a file: its line feeds, plus one for a last line without one.
bool CompteLignesFichier(const char* chemin, int& nombre);

// Appends the lines of a text file to the list, each line feed and carriage return made a
// blank (an empty line gives one blank). Lines are read whole.
bool LitFichierTexte(const char* chemin, CStringList* liste);

// The modification time of a file.
bool DateFichier(const char* chemin, time_t& date);

// The value of the first text that, without blanks and in lower case, begins with
// key + "=": the rest of it without one final line feed (so in lower case, without blanks).
CString LitValeurCle(NCListeD<CString>& liste, const char* cle);
