#pragma once
// The files of a decoder run: the default output name, the output and the end of the run.
#include <cstdio>
#include <string>

#include "platform/win32/FichierSortie.h"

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

// Opens a file of the decoder's own (its trace) for writing in place, created with mode 0600
// or emptied, never through a link at its name; null (errno set) otherwise.
FILE* OuvreSortie(const std::string& chemin);

// Makes the output readable and writable again (on Windows: clears read-only); a link is left
// alone.
void RendInscriptible(const std::string& chemin);

// A decoder's output, written beside its target and put in its place only by a run that
// succeeds: a run that fails, or is stopped, leaves an earlier output of that name as it was
// and makes none where there was none; a stop by SIGTERM, SIGINT or SIGHUP also removes the
// file written beside. A target that is a device (a pipe, /dev/full), or a
// link to one, is written in place, as no file can take its place; /dev/stdout, /dev/fd/N and
// a link to them write to the descriptor itself, wherever it was redirected.
class SortieDecodeur {
public:
    SortieDecodeur() = default;
    SortieDecodeur(const SortieDecodeur&) = delete;
    SortieDecodeur& operator=(const SortieDecodeur&) = delete;

    // Starts the output: false (errno set) when the target is a folder or no file can be made
    // beside it.
    bool Ouvre(const std::string& chemin);
    FILE* GetFlux() const { return m_fichier.GetFlux(); }
    // Ends a run: closes the input (when still open); with code 0 puts the output in the
    // target's place, else drops it; makes the target writable again (on Windows: clears
    // read-only). Gives code, or 6 when a run that succeeded could not complete its output
    // (erreurEcriture is then printed, when given).
    int Termine(FILE* entree, int code, const char* erreurEcriture);

private:
    FichierSortie m_fichier;
    std::string m_chemin;
};
