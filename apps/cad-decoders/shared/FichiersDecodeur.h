#pragma once
// The files of a decoder run: the default output name, the output opened, the end of the run.
#include <cstdio>
#include <string>

// A file of the decoder's own when the command line names none: in the folder of XHMTMP when
// set; else in the user's private folder of decoder files, $XDG_RUNTIME_DIR/orvanix-decodeurs
// (without a runtime folder, ~/.cache/orvanix-decodeurs), made with mode 0700 and taken only
// when it is a real folder of the user's that no one else may enter. Empty (errno set) when
// there is no such folder.
std::string CheminDecodeur(const char* nom);

// The output when the command line names none: "interfac" there.
std::string SortieParDefaut();

// True when the output names the input file itself, by the same name or another: opening it
// would empty the input before (or after) it is read.
bool SortieEstEntree(const std::string& sortie, const std::string& entree);

// Opens a decoder's output for writing, created with mode 0600 or emptied, never through a
// link at its name; null (errno set) otherwise.
FILE* OuvreSortie(const std::string& chemin);

// Makes the output readable and writable again (on Windows: clears read-only); a link is left
// alone.
void RendInscriptible(const std::string& chemin);

// Ends a run: closes the input (when still open) and the output, makes the output writable
// again and gives the exit code: code, or 6 when a run that succeeded could not close its
// output (erreurEcriture is then printed, when given).
int FinDecodage(FILE* entree, FILE* sortie, const std::string& nomSortie, int code, const char* erreurEcriture);
