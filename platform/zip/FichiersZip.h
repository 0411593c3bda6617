#pragma once
// File helpers of the zip layer, on stored (Windows-form) paths: folders created with their
// parents, DOS date-times set and read.
#include <cstdint>
#include <ctime>
#include <sys/stat.h>

// True when the path ends up an existing folder (an existing file makes it fail).
bool CreeRepertoireRecursif(const char* dossier);
// The folder part before the last backslash; false when the path holds none.
bool CreeRepertoireParent(const char* chemin);
// Sets the file's last-write time from a DOS date-time read as local time.
bool AppliqueDateFichier(const char* chemin, uint32_t dateHeureDos);
// The DOS date-time (local time) of a file's last write, as its status gives it; 0 when it
// cannot be read as a local time.
uint32_t DateHeureDosFichier(const struct stat& etat);

uint32_t DateHeureDos(const std::tm& local);
