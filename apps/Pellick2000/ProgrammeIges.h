#pragma once
// The IGES decoder program: arguments, files, the passes over the directory and the exit
// code.
#include <string>

#include "apps/Pellick2000/LecteurIges.h"

struct OptionsIges {
    std::string fichier;
    std::string sortie;
    double tolerance = 0.5;
    int trace = 0; // position of the last DEBUG argument, 0 when off
};

// Reads the command line; 0 when the run can go on, else the exit code (1).
int LitArgumentsIges(int argc, char** argv, OptionsIges& options);

// Whether a directory entry is converted at the top level in a pass (0 or 1).
bool SelectionneEntree(const EntreeIges& entree, int passe, int systeme, bool decode);

// The whole run; returns the exit code.
int ExecutePellick2000(int argc, char** argv);
