#pragma once
// The lookup of a model file by the name an older description or a tool line gives it: the
// name itself in the folder, else the name followed by one of the model suffixes.
#include "platform/mfc/CString.h"

// False for an empty name or when nothing is found; otherwise trouve is the name, or the
// name and the first suffix that gives an existing file of the folder, in the order ".igs",
// ".bin", ".stl", ".pro", ".ide", "_pd", "\_pd", ".dxf", ".euc", ".iges", ".step", ".too",
// "_col". Folders never count as found.
bool TrouveFichierModele(const char* dossier, const char* nom, CString& trouve);
