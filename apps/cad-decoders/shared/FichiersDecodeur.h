#pragma once
// The files of a decoder run: the default output name and the end of the run.
#include <cstdio>
#include <string>

// The output when the command line names none: "interfac" in the folder of XHMTMP, or in
// sansReglage when XHMTMP is not set.
std::string SortieParDefaut(const char* sansReglage);

// Makes the output readable and writable again (on Windows: clears read-only).
void RendInscriptible(const std::string& chemin);

// Ends a run: closes the input (when still open) and the output, makes the output writable
// again and gives the exit code: code, or 6 when a run that succeeded could not close its
// output (erreurEcriture is then printed, when given).
int FinDecodage(FILE* entree, FILE* sortie, const std::string& nomSortie, int code, const char* erreurEcriture);
