#pragma once
// The CADDS decoder program: arguments, files, the two passes and the exit code.
#include <string>

struct OptionsQuennet {
    std::string fichier;
    std::string sortie;
    double tolerance = 0.5;
    int trace = 0; // position of the last DEBUG argument, 0 when off
};

// Reads the command line; 0 when the run can go on, else the exit code (1).
int LitArgumentsQuennet(int argc, char** argv, OptionsQuennet& options);

// The whole run; returns the exit code.
int ExecuteQuennet2000(int argc, char** argv);
